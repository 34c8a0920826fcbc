// Spline table, caption overlays, temporal filter and split view.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "engine/imaging/mp_overlay.h"
#include "engine/imaging/mp_splinetable.h"
#include "engine/imaging/mp_temporal.h"
#include "engine/mp_values.h"

namespace periphery_frames_test {

namespace {

class Periphery : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(8); }
};

TEST(SplineTable, IdentityLineDipAndCoincidentKnots)
{
    const float x3[] = {0.0f, 0.5f, 1.0f}, y3[] = {0.0f, 0.5f, 1.0f};
    float t[5];
    MP_CalcSplineTable(0.0f, 1.0f, 4, t, 3, x3, y3);
    for (int i = 0; i <= 4; ++i) EXPECT_NEAR(t[i], i / 4.0f, 1e-6f);

    const float x2[] = {0.0f, 1.0f}, y2[] = {0.2f, 0.6f};
    float line[11];
    MP_CalcSplineTable(0.0f, 1.0f, 10, line, 2, x2, y2);
    for (int i = 0; i <= 10; ++i) EXPECT_NEAR(line[i], 0.2f + 0.04f * i, 1e-5f);

    // Up, down below zero, up: the dip is cut at 0, the overshoot stays.
    const float xd[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}, yd[] = {1.0f, 0.0f, 1.2f, 0.0f, 1.0f};
    std::vector<float> dip(101);
    MP_CalcSplineTable(0.0f, 1.0f, 100, dip.data(), 5, xd, yd);
    EXPECT_TRUE(std::all_of(dip.begin(), dip.end(), [](float v) { return v >= 0.0f; }));
    EXPECT_EQ(*std::min_element(dip.begin(), dip.end()), 0.0f);
    EXPECT_GT(*std::max_element(dip.begin(), dip.end()), 1.2f);

    const float xs[] = {0.0f, 0.5f, 0.5f, 1.0f}, ys[] = {0.0f, 0.3f, 0.6f, 1.0f};
    std::vector<float> same(65536);
    MP_CalcSplineTable(0.0f, 1.0f, 65535, same.data(), 4, xs, ys);
    EXPECT_TRUE(std::all_of(same.begin(), same.end(), [](float v) { return std::isfinite(v); }));
}

TEST_F(Periphery, TextHaloFactors)
{
    // 20 x 20 destination at 1000, text picture covering it whole.
    const int w = 20;
    std::vector<uint16_t> dst(w * w * 3, 1000), text(w * w * 3, 0);
    text[(10 * w + 10) * 3] = 1;  // one text pixel
    MP_MT_PaintTextShadows(dst.data(), text.data(), w, w, w, 10, 11, 10, 11, 0, w, 0, w);
    EXPECT_EQ(dst[(10 * w + 10) * 3], 1000);              // text pixel left for the caller
    EXPECT_EQ(dst[(10 * w + 12) * 3], (1000 * 253) >> 8); // 11 x 11 window, one text pixel: f = 253
    EXPECT_EQ(dst[(0 * w + 0) * 3], 1000);                // outside the halo
    EXPECT_EQ(dst[(10 * w + 16) * 3], 1000);              // x end = 11 + 5 (exclusive)
    // Clip rectangle keeps the halo inside.
    std::vector<uint16_t> d2(w * w * 3, 1000);
    MP_MT_PaintTextShadows(d2.data(), text.data(), w, w, w, 10, 11, 10, 11, 0, 12, 0, 12);
    EXPECT_EQ(d2[(10 * w + 12) * 3], 1000);
    EXPECT_NE(d2[(10 * w + 11) * 3], 1000);
    // Everything text except the pixel itself: f = trunc(256 / area).
    std::vector<uint16_t> full(w * w * 3, 0), d3(w * w * 3, 1000);
    for (size_t i = 0; i < full.size(); i += 3) full[i] = 1;
    full[(10 * w + 10) * 3] = 0;
    MP_MT_PaintTextShadows(d3.data(), full.data(), w, w, w, 0, w, 0, w, 0, w, 0, w);
    EXPECT_EQ(d3[(10 * w + 10) * 3], (1000 * (256 / 121)) >> 8);
}

TEST_F(Periphery, TextMaskAddsAndRowFlagGates)
{
    const int w = 6, h = 3;
    std::vector<uint8_t> mask(w * h * 3, 0), frame(w * h * 3, 40);
    mask[(0 * w + 0) * 3] = 255;  // row 0 flagged
    mask[(0 * w + 3) * 3] = 255;
    mask[(1 * w + 3) * 3] = 255;  // row 1 not flagged
    MP_MT_DrawTextMaskRGB24(w, h, 1, 5, mask.data(), frame.data());
    EXPECT_EQ(frame[(0 * w + 3) * 3 + 1], 255);  // 40 + 223 clamped
    EXPECT_EQ(frame[(0 * w + 0) * 3], 40);       // column 0 outside [1, 5)
    EXPECT_EQ(frame[(1 * w + 3) * 3], 40);       // unflagged row
    // First column after the end column: nothing.
    std::vector<uint8_t> f2(w * h * 3, 40);
    MP_MT_DrawTextMaskRGB24(w, h, 5, 1, mask.data(), f2.data());
    EXPECT_EQ(f2, std::vector<uint8_t>(w * h * 3, 40));
}

