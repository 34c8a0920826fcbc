// Light and shadow kernels: worked sample values of the curves and clips,
// plain against effect worker, in place against separate buffers, and a
// real photo through the dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mp_lightshadow.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace lightshadow_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

class LightShadow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
    }
    void TearDown() override { MP_InitValues(4); }

    // Operator defaults: no clip, both exponents 1, method 0 at 100 %.
    static Params lightShadowDefaults()
    {
        Params p{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.p[0][0] = 1.0f;
        p.p[2][0] = 0.5f;
        p.p[3][0] = 0.5f;
        p.p[4][1] = 100.0f;
        return p;
    }
    static Params colorDefaults(float bright, float dark)
    {
        Params p{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.p[0][0] = bright;
        p.p[1][0] = dark;
        p.p[2][1] = 100.0f;
        return p;
    }
    static std::vector<uint16_t> run(Kernel k, Params p, const std::vector<uint16_t>& src, int w, int h)
    {
        std::vector<uint16_t> out(src.size(), 7);
        std::vector<uint16_t> in = src;
        EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(in, src);
        return out;
    }
};

std::vector<uint16_t> grey(std::initializer_list<uint16_t> values)
{
    std::vector<uint16_t> v;
    for (uint16_t g : values) v.insert(v.end(), {g, g, g});
    return v;
}

TEST_F(LightShadow, GreyValuesFollowClipsAndCurves)
{
    // Shadow curve 0.999 x + 0.001 weighted by (1 - L) / 2, highlight curve
    // x^(eH^2) weighted by L^2.
    auto curve = [](double L, double v, double h, double eH) {
        double c = L > h ? v * h / L : v;
        const double c1 = L * L * std::pow(c, eH * eH) + (1 - L * L) * c;
        const double a = (1 - L) * 0.5;
        return (a * (0.999 * c1 + 0.001) + (1 - a) * c1) * 65535.0;
    };
    struct Case {
        const char* what;
        float clipHigh, clipLow, high;
        uint16_t in;
        double expected;
    } cases[] = {
        {"black rises to the shadow floor", 1.0f, 0.0f, 0.5f, 0, 32.0},
        {"white stays white", 1.0f, 0.0f, 0.5f, 65535, 65535.0},
        {"mid grey barely moves", 1.0f, 0.0f, 0.5f, 32768, curve(0.5, 0.5, 1, 1)},
        {"highlight clip scales to h", 0.6f, 0.0f, 0.5f, 65535, curve(1.0, 1.0, 0.8, 1)},
        {"highlight clip leaves darker pixels", 0.6f, 0.0f, 0.5f, 45875, curve(0.7, 0.7, 0.8, 1)},
        {"below the shadow clip only the floor is left", 1.0f, 0.4f, 0.5f, 6553, 0.45 * 0.001 * 65535},
        {"highlights pushed to white", 1.0f, 0.0f, 1.0f, 58982, curve(0.9, 0.9, 1, 0.05)},
        {"highlights pulled down", 1.0f, 0.0f, 0.0f, 52428, curve(0.8, 0.8, 1, 1.95)},
    };
    for (const Case& c : cases) {
        Params p = lightShadowDefaults();
        p.p[0][0] = c.clipHigh;
        p.p[1][0] = c.clipLow;
        p.p[2][0] = c.high;
        const auto out = run(MP_calcPixelLightShadow, p, grey({c.in}), 1, 1);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[k], c.expected, 2.0) << c.what;
    }
}

TEST_F(LightShadow, ShadowExponentBendsDarkTones)
{
    Params p = lightShadowDefaults();
    p.p[3][0] = 0.0f;  // eS = 1.95: darker shadows
    const auto darker = run(MP_calcPixelLightShadow, p, grey({13107}), 1, 1);
    const double a = 0.4, c = 0.2;
    EXPECT_NEAR(darker[0], (a * std::pow(0.999 * c + 0.001, 1.95) + (1 - a) * c) * 65535, 2.0);
    p.p[3][0] = 1.0f;  // eS = 0.05: lighter shadows
    const auto lighter = run(MP_calcPixelLightShadow, p, grey({13107}), 1, 1);
    EXPECT_NEAR(lighter[0], (a * std::pow(0.999 * c + 0.001, 0.05) + (1 - a) * c) * 65535, 2.0);
}

TEST_F(LightShadow, ClippedPixelKeepsItsHue)
{
    Params p = lightShadowDefaults();
    p.p[0][0] = 0.0f;  // h = 0.5
    const std::vector<uint16_t> src = {65535, 52428, 13107};
    const auto out = run(MP_calcPixelLightShadow, p, src, 1, 1);
    const double L = 0.299 * 1.0 + 0.587 * 0.8 + 0.114 * 0.2;
    const double a = (1 - L) * 0.5;
    for (int k = 0; k < 3; ++k) {
        const double c = src[k] / 65535.0 * 0.5 / L;  // identity highlight curve
        EXPECT_NEAR(out[k], (a * (0.999 * c + 0.001) + (1 - a) * c) * 65535, 2.0) << k;
    }
}

