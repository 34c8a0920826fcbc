#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/kernels/mp_hdr_falsecolor.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace hdr_falsecolor_test {

namespace {

class FalseColour : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(4); }
};

TEST_F(FalseColour, RampEntries)
{
    MP_FalseColorRamp ramp;
    MP_BuildFalseColorRamp(ramp);
    struct Case {
        int i;
        uint16_t r, g, b;
    } cases[] = {
        {0, 65535, 0, 65535},  {1, 64255, 0, 65535},   {51, 255, 0, 65535},    {52, 0, 1023, 65535},
        {103, 0, 65535, 64767}, {154, 511, 65535, 0}, {205, 65535, 65279, 0}, {255, 65535, 1279, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ramp[c.i][0], c.r) << c.i;
        EXPECT_EQ(ramp[c.i][1], c.g) << c.i;
        EXPECT_EQ(ramp[c.i][2], c.b) << c.i;
    }
    for (const auto& e : ramp) EXPECT_FALSE(e[0] == e[1] && e[1] == e[2]);  // no grey
}

struct Fixture {
    int w, h;
    std::vector<uint16_t> pixels[SMergeInput::kSlots];
    std::vector<uint16_t> out;
    SMergeInput rec{};
    Fixture(int width, int height) : w(width), h(height), out(size_t(width) * height * 3, 4242)
    {
        rec.m_iWidth = w;
        rec.m_iHeight = h;
        rec.m_pResult = out.data();
    }
    void setSlot(int k, std::vector<uint16_t> px)
    {
        pixels[k] = std::move(px);
        rec.m_pBuffer[k] = pixels[k].data();
    }
};

TEST_F(FalseColour, MapsTheChannelMean)
{
    MP_FalseColorRamp ramp;
    MP_BuildFalseColorRamp(ramp);
    struct Case {
        uint16_t r, g, b;
        int index;
    } cases[] = {
        {0, 0, 0, 0},
        {65535, 65535, 65535, 255},
        {32768, 32768, 32768, 128},
        {65535, 32769, 0, 128},  // mean 32768
        {255, 255, 256, 0},
        {60000, 0, 0, 78},       // 20000 >> 8
    };
    Fixture f(int(std::size(cases)), 1);
    std::vector<uint16_t> px;
    for (const auto& c : cases) px.insert(px.end(), {c.r, c.g, c.b});
    f.setSlot(0, px);
    MP_FalseColorRGB48(&f.rec, 0, 1);
    for (size_t i = 0; i < std::size(cases); ++i)
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(f.out[i * 3 + ch], ramp[cases[i].index][ch]) << i;
    EXPECT_EQ(f.out[0], 65535);
    EXPECT_EQ(f.out[1], 0);
    EXPECT_EQ(f.out[2], 65535);
}

TEST_F(FalseColour, AveragesSlotsWithPixels)
{
    MP_FalseColorRamp ramp;
    MP_BuildFalseColorRamp(ramp);
    Fixture f(1, 1);
    f.setSlot(0, {0, 0, 0});
    f.setSlot(2, {65535, 65535, 65535});
    MP_FalseColorRGB48(&f.rec, 0, 1);
    EXPECT_EQ(f.out[1], ramp[127][1]);  // (0 + 65535) / 2 >> 8, in the record's fixed point
}

TEST_F(FalseColour, WritesOnlyItsRows)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 200);
    ASSERT_GT(photo.w, 0);
    Fixture f(photo.w, photo.h);
    f.setSlot(0, photo.rgb);
    const int a = photo.h / 3, b = 2 * photo.h / 3;
    MP_FalseColorRGB48(&f.rec, a, b);
    MP_FalseColorRGB48(&f.rec, b, b);  // empty range
    MP_FalseColorRGB48(&f.rec, b, a);  // reversed range
    for (int y = 0; y < photo.h; ++y) {
        const bool inside = y >= a && y < b;
        for (int x = 0; x < photo.w; ++x) {
            const uint16_t* o = f.out.data() + (size_t(y) * photo.w + x) * 3;
            if (!inside) {
                ASSERT_EQ(o[0], 4242) << y;
                continue;
            }
            ASSERT_NE(o[0], 4242);
            ASSERT_FALSE(o[0] == o[1] && o[1] == o[2]);
        }
    }
    // The whole picture, for a look.
    MP_FalseColorRGB48(&f.rec, 0, photo.h);
    EXPECT_TRUE(hdrtest::SaveRgb48Png(f.out.data(), photo.w, photo.h, hdrtest::ScreensDir() + "/hdr_falsecolor.png"));

    // Without exposure pixels nothing is written.
    Fixture g(4, 4);
    MP_FalseColorRGB48(&g.rec, 0, 4);
    for (uint16_t v : g.out) EXPECT_EQ(v, 4242);
    MP_FalseColorRGB48(nullptr, 0, 4);
}

