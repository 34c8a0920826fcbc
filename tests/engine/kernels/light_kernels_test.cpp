// The light and sky kernels through their keys: daytime and season light,
// lightning, starry sky, moon, lens flare and lens glow.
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

#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/mp_color_tone.h"
#include "engine/kernels/mp_huepalette.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace light_kernels_test {

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr const char* kMoonKey = "MP_calcPixelMoon";

void constantCurve(Params& p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

std::unique_ptr<Params> baseParams()
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.25f;  // weights that sum to exactly 1
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

struct LightKernel {
    const char* key;
    int layerRow;
    std::function<void(Params&)> sliders;
};

const LightKernel kKernels[] = {
    {"MP_calcPixelDaytime", 2, [](Params& p) {
         p.p[0][0] = 0.3f;
         constantCurve(p, 1, 1.0f);
     }},
    {"MP_calcPixelYeartime", 1, [](Params& p) { p.p[0][0] = 0.7f; }},
    {"MP_calcPixelFlash", 8, [](Params& p) {
         p.p[0][0] = 0.3f;   // thickness
         p.p[1][0] = 0.8f;   // energy
         p.p[2][0] = 0.6f;   // branching
         p.p[3][0] = 0.3f;   // aura
         p.p[4][0] = 0.5f;   // zig-zag
         p.p[5][0] = 0.01f;  // variation
         p.p[6][0] = 0.3f;
         p.p[6][1] = 0.0f;
         p.p[6][2] = 0.6f;
         p.p[6][3] = 1.0f;
         p.p[7][2] = 0.8f;
         p.p[7][3] = 0.85f;
         p.p[7][4] = 1.0f;
     }},
    {"MP_calcPixelStars", 5, [](Params& p) {
         p.p[0][0] = 0.15f;
         p.p[1][0] = 0.35f;
         p.p[2][0] = 0.1f;
         p.p[3][1] = 0.7f;
         p.p[4][2] = 0.2f;
         p.p[4][3] = 0.3f;
         p.p[4][4] = 0.5f;
     }},
    {"MP_calcPixelMoon", 6, [](Params& p) {
         p.p[0][0] = 0.4f;
         p.p[1][0] = 0.4f;
         p.p[2][0] = 1.0f;
         p.p[3][0] = 0.5f;
         p.p[4][0] = 0.3f;
         p.p[5][0] = 0.6f;
         p.p[5][1] = 0.35f;
     }},
    {"MP_calcPixelLensFlare", 7, [](Params& p) {
         p.p[0][0] = 0.4f;
         p.p[1][0] = 0.3f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = 0.2f;
         p.p[4][0] = 0.6f;
         p.p[5][0] = 0.25f;
         p.p[5][1] = 0.3f;
         p.p[6][2] = 1.0f;
         p.p[6][3] = 0.9f;
         p.p[6][4] = 0.7f;
     }},
    {"MP_calcPixelLensGlow", 7, [](Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.2f;
         p.p[2][0] = 0.45f;
         p.p[3][0] = 0.3f;
         p.p[4][0] = 0.5f;
         p.p[5][0] = 0.7f;
         p.p[5][1] = 0.4f;
         p.p[6][2] = 1.0f;
         p.p[6][3] = 1.0f;
         p.p[6][4] = 1.0f;
     }},
};

std::unique_ptr<Params> params(const LightKernel& k, float opacity = 100.0f, int method = 0)
{
    auto p = baseParams();
    k.sliders(*p);
    p->p[k.layerRow][0] = float(method);
    p->p[k.layerRow][1] = opacity;
    return p;
}

// A moon picture: grey with darker round seas.
texturetest::Pattern moonPattern(int w, int h)
{
    return [w, h](int x, int y, int) {
        const float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
        float g = 0.85f;
        const float seas[3][3] = {{0.35f, 0.4f, 0.15f}, {0.6f, 0.3f, 0.1f}, {0.55f, 0.65f, 0.18f}};
        for (const auto& s : seas)
            if ((u - s[0]) * (u - s[0]) + (v - s[1]) * (v - s[1]) < s[2] * s[2]) g = 0.55f;
        return uint16_t(g * 65535.0f);
    };
}

int32_t runKey(const char* key, int w, int h, uint16_t* src, uint16_t* dst, Params& p)
{
    return MP_calcPixelByName(key, w, h, src, dst, 6, 6, &p, -1, 0.0f, 1.0f);
}

std::vector<uint16_t> run(const char* key, const std::vector<uint16_t>& src, int w, int h, Params& p,
                          int32_t* result = nullptr)
{
    std::vector<uint16_t> in = src, out(src.size(), 7);
    const int32_t r = runKey(key, w, h, in.data(), out.data(), p);
    if (result) *result = r;
    EXPECT_EQ(in, src) << key << " wrote its source";
    return out;
}

// Every sample through v = s x (1/65535), stored as (int)(v x 65535).
uint16_t floatTrip(uint16_t s) { return uint16_t(int32_t(float(s) * kUnit * 65535.0f)); }

std::vector<uint16_t> floatTrip(const std::vector<uint16_t>& v, int times = 1)
{
    std::vector<uint16_t> out = v;
    for (int t = 0; t < times; ++t)
        for (uint16_t& s : out) s = floatTrip(s);
    return out;
}

std::vector<uint16_t> flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

class LightKernels : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4, 1920, 1080);
        texturetest::plantSet(kMoonKey, 0, 120, 120, moonPattern(120, 120));
    }
    static void TearDownTestSuite() { texturetest::clearSet(kMoonKey); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetBufferLock(0);
        MP_UI_SetLogOutput(0);
        texturetest::clearSet(kMoonKey);
        texturetest::plantSet(kMoonKey, 0, 120, 120, moonPattern(120, 120));
    }
};

