// Min-max de-noise: a window reference on random pictures (clamped and
// wrapped columns), the range gate, chromaticity, the effect worker and the
// scratch buffer left alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/denoise_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace denoise_minmax_test {

namespace {

using namespace denoisetest;

class DeNoiseMinMax : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static std::vector<uint16_t> run(std::vector<uint16_t> src, int w, int h, Params& p)
    {
        std::vector<uint16_t> dst(src.size(), 7);
        EXPECT_EQ(MP_calcPixelDeNoiseMinMax(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        return dst;
    }
};

// The pixel rule worked in double precision from a plain 3 x 3 window walk.
std::vector<uint16_t> reference(const std::vector<uint16_t>& src, int w, int h, const Params& p, bool panorama,
                                float curve)
{
    const int lr = int(p.lumr * 16384.0f), lg = int(p.lumg * 16384.0f), lb = int(p.lumb * 16384.0f);
    std::vector<int> lum(size_t(w) * h);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (src[3 * i] * lr + src[3 * i + 1] * lg + src[3 * i + 2] * lb) >> 14;
    const double t = std::pow(double(p.p[0][0]), 0.25) * 0.99;
    const double a = std::pow(t, 4.0), b = std::pow(t, 0.25), g = (1.0 - a) * 10.0 + 1.0;
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<int> win;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = std::clamp(y + dy, 0, h - 1);
                    const int xx = panorama ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
                    win.push_back(lum[size_t(yy) * w + xx]);
                }
            const int l0 = lum[size_t(y) * w + x];
            const auto [lo, hi] = std::minmax_element(win.begin(), win.end());
            double f = 1.0;
            if (l0 > 0 && *hi > *lo) {
                double sum = 0.0;
                for (int v : win) sum += v;
                const double r = std::min((*hi - *lo) / 65535.0 * g, 1.0);
                f = (sum * 0.111111 / (l0 + 0.001) * (1.0 - r) + r) * b + (1.0 - b);
            }
            const double m = curve * f + (1.0 - curve);
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + x) * 3 + c] =
                    uint16_t(std::clamp(double(src[(size_t(y) * w + x) * 3 + c]) * m, 0.0, 65535.0));
        }
    return out;
}

TEST_F(DeNoiseMinMax, FollowsTheWindowRuleWithClampedAndWrappedColumns)
{
    const int w = 37, h = 23;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 3), 2500.0, 11);
    for (int panorama : {0, 1})
        for (float s : {0.2f, 0.5f, 1.0f})
            for (float curve : {1.0f, 0.6f}) {
                SCOPED_TRACE(testing::Message() << "panorama " << panorama << " s " << s << " curve " << curve);
                MP_UI_SetPanoramaMode(panorama);
                auto p = makeParams(s, 1, 2, curve);
                const std::vector<uint16_t> out = run(src, w, h, *p);
                size_t where = 0;
                EXPECT_LE(kerneltest::maxDiff(out, reference(src, w, h, *p, panorama != 0, curve), &where), 1)
                    << "pixel " << where / 3 % w << "," << where / 3 / w;
                std::vector<uint16_t> inPlace = src;
                auto q = makeParams(s, 1, 2, curve);
                ASSERT_EQ(MP_calcPixelDeNoiseMinMax(w, h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
                EXPECT_EQ(inPlace, out) << "in place differs from separate buffers";
            }
}

TEST_F(DeNoiseMinMax, ZeroStrengthLeavesThePictureBitExact)
{
    const int w = 29, h = 17;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 5), 4000.0, 2);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        auto p = makeParams(0.0f, 1, 2);
        // An uneven curve: the gradation must not disturb an identity step.
        const float ys[6] = {0.1f, 0.35f, 0.8f, 0.55f, 0.93f, 0.27f};
        for (int i = 0; i < 6; ++i) p->p[1][2 * i + 1] = ys[i];
        EXPECT_EQ(run(src, w, h, *p), src) << "panorama " << panorama;
    }
}

TEST_F(DeNoiseMinMax, GainsOfTheStrength)
{
    struct Case {
        float strength, t, a, b, g;
    };
    for (const Case& c : {Case{1.0f, 0.99f, 0.960596f, 0.997491f, 1.394040f},
                          Case{0.5f, 0.832487f, 0.480298f, 0.955200f, 6.197020f}}) {
        const MP_MinMaxGains k = MP_DeNoiseMinMaxGains(std::pow(c.strength, 0.25f) * 0.99f);
        EXPECT_NEAR(k.t, c.t, 1e-6) << c.strength;
        EXPECT_NEAR(k.a, c.a, 1e-6) << c.strength;
        EXPECT_NEAR(k.b, c.b, 1e-6) << c.strength;
        EXPECT_NEAR(k.g, c.g, 1e-5) << c.strength;
    }
}

