#include "gui/foundation/modalseam.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QLayout>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <array>
#include <deque>
#include <iostream>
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

// The file list of Qt's own dialog formats sizes and dates in the system's
// locale, which need not be the language the program speaks: both follow
// the program's locale (QLocale()) here.
class CFileListInLanguage : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int iRole) const override
    {
        const auto* pFiles = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (pFiles && iRole == Qt::DisplayRole && index.isValid()) {
            const QModelIndex source = mapToSource(index);
            if (index.column() == 1 && !pFiles->isDir(source)) return QLocale().formattedDataSize(pFiles->size(source));
            if (index.column() == 3) return QLocale().toString(pFiles->lastModified(source), QLocale::ShortFormat);
        }
        return QIdentityProxyModel::data(index, iRole);
    }
};

// Qt's file dialog sizes the columns after the name by English samples
// ("128.88 GB", "mp3Folder") and opens narrower than they need: sizes, types
// and dates were cut ("258...KiB", "JPE...age"), in English too. Here each of
// them takes the width of what it shows, its title and, before the folder is
// read, the texts the program's locale and the filter's file types give,
// then the rows as they come in; and the dialog widens until they fit beside
// the name, within the screen, as long as the user has not sized it.
class CColumnFit : public QObject
{
public:
    CColumnFit(QFileDialog* pDialog, QTreeView* pView) : QObject(pDialog), m_pDialog(pDialog), m_pView(pView)
    {
        m_Timer.setSingleShot(true);
        m_Timer.setInterval(0);
        connect(&m_Timer, &QTimer::timeout, this, [this] { Fit(Shown()); });
        if (QAbstractItemModel* pModel = pView->model()) {
            const auto later = [this] { m_Timer.start(); };
            connect(pModel, &QAbstractItemModel::rowsInserted, this, later);
            connect(pModel, &QAbstractItemModel::dataChanged, this, later);
            connect(pModel, &QAbstractItemModel::layoutChanged, this, later);
            connect(pModel, &QAbstractItemModel::modelReset, this, later);
        }
    }

    // Widths the columns will need, before the folder is read.
    void Expect(const QStringList& types)
    {
        const QLocale locale;
        QStringList sizes;
        for (qint64 unit : {qint64(1) << 10, qint64(1) << 20, qint64(1) << 30})
            sizes << locale.formattedDataSize(unit * 1023 + unit / 100 * 99);
        const QStringList dates{
            locale.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58, 58)), QLocale::ShortFormat)};
        const QStringList* samples[] = {&sizes, &types, &dates};
        for (int c = kFirst; c <= kLast; ++c)
            for (const QString& text : *samples[c - kFirst]) m_aExpected[c] = std::max(m_aExpected[c], Cell(text));
        Fit(m_aExpected);
        m_iSetWidth = m_pDialog->width();
    }

private:
    static constexpr int kFirst = 1, kLast = 3;  // size, type, date modified

    // The width of an item showing the text: the style keeps a margin on each side.
    int Cell(const QString& text) const
    {
        const int margin = m_pView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pView) + 1;
        return m_pView->fontMetrics().horizontalAdvance(text) + 2 * margin + 2;
    }
    // What the rows on show and the titles need.
    std::array<int, kLast + 1> Shown() const
    {
        std::array<int, kLast + 1> need{};
        // QTreeView answers for the rows on show.
        const QAbstractItemView* pView = m_pView;
        for (int c = kFirst; c <= kLast; ++c) need[c] = pView->sizeHintForColumn(c);
        return need;
    }
    void Fit(std::array<int, kLast + 1> need)
    {
        QHeaderView* pHeader = m_pView->header();
        if (pHeader->isHidden() || pHeader->count() <= kLast) return;
        for (int c = kFirst; c <= kLast; ++c) {
            need[c] = std::max(need[c], pHeader->sectionSizeHint(c));
            if (pHeader->sectionSize(c) < need[c]) pHeader->resizeSection(c, need[c]);
        }
        // The user's width is the user's.
        if (m_iSetWidth >= 0 && m_pDialog->width() != m_iSetWidth) return;
        int iWanted = 0;
        for (int c = 0; c <= kLast; ++c) iWanted += pHeader->sectionSize(c);
        // The viewport as the laid-out view gives it, with room for a
        // vertical scroll bar a longer folder brings.
        const int iScrollBar = m_pView->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_pView);
        const int iHas = m_pView->width() - 2 * m_pView->frameWidth() - iScrollBar;
        if (iWanted <= iHas) return;
        int iWidth = m_pDialog->width() + iWanted - iHas;
        if (const QScreen* pScreen = m_pDialog->screen()) iWidth = std::min(iWidth, pScreen->availableGeometry().width());
        if (iWidth <= m_pDialog->width()) return;
        m_pDialog->resize(iWidth, m_pDialog->height());
        m_iSetWidth = m_pDialog->width();
        // The view takes its new width at once, the next fit measures it.
        if (QLayout* pLayout = m_pDialog->layout()) pLayout->activate();
    }

    QFileDialog* m_pDialog;
    QTreeView* m_pView;
    QTimer m_Timer;
    std::array<int, kLast + 1> m_aExpected{};
    int m_iSetWidth = -1;
};

