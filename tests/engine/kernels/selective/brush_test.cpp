#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/kernels/selective/mp_sp_brush.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace brush_test {

namespace {

constexpr int N = MP_BRUSH_WINDOW;
constexpr int C = MP_BRUSH_CENTRE;

class BrushTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
};

std::vector<uint16_t> uniform(int w, int h, uint16_t v)
{
    return std::vector<uint16_t>(size_t(w) * h * 3, v);
}

// Left half black, right half white.
std::vector<uint16_t> splitPicture(int w, int h, int edgeColumn)
{
    std::vector<uint16_t> img(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y)
        for (int x = edgeColumn; x < w; ++x)
            for (int k = 0; k < 3; ++k) img[(size_t(y) * w + x) * 3 + k] = 65535;
    return img;
}

uint16_t stampAt(int dc, int dr) { return MP_UI_GetBrushStampBuffer()[size_t(C + dr) * N + C + dc]; }

void fillStamp(uint16_t v) { std::fill_n(MP_UI_GetBrushStampBuffer(), size_t(N) * N, v); }

TEST_F(BrushTest, EdgeThresholdFollowsEdgeDetectionAndIsClamped)
{
    struct Case {
        float edge;
        int32_t threshold;
    } cases[] = {{0.0f, 65536}, {0.0005f, 65536}, {NAN, 65536}, {-3.0f, 65536}, {1.0f, 20}, {7.0f, 20}};
    for (const auto& c : cases) EXPECT_EQ(MP_BrushEdgeThreshold(c.edge), c.threshold) << c.edge;
    const int32_t mid = MP_BrushEdgeThreshold(0.5f);
    EXPECT_GT(mid, 20);
    EXPECT_LT(mid, 16384 + 2048);
}

TEST_F(BrushTest, FullCallerStampPaintsTwoPassesAndLeavesOutsideAlone)
{
    const int w = 2000, h = 1600, x = 1000, y = 800;
    fillStamp(65535);
    MP_UI_CalcBrushStamp(0, x, y, w, h, nullptr, 1.0f, 1.0f, 0.0f, 0.0f);
    std::vector<uint16_t> mask(size_t(w) * h, 0);
    MP_UI_BrushPaintMask(x, y, w, h, mask.data());
    // First pass: (8191 x 65535) >> 14 = 32763, second pass on top of it.
    EXPECT_EQ(mask[size_t(y) * w + x], 49146);
    EXPECT_EQ(mask[size_t(y - C) * w + x - C], 49146);
    EXPECT_EQ(mask[size_t(y + C - 1) * w + x + C - 1], 49146);
    EXPECT_EQ(mask[size_t(y - C - 1) * w + x], 0);
    EXPECT_EQ(mask[size_t(y) * w + x + C], 0);
    // Erase from 65535 by the same two passes lands on the mirror value.
    std::vector<uint16_t> full(size_t(w) * h, 65535);
    MP_UI_BrushEraseMask(x, y, w, h, full.data());
    const int first = ((16384 - 8191) * 65535) >> 14;
    EXPECT_EQ(full[size_t(y) * w + x], ((16384 - 8191) * first) >> 14);
}

TEST_F(BrushTest, PaintToAndEraseToNeverPassTheirValue)
{
    const int w = 300, h = 200;
    fillStamp(65535);
    MP_UI_CalcBrushStamp(0, 150, 100, w, h, nullptr, 0.1f, 1.0f, 0.0f, 0.0f);
    struct Case {
        bool paint;
        uint16_t start, value;
        bool changes;
    } cases[] = {{true, 40000, 30000, false}, {true, 30000, 30000, false}, {false, 20000, 30000, false},
                 {false, 30000, 30000, false}, {true, 10000, 30000, true},  {false, 50000, 30000, true}};
    for (const auto& c : cases) {
        std::vector<uint16_t> mask(size_t(w) * h, c.start);
        if (c.paint) MP_UI_BrushPaintMaskTo(150, 100, w, h, mask.data(), c.value);
        else MP_UI_BrushEraseMaskTo(150, 100, w, h, mask.data(), c.value);
        const uint16_t v = mask[100 * w + 150];
        if (!c.changes) {
            EXPECT_EQ(v, c.start) << c.paint << " " << c.start;
            continue;
        }
        EXPECT_NE(v, c.start);
        if (c.paint) EXPECT_LT(v, c.value);
        else EXPECT_GT(v, c.value);
    }
}

