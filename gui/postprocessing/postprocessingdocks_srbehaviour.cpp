// Behaviour of the super-resolution area: zoom, destination size and the
// preview's zoom kept together, size buttons and presets, the patch-cache
// rows with their dump file, the memory estimate and the rows' own clicks.
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/superres/sr_memory.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/modalseam.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "platform/pl_atomicfile.h"

namespace {

using Dock = HDRPostProcessingDockWidget;

constexpr double kMaxPixels = 1e9;
constexpr double kMaxWidth = 8192.5;
constexpr double kMaxHeight = 5120.5;
constexpr double kMinSide = 32.0;

bool OverLimits(double dw, double dh) { return dw * dh >= kMaxPixels || dw > kMaxWidth || dh > kMaxHeight; }

float ZoomToRelative(float fZoom) { return std::clamp((fZoom - 0.01f) / 29.99f, 0.0f, 1.0f); }

// Groove stops: green up to the largest zoom whose result stays inside the
// limits, red beyond it.
QString GrooveStops(int iW, int iH)
{
    float x = 0.0f;
    do {
        const double dw = double(x) * 31.0 * iW;
        const double dh = double(x) * 31.0 * iH;
        if (dw * dh >= kMaxPixels || dw >= kMaxWidth || dh >= kMaxHeight) break;
        x += 0.001f;
    } while (x < 1.0f);
    x += 0.03f;
    if (x >= 0.99f) return QStringLiteral("stop: 0 #4f7f4f, stop:1 #4f7f4f");
    return QString::asprintf("stop: 0 #4f7f4f, stop:%f #4f7f4f, stop:%f #9f4f4f, stop:1 #9f4f4f",
                             double(x) - 0.00001, double(x) + 0.00001);
}

// Width and percent rows of the zoom presets by item data.
struct SZoomRow
{
    int iData;
    bool bPercent;
    int iValue;
};
constexpr SZoomRow kZoomRows[] = {{29, false, 720},  {30, false, 1280}, {31, false, 1920}, {32, false, 2560},
                                  {33, false, 3840}, {34, false, 7680}, {9, true, 200},    {10, true, 300},
                                  {11, true, 400}};

const SZoomRow* FindZoomRow(int iData)
{
    for (const SZoomRow& r : kZoomRows)
        if (r.iData == iData) return &r;
    return nullptr;
}

void SetBlocked(QSpinBox* p, int iValue)
{
    const bool b = p->blockSignals(true);
    p->setValue(iValue);
    p->blockSignals(b);
}

// The sender becomes the only checked button of its row.
template <size_t N>
bool MakeExclusive(QObject* pSender, QPushButton* (&apRow)[N])
{
    auto* pFrom = qobject_cast<QPushButton*>(pSender);
    if (!pFrom || std::find(std::begin(apRow), std::end(apRow), pFrom) == std::end(apRow)) return false;
    for (QPushButton* p : apRow)
        if (p) p->setChecked(p == pFrom);
    return true;
}

}  // namespace

// ---- size rules ---------------------------------------------------------------

namespace {
struct SSourceSize
{
    int iReportedW = 0, iReportedH = 0;  // as the main window reports them
    int iW = 1, iH = 1;                  // raised to at least 1
};
SSourceSize SourceSize(const Dock::SSRHost& host)
{
    SSourceSize s;
    if (host.sourceSize) host.sourceSize(s.iReportedW, s.iReportedH);
    s.iW = std::max(1, s.iReportedW);
    s.iH = std::max(1, s.iReportedH);
    return s;
}
}  // namespace

