#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <memory>
#include <vector>

#include "engine/kernels/mp_artistic_mandelbrot.h"
#include "engine/kernels/mp_balance.h"
#include "engine/kernels/mp_balancechroma.h"
#include "engine/kernels/mp_huetools.h"
#include "engine/kernels/mp_rgbtransform.h"
#include "engine/kernels/mp_color_intensity.h"
#include "engine/kernels/mp_colorharmonic.h"
#include "engine/kernels/mp_color_tone.h"
#include "engine/kernels/mp_denoise_average.h"
#include "engine/kernels/mp_denoise_gapfill.h"
#include "engine/kernels/mp_denoise_iterative.h"
#include "engine/kernels/mp_denoise_median.h"
#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/kernels/mp_denoise_variance.h"
#include "engine/kernels/mp_exposure_value.h"
#include "engine/kernels/mp_greyfilter.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/kernels/mp_vibrance.h"
#include "engine/kernels/mp_deblur_sr.h"
#include "engine/kernels/mp_enhance.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_gradient_localcontrast.h"
#include "engine/kernels/mp_gradientsharpen.h"
#include "engine/kernels/mp_kernelsharpen.h"
#include "engine/kernels/mp_kernelsharpen_rgb.h"
#include "engine/kernels/mp_localcontrast.h"
#include "engine/kernels/mp_localsharpen.h"
#include "engine/kernels/mp_nlm_lum.h"
#include "engine/kernels/mp_nlm_rgb_denoise.h"
#include "engine/kernels/mp_sr_hdsharpen.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

struct MaskedKernel {
    const char* name;
    Kernel run;
    int layerRow;
    int geometryRow;
    std::function<void(Params&)> tweak;
};

void PrintTo(const MaskedKernel& k, std::ostream* os) { *os << k.name; }

constexpr int kW = 64;
constexpr int kH = 48;

// Sliders at their middle, layer mode normal at full opacity, and one soft
// ellipse in the middle of the picture as the only shape.
void fill(Params& p, const MaskedKernel& k)
{
    p = Params{};
    p.lumr = 0.3333f;
    p.lumg = 0.3334f;
    p.lumb = 0.3333f;
    p.previewscalingfactor = 1.0f;
    for (int r = 0; r < 10; ++r) p.p[r][0] = 0.5f;
    p.p[k.layerRow][0] = 0.0f;
    p.p[k.layerRow][1] = 100.0f;
    float* set = p.p[k.geometryRow];
    for (int i = 0; i < MP_GEOMETRY_SETS * MP_GEOMETRY_VALUES; ++i) set[i] = 0.0f;
    const float ellipse[MP_GEOMETRY_VALUES] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int i = 0; i < MP_GEOMETRY_VALUES; ++i) set[i] = ellipse[i];
    if (k.tweak) k.tweak(p);
}

class GeometryFailure : public ::testing::TestWithParam<MaskedKernel> {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override { MP_SetGeometryAllocFailure(false); }
};

TEST_P(GeometryFailure, FailedMaskMemoryIsAnErrorAndLeavesTheDestination)
{
    const MaskedKernel& k = GetParam();
    std::vector<uint16_t> src = testutil::MakeRGB48(kW, kH, 7);
    const std::vector<uint16_t> before(src.size(), 12345);
    std::vector<uint16_t> dst = before;
    auto params = std::make_unique<Params>();

    fill(*params, k);
    MP_SetGeometryAllocFailure(true);
    EXPECT_EQ(k.run(kW, kH, src.data(), dst.data(), 48, 48, params.get()), MP_OUTOFMEMORY);
    MP_SetGeometryAllocFailure(false);
    EXPECT_EQ(dst, before) << "the destination was written although the masks could not be made";
    EXPECT_EQ(src, testutil::MakeRGB48(kW, kH, 7));

    // The same call with memory to spare works: the failure came from the masks.
    fill(*params, k);
    EXPECT_EQ(k.run(kW, kH, src.data(), dst.data(), 48, 48, params.get()), MP_SUCCESS);
    EXPECT_NE(dst, before);
}

