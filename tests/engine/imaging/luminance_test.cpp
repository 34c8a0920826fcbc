#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_values.h"

namespace luminance_test {

namespace {

std::vector<uint16_t> filled(int w, int h, uint16_t v) { return std::vector<uint16_t>(size_t(w) * h * 3, v); }

std::vector<uint16_t> randomPicture(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (auto& s : v) s = uint16_t(rng() & 0xFFFF);
    return v;
}

class Luminance : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(8); }  // weights 0.3333, 0.3334, 0.3333
};

TEST_F(Luminance, WhitePicture)
{
    const auto white = filled(64, 48, 65535);
    EXPECT_FLOAT_EQ(MP_GetAverageLuminanceExact(64, 48, white.data()), 1.0f);
    EXPECT_FLOAT_EQ(MP_MT_GetAverageLuminance(64, 48, white.data()), 1.0f);
    // 8-bit weights 85 + 85 + 85.
    const float sampled = float((65535u * 255u) >> 8) / 65536.0f;
    EXPECT_FLOAT_EQ(MP_UI_GetAverageLuminance(64, 48, white.data()), sampled);
    EXPECT_NEAR(sampled, 0.99608f, 1e-5f);
    float lo = -1, hi = -1;
    MP_GetLuminanceMinMax(64, 48, white.data(), &lo, &hi);
    EXPECT_NEAR(hi, 0.99988f, 1e-5f);
    EXPECT_FLOAT_EQ(lo, hi);

    // Rows of 30,000 pixels and more sum per pixel in float.
    const auto wide = filled(30000, 2, 65535);
    EXPECT_NEAR(MP_GetAverageLuminanceExact(30000, 2, wide.data()), 1.0f, 1e-5f);
    EXPECT_NEAR(MP_MT_GetAverageLuminance(30000, 2, wide.data()), 1.0f, 1e-5f);
}

TEST_F(Luminance, OneWhitePixelInEightByEight)
{
    auto pic = filled(8, 8, 0);
    pic[0] = pic[1] = pic[2] = 65535;
    EXPECT_NEAR(MP_UI_GetAverageLuminance(8, 8, pic.data()), 0.24902f, 1e-5f);
    EXPECT_NEAR(MP_GetAverageLuminanceExact(8, 8, pic.data()), 1.0f / 64.0f, 1e-6f);
    EXPECT_NEAR(MP_MT_GetAverageLuminance(8, 8, pic.data()), 1.0f / 64.0f, 1e-6f);
}

TEST_F(Luminance, SmallAndMissingPictures)
{
    // Under four pixels a side the sampled average divides by its samples.
    const auto white = filled(3, 2, 65535);
    const float v = MP_UI_GetAverageLuminance(3, 2, white.data());
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(v, 0.99608f, 1e-5f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(0, 5, white.data()), 0.0f);
    EXPECT_EQ(MP_UI_GetAverageLuminance(4, 4, nullptr), 0.0f);
    EXPECT_EQ(MP_GetAverageLuminanceExact(4, 4, nullptr), 0.0f);
    EXPECT_EQ(MP_MT_GetAverageLuminance(0, 0, white.data()), 0.0f);

    float lo = 0, hi = 1;
    MP_GetLuminanceMinMax(4, 4, nullptr, &lo, &hi);
    EXPECT_NEAR(lo, 2.0f, 0.001f);
    EXPECT_EQ(hi, 0.0f);
    MP_GetLuminanceMinMax(3, 2, white.data(), nullptr, nullptr);  // writes nothing, must not crash
    MP_MT_GetLuminanceMinMax(3, 2, white.data(), nullptr, nullptr);
}

TEST_F(Luminance, ThreadedFormsMatchTheSingleThreadedOnes)
{
    for (auto [w, h] : {std::pair{1920, 1080}, {300, 300}, {777, 5}, {13, 1000}}) {
        const auto pic = randomPicture(w, h, uint32_t(w + h));
        float lo1, hi1;
        MP_GetLuminanceMinMax(float(w), float(h), pic.data(), &lo1, &hi1);
        const float exact = MP_GetAverageLuminanceExact(float(w), float(h), pic.data());
        for (int threads : {1, 5, 16, 64}) {
            MP_InitValues(threads);
            float lo, hi;
            MP_MT_GetLuminanceMinMax(float(w), float(h), pic.data(), &lo, &hi);
            EXPECT_EQ(lo, lo1);
            EXPECT_EQ(hi, hi1);
            EXPECT_NEAR(MP_MT_GetAverageLuminance(float(w), float(h), pic.data()), exact, 2e-5f);
        }
    }
}

