#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_hdr_deghost.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace hdr_deghost_test {

namespace {

class DeGhost : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetDeGhostLocalMTB(1);
        MP_SetDeGhostLocalMethod(0);
        MP_UI_SetSeriesPanoramaMode(0);
        MP_UI_SetPreviewScalingFactor(0.5f);
    }
    void TearDown() override
    {
        MP_UI_SetSeriesPanoramaMode(0);
        MP_SetDeGhostLocalMethod(0);
        MP_UI_SetDeGhostLocalMTB(1);
    }
};

std::vector<uint16_t> greyPicture(const std::vector<uint16_t>& values)
{
    std::vector<uint16_t> px;
    for (uint16_t v : values) px.insert(px.end(), {v, v, v});
    return px;
}

bool allZero(const std::vector<int16_t>& m)
{
    return std::all_of(m.begin(), m.end(), [](int16_t v) { return v == 0; });
}

TEST_F(DeGhost, GlobalBitmapSplitsAtTheMiddleLevels)
{
    // 40 % dark, 10 % at m1, 10 % at m2, 40 % bright: the 45 % level falls on
    // m1's bin and the 55 % level on m2's; m1 is excluded, m2 counts as bright.
    const uint16_t dark = 4000, m1 = 30000, m2 = 34000, bright = 60000;
    std::vector<uint16_t> values;
    for (int i = 0; i < 200; ++i) values.push_back(i < 80 ? dark : i < 100 ? m1 : i < 120 ? m2 : bright);
    std::rotate(values.begin(), values.begin() + 37, values.end());  // order does not matter
    const std::vector<uint16_t> px = greyPicture(values);
    std::vector<uint8_t> bitmap(values.size(), 9);
    float l45 = -1, l55 = -1;
    MP_DeGhostBuildBitmap(px.data(), bitmap.data(), 20, 10, &l45, &l55);

    int32_t wk[3];
    MP_AlignIntegerWeights(wk);
    const uint16_t m1px[3] = {m1, m1, m1}, m2px[3] = {m2, m2, m2};
    EXPECT_FLOAT_EQ(l45, float(MP_AlignLuminanceIndex(m1px, wk) - 1) / 16383.0f);
    EXPECT_FLOAT_EQ(l55, float(MP_AlignLuminanceIndex(m2px, wk) - 1) / 16383.0f);
    for (size_t i = 0; i < values.size(); ++i) {
        const uint8_t expected = values[i] == dark ? 0 : values[i] == m1 ? 2 : 1;
        ASSERT_EQ(bitmap[i], expected) << values[i];
    }

    // All black: bin 0 alone reaches both thresholds, so neither level is found.
    const std::vector<uint16_t> black(200 * 3, 0);
    MP_DeGhostBuildBitmap(black.data(), bitmap.data(), 20, 10, &l45, &l55);
    EXPECT_EQ(l45, 0.0f);
    EXPECT_EQ(l55, 1.0f);
    EXPECT_TRUE(std::all_of(bitmap.begin(), bitmap.end(), [](uint8_t b) { return b == 2; }));
}

TEST_F(DeGhost, LocalBitmapMeasuresByMethod)
{
    // A 9 x 9 picture of one background colour with a different centre pixel:
    // the centre's class under each local method.
    struct Case {
        uint16_t background[3];
        uint16_t dot[3];
        int classes[4];
    } cases[] = {
        {{30000, 30000, 30000}, {50000, 50000, 50000}, {1, 1, 1, 2}},  // brighter grey; no colour spread
        {{30000, 30000, 30000}, {10000, 10000, 10000}, {0, 0, 0, 2}},  // darker grey
        {{30000, 30000, 30000}, {50000, 10000, 10000}, {0, 0, 1, 1}},  // red: darker mean, higher max and spread
        {{1000, 1000, 1000}, {0, 0, 0}, {2, 0, 0, 2}},                 // method 0 leaves out near-black
        {{60000, 60000, 60000}, {65535, 65535, 65535}, {2, 1, 1, 2}},  // and near-white
    };
    for (const auto& c : cases)
        for (int method = 0; method < 4; ++method) {
            MP_SetDeGhostLocalMethod(method);
            std::vector<uint16_t> px;
            for (int i = 0; i < 81; ++i) {
                const uint16_t* v = i == 40 ? c.dot : c.background;
                px.insert(px.end(), {v[0], v[1], v[2]});
            }
            std::vector<uint8_t> bitmap(81, 9);
            float l45 = 0, l55 = 0;
            MP_DeGhostBuildLocalBitmap(px.data(), bitmap.data(), 9, 9, &l45, &l55);
            EXPECT_EQ(bitmap[40], c.classes[method]) << "method " << method << " dot " << c.dot[0];
            EXPECT_EQ(bitmap[0], 2);  // the uniform background is the middle band
            EXPECT_FLOAT_EQ(l45, 0.45f);
            EXPECT_FLOAT_EQ(l55, 0.55f);
        }
}

