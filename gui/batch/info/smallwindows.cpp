#include "gui/batch/info/smallwindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <utility>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"
#include "video/bin.h"

namespace {

QString Framed(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

std::function<QString()> g_homepageSource;

int ScreenStep(int iScreenWidth) { return iScreenWidth < 2560 ? 50 : iScreenWidth < 3840 ? 100 : 150; }

// More than any licence text: a tool that goes on talking is stopped.
constexpr qsizetype kMaxLicenceOutput = 64 * 1024;

// The names of the licences ffmpeg can be built under.
const char* const kGPL = QT_TRANSLATE_NOOP("HDRAboutWindow", "About License GPL %1");
const char* const kGPLOrLater = QT_TRANSLATE_NOOP("HDRAboutWindow", "About License GPL %1 oder später");
const char* const kLGPL = QT_TRANSLATE_NOOP("HDRAboutWindow", "About License LGPL %1");
const char* const kLGPLOrLater = QT_TRANSLATE_NOOP("HDRAboutWindow", "About License LGPL %1 oder später");

}  // namespace

// ---- About ------------------------------------------------------------------------

void HDRAboutWindow::SetHomepageSource(std::function<QString()> source) { g_homepageSource = std::move(source); }

HDRAboutWindow::HDRAboutWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("about_window"));
    setWindowIcon(GUI::ThemeIcon(QStringLiteral("About")));
    setWindowTitle(tr("Über dieses Programm"));
    auto* pColumn = new QVBoxLayout();
    pColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(pColumn);

    const int sw = MP_UI_GetScreenWidth();
    const bool bLarge = sw >= 3840;
    const int iBoxWidth = 680 + ScreenStep(sw) + (bLarge ? 200 : 0);
    const int iBrowserHeight = bLarge ? 200 : 150;

    // Name, edition and version; a part that is empty leaves no separator
    // behind. The heading element stays open: the legal text that follows
    // closes it.
    QStringList nameParts;
    for (const QString& part : {QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL BRIVEX"),
                                QCoreApplication::translate("Program", "BRIVEX VERSION_KAVO")})
        if (!part.trimmed().isEmpty()) nameParts << part.trimmed();
    QStringList lineParts;
    if (!nameParts.isEmpty()) lineParts << nameParts.join(QLatin1Char(' '));
    lineParts << QStringLiteral("V1.16.03734");
    const QString strNameLine = QStringLiteral("<H4>") + lineParts.join(QStringLiteral(" - "));
    QString strLegal = tr("NEUTRAL About copyright text & links");
    strLegal.replace(QStringLiteral("CODE_HOMEPAGEURL"), g_homepageSource ? g_homepageSource() : QString(),
                     Qt::CaseInsensitive);
    const struct
    {
        const char* pszTitle;
        QString strText;
    } kBoxes[] = {
        {"About Groupbox Version", strNameLine + strLegal},
        {"About Groupbox Credits", tr("About credits Liste NEUTRAL")},
        {"About Groupbox License", QString()},
    };
    for (const auto& b : kBoxes) {
        auto* pBox = new QGroupBox(tr(b.pszTitle), this);
        pBox->setFixedWidth(iBoxWidth);
        auto* pBoxLayout = new QVBoxLayout(pBox);
        auto* pBrowser = new QTextBrowser(pBox);
        pBrowser->setReadOnly(true);
        pBrowser->setFixedHeight(iBrowserHeight);
        pBrowser->setContextMenuPolicy(Qt::NoContextMenu);
        // Links go to the system's browser through the program's one door
        // for modal and outside actions.
        pBrowser->setOpenLinks(false);
        connect(pBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { GUI::OpenUrl(url); });
        pBrowser->setHtml(b.strText);
        pBoxLayout->addWidget(pBrowser);
        pColumn->addWidget(pBox);
        if (&b == &kBoxes[2]) m_pLicenseBrowser = pBrowser;
    }
    SetFFmpegText(QString());

    auto* pRow = new QHBoxLayout();
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(bLarge ? QSize(126, 42) : QSize(76, 34));
    m_pOkButton->setToolTip(Framed(tr("About verlassen")));
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
    pRow->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    pColumn->addLayout(pRow);
}

HDRAboutWindow::~HDRAboutWindow() { StopFFmpegProbe(); }

void HDRAboutWindow::confirmClicked() { close(); }

