// Fit rectangles, loupe, preview, histogram, curve images, compare image and
// luminance bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/imaging/mp_compare.h"
#include "engine/imaging/mp_histogram.h"
#include "engine/imaging/mp_preview.h"
#include "engine/imaging/mp_toolviews.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_powtables.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace periphery_views_test {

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

namespace {

TEST_F(Views, WeightMapPreviewThroughTheCorrectionTable)
{
    MP_MT_CalcSignedPowLUT(0.5f);  // linear: entry i = trunc((i - 32768) / 32768 x 32767)
    const uint16_t weight[] = {65535, 12800, 0, 0, 65535};
    const int16_t corr[] = {-32768, 0, 32767, -32768, 32767};
    std::vector<uint32_t> out(5, 0);
    MP_RenderWeightMapPreviewARGB32(5, 1, 5, 5, 1, 0, 0, 5, 1, weight, corr, out.data());
    EXPECT_EQ(out[0], grey(0));    // 65535 - 2 x 32767 = 1
    EXPECT_EQ(out[1], grey(50));   // no correction: the high byte
    EXPECT_EQ(out[2], grey(255));  // 2 x 32766 >> 8
    EXPECT_EQ(out[3], grey(0));    // negative clamped
    EXPECT_EQ(out[4], grey(255));  // above 255 clamped
    std::vector<uint32_t> untouched(5, 9);
    MP_RenderWeightMapPreviewARGB32(5, 1, 5, 5, 1, 0, 0, 5, 1, weight, nullptr, untouched.data());
    EXPECT_EQ(untouched, std::vector<uint32_t>(5, 9));
}

// Two 8 x 4 pictures coding their column in red and row in green; A has blue
// 0 and B blue 65535, so every output pixel tells which picture it shows.
class CompareView : public Views {
protected:
    static constexpr int pw = 8, ph = 4, ow = 16, oh = 4;
    std::vector<uint16_t> A, B;
    std::vector<uint32_t> out;
    MP_CompareViewParams p{};
    void SetUp() override
    {
        Views::SetUp();
        A.resize(pw * ph * 3);
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                A[(y * pw + x) * 3] = uint16_t(x * 8192);
                A[(y * pw + x) * 3 + 1] = uint16_t(y * 16384);
            }
        B = A;
        for (size_t i = 2; i < B.size(); i += 3) B[i] = 65535;
        out.assign(ow * oh, 1);
        p = {A.data(), pw, ph, B.data(), pw, ph, out.data(), ow, oh, ow / 2, 0.0f, 0.0f, 1.0f, 1.0f, 0, 0};
    }
    bool isB(int col, int row) const { return (out[row * ow + col] & 0xFF) == 255; }
    uint32_t rg(int col, int row) const { return out[row * ow + col] & 0xFFFF00u; }
};

TEST_F(CompareView, SplitModes)
{
    ASSERT_EQ(MP_MT_RenderCompareView(&p), MP_SUCCESS);
    for (int col = 0; col < ow; ++col) EXPECT_EQ(isB(col, 1), col < 8) << col;
    EXPECT_EQ(rg(15, 3), 0x00E0C000u);  // column 7, row 3
    p.displayMode = 1;
    MP_MT_RenderCompareView(&p);
    for (int col = 0; col < ow; ++col) EXPECT_EQ(isB(col, 2), col >= 8) << col;
}

TEST_F(CompareView, SideBySideShowsTheWindowTwice)
{
    p.displayMode = 2;
    ASSERT_EQ(MP_MT_RenderCompareView(&p), MP_SUCCESS);
    for (int row = 0; row < oh; ++row)
        for (int col = 0; col < 8; ++col) {
            EXPECT_TRUE(isB(col, row));
            EXPECT_FALSE(isB(col + 8, row));
            EXPECT_EQ(rg(col, row), rg(col + 8, row)) << col << "," << row;
        }
    // A window running past the right edge leaves transparent black.
    p.left = 0.75f;
    p.right = 1.75f;
    p.bilinear = 1;
    MP_MT_RenderCompareView(&p);
    EXPECT_EQ(out[0] >> 24, 0xFFu);
    EXPECT_EQ(out[5], 0u);   // x = 5/16 + 0.75 > 1
    EXPECT_EQ(out[13], 0u);
    EXPECT_EQ(out[8] >> 24, 0xFFu);
    p.output = nullptr;
    EXPECT_EQ(MP_MT_RenderCompareView(&p), MP_ZEROPOINTER);
}

TEST_F(CompareView, BilinearOnAFlatPictureEqualsNearest)
{
    std::fill(A.begin(), A.end(), 40000);
    std::fill(B.begin(), B.end(), 40000);
    MP_MT_RenderCompareView(&p);
    const auto nearest = out;
    p.bilinear = 1;
    MP_MT_RenderCompareView(&p);
    EXPECT_EQ(out, nearest);
    EXPECT_EQ(out[0], grey(40000 >> 8));
}

class ToolViews : public Views {
protected:
    void TearDown() override
    {
        MP_UI_SetCalculationActive(0);
        Views::TearDown();
    }
};