// ---------------------------------------------------------------- all keys

TEST_F(LightKernels, InPlaceSeparateAndThreadCountsAgree)
{
    constexpr int W = 97, H = 83;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 5);
    for (const LightKernel& k : kKernels) {
        for (const float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(std::string(k.key) + " opacity " + std::to_string(opacity));
            MP_InitValues(1);
            auto p = params(k, opacity);
            int32_t r = 1;
            const std::vector<uint16_t> one = run(k.key, src, W, H, *p, &r);
            ASSERT_EQ(r, MP_SUCCESS);
            EXPECT_NE(one, src) << "the picture was left unchanged";
            MP_InitValues(8);
            p = params(k, opacity);
            EXPECT_EQ(run(k.key, src, W, H, *p), one) << "8 threads differ from 1";
            p = params(k, opacity);
            std::vector<uint16_t> inPlace = src;
            ASSERT_EQ(runKey(k.key, W, H, inPlace.data(), inPlace.data(), *p), MP_SUCCESS);
            EXPECT_EQ(inPlace, one) << "in place differs from separate buffers";
        }
    }
}

TEST_F(LightKernels, ThinPicturesRun)
{
    const int sizes[][2] = {{1, 1}, {1, 37}, {37, 1}, {2, 3}};
    for (const LightKernel& k : kKernels)
        for (const auto& s : sizes) {
            const std::vector<uint16_t> src = testutil::MakeRGB48(s[0], s[1], 9);
            auto p = params(k);
            int32_t r = 1;
            run(k.key, src, s[0], s[1], *p, &r);
            EXPECT_EQ(r, MP_SUCCESS) << k.key << " " << s[0] << "x" << s[1];
        }
}

// Opacity 0 through the blend path hands back the source colour.
TEST_F(LightKernels, ZeroOpacityGivesTheSourceBack)
{
    constexpr int W = 64, H = 48;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 2);
    for (const LightKernel& k : kKernels) {
        auto p = params(k, 0.0f);
        int32_t r = 1;
        const std::vector<uint16_t> out = run(k.key, src, W, H, *p, &r);
        ASSERT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_LE(kerneltest::maxDiff(out, src), 1) << k.key;
    }
}

// The blend worker at (almost) full opacity shows what the plain one does.
TEST_F(LightKernels, BlendAndPlainWorkersAgree)
{
    constexpr int W = 72, H = 54;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 21);
    for (const LightKernel& k : kKernels) {
        auto p = params(k);
        const std::vector<uint16_t> plain = run(k.key, src, W, H, *p);
        p = params(k, 99.999f);
        EXPECT_LE(kerneltest::maxDiff(run(k.key, src, W, H, *p), plain), 2) << k.key;
    }
}

// ----------------------------------------------------------------- daytime