TEST(WhiteValue, FromTemperature)
{
    float r, g, b;
    MP_GetWhiteValueFromTemperature(6500.0f, &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_NEAR(g, 0.9977f, 2e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    MP_GetWhiteValueFromTemperature(1000.0f, &r, &g, &b);
    EXPECT_EQ(b, 0.0f);
    EXPECT_GT(r, 0.9f);
    MP_GetWhiteValueFromTemperature(0.0f, &r, nullptr, &b);  // null outputs skipped; ln 0 clamps to 0
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(b, 0.0f);
}

TEST(WhiteValue, FromPicture)
{
    auto white = filled(40, 30, 65535);
    float r = -1, g = -1, b = -1;
    MP_GetWhiteValueFromPicture(40, 30, white.data(), &r, &g, &b);
    EXPECT_FLOAT_EQ(r, 1.0f);
    EXPECT_FLOAT_EQ(g, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Columns at or beyond width - 4 are not sampled.
    auto pic = filled(9, 5, 0);
    for (int y = 0; y < 5; ++y) pic[(size_t(y) * 9 + 8) * 3] = 65535;
    MP_GetWhiteValueFromPicture(9, 5, pic.data(), &r, &g, &b);
    EXPECT_EQ(r, 0.0f);
    // Too narrow for any sample, and no picture: zeros, not NaN.
    MP_GetWhiteValueFromPicture(4, 30, white.data(), &r, &g, &b);
    EXPECT_EQ(r, 0.0f);
    MP_GetWhiteValueFromPicture(40, 30, nullptr, &r, nullptr, &b);
    EXPECT_EQ(b, 0.0f);
}

TEST(PreviewSize, FitsTheBudget)
{
    MP_InitValues(4);
    float pw = 0, ph = 0, scale = 0;
    MP_UI_CalcPreviewSize(4000, 3000, 2.0f, &pw, &ph, &scale);
    EXPECT_EQ(pw, 1632.0f);
    EXPECT_EQ(ph, 1224.0f);
    EXPECT_NEAR(scale, 0.408f, 1e-3f);
    EXPECT_NEAR(MP_UI_GetPreviewScalingFactor(), scale, 1e-6f);

    MP_UI_CalcPreviewSize(1000, 800, 2.0f, &pw, &ph, nullptr);
    EXPECT_EQ(pw, 1000.0f);
    EXPECT_EQ(ph, 800.0f);
    EXPECT_EQ(MP_UI_GetPreviewScalingFactor(), 1.0f);

    MP_UI_CalcPreviewSize(0, 0, 2.0f, &pw, &ph, &scale);  // no quotient by zero
    EXPECT_EQ(scale, 1.0f);
}

TEST(BorderColour, AveragesTheBorderStrips)
{
    // 100 x 100: strips of 4 rows and 4 columns in one colour, the inside in another.
    const int w = 100, h = 100;
    std::vector<uint32_t> pix(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool border = x < 4 || y < 4 || x >= w - 4 || y >= h - 4;
            pix[size_t(y) * w + x] = border ? 0xFF102030u : 0xFFFFFFFFu;
        }
    uint8_t r = 0, g = 0, b = 0;
    MP_GetBorderAverageColor(w, h, pix.data(), &r, &g, &b);
    EXPECT_EQ(r, 0x10);
    EXPECT_EQ(g, 0x20);
    EXPECT_EQ(b, 0x30);
    // Half the top-strip samples bright (x = 0, 8, 16, ...; 25 samples per row).
    for (int x = 0; x < w; x += 8) pix[x] = 0xFF10FF30u;
    MP_GetBorderAverageColor(w, h, pix.data(), nullptr, &g, nullptr);
    EXPECT_GT(g, 0x20);

    // Under 25 pixels a side there is no strip: black.
    std::vector<uint32_t> tiny(20 * 20, 0xFFFFFFFFu);
    r = g = b = 7;
    MP_GetBorderAverageColor(20, 20, tiny.data(), &r, &g, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 0);
}

}  // namespace

}  // namespace luminance_test
