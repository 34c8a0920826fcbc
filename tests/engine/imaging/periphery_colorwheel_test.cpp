#include <gtest/gtest.h>

#include <vector>

#include "engine/imaging/mp_colorwheel.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_types.h"

namespace periphery_colorwheel_test {

namespace {

TEST(ColorWheel, KnownColours)
{
    struct Case {
        float x, y, r, g, b;
    } cases[] = {
        {0.5f, 0.5f, 1.0f, 1.0f, 1.0f},    // centre: white
        {0.5f, 0.0f, 0.0f, 0.0f, 0.0f},    // rim: black
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},    // outside
        {0.5f, 0.25f, 0.5f, 0.25f, 0.25f}, // half-bright red straight up
    };
    for (const Case& c : cases) {
        float r = -1, g = -1, b = -1;
        MP_ColorWheelColorAt(c.x, c.y, &r, &g, &b);
        EXPECT_FLOAT_EQ(r, c.r) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(g, c.g) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(b, c.b) << c.x << "," << c.y;
    }
}

TEST(ColorWheel, InverseFindsTheExactCell)
{
    float x = -1, y = -1;
    MP_ColorWheelPositionOf(0.5f, 0.25f, 0.25f, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.25f);
    // A colour off the coarse grid is found by the refinement.
    float r, g, b;
    MP_ColorWheelColorAt(99.0f / 256.0f, 61.0f / 256.0f, &r, &g, &b);
    MP_ColorWheelPositionOf(r, g, b, &x, &y);
    EXPECT_EQ(x, 99.0f / 256.0f);
    EXPECT_EQ(y, 61.0f / 256.0f);
}

TEST(ColorWheel, Images)
{
    std::vector<uint32_t> img(20 * 10, 0);
    EXPECT_EQ(MP_RenderColorWheelImage(nullptr, 10, 10, 20), MP_ZEROPOINTER);
    ASSERT_EQ(MP_RenderColorWheelImage(img.data(), 10, 10, 20), 0);
    EXPECT_EQ(img[5 * 20 + 5], 0xFFFFFFFFu);  // centre white
    EXPECT_EQ(img[0], 0xFF000000u);           // corner black
    EXPECT_EQ(img[5 * 20 + 15], 0u);          // beyond the width untouched
    ASSERT_EQ(MP_RenderColorWheelLuminanceImage(img.data(), 10, 10, 20, 0.3333f, 0.3334f, 0.3333f), 0);
    EXPECT_EQ(img[5 * 20 + 5], 0xFFFFFFFFu);  // white centre, weights summing to 1
}

TEST(StyleField, MarkerColourRingAndInverse)
{
    const int w = 60, h = 30;
    std::vector<uint32_t> img(w * h);
    EXPECT_EQ(MP_RenderStyleColorField(nullptr, w, h, w, 0.5f, 0.5f, 0), 0x5F5F5Fu);
    EXPECT_EQ(MP_RenderStyleColorField(img.data(), w, h, w, 1.5f, 0.5f, 0), 0x5F5F5Fu);
    // Top-left marker: colour of cell (0, 0) = red point 100/256, 54/256.
    const uint32_t c = MP_RenderStyleColorField(img.data(), w, h, w, 0.0f, 0.0f, 0);
    EXPECT_EQ(c, (uint32_t(int(100 / 256.0f * 255)) << 16) | (uint32_t(int(54 / 256.0f * 255)) << 8) |
                     uint32_t(int(54 / 256.0f * 255)));
    EXPECT_EQ(img[0], 0xFFE5E5E5u);          // inside the ring: grey 0.9
    EXPECT_EQ(img[3], 0xFF191919u);          // ring: grey 0.1
    EXPECT_EQ(img[3 * w + 1], 0xFF191919u);
    EXPECT_NE(img[4], 0xFF191919u);          // outside the ring
    float x = -1, y = -1;
    MP_FindStyleColorFieldPosition(w, h, c, 0, &x, &y);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    MP_FindStyleColorFieldPosition(0, h, c, 0, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
}

}  // namespace

namespace {

TEST(TemperatureBar, MarkerColumnsAndResult)
{
    const int w = 100, h = 3, row = 104;
    std::vector<uint32_t> out(row * h, 7);
    EXPECT_FLOAT_EQ(MP_RenderColorTemperatureBar(out.data(), w, h, row, 2000.0f, 12000.0f, 0.5f), 7000.0f);
    auto expected = [&](int x, int shade) {
        float c[3];
        MP_GetWhiteValueFromTemperature(float(x) / float(w) * 10000.0f + 2000.0f, &c[0], &c[1], &c[2]);
        for (float& v : c) v = shade == 0 ? v : shade == 1 ? 1.0f - v : shade == 2 ? (v + 0.7f) * 0.5f : (v + 0.3f) * 0.5f;
        return 0xFF000000u | (uint32_t(int32_t(c[0] * 255.0f)) << 16) | (uint32_t(int32_t(c[1] * 255.0f)) << 8) |
               uint32_t(int32_t(c[2] * 255.0f));
    };
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(out[y * row + 50], expected(50, 1));  // inverted
        EXPECT_EQ(out[y * row + 48], expected(48, 2));  // lightened
        EXPECT_EQ(out[y * row + 49], expected(49, 2));
        EXPECT_EQ(out[y * row + 51], expected(51, 3));
        EXPECT_EQ(out[y * row + 52], expected(52, 3));
        EXPECT_EQ(out[y * row + 47], expected(47, 0));
        EXPECT_EQ(out[y * row + 53], expected(53, 0));
        EXPECT_EQ(out[y * row + 0], expected(0, 0));
        EXPECT_EQ(out[y * row + 100], 7u);  // beyond the width, within the row length
    }
    // The marker at 1.0 stays on the last column.
    std::vector<uint32_t> end(w, 0);
    MP_RenderColorTemperatureBar(end.data(), w, 1, w, 2000.0f, 12000.0f, 1.0f);
    EXPECT_EQ(end[99], expected(99, 1));
    EXPECT_EQ(MP_RenderColorTemperatureBar(nullptr, w, h, row, 2000.0f, 12000.0f, 0.5f), -2.0f);
}

}  // namespace

}  // namespace periphery_colorwheel_test
