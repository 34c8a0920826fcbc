// Shadow and highlight normalisation: the neutral setting, worked tail means
// and levels, the sampling step, per-channel amounts and a squeezed photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mp_balance.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace balance_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

class Balance : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_InitValues(4); }

    static Params grey(float shadow, float light, float opacity = 100.0f)
    {
        Params p{};
        p.p[0][0] = shadow;
        p.p[1][0] = light;
        p.p[2][1] = opacity;
        return p;
    }
    static Params rgb(const float amounts[6])
    {
        Params p{};
        for (int r = 0; r < 6; ++r) p.p[r][0] = amounts[r];
        p.p[6][1] = 100.0f;
        return p;
    }
    static std::vector<uint16_t> run(Kernel k, Params p, const std::vector<uint16_t>& src, int w, int h)
    {
        std::vector<uint16_t> in = src, out(src.size(), 7);
        EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(in, src);
        return out;
    }
};

TEST_F(Balance, NoAmountsLoseOneStepOnExactly512ValuesAndBlackStaysBlack)
{
    std::vector<uint16_t> src(65536 * 3);
    for (int i = 0; i < 65536; ++i) src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = uint16_t(i);
    const auto out = run(MP_calcPixelBalanceShadowLight, grey(0, 0), src, 256, 256);
    std::vector<int> lowered;
    for (int i = 0; i < 65536; ++i) {
        const int d = int(src[3 * i]) - int(out[3 * i]);
        ASSERT_TRUE(d == 0 || d == 1) << i;
        if (d == 1) lowered.push_back(i);
    }
    ASSERT_EQ(lowered.size(), 512u);
    EXPECT_EQ(lowered[0], 257);
    EXPECT_EQ(lowered[1], 261);

    const std::vector<uint16_t> black(30 * 20 * 3, 0);
    EXPECT_EQ(run(MP_calcPixelBalanceShadowLight, grey(0.5f, 0.5f), black, 30, 20), black);
    const float amounts[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    EXPECT_EQ(run(MP_calcPixelBalanceRGBShadowLight, rgb(amounts), black, 30, 20), black);
}

// 400 pixels of mid grey with one dark and one bright pixel: at the default
// amounts each tail is exactly its single pixel.
std::vector<uint16_t> twoTails()
{
    std::vector<uint16_t> v(400 * 3, 30000);
    const uint16_t dark[3] = {10000, 8000, 6000}, bright[3] = {50000, 52000, 54000};
    std::copy(dark, dark + 3, v.begin() + 3 * 57);
    std::copy(bright, bright + 3, v.begin() + 3 * 301);
    return v;
}

TEST_F(Balance, TailMeansSetTheLevelsOfEveryChannel)
{
    const auto src = twoTails();
    const double D[3] = {10000 / 65535.0, 8000 / 65535.0, 6000 / 65535.0};
    const double W[3] = {50000 / 65535.0, 52000 / 65535.0, 54000 / 65535.0};
    const double dmax = D[0], wmin = W[0];
    const auto out = run(MP_calcPixelBalanceShadowLight, grey(0.5f, 0.5f), src, 20, 20);
    for (int k = 0; k < 3; ++k) {
        const double lo = 1 - std::pow(1 - D[k], 1 - dmax);
        const double hi = std::pow(W[k], wmin);
        auto level = [&](double v) { return std::clamp((v / 65535.0 - lo) / (hi - lo), 0.0, 1.0) * 65535; };
        EXPECT_NEAR(out[3 * 57 + k], level(src[3 * 57 + k]), 2.0) << k;
        EXPECT_NEAR(out[3 * 301 + k], level(src[3 * 301 + k]), 2.0) << k;
        EXPECT_NEAR(out[k], level(30000), 2.0) << k;
    }
    // Without the exponent correction the tail colours go to black and white.
    const float amounts[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const auto plainRgb = run(MP_calcPixelBalanceRGBShadowLight, rgb(amounts), src, 20, 20);
    for (int k = 0; k < 3; ++k) {
        EXPECT_LE(plainRgb[3 * 57 + k], 1) << k;
        EXPECT_GE(plainRgb[3 * 301 + k], 65534) << k;
        EXPECT_NEAR(plainRgb[k], (30000 / 65535.0 - D[k]) / (W[k] - D[k]) * 65535, 2.0) << k;
    }
    // Half amounts move the levels halfway toward 0 and 1.
    const float half[6] = {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f};
    const auto weak = run(MP_calcPixelBalanceRGBShadowLight, rgb(half), src, 20, 20);
    for (int k = 0; k < 3; ++k) {
        // Half a sample of dark tail rounds down to none: the dark mean
        // falls back to black.
        const double lo = 0.0, hi = 0.5 * W[k] + 0.5;
        EXPECT_NEAR(weak[k], (30000 / 65535.0 - lo) / (hi - lo) * 65535, 2.0) << k;
    }
}

TEST_F(Balance, SamplingStepGrowsWithTheShorterSide)
{
    const struct {
        int w, h, step;
    } cases[] = {{500, 3000, 1}, {3000, 501, 2}, {1000, 1000, 2}, {1001, 2000, 3},
                 {1500, 1500, 3}, {2000, 1501, 4}, {1, 1, 1}};
    for (const auto& c : cases) EXPECT_EQ(MP_BalanceSamplingStep(c.w, c.h), c.step) << c.w << "x" << c.h;

    // At step 4 only every fourth row and column from 0 is looked at: the
    // darker pixels off that grid never make the dark tail.
    const int w = 1504, h = 1504;
    std::vector<uint16_t> src(size_t(w) * h * 3, 20000);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x % 4 == 1 || y % 4 == 1) std::fill_n(src.begin() + (size_t(y) * w + x) * 3, 3, uint16_t(5000));
    const float amounts[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const auto out = run(MP_calcPixelBalanceRGBShadowLight, rgb(amounts), src, w, h);
    // Every sampled pixel is the same grey: the levels meet and are moved
    // 0.001 apart, so that grey and everything below it land at black.
    for (int k = 0; k < 6; ++k) EXPECT_LE(out[k], 1) << k;
    // The same picture with one more row sampled: the dark tail is 5000.
    std::vector<uint16_t> small(src.begin(), src.begin() + size_t(w) * 500 * 3);
    const auto seen = run(MP_calcPixelBalanceRGBShadowLight, rgb(amounts), small, w, 500);
    EXPECT_GE(seen[0], 65534);
    EXPECT_LE(seen[3], 1);
}

TEST_F(Balance, PerChannelTailsUseTheLargestAmount)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 200);
    ASSERT_GT(photo.w, 0);
    const float redOnly[6] = {1.0f, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f};
    const float all[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    const float none[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const auto a = run(MP_calcPixelBalanceRGBShadowLight, rgb(redOnly), photo.rgb, photo.w, photo.h);
    // Above 100 % an amount only widens the tails, which all channels share.
    EXPECT_EQ(a, run(MP_calcPixelBalanceRGBShadowLight, rgb(all), photo.rgb, photo.w, photo.h));
    EXPECT_NE(a, run(MP_calcPixelBalanceRGBShadowLight, rgb(none), photo.rgb, photo.w, photo.h));
}

TEST_F(Balance, SqueezedPhotoGetsItsRangeBack)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 300);
    ASSERT_GT(photo.w, 0);
    std::vector<uint16_t> squeezed(photo.rgb.size());
    for (size_t i = 0; i < squeezed.size(); ++i) squeezed[i] = uint16_t(13107 + photo.rgb[i] * 0.6);
    auto range = [](const std::vector<uint16_t>& v) {
        std::vector<int> g;
        for (size_t i = 0; i < v.size(); i += 3) g.push_back(v[i] + v[i + 1] + v[i + 2]);
        std::sort(g.begin(), g.end());
        return std::make_pair(g[g.size() / 100] / 196605.0, g[g.size() * 99 / 100] / 196605.0);
    };
    for (Kernel k : {MP_calcPixelBalanceShadowLight, MP_calcPixelBalanceRGBShadowLight}) {
        Params p = grey(0.5f, 0.5f);
        if (k == MP_calcPixelBalanceRGBShadowLight) {
            const float amounts[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
            p = rgb(amounts);
        }
        const auto out = run(k, p, squeezed, photo.w, photo.h);
        const auto before = range(squeezed), after = range(out);
        EXPECT_LT(after.first, before.first - 0.05) << after.first << " " << before.first;
        EXPECT_GT(after.second, before.second + 0.05) << after.second << " " << before.second;
        EXPECT_GT(after.second - after.first, 1.3 * (before.second - before.first));

        std::vector<uint16_t> inPlace = squeezed;
        Params q = p;
        ASSERT_EQ(k(photo.w, photo.h, inPlace.data(), inPlace.data(), 6, 6, &q), MP_SUCCESS);
        EXPECT_EQ(inPlace, out);
    }
    // Through the dispatcher, and the effect worker at just under 100 %.
    std::vector<uint16_t> in = squeezed, viaKey(squeezed.size());
    Params p = grey(0.5f, 0.5f);
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelBalanceShadowLight", photo.w, photo.h, in.data(), viaKey.data(), 6, 6,
                                 &p, -1, 0.0f, 1.0f),
              MP_SUCCESS);
    const auto plain = run(MP_calcPixelBalanceShadowLight, grey(0.5f, 0.5f), squeezed, photo.w, photo.h);
    EXPECT_EQ(viaKey, plain);
    const auto effect = run(MP_calcPixelBalanceShadowLight, grey(0.5f, 0.5f, 99.999f), squeezed, photo.w, photo.h);
    for (size_t i = 0; i < plain.size(); ++i) ASSERT_NEAR(effect[i], plain[i], 2) << i;
}

}  // namespace

}  // namespace balance_test