TEST_F(BrushTest, WithoutEdgesFloodFillIsTheParaboloidAndRaysACone)
{
    const int w = 800, h = 600;
    const auto img = uniform(w, h, 30000);
    const float size = 0.2f, opacity = 0.8f;
    const int R = int(size * 705.0f), R2 = R * R;
    MP_UI_CalcBrushStamp(2, 400, 300, w, h, img.data(), size, opacity, 0.0f, 0.0f);
    int wrong = 0;
    for (int dr = -R - 3; dr <= R + 3; ++dr)
        for (int dc = -R - 3; dc <= R + 3; ++dc) {
            const int d2 = dc * dc + dr * dr;
            uint16_t want = 0;
            if (dc == 0 && dr == 0) want = uint16_t(opacity * 65535.0f);
            else if (d2 <= R2) want = uint16_t(float(R2 - d2) * opacity * 65535.0f / float(R2));
            if (stampAt(dc, dr) != want) ++wrong;
        }
    EXPECT_EQ(wrong, 0);

    MP_UI_CalcBrushStamp(1, 400, 300, w, h, img.data(), size, opacity, 0.0f, 0.0f);
    const int peak = (65535 * int(opacity * 16384.0f)) >> 14;
    EXPECT_EQ(stampAt(0, 0), peak);
    // Linear fall-off along each axis, nothing past the radius.
    for (int d : {R / 4, R / 2, 3 * R / 4}) {
        const double want = peak * (1.0 - double(d) / R);
        for (auto [dc, dr] : {std::pair{0, -d}, {d, 0}, {0, d}, {-d, 0}})
            EXPECT_NEAR(stampAt(dc, dr), want, 0.03 * peak) << dc << "," << dr;
    }
    EXPECT_EQ(stampAt(0, -(R + 3)), 0);
    EXPECT_EQ(stampAt(R + 3, 0), 0);
    EXPECT_EQ(stampAt(R, R), 0);
}

TEST_F(BrushTest, SharpEdgeStopsBothShapesAtFullEdgeDetection)
{
    const int w = 600, h = 400;
    const auto img = splitPicture(w, h, 320);
    for (int shape : {1, 2}) {
        MP_UI_CalcBrushStamp(shape, 300, 200, w, h, img.data(), 0.1f, 1.0f, 1.0f, 0.0f);
        EXPECT_GT(stampAt(0, 0), 60000) << shape;
        EXPECT_GT(stampAt(-30, 0), 0) << shape;
        for (int dc = 30; dc <= 60; dc += 10) EXPECT_EQ(stampAt(dc, 0), 0) << shape << " " << dc;
        MP_UI_CalcBrushStamp(shape, 300, 200, w, h, img.data(), 0.1f, 1.0f, 0.0f, 0.0f);
        EXPECT_GT(stampAt(40, 0), 0) << "no edge stop at edge detection 0, shape " << shape;
    }
}

TEST_F(BrushTest, CornerAndFarOffPointsWriteOnlyPicturePixels)
{
    const int w = 120, h = 90, guard = 4096;
    const auto pic = uniform(w, h, 20000);
    struct Case {
        int x, y;
        bool paints;
    } cases[] = {{0, 0, true},         {w - 1, h - 1, true},  {w - 1, 0, true},       {0, h - 1, true},
                 {-5000, 10, false},   {10, 900000, false},   {INT_MIN, INT_MIN, false}, {INT_MAX, INT_MAX, false},
                 {-C - 1, 40, false},  {-30, 40, true}};
    for (int shape : {1, 2, 0}) {
        for (const auto& c : cases) {
            if (shape == 0) fillStamp(65535);
            MP_UI_CalcBrushStamp(shape, c.x, c.y, w, h, pic.data(), 0.05f, 1.0f, 1.0f, 0.0f);
            std::vector<uint16_t> buf(size_t(w) * h + 2 * guard, 777);
            uint16_t* mask = buf.data() + guard;
            std::fill_n(mask, size_t(w) * h, 0);
            MP_UI_BrushPaintMask(c.x, c.y, w, h, mask);
            MP_UI_BrushSmoothMask(c.x, c.y, w, h, mask);
            for (int i = 0; i < guard; ++i) ASSERT_EQ(buf[i], 777);
            for (int i = 0; i < guard; ++i) ASSERT_EQ(buf[size_t(w) * h + guard + i], 777);
            const bool painted = std::any_of(mask, mask + size_t(w) * h, [](uint16_t v) { return v > 0; });
            EXPECT_EQ(painted, c.paints) << shape << " " << c.x << "," << c.y;
            if (c.paints && shape != 0) {
                const int px = std::clamp(c.x, 0, w - 1), py = std::clamp(c.y, 0, h - 1);
                if (c.x >= 0 && c.y >= 0) {
                    EXPECT_GT(mask[size_t(py) * w + px], 30000);
                }
            }
        }
    }
}

