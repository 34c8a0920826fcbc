#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ostream>
#include <memory>
#include <vector>

#include "engine/kernels/mp_artistic_mandelbrot.h"
#include "engine/kernels/mp_artistic_pixel.h"
#include "engine/kernels/mp_balance.h"
#include "engine/kernels/mp_basictools.h"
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
#include "engine/kernels/mp_exposure_composites.h"
#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_exposure_value.h"
#include "engine/kernels/mp_weighedbw.h"
#include "engine/kernels/mp_geometry_remap.h"
#include "engine/kernels/mp_greyfilter.h"
#include "engine/kernels/mp_highlightprotect.h"
#include "engine/kernels/mp_highlightrecover.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/kernels/mp_vibrance.h"
#include "engine/kernels/mp_channelcolor.h"
#include "engine/kernels/mp_channelcurves.h"
#include "engine/kernels/mp_colorlooks.h"
#include "engine/kernels/mp_huepalette.h"
#include "engine/kernels/mp_tonekernels.h"
#include "engine/kernels/mp_deblur_sr.h"
#include "engine/kernels/mp_enhance.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_gradient_localcontrast.h"
#include "engine/kernels/mp_gradientsharpen.h"
#include "engine/kernels/mp_grain.h"
#include "engine/kernels/mp_kernelsharpen.h"
#include "engine/kernels/mp_kernelsharpen_rgb.h"
#include "engine/kernels/mp_localcontrast.h"
#include "engine/kernels/mp_localsharpen.h"
#include "engine/kernels/mp_luminancecontrast.h"
#include "engine/kernels/mp_nlm_lum.h"
#include "engine/kernels/mp_nlm_rgb_denoise.h"
#include "engine/kernels/mp_softastrodetail.h"
#include "engine/kernels/mp_softborderlight.h"
#include "engine/kernels/mp_softcontour.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/kernels/mp_softdetail.h"
#include "engine/kernels/mp_softrgbcontrast.h"
#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/kernels/mp_sr_hdsharpen.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/kernels/mp_rangesharpen.h"
#include "engine/kernels/mp_subsharpen.h"
#include "engine/kernels/mp_morphology.h"
#include "engine/kernels/mp_doppler.h"
#include "engine/kernels/mp_ditherfs.h"
#include "engine/kernels/mp_removeartifacts.h"
#include "engine/kernels/mp_bokeh.h"
#include "engine/kernels/mp_centerlight.h"
#include "engine/kernels/mp_focus.h"
#include "engine/kernels/mp_tilt.h"
#include "engine/kernels/mp_vignette.h"
#include "engine/kernels/mp_dirblur.h"
#include "engine/kernels/mp_relieflight.h"
#include "engine/kernels/mp_warp.h"
#include "engine/kernels/mp_polygonize.h"
#include "engine/kernels/mp_stylelooks.h"
#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/painting/mp_painting.h"
#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/light/mp_glow.h"
#include "engine/kernels/mp_artistic_texture.h"
#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/painting/mp_drawing.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_kernelprops.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace geometry_failure_test {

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
    // The next suite's start-up clears the slots without freeing them.
    static void TearDownTestSuite() { MP_FreeAllTextureSlots(); }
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

// A synthetic grain picture in the first grain slot.
void grainTexture(Params& p)
{
    p.p[0][0] = 0.0f;  // "Typ" of the first slot
    if (MP_GetTextureSlotData(MP_ANALOG_GRAIN_FIRST_SLOT) != nullptr) return;
    const std::vector<uint16_t> tex = testutil::MakeRGB48(16, 16, 5);
    if (MP_AllocTextureSlot(MP_ANALOG_GRAIN_FIRST_SLOT, 16, 16, 6, 0) == MP_SUCCESS)
        std::copy(tex.begin(), tex.end(), static_cast<uint16_t*>(MP_GetTextureSlotData(MP_ANALOG_GRAIN_FIRST_SLOT)));
}

int32_t gaussAura4(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p)
{
    return MP_calcPixelGaussAura(4, w, h, s, d, sb, db, p);
}

void smallWindow(Params& p)
{
    p.p[0][0] = 0.01f;
    p.cpu_loopstep_mulitplier = 4.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(5, &p);
}

// A rising curve in rows 0..2 (rows the masked kernels read as curves).
void curves(Params& p)
{
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 6; ++i) {
            p.p[r][2 * i] = 0.2f * float(i);
            p.p[r][2 * i + 1] = 0.1f + 0.15f * float(i);
        }
}

// A rising curve in row 0 and a colour in row 1.
void keyed(Params& p)
{
    curves(p);
    for (int i = 0; i < 12; ++i) p.p[1][i] = 0.0f;
    p.p[1][2] = 1.0f;
    p.p[1][3] = 0.2f;
}

void blackWhiteWindow(Params& p)
{
    curves(p);
    p.p[0][0] = 0.01f;
    MP_calcKernelWidths(5, &p);
}