// Sequential drawing: every centre subtracts from its nine neighbours.
void shadowReference(int w, int h, int c0, int c1, const std::vector<uint8_t>& mask, std::vector<uint8_t>& frame)
{
    c0 = std::clamp(c0, 0, w);
    c1 = std::clamp(c1, 0, w);
    for (int y = 1; y < h - 1; ++y) {
        if (mask[size_t(y) * w * 3] != 255) continue;
        for (int x = std::max(c0, 1); x < std::min(c1, w - 1); ++x) {
            const int s = mask[(size_t(y) * w + x) * 3] >> 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    for (int c = 0; c < 3; ++c) {
                        uint8_t& v = frame[(size_t(y + dy) * w + x + dx) * 3 + c];
                        v = uint8_t(std::max(0, v - s));
                    }
        }
    }
}

TEST_F(Periphery, ShadowBandsEqualSequentialDrawing)
{
    std::mt19937 rng(7);
    struct Size {
        int w, h, c0, c1, threads;
    } sizes[] = {{37, 23, 0, 37, 8}, {64, 9, 3, 40, 16}, {12, 12, -5, 99, 8}, {9, 5, 2, 6, 8}, {200, 30, 1, 199, 3}};
    for (const Size& s : sizes) {
        MP_InitValues(s.threads);
        std::vector<uint8_t> mask(size_t(s.w) * s.h * 3), frame(mask.size());
        for (auto& v : mask) v = uint8_t(rng() % 4 == 0 ? rng() % 256 : 0);
        for (auto& v : frame) v = uint8_t(rng() % 256);
        for (int y = 0; y < s.h; ++y) mask[size_t(y) * s.w * 3] = (rng() % 3) ? 255 : 17;
        std::vector<uint8_t> expect = frame;
        shadowReference(s.w, s.h, s.c0, s.c1, mask, expect);
        MP_MT_DrawTextShadowRGB24(s.w, s.h, s.c0, s.c1, mask.data(), frame.data());
        EXPECT_EQ(frame, expect) << s.w << "x" << s.h;
    }
}

TEST_F(Periphery, ShadowTwoNeighboursSubtractTwice)
{
    const int w = 5, h = 3;
    std::vector<uint8_t> mask(w * h * 3, 0), frame(w * h * 3, 255);
    mask[(1 * w + 0) * 3] = 255;
    mask[(1 * w + 2) * 3] = 255;
    mask[(1 * w + 3) * 3] = 255;
    MP_MT_DrawTextShadowRGB24(w, h, 0, w, mask.data(), frame.data());
    EXPECT_EQ(frame[(0 * w + 1) * 3], 255 - 127);      // one centre reaches it
    EXPECT_EQ(frame[(0 * w + 2) * 3], 255 - 254);      // both centres
    EXPECT_EQ(frame[(0 * w + 0) * 3], 255);            // column 0 is never a centre, and no centre reaches it
}

// Ring of frames with one value each.
struct Ring {
    std::vector<std::vector<uint16_t>> store;
    std::vector<uint16_t*> slots;
    Ring(int size, const std::vector<int>& values, int pixels)
    {
        store.resize(values.size());
        slots.assign(size, nullptr);
        for (size_t k = 0; k < values.size(); ++k) {
            store[k].assign(size_t(pixels) * 3, uint16_t(values[k]));
            slots[k] = store[k].data();
        }
    }
};

TEST_F(Periphery, TemporalFilterOnOneFrame)
{
    const int w = 3, h = 2;
    Ring ring(5, {12345}, w * h);
    struct Case {
        int mode;
        int r, g, b;
    } cases[] = {{1, 12345, 12345, 12345}, {2, 12345, 12345, 12345}, {3, 12345, 12345, 12345},
                 {6, 2072, 2072, 2072},    {7, 15728, 15728, 18339}, {8, 12345, 12345, 12345},
                 {9, 12345, 12345, 12345}, {10, 12345, 12345, 12345}, {11, 0, 0, 0}};
    for (const Case& c : cases) {
        std::vector<uint16_t> frame(w * h * 3, 777);
        MP_MT_TemporalFilterRGB48(ring.slots.data(), frame.data(), w, h, 0, 5, c.mode);
        EXPECT_EQ(frame[0], c.r) << "mode " << c.mode;
        EXPECT_EQ(frame[1], c.g) << "mode " << c.mode;
        EXPECT_EQ(frame[5 * 3 + 2], c.b) << "mode " << c.mode;
    }
    for (int mode : {4, 5}) {
        std::vector<uint16_t> frame(w * h * 3, 777);
        MP_MT_TemporalFilterRGB48(ring.slots.data(), frame.data(), w, h, 0, 5, mode);
        EXPECT_GE(frame[0], 12344);
        EXPECT_LE(frame[0], 12345);
    }
}

