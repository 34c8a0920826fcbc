// Tone tools and the soft looks: brightness/contrast/gamma, soft contrast and
// soft detail. Derived sizes, neutral settings, the clip order of the two
// workers, the variants of the iterative tone mapping, failure paths, thread
// and in-place independence, and a real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_basictools.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_highlightprotect.h"
#include "engine/kernels/mp_highlightrecover.h"
#include "engine/kernels/mp_luminancecontrast.h"
#include "engine/kernels/mp_softastrodetail.h"
#include "engine/kernels/mp_softborderlight.h"
#include "engine/kernels/mp_softcontour.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/kernels/mp_softrgbcontrast.h"
#include "engine/kernels/mp_softdetail.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace tonetools_test {

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kC = 1.5259022e-05f;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHugeAllocationsFail = false;  // the sanitizer aborts instead of failing
#else
constexpr bool kHugeAllocationsFail = true;
#endif

Image textured(int w, int h, uint32_t seed)
{
    Image img(size_t(w) * h * 3);
    uint32_t state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 24) - 128;
            const double base = 30000 + 22000 * std::sin(x * 0.21) * std::cos(y * 0.17) + (x > w / 2 ? 9000 : 0);
            for (int c = 0; c < 3; ++c) {
                double v = base * (0.8 + 0.15 * c) + noise * 20;
                if (x < 4 && y < 4) v = 0;  // a black corner
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
            }
        }
    return img;
}

Image uniform(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }

void setCurve(float* row, float y)
{
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = y;
    }
}

std::unique_ptr<Params> baseParams()
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    return p;
}

// Soft contrast and soft detail: smoothing, strength, curve, layer row 3.
std::unique_ptr<Params> softParams(float smooth, float strength, float curve = 1.0f)
{
    auto p = baseParams();
    p->p[0][0] = smooth;
    p->p[1][0] = strength;
    setCurve(p->p[2], curve);
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> basicParams(float bright, float contrast, float gamma, float curve = 1.0f)
{
    auto p = baseParams();
    p->p[0][0] = bright;
    p->p[1][0] = contrast;
    p->p[2][0] = gamma;
    setCurve(p->p[3], curve);
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> recoverParams(float strength, float smooth, float contrast = 1.0f)
{
    auto p = baseParams();
    p->p[0][0] = strength;
    p->p[1][0] = smooth;
    p->p[2][0] = contrast;
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> protectParams(float strength, float share, float shape)
{
    auto p = baseParams();
    p->p[0][0] = strength;
    p->p[1][0] = share;
    p->p[2][0] = shape;
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> lumContrastParams(float strength, float details, float brightness, float curve = 1.0f)
{
    auto p = baseParams();
    p->p[0][0] = strength;
    p->p[1][0] = details;
    p->p[2][0] = brightness;
    setCurve(p->p[3], curve);
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> astroParams(float strength, float size)
{
    auto p = baseParams();
    p->p[0][0] = strength;
    p->p[1][0] = size;
    p->p[2][1] = 100.0f;
    return p;
}

// Edges left, right, top, bottom as slider values (light = 1 - slider).
std::unique_ptr<Params> borderParams(float smooth, float strength, std::array<float, 4> edges, float curve = 1.0f)
{
    auto p = baseParams();
    p->p[0][0] = smooth;
    p->p[1][0] = strength;
    for (int i = 0; i < 4; ++i) p->p[2 + i][0] = edges[size_t(i)];
    setCurve(p->p[6], curve);
    p->p[7][1] = 100.0f;
    return p;
}

Image run(Kernel k, const Image& src, int w, int h, Params* p)
{
    Image in = src, out(src.size(), 0);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
    EXPECT_EQ(in, src) << "the source was written";
    return out;
}

class ToneTools : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetPreSmoothFlags(0);
    }
    void TearDown() override
    {
        MP_SetGeometryAllocFailure(false);
        MP_UI_SetPanoramaMode(0);
        MP_InitValues(4);
    }
};

// ---------------------------------------------------------------------------
// Brightness, contrast and gamma
// ---------------------------------------------------------------------------

TEST_F(ToneTools, GammaExponentFromTheSlider)
{
    struct Case {
        float slider;
        float exponent;
    };
    const Case cases[] = {{0.5f, 1.0f}, {0.4f, 1.437601f}, {0.0f, 3.980025f}, {1.0f, 0.005f}};
    const int w = 8, h = 4;
    const Image src = textured(w, h, 1);
    for (const Case& c : cases) {
        auto p = basicParams(0.5f, 0.5f, c.slider);
        run(MP_calcPixelBasicTools, src, w, h, p.get());
        if (c.slider == 0.5f)
            EXPECT_EQ(mp_colorunit::MP_Job.exponent, 1.0f);
        else
            EXPECT_NEAR(mp_colorunit::MP_Job.exponent, c.exponent, 1e-5f) << c.slider;
        // With the curve at 1 every sample follows the gamma table of its
        // (truncated) 16-bit value.
        const Image out = run(MP_calcPixelBasicTools, src, w, h, p.get());
        for (size_t i = 0; i < src.size(); ++i) {
            const float o = float(src[i]) * kC;
            const float t = std::clamp(((o - 0.5f) * 1.0f + 0.5f), 0.0f, 1.0f);
            const float e = std::pow(float(int32_t(t * 65535.0f)) * kC, mp_colorunit::MP_Job.exponent);
            ASSERT_NEAR(out[i], int(e * 65535.0f), 1) << c.slider << " at " << i;
        }
    }
}

TEST_F(ToneTools, BasicToolsNeutralCurveAndContrast)
{
    const int w = 40, h = 30;
    const Image src = textured(w, h, 3);

    // Defaults lose at most float truncation.
    auto p = basicParams(0.5f, 0.5f, 0.5f);
    Image out = run(MP_calcPixelBasicTools, src, w, h, p.get());
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(out[i], src[i]);
        ASSERT_LE(src[i] - out[i], 2) << i;
    }

    // A curve of 0 leaves every pixel as its source through the 0..1 scale,
    // however strong the sliders.
    p = basicParams(1.0f, 1.0f, 0.0f, 0.0f);
    out = run(MP_calcPixelBasicTools, src, w, h, p.get());
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], uint16_t(int(float(src[i]) * kC * 65535.0f))) << i;

    // Contrast 0 sends weighted pixels to middle grey before the gamma.
    for (const float gamma : {0.5f, 0.3f}) {
        p = basicParams(0.5f, 0.0f, gamma);
        out = run(MP_calcPixelBasicTools, src, w, h, p.get());
        const float E = mp_colorunit::MP_Job.exponent;
        const int expect = int(std::pow(float(int(0.5f * 65535.0f)) * kC, E) * 65535.0f);
        for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(out[i], expect, 1) << gamma << " at " << i;
    }

    // Brightness at full with w = 1 saturates.
    p = basicParams(1.0f, 0.5f, 0.5f);
    out = run(MP_calcPixelBasicTools, src, w, h, p.get());
    for (size_t i = 0; i < src.size(); ++i) ASSERT_GE(out[i], 65534) << i;
}

