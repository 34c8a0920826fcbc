// Exposure value kernel: the neutral setting, brightening to full scale,
// darkening with the range stretch, the effect mix, and a real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mp_exposure_value.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace exposure_value_test {

namespace {

class ExposureValue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_InitValues(4); }

    static Params settings(float ev, float fine, float opacity = 100.0f)
    {
        Params p{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.p[0][0] = ev;
        p.p[1][0] = fine;
        p.p[2][1] = opacity;
        return p;
    }
    static std::vector<uint16_t> run(Params p, const std::vector<uint16_t>& src, int w, int h)
    {
        std::vector<uint16_t> in = src, out(src.size(), 7);
        EXPECT_EQ(MP_calcPixelExposureValue(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(in, src);
        return out;
    }
};

// Every 16-bit value once per channel, as 256 x 256 pixels.
std::vector<uint16_t> allValues()
{
    std::vector<uint16_t> v(65536 * 3);
    for (int i = 0; i < 65536; ++i) v[3 * i] = v[3 * i + 1] = v[3 * i + 2] = uint16_t(i);
    return v;
}

TEST_F(ExposureValue, NeutralSettingLosesOneStepOnExactly512Values)
{
    const auto src = allValues();
    const auto out = run(settings(0.5f, 0.5f), src, 256, 256);
    std::vector<int> lowered;
    for (int i = 0; i < 65536; ++i) {
        const int d = int(src[3 * i]) - int(out[3 * i]);
        ASSERT_TRUE(d == 0 || d == 1) << i;
        ASSERT_EQ(out[3 * i], out[3 * i + 2]);
        if (d == 1) lowered.push_back(i);
    }
    ASSERT_EQ(lowered.size(), 512u);
    EXPECT_EQ(lowered[0], 257);
    EXPECT_EQ(lowered[1], 261);
    EXPECT_EQ(lowered[2], 265);
}

TEST_F(ExposureValue, BrighteningFollowsTheCurveAndClipsAtFullScale)
{
    const auto src = allValues();
    const double x = 1.0 / 1.1, g = 1.0 / (1.0 + 0.5 * x * x), m = 1.0 + 5.5 * x;
    const auto out = run(settings(1.0f, 0.5f), src, 256, 256);
    for (int i = 0; i < 65536; i += 7) {
        const double e = std::pow(i / 65535.0 * m, g);
        if (e >= 1.0001)
            ASSERT_EQ(out[3 * i], 65535) << i;
        else
            ASSERT_NEAR(out[3 * i], e * 65535.0, 2.0) << i;
    }
    EXPECT_EQ(out[3 * 65535], 65535);
    EXPECT_EQ(out[0], 0);
}

TEST_F(ExposureValue, DarkeningStretchesTheRemainingRange)
{
    const double x = -1.0 / 1.1, g = 1.0 / (1.0 - 0.5 * x * x), m = 1.0 - 3.75 * x, q = -0.1 * x;
    auto curve = [&](double v) { return std::pow(v / m, g); };
    // An all-black picture stays black.
    const auto black = run(settings(0.0f, 0.5f), std::vector<uint16_t>(4 * 3, 0), 2, 2);
    EXPECT_EQ(black, std::vector<uint16_t>(12, 0));
    // One grey level: lo = hi before the guard, so the stretch term is 0.
    const auto flat = run(settings(0.0f, 0.5f), std::vector<uint16_t>(4 * 3, 40000), 2, 2);
    for (uint16_t v : flat) EXPECT_NEAR(v, (1 - q) * curve(40000 / 65535.0) * 65535, 2.0);
    // Two grey levels map to lo and hi of the darkened picture.
    const std::vector<uint16_t> two = {10000, 10000, 10000, 60000, 60000, 60000};
    const auto out = run(settings(0.0f, 0.5f), two, 2, 1);
    const double lo = curve(10000 / 65535.0), hi = curve(60000 / 65535.0);
    EXPECT_NEAR(out[0], (1 - q) * lo * 65535, 2.0);
    EXPECT_NEAR(out[3], ((1 - q) * hi + q) * 65535, 2.0);
}

TEST_F(ExposureValue, PhotoThroughDispatcherAndEffectMixesWithTheSource)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 160);
    ASSERT_GT(photo.w, 0);
    for (float ev : {0.2f, 0.8f}) {
        const Params base = settings(ev, 0.7f);
        const auto plain = run(base, photo.rgb, photo.w, photo.h);
        std::vector<uint16_t> inPlace = photo.rgb, viaKey(photo.rgb.size());
        Params p = base;
        ASSERT_EQ(MP_calcPixelExposureValue(photo.w, photo.h, inPlace.data(), inPlace.data(), 6, 6, &p), MP_SUCCESS);
        EXPECT_EQ(inPlace, plain);
        std::vector<uint16_t> in = photo.rgb;
        p = base;
        ASSERT_EQ(MP_calcPixelByName("MP_calcPixelExposureValue", photo.w, photo.h, in.data(), viaKey.data(), 6, 6,
                                     &p, -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(viaKey, plain);

        double sumIn = 0, sumOut = 0;
        for (size_t i = 0; i < plain.size(); ++i) {
            sumIn += photo.rgb[i];
            sumOut += plain[i];
        }
        if (ev < 0.5f)
            EXPECT_LT(sumOut, sumIn * 0.8);
        else
            EXPECT_GT(sumOut, sumIn * 1.2);

        if (ev > 0.5f) continue;  // brightening mixes before the clip
        const auto half = run(settings(ev, 0.7f, 50.0f), photo.rgb, photo.w, photo.h);
        for (size_t i = 0; i < half.size(); ++i)
            ASSERT_NEAR(half[i], (int(photo.rgb[i]) + int(plain[i])) / 2.0, 2.0) << i;
    }
}

}  // namespace

}  // namespace exposure_value_test