void HDRAboutWindow::showEvent(QShowEvent* e)
{
    // A page's links take a plain blue when its text is read in; they get the
    // style's accent, readable on the page, whatever style is chosen now.
    const QColor link = GUI::ReadableLinkColour();
    for (QTextBrowser* pBrowser : findChildren<QTextBrowser*>()) GUI::ColourLinks(pBrowser->document(), link);
    QDialog::showEvent(e);
    AskFFmpegLicence();
}

void HDRAboutWindow::hideEvent(QHideEvent* e)
{
    StopFFmpegProbe();
    QDialog::hideEvent(e);
}

QString HDRAboutWindow::FFmpegLicence(const QString& strOutput)
{
    const QString text = strOutput.simplified();
    if (text.contains(QLatin1String("nonfree parts compiled in"))) return tr("About License FFmpeg unfrei");
    static const QRegularExpression re(QStringLiteral(
        "GNU (Lesser )?General Public License .*?version (\\d+(?:\\.\\d+)?) of the License"
        "(, or \\(at your option\\) any later version)?"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return QString();
    const bool bLesser = !m.captured(1).isEmpty();
    const bool bLater = !m.captured(3).isEmpty();
    return tr(bLesser ? (bLater ? kLGPLOrLater : kLGPL) : (bLater ? kGPLOrLater : kGPL)).arg(m.captured(2));
}

// The ffmpeg the videos run on, found as the video jobs find it, says which
// licence its build is under; the question runs beside the window's events.
void HDRAboutWindow::AskFFmpegLicence()
{
    StopFFmpegProbe();
    const QString strPath = CFFmpegBin(nullptr).GetExecutablePath();
    if (strPath.isEmpty()) {
        SetFFmpegText(tr("About License FFmpeg fehlt"));
        return;
    }
    const QString strShown = QDir::toNativeSeparators(strPath).toHtmlEscaped();
    SetFFmpegText(tr("About License FFmpeg fragen %1").arg(strShown));
    auto* pProbe = new QProcess(this);
    m_pFFmpegProbe = pProbe;
    m_FFmpegOutput.clear();
    pProbe->setStandardInputFile(QProcess::nullDevice());
    pProbe->setStandardErrorFile(QProcess::nullDevice());
    const auto finish = [this, pProbe, strShown](bool bOk) {
        if (pProbe != m_pFFmpegProbe) return;
        m_pFFmpegProbe = nullptr;
        pProbe->deleteLater();
        const QString strLicence = bOk ? FFmpegLicence(QString::fromLocal8Bit(m_FFmpegOutput)) : QString();
        SetFFmpegText(strLicence.isEmpty() ? tr("About License FFmpeg stumm %1").arg(strShown)
                                           : tr("About License FFmpeg %1 %2").arg(strShown, strLicence));
    };
    connect(pProbe, &QProcess::readyReadStandardOutput, this, [this, pProbe] {
        m_FFmpegOutput += pProbe->readAllStandardOutput();
        if (m_FFmpegOutput.size() > kMaxLicenceOutput) pProbe->kill();
    });
    connect(pProbe, &QProcess::finished, this, [finish, pProbe, this](int iCode, QProcess::ExitStatus eStatus) {
        m_FFmpegOutput += pProbe->readAllStandardOutput();
        finish(eStatus == QProcess::NormalExit && iCode == 0 && m_FFmpegOutput.size() <= kMaxLicenceOutput);
    });
    connect(pProbe, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError eError) {
        if (eError == QProcess::FailedToStart) finish(false);
    });
    pProbe->start(strPath, CFFmpegBin::WithNoStdin({QStringLiteral("-L")}));
}

void HDRAboutWindow::StopFFmpegProbe()
{
    QProcess* pProbe = std::exchange(m_pFFmpegProbe, nullptr);
    if (!pProbe) return;
    pProbe->disconnect(this);
    // Killed and reaped at once: the window does not wait for an answer.
    delete pProbe;
}

void HDRAboutWindow::SetFFmpegText(const QString& strHtml)
{
    if (!m_pLicenseBrowser) return;
    m_pLicenseBrowser->setHtml(strHtml + tr("About License Liste"));
    GUI::ColourLinks(m_pLicenseBrowser->document(), GUI::ReadableLinkColour());
}

// ---- gradient presets ---------------------------------------------------------------

HDRGradientWindow::HDRGradientWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("gradient_window"));
    setWindowTitle(tr("Select a Gradient Preset"));
    auto* pColumn = new QVBoxLayout();
    pColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(pColumn);

    QHBoxLayout* pRow = nullptr;
    const QString strTip = Framed(tr("Tooltip GradientButtonPreset auswählen"));
    for (int i = 0; i < kPresets; ++i) {
        if (i % 8 == 0) {
            pRow = new QHBoxLayout();
            pColumn->addLayout(pRow);
        }
        QPushButton* pButton = new QPushButton(this);
        m_pPresetButtons[i] = pButton;
        pRow->addWidget(pButton, 0, Qt::AlignRight | Qt::AlignBottom);
        pButton->setFixedSize(92, 92);
        pButton->setToolTip(strTip);
        connect(pButton, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);
        pButton->setIcon(GUI::ThemeIcon(QString::asprintf("Gradient%02d", i + 1)));
        pButton->setIconSize(QSize(84, 84));
    }
    pRow = new QHBoxLayout();
    pColumn->addLayout(pRow);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    pRow->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(Framed(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
}

HDRGradientWindow::~HDRGradientWindow() = default;

void HDRGradientWindow::gradientButtonClicked()
{
    for (int i = 0; i < kPresets; ++i)
        if (sender() == m_pPresetButtons[i]) {
            m_iChosenIndex = i;
            break;
        }
    close();
}

void HDRGradientWindow::confirmClicked() { close(); }

// ---- grain presets ----------------------------------------------------------------

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    setObjectName(QStringLiteral("graindefault_window"));
    setWindowTitle(tr("Select a GrainDefault Preset"));
    m_iChosenIndex = -1;
    auto* pColumn = new QVBoxLayout();
    pColumn->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pLayout->addLayout(pColumn);

    const bool bLarge = MP_UI_GetScreenWidth() >= 3840;
    m_pQuestionLabel = new QLabel(tr("Welchen GrainDefault-Stil bevorzugen Sie?"), this);
    m_pQuestionLabel->setAlignment(Qt::AlignCenter);
    m_pQuestionLabel->setStyleSheet(bLarge ? QStringLiteral("QLabel { font: bold 24px; }")
                                           : QStringLiteral("QLabel { font: bold 18px; }"));
    pColumn->addWidget(m_pQuestionLabel);
    pColumn->addSpacing(10);

    auto* pRow = new QHBoxLayout();
    pRow->setAlignment(Qt::AlignHCenter);
    pColumn->addLayout(pRow);
    const char* const kNames[2] = {"GrainDefault 1 Name", "GrainDefault 2 Name"};
    const char* const kTips[2] = {"Tooltip GrainDefaultButton inaktiv auswählen",
                                  "Tooltip GrainDefaultButton aktiv auswählen"};
    for (int i = 0; i < 2; ++i) {
        auto* pCell = new QVBoxLayout();
        pRow->addLayout(pCell);
        m_pNameLabels[i] = new QLabel(tr(kNames[i]), this);
        m_pNameLabels[i]->setAlignment(Qt::AlignCenter);
        m_pNameLabels[i]->setStyleSheet(bLarge ? QStringLiteral("QLabel { font: bold 20px; }")
                                               : QStringLiteral("QLabel { font: bold 15px; }"));
        pCell->addWidget(m_pNameLabels[i]);
        QPushButton* pButton = new QPushButton(this);
        m_pPresetButtons[i] = pButton;
        pCell->addWidget(pButton, 0, Qt::AlignRight | Qt::AlignBottom);
        pButton->setFixedSize(504, 384);
        connect(pButton, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
        pButton->setIcon(GUI::ThemeIcon(QString::asprintf("graindefault_%02d", i + 1)));
        pButton->setIconSize(QSize(496, 376));
        pButton->setToolTip(Framed(tr(kTips[i])));
    }
}

HDRGrainDefaultWindow::~HDRGrainDefaultWindow() = default;

void HDRGrainDefaultWindow::graindefaultButtonClicked()
{
    for (int i = 0; i < 2; ++i)
        if (sender() == m_pPresetButtons[i]) {
            m_iChosenIndex = i;
            break;
        }
    close();
}

void HDRGrainDefaultWindow::confirmClicked() { close(); }