TEST_F(LightKernels, DaytimeLightOfTheHour)
{
    struct Case {
        float slider;
        float t, a, g, kelvin;
        int i;
    };
    const Case cases[] = {
        {0.5f, 11.9988f, 1.000012f, 0.99999f, 0.3538f * 15500.0f + 1000.0f, 11},
        {0.0f, 0.0f, 0.0f, 3.980025f, 4875.0f, 0},
        {1.0f, 23.9976f, 0.0f, 3.980025f, 4875.0f, 23},
        {1.5f, 23.9976f, 0.0f, 3.980025f, 4875.0f, 23},  // held to the last hour
        {-0.2f, 0.0f, 0.0f, 3.980025f, 4875.0f, 0},
        {11.0f / 24.0f / 0.9999f, 11.0f, 1.01f, 0.99005f, 0.3538f * 15500.0f + 1000.0f, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        const MP_DaytimeLight d = MP_CalcDaytimeLight(c.slider);
        EXPECT_NEAR(d.t, c.t, 2e-4f);
        EXPECT_EQ(d.i, c.i);
        EXPECT_NEAR(d.a, c.a, 2e-5f);
        EXPECT_NEAR(d.g, c.g, 2e-5f);
        EXPECT_NEAR(d.kelvin, c.kelvin, 0.5f);
    }
    // Below 1 the day curve exponent is not squared.
    EXPECT_LT(MP_CalcDaytimeLight(0.5f).g, 1.0f);

    const float exposure[][2] = {{0.5f, 1.0f}, {1.0f, 1.85f}, {0.0f, 0.15f}};
    for (const auto& e : exposure) EXPECT_NEAR(MP_DaytimeExposure(e[0]), e[1], 1e-6f) << e[0];
}

TEST_F(LightKernels, DaytimeFullMaskKeepsWhiteJustBelowFull)
{
    constexpr int W = 16, H = 8;
    const std::vector<uint16_t> white = flat(W, H, 65535, 65535, 65535);
    auto p = params(kKernels[0]);
    p->p[0][0] = 0.6f;
    const std::vector<uint16_t> out = run("MP_calcPixelDaytime", white, W, H, *p);
    // W = 32767: a day value of 65535 becomes (65535 x 32767) >> 15.
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 65533);
}

TEST_F(LightKernels, DaytimeMidnightAtBothEndsOfTheSlider)
{
    constexpr int W = 40, H = 30;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 4);
    auto p = params(kKernels[0]);
    p->p[0][0] = 0.0f;
    const std::vector<uint16_t> start = run("MP_calcPixelDaytime", src, W, H, *p);
    p = params(kKernels[0]);
    p->p[0][0] = 1.0f;
    EXPECT_EQ(run("MP_calcPixelDaytime", src, W, H, *p), start);
    p = params(kKernels[0]);
    p->p[0][0] = 0.5f;
    EXPECT_NE(run("MP_calcPixelDaytime", src, W, H, *p), start) << "noon looks like midnight";
}

// ---------------------------------------------------------------- yeartime

TEST_F(LightKernels, SeasonValuesInterpolateTheTable)
{
    const MP_SeasonValues spring = MP_CalcSeasonValues(0.25f);
    EXPECT_NEAR(spring.t, 0.9999f, 1e-6f);
    EXPECT_EQ(spring.i, 0);
    // 0.0001 of the way back from column 0.25 towards column 0.
    EXPECT_NEAR(spring.palette[0], 0.9999f * 0.50f + 0.0001f * 0.25f, 1e-6f);
    EXPECT_NEAR(spring.palette[3], 0.9999f * 0.85f + 0.0001f * 0.40f, 1e-6f);
    EXPECT_NEAR(spring.temperature, 0.9999f * 0.40f + 0.0001f * 0.28f, 1e-6f);
    EXPECT_NEAR(spring.highlights, 0.9999f * 0.45f + 0.0001f * 0.10f, 1e-6f);
    EXPECT_EQ(MP_CalcSeasonValues(1.0f).i, 3);
    EXPECT_EQ(MP_CalcSeasonValues(7.0f).i, 3) << "a slider above 1 must stay in the table";
    EXPECT_NEAR(MP_CalcSeasonValues(1.0f).temperature, 0.28f, 1e-3f);
}

TEST_F(LightKernels, YeartimeEqualsTheThreeKernelsRunByHand)
{
    constexpr int W = 61, H = 45;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 8);
    for (const float slider : {0.1f, 0.6f}) {
        auto p = params(kKernels[1]);
        p->p[0][0] = slider;
        const std::vector<uint16_t> out = run("MP_calcPixelYeartime", src, W, H, *p);

        const MP_SeasonValues v = MP_CalcSeasonValues(slider);
        std::vector<uint16_t> in = src, work(src.size());
        auto q = baseParams();
        for (int k = 0; k < 8; ++k) q->p[k][0] = v.palette[k];
        q->p[8][1] = 100.0f;
        ASSERT_EQ(MP_calcPixelColorPalette(W, H, in.data(), work.data(), 6, 6, q.get()), MP_SUCCESS);
        q = baseParams();
        q->p[0][0] = v.temperature;
        constantCurve(*q, 1, 1.0f);
        q->p[2][1] = 100.0f;
        ASSERT_EQ(MP_calcPixelColorTemperature(W, H, work.data(), work.data(), 6, 6, q.get()), MP_SUCCESS);
        q = baseParams();
        q->p[0][0] = 1.0f;
        q->p[1][0] = 0.0f;
        q->p[2][0] = v.highlights;
        q->p[3][0] = 0.5f;
        q->p[4][1] = 100.0f;
        ASSERT_EQ(MP_calcPixelLightShadow(W, H, work.data(), work.data(), 6, 6, q.get()), MP_SUCCESS);
        EXPECT_EQ(out, work) << "slider " << slider;
    }
}

