// The post-processing dock's frame: construction order, the finish and
// expert modes, title-bar buttons, the chosen-filter box with the stack and
// the hidden operator lists, styles and small queries.
#include <QCheckBox>
#include <QMetaObject>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>
#include <iterator>

#include "engine/chain/pp_host.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"
#include "gui/postprocessing/operatorlists.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/qlistwidget.h"

using Dock = HDRPostProcessingDockWidget;

namespace {

QString Tip(const QString& strText) { return QStringLiteral("<H4><p>") + strText + QStringLiteral("</p></H4><p></p>"); }

int ExtraWidth()
{
    const int w = MP_UI_GetScreenWidth();
    return w < 2560 ? 50 : w < 3840 ? 100 : 150;
}

// One timed construction step: " <ms> ms - <name>" when it ends.
class CStepTimer
{
public:
    void Log(const char* pszName)
    {
        std::cout << " " << int(MP_TimerElapsedMs(m_dStart)) << " ms - " << pszName << std::endl;
        m_dStart = MP_TimerStart();
    }
    void Restart() { m_dStart = MP_TimerStart(); }

private:
    double m_dStart = MP_TimerStart();
};

bool CatalogOffers(const QString& strKernel)
{
    return !g_PostProcessingDockWidget || g_PostProcessingDockWidget->IsOperatorAvailable(strKernel);
}

// Fills and inks per state: %1/%2 normal, %3/%4 hovered, %5/%6 hovered
// while checked, %7/%8 checked.
const char* const kRGBButtonSheet =
    "QPushButton{background-color: %1;border: 1px solid #STYLE_BACKGROUND+3;"
    "border-radius: STYLE_BORDERRADIUS-1; color: %2;}"
    "QPushButton:hover{background-color: %3;border: 1px solid #STYLE_MAINCOLOR+1; color: %4;}"
    "QPushButton:hover:checked{background-color: %5;border: 1px solid #STYLE_MAINCOLOR+1; color: %6;}"
    "QPushButton:checked{background-color: %7;border: 1px solid #STYLE_MAINCOLOR; color: %8;}";

void SetRGBButtonStyle(QWidget* pButton, const QColor& checked, const QColor& hover, const QColor& hoverChecked,
                       const QColor& normal, const QString& strExtra = QString())
{
    const HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    if (!pButton || !pMain) return;
    // The fills keep their green and grey in every style (moved in
    // lightness out of the greys no text reads on); the text on each is the
    // style's, in a shade that reads there.
    QString sheet = QString::fromLatin1(kRGBButtonSheet);
    for (const QColor& given : {normal, hover, hoverChecked, checked}) {
        const QColor fill = GUI::FillTextReadsOn(given);
        sheet = sheet.arg(QString::asprintf("rgb(%d, %d, %d)", fill.red(), fill.green(), fill.blue()),
                          GUI::TextInkOn(fill).name());
    }
    pButton->setStyleSheet(pMain->PrepareStyleSheet(sheet + strExtra));
}

}  // namespace