TEST_F(DeGhost, UnknownLocalMethodBuildsAsMethodZero)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 120);
    ASSERT_GT(photo.w, 0);
    std::vector<uint8_t> zero(size_t(photo.w) * photo.h), other(zero.size()), one(zero.size());
    MP_SetDeGhostLocalMethod(0);
    MP_DeGhostBuildLocalBitmap(photo.rgb.data(), zero.data(), photo.w, photo.h, nullptr, nullptr);
    MP_SetDeGhostLocalMethod(7);
    MP_DeGhostBuildLocalBitmap(photo.rgb.data(), other.data(), photo.w, photo.h, nullptr, nullptr);
    MP_SetDeGhostLocalMethod(1);
    MP_DeGhostBuildLocalBitmap(photo.rgb.data(), one.data(), photo.w, photo.h, nullptr, nullptr);
    EXPECT_EQ(other, zero);
    EXPECT_NE(one, zero);
    // A real photo has all three classes.
    for (uint8_t c : {0, 1, 2}) EXPECT_GT(std::count(zero.begin(), zero.end(), c), int(zero.size() / 10)) << int(c);
}

// An exposure series made from a real photo: preview size w x h, full size 2w x 2h.
struct Bracket {
    hdrtest::Photo photo;
    std::vector<uint16_t> exposure;
    std::vector<uint8_t> reference;
    std::vector<int16_t> mwPreview, mwFull;

    explicit Bracket(int width) : photo(hdrtest::LoadPhoto(hdrtest::kMeadow, width))
    {
        exposure = photo.rgb;
        reference.assign(size_t(photo.w) * photo.h, 0);
        MP_DeGhostBuildLocalBitmap(photo.rgb.data(), reference.data(), photo.w, photo.h, nullptr, nullptr);
        mwPreview.assign(size_t(photo.w) * photo.h, 0);
        mwFull.assign(size_t(photo.w) * photo.h * 4, 0);
    }
    // The 40 x 40 square at (x, y) shows what lies 200 pixels to its right.
    void moveSquare(int x, int y)
    {
        for (int j = y; j < y + 40; ++j)
            for (int i = x; i < x + 40; ++i)
                for (int c = 0; c < 3; ++c)
                    exposure[(size_t(j) * photo.w + i) * 3 + c] = photo.rgb[(size_t(j) * photo.w + i + 200) * 3 + c];
    }
    int32_t run(float strength)
    {
        return MP_DeGhost(photo.w, photo.h, photo.w * 2, photo.h * 2, exposure.data(), reference.data(),
                          mwPreview.data(), mwFull.data(), strength);
    }
    int16_t preview(int x, int y) const { return mwPreview[size_t(y) * photo.w + x]; }
    int16_t full(int x, int y) const { return mwFull[size_t(y) * photo.w * 2 + x]; }
};