// A relief picture in the glass texture slot.
void glassTexture(Params&)
{
    if (MP_GetTextureSlotData(kGlassTextureSlot) != nullptr) return;
    const std::vector<uint16_t> relief = testutil::MakeRGB48(16, 16, 5);
    if (MP_AllocTextureSlot(kGlassTextureSlot, 16, 16, 6, 0) == MP_SUCCESS)
        std::copy(relief.begin(), relief.end(), static_cast<uint16_t*>(MP_GetTextureSlotData(kGlassTextureSlot)));
}

void mirrorLeft(Params& p) { p.p[0][0] = 0.0f; }

// Small blur windows for the focus and tilt-shift walks.
void smallBlur(Params& p)
{
    p.p[0][0] = 0.01f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 1000.0f;
    p.loopstep = 1;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(5, &p);
}

// A synthetic round aperture in the slot that the middle texture value selects.
void aperture(Params&, int32_t slot)
{
    if (MP_GetTextureSlotData(slot) != nullptr) return;
    const int n = 15;
    std::vector<uint16_t> tex(size_t(n) * n * 3, 0);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if ((x - 7) * (x - 7) + (y - 7) * (y - 7) <= 49) tex[(size_t(y) * n + x) * 3 + 1] = 65535;
    if (MP_AllocTextureSlot(slot, n, n, 6, 0) == MP_SUCCESS)
        std::copy(tex.begin(), tex.end(), static_cast<uint16_t*>(MP_GetTextureSlotData(slot)));
}
void bokehAperture(Params& p) { aperture(p, MP_BokehSlot(0.5f)); }
void bokehLightAperture(Params& p) { aperture(p, MP_BokehLightSlot(0.5f)); }

void zoomOut(Params& p)
{
    p.p[0][0] = 0.9f;
    p.p[4][0] = 0.5f;
    p.p[4][1] = 0.5f;
}

// A small synthetic texture in the first slot of the kernel's set.
template <const char* Key>
void plantedTexture(Params& p)
{
    p.p[0][0] = 0.0f;
    const MP_TextureSlotSet* set = MP_FindTextureSet(Key);
    if (set != nullptr && MP_GetTextureSlotData(set->base) == nullptr) texturetest::plantSet(Key, 0, 24, 20);
}
constexpr char kToneKey[] = "MP_calcPixelStructureTone";
constexpr char kLightKey[] = "MP_calcPixelStructureLight";
constexpr char kGlowKey[] = "MP_calcPixelStructureGlow";
constexpr char kBorderKey[] = "MP_calcPixelLightBorder";
constexpr char kFaultKey[] = "MP_calcPixelFaultExposure";
constexpr char kWindowKey[] = "MP_calcPixelLightWindow";
constexpr char kLaserKey[] = "MP_calcPixelStructureLaser";
constexpr char kSpotKey[] = "MP_calcPixelStructureSpot";
constexpr char kFireworkKey[] = "MP_calcPixelStructureFirework";

// The spot needs a light colour to show.
constexpr char kMoonKey[] = "MP_calcPixelMoon";
void spotTexture(Params& p)
{
    plantedTexture<kSpotKey>(p);
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
}