void HDRPostProcessingDockWidget::SRZoomSliderChanged()
{
    const SSourceSize s = SourceSize(m_SRHost);
    SetBlocked(m_pSRSourceWidthSpinBox, s.iReportedW);
    SetBlocked(m_pSRSourceHeightSpinBox, s.iReportedH);

    HDRSlider* pPreview = m_SRHost.previewSlider ? m_SRHost.previewSlider() : nullptr;
    const QString strStops = GrooveStops(s.iW, s.iH);
    m_pSRZoomSlider->SetGrooveGradient(strStops);
    if (pPreview) pPreview->SetGrooveGradient(strStops);

    const double z = GetSRZoomFactor();
    double dw = z * s.iW, dh = z * s.iH;
    while (OverLimits(dw, dh)) {
        dw *= 0.9999999;
        dh *= 0.9999999;
    }
    while (dw < kMinSide || dh < kMinSide) {
        dw *= 1.0000001;
        dh *= 1.0000001;
    }
    if (!m_bSRSizeUpdating) {
        SetBlocked(m_pSRDestWidthSpinBox, int(std::trunc(dw + 0.5)));
        SetBlocked(m_pSRDestHeightSpinBox, int(std::trunc(dh + 0.5)));
    }
    const float r = ZoomToRelative(float(m_pSRDestWidthSpinBox->value()) / float(s.iW));
    // Every zoom the panel takes counts as reported: a zoom typed later that
    // equals an older report must still reach the sizes.
    m_pSRZoomSlider->InitValueRelative(r);
    if (pPreview && std::fabs(double(pPreview->GetValueRelative()) - double(r)) > 0.000095) {
        pPreview->SetValueRelative(r);
        if (m_SRHost.previewRescale) m_SRHost.previewRescale();
    }
    m_pSRZoomDefaultButton->setEnabled(m_pSRDestWidthSpinBox->value() != s.iReportedW ||
                                       m_pSRDestHeightSpinBox->value() != s.iReportedH);
    UpdateSRSizeButtons();
}

void HDRPostProcessingDockWidget::SyncSRZoomFromPreview()
{
    HDRSlider* pPreview = m_SRHost.previewSlider ? m_SRHost.previewSlider() : nullptr;
    if (!pPreview) return;
    m_pSRZoomSlider->InitValueRelative(pPreview->GetValueRelative());

    const SSourceSize s = SourceSize(m_SRHost);
    SetBlocked(m_pSRSourceWidthSpinBox, s.iReportedW);
    SetBlocked(m_pSRSourceHeightSpinBox, s.iReportedH);
    m_pSRZoomSlider->SetGrooveGradient(GrooveStops(s.iW, s.iH));

    const double z = GetSRZoomFactor();
    double dw = z * s.iW, dh = z * s.iH;
    while (OverLimits(dw, dh)) {
        dw *= 0.9999999;
        dh *= 0.9999999;
    }
    if (!m_bSRSizeUpdating) {
        SetBlocked(m_pSRDestWidthSpinBox, int(std::floor(dw)));
        SetBlocked(m_pSRDestHeightSpinBox, int(std::floor(dh)));
    }
    // A preview zoom away from the chosen preset's zoom makes the size the
    // user's own again.
    if (m_pSRZoomPresetComboBox->currentIndex() > 0) {
        if (const SZoomRow* pRow = FindZoomRow(m_pSRZoomPresetComboBox->currentData().toInt())) {
            const double zItem = pRow->bPercent ? pRow->iValue / 100.0 : double(pRow->iValue) / s.iW;
            const double rItem = (zItem - 0.01) / 29.99;
            if (std::fabs(double(m_pSRZoomSlider->GetValueRelative()) - rItem) > 0.001)
                m_pSRZoomPresetComboBox->SetCurrentIndex(0, true);
        }
    }
}

namespace {
// A typed side with the other side following the source's aspect; the
// height variant swaps the roles and shrinks in coarser steps.
struct STypedSide
{
    QSpinBox* pTyped;
    QSpinBox* pOther;
    int iTypedSource, iOtherSource;
    double dShrink;
};
}  // namespace

static void ApplyTypedSide(const STypedSide& t, bool bWidth)
{
    const double S = t.iTypedSource, O = t.iOtherSource;
    double dt = t.pTyped->value();
    double dOther = dt * O / S;
    // The limits in the width's terms.
    auto over = [&] {
        const double dw = bWidth ? dt : dOther, dh = bWidth ? dOther : dt;
        const double W = bWidth ? S : O, H = bWidth ? O : S;
        return dw > 30.0 * W || dh > 30.0 * H || OverLimits(dw, dh);
    };
    auto under = [&] {
        const double dw = bWidth ? dt : dOther, dh = bWidth ? dOther : dt;
        const double W = bWidth ? S : O, H = bWidth ? O : S;
        return dw < W / 100.0 || dh < H / 100.0 || dw < kMinSide || dh < kMinSide;
    };
    bool bChanged = false;
    while (over()) {
        dt *= t.dShrink;
        dOther *= t.dShrink;
        bChanged = true;
    }
    while (under()) {
        dt *= 1.00001;
        dOther *= 1.00001;
        bChanged = true;
    }
    if (bChanged) SetBlocked(t.pTyped, int(std::trunc(dt)));
    const float fOther = float(t.pTyped->value()) * float(t.iOtherSource) / float(t.iTypedSource);
    SetBlocked(t.pOther, int(std::trunc(fOther)));
}

