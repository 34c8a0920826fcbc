#include "gui/foundation/modalseam.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocumentFragment>
#include <deque>
#include <utility>

namespace GUI {

namespace {
struct SSeam
{
    RefusedHandler m_Refused;
    UnansweredHandler m_Unanswered;
    std::deque<ModalAnswer> m_Answers;
};
SSeam& Seam()
{
    static SSeam s;
    return s;
}

// Answering mode: the dialog is opened without a nested event loop, the
// answer acts on it, and whatever the answer left open is closed.
int Answer(SModalRequest& request)
{
    SSeam& s = Seam();
    const bool bHaveAnswer = !s.m_Answers.empty();
    ModalAnswer answer;
    if (bHaveAnswer) {
        answer = std::move(s.m_Answers.front());
        s.m_Answers.pop_front();
    }

    if (request.m_eKind == SModalRequest::eDIALOG) {
        QPointer<QDialog> pDialog = request.m_pDialog;
        if (!pDialog) return 0;
        pDialog->setResult(0);
        if (!bHaveAnswer) {
            s.m_Unanswered(request);
            return QDialog::Rejected;
        }
        pDialog->open();
        QApplication::processEvents();
        answer(request);
        QApplication::processEvents();
        if (!pDialog) return QDialog::Rejected;
        if (pDialog->isVisible()) {
            s.m_Unanswered(request);
            pDialog->reject();
        }
        return pDialog->result();
    }

    if (!bHaveAnswer) {
        s.m_Unanswered(request);
        return 0;
    }
    answer(request);
    if (request.m_eKind == SModalRequest::eOPEN_URL) return request.m_bOpened ? 1 : 0;
    return request.m_strResult.isEmpty() ? 0 : 1;
}

// Non-interactive: nothing is shown, every request ends as cancelled.
int Refuse(SModalRequest& request)
{
    Seam().m_Refused(request);
    request.m_strResult.clear();
    request.m_Results.clear();
    request.m_bOpened = false;
    if (request.m_eKind == SModalRequest::eDIALOG && request.m_pDialog)
        request.m_pDialog->setResult(QDialog::Rejected);
    return 0;
}

QString Plain(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// An open dialog started in a folder that does not exist (the system's movie
// folder in a fresh home) shows the folder's name as the file name; it starts
// in the nearest folder that exists instead.
QString ExistingStart(const QString& strDirectory)
{
    if (strDirectory.isEmpty() || QFileInfo::exists(strDirectory)) return strDirectory;
    QString path = QFileInfo(strDirectory).absoluteFilePath();
    while (!QFileInfo(path).isDir()) {
        const QString parent = QFileInfo(path).absolutePath();
        if (parent == path) return QString();
        path = parent;
    }
    return path;
}
}  // namespace

int RunModal(SModalRequest& request)
{
    if (Seam().m_Refused) return Refuse(request);
    if (Seam().m_Unanswered) return Answer(request);

    switch (request.m_eKind) {
    case SModalRequest::eDIALOG:
        return request.m_pDialog ? request.m_pDialog->exec() : 0;
    case SModalRequest::eSAVE_FILE_NAME:
        request.m_strResult =
            QFileDialog::getSaveFileName(request.m_pParent, request.m_strCaption, request.m_strDirectory,
                                         request.m_strFilter, request.m_pSelectedFilter,
                                         QFileDialog::Options(request.m_iOptions));
        return request.m_strResult.isEmpty() ? 0 : 1;
    case SModalRequest::eOPEN_URL:
        request.m_bOpened = QDesktopServices::openUrl(request.m_Url);
        return request.m_bOpened ? 1 : 0;
    case SModalRequest::eOPEN_FILE_NAME:
        request.m_strResult =
            QFileDialog::getOpenFileName(request.m_pParent, request.m_strCaption, ExistingStart(request.m_strDirectory),
                                         request.m_strFilter, request.m_pSelectedFilter,
                                         QFileDialog::Options(request.m_iOptions));
        return request.m_strResult.isEmpty() ? 0 : 1;
    case SModalRequest::eEXISTING_DIRECTORY:
        request.m_strResult = QFileDialog::getExistingDirectory(request.m_pParent, request.m_strCaption,
                                                                ExistingStart(request.m_strDirectory),
                                                                QFileDialog::Options(request.m_iOptions));
        return request.m_strResult.isEmpty() ? 0 : 1;
    case SModalRequest::eOPEN_FILE_NAMES:
        request.m_Results =
            QFileDialog::getOpenFileNames(request.m_pParent, request.m_strCaption, ExistingStart(request.m_strDirectory),
                                          request.m_strFilter, request.m_pSelectedFilter,
                                          QFileDialog::Options(request.m_iOptions));
        return request.m_Results.isEmpty() ? 0 : 1;
    }
    return 0;
}

int ExecDialog(QDialog* pDialog)
{
    SModalRequest r;
    r.m_eKind = SModalRequest::eDIALOG;
    r.m_pDialog = pDialog;
    return RunModal(r);
}

QString GetSaveFileName(QWidget* pParent, const QString& strCaption, const QString& strDirectory,
                        const QString& strFilter, QString* pSelectedFilter, int iOptions)
{
    SModalRequest r;
    r.m_eKind = SModalRequest::eSAVE_FILE_NAME;
    r.m_pParent = pParent;
    r.m_strCaption = strCaption;
    r.m_strDirectory = strDirectory;
    r.m_strFilter = strFilter;
    r.m_pSelectedFilter = pSelectedFilter;
    r.m_iOptions = iOptions;
    RunModal(r);
    return r.m_strResult;
}

bool OpenUrl(const QUrl& url)
{
    SModalRequest r;
    r.m_eKind = SModalRequest::eOPEN_URL;
    r.m_Url = url;
    return RunModal(r) != 0;
}

QString GetOpenFileName(QWidget* pParent, const QString& strCaption, const QString& strDirectory,
                        const QString& strFilter, QString* pSelectedFilter, int iOptions)
{
    SModalRequest r;
    r.m_eKind = SModalRequest::eOPEN_FILE_NAME;
    r.m_pParent = pParent;
    r.m_strCaption = strCaption;
    r.m_strDirectory = strDirectory;
    r.m_strFilter = strFilter;
    r.m_pSelectedFilter = pSelectedFilter;
    r.m_iOptions = iOptions;
    RunModal(r);
    return r.m_strResult;
}

QStringList GetOpenFileNames(QWidget* pParent, const QString& strCaption, const QString& strDirectory,
                             const QString& strFilter, QString* pSelectedFilter, int iOptions)
{
    SModalRequest r;
    r.m_eKind = SModalRequest::eOPEN_FILE_NAMES;
    r.m_pParent = pParent;
    r.m_strCaption = strCaption;
    r.m_strDirectory = strDirectory;
    r.m_strFilter = strFilter;
    r.m_pSelectedFilter = pSelectedFilter;
    r.m_iOptions = iOptions;
    RunModal(r);
    return r.m_Results;
}

QString GetExistingDirectory(QWidget* pParent, const QString& strCaption, const QString& strDirectory, int iOptions)
{
    SModalRequest r;
    r.m_eKind = SModalRequest::eEXISTING_DIRECTORY;
    r.m_pParent = pParent;
    r.m_strCaption = strCaption;
    r.m_strDirectory = strDirectory;
    r.m_iOptions = iOptions;
    RunModal(r);
    return r.m_strResult;
}

UnansweredHandler SetModalAnswerMode(UnansweredHandler onUnanswered)
{
    return std::exchange(Seam().m_Unanswered, std::move(onUnanswered));
}
bool IsModalAnswerMode() { return bool(Seam().m_Unanswered); }
void PushModalAnswer(ModalAnswer answer) { Seam().m_Answers.push_back(std::move(answer)); }
int PendingModalAnswers() { return int(Seam().m_Answers.size()); }
void ClearModalAnswers() { Seam().m_Answers.clear(); }

RefusedHandler SetNonInteractive(RefusedHandler onRefused)
{
    return std::exchange(Seam().m_Refused, std::move(onRefused));
}
bool IsNonInteractive() { return bool(Seam().m_Refused); }

QString DescribeModalRequest(const SModalRequest& request)
{
    QStringList parts;
    auto add = [&parts](const QString& text) {
        const QString plain = Plain(text).simplified();
        if (!plain.isEmpty()) parts << plain;
    };
    switch (request.m_eKind) {
    case SModalRequest::eDIALOG:
        if (const QDialog* dialog = request.m_pDialog) {
            add(dialog->windowTitle());
            if (const auto* box = qobject_cast<const QMessageBox*>(dialog)) {
                add(box->text());
                add(box->informativeText());
            } else if (const auto* input = qobject_cast<const QInputDialog*>(dialog)) {
                add(input->labelText());
            }
        }
        break;
    case SModalRequest::eOPEN_URL: add(request.m_Url.toString()); break;
    default: add(request.m_strCaption); break;
    }
    return parts.join(QStringLiteral(": "));
}

}  // namespace GUI