SFilterButtonColors FilterButtonColors(uint32_t uiBackground)
{
    const int r = int((uiBackground >> 16) & 255), g = int((uiBackground >> 8) & 255), b = int(uiBackground & 255);
    SFilterButtonColors c;
    c.base = QColor((65 * r + 3885) / 100, (65 * (g + 77)) / 100, (65 * b + 3885) / 100);
    c.hover = QColor((5 * r + 2220) * 4 / 100, (5 * g + 2860) * 4 / 100, (5 * b + 2220) * 4 / 100);
    c.hoverChecked = QColor(122, 157, 122);
    c.green = QColor(111, 143, 111);
    return c;
}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString& strTitle, QWidget* pParent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(strTitle, pParent, flags)
{
    setObjectName(QStringLiteral("m_pPostProcessingDockWidget"));
    CStepTimer step;
    m_lstKernels.clear();
    m_lstTypes.clear();
    m_pTitleBarWidget = new QWidget;
    m_pTitleBarWidget->setFixedWidth(width() - 10);
    m_pTitleBarLayout = new QHBoxLayout(m_pTitleBarWidget);
    m_pTitleBarLayout->setContentsMargins(4, 2, 4, 2);
    setTitleBarWidget(m_pTitleBarWidget);
    std::fill(std::begin(m_aGeometryBlock), std::end(m_aGeometryBlock), 0);
    for (auto& quad : m_afStructureWeights) std::fill(std::begin(quad), std::end(quad), 1.0f);
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(5);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    g_PostProcessingDockWidget = this;
    PP_SetOperatorCatalog(&CatalogOffers);
    step.Log("Clear Data");
    for (SOptimizerTrend& t : m_aOptimizerTrends) {
        t.fTrend = 0.5f;
        t.fOffset = t.fStoredOffset;
    }
    step.Log("SetupOptimizerTrends");
    InitializeEditingMode();
    step.Log("InitializeEditingMode");
    InitializeExportArea();
    step.Log("InitializeExportArea");
    std::fill(std::begin(m_pVideoSplitWidgets), std::end(m_pVideoSplitWidgets), nullptr);
    step.Log("InitializeVideoSplitArea");
    InitializeSRArea();
    step.Restart();
    step.Log("InitializeExpertInfoArea");
    InitializeTonemappingPostprocessList();
    step.Log("InitializeTonemappingPostprocessList");
    InitializeGreyConversion();
    step.Log("InitializeGreyConversion");
    InitializeFilmtypes();
    step.Log("InitializeFilmtypes");
    InitializeMultipleTonemapping();
    step.Log("InitializeMultipleTonemapping");
    InitializeStructureDetection();
    step.Log("InitializeStructureDetection");
    InitializeOptimizerArea();
    step.Log("InitializeOptimizerArea");
    InitializeColorTones();
    step.Log("InitializeColorTones");
    InitializeStencilPainter();
    step.Log("InitializeStencilPainter");
    InitializeWebAnimArea();
    step.Log("InitializeWebAnimArea");
    InitializeFilterStack();
    step.Log("InitializeFilterStack");
    ReadOperatorResource();
    step.Log("AddEffectsToStackedWidget");
    ReadOperatorAddons();
    step.Log("Addons AddEffectsToStackedWidget");
    AddEffectsToListWidgets();
    step.Log("AddEffectsToListWidgets");
    step.Log("RecalcExpertInfoArea");
    updateListHeader();
    step.Log("updateListHeader");
    updateFilterTMList();
    step.Restart();
    if (HDRMainWindowBase::Instance()) {
        SetFilterButtonStyleSheets();
        for (QPushButton* p : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
            GUI::Hooks::ApplyGreenButtonStyle(p);
        GUI::Hooks::ApplyRedButtonStyle(m_pExportCancelButton);
    }
    step.Log("SetDynamicStyleSheets");
    m_pFilterAllButton->click();
    step.Log("ResetAllFilterButtons");
    SetupDockWidgetByMode();
    step.Log("SetupDockWidgetByMode");
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (g_PostProcessingDockWidget == this) {
        g_PostProcessingDockWidget = nullptr;
        PP_SetOperatorCatalog(nullptr);
        PP_SetFilmTypeSource(nullptr, nullptr);
    }
    // Items that never reached a list have no owner.
    for (QListWidgetItem* pItem : m_vecOperatorItems)
        if (!pItem->listWidget()) delete pItem;
}

void HDRPostProcessingDockWidget::GetHelpText(QString& strText)
{
    m_sHelpText = tr("HDRPostProcessingDockWidget brivex VERSION_KAVO") + QStringLiteral("</br>");
    strText = m_sHelpText;
}

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto* pRow = new QHBoxLayout;
    m_pTitleBarLayout->addLayout(pRow);
    const int h = MP_UI_GetScreenWidth() < 3840 ? 24 : 32;
    m_pFinishButton = new QPushButton(tr("Finalisieren"), m_pTitleBarWidget);
    m_pFinishButton->setCheckable(true);
    m_pFinishButton->setChecked(true);
    m_pFinishButton->setFixedHeight(h);
    m_pFinishButton->setToolTip(Tip(tr("tooltip Finalisieren Button")));
    connect(m_pFinishButton, &QPushButton::clicked, this, &Dock::modeButtonClicked);
    pRow->addWidget(m_pFinishButton);
    m_pExpertButton = new QPushButton(tr("Experte"), m_pTitleBarWidget);
    m_pExpertButton->setCheckable(true);
    m_pExpertButton->setChecked(false);
    m_pExpertButton->setFixedHeight(h);
    m_pExpertButton->setToolTip(Tip(tr("tooltip Expertenmodus Button")));
    connect(m_pExpertButton, &QPushButton::clicked, this, &Dock::modeButtonClicked);
    pRow->addWidget(m_pExpertButton);
    m_pExpertButton->hide();
}

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    auto make = [this](const QString& text, const char* icon, const char* tip, int h, void (Dock::*slot)()) {
        auto* p = new QPushButton(QStringLiteral("  ") + text, m_pTitleBarWidget);
        p->setFlat(true);
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(icon)));
        p->setToolTip(Tip(tr(tip)));
        p->setFixedHeight(h);
        connect(p, &QPushButton::clicked, this, slot);
        m_pTitleBarLayout->addWidget(p);
        p->hide();
        return p;
    };
    m_pExportLRButton = make(tr("Export -> Lightroom"), "PluginSendTo", "tooltip Abschließen and Export to LR", 46,
                             &Dock::exportLRButtonClicked);
    m_pExportPSButton = make(tr("Export -> Photoshop"), "PluginSendTo", "tooltip Abschließen and Export to Photoshop",
                             46, &Dock::exportPSButtonClicked);
    m_pExportPSEButton = make(tr("Export -> Photoshop Elements"), "PluginSendTo",
                              "tooltip Abschließen and Export to Photoshop Elements", 46, &Dock::exportPSEButtonClicked);
    m_pExportCancelButton =
        make(tr("Abbrechen"), "PluginCancel", "tooltip Export Abbrechen", 36, &Dock::exportCancelButtonClicked);
}