// ---------------------------------------------------------------------------
// Soft contrast and soft detail
// ---------------------------------------------------------------------------

TEST_F(ToneTools, BlurRadiiFromTheSmoothingSlider)
{
    auto p = softParams(0.75f, 0.375f);
    EXPECT_EQ(MP_SoftContrastRadius(4000, 3000, *p), 375);
    EXPECT_EQ(MP_SoftContrastRadius(3000, 4000, *p), 375);
    p = softParams(0.40f, 0.75f);
    EXPECT_EQ(MP_SoftDetailRadius(4000, 3000, *p), 220);
    // "Glättung" 0 still blurs soft detail on larger pictures only.
    p = softParams(0.0f, 0.75f);
    EXPECT_EQ(MP_SoftContrastRadius(4000, 3000, *p), 0);
    EXPECT_EQ(MP_SoftDetailRadius(199, 100, *p), 0);
    EXPECT_EQ(MP_SoftDetailRadius(400, 100, *p), 2);
}

TEST_F(ToneTools, PlaneStepOfSmallPicturesUsesFewBands)
{
    struct Case {
        int threads, w, h, bands;
    };
    const Case cases[] = {{8, 400, 312, 2}, {8, 500, 400, 4}, {16, 700, 600, 8},
                          {16, 1000, 1000, 16}, {1, 300, 200, 1}, {3, 500, 400, 3}};
    for (const Case& c : cases) {
        MP_InitValues(c.threads);
        EXPECT_EQ(mp_soft::CappedBands(c.w, c.h), c.bands) << c.threads << " " << c.w << "x" << c.h;
    }
}

TEST_F(ToneTools, NeutralStrengthWritesTheInputExactly)
{
    const int w = 37, h = 29;
    const Image src = textured(w, h, 5);
    for (const float curve : {0.0f, 0.75f, 1.0f}) {
        auto p = softParams(0.3f, 0.5f, curve);
        EXPECT_EQ(run(MP_calcPixelSoftContrast, src, w, h, p.get()), src) << curve;
        EXPECT_EQ(run(MP_calcPixelSoftDetail, src, w, h, p.get()), src) << curve;
    }
}

