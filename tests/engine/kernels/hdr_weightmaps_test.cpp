#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "engine/kernels/mp_hdr_weightmaps.h"
#include "engine/mp_powtables.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace hdr_weightmaps_test {

namespace {

class WeightMaps : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetSeriesPanoramaMode(0);
        MP_MT_CalcSignedPowLUT(0.0f);  // T(m) = 0
    }
    void TearDown() override { MP_UI_SetSeriesPanoramaMode(0); }
};

std::vector<int16_t> noiseMap(int w, int h, int amplitude, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(-amplitude, amplitude);
    std::vector<int16_t> m(size_t(w) * h);
    for (auto& v : m) v = int16_t(d(rng));
    return m;
}

TEST_F(WeightMaps, StrokeCentreValues)
{
    struct Case {
        int16_t start;
        float strength;
        int16_t centre;
    } cases[] = {
        {0, 1.0f, 32766},        {20000, 1.0f, 32767},  {-20000, -1.0f, -32767}, {0, 5.0f, 32766},
        {0, -3.0f, -32766},      {-32767, -1.0f, -32767}, {1000, 0.5f, 1000 + 16383},
    };
    for (const auto& c : cases) {
        const int w = 41, h = 41;
        std::vector<int16_t> map(size_t(w) * h, c.start);
        MP_PaintWeightMapCircle(w, h, 20.0f, 20.0f, map.data(), 10.0f, c.strength);
        EXPECT_EQ(map[20 * w + 20], c.centre) << c.start << " " << c.strength;
        // The rim (distance 10) and everything beyond it keep their value.
        EXPECT_EQ(map[20 * w + 30], c.start);
        EXPECT_EQ(map[10 * w + 20], c.start);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int d2 = (x - 20) * (x - 20) + (y - 20) * (y - 20);
                if (d2 >= 100) {
                    ASSERT_EQ(map[y * w + x], c.start) << x << "," << y;
                }
                ASSERT_NE(map[y * w + x], -32768);
            }
    }
}

TEST_F(WeightMaps, StrokeIsAParaboloid)
{
    const int w = 64, h = 64;
    std::vector<int16_t> map(size_t(w) * h, 0);
    MP_PaintWeightMapCircle(w, h, 32.7f, 30.2f, map.data(), 20.0f, 0.8f);  // centre (32, 30)
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int d2 = (x - 32) * (x - 32) + (y - 30) * (y - 30);
            const double expected = d2 < 400 ? 32767.0 * 0.8 * (400 - d2) / 400.0 : 0.0;
            ASSERT_NEAR(map[y * w + x], expected, 2.0) << x << "," << y;
        }
    // Symmetric about the integer centre.
    EXPECT_EQ(map[30 * w + 32 - 7], map[30 * w + 32 + 7]);
    EXPECT_EQ(map[(30 - 11) * w + 32], map[(30 + 11) * w + 32]);
}

TEST_F(WeightMaps, StrokeThatChangesNothing)
{
    struct Case {
        float cx, cy, radius;
    } cases[] = {
        {20, 20, 0.9f}, {20, 20, 0.0f}, {20, 20, -5.0f}, {-12, 20, 10.0f}, {20, -11, 10.0f},
        {50, 20, 10.0f}, {20, 50, 10.0f}, {NAN, 20, 10.0f}, {20, 20, INFINITY},
    };
    for (const auto& c : cases) {
        std::vector<int16_t> map = noiseMap(40, 40, 3000, 7);
        const std::vector<int16_t> before = map;
        MP_PaintWeightMapCircle(40, 40, c.cx, c.cy, map.data(), c.radius, 1.0f);
        EXPECT_EQ(map, before) << c.cx << "," << c.cy << " r " << c.radius;
    }
    MP_PaintWeightMapCircle(40, 40, 20, 20, nullptr, 10.0f, 1.0f);  // no map: no crash
}