TEST_F(Periphery, TemporalFilterTwoFramesAndEmptySlots)
{
    const int w = 2, h = 2;
    // Slot 0 newest (0), slot 9 older (65535) in a ring of 10 with empty slots.
    std::vector<uint16_t> newest(w * h * 3, 0), older(w * h * 3, 65535);
    std::vector<uint16_t*> slots(10, nullptr);
    slots[0] = newest.data();
    slots[9] = older.data();
    struct Case {
        int mode, value;
    } cases[] = {{1, 32767}, {2, 0}, {3, 65535}, {8, 65535}, {9, 32767}, {10, 0}};
    for (const Case& c : cases) {
        std::vector<uint16_t> frame(w * h * 3, 5);
        MP_MT_TemporalFilterRGB48(slots.data(), frame.data(), w, h, 0, 10, c.mode);
        EXPECT_EQ(frame[0], c.value) << "mode " << c.mode;
    }
}

TEST_F(Periphery, TemporalMedianEqualsNthElement)
{
    const int w = 5, h = 4;
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> level(0, 65535);
    for (int count : {1, 2, 7, 13, 64}) {
        std::vector<std::vector<uint16_t>> frames(count, std::vector<uint16_t>(w * h * 3));
        std::vector<uint16_t*> slots(count + 3, nullptr);  // a few empty slots too
        for (int k = 0; k < count; ++k) {
            for (auto& v : frames[k]) v = uint16_t(k % 3 == 2 ? level(gen) % 8 : level(gen));  // some ties
            slots[k] = frames[k].data();
        }
        std::vector<uint16_t> frame(w * h * 3, 0);
        MP_MT_TemporalFilterRGB48(slots.data(), frame.data(), w, h, count - 1, count + 3, 8);
        for (int i = 0; i < w * h * 3; ++i) {
            std::vector<uint16_t> v;
            for (int k = 0; k < count; ++k) v.push_back(frames[k][i]);
            std::nth_element(v.begin(), v.begin() + count / 2, v.end());
            ASSERT_EQ(frame[i], v[count / 2]) << "count " << count << " sample " << i;
        }
    }
}

TEST_F(Periphery, TemporalFilterRefusesWithoutTouching)
{
    std::vector<uint16_t*> empty(4, nullptr);
    std::vector<uint16_t> frame(12, 9);
    MP_MT_TemporalFilterRGB48(empty.data(), frame.data(), 2, 2, 1, 4, 1);  // empty ring
    EXPECT_EQ(frame, std::vector<uint16_t>(12, 9));
    Ring ring(2, {100}, 4);
    MP_MT_TemporalFilterRGB48(ring.slots.data(), frame.data(), 2, 2, 0, 2, 12);  // unknown mode
    MP_MT_TemporalFilterRGB48(ring.slots.data(), frame.data(), 2, 2, 0, 2, 0);   // off
    MP_MT_TemporalFilterRGB48(ring.slots.data(), frame.data(), 2, 2, 5, 2, 1);   // index outside the ring
    EXPECT_EQ(frame, std::vector<uint16_t>(12, 9));
}

TEST_F(Periphery, SplitViews)
{
    {
        std::vector<uint16_t> ref(3, 1000), res(3, 5);
        MP_MT_SplitViewRGB48(ref.data(), res.data(), 1, 1, 1);
        EXPECT_EQ(res[0], 500 + 32767);
    }
    const int w = 100, h = 2;
    std::vector<uint16_t> ref(w * h * 3), res(w * h * 3), orig;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                ref[(y * w + x) * 3 + c] = uint16_t(1000 + x);
                res[(y * w + x) * 3 + c] = uint16_t(5000 + x);
            }
    orig = res;
    std::vector<uint16_t> one = res;
    MP_MT_SplitViewRGB48(ref.data(), one.data(), w, h, 1);
    EXPECT_EQ(one[10 * 3], 1010);
    EXPECT_EQ(one[49 * 3], (1049 >> 1) + 32767);
    EXPECT_EQ(one[50 * 3], (1050 >> 1) + 32767);
    EXPECT_EQ(one[51 * 3], 5051);
    MP_MT_SplitViewRGB48(ref.data(), res.data(), w, h, 2);
    for (int x = 0; x < 50; ++x) EXPECT_EQ(res[(w + x) * 3], 1025 + x) << x;
    EXPECT_EQ(res[50 * 3], ((5025) >> 1) + 32767);
    for (int x = 51; x < 100; ++x) EXPECT_EQ(res[x * 3], 5000 + x - 25) << x;
    std::vector<uint16_t> other = orig;
    MP_MT_SplitViewRGB48(ref.data(), other.data(), w, h, 3);
    EXPECT_EQ(other, orig);
}

}  // namespace

}  // namespace periphery_frames_test