void HDRPostProcessingDockWidget::SRWidthSpinboxUpdated()
{
    const SSourceSize s = SourceSize(m_SRHost);
    ApplyTypedSide({m_pSRDestWidthSpinBox, m_pSRDestHeightSpinBox, s.iW, s.iH, 0.999999}, true);
    m_bSRSizeUpdating = true;
    m_pSRZoomSlider->InitValueRelative(ZoomToRelative(float(m_pSRDestWidthSpinBox->value()) / float(s.iW)));
    if (HDRSlider* pPreview = m_SRHost.previewSlider ? m_SRHost.previewSlider() : nullptr) {
        pPreview->SetValueRelative(m_pSRZoomSlider->GetValueRelative());
        if (m_SRHost.previewRescale) m_SRHost.previewRescale();
    }
    m_bSRSizeUpdating = false;
    UpdateSRSizeButtons();
}

void HDRPostProcessingDockWidget::SRHeightSpinboxUpdated()
{
    const SSourceSize s = SourceSize(m_SRHost);
    ApplyTypedSide({m_pSRDestHeightSpinBox, m_pSRDestWidthSpinBox, s.iH, s.iW, 0.99999}, false);
    m_bSRSizeUpdating = true;
    m_pSRZoomSlider->InitValueRelative(ZoomToRelative(float(m_pSRDestHeightSpinBox->value()) / float(s.iH)));
    if (HDRSlider* pPreview = m_SRHost.previewSlider ? m_SRHost.previewSlider() : nullptr) {
        pPreview->SetValueRelative(m_pSRZoomSlider->GetValueRelative());
        if (m_SRHost.previewRescale) m_SRHost.previewRescale();
    }
    m_bSRSizeUpdating = false;
    UpdateSRSizeButtons();
}

namespace {
struct SSizeButton
{
    QPushButton* pButton;
    int iW, iH;
};
}  // namespace

void HDRPostProcessingDockWidget::SRZoomSizeButtonClicked()
{
    const SSizeButton buttons[] = {{m_pSRZoomSizeHDButton, 1920, 1080},
                                   {m_pSRZoomSizeUHDButton, 3840, 2160},
                                   {m_pSRZoomSizeUHD2Button, 7680, 4320},
                                   {m_pSRZoomSizeUHD3Button, 15360, 8640}};
    for (const SSizeButton& b : buttons) {
        if (b.pButton != sender()) continue;
        const float fSw = float(m_pSRSourceWidthSpinBox->value()), fSh = float(m_pSRSourceHeightSpinBox->value());
        // Set without the signal and run the rule once, also when the value
        // does not change.
        if (fSw / float(b.iW) >= fSh / float(b.iH)) {
            SetBlocked(m_pSRDestWidthSpinBox, b.iW);
            SRWidthSpinboxUpdated();
        } else {
            SetBlocked(m_pSRDestHeightSpinBox, b.iH);
            SRHeightSpinboxUpdated();
        }
    }
    UpdateSRSizeButtons();
}

void HDRPostProcessingDockWidget::UpdateSRSizeButtons()
{
    const SSourceSize s = SourceSize(m_SRHost);
    const bool bEnlarge = m_pSRDestWidthSpinBox->value() >= s.iReportedW;
    for (QWidget* p : {static_cast<QWidget*>(m_pSRPresetComboBox), static_cast<QWidget*>(m_pSRAdvancedComboBox),
                       static_cast<QWidget*>(m_pSRDenoiseSlider), static_cast<QWidget*>(m_pSRContourSlider),
                       static_cast<QWidget*>(m_pSRPrecisionSlider), static_cast<QWidget*>(m_pSRModeColorButton),
                       static_cast<QWidget*>(m_pSRModeMonoButton)})
        p->setEnabled(bEnlarge);
    for (QPushButton* p : m_pSRMaterialButtons) p->setEnabled(bEnlarge);
    for (QPushButton* p : m_pSRSharpenOverdriveButtons) p->setEnabled(bEnlarge);

    const int iDw = m_pSRDestWidthSpinBox->value(), iDh = m_pSRDestHeightSpinBox->value();
    const SSizeButton buttons[] = {{m_pSRZoomSizeHDButton, 1920, 1080},
                                   {m_pSRZoomSizeUHDButton, 3840, 2160},
                                   {m_pSRZoomSizeUHD2Button, 7680, 4320},
                                   {m_pSRZoomSizeUHD3Button, 15360, 8640}};
    for (const SSizeButton& b : buttons) {
        const bool bWidthLimits = float(iDw) / float(b.iW) >= float(iDh) / float(b.iH);
        b.pButton->setChecked(bWidthLimits ? iDw == b.iW : iDh == b.iH);
    }
}

