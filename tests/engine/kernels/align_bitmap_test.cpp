#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/kernels/mp_align_bitmap.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace align_bitmap_test {

namespace {

class AlignBitmap : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(8);
        MP_UI_SetLogOutput(0);
        MP_UI_SetAlignMTBSize(4);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override
    {
        MP_UI_SetAlignMTBSize(4);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
};

// With the weights (1, 0, 0) the luminance index of a pixel is R >> 2.
std::vector<uint16_t> PictureOfIndices(const std::vector<int>& indices)
{
    std::vector<uint16_t> px(indices.size() * 3);
    for (size_t i = 0; i < indices.size(); ++i) {
        px[3 * i] = uint16_t(indices[i] * 4);
        px[3 * i + 1] = uint16_t((i * 7919) & 0xffff);  // ignored by the weights
        px[3 * i + 2] = uint16_t((i * 104729) & 0xffff);
    }
    return px;
}

// Separable box smoothing written out with explicit windows.
std::vector<uint8_t> ReferenceSmooth(const std::vector<uint8_t>& in, int w, int h, int r)
{
    const int mul = (1 << 20) / (2 * r);
    std::vector<uint8_t> mid(in.size()), out(in.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = x - r + 1; k <= x + r; ++k) s += in[size_t(y * w + std::clamp(k, 0, w - 1))];
            mid[size_t(y * w + x)] = uint8_t((s * mul) >> 20);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int s = 0;
            for (int k = y - r + 1; k <= y + r; ++k) s += mid[size_t(std::clamp(k, 0, h - 1) * w + x)];
            out[size_t(y * w + x)] = uint8_t((s * mul) >> 20);
        }
    return out;
}

std::vector<uint8_t> Pattern(int w, int h, int levels, uint32_t seed)
{
    std::vector<uint8_t> b(size_t(w) * size_t(h));
    for (auto& v : b) {
        seed = seed * 1664525u + 1013904223u;
        v = uint8_t((seed >> 24) % uint32_t(levels));
    }
    return b;
}

TEST_F(AlignBitmap, UniformPictureMapsToTopLevelWithEqualLevels)
{
    struct Case {
        int requested;
        int levels;
    };
    for (Case c : {Case{2, 2}, Case{3, 4}, Case{4, 4}, Case{6, 6}, Case{0, 4}}) {
        MP_UI_SetAlignMTBSize(c.requested);
        const int w = 31, h = 17;
        std::vector<uint16_t> px(size_t(w) * h * 3);
        for (size_t i = 0; i < px.size(); i += 3) {
            px[i] = 23000;
            px[i + 1] = 41000;
            px[i + 2] = 9000;
        }
        std::vector<uint8_t> bitmap(size_t(w) * h, 0xAA);
        float low = -1, mid = -1, high = -1;
        MP_AlignBuildBitmap(2, px.data(), bitmap.data(), w, h, &low, &mid, &high);
        for (uint8_t v : bitmap) ASSERT_EQ(v, c.levels - 1) << "size " << c.requested;
        EXPECT_EQ(low, mid);
        EXPECT_EQ(mid, high);
        EXPECT_NEAR(mid, (23000 + 41000 + 9000) / 3.0 / 65535.0, 0.001);
    }
}

TEST_F(AlignBitmap, PercentilesNeverGoBackwards)
{
    // 60 % at index k and the rest above it: the 17 % and 50 % percentiles
    // both sit on k.
    MP_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    const int k = 3000;
    std::vector<int> idx;
    for (int i = 0; i < 600; ++i) idx.push_back(k);
    for (int i = 0; i < 400; ++i) idx.push_back(k + 1 + i * 10);
    const auto px = PictureOfIndices(idx);
    for (int size : {2, 4, 6}) {
        MP_UI_SetAlignMTBSize(size);
        std::vector<uint8_t> bitmap(idx.size());
        float low = 0, mid = 0, high = 0;
        MP_AlignBuildBitmap(-1, px.data(), bitmap.data(), 100, 10, &low, &mid, &high);
        EXPECT_EQ(low, float(k) * 6.103888e-5f) << size;
        EXPECT_EQ(mid, float(k) * 6.103888e-5f) << size;
        EXPECT_GT(high, mid) << size;
    }
}

TEST_F(AlignBitmap, PercentileWalkEndsBeforeTheLastBin)
{
    std::vector<uint32_t> hist(MP_ALIGN_LUM_BINS, 0);
    hist[16383] = 100;  // never examined
    const float p[] = {17.0f, 50.0f};
    int32_t idx[2] = {0, 0};
    MP_AlignPercentiles(hist.data(), 100, p, 2, idx);
    EXPECT_EQ(idx[0], 16383);
    EXPECT_EQ(idx[1], 16383);
    hist[0] = 17;  // exactly the threshold is not enough
    hist[5] = 83;
    MP_AlignPercentiles(hist.data(), 100, p, 2, idx);
    EXPECT_EQ(idx[0], 5);
    EXPECT_EQ(idx[1], 5);
}

