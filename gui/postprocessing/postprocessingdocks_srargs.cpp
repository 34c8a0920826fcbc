// The engine arguments of a super-resolution run, read from the area's
// controls. Every getter reads its control only and changes nothing.
#include <QPushButton>
#include <cmath>

#include "engine/superres/sr_args.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/superres/srpaneltables.h"

namespace {

// Value of the last checked button of an exclusive row whose button i stands
// for values[i]; iNone when none is checked.
template <size_t N, typename T>
T RowValue(QPushButton* const (&apRow)[N], const T (&values)[N], T none)
{
    T v = none;
    for (size_t i = 0; i < N; ++i)
        if (apRow[i] && apRow[i]->isChecked()) v = values[i];
    return v;
}

// As RowValue with the button's index as its value.
template <size_t N>
int RowIndex(QPushButton* const (&apRow)[N], int iNone = 0)
{
    int v = iNone;
    for (size_t i = 0; i < N; ++i)
        if (apRow[i] && apRow[i]->isChecked()) v = int(i);
    return v;
}

float Relative(const HDRSlider* p) { return p ? p->GetValueRelative() : 0.0f; }

}  // namespace

float HDRPostProcessingDockWidget::GetSRZoomFactor() const
{
    return float(double(Relative(m_pSRZoomSlider)) * 29.99 + 0.01);
}

float HDRPostProcessingDockWidget::GetSRZoomFromDestWidth(int iSourceWidth) const
{
    // An empty source has no scale; the engine keeps zoom 0 for it.
    if (iSourceWidth <= 0) return 0.0f;
    return float(m_pSRDestWidthSpinBox->value()) / float(iSourceWidth);
}

float HDRPostProcessingDockWidget::GetSRMicroDetails() const { return Relative(m_pSRContrastSlider); }
float HDRPostProcessingDockWidget::GetSRBrightness() const { return Relative(m_pSRBrightnessSlider); }
float HDRPostProcessingDockWidget::GetSRColor() const { return Relative(m_pSRColorSlider); }
float HDRPostProcessingDockWidget::GetSRArtifacts() const { return Relative(m_pSRArtifactsSlider); }
float HDRPostProcessingDockWidget::GetSRSharpen() const { return Relative(m_pSRSharpenSlider); }
int HDRPostProcessingDockWidget::GetSRSharpenLocalKernel() const { return RowIndex(m_pSRSharpenLocalKernelButtons); }
int HDRPostProcessingDockWidget::GetSRSharpenOverdrive() const { return RowIndex(m_pSRSharpenOverdriveButtons); }
float HDRPostProcessingDockWidget::GetSRGrain() const { return Relative(m_pSRGrainSlider); }
int HDRPostProcessingDockWidget::GetSRGrainSpace() const { return RowIndex(m_pSRGrainSpaceButtons); }
int HDRPostProcessingDockWidget::GetSRMode() const { return m_pSRModeMonoButton->isChecked() ? 1 : 0; }

int HDRPostProcessingDockWidget::GetSRPatchCacheLength() const
{
    return m_pSRPatchCacheLengthComboBox->currentData().toInt();
}

int HDRPostProcessingDockWidget::GetSRPatchCacheBits() const
{
    static constexpr int kBits[2] = {6, 7};
    return RowValue(m_pSRPatchCacheMemorySizeButtons, kBits, 6);
}

int HDRPostProcessingDockWidget::GetSRPatchCachePrecision() const
{
    return RowValue(m_pSRPatchCachePrecisionButtons, SRPanel::kPatchCachePrecision, 200);
}

int HDRPostProcessingDockWidget::GetSRPatchDeepSearch() const
{
    return RowValue(m_pSRPatchDeepSearchButtons, SRPanel::kDeepSearch, 0);
}

int HDRPostProcessingDockWidget::GetSRPatchType() const { return m_pSRPatchTypeComboBox->currentIndex(); }

int HDRPostProcessingDockWidget::GetSRPatchChannelFindDifference() const
{
    return RowValue(m_pSRPatchChannelFindDifferenceButtons, SRPanel::kChannelFindDifference, 0);
}

float HDRPostProcessingDockWidget::GetSRPatchChannelFindFactor() const
{
    return RowValue(m_pSRPatchChannelFindFactorButtons, SRPanel::kChannelFindFactor, 0.0f);
}

int HDRPostProcessingDockWidget::GetSRDenoiseAlias() const { return RowIndex(m_pSRDenoiseAliasButtons); }
float HDRPostProcessingDockWidget::GetSRPatchDenoiseMax() const { return Relative(m_pSRPatchDenoiseMaxSlider); }
int HDRPostProcessingDockWidget::GetSRQualityAlias() const { return RowIndex(m_pSRQualityAliasButtons); }

int HDRPostProcessingDockWidget::GetSRGammaAlias() const
{
    return RowValue(m_pSRGammaAliasButtons, SRPanel::kGammaAlias, 1);
}

