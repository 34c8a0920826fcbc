// Cloth, linen, crack, stone and paper: where the tiled texture lies, how
// its green channel scales the picture and what each member does apart.
#include <gtest/gtest.h>

#include "engine/mp_buffers.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/structure/surface_test_util.h"

namespace surface_kernels_test {

namespace {

using namespace surfacetest;

class SurfaceKernels : public Fixture {};

// Green 255 at texel (mx, any row) or (mx, my) only, 0 elsewhere; red and blue
// at 128, so paper barely moves.
texturetest::Pattern marked(int mx, int my)
{
    return [=](int x, int y, int c) -> uint16_t {
        if (c != 1) return 128 << 8;
        return (x == mx && (my < 0 || y == my)) ? 65535 : 0;
    };
}

TEST_F(SurfaceKernels, NoMixAndNoDisplacementStoreTheSource)
{
    constexpr int W = 37, H = 29;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 11);
    for (Kernel kernel : {MP_calcPixelStructureCloth, MP_calcPixelStructureLinen, MP_calcPixelStructureCrack,
                          MP_calcPixelStructureStone, MP_calcPixelStructurePaper}) {
        const Key& k = keyOf(kernel);
        auto p = params(k);
        p->p[2][0] = 0.0f;  // mix (paper: also its displacement)
        p->p[3][0] = 0.0f;  // displacement (paper does not read it)
        const std::vector<uint16_t> out = run(k, src, W, H, *p);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_EQ(out[i], stored(float(src[i]) * kUnit)) << k.key << " sample " << i;
    }
}

TEST_F(SurfaceKernels, TileCornerSitsOnTheCentreAndATileSpansTheShorterSide)
{
    // 8 x 8 texture, only texel (0, 0) green: with mix 1 it shows as bright
    // spots on black wherever the picture reads that texel.
    const Key& k = keyOf(MP_calcPixelStructureCloth);
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, 8, 8, marked(0, 0)));
    constexpr int W = 600, H = 300;
    const std::vector<uint16_t> src = flat(W, H, 30000, 30000, 30000);
    const uint16_t bright = stored(30000 * kUnit * (65280 * kUnit * 1.8f));
    struct Case {
        float scaleSlider;
        int x, y;
        bool lit;
    };
    const Case cases[] = {
        {0.0f, 300, 150, true},          // the centre reads texel (0, 0)
        {0.0f, 0, 150, true},            // one tile to the left
        {0.0f, 300 + 150, 150, false},   // half a tile: texel (4, 0)
        {0.0f, 300, 0, false},           // half a tile up: texel (0, 4)
        {1.0f, 300 + 50, 150 + 50, true},  // scale 6: a tile is 50 pixels
        {1.0f, 300 + 25, 150, false},
    };
    for (const Case& c : cases) {
        auto p = params(k);
        p->p[1][0] = c.scaleSlider;
        p->p[2][0] = 1.0f;
        p->p[3][0] = 0.0f;
        const std::vector<uint16_t> out = run(k, src, W, H, *p);
        if (c.lit)
            EXPECT_NEAR(at(out, W, c.x, c.y)[1], bright, 2) << c.scaleSlider << " at " << c.x << "," << c.y;
        else
            EXPECT_EQ(at(out, W, c.x, c.y)[1], 0) << c.scaleSlider << " at " << c.x << "," << c.y;
    }
}

TEST_F(SurfaceKernels, BrightTexelsReadDownLeftDarkOnesUpRight)
{
    constexpr int W = 120, H = 100;
    std::vector<uint16_t> ramp(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) ramp[(size_t(y) * W + x) * 3 + c] = uint16_t(c == 0 ? x * 400 : y * 400);
    const Key& k = keyOf(MP_calcPixelStructureCloth);
    for (uint16_t green : {uint16_t(65535), uint16_t(0)}) {
        ASSERT_TRUE(texturetest::plantSet(k.key, 0, 8, 8, texturetest::flat(0, green, 0)));
        auto p = params(k);
        p->p[2][0] = 0.0f;  // no brightness change
        p->p[3][0] = 0.5f;  // D = 10 pixels
        const std::vector<uint16_t> out = run(k, ramp, W, H, *p);
        const float t = float(green & 0xFF00) * kUnit;
        const float d = (2.0f * t - 1.0f) * 10.0f;  // about +9.92 or -10
        const uint16_t* o = at(out, W, 60, 50);
        EXPECT_NEAR(o[0], (60.0f - d) * 400.0f, 4.0f) << "green " << green;  // red follows x
        EXPECT_NEAR(o[1], (50.0f + d) * 400.0f, 4.0f) << "green " << green;  // green follows y
    }
}