// The types the file list will show for the filter's files and for folders.
QStringList ExpectedTypes(const QStringList& nameFilters)
{
    QFileIconProvider provider;
    QStringList types{provider.type(QFileInfo(QDir::homePath()))};
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    for (const QString& filter : nameFilters)
        for (auto it = pattern.globalMatch(filter); it.hasNext();)
            types << provider.type(QFileInfo(QStringLiteral("file.") + it.next().captured(1)));
    return types;
}

void FitColumns(QFileDialog* pDialog)
{
    auto* pView = pDialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!pView) return;  // the system's own dialog
    // Laid out at its own size first: the view's width is then known.
    pDialog->resize(pDialog->sizeHint());
    if (QLayout* pLayout = pDialog->layout()) pLayout->activate();
    auto* pFit = new CColumnFit(pDialog, pView);
    pFit->Expect(ExpectedTypes(pDialog->nameFilters()));
}

// What QFileDialog's static functions do, with the file list above.
int RunFileDialog(SModalRequest& request)
{
    const bool bSave = request.m_eKind == SModalRequest::eSAVE_FILE_NAME;
    const QString strStart = bSave ? request.m_strDirectory : ExistingStart(request.m_strDirectory);
    std::unique_ptr<QFileDialog> pDialog = MakeFileDialog(request, strStart);
    if (pDialog->exec() != QDialog::Accepted) return 0;
    const QStringList files = pDialog->selectedFiles();
    if (request.m_pSelectedFilter && request.m_eKind != SModalRequest::eEXISTING_DIRECTORY)
        *request.m_pSelectedFilter = pDialog->selectedNameFilter();
    if (request.m_eKind == SModalRequest::eOPEN_FILE_NAMES) {
        request.m_Results = files;
        return files.isEmpty() ? 0 : 1;
    }
    request.m_strResult = files.value(0);
    return request.m_strResult.isEmpty() ? 0 : 1;
}

// "%1-Bit" is the only word in the program's filters ("TIFF 16-Bit (*.tiff)");
// the format names and patterns read the same in every language.
QString ShownFilterEntry(const QString& strEntry)
{
    static const QRegularExpression depth(QStringLiteral("(\\d+)-Bit\\b"));
    const qsizetype iPatterns = strEntry.indexOf(QLatin1Char('('));
    QString label = iPatterns < 0 ? strEntry : strEntry.left(iPatterns);
    QString shown;
    qsizetype iFrom = 0;
    for (auto it = depth.globalMatch(label); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        shown += label.mid(iFrom, m.capturedStart() - iFrom) +
                 QCoreApplication::translate("FileDialog", "%1-Bit").arg(m.captured(1));
        iFrom = m.capturedEnd();
    }
    shown += label.mid(iFrom);
    return iPatterns < 0 ? shown : shown + strEntry.mid(iPatterns);
}