int HDRPostProcessingDockWidget::GetSRGammaAdaptive() const
{
    return RowValue(m_pSRGammaAdaptiveButtons, SRPanel::kGammaAdaptive, 0);
}

int HDRPostProcessingDockWidget::GetSRGammaPatchStepping() const
{
    return RowValue(m_pSRGammaAliasPatchStepButtons, SRPanel::kGammaPatchStepping, 1);
}

int HDRPostProcessingDockWidget::GetSRSymmetryAlias() const { return RowIndex(m_pSRAliasButtons); }
int HDRPostProcessingDockWidget::GetSRMultiExponentAlias() const { return RowIndex(m_pSRMultiExponentButtons); }
int HDRPostProcessingDockWidget::GetSRSubPixel() const { return RowIndex(m_pSRSubPixelButtons); }

int HDRPostProcessingDockWidget::GetSRPrecision() const
{
    return 65536 - int(64512.0f * Relative(m_pSRPrecisionSlider));
}

int HDRPostProcessingDockWidget::GetSRDenoise() const { return 512 + int(1536.0f * Relative(m_pSRDenoiseSlider)); }

int HDRPostProcessingDockWidget::GetSRContours() const
{
    return 10 + int(30.0f * std::pow(Relative(m_pSRContourSlider), 1.55f));
}

int HDRPostProcessingDockWidget::GetSRPrecisionBits() const
{
    return RowValue(m_pSRPatchMaskButtons, SRPanel::kPrecisionBits, 0xF800);
}

int HDRPostProcessingDockWidget::GetSRPatchMethod() const { return RowIndex(m_pSRPatchMethodButtons); }
int HDRPostProcessingDockWidget::GetSRPatchMethodMetricAlias() const
{
    return RowIndex(m_pSRPatchMethodMetricAliasButtons);
}
int HDRPostProcessingDockWidget::GetSRPatchSearch() const { return RowIndex(m_pSRPatchSearchButtons); }
int HDRPostProcessingDockWidget::GetSRColorNorm() const { return RowIndex(m_pSRColorNormButtons); }

int HDRPostProcessingDockWidget::GetSRPatchSoftness() const
{
    return int(std::pow(Relative(m_pSRPatchSoftnessSlider), 2.65f) * 127.0f + 1.0f);
}

int HDRPostProcessingDockWidget::GetSRReflections() const { return RowIndex(m_pSRReflectionsButtons); }
int HDRPostProcessingDockWidget::GetSRReflectionSkip() const
{
    return m_pSRReflectionsMod2SkipButton->isChecked() ? 1 : 0;
}
int HDRPostProcessingDockWidget::GetSRPatchAllowPerReflection() const
{
    return RowIndex(m_pSRPatchAllowPerReflectionButtons);
}
int HDRPostProcessingDockWidget::GetSRPatchGaussPyramid() const { return RowIndex(m_pSRPatchGaussPyramidButtons); }
int HDRPostProcessingDockWidget::GetSRPatchMetric() const { return RowIndex(m_pSRPatchMetricButtons) + 1; }
int HDRPostProcessingDockWidget::GetSRMultiExponentRange() const { return RowIndex(m_pSRSearchMetricButtons); }

float HDRPostProcessingDockWidget::GetSRPatchStepping() const
{
    // "5", "15" .. "95" first, then "10" .. "100": the order of the two lines.
    float v = 1.0f;
    for (int first = 0; first < 2; ++first)
        for (int i = first; i < 20; i += 2)
            if (m_pSRPatchSteppingButtons[i] && m_pSRPatchSteppingButtons[i]->isChecked())
                v = float(5 * (i + 1)) / 100.0f;
    return v;
}

int HDRPostProcessingDockWidget::GetSRMaterialMask() const
{
    int mask = 0;
    for (int i = 0; i < 8; ++i) {
        if (!m_pSRMaterialButtons[i]) return 0;
        if (m_pSRMaterialButtons[i]->isChecked()) mask |= 1 << i;
    }
    return mask;
}

int HDRPostProcessingDockWidget::GetSRBigPatternSizeMask() const
{
    int mask = 0;
    for (int i = 1; i < 14; ++i)
        if (m_pSRBigPatternSizeButtons[i] && m_pSRBigPatternSizeButtons[i]->isChecked())
            mask += 1 << (SRPanel::kBigPatternSizes[i] - 1);
    return mask;
}

int HDRPostProcessingDockWidget::GetSRBigPatternGlobalStep() const
{
    static constexpr int kSteps[4] = {1, 2, 3, 4};
    return RowValue(m_pSRBigPatternGlobalStepButtons, kSteps, 0);
}

int HDRPostProcessingDockWidget::GetSRBigPatternPixelVarMax() const
{
    return RowValue(m_pSRBigPatternPixelVarMaxButtons, SRPanel::kBigPatternPixelVarMax, 0);
}

int HDRPostProcessingDockWidget::GetSRBigPatternPixelVarMin() const { return RowIndex(m_pSRBigPatternPixelVarMinButtons); }
int HDRPostProcessingDockWidget::GetSRBigPatternPixelWeight() const
{
    return RowIndex(m_pSRBigPatternPixelWeightButtons);
}