// --------------------------------------------------------------- lightning

std::unique_ptr<Params> flashParams()
{
    auto p = params(kKernels[2]);
    p->p[0][0] = 0.0f;  // radius 1: single pixels
    p->p[2][0] = 0.0f;  // no branches
    p->p[3][0] = 0.0f;  // no aura
    p->p[4][0] = 0.0f;  // no jitter
    p->p[6][0] = 0.2f;
    p->p[6][1] = 0.5f;
    p->p[6][2] = 0.8f;
    p->p[6][3] = 0.5f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 1.0f;
    return p;
}

TEST_F(LightKernels, FlashWithoutStreakIsTheSourceThroughBothAddPasses)
{
    constexpr int W = 50, H = 40;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 6);
    struct Case {
        const char* what;
        std::function<void(Params&)> set;
    };
    const Case cases[] = {
        {"energy below 0.001", [](Params& p) { p.p[1][0] = 0.0009f; }},
        {"coincident points", [](Params& p) {
             p.p[6][2] = p.p[6][0];
             p.p[6][3] = p.p[6][1];
             p.p[2][0] = 1.0f;
             p.p[3][0] = 0.5f;
         }},
    };
    for (const Case& c : cases) {
        auto p = flashParams();
        p->p[1][0] = 0.9f;
        c.set(*p);
        int32_t r = 1;
        const std::vector<uint16_t> out = run("MP_calcPixelFlash", src, W, H, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS) << c.what;
        EXPECT_EQ(out, floatTrip(src, 2)) << c.what;
    }
}

TEST_F(LightKernels, FlashStraightStreakEndsAtTheEndPoint)
{
    constexpr int W = 200, H = 60;
    const std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    auto p = flashParams();
    p->p[1][0] = 0.70710678f;
    const std::vector<uint16_t> out = run("MP_calcPixelFlash", black, W, H, *p);
    int first = W, last = -1;
    const int row = int((0.5f * 1.04f - 0.02f) * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (out[(size_t(y) * W + x) * 3] > 0) {
                EXPECT_EQ(y, row) << "a straight streak left its row at column " << x;
                first = std::min(first, x);
                last = std::max(last, x);
            }
    const float start = (0.2f * 1.04f - 0.02f) * W, end = (0.8f * 1.04f - 0.02f) * W;
    EXPECT_NEAR(float(last), end, 1.0f);
    EXPECT_NEAR(float(first), start, 1.5f);
    // The first discs ramp up from 0: the start is dimmer than the middle.
    const size_t mid = (size_t(row) * W + W / 2) * 3;
    EXPECT_LT(out[(size_t(row) * W + first) * 3], out[mid]);
}

TEST_F(LightKernels, FlashPassesOutsideItsShapeWithoutDrawing)
{
    constexpr int W = 200, H = 60;
    const std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    auto p = flashParams();
    p->p[0][0] = 0.2f;  // radius 4
    p->p[1][0] = 0.70710678f;
    // One ellipse around (0.7, 0.5): the streak shows only there.
    const float ellipse[8] = {1.0f, 0.1f, 0.3f, 1.0f, 0.5f, 1.0f, 0.7f, 0.5f};
    std::copy(ellipse, ellipse + 8, p->p[9]);
    const std::vector<uint16_t> out = run("MP_calcPixelFlash", black, W, H, *p);
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (out[(size_t(y) * W + x) * 3] > 0) {
                EXPECT_GT(x, int(0.55f * W)) << "drawn outside the shape at " << x << "," << y;
                EXPECT_LT(x, int(0.85f * W)) << "drawn outside the shape at " << x << "," << y;
                ++lit;
            }
    EXPECT_GT(lit, 0) << "nothing drawn inside the shape";
}

TEST_F(LightKernels, FlashRepeatsForEqualSlidersAndVariesWithVariation)
{
    constexpr int W = 120, H = 90;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 3);
    auto p = params(kKernels[2]);
    const std::vector<uint16_t> a = run("MP_calcPixelFlash", src, W, H, *p);
    MP_SetRandomSeed(99);  // whatever another kernel left in the generator
    p = params(kKernels[2]);
    EXPECT_EQ(run("MP_calcPixelFlash", src, W, H, *p), a);
    p = params(kKernels[2]);
    p->p[5][0] = 0.3f;
    EXPECT_NE(run("MP_calcPixelFlash", src, W, H, *p), a);
}