TEST_F(ToneTools, BlackStaysBlack)
{
    const int w = 30, h = 20;
    const Image src = textured(w, h, 6);
    for (Kernel k : {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail})
        for (const float strength : {0.0f, 0.375f, 1.0f}) {
            auto p = softParams(0.5f, strength);
            const Image out = run(k, src, w, h, p.get());
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    for (int c = 0; c < 3; ++c) ASSERT_EQ(out[(size_t(y) * w + x) * 3 + c], 0) << strength;
        }
}

// A bright grey square in a dark picture; the variants (which give the
// kernels' bytes) leave the blurred plane behind, so the effect at the
// square's centre follows from the formulas. Where f x o > 1 under a partial
// curve the plain worker mixes then clips, the full one clips then mixes.
using IterFn = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*, int16_t*, uint16_t*,
                           void*);

TEST_F(ToneTools, ClipOrderOfPlainAndFullWorkers)
{
    struct Case {
        bool contrast;
        float smooth, strength;
        uint16_t grey;
        float m;
    };
    const Case cases[] = {
        {true, 0.0f, 1.0f, 52000, 0.3f},  // s = 4, b = own luminance
        {true, 0.0f, 1.0f, 60000, 0.6f},
        {true, 0.0f, 0.875f, 56000, 0.25f},
        {false, 0.3f, 1.0f, 50000, 0.3f},  // d = 1, dark neighbourhood
        {false, 0.5f, 0.9f, 45000, 0.7f},
    };
    const int w = 64, h = 48;
    const size_t centre = size_t(h / 2) * w + w / 2;
    std::vector<int16_t> plane(size_t(w) * h);
    std::vector<uint16_t> weights(size_t(w) * h * 3), blur(size_t(w) * h * 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.contrast ? "contrast " : "detail ") << c.grey << " m " << c.m);
        Image src = uniform(w, h, 9000);
        for (int y = h / 2 - 1; y <= h / 2 + 1; ++y)
            for (int x = w / 2 - 1; x <= w / 2 + 1; ++x)
                for (int ch = 0; ch < 3; ++ch) src[(size_t(y) * w + x) * 3 + ch] = c.grey;
        const IterFn iter = c.contrast ? MP_calcSoftContrastIter : MP_calcSoftDetailIter;
        auto p = softParams(c.smooth, c.strength, c.m);
        Image plain = src;
        ASSERT_EQ(iter(w, h, nullptr, plain.data(), 6, 6, p.get(), plane.data(), weights.data(), blur.data()), 0);
        const float b = float(plane[centre]) * 3.051851e-05f;
        p->p[3][1] = 99.9999f;  // the full worker, with a negligible opacity mix
        Image full = src;
        ASSERT_EQ(iter(w, h, nullptr, full.data(), 6, 6, p.get(), plane.data(), weights.data(), blur.data()), 0);

        const float o = float(c.grey) * kC;
        const float Y = 0.3333f * o + 0.3334f * o + 0.3333f * o;
        float f;
        if (c.contrast) {
            const float a = std::fabs(c.strength * 8.0f - 4.0f);
            const float ov = Y < 0.5f ? b * (Y * 2.0f) : 1.0f - (1.0f - Y) * 2.0f * (1.0f - b);
            f = std::max(a * ov / (Y + 0.001f) + (1.0f - a), 0.0f);
        } else {
            const float d = c.strength * 2.0f - 1.0f;
            f = std::sqrt(Y / (b + 0.001f)) * d + (1.0f - d);
        }
        ASSERT_GT(f * o, 1.0f) << "the case does not leave the range";
        const float plainRef = std::min((1.0f - c.m) * o + c.m * f * o, 1.0f);
        const float fullRef = (1.0f - c.m) * o + c.m;
        EXPECT_NEAR(plain[centre * 3], plainRef * 65535.0f, 2.0f);
        EXPECT_NEAR(full[centre * 3], fullRef * 65535.0f, 2.0f);
        EXPECT_GT(std::fabs(plainRef - fullRef) * 65535.0f, 50.0f);
    }
}

