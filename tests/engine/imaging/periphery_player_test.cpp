// Sequence-player frame (cross-fade with weight views) and film-strip timeline.
#include <gtest/gtest.h>

#include <vector>

#include "engine/imaging/mp_player.h"
#include "engine/mp_powtables.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace periphery_player_test {

namespace {

inline uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

class SequenceFrame : public ::testing::Test {
protected:
    static constexpr int n = 16;  // 16 x 16 source and output
    std::vector<uint16_t> A, B, wA, wB;
    std::vector<int16_t> cA, cB;
    std::vector<uint32_t> out;
    void SetUp() override
    {
        MP_InitValues(4);
        MP_MT_CalcSignedPowLUT(0.5f);  // linear correction curve, entry 32768 = 0
        A.resize(n * n * 3);
        B.resize(n * n * 3);
        for (int i = 0; i < n * n; ++i) {
            A[i * 3] = 40000, A[i * 3 + 1] = 20000, A[i * 3 + 2] = 10000;
            B[i * 3] = 10000, B[i * 3 + 1] = 30000, B[i * 3 + 2] = 60000;
        }
        wA.assign(n * n, 43776);  // weight 171 on the 8-bit scale
        wB.assign(n * n, 43776);
        cA.assign(n * n, 0);
        cB.assign(n * n, 0);
        out.assign(n * n, 0);
    }
    int32_t render(float fade, float strength, int mode, int continuous)
    {
        return MP_MT_RenderSequenceFrame(n, n, A.data(), wA.data(), cA.data(), B.data(), wB.data(), cB.data(), n, n,
                                         out.data(), fade, strength, mode, continuous);
    }
};

TEST_F(SequenceFrame, HardSwitchAndPlainCrossFade)
{
    const uint32_t a = rgb(40000 >> 8, 20000 >> 8, 10000 >> 8), b = rgb(10000 >> 8, 30000 >> 8, 60000 >> 8);
    ASSERT_EQ(render(0.49f, 0.0f, 1, 0), MP_SUCCESS);
    EXPECT_EQ(out[5 * n + 3], a);
    render(0.5f, 0.0f, 1, 0);
    EXPECT_EQ(out[5 * n + 3], b);
    // Strength 0: the plain cross-fade in every mode (a = 64).
    const uint32_t mix = rgb(((40000 * 192 + 10000 * 64) >> 8) >> 8, ((20000 * 192 + 30000 * 64) >> 8) >> 8,
                             ((10000 * 192 + 60000 * 64) >> 8) >> 8);
    for (int mode : {0, 1, 2}) {
        render(0.25f, 0.0f, mode, 1);
        for (int i = 0; i < n * n; ++i) ASSERT_EQ(out[i], mix) << "mode " << mode << " pixel " << i;
    }
    // Weight 171 at full strength keeps the colour in the brightness view.
    render(0.0f, 1.0f, 1, 1);
    EXPECT_EQ(out[0], a);
}

TEST_F(SequenceFrame, ZeroWeightIsBlackOrBackdrop)
{
    cA.assign(n * n, -32768);  // 65535 + 2 x (-32767) = 1, blended weight 0
    render(0.0f, 1.0f, 1, 1);
    EXPECT_EQ(out[7 * n + 7], rgb(0, 0, 0));
    // The checkerboard view shows the backdrop: background 46 x 256 and half of it.
    render(0.0f, 1.0f, 0, 1);
    auto backdrop = [](uint32_t F, uint32_t back) { return (F + 255 * back) >> 16; };
    EXPECT_EQ(out[0], rgb(backdrop(40000, 11776), backdrop(20000, 11776), backdrop(10000, 11776)));
    EXPECT_EQ(out[8], rgb(backdrop(40000, 5888), backdrop(20000, 5888), backdrop(10000, 5888)));
    EXPECT_EQ(out[8 * n + 8], out[0]);
    // Mode 2: checkerboard on the left half, brightness on the right.
    render(0.0f, 1.0f, 2, 1);
    EXPECT_EQ(out[0], rgb(backdrop(40000, 11776), backdrop(20000, 11776), backdrop(10000, 11776)));
    EXPECT_EQ(out[8 * n + 8], rgb(0, 0, 0));
    // Other modes draw nothing.
    std::fill(out.begin(), out.end(), 5u);
    render(0.0f, 1.0f, 3, 1);
    EXPECT_EQ(out, std::vector<uint32_t>(n * n, 5u));
    EXPECT_EQ(MP_MT_RenderSequenceFrame(n, n, A.data(), wA.data(), nullptr, B.data(), wB.data(), cB.data(), n, n,
                                        out.data(), 0.0f, 1.0f, 1, 1),
              MP_ZEROPOINTER);
}

TEST_F(SequenceFrame, RaisedWeightsStayInTheirChannel)
{
    // Corrections can lift the blended weight above 256: no channel may
    // spill into its neighbour.
    cA.assign(n * n, 32767);
    wA.assign(n * n, 65535);
    render(0.0f, 1.0f, 0, 1);
    EXPECT_EQ(out[0] >> 24, 0xFFu);
    // w = 511: red works out at 265 and is held at 255; green 109 and blue 32 as computed.
    EXPECT_EQ(out[0], rgb(255, 109, 32)) << std::hex << out[0];
}

// Flat frames of known colours.
std::vector<std::vector<uint16_t>> flatFrames(int count, int w, int h)
{
    std::vector<std::vector<uint16_t>> f(count);
    for (int k = 0; k < count; ++k) {
        f[k].resize(size_t(w) * h * 3);
        for (int i = 0; i < w * h; ++i) {
            f[k][i * 3] = uint16_t(k * 10000 + 5000);
            f[k][i * 3 + 1] = 32768;
            f[k][i * 3 + 2] = uint16_t(60000 - k * 10000);
        }
    }
    return f;
}

uint32_t frameColour(int k) { return rgb((k * 10000 + 5000) >> 8, 128, (60000 - k * 10000) >> 8); }

TEST(Timeline, OneTileAndSprockets)
{
    MP_InitValues(4);
    const int sw = 8, sh = 4, W = 32, H = 16;  // tile width 32: exactly one tile
    auto frames = flatFrames(3, sw, sh);
    std::vector<const uint16_t*> ptrs = {frames[0].data(), frames[1].data(), frames[2].data()};
    std::vector<uint32_t> out(W * H, 0);
    ASSERT_EQ(MP_RenderSequenceTimeline(sw, sh, W, H, 3, ptrs.data(), out.data(), 0), 0);
    const uint32_t grey46 = rgb(46, 46, 46);
    for (int x = 0; x < W; ++x) {
        for (int y : {0, 1, 2, 6, 15, 14, 13, 9}) EXPECT_EQ(out[y * W + x], grey46) << x << "," << y;
        const bool hole = x % 8 >= 2 && x % 8 <= 5;
        for (int y : {3, 4, 5, 12, 11, 10})
            EXPECT_EQ(out[y * W + x], hole ? frameColour(0) : grey46) << x << "," << y;
        EXPECT_EQ(out[8 * W + x], frameColour(0));
    }
}

TEST(Timeline, TileFramesWithAndWithoutInterpolation)
{
    MP_InitValues(3);
    const int sw = 8, sh = 4, W = 100, H = 16;  // tiles of 32 at columns 0, 34, 68
    auto frames = flatFrames(5, sw, sh);
    std::vector<const uint16_t*> ptrs;
    for (auto& f : frames) ptrs.push_back(f.data());
    std::vector<uint32_t> out(W * H, 0);
    ASSERT_EQ(MP_RenderSequenceTimeline(sw, sh, W, H, 5, ptrs.data(), out.data(), 0), 0);
    EXPECT_EQ(out[8 * W + 10], frameColour(0));
    EXPECT_EQ(out[8 * W + 40], frameColour(1));  // trunc(34 x 5 / 100)
    EXPECT_EQ(out[8 * W + 99], frameColour(3));  // trunc(68 x 5 / 100)

    ASSERT_EQ(MP_RenderSequenceTimeline(sw, sh, W, H, 5, ptrs.data(), out.data(), 1), 0);
    // Tile 1: p = 4 x 34 / 100 = 1.36, frames 1 and 2 mixed with t = 92.
    auto mix = [](uint32_t a, uint32_t b) { return ((b * 92 + a * 164) >> 8) >> 8; };
    EXPECT_EQ(out[8 * W + 40], rgb(mix(15000, 25000), mix(32768, 32768), mix(50000, 40000)));

    // A single frame shows in every tile, with or without interpolation.
    for (int interp : {0, 1}) {
        ASSERT_EQ(MP_RenderSequenceTimeline(sw, sh, W, H, 1, ptrs.data(), out.data(), interp), 0);
        for (int x = 0; x < W; ++x) {
            const bool gap = (x >= 32 && x < 34) || (x >= 66 && x < 68);  // between the tiles
            ASSERT_EQ(out[8 * W + x], gap ? rgb(46, 46, 46) : frameColour(0)) << x;
        }
    }
    EXPECT_EQ(MP_RenderSequenceTimeline(sw, sh, W, H, 5, ptrs.data(), nullptr, 0), MP_ZEROPOINTER);
    EXPECT_EQ(MP_RenderSequenceTimeline(1, 800, W, H, 5, ptrs.data(), out.data(), 0), MP_INVALIDPARAMETER);
}

}  // namespace

}  // namespace periphery_player_test