TEST_F(LightKernels, FlashFullBranchingFinishes)
{
    constexpr int W = 160, H = 120;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 3);
    auto p = params(kKernels[2]);
    p->p[1][0] = 1.0f;
    p->p[2][0] = 1.0f;
    int32_t r = 1;
    const std::vector<uint16_t> out = run("MP_calcPixelFlash", src, W, H, *p, &r);
    EXPECT_EQ(r, MP_SUCCESS);
    EXPECT_NE(out, src);
}

TEST_F(LightKernels, FlashTimingsGoToTheLogOnlyWhenItIsOn)
{
    constexpr int W = 30, H = 20;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 3);
    for (const int on : {0, 1}) {
        MP_UI_SetLogOutput(on);
        auto p = params(kKernels[2]);
        testing::internal::CaptureStdout();
        run("MP_calcPixelFlash", src, W, H, *p);
        const std::string out = testing::internal::GetCapturedStdout();
        const char* lines[] = {" ms Clear Buffer\r\n", " ms Calc Streaks\r\n", " ms Add Streaks to Image\r\n",
                               " ms gauss-soften Aura\r\n", " ms Add Aura to Image\r\n"};
        for (const char* l : lines) EXPECT_EQ(out.find(l) != std::string::npos, on == 1) << l;
    }
}

// ------------------------------------------------------------------- stars

TEST_F(LightKernels, StarsHorizonLimits)
{
    constexpr int W = 70, H = 50;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 11);
    auto p = params(kKernels[3]);
    p->p[3][1] = 0.0f;
    EXPECT_EQ(run("MP_calcPixelStars", src, W, H, *p), src) << "no sky row, yet the picture changed";

    p = params(kKernels[3]);
    p->p[3][1] = 1.0f;
    const std::vector<uint16_t> full = run("MP_calcPixelStars", src, W, H, *p);
    p = params(kKernels[3]);
    p->p[3][1] = 1.5f;
    int32_t r = 1;
    EXPECT_EQ(run("MP_calcPixelStars", src, W, H, *p, &r), full) << "a horizon below the picture is all sky";
    EXPECT_EQ(r, MP_SUCCESS);
}

TEST_F(LightKernels, StarsDrawTheirCountOfStars)
{
    constexpr int W = 80, H = 60;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 11);
    struct Case {
        float density;
        int stars;
    };
    // 0.15 x 0.15 x 10000 is 225.00002 in single precision: 226 stars.
    const Case cases[] = {{0.15f, 226}, {0.0f, 0}, {0.5f, 2500}, {1.0f, 10000}, {1.3f, 10000}};
    for (const Case& c : cases) {
        MP_SetRandomSeed(0x12345678);
        for (int i = 0; i < c.stars * 7; ++i) MP_Rand();
        const int32_t expected = MP_Rand();
        auto p = params(kKernels[3]);
        p->p[0][0] = c.density;
        run("MP_calcPixelStars", src, W, H, *p);
        EXPECT_EQ(MP_Rand(), expected) << "density " << c.density;
    }
}

TEST_F(LightKernels, StarsTwinkleWithTheFrameTime)
{
    constexpr int W = 90, H = 60;
    const std::vector<uint16_t> src(size_t(W) * H * 3, 2000);
    auto frame = [&](int nr) {
        MP_UI_SetVideoFPS(25.0f);
        MP_UI_SetFrameNr(nr);
        auto p = params(kKernels[3]);
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.6f;
        return run("MP_calcPixelStars", src, W, H, *p);
    };
    const std::vector<uint16_t> a = frame(10);
    EXPECT_EQ(frame(10), a);
    EXPECT_NE(frame(30), a);
}

TEST_F(LightKernels, StarsLeaveWhiteAndGroundAlone)
{
    constexpr int W = 40, H = 40;
    const std::vector<uint16_t> white = flat(W, H, 65535, 65535, 65535);
    auto p = params(kKernels[3]);
    p->p[3][1] = 1.0f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.5f;
    EXPECT_EQ(run("MP_calcPixelStars", white, W, H, *p), white);

    // A grey sky matching the sky colour: stars above the horizon only.
    const std::vector<uint16_t> grey = flat(W, H, 3000, 3000, 3000);
    p = params(kKernels[3]);
    p->p[0][0] = 0.5f;
    p->p[3][1] = 0.5f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.5f;
    const std::vector<uint16_t> out = run("MP_calcPixelStars", grey, W, H, *p);
    const size_t half = size_t(W) * (H / 2) * 3;
    EXPECT_TRUE(std::equal(out.begin() + half, out.end(), grey.begin() + half)) << "the ground changed";
    EXPECT_GT(*std::max_element(out.begin(), out.begin() + half), 3000) << "no star in the sky";
}