// Synthetic textures in the slots the texture kernels read at slider 0.
void plantOnce(int32_t slot, int w, int h, int32_t bytes)
{
    if (MP_GetTextureSlotData(slot) == nullptr) texturetest::plantSlot(slot, w, h, bytes, texturetest::blob(w, h));
}
void themeTexture(Params& p)
{
    p.p[0][0] = 0.0f;
    plantOnce(MP_THEME_MOSAIC_FIRST_SLOT, 60, 60, MP_TEXEL_RGB16);
}
void bubbleTextures(Params&)
{
    for (int32_t i = 0; i < MP_BUBBLE_TEXTURES; ++i) plantOnce(MP_BUBBLE_FIRST_SLOT + i, 16 + 4 * i, 20, MP_TEXEL_RGB16);
}
void cubeTexture(Params&) { plantOnce(MP_CUBE_TEXTURE_SLOT, 50, 512, MP_TEXEL_RGB16); }
template <int32_t Slot>
void overlayTexture(Params& p)
{
    p.p[0][0] = 0.0f;
    plantOnce(Slot, 24, 20, MP_TEXEL_RGB8);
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
                      MaskedKernel{"ColorGradation", MP_calcPixelColorGradation, 3, 4, curves},
                      MaskedKernel{"LogColorGradation", MP_calcPixelLogColorGradation, 3, 4, curves},
                      MaskedKernel{"AdjustLuminance", MP_calcPixelAdjustLuminance, 8, 9, nullptr},
                      MaskedKernel{"BleachBypass", MP_calcPixelBleachBypass, 3, 4, nullptr},
                      MaskedKernel{"SinCity", MP_calcPixelSinCity, 2, 3, keyed},
                      MaskedKernel{"InvSinCity", MP_calcPixelInvSinCity, 2, 3, keyed},
                      MaskedKernel{"Negative", MP_calcPixelNegative, 0, 1, nullptr},
                      MaskedKernel{"Sepia", MP_calcPixelSepia, 2, 3, keyed},
                      MaskedKernel{"GammaColor", MP_calcPixelGammaColor, 3, 4, nullptr},
                      MaskedKernel{"SigmoidColor", MP_calcPixelSigmoidColor, 6, 7, nullptr},
                      MaskedKernel{"ColorPalette", MP_calcPixelColorPalette, 8, 9, nullptr},
                      MaskedKernel{"ColorSpectrum", MP_calcPixelColorSpectrum, 8, 9, nullptr},
                      MaskedKernel{"ColorBalance", MP_calcPixelColorBalance, 3, 4, nullptr},
                      MaskedKernel{"ColorExchange", MP_calcPixelColorExchange, 3, 4, nullptr},
                      MaskedKernel{"ChromaticZoom", MP_calcPixelChromaticZoom, 5, 6, zoomOut},
                      MaskedKernel{"AddGrain", MP_calcPixelAddGrain, 3, 4, nullptr},
                      MaskedKernel{"FractalGrain", MP_calcPixelFractalGrain, 4, 5, nullptr},
                      MaskedKernel{"FractalHSVGrain", MP_calcPixelFractalHSVGrain, 4, 5, nullptr},
                      MaskedKernel{"FractalHSLGrain", MP_calcPixelFractalHSLGrain, 4, 5, nullptr},
                      MaskedKernel{"AnalogGrain", MP_calcPixelAnalogGrain, 6, 7, grainTexture},
                      MaskedKernel{"AnalogHSVGrain", MP_calcPixelAnalogHSVGrain, 6, 7, grainTexture},
                      MaskedKernel{"AnalogHSLGrain", MP_calcPixelAnalogHSLGrain, 6, 7, grainTexture},
                      MaskedKernel{"GaussSmooth", MP_calcPixelGaussSmooth, 1, 2, nullptr},
                      MaskedKernel{"GaussSaturationSmooth", MP_calcPixelGaussSaturationSmooth, 1, 2, nullptr},
                      MaskedKernel{"GaussAura", gaussAura4, 3, 4, nullptr},
                      MaskedKernel{"ReduceVignette", MP_calcPixelReduceVignette, 2, 3, nullptr},
                      MaskedKernel{"NeonLight", MP_calcPixelNeonLight, 4, 5, nullptr},
                      MaskedKernel{"BasicTools", MP_calcPixelBasicTools, 4, 5, nullptr},
                      MaskedKernel{"SoftContrast", MP_calcPixelSoftContrast, 3, 4, nullptr},
                      MaskedKernel{"SoftDetail", MP_calcPixelSoftDetail, 3, 4, nullptr},
                      MaskedKernel{"HighlightRecover", MP_calcPixelHighlightRecover, 3, 4, nullptr},
                      MaskedKernel{"HighlightProtect", MP_calcPixelHighlightProtect, 3, 4, nullptr},
                      MaskedKernel{"LuminanceContrast", MP_calcPixelLuminanceContrast, 4, 5, nullptr},
                      MaskedKernel{"SoftAstroDetail", MP_calcPixelSoftAstroDetail, 2, 3, nullptr},
                      MaskedKernel{"SoftContour", MP_calcPixelSoftContour, 3, 4, nullptr},
                      MaskedKernel{"SoftRGBContrast", MP_calcPixelSoftRGBContrast, 3, 4, nullptr},
                      MaskedKernel{"SoftBorderlight", MP_calcPixelSoftBorderlight, 7, 8, nullptr},
                      MaskedKernel{"Posterize", MP_calcPixelPosterize, 1, 2, nullptr},
                      MaskedKernel{"Popart", MP_calcPixelPopart, 5, 6, nullptr},
                      MaskedKernel{"Psycho", MP_calcPixelPsycho, 4, 5, curves},
                      MaskedKernel{"ColorSolarize", MP_calcPixelColorSolarize, 1, 2, nullptr},
                      MaskedKernel{"BlackWhite", MP_calcPixelBlackWhite, 3, 4, blackWhiteWindow},
                      MaskedKernel{"Border", MP_calcPixelBorder, 3, 4, nullptr},
                      MaskedKernel{"UnderWater", MP_calcPixelUnderWater, 1, 2, nullptr},
                      MaskedKernel{"C64", MP_calcPixelC64, 1, 2, nullptr},
                      MaskedKernel{"Halftone", MP_calcPixelHalftone, 3, 4, nullptr},
                      MaskedKernel{"Pointilize", MP_calcPixelPointilize, 2, 3, nullptr},
                      MaskedKernel{"Rotate", MP_calcPixelRotate, 4, 5, nullptr},
                      MaskedKernel{"Horizon", MP_calcPixelHorizon, 3, 4, nullptr},
                      MaskedKernel{"Twirl", MP_calcPixelTwirl, 4, 5, nullptr},
                      MaskedKernel{"LensCorrection", MP_calcPixelLensCorrection, 2, 3, nullptr},
                      MaskedKernel{"ChromaticMove", MP_calcPixelChromaticMove, 5, 6, nullptr},
                      MaskedKernel{"WaveDistort", MP_calcPixelWaveDistort, 6, 7, nullptr},
                      MaskedKernel{"Dissolve", MP_calcPixelDissolve, 3, 4, nullptr},
                      MaskedKernel{"Trapez", MP_calcPixelTrapez, 4, 5, nullptr},
                      MaskedKernel{"Perspective", MP_calcPixelPerspective, 4, 5, nullptr},
                      MaskedKernel{"Scissor", MP_calcPixelScissor, 4, 5, nullptr},
                      MaskedKernel{"Stretch", MP_calcPixelStretch, 4, 5, nullptr},
                      MaskedKernel{"AddFrame", MP_calcPixelAddFrame, 2, 3, nullptr},
                      MaskedKernel{"Offset", MP_calcPixelOffset, 2, 3, nullptr},
                      MaskedKernel{"Magnet", MP_calcPixelMagnet, 4, 5, nullptr},
                      MaskedKernel{"Airbag", MP_calcPixelAirbag, 3, 4, nullptr},
                      MaskedKernel{"GlasStruct", MP_calcPixelGlasStruct, 3, 4, glassTexture},
                      MaskedKernel{"HorMirror", MP_calcPixelHorMirror, 2, 3, mirrorLeft},
                      MaskedKernel{"VerMirror", MP_calcPixelVerMirror, 2, 3, mirrorLeft},
                      MaskedKernel{"RGBTransform", MP_calcPixelRGBTransform, 9, 10, nullptr},
                      MaskedKernel{"WeighedRGB", MP_calcPixelWeighedRGB, 3, 4, nullptr},
                      MaskedKernel{"HSL", MP_calcPixelHSL, 4, 5, nullptr},
                      MaskedKernel{"AdjustHSL", MP_calcPixelAdjustHSL, 5, 6, nullptr},
                      MaskedKernel{"HueShift", MP_calcPixelHueShift, 6, 7, nullptr},
                      MaskedKernel{"HueExpose", MP_calcPixelHueExpose, 6, 7, nullptr},
                      MaskedKernel{"percentbwpoint", MP_calcPixelpercentbwpoint, 3, 4, nullptr},
                      MaskedKernel{"BalanceChroma", MP_calcPixelBalanceChroma, 3, 4, nullptr},
                      MaskedKernel{"WeighedBW", MP_calcPixelWeighedBW, 1, 2, nullptr},
                      MaskedKernel{"HalfWeighedBW", MP_calcPixelHalfWeighedBW, 1, 2, nullptr},
                      MaskedKernel{"DynamicLuminance", MP_calcPixelDynamicLuminance, 2, 3, nullptr},
                      MaskedKernel{"DoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance, 2, 3, nullptr},
                      MaskedKernel{"HistogramEqualize", MP_calcPixelHistogramEqualize, 1, 2, nullptr},
                      MaskedKernel{"ReduceFog", MP_calcPixelReduceFog, 1, 2, nullptr},
                      MaskedKernel{"FlattenLuminance", MP_calcPixelFlattenLuminance, 4, 5, nullptr},
                      MaskedKernel{"AutoRGBTransform", MP_calcPixelAutoRGBTransform, 2, 3, nullptr},
                      MaskedKernel{"Whitebalance", MP_calcPixelWhitebalance, 1, 2, nullptr},
                      MaskedKernel{"BWcorrection", MP_calcPixelBWcorrection, 8, 9, nullptr},
                      MaskedKernel{"ToneCalibrate", MP_calcPixelToneCalibrate, 7, 8, nullptr},
                      MaskedKernel{"Polfilter", MP_calcPixelPolfilter, 3, 4, nullptr},
                      MaskedKernel{"Pastell", MP_calcPixelPastell, 3, 4, nullptr},
                      MaskedKernel{"Kaleidoskop", MP_calcPixelKaleidoskop, 5, 6, nullptr},
                      MaskedKernel{"Sharpen", MP_calcPixelSharpen, 2, 3, nullptr},
                      MaskedKernel{"SubSharpen", MP_calcPixelSubSharpen, 1, 2, halfMean},
                      MaskedKernel{"Erode", MP_calcPixelErode, 3, 4, nullptr},
                      MaskedKernel{"Dilate", MP_calcPixelDilate, 3, 4, nullptr},
                      MaskedKernel{"Doppler", MP_calcPixelDoppler, 3, 4, nullptr},
                      MaskedKernel{"DitherFS", MP_calcPixelDitherFS, 1, 2, nullptr},
                      MaskedKernel{"RemoveArtifacts", MP_calcPixelRemoveArtifacts, 3, 4, nullptr},
                      MaskedKernel{"ImageBloom", MP_calcPixelImageBloom, 4, 5, nullptr},
                      MaskedKernel{"DeNoiseBanding", MP_calcPixelDeNoiseBanding, 3, 4, nullptr},
                      MaskedKernel{"DeNoiseColor", MP_calcPixelDeNoiseColor, 3, 4, nullptr},
                      MaskedKernel{"DeNoiseFlatten", MP_calcPixelDeNoiseFlatten, 3, 4, nullptr},
                      MaskedKernel{"DeNoiseRecover", MP_calcPixelDeNoiseRecover, 3, 4, nullptr},
                      MaskedKernel{"ColorSmooth", MP_calcPixelColorSmooth, 3, 4, nullptr},
                      MaskedKernel{"SkySmooth", MP_calcPixelSkySmooth, 3, 4, nullptr},
                      MaskedKernel{"ImageSmooth", MP_calcPixelImageSmooth, 3, 4, nullptr},
                      MaskedKernel{"ChannelSmooth", MP_calcPixelChannelSmooth, 4, 5, nullptr},
                      MaskedKernel{"ChromaticAberration", MP_calcPixelChromaticAberration, 2, 3, nullptr},
                      MaskedKernel{"VeilingGlare", MP_calcPixelVeilingGlare, 3, 4, nullptr},
                      MaskedKernel{"LocalContour", MP_calcPixelLocalContour, 3, 4, nullptr},
                      MaskedKernel{"ColorContrast", MP_calcPixelColorContrast, 3, 4, nullptr},
                      MaskedKernel{"ColorClouds", MP_calcPixelColorClouds, 3, 4, nullptr},
                      MaskedKernel{"Focus", MP_calcPixelFocus, 3, 4, smallBlur},
                      MaskedKernel{"CenterLight", MP_calcPixelCenterLight, 4, 5, nullptr},
                      MaskedKernel{"Vignette", MP_calcPixelVignette, 5, 6, nullptr},
                      MaskedKernel{"TiltShift", MP_calcPixelTiltShift, 4, 5, smallBlur},
                      MaskedKernel{"TiltColor", MP_calcPixelTiltColor, 4, 5, nullptr},
                      MaskedKernel{"TiltGamma", MP_calcPixelTiltGamma, 3, 4, nullptr},
                      MaskedKernel{"BokehBlur", MP_calcPixelBokehBlur, 6, 7, bokehAperture},
                      MaskedKernel{"BokehLight", MP_calcPixelBokehLight, 6, 7, bokehLightAperture},
                      MaskedKernel{"LightTuner", MP_calcPixelLightTuner, 3, 4, nullptr},
                      MaskedKernel{"WaxPaint", MP_calcPixelWaxPaint, 3, 4, nullptr},
                      MaskedKernel{"Plastics", MP_calcPixelPlastics, 3, 4, nullptr},
                      MaskedKernel{"SoftRelief", MP_calcPixelSoftRelief, 6, 7, nullptr},
                      MaskedKernel{"AddReflector", MP_calcPixelAddReflector, 2, 3, nullptr},
                      MaskedKernel{"Warp", MP_calcPixelWarp, 4, 5, nullptr},
                      MaskedKernel{"DirBlur", MP_calcPixelDirBlur, 3, 4, nullptr},
                      MaskedKernel{"HorBlur", MP_calcPixelHorBlur, 3, 4, nullptr},
                      MaskedKernel{"VerBlur", MP_calcPixelVerBlur, 3, 4, nullptr},
                      MaskedKernel{"DirSharpen", MP_calcPixelDirSharpen, 3, 4, nullptr},
                      MaskedKernel{"RadialBlur", MP_calcPixelRadialBlur, 2, 3, nullptr},
                      MaskedKernel{"StructureTone", MP_calcPixelStructureTone, 8, 9, plantedTexture<kToneKey>},
                      MaskedKernel{"StructureLight", MP_calcPixelStructureLight, 6, 7, plantedTexture<kLightKey>},
                      MaskedKernel{"StructureGlow", MP_calcPixelStructureGlow, 8, 9, plantedTexture<kGlowKey>},
                      MaskedKernel{"LightBorder", MP_calcPixelLightBorder, 8, 9, plantedTexture<kBorderKey>},
                      MaskedKernel{"FaultExposure", MP_calcPixelFaultExposure, 8, 9, plantedTexture<kFaultKey>},
                      MaskedKernel{"LightWindow", MP_calcPixelLightWindow, 6, 7, plantedTexture<kWindowKey>},
                      MaskedKernel{"StructureLaser", MP_calcPixelStructureLaser, 8, 9, plantedTexture<kLaserKey>},
                      MaskedKernel{"StructureSpot", MP_calcPixelStructureSpot, 7, 8, spotTexture},
                      MaskedKernel{"StructureFirework", MP_calcPixelStructureFirework, 8, 9,
                                   plantedTexture<kFireworkKey>},
                      MaskedKernel{"Daytime", MP_calcPixelDaytime, 2, 3, nullptr},
                      MaskedKernel{"Yeartime", MP_calcPixelYeartime, 1, 2, nullptr},
                      MaskedKernel{"Flash", MP_calcPixelFlash, 8, 9, nullptr},
                      MaskedKernel{"Stars", MP_calcPixelStars, 5, 6, nullptr},
                      MaskedKernel{"Moon", MP_calcPixelMoon, 6, 7, plantedTexture<kMoonKey>},
                      MaskedKernel{"LensFlare", MP_calcPixelLensFlare, 7, 8, nullptr},
                      MaskedKernel{"LensGlow", MP_calcPixelLensGlow, 7, 8, nullptr}),
    [](const ::testing::TestParamInfo<MaskedKernel>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Looks, GeometryFailure,
    ::testing::Values(MaskedKernel{"StyleButtercream", MP_calcPixelStyleButtercream, 4, 5, nullptr},
                      MaskedKernel{"StyleHolga", MP_calcPixelStyleHolga, 4, 5, nullptr},
                      MaskedKernel{"StyleOrton", MP_calcPixelStyleOrton, 3, 4, nullptr},
                      MaskedKernel{"StyleLomo", MP_calcPixelStyleLomo, 4, 5, nullptr},
                      MaskedKernel{"StyleDragan", MP_calcPixelStyleDragan, 4, 5, nullptr},
                      MaskedKernel{"StyleLithPrint", MP_calcPixelStyleLithPrint, 4, 5, nullptr},
                      MaskedKernel{"StyleInfrared", MP_calcPixelStyleInfrared, 3, 4, nullptr},
                      MaskedKernel{"StyleHighKey", MP_calcPixelStyleHighKey, 5, 6, nullptr},
                      MaskedKernel{"StyleLowKey", MP_calcPixelStyleLowKey, 4, 5, nullptr},
                      MaskedKernel{"StyleCross", MP_calcPixelStyleCross, 6, 7, nullptr},
                      MaskedKernel{"StyleIndianSummer", MP_calcPixelStyleIndianSummer, 5, 6, nullptr},
                      MaskedKernel{"Aging", MP_calcPixelAging, 3, 4, nullptr},
                      MaskedKernel{"Polygonize", MP_calcPixelPolygonize, 8, 9, nullptr},
                      MaskedKernel{"FotoMosaik", MP_calcPixelFotoMosaik, 3, 4, nullptr},
                      MaskedKernel{"ThemeMosaik", MP_calcPixelThemeMosaik, 3, 4, themeTexture},
                      MaskedKernel{"Bubble", MP_calcPixelBubble, 3, 4, nullptr},
                      MaskedKernel{"AirBubbles", MP_calcPixelAirBubbles, 5, 6, bubbleTextures},
                      MaskedKernel{"SoapBubbles", MP_calcPixelSoapBubbles, 5, 6, bubbleTextures},
                      MaskedKernel{"Cubify", MP_calcPixelCubify, 4, 5, cubeTexture},
                      MaskedKernel{"Ornament", MP_calcPixelOrnament, 8, 9, nullptr},
                      MaskedKernel{"Flags", MP_calcPixelFlags, 2, 3, overlayTexture<MP_FLAG_FIRST_SLOT>},
                      MaskedKernel{"Motiv", MP_calcPixelMotiv, 2, 3, overlayTexture<MP_MOTIV_FIRST_SLOT>},
                      MaskedKernel{"HWMotiv", MP_calcPixelHWMotiv, 2, 3, overlayTexture<MP_HWMOTIV_FIRST_SLOT>}),
    [](const ::testing::TestParamInfo<MaskedKernel>& info) { return std::string(info.param.name); });

class OutsideTheShapes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    static void TearDownTestSuite() { MP_FreeAllTextureSlots(); }
    void SetUp() override { MP_InitValues(4); }
};