// A filter as the caller knows it and as the dialog shows it, entry by entry.
struct SShownFilter
{
    explicit SShownFilter(const QString& strFilter)
        : m_Original(strFilter.split(QStringLiteral(";;")))
    {
        for (const QString& entry : m_Original) m_Shown << ShownFilterEntry(entry);
    }
    QString Shown() const { return m_Shown.join(QStringLiteral(";;")); }
    QString ToShown(const QString& strEntry) const
    {
        const qsizetype i = m_Original.indexOf(strEntry);
        return i < 0 ? strEntry : m_Shown[i];
    }
    // The caller gets its own entry back; an answer in its words stays as it is.
    QString ToOriginal(const QString& strEntry) const
    {
        const qsizetype i = m_Shown.indexOf(strEntry);
        return i < 0 ? strEntry : m_Original[i];
    }
    QStringList m_Original;
    QStringList m_Shown;
};

// A file request with the filter shown in the program's language; the
// caller's selected filter goes in and comes back in the caller's words.
int RunFileRequest(SModalRequest& request, const QString& strFilter, QString* pSelectedFilter)
{
    const SShownFilter filter(strFilter);
    request.m_strFilter = strFilter.isEmpty() ? strFilter : filter.Shown();
    request.m_pSelectedFilter = pSelectedFilter;
    if (pSelectedFilter) *pSelectedFilter = filter.ToShown(*pSelectedFilter);
    const int iResult = RunModal(request);
    if (pSelectedFilter) *pSelectedFilter = filter.ToOriginal(*pSelectedFilter);
    return iResult;
}
}  // namespace

std::unique_ptr<QFileDialog> MakeFileDialog(const SModalRequest& request, const QString& strStart)
{
    auto pDialog = std::make_unique<QFileDialog>(request.m_pParent, request.m_strCaption, strStart, request.m_strFilter);
    pDialog->setOptions(QFileDialog::Options(request.m_iOptions));
    switch (request.m_eKind) {
    case SModalRequest::eSAVE_FILE_NAME:
        pDialog->setAcceptMode(QFileDialog::AcceptSave);
        pDialog->setFileMode(QFileDialog::AnyFile);
        break;
    case SModalRequest::eOPEN_FILE_NAMES: pDialog->setFileMode(QFileDialog::ExistingFiles); break;
    case SModalRequest::eEXISTING_DIRECTORY: pDialog->setFileMode(QFileDialog::Directory); break;
    default: pDialog->setFileMode(QFileDialog::ExistingFile); break;
    }
    if (request.m_pSelectedFilter && !request.m_pSelectedFilter->isEmpty())
        pDialog->selectNameFilter(*request.m_pSelectedFilter);
    pDialog->setProxyModel(new CFileListInLanguage(pDialog.get()));
    FitColumns(pDialog.get());
    return pDialog;
}

int RunModal(SModalRequest& request)
{
    if (Seam().m_Refused) return Refuse(request);
    if (Seam().m_Unanswered) return Answer(request);

    switch (request.m_eKind) {
    case SModalRequest::eDIALOG:
        if (!request.m_pDialog) return 0;
        // The log tells what a window that waits for an answer showed.
        if (const auto* pBox = qobject_cast<const QMessageBox*>(request.m_pDialog))
            std::cout << "Message box: " << pBox->windowTitle().toStdString() << ": "
                      << QString(pBox->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')).toStdString() << std::endl;
        return request.m_pDialog->exec();
    case SModalRequest::eOPEN_URL:
        request.m_bOpened = QDesktopServices::openUrl(request.m_Url);
        return request.m_bOpened ? 1 : 0;
    case SModalRequest::eSAVE_FILE_NAME:
    case SModalRequest::eOPEN_FILE_NAME:
    case SModalRequest::eEXISTING_DIRECTORY:
    case SModalRequest::eOPEN_FILE_NAMES:
        return RunFileDialog(request);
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
    r.m_iOptions = iOptions;
    RunFileRequest(r, strFilter, pSelectedFilter);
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
    r.m_iOptions = iOptions;
    RunFileRequest(r, strFilter, pSelectedFilter);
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
    r.m_iOptions = iOptions;
    RunFileRequest(r, strFilter, pSelectedFilter);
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