TEST_F(AlignBitmap, BoundaryFallsOneBelowTheIndex)
{
    EXPECT_EQ(MP_AlignLevelBoundary(MP_AlignIndexLevel(1025)), 1024);
    // A picture with its median at index 1025: pixels at index 1024 already
    // belong to the level that starts at that median.
    MP_SetLuminanceWeights(1.0f, 0.0f, 0.0f);
    std::vector<int> idx;
    for (int i = 0; i < 200; ++i) idx.push_back(100);
    for (int i = 0; i < 10; ++i) idx.push_back(1024);
    for (int i = 0; i < 790; ++i) idx.push_back(1025);
    const auto px = PictureOfIndices(idx);
    std::vector<uint8_t> bitmap(idx.size());
    MP_AlignBuildBitmap4(0, px.data(), bitmap.data(), 100, 10, nullptr, nullptr, nullptr);
    EXPECT_EQ(bitmap[0], 1);    // index 100 from b17 on
    EXPECT_EQ(bitmap[200], 3);  // index 1024 is at b50 = b83 = 1024
    EXPECT_EQ(bitmap[999], 3);
}

TEST_F(AlignBitmap, LevelTableRanges)
{
    struct Case {
        std::vector<int32_t> bounds;
        std::vector<std::pair<int, int>> probes;  // index, level
    };
    const Case cases[] = {
        {{5000}, {{0, 0}, {4999, 0}, {5000, 1}, {16383, 1}}},
        {{10, 10, 20}, {{9, 0}, {10, 2}, {19, 2}, {20, 3}}},
        {{0, 16384, 16384}, {{0, 1}, {16383, 1}}},
        {{100, 200, 300, 400, 500}, {{99, 0}, {100, 1}, {250, 2}, {399, 3}, {499, 4}, {500, 5}}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> table(MP_ALIGN_LUM_BINS, 0xEE);
        MP_AlignFillLevelTable(table.data(), c.bounds.data(), int32_t(c.bounds.size()));
        for (auto [i, level] : c.probes) EXPECT_EQ(table[size_t(i)], level) << i;
        for (uint8_t v : table) ASSERT_LE(v, c.bounds.size());
    }
}

TEST_F(AlignBitmap, PhotoLevelsFollowBrightnessAndGroupsAgree)
{
    const auto photo = alignphoto::Load(alignphoto::kMeadow, 640, 400);
    ASSERT_GT(photo.w, 0);
    const int w = photo.w, h = photo.h;
    for (int size : {2, 4, 6}) {
        MP_UI_SetAlignMTBSize(size);
        std::vector<uint8_t> direct(size_t(w) * h), banded(size_t(w) * h);
        float l0, m0, h0, l1, m1, h1;
        MP_AlignBuildBitmap(-1, photo.data(), direct.data(), w, h, &l0, &m0, &h0);
        MP_AlignBuildBitmap(17, photo.data(), banded.data(), w, h, &l1, &m1, &h1);
        ASSERT_EQ(direct, banded) << size;
        EXPECT_EQ(l0, l1);
        EXPECT_LT(l0, m0);
        EXPECT_LT(m0, h0);
        // Every level occurs, and brighter pixels never get a lower level.
        std::vector<int> count(size_t(size), 0);
        std::vector<int> maxIndexOfLevel(size_t(size), -1), minIndexOfLevel(size_t(size), 1 << 20);
        int32_t wt[3];
        MP_AlignIntegerWeights(wt);
        for (size_t i = 0; i < direct.size(); ++i) {
            ASSERT_LT(direct[i], size);
            const int li = MP_AlignLuminanceIndex(photo.data() + 3 * i, wt);
            ++count[direct[i]];
            maxIndexOfLevel[direct[i]] = std::max(maxIndexOfLevel[direct[i]], li);
            minIndexOfLevel[direct[i]] = std::min(minIndexOfLevel[direct[i]], li);
        }
        for (int l = 0; l < size; ++l) EXPECT_GT(count[size_t(l)], 0) << size << " level " << l;
        for (int l = 1; l < size; ++l) EXPECT_LT(maxIndexOfLevel[size_t(l - 1)], minIndexOfLevel[size_t(l)]);
        if (size == 2) {
            // Only the brightest 5 % become 1.
            EXPECT_NEAR(count[1] / double(w * h), 0.05, 0.01);
        }
    }
}

TEST_F(AlignBitmap, SmoothingMatchesExplicitWindows)
{
    struct Case {
        int w, h, r, group;
    };
    const Case cases[] = {
        {4, 4, 2, 0},      // general path
        {5, 5, 2, 3},      // fast path, smallest size
        {37, 23, 2, 9},    // fast path in several bands
        {37, 23, 2, -1},   // fast path on the calling thread
        {10, 8, 3, 0},     // general path, other radius
        {6, 9, 1, 0},
        {3, 12, 5, 0},     // radius limited to w - 1
        {9, 1, 2, 0},      // one row high: smoothed across the row only
        {2, 7, 2, 0},
    };
    for (const Case& c : cases) {
        auto bitmap = Pattern(c.w, c.h, 6, uint32_t(c.w * 131 + c.h));
        const auto expect = ReferenceSmooth(bitmap, c.w, c.h, std::min(c.r, c.w - 1));
        std::vector<uint8_t> temp(bitmap.size());
        MP_AlignSmoothBitmap(c.group, c.r, c.w, c.h, bitmap.data(), temp.data());
        EXPECT_EQ(bitmap, expect) << c.w << "x" << c.h << " r " << c.r;
    }
}

TEST_F(AlignBitmap, SmoothingKeepsOnePixelWideBitmaps)
{
    auto bitmap = Pattern(1, 9, 4, 7);
    const auto before = bitmap;
    std::vector<uint8_t> temp(bitmap.size());
    MP_AlignSmoothBitmap(0, 2, 1, 9, bitmap.data(), temp.data());
    EXPECT_EQ(bitmap, before);
    MP_AlignDownsampleBitmap(0, 2, 1, 9, bitmap.data(), temp.data());
    EXPECT_EQ(bitmap, before);
}

TEST_F(AlignBitmap, MatchFractions)
{
    const int w = 16, h = 12;
    const auto a = Pattern(w, h, 4, 11);
    auto b = a;
    EXPECT_EQ(MP_AlignBitmapMatch(a.data(), b.data(), w, h), 1.0f);
    EXPECT_EQ(MP_AlignBitmapError(a.data(), b.data(), w, h), 1.0f);
    EXPECT_EQ(MP_AlignBitmapMatchAll(a.data(), b.data(), w, h), 1.0f);

    // A difference off the sampling grid only counts for the full match.
    b[size_t(1 * w + 1)] ^= 1;
    EXPECT_EQ(MP_AlignBitmapMatch(a.data(), b.data(), w, h), 1.0f);
    EXPECT_FLOAT_EQ(MP_AlignBitmapMatchAll(a.data(), b.data(), w, h), 1.0f - 1.0f / float(w * h));
    // One on the grid (4 x 3 samples).
    b[size_t(4 * w + 8)] ^= 1;
    EXPECT_FLOAT_EQ(MP_AlignBitmapMatch(a.data(), b.data(), w, h), 11.0f / 12.0f);

    EXPECT_EQ(MP_AlignBitmapMatch(nullptr, b.data(), w, h), 0.0f);
    EXPECT_EQ(MP_AlignBitmapMatchAll(a.data(), nullptr, w, h), 0.0f);
    EXPECT_TRUE(std::isnan(MP_AlignBitmapMatch(a.data(), b.data(), 0, h)));
}

TEST_F(AlignBitmap, TurnedComparison)
{
    for (int threads : {1, 3, 8, 64}) {
        MP_InitValues(threads);
        const int w = 21, h = 13;
        const auto a = Pattern(w, h, 4, 5);
        std::vector<uint8_t> turned(a.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) turned[size_t(y * w + x)] = a[size_t((h - 1 - y) * w + (w - 1 - x))];
        float s = -1, t = -1;
        MP_MT_CompareBitmapsTurned(a.data(), turned.data(), w, h, &s, &t);
        EXPECT_EQ(t, 1.0f) << threads;
        EXPECT_EQ(s, MP_AlignBitmapMatchAll(a.data(), turned.data(), w, h)) << threads;
        MP_MT_CompareBitmapsTurned(a.data(), a.data(), w, h, &s, &t);
        EXPECT_EQ(s, 1.0f);
        EXPECT_EQ(t, MP_AlignBitmapMatchAll(a.data(), turned.data(), w, h));
        // Without the straight target only the turned value is written.
        float t2 = -1;
        MP_MT_CompareBitmapsTurned(a.data(), turned.data(), w, h, nullptr, &t2);
        EXPECT_EQ(t2, 1.0f);
        s = t = -1;
        MP_MT_CompareBitmapsTurned(nullptr, turned.data(), w, h, &s, &t);
        EXPECT_EQ(s, -1.0f);
        EXPECT_EQ(t, -1.0f);
    }
}

TEST_F(AlignBitmap, CompareBitmapsRebuildsTheSecond)
{
    const auto photo = alignphoto::Load(alignphoto::kHopper, 256, 300);
    ASSERT_GT(photo.w, 0);
    const int w = photo.w, h = photo.h;
    std::vector<uint8_t> a(size_t(w) * h), temp(a.size()), b(a.size(), 0xFF);
    MP_AlignBuildBitmap(1, photo.data(), a.data(), w, h, nullptr, nullptr, nullptr);
    MP_AlignSmoothBitmap(1, 2, w, h, a.data(), temp.data());
    EXPECT_EQ(MP_AlignCompareBitmaps(1, a.data(), temp.data(), b.data(), photo.data(), w, h), 1.0f);
    EXPECT_EQ(a, b);
    // A darker exposure of the same picture still agrees almost everywhere.
    auto dark = photo;
    for (auto& v : dark.px) v = uint16_t(v / 4);
    const float m = MP_AlignCompareBitmaps(1, a.data(), temp.data(), b.data(), dark.data(), w, h);
    EXPECT_GT(m, 0.9f);
    EXPECT_LT(m, 1.0f + 1e-6f);
}

}  // namespace

}  // namespace align_bitmap_test
