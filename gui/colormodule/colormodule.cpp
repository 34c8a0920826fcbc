#include "gui/colormodule/colormodule.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeySequence>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include "gui/colormodule/cmcontrols.h"
#include "gui/colormodule/cmimage.h"
#include "gui/colormodule/cmlayer.h"
#include "gui/foundation/gui_paint.h"

namespace ColorModule {

// ---- main window access ----------------------------------------------------------------

namespace {
SMainWindowAccess& Access()
{
    static SMainWindowAccess s_Access;
    return s_Access;
}
}  // namespace

void SetMainWindowAccess(const SMainWindowAccess& access) { Access() = access; }

SImageView GetPostProcessedView()
{
    int w = 0, h = 0;
    quint16* p = Access().m_fnGetPostProcessedImage ? Access().m_fnGetPostProcessedImage(&w, &h) : nullptr;
    return SImageView(p, p ? QSize(w, h) : QSize(0, 0));
}

void SaveMaskImage(int iWidth, int iHeight, const quint16* pMask)
{
    if (Access().m_fnSaveMaskImage) Access().m_fnSaveMaskImage(iWidth, iHeight, pMask);
}

// ---- display panel ----------------------------------------------------------------------

namespace {
const QColor kModifiedMaskColors[8] = {{255, 255, 255}, {255, 32, 32},  {255, 165, 32}, {224, 224, 32},
                                       {32, 192, 32},   {48, 224, 224}, {64, 64, 255},  {192, 32, 192}};
}  // namespace

CDisplayControls::CDisplayControls(CColorModule* pDialog, QWidget* pParent)
    : GUI::CGlobalSectionFrame(pParent), m_pDialog(pDialog)
{
    auto* l = new QHBoxLayout(this);
    m_pRealtimeButton = new GUI::CPushButton(this, false);
    m_pRealtimeButton->setCheckable(true);
    m_pRealtimeButton->setFixedSize(GUI::ScaleToScreen(34), GUI::ScaleToScreen(34));
    m_pRealtimeButton->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Realtime Update")));
    connect(m_pRealtimeButton, &QPushButton::toggled, this, &CDisplayControls::OnRealtimeUpdate);
    l->addWidget(m_pRealtimeButton);
    l->addSpacing(8);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        auto* b = new GUI::CPushButton(this, false);
        b->setCheckable(true);
        b->setFixedSize(18, 18);
        const QColor& c = kModifiedMaskColors[i];
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(%1,%2,%3); border: 1px solid #202020; }"
                                        "QPushButton:checked { border: 2px solid #f0f0f0; }")
                             .arg(c.red())
                             .arg(c.green())
                             .arg(c.blue()));
        b->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Modified Mask Color")));
        group->addButton(b, i);
        m_apMMColorButtons[i] = b;
        l->addWidget(b);
    }
    connect(group, &QButtonGroup::idClicked, this, &CDisplayControls::OnMMColorChanged);
    l->addSpacing(8);
    m_pPMColorButton = new GUI::CPushButton(this, false);
    m_pPMColorButton->setCheckable(true);
    m_pPMColorButton->setText(tr("Maske hell"));
    m_pPMColorButton->setToolTip(ToolTipText(tr("tooltip Color Adjust Window Pickable Mask Color")));
    connect(m_pPMColorButton, &QPushButton::toggled, this, &CDisplayControls::OnPMColorChanged);
    l->addWidget(m_pPMColorButton);
    l->addStretch(1);
}

QColor CDisplayControls::GetModifiedMaskColor() const
{
    return (m_iModifiedMaskColor >= 0 && m_iModifiedMaskColor < 8) ? kModifiedMaskColors[m_iModifiedMaskColor]
                                                                  : QColor(255, 255, 255);
}

