// Mask tint rendering, normal-colour table and stencil workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/imaging/mp_maskrender.h"
#include "engine/imaging/mp_polar.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace periphery_mask_test {

namespace {

TEST(MaskTint, KnownValuesWindowAndClipping)
{
    MP_InitValues(4);
    const int mw = 8, mh = 6;
    std::vector<uint16_t> mask(mw * mh, 65280);
    std::vector<uint32_t> out(4 * 3, 0);
    MP_MT_RenderMaskTintARGB32(mw, mh, 2, 1, 6, 4, 4, 3, mask.data(), out.data(), 0, 1.0f, 255, 255, 255);
    for (uint32_t v : out) EXPECT_EQ(v, 0xFFFEFEFEu);
    // Alpha mode: alpha = grey value; tint halves red.
    std::vector<uint32_t> a(4 * 3, 0);
    MP_MT_RenderMaskTintARGB32(mw, mh, 2, 1, 6, 4, 4, 3, mask.data(), a.data(), 1, 1.0f, 128, 255, 0);
    EXPECT_EQ(a[0], 0xFF7FFE00u);
    // Empty window writes nothing.
    std::vector<uint32_t> none(12, 7);
    MP_MT_RenderMaskTintARGB32(mw, mh, 5, 1, 5, 4, 4, 3, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    MP_MT_RenderMaskTintARGB32(mw, mh, 0, 4, 4, 2, 4, 3, mask.data(), none.data(), 0, 1.0f, 255, 255, 255);
    EXPECT_EQ(none, std::vector<uint32_t>(12, 7));
    // The whole mask into a 3 x 2 output: clipped to the output, guard words stay.
    std::vector<uint32_t> small(3 * 2 + 4, 7);
    MP_MT_RenderMaskTintARGB32(mw, mh, 0, 0, mw, mh, 3, 2, mask.data(), small.data(), 0, 1.0f, 255, 255, 255);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(small[i], 0xFFFEFEFEu);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(small[i], 7u);
}

TEST(NormalColorTable, Entries)
{
    MP_InitNormalColorTable();
    const uint32_t* t = MP_GetNormalColorTable();
    EXPECT_EQ(t[0], 0u);
    EXPECT_EQ(t[(31 * 32 + 0) * 32 + 0], 254u << 16);
    EXPECT_EQ(t[(0 * 32 + 31) * 32 + 0], 254u << 8);
    EXPECT_EQ(t[(0 * 32 + 0) * 32 + 31], 254u);
}

TEST(Stencil, WorkersOnAFlatAndAStepPicture)
{
    const int w = 4, h = 3;
    std::vector<uint16_t> pic(w * h * 3, 40000), grey(w * h);
    std::vector<float> table(65536);
    MP_StencilJob job{w, h, pic.data(), grey.data(), 0.8f - 0.5f * 1.0f, 1.0f, table.data()};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    MP_SetRows(t, 0, h);
    MP_StencilGreyPlane(t);
    EXPECT_EQ(grey[5], (40000 * 4) >> 3);
    MP_SetRows(t, 0, 65536);
    MP_StencilPowerCurve(t);
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_FLOAT_EQ(table[65535], 65535.0f);
    MP_SetRows(t, 0, h);
    MP_StencilEdgeBlend(t);
    EXPECT_EQ(pic[5 * 3], 0);  // even grey turns black at full opacity
}

}  // namespace

namespace {

// Runs a Grey16 row worker over the plane in `bands` bands.
void runGrey16(MP_TaskFunc worker, int w, int h, const uint16_t* src, uint16_t* dst, int bands)
{
    MP_Grey16Job job{w, h, src, dst};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    MP_RunRangeParts(worker, t, h, bands);
}

TEST(Grey16Workers, SmoothingDarkerNeighbours)
{
    MP_InitValues(4);
    const int w = 5, h = 5;
    std::vector<uint16_t> src(w * h, 0), dst(w * h, 1);
    src[2 * w + 2] = 65535;
    runGrey16(MP_ErodeSmoothGrey16Worker, w, h, src.data(), dst.data(), 3);
    EXPECT_EQ(dst[2 * w + 2], 65535 / 97);  // weight 1 + 4 x 16 + 4 x 8
    EXPECT_EQ(dst[0], 0);                    // no darker neighbour keeps its value
    EXPECT_EQ(dst[1 * w + 2], 0);
    // A corner pixel: clamping turns three neighbours into itself (not darker)
    // and two corner neighbours into edge pixels counted as corners.
    std::fill(src.begin(), src.end(), 100);
    src[0] = 1000;
    runGrey16(MP_ErodeSmoothGrey16Worker, w, h, src.data(), dst.data(), 2);
    EXPECT_EQ(dst[0], (1000 + 2 * 16 * 100 + 3 * 8 * 100) / (1 + 2 * 16 + 3 * 8));
}

TEST(Grey16Workers, MedianEqualsNthElement)
{
    MP_InitValues(4);
    const int w = 37, h = 23;
    uint32_t seed = 12345;
    auto rnd = [&] {
        seed = seed * 1664525u + 1013904223u;
        return uint16_t(seed >> 16);
    };
    for (int round = 0; round < 3; ++round) {
        std::vector<uint16_t> src(w * h), dst(w * h, 0);
        // Round 1 uses few levels so that ties are common.
        for (auto& v : src) v = round == 1 ? uint16_t(rnd() % 4) : rnd();
        runGrey16(MP_Median3x3Grey16Worker, w, h, src.data(), dst.data(), 5);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::vector<uint16_t> n;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        n.push_back(src[std::clamp(y + dy, 0, h - 1) * w + std::clamp(x + dx, 0, w - 1)]);
                std::nth_element(n.begin(), n.begin() + 4, n.end());
                ASSERT_EQ(dst[y * w + x], n[4]) << x << "," << y << " round " << round;
            }
    }
    // A single outlier in a uniform area disappears.
    std::vector<uint16_t> flat(w * h, 500), out(w * h, 0);
    flat[5 * w + 5] = 60000;
    runGrey16(MP_Median3x3Grey16Worker, w, h, flat.data(), out.data(), 4);
    EXPECT_EQ(out, std::vector<uint16_t>(w * h, 500));
}

TEST(Grey16Workers, Combinations)
{
    MP_InitValues(3);
    const int w = 4, h = 3;
    const std::vector<uint16_t> a = {0, 10, 65535, 7, 1, 2, 3, 4, 100, 200, 300, 400};
    const std::vector<uint16_t> b = {5, 10, 0, 65535, 4, 3, 2, 1, 400, 300, 200, 100};
    struct Case {
        MP_TaskFunc worker;
        uint16_t (*op)(uint16_t, uint16_t);
    };
    const Case cases[] = {
        {MP_AbsDiffGrey16Worker, [](uint16_t s, uint16_t d) { return uint16_t(s > d ? s - d : d - s); }},
        {MP_MinGrey16Worker, [](uint16_t s, uint16_t d) { return std::min(s, d); }},
        {MP_MaxGrey16Worker, [](uint16_t s, uint16_t d) { return std::max(s, d); }},
        {MP_CopyGrey16Worker, [](uint16_t s, uint16_t) { return s; }},
    };
    for (const Case& c : cases) {
        std::vector<uint16_t> d = b;
        runGrey16(c.worker, w, h, a.data(), d.data(), 2);
        for (int i = 0; i < w * h; ++i) EXPECT_EQ(d[i], c.op(a[i], b[i])) << i;
    }
    std::vector<uint16_t> same = a;
    runGrey16(MP_AbsDiffGrey16Worker, w, h, a.data(), same.data(), 3);
    EXPECT_EQ(same, std::vector<uint16_t>(w * h, 0));
}

// Rotation and twirl of a picture whose samples code their position.
class Remap : public ::testing::Test {
protected:
    static constexpr int w = 41, h = 31;
    std::vector<uint16_t> src;
    void SetUp() override
    {
        MP_InitValues(4);
        src.resize(w * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                src[(y * w + x) * 3] = uint16_t(x * 1000);
                src[(y * w + x) * 3 + 1] = uint16_t(y * 1000);
                src[(y * w + x) * 3 + 2] = 30000;
            }
    }
};

TEST_F(Remap, IdentityUpToTheStep)
{
    std::vector<uint16_t> dst(src.size(), 1);
    ASSERT_EQ(MP_MT_RotateTwirlRGB48(w, h, src.data(), dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_SUCCESS);
    // Positions shrink toward the centre by 0.9995: within a pixel here.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* p = &dst[(y * w + x) * 3];
            EXPECT_NEAR(p[0], x * 1000, 60) << x << "," << y;
            EXPECT_NEAR(p[1], y * 1000, 60) << x << "," << y;
            EXPECT_NEAR(p[2], 30000, 1);
        }
    // In place gives the same.
    std::vector<uint16_t> inplace = src;
    MP_MT_RotateTwirlRGB48(w, h, inplace.data(), inplace.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0);
    EXPECT_EQ(inplace, dst);
    EXPECT_EQ(MP_MT_RotateTwirlRGB48(w, h, nullptr, dst.data(), 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0), MP_ZEROPOINTER);
}

TEST_F(Remap, HalfTurnAndWrap)
{
    std::vector<uint16_t> dst(src.size()), wrapped(src.size());
    // A square picture turned half a turn about its centre.
    const int s = 32;
    std::vector<uint16_t> sq(s * s * 3);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x) {
            sq[(y * s + x) * 3] = uint16_t(x * 2000);
            sq[(y * s + x) * 3 + 1] = uint16_t(y * 2000);
            sq[(y * s + x) * 3 + 2] = 40000;
        }
    std::vector<uint16_t> out(sq.size());
    MP_MT_RotateTwirlRGB48(s, s, sq.data(), out.data(), 1.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0);
    // Pixel (20, 10) comes from about (12, 22), mirrored through the centre (16, 16).
    EXPECT_NEAR(out[(10 * s + 20) * 3], 12 * 2000, 400);
    EXPECT_NEAR(out[(10 * s + 20) * 3 + 1], 22 * 2000, 400);
    // Turned a quarter, the wide picture leaves black corners, unless wrapped.
    MP_MT_RotateTwirlRGB48(w, h, src.data(), dst.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 0);
    MP_MT_RotateTwirlRGB48(w, h, src.data(), wrapped.data(), 0.75f, 0.5f, 0.0f, 0.5f, 0.5f, 1);
    EXPECT_EQ(dst[2], 0);
    EXPECT_EQ(dst[0], 0);
    EXPECT_NEAR(wrapped[2], 30000, 1);  // a repeat of the picture
    // Centre pixels agree.
    const int c = (15 * w + 20) * 3;
    EXPECT_EQ(dst[c + 2], wrapped[c + 2]);
}

TEST(SineTable, EntriesAndRanges)
{
    MP_InitValues(2);
    std::vector<float> table(65536, -7.0f);
    TaskFuncParams t{};
    MP_SetPtr(t, 6, table.data());
    MP_SetRows(t, 100, 200);
    MP_FillSineTable(t);
    EXPECT_EQ(table[99], -7.0f);
    EXPECT_EQ(table[200], -7.0f);
    EXPECT_FLOAT_EQ(table[150], std::sin(150.0f * (1.0f / 65535.0f) * 6.28318530717958647692f));
    MP_RunRangeParts(MP_FillSineTable, t, 65536, 4);
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_NEAR(table[16384], 1.0f, 1e-6f);
    EXPECT_NEAR(table[49151], -1.0f, 1e-6f);
}

}  // namespace

}  // namespace periphery_mask_test