// A pixel the shapes leave out (here one shape of opacity 0 leaves out every
// pixel) is written like every other pixel of the blend: the source on the
// 0..1 scale and back, truncated. 257 comes out as 256; 513 and 65535 stay.
TEST_F(OutsideTheShapes, PixelsOfGeometryOpacityZeroTakeTheUnitRoundTrip)
{
    const MaskedKernel kernels[] = {
        {"GaussSmooth", MP_calcPixelGaussSmooth, 1, 2, nullptr},
        {"GaussSaturationSmooth", MP_calcPixelGaussSaturationSmooth, 1, 2, nullptr},
        // The closing black/white point runs under the same shape and
        // round-trips every pixel once more.
        {"GaussAura", gaussAura4, 3, 4, nullptr},
        {"ReduceVignette", MP_calcPixelReduceVignette, 2, 3, nullptr},
        {"NeonLight", MP_calcPixelNeonLight, 4, 5, nullptr},
        {"AddGrain", MP_calcPixelAddGrain, 3, 4, nullptr},
        {"FractalGrain", MP_calcPixelFractalGrain, 4, 5, nullptr},
        {"FractalHSVGrain", MP_calcPixelFractalHSVGrain, 4, 5, nullptr},
        {"FractalHSLGrain", MP_calcPixelFractalHSLGrain, 4, 5, nullptr},
        {"AnalogGrain", MP_calcPixelAnalogGrain, 6, 7, grainTexture},
        {"AnalogHSVGrain", MP_calcPixelAnalogHSVGrain, 6, 7, grainTexture},
        {"AnalogHSLGrain", MP_calcPixelAnalogHSLGrain, 6, 7, grainTexture},
    };
    constexpr int w = 6, h = 1;
    std::vector<uint16_t> src;
    for (int x = 0; x < w; ++x) src.insert(src.end(), {257, 513, 65535});
    std::vector<uint16_t> expected;
    for (int x = 0; x < w; ++x) expected.insert(expected.end(), {256, 513, 65535});
    for (const MaskedKernel& k : kernels) {
        auto params = std::make_unique<Params>();
        fill(*params, k);
        const float none[MP_GEOMETRY_VALUES] = {1.0f, 1.0f, 1.0f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f};
        std::copy(std::begin(none), std::end(none), params->p[k.geometryRow]);
        std::vector<uint16_t> in = src, dst(src.size(), 7);
        ASSERT_EQ(k.run(w, h, in.data(), dst.data(), 6, 6, params.get()), MP_SUCCESS) << k.name;
        EXPECT_EQ(dst, expected) << k.name;
        // In place the same.
        fill(*params, k);
        std::copy(std::begin(none), std::end(none), params->p[k.geometryRow]);
        ASSERT_EQ(k.run(w, h, in.data(), in.data(), 6, 6, params.get()), MP_SUCCESS) << k.name;
        EXPECT_EQ(in, expected) << k.name << " in place";
    }
}