QColor CDisplayControls::GetPickableMaskColor() const
{
    return m_iPickableMaskColor == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

void CDisplayControls::OnRealtimeUpdate(bool bOn)
{
    m_bRealtime = bOn;
    emit SigUpdate(0);
}

void CDisplayControls::OnMMColorChanged(int iIndex)
{
    if (iIndex == m_iModifiedMaskColor) return;
    m_iModifiedMaskColor = iIndex;
    emit SigUpdate(64);
}

void CDisplayControls::OnPMColorChanged(bool bOn)
{
    const int v = bOn ? 1 : 0;
    if (v == m_iPickableMaskColor) return;
    m_iPickableMaskColor = v;
    emit SigUpdate(64);
}

void CDisplayControls::UpdateControls()
{
    GUI::SetButtonChecked(m_pRealtimeButton, m_bRealtime, true);
    m_pRealtimeButton->setIcon(QIcon::fromTheme(m_bRealtime ? "CM_Realtime_on" : "CM_Realtime_off"));
    if (m_iModifiedMaskColor >= 0 && m_iModifiedMaskColor < 8)
        GUI::SetButtonChecked(m_apMMColorButtons[m_iModifiedMaskColor], true, true);
    GUI::SetButtonChecked(m_pPMColorButton, m_iPickableMaskColor == 1, true);
}

// ---- page panel -------------------------------------------------------------------------

CPageControls::CPageControls(CColorModule* pDialog, QWidget* pParent) : GUI::CGlobalSectionFrame(pParent)
{
    auto* l = new QHBoxLayout(this);
    auto make = [&](const QString& strText, const char* icon, const QString& strTip) {
        auto* b = new GUI::CPushButton(this, false);
        b->setText(strText);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
        b->setToolTip(ToolTipText(strTip));
        l->addWidget(b);
        return b;
    };
    m_pAddButton = make(tr("Neuer Layer"), "CM_AddLayer", tr("tooltip Color Adjust Window Add Layer"));
    m_pLoadButton = make(tr("Layer laden"), "CM_LoadLayers", tr("tooltip Color Adjust Window Load Layers"));
    m_pSaveButton = make(tr("Layer speichern"), "CM_SaveLayers", tr("tooltip Color Adjust Window Save Layers"));
    l->addStretch(1);
    m_pCloseButton = make(tr("Schließen"), "CM_Close", tr("tooltip Color Adjust Window Close"));
    if (pDialog) connect(m_pCloseButton, &QPushButton::clicked, pDialog, &CColorModule::OnClose);
}

void CPageControls::OnUpdate(uint uiCode) { emit SigUpdate(uiCode); }

// ---- dialog -----------------------------------------------------------------------------

CColorModule::CColorModule(QWidget* pParent) : GUI::CDialog(pParent)
{
    setObjectName(QStringLiteral("color_module_dialog"));
    setWindowTitle(tr("Farbmodul"));
    auto* grid = new QHBoxLayout(this);
    m_pImageControls = new CImageControls(this, this);
    grid->addWidget(m_pImageControls, 1);

    auto* side = new QVBoxLayout();
    m_pRadarControls = new CRadarControls(this, this);
    m_pHistogramControls = new CHistogrammControls(this, this);
    m_pDisplayControls = new CDisplayControls(this, this);
    m_pColorControls = new CColorControls(this, this);
    m_pColorControls->setFixedWidth(LayerPanelWidth() + 24);
    m_pPageControls = new CPageControls(this, this);
    side->addWidget(m_pRadarControls);
    side->addWidget(m_pHistogramControls);
    side->addWidget(m_pDisplayControls);
    side->addWidget(m_pColorControls, 1);
    side->addWidget(m_pPageControls);
    grid->addLayout(side);
    m_pColorControls->SetButtons(m_pPageControls->m_pAddButton, m_pPageControls->m_pSaveButton);

    CImage* v = m_pImageControls->m_pImage;
    CRadarImage* r = m_pRadarControls->m_pRadar;
    connect(v, &CImage::SigSetZoomArea, r, &CRadarImage::OnSetZoomArea);
    connect(r, &CRadarImage::SigSetZoomCenter, v, &CImage::OnSetZoomCenter);
    connect(r, &CRadarImage::SigWheel, v, &CImage::OnWheel);
    connect(v, &CImage::SigMouseColor, m_pHistogramControls, &CHistogrammControls::OnSetMouseColor);
    connect(v, &CImage::SigSetSrcColor, m_pColorControls, &CColorControls::OnSetSrcColor);
    connect(v, &CImage::SigSetDstColor, m_pColorControls, &CColorControls::OnSetDstColor);
    connect(m_pRadarControls->m_p1To1Button, &QPushButton::clicked, v, &CImage::OnZoom1To1);
    connect(m_pPageControls->m_pAddButton, &QPushButton::clicked, m_pColorControls, &CColorControls::OnAddLayer);
    connect(m_pPageControls->m_pLoadButton, &QPushButton::clicked, m_pColorControls,
            &CColorControls::OnLoadLayerSettings);
    connect(m_pPageControls->m_pSaveButton, &QPushButton::clicked, m_pColorControls,
            &CColorControls::OnSaveLayerSettings);

    connect(m_pImageControls, &CImageControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pRadarControls, &CRadarControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pDisplayControls, &CDisplayControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pColorControls, &CColorControls::SigUpdate, this, &CColorModule::OnUpdate);
    connect(m_pPageControls, &CPageControls::SigUpdate, this, &CColorModule::OnUpdate);

    CreateShortcuts();
    resize(1400, 900);
}

CColorModule::~CColorModule()
{
    // The layers (and their wheels) go before the panels they refer to.
    m_pColorControls->RemoveAllLayers();
}

void CColorModule::CreateShortcuts()
{
    m_pPickingShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pPickingShortcut->setContext(Qt::WindowShortcut);
    m_pPickingShortcut->setEnabled(false);
    connect(m_pPickingShortcut, &QShortcut::activated, this, &CColorModule::OnAbort);

    CColorControls* c = m_pColorControls;
    auto add = [&](const QKeySequence& key, auto slot) {
        auto* s = new QShortcut(key, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, c, slot);
    };
    for (int i = 0; i < CColorControls::kMaxLayers; ++i) {
        auto* s = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_0 + (i + 1) % 10)), this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, c, [c, i] { c->OnSCOpenLayer(i); });
    }
    add(QKeySequence(Qt::CTRL | Qt::Key_N), &CColorControls::OnSCNewLayer);
    add(QKeySequence(Qt::Key_Delete), &CColorControls::OnSCDeleteLayer);
    add(QKeySequence(Qt::Key_S), &CColorControls::OnSCPickSourceColor);
    add(QKeySequence(Qt::Key_D), &CColorControls::OnSCPickDestinationColor);
    add(QKeySequence(Qt::Key_I), &CColorControls::OnSCInvertSelection);
    add(QKeySequence(Qt::CTRL | Qt::Key_C), &CColorControls::OnSCCopy);
    add(QKeySequence(Qt::CTRL | Qt::Key_V), &CColorControls::OnSCPaste);
    add(QKeySequence(Qt::Key_M), &CColorControls::OnSCShowMask);
    add(QKeySequence(Qt::CTRL | Qt::Key_M), &CColorControls::OnSCSaveMask);
    add(QKeySequence(Qt::CTRL | Qt::Key_R), &CColorControls::OnSCResetLayer);
    add(QKeySequence(Qt::CTRL | Qt::Key_Up), &CColorControls::OnSCMoveLayerUp);
    add(QKeySequence(Qt::CTRL | Qt::Key_Down), &CColorControls::OnSCMoveLayerDown);
}