TEST_F(LightKernels, StarsDarkenTheSkyByItsColourMatch)
{
    constexpr int W = 20, H = 20;
    const std::vector<uint16_t> grey = flat(W, H, 20000, 20000, 20000);
    const float lum = 20000.0f * kUnit;
    struct Case {
        const char* what;
        float sky[3];
        float sharpness;
        float a;  // share of the star image in row 0
    };
    const float blueMatch = 1.0f - (2.0f * std::fabs(0.011f - 0.57735f) + std::fabs(0.99988f - 0.57735f)) / 3.0f;
    const Case cases[] = {
        {"grey sky", {0.5f, 0.5f, 0.5f}, 1.0f, 1.0f},
        {"blue sky, soft match", {0.01f, 0.01f, 1.0f}, 0.0f, blueMatch},
        {"blue sky, sharp match", {0.01f, 0.01f, 1.0f}, 1.0f, std::pow(blueMatch, 47.0f)},
    };
    for (const Case& c : cases) {
        auto p = params(kKernels[3]);
        p->p[0][0] = 0.0f;  // no stars
        p->p[2][0] = c.sharpness;
        p->p[3][1] = 1.0f;
        for (int i = 0; i < 3; ++i) p->p[4][2 + i] = c.sky[i];
        const std::vector<uint16_t> out = run("MP_calcPixelStars", grey, W, H, *p);
        const float expected = (1.0f - c.a * (1.0f - lum * lum)) * 20000.0f;
        EXPECT_NEAR(out[0], expected, 0.01f * 20000.0f) << c.what;
        // Lower rows lie nearer the horizon and are darkened less.
        EXPECT_LE(out[0], out[size_t(H - 1) * W * 3]) << c.what;
    }
}

TEST_F(LightKernels, StarsWrapAroundTheEdges)
{
    // One star: its place, size and twinkle come from the fixed seeds.
    MP_SetRandomSeed(0x56781234);
    const float phase = float(MP_Rand()) / 32767.0f * 3.14159265f * 2.0f;
    MP_SetRandomSeed(0x12345678);
    const float u1 = float(MP_Rand()) / 32767.0f;
    const float u2 = float(MP_Rand()) / 32767.0f;
    for (int i = 0; i < 3; ++i) MP_Rand();
    const int k = MP_Rand() & 0x3FFF;
    const float pulse = (std::sin(phase) + 1.0f) * 0.25f + 0.5f;  // frame time 0

    constexpr int W = 200, H = 200;
    const int cx = int(float(W) * u1), cy = int(float(H) * u2);
    // A radius past the nearer side edge but short of half the width.
    const float radius = (std::min(u1, 1.0f - u1) + 0.5f) * 0.5f * float(W);
    auto p = params(kKernels[3]);
    p->p[0][0] = 0.009f;  // 0.81 stars: one
    p->p[1][0] = radius / (float(k) * 6.1035156e-5f * pulse * 40.0f);
    p->p[2][0] = 0.0f;
    p->p[3][1] = 1.0f;
    p->p[4][2] = p->p[4][3] = p->p[4][4] = 0.5f;
    MP_UI_SetFrameNr(0);
    const std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    const std::vector<uint16_t> out = run("MP_calcPixelStars", black, W, H, *p);
    const uint16_t* row = out.data() + size_t(cy) * W * 3;
    auto lit = [&](int x) { return row[x * 3 + 1] > 0; };
    EXPECT_TRUE(lit(0) && lit(W - 1)) << "centre column " << cx << ", radius " << radius;
    EXPECT_FALSE(lit((cx + W / 2) % W));
}

// -------------------------------------------------------------------- moon

std::unique_ptr<Params> moonParams(float phase)
{
    auto p = params(kKernels[4]);
    p->p[0][0] = 0.5f;  // R = 0.25 x short side + 1
    p->p[1][0] = phase;
    p->p[2][0] = 1.0f;
    p->p[3][0] = 0.0f;
    p->p[4][0] = 0.0f;
    p->p[5][0] = 0.5f;
    p->p[5][1] = 0.5f;
    return p;
}

