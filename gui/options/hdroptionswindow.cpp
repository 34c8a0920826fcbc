// Building the options window: pages, tabs, button row, connections, and
// the reactions of the dialog to user input.
#include "gui/options/hdroptionswindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/icontheme.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/windowhooks.h"
#include "platform/pl_settingsfile.h"

HDROptionsWindow* g_OptionsWindow = nullptr;

namespace {

bool LargeScreen() { return MP_UI_GetScreenWidth() >= 3840; }

// Two sizes: below a screen width of 3840 and from 3840 on.
int Sz(int iSmall, int iLarge) { return LargeScreen() ? iLarge : iSmall; }

int SliderWidth()
{
    const int w = MP_UI_GetScreenWidth();
    if (w >= 3840) return 300;
    if (w >= 2560) return 283;
    return 266;
}

QGroupBox* MakeGroup(const QString& strTitle, QWidget* pParent)
{
    auto* g = new QGroupBox(strTitle, pParent);
    if (LargeScreen()) g->setStyleSheet(QStringLiteral("QGroupBox { font: 20px; }"));
    return g;
}

QVBoxLayout* GroupLayout(QGroupBox* g)
{
    auto* l = new QVBoxLayout(g);
    if (LargeScreen()) l->addSpacing(12);
    return l;
}

QVBoxLayout* PageLayout(QWidget* pPage)
{
    auto* l = new QVBoxLayout(pPage);
    l->setContentsMargins(1, 1, 1, 1);
    l->setSizeConstraint(QLayout::SetFixedSize);
    return l;
}

QLabel* FixedLabel(const QString& strText, int iWidth, QWidget* pParent)
{
    auto* l = new QLabel(strText, pParent);
    l->setFixedWidth(iWidth);
    return l;
}

}  // namespace

QPushButton* HDROptionsWindow::BrowseButton(QWidget* pParent)
{
    // Three dots in the regular weight are too thin to show the text colour
    // in full (3.6:1 where the text reads 4.5:1): bold they do.
    auto* b = new QPushButton(QStringLiteral("..."), pParent);
    QFont font = b->font();
    font.setBold(true);
    b->setFont(font);
    b->setFixedSize(64, Sz(24, 32));
    return b;
}

QString HDROptionsWindow::OptionsFilePath()
{
    return QDir::homePath() + QStringLiteral("/") + QStringLiteral("Brivex Kavo") + QStringLiteral("/") +
           QStringLiteral("options.ini");
}

QString HDROptionsWindow::ExternalKeySuffix(int iSlot)
{
    switch (iSlot) {
    case 0: return QString();
    case 1: return QStringLiteral("_cs6");
    case 2: return QStringLiteral("_lr4");
    case 3: return QStringLiteral("_ele11");
    default: return QString::number(iSlot + 1);
    }
}