CImage* CColorModule::GetImageView() const { return m_pImageControls ? m_pImageControls->m_pImage : nullptr; }

bool CColorModule::IsRealtime() const { return m_pDisplayControls && m_pDisplayControls->m_bRealtime; }

void CColorModule::SetPickingShortcutEnabled(bool bEnabled)
{
    if (m_pPickingShortcut) m_pPickingShortcut->setEnabled(bEnabled);
}

bool CColorModule::IsPicking() const { return m_pColorControls && m_pColorControls->IsPicking(); }

SImageView CColorModule::ResultView() { return SImageView(m_Result.m_pData, m_Result.m_Size); }

SImageView CColorModule::MaskSourceView() { return SImageView(m_MaskSource.m_pData, m_MaskSource.m_Size); }

bool CColorModule::PrepareBuffers()
{
    const SImageView src = GetPostProcessedView();
    if (!src.IsValid()) return false;
    if (m_Result.m_Size != src.m_Size) m_Result.Create(src.m_Size, Helper::eCP_ON_CREATE);
    if (m_MaskSource.m_Size != src.m_Size) m_MaskSource.Create(src.m_Size, Helper::eCP_ON_CREATE);
    return true;
}

MP_CMParams* CColorModule::GetCalcParams(int iLayerLimit, bool bForMask)
{
    const QVarLengthArray<SLayerSettings, 256> layers = m_pColorControls->GetLayerSettings();
    const SImageView src = GetPostProcessedView();
    const SImageView dst = bForMask ? MaskSourceView() : ResultView();
    std::memset(&m_Params, 0, sizeof(m_Params));
    m_Params.mode = bForMask ? 3 : 2;
    for (int i = 0; i < layers.size() && i < MP_CM_LAYERS; ++i) {
        if (!(iLayerLimit < 0 || i < iLayerLimit) || !layers[i].m_bActive) continue;
        const SLayerSettings& s = layers[i];
        m_Params.active[i] = 1;
        m_Params.srcHueMin[i] = s.m_fSrcHueMin;
        m_Params.srcHueMax[i] = s.m_fSrcHueMax;
        m_Params.srcSatMin[i] = s.m_fSrcSatMin;
        m_Params.srcSatMax[i] = s.m_fSrcSatMax;
        m_Params.srcVal[i] = s.m_fSrcVal;
        m_Params.srcSoftness[i] = s.m_fSrcSoftness;
        m_Params.inverted[i] = s.m_bInverted ? 1 : 0;
        m_Params.dstHue[i] = s.m_fDstHue;
        m_Params.dstSat[i] = s.m_fDstSat;
        m_Params.dstVal[i] = s.m_fDstVal;
        m_Params.dstSatContrast[i] = s.m_fDstSatContrast;
        m_Params.dstValContrast[i] = s.m_fDstValContrast;
    }
    if (src.IsValid() && dst.IsValid()) {
        if (src.m_Size != dst.m_Size) throw Helper::CExceptionInvalidImageMetric();
        m_Params.width = uint32_t(src.m_Size.width());
        m_Params.height = uint32_t(src.m_Size.height());
        m_Params.src = static_cast<uint16_t*>(src.m_pData);
        m_Params.dst = static_cast<uint16_t*>(dst.m_pData);
    }
    return &m_Params;
}

