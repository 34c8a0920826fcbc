// Colour vibrance and red-cast removal: values worked by hand from their
// formulas, grey neutrality, in place and by key, and a real photo.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/kernels/mp_vibrance.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/align_photo.h"

namespace vibrance_redeyes_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

class VibranceRedEyes : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    static Params* vibrance(Params& p, float strength, float mask)
    {
        p = Params{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.previewscalingfactor = 1.0f;
        p.p[0][0] = strength;
        for (int i = 0; i < 6; ++i) {
            p.p[1][2 * i] = 0.2f * float(i);
            p.p[1][2 * i + 1] = mask;
        }
        p.p[2][1] = 100.0f;
        return &p;
    }
    static Params* redEyes(Params& p, float s, float opacity = 100.0f)
    {
        p = Params{};
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.previewscalingfactor = 1.0f;
        p.p[0][0] = s;
        p.p[1][1] = opacity;
        return &p;
    }
};

TEST_F(VibranceRedEyes, PixelsLeftAloneComeOutAsTheirWorkingColour)
{
    // With a mask curve of 0 both variants only map samples to 0.001..1.
    std::vector<uint16_t> src = {0, 1000, 32768, 65535, 0, 1000, 32768, 65535, 0, 0, 0, 0};
    const uint16_t expected[] = {65, 1064, 32800, 65535};
    for (Kernel k : {MP_calcPixelColorVibrance, MP_calcPixelSmartColorVibrance}) {
        for (float s : {0.0f, 0.3f, 0.5f, 1.0f}) {
            Params p;
            std::vector<uint16_t> out(src.size());
            ASSERT_EQ(k(4, 1, src.data(), out.data(), 6, 6, vibrance(p, s, 0.0f)), 0);
            for (size_t i = 0; i < out.size(); ++i) {
                const int q = src[i] == 0 ? 0 : src[i] == 1000 ? 1 : src[i] == 32768 ? 2 : 3;
                EXPECT_EQ(out[i], expected[q]) << "s " << s << " i " << i;
            }
        }
    }
}

TEST_F(VibranceRedEyes, GreyStaysGreyAtEverySetting)
{
    std::vector<uint16_t> src;
    for (uint16_t v : {0, 1000, 20000, 32768, 50000, 65535}) src.insert(src.end(), {v, v, v});
    for (Kernel k : {MP_calcPixelColorVibrance, MP_calcPixelSmartColorVibrance}) {
        for (float s : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
            Params p;
            std::vector<uint16_t> out(src.size());
            ASSERT_EQ(k(6, 1, src.data(), out.data(), 6, 6, vibrance(p, s, 1.0f)), 0);
            for (size_t px = 0; px < 6; ++px) {
                EXPECT_EQ(out[3 * px], out[3 * px + 1]) << s;
                EXPECT_EQ(out[3 * px], out[3 * px + 2]) << s;
                const double working = (src[3 * px] / 65535.0 * 0.999 + 0.001) * 65535.0;
                EXPECT_NEAR(out[3 * px], working, 1.0) << s << " " << src[3 * px];
            }
        }
    }
}

TEST_F(VibranceRedEyes, HueDistanceToTheSkyWeighsTheEffect)
{
    // Hues 30 and 210 degrees with equal saturation and luminance: the two
    // pixels are each other's channels reversed, so their shifts are too,
    // scaled by the weights 1 - S/2 and (1 - S)/2.
    std::vector<uint16_t> src = {60000, 35000, 10000, 10000, 35000, 60000};
    const double hi = 60000 / 65535.0 * 0.999 + 0.001;
    const double lo = 10000 / 65535.0 * 0.999 + 0.001;
    const double s = (hi - lo) / hi;
    Params p;
    std::vector<uint16_t> out(src.size());
    ASSERT_EQ(MP_calcPixelColorVibrance(2, 1, src.data(), out.data(), 6, 6, vibrance(p, 1.0f, 1.0f)), 0);
    const double loLevel = lo * 65535.0;
    const double shift30 = out[2] - loLevel;   // blue of the 30 degree pixel
    const double shift210 = out[3] - loLevel;  // red of the 210 degree pixel
    ASSERT_GT(std::fabs(shift30), 100.0);
    EXPECT_NEAR(shift210 / shift30, (1.0 - s / 2.0) / ((1.0 - s) / 2.0), 0.02);

    // The smart variant scales both by 1 - S once more.
    std::vector<uint16_t> smart(src.size());
    ASSERT_EQ(MP_calcPixelSmartColorVibrance(2, 1, src.data(), smart.data(), 6, 6, vibrance(p, 1.0f, 1.0f)), 0);
    EXPECT_NEAR((smart[3] - loLevel) / shift210, 1.0 - s, 0.02);
}

TEST_F(VibranceRedEyes, LowStrengthPullsTowardTheChannelMean)
{
    // p = 0: flat curve, weight 1 - 0.6 S^2, full mask.
    std::vector<uint16_t> src = {50000, 30000, 10000};
    Params p;
    std::vector<uint16_t> out(3);
    ASSERT_EQ(MP_calcPixelColorVibrance(1, 1, src.data(), out.data(), 6, 6, vibrance(p, 0.0f, 1.0f)), 0);
    double c[3], mean = 0;
    for (int i = 0; i < 3; ++i) mean += (c[i] = src[i] / 65535.0 * 0.999 + 0.001) / 3.0;
    const double s = (c[0] - c[2]) / c[0];
    const double w = 1.0 - 0.6 * s * s;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], (w * mean + (1 - w) * c[i]) * 65535.0, 1.0) << i;
}