int HDRPostProcessingDockWidget::GetSRBigPatternBaseWeight() const
{
    return RowValue(m_pSRBigPatternBaseWeightButtons, SRPanel::kBigPatternBaseWeight, 0);
}

int HDRPostProcessingDockWidget::GetSRBigPatternBlendMode() const
{
    int sum = 0;
    for (int i = 0; i < 4; ++i)
        if (m_pSRBigPatternBlendModeButtons[i] && m_pSRBigPatternBlendModeButtons[i]->isChecked()) sum += 1 << i;
    return sum;
}

int HDRPostProcessingDockWidget::GetSRBigPatternImageType() const
{
    int sum = 0;
    for (int i = 0; i < 3; ++i)
        if (m_pSRBigPatternImageTypeButtons[i] && m_pSRBigPatternImageTypeButtons[i]->isChecked()) sum += 1 << i;
    return sum;
}

int HDRPostProcessingDockWidget::GetSRSplitMode() const
{
    int mode = 0;
    for (int i = 0; i < 5; ++i)
        if (m_pSRSplitButtons[i] && m_pSRSplitButtons[i]->isChecked()) mode |= SRPanel::kSplitBits[i];
    return mode;
}

SRParams HDRPostProcessingDockWidget::GetSRParams(ESRRun eRun, const uint16_t* pImage, int iWidth, int iHeight,
                                                  double dFramesPerSecond, bool bFirstFrame) const
{
    const bool bVideo = eRun == ESRRun::VideoFrame;
    SRParams a;
    a.zoom = eRun == ESRRun::BatchItem ? GetSRZoomFactor() : GetSRZoomFromDestWidth(iWidth);
    a.contrast = GetSRMicroDetails();
    a.tone = GetSRBrightness();
    a.saturation = GetSRColor();
    a.artifacts = GetSRArtifacts();
    a.sharpen = GetSRSharpen();
    a.sharpenlocal = GetSRSharpenLocalKernel();
    a.sharpenodrv = GetSRSharpenOverdrive();
    a.grain = GetSRGrain();
    a.grainspace = GetSRGrainSpace();
    a.mode = GetSRMode();
    a.SRpclen = bVideo ? MP_SR_PatchCacheFrames(dFramesPerSecond, GetSRPatchCacheLength()) : GetSRPatchCacheLength();
    a.SRpcbit = GetSRPatchCacheBits();
    a.SRpcmp = GetSRPatchCachePrecision();
    a.SRpds = GetSRPatchDeepSearch();
    a.patchtype = GetSRPatchType();
    a.SRpfcd = GetSRPatchChannelFindDifference();
    a.SRpfcf = GetSRPatchChannelFindFactor();
    a.denoisealias = GetSRDenoiseAlias();
    a.SRpdnv = GetSRPatchDenoiseMax();
    a.qualityalias = GetSRQualityAlias();
    a.gammaalias = GetSRGammaAlias();
    a.gammaadaptive = GetSRGammaAdaptive();
    a.gammaaliasps = GetSRGammaPatchStepping();
    a.symalias = GetSRSymmetryAlias();
    a.multiexp = GetSRMultiExponentAlias();
    a.subpixel = GetSRSubPixel();
    a.SRmse = GetSRPrecision();
    a.SReq = GetSRDenoise();
    a.SRbc = GetSRContours();
    a.SRpr = GetSRPrecisionBits();
    a.SRpmthd = GetSRPatchMethod();
    a.SRpmal = GetSRPatchMethodMetricAlias();
    a.searchtype = GetSRPatchSearch();
    a.colornorm = GetSRColorNorm();
    a.SRavg = GetSRPatchSoftness();
    a.SRrefl = GetSRReflections();
    a.SRrskp = GetSRReflectionSkip();
    a.SRpapr = GetSRPatchAllowPerReflection();
    a.SRpgpd = GetSRPatchGaussPyramid();
    a.SRpm = GetSRPatchMetric();
    a.metricrange = GetSRMultiExponentRange();
    a.SRpstp = GetSRPatchStepping();
    a.materialmask = GetSRMaterialMask();
    a.SRbps = GetSRBigPatternSizeMask();
    a.bpglobalstep = GetSRBigPatternGlobalStep();
    a.SRbpvh = GetSRBigPatternPixelVarMax();
    a.bpvlselect = GetSRBigPatternPixelVarMin();
    a.SRbppw = GetSRBigPatternPixelWeight();
    a.SRbpbw = GetSRBigPatternBaseWeight();
    a.SRbpbm = GetSRBigPatternBlendMode();
    a.SRbpty = GetSRBigPatternImageType();
    a.image = pImage;
    a.width = iWidth;
    a.height = iHeight;
    a.progressid = 28;
    a.sequenceMem = bVideo ? 1 : 0;
    a.recalcTable = bVideo && !bFirstFrame ? 0 : 1;
    a.splitmask = GetSRSplitMode();
    return a;
}