TEST_F(DeGhost, MovedSquareLowersBothMaps)
{
    Bracket b(400);
    ASSERT_GT(b.photo.h, 200);
    b.moveSquare(60, 60);
    EXPECT_EQ(b.run(1.0f), 1);
    for (int y = 65; y < 95; y += 5)
        for (int x = 65; x < 95; x += 5) {
            EXPECT_LT(b.preview(x, y), -1000) << x << "," << y;
            EXPECT_LT(b.full(2 * x, 2 * y), -1000) << x << "," << y;
        }
    // Far from the square (beyond the largest brush) nothing changed.
    for (int y = 0; y < b.photo.h; ++y)
        for (int x = 0; x < b.photo.w; ++x)
            if (x > 100 + 70 || y > 100 + 70) {
                ASSERT_EQ(b.preview(x, y), 0) << x << "," << y;
                ASSERT_EQ(b.full(2 * x, 2 * y), 0) << x << "," << y;
                ASSERT_EQ(b.full(2 * x + 1, 2 * y + 1), 0) << x << "," << y;
            }
}

TEST_F(DeGhost, NothingToPaint)
{
    struct Case {
        const char* name;
        bool move;
        bool halve;  // one stop darker: the same structure
        float strength;
        int result;
    } cases[] = {
        {"identical", false, false, 1.0f, 0},
        {"darker", false, true, 1.0f, 0},
        {"strength 0", true, false, 0.0f, 1},
    };
    for (const auto& c : cases) {
        Bracket b(300);
        if (c.move) b.moveSquare(50, 50);
        if (c.halve)
            for (auto& v : b.exposure) v = uint16_t(v / 2);
        EXPECT_EQ(b.run(c.strength), c.result) << c.name;
        EXPECT_TRUE(allZero(b.mwPreview)) << c.name;
        EXPECT_TRUE(allZero(b.mwFull)) << c.name;
    }
}

// A picture whose global de-ghost bitmap is 0 or 1 everywhere (a third dark,
// the rest bright), and a reference that differs from it in every 2 x 2 cell
// of a region in `differ` pixels and excludes the other ones.
struct Pattern {
    int w, h;
    std::vector<uint16_t> picture;
    std::vector<uint8_t> own, reference;
    std::vector<int16_t> mwPreview, mwFull;

    Pattern(int width, int height) : w(width), h(height)
    {
        std::vector<uint16_t> values(size_t(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) values[size_t(y) * w + x] = (x / 8 + y / 8) % 3 == 0 ? 8000 : 40000;
        picture = greyPicture(values);
        own.assign(values.size(), 9);
        MP_DeGhostBuildBitmap(picture.data(), own.data(), w, h, nullptr, nullptr);
        reference = own;
        mwPreview.assign(values.size(), 0);
        mwFull.assign(values.size() * 4, 0);
    }
    void mark(int x0, int y0, int x1, int y1, int differ)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const size_t i = size_t(y) * w + x;
                const int cell = (x & 1) + 2 * (y & 1);
                reference[i] = cell < differ ? uint8_t(1 - own[i]) : 2;
            }
    }
    int32_t run()
    {
        return MP_DeGhost(w, h, 2 * w, 2 * h, picture.data(), reference.data(), mwPreview.data(), mwFull.data(),
                          1.0f);
    }
};

TEST_F(DeGhost, MostlyExcludedBlocksAreNeverPainted)
{
    MP_UI_SetDeGhostLocalMTB(0);
    struct Case {
        int differ;  // of four pixels per cell; the rest excluded
        int result;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}};  // 75 % excluded; 50 %; 25 %
    for (const auto& c : cases) {
        Pattern p(64, 48);
        ASSERT_TRUE(std::none_of(p.own.begin(), p.own.end(), [](uint8_t v) { return v > 1; }));
        p.mark(0, 0, p.w, p.h, c.differ);
        EXPECT_EQ(p.run(), c.result) << c.differ;
        EXPECT_EQ(allZero(p.mwPreview), c.result == 0) << c.differ;
        EXPECT_EQ(allZero(p.mwFull), c.result == 0) << c.differ;
    }
}

