// Position-picker image and its RGB48 drawing routines.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/imaging/mp_picker.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace periphery_picker_test {

namespace {

inline uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }
inline uint32_t grey(uint32_t v) { return rgb(v, v, v); }

struct Image {
    int w, h;
    std::vector<uint16_t> px;
    Image(int w_, int h_) : w(w_), h(h_), px(size_t(w_) * h_ * 3, 0) {}
    uint16_t at(int x, int y, int c = 0) const { return px[(size_t(y) * w + x) * 3 + c]; }
    uint16_t* data() { return px.data(); }
};

class Picker : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(4); }
};

TEST_F(Picker, MarkerAtTheCornerIsCentredOnOneOne)
{
    Image img(20, 20);
    MP_DrawMarkerRGB48(0, 0, img.w, img.h, img.w, 4, img.data());
    EXPECT_EQ(img.at(1, 1), 65535);
    EXPECT_EQ(img.at(0, 0), 65535);
    EXPECT_EQ(img.at(5, 1), 16383);  // ring, four pixels right of the centre
    EXPECT_EQ(img.at(1, 5), 16383);
    EXPECT_EQ(img.at(5, 5), 0);      // ring corner left out
    EXPECT_EQ(img.at(6, 1), 0);
    // Blended at 0.5 over white: ring (65535 x 128 + 16383 x 128) >> 8.
    Image white(20, 20);
    std::fill(white.px.begin(), white.px.end(), 65535);
    MP_DrawMarkerBlendRGB48(10, 10, white.w, white.h, white.w, 2, white.data(), 0.5f);
    EXPECT_EQ(white.at(12, 10), (65535 * 128 + 16383 * 128) >> 8);
    EXPECT_EQ(white.at(10, 10), 65535);
}

TEST_F(Picker, GridAndLines)
{
    Image img(13, 9);  // rows 8, 6, 4, 2, 0; columns 0, 3, 6, 9, 12
    MP_DrawGridRGB48(img.data(), img.w, img.h, img.w, 4);
    EXPECT_EQ(img.at(0, 0), 49151);  // outer rows and columns: light grey
    EXPECT_EQ(img.at(1, 0), 0);      // every second pixel only
    EXPECT_EQ(img.at(2, 8), 49151);
    EXPECT_EQ(img.at(4, 2), 24575);  // inner lines: halfway toward light grey
    EXPECT_EQ(img.at(6, 4), 36863);  // a crossing is lightened twice
    EXPECT_EQ(img.at(12, 4), 49151);
    EXPECT_EQ(img.at(3, 3), 0);

    Image line(10, 10);
    EXPECT_EQ(MP_DrawLineRGB48(line.data(), 10, 10, 0.0f, 5.0f, 10.0f, 5.0f, 1, 2, 3), MP_SUCCESS);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(line.at(x, 5, 2), 3);
    EXPECT_EQ(line.at(0, 4, 0), 0);
    // Coinciding points draw one point; points far outside are clipped.
    Image dot(10, 10);
    MP_DrawLineRGB48(dot.data(), 10, 10, 3.0f, 4.0f, 3.0f, 4.0f, 9, 9, 9);
    EXPECT_EQ(std::count(dot.px.begin(), dot.px.end(), 9), 3);
    EXPECT_EQ(dot.at(3, 4), 9);
    MP_DrawThickLineRGB48(dot.data(), 10, 10, -50.0f, -50.0f, 50.0f, 50.0f, 7, 7, 7);
    EXPECT_EQ(dot.at(0, 1), 7);
    EXPECT_EQ(dot.at(9, 9), 7);
    EXPECT_EQ(MP_DrawLineBlendRGB48(dot.data(), 10, 10, 0.0f, 0.5f, 10.0f, 0.5f, 1000, 1000, 1000, 0.25f), MP_SUCCESS);
    EXPECT_EQ(dot.at(5, 0), 250);
    EXPECT_EQ(MP_DrawLineRGB48(nullptr, 10, 10, 0, 0, 1, 1, 0, 0, 0), MP_ZEROPOINTER);
}

// Six points of a curve: x values spread evenly, the given y values.
std::vector<float> curvePoints(std::initializer_list<float> ys)
{
    std::vector<float> p;
    int k = 0;
    for (float y : ys) {
        p.push_back(float(k++) / 5.0f);
        p.push_back(y);
    }
    p.resize(12, 0.0f);
    return p;
}