TEST_F(WeightMaps, StrokeClippedAtTheEdgeMatchesTheUnclippedOne)
{
    // A stroke near the left edge of a 40-wide map paints exactly what the
    // same stroke paints into the right half of an 80-wide map.
    const int h = 30;
    std::vector<int16_t> small(size_t(40) * h, 100), wide(size_t(80) * h, 100);
    MP_PaintWeightMapCircle(40, h, 3.0f, 28.0f, small.data(), 12.5f, -0.7f);
    MP_PaintWeightMapCircle(80, h, 43.0f, 28.0f, wide.data(), 12.5f, -0.7f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(small[y * 40 + x], wide[y * 80 + 40 + x]) << x << "," << y;
    EXPECT_LT(small[28 * 40 + 3], -20000);
}

TEST_F(WeightMaps, SmoothingStaysInsideTheCircle)
{
    const int w = 120, h = 100;
    std::vector<int16_t> map = noiseMap(w, h, 20000, 3);
    const std::vector<int16_t> before = map;
    const int ci = 60, cj = 50, r = 25;
    MP_SmoothWeightMapCircle(w, h, 60.4f, 50.9f, map.data(), 25.0f);
    int changed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dy = y - cj, dx = x - ci;
            const size_t i = size_t(y) * w + x;
            if (dx * dx + dy * dy >= r * r) {
                ASSERT_EQ(map[i], before[i]) << x << "," << y;
            }
            if (map[i] != before[i]) ++changed;
        }
    // The last column of every row's range keeps its value, though it may lie
    // inside the circle.
    for (int y = cj - r; y < cj + r; ++y) {
        const int q = r * r - (y - cj) * (y - cj);
        const int hw = int(std::sqrt(float(q)));
        const size_t i = size_t(y) * w + ci + hw;
        EXPECT_EQ(map[i], before[i]) << y;
    }
    EXPECT_GT(changed, 1000);
    // Near the centre the noise is nearly flattened to the local mean (about 0).
    double spreadBefore = 0, spreadAfter = 0;
    for (int y = cj - 3; y <= cj + 3; ++y)
        for (int x = ci - 3; x <= ci + 3; ++x) {
            spreadBefore += std::abs(before[size_t(y) * w + x]);
            spreadAfter += std::abs(map[size_t(y) * w + x]);
        }
    EXPECT_LT(spreadAfter, spreadBefore * 0.1);
}

TEST_F(WeightMaps, SmoothingAtTheLeftEdgeWrapsOnlyInPanoramaMode)
{
    // The rightmost 40 columns hold 30000, all others 0.
    const int w = 200, h = 60;
    std::vector<int16_t> base(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = w - 40; x < w; ++x) base[size_t(y) * w + x] = 30000;

    std::vector<int16_t> plain = base;
    MP_SmoothWeightMapCircle(w, h, 2.0f, 30.0f, plain.data(), 15.0f);
    EXPECT_EQ(plain, base);  // the repeated edge column is 0: the average stays 0

    MP_UI_SetSeriesPanoramaMode(1);
    std::vector<int16_t> wrapped = base;
    MP_SmoothWeightMapCircle(w, h, 2.0f, 30.0f, wrapped.data(), 15.0f);
    EXPECT_GT(wrapped[size_t(30) * w + 0], 3000);
    EXPECT_GT(wrapped[size_t(30) * w + 2], 1000);
    EXPECT_GT(wrapped[size_t(30) * w + 0], wrapped[size_t(30) * w + 10]);  // falls off away from the edge
}

TEST_F(WeightMaps, BrushPicture)
{
    MP_FreeBrushImageCache();
    for (float scale : {1.0f, 5.0f, 8.3f, 9.0f}) {
        MP_RenderBrushImage(129, 129, 255, 128, 1, scale);
        const MP_BrushImageCacheRecord& c = MP_BrushImageCache;
        ASSERT_NE(c.pixels, nullptr);
        ASSERT_EQ(c.width, 129);
        ASSERT_EQ(c.height, 129);
        for (int corner : {0, 128, 128 * 129, 129 * 129 - 1}) EXPECT_EQ(c.pixels[corner], 0u);
        const uint32_t centre = c.pixels[64 * 129 + 64];
        EXPECT_EQ(centre >> 24, uint32_t(std::min(int(31 * scale), 255))) << scale;
        EXPECT_EQ(centre & 0xFFFFFFu, 0xFF8001u);
        // Alpha falls from the centre toward the rim and never reaches 0 inside.
        const uint32_t mid = c.pixels[64 * 129 + 100] >> 24, rim = c.pixels[64 * 129 + 1] >> 24;
        EXPECT_LE(mid, centre >> 24);
        EXPECT_LE(rim, mid);
        EXPECT_GE(rim, uint32_t(std::min(int(scale), 255)));
    }
}