namespace {

bool SameRecord(const MP_CMParams& a, const MP_CMParams& b)
{
    if (a.width != b.width || a.height != b.height || a.src != b.src || a.dst != b.dst) return false;
    for (int i = 0; i < MP_CM_LAYERS; ++i)
        if (a.active[i] != b.active[i] || a.srcHueMin[i] != b.srcHueMin[i] || a.srcHueMax[i] != b.srcHueMax[i] ||
            a.srcSatMin[i] != b.srcSatMin[i] || a.srcSatMax[i] != b.srcSatMax[i] || a.srcVal[i] != b.srcVal[i] ||
            a.srcSoftness[i] != b.srcSoftness[i] || a.inverted[i] != b.inverted[i] || a.dstHue[i] != b.dstHue[i] ||
            a.dstSat[i] != b.dstSat[i] || a.dstVal[i] != b.dstVal[i] || a.dstSatContrast[i] != b.dstSatContrast[i] ||
            a.dstValContrast[i] != b.dstValContrast[i])
            return false;
    return true;
}

}  // namespace

bool CColorModule::CalcImage(MP_CMParams* p)
{
    MP_CMParams* pRef = p->mode == 2 ? &m_LastResult : p->mode == 3 ? &m_LastMask : nullptr;
    bool* pValid = p->mode == 2 ? &m_bLastResultValid : p->mode == 3 ? &m_bLastMaskValid : nullptr;
    if (!pRef || (*pValid && SameRecord(*p, *pRef))) {
        std::cout << "CColorModule::CalcImage() -> Calculation skipped since data haven't changed." << std::endl;
        return true;
    }
    if (MP_UI_CalcCMEffects(p) != 0) return false;
    *pRef = *p;
    *pValid = true;
    return true;
}

void CColorModule::OnAbort()
{
    std::cout << "CColorModule;:OnAbort()" << std::endl;
    if (IsPicking()) m_pColorControls->StopPicking();
}

void CColorModule::OnClose() { accept(); }

void CColorModule::ReportError(const std::exception& e)
{
    std::cout << "CColorModule::OnUpdate() -> " << e.what() << std::endl;
    if (m_bErrorShown) return;
    m_bErrorShown = true;
    GUI::ShowSystemError(e);
}

void CColorModule::ReportErrorLater(const std::exception& e)
{
    const std::string strWhat = e.what();
    QTimer::singleShot(0, this, [this, strWhat] { ReportError(std::runtime_error(strWhat)); });
}

void CColorModule::OnUpdate(uint uiCode)
{
    // Nothing may leave a Qt event handler: errors are shown once and the
    // previous pictures stay.
    try {
        const bool bPicking = IsPicking();
        if (uiCode & eUPD_RADAR) m_pRadarControls->m_pRadar->UpdateImage();
        m_pRadarControls->UpdateZoomControls();
        m_pRadarControls->setEnabled(!(m_pRadarControls->m_bDisableWhilePicking && bPicking));
        m_pDisplayControls->UpdateControls();
        m_pDisplayControls->setEnabled(!(m_pDisplayControls->m_bDisableWhilePicking && bPicking));
        m_pColorControls->UpdateLayers(uiCode);
        GetImageView()->Update(uiCode);
        if ((uiCode & eUPD_HISTOGRAM) && m_pHistogramControls->m_pHistogram->UpdateHistogram())
            m_pHistogramControls->m_pHistogram->update();
        const bool bNow = IsPicking();
        m_pHistogramControls->setEnabled(!(m_pHistogramControls->m_bDisableWhilePicking && bNow));
        m_pPageControls->setEnabled(!(m_pPageControls->m_bDisableWhilePicking && bNow));
    } catch (const std::exception& e) {
        ReportError(e);
    }
}

void CColorModule::showEvent(QShowEvent* e)
{
    GUI::CDialog::showEvent(e);
    m_bErrorShown = false;
    // The picture may have changed under the same buffers.
    m_bLastResultValid = m_bLastMaskValid = false;
    try {
        PrepareBuffers();
    } catch (const std::exception& ex) {
        ReportError(ex);
    }
    OnUpdate(eUPD_CALC | eUPD_IMAGE | eUPD_RADAR | eUPD_WHEEL | eUPD_HISTOGRAM | eUPD_PICK_WHEEL);
}

}  // namespace ColorModule