void restoreOriginal(Params& p)
{
    p.p[0][0] = 1.0f;
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * float(i);
        p.p[1][2 * i + 1] = 1.0f;
    }
}

// A reference picture in the slot that the middle reference value selects.
void harmonicReference(Params& p)
{
    p.p[0][0] = 0.5f;
    const int32_t slot = MP_HARMONIC_FIRST_SLOT + 14;
    if (MP_GetTextureSlotData(slot) != nullptr) return;
    const std::vector<uint16_t> ref = testutil::MakeRGB48(50, 50, 3);
    if (MP_AllocTextureSlot(slot, 50, 50, 6, 0) == MP_SUCCESS)
        std::copy(ref.begin(), ref.end(), static_cast<uint16_t*>(MP_GetTextureSlotData(slot)));
}

void smallDeNoiseWindow(Params& p)
{
    p.p[0][0] = 0.04f;
    p.unit_kernel_multiplier = 1.0f;
}

// No layer row: row 1 holds the mean's share.
void halfMean(Params& p) { p.p[1][0] = 0.5f; }

void cheapFractal(Params& p)
{
    p.p[0][0] = 0.0f;  // fewest iterations
    p.p[5][0] = 0.0f;  // no anti-aliasing
}

void smallWindow(Params& p)
{
    p.p[0][0] = 0.01f;
    p.cpu_loopstep_mulitplier = 4.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(5, &p);
}