TEST_F(Picker, CurveModeToneViewRampAndOutOfRangeColours)
{
    const int w = 110, h = 100;
    std::vector<uint32_t> out(w * h);
    auto flat = curvePoints({0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f});
    ASSERT_EQ(MP_RenderPositionPickerImage(0, 0, nullptr, w, h, out.data(), flat.data(), 11776, 11776, 11776, 1, 0, 0,
                                           0, 0, 1, 0, 0, 1, 0),
              0);
    // Grey tone view of the background through the (clamped) curve.
    float lr, lg, lb;
    MP_GetLuminanceWeights(&lr, &lg, &lb);
    const uint32_t L = (11776u * (uint32_t(int32_t(lr * 16384.0f)) + uint32_t(int32_t(lg * 16384.0f)) +
                                  uint32_t(int32_t(lb * 16384.0f)))) >> 14;
    const float t = MP_cubicSpline(float(L >> 8) / 255.0f, flat[0], flat[2], flat[4], flat[6], flat[8], flat[10],
                                   flat[1], flat[3], flat[5], flat[7], flat[9], flat[11], 1);
    const uint32_t v = uint32_t(int32_t((t * 0.9f + float(L) / 65535.0f * 0.1f) * 32767.0f)) >> 8;
    EXPECT_EQ(out[50 * w + 51], grey(v));
    // Linear ramp in red (channel mode 1) with tick columns.
    const int x = 55;  // 5 x 110 / 11 = 50 and 6 x 110 / 11 = 60 are ticks
    const uint32_t q = uint32_t(int32_t(float(x) / float(w) * 65535.0f));
    EXPECT_EQ(out[(h - 1) * w + x], rgb((q * 255 >> 8) >> 8, (q * 96 >> 8) >> 8, (q * 64 >> 8) >> 8));
    EXPECT_EQ(out[(h - 12) * w + x], grey(((77823 - q) >> 1) >> 8));  // separator row
    const uint32_t q50 = uint32_t(int32_t(50.0f / float(w) * 65535.0f));
    EXPECT_EQ(out[(h - 5) * w + 50], grey(((77823 - q50) >> 1) >> 8));  // tick column

    // Channel mode 5: quadratic, reddish, no ticks.
    MP_RenderPositionPickerImage(0, 0, nullptr, w, h, out.data(), flat.data(), 11776, 11776, 11776, 1, 0, 0, 0, 0, 1,
                                 0, 0, 5, 0);
    const float f = 50.0f / float(w);
    const uint32_t q2 = uint32_t(int32_t(f * f * 65535.0f));
    EXPECT_EQ(out[(h - 5) * w + 50], rgb((q2 * 255 >> 8) >> 8, (q2 * 96 >> 8) >> 8, (q2 * 64 >> 8) >> 8));

    // A curve swinging out of 0..1 is drawn blue below and orange above.
    auto swing = curvePoints({0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f});
    MP_RenderPositionPickerImage(0, 0, nullptr, w, h, out.data(), swing.data(), 11776, 11776, 11776, 1, 0, 0, 0, 0,
                                 1, 0, 0, 0, 0);
    const uint32_t blue = rgb(16000 >> 8, 16000 >> 8, 52000 >> 8), orange = rgb(52000 >> 8, 22000 >> 8, 16000 >> 8);
    EXPECT_GT(std::count(out.begin(), out.end(), blue), 0);
    EXPECT_GT(std::count(out.begin(), out.end(), orange), 0);
    // Orange rows are clamped to the top row.
    EXPECT_GT(std::count(out.begin(), out.begin() + w, orange), 0);
}

