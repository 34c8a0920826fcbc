// The drawing kernels (oil paint, pencil, colour pencil, comic, light
// painting, hatching) through their entries and keys, on small synthetic
// pictures whose result can be worked out by hand, and on a photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/light/mp_strokemarks.h"
#include "engine/kernels/painting/mp_drawing.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/align_photo.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace drawing_kernels_test {

namespace {

constexpr float kUnit = 1.5259022e-5f;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Picture = std::vector<uint16_t>;

struct DrawingKernel {
    const char* key;
    Kernel run;
    int layerRow;
    std::function<void(Params&)> sliders;
};

void constantCurve(Params& p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

const DrawingKernel kKernels[] = {
    {"MP_calcPixelOilpaint", MP_calcPixelOilpaint, 1, [](Params& p) { p.p[0][0] = 0.01f; }},
    {"MP_calcPixelPencilPaint", MP_calcPixelPencilPaint, 3,
     [](Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.3f;
         constantCurve(p, 2, 0.8f);
         p.previewscalingfactor = 0.2f;
     }},
    {"MP_calcPixelColorPencilPaint", MP_calcPixelColorPencilPaint, 3,
     [](Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.3f;
         constantCurve(p, 2, 0.8f);
         p.previewscalingfactor = 0.2f;
     }},
    {"MP_calcPixelComicPaint", MP_calcPixelComicPaint, 5,
     [](Params& p) {
         p.p[0][0] = 0.08f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.3f;
         p.p[3][0] = 0.5f;
         p.p[4][2] = 0.1f;
         p.p[4][3] = 0.2f;
         p.p[4][4] = 0.5f;
     }},
    {"MP_calcPixelLightPaint", MP_calcPixelLightPaint, 5,
     [](Params& p) {
         p.p[0][0] = 0.6f;
         p.p[1][0] = 0.1f;
         p.p[2][0] = 0.3f;
         p.p[3][0] = 0.3f;
         p.p[4][0] = 0.5f;
         p.previewscalingfactor = 0.2f;
     }},
    {"MP_calcPixelHatching", MP_calcPixelHatching, 4,
     [](Params& p) {
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.7f;
         p.p[3][0] = 1.0f;
     }},
};

// Sliders of the kernel, a plain layer at `opacity`, no shapes, and row
// half-widths for windows up to the largest radius.
std::unique_ptr<Params> params(const DrawingKernel& k, float opacity = 100.0f)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 3.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    k.sliders(*p);
    p->p[k.layerRow][0] = 0.0f;
    p->p[k.layerRow][1] = opacity;
    MP_calcKernelWidths(500, p.get());
    return p;
}

const DrawingKernel& kernel(Kernel run)
{
    for (const DrawingKernel& k : kKernels)
        if (k.run == run) return k;
    return kKernels[0];
}

class Drawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_SetDrawingAllocFailure(false);
        MP_SetWeatherAllocFailure(false);
        MP_UI_SetPanoramaMode(0);
    }

    // Runs with separate buffers; the source must come back untouched.
    static Picture run(Kernel k, const Picture& src, int w, int h, Params& p, int32_t* result = nullptr)
    {
        Picture in = src, out(src.size(), 7);
        const int32_t r = k(w, h, in.data(), out.data(), 6, 6, &p);
        if (result) *result = r;
        EXPECT_EQ(in, src) << "the kernel wrote its source";
        return out;
    }
};

Picture flat(int w, int h, uint16_t v) { return Picture(size_t(w) * h * 3, v); }

void setPixel(Picture& img, int w, int x, int y, uint16_t v)
{
    for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = v;
}

uint16_t sample(const Picture& img, int w, int x, int y, int c = 0) { return img[(size_t(y) * w + x) * 3 + c]; }

// ---- Every kernel -------------------------------------------------------------

