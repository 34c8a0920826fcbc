#include "gui/batch/info/smallwindows.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/modalseam.h"

namespace {

QString Framed(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

std::function<QString()> g_homepageSource;

int ScreenStep(int iScreenWidth) { return iScreenWidth < 2560 ? 50 : iScreenWidth < 3840 ? 100 : 150; }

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
        {"About Groupbox License", tr("About License Liste + Video") + tr("About License Liste")},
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
    }

    auto* pRow = new QHBoxLayout();
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(bLarge ? QSize(126, 42) : QSize(76, 34));
    m_pOkButton->setToolTip(Framed(tr("About verlassen")));
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
    pRow->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    pColumn->addLayout(pRow);
}

HDRAboutWindow::~HDRAboutWindow() = default;

void HDRAboutWindow::confirmClicked() { close(); }

void HDRAboutWindow::showEvent(QShowEvent* e)
{
    // A page's links take a plain blue when its text is read in; they get the
    // style's accent, readable on the page, whatever style is chosen now.
    const QColor link = GUI::ReadableLinkColour();
    for (QTextBrowser* pBrowser : findChildren<QTextBrowser*>()) GUI::ColourLinks(pBrowser->document(), link);
    QDialog::showEvent(e);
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