TEST_F(Picker, PositionLineAndColourModes)
{
    const int w = 100, h = 100;
    std::vector<uint32_t> out(w * h);
    std::vector<float> p = {0.25f, 0.5f, 0.5f, 0.75f, 0.25f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    // Position, style 0: white cross round (25, 50) with the marker on it.
    ASSERT_EQ(MP_RenderPositionPickerImage(0, 0, nullptr, w, h, out.data(), p.data(), 11776, 11776, 11776, 1, 0, 1, 0,
                                           0, 0, 0, 0, 0, 0),
              0);
    EXPECT_EQ(out[42 * w + 25], grey(255));  // cross arms: 17 .. 32 and 42 .. 57
    EXPECT_EQ(out[50 * w + 32], grey(255));
    EXPECT_EQ(out[50 * w + 17], grey(255));
    EXPECT_EQ(out[50 * w + 33], grey(46));
    EXPECT_EQ(out[50 * w + 29], grey(16383 >> 8));  // marker ring
    EXPECT_EQ(out[10 * w + 11], grey(46));

    // Style 2 shows the engine's start picture under the cross.
    std::fill(std::begin(MP_StartPicture), std::end(MP_StartPicture), uint16_t(30000));
    MP_RenderPositionPickerImage(0, 0, nullptr, w, h, out.data(), p.data(), 11776, 11776, 11776, 1, 0, 1, 0, 0, 0, 0,
                                 2, 0, 0);
    EXPECT_EQ(out[10 * w + 11], grey(30000 >> 8));
    EXPECT_EQ(out[50 * w + 32], grey(255));

    // Line through (25, 50) and (50, 75), extended over the whole image.
    MP_RenderPositionPickerImage(0, 0, nullptr, w, h, out.data(), p.data(), 11776, 11776, 11776, 1, 0, 0, 1, 0, 0, 0,
                                 0, 0, 0);
    EXPECT_EQ(out[25 * w + 0], grey(52000 >> 8));
    EXPECT_EQ(out[99 * w + 74], grey(52000 >> 8));
    EXPECT_EQ(out[10 * w + 60], grey(46));
    // Coinciding points: a single point under the two markers.
    std::vector<float> same = {0.5f, 0.5f, 0.5f, 0.5f};
    same.resize(12, 0.0f);
    MP_RenderPositionPickerImage(0, 0, nullptr, w, h, out.data(), same.data(), 11776, 11776, 11776, 1, 0, 0, 1, 0, 0,
                                 0, 0, 0, 0);
    EXPECT_EQ(std::count(out.begin(), out.end(), grey(52000 >> 8)), 0);
    EXPECT_EQ(out[50 * w + 50], grey(255));

    // Colour: the wheel table scaled over the image, quarter diamonds of the
    // chosen colour (0.5, 0.75, 0.25) in the corners.
    std::fill(std::begin(MP_ColorWheelTable), std::end(MP_ColorWheelTable), uint16_t(20000));
    MP_RenderPositionPickerImage(0, 0, nullptr, w, h, out.data(), p.data(), 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
    const uint32_t chosen = rgb(32767 >> 8, 49151 >> 8, 16383 >> 8);
    for (int idx : {0, w - 1, (h - 1) * w, h * w - 1, 30 * w, 15 * w + 15, (h - 1) * w + 70}) EXPECT_EQ(out[idx], chosen);
    EXPECT_EQ(out[16 * w + 15], grey(20000 >> 8));  // just outside |dx| + |dy| <= 30
    EXPECT_EQ(out[31 * w], grey(20000 >> 8));
    EXPECT_EQ(out[50 * w + 32], grey(255));  // cross at (25, 50)

    EXPECT_EQ(MP_RenderPositionPickerImage(0, 0, nullptr, w, h, nullptr, p.data(), 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0,
                                           0),
              MP_ZEROPOINTER);
}

TEST_F(Picker, PreviewIsScaledIntoTheImage)
{
    const int w = 40, h = 20;
    std::vector<uint16_t> preview(8 * 4 * 3);
    for (int i = 0; i < 32; ++i) {
        preview[i * 3] = uint16_t((i % 8) < 4 ? 65535 : 0);
        preview[i * 3 + 2] = uint16_t((i % 8) < 4 ? 0 : 65535);
    }
    std::vector<uint32_t> out(w * h);
    ASSERT_EQ(MP_RenderPositionPickerImage(8, 4, preview.data(), w, h, out.data(), nullptr, 11776, 11776, 11776, 1, 1,
                                           0, 0, 0, 0, 0, 0, 0, 0),
              0);
    EXPECT_EQ(out[10 * w + 5], rgb(255, 0, 0));
    EXPECT_EQ(out[10 * w + 35], rgb(0, 0, 255));
}

}  // namespace

}  // namespace periphery_picker_test