INSTANTIATE_TEST_SUITE_P(
    Kernels, GeometryFailure,
    ::testing::Values(MaskedKernel{"DeNoiseLumHD", MP_calcPixelDeNoiseLumHD, 3, 4, nullptr},
                      MaskedKernel{"DeNoiseLumIterHD", MP_calcPixelDeNoiseLumIterHD, 4, 5, nullptr},
                      MaskedKernel{"HDLumSharpen", MP_calcPixelHDLumSharpen, 3, 4, nullptr},
                      MaskedKernel{"MaskDeNoiseLumHD", MP_calcPixelMaskDeNoiseLumHD, 8, 9, nullptr},
                      MaskedKernel{"MaskHDLumSharpen", MP_calcPixelMaskHDLumSharpen, 8, 9, nullptr},
                      MaskedKernel{"ColorIntensity", MP_calcPixelColorIntensity, 2, 3, nullptr},
                      MaskedKernel{"ColorVibrance", MP_calcPixelColorVibrance, 2, 3, nullptr},
                      MaskedKernel{"SmartColorVibrance", MP_calcPixelSmartColorVibrance, 2, 3, nullptr},
                      MaskedKernel{"RedEyes", MP_calcPixelRedEyes, 1, 2, nullptr},
                      MaskedKernel{"Greyscale", MP_calcPixelGreyscale, 6, 7, nullptr},
                      MaskedKernel{"ColorFilter", MP_calcPixelColorFilter, 3, 4, nullptr},
                      MaskedKernel{"ColorHarmonic", MP_calcPixelColorHarmonic, 7, 8, harmonicReference},
                      MaskedKernel{"GradationLagrange", MP_calcPixelGradationLagrange, 1, 2, nullptr},
                      MaskedKernel{"LogGradationLagrange", MP_calcPixelLogGradationLagrange, 1, 2, nullptr},
                      MaskedKernel{"KernelSharpen", MP_calcPixelKernelSharpen, 7, 8, nullptr},
                      MaskedKernel{"KernelRGBSharpen", MP_calcPixelKernelRGBSharpen, 7, 8, nullptr},
                      MaskedKernel{"SRKernelRGBSharpen", MP_SR_calcKernelRGBSharpen, 7, 8, nullptr},
                      MaskedKernel{"LocalKernelSharpen", MP_calcPixelLocalKernelSharpen, 4, 5, nullptr},
                      MaskedKernel{"SRLocalKernelSharpen", MP_SR_calcLocalKernelSharpen, 4, 5, nullptr},
                      MaskedKernel{"GradientSharpen", MP_calcPixelGradientSharpen, 6, 7, nullptr},
                      MaskedKernel{"DeNoiseHD", MP_calcPixelDeNoiseHD, 3, 4, nullptr},
                      MaskedKernel{"SRHDSharpen", MP_SR_calcHDSharpen, 3, 4, nullptr},
                      MaskedKernel{"Mandelbrot", MP_calcPixelMandelbrot, 8, 9, cheapFractal},
                      MaskedKernel{"LightShadow", MP_calcPixelLightShadow, 4, 5, nullptr},
                      MaskedKernel{"ColorLightShadow", MP_calcPixelColorLightShadow, 2, 3, nullptr},
                      MaskedKernel{"ExposureValue", MP_calcPixelExposureValue, 2, 3, nullptr},
                      MaskedKernel{"BalanceShadowLight", MP_calcPixelBalanceShadowLight, 2, 3, nullptr},
                      MaskedKernel{"BalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight, 6, 7, nullptr},
                      MaskedKernel{"ColorTemperature", MP_calcPixelColorTemperature, 2, 3, nullptr},
                      MaskedKernel{"ColorTint", MP_calcPixelColorTint, 2, 3, nullptr},
                      MaskedKernel{"ColorMix", MP_calcPixelColorMix, 2, 3, nullptr},
                      MaskedKernel{"OriginalBlend", MP_calcPixelOriginalBlend, 2, 3, restoreOriginal},
                      MaskedKernel{"LocalWhitebalance", MP_calcPixelLocalWhitebalance, 2, 3, smallWindow},
                      MaskedKernel{"Enhance", MP_calcPixelEnhance, 4, 5, smallWindow},
                      MaskedKernel{"ColorEnhance", MP_calcPixelColorEnhance, 4, 5, smallWindow},
                      MaskedKernel{"ArtworkEnhance", MP_calcPixelArtworkEnhance, 2, 3, smallWindow},
                      MaskedKernel{"LocalContrast", MP_calcPixelLocalContrast, 3, 4, nullptr},
                      MaskedKernel{"MaskLocalContrast", MP_calcPixelMaskLocalContrast, 8, 9, nullptr},
                      MaskedKernel{"GradientHDSharpen", MP_calcPixelGradientHDSharpen, 5, 6, nullptr},
                      MaskedKernel{"GradientSoften", MP_calcPixelGradientSoften, 5, 6, nullptr},
                      MaskedKernel{"DeNoiseMinMax", MP_calcPixelDeNoiseMinMax, 2, 3, nullptr},
                      MaskedKernel{"DeNoiseAverage", MP_calcPixelDeNoiseAverage, 2, 3, nullptr},
                      MaskedKernel{"SubDeNoiseAverage", MP_calcPixelSubDeNoiseAverage, 1, 2, halfMean},
                      MaskedKernel{"DeNoiseMedian", MP_calcPixelDeNoiseMedian, 2, 3, nullptr},
                      MaskedKernel{"DeNoiseVariance", MP_calcPixelDeNoiseVariance, 3, 4, smallDeNoiseWindow},
                      MaskedKernel{"DeNoiseGapfill", MP_calcPixelDeNoiseGapfill, 4, 5, nullptr},
                      MaskedKernel{"DeNoiseIterative", MP_calcPixelDeNoiseIterative, 4, 5, smallDeNoiseWindow},
                      MaskedKernel{"RGBTransform", MP_calcPixelRGBTransform, 9, 10, nullptr},
                      MaskedKernel{"WeighedRGB", MP_calcPixelWeighedRGB, 3, 4, nullptr},
                      MaskedKernel{"HSL", MP_calcPixelHSL, 4, 5, nullptr},
                      MaskedKernel{"AdjustHSL", MP_calcPixelAdjustHSL, 5, 6, nullptr},
                      MaskedKernel{"HueShift", MP_calcPixelHueShift, 6, 7, nullptr},
                      MaskedKernel{"HueExpose", MP_calcPixelHueExpose, 6, 7, nullptr},
                      MaskedKernel{"percentbwpoint", MP_calcPixelpercentbwpoint, 3, 4, nullptr},
                      MaskedKernel{"BalanceChroma", MP_calcPixelBalanceChroma, 3, 4, nullptr}),
    [](const ::testing::TestParamInfo<MaskedKernel>& info) { return std::string(info.param.name); });

}  // namespace