void HDRPostProcessingDockWidget::SRZoomPresetComboBoxChanged(int iIndex)
{
    const int iData = m_pSRZoomPresetComboBox->currentData().toInt();
    update();
    if (const SZoomRow* pRow = FindZoomRow(iData)) {
        const int iReportedW = SourceSize(m_SRHost).iReportedW;
        const int iWidth =
            pRow->bPercent ? int(std::trunc(float(iReportedW) * float(pRow->iValue) / 100.0f)) : pRow->iValue;
        SetBlocked(m_pSRDestWidthSpinBox, iWidth);
        SRWidthSpinboxUpdated();
        if (m_SRHost.outputDpiToSource) m_SRHost.outputDpiToSource();
    }
    m_pSRZoomPresetComboBox->SetCurrentIndex(iIndex, true);
}

void HDRPostProcessingDockWidget::SRZoomDefaultButtonClicked()
{
    m_pSRZoomSlider->ResetValue();
    SRZoomSliderChanged();
}

void HDRPostProcessingDockWidget::ResetSRZoomPreset()
{
    m_pSRZoomPresetComboBox->SetCurrentIndex(0, true);
    SRZoomSliderChanged();
}

QString HDRPostProcessingDockWidget::GetSRPresetName() const { return m_pSRPresetComboBox->currentText(); }

double HDRPostProcessingDockWidget::EstimateSRMemory() const
{
    int w = 0, h = 0;
    if (!m_SRHost.seriesSize || !m_SRHost.seriesSize(w, h)) return 0.0;
    const int iPrecision = m_pSRPatchMaskButtons[1]->isChecked() ? 0xFC00 : 0xF800;
    return MP_SR_EstimateMemory(GetSRZoomFactor(), w, h, iPrecision, GetSRSubPixel(), GetSRSharpen(),
                                GetSRSharpenOverdrive(), m_pSRModeMonoButton->isChecked() ? 1 : 0,
                                GetSRPatchMethodMetricAlias(), GetSRDenoiseAlias(), GetSRQualityAlias(),
                                GetSRGammaAlias(), GetSRSymmetryAlias(), GetSRMultiExponentAlias());
}

void HDRPostProcessingDockWidget::SRSaveButtonClicked()
{
    if (m_SRHost.saveResult) m_SRHost.saveResult();
}
void HDRPostProcessingDockWidget::SRCropButtonClicked()
{
    if (m_SRHost.cropImage) m_SRHost.cropImage();
}
void HDRPostProcessingDockWidget::SRBatchButtonClicked()
{
    if (m_SRHost.batchProcessing) m_SRHost.batchProcessing();
}

// ---- patch cache ------------------------------------------------------------------

bool HDRPostProcessingDockWidget::GetSRPatchCacheMemoryFlushButtonActive() const
{
    return m_pSRPatchCacheMemoryFlushButton->isChecked();
}

void HDRPostProcessingDockWidget::SRPatchCacheResetButtonClicked()
{
    SRResetPatchCache();
    SRPatchCacheAreaUpdate();
}

void HDRPostProcessingDockWidget::SRPatchCacheLengthComboBoxChanged(int) { SRPatchCacheAreaUpdate(); }

void HDRPostProcessingDockWidget::SRPatchCacheMemorySizeButtonClicked()
{
    MakeExclusive(sender(), m_pSRPatchCacheMemorySizeButtons);
    SRPatchCacheAreaUpdate();
}

void HDRPostProcessingDockWidget::SRPatchCachePrecisionButtonClicked()
{
    MakeExclusive(sender(), m_pSRPatchCachePrecisionButtons);
    SRPatchCacheAreaUpdate();
}

void HDRPostProcessingDockWidget::SRPatchCacheMemoryClearButtonClicked() { MP_SR_FreePatchCacheMemory(); }