namespace {
void PrepareList(QListWidget* pList, int iWidth)
{
    pList->setFixedWidth(iWidth);
    pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

// The main window's highlight slot, when the parent has it.
void HighlightDock(QObject* pParent)
{
    if (pParent && pParent->metaObject()->indexOfSlot("highlightPostProcessingDockWidget()") >= 0)
        QMetaObject::invokeMethod(pParent, "highlightPostProcessingDockWidget", Qt::DirectConnection);
}
}  // namespace

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList()
{
    const int e = ExtraWidth();
    const int w = MP_UI_GetScreenWidth();
    auto makeBox = [&](HDRCollapsible*& pBox, const char* title, const char* tip) {
        pBox = new HDRCollapsible(this);
        pBox->SetTitle(tr(title));
        pBox->setMinimumWidth(254 + e);
        pBox->setMaximumWidth(254 + e);
        m_pContentLayout->addWidget(pBox);
        pBox->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        pBox->setToolTip(Tip(tr(tip)));
        pBox->MoveToolTipToTitle();
    };
    makeBox(m_pTonemappingGroupBox, "Tonemapping", "tooltip Tonemapping groupBox");
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingGroupBox->AddWidget(m_pTonemappingList, true, true);
    PrepareList(m_pTonemappingList, 230 + e);
    m_pTonemappingGroupBox->hide();

    makeBox(m_pPostProcessGroupBox, "Post-Processing Filter", "tooltip Post-Processing Filter groupBox");
    struct
    {
        QPushButton** pp;
        bool checkable;
    } buttons[] = {{&m_pFilterAllButton, false},      {&m_pFilterEnhanceButton, true}, {&m_pFilterGeometryButton, true},
                   {&m_pFilterExposureButton, true},  {&m_pFilterColorButton, true},   {&m_pFilterSmoothButton, true},
                   {&m_pFilterArtisticButton, true},  {&m_pFilterMaskButton, true},    {&m_pFilterPanoramaButton, true},
                   {&m_pFilterNoneButton, false}};
    for (auto& b : buttons) {
        auto* p = new QPushButton(this);
        p->setFixedSize(18, 18);
        p->setCheckable(b.checkable);
        connect(p, &QPushButton::clicked, this, &Dock::filterButtonClicked);
        connect(p, &QPushButton::clicked, this, [this] { HighlightDock(parent()); });
        *b.pp = p;
    }
    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessGroupBox->AddWidget(m_pPostProcessList, true, true);
    m_pPostProcessList->setFixedHeight(207 + 55 * (int(w >= 2560) + int(w >= 3840)));
    PrepareList(m_pPostProcessList, 230 + e);
    m_pPostProcessGroupBox->hide();
}

void HDRPostProcessingDockWidget::InitializeFilterStack()
{
    const int e = ExtraWidth();
    const int w = MP_UI_GetScreenWidth();
    m_pChosenFilterGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pChosenFilterGroupBox->setMinimumWidth(254 + e);
    m_pChosenFilterGroupBox->setMaximumWidth(254 + e);
    m_pContentLayout->addWidget(m_pChosenFilterGroupBox);
    auto* pLayout = new QVBoxLayout(m_pChosenFilterGroupBox);
    pLayout->setContentsMargins(11, w >= 3840 ? 11 : 5, 11, 11);
    pLayout->setSpacing(3);
    m_pChosenFilterGroupBox->setToolTip(Tip(tr("tooltip gewählte Filter groupBox")));

    auto* pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);
    struct
    {
        QPushButton** pp;
        const char* icon;
        const char* tip;
    } stack[] = {{&m_pStackAllActiveButton, "StacklistAllActive", "alle gewählten Filter aktivieren"},
                 {&m_pStackUpToThisButton, "StacklistUptothis", "alle bis zum selektierten Filter einschalten"},
                 {&m_pStackOnlyThisButton, "StacklistOnlythis", "nur selektierten Filter einschalten"},
                 {&m_pStackAllInactiveButton, "StacklistAllInActive", "alle gewählten Filter deaktivieren"}};
    for (auto& b : stack) {
        auto* p = new QPushButton(m_pChosenFilterGroupBox);
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(b.icon)));
        p->setToolTip(Tip(tr(b.tip)));
        p->setFixedSize(18, 18);
        p->setCheckable(false);
        connect(p, &QPushButton::clicked, this, &Dock::choosenFilterButtonClicked);
        connect(p, &QPushButton::clicked, this, [this] { HighlightDock(parent()); });
        pRow->addWidget(p);
        *b.pp = p;
    }

    m_pStackList = new _QListWidget(this);
    pLayout->addWidget(m_pStackList);
    m_iStackListRows = 30;
    const float fRow = 17.9f + 5.0f * float(int(w >= 2560) + int(w >= 3840));
    m_pStackList->setFixedHeight(int(fRow * float(m_iStackListRows)) + 2);
    PrepareList(m_pStackList, 230 + e);

    connect(m_pTonemappingList, &QListWidget::itemDoubleClicked, this, &Dock::addNewOperator);
    connect(m_pTonemappingList, &HDRTonemappingListWidget::contextItemAdd, this, &Dock::addNewOperator);
    connect(m_pPostProcessGroupBox, &HDRCollapsible::collapse, this, &Dock::removeFilterButtonMargins);
    connect(m_pPostProcessList, &QListWidget::itemDoubleClicked, this, &Dock::addNewOperator);
    connect(m_pPostProcessList, &HDRTonemappingListWidget::contextItemAdd, this, &Dock::addNewOperator);
    auto* L = m_pPostProcessList;
    connect(L, &HDRPostProcessListWidget::contextFilterAll, m_pFilterAllButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterEnhance, m_pFilterEnhanceButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterGeometry, m_pFilterGeometryButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterExposure, m_pFilterExposureButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterColorize, m_pFilterColorButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterSmooth, m_pFilterSmoothButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterArtistic, m_pFilterArtisticButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterMask, m_pFilterMaskButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton, &QPushButton::click);
    connect(L, &HDRPostProcessListWidget::contextFilterNone, m_pFilterNoneButton, &QPushButton::click);
    for (QPushButton* p : {m_pFilterAllButton, m_pFilterEnhanceButton, m_pFilterGeometryButton, m_pFilterExposureButton,
                           m_pFilterColorButton, m_pFilterSmoothButton, m_pFilterArtisticButton, m_pFilterMaskButton,
                           m_pFilterPanoramaButton, m_pFilterNoneButton})
        p->hide();

    auto* S = m_pStackList;
    connect(S, &_QListWidget::itemContextRemoveAllClicked, this, &Dock::removeAllOperators, Qt::DirectConnection);
    connect(S, &QListWidget::itemDoubleClicked, this, &Dock::removeOperator, Qt::DirectConnection);
    connect(S, &_QListWidget::itemContextRemoveClicked, this, &Dock::removeOperator, Qt::DirectConnection);
    connect(S, &_QListWidget::itemContextCopyClicked, this, &Dock::copyOperator, Qt::DirectConnection);
    connect(S, &_QListWidget::itemContextResetClicked, this, &Dock::resetOperator, Qt::DirectConnection);
    connect(S, &QListWidget::itemChanged, this, &Dock::operatorItemChanged, Qt::DirectConnection);
    connect(S, &QListWidget::currentRowChanged, this, &Dock::selectOperator, Qt::DirectConnection);
    connect(S, &_QListWidget::orderChanged, this, &Dock::operatorOrderChanged, Qt::DirectConnection);
    connect(S, &_QListWidget::contextFilterAllActivate, m_pStackAllActiveButton, &QPushButton::click);
    connect(S, &_QListWidget::contextFilterAllToggle, m_pStackUpToThisButton, &QPushButton::click);
    connect(S, &_QListWidget::contextFilterAllSingle, m_pStackOnlyThisButton, &QPushButton::click);
    connect(S, &_QListWidget::contextFilterAllDeactivate, m_pStackAllInactiveButton, &QPushButton::click);
    for (QPushButton* p : {m_pStackAllActiveButton, m_pStackUpToThisButton, m_pStackOnlyThisButton, m_pStackAllInactiveButton})
        p->hide();
    for (QListWidget* pList : {static_cast<QListWidget*>(m_pTonemappingList), static_cast<QListWidget*>(m_pPostProcessList),
                               static_cast<QListWidget*>(m_pStackList)}) {
        connect(pList, &QListWidget::itemClicked, this, [this] { HighlightDock(parent()); });
        pList->setMouseTracking(true);
        connect(pList, &QListWidget::itemEntered, this, &Dock::listItemEntered);
    }

    pRow = new QHBoxLayout;
    pLayout->addLayout(pRow);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pChosenFilterGroupBox);
    m_pPanoramaCheckBox->setToolTip(Tip(tr("tooltip 360 Grad Panorama mode")));
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &Dock::panoramaModeClicked);
    pRow->addWidget(m_pPanoramaCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaCheckBox->hide();
    m_pRadiusDisplayButton = new QPushButton(m_pChosenFilterGroupBox);
    m_pRadiusDisplayButton->setIcon(GUI::ThemeIcon(QStringLiteral("RadiusDisplay")));
    m_pRadiusDisplayButton->setToolTip(Tip(tr("Tooltip Radiusanzeige ein/aus")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    m_pRadiusDisplayButton->setEnabled(true);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &Dock::radiusDisplayClicked);
    pRow->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pRadiusDisplayButton->hide();

    m_pParameterPages = new QStackedWidget(this);
    m_pContentLayout->addWidget(m_pParameterPages);
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    auto apply = [this](bool bExpert) {
        if (m_pSRGroupBox) m_pSRGroupBox->setVisible(!bExpert);
        m_pChosenFilterGroupBox->setVisible(bExpert);
        m_pParameterPages->setVisible(bExpert && m_pStackList->count() > 0);
        m_pTonemappingGroupBox->hide();
        m_pPostProcessGroupBox->hide();
        for (QWidget* p : {static_cast<QWidget*>(m_pGreyScaleGroupBox), static_cast<QWidget*>(m_pFilmTypGroupBox),
                           static_cast<QWidget*>(m_pLightGroupBox), static_cast<QWidget*>(m_pStructureGroupBox),
                           static_cast<QWidget*>(m_pOptimizeGroupBox), static_cast<QWidget*>(m_pColorTonesGroupBox),
                           static_cast<QWidget*>(m_pStencilGroupBox), m_pStencilInfoWidget,
                           static_cast<QWidget*>(m_pWebAnimGroupBox)})
            if (p) p->hide();
    };
    if (m_pExpertButton->isChecked()) apply(true);
    if (m_pFinishButton->isChecked()) apply(false);
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    QObject* s = sender();
    if (s == m_pExpertButton) {
        if (m_pExpertButton->isChecked() && parent() &&
            parent()->metaObject()->indexOfMethod("ReportUsage(QString)") >= 0)
            QMetaObject::invokeMethod(parent(), "ReportUsage", Qt::DirectConnection,
                                      Q_ARG(QString, QStringLiteral("0701_ExpertMode")));
        m_pExpertButton->setChecked(true);
        m_pFinishButton->setChecked(false);
    } else if (s == m_pFinishButton) {
        m_pExpertButton->setChecked(false);
        m_pFinishButton->setChecked(true);
    }
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::finishModeButtonClicked()
{
    m_pExpertButton->setChecked(false);
    m_pFinishButton->setChecked(true);
    SetupDockWidgetByMode();
}

void HDRPostProcessingDockWidget::SetFilterButtonStyleSheets()
{
    const HDRMainWindowBase* pMain = HDRMainWindowBase::Instance();
    if (!pMain) return;
    const SFilterButtonColors c = FilterButtonColors(MP_UI_GetBackgroundColor());
    SetRGBButtonStyle(m_pSRSaveButton, c.base, c.hover, c.hoverChecked, c.green);
    // The groups' "+" and "-" are single glyphs of 1-px strokes, which show
    // only part of their ink on the green: drawn bold and larger they read.
    const QString strGlyph = QStringLiteral("QPushButton{font: bold 16px;}");
    for (QPushButton* p : {m_pSRPatchMethodPlusButton, m_pSRAdvancedPlusButton, m_pSRFotoSettingsPlusButton})
        SetRGBButtonStyle(p, c.base, c.hover, c.hoverChecked, c.green, strGlyph);
    QList<QPushButton*> inverse = {m_pSRZoomSizeHDButton, m_pSRZoomSizeUHDButton, m_pSRZoomSizeUHD2Button,
                                   m_pSRZoomSizeUHD3Button, m_pSRModeColorButton, m_pSRModeMonoButton};
    for (QPushButton* p : m_pSRSharpenOverdriveButtons) inverse << p;
    for (QPushButton* p : inverse) SetRGBButtonStyle(p, c.green, c.hover, c.hoverChecked, c.base);
    const QString strOutset = pMain->PrepareStyleSheet(QStringLiteral("border: 3px outset #STYLE_BACKGROUND+3;"));
    for (QPushButton* p : m_pSRSplitButtons)
        if (p) p->setStyleSheet(strOutset);
    // The reset buttons beside the headings are inactive while their values
    // are the defaults: their icon must read then too, on every style. The
    // materials' one looks like the others (an outset frame turns white on
    // light styles).
    const QColor background(QLatin1Char('#') + pMain->PrepareStyleSheet(QStringLiteral("STYLE_BACKGROUND"), eSTYLE_BACKGROUND));
    for (QPushButton* p : {m_pSRZoomDefaultButton, m_pSRDefaultButton, m_pSRMaterialDefaultButton, m_pSRPatchCacheResetButton})
        if (p) p->setIcon(GUI::ReadableWhenDisabled(GUI::ThemeIcon(QStringLiteral("SR_Defaults")), background, QSize(16, 16)));
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    if (!HDRMainWindowBase::Instance()) return;
    SetFilterButtonStyleSheets();
    for (QPushButton* p : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        GUI::Hooks::ApplyGreenButtonStyle(p);
    GUI::Hooks::ApplyRedButtonStyle(m_pExportCancelButton);
}

void HDRPostProcessingDockWidget::SetPluginExportMode(const QString& strHost, const QString& strMode)
{
    m_pExportLRButton->setVisible(strHost == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(strHost == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(strHost == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(strMode == QLatin1String("FILTER"));
}

void HDRPostProcessingDockWidget::ShowAllFilters() { m_pFilterAllButton->click(); }

namespace {
// Main-window services the dock asks for; a parent without them ignores the request.
void CallParent(QObject* pParent, const char* signature, const char* name)
{
    if (pParent && pParent->metaObject()->indexOfMethod(signature) >= 0)
        QMetaObject::invokeMethod(pParent, name, Qt::DirectConnection);
}
}  // namespace

void HDRPostProcessingDockWidget::exportLRButtonClicked()
{
    CallParent(parent(), "ExportToHostApplication()", "ExportToHostApplication");
}
void HDRPostProcessingDockWidget::exportPSButtonClicked()
{
    CallParent(parent(), "ExportToHostApplication()", "ExportToHostApplication");
}
void HDRPostProcessingDockWidget::exportPSEButtonClicked()
{
    CallParent(parent(), "ExportToHostApplication()", "ExportToHostApplication");
}
void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    MP_UI_SetAskDiscardWork(0);
    CallParent(parent(), "exit()", "exit");
}