TEST_F(DeNoiseMinMax, LargeRangesAndDarkPixelsAreLeftAlone)
{
    // Luminance = red, so a pure blue pixel has luminance 0.
    const int w = 5, h = 5;
    struct Case {
        const char* what;
        uint16_t centre[3];
        uint16_t neighbour[3];  // at (3, 2)
        bool changes;
    };
    const Case cases[] = {
        {"range 47011 at full strength", {10000, 10000, 10000}, {57011, 57011, 57011}, false},
        {"range 55000", {10000, 10000, 10000}, {65000, 65000, 65000}, false},
        {"range 30000", {10000, 10000, 10000}, {40000, 40000, 40000}, true},
        {"range 2000", {10000, 10000, 10000}, {12000, 12000, 12000}, true},
        {"luminance 0 among bright pixels", {0, 0, 60000}, {10000, 10000, 10000}, false},
        {"one luminance, other colours", {10000, 3000, 500}, {10000, 60000, 9000}, false},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> src = flat(w, h, 10000, 10000, 10000);
        std::copy(c.centre, c.centre + 3, px(src, w, 2, 2));
        std::copy(c.neighbour, c.neighbour + 3, px(src, w, 3, 2));
        auto p = makeParams(1.0f, 1, 2, 1.0f, 1.0f, 0.0f, 0.0f);
        std::vector<uint16_t> out = run(src, w, h, *p);
        const bool changed = !std::equal(c.centre, c.centre + 3, px(out, w, 2, 2));
        EXPECT_EQ(changed, c.changes) << c.what << ": centre " << px(out, w, 2, 2)[0];
    }
}

TEST_F(DeNoiseMinMax, PullsAnOutlierTowardsItsNeighboursAndKeepsItsHue)
{
    const int w = 7, h = 7;
    std::vector<uint16_t> src = flat(w, h, 30000, 20000, 10000);
    const uint16_t spot[3] = {33000, 22000, 11000};
    std::copy(spot, spot + 3, px(src, w, 3, 3));
    auto p = makeParams(1.0f, 1, 2);
    std::vector<uint16_t> out = run(src, w, h, *p);
    const uint16_t* c = px(out, w, 3, 3);
    EXPECT_LT(c[0], 31000);
    EXPECT_GE(c[0], 30000);
    // One factor on all channels: the ratios 3 : 2 : 1 stay.
    EXPECT_NEAR(double(c[0]) / c[2], 3.0, 1e-3);
    EXPECT_NEAR(double(c[1]) / c[2], 2.0, 1e-3);
    // A bright neighbour is pulled up only a little by the spot next to it.
    EXPECT_GE(px(out, w, 2, 3)[0], 30000);
}

TEST_F(DeNoiseMinMax, EffectWorkerHonoursMaskAndOpacity)
{
    const int w = 48, h = 40;
    // Kept below white, so that no clamped channel hides the opacity mix.
    std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 9), 3000.0, 4);
    for (uint16_t& v : src) v = uint16_t(v * 0.7);
    auto plainParams = makeParams(1.0f, 1, 2);
    const std::vector<uint16_t> plain = run(src, w, h, *plainParams);

    auto half = makeParams(1.0f, 1, 2);
    half->p[2][1] = 50.0f;
    const std::vector<uint16_t> mixed = run(src, w, h, *half);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(mixed[i], (int(src[i]) + int(plain[i])) / 2.0, 1.0) << i;

    auto masked = makeParams(1.0f, 1, 2);
    addEllipse(*masked, 3);
    std::vector<uint16_t> out = run(src, w, h, *masked);
    for (int x : {0, w - 1})
        for (int y : {0, h - 1}) EXPECT_TRUE(std::equal(px(out, w, x, y), px(out, w, x, y) + 3, &src[(size_t(y) * w + x) * 3]));
    EXPECT_NE(out, src);
    EXPECT_NE(out, plain);
}

TEST_F(DeNoiseMinMax, WritesTheScratchBufferOnlyWhenItIsTheDestination)
{
    const int w = 40, h = 30;
    const size_t bytes = size_t(w) * h * 6;
    std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 6), 3000.0, 8);
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    ASSERT_NE(scratch, nullptr);
    std::memset(scratch, 0x5a, bytes);
    auto p = makeParams(0.5f, 1, 2);
    const std::vector<uint16_t> separate = run(src, w, h, *p);
    const std::vector<uint8_t> pattern(bytes, 0x5a);
    EXPECT_EQ(std::memcmp(scratch, pattern.data(), bytes), 0) << "the kernel wrote the scratch buffer";

    auto q = makeParams(0.5f, 1, 2);
    ASSERT_EQ(MP_calcPixelDeNoiseMinMax(w, h, src.data(), scratch, 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(std::vector<uint16_t>(scratch, scratch + src.size()), separate);
}

}  // namespace

}  // namespace denoise_minmax_test