TEST_F(LightShadow, ColorCurvesKeepTheChannelSum)
{
    auto expected = [](const std::vector<uint16_t>& px, double e) {
        const double Y = double((px[2] * 1867 + px[1] * 9617 + px[0] * 4898) >> 14);
        const double k = Y < 32767 ? (0.5 - Y / 65535) * 2 : (Y / 65535 - 0.5) * 2;
        double t[3], s = 0, ts = 0;
        for (int i = 0; i < 3; ++i) {
            const double c = px[i] / 65535.0;
            t[i] = std::pow(std::log2(1 + c), e);
            s += c;
            ts += t[i];
        }
        std::vector<double> out(3);
        for (int i = 0; i < 3; ++i) out[i] = std::min(1.0, (1 - k) * px[i] / 65535.0 + k * s / ts * t[i]) * 65535;
        return out;
    };
    struct Case {
        float bright, dark, e;
        std::vector<uint16_t> px;
    } cases[] = {
        {0.5f, 0.5f, 1.3, {60000, 50000, 20000}},  // bright branch, neutral setting still bends
        {0.5f, 0.5f, 1.3, {20000, 5000, 1000}},    // dark branch
        {1.0f, 0.5f, 6.25, {65000, 60000, 30000}},
        {0.5f, 0.0f, 0.025, {9000, 3000, 12000}},
    };
    for (const Case& c : cases) {
        const auto out = run(MP_calcPixelColorLightShadow, colorDefaults(c.bright, c.dark), c.px, 1, 1);
        const auto want = expected(c.px, c.e);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], want[i], 3.0) << c.px[0] << " " << i;
    }
    // The middle luminance takes the bright branch with k just below 0;
    // black has nothing to scale and stays black.
    const auto out = run(MP_calcPixelColorLightShadow, colorDefaults(1.0f, 0.0f), grey({32767, 32768, 0}), 3, 1);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], 32767, 1) << i;
    for (int i = 6; i < 9; ++i) EXPECT_EQ(out[i], 0) << i;
}

TEST_F(LightShadow, EffectWorkerAgreesWithPlainAndInPlaceWithSeparateBuffers)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 160);
    ASSERT_GT(photo.w, 0);
    struct Case {
        Kernel kernel;
        Params params;
        int layerRow;
    } cases[] = {
        {MP_calcPixelLightShadow, lightShadowDefaults(), 4},
        {MP_calcPixelColorLightShadow, colorDefaults(0.8f, 0.3f), 2},
    };
    cases[0].params.p[0][0] = 0.7f;
    cases[0].params.p[1][0] = 0.1f;
    cases[0].params.p[2][0] = 0.8f;
    cases[0].params.p[3][0] = 0.3f;
    for (const Case& c : cases) {
        const auto plain = run(c.kernel, c.params, photo.rgb, photo.w, photo.h);
        std::vector<uint16_t> inPlace = photo.rgb;
        Params p = c.params;
        ASSERT_EQ(c.kernel(photo.w, photo.h, inPlace.data(), inPlace.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(inPlace, plain);
        EXPECT_NE(plain, photo.rgb);

        Params e = c.params;
        e.p[c.layerRow][1] = 99.999f;  // opacity below 100 % picks the effect worker
        const auto effect = run(c.kernel, e, photo.rgb, photo.w, photo.h);
        int worst = 0;
        for (size_t i = 0; i < plain.size(); ++i) worst = std::max(worst, std::abs(int(plain[i]) - int(effect[i])));
        EXPECT_LE(worst, 3);
    }
}

TEST_F(LightShadow, ClipsBoundThePhotoLuminanceThroughTheDispatcher)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 200);
    ASSERT_GT(photo.w, 0);
    Params p = lightShadowDefaults();
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelLightShadow", &p), 0);
    p.p[0][0] = 0.5f;  // h = 0.75
    p.p[1][0] = 0.5f;  // z = 0.25
    EXPECT_EQ(MP_isKernelActive("MP_calcPixelLightShadow", &p), 1);
    std::vector<uint16_t> out(photo.rgb.size());
    std::vector<uint16_t> in = photo.rgb;
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelLightShadow", photo.w, photo.h, in.data(), out.data(), 6, 6, &p, -1,
                                 0.0f, 1.0f),
              MP_SUCCESS);
    EXPECT_EQ(out, run(MP_calcPixelLightShadow, p, photo.rgb, photo.w, photo.h));
    int dark = 0, clipped = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        const double L = (0.299 * photo.rgb[i] + 0.587 * photo.rgb[i + 1] + 0.114 * photo.rgb[i + 2]) / 65535;
        const double Lout = (0.299 * out[i] + 0.587 * out[i + 1] + 0.114 * out[i + 2]) / 65535;
        if (L < 0.249) {
            ++dark;
            EXPECT_LE(std::max({out[i], out[i + 1], out[i + 2]}), 33) << i;
        }
        if (L > 0.76) ++clipped;
        EXPECT_LE(Lout, 0.7505) << i;
    }
    EXPECT_GT(dark, 100);
    EXPECT_GT(clipped + dark, 100);
}

TEST_F(LightShadow, PreSmoothedLuminanceRunsInPlaceAndSeparately)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 120);
    ASSERT_GT(photo.w, 0);
    Params p = lightShadowDefaults();
    p.p[2][0] = 0.8f;
    const auto plain = run(MP_calcPixelLightShadow, p, photo.rgb, photo.w, photo.h);
    MP_UI_SetPreSmoothFlags(1);
    const auto smoothed = run(MP_calcPixelLightShadow, p, photo.rgb, photo.w, photo.h);
    std::vector<uint16_t> inPlace = photo.rgb;
    Params q = p;
    ASSERT_EQ(MP_calcPixelLightShadow(photo.w, photo.h, inPlace.data(), inPlace.data(), 6, 6, &q), MP_SUCCESS);
    MP_UI_SetPreSmoothFlags(0);
    EXPECT_EQ(inPlace, smoothed);
    // The luminance now comes from the smoothed copy.
    EXPECT_NE(smoothed, plain);
}

}  // namespace

}  // namespace lightshadow_test