TEST_F(SurfaceKernels, StoneOffsetMovesTheCornerAndTurnChangesTheSurface)
{
    // Texel column 0 marked; stone tiles twice the shorter side: 8 texels
    // over 600 pixels, so one texel is 75 pixels.
    const Key& k = keyOf(MP_calcPixelStructureStone);
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, 8, 8, marked(0, -1)));
    constexpr int W = 600, H = 300;
    const std::vector<uint16_t> src = flat(W, H, 20000, 20000, 20000);
    auto runStone = [&](float turn, float ox) {
        auto p = params(k);
        p->p[1][0] = 0.0f;
        p->p[2][0] = 1.0f;  // m = 2.5 t
        p->p[3][0] = 0.0f;
        p->p[4][0] = turn;
        p->p[5][0] = ox;
        p->p[5][1] = 0.5f;
        return run(k, src, W, H, *p);
    };
    const float t = 65280.0f * kUnit;
    const float lit = 20000.0f * (t * 2.5f);
    // Unturned, no offset: the marked column runs through the centre.
    std::vector<uint16_t> out = runStone(0.0f, 0.5f);
    EXPECT_NEAR(at(out, W, 300, 150)[0], lit, lit * 0.03f);
    EXPECT_NEAR(at(out, W, 300, 20)[0], lit, lit * 0.03f);
    EXPECT_LT(at(out, W, 300 + 150, 150)[0], 200);  // texel column 2
    // Offset a quarter texture right: the column moves 2 texels = 150 pixels.
    out = runStone(0.0f, 0.75f);
    EXPECT_LT(at(out, W, 300, 150)[0], 200);
    EXPECT_NEAR(at(out, W, 300 + 150, 150)[0], lit, lit * 0.03f);
    // A quarter turn lays the column across: above the centre it is dark,
    // along the centre row it is lit.
    out = runStone(0.5f, 0.5f);
    EXPECT_LT(at(out, W, 300, 20)[0], lit * 0.1f);
    double row = 0;
    for (int x = 0; x < W; ++x) row += at(out, W, x, 150)[0];
    EXPECT_GT(row / W, lit * 0.3f);
}

TEST_F(SurfaceKernels, PaperTintScalesEachChannel)
{
    const Key& k = keyOf(MP_calcPixelStructurePaper);
    // Red and blue at 128 (no move), green 100.
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, 8, 8, texturetest::flat(128 << 8, 100 << 8, 128 << 8)));
    constexpr int W = 30, H = 20;
    const std::vector<uint16_t> src = flat(W, H, 40000, 40000, 40000);
    const float tg = 25600.0f * kUnit;
    struct Case {
        float r, g, b;
        float k[3];
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, {1.5f, 1.5f, 1.5f}},  // black: every part floored at 0.001
        {1.0f, 0.0f, 0.0f, {1.5f, 0.501f, 0.501f}},
        {0.2f, 0.4f, 0.1f, {1.0f, 1.5f, 0.75f}},
    };
    for (const Case& c : cases) {
        auto p = params(k);
        p->p[2][0] = 1.0f;  // full mix; D = 30 pixels, unused by grey 128
        p->p[3][2] = c.r;
        p->p[3][3] = c.g;
        p->p[3][4] = c.b;
        const std::vector<uint16_t> out = run(k, src, W, H, *p);
        for (int ch = 0; ch < 3; ++ch)
            EXPECT_NEAR(at(out, W, 15, 10)[ch], 40000.0f * tg * c.k[ch], 3.0f) << c.r << c.g << c.b << " ch " << ch;
    }
}

}  // namespace

}  // namespace surface_kernels_test
