// Metal, wave and puzzle: the relief's light and height terms, wave's frame
// time and puzzle's shading table and repeat.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/mp_buffers.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/structure/surface_test_util.h"

namespace relief_kernels_test {

namespace {

using namespace surfacetest;

class ReliefKernels : public Fixture {};

constexpr uint16_t kGrey128 = 128 << 8;

TEST_F(ReliefKernels, MetalWithoutStrengthStoresTheSource)
{
    constexpr int W = 41, H = 23;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 17);
    const Key& k = keyOf(MP_calcPixelStructureMetal);
    auto p = params(k);
    p->p[2][0] = 0.0f;
    p->p[3][0] = 1.0f;  // a displacement length, multiplied by k = 0
    const std::vector<uint16_t> out = run(k, src, W, H, *p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], stored(float(src[i]) * kUnit)) << i;
}

TEST_F(ReliefKernels, MetalOnAFlatReliefBrightensByTheLightTerm)
{
    const Key& k = keyOf(MP_calcPixelStructureMetal);
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, 8, 8, texturetest::flat(kGrey128, kGrey128, kGrey128)));
    constexpr int W = 24, H = 16;
    const std::vector<uint16_t> src = flat(W, H, 26000, 26000, 26000);
    for (float strength : {0.25f, 0.5f, 1.0f}) {
        auto p = params(k);
        p->p[2][0] = strength;
        p->p[4][0] = p->p[4][1] = 0.5f;  // light in the middle
        const std::vector<uint16_t> out = run(k, src, W, H, *p);
        const float gain = std::sqrt(strength) - 0.4f * strength;  // 0.6 at full strength
        EXPECT_NEAR(at(out, W, 12, 8)[1], 26000.0f * (1.0f + gain), 30.0f) << strength;
    }
}

TEST_F(ReliefKernels, SlopesFacingTheLightAreBrighter)
{
    // Red 160 gives the slope nx = -2 everywhere.
    const Key& k = keyOf(MP_calcPixelStructureMetal);
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, 8, 8, texturetest::flat(160 << 8, kGrey128, kGrey128)));
    constexpr int W = 24, H = 16;
    const std::vector<uint16_t> src = flat(W, H, 20000, 20000, 20000);
    auto lightAt = [&](float lx) {
        auto p = params(k);
        p->p[2][0] = 1.0f;
        p->p[3][0] = 0.0f;
        p->p[4][0] = lx;
        p->p[4][1] = 0.5f;
        return at(run(k, src, W, H, *p), W, 12, 8)[0];
    };
    const uint16_t facing = lightAt(0.0f), away = lightAt(1.0f);
    // Facing: cos = 2 / sqrt(5 x 1.25) = 0.8; away: the dot product is 0.
    EXPECT_NEAR(facing, 20000.0f * (0.6f + 0.64f), 40.0f);
    EXPECT_NEAR(away, 20000.0f * 0.6f, 40.0f);
}

TEST_F(ReliefKernels, WaveFollowsTheFrameTimeAndStaysFiniteBelowZero)
{
    const Key& k = keyOf(MP_calcPixelStructureWave);
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, 8, 8, texturetest::flat(kGrey128, kGrey128, kGrey128)));
    constexpr int W = 24, H = 16;
    const float s = 20000.0f * kUnit;
    const std::vector<uint16_t> src = flat(W, H, 20000, 20000, 20000);
    const float h = s * 3.0f * 0.33333f * 2.0f - 1.0f;  // height from the source
    auto expected = [&](float kk) {
        const float root = std::sqrt(std::max(kk, 0.0f));
        const float g = h * root;
        const float f = h * kk + (1.0f - kk) + std::sqrt(std::max(kk, 0.0f) / 0.4f);  // L = 1
        return ((1.0f - g) * s + g) * f * 65535.0f;
    };
    struct Case {
        int frame;
        float fps;
        float strength;
        float k;
    };
    // 150 frames at 31 fps: 0.31 pi tau = 1.5 pi, the sine at -1.
    const Case cases[] = {{0, 25.0f, 0.5f, 0.2f}, {0, 25.0f, 0.0f, 0.0f}, {150, 31.0f, 0.0f, -0.02f},
                          {150, 31.0f, 0.5f, 0.18f}};
    for (const Case& c : cases) {
        MP_UI_SetVideoFPS(c.fps);
        MP_UI_SetFrameNr(c.frame);
        auto p = params(k);
        p->p[1][0] = c.strength;
        p->p[2][0] = 0.0f;  // no displacement at frame 0; 12.8 px on flat ground later
        p->p[3][0] = p->p[3][1] = 0.5f;
        const std::vector<uint16_t> out = run(k, src, W, H, *p);
        EXPECT_NEAR(at(out, W, 12, 8)[2], expected(c.k), 30.0f) << "frame " << c.frame << " k " << c.k;
    }
}

TEST_F(ReliefKernels, PuzzleWithoutExponentBrightensByAFifth)
{
    constexpr int W = 40, H = 30;
    std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 23);
    src[0] = 65535;
    src[1] = 60000;
    const Key& k = keyOf(MP_calcPixelStructurePuzzle);
    auto p = params(k);
    p->p[2][0] = 0.0f;
    p->p[3][0] = 0.1f;  // any light
    const std::vector<uint16_t> out = run(k, src, W, H, *p);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(out[i], uint16_t(std::min(65535.0f, float(src[i]) * 1.2f))) << i;
    EXPECT_EQ(out[0], 65535);
    EXPECT_EQ(out[1], 65535);
}

TEST_F(ReliefKernels, PuzzleRepeatsTheTextureScaleTimesEachWay)
{
    // One sloped texel in a flat relief: a darker spot per repeat.
    const Key& k = keyOf(MP_calcPixelStructurePuzzle);
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, 8, 8, [](int x, int y, int c) -> uint16_t {
        return (x == 2 && y == 3 && c == 0) ? 65535 : kGrey128;
    }));
    constexpr int W = 400, H = 200;
    const std::vector<uint16_t> src = flat(W, H, 30000, 30000, 30000);
    auto p = params(k);
    p->p[1][0] = 1.0f;  // scale 4
    p->p[2][0] = 1.0f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    const std::vector<uint16_t> out = run(k, src, W, H, *p);
    EXPECT_NEAR(at(out, W, 0, 0)[0], 36000, 1);  // flat: L = 1, factor 1.2
    // Every quarter of the width and of the height is the same (up to the
    // rounding of the texture coordinates).
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            ASSERT_NEAR(at(out, W, x, y)[0], at(out, W, (x + 100) % W, y)[0], 100) << x << "," << y;
            ASSERT_NEAR(at(out, W, x, y)[0], at(out, W, x, (y + 50) % H)[0], 100) << x << "," << y;
        }
    // The spot itself: texel (2, 3) is at pixel (25, 18.75) of every repeat.
    EXPECT_LT(at(out, W, 25, 19)[0], uint16_t(30000.0f * 1.1f));
    EXPECT_NE(at(out, W, 75, 19)[0], at(out, W, 25, 19)[0]);
}

}  // namespace

}  // namespace relief_kernels_test