TEST_F(Drawing, InPlaceSeparateKeyAndThreadCountsAgree)
{
    constexpr int W = 150, H = 170;  // several packs of rows
    const Picture src = testutil::MakeRGB48(W, H, 3);
    for (const DrawingKernel& k : kKernels)
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(std::string(k.key) + (opacity < 100.0f ? " blended" : " plain"));
            const bool hatching = k.run == MP_calcPixelHatching;
            MP_InitValues(hatching ? 4 : 1);
            auto p = params(k, opacity);
            int32_t r = 1;
            const Picture one = run(k.run, src, W, H, *p, &r);
            ASSERT_EQ(r, MP_SUCCESS);
            EXPECT_GT(kerneltest::maxDiff(one, src), 200) << "no visible effect";
            MP_InitValues(8);
            p = params(k, opacity);
            const Picture eight = run(k.run, src, W, H, *p);
            if (!hatching) {
                EXPECT_EQ(eight, one) << "8 threads differ from 1";
            }
            MP_InitValues(hatching ? 4 : 1);
            p = params(k, opacity);
            Picture inPlace = src;
            ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_EQ(inPlace, one) << "in place differs from separate buffers";
            p = params(k, opacity);
            Picture byKey = src, out(src.size());
            ASSERT_EQ(MP_calcPixelByName(k.key, W, H, byKey.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(out, one) << "the key does not reach the kernel";
        }
}

TEST_F(Drawing, ThinAndTinyPicturesStayInside)
{
    // A guard zone after the picture shows writes past its end.
    const int sizes[][2] = {{1, 1}, {1, 97}, {97, 1}, {2, 3}, {2, 700}, {700, 2}};
    for (const DrawingKernel& k : kKernels)
        for (const int pano : {0, 1})
            for (const auto& s : sizes) {
                SCOPED_TRACE(std::string(k.key) + " " + std::to_string(s[0]) + "x" + std::to_string(s[1]) +
                             (pano ? " panorama" : ""));
                MP_UI_SetPanoramaMode(pano);
                const size_t n = size_t(s[0]) * s[1] * 3;
                Picture src = testutil::MakeRGB48(s[0], s[1], 5);
                Picture dst(n + 64, 4321);
                auto p = params(k);
                p->unit_kernel_multiplier = 4.0f;  // windows far wider than the picture
                EXPECT_EQ(k.run(s[0], s[1], src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
                EXPECT_TRUE(std::all_of(dst.begin() + long(n), dst.end(), [](uint16_t v) { return v == 4321; }));
                p = params(k, 50.0f);
                Picture inPlace = src;
                inPlace.resize(n + 64, 4321);
                EXPECT_EQ(k.run(s[0], s[1], inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
                EXPECT_TRUE(
                    std::all_of(inPlace.begin() + long(n), inPlace.end(), [](uint16_t v) { return v == 4321; }));
            }
}

TEST_F(Drawing, MissingWorkMemoryIsAnErrorAndWritesNothing)
{
    constexpr int W = 40, H = 30;
    const Picture src = testutil::MakeRGB48(W, H, 9);
    for (const DrawingKernel& k : kKernels) {
        SCOPED_TRACE(k.key);
        const bool hatching = k.run == MP_calcPixelHatching;
        // Hatching only needs its copy in place with a blend.
        auto p = params(k, hatching ? 50.0f : 100.0f);
        MP_SetDrawingAllocFailure(true);
        MP_SetWeatherAllocFailure(true);
        Picture in = src, out(src.size(), 4321);
        if (!hatching) {
            EXPECT_EQ(k.run(W, H, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
            EXPECT_EQ(out, Picture(src.size(), 4321));
        }
        EXPECT_EQ(k.run(W, H, in.data(), in.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(in, src);
        MP_SetDrawingAllocFailure(false);
        MP_SetWeatherAllocFailure(false);
        EXPECT_EQ(k.run(W, H, in.data(), in.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NE(in, src);
    }
}

// ---- Oil paint ----------------------------------------------------------------

TEST_F(Drawing, OilpaintUniformPictureKeepsItsValue)
{
    constexpr int W = 23, H = 19;
    for (const uint16_t v : {uint16_t(1), uint16_t(30001), uint16_t(65535)})
        for (const float size : {0.0f, 0.01f, 0.03f}) {
            SCOPED_TRACE(std::to_string(v) + " size " + std::to_string(size));
            auto p = params(kernel(MP_calcPixelOilpaint));
            p->p[0][0] = size;
            const Picture out = run(MP_calcPixelOilpaint, flat(W, H, v), W, H, *p);
            for (uint16_t s : out) ASSERT_TRUE(s == v || s + 1 == v) << s;
        }
}

TEST_F(Drawing, OilpaintSamplesItsRowsOnTheLoopStepGrid)
{
    // Uniform rows, the row 1 dark: pixel (1, 1) always takes the mean of the
    // rows it samples (columns 0 and 2 of each). Size 4.5 / 500 gives ks 4,
    // step 1 + 4 / 4 = 2.
    constexpr int W = 3, H = 12;
    Picture src(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) setPixel(src, W, x, y, y == 1 ? 0 : uint16_t(1000 * (y + 1)));
    struct Case {
        int pano;
        int expected;
    };
    // Rows 1, 3, 5 (0, 4000, 6000); in panorama mode rows 0, 2, 4 (1000, 3000, 5000).
    for (const Case& c : {Case{0, 3333}, Case{1, 3000}}) {
        SCOPED_TRACE(c.pano ? "panorama" : "plain");
        MP_UI_SetPanoramaMode(c.pano);
        auto p = params(kernel(MP_calcPixelOilpaint));
        std::fill(std::begin(p->lx), std::end(p->lx), int16_t(1));
        p->p[0][0] = 0.009f;
        p->cpu_loopstep_mulitplier = 4.0f;
        const Picture out = run(MP_calcPixelOilpaint, src, W, H, *p);
        EXPECT_NEAR(sample(out, W, 1, 1), c.expected, 1);
    }
}

TEST_F(Drawing, OilpaintPanoramaWrapsColumnsAroundTheBorder)
{
    constexpr int W = 5, H = 1;
    Picture src = flat(W, H, 60000);
    setPixel(src, W, 0, 0, 0);
    setPixel(src, W, 1, 0, 3000);
    setPixel(src, W, 4, 0, 6000);
    auto p = params(kernel(MP_calcPixelOilpaint));
    p->p[0][0] = 0.0f;
    MP_calcKernelWidths(1, p.get());
    EXPECT_EQ(sample(run(MP_calcPixelOilpaint, src, W, H, *p), W, 0, 0), 1500);
    MP_UI_SetPanoramaMode(1);
    p = params(kernel(MP_calcPixelOilpaint));
    p->p[0][0] = 0.0f;
    MP_calcKernelWidths(1, p.get());
    EXPECT_EQ(sample(run(MP_calcPixelOilpaint, src, W, H, *p), W, 0, 0), 3000);
}

TEST_F(Drawing, OilpaintMajorityRule)
{
    // Size 0 gives the 3 x 3 window (n = 9): at least (3 x 9) >> 2 = 6 or at
    // most 9 >> 2 = 2 darker neighbours switch the centre to the mean.
    constexpr int W = 3, H = 3;
    const int order[8][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    struct Case {
        int darker;
        bool average;
    };
    const Case cases[] = {{0, true}, {2, true}, {3, false}, {5, false}, {6, true}, {8, true}};
    for (const bool blended : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.darker) + " darker" + (blended ? " blended" : ""));
            Picture src = flat(W, H, 50000);
            setPixel(src, W, 1, 1, 30000);
            for (int i = 0; i < c.darker; ++i) setPixel(src, W, order[i][0], order[i][1], 10000);
            auto p = params(kernel(MP_calcPixelOilpaint), blended ? 99.999f : 100.0f);
            p->p[0][0] = 0.0f;
            MP_calcKernelWidths(1, p.get());
            const Picture out = run(MP_calcPixelOilpaint, src, W, H, *p);
            const int mean = (c.darker * 10000 + (8 - c.darker) * 50000 + 30000) / 9;
            const int got = sample(out, W, 1, 1);
            EXPECT_NEAR(got, c.average ? mean : 30000, c.average ? 2 : 1);
        }
}

TEST_F(Drawing, OilpaintHugeSizesAndAZeroStepEnd)
{
    constexpr int W = 64, H = 48;
    const Picture src = testutil::MakeRGB48(W, H, 4);
    struct Case {
        const char* what;
        float size, unit, multiplier;
        int loopstep;
    };
    const Case cases[] = {
        {"huge unit multiplier", 0.5f, 1.0e30f, 3.0f, 1},
        {"largest window, step 1", 1.0f, 1.0f, 1.0e10f, 1},
        {"loop step 0", 0.01f, 1.0f, 1.0e10f, 0},
        {"negative loop step", 0.01f, 1.0f, 3.0f, -7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = params(kernel(MP_calcPixelOilpaint));
        p->p[0][0] = c.size;
        p->unit_kernel_multiplier = c.unit;
        p->cpu_loopstep_mulitplier = c.multiplier;
        p->loopstep = c.loopstep;
        int32_t r = 1;
        const Picture out = run(MP_calcPixelOilpaint, src, W, H, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS);
        EXPECT_NE(out, Picture(src.size(), 7));
    }
}

// ---- Pencil ----------------------------------------------------------------------

TEST_F(Drawing, PencilsMixPaperWhiteByTheGradationInFlatAreas)
{
    constexpr int W = 9, H = 7;
    Picture src(size_t(W) * H * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = 52000;
        src[i + 1] = 20000;
        src[i + 2] = 9000;
    }
    const float G = 0.4f;
    for (const Kernel k : {MP_calcPixelPencilPaint, MP_calcPixelColorPencilPaint}) {
        auto p = params(kernel(k));
        constantCurve(*p, 2, G);
        const Picture out = run(k, src, W, H, *p);
        for (int c = 0; c < 3; ++c) {
            const float s = float(src[size_t(c)]);
            const int expected = k == MP_calcPixelPencilPaint ? int(s * (1.0f - G) + 65535.0f * G)
                                                              : int((G + s * kUnit * (1.0f - G)) * 65535.0f);
            for (size_t i = size_t(c); i < out.size(); i += 3) ASSERT_NEAR(out[i], expected, 2) << i;
        }
    }
}

TEST_F(Drawing, PencilWindowRadius)
{
    // Rows alternating black and white in one column: a black pixel differs
    // from the rows at odd offsets, r of 2r + 1 samples for even r, so the
    // stroke tells r. Gradation 1: the pixel becomes 65535 x (1 - K(v)).
    constexpr int W = 1, H = 61, Y = 30;
    Picture src(size_t(H) * 3);
    for (int y = 0; y < H; ++y) setPixel(src, W, 0, y, (y % 2) ? 65535 : 0);
    const float power = 1.0f - (0.5f * 0.16f + 0.74f), strength = (1.0f - 0.5f) * 0.5f + 0.4f;
    auto p0 = params(kernel(MP_calcPixelPencilPaint));
    const uint32_t white =
        (65535u * uint32_t(int(p0->lumr * 16384.0f) + int(p0->lumg * 16384.0f) + int(p0->lumb * 16384.0f))) >> 14;
    auto expected = [&](int r) {
        const int differing = 2 * ((r + 1) / 2);
        const float d = std::pow(float(white) * kUnit, power + 0.001f);
        const float v = (d * float(differing) / float(2 * r + 1) - 0.4f) * 1.66666f;
        if (v < 0.0f) return 65535;
        const float k = std::pow(float(int(v * 65535.0f) & 0xFFFF) * kUnit, strength);
        return int((1.0f - k) * 65535.0f);
    };
    struct Case {
        float scale, unit;
        int r;
    };
    for (const Case& c : {Case{1.0f, 0.5f, 12}, Case{0.01f, 1.0f, 2}, Case{0.25f, 1.0f, 6}}) {
        SCOPED_TRACE("r " + std::to_string(c.r));
        auto p = params(kernel(MP_calcPixelPencilPaint));
        p->p[0][0] = 0.5f;
        p->p[1][0] = 0.5f;
        constantCurve(*p, 2, 1.0f);
        p->previewscalingfactor = c.scale;
        p->unit_kernel_multiplier = c.unit;
        const int got = sample(run(MP_calcPixelPencilPaint, src, W, H, *p), W, 0, Y);
        EXPECT_NEAR(got, expected(c.r), 2);
        EXPECT_GT(std::abs(got - expected(c.r + 1)), 100);
        if (c.r > 2) {
            EXPECT_GT(std::abs(got - expected(c.r - 1)), 100);
        }
    }
}

TEST_F(Drawing, PencilStrokeIsSymmetricInTheDifference)
{
    // A dark pixel on light paper and a light pixel on dark paper, mirrored:
    // their strokes, and so their results, are the same.
    constexpr int W = 7, H = 7;
    Picture a = flat(W, H, 50000), b = flat(W, H, 10000);
    setPixel(a, W, 3, 3, 10000);
    setPixel(b, W, 3, 3, 50000);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (std::abs(x - 3) + std::abs(y - 3) == 1) {
                setPixel(a, W, x, y, 10000);
                setPixel(b, W, x, y, 50000);
            }
    auto p = params(kernel(MP_calcPixelPencilPaint));
    p->p[0][0] = 1.0f;
    constantCurve(*p, 2, 1.0f);
    p->previewscalingfactor = 0.01f;
    const Picture ra = run(MP_calcPixelPencilPaint, a, W, H, *p);
    const Picture rb = run(MP_calcPixelPencilPaint, b, W, H, *p);
    EXPECT_EQ(ra, rb);
    EXPECT_LT(sample(ra, W, 3, 3), 60000) << "no stroke";
}

// ---- Comic ---------------------------------------------------------------------

TEST_F(Drawing, ComicSamplesEverySecondRowAndKeepsBlackUnsolarized)
{
    // r = 4 at y = 1 samples the rows 0, 2 and 4 of one column; the black
    // pixel sees differences too small for lines and takes log2(1 + mean).
    constexpr int W = 1, H = 10;
    Picture src(size_t(H) * 3, 0);
    setPixel(src, W, 0, 0, 1000);
    setPixel(src, W, 0, 2, 200);
    setPixel(src, W, 0, 4, 400);
    setPixel(src, W, 0, 3, 900);
    setPixel(src, W, 0, 5, 900);
    auto p = params(kernel(MP_calcPixelComicPaint));
    p->p[0][0] = 0.09f;
    p->p[1][0] = 0.0f;
    const Picture out = run(MP_calcPixelComicPaint, src, W, H, *p);
    const float a = 1600.0f * (kUnit / 3.0f);
    const float lg = std::log(float(int(a * 65535.0f)) * kUnit + 1.0f) * (1.0f / 0.6931472f);
    EXPECT_NEAR(sample(out, W, 0, 1), int(lg * 65535.0f), 1);
}

TEST_F(Drawing, ComicPosterizesInBandsOfTheSliderWidth)
{
    // A flat grey: no lines, solarize strength 1 keeps the grey, so the
    // result is log2(1 + g) x Q(g) with bands of 0.302 at posterize 0.
    constexpr int W = 6, H = 5;
    struct Case {
        float grey, poster;
    };
    const Case cases[] = {{0.5f, 0.0f}, {0.7f, 0.0f}, {0.25f, 0.0f}, {0.95f, 0.0f}, {0.5125f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("grey " + std::to_string(c.grey) + " posterize " + std::to_string(c.poster));
        auto p = params(kernel(MP_calcPixelComicPaint));
        p->p[2][0] = 0.0f;
        p->p[3][0] = c.poster;
        p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
        const float bands = (0.3f - c.poster * 0.3f) * 0.99f + 0.005f;
        const uint16_t v = uint16_t(c.grey * 65535.0f);
        const Picture out = run(MP_calcPixelComicPaint, flat(W, H, v), W, H, *p);
        const float x = c.grey;
        const float q = std::fmax(0.001f, x - std::fmod(x, bands)) / std::fmax(0.001f, x);
        const float expected = std::log2(1.0f + x) * q * 65535.0f;
        for (uint16_t s : out) ASSERT_NEAR(s, expected, 8);
    }
}

TEST_F(Drawing, ComicStrongContrastTakesTheLineColour)
{
    constexpr int W = 5, H = 5;
    Picture src = flat(W, H, 65535);
    setPixel(src, W, 2, 2, 0);
    auto p = params(kernel(MP_calcPixelComicPaint));
    p->p[0][0] = 0.05f;  // r = 2: the 3 x 3 grid of every second pixel
    p->p[1][0] = 1.0f;
    const float line[3] = {0.2f, 0.6f, 0.9f};
    for (int c = 0; c < 3; ++c) p->p[4][2 + c] = line[c];
    const Picture out = run(MP_calcPixelComicPaint, src, W, H, *p);
    // Black: Q = 1 and the line weight is about 0.996.
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(sample(out, W, 2, 2, c), line[c] * 65535.0f, 400) << c;
}

// ---- Light painting --------------------------------------------------------------

TEST_F(Drawing, LightPaintFlatPictureAndBlackWithoutLightOrSource)
{
    constexpr int W = 20, H = 16;
    const Picture grey = flat(W, H, 40000);
    struct Case {
        const char* what;
        float glow, share;
        const Picture* src;
        std::function<int(uint16_t)> expected;
    };
    const Picture photo = testutil::MakeRGB48(W, H, 11);
    const Case cases[] = {
        {"flat: m x source", 0.8f, 0.5f, &grey, [](uint16_t s) { return int(s * kUnit * 0.5f * 65535.0f); }},
        {"no glow, no source", 0.0f, 0.0f, &photo, [](uint16_t) { return 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = params(kernel(MP_calcPixelLightPaint));
        p->p[0][0] = c.glow;
        p->p[4][0] = c.share;
        const Picture out = run(MP_calcPixelLightPaint, *c.src, W, H, *p);
        for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(out[i], c.expected((*c.src)[i]), 1) << i;
    }
}

TEST_F(Drawing, LightPaintGlowSpreadsOnlyWithBlurredIterations)
{
    // A bright square on black, no source share: the first iteration lights
    // only the square's border; later ones add E blurred by preview scale x 30.
    constexpr int W = 41, H = 41, C = 20;
    Picture src = flat(W, H, 0);
    for (int y = C - 2; y <= C + 2; ++y)
        for (int x = C - 2; x <= C + 2; ++x) setPixel(src, W, x, y, 65535);
    struct Case {
        float width, scale;
        bool spreads;
    };
    const Case cases[] = {{0.0f, 1.0f, false}, {1.0f, 1.0f, true}, {1.0f, 0.06f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width) + " scale " + std::to_string(c.scale));
        auto p = params(kernel(MP_calcPixelLightPaint));
        p->p[0][0] = 1.0f;
        p->p[1][0] = 0.0f;
        p->p[2][0] = 0.5f;
        p->p[3][0] = c.width;
        p->p[4][0] = 0.0f;
        p->previewscalingfactor = c.scale;
        const Picture out = run(MP_calcPixelLightPaint, src, W, H, *p);
        EXPECT_GT(sample(out, W, C + 2, C), 0) << "the border of the square";
        EXPECT_EQ(sample(out, W, C, C) > 0, c.spreads) << "no edge inside the square";
        EXPECT_EQ(sample(out, W, C + 5, C) > 0, c.spreads);
    }
}

// ---- Hatching ------------------------------------------------------------------

TEST_F(Drawing, HatchingWithoutOpacityStillDarkensByTheMixRounding)
{
    constexpr int W = 40, H = 30;
    auto p = params(kernel(MP_calcPixelHatching));
    p->p[0][0] = 0.0f;
    p->p[3][0] = 0.0f;
    const Picture out = run(MP_calcPixelHatching, flat(W, H, 65535), W, H, *p);
    const long once = std::count(out.begin(), out.end(), uint16_t(65531));
    EXPECT_GT(once, 0);
    for (uint16_t s : out) ASSERT_TRUE(s == 65535 || s <= 65531) << s;
}

TEST_F(Drawing, HatchingDependsOnTheBandCountOnly)
{
    constexpr int W = 90, H = 120;
    const Picture src = testutil::MakeRGB48(W, H, 6);
    auto once = [&](int threads) {
        MP_InitValues(threads);
        auto p = params(kernel(MP_calcPixelHatching));
        return run(MP_calcPixelHatching, src, W, H, *p);
    };
    const Picture four = once(4);
    EXPECT_EQ(once(4), four);
    EXPECT_EQ(once(8), four) << "more than four threads still draw four bands";
    const Picture one = once(1);
    EXPECT_EQ(once(1), one);
    EXPECT_NE(one, four);
    EXPECT_NE(once(2), four);
}

TEST_F(Drawing, HatchingNeverDrawsTheLastRow)
{
    constexpr int W = 50, H = 40;
    const Picture src = testutil::MakeRGB48(W, H, 2);
    for (const float slant : {0.5f, 0.1f, 0.9f}) {
        auto p = params(kernel(MP_calcPixelHatching));
        p->p[0][0] = 1.0f;
        p->p[2][0] = slant;
        const Picture out = run(MP_calcPixelHatching, src, W, H, *p);
        const size_t last = size_t(H - 1) * W * 3;
        EXPECT_TRUE(std::equal(out.begin() + long(last), out.end(), src.begin() + long(last)));
        EXPECT_GT(kerneltest::maxDiff(out, src), 1000);
    }
}

// ---- On a photo -----------------------------------------------------------------

TEST_F(Drawing, PhotoScreens)
{
    auto photo = alignphoto::Load("/usr/share/backgrounds/mate/nature/LadyBird.jpg", 480, 300);
    ASSERT_GT(photo.w, 0);
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const DrawingKernel& k : kKernels) {
        auto p = params(k);
        if (k.run == MP_calcPixelPencilPaint || k.run == MP_calcPixelColorPencilPaint) {
            p->previewscalingfactor = 0.1f;
            constantCurve(*p, 2, 1.0f);
        }
        if (k.run == MP_calcPixelLightPaint) p->p[4][0] = 0.2f;
        if (k.run == MP_calcPixelHatching) p->p[0][0] = 0.6f;
        // Row half-widths as the kernel executor fills them for the key.
        MP_calcKernelWidths(std::max(1, int(float(MP_getKernelRadius(k.key, p.get())) * p->unit_kernel_multiplier)),
                            p.get());
        const Picture out = run(k.run, photo.px, photo.w, photo.h, *p);
        EXPECT_GT(kerneltest::maxDiff(out, photo.px), 1000) << k.key;
        const std::string name = std::string(k.key).substr(std::strlen("MP_calcPixel"));
        EXPECT_TRUE(kerneltest::savePNG(dir + "/drawing_" + name + ".png", out, photo.w, photo.h));
    }
}

}  // namespace

}  // namespace drawing_kernels_test