// A full-size snow texture and a fog texture in the slots the sliders choose.
void snowTexture(Params& p)
{
    p.p[2][0] = 1.0f;
    if (MP_GetTextureSlotData(MP_SNOW_SLOT) == nullptr)
        texturetest::plantSlot(MP_SNOW_SLOT, 576, 640, MP_TEXEL_RGB16, texturetest::blob(64, 64));
}
void fogTexture(Params& p)
{
    const int32_t slot = MP_ChooseTextureSlot(p.p[0][0], MP_FOG_FIRST_SLOT, MP_FOG_SLOT_STEPS);
    if (MP_GetTextureSlotData(slot) == nullptr) texturetest::plantSlot(slot, 32, 32, MP_TEXEL_RGB8, texturetest::blob(32, 32));
    p.p[5][2] = p.p[5][3] = p.p[5][4] = 1.0f;
}
void auroraLine(Params& p)
{
    p.p[4][1] = 0.6f;
    p.p[4][2] = 0.9f;
    p.p[4][3] = 0.5f;
    p.p[5][3] = 1.0f;
}

INSTANTIATE_TEST_SUITE_P(
    WeatherKernels, GeometryFailure,
    ::testing::Values(MaskedKernel{"Rain", MP_calcPixelRain, 4, 5, nullptr},
                      MaskedKernel{"Snow", MP_calcPixelSnow, 3, 4, snowTexture},
                      MaskedKernel{"Regenbogen", MP_calcPixelRegenbogen, 6, 7, nullptr},
                      MaskedKernel{"PolarLight", MP_calcPixelPolarLight, 6, 7, auroraLine},
                      MaskedKernel{"Reflection", MP_calcPixelReflection, 4, 5, nullptr},
                      MaskedKernel{"TiltFog", MP_calcPixelTiltFog, 6, 7, fogTexture}),
    [](const ::testing::TestParamInfo<MaskedKernel>& info) { return std::string(info.param.name); });

