// Construction of the super-resolution area of the post-processing dock.
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/clicklabel.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/icontheme.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/superres/srpaneltables.h"

namespace {

using Dock = HDRPostProcessingDockWidget;
using Slot = void (Dock::*)();

QString Tip(const QString& strText) { return "<H4><p>" + strText + "</p></H4><p></p>"; }

// Builds the area in layout order; every widget has the dock as parent.
class CSRAreaBuilder
{
public:
    CSRAreaBuilder(Dock* pDock, QVBoxLayout* pLayout) : m_pDock(pDock), L(pLayout)
    {
        m_bBig = MP_UI_GetScreenWidth() >= 3840;
    }

    QString Tr(const char* pKey) const { return Dock::tr(pKey); }

    _QLabel* Label(const QString& strText, const char* pStyle = nullptr)
    {
        auto* p = new _QLabel(m_pDock);
        p->setText(strText);
        if (pStyle) p->setStyleSheet(QString::fromLatin1(pStyle));
        return p;
    }

    QPushButton* Button(const QString& strText, int iHeight, bool bChecked, Slot slot, const QString& strTip = {})
    {
        auto* p = new QPushButton(m_pDock);
        p->setText(strText);
        if (iHeight > 0) p->setFixedHeight(iHeight);
        p->setCheckable(true);
        p->setChecked(bChecked);
        p->setFlat(true);
        if (!strTip.isEmpty()) p->setToolTip(strTip);
        if (slot) QObject::connect(p, &QPushButton::clicked, m_pDock, slot);
        return p;
    }

    QPushButton* IconButton(const char* pIcon, Slot slot, const char* pTipKey)
    {
        auto* p = new QPushButton(m_pDock);
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(pIcon)));
        p->setFlat(true);
        if (pTipKey) p->setToolTip(Tip(Tr(pTipKey)));
        if (slot) QObject::connect(p, &QPushButton::clicked, m_pDock, slot);
        return p;
    }

    // Caption, then one horizontal row of buttons; the texts are plain.
    template <size_t N>
    _QLabel* Row(const QString& strCaption, QPushButton* (&apRow)[N], const QStringList& texts, int iChecked,
                 Slot slot, int iHeight = 24, const QString& strTip = {})
    {
        _QLabel* pCaption = Label(strCaption);
        L->addWidget(pCaption);
        auto* pRow = new QHBoxLayout;
        L->addLayout(pRow);
        for (size_t i = 0; i < N; ++i) {
            apRow[i] = Button(texts.value(int(i)), iHeight, int(i) == iChecked, slot, strTip);
            pRow->addWidget(apRow[i]);
        }
        return pCaption;
    }

    template <size_t N>
    static void Hide(QPushButton* (&apRow)[N])
    {
        for (QPushButton* p : apRow) p->setVisible(false);
    }

    QWidget* Line(int iHeight, const char* pStyle)
    {
        auto* p = new QWidget(m_pDock);
        p->setFixedHeight(iHeight);
        p->setStyleSheet(GUI::PrepareStyleSheet(QString::fromLatin1(pStyle), 0x7FFFFFFF));
        L->addWidget(p);
        return p;
    }

    GUI::CComboBox* Combo(int iHeight, int iMaxVisible, const char* pTipKey)
    {
        auto* p = new GUI::CComboBox(m_pDock, false);
        p->setFixedHeight(iHeight);
        p->setMaxVisibleItems(iMaxVisible);
        if (pTipKey) p->setToolTip(Tip(Tr(pTipKey)));
        return p;
    }

    template <size_t N>
    void AddItems(GUI::CComboBox* p, const SRPanel::SItem (&items)[N])
    {
        for (const SRPanel::SItem& it : items) {
            if (it.pKey)
                p->addItem(Tr(it.pKey), it.iData);
            else
                p->insertSeparator(p->count());
        }
    }

    // A slider of the groups: short constructor, groove, relative default,
    // slow keys, reset, fonts by screen.
    HDRSlider* Slider(const QString& strTitle, const QString& strLow, const QString& strHigh, const QString& strUnit,
                      int iMin, int iMax, const char* pTipKey, const char* pStops, float fDefault, Slot slot)
    {
        auto* p = new HDRSlider(m_pDock, strTitle, strLow, strHigh, strUnit, iMin, iMax, false);
        L->addWidget(p);
        if (pTipKey) p->setToolTip(Tip(Tr(pTipKey)));
        p->SetGrooveGradient(QString::fromLatin1(pStops));
        p->SetDefaultValueRelative(fDefault);
        p->GetSlider()->m_dKeyInterval = 400.0;
        p->ResetValue();
        const int f = m_bBig ? 16 : 12;
        p->SetFontSizes(f, f, f, f);
        if (slot) QObject::connect(p, &HDRSlider::valueUpdated, m_pDock, slot);
        return p;
    }

    QPushButton* PlusButton(Slot slot, int iHeight)
    {
        auto* p = new QPushButton(m_pDock);
        p->setText(QStringLiteral("+"));
        p->setFixedSize(20, iHeight);
        p->setCheckable(true);
        p->setChecked(false);
        p->setFlat(true);
        GUI::Hooks::ApplyGreenButtonStyle(p);
        QObject::connect(p, &QPushButton::clicked, m_pDock, slot);
        return p;
    }

    Dock* m_pDock;
    QVBoxLayout* L;
    bool m_bBig = false;
};

QStringList Texts(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* p : list) out << QString::fromUtf8(p);
    return out;
}

const char* const kLine6 = "border: 3px outset #STYLE_BACKGROUND+3;";
const char* const kLine1 = "border: 1px outset #STYLE_BACKGROUND+3;";

}  // namespace

