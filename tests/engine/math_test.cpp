#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "engine/mp_math.h"

namespace math_test {

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// ---- Scalar helpers ----

TEST(MathScalar, SignMinMaxAndClampFollowTheirComparisonOrder)
{
    EXPECT_EQ(MP_sign(-0.0f), 0.0f);
    EXPECT_EQ(MP_sign(0.0f), 0.0f);
    EXPECT_EQ(MP_sign(1e-30f), 1.0f);
    EXPECT_EQ(MP_sign(-3.0f), -1.0f);
    EXPECT_EQ(MP_sign(kNaN), -1.0f);
    EXPECT_EQ(MP_sign(kInf), 1.0f);

    EXPECT_TRUE(std::isnan(MP_fmin(1.0f, kNaN)));
    EXPECT_EQ(MP_fmin(kNaN, 1.0f), 1.0f);
    EXPECT_EQ(MP_fmax(kNaN, 1.0f), 1.0f);
    EXPECT_TRUE(std::isnan(MP_fmax(1.0f, kNaN)));
    EXPECT_EQ(MP_fmin(2.0f, -1.0f), -1.0f);
    EXPECT_EQ(MP_fmax(2.0f, -1.0f), 2.0f);
    EXPECT_EQ(MP_imin(-5, 3), -5);
    EXPECT_EQ(MP_imax(-5, 3), 3);

    EXPECT_EQ(MP_fclamp(5.0f, 0.0f, 1.0f), 1.0f);
    EXPECT_EQ(MP_fclamp(-2.0f, 0.0f, 1.0f), 0.0f);
    EXPECT_EQ(MP_fclamp(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_TRUE(std::isnan(MP_fclamp(kNaN, 0.0f, 1.0f)));
    EXPECT_EQ(MP_fclamp(0.5f, 1.0f, 0.0f), 1.0f);  // lo tested first
    EXPECT_EQ(MP_iclamp(-7, 0, 10), 0);
    EXPECT_EQ(MP_iclamp(70, 0, 10), 10);
    EXPECT_EQ(MP_iclamp(4, 0, 10), 4);
    EXPECT_EQ(MP_iclamp(4, 5, 1), 5);  // lo tested first
}

TEST(MathScalar, LogarithmsPowersAndRoots)
{
    EXPECT_FLOAT_EQ(MP_log(std::exp(1.0f)), 1.0f);
    EXPECT_FLOAT_EQ(MP_exp(1.0f), 2.7182817f);
    EXPECT_EQ(MP_exp(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(MP_log2(8.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_logb(1000.0f, 10.0f), 3.0f);
    EXPECT_FLOAT_EQ(MP_logb(8.0f, 2.0f), 3.0f);
    EXPECT_EQ(MP_sqrt(16.0f), 4.0f);
    EXPECT_EQ(MP_pow(2.0f, 10.0f), 1024.0f);
    EXPECT_EQ(MP_fabs(-0.5f), 0.5f);
    EXPECT_EQ(MP_log(0.0f), -kInf);
    EXPECT_TRUE(std::isnan(MP_log(-1.0f)));
}

// ---- Normalisation ----

TEST(MathNormalize, ScalesInPlaceAndReturnsTheVectorAsItWas)
{
    struct Case {
        float in[3];
        float want[3];
    };
    const Case cases[] = {
        {{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
        {{0.0f, -2.0f, 0.0f}, {0.0f, -1.0f, 0.0f}},
        {{0.0f, 0.0f, 0.0f}, {0.57735f, 0.57735f, 0.57735f}},
        {{kNaN, 1.0f, 0.0f}, {0.57735f, 0.57735f, 0.57735f}},
        {{kInf, 0.0f, 0.0f}, {0.57735f, 0.57735f, 0.57735f}},
    };
    for (const Case& c : cases) {
        float v[3] = {c.in[0], c.in[1], c.in[2]};
        float out[3] = {-9.0f, -9.0f, -9.0f};
        EXPECT_EQ(MP_Normalize3(out, v), out);
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(v[k], c.want[k]) << "component " << k;
            if (std::isnan(c.in[k])) EXPECT_TRUE(std::isnan(out[k]));
            else EXPECT_EQ(out[k], c.in[k]) << "component " << k;
        }
    }
    // The default is the single-precision value of 1 / sqrt(3).
    EXPECT_FLOAT_EQ(0.57735f, 0.57734996f);
}

// ---- Colour spaces ----

struct Rgb {
    float r, g, b;
};

TEST(MathColour, KnownConversions)
{
    float h, s, v, r, g, b;
    MP_RGBtoHSV(1.0f, 0.0f, 0.0f, &h, &s, &v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_FLOAT_EQ(s, 1.0f);
    EXPECT_EQ(v, 1.0f);
    MP_RGBtoHSV(0.0f, 0.0f, 0.0f, &h, &s, &v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.0f);
    MP_RGBtoHSV(0.0f, 0.0f, 1.0f, &h, &s, &v);  // blue
    EXPECT_FLOAT_EQ(h, 2.0f / 3.0f);
    MP_RGBtoHSV(0.0f, 0.5f, 0.0f, &h, &s, &v);  // green
    EXPECT_FLOAT_EQ(h, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(v, 0.5f);

    MP_HSVtoRGB(0.5f, 1.0f, 1.0f, &r, &g, &b);
    EXPECT_EQ(r, 0.0f);
    EXPECT_EQ(g, 1.0f);
    EXPECT_EQ(b, 1.0f);
    MP_HSVtoRGB(0.3f, 0.0f, 0.4f, &r, &g, &b);
    EXPECT_EQ(r, 0.4f);
    EXPECT_EQ(g, 0.4f);
    EXPECT_EQ(b, 0.4f);

    MP_RGBtoHSL(0.5f, 0.5f, 0.5f, &h, &s, &v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(v, 0.5f);
    MP_RGBtoHSL(1.0f, 0.0f, 0.0f, &h, &s, &v);
    EXPECT_EQ(h, 0.0f);
    EXPECT_EQ(s, 1.0f);
    EXPECT_EQ(v, 0.5f);
    MP_RGBtoHSL(1.0f, 0.0f, 0.5f, &h, &s, &v);  // g < b: hue wraps near 1
    EXPECT_FLOAT_EQ(h, 11.0f / 12.0f);

    MP_HSLtoRGB(0.2f, 0.0f, 0.3f, &r, &g, &b);
    EXPECT_EQ(r, 0.3f);
    EXPECT_EQ(g, 0.3f);
    EXPECT_EQ(b, 0.3f);
    MP_HSLtoRGB(2.0f / 3.0f, 1.0f, 0.5f, &r, &g, &b);
    EXPECT_NEAR(r, 0.0f, 1e-6);
    EXPECT_NEAR(g, 0.0f, 1e-6);
    EXPECT_NEAR(b, 1.0f, 1e-6);

    // The channel function wraps t once each way.
    EXPECT_FLOAT_EQ(MP_hue2rgb(0.0f, 1.0f, -0.25f), 0.0f);  // 0.75 -> p
    EXPECT_FLOAT_EQ(MP_hue2rgb(0.0f, 1.0f, 1.1f), 0.6f);    // 0.1 -> rising edge
    EXPECT_FLOAT_EQ(MP_hue2rgb(0.2f, 0.8f, 0.3f), 0.8f);
    EXPECT_FLOAT_EQ(MP_hue2rgb(0.0f, 1.0f, 0.6f), 0.4f);
}

TEST(MathColour, RoundTripsOverAColourGrid)
{
    double worstHsv = 0.0, worstHsl = 0.0;
    for (int ri = 0; ri <= 10; ++ri) {
        for (int gi = 0; gi <= 10; ++gi) {
            for (int bi = 0; bi <= 10; ++bi) {
                const Rgb c{ri / 10.0f, gi / 10.0f, bi / 10.0f};
                float h, s, v, r, g, b;
                MP_RGBtoHSV(c.r, c.g, c.b, &h, &s, &v);
                ASSERT_TRUE(h >= 0.0f && h <= 1.0f && s >= 0.0f && s <= 1.0f) << c.r << " " << c.g << " " << c.b;
                MP_HSVtoRGB(h, s, v, &r, &g, &b);
                worstHsv = std::max({worstHsv, std::fabs(double(r) - c.r), std::fabs(double(g) - c.g),
                                     std::fabs(double(b) - c.b)});
                MP_RGBtoHSL(c.r, c.g, c.b, &h, &s, &v);
                ASSERT_TRUE(h >= 0.0f && h < 1.0f && s >= 0.0f && s <= 1.0f + 1e-6f);
                MP_HSLtoRGB(h, s, v, &r, &g, &b);
                worstHsl = std::max({worstHsl, std::fabs(double(r) - c.r), std::fabs(double(g) - c.g),
                                     std::fabs(double(b) - c.b)});
            }
        }
    }
    EXPECT_LT(worstHsv, 2e-6);
    EXPECT_LT(worstHsl, 2e-6);
}

TEST(MathColour, HueOutsideTheCircleIsWrapped)
{
    const float hues[] = {-0.25f, 1.0f, 1.5f, 7.25f, -3.9f, -1e-9f, 1e9f};
    for (float hue : hues) {
        float wrapped = hue - std::floor(hue);
        if (wrapped >= 1.0f) wrapped = 0.0f;
        float r, g, b, wr, wg, wb;
        MP_HSVtoRGB(hue, 0.8f, 0.9f, &r, &g, &b);
        MP_HSVtoRGB(wrapped, 0.8f, 0.9f, &wr, &wg, &wb);
        EXPECT_EQ(r, wr) << "hue " << hue;
        EXPECT_EQ(g, wg) << "hue " << hue;
        EXPECT_EQ(b, wb) << "hue " << hue;
    }
    // Just below a sector boundary of 1 stays in the last sector.
    float r, g, b;
    MP_HSVtoRGB(std::nextafter(1.0f, 0.0f), 1.0f, 1.0f, &r, &g, &b);
    EXPECT_EQ(r, 1.0f);
    EXPECT_EQ(g, 0.0f);
    EXPECT_LT(b, 1e-5f);
}

TEST(MathColour, NonFiniteInputsGiveNoSectorOrCrash)
{
    for (float hue : {kNaN, kInf, -kInf}) {
        float r = -1, g = -1, b = -1;
        MP_HSVtoRGB(hue, 0.5f, 0.7f, &r, &g, &b);
        EXPECT_EQ(r, 0.7f);
        EXPECT_EQ(g, 0.7f);
        EXPECT_EQ(b, 0.7f);
    }
    // No trap, just propagated values: a NaN stays a NaN on the way there and back.
    float h, s, v, r, g, b;
    MP_RGBtoHSV(kNaN, 0.2f, 0.3f, &h, &s, &v);
    EXPECT_TRUE(std::isnan(h) && std::isnan(s) && std::isnan(v));
    MP_HSVtoRGB(h, s, v, &r, &g, &b);
    EXPECT_TRUE(std::isnan(r) && std::isnan(g) && std::isnan(b));
    MP_RGBtoHSL(kNaN, kInf, 0.3f, &h, &s, &v);
    EXPECT_TRUE(std::isnan(h) && std::isnan(s));
    EXPECT_EQ(v, kInf);
    MP_HSLtoRGB(h, s, v, &r, &g, &b);
    EXPECT_TRUE(std::isnan(r) && std::isnan(g) && std::isnan(b));
    // A NaN hue falls through every sector test to the low value p = 2l - q: a grey.
    MP_HSLtoRGB(kNaN, 0.5f, 0.5f, &r, &g, &b);
    EXPECT_EQ(r, 0.25f);
    EXPECT_EQ(g, 0.25f);
    EXPECT_EQ(b, 0.25f);
}

// ---- Sorts ----

TEST(MathSort, QuickSortMatchesStdSort)
{
    std::mt19937 rng(7);
    for (int n : {1, 2, 15, 16, 17, 20, 100, 1000, 65536}) {
        for (int spread : {3, 65536}) {
            std::vector<uint16_t> v(n + 4);
            for (auto& x : v) x = static_cast<uint16_t>(rng() % spread);
            std::vector<uint16_t> want = v;
            std::sort(want.begin() + 2, want.begin() + 2 + n);
            MP_QuickSortU16(v.data(), 2, n + 1);  // fence elements on both sides stay put
            ASSERT_EQ(v, want) << "n " << n << " spread " << spread;
        }
    }
}

TEST(MathSort, PresortedAndEmptyRanges)
{
    std::vector<uint16_t> up(5000), down(5000);
    for (int i = 0; i < 5000; ++i) {
        up[i] = static_cast<uint16_t>(i);
        down[i] = static_cast<uint16_t>(5000 - i);
    }
    std::vector<uint16_t> upSorted = up;
    MP_QuickSortU16(up.data(), 0, 4999);
    EXPECT_EQ(up, upSorted);
    MP_QuickSortU16(down.data(), 0, 4999);
    EXPECT_TRUE(std::is_sorted(down.begin(), down.end()));

    std::vector<uint16_t> one{9, 3};
    MP_QuickSortU16(one.data(), 0, 0);
    MP_QuickSortU16(one.data(), 1, 0);
    EXPECT_EQ(one, (std::vector<uint16_t>{9, 3}));

    std::vector<uint16_t> ins{5, 4, 3, 2, 1};
    MP_InsertionSortU16(ins.data(), 1, 4);
    EXPECT_EQ(ins, (std::vector<uint16_t>{5, 2, 3, 4, 1}));
    MP_InsertionSortU16(ins.data(), 3, 3);
    EXPECT_EQ(ins, (std::vector<uint16_t>{5, 2, 3, 4, 1}));
}

// ---- Texel fetches ----

// 4 x 3 image; pixel (x, y) holds (x, y, x + 10 y) scaled per format.
struct TexelImages {
    static constexpr int w = 4, h = 3;
    std::vector<uint8_t> img8;
    std::vector<uint16_t> img16;
    TexelImages()
    {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                img8.insert(img8.end(), {uint8_t(x), uint8_t(y), uint8_t(x + 10 * y)});
                img16.insert(img16.end(), {uint16_t(1000 * x), uint16_t(1000 * y), uint16_t(x + 10 * y)});
            }
        }
    }
};

TEST(MathTexel, ClampedFetchesTruncateThenClamp)
{
    const TexelImages t;
    struct Case {
        float x, y;
        int wantX, wantY;
    };
    const Case cases[] = {
        {1.9f, 2.2f, 1, 2},  {-5.7f, 0.0f, 0, 0}, {-0.9f, -0.9f, 0, 0}, {4.0f, 3.0f, 3, 2},
        {100.f, 1.5f, 3, 1}, {kNaN, 1.0f, 0, 1},  {kInf, -kInf, 3, 0},  {1e20f, -1e20f, 3, 0},
    };
    for (const Case& c : cases) {
        uint32_t r, g, b;
        MP_fetchPixel8Clamped(c.x, c.y, t.w, t.h, t.img8.data(), &r, &g, &b);
        EXPECT_EQ(r, uint32_t(c.wantX) << 8) << c.x << "," << c.y;
        EXPECT_EQ(g, uint32_t(c.wantY) << 8) << c.x << "," << c.y;
        EXPECT_EQ(b, uint32_t(c.wantX + 10 * c.wantY) << 8);
        MP_fetchPixel16Clamped(c.x, c.y, t.w, t.h, t.img16.data(), &r, &g, &b);
        EXPECT_EQ(r, uint32_t(1000 * c.wantX)) << c.x << "," << c.y;
        EXPECT_EQ(g, uint32_t(1000 * c.wantY)) << c.x << "," << c.y;
        EXPECT_EQ(b, uint32_t(c.wantX + 10 * c.wantY));
    }
}

TEST(MathTexel, WrappedFetchWrapsTruncatedCoordinates)
{
    const TexelImages t;
    struct Case {
        float x, y;
        int wantX, wantY;
    };
    const Case cases[] = {
        {-1.0f, 0.0f, 3, 0},  {4.0f, 0.0f, 0, 0},  {-0.5f, -0.5f, 0, 0}, {9.0f, -4.0f, 1, 2},
        {-13.2f, 7.9f, 3, 1}, {kNaN, kInf, 0, 0}, {4e9f, 1e30f, 0, 0},
    };
    for (const Case& c : cases) {
        float out[3];
        MP_fetchPixel16Wrapped(out, c.x, c.y, t.w, t.h, t.img16.data());
        EXPECT_EQ(out[0], float(1000 * c.wantX) / 65535.0f) << c.x << "," << c.y;
        EXPECT_EQ(out[1], float(1000 * c.wantY) / 65535.0f) << c.x << "," << c.y;
        EXPECT_EQ(out[2], float(c.wantX + 10 * c.wantY) / 65535.0f);
    }
}

TEST(MathTexel, EmptyImageGivesBlack)
{
    const uint16_t px[3] = {1, 2, 3};
    float out[3] = {1, 1, 1};
    MP_fetchPixel16Wrapped(out, 0.0f, 0.0f, 0, 1, px);
    EXPECT_EQ(out[0] + out[1] + out[2], 0.0f);
    uint32_t r = 1, g = 1, b = 1;
    MP_fetchPixel16Clamped(0.0f, 0.0f, 1, 0, px, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0u);
}

}  // namespace

}  // namespace math_test