TEST_F(FalseColour, SigmoidCurvePictures)
{
    EXPECT_EQ(MP_RenderSigmoidCurveImage(nullptr, 286, 187, 286, 0.5f), MP_ZEROPOINTER);
    EXPECT_EQ(MP_DrawSigmoidCurve(nullptr, 286, 187, 286, 0.5f), MP_ZEROPOINTER);

    MP_UI_SetBackgroundColor(0x203040);  // not a grey, so never part of the fill
    const int w = 286, h = 187;  // the dock's size below 2560 screen pixels
    struct Case {
        float v;
        const char* name;
    } cases[] = {{0.0f, "sigmoid_curve_v0"}, {0.5f, "sigmoid_curve_v05"}, {1.0f, "sigmoid_curve_v1"}};
    std::vector<std::vector<int>> heights;
    for (const auto& c : cases) {
        std::vector<uint32_t> px(size_t(w) * h, 0x12345678u);
        ASSERT_EQ(MP_RenderSigmoidCurveImage(px.data(), w, h, w, c.v), 0);
        EXPECT_TRUE(hdrtest::SaveArgbPng(px.data(), w, h, w, hdrtest::ScreensDir() + "/" + c.name + ".png"));
        // Grid above the curve: top row and left column at even positions, background between.
        EXPECT_EQ(px[0], 0xFF808080u);
        EXPECT_EQ(px[2], 0xFF808080u);
        EXPECT_EQ(px[1], 0xFF203040u);
        EXPECT_EQ(px[size_t(2) * w], 0xFF808080u);
        EXPECT_EQ(px[size_t(1) * w + 1], 0xFF203040u);
        const int midCol = int(2 * float(w - 1) * 0.25f);
        EXPECT_EQ(px[size_t(0) * w + midCol], 0xFF808080u);
        // Filled height per column; the fill is a grey ramp trunc(x / w * 255).
        std::vector<int> filled(w, 0);
        for (int x = 0; x < w; ++x) {
            const uint32_t g = uint32_t(int(float(x) / float(w) * 255.0f));
            const uint32_t grey = 0xFF000000u | g * 0x010101u;
            int n = 0;
            while (n < h && px[size_t(h - 1 - n) * w + x] == grey) ++n;
            // The one column whose grey equals the grid colour cannot tell its top apart.
            filled[x] = grey == 0xFF808080u && x > 0 ? filled[x - 1] : n;
        }
        EXPECT_EQ(filled[w - 1], h) << c.name;  // the curve ends at the top
        EXPECT_LE(filled[0], 1) << c.name;      // and starts at the bottom
        for (int x = 1; x < w; ++x) EXPECT_GE(filled[x], filled[x - 1]) << c.name << " " << x;  // rising
        heights.push_back(filled);
    }
    // v = 0.5: almost a straight line.
    for (int x = 0; x < w; x += 10) EXPECT_NEAR(heights[1][x], double(x) / (w - 1) * h, h * 0.03) << x;
    // v = 1 rises steeply at the left; v = 0 is an S whose steepest part lies right of the middle.
    EXPECT_GT(heights[2][w / 8], h / 2);
    int steepest = 0, slope = 0;
    for (int x = 1; x < w; ++x)
        if (heights[0][x] - heights[0][x - 1] > slope) {
            slope = heights[0][x] - heights[0][x - 1];
            steepest = x;
        }
    EXPECT_GT(steepest, w / 2);
    EXPECT_LT(heights[0][w / 4], h / 10);
}

}  // namespace

}  // namespace hdr_falsecolor_test