HDROptionsWindow::HDROptionsWindow(QWidget* pParent) : HDRInfoDialog(pParent)
{
    auto tip = [this](const char* pKey) {
        return QStringLiteral("<H4><p>") + tr(pKey) + QStringLiteral("</p></H4><p></p>");
    };
    setWindowTitle(tr("Einstellungen"));
    setWindowIcon(GUI::ThemeIcon(QStringLiteral("properties")));

    BuildProgramPage();
    BuildExternalPage();
    BuildCalcPage();
    BuildFileFormatPage();
    BuildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    if (LargeScreen()) m_pTabWidget->setStyleSheet(QStringLiteral("QTabBar { font: 24px; }"));
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm") + QStringLiteral("  "));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken") + QStringLiteral("  "));

    // Button row.
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(GUI::ThemeIcon(QStringLiteral("SetDefault")));
    m_pDefaultButton->setFixedSize(Sz(34, 42), Sz(34, 42));
    m_pDefaultButton->setToolTip(tip("Einstellungen auf Standardwerte zurücksetzen"));
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setToolTip(tip("Einstellungen Bestätigen"));
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setToolTip(tip("Einstellungen Abbrechen"));
    GUI::Hooks::ApplyRedButtonStyle(m_pCancelButton);
    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pApplyButton->setToolTip(tip("Einstellungen Übernehmen"));
    GUI::Hooks::ApplyGreenButtonStyle(m_pApplyButton);
    // A translation longer than the button would be cut: the button grows instead.
    for (QPushButton* b : {m_pOkButton, m_pCancelButton, m_pApplyButton})
        b->setFixedSize(std::max(Sz(76, 126), b->sizeHint().width()), Sz(34, 42));
    // Return must not close the dialog through a default button.
    for (QPushButton* b : {m_pDefaultButton, m_pOkButton, m_pCancelButton, m_pApplyButton}) b->setAutoDefault(false);

    auto* pButtonRow = new QHBoxLayout;
    pButtonRow->addWidget(m_pDefaultButton);
    pButtonRow->addStretch(1);
    pButtonRow->addWidget(m_pOkButton);
    pButtonRow->addWidget(m_pCancelButton);
    pButtonRow->addWidget(m_pApplyButton);

    auto* pMain = new QVBoxLayout;
    pMain->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    pMain->addWidget(m_pTabWidget);
    pMain->addLayout(pButtonRow);
    m_pLayout->insertLayout(0, pMain);

    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);

    // The option sequence.
    g_OptionsWindow = this;
    SetDefaultValues(true, false, false, false, false);
    SetDefaultValues(false, true, false, false, false);
    SetDefaultValues(false, false, true, false, false);
    SetDefaultValues(false, false, false, true, false);
    SetDefaultValues(false, false, false, false, true);
    if (!platform::SettingsFileExists(OptionsFilePath())) applyClicked();
    ReadOptions();
    applyClicked();
    m_pOkButton->setFocus();
    CreateInfoButton();

    // Foundation code asks these through its hooks, also from worker
    // threads: they read the mirrors, never the widgets.
    GUI::Hooks::SetProgressBarOption([]() -> int {
        return g_OptionsWindow ? g_OptionsWindow->m_iProgressBarMirror.load() : int(GUI::Hooks::ePROGRESS_NO_OPTIONS);
    });
    GUI::Hooks::SetAutoSafeBoxChecked([]() { return g_OptionsWindow ? g_OptionsWindow->m_bSafeBoxMirror.load() : true; });
    GUI::Hooks::SetAutoInfoBoxChecked([]() { return g_OptionsWindow ? g_OptionsWindow->m_bInfoBoxMirror.load() : true; });
}

HDROptionsWindow::~HDROptionsWindow()
{
    if (g_OptionsWindow == this) {
        g_OptionsWindow = nullptr;
        GUI::Hooks::SetProgressBarOption(nullptr);
        GUI::Hooks::SetAutoSafeBoxChecked(nullptr);
        GUI::Hooks::SetAutoInfoBoxChecked(nullptr);
    }
    delete[] m_pColorWheelImage;
    m_pColorWheelImage = nullptr;
    // The pages that never enter the window have no parent.
    delete m_pExternalPage;
    delete m_pCalcPage;
    delete m_pFileFormatPage;
}

HDRSlider* HDROptionsWindow::MakeSlider(QWidget* pParent, const QString& strTitle, const QString& strLow,
                                        const QString& strHigh, const QString& strUnit, int iMin, int iMax,
                                        int iStepMode, const QString& strStops, int iReset, const QString& strToolTip)
{
    auto* s = new HDRSlider(pParent, strTitle, strLow, strHigh, strUnit, iMin, iMax, iStepMode, 1, true, strStops,
                            false, 1);
    s->SetDefaultValue(iReset);
    s->SetValueSilent(iReset);
    s->setFixedWidth(SliderWidth());
    s->setToolTip(strToolTip);
    return s;
}

// ------------------------------------------------------------------- pages