TEST_F(ToneTools, IterVariantsGiveTheKernelsBytes)
{
    const int w = 53, h = 41;
    const Image src = textured(w, h, 8);
    std::vector<int16_t> plane(size_t(w) * h);
    std::vector<uint16_t> weights(size_t(w) * h * 3);
    std::vector<uint16_t> blur(size_t(w) * h * 3);
    struct Case {
        Kernel kernel;
        int32_t (*iter)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*, int16_t*, uint16_t*,
                        void*);
        float strength;
    };
    const Case cases[] = {{MP_calcPixelSoftContrast, MP_calcSoftContrastIter, 0.375f},
                          {MP_calcPixelSoftContrast, MP_calcSoftContrastIter, 0.8f},
                          {MP_calcPixelSoftDetail, MP_calcSoftDetailIter, 0.75f},
                          {MP_calcPixelSoftDetail, MP_calcSoftDetailIter, 0.1f}};
    for (const Case& c : cases) {
        auto p = softParams(0.6f, c.strength);
        const Image expect = run(c.kernel, src, w, h, p.get());
        ASSERT_NE(expect, src);
        Image img = src;
        ASSERT_EQ(c.iter(w, h, nullptr, img.data(), 6, 6, p.get(), plane.data(), weights.data(), blur.data()),
                  MP_SUCCESS);
        EXPECT_EQ(img, expect) << c.strength;

        // Missing caller buffers: -1 and the picture untouched.
        img = src;
        EXPECT_EQ(c.iter(w, h, nullptr, img.data(), 6, 6, p.get(), plane.data(), nullptr, blur.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(c.iter(w, h, nullptr, img.data(), 6, 6, p.get(), nullptr, weights.data(), blur.data()),
                  MP_OUTOFMEMORY);
        EXPECT_EQ(img, src);
    }
    // Soft detail needs its blur buffer too.
    auto p = softParams(0.6f, 0.75f);
    Image img = src;
    EXPECT_EQ(MP_calcSoftDetailIter(w, h, nullptr, img.data(), 6, 6, p.get(), plane.data(), weights.data(), nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(img, src);
}

// Soft contrast's variant with no blur block: the plane keeps the unblurred
// (inverted) luminance of this call, and the picture equals the kernel's at
// "Glättung" 0, which does not blur either.
TEST_F(ToneTools, PlaneBlurWithoutItsBlockLeavesThePlaneUnblurred)
{
    const int w = 44, h = 33;
    const Image src = textured(w, h, 12);
    std::vector<int16_t> plane(size_t(w) * h, 1234);
    std::vector<uint16_t> weights(size_t(w) * h * 3);
    auto p = softParams(0.8f, 0.2f);
    Image img = src;
    ASSERT_EQ(MP_calcSoftContrastIter(w, h, nullptr, img.data(), 6, 6, p.get(), plane.data(), weights.data(), nullptr),
              MP_SUCCESS);
    const int wr = int(0.3333f * 16384.0f), wg = int(0.3334f * 16384.0f);
    for (size_t i = 0; i < plane.size(); ++i) {
        const uint32_t L = (uint32_t(src[i * 3]) * wr + uint32_t(src[i * 3 + 1]) * wg + uint32_t(src[i * 3 + 2]) * wr) >> 15;
        ASSERT_EQ(plane[i], int16_t(32767 - int(L))) << i;
    }
    auto unblurred = softParams(0.0f, 0.2f);
    EXPECT_EQ(img, run(MP_calcPixelSoftContrast, src, w, h, unblurred.get()));
}

TEST_F(ToneTools, FailedGeometryMemoryLeavesTheDestination)
{
    const int w = 20, h = 16;
    const Image src = textured(w, h, 13);
    for (Kernel k : {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail, MP_calcPixelBasicTools,
                     MP_calcPixelHighlightRecover, MP_calcPixelHighlightProtect, MP_calcPixelLuminanceContrast,
                     MP_calcPixelSoftAstroDetail, MP_calcPixelSoftContour, MP_calcPixelSoftRGBContrast,
                     MP_calcPixelSoftBorderlight}) {
        auto p = k == MP_calcPixelBasicTools ? basicParams(0.7f, 0.6f, 0.4f) : softParams(0.5f, 0.8f);
        Image in = src, out(src.size(), 777);
        MP_SetGeometryAllocFailure(true);
        EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        MP_SetGeometryAllocFailure(false);
        EXPECT_EQ(out, Image(src.size(), 777));
    }
}

// ---------------------------------------------------------------------------
// Highlight recovery and protection
// ---------------------------------------------------------------------------

// The picture is read from the destination: the source argument gets noise.
Image recover(const Image& picture, int w, int h, Params* p)
{
    Image noise = textured(w, h, 77), out = picture;
    EXPECT_EQ(MP_calcPixelHighlightRecover(w, h, noise.data(), out.data(), 6, 6, p), MP_SUCCESS);
    return out;
}

TEST_F(ToneTools, HighlightRecoverRadiusAndNeutralCases)
{
    auto p = recoverParams(0.5f, 0.5f);
    EXPECT_EQ(MP_HighlightRecoverRadius(4000, 3000, *p), 154);
    EXPECT_EQ(MP_HighlightRecoverRadius(300, 4000, *p), 154);

    const int w = 50, h = 40;
    const Image src = textured(w, h, 21);
    // Strength 0: each of the four steps gives the pixel back up to truncation.
    p = recoverParams(0.0f, 0.5f);
    const Image same = recover(src, w, h, p.get());
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_LE(same[i], src[i] + 1) << i;
        ASSERT_GE(same[i] + 4, src[i]) << i;
    }

    // Greys stay grey and black stays black, at full strength.
    Image greys(size_t(w) * h * 3);
    for (size_t i = 0; i < greys.size() / 3; ++i)
        for (int c = 0; c < 3; ++c) greys[i * 3 + c] = uint16_t((i * 977) % 65536);
    p = recoverParams(1.0f, 0.2f);
    const Image out = recover(greys, w, h, p.get());
    for (size_t i = 0; i < out.size() / 3; ++i) {
        ASSERT_NEAR(out[i * 3], out[i * 3 + 1], 1) << i;
        ASSERT_NEAR(out[i * 3], out[i * 3 + 2], 1) << i;
        if (greys[i * 3] == 0) {
            ASSERT_EQ(out[i * 3], 0);
        }
        ASSERT_LE(out[i * 3], greys[i * 3] + 1);
    }
    // Bright areas come down, more than dark ones.
    EXPECT_LT(out[(size_t(67) * 3)], greys[67 * 3]);
}

TEST_F(ToneTools, HighlightProtectShapeAndNeutralPixels)
{
    struct Case {
        float strength, shape;
        int passes;
        float exponent;
    };
    const Case cases[] = {{0.0f, 0.0f, 1, 0.625f}, {1.0f, 0.0f, 10, 0.625f}, {0.5f, 0.0f, 5, 0.625f},
                          {0.0f, 1.0f, 1, 10.0f * (0.25f + 0.45f * std::sqrt(19.0f / 20.0f) - 0.375f)}};
    for (const Case& c : cases) {
        auto p = protectParams(c.strength, 0.5f, c.shape);
        const MP_HighlightProtectShape s = MP_HighlightProtectDerive(*p);
        EXPECT_EQ(s.passes, c.passes) << c.strength;
        EXPECT_NEAR(s.exponent, c.exponent, 1e-5f) << c.shape;
    }

    const int w = 33, h = 21;
    Image src = textured(w, h, 31);
    for (int c = 0; c < 3; ++c) src[size_t(w * h - 1) * 3 + c] = 65535;  // one white pixel
    auto p = protectParams(1.0f, 0.9f, 0.7f);
    Image apart(src.size(), 0);
    Image in = src;
    ASSERT_EQ(MP_calcPixelHighlightProtect(w, h, in.data(), apart.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(in, src);
    Image inPlace = src;
    ASSERT_EQ(MP_calcPixelHighlightProtect(w, h, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_EQ(apart, inPlace);
    EXPECT_NE(apart, src);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(apart[c], 0) << "black";
        EXPECT_GE(apart[size_t(w * h - 1) * 3 + c], 65534) << "white";
    }
}


// ---------------------------------------------------------------------------
// Luminance contrast and soft astro detail
// ---------------------------------------------------------------------------

TEST_F(ToneTools, LuminanceContrastStrengthZeroAndBrightnessGamma)
{
    struct GammaCase {
        float slider, gamma;
    };
    for (const GammaCase& c : {GammaCase{0.5f, 1.0f}, GammaCase{1.0f, 0.1f}, GammaCase{0.0f, 8.0f}}) {
        auto p = lumContrastParams(0.5f, 0.5f, c.slider);
        EXPECT_NEAR(MP_LuminanceContrastGamma(*p), c.gamma, 1e-6f) << c.slider;
    }
    const int w = 45, h = 31;
    const Image src = textured(w, h, 41);
    for (const float brightness : {0.0f, 0.5f, 1.0f}) {
        auto p = lumContrastParams(0.0f, 0.4f, brightness);
        const Image out = run(MP_calcPixelLuminanceContrast, src, w, h, p.get());
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], uint16_t(int(float(src[i]) * kC * 65535.0f))) << brightness << " at " << i;
    }
    // Any strength changes the picture, and brighter "Helligkeit" brightens it.
    auto dark = lumContrastParams(0.8f, 0.4f, 0.2f), bright = lumContrastParams(0.8f, 0.4f, 0.8f);
    const Image d = run(MP_calcPixelLuminanceContrast, src, w, h, dark.get());
    const Image b = run(MP_calcPixelLuminanceContrast, src, w, h, bright.get());
    double sd = 0, sb = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        sd += d[i];
        sb += b[i];
    }
    EXPECT_GT(sb, sd);
}

TEST_F(ToneTools, SoftAstroDetailFollowsItsPixelFormula)
{
    const int w = 60, h = 40;  // below 160 pixels: detail size 0 does not blur
    const Image src = textured(w, h, 43);
    auto p = astroParams(0.0f, 0.0f);
    EXPECT_EQ(run(MP_calcPixelSoftAstroDetail, src, w, h, p.get()), src);

    p = astroParams(1.0f, 0.0f);
    const Image out = run(MP_calcPixelSoftAstroDetail, src, w, h, p.get());
    const int wr = int(0.3333f * 16384.0f), wg = int(0.3334f * 16384.0f);
    for (size_t i = 0; i < src.size() / 3; ++i) {
        const uint16_t* s = &src[i * 3];
        const int L = int((uint32_t(s[0]) * wr + uint32_t(s[1]) * wg + uint32_t(s[2]) * wr) >> 15);
        const float b = float(32767 - L) * 3.051851e-05f;
        const float Y = (0.3333f * s[0] + 0.3334f * s[1] + 0.3333f * s[2]) * kC;
        const float ov = Y < 0.5f ? b * (Y * 2.0f) : 1.0f - (1.0f - Y) * 2.0f * (1.0f - b);
        const float f = std::max(0.0f, 3.0f * ov / (Y + 0.001f) - 2.0f);
        for (int c = 0; c < 3; ++c) {
            const float v = float(s[c]) * kC * std::min(f * float(s[c]), 65535.0f) * kC * 65535.0f;
            ASSERT_NEAR(out[i * 3 + c], v, 1.0f) << i;
        }
    }
}

// ---------------------------------------------------------------------------
// Soft contour, soft RGB contrast, soft border light
// ---------------------------------------------------------------------------

// Runs one map worker over all rows of a picture held by the job record.
std::vector<int16_t> mapOf(MP_TaskFunc worker, Image& img, int w, int h, float strength, Params* p,
                           std::array<float, 4> edges = {})
{
    std::vector<int16_t> map(size_t(w) * h * 3, -1);
    auto& job = mp_colorunit::MP_Job;
    job.width = w;
    job.height = h;
    job.source = img.data();
    job.destination = img.data();
    job.strength = strength;
    job.luminance = reinterpret_cast<uint16_t*>(map.data());
    job.white[0] = edges[0];
    job.white[1] = edges[1];
    job.white[2] = edges[2];
    job.black = edges[3];
    TaskFuncParams t = mp_colorunit::MakeTemplate(p);
    MP_SetRows(t, 0, h);
    worker(t);
    return map;
}

TEST_F(ToneTools, ContourMapSignsAndItsNeutralValues)
{
    // A 5 x 5 fixture: a bright centre, and one a single level above its
    // neighbours' mean only in the green channel (truncates to equal).
    struct Case {
        uint16_t centre;
        float t;
        int16_t expect;
    };
    const Case cases[] = {{40000, 1.0f, 32767}, {20000, 1.0f, 1}, {30000, 1.0f, 16384},
                          {30001, 1.0f, 16384}, {40000, -1.0f, 0}, {20000, -1.0f, 32766}, {30000, -1.0f, 16383}};
    auto p = softParams(0.5f, 0.5f);
    const int w = 5, h = 5;
    for (const Case& c : cases) {
        Image img = uniform(w, h, 30000);
        // 30001 only in green: (R + 2G + B) >> 2 still equals its neighbours.
        for (int ch = 0; ch < 3; ++ch)
            if (c.centre != 30001 || ch == 1) img[size_t(2 * w + 2) * 3 + ch] = c.centre;
        const auto map = mapOf(MP_MT_CalcContourMap16, img, w, h, c.t, p.get());
        EXPECT_EQ(map[2 * w + 2], c.expect) << c.centre << " t " << c.t;
    }
    Image one = uniform(1, 1, 50000);
    EXPECT_EQ(mapOf(MP_MT_CalcContourMap16, one, 1, 1, 2.0f, p.get())[0], 16384);
    EXPECT_EQ(mapOf(MP_MT_CalcContourMap16, one, 1, 1, -2.0f, p.get())[0], 16383);

    // A uniform dark picture at full strength, too small for the blur to
    // act: d = 16384 / 32767 and f = ov / (m + 0.001) x 3 - 2.
    const uint16_t v = uint16_t(0.01f * 65535.0f);
    Image flat = uniform(12, 8, v);
    auto strong = softParams(0.0f, 1.0f);
    Image inPlace = flat;
    ASSERT_EQ(MP_calcPixelSoftContour(12, 8, nullptr, inPlace.data(), 6, 6, strong.get()), MP_SUCCESS);
    EXPECT_NEAR(float(inPlace[3 * 50]) / float(v), 0.73f, 0.01f);
}

TEST_F(ToneTools, SoftRGBContrastAtZeroOnlyPassesTheScale)
{
    const int w = 30, h = 22;
    const Image src = textured(w, h, 47);
    auto p = softParams(0.5f, 0.0f);
    Image img = src;
    ASSERT_EQ(MP_calcPixelSoftRGBContrast(w, h, nullptr, img.data(), 6, 6, p.get()), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(img[i], uint16_t(int(float(src[i]) * kC * 65535.0f))) << i;

    // Planes hold halved channels, inverted for a negative strength.
    const auto planes = mapOf(MP_MT_CalcChannelPlanes16, img, w, h, 1.0f, p.get());
    const auto inverted = mapOf(MP_MT_CalcChannelPlanes16, img, w, h, -1.0f, p.get());
    const size_t n = size_t(w) * h;
    for (size_t i = 0; i < n; ++i)
        for (size_t c = 0; c < 3; ++c) {
            ASSERT_EQ(planes[c * n + i], img[i * 3 + c] >> 1);
            ASSERT_EQ(inverted[c * n + i], 32767 - (img[i * 3 + c] >> 1));
        }
}

TEST_F(ToneTools, BorderFrameAndRadius)
{
    auto p = borderParams(1.0f, 0.8f, {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(MP_SoftBorderlightRadius(1000, 600, *p), 150);

    struct Case {
        int w, h;
        float t;
    };
    const std::array<float, 4> lights = {0.25f, 0.5f, 0.75f, 1.0f};  // L, Rt, T, Bm as light values
    for (const Case& c : {Case{5, 4, 1.0f}, Case{5, 4, -1.0f}, Case{1, 4, 1.0f}, Case{6, 1, 1.0f}, Case{2, 3, 1.0f}}) {
        Image img = uniform(c.w, c.h, 0);
        const auto map = mapOf(MP_MT_FillBorderFrame16, img, c.w, c.h, c.t, p.get(), lights);
        auto v = [&](float light) {
            const int x = int(light * 32767.0f);
            return int16_t(c.t < 0 ? 32767 - x : x);
        };
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                int16_t expect = 16384;
                if (y == 0) expect = v(lights[2]);
                else if (y == c.h - 1) expect = v(lights[3]);
                else if (x == c.w - 1) expect = v(lights[1]);
                else if (x == 0) expect = v(lights[0]);
                ASSERT_EQ(map[size_t(y) * c.w + x], expect) << c.w << "x" << c.h << " at " << x << "," << y;
            }
    }
    Image img = uniform(4, 3, 0);
    const auto half = mapOf(MP_MT_FillBorderFrame16, img, 4, 3, 1.0f, p.get(), {0.5f, 0.5f, 0.5f, 0.5f});
    EXPECT_EQ(half[0], 16383);
    EXPECT_EQ(half[4], 16383);
    EXPECT_EQ(half[5], 16384);
}

// One row: the map is the top light everywhere and no blur reaches it, so
// d is known; under a partial curve the plain worker mixes then clips.
TEST_F(ToneTools, BorderlightClipOrder)
{
    const int w = 8, h = 1;
    for (const float grey : {0.7f, 0.8f}) {
        const uint16_t v = uint16_t(grey * 65535.0f);
        auto p = borderParams(0.0f, 1.0f, {0.5f, 0.5f, 0.0f, 0.5f}, 0.2f);
        Image plain = uniform(w, h, v);
        ASSERT_EQ(MP_calcPixelSoftBorderlight(w, h, nullptr, plain.data(), 6, 6, p.get()), MP_SUCCESS);
        p->p[7][1] = 99.9999f;
        Image full = uniform(w, h, v);
        ASSERT_EQ(MP_calcPixelSoftBorderlight(w, h, nullptr, full.data(), 6, 6, p.get()), MP_SUCCESS);
        const float c = float(v) * kC;
        const float m = (c + c + c) * 0.33333f;
        const float d = 32767.0f * 3.051851e-05f;
        const float ov = 1.0f - (1.0f - m) * 2.0f * (1.0f - d);
        const float f = ov / (m + 0.001f) * 4.0f - 3.0f;
        ASSERT_GT(f * c, 1.0f);
        EXPECT_NEAR(plain[0], std::min(0.8f * c + 0.2f * f * c, 1.0f) * 65535.0f, 2.0f) << grey;
        EXPECT_NEAR(full[0], (0.8f * c + 0.2f) * 65535.0f, 2.0f) << grey;
    }
}

// A picture too large for its work buffers: -1 before anything is written.
TEST_F(ToneTools, FailedWorkBufferIsAnErrorAndLeavesTheDestination)
{
    if (!kHugeAllocationsFail) GTEST_SKIP() << "huge allocations abort under the sanitizer";
    Image small(64 * 3, 1234);
    const Image before = small;
    const int32_t huge = 1 << 22;
    for (Kernel k : {MP_calcPixelSoftContrast, MP_calcPixelSoftDetail, MP_calcPixelHighlightRecover,
                     MP_calcPixelLuminanceContrast, MP_calcPixelSoftAstroDetail, MP_calcPixelSoftContour,
                     MP_calcPixelSoftRGBContrast, MP_calcPixelSoftBorderlight}) {
        auto p = softParams(0.5f, 0.8f);
        EXPECT_EQ(k(huge, huge, small.data(), small.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(small, before);
    }
    MP_ClearBufferForced();
}

struct Key {
    const char* name;
    Kernel run;
    std::function<std::unique_ptr<Params>()> params;
    int layerRow;
    bool readsDst;  // the picture comes from the destination
};

const Key kKeys[] = {
    {"SoftContrast", MP_calcPixelSoftContrast, [] { return softParams(0.75f, 0.375f); }, 3, false},
    {"SoftDetail", MP_calcPixelSoftDetail, [] { return softParams(0.4f, 0.75f); }, 3, false},
    {"BasicTools", MP_calcPixelBasicTools, [] { return basicParams(0.6f, 0.7f, 0.4f); }, 4, false},
    {"HighlightRecover", MP_calcPixelHighlightRecover, [] { return recoverParams(0.8f, 0.5f); }, 3, true},
    {"HighlightProtect", MP_calcPixelHighlightProtect, [] { return protectParams(0.3f, 0.8f, 0.5f); }, 3, false},
    {"LuminanceContrast", MP_calcPixelLuminanceContrast, [] { return lumContrastParams(0.7f, 0.3f, 0.6f); }, 4,
     false},
    {"SoftAstroDetail", MP_calcPixelSoftAstroDetail, [] { return astroParams(0.6f, 0.2f); }, 2, false},
    {"SoftContour", MP_calcPixelSoftContour, [] { return softParams(0.2f, 0.9f); }, 3, true},
    {"SoftRGBContrast", MP_calcPixelSoftRGBContrast, [] { return softParams(0.3f, 0.6f); }, 3, true},
    {"SoftBorderlight", MP_calcPixelSoftBorderlight, [] { return borderParams(0.1f, 0.8f, {0.0f, 0.5f, 0.2f, 0.9f}); },
     7, true},
};

TEST_F(ToneTools, EveryKeyGivesTheSameBytesForAnyThreadCountInPlaceOrApart)
{
    const int w = 61, h = 300;
    const Image src = textured(w, h, 17);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        for (const bool layered : {false, true}) {
            Image first;
            for (const int threads : {1, 3, 8}) {
                MP_InitValues(threads);
                for (const bool inPlace : {false, true}) {
                    auto p = key.params();
                    if (layered) p->p[key.layerRow][1] = 70.0f;
                    Image in = src, out(src.size(), 0);
                    // Kernels that read the destination get the picture
                    // there and noise as the source they must not read.
                    if (key.readsDst && !inPlace) {
                        out = src;
                        in = textured(w, h, 99);
                    }
                    uint16_t* dst = inPlace ? in.data() : out.data();
                    ASSERT_EQ(key.run(w, h, in.data(), dst, 6, 6, p.get()), MP_SUCCESS);
                    const Image result(dst, dst + src.size());
                    if (first.empty()) first = result;
                    else
                        ASSERT_EQ(result, first) << threads << " threads" << (inPlace ? " in place" : "");
                }
            }
            EXPECT_NE(first, src);
            if (layered) continue;
            MP_InitValues(4);
            auto p = key.params();
            Image in = src, out(src.size());
            if (key.readsDst) out = src;
            ASSERT_EQ(MP_calcPixelByName((std::string("MP_calcPixel") + key.name).c_str(), w, h, in.data(),
                                         out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(out, first);
        }
    }
}

TEST_F(ToneTools, PanoramaBlurWrapsAround)
{
    // A bright left edge: with wrap-around the right edge's neighbourhood
    // includes it, so the right edge changes differently.
    const int w = 64, h = 24;
    Image src = uniform(w, h, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 4; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = 60000;
    auto p = softParams(0.5f, 0.2f);
    const Image flat = run(MP_calcPixelSoftContrast, src, w, h, p.get());
    MP_UI_SetPanoramaMode(1);
    const Image wrapped = run(MP_calcPixelSoftContrast, src, w, h, p.get());
    const size_t right = (size_t(h / 2) * w + (w - 1)) * 3;
    EXPECT_NE(flat[right], wrapped[right]);
}

TEST_F(ToneTools, ARealPhotoThroughEveryKey)
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int w = 0, h = 0;
    const Image photo = kerneltest::loadPhoto(path, &w, &h);
    ASSERT_FALSE(photo.empty()) << path;
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        auto p = key.params();
        Image out = photo;
        ASSERT_EQ(key.run(w, h, const_cast<uint16_t*>(photo.data()), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_GT(kerneltest::maxDiff(out, photo), 1000);
        EXPECT_TRUE(kerneltest::savePNG(dir + "/tone_" + key.name + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace tonetools_test
