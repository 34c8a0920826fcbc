// Grey conversion by hue weights and the lens colour filter: worked values,
// in place and by key, and a real photo.
#include <gtest/gtest.h>

#include <vector>

#include "engine/kernels/mp_greyfilter.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/align_photo.h"

namespace greyfilter_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

class GreyFilter : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    static Params* grey(Params& p, const float w[6], float opacity = 100.0f)
    {
        p = Params{};
        p.previewscalingfactor = 1.0f;
        for (int i = 0; i < 6; ++i) p.p[i][0] = w[i];
        p.p[6][1] = opacity;
        return &p;
    }
    static Params* filter(Params& p, float hue, float strength, float greyAmount, float opacity = 100.0f)
    {
        p = Params{};
        p.previewscalingfactor = 1.0f;
        p.p[0][0] = hue;
        p.p[1][0] = strength;
        p.p[2][0] = greyAmount;
        p.p[3][1] = opacity;
        return &p;
    }
};

TEST_F(GreyFilter, GreyscaleWorkedValues)
{
    const float neutral[6] = {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const float redUp[6] = {1.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
    const float allZero[6] = {0, 0, 0, 0, 0, 0};
    const float yellowOnly[6] = {0, 1.0f, 0, 0, 0, 0};
    struct Case {
        const float* w;
        uint16_t in[3];
        int grey;
    };
    const Case cases[] = {
        {redUp, {65535, 0, 0}, 43685},            // red at twice its mean
        {redUp, {0, 65535, 0}, 21842},            // green keeps its mean
        {redUp, {0, 0, 0}, 0},                    // black
        {neutral, {10000, 20000, 60000}, 29997},  // 0.3333 x (R + G + B)
        {neutral, {40000, 40000, 40000}, 39996},
        {allZero, {65535, 0, 0}, 0},              // saturated to black
        {allZero, {30000, 30000, 30000}, 29997},  // grey keeps its mean
        {yellowOnly, {65535, 65535, 0}, 87373},   // hue 60 takes wY alone, clamped
        {yellowOnly, {30000, 30000, 15000}, 37497},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> src(c.in, c.in + 3);
        std::vector<uint16_t> out(3);
        Params p;
        ASSERT_EQ(MP_calcPixelGreyscale(1, 1, src.data(), out.data(), 6, 6, grey(p, c.w)), 0);
        const int expected = std::min(c.grey, 65535);
        EXPECT_NEAR(out[0], expected, 1) << c.in[0] << " " << c.in[1] << " " << c.in[2];
        EXPECT_EQ(out[1], out[0]);
        EXPECT_EQ(out[2], out[0]);
    }
}

TEST_F(GreyFilter, ColourFilterWorkedValues)
{
    struct Case {
        float hue, strength, greyAmount;
        uint16_t in[3];
        uint16_t out[3];
    };
    const Case cases[] = {
        {0.0f, 0.25f, 0.0f, {0, 65535, 0}, {0, 16383, 0}},              // red filter darkens green to a quarter
        {1.0f, 0.25f, 0.0f, {0, 65535, 0}, {0, 16383, 0}},              // hue 1 is red again
        {0.0f, 0.0f, 0.0f, {10000, 20000, 30000}, {10000, 20000, 30000}},  // neutral weights
        {0.3f, 0.0f, 1.0f, {10000, 20000, 30000}, {20000, 20000, 20000}},  // all grey, plain mean
        {1.0f / 3.0f, 0.25f, 1.0f, {0, 65535, 0}, {54612, 54612, 54612}},  // green filter, grey
        {0.5f, 0.5f, 0.0f, {0, 0, 0}, {0, 0, 0}},                          // black stays black
        {-0.5f, 0.25f, 0.0f, {0, 65535, 0}, {0, 16383, 0}},             // clamped to red
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> src(c.in, c.in + 3);
        std::vector<uint16_t> out(3);
        Params p;
        ASSERT_EQ(MP_calcPixelColorFilter(1, 1, src.data(), out.data(), 6, 6, filter(p, c.hue, c.strength, c.greyAmount)),
                  0);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out[i], 1) << c.hue << " " << c.strength << " ch " << i;
    }
}

TEST_F(GreyFilter, KeysRunInPlaceAsWithSeparateBuffers)
{
    const auto picture = testutil::MakeRGB48(41, 19, 9);
    const float w[6] = {0.9f, 0.2f, 0.6f, 0.4f, 0.1f, 0.7f};
    struct Case {
        const char* key;
        Kernel direct;
    };
    for (const Case& c : {Case{"MP_calcPixelGreyscale", MP_calcPixelGreyscale},
                          Case{"MP_calcPixelColorFilter", MP_calcPixelColorFilter}}) {
        for (float opacity : {100.0f, 70.0f}) {
            Params p;
            auto make = [&]() { return c.direct == MP_calcPixelGreyscale ? grey(p, w, opacity) : filter(p, 0.6f, 0.3f, 0.4f, opacity); };
            auto src = picture;
            std::vector<uint16_t> separate(picture.size());
            ASSERT_EQ(c.direct(41, 19, src.data(), separate.data(), 6, 6, make()), 0);
            EXPECT_EQ(src, picture);
            auto inPlace = picture;
            ASSERT_EQ(MP_calcPixelByName(c.key, 41, 19, inPlace.data(), inPlace.data(), 6, 6, make(), -1, 0.0f, 1.0f), 0);
            EXPECT_EQ(inPlace, separate) << c.key << " " << opacity;
            EXPECT_NE(inPlace, picture);
        }
    }
}

TEST_F(GreyFilter, PhotoTurnsGreyAndFiltersByHue)
{
    auto photo = alignphoto::Load(alignphoto::kLadyBird, 480, 300);
    ASSERT_GT(photo.w, 0);
    const float w[6] = {0.8f, 0.5f, 0.3f, 0.5f, 0.5f, 0.5f};
    Params p;
    std::vector<uint16_t> out(photo.px.size());
    ASSERT_EQ(MP_calcPixelGreyscale(photo.w, photo.h, photo.data(), out.data(), 6, 6, grey(p, w)), 0);
    bool varied = false;
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
        varied = varied || out[i] != out[0];
    }
    EXPECT_TRUE(varied);

    // A green filter brightens green against red across the photo.
    std::vector<uint16_t> green(photo.px.size());
    ASSERT_EQ(MP_calcPixelColorFilter(photo.w, photo.h, photo.data(), green.data(), 6, 6, filter(p, 1.0f / 3.0f, 0.25f, 1.0f)), 0);
    std::vector<uint16_t> red(photo.px.size());
    ASSERT_EQ(MP_calcPixelColorFilter(photo.w, photo.h, photo.data(), red.data(), 6, 6, filter(p, 0.0f, 0.25f, 1.0f)), 0);
    int greener = 0, redder = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
        if (photo.px[i + 1] > photo.px[i] + 5000) greener += green[i] > red[i];
        if (photo.px[i] > photo.px[i + 1] + 5000) redder += red[i] > green[i];
    }
    EXPECT_GT(greener, 100);
    EXPECT_GT(redder, 100);
}

}  // namespace

}  // namespace greyfilter_test