TEST_F(VibranceRedEyes, RedEyesWorkedValues)
{
    struct Case {
        float s;
        uint16_t in[3];
        uint16_t red;
    };
    const Case cases[] = {
        {1.0f, {40000, 10000, 20000}, 15000},  // ratio 8/3: red to the mean
        {1.0f, {21000, 20000, 10000}, 15000},  // ratio 1.4
        {1.0f, {18000, 20000, 10000}, 15300},  // ratio 1.2: k = 0.9
        {1.0f, {30000, 30000, 30000}, 30000},  // grey
        {1.0f, {50000, 0, 0}, 0},              // mean 0 counts as 0.001
        {0.0f, {40000, 10000, 0}, 5000},       // ratio 8 above 5
        {0.0f, {20000, 5000, 5000}, 20000},    // ratio 4 below 5
        {0.5f, {12345, 12345, 12345}, 12345},  // grey
        {0.5f, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> src(c.in, c.in + 3);
        std::vector<uint16_t> out(3);
        Params p;
        ASSERT_EQ(MP_calcPixelRedEyes(1, 1, src.data(), out.data(), 6, 6, redEyes(p, c.s)), 0);
        EXPECT_NEAR(out[0], c.red, 1) << c.in[0] << " " << c.s;
        EXPECT_EQ(out[1], c.in[1]);
        EXPECT_EQ(out[2], c.in[2]);
    }
    // Half opacity runs the effect worker: half way back to the source red.
    std::vector<uint16_t> src = {40000, 10000, 20000};
    std::vector<uint16_t> out(3);
    Params p;
    ASSERT_EQ(MP_calcPixelRedEyes(1, 1, src.data(), out.data(), 6, 6, redEyes(p, 1.0f, 50.0f)), 0);
    EXPECT_NEAR(out[0], 27500, 2);
    EXPECT_NEAR(out[1], 10000, 1);
    EXPECT_NEAR(out[2], 20000, 1);
}

TEST_F(VibranceRedEyes, KeysRunInPlaceAsWithSeparateBuffers)
{
    const auto picture = testutil::MakeRGB48(37, 23, 5);
    struct Case {
        const char* key;
        Kernel direct;
        bool red;
    };
    const Case cases[] = {{"MP_calcPixelColorVibrance", MP_calcPixelColorVibrance, false},
                          {"MP_calcPixelSmartColorVibrance", MP_calcPixelSmartColorVibrance, false},
                          {"MP_calcPixelRedEyes", MP_calcPixelRedEyes, true}};
    for (const Case& c : cases) {
        for (float opacity : {100.0f, 60.0f}) {
            Params p;
            auto make = [&]() -> Params* {
                if (c.red) return redEyes(p, 0.8f, opacity);
                vibrance(p, 0.8f, 1.0f);
                p.p[2][1] = opacity;
                return &p;
            };
            std::vector<uint16_t> separate(picture.size());
            auto src = picture;
            ASSERT_EQ(c.direct(37, 23, src.data(), separate.data(), 6, 6, make()), 0);
            EXPECT_EQ(src, picture);
            auto inPlace = picture;
            ASSERT_EQ(MP_calcPixelByName(c.key, 37, 23, inPlace.data(), inPlace.data(), 6, 6, make(), -1, 0.0f, 1.0f),
                      0)
                << c.key;
            EXPECT_EQ(inPlace, separate) << c.key << " " << opacity;
            EXPECT_NE(inPlace, picture) << c.key;
        }
    }
}

TEST_F(VibranceRedEyes, PhotoGainsSaturationAndLosesRed)
{
    auto photo = alignphoto::Load(alignphoto::kLadyBird, 480, 300);
    ASSERT_GT(photo.w, 0);
    auto spread = [](const std::vector<uint16_t>& px) {
        double sum = 0;
        for (size_t i = 0; i < px.size(); i += 3) {
            const int mx = std::max(px[i], std::max(px[i + 1], px[i + 2]));
            const int mn = std::min(px[i], std::min(px[i + 1], px[i + 2]));
            sum += mx - mn;
        }
        return sum / double(px.size() / 3);
    };
    Params p;
    std::vector<uint16_t> strong(photo.px.size()), weak(photo.px.size());
    ASSERT_EQ(MP_calcPixelColorVibrance(photo.w, photo.h, photo.data(), strong.data(), 6, 6, vibrance(p, 1.0f, 1.0f)),
              0);
    ASSERT_EQ(MP_calcPixelColorVibrance(photo.w, photo.h, photo.data(), weak.data(), 6, 6, vibrance(p, 0.0f, 1.0f)),
              0);
    EXPECT_GT(spread(strong), spread(photo.px) * 1.05);
    EXPECT_LT(spread(weak), spread(photo.px) * 0.8);

    std::vector<uint16_t> red(photo.px.size());
    // Threshold 1.5: only pixels whose red is well above the green-blue mean
    // change, and those only lose red.
    ASSERT_EQ(MP_calcPixelRedEyes(photo.w, photo.h, photo.data(), red.data(), 6, 6, redEyes(p, 0.7f)), 0);
    int lowered = 0;
    for (size_t i = 0; i < red.size(); i += 3) {
        const double mean = (photo.px[i + 1] + photo.px[i + 2]) * 0.5;
        ASSERT_LE(red[i], photo.px[i]);
        if (photo.px[i] <= 1.5 * mean) {
            ASSERT_EQ(red[i], photo.px[i]);
        }
        lowered += red[i] < photo.px[i];
        ASSERT_EQ(red[i + 1], photo.px[i + 1]);
        ASSERT_EQ(red[i + 2], photo.px[i + 2]);
    }
    EXPECT_GT(lowered, 1000);
}

}  // namespace

}  // namespace vibrance_redeyes_test