// Synthetic brush and chalk textures in the slots the painting kernels read.
constexpr char kBrushKey[] = "MP_calcPixelPaintbrush";
constexpr char kAquaKey[] = "MP_calcPixelAquaPaintbrush";
constexpr char kChalkKey[] = "MP_calcPixelChalkPaint";

INSTANTIATE_TEST_SUITE_P(
    PaintingKernels, GeometryFailure,
    ::testing::Values(MaskedKernel{"Painting", MP_calcPixelPainting, 2, 3, nullptr},
                      MaskedKernel{"Oelbild", MP_calcPixelOelbild, 4, 5, nullptr},
                      MaskedKernel{"Paintbrush", MP_calcPixelPaintbrush, 7, 8, plantedTexture<kBrushKey>},
                      MaskedKernel{"AquaPaintbrush", MP_calcPixelAquaPaintbrush, 7, 8, plantedTexture<kAquaKey>},
                      MaskedKernel{"ChalkPaint", MP_calcPixelChalkPaint, 6, 7, plantedTexture<kChalkKey>}),
    [](const ::testing::TestParamInfo<MaskedKernel>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    DrawingKernels, GeometryFailure,
    ::testing::Values(MaskedKernel{"Oilpaint", MP_calcPixelOilpaint, 1, 2, nullptr},
                      MaskedKernel{"PencilPaint", MP_calcPixelPencilPaint, 3, 4, nullptr},
                      MaskedKernel{"ColorPencilPaint", MP_calcPixelColorPencilPaint, 3, 4, nullptr},
                      MaskedKernel{"ComicPaint", MP_calcPixelComicPaint, 5, 6, nullptr},
                      MaskedKernel{"LightPaint", MP_calcPixelLightPaint, 5, 6, nullptr},
                      MaskedKernel{"Hatching", MP_calcPixelHatching, 4, 5, nullptr}),
    [](const ::testing::TestParamInfo<MaskedKernel>& info) { return std::string(info.param.name); });

// Iterative tone mapping: the 3 x 3 base step, a flat half-weight curve.
void iterToneMapping(Params& p)
{
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 10.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.p[0][0] = 0.0f;
    for (int i = 0; i < 6; ++i) p.p[5][2 * i] = 0.2f * float(i), p.p[5][2 * i + 1] = 0.5f;
}
int32_t iterBase(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p)
{
    std::vector<uint16_t> plane(size_t(w) * h), copy(size_t(w) * h * 3);
    return MP_calcPixelTMiterBase(w, h, s, d, sb, db, p, plane.data(), copy.data());
}
int32_t iterLightShadow(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p)
{
    std::vector<uint16_t> plane(size_t(w) * h), copy(size_t(w) * h * 3);
    return MP_IterTM_LightShadow(w, h, s, d, sb, db, p, plane.data(), copy.data());
}

INSTANTIATE_TEST_SUITE_P(
    IterativeToneMapping, GeometryFailure,
    ::testing::Values(MaskedKernel{"TMitercontrast", MP_calcPixelTMitercontrast, 6, 7, iterToneMapping},
                      MaskedKernel{"TMiterbrillance", MP_calcPixelTMiterbrillance, 6, 7, iterToneMapping},
                      MaskedKernel{"TMiterBase", iterBase, 6, 7, iterToneMapping},
                      MaskedKernel{"IterLightShadow", iterLightShadow, 4, 5, nullptr}),
    [](const ::testing::TestParamInfo<MaskedKernel>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    GlowKernels, GeometryFailure,
    ::testing::Values(MaskedKernel{"Kirlian", MP_calcPixelKirlian, 8, 9, nullptr},
                      MaskedKernel{"SoftKirlian", MP_calcPixelSoftKirlian, 3, 4, nullptr},
                      MaskedKernel{"FluidKirlian", MP_calcPixelFluidKirlian, 3, 4, nullptr},
                      MaskedKernel{"Fire", MP_calcPixelFire, 8, 9, nullptr},
                      MaskedKernel{"Smoke", MP_calcPixelSmoke, 8, 9, nullptr}),
    [](const ::testing::TestParamInfo<MaskedKernel>& info) { return std::string(info.param.name); });

// ---- the property tables name each kernel's own rows

class KernelRowTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    static void TearDownTestSuite() { MP_FreeAllTextureSlots(); }
    void SetUp() override { MP_InitValues(4); }
};

int ChangedPixels(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    int n = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
        if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++n;
    return n;
}

// A caller that places the layer row and the shapes where the tables say
// gets the kernel's effect, not a blend at no opacity.
TEST_F(KernelRowTables, AKernelLaidOutByTheGeometryTableBlendsItsEffect)
{
    struct Case {
        const char* key;
        Kernel run;
        std::function<void(Params&)> tweak;
    };
    const Case cases[] = {
        {"MP_calcPixelAging", MP_calcPixelAging, nullptr},
        {"MP_calcPixelSoftAstroDetail", MP_calcPixelSoftAstroDetail, nullptr},
        {"MP_calcPixelBokehBlur", MP_calcPixelBokehBlur, bokehAperture},
        {"MP_calcPixelBokehLight", MP_calcPixelBokehLight, bokehLightAperture},
        {"MP_calcPixelSubSharpen", MP_calcPixelSubSharpen, halfMean},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const int g = MP_getGeometryParamRow(c.key);
        ASSERT_GE(g, 1);
        const MaskedKernel byTable{c.key, c.run, g - 1, g, c.tweak};
        auto params = std::make_unique<Params>();
        fill(*params, byTable);
        std::vector<uint16_t> src = testutil::MakeRGB48(kW, kH, 7);
        std::vector<uint16_t> dst(src.size(), 0);
        ASSERT_EQ(c.run(kW, kH, src.data(), dst.data(), 48, 48, params.get()), MP_SUCCESS);
        EXPECT_GT(ChangedPixels(src, dst), kW * kH / 50);
    }
}

// The curve a caller puts into the table's spline row is the one the kernel
// weighs with: a flat zero and a flat full curve give different pictures.
TEST_F(KernelRowTables, TheSplineTableRowReachesTheKernel)
{
    const MaskedKernel cases[] = {
        {"MP_calcPixelMaskLocalContrast", MP_calcPixelMaskLocalContrast, 8, 9, nullptr},
        {"MP_calcPixelSoftBorderlight", MP_calcPixelSoftBorderlight, 7, 8,
         [](Params& p) { p.p[1][0] = 1.0f; }},  // full contour strength
    };
    for (const MaskedKernel& k : cases) {
        SCOPED_TRACE(k.name);
        const int s = MP_getSplineParamRow(k.name);
        ASSERT_GE(s, 0);
        ASSERT_LT(s, k.layerRow);
        std::vector<uint16_t> out[2];
        for (int level = 0; level < 2; ++level) {
            auto params = std::make_unique<Params>();
            fill(*params, k);
            for (int i = 0; i < 6; ++i) {
                params->p[s][2 * i] = 0.2f * float(i);
                params->p[s][2 * i + 1] = float(level);
            }
            // Some of these read the picture from the destination.
            std::vector<uint16_t> src = testutil::MakeRGB48(kW, kH, 7);
            out[level] = src;
            ASSERT_EQ(k.run(kW, kH, src.data(), out[level].data(), 48, 48, params.get()), MP_SUCCESS);
        }
        EXPECT_GT(ChangedPixels(out[0], out[1]), kW * kH / 50);
    }
}

}  // namespace

}  // namespace geometry_failure_test