TEST_F(LightKernels, MoonWithoutLightReturnsTheSourceExactly)
{
    constexpr int W = 64, H = 48;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 12);
    struct Case {
        const char* what;
        float phase, strength, halo;
    };
    const Case cases[] = {{"new moon", 0.0f, 1.0f, 0.5f}, {"new moon at 1", 1.0f, 1.0f, 0.5f},
                          {"strength 0", 0.5f, 0.0f, 0.5f}};
    for (const Case& c : cases) {
        auto p = moonParams(c.phase);
        p->p[2][0] = c.strength;
        p->p[4][0] = c.halo;
        EXPECT_EQ(run("MP_calcPixelMoon", src, W, H, *p), src) << c.what;
    }
}

TEST_F(LightKernels, MoonPhaseLightsItsSide)
{
    constexpr int W = 80, H = 80;
    const std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    ASSERT_TRUE(texturetest::plantSet(kMoonKey, 0, 64, 64, texturetest::flat(60000, 60000, 60000)));
    const float r = 0.25f * H + 1.0f;  // 21
    struct Case {
        float phase;
        bool left, right;
    };
    const Case cases[] = {{0.5f, true, true}, {0.25f, true, false}, {0.75f, false, true}};
    for (const Case& c : cases) {
        auto p = moonParams(c.phase);
        const std::vector<uint16_t> out = run("MP_calcPixelMoon", black, W, H, *p);
        auto at = [&](int x, int y) { return out[(size_t(y) * W + x) * 3 + 1]; };
        const int cx = W / 2, cy = H / 2, off = int(r * 0.6f);
        EXPECT_EQ(at(cx - off, cy) > 0, c.left) << c.phase;
        EXPECT_EQ(at(cx + off, cy) > 0, c.right) << c.phase;
        EXPECT_EQ(at(cx, cy - int(r) - 2), 0) << "lit outside the disc";
        if (c.phase == 0.5f) {
            // The whole disc is lit.
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const float d = std::hypot(float(x - cx), float(y - cy));
                    if (d < r - 1.5f) {
                        ASSERT_GT(at(x, y), 0) << x << "," << y;
                    }
                }
        }
    }
}

TEST_F(LightKernels, MoonContinuesAcrossTheSideInPanoramaMode)
{
    constexpr int W = 120, H = 60;
    const std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    for (const int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        auto p = moonParams(0.5f);
        p->p[5][0] = 0.02f;
        const std::vector<uint16_t> out = run("MP_calcPixelMoon", black, W, H, *p);
        const uint16_t rightEdge = out[(size_t(H / 2) * W + W - 1) * 3];
        EXPECT_EQ(rightEdge > 0, panorama == 1) << "panorama " << panorama;
        EXPECT_GT(out[(size_t(H / 2) * W + 1) * 3], 0);
    }
}

TEST_F(LightKernels, MoonNeedsAnRGB8MoonTexture)
{
    constexpr int W = 32, H = 24;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 1);
    struct Case {
        const char* what;
        std::function<void()> slot;
    };
    const Case cases[] = {
        {"empty slot", [] { texturetest::clearSet(kMoonKey); }},
        {"RGB16 slot", [] {
             texturetest::clearSet(kMoonKey);
             texturetest::plantSlot(1, 16, 16, MP_TEXEL_RGB16, texturetest::flat(40000, 40000, 40000));
         }},
    };
    for (const Case& c : cases) {
        c.slot();
        auto p = moonParams(0.5f);
        std::vector<uint16_t> in = src, dst(src.size(), 4321);
        EXPECT_EQ(runKey(kMoonKey, W, H, in.data(), dst.data(), *p), MP_OUTOFMEMORY) << c.what;
        EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 4321)) << c.what;
    }
}

// -------------------------------------------------------------------- lens

TEST_F(LightKernels, LensSlidersDecode)
{
    auto p = params(kKernels[5]);
    MP_LensSliders s{};
    const float rays[][3] = {{0.0f, 3.0f, 3.0f}, {1.0f, 50.0f, 50.0f}, {0.5f, 26.0f, 26.5f}};
    for (const auto& r : rays) {
        p->p[3][0] = r[0];
        MP_DecodeLensSliders(*p, true, &s);
        EXPECT_EQ(s.rays, r[1]) << "flare, p = " << r[0];
        MP_DecodeLensSliders(*p, false, &s);
        EXPECT_FLOAT_EQ(s.rays, r[2]) << "glow, p = " << r[0];
    }
    // Near 2 the flare snaps the exponent; the glow keeps it.
    p->p[2][0] = 0.5002f;
    MP_DecodeLensSliders(*p, true, &s);
    EXPECT_EQ(s.exponent, 2.0f);
    MP_DecodeLensSliders(*p, false, &s);
    EXPECT_NE(s.exponent, 2.0f);
    EXPECT_NEAR(s.exponent, 2.0f, 0.001f);

    // Black light becomes white light.
    p->p[0][0] = 0.5f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.0f;
    MP_DecodeLensSliders(*p, true, &s);
    for (float f : s.factor) EXPECT_NEAR(f, 0.57735f * 1.0f, 1e-4f);
    MP_DecodeLensSliders(*p, false, &s);
    for (float f : s.factor) EXPECT_NEAR(f, 0.57735f * 0.5f, 1e-4f);
}