TEST_F(BrushTest, SmoothingKeepsUniformMaskAndTouchesOnlyTheStamp)
{
    const int w = 400, h = 300;
    const auto img = uniform(w, h, 30000);
    MP_UI_CalcBrushStamp(2, 200, 150, w, h, img.data(), 0.05f, 1.0f, 0.0f, 0.5f);
    std::vector<uint16_t> flat(size_t(w) * h, 23456);
    MP_UI_BrushSmoothMask(200, 150, w, h, flat.data());
    EXPECT_TRUE(std::all_of(flat.begin(), flat.end(), [](uint16_t v) { return v == 23456; }));

    // Stripes of 0 and 65535: inside the stamp they move toward the box
    // mean, at most half-way (13-bit weights).
    std::vector<uint16_t> stripes(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) stripes[size_t(y) * w + x] = (x / 2) % 2 ? 65535 : 0;
    const auto before = stripes;
    MP_UI_BrushSmoothMask(200, 150, w, h, stripes.data());
    const uint16_t* st = MP_UI_GetBrushStampBuffer();
    int changedOutside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int c = x - 200 + C, r = y - 150 + C;
            const size_t i = size_t(y) * w + x;
            if ((st[size_t(r) * N + c] >> 3) == 0 && stripes[i] != before[i]) ++changedOutside;
        }
    EXPECT_EQ(changedOutside, 0);
    const uint16_t centre = stripes[150 * w + 200];
    EXPECT_GT(centre, 10000);
    EXPECT_LT(centre, 25000);

    std::vector<uint16_t> untouched = before;
    MP_UI_BrushSmoothMask(200, 150, w, h, nullptr);  // must not crash
    MP_UI_BrushPaintMask(200, 150, w, h, nullptr);
    EXPECT_EQ(untouched, before);
}

TEST_F(BrushTest, PasteModes)
{
    const int w = 37, h = 23;
    std::vector<uint16_t> a(size_t(w) * h), b(size_t(w) * h);
    for (size_t i = 0; i < a.size(); ++i) {
        a[i] = uint16_t(i * 977 % 65536);
        b[i] = uint16_t(i * 613 % 65536);
    }
    struct Case {
        int mode;
        uint16_t (*rule)(uint16_t s, uint16_t d);
    } cases[] = {{0, [](uint16_t s, uint16_t) { return s; }},
                 {1, [](uint16_t s, uint16_t d) { return std::max(s, d); }},
                 {2, [](uint16_t s, uint16_t d) { return std::min(s, d); }},
                 {3, [](uint16_t s, uint16_t d) { return uint16_t(std::abs(int(s) - int(d))); }},
                 {4, [](uint16_t, uint16_t d) { return d; }},
                 {-1, [](uint16_t, uint16_t d) { return d; }}};
    for (const auto& c : cases) {
        auto dst = b;
        EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(c.mode, w, h, a.data(), dst.data()), MP_SUCCESS);
        for (size_t i = 0; i < dst.size(); ++i) ASSERT_EQ(dst[i], c.rule(a[i], b[i])) << c.mode << " at " << i;
    }
    auto same = a;
    MP_MT_CalcSPGrey16PasteBoolean(3, w, h, a.data(), same.data());
    EXPECT_TRUE(std::all_of(same.begin(), same.end(), [](uint16_t v) { return v == 0; }));

    auto dst = b;
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, 0, nullptr, dst.data()), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, -1, h, a.data(), nullptr), MP_ZEROPOINTER);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, 0, h, a.data(), dst.data()), MP_NORESOLUTION);
    EXPECT_EQ(MP_MT_CalcSPGrey16PasteBoolean(0, w, -3, a.data(), dst.data()), MP_NORESOLUTION);
    EXPECT_EQ(dst, b);
}

TEST_F(BrushTest, ThreadCountDoesNotChangeStampOrMask)
{
    int w = 0, h = 0;
    const auto photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/LadyBird.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    for (int shape : {1, 2}) {
        std::vector<std::vector<uint16_t>> stamps, masks;
        for (int threads : {1, 3, 64}) {
            MP_InitValues(threads);
            MP_UI_CalcBrushStamp(shape, w / 2, h / 3, w, h, photo.data(), 0.15f, 0.9f, 0.6f, 0.4f);
            stamps.emplace_back(MP_UI_GetBrushStampBuffer(), MP_UI_GetBrushStampBuffer() + size_t(N) * N);
            std::vector<uint16_t> mask(size_t(w) * h, 1000);
            MP_UI_BrushPaintMask(w / 2, h / 3, w, h, mask.data());
            MP_UI_BrushSmoothMask(w / 2, h / 3, w, h, mask.data());
            masks.push_back(std::move(mask));
        }
        EXPECT_EQ(stamps[0], stamps[1]) << shape;
        EXPECT_EQ(stamps[0], stamps[2]) << shape;
        EXPECT_EQ(masks[0], masks[1]) << shape;
        EXPECT_EQ(masks[0], masks[2]) << shape;
        EXPECT_GT(*std::max_element(stamps[0].begin(), stamps[0].end()), 50000);
    }
}

}  // namespace

}  // namespace brush_test