TEST_F(WeightMaps, BrushPictureIsRebuiltOnlyForNewArguments)
{
    MP_RenderBrushImage(129, 129, 10, 20, 30, 4.0f);
    uint32_t* first = MP_BrushImageCache.pixels;
    ASSERT_NE(first, nullptr);
    first[0] = 0xDEADBEEF;  // marks this picture
    MP_RenderBrushImage(129, 129, 10, 20, 30, 4.0f);
    EXPECT_EQ(MP_BrushImageCache.pixels[0], 0xDEADBEEFu);

    MP_RenderBrushImage(129, 129, 10, 20, 30, 4.5f);  // only the scale differs
    EXPECT_EQ(MP_BrushImageCache.pixels[0], 0u);
    EXPECT_EQ(MP_BrushImageCache.scale, 4.5f);
    MP_BrushImageCache.pixels[0] = 1;
    MP_RenderBrushImage(129, 129, 10, 21, 30, 4.5f);  // a colour differs
    EXPECT_EQ(MP_BrushImageCache.pixels[0], 0u);

    MP_RenderBrushImage(0, 129, 10, 21, 30, 4.5f);  // nothing to draw: the cache is empty
    EXPECT_EQ(MP_BrushImageCache.pixels, nullptr);
    EXPECT_EQ(MP_BrushImageCache.width, 0);
}

TEST_F(WeightMaps, ResizeBoxAverages)
{
    // One row of 61 values of 1000; the single destination pixel averages 41 of them.
    std::vector<int16_t> row(61, 1000);
    int16_t out = 0;
    MP_ResizeMap16(1, 1, 1, 61, 1, 20, 0, 60, 1, row.data(), &out);
    EXPECT_EQ(out, 999);

    // Reduction by 4 averages 5 x 5 boxes.
    std::vector<int16_t> neg(20 * 20, -100), small(5 * 5, 7);
    MP_ResizeMap16(5, 5, 5, 20, 20, 0, 0, 20, 20, neg.data(), small.data());
    for (int16_t v : small) EXPECT_EQ(v, -100);

    // Destination stride: the values past the width are not written.
    std::vector<int16_t> strided(3 * 8, 555);
    MP_ResizeMap16(5, 3, 8, 20, 20, 0, 0, 20, 20, neg.data(), strided.data());
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 8; ++i) EXPECT_EQ(strided[j * 8 + i], i < 5 ? -100 : 555);
}

TEST_F(WeightMaps, ResizeMatchesOverlappingBoxMeans)
{
    const int sw = 64, sh = 48, dw = 16, dh = 12;
    const std::vector<int16_t> src = noiseMap(sw, sh, 30000, 11);
    std::vector<int16_t> dst(size_t(dw) * dh);
    MP_ResizeMap16(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
    for (int j = 0; j < dh; ++j)
        for (int i = 0; i < dw; ++i) {
            double sum = 0;
            int n = 0;
            for (int y = std::max(4 * j - 2, 0); y <= std::min(4 * j + 2, sh - 1); ++y)
                for (int x = std::max(4 * i - 2, 0); x <= std::min(4 * i + 2, sw - 1); ++x, ++n) sum += src[y * sw + x];
            EXPECT_NEAR(dst[j * dw + i], sum / n, 1.0) << i << "," << j;
        }
    // Missing maps or an empty destination write nothing.
    std::vector<int16_t> untouched(size_t(dw) * dh, 9);
    MP_ResizeMap16(dw, dh, dw, sw, sh, 0, 0, sw, sh, nullptr, untouched.data());
    MP_ResizeMap16(0, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), untouched.data());
    for (int16_t v : untouched) EXPECT_EQ(v, 9);
}

struct MergeFixture {
    int w, h;
    std::vector<uint16_t> pixels[SMergeInput::kSlots];
    std::vector<uint16_t> weight[SMergeInput::kSlots];
    std::vector<int16_t> mw[SMergeInput::kSlots];
    std::vector<uint16_t> out;
    std::vector<uint16_t> outMap;
    SMergeInput rec{};

    MergeFixture(int width, int height) : w(width), h(height)
    {
        out.assign(size_t(w) * h * 3, 4242);
        outMap.assign(size_t(w) * h, 4242);
        rec.m_iWidth = w;
        rec.m_iHeight = h;
        rec.m_pResult = out.data();
        rec.m_pOutputMap = outMap.data();
    }
    void setSlot(int k, std::vector<uint16_t> px, uint16_t weightValue, int16_t mwValue)
    {
        pixels[k] = std::move(px);
        weight[k].assign(size_t(w) * h, weightValue);
        mw[k].assign(size_t(w) * h, mwValue);
        rec.m_pBuffer[k] = pixels[k].data();
        rec.m_pWeightMap[k] = weight[k].data();
        rec.m_pMWMap[k] = mw[k].data();
    }
};

