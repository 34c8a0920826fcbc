// Fit rectangles, loupe, preview, histogram, curve images, compare image and
// luminance bar.
#include <gtest/gtest.h>

#include <vector>

#include "engine/imaging/mp_compare.h"
#include "engine/imaging/mp_histogram.h"
#include "engine/imaging/mp_preview.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

class Views : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override { MP_UI_SetShowBorderPixels(0); }
};

inline uint32_t grey(uint32_t v) { return 0xFF000000u | v * 0x010101u; }

TEST(FitRect, LetterboxAndPillarbox)
{
    float x0, y0, x1, y1;
    EXPECT_EQ(MP_CalcCenteredFitRect(400, 300, 200, 100, &x0, &y0, &x1, &y1), 1);
    EXPECT_FLOAT_EQ(x0, 0.0f);
    EXPECT_FLOAT_EQ(y0, 50.0f / 300.0f);
    EXPECT_FLOAT_EQ(x1, 1.0f);
    EXPECT_FLOAT_EQ(y1, 250.0f / 300.0f);
    MP_CalcCenteredFitRect(400, 300, 100, 300, &x0, &y0, &x1, &y1);
    EXPECT_FLOAT_EQ(x0, 150.0f / 400.0f);
    EXPECT_FLOAT_EQ(x1, 250.0f / 400.0f);
    EXPECT_EQ(MP_CalcCenteredFitRect(400, 300, 200, 100, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(MP_CalcCenteredFitRectF(400, 300, 200, 100, &x0, &y0, &x1, &y1), 1);
    EXPECT_FLOAT_EQ(y0, 50.0f / 300.0f);
    EXPECT_FLOAT_EQ(y1, 250.0f / 300.0f);
    MP_CalcCenteredFitRect(400, 300, 0, 100, &x0, &y0, &x1, &y1);  // empty picture: no division by zero
    EXPECT_FLOAT_EQ(x1, 1.0f);
}

TEST(Magnifier, GridCentreAndFrame)
{
    std::vector<uint32_t> patch(7 * 7);
    for (int i = 0; i < 49; ++i) patch[i] = 0x00102030u + uint32_t(i);
    std::vector<uint32_t> out(105 * 105, 0);
    MP_RenderMagnifierARGB32(105, 105, 7, 7, patch.data(), out.data());
    EXPECT_EQ(out[7 * 105 + 7], 0xFF102030u);                // interior of cell (0, 0)
    EXPECT_EQ(out[20 * 105 + 29], 0xFF2E2E2Eu);              // last column of cell (1, 1)
    EXPECT_EQ(out[52 * 105 + 45], 0xFFFFFFFFu);              // line of the centre cell
    EXPECT_EQ(out[52 * 105 + 52], 0xFF000000u | (0x00102030u + 24));
    EXPECT_EQ(out[0], 0xFFFFFFFFu);                          // outer frame
    EXPECT_EQ(out[50 * 105 + 104], 0xFFFFFFFFu);
}

TEST_F(Views, PreviewClippingGammaAndPlain)
{
    // Four pixels: L = 57344, 65535, 8191, 0 (grey samples).
    const uint16_t src[] = {57344, 57344, 57344, 65535, 65535, 65535, 8191, 8191, 8191, 0, 0, 0};
    std::vector<uint32_t> out(4);
    MP_UI_SetShowBorderPixels(1);
    MP_RenderPreviewARGB32(4, 1, 4, 4, 1, 0, 0, 4, 1, src, out.data(), 0);
    EXPECT_EQ(out[0], 0xFFFFFF00u);
    EXPECT_EQ(out[1], 0xFFFF0000u);
    EXPECT_EQ(out[2], 0xFFFF00FFu);
    EXPECT_EQ(out[3], 0xFF0000FFu);
    MP_UI_SetShowBorderPixels(0);
    MP_RenderPreviewARGB32(4, 1, 4, 4, 1, 0, 0, 4, 1, src, out.data(), 0);
    EXPECT_EQ(out[2], grey(31));
    MP_RenderPreviewARGB32(4, 1, 4, 4, 1, 0, 0, 4, 1, src, out.data(), 1);
    EXPECT_EQ(out[1], grey(255));
    EXPECT_LT(out[0] & 0xFF, 224u);  // gamma 2.2 darkens
    // Half-size walk: every second source column.
    std::vector<uint32_t> half(2);
    MP_RenderPreviewARGB32(2, 1, 2, 4, 1, 0, 0, 4, 1, src, half.data(), 0);
    EXPECT_EQ(half[1], grey(31));
}

TEST(Histogram, RefusesTinySizesAndDrawsFrame)
{
    std::vector<uint32_t> out(60 * 40, 0);
    EXPECT_EQ(MP_CalcHistogram(nullptr, out.data(), 60, 0, 0, 4, 40, 1, 1, 1, 1, 0, 0), MP_INVALIDPARAMETER);
    EXPECT_EQ(MP_CalcHistogram(nullptr, out.data(), 60, 0, 0, 60, 40, 1, 1, 1, 1, 0, 1), MP_ZEROPOINTER);
    EXPECT_EQ(out[39 * 60 + 0], 0xFF606060u);   // grid corner
    EXPECT_EQ(out[39 * 60 + 1], 0xFF202020u);   // dotted
    EXPECT_EQ(out[1 * 60 + 12], 0xFF202020u);   // odd row of a grid column
    EXPECT_EQ(out[2 * 60 + 12], 0xFF606060u);
    EXPECT_EQ(MP_CalcHistogram(nullptr, nullptr, 60, 0, 0, 60, 40, 1, 1, 1, 1, 0, 0), MP_ZEROPOINTER);
}

TEST(Histogram, RampPicture)
{
    MP_InitValues(2);
    MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    const int pw = 256, ph = 8;
    std::vector<uint16_t> pic(pw * ph * 3);
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            for (int c = 0; c < 3; ++c) pic[(y * pw + x) * 3 + c] = uint16_t(x * 256);
    const int W = 40, H = 30;
    std::vector<uint32_t> out(W * H);
    ASSERT_EQ(MP_CalcHistogram(pic.data(), out.data(), W, pw, ph, W, H, 1, 0, 0, 0, 0, 0), 0);
    // The luminance ramp reaches the bottom: grey x * 255 / W there.
    EXPECT_EQ(out[(H - 2) * W + 20], 0xFF000000u | 127u * 0x010101u);
    // Cumulative: the last column fills the whole height.
    ASSERT_EQ(MP_CalcHistogram(pic.data(), out.data(), W, pw, ph, W, H, 1, 0, 0, 0, 1, 0), 0);
    EXPECT_EQ(out[1 * W + 39] & 0xFF, uint32_t(39 * 255 / 40));
}

TEST(CurveImages, DiamondAndTriangle)
{
    const int w = 20, h = 20;
    std::vector<uint32_t> out(w * h);
    ASSERT_EQ(MP_RenderQualityCurveImage(out.data(), w, h, w, 2.0f), 0);
    // Row 5: a = 0.5, half width 5: columns 5..14 white.
    EXPECT_EQ(out[5 * w + 4], 0xFF2E2E2Eu);
    EXPECT_EQ(out[5 * w + 5], 0xFFFFFFFFu);
    EXPECT_EQ(out[5 * w + 14], 0xFFFFFFFFu);
    EXPECT_EQ(out[5 * w + 15], 0xFF2E2E2Eu);
    EXPECT_EQ(out[0 * w + 10], 0xFFFFFFFFu);   // axis column
    EXPECT_EQ(MP_RenderQualityCurveImage(nullptr, w, h, w, 2.0f), MP_ZEROPOINTER);
    ASSERT_EQ(MP_RenderFalloffCurveImage(out.data(), w, h, w, 1.0f), 0);
    EXPECT_EQ(out[(h - 1) * w + 10], grey(127));  // column 10: b = 0.5, top = 10
    EXPECT_EQ(out[10 * w + 10], grey(127));
    EXPECT_EQ(out[9 * w + 10], 0xFF2E2E2Eu);
}

TEST_F(Views, CompareImageSplitAndMarkers)
{
    const int pw = 4, ph = 4;
    std::vector<uint16_t> a(pw * ph * 3, 0x4000), b(pw * ph * 3, 0x8000);
    const int W = 8, H = 4;  // fitted rectangle x 2..6
    std::vector<uint32_t> out(W * H);
    ASSERT_EQ(MP_MT_RenderCompareImage(W, H, out.data(), pw, ph, a.data(), b.data(), 0, 0, 0.0f, 0.0f, 0.0f, 1.0f,
                                       0, 0.0f, 0.0f, 0, 1),
              1);
    EXPECT_EQ(out[0], 0xFF2E2E2Eu);
    EXPECT_EQ(out[2], grey(0x80));  // split at x = 0: right picture only
    EXPECT_EQ(out[5], grey(0x80));
    EXPECT_EQ(out[7], 0xFF2E2E2Eu);
    // Vertical split at the middle, swap: left shows B.
    ASSERT_EQ(MP_MT_RenderCompareImage(W, H, out.data(), pw, ph, a.data(), b.data(), 0, 0, 0.5f, 0.0f, 0.5f, 1.0f,
                                       1, 0.0f, 0.0f, 0, 1),
              1);
    EXPECT_EQ(out[W + 2], grey(0x80));
    EXPECT_EQ(out[W + 5], grey(0x40));
    // Marker mode 2 with p = q at A's level hatches A's pixels on the pattern.
    const float level = float(0x4000) / 65535.0f;
    ASSERT_EQ(MP_MT_RenderCompareImage(W, H, out.data(), pw, ph, a.data(), b.data(), 0, 0, 1.0f, 0.0f, 1.0f, 1.0f,
                                       0, level, level, 2, 1),
              1);
    EXPECT_EQ(out[4], grey(255 - 0x40));  // (4 & 3) == (0 & 3): on the hatch
    EXPECT_EQ(out[3], grey(0x40));
    EXPECT_EQ(out[5], grey(0x80));        // B's level is not marked
    EXPECT_EQ(MP_MT_RenderCompareImage(W, H, nullptr, pw, ph, a.data(), b.data(), 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1), 0);
}

TEST(LuminanceBar, GridAndMarkers)
{
    const int w = 11, h = 6;
    std::vector<uint32_t> out(w * h);
    ASSERT_EQ(MP_RenderLuminanceBar(w, h, out.data(), 0.5f, 0.5f, 2, 0), 1);
    for (int x = 1; x <= 9; ++x) {
        const int g = x * 255 / w;
        EXPECT_EQ(out[x], grey(uint32_t((303 - g) >> 1))) << x;  // grid column, nothing marked
    }
    EXPECT_EQ(out[10], grey(10 * 255 / 11));
    // Mode 0 dims; mode 3 marks the lower part on stripes.
    ASSERT_EQ(MP_RenderLuminanceBar(w, h, out.data(), 0.0f, 0.0f, 0, 0), 1);
    EXPECT_EQ(out[0], grey(63));
    ASSERT_EQ(MP_RenderLuminanceBar(w, h, out.data(), 0.5f, 1.0f, 3, 0), 1);
    EXPECT_EQ(out[0], grey((80 * 255) >> 8));  // x = 0, row 0: stripe, g = 0 marked
    EXPECT_EQ(MP_RenderLuminanceBar(0, h, out.data(), 0.5f, 1.0f, 3, 0), 0);
}

}  // namespace
