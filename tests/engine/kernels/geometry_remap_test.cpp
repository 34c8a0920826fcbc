// Remap kernels: polar turns against index flips of a smooth ramp, the
// lens kernels at rest and in both directions, the black outside the
// picture, in-place calls, degenerate sizes and positions far outside, and
// photos through the kernels.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <utility>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_geometry_remap.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace geometry_remap_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// A ramp that rises by `dx` per column and `dy` per row.
std::vector<uint16_t> ramp(int w, int h, int dx = 400, int dy = 150)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) v[(size_t(y) * w + x) * 3 + c] = uint16_t(1000 + dx * x + dy * y + 97 * c);
    return v;
}

std::unique_ptr<Params> record(int layerRow)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->previewscalingfactor = 1.0f;
    for (int r = 0; r < 4; ++r) p->p[r][0] = 0.5f;
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

class GeometryRemap : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_InitValues(4); }
};

TEST_F(GeometryRemap, RotateByHalfATurnIsTheIndexFlipUpToTheSlightMagnification)
{
    constexpr int W = 64, H = 40;
    auto src = ramp(W, H);
    std::vector<uint16_t> dst(src.size(), 1);
    for (float twistPreview : {1.0f, 0.0f}) {  // a fresh record's factor 0 counts as 1
        auto p = record(4);
        p->p[0][0] = 0.0f;
        p->p[2][0] = 0.0f;
        p->previewscalingfactor = twistPreview;
        p->p[3][0] = float(W - 1) / (2.0f * W);  // the centre of the pixel grid
        p->p[3][1] = float(H - 1) / (2.0f * H);
        ASSERT_EQ(MP_calcPixelRotate(W, H, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        int worst = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const int flipped = src[(size_t(H - 1 - y) * W + (W - 1 - x)) * 3 + c];
                    worst = std::max(worst, std::abs(int(dst[(size_t(y) * W + x) * 3 + c]) - flipped));
                }
        // 0.05 % of the way from the centre: under 0.02 pixel, times 400 a column.
        EXPECT_LE(worst, 12) << "preview factor " << twistPreview;
    }
}

TEST_F(GeometryRemap, LevelHorizonIsASlightZoomAndTwirlTurnsOnlyInsideItsCircle)
{
    constexpr int W = 60, H = 50;
    auto src = ramp(W, H);
    auto horizon = record(3);
    horizon->p[1][0] = 0.0f;
    horizon->p[2][1] = 0.5f;
    std::vector<uint16_t> level(src.size()), twirl(src.size()), pinpoint(src.size());
    ASSERT_EQ(MP_calcPixelHorizon(W, H, src.data(), level.data(), 6, 6, horizon.get()), MP_SUCCESS);
    // The level horizon magnifies by 1/0.9995 only: close to the source.
    EXPECT_LE(kerneltest::maxDiff(level, src), 12);

    // A larger picture: the turn is 0.005 rad a pixel at most.
    constexpr int TW = 400, TH = 400;
    src = ramp(TW, TH, 100, 60);
    twirl.resize(src.size());
    pinpoint.resize(src.size());
    auto tw = record(4);
    tw->p[1][0] = 0.0f;  // strongest twist
    tw->p[2][0] = 0.0f;
    tw->p[3][0] = tw->p[3][1] = 0.5f;
    tw->p[0][0] = 0.0f;  // a whirl of a fraction of a pixel
    ASSERT_EQ(MP_calcPixelTwirl(TW, TH, src.data(), pinpoint.data(), 6, 6, tw.get()), MP_SUCCESS);
    tw->p[0][0] = 0.4f;  // radius 0.2005 x 400 = 80 pixels
    ASSERT_EQ(MP_calcPixelTwirl(TW, TH, src.data(), twirl.data(), 6, 6, tw.get()), MP_SUCCESS);
    EXPECT_LE(kerneltest::maxDiff(pinpoint, src), 30);
    int changedInside = 0;
    for (int y = 0; y < TH; ++y)
        for (int x = 0; x < TW; ++x) {
            const float d = std::hypot(float(x) - 200.0f, float(y) - 200.0f);
            const size_t i = (size_t(y) * TW + x) * 3;
            if (d >= 80.5f) {
                for (int c = 0; c < 3; ++c) ASSERT_EQ(twirl[i + c], pinpoint[i + c]) << x << "," << y;
            } else if (d > 15.0f && d < 60.0f && std::abs(int(twirl[i]) - int(pinpoint[i])) > 100) {
                ++changedInside;
            }
        }
    EXPECT_GT(changedInside, 2000) << "the whirl left its circle unturned";
}

TEST_F(GeometryRemap, CornersTurnedOutOfThePictureDarkenWithTheOpacity)
{
    constexpr int W = 40, H = 40;
    const std::vector<uint16_t> src(size_t(W) * H * 3, 40000);
    std::vector<uint16_t> full(src.size()), half(src.size());
    auto p = record(4);
    p->p[0][0] = 0.375f;  // an eighth of a turn
    ASSERT_EQ(MP_calcPixelRotate(W, H, const_cast<uint16_t*>(src.data()), full.data(), 6, 6, p.get()), 0);
    p->p[4][1] = 50.0f;
    ASSERT_EQ(MP_calcPixelRotate(W, H, const_cast<uint16_t*>(src.data()), half.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(full[0], 0);
    EXPECT_NEAR(half[0], 20000, 2);
    const size_t mid = (size_t(H / 2) * W + W / 2) * 3;
    EXPECT_NEAR(full[mid], 40000, 1);
    EXPECT_NEAR(half[mid], 40000, 2);
}

TEST_F(GeometryRemap, LensCorrectionAtRestKeepsThePictureButBlackensTheLastRowAndColumn)
{
    constexpr int W = 33, H = 21;
    const auto src = testutil::MakeRGB48(W, H, 9);
    std::vector<uint16_t> dst(src.size(), 5);
    for (float cx : {0.5f, 0.1f}) {  // the optical centre does not matter at rest
        auto p = record(2);
        p->p[1][0] = cx;
        p->p[1][1] = 0.5f;
        ASSERT_EQ(MP_calcPixelLensCorrection(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * W + x) * 3 + c;
                    ASSERT_EQ(dst[i], (x == W - 1 || y == H - 1) ? 0 : src[i]) << x << "," << y;
                }
    }
}

TEST_F(GeometryRemap, LensCorrectionBendsBarrelAndPincushionOppositeWays)
{
    constexpr int W = 80, H = 60;
    auto src = ramp(W, H, 300, 200);
    // Column 70 of the middle row: the high end of the slider shows content
    // from nearer the middle there, the low end from further out.
    auto at = [&](float slider) {
        std::vector<uint16_t> dst(src.size());
        auto p = record(2);
        p->p[0][0] = slider;
        p->p[1][0] = p->p[1][1] = 0.5f;
        EXPECT_EQ(MP_calcPixelLensCorrection(W, H, src.data(), dst.data(), 6, 6, p.get()), 0);
        return int(dst[(size_t(30) * W + 70) * 3]);
    };
    const int rest = at(0.5f);
    EXPECT_EQ(rest, src[(size_t(30) * W + 70) * 3]);
    EXPECT_LT(at(0.8f), rest);
    EXPECT_GT(at(0.2f), rest);
}

TEST_F(GeometryRemap, ChromaticMoveFringesOnlyWhenTheShiftsDiffer)
{
    constexpr int W = 64, H = 48;
    std::vector<uint16_t> grey(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) grey[(size_t(y) * W + x) * 3 + c] = uint16_t(500 * x + 300 * y);
    auto fringe = [&](float r, float g, float b) {
        std::vector<uint16_t> dst(grey.size());
        auto p = record(5);
        p->p[0][0] = 1.0f;
        p->p[1][0] = r;
        p->p[2][0] = g;
        p->p[3][0] = b;
        p->p[4][0] = p->p[4][1] = 0.5f;
        EXPECT_EQ(MP_calcPixelChromaticMove(W, H, grey.data(), dst.data(), 6, 6, p.get()), 0);
        int worst = 0;
        for (size_t i = 0; i < dst.size(); i += 3) worst = std::max(worst, std::abs(int(dst[i]) - int(dst[i + 1])));
        // The red channel at the right edge: drawn in less, so from further out.
        const size_t edge = (size_t(24) * W + 60) * 3;
        return std::pair<int, int>(worst, int(dst[edge]) - int(dst[edge + 1]));
    };
    EXPECT_EQ(fringe(0.3f, 0.3f, 0.3f).first, 0);
    const auto holga = fringe(1.0f, 0.0f, 0.0f);
    EXPECT_GT(holga.first, 100);
    EXPECT_GT(holga.second, 0);
}

// Wave record: both wave sliders, a rising brightening curve in row 5.
std::unique_ptr<Params> wave(float anim)
{
    auto p = record(6);
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->p[0][0] = p->p[1][0] = 0.6f;
    p->p[2][0] = p->p[3][0] = 0.4f;
    p->p[4][0] = 0.1f;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = 0.2f * float(i);
    }
    p->anim_count = anim;
    return p;
}

TEST_F(GeometryRemap, WaveWorkersAgreeWithoutAnimationAndFollowTheirOwnPhasesWithIt)
{
    constexpr int W = 90, H = 70;
    const auto src = testutil::MakeRGB48(W, H, 4);
    auto run = [&](float anim, bool finishing) {
        auto p = wave(anim);
        if (finishing) {  // one additive set far larger than the picture
            const float set[8] = {1.0f, 3.0f, 3.0f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
            std::copy(set, set + 8, p->p[7]);
        }
        std::vector<uint16_t> dst(src.size());
        EXPECT_EQ(MP_calcPixelWaveDistort(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        return dst;
    };
    const auto still = run(0.0f, false);
    EXPECT_GT(kerneltest::maxDiff(still, src), 1000) << "no wave";
    EXPECT_LE(kerneltest::maxDiff(run(0.0f, true), still), 1);
    const auto moving = run(7.0f, false);
    EXPECT_GT(kerneltest::maxDiff(moving, still), 1000) << "the animation counter does not move the waves";
    EXPECT_GT(kerneltest::maxDiff(run(7.0f, true), moving), 1) << "the two workers share their phases";
}

// Every pixel a different colour, so a value tells where it came from.
std::vector<uint16_t> coded(int w, int h)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = &v[(size_t(y) * w + x) * 3];
            px[0] = uint16_t(x);
            px[1] = uint16_t(y);
            px[2] = uint16_t(x * 7 + y);
        }
    return v;
}

std::unique_ptr<Params> dissolve(float radius, float chance, float smooth)
{
    auto p = record(3);
    p->p[0][0] = radius;
    p->p[1][0] = chance;
    p->p[2][0] = smooth;
    return p;
}

TEST_F(GeometryRemap, OneDissolveStepTakesEveryPixelFromAtMostThreeAway)
{
    constexpr int W = 50, H = 23;  // fewer rows than some bands need: empty bands
    const auto src = coded(W, H);
    for (int h : {H, 7}) {
        std::vector<uint16_t> dst(size_t(W) * h * 3, 9999);
        ASSERT_EQ(MP_calcPixelDissolve(W, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                       dissolve(0.0f, 0.3f, 0.0f).get()),
                  0);
        int moved = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t* px = &dst[(size_t(y) * W + x) * 3];
                const int sx = px[0], sy = px[1];
                ASSERT_LE(std::abs(sx - x), 3) << x << "," << y;
                ASSERT_LE(std::abs(sy - y), 3) << x << "," << y;
                ASSERT_LT(sy, h);
                ASSERT_EQ(px[2], uint16_t(sx * 7 + sy)) << "channels of one pixel came from different places";
                moved += (sx != x || sy != y);
            }
        EXPECT_GT(moved, W * h / 2);
    }
    // Full smoothing keeps a quarter of the unmoved pixel.
    std::vector<uint16_t> grey(size_t(W) * H * 3), dst(grey.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) grey[(size_t(y) * W + x) * 3 + c] = uint16_t(x * 1000);
    ASSERT_EQ(MP_calcPixelDissolve(W, H, grey.data(), dst.data(), 6, 6, dissolve(0.0f, 0.0f, 1.0f).get()), 0);
    for (int x = 0; x < W; ++x) {
        const int v = dst[(size_t(5) * W + x) * 3];
        const int own = x * 1000;
        bool found = false;
        for (int d = -3; d <= 3; ++d) {
            const int moved = std::clamp(x + d, 0, W - 1) * 1000;
            found |= v == (moved * 192 + own * 64) >> 8;
        }
        EXPECT_TRUE(found) << x << ": " << v;
    }
}

TEST_F(GeometryRemap, DissolveRepeatsForAnyThreadCountAndChangesWithTheFrame)
{
    constexpr int W = 61, H = 77;
    const auto src = testutil::MakeRGB48(W, H, 8);
    MP_UI_SetVideoFPS(25.0f);
    auto run = [&](int threads, int frame) {
        MP_InitValues(threads);
        MP_UI_SetVideoFPS(25.0f);
        MP_UI_SetFrameNr(frame);
        std::vector<uint16_t> dst(src.size());
        EXPECT_EQ(MP_calcPixelDissolve(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                       dissolve(0.1f, 0.5f, 0.25f).get()),
                  0);
        return dst;
    };
    const auto one = run(1, 3);
    EXPECT_EQ(run(16, 3), one);
    EXPECT_EQ(run(4, 3), one);
    EXPECT_NE(run(4, 4), one);
    EXPECT_NE(run(4, 0), one);
    MP_UI_SetFrameNr(0);
}

TEST_F(GeometryRemap, AnAbortedDissolveLeavesTheDestination)
{
    constexpr int W = 30, H = 20;
    const auto src = testutil::MakeRGB48(W, H, 2);
    for (float opacity : {100.0f, 50.0f}) {
        auto p = dissolve(0.5f, 0.5f, 0.0f);
        p->p[3][1] = opacity;
        std::vector<uint16_t> dst(src.size(), 4321);
        MP_UI_SetAbort(1);
        EXPECT_EQ(MP_calcPixelDissolve(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        MP_UI_SetAbort(0);
        EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 4321));
    }
}

TEST_F(GeometryRemap, PlanarRemapsAtRestAreTheIdentity)
{
    constexpr int W = 41, H = 26;
    const auto src = testutil::MakeRGB48(W, H, 12);
    struct Case {
        const char* name;
        Kernel run;
        int layerRow;
    };
    const Case cases[] = {{"Trapez", MP_calcPixelTrapez, 4},       {"Perspective", MP_calcPixelPerspective, 4},
                          {"Scissor", MP_calcPixelScissor, 4},     {"Stretch", MP_calcPixelStretch, 4},
                          {"Offset", MP_calcPixelOffset, 2}};
    for (const Case& k : cases) {
        auto p = record(k.layerRow);
        if (k.run != MP_calcPixelTrapez && k.run != MP_calcPixelOffset) {  // magnification 0, centre
            p->p[2][0] = 0.0f;
            p->p[3][0] = p->p[3][1] = 0.5f;
        }
        std::vector<uint16_t> dst(src.size(), 3);
        ASSERT_EQ(k.run(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0) << k.name;
        EXPECT_EQ(dst, src) << k.name;
    }
}

TEST_F(GeometryRemap, OffsetByHalfAWidthSwapsTheHalvesWhateverTheTurns)
{
    constexpr int W = 48, H = 10;
    const auto src = coded(W, H);
    std::vector<uint16_t> swapped(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                swapped[(size_t(y) * W + x) * 3 + c] = src[(size_t(y) * W + (x + W / 2) % W) * 3 + c];
    for (float p0 : {0.0f, -3.0f, 2.0f}) {  // half a width, and that plus whole turns either way
        auto p = record(2);
        p->p[0][0] = p0;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(MP_calcPixelOffset(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        EXPECT_EQ(dst, swapped) << p0;
    }
}

TEST_F(GeometryRemap, AddFrameShrinksIntoABlackFrameOrOnlyMagnifiesSlightly)
{
    constexpr int W = 40, H = 30;
    const std::vector<uint16_t> src(size_t(W) * H * 3, 50000);
    auto frame = [&](float size) {
        auto p = record(2);
        p->p[0][0] = size;
        p->p[1][0] = p->p[1][1] = 0.5f;
        std::vector<uint16_t> dst(src.size(), 1);
        EXPECT_EQ(MP_calcPixelAddFrame(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        int black = 0;
        for (size_t i = 0; i < dst.size(); i += 3) black += dst[i] == 0;
        return std::pair<int, std::vector<uint16_t>>(black, dst);
    };
    EXPECT_EQ(frame(1.0f).first, 0);
    const auto half = frame(0.0f);
    // About a quarter of the area keeps the picture.
    EXPECT_NEAR(double(W * H - half.first) / double(W * H), 0.25, 0.05);
    EXPECT_EQ(half.second[(size_t(15) * W + 20) * 3], 50000);
    EXPECT_EQ(half.second[(size_t(2) * W + 2) * 3], 0);
}

TEST_F(GeometryRemap, MagnetWithoutStrengthOrRadiusIsAPureScale)
{
    constexpr int W = 52, H = 38;
    const auto src = testutil::MakeRGB48(W, H, 6);
    auto stretch = record(4);
    stretch->p[2][0] = 0.4f;
    stretch->p[3][0] = 0.4f;
    stretch->p[3][1] = 0.6f;
    std::vector<uint16_t> scaled(src.size());
    ASSERT_EQ(MP_calcPixelStretch(W, H, const_cast<uint16_t*>(src.data()), scaled.data(), 6, 6, stretch.get()), 0);
    const float cases[][2] = {{0.5f, 0.4f}, {0.9f, 0.0f}};  // strength 0; radius 0
    for (const auto& c : cases) {
        auto p = record(4);
        p->p[0][0] = c[0];
        p->p[1][0] = c[1];
        p->p[2][0] = 0.4f;
        p->p[3][0] = 0.4f;
        p->p[3][1] = 0.6f;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(MP_calcPixelMagnet(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        EXPECT_EQ(dst, scaled) << c[0] << " " << c[1];
    }
    // With strength the ring moves.
    auto p = record(4);
    p->p[0][0] = 1.0f;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.4f;
    p->p[3][0] = 0.4f;
    p->p[3][1] = 0.6f;
    std::vector<uint16_t> dst(src.size());
    ASSERT_EQ(MP_calcPixelMagnet(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
    EXPECT_NE(dst, scaled);
}

TEST_F(GeometryRemap, AirbagAtItsLowestSettingsKeepsThePicture)
{
    constexpr int W = 64, H = 48;
    auto src = ramp(W, H, 300, 200);
    auto p = record(3);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.0f;
    p->p[2][0] = p->p[2][1] = 0.5f;
    std::vector<uint16_t> dst(src.size());
    ASSERT_EQ(MP_calcPixelAirbag(W, H, src.data(), dst.data(), 6, 6, p.get()), 0);
    // The table steps by 2/65535 of the picture and the divisor carries 0.0001.
    EXPECT_LE(kerneltest::maxDiff(dst, src), 300);
    p->p[0][0] = 1.0f;  // e = 1.5: the middle swells
    ASSERT_EQ(MP_calcPixelAirbag(W, H, src.data(), dst.data(), 6, 6, p.get()), 0);
    EXPECT_GT(kerneltest::maxDiff(dst, src), 1000);
}

TEST_F(GeometryRemap, GlassNeedsAnRGB48StructureAndWithoutStrengthKeepsThePicture)
{
    constexpr int W = 40, H = 30;
    const auto src = testutil::MakeRGB48(W, H, 13);
    const std::vector<uint16_t> before(src.size(), 777);
    auto p = record(3);
    p->p[1][0] = 0.0f;
    MP_FreeTextureSlot(kGlassTextureSlot);
    std::vector<uint16_t> dst = before;
    EXPECT_EQ(MP_calcPixelGlasStruct(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), -1);
    EXPECT_EQ(dst, before);
    ASSERT_EQ(MP_AllocTextureSlot(kGlassTextureSlot, 8, 8, 3, 0), MP_SUCCESS);  // 8-bit: not usable
    EXPECT_EQ(MP_calcPixelGlasStruct(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), -1);
    EXPECT_EQ(dst, before);

    const auto relief = testutil::MakeRGB48(16, 16, 21);
    ASSERT_EQ(MP_AllocTextureSlot(kGlassTextureSlot, 16, 16, 6, 0), MP_SUCCESS);
    std::copy(relief.begin(), relief.end(), static_cast<uint16_t*>(MP_GetTextureSlotData(kGlassTextureSlot)));
    ASSERT_EQ(MP_calcPixelGlasStruct(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
    EXPECT_LE(kerneltest::maxDiff(dst, src), 1);
    p->p[1][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelGlasStruct(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
    EXPECT_GT(kerneltest::maxDiff(dst, src), 1000);
    MP_FreeTextureSlot(kGlassTextureSlot);
}

TEST_F(GeometryRemap, MirrorsCopyOneSideOntoTheOther)
{
    constexpr int W = 31, H = 17;  // odd: the line is the middle column (row)
    const auto src = testutil::MakeRGB48(W, H, 14);
    for (bool horizontal : {true, false}) {
        auto p = record(2);
        p->p[0][0] = 0.0f;  // full strength onto the left (upper) side
        p->p[1][0] = horizontal ? 15.5f / W : 0.5f;
        p->p[1][1] = horizontal ? 0.5f : 8.5f / H;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ((horizontal ? MP_calcPixelHorMirror : MP_calcPixelVerMirror)(
                      W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
                  0);
        const int line = horizontal ? 15 : 8;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int pos = horizontal ? x : y;
                const int px = horizontal && pos < line ? 2 * line - x : x;
                const int py = !horizontal && pos < line ? 2 * line - y : y;
                for (int c = 0; c < 3; ++c)
                    ASSERT_LE(std::abs(int(dst[(size_t(y) * W + x) * 3 + c]) - int(src[(size_t(py) * W + px) * 3 + c])),
                              1)
                        << (horizontal ? "hor " : "ver ") << x << "," << y;
            }
    }
}

struct Remap {
    const char* name;
    Kernel run;
    int layerRow;
    int centreRow;
    bool polar;  // a centre far away leaves nothing of the picture
};

const Remap kRemaps[] = {
    {"Rotate", MP_calcPixelRotate, 4, 3, true},
    {"Horizon", MP_calcPixelHorizon, 3, 2, true},
    {"Twirl", MP_calcPixelTwirl, 4, 3, true},
    {"LensCorrection", MP_calcPixelLensCorrection, 2, 1, false},
    {"ChromaticMove", MP_calcPixelChromaticMove, 5, 4, false},
    {"WaveDistort", MP_calcPixelWaveDistort, 6, -1, false},
    {"Dissolve", MP_calcPixelDissolve, 3, -1, false},
    {"Trapez", MP_calcPixelTrapez, 4, -1, false},
    {"Perspective", MP_calcPixelPerspective, 4, 3, true},
    {"Scissor", MP_calcPixelScissor, 4, 3, false},
    {"Stretch", MP_calcPixelStretch, 4, 3, true},
    {"AddFrame", MP_calcPixelAddFrame, 2, 1, true},
    {"Offset", MP_calcPixelOffset, 2, -1, false},
    {"Magnet", MP_calcPixelMagnet, 4, 3, false},
    {"Airbag", MP_calcPixelAirbag, 3, 2, true},
    {"HorMirror", MP_calcPixelHorMirror, 2, 1, false},
    {"VerMirror", MP_calcPixelVerMirror, 2, 1, false},
    {"Kaleidoskop", MP_calcPixelKaleidoskop, 5, 4, false},
};

TEST_F(GeometryRemap, InPlaceCallsGiveTheBytesOfTwoBuffers)
{
    constexpr int W = 37, H = 29;
    const auto src = testutil::MakeRGB48(W, H, 5);
    for (const Remap& k : kRemaps) {
        for (float opacity : {100.0f, 70.0f}) {
            auto p = record(k.layerRow);
            p->p[0][0] = 0.3f;
            p->p[1][0] = 0.7f;
            p->p[k.layerRow][1] = opacity;
            std::vector<uint16_t> two(src.size()), one = src;
            ASSERT_EQ(k.run(W, H, const_cast<uint16_t*>(src.data()), two.data(), 6, 6, p.get()), 0);
            ASSERT_EQ(k.run(W, H, one.data(), one.data(), 6, 6, p.get()), 0);
            EXPECT_EQ(one, two) << k.name << " opacity " << opacity;
        }
    }
}

TEST_F(GeometryRemap, ThinPicturesAndCentresFarOutsideStayInside)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const int sizes[][2] = {{1, 1}, {1, 9}, {9, 1}, {16, 12}};
    const float centres[][2] = {{0.5f, 0.5f}, {1e9f, -1e9f}, {nan, 0.5f}, {inf, -inf}};
    for (const Remap& k : kRemaps)
        for (const auto& s : sizes)
            for (const auto& c : centres)
                for (float twist : {0.5f, 0.0f, nan}) {
                    const auto src = testutil::MakeRGB48(s[0], s[1], 3);
                    std::vector<uint16_t> dst(src.size(), 7);
                    auto p = record(k.layerRow);
                    p->p[1][0] = twist;
                    if (k.centreRow >= 0) {
                        p->p[k.centreRow][0] = c[0];
                        p->p[k.centreRow][1] = c[1];
                    } else {
                        p->anim_count = c[0];
                    }
                    ASSERT_EQ(k.run(s[0], s[1], const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0)
                        << k.name;
                    if (k.polar && (!std::isfinite(c[0]) || std::fabs(c[0]) > 1e6f)) {
                        // Nothing of the picture is near such a centre: all black.
                        EXPECT_EQ(dst, std::vector<uint16_t>(src.size(), 0)) << k.name << " " << s[0] << "x" << s[1];
                    }
                }
}

TEST_F(GeometryRemap, SameBytesForOneAndManyThreads)
{
    constexpr int W = 70, H = 300;
    const auto src = testutil::MakeRGB48(W, H, 11);
    for (const Remap& k : kRemaps) {
        auto p = record(k.layerRow);
        p->p[0][0] = 0.2f;
        p->p[1][0] = 0.8f;
        std::vector<uint16_t> one(src.size()), many(src.size());
        MP_InitValues(1);
        ASSERT_EQ(k.run(W, H, const_cast<uint16_t*>(src.data()), one.data(), 6, 6, p.get()), 0);
        MP_InitValues(4);
        ASSERT_EQ(k.run(W, H, const_cast<uint16_t*>(src.data()), many.data(), 6, 6, p.get()), 0);
        EXPECT_EQ(one, many) << k.name;
    }
}

// Segments, twist and contrast; centre in the middle, no zoom.
std::unique_ptr<Params> kaleidoskop(float segments, float twist, float contrast)
{
    auto p = record(5);
    p->p[0][0] = segments;
    p->p[1][0] = twist;
    p->p[2][0] = 0.0f;
    p->p[3][0] = contrast;
    p->p[4][0] = p->p[4][1] = 0.5f;
    return p;
}

TEST_F(GeometryRemap, KaleidoskopOfAUniformPictureIsTheContrastLevel)
{
    constexpr int W = 23, H = 17;
    for (uint16_t v : {uint16_t(0), uint16_t(9000), uint16_t(32768), uint16_t(50000), uint16_t(65535)})
        for (float contrast : {0.0f, 0.5f, 1.0f})
            for (float segments : {0.0f, 0.5f, 1.0f}) {
                SCOPED_TRACE(testing::Message() << v << " contrast " << contrast << " segments " << segments);
                const std::vector<uint16_t> src(size_t(W) * H * 3, v);
                std::vector<uint16_t> dst(src.size());
                auto p = kaleidoskop(segments, 0.3f, contrast);
                ASSERT_EQ(MP_calcPixelKaleidoskop(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
                          0);
                // The level table of the stretch, written from its formula.
                const float s = 0.01f + 0.99f * contrast;
                const float black = 0.45f * s, white = 1.0f - 0.45f * s;
                const float t = std::clamp((float(v) * 1.5259022e-5f - black) * (1.0f / (white - black)), 0.0f, 1.0f);
                const auto want = uint16_t(int32_t(t * 65535.0f));
                for (uint16_t d : dst) ASSERT_EQ(d, want);
            }
}

TEST_F(GeometryRemap, KaleidoskopRepeatsItselfAfterOneSegment)
{
    // Four segments without twist or zoom: a quarter turn about the centre
    // maps the pattern onto itself, up to the bilinear steps.
    constexpr int N = 64;
    const auto src = ramp(N, N, 700, 300);
    std::vector<uint16_t> dst(src.size());
    auto p = kaleidoskop(1.0f / 13.0f, 0.5f, 0.0f);
    ASSERT_EQ(MP_calcPixelKaleidoskop(N, N, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
    int worst = 0;
    for (int y = 8; y < N - 8; ++y)
        for (int x = 8; x < N - 8; ++x) {
            const int rx = N / 2 - (y - N / 2), ry = N / 2 + (x - N / 2);
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::abs(int(dst[(size_t(y) * N + x) * 3 + c]) -
                                                 int(dst[(size_t(ry) * N + rx) * 3 + c])));
        }
    EXPECT_LT(worst, 1200);
    EXPECT_NE(dst, src);
}

TEST_F(GeometryRemap, KaleidoskopSlidersOutsideTheirRangeAndPreviewFactors)
{
    constexpr int W = 40, H = 30;
    const auto src = testutil::MakeRGB48(W, H, 4);
    auto run = [&](float segments, float preview) {
        auto p = kaleidoskop(segments, 0.2f, 0.4f);
        p->previewscalingfactor = preview;
        std::vector<uint16_t> dst(src.size());
        EXPECT_EQ(MP_calcPixelKaleidoskop(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        return dst;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto three = run(0.0f, 1.0f), sixteen = run(1.0f, 1.0f);
    EXPECT_NE(three, sixteen);
    for (float below : {-3.0f, nan}) EXPECT_EQ(run(below, 1.0f), three) << below;
    EXPECT_EQ(run(9.0f, 1.0f), sixteen);
    for (float preview : {0.0f, -2.0f, nan, std::numeric_limits<float>::infinity()})
        EXPECT_EQ(run(0.0f, preview), three) << preview;
    EXPECT_NE(run(0.0f, 0.5f), three) << "a real preview factor scales the twist";
}

void abortOnReport(int32_t, float) { MP_UI_SetAbort(1); }

TEST_F(GeometryRemap, AnAbortedKaleidoskopLeavesTheDestination)
{
    constexpr int W = 40, H = 300;
    const auto src = testutil::MakeRGB48(W, H, 6);
    const std::vector<uint16_t> before(src.size(), 999);
    for (float opacity : {100.0f, 50.0f}) {
        auto p = kaleidoskop(0.5f, 0.4f, 0.5f);
        p->p[5][1] = opacity;
        std::vector<uint16_t> dst = before;
        const MP_ProgressSink sink{abortOnReport, nullptr};
        MP_SetProgressSink(&sink);
        g_kernelProgressStep = 0;
        EXPECT_EQ(MP_calcPixelKaleidoskop(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        MP_SetProgressSink(nullptr);
        MP_UI_SetAbort(0);
        EXPECT_EQ(dst, before) << opacity;
    }
}

TEST_F(GeometryRemap, PhotoThroughTheRemaps)
{
    int w = 0, h = 0;
    auto photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/GreenMeadow.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    std::vector<uint16_t> out(photo.size());
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    auto lens = record(2);
    lens->p[0][0] = 0.15f;
    lens->p[1][0] = lens->p[1][1] = 0.5f;
    ASSERT_EQ(MP_calcPixelLensCorrection(w, h, photo.data(), out.data(), 6, 6, lens.get()), 0);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/geometry_lenscorrection.png", out, w, h));
    ASSERT_EQ(MP_calcPixelWaveDistort(w, h, photo.data(), out.data(), 6, 6, wave(0.0f).get()), 0);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/geometry_wavedistort.png", out, w, h));
    ASSERT_EQ(MP_calcPixelDissolve(w, h, photo.data(), out.data(), 6, 6, dissolve(0.3f, 0.5f, 0.25f).get()), 0);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/geometry_dissolve.png", out, w, h));
    auto p = record(4);
    p->p[0][0] = 0.45f;  // 18 degrees
    p->p[1][0] = 0.499f;
    p->p[2][0] = 0.2f;
    ASSERT_EQ(MP_calcPixelRotate(w, h, photo.data(), out.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(out[0], 0);  // a corner turned in from outside
    EXPECT_TRUE(kerneltest::savePNG(dir + "/geometry_rotate.png", out, w, h));
    auto k = kaleidoskop(0.25f, 0.45f, 0.3f);
    k->p[4][0] = 0.45f;
    k->p[4][1] = 0.55f;
    ASSERT_EQ(MP_calcPixelKaleidoskop(w, h, photo.data(), out.data(), 6, 6, k.get()), 0);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/geometry_kaleidoskop.png", out, w, h));
}

}  // namespace

}  // namespace geometry_remap_test