TEST_F(DeGhost, BlockSizesFollowTheLocalMethod)
{
    // Two differing pixels within one 2 x 2 cell at strength 0.5 (threshold
    // 0.15): 2 of 16 are too few for a block of 4, half of a block of 2 is enough.
    struct Case {
        int method;
        int result;
    } cases[] = {{0, 0}, {2, 0}, {3, 1}, {9, 0}};
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 160);
    ASSERT_GT(photo.w, 0);
    for (const auto& c : cases) {
        MP_SetDeGhostLocalMethod(c.method);
        std::vector<uint8_t> reference(size_t(photo.w) * photo.h);
        MP_DeGhostBuildLocalBitmap(photo.rgb.data(), reference.data(), photo.w, photo.h, nullptr, nullptr);
        // The first aligned 2 x 2 cell near the middle without excluded pixels.
        size_t at = 0;
        for (int y = photo.h / 2; y < photo.h - 2 && !at; y += 2)
            for (int x = photo.w / 2; x < photo.w - 2 && !at; x += 2) {
                const size_t i = size_t(y) * photo.w + x;
                if (reference[i] < 2 && reference[i + 1] < 2 && reference[i + photo.w] < 2 &&
                    reference[i + photo.w + 1] < 2)
                    at = i;
            }
        ASSERT_NE(at, 0u) << c.method;
        reference[at] = uint8_t(1 - reference[at]);
        reference[at + 1] = uint8_t(1 - reference[at + 1]);
        std::vector<int16_t> mw(reference.size(), 0), full(reference.size() * 4, 0);
        EXPECT_EQ(MP_DeGhost(photo.w, photo.h, photo.w * 2, photo.h * 2, photo.rgb.data(), reference.data(),
                             mw.data(), full.data(), 0.5f),
                  c.result)
            << c.method;
        EXPECT_EQ(allZero(mw), c.result == 0) << c.method;
    }
}

TEST_F(DeGhost, PanoramaStrokesContinueAtTheOtherEdge)
{
    MP_UI_SetDeGhostLocalMTB(0);
    for (int panorama : {0, 1}) {
        MP_UI_SetSeriesPanoramaMode(panorama);
        Pattern p(200, 48);
        p.mark(0, 16, 16, 32, 2);
        ASSERT_EQ(p.run(), 1);
        EXPECT_LT(p.mwPreview[size_t(24) * p.w + 0], 0);
        EXPECT_LT(p.mwFull[size_t(48) * 2 * p.w + 0], 0);
        const int16_t rightPreview = p.mwPreview[size_t(24) * p.w + p.w - 1];
        const int16_t rightFull = p.mwFull[size_t(48) * 2 * p.w + 2 * p.w - 1];
        EXPECT_EQ(rightPreview < 0, panorama == 1) << rightPreview;
        EXPECT_EQ(rightFull < 0, panorama == 1) << rightFull;
        EXPECT_EQ(p.mwPreview[size_t(24) * p.w + p.w / 2], 0);  // the middle stays untouched
    }
}

TEST_F(DeGhost, NoFullSizeStrokesWithoutAScalingFactor)
{
    MP_UI_SetDeGhostLocalMTB(0);
    MP_UI_SetPreviewScalingFactor(0.0f);
    Pattern p(64, 48);
    p.mark(0, 0, 32, 32, 2);
    EXPECT_EQ(p.run(), 1);
    EXPECT_FALSE(allZero(p.mwPreview));
    EXPECT_TRUE(allZero(p.mwFull));
}

TEST_F(DeGhost, LogLineAlsoWhenItStopsEarly)
{
    MP_UI_SetLogOutput(0);  // printed whatever the log flag
    MP_UI_SetDeGhostLocalMTB(0);
    const std::vector<uint16_t> black(size_t(40) * 30 * 3, 0);
    const std::vector<uint8_t> reference(size_t(40) * 30, 1);
    std::vector<int16_t> mw(size_t(40) * 30, 0), full(size_t(40) * 30 * 4, 0);
    testing::internal::CaptureStdout();
    const int32_t result = MP_DeGhost(40, 30, 80, 60, black.data(), reference.data(), mw.data(), full.data(), 1.0f);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "DeGhost MinError: 0.080000 - mtb45: 0.000000 / mtb55: 1.000000 \r\n");
    EXPECT_TRUE(allZero(mw));

    MP_UI_SetDeGhostLocalMTB(1);
    Bracket b(200);
    testing::internal::CaptureStdout();
    b.run(0.5f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "DeGhost MinError: 0.150000 - mtb45: 0.450000 / mtb55: 0.550000 \r\n");
    MP_UI_SetLogOutput(1);
}

}  // namespace

}  // namespace hdr_deghost_test