void HDROptionsWindow::BuildProgramPage()
{
    auto tip = [this](const char* pKey) {
        return QStringLiteral("<H4><p>") + tr(pKey) + QStringLiteral("</p></H4><p></p>");
    };
    m_pProgramPage = new QWidget(this);
    m_pProgramPage->setObjectName(QStringLiteral("properties_program"));
    QVBoxLayout* pPage = PageLayout(m_pProgramPage);

    // Default folders: only the result folder is offered.
    QGroupBox* pPaths = MakeGroup(tr("Standardpfade"), m_pProgramPage);
    QVBoxLayout* pPathsLayout = GroupLayout(pPaths);
    const char* const kRowLabels[kPathCount] = {"Projekte", "Belichtungsreihen", "Einzelbilder", "Ergebnisvideos",
                                                "Voreinstellungen"};
    const char* const kRowTips[kPathCount] = {"PATH_PROJECTS", "PATH_SERIES", "PATH_SINGLE", "PATH_RESULTVIDEOS",
                                              "PATH_PRESETS"};
    for (int i = 0; i < kPathCount; ++i) {
        auto* row = new QWidget(pPaths);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        m_pPathLabel[i] = FixedLabel(tr(kRowLabels[i]), Sz(160, 240), row);
        m_pPathLineEdit[i] = new GUI::CLineEdit(0, QString(), row);
        m_pPathLineEdit[i]->setFixedSize(Sz(400, 500), Sz(24, 32));
        m_pPathLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pPathLineEdit[i]->setToolTip(tip(kRowTips[i]));
        m_pPathButton[i] = BrowseButton(row);
        m_pPathButton[i]->setToolTip(tip("Pfad auswählen"));
        h->addWidget(m_pPathLabel[i]);
        h->addWidget(m_pPathLineEdit[i]);
        h->addWidget(m_pPathButton[i]);
        pPathsLayout->addWidget(row);
        if (i != 3) row->hide();
        connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
    }
    pPage->addWidget(pPaths);
    const int iGroupWidth = pPaths->sizeHint().width();

    QGroupBox* pGamma = MakeGroup(tr("Gamma Optionen"), m_pProgramPage);
    {
        QVBoxLayout* v = GroupLayout(pGamma);
        auto* h = new QHBoxLayout;
        h->addWidget(FixedLabel(tr("HDR Gamma-Wert"), 160, pGamma));
        m_pGammaSpinBox = new GUI::CDoubleSpinBox(pGamma);
        m_pGammaSpinBox->setFixedSize(65, Sz(24, 32));
        m_pGammaSpinBox->setDecimals(1);
        m_pGammaSpinBox->setRange(0.1, 9.9);
        m_pGammaSpinBox->setSingleStep(0.1);
        m_pGammaSpinBox->setToolTip(tip("Tooltip HDR Gamma Wert"));
        h->addWidget(m_pGammaSpinBox);
        h->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), pGamma));
        v->addLayout(h);
        m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), pGamma);
        m_pGammaViewCheckBox->setToolTip(tip("Tooltip HDR Gamma View"));
        v->addWidget(m_pGammaViewCheckBox);
    }
    pPage->addWidget(pGamma);
    pGamma->hide();

    QGroupBox* pLanguage = MakeGroup(tr("Sprache"), m_pProgramPage);
    {
        QVBoxLayout* v = GroupLayout(pLanguage);
        auto* h = new QHBoxLayout;
        m_pLanguageLabel = FixedLabel(tr("Anzeigesprache"), 160, pLanguage);
        m_pLanguageComboBox = new GUI::CComboBox(pLanguage, false);
        m_pLanguageComboBox->setFixedWidth(150);
        if (LargeScreen()) m_pLanguageComboBox->setFixedHeight(32);
        m_pRestartLabel = new QLabel(tr("Erfordert einen Neustart des Programms."), pLanguage);
        h->addWidget(m_pLanguageLabel);
        h->addWidget(m_pLanguageComboBox);
        h->addWidget(m_pRestartLabel);
        h->addStretch(1);
        v->addLayout(h);
    }
    pPage->addWidget(pLanguage);

    QGroupBox* pGpu = MakeGroup(tr("GPU Beschleunigung"), m_pProgramPage);
    {
        QVBoxLayout* v = GroupLayout(pGpu);
        m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), pGpu);
        m_pOpenCLCheckBox->setToolTip(tip("OpenCL aktivieren/deaktivieren"));
        v->addWidget(m_pOpenCLCheckBox);
        const bool bAvailable = MP_UI_GetCalcForceMode() == 0;
        m_pOpenCLCheckBox->setEnabled(bAvailable);
        if (!bAvailable) {
            pGpu->setTitle(pGpu->title() + QStringLiteral(" (") + tr("OpenCL nicht verfügbar") + QStringLiteral(")"));
            pGpu->hide();
        }
    }
    pPage->addWidget(pGpu);

    QGroupBox* pToolTips = MakeGroup(tr("Groupbox ToolTips"), m_pProgramPage);
    {
        QVBoxLayout* v = GroupLayout(pToolTips);
        m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), pToolTips);
        m_pToolTipsCheckBox->setToolTip(tip("ToolTips aktivieren/deaktivieren"));
        v->addWidget(m_pToolTipsCheckBox);
    }
    pPage->addWidget(pToolTips);

    QGroupBox* pProgress = MakeGroup(tr("Fortschrittsanzeige"), m_pProgramPage);
    {
        QVBoxLayout* v = GroupLayout(pProgress);
        auto* h = new QHBoxLayout;
        m_pProgressBarLabel = FixedLabel(tr("Fortschrittsbalken:"), 160, pProgress);
        m_pProgressBarComboBox = new GUI::CComboBox(pProgress, false);
        m_pProgressBarComboBox->setFixedWidth(250);
        m_pProgressBarComboBox->setToolTip(tip("tooltip ProgressBar ComboBox"));
        for (const char* k : {"ProgressBar Nie", "ProgressBar nach 1/2 Sekunden", "ProgressBar nach 1 Sekunden",
                              "ProgressBar Immer"})
            m_pProgressBarComboBox->addItem(tr(k));
        h->addWidget(m_pProgressBarLabel);
        h->addWidget(m_pProgressBarComboBox);
        v->addLayout(h);
    }
    pPage->addWidget(pProgress);
    pProgress->hide();

    QGroupBox* pProjects = MakeGroup(tr("Projekte"), m_pProgramPage);
    {
        QVBoxLayout* v = GroupLayout(pProjects);
        auto* h = new QHBoxLayout;
        h->addWidget(FixedLabel(tr("Kompression"), 160, pProjects));
        m_pCompressionSlider = MakeSlider(pProjects, tr("Stufe"), tr("aus"), tr("hoch"), QString(), 0, 5, 5,
                                          QStringLiteral("stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf"), 2,
                                          tip("Tooltip Projektkompression"));
        h->addWidget(m_pCompressionSlider);
        h->addWidget(FixedLabel(QString(), 40, pProjects));
        m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"), pProjects);
        m_pMultithreadCompressionCheckBox->setToolTip(tip("Tooltip MultithreadCompressionCheckBox"));
        h->addWidget(m_pMultithreadCompressionCheckBox);
        v->addLayout(h);
    }
    pPage->addWidget(pProjects);
    pProjects->hide();

    QGroupBox* pUndo = MakeGroup(tr("Undo"), m_pProgramPage);
    {
        QVBoxLayout* v = GroupLayout(pUndo);
        auto* h1 = new QHBoxLayout;
        h1->addWidget(FixedLabel(tr("Undo-Speicherung"), 160, pUndo));
        m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), pUndo);
        m_pUndoSaveCheckBox->setToolTip(tip("Tooltip Undo in Projekten speichern"));
        h1->addWidget(m_pUndoSaveCheckBox);
        v->addLayout(h1);
        auto* h2 = new QHBoxLayout;
        h2->addWidget(FixedLabel(tr("maximale Undo-Stufen"), Sz(140, 180), pUndo));
        m_pUndoMaxAmount = new GUI::CComboBox(pUndo, false);
        m_pUndoMaxAmount->setFixedWidth(Sz(100, 140));
        for (const char* k : {"1", "5", "10", "20", "50", "beliebig"}) m_pUndoMaxAmount->addItem(tr(k));
        m_pUndoMaxAmount->setToolTip(tip("tooltip m_pUndoMaxAmount"));
        h2->addWidget(m_pUndoMaxAmount);
        h2->addWidget(FixedLabel(tr("minimal freier Speicherplatz"), Sz(147, 227), pUndo));
        m_pUndoSafetySpinBox = new GUI::CDoubleSpinBox(pUndo);
        m_pUndoSafetySpinBox->setFixedWidth(75);
        m_pUndoSafetySpinBox->setDecimals(0);
        m_pUndoSafetySpinBox->setSingleStep(1.0);
        m_pUndoSafetySpinBox->setAccelerated(true);
        m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
        m_pUndoSafetySpinBox->setToolTip(tip("Tooltip UndoSafetySpeicherplatz"));
        double total = -1.0, avail = -1.0;
        MP_GetDiskSpaceGB(Helper::GetUserFolder().toLocal8Bit().constData(), &total, &avail);
        if (total > 0.0) {
            m_pUndoSafetySpinBox->setRange(1.0, std::trunc(total));
            m_pUndoSafetySpinBox->SetValue(std::trunc(total / 10.0), true);
        }
        h2->addWidget(m_pUndoSafetySpinBox);
        v->addLayout(h2);
    }
    pPage->addWidget(pUndo);
    pUndo->hide();

    QGroupBox* pPreview = MakeGroup(tr("Groupbox Previewgröße"), m_pProgramPage);
    {
        QVBoxLayout* v = GroupLayout(pPreview);
        auto* h = new QHBoxLayout;
        h->addWidget(FixedLabel(tr("Previewgröße"), 160, pPreview));
        m_pPreviewOneToOneButton = new QPushButton(tr("1:1 Pixel"), pPreview);
        m_pPreviewOneToOneButton->setCheckable(true);
        m_pPreviewOneToOneButton->setToolTip(tip("Tooltip 1:1 Pixel"));
        m_pPreviewFastButton = new QPushButton(tr("schnell"), pPreview);
        m_pPreviewFastButton->setCheckable(true);
        m_pPreviewFastButton->setToolTip(tip("Tooltip Schnell"));
        m_pPreviewSizeSpinBox = new GUI::CDoubleSpinBox(pPreview);
        m_pPreviewSizeSpinBox->setFixedWidth(150);
        m_pPreviewSizeSpinBox->setDecimals(2);
        m_pPreviewSizeSpinBox->setRange(0.3, 8.3);
        m_pPreviewSizeSpinBox->setSingleStep(0.1);
        m_pPreviewSizeSpinBox->setAccelerated(true);
        m_pPreviewSizeSpinBox->setSuffix(QStringLiteral(" ") + tr("Megapixel"));
        m_pPreviewSizeSpinBox->setToolTip(tip("Tooltip HDR Preview Size"));
        h->addWidget(m_pPreviewOneToOneButton);
        h->addWidget(m_pPreviewFastButton);
        h->addWidget(m_pPreviewSizeSpinBox);
        v->addLayout(h);
    }
    pPage->addWidget(pPreview);
    pPreview->hide();

    for (QGroupBox* g : {pLanguage, pGpu}) g->setFixedWidth(iGroupWidth);

    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pUndoSafetySpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    for (QCheckBox* c : {m_pGammaViewCheckBox, m_pOpenCLCheckBox, m_pToolTipsCheckBox})
        connect(c, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    for (GUI::CComboBox* c : {m_pProgressBarComboBox, m_pUndoMaxAmount})
        connect(c, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
    connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
    connect(m_pPreviewOneToOneButton, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
    connect(m_pPreviewFastButton, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);

    // The language list is filled before its signal is connected: building
    // the dialog shows no restart warning.
    BuildLanguageList();
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}

void HDROptionsWindow::BuildLanguageList()
{
    static const char* const kLanguages[][2] = {
        {"Deutsch", "de_DE"}, {"English GB", "en_GB"}, {"English US", "en_US"}, {"French", "fr_FR"},
        {"Italian", "it_IT"}, {"Espanol", "es_ES"},    {"Japanese", "jp_JP"},   {"Russian", "ru_RU"},
    };
    for (const auto& entry : kLanguages)
        if (CRuntimeState::LoadTranslation(QLatin1String(entry[1])))
            m_pLanguageComboBox->addItem(tr(entry[0]), QString::fromLatin1(entry[1]));
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(tr("English GB"), QStringLiteral("en_GB"));
    SelectCurrentLanguage();
}

void HDROptionsWindow::BuildAutomaticsPage()
{
    auto tip = [this](const char* pKey) {
        return QStringLiteral("<H4><p>") + tr(pKey) + QStringLiteral("</p></H4><p></p>");
    };
    m_pAutomaticsPage = new QWidget(this);
    m_pAutomaticsPage->setObjectName(QStringLiteral("properties_automatics"));
    QVBoxLayout* pPage = PageLayout(m_pAutomaticsPage);
    QList<QGroupBox*> groups;

    QGroupBox* pFirst = MakeGroup(tr("Primäre Anzeige"), m_pAutomaticsPage);
    {
        QVBoxLayout* v = GroupLayout(pFirst);
        auto* h = new QHBoxLayout;
        m_pAutoFirstImageLabel = FixedLabel(tr("Erste Bildanzeige:"), 150, pFirst);
        m_pAutoFirstImageComboBox = new GUI::CComboBox(pFirst, false);
        m_pAutoFirstImageComboBox->setFixedWidth(Sz(200, 280));
        m_pAutoFirstImageComboBox->setToolTip(tip("Tooltip AutoFirstImage ComboBox"));
        m_pAutoFirstImageComboBox->addItem(tr("HDR-Bild"));
        m_pAutoFirstImageComboBox->addItem(tr("Tonemapping/Post-Processing"));
        h->addWidget(m_pAutoFirstImageLabel);
        h->addWidget(m_pAutoFirstImageComboBox);
        h->addStretch(1);
        v->addLayout(h);
    }
    pFirst->hide();
    groups << pFirst;

    QGroupBox* pSafety = MakeGroup(tr("Sicherheitsabfragen"), m_pAutomaticsPage);
    {
        QVBoxLayout* v = GroupLayout(pSafety);
        m_pAutoSafeBoxCheckBox = new QCheckBox(tr("Sicherheitsabfragen immer anzeigen"), pSafety);
        m_pAutoSafeBoxCheckBox->setToolTip(tip("Tooltip Sicherheitsabfragen CheckBox"));
        m_pAutoInfoBoxCheckBox = new QCheckBox(tr("Informationsdialoge immer anzeigen"), pSafety);
        m_pAutoInfoBoxCheckBox->setToolTip(tip("Tooltip Informationsdialoge CheckBox"));
        v->addWidget(m_pAutoSafeBoxCheckBox);
        v->addWidget(m_pAutoInfoBoxCheckBox);
    }
    groups << pSafety;

    QGroupBox* pUndo = MakeGroup(tr("automatische Undo-Punkte"), m_pAutomaticsPage);
    {
        QVBoxLayout* v = GroupLayout(pUndo);
        QCheckBox** boxes[] = {&m_pAutoUndoRAWCheckBox, &m_pAutoUndoHDRpaintCheckBox, &m_pAutoUndoStencilCheckBox,
                               &m_pAutoUndoSelectivePaintCheckBox, &m_pAutoUndoColorModuleCheckBox};
        const char* const kTexts[] = {"automatischen Undo-Punkt vor der RAW-Entwicklung",
                                      "automatischen Undo-Punkt vor dem HDR-Painter",
                                      "automatischen Undo-Punkt vor der Sensorfehlerkorrektur",
                                      "automatischen Undo-Punkt vor dem selektiven Zeichnen",
                                      "automatischen Undo-Punkt vor dem Farbmodul"};
        const char* const kTips[] = {"Tooltip AutoUndoRAW CheckBox", "Tooltip AutoUndoHDRpaint CheckBox",
                                     "Tooltip AutoUndoStencil CheckBox", "Tooltip AutoUndoSelectivePaint CheckBox",
                                     "Tooltip AutoUndoColorModule CheckBox"};
        for (int i = 0; i < 5; ++i) {
            *boxes[i] = new QCheckBox(tr(kTexts[i]), pUndo);
            (*boxes[i])->setToolTip(tip(kTips[i]));
            v->addWidget(*boxes[i]);
            (*boxes[i])->hide();
        }
    }
    pUndo->hide();
    groups << pUndo;

    QGroupBox* pPrep = MakeGroup(tr("Bildvorbereitung"), m_pAutomaticsPage);
    {
        QVBoxLayout* v = GroupLayout(pPrep);
        m_pAutoRawDevOnImportCheckBox = new QCheckBox(tr("Bildvorbereitung bei Import anzeigen"), pPrep);
        m_pAutoRawDevOnImportCheckBox->setToolTip(tip("Tooltip BildvorbereitungImport CheckBox"));
        v->addWidget(m_pAutoRawDevOnImportCheckBox);
    }
    pPrep->hide();
    groups << pPrep;

    QGroupBox* pSave = MakeGroup(tr("Bildspeicherung"), m_pAutomaticsPage);
    GroupLayout(pSave);
    pSave->hide();
    groups << pSave;

    QGroupBox* pVideo = MakeGroup(tr("Video Einstellungen"), m_pAutomaticsPage);
    {
        QVBoxLayout* v = GroupLayout(pVideo);
        m_pVideoSettingsResetCheckBox = new QCheckBox(tr("Video-Einstellungen mit neuem Video zurücksetzen"), pVideo);
        m_pVideoSettingsResetCheckBox->setToolTip(tip("Tooltip VideoSettingsReset CheckBox"));
        m_pVideoTimelineReducedCheckBox = new QCheckBox(tr("Video Timline reduced"), pVideo);
        m_pVideoTimelineReducedCheckBox->setToolTip(tip("Tooltip TimelineReduced CheckBox"));
        v->addWidget(m_pVideoSettingsResetCheckBox);
        v->addWidget(m_pVideoTimelineReducedCheckBox);
    }
    groups << pVideo;

    for (QGroupBox* g : groups) {
        g->setFixedWidth(Sz(689, 877));
        pPage->addWidget(g);
    }

    connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    for (QCheckBox* c : {m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox, m_pAutoUndoRAWCheckBox,
                         m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox, m_pAutoUndoSelectivePaintCheckBox,
                         m_pAutoUndoColorModuleCheckBox, m_pAutoRawDevOnImportCheckBox, m_pVideoSettingsResetCheckBox,
                         m_pVideoTimelineReducedCheckBox})
        connect(c, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
}

void HDROptionsWindow::BuildFileFormatPage()
{
    auto tip = [this](const char* pKey) {
        return QStringLiteral("<H4><p>") + tr(pKey) + QStringLiteral("</p></H4><p></p>");
    };
    m_pFileFormatPage = new QWidget;
    m_pFileFormatPage->setObjectName(QStringLiteral("properties_fileformat"));
    QVBoxLayout* pPage = PageLayout(m_pFileFormatPage);

    QGroupBox* pJpeg = MakeGroup(tr("Jpeg"), m_pFileFormatPage);
    {
        QVBoxLayout* v = GroupLayout(pJpeg);
        m_pJpegQualitySlider = MakeSlider(pJpeg, tr("Qualität"), tr("kleine Datei"), tr("hoch"), tr("%"), 10, 100, 1,
                                          QString(), 100, tip("Tooltip jpg qualität"));
        m_pJpegOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"), pJpeg);
        m_pJpegOptimizeCheckBox->setToolTip(tip("Tooltip Jpeg optimize"));
        m_pJpegProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"), pJpeg);
        m_pJpegProgressiveCheckBox->setToolTip(tip("Tooltip Jpeg progressive"));
        v->addWidget(m_pJpegQualitySlider);
        v->addWidget(m_pJpegOptimizeCheckBox);
        v->addWidget(m_pJpegProgressiveCheckBox);
    }
    pPage->addWidget(pJpeg);

    QGroupBox* pTiff = MakeGroup(tr("Tiff"), m_pFileFormatPage);
    {
        QVBoxLayout* v = GroupLayout(pTiff);
        auto* h = new QHBoxLayout;
        m_pTiffCompressionLabel = FixedLabel(tr("Kompression"), 120, pTiff);
        m_pTiffCompressionComboBox = new GUI::CComboBox(pTiff, false);
        m_pTiffCompressionComboBox->setFixedWidth(200);
        for (const char* k : {"nicht komprimiert", "Packbits", "Deflate", "LZW"})
            m_pTiffCompressionComboBox->addItem(tr(k));
        m_pTiffCompressionComboBox->setToolTip(tip("Tooltip Fileformat Tif Compression Type"));
        h->addWidget(m_pTiffCompressionLabel);
        h->addWidget(m_pTiffCompressionComboBox);
        v->addLayout(h);
    }
    pPage->addWidget(pTiff);

    QGroupBox* pPng = MakeGroup(tr("Png"), m_pFileFormatPage);
    {
        QVBoxLayout* v = GroupLayout(pPng);
        auto* h = new QHBoxLayout;
        m_pPngCompressionLabel = FixedLabel(tr("Kompression"), 120, pPng);
        m_pPngCompressionComboBox = new GUI::CComboBox(pPng, false);
        m_pPngCompressionComboBox->setFixedWidth(200);
        for (const char* k : {"nicht komprimiert", "png compress schnell", "png compress normal", "png compress maximal"})
            m_pPngCompressionComboBox->addItem(tr(k));
        m_pPngCompressionComboBox->setToolTip(tip("Tooltip Fileformat Png Compression Type"));
        h->addWidget(m_pPngCompressionLabel);
        h->addWidget(m_pPngCompressionComboBox);
        v->addLayout(h);
        m_pPngInterlacedCheckBox = new QCheckBox(tr("Interlaced"), pPng);
        m_pPngInterlacedCheckBox->setToolTip(tip("Tooltip png interlace"));
        v->addWidget(m_pPngInterlacedCheckBox);
    }
    pPage->addWidget(pPng);

    connect(m_pJpegQualitySlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::anythingChanged);
    for (QCheckBox* c : {m_pJpegOptimizeCheckBox, m_pJpegProgressiveCheckBox, m_pPngInterlacedCheckBox})
        connect(c, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    for (GUI::CComboBox* c : {m_pTiffCompressionComboBox, m_pPngCompressionComboBox})
        connect(c, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
}

// ----------------------------------------------------------------- reactions

void HDROptionsWindow::ShowWarning(const QString& strText)
{
    HDRMessageBox box(this, QMessageBox::Warning, QString(), strText, QString(), tr("Ok"));
    box.setStyleSheet(LargeScreen() ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                    : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    GUI::ExecDialog(&box);
}

void HDROptionsWindow::anythingChanged()
{
    QObject* pSender = sender();
    if (pSender && pSender == m_pLanguageComboBox) ShowWarning(tr("Messagebox Erfordert einen Neustart des Programms."));
    if (pSender && pSender == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        ShowWarning(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    UpdateExportWidgets();
    StoreMirrors();
    m_pApplyButton->setEnabled(true);
}

void HDROptionsWindow::ShowHelpText()
{
    GUI::Hooks::SetInfoDockText(tr("HDROptionsWindow Programm MAC brivex") + tr("HDROptionsWindow ToolTips"));
    if (m_pHelpText) m_pHelpText->setHtml(GUI::Hooks::InfoDockHtml());
}

void HDROptionsWindow::tabChanged(int) { ShowHelpText(); }

void HDROptionsWindow::showEvent(QShowEvent* e)
{
    m_bSettingsApplied = false;
    m_strSavedInfoText = GUI::Hooks::InfoDockHtml();
    if (m_pTabWidget->currentIndex() == 0)
        ShowHelpText();
    else
        m_pTabWidget->setCurrentIndex(0);
    m_pApplyButton->setEnabled(false);
    // The window lives as long as the program, the style may have changed
    // since it was built: its red and green buttons take the one in effect.
    GUI::Hooks::ApplyRedButtonStyle(m_pCancelButton);
    GUI::Hooks::ApplyGreenButtonStyle(m_pApplyButton);
    HDRInfoDialog::showEvent(e);
}

void HDROptionsWindow::done(int r)
{
    // Only a shown dialog has taken the dock's text.
    if (isVisible()) GUI::Hooks::SetInfoDockText(m_strSavedInfoText);
    HDRInfoDialog::done(r);
}

void HDROptionsWindow::reject()
{
    // Escape and the close button: the edits must not stay in the controls
    // while the file and the engine keep the old values.
    if (!m_bClosingByButton) ReadOptions();
    HDRInfoDialog::reject();
}

void HDROptionsWindow::defaultClicked()
{
    if (m_pProgramPage->isVisible()) SetDefaultValues(true, false, false, false, false);
    if (m_pExternalPage->isVisible()) SetDefaultValues(false, true, false, false, false);
    if (m_pCalcPage->isVisible()) SetDefaultValues(false, false, true, false, false);
    if (m_pFileFormatPage->isVisible()) SetDefaultValues(false, false, false, true, false);
    if (m_pAutomaticsPage->isVisible()) SetDefaultValues(false, false, false, false, true);
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    m_bClosingByButton = true;
    close();
    m_bClosingByButton = false;
}

void HDROptionsWindow::cancelClicked()
{
    ReadOptions();
    m_bClosingByButton = true;
    close();
    m_bClosingByButton = false;
}

void HDROptionsWindow::selectPathClicked()
{
    int iRow = 0;
    for (int i = 0; i < kPathCount; ++i)
        if (sender() == m_pPathButton[i]) iRow = i;
    const QString strPath = GUI::GetExistingDirectory(this, tr("Pfad auswählen"), m_pPathLineEdit[iRow]->text(),
                                                      int(QFileDialog::ShowDirsOnly));
    if (!strPath.isEmpty()) m_pPathLineEdit[iRow]->setText(strPath);
}

void HDROptionsWindow::CompressionLevelChanged()
{
    MP_UI_SetCompressionLevel(int(m_pCompressionSlider->GetValueRelative() * 5.0f));
    anythingChanged();
}

void HDROptionsWindow::UndoSaveChanged()
{
    MP_UI_SetSaveUndoWithProject(0);
    anythingChanged();
}

void HDROptionsWindow::previewSizeClicked()
{
    if (sender() == m_pPreviewOneToOneButton) m_pPreviewFastButton->setChecked(false);
    if (sender() == m_pPreviewFastButton) m_pPreviewOneToOneButton->setChecked(false);
    m_pPreviewSizeSpinBox->setEnabled(!m_pPreviewOneToOneButton->isChecked() && !m_pPreviewFastButton->isChecked());
    anythingChanged();
}

void HDROptionsWindow::sampleRateClicked()
{
    QObject* pSender = sender();
    for (QPushButton* b : m_pSampleRateButton) b->setChecked(b == pSender);
    if (pSender == m_pSampleRateButton[4]) ShowWarning(tr("Achtung: Abtastdichte Stufe 5"));
    if (pSender == m_pSampleRateButton[5]) ShowWarning(tr("Achtung: Abtastdichte Stufe 6"));
    anythingChanged();
}

void HDROptionsWindow::TM3dChanged()
{
    MP_UI_SetTM3dLevel(int(m_pTM3dRSlider->GetValueRelative() * 20.0f));
    anythingChanged();
}

void HDROptionsWindow::StoreMirrors()
{
    m_iProgressBarMirror = m_pProgressBarComboBox ? m_pProgressBarComboBox->currentIndex() : 3;
    if (m_pAutoSafeBoxCheckBox) m_bSafeBoxMirror = m_pAutoSafeBoxCheckBox->isChecked();
    if (m_pAutoInfoBoxCheckBox) m_bInfoBoxMirror = m_pAutoInfoBoxCheckBox->isChecked();
    if (m_pLuminanceRSlider && m_pLuminanceGSlider && m_pLuminanceBSlider) {
        m_afLuminance[0] = m_pLuminanceRSlider->GetValueRelative();
        m_afLuminance[1] = m_pLuminanceGSlider->GetValueRelative();
        m_afLuminance[2] = m_pLuminanceBSlider->GetValueRelative();
    }
}