void HDRPostProcessingDockWidget::SRPatchCacheMemorySaveButtonClicked()
{
    const auto* pKeys = reinterpret_cast<const int32_t*>(MP_SR_GetPatchCacheTable());
    auto* pData = static_cast<uint16_t*>(MP_SR_GetPatchCacheData());
    if (!pKeys || !pData) return;

    const QString strFolder = m_SRHost.patchCacheFolder ? m_SRHost.patchCacheFolder() : QString();
    QString strFilter = QStringLiteral(".stm (*.stm)");
    const QString strPath = GUI::GetSaveFileName(this, QStringLiteral("PatchCache speichern"),
                                                 strFolder + QStringLiteral("/PatchCache"), strFilter, &strFilter, 0);
    if (strPath.isEmpty()) return;

    const uint64_t n = uint64_t(1) << (4 * MP_SR_GetPatchCacheBits());
    for (uint64_t i = 0; i < n; ++i)
        if (pKeys[i] < 0) std::memset(pData + 4 * i, 0, 8);

    // A failed dump keeps the file it would have replaced.
    platform::CAtomicFile file(QFile::encodeName(strPath).toStdString());
    bool bOk = file.Open();
    if (bOk) bOk = file.Write(pData, size_t(8 * n)) && file.Commit();
    const QString strError = QString::fromLocal8Bit(file.ErrorText().c_str());
    if (!bOk) {
        auto* pBox = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                     tr("Dateifehler:") + QStringLiteral(" ") + strPath + QStringLiteral("\n") + strError,
                                     QMessageBox::Ok, this);
        pBox->setAttribute(Qt::WA_DeleteOnClose, false);
        GUI::ExecDialog(pBox);
        delete pBox;
    }
}

// ---- the rows' own clicks ------------------------------------------------------

namespace {
// The preset combo box no longer claims the current values.
void ToUser(GUI::CComboBox* p) { p->setCurrentIndex(0); }
}  // namespace

void HDRPostProcessingDockWidget::SRModeButtonClicked()
{
    QPushButton* row[] = {m_pSRModeColorButton, m_pSRModeMonoButton};
    MakeExclusive(sender(), row);
}

void HDRPostProcessingDockWidget::SRSplitButtonClicked()
{
    auto* pFrom = qobject_cast<QPushButton*>(sender());
    for (int i = 0; i < 3; ++i)
        if (pFrom == m_pSRSplitButtons[i] && pFrom->isChecked())
            for (int j = 0; j < 3; ++j)
                if (j != i) m_pSRSplitButtons[j]->setChecked(false);
}

#define SR_QUALITY_ROW(Slot, Row)                  \
    void HDRPostProcessingDockWidget::Slot()       \
    {                                              \
        MakeExclusive(sender(), Row);              \
        ToUser(m_pSRPresetComboBox);               \
    }
SR_QUALITY_ROW(SRPatchDeepSearchButtonClicked, m_pSRPatchDeepSearchButtons)
SR_QUALITY_ROW(SRPatchChannelFindDifferenceButtonClicked, m_pSRPatchChannelFindDifferenceButtons)
SR_QUALITY_ROW(SRPatchChannelFindFactorButtonClicked, m_pSRPatchChannelFindFactorButtons)
SR_QUALITY_ROW(SRDenoiseAliasButtonClicked, m_pSRDenoiseAliasButtons)
SR_QUALITY_ROW(SRPatchMethodMetricAliasButtonClicked, m_pSRPatchMethodMetricAliasButtons)
SR_QUALITY_ROW(SRQualityAliasButtonClicked, m_pSRQualityAliasButtons)
SR_QUALITY_ROW(SRGammaAliasButtonClicked, m_pSRGammaAliasButtons)
SR_QUALITY_ROW(SRGammaAdaptiveButtonClicked, m_pSRGammaAdaptiveButtons)
SR_QUALITY_ROW(SRGammaAliasPatchStepButtonClicked, m_pSRGammaAliasPatchStepButtons)
SR_QUALITY_ROW(SRAliasButtonClicked, m_pSRAliasButtons)
SR_QUALITY_ROW(SRMultiExponentButtonClicked, m_pSRMultiExponentButtons)
SR_QUALITY_ROW(SRPatchMetricButtonClicked, m_pSRPatchMetricButtons)
SR_QUALITY_ROW(SRPatchSteppingButtonClicked, m_pSRPatchSteppingButtons)
SR_QUALITY_ROW(SRSubPixelButtonClicked, m_pSRSubPixelButtons)
SR_QUALITY_ROW(SRReflectionsButtonClicked, m_pSRReflectionsButtons)
SR_QUALITY_ROW(SRPatchGaussPyramidButtonClicked, m_pSRPatchGaussPyramidButtons)
SR_QUALITY_ROW(SRPatchAllowPerReflectionButtonClicked, m_pSRPatchAllowPerReflectionButtons)
SR_QUALITY_ROW(SRBigPatternGlobalStepButtonClicked, m_pSRBigPatternGlobalStepButtons)
SR_QUALITY_ROW(SRBigPatternPixelVarMaxButtonClicked, m_pSRBigPatternPixelVarMaxButtons)
SR_QUALITY_ROW(SRBigPatternPixelVarMinButtonClicked, m_pSRBigPatternPixelVarMinButtons)
SR_QUALITY_ROW(SRBigPatternPixelWeightButtonClicked, m_pSRBigPatternPixelWeightButtons)
SR_QUALITY_ROW(SRBigPatternBaseWeightButtonClicked, m_pSRBigPatternBaseWeightButtons)
SR_QUALITY_ROW(SRPatchSearchButtonClicked, m_pSRPatchSearchButtons)
#undef SR_QUALITY_ROW