TEST_F(WeightMaps, NormalisingOneExposureKeepsOrRoundsItsPixels)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 160);
    ASSERT_GT(photo.w, 0);
    MergeFixture f(photo.w, photo.h);
    f.setSlot(0, photo.rgb, 0, 0);
    // Effective weights at most 32 everywhere.
    std::mt19937 rng(5);
    for (auto& v : f.weight[0]) v = uint16_t(rng() % 33);
    MP_NormalizeExposureWeights(&f.rec, 0, f.h);
    EXPECT_EQ(f.out, photo.rgb);

    // Effective weight 100: 65535 becomes 65534, 0 stays 0.
    MergeFixture g(4, 1);
    g.setSlot(0, {65535, 0, 65535, 30000, 1, 2, 65535, 65535, 65535, 65535, 65534, 0}, 100, 0);
    MP_NormalizeExposureWeights(&g.rec, 0, 1);
    EXPECT_EQ(g.out, (std::vector<uint16_t>{65534, 0, 65534, 29999, 0, 1, 65534, 65534, 65534, 65534, 65533, 0}));
}

TEST_F(WeightMaps, NormalisingSeveralExposuresWeighsThemByEffectiveWeight)
{
    MP_MT_CalcSignedPowLUT(0.5f);  // T(m) = trunc(m / 32768 x 32767)
    MergeFixture f(8, 6);
    f.setSlot(0, std::vector<uint16_t>(size_t(8) * 6 * 3, 0), 30000, 0);
    f.setSlot(1, std::vector<uint16_t>(size_t(8) * 6 * 3, 40000), 5000, 2501);  // 5000 + 2 x 2500
    MP_NormalizeExposureWeights(&f.rec, 1, 4);
    for (int y = 0; y < 6; ++y)
        for (int i = 0; i < 8 * 3; ++i) {
            const uint16_t v = f.out[size_t(y) * 24 + i];
            if (y >= 1 && y < 4)
                EXPECT_NEAR(v, 40000.0 * 10000 / 40000, 1.0);  // a quarter of the weight
            else
                EXPECT_EQ(v, 4242);  // rows outside the band
        }
    // A strongly negative MW value sinks the effective weight to the floor of 32.
    f.mw[1].assign(f.mw[1].size(), -32767);
    MP_NormalizeExposureWeights(&f.rec, 0, 6);
    EXPECT_NEAR(f.out[0], 40000.0 * 32 / (30000 + 32), 1.0);
}

TEST_F(WeightMaps, NormalisingWithoutAWeightedExposureWritesNothing)
{
    MergeFixture f(5, 5);
    f.setSlot(0, std::vector<uint16_t>(75, 1000), 100, 0);
    f.rec.m_pMWMap[0] = nullptr;
    MP_NormalizeExposureWeights(&f.rec, 0, 5);
    for (uint16_t v : f.out) EXPECT_EQ(v, 4242);
}

TEST_F(WeightMaps, EffectiveWeightMap)
{
    struct Case {
        uint16_t weight;
        int16_t mw;
        uint16_t plain, inverted;
    } cases[] = {
        {1000, 0, 1000, 64535},  {1000, 200, 1400, 64135},  {1000, -600, 0, 65535},
        {65000, 1000, 65535, 0}, {1, 32767, 65535, 0},      {65535, -32768, 0, 65535},
    };
    for (const auto& c : cases) {
        MergeFixture f(3, 4);
        f.setSlot(0, std::vector<uint16_t>(36, 0), c.weight, c.mw);
        MP_CalcEffectiveWeightMap(&f.rec, 1, 3, 0);
        EXPECT_EQ(f.outMap[0], 4242);
        EXPECT_EQ(f.outMap[3], c.plain) << c.weight << " " << c.mw;
        EXPECT_EQ(f.outMap[8], c.plain);
        EXPECT_EQ(f.outMap[9], 4242);
        MP_CalcEffectiveWeightMap(&f.rec, 0, 4, 1);
        EXPECT_EQ(f.outMap[0], c.inverted);
        EXPECT_EQ(f.outMap[11], c.inverted);
    }
    MergeFixture f(3, 4);
    f.setSlot(0, std::vector<uint16_t>(36, 0), 100, 0);
    f.rec.m_pOutputMap = nullptr;
    MP_CalcEffectiveWeightMap(&f.rec, 0, 4, 0);  // no output map: nothing to write
}

}  // namespace

}  // namespace hdr_weightmaps_test