TEST_F(LightKernels, LensFlareFlickersOnlyInVideoJobs)
{
    auto p = params(kKernels[5]);
    MP_LensSliders s{};
    const float sizes[][2] = {{0.5f, 0.5025f}, {1.995f, 2.0f}, {0.0f, 0.0f}};
    MP_UI_SetVideoFPS(25.0f);
    MP_UI_SetFrameNr(0);
    for (const auto& z : sizes) {
        p->p[1][0] = z[0];
        MP_UI_SetBufferLock(0);
        MP_DecodeLensSliders(*p, true, &s);
        EXPECT_EQ(s.size, z[0]);
        MP_UI_SetBufferLock(1);
        MP_DecodeLensSliders(*p, true, &s);
        EXPECT_FLOAT_EQ(s.size, z[1]);
        MP_DecodeLensSliders(*p, false, &s);
        EXPECT_EQ(s.size, z[0]) << "the glow flickered";
    }
}

TEST_F(LightKernels, LensSizeZeroIsTheSourceAfterTheFloatTrip)
{
    constexpr int W = 50, H = 40;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 13);
    for (const char* key : {"MP_calcPixelLensFlare", "MP_calcPixelLensGlow"}) {
        auto p = params(key == std::string("MP_calcPixelLensFlare") ? kKernels[5] : kKernels[6]);
        p->p[1][0] = 0.0f;
        EXPECT_EQ(run(key, src, W, H, *p), floatTrip(src)) << key;
    }
}

TEST_F(LightKernels, LensFlareBlendsOnlyWhenAsked)
{
    constexpr int W = 60, H = 40;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 13);
    const size_t bytes = src.size() * sizeof(uint16_t);
    auto* scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    ASSERT_NE(scratch, nullptr);
    std::memset(scratch, 0x5A, bytes);
    auto p = params(kKernels[5]);
    const std::vector<uint16_t> plain = run("MP_calcPixelLensFlare", src, W, H, *p);
    EXPECT_TRUE(std::all_of(scratch, scratch + bytes, [](uint8_t b) { return b == 0x5A; }))
        << "the source was saved for a blend pass that does not run";
    // A blend at full opacity with the normal method gives the same picture.
    p = params(kKernels[5], 99.999f);
    EXPECT_LE(kerneltest::maxDiff(run("MP_calcPixelLensFlare", src, W, H, *p), plain), 1);
}

// ----------------------------------------------------------------- screens

TEST_F(LightKernels, RealPhotoScreens)
{
    int pw = 0, ph = 0;
    const std::vector<uint16_t> photo =
        kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Aqua.jpg", &pw, &ph);
    ASSERT_FALSE(photo.empty());
    const int W = pw / 3, H = ph / 3;
    std::vector<uint16_t> src(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = photo[(size_t(y * 3) * pw + x * 3) * 3 + c];
    ASSERT_TRUE(texturetest::plantSet(kMoonKey, 0, 0, 0, moonPattern(1000, 1000)));
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const LightKernel& k : kKernels) {
        auto p = params(k);
        if (k.key == std::string("MP_calcPixelFlash")) p->p[3][0] = 0.15f;
        if (k.key == std::string("MP_calcPixelStars")) {
            p->p[2][0] = 0.0f;
            p->p[3][1] = 0.6f;
        }
        if (k.key == std::string("MP_calcPixelMoon")) {
            p->p[0][0] = 0.25f;
            p->p[1][0] = 0.42f;
            p->p[2][0] = 0.6f;
            p->p[4][0] = 0.4f;
            p->p[5][0] = 0.25f;
            p->p[5][1] = 0.22f;
        }
        int32_t r = 1;
        const std::vector<uint16_t> out = run(k.key, src, W, H, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_NE(out, src) << k.key;
        const std::string name = std::string(k.key).substr(std::strlen("MP_calcPixel"));
        EXPECT_TRUE(kerneltest::savePNG(dir + "/light_" + name + ".png", out, W, H)) << k.key;
    }
}

}  // namespace

}  // namespace light_kernels_test