void HDRPostProcessingDockWidget::SRBigPatternSizeButtonClicked()
{
    QPushButton* pOff = m_pSRBigPatternSizeButtons[0];
    if (sender() == pOff) {
        pOff->setChecked(true);
        for (int i = 1; i < 14; ++i) m_pSRBigPatternSizeButtons[i]->setChecked(false);
    } else {
        pOff->setChecked(false);
    }
    if (GetSRBigPatternSizeMask() == 0) pOff->setChecked(true);
    ToUser(m_pSRPresetComboBox);
}

void HDRPostProcessingDockWidget::SRBigPatternBlendModeButtonClicked() { ToUser(m_pSRPresetComboBox); }
void HDRPostProcessingDockWidget::SRBigPatternImageTypeButtonClicked() { ToUser(m_pSRPresetComboBox); }
void HDRPostProcessingDockWidget::SRPatchTypeComboBoxChanged(int) { ToUser(m_pSRPresetComboBox); }
void HDRPostProcessingDockWidget::SRAdvancedSlilderChanged() { ToUser(m_pSRAdvancedComboBox); }

void HDRPostProcessingDockWidget::SRSearchMetricButtonClicked()
{
    MakeExclusive(sender(), m_pSRSearchMetricButtons);
    ToUser(m_pSRAdvancedComboBox);
    SetSRAdvancedPlusButtonState();
}

void HDRPostProcessingDockWidget::SRPatchMethodButtonClicked() { MakeExclusive(sender(), m_pSRPatchMethodButtons); }
void HDRPostProcessingDockWidget::SRPatchMaskButtonClicked() { MakeExclusive(sender(), m_pSRPatchMaskButtons); }
void HDRPostProcessingDockWidget::SRColorNormButtonClicked() { MakeExclusive(sender(), m_pSRColorNormButtons); }

void HDRPostProcessingDockWidget::SRFotoSettingsSliderChanged() { ToUser(m_pSRFotoSettingsComboBox); }

void HDRPostProcessingDockWidget::SRSharpenLocalKernelButtonClicked()
{
    ToUser(m_pSRFotoSettingsComboBox);
    MakeExclusive(sender(), m_pSRSharpenLocalKernelButtons);
}
void HDRPostProcessingDockWidget::SRSharpenOverdriveButtonClicked()
{
    ToUser(m_pSRFotoSettingsComboBox);
    MakeExclusive(sender(), m_pSRSharpenOverdriveButtons);
}
void HDRPostProcessingDockWidget::SRGrainSpaceButtonClicked()
{
    ToUser(m_pSRFotoSettingsComboBox);
    MakeExclusive(sender(), m_pSRGrainSpaceButtons);
}

void HDRPostProcessingDockWidget::SRMaterialDefaultButtonClicked()
{
    for (QPushButton* p : m_pSRMaterialButtons) p->setChecked(false);
    m_pSRMaterialDefaultButton->setEnabled(false);
}

void HDRPostProcessingDockWidget::SRMaterialButtonClicked()
{
    m_pSRMaterialDefaultButton->setEnabled(
        std::any_of(std::begin(m_pSRMaterialButtons), std::end(m_pSRMaterialButtons),
                    [](QPushButton* p) { return p->isChecked(); }));
}