void HDRPostProcessingDockWidget::InitializeSRArea()
{
    const int w = MP_UI_GetScreenWidth();
    const bool big = w >= 3840;
    const int s = w >= 3840 ? 150 : w >= 2560 ? 100 : 50;

    // ---- Group box, zoom and size rows ----
    m_bSRSizeUpdating = false;
    m_pSRGroupBox = new QGroupBox(QString(), this);
    m_pSRGroupBox->setMinimumWidth(254 + s);
    m_pSRGroupBox->setMaximumWidth(254 + s);
    m_pContentLayout->addWidget(m_pSRGroupBox);
    auto* L = new QVBoxLayout(m_pSRGroupBox);
    L->addSpacing(-14);
    CSRAreaBuilder b(this, L);

    auto* pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRZoomDefaultButton = b.IconButton("SR_Defaults", &Dock::SRZoomDefaultButtonClicked, "Tooltip SR ZoomDefault Button");
    m_pSRZoomDefaultButton->setFixedSize(24, 24);
    m_pSRZoomDefaultButton->setEnabled(false);
    pRow->addWidget(m_pSRZoomDefaultButton);
    pRow->addWidget(b.Label(tr("SR Zoom Voreinstellung Video"), "font: 20px;"));

    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    struct {
        QPushButton** pp;
        const char* icon;
        const char* tip;
    } sizes[] = {{&m_pSRZoomSizeHDButton, "ZOOM_HD", "Tooltip SR ZoomSizeHD Button"},
                 {&m_pSRZoomSizeUHDButton, "ZOOM_uHD", "Tooltip SR ZoomSizeUHD Button"},
                 {&m_pSRZoomSizeUHD2Button, "ZOOM_uHD2", "Tooltip SR ZoomSizeUHD2 Button"},
                 {&m_pSRZoomSizeUHD3Button, "ZOOM_uHD3", "Tooltip SR ZoomSizeUHD3 Button"}};
    for (auto& e : sizes) {
        QPushButton* p = b.IconButton(e.icon, &Dock::SRZoomSizeButtonClicked, e.tip);
        p->setFixedHeight(big ? 65 : 57);
        p->setCheckable(true);
        *e.pp = p;
        pRow->addWidget(p);
    }
    m_pSRZoomSizeUHD3Button->setVisible(false);

    m_pSRZoomPresetComboBox = b.Combo(big ? 32 : 24, 50, "Tooltip SR Zoom Preset ComboBox");
    b.AddItems(m_pSRZoomPresetComboBox, SRPanel::kZoomPresetItems);
    m_pSRZoomPresetComboBox->SetCurrentIndex(0, true);
    L->addWidget(m_pSRZoomPresetComboBox);
    connect(m_pSRZoomPresetComboBox, &QComboBox::currentIndexChanged, this, &Dock::SRZoomPresetComboBoxChanged);

    m_pSRZoomSlider = new HDRSlider(this, QStringLiteral("Zoom"), QStringLiteral("-"), QStringLiteral("+"),
                                    QStringLiteral("%"), 1, 3000, 1, 1, true, QString(), false, 100000);
    L->addWidget(m_pSRZoomSlider);
    m_pSRZoomSlider->setToolTip(Tip(tr("Tooltip SR Zoom Slider")));
    m_pSRZoomSlider->SetGrooveGradient(QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"));
    m_pSRZoomSlider->SetDefaultValue(10000000);
    m_pSRZoomSlider->GetSlider()->m_dKeyInterval = 100.0;
    m_pSRZoomSlider->ResetValue();
    {
        const int f = big ? 16 : 12;
        m_pSRZoomSlider->SetFontSizes(f, f, f, f);
    }
    connect(m_pSRZoomSlider, &HDRSlider::valueUpdated, this, &Dock::SRZoomSliderChanged);

    const QString strFont = QStringLiteral("QSpinBox { font: %1px; }").arg(w >= 2560 ? 18 : 14);
    const int h = big ? 32 : 24;
    auto makeSpin = [&](bool bReadOnly, const char* pTip) {
        auto* p = new GUI::CSpinBox(this);
        p->setRange(32, 9999999);
        p->setValue(32);
        p->setSuffix(QStringLiteral(" px"));
        p->setButtonSymbols(QAbstractSpinBox::NoButtons);
        p->setStyleSheet(QStringLiteral("QSpinBox::up-button { width: 0px; height: 0px; } "
                                        "QSpinBox::down-button { width: 0px; height: 0px; }") +
                         strFont);
        p->setContextMenuPolicy(Qt::NoContextMenu);
        p->setKeyboardTracking(false);
        p->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        p->setFixedSize(s / 3 + 70, h);
        p->setReadOnly(bReadOnly);
        if (pTip) p->setToolTip(Tip(tr(pTip)));
        return p;
    };
    auto sizeRow = [&](const char* pKey, GUI::CSpinBox*& pSource, GUI::CSpinBox*& pDest, const char* pTip,
                       void (Dock::*slot)()) {
        auto* pR = new QHBoxLayout;
        L->addLayout(pR);
        _QLabel* pLabel = b.Label(tr(pKey) + QStringLiteral(":"));
        pLabel->setFixedSize(s / 3 + 46, h);
        pR->addWidget(pLabel);
        pSource = makeSpin(true, nullptr);
        pR->addWidget(pSource);
        _QLabel* pArrow = b.Label(QString(QChar(0x2192)), "font: 22px;");
        pArrow->setFixedSize(16, h);
        pArrow->setAlignment(Qt::AlignCenter);
        pR->addWidget(pArrow);
        pDest = makeSpin(false, pTip);
        pR->addWidget(pDest);
        connect(pDest, &QSpinBox::valueChanged, this, slot);
    };
    sizeRow("SR Breite:", m_pSRSourceWidthSpinBox, m_pSRDestWidthSpinBox, "Tooltip SR DestWidth Label",
            &Dock::SRWidthSpinboxUpdated);
    sizeRow("SR Höhe:", m_pSRSourceHeightSpinBox, m_pSRDestHeightSpinBox, "Tooltip SR DestHeight Label",
            &Dock::SRHeightSpinboxUpdated);

    L->addSpacing(15);
    m_pSRSaveButton = new QPushButton(this);
    m_pSRSaveButton->setText(tr("SR Super Resolution Vorschau berechnen"));
    m_pSRSaveButton->setFixedHeight(big ? 40 : 30);
    GUI::Hooks::ApplyGreenButtonStyle(m_pSRSaveButton);
    m_pSRSaveButton->setToolTip(Tip(tr("Tooltip SR Save Button")));
    connect(m_pSRSaveButton, &QPushButton::clicked, this, &Dock::SRSaveButtonClicked);
    L->addWidget(m_pSRSaveButton);
    L->addSpacing(6);

    // ---- Split display (hidden) ----
    _QLabel* pCaption = b.Row(QStringLiteral("Split Darstellung"), m_pSRSplitButtons,
                              Texts({"a<|>b", "a|b", "a|a", "small Pic", "bilinear"}), -1, &Dock::SRSplitButtonClicked);
    pCaption->setVisible(false);
    b.Hide(m_pSRSplitButtons);

    // ---- Mode ----
    L->addSpacing(30);
    m_pSRModeSeparator = b.Line(6, kLine6);
    L->addWidget(b.Label(tr("SR Moduseinstellungen"), "font: 20px;"));
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRModeColorButton = b.Button(" " + tr("SR ModeColor"), big ? 40 : 32, true, &Dock::SRModeButtonClicked,
                                    Tip(tr("Tooltip SR ModeColor Button")));
    m_pSRModeColorButton->setIcon(GUI::ThemeIcon(QStringLiteral("SRModeColor")));
    m_pSRModeMonoButton = b.Button(" " + tr("SR ModeMono"), big ? 40 : 32, false, &Dock::SRModeButtonClicked,
                                   Tip(tr("Tooltip SR ModeMono Button")));
    m_pSRModeMonoButton->setIcon(GUI::ThemeIcon(QStringLiteral("SRModeMono")));
    pRow->addWidget(m_pSRModeColorButton);
    pRow->addWidget(m_pSRModeMonoButton);
    L->addSpacing(10);

    // ---- Patch cache (hidden) ----
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRPatchCacheResetButton =
        b.IconButton("SR_Defaults", &Dock::SRPatchCacheResetButtonClicked, "Tooltip SR PatchCache Reset Button");
    m_pSRPatchCacheResetButton->setFixedSize(big ? 28 : 24, big ? 28 : 24);
    m_pSRPatchCacheResetButton->setEnabled(false);
    pRow->addWidget(m_pSRPatchCacheResetButton);
    m_pSRPatchCacheLabel = b.Label(tr("SR PatchCache"));
    pRow->addWidget(m_pSRPatchCacheLabel);

    m_pSRPatchCacheLengthComboBox = b.Combo(32, 30, "Tooltip SRPatchCacheLengthComboBox Video Combobox");
    b.AddItems(m_pSRPatchCacheLengthComboBox, SRPanel::kPatchCacheLengthItems);
    m_pSRPatchCacheLengthComboBox->SetCurrentIndex(0, true);
    L->addWidget(m_pSRPatchCacheLengthComboBox);
    connect(m_pSRPatchCacheLengthComboBox, &QComboBox::currentIndexChanged, this,
            &Dock::SRPatchCacheLengthComboBoxChanged);

    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    const char* memIcons[2][2] = {{"SR_PatchCache_Small", "Tooltip SRPatchCacheMemorySize 6Bit Button"},
                                  {"SR_PatchCache_Big", "Tooltip SRPatchCacheMemorySize 7Bit Button"}};
    for (int i = 0; i < 2; ++i) {
        QPushButton* p = b.IconButton(memIcons[i][0], &Dock::SRPatchCacheMemorySizeButtonClicked, memIcons[i][1]);
        p->setFixedHeight(big ? 42 : 34);
        p->setCheckable(true);
        p->setChecked(i == 0);
        m_pSRPatchCacheMemorySizeButtons[i] = p;
        pRow->addWidget(p);
    }
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    const char* precision[5][2] = {
        {"SR_PatchCache_Precision5", "Tooltip SRPatchCachePrecision 1.00 Button"},
        {"SR_PatchCache_Precision4", "Tooltip SRPatchCachePrecision 1.25 Button"},
        {"SR_PatchCache_Precision3", "Tooltip SRPatchCachePrecision 1.50 Button"},
        {"SR_PatchCache_Precision2", "Tooltip SRPatchCachePrecision 2.00 Button"},
        {"SR_PatchCache_Precision1", "Tooltip SRPatchCachePrecision 3.00 Button"}};
    for (int i = 0; i < 5; ++i) {
        QPushButton* p = b.IconButton(precision[i][0], &Dock::SRPatchCachePrecisionButtonClicked, precision[i][1]);
        p->setFixedHeight(big ? 34 : 26);
        p->setCheckable(true);
        p->setChecked(i == 4);
        m_pSRPatchCachePrecisionButtons[i] = p;
        pRow->addWidget(p);
    }
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRPatchCacheMemoryFlushButton = b.Button(QStringLiteral("Flush"), 0, true, nullptr);
    m_pSRPatchCacheMemoryFlushButton->setFixedSize(60, 28);
    m_pSRPatchCacheMemorySaveButton = b.Button(QStringLiteral("Save PatchCache"), 28, false,
                                               &Dock::SRPatchCacheMemorySaveButtonClicked);
    m_pSRPatchCacheMemorySaveButton->setCheckable(false);
    m_pSRPatchCacheMemoryClearButton =
        b.Button(QStringLiteral("Clear"), 0, false, &Dock::SRPatchCacheMemoryClearButtonClicked);
    m_pSRPatchCacheMemoryClearButton->setCheckable(false);
    m_pSRPatchCacheMemoryClearButton->setFixedSize(60, 28);
    pRow->addWidget(m_pSRPatchCacheMemoryFlushButton);
    pRow->addWidget(m_pSRPatchCacheMemorySaveButton);
    pRow->addWidget(m_pSRPatchCacheMemoryClearButton);

    SRResetPatchCache();
    SRPatchCacheAreaUpdate();
    m_pSRPatchCacheLabel->setVisible(false);
    m_pSRPatchCacheResetButton->setVisible(false);
    m_pSRPatchCacheLengthComboBox->setVisible(false);

    // ---- Quality ----
    L->addSpacing(15);
    b.Line(1, kLine1);
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRDefaultButton = b.IconButton("SR_Defaults", &Dock::SRDefaultButtonClicked, "Tooltip SR Default Button");
    m_pSRDefaultButton->setFixedSize(big ? 28 : 24, big ? 28 : 24);
    m_pSRDefaultButton->setEnabled(false);
    pRow->addWidget(m_pSRDefaultButton);
    pRow->addWidget(b.Label(tr("SR Qualität"), "font: 20px;"));

    m_pSRPresetComboBox = b.Combo(32, 30, "Tooltip SR Presets Combobox");
    m_pSRPresetComboBox->setStyleSheet(QStringLiteral("font-weight:bold;"));
    m_pSRPresetComboBox->addItem(tr("SR Qualitylevel User"), -1);
    m_pSRPresetComboBox->insertSeparator(m_pSRPresetComboBox->count());
    for (int i = 0; i < int(std::size(SRPanel::kQualityItems)); ++i)
        m_pSRPresetComboBox->addItem(QString::asprintf(" %d - ", i + 1) + tr(SRPanel::kQualityItems[i].pKey),
                                     SRPanel::kQualityItems[i].iData);
    m_pSRPresetComboBox->SetCurrentIndex(0, true);
    L->addWidget(m_pSRPresetComboBox);
    connect(m_pSRPresetComboBox, &QComboBox::currentIndexChanged, this, &Dock::SRPresetComboBoxChanged);

    _QLabel* pVariation = b.Label(QStringLiteral("Variation"));
    L->addWidget(pVariation);
    m_pSRPatchTypeComboBox = b.Combo(big ? 32 : 24, 40, nullptr);
    for (const char* g : {" 1", " 3", " 6", "24"})
        for (int k = 1; k <= 10; ++k)
            m_pSRPatchTypeComboBox->addItem(QString::fromLatin1(g) + QStringLiteral("-%1 | rgb%2").arg(k).arg(2 * k - 1));
    m_pSRPatchTypeComboBox->SetCurrentIndex(0, true);
    L->addWidget(m_pSRPatchTypeComboBox);
    connect(m_pSRPatchTypeComboBox, &QComboBox::currentIndexChanged, this, &Dock::SRPatchTypeComboBoxChanged);
    pVariation->setVisible(false);
    m_pSRPatchTypeComboBox->setVisible(false);

    // ---- Aliasing and patch-search rows (hidden) ----
    auto hideRow = [&](_QLabel* pCap, auto& apRow) {
        pCap->setVisible(false);
        CSRAreaBuilder::Hide(apRow);
    };
    hideRow(b.Row(QStringLiteral("Patch Deep Search"), m_pSRPatchDeepSearchButtons,
                  Texts({"Aus", "2", "4", "8", "Max"}), 0, &Dock::SRPatchDeepSearchButtonClicked),
            m_pSRPatchDeepSearchButtons);
    hideRow(b.Row(QStringLiteral("Patch Find Channel Difference (SRpfcd)"), m_pSRPatchChannelFindDifferenceButtons,
                  Texts({"0x0000", "0x0100", "0x0200", "0x0300", "0x0400"}), 0,
                  &Dock::SRPatchChannelFindDifferenceButtonClicked),
            m_pSRPatchChannelFindDifferenceButtons);
    hideRow(b.Row(QStringLiteral("Patch Find Channel Factor (SRpfcf)"), m_pSRPatchChannelFindFactorButtons,
                  Texts({".000", ".008", ".016", ".024", ".032", ".040", ".048", ".056", ".064"}), 0,
                  &Dock::SRPatchChannelFindFactorButtonClicked),
            m_pSRPatchChannelFindFactorButtons);
    hideRow(b.Row(QStringLiteral("Quality Aliasing Level (SRqalv)"), m_pSRQualityAliasButtons,
                  Texts({"Aus", "2x", "4x", "8x", "16x", "32x"}), 0, &Dock::SRQualityAliasButtonClicked),
            m_pSRQualityAliasButtons);
    pCaption = b.Row(QStringLiteral("Patch Denoise Aliasing Level (SRpdnl)"), m_pSRDenoiseAliasButtons,
                     Texts({"Aus", "2x", "4x", "8x", "16x", "32x", "64x"}), 0, &Dock::SRDenoiseAliasButtonClicked);
    m_pSRPatchDenoiseMaxSlider = new HDRSlider(this, QStringLiteral("Patch Denoise Max"), QStringLiteral("-"),
                                               QStringLiteral("+"), QStringLiteral(" "), 0, 100, false);
    L->addWidget(m_pSRPatchDenoiseMaxSlider);
    m_pSRPatchDenoiseMaxSlider->SetGrooveGradient(QStringLiteral("stop:0.0 #0f0f0f, stop:1.00 #ffffff"));
    m_pSRPatchDenoiseMaxSlider->SetDefaultValueRelative(0.22f);
    m_pSRPatchDenoiseMaxSlider->GetSlider()->m_dKeyInterval = 400.0;
    m_pSRPatchDenoiseMaxSlider->ResetValue();
    hideRow(pCaption, m_pSRDenoiseAliasButtons);
    m_pSRPatchDenoiseMaxSlider->setVisible(false);
    hideRow(b.Row(QStringLiteral("PatchMethodMetric Aliasing Level (SRpmal)"), m_pSRPatchMethodMetricAliasButtons,
                  Texts({"Aus", "2x", "4x", "8x"}), 0, &Dock::SRPatchMethodMetricAliasButtonClicked),
            m_pSRPatchMethodMetricAliasButtons);
    {
        QStringList gamma;
        for (const char* k : {"SRga Aus", "SRga2x", "SRga 4x", "SRga 8x", "SRga 16x", "SRga 32x", "SRga 64x",
                              "SRga 128x", "SRga 256x"})
            gamma << tr(k);
        _QLabel* pGamma = b.Row(tr("Gamma-Aliasing Stufe"), m_pSRGammaAliasButtons, gamma, 0,
                                &Dock::SRGammaAliasButtonClicked, big ? 32 : 24, Tip(tr("Tooltip SR GammAlias Button")));
        _QLabel* pAdaptive = b.Row(QStringLiteral("Adaptive Gamma Aliasing (SRagal)"), m_pSRGammaAdaptiveButtons,
                                   Texts({"Aus", "½ SReq", "1 SReq", "2 SReq", "3 SReq"}), 0,
                                   &Dock::SRGammaAdaptiveButtonClicked);
        _QLabel* pStepping = b.Row(QStringLiteral("Gamma Patch Stepping (SRgaps)"), m_pSRGammaAliasPatchStepButtons,
                                   Texts({"Each", "2nd", "Once"}), -1, &Dock::SRGammaAliasPatchStepButtonClicked);
        hideRow(pGamma, m_pSRGammaAliasButtons);
        hideRow(pAdaptive, m_pSRGammaAdaptiveButtons);
        hideRow(pStepping, m_pSRGammaAliasPatchStepButtons);
    }
    hideRow(b.Row(QStringLiteral("Symmetrie Aliasing"), m_pSRAliasButtons, Texts({"1x", "2x", "4x", "8x"}), 0,
                  &Dock::SRAliasButtonClicked),
            m_pSRAliasButtons);
    hideRow(b.Row(QStringLiteral("Multi-Exponent Aliasing (Pattern Search)"), m_pSRMultiExponentButtons,
                  Texts({"Aus", "2x", "4x"}), 0, &Dock::SRMultiExponentButtonClicked),
            m_pSRMultiExponentButtons);
    m_pSRMultiExponentRangeLabel = b.Row(QStringLiteral("Multi-Exponent Range (SRmet1, SRmet2)"),
                                         m_pSRSearchMetricButtons, Texts({"2.0-1.5", "2.0-1.0", "2.0-0.5"}), 1,
                                         &Dock::SRSearchMetricButtonClicked);
    hideRow(m_pSRMultiExponentRangeLabel, m_pSRSearchMetricButtons);
    {
        // Patch metrics: one row for the getter, two lines on screen.
        _QLabel* pMetric = b.Label(QStringLiteral("Patch-Metriken (BrillianceCurves for Patches)"));
        L->addWidget(pMetric);
        QHBoxLayout* apLines[2] = {new QHBoxLayout, new QHBoxLayout};
        L->addLayout(apLines[0]);
        L->addLayout(apLines[1]);
        for (int i = 0; i < 17; ++i) {
            m_pSRPatchMetricButtons[i] =
                b.Button(QString::number(i + 1), 24, i == 0, &Dock::SRPatchMetricButtonClicked);
            apLines[i < 9 ? 0 : 1]->addWidget(m_pSRPatchMetricButtons[i]);
        }
        hideRow(pMetric, m_pSRPatchMetricButtons);
    }

    // ---- Expert rows (hidden) ----
    {
        _QLabel* pStep = b.Label(QStringLiteral("Patch-Stepping (percentage)"));
        L->addWidget(pStep);
        QHBoxLayout* apLines[2] = {new QHBoxLayout, new QHBoxLayout};
        L->addLayout(apLines[0]);
        L->addLayout(apLines[1]);
        for (int i = 0; i < 20; ++i)
            m_pSRPatchSteppingButtons[i] =
                b.Button(QString::number(5 * (i + 1)), 24, i == 19, &Dock::SRPatchSteppingButtonClicked);
        for (int i = 0; i < 20; i += 2) apLines[0]->addWidget(m_pSRPatchSteppingButtons[i]);
        for (int i = 1; i < 20; i += 2) apLines[1]->addWidget(m_pSRPatchSteppingButtons[i]);
        hideRow(pStep, m_pSRPatchSteppingButtons);
    }
    {
        QStringList sub;
        for (const char* k : {"SRss Aus", "SRss 4x", "SRss 16x", "SRss 64x", "SRss 256x", "SRss 1024x"}) sub << tr(k);
        hideRow(b.Row(tr("Super-Sampling Auflösung"), m_pSRSubPixelButtons, sub, 0, &Dock::SRSubPixelButtonClicked,
                      big ? 32 : 24, Tip(tr("Tooltip SR SuperSampling Button"))),
                m_pSRSubPixelButtons);
    }
    pCaption = b.Row(QStringLiteral("Spiegelungen (BaseAsTrain, Train, Material)"), m_pSRReflectionsButtons,
                     Texts({"Off", "1x", "2x", "3x", "4x"}), 0, &Dock::SRReflectionsButtonClicked);
    m_pSRReflectionsMod2SkipButton = b.Button(QStringLiteral("mod2 skip"), 24, true, nullptr);
    // The reflections row is the layout added last.
    qobject_cast<QHBoxLayout*>(L->itemAt(L->count() - 1)->layout())->addWidget(m_pSRReflectionsMod2SkipButton);
    hideRow(pCaption, m_pSRReflectionsButtons);
    m_pSRReflectionsMod2SkipButton->setVisible(false);
    hideRow(b.Row(QStringLiteral("PatchAllowPerReflection Mode"), m_pSRPatchAllowPerReflectionButtons,
                  Texts({"Off", "On"}), 0, &Dock::SRPatchAllowPerReflectionButtonClicked),
            m_pSRPatchAllowPerReflectionButtons);
    hideRow(b.Row(QStringLiteral("Patch Gauss-Pyramid Depth"), m_pSRPatchGaussPyramidButtons,
                  Texts({"Off", "1", "2"}), 0, &Dock::SRPatchGaussPyramidButtonClicked),
            m_pSRPatchGaussPyramidButtons);
    L->addSpacing(15);
    pCaption = b.Row(QStringLiteral("Big Pattern - Block Size"), m_pSRBigPatternSizeButtons,
                     Texts({"Off", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "13", "15"}), 0,
                     &Dock::SRBigPatternSizeButtonClicked);
    m_pSRBigPatternSizeButtons[0]->setFixedSize(24, 24);
    hideRow(pCaption, m_pSRBigPatternSizeButtons);
    hideRow(b.Row(QStringLiteral("Global Step"), m_pSRBigPatternGlobalStepButtons, Texts({"1", "b/2", "b", "2b"}), 2,
                  &Dock::SRBigPatternGlobalStepButtonClicked),
            m_pSRBigPatternGlobalStepButtons);
    hideRow(b.Row(QStringLiteral("Average Luminance Distance per Pixel"), m_pSRBigPatternPixelVarMaxButtons,
                  Texts({"0.25", "0.50", "1.00", "2.00"}), 2, &Dock::SRBigPatternPixelVarMaxButtonClicked),
            m_pSRBigPatternPixelVarMaxButtons);
    hideRow(b.Row(QStringLiteral("Minimum Luminance Distance per Pixel (SRbpvl)"), m_pSRBigPatternPixelVarMinButtons,
                  Texts({"0", "1/4", "1/2", "1"}), 0, &Dock::SRBigPatternPixelVarMinButtonClicked),
            m_pSRBigPatternPixelVarMinButtons);
    hideRow(b.Row(QStringLiteral("Average Luminance Distance per Pixel (SRbppw)"), m_pSRBigPatternPixelWeightButtons,
                  Texts({"1", "Contrast"}), 1, &Dock::SRBigPatternPixelWeightButtonClicked),
            m_pSRBigPatternPixelWeightButtons);
    hideRow(b.Row(QStringLiteral("Base Weight of pre-zoomed Image (SRbpbw)"), m_pSRBigPatternBaseWeightButtons,
                  Texts({"0x", "1x", "2x", "5x", "10x"}), 1, &Dock::SRBigPatternBaseWeightButtonClicked),
            m_pSRBigPatternBaseWeightButtons);
    pCaption = b.Row(QStringLiteral("Blend Mode to sum of found patterns"), m_pSRBigPatternBlendModeButtons,
                     Texts({"Distance", "Variance", "Contrast", "Balance"}), 0,
                     &Dock::SRBigPatternBlendModeButtonClicked);
    m_pSRBigPatternBlendModeButtons[2]->setChecked(true);
    hideRow(pCaption, m_pSRBigPatternBlendModeButtons);
    hideRow(b.Row(QStringLiteral("Use Image Type"), m_pSRBigPatternImageTypeButtons,
                  Texts({"Original", "Materials", "Train Images"}), 0, &Dock::SRBigPatternImageTypeButtonClicked),
            m_pSRBigPatternImageTypeButtons);

    // ---- Advanced quality group (hidden) ----
    QWidget* pAdvancedLine = b.Line(1, kLine1);
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRAdvancedPlusButton = b.PlusButton(&Dock::SRAdvancedPlusButtonClicked, 20);
    m_pSRAdvancedLabel = b.Label(tr("SR Erweiterte Qualitäts-Einstellungen"));
    pRow->addWidget(m_pSRAdvancedPlusButton);
    pRow->addWidget(m_pSRAdvancedLabel);
    m_pSRAdvancedComboBox = b.Combo(big ? 32 : 24, 20, "Tooltip SR Advanced ComboBox");
    for (const char* k : SRPanel::kAdvancedItems) m_pSRAdvancedComboBox->addItem(tr(k));
    m_pSRAdvancedComboBox->SetCurrentIndex(1, true);
    L->addWidget(m_pSRAdvancedComboBox);
    connect(m_pSRAdvancedComboBox, &QComboBox::currentIndexChanged, this, &Dock::SRAdvancedComboBoxChanged);
    m_pSRContourSlider = b.Slider(tr("SR Konturen"), tr("natürlich"), tr("scharf"), QStringLiteral(" "), 1, 3,
                                  "Tooltip SR Contour Slider",
                                  "stop:0.0 #ffffff, stop:0.02 #5f5f5f, stop:0.48 #5f5f5f, stop:0.50 #ffffff, "
                                  "stop:0.52 #5f5f5f, stop:0.98 #5f5f5f, stop:1.00 #ffffff",
                                  0.0f, &Dock::SRAdvancedSlilderChanged);
    m_pSRPrecisionSlider = b.Slider(
        tr("SR Präzision"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 50, 150,
        "Tooltip SR Precision Slider",
        "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, "
        "stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, "
        "stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, "
        "stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf",
        0.5f, &Dock::SRAdvancedSlilderChanged);
    m_pSRDenoiseSlider = b.Slider(tr("SR Glättung"), QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("%"), 0,
                                  100, "Tooltip SR Denoise Slider",
                                  "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, "
                                  "stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, "
                                  "stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f",
                                  0.5f, &Dock::SRAdvancedSlilderChanged);
    for (QWidget* p : {pAdvancedLine, static_cast<QWidget*>(m_pSRAdvancedPlusButton),
                       static_cast<QWidget*>(m_pSRAdvancedLabel), static_cast<QWidget*>(m_pSRAdvancedComboBox),
                       static_cast<QWidget*>(m_pSRContourSlider), static_cast<QWidget*>(m_pSRPrecisionSlider),
                       static_cast<QWidget*>(m_pSRDenoiseSlider)})
        p->setVisible(false);
    SetSRAdvancedPlusButtonState();
    L->addSpacing(15);

    // ---- Patch-method group (hidden but for its line) ----
    L->addSpacing(15);
    b.Line(1, kLine1);
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRPatchMethodPlusButton = b.PlusButton(&Dock::SRPatchMethodPlusButtonClicked, 20);
    m_pSRPatchMethodLabel = b.Label(tr("SR Verfahren"));
    pRow->addWidget(m_pSRPatchMethodPlusButton);
    pRow->addWidget(m_pSRPatchMethodLabel);
    m_pSRPatchMethodPlusButton->setVisible(false);
    m_pSRPatchMethodLabel->setVisible(false);
    auto groupRow = [&](auto& apRow, const QStringList& texts, int iChecked, Slot slot, const QStringList& tips) {
        const int n = int(std::size(apRow));
        for (int i = 0; i < n; ++i)
            apRow[i] = b.Button(texts.value(i), 24, i == iChecked, slot,
                                tips.isEmpty() ? QString() : Tip(tr(tips.value(i).toUtf8().constData())));
        auto* pR = new QHBoxLayout;
        L->addLayout(pR);
        for (int i = 0; i < n; ++i) pR->addWidget(apRow[i]);
        CSRAreaBuilder::Hide(apRow);
    };
    groupRow(m_pSRPatchMethodButtons, {tr("SR Fotografie"), tr("SR Dokument")}, 0, &Dock::SRPatchMethodButtonClicked,
             {QStringLiteral(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip SR PatchMedthod Foto Button")),
              QStringLiteral(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip SR PatchMedthod Dokument Button"))});
    m_pSRPatchMaskLabel = b.Label(QStringLiteral("Rechengenauigkeit"));
    L->addWidget(m_pSRPatchMaskLabel);
    m_pSRPatchMaskLabel->setVisible(false);
    groupRow(m_pSRPatchMaskButtons, Texts({"20-Bit", "24-Bit"}), 0, &Dock::SRPatchMaskButtonClicked, {});
    m_pSRPatchSearchLabel = b.Label(QStringLiteral("Patch Geometrien"));
    L->addWidget(m_pSRPatchSearchLabel);
    m_pSRPatchSearchLabel->setVisible(false);
    groupRow(m_pSRPatchSearchButtons, Texts({"Einfach", "Spiegelung", "Permutation"}), 0,
             &Dock::SRPatchSearchButtonClicked, {});
    m_pSRPatchSoftnessSlider =
        b.Slider(tr("Weichheit"), tr("körnig"), tr("weich"), QString(), 1, 200, "Tooltip SR PatchSoftness Slider",
                 "stop:0 #2f2f2f, stop:0.05 #dfdfdf, stop:0.11 #3f3f3f, stop:0.18 #cfcfcf, stop:0.26 #4f4f4f, "
                 "stop:0.35 #bfbfbf, stop:0.45 #5f5f5f, stop:0.56 #afafaf, stop:0.68 #6f6f6f, stop:0.82 #8f8f8f, "
                 "stop:1 #7f7f7f",
                 0.5f, nullptr);
    m_pSRPatchSoftnessSlider->setVisible(false);
    m_pSRColorNormLabel = b.Label(tr("SR Farb-Normalisierung"));
    L->addWidget(m_pSRColorNormLabel);
    m_pSRColorNormLabel->setVisible(false);
    groupRow(m_pSRColorNormButtons, {tr("SR scharf"), tr("SR weich")}, 1, &Dock::SRColorNormButtonClicked,
             {QStringLiteral(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip SR ColorNorm scharf Button")),
              QStringLiteral(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip SR ColorNorm weich Button"))});

    // ---- Photographic settings ----
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRFotoSettingsPlusButton = b.PlusButton(&Dock::SRFotoSettingsPlusButtonClicked, big ? 24 : 20);
    m_pSRFotoSettingsLabel = b.Label(tr("SR Photographic settings"));
    pRow->addWidget(m_pSRFotoSettingsPlusButton);
    pRow->addWidget(m_pSRFotoSettingsLabel);

    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    const char* kernelTips[4] = {"Tooltip SR Sharpen LocalKernel Inaktiv", "Tooltip SR Sharpen LocalKernel Size1",
                                 "Tooltip SR Sharpen LocalKernel Size2", "Tooltip SR Sharpen LocalKernel Size3"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* p = b.IconButton(QStringLiteral("SharpenLocalSize%1").arg(i).toLatin1().constData(),
                                      &Dock::SRSharpenLocalKernelButtonClicked, kernelTips[i]);
        p->setFixedHeight(big ? 40 : 32);
        p->setCheckable(true);
        p->setChecked(i == 0);
        m_pSRSharpenLocalKernelButtons[i] = p;
        pRow->addWidget(p);
    }
    CSRAreaBuilder::Hide(m_pSRSharpenLocalKernelButtons);

    m_pSRFotoSettingsComboBox = b.Combo(big ? 32 : 24, 30, "Tooltip SR Zoom Fotosettings ComboBox");
    L->addWidget(m_pSRFotoSettingsComboBox);
    b.AddItems(m_pSRFotoSettingsComboBox, SRPanel::kFotoItems);
    m_pSRFotoSettingsComboBox->SetCurrentIndex(1, true);
    connect(m_pSRFotoSettingsComboBox, &QComboBox::currentIndexChanged, this, &Dock::SRFotoSettingsComboBoxChanged);

    const QString pct = QStringLiteral("%");
    const QString minus = QStringLiteral("-");
    const QString plus = QStringLiteral("+");
    m_pSRArtifactsSlider = b.Slider(
        tr("Artefakte"), plus, minus, pct, 0, 100, "Tooltip SR Artifacts Slider",
        "stop:0 #2f2f2f, stop:0.05 #dfdfdf, stop:0.11 #3f3f3f, stop:0.18 #cfcfcf, stop:0.26 #4f4f4f, "
        "stop:0.35 #bfbfbf, stop:0.45 #5f5f5f, stop:0.56 #afafaf, stop:0.68 #6f6f6f, stop:0.82 #8f8f8f, stop:1 #7f7f7f",
        0.0f, &Dock::SRFotoSettingsSliderChanged);
    m_pSRSharpenSlider = b.Slider(
        tr("Schärfe"), minus, plus, pct, 0, 100, "Tooltip SR Sharpen Slider",
        "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, "
        "stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f",
        0.0f, &Dock::SRFotoSettingsSliderChanged);
    L->addSpacing(6);
    m_pSRSharpenOverdriveLabel = b.Label(tr("Sharpen Overdrive Mode"));
    L->addWidget(m_pSRSharpenOverdriveLabel);
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    const char* odKeys[3] = {"Inaktiv", "Fein", "Hoch"};
    const char* odTips[3] = {"Tooltip SR Sharpen Overdrive Inaktiv", "Tooltip SR Sharpen Overdrive Fein",
                             "Tooltip SR Sharpen Overdrive Hoch"};
    for (int i = 0; i < 3; ++i) {
        m_pSRSharpenOverdriveButtons[i] = b.Button(tr(odKeys[i]), big ? 32 : 24, i == 0,
                                                   &Dock::SRSharpenOverdriveButtonClicked, Tip(tr(odTips[i])));
        pRow->addWidget(m_pSRSharpenOverdriveButtons[i]);
    }
    m_pSRFotoSettingsSpacer1 = new QLabel;
    m_pSRFotoSettingsSpacer1->setFixedHeight(10);
    L->addWidget(m_pSRFotoSettingsSpacer1);
    m_pSRContrastSlider = b.Slider(
        tr("Mikrodetails"), minus, plus, pct, 0, 100, "Tooltip SR Contrast Slider",
        "stop:0 #7f7f7f, stop:0.10 #7f7f7f, stop:0.101 #777777, stop:0.20 #77777f, stop:0.201 #878787, "
        "stop:0.30 #878787, stop:0.301 #6f6f6f, stop:0.40 #6f6656, stop:0.401 #8f8f8f, stop:0.50 #8f8f8f, "
        "stop:0.501 #676767, stop:0.60 #676767, stop:0.601 #979797, stop:0.70 #979797, stop:0.701 #5f5f5f, "
        "stop:0.80 #5f5f5f, stop:0.801 #9f9f9f, stop:0.90 #9f9f9f, stop:0.901 #575757, stop:1.0 #575757",
        0.0f, &Dock::SRFotoSettingsSliderChanged);
    m_pSRBrightnessSlider = b.Slider(tr("Helligkeit"), minus, plus, pct, -100, 100, "Tooltip SR Brightness Slider",
                                     "stop:0 #0f0f0f, stop:1 #efefef", 0.5f, &Dock::SRFotoSettingsSliderChanged);
    m_pSRColorSlider = b.Slider(
        tr("Farbe"), minus, plus, pct, 0, 200, "Tooltip SR Color Slider",
        "stop:0 #8f7f7f, stop:0.125 #7f8f7f, stop:0.249 #7f7f8f, stop:0.25 #af7f7f, stop:0.375 #7faf7f, "
        "stop:0.499 #7f7faf, stop:0.5 #cf7f7f, stop:0.625 #7fcf7f, stop:0.749 #7f7fcf, stop:0.75 #ef7f7f, "
        "stop:0.875 #7fef7f, stop:1 #7f7fef",
        0.5f, &Dock::SRFotoSettingsSliderChanged);
    m_pSRFotoSettingsSpacer2 = new QLabel;
    m_pSRFotoSettingsSpacer2->setFixedHeight(10);
    L->addWidget(m_pSRFotoSettingsSpacer2);
    m_pSRGrainSlider = b.Slider(
        tr("Fraktales Korn"), minus, plus, pct, 0, 100, "Tooltip SR Grain Slider",
        "stop:0 #7f7f7f, stop:0.18 #6f6f6f, stop:0.32 #8f8f8f, stop:0.44 #5f5f5f, stop:0.55 #9f9f9f, "
        "stop:0.65 #4f4f4f, stop:0.74 #afafaf, stop:0.82 #3f3f3f, stop:0.89 #bfbfbf, stop:0.95 #2f2f2f, stop:1 #cfcfcf",
        0.0f, &Dock::SRFotoSettingsSliderChanged);

    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    const char* spaces[3][3] = {{"RGB", "Space_RGB", "Tooltip SR GrainSpace RGB"},
                                {"HSV", "Space_HSV", "Tooltip SR GrainSpace HSV"},
                                {"HSL", "Space_HSL", "Tooltip SR GrainSpace HSL"}};
    for (int i = 0; i < 3; ++i) {
        QPushButton* p = b.Button(QStringLiteral("  ") + tr(spaces[i][0]), big ? 28 : 24, i == 0,
                                  &Dock::SRGrainSpaceButtonClicked, Tip(tr(spaces[i][2])));
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(spaces[i][1])));
        m_pSRGrainSpaceButtons[i] = p;
        pRow->addWidget(p);
    }
    CSRAreaBuilder::Hide(m_pSRGrainSpaceButtons);

    SetSRPatchMethodPlusButtonState();
    SetSRFotoSettingsPlusButtonState();

    // ---- Materials ----
    L->addSpacing(30);
    m_pSRMaterialSeparator = b.Line(6, kLine6);
    pRow = new QHBoxLayout;
    L->addLayout(pRow);
    m_pSRMaterialDefaultButton =
        b.IconButton("SR_Defaults", &Dock::SRMaterialDefaultButtonClicked, "Tooltip SR MaterialDefault Button");
    m_pSRMaterialDefaultButton->setFixedSize(24, 24);
    m_pSRMaterialDefaultButton->setEnabled(false);
    pRow->addWidget(m_pSRMaterialDefaultButton);
    pRow->addWidget(b.Label(tr("SR Materialien"), "font: 20px;"));
    for (int i = 0; i < 8; ++i) {
        const SRPanel::SMaterial& m = SRPanel::kMaterials[i];
        QPushButton* p = b.Button(QString(), big ? 40 : 32, false, &Dock::SRMaterialButtonClicked,
                                  "<H4><p>" + tr(m.pKey) + "<br/><br/>" + tr("Tooltip SR Material Button") +
                                      "</p></H4><p></p>");
        p->setIcon(GUI::ThemeIcon(QString::fromLatin1(m.pIcon)));
        m_pSRMaterialButtons[i] = p;
    }
    for (const auto& line : SRPanel::kMaterialLayout) {
        pRow = new QHBoxLayout;
        L->addLayout(pRow);
        for (int i : line) pRow->addWidget(m_pSRMaterialButtons[i]);
    }

    SRDefaultButtonClicked();
}
