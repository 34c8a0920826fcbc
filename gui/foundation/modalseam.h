#pragma once
// Every modal interaction of the program passes through RunModal: message
// boxes and dialogs run with exec(), save-file dialogs, and opening a link in
// the web browser. Tests switch the seam into answering mode: each request
// then takes the next queued answer, which works on the real widget (clicks,
// keys) or returns a path; a request without an answer is reported to the
// installed failure handler and ends as cancelled at once, never blocking.
// A process without a user (a command-line tool) declares itself
// non-interactive: every request is then refused at once, nothing is shown.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

class QDialog;
class QFileDialog;
class QWidget;

namespace GUI {

struct SModalRequest
{
    enum EKind { eDIALOG, eSAVE_FILE_NAME, eOPEN_URL, eOPEN_FILE_NAME, eEXISTING_DIRECTORY, eOPEN_FILE_NAMES };
    EKind m_eKind = eDIALOG;

    // eDIALOG: the dialog to run; its result() is the request's result.
    QDialog* m_pDialog = nullptr;

    // eSAVE_FILE_NAME, eOPEN_FILE_NAME, eEXISTING_DIRECTORY: the arguments of
    // QFileDialog's getSaveFileName, getOpenFileName, getExistingDirectory
    // (no filter there); the answer writes the chosen path (empty: cancelled)
    // into m_strResult.
    QWidget* m_pParent = nullptr;
    QString m_strCaption;
    QString m_strDirectory;
    QString m_strFilter;
    QString* m_pSelectedFilter = nullptr;
    int m_iOptions = 0;
    QString m_strResult;
    // eOPEN_FILE_NAMES: the chosen paths (empty: cancelled).
    QStringList m_Results;

    // eOPEN_URL: the link; the answer sets m_bOpened.
    QUrl m_Url;
    bool m_bOpened = false;
};

// Runs the request: exec() of the dialog, the file dialog or the browser.
// Returns the dialog's result code (eDIALOG), 1 for a chosen path or an
// opened link and 0 otherwise.
int RunModal(SModalRequest& request);

// The dialog RunModal shows for a file request: Qt's file dialog of the
// request's kind with its caption, filter, selected filter and options,
// opened at strStart; its file list gives sizes and dates in the program's
// locale (QLocale()), not the system's.
std::unique_ptr<QFileDialog> MakeFileDialog(const SModalRequest& request, const QString& strStart);

// Short forms. The file dialogs show a filter's words in the program's
// language ("TIFF 16-Bit (*.tiff)" reads "TIFF 16 bits (*.tiff)" in French);
// the selected filter goes in and comes back as the caller wrote it.
int ExecDialog(QDialog* pDialog);
QString GetSaveFileName(QWidget* pParent, const QString& strCaption, const QString& strDirectory,
                        const QString& strFilter, QString* pSelectedFilter, int iOptions);
bool OpenUrl(const QUrl& url);
QString GetOpenFileName(QWidget* pParent, const QString& strCaption, const QString& strDirectory,
                        const QString& strFilter, QString* pSelectedFilter, int iOptions);
QString GetExistingDirectory(QWidget* pParent, const QString& strCaption, const QString& strDirectory,
                             int iOptions);
QStringList GetOpenFileNames(QWidget* pParent, const QString& strCaption, const QString& strDirectory,
                             const QString& strFilter, QString* pSelectedFilter, int iOptions);

// ---- answering mode (tests) -------------------------------------------------
using ModalAnswer = std::function<void(SModalRequest&)>;
using UnansweredHandler = std::function<void(const SModalRequest&)>;

// Turns answering mode on (a handler) or off (empty handler); returns the
// handler it replaces so a test can put it back.
UnansweredHandler SetModalAnswerMode(UnansweredHandler onUnanswered);
bool IsModalAnswerMode();
// Queues the answer of the next request.
void PushModalAnswer(ModalAnswer answer);
// Answers still queued (a test that expected a request checks it is 0).
int PendingModalAnswers();
void ClearModalAnswers();

// ---- non-interactive processes (command-line tools) -------------------------
using RefusedHandler = std::function<void(const SModalRequest&)>;

// With a handler, every request is refused without being shown or run: a
// dialog ends rejected, a file dialog without a path, a link unopened, and
// the handler learns what was asked. This holds before answering mode, so
// nothing in such a process can wait for a person. An empty handler turns
// it off; returns the handler it replaces.
RefusedHandler SetNonInteractive(RefusedHandler onRefused);
bool IsNonInteractive();
// What the request would have shown, as plain text: a box's title, text and
// details, a dialog's title and label, a file dialog's caption, the link.
QString DescribeModalRequest(const SModalRequest& request);

}  // namespace GUI