TEST_F(ToolViews, GeometryPreviewModes)
{
    const int pw = 10, ph = 10, W = 30, H = 20;
    std::vector<uint16_t> pic(pw * ph * 3, 40000);
    std::vector<uint32_t> out(W * H, 0);
    const uint32_t bg = 0xFF000000u | MP_UI_GetBackgroundColor();
    ASSERT_EQ(MP_MT_RenderGeometryPreview(W, H, out.data(), pw, ph, pic.data(), nullptr, 0, 0.5f), 1);
    EXPECT_EQ(out[0], bg);             // margin (fit is columns 5..24)
    EXPECT_EQ(out[10 * W + 4], bg);
    EXPECT_EQ(out[10 * W + 25], bg);
    EXPECT_EQ(out[10 * W + 15], grey(40000 >> 8));

    std::vector<float> sets(256, 0.0f);
    MP_MT_RenderGeometryPreview(W, H, out.data(), pw, ph, pic.data(), sets.data(), 256, 0.0f);
    EXPECT_EQ(out[10 * W + 15], grey((256u * 40000) >> 17));  // half brightness
    MP_MT_RenderGeometryPreview(W, H, out.data(), pw, ph, pic.data(), sets.data(), 256, 0.5f);
    EXPECT_EQ(out[10 * W + 15], grey((128u * 40000) >> 17));

    // One additive set in the middle at full opacity hides the picture.
    const float set[8] = {1, 0.25f, 0.25f, 0.5f, 0.5f, 1, 0.5f, 0.5f};
    std::copy(set, set + 8, sets.begin());
    ASSERT_EQ(MP_MT_RenderGeometryPreview(W, H, out.data(), pw, ph, pic.data(), sets.data(), 8, 1.0f), 1);
    Params reader{};
    reader.geometry_addam = 1;
    for (int y = 0; y < H; y += 3)
        for (int x = 5; x < 25; x += 2) {
            const uint32_t m = uint32_t(int32_t(MP_calcGeometryMethodOpacity(x - 5, y, 20, 20, 0, &reader) * 65535.0f));
            EXPECT_EQ(out[y * W + x], grey((256u * m) >> 17)) << x << "," << y;
        }
    EXPECT_EQ(out[10 * W + 15], grey(127));  // fully covered
    EXPECT_EQ(out[0 * W + 5], grey(0));      // outside the set

    MP_UI_SetCalculationActive(1);
    std::vector<uint32_t> untouched(W * H, 3);
    EXPECT_EQ(MP_MT_RenderGeometryPreview(W, H, untouched.data(), pw, ph, pic.data(), nullptr, 0, 0.5f), 0);
    EXPECT_EQ(untouched, std::vector<uint32_t>(W * H, 3));
    MP_UI_SetCalculationActive(0);
    EXPECT_EQ(MP_MT_RenderGeometryPreview(W, H, out.data(), pw, ph, nullptr, nullptr, 0, 0.5f), 0);
}

TEST_F(ToolViews, TextureSlotKinds)
{
    const int slot = 1203, s = 16;
    // 8-bit transparency colour: a checkerboard by absolute column and row.
    ASSERT_EQ(MP_AllocTextureSlot(slot, s, s, 3, 1), MP_SUCCESS);
    auto* bytes = static_cast<uint8_t*>(MP_GetTextureSlotData(slot));
    for (int i = 0; i < s * s; ++i) {
        bytes[i * 3] = 255;
        bytes[i * 3 + 1] = 0;
        bytes[i * 3 + 2] = 255;
    }
    bytes[(5 * s + 5) * 3 + 1] = 1;  // one pixel not quite the transparency colour
    std::vector<uint32_t> out(s * s, 0);
    ASSERT_EQ(MP_MT_RenderTextureSlotImage(s, s, out.data(), slot), 1);
    EXPECT_EQ(out[8], grey(79));
    EXPECT_EQ(out[0], grey(47));
    EXPECT_EQ(out[8 * s + 8], grey(47));
    EXPECT_EQ(out[6 * s + 6], 0xFFFF01FFu);  // 6 x 16 / 17 samples texel 5

    // 16-bit kinds 2 and 3, and the bilinear green of kind 0.
    struct Case {
        int kind;
        uint32_t want;
    };
    for (const Case& c : {Case{2, 0xFF000000u | (((65535u + 32767) >> 9) << 16) | (((0u + 32767) >> 9) << 8) |
                                      ((20000u + 32767) >> 9)},
                          Case{3, grey((65535u + 0) >> 9)}, Case{0, grey(0)}}) {
        MP_FreeTextureSlot(slot);
        ASSERT_EQ(MP_AllocTextureSlot(slot, s, s, 6, c.kind), MP_SUCCESS);
        auto* px = static_cast<uint16_t*>(MP_GetTextureSlotData(slot));
        for (int i = 0; i < s * s; ++i) {
            px[i * 3] = 65535;
            px[i * 3 + 1] = 0;
            px[i * 3 + 2] = 20000;
        }
        MP_MT_RenderTextureSlotImage(s, s, out.data(), slot);
        EXPECT_EQ(out[3 * s + 7], c.want) << "kind " << c.kind;
    }
    MP_FreeTextureSlot(slot);
    EXPECT_EQ(MP_MT_RenderTextureSlotImage(s, s, out.data(), slot), 0);  // empty
    EXPECT_EQ(MP_MT_RenderTextureSlotImage(s, s, out.data(), 1280), 0);
    EXPECT_EQ(MP_MT_RenderTextureSlotImage(s, s, nullptr, 0), 0);
}

}  // namespace

}  // namespace periphery_views_test
