// The texture overlay kernels through their entries, on synthetic textures
// planted into the slots of their sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace structure_kernels_test {

namespace {

constexpr float kUnit = 1.5259022e-5f;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

struct TextureKernel {
    const char* key;
    Kernel run;
    int layerRow;
    int splineRow;  // weight curve W
};

const TextureKernel kKernels[] = {
    {"MP_calcPixelStructureTone", MP_calcPixelStructureTone, 8, 7},
    {"MP_calcPixelStructureLight", MP_calcPixelStructureLight, 6, 5},
    {"MP_calcPixelStructureGlow", MP_calcPixelStructureGlow, 8, 7},
    {"MP_calcPixelLightBorder", MP_calcPixelLightBorder, 8, 7},
    {"MP_calcPixelFaultExposure", MP_calcPixelFaultExposure, 8, 7},
    {"MP_calcPixelLightWindow", MP_calcPixelLightWindow, 6, 5},
    {"MP_calcPixelStructureLaser", MP_calcPixelStructureLaser, 8, 7},
    {"MP_calcPixelStructureSpot", MP_calcPixelStructureSpot, 7, -1},
    {"MP_calcPixelStructureFirework", MP_calcPixelStructureFirework, 8, -1},
};

void constantSpline(Params& p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

// Middle sliders, full weight curve, normal layer at full opacity, no shapes.
std::unique_ptr<Params> params(const TextureKernel& k)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    for (int r = 0; r < 10; ++r) p->p[r][0] = 0.5f;
    p->p[0][0] = 0.0f;
    p->p[4][1] = 0.5f;
    p->p[6][1] = 0.5f;
    p->p[7][1] = 0.5f;
    if (k.splineRow >= 0) constantSpline(*p, k.splineRow, 1.0f);
    if (k.run == MP_calcPixelStructureSpot) {
        // The texture sits in the canvas's lower right: an unturned canvas
        // centred up left puts it on the picture.
        p->p[1][0] = 0.25f;
        p->p[2][0] = 0.625f;
        p->p[4][0] = 0.0f;  // gamma 1
        p->p[5][0] = p->p[5][1] = 0.2f;
        p->p[6][2] = 1.0f;  // colour
        p->p[6][3] = 0.8f;
        p->p[6][4] = 0.6f;
    }
    p->p[k.layerRow][0] = 0.0f;
    p->p[k.layerRow][1] = 100.0f;
    return p;
}

class StructureKernels : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4, 1920, 1080);
        for (const TextureKernel& k : kKernels) plantSmall(k);
    }
    // Small textures keep the runs short; the sizes are free.
    static bool plantSmall(const TextureKernel& k)
    {
        const MP_TextureSlotSet* set = MP_FindTextureSet(k.key);
        const int w = set->width > 256 ? 96 : set->width, h = set->height > 256 ? 80 : set->height;
        return texturetest::plantSet(k.key, 0, w, h);
    }
    static void TearDownTestSuite()
    {
        for (const TextureKernel& k : kKernels) texturetest::clearSet(k.key);
    }
    void SetUp() override { MP_InitValues(4); }
};

std::vector<uint16_t> run(const TextureKernel& k, const std::vector<uint16_t>& src, int w, int h, Params& p,
                          int32_t* result = nullptr)
{
    std::vector<uint16_t> in = src, out(src.size(), 7);
    const int32_t r = k.run(w, h, in.data(), out.data(), 6, 6, &p);
    if (result) *result = r;
    EXPECT_EQ(in, src) << k.key << " wrote its source";
    return out;
}

TEST_F(StructureKernels, InPlaceSeparateAndThreadCountsAgree)
{
    constexpr int W = 53, H = 41;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 3);
    for (const TextureKernel& k : kKernels) {
        auto p = params(k);
        int32_t r = 1;
        MP_InitValues(1);
        const std::vector<uint16_t> one = run(k, src, W, H, *p, &r);
        ASSERT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_NE(one, src) << k.key << " left the picture unchanged";
        MP_InitValues(8);
        p = params(k);
        EXPECT_EQ(run(k, src, W, H, *p), one) << k.key << ": 8 threads differ from 1";
        p = params(k);
        std::vector<uint16_t> inPlace = src;
        ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS) << k.key;
        EXPECT_EQ(inPlace, one) << k.key << ": in place differs from separate buffers";
    }
}

TEST_F(StructureKernels, ThinPicturesRun)
{
    const int sizes[][2] = {{1, 1}, {1, 17}, {17, 1}, {2, 3}};
    for (const TextureKernel& k : kKernels)
        for (const auto& s : sizes) {
            auto p = params(k);
            const std::vector<uint16_t> src = testutil::MakeRGB48(s[0], s[1], 5);
            int32_t r = 1;
            run(k, src, s[0], s[1], *p, &r);
            EXPECT_EQ(r, MP_SUCCESS) << k.key << " " << s[0] << "x" << s[1];
        }
}

TEST_F(StructureKernels, EmptyOrWronglyFormattedSlotFailsAndLeavesDst)
{
    constexpr int W = 20, H = 14;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 6);
    for (const TextureKernel& k : kKernels) {
        const MP_TextureSlotSet* set = MP_FindTextureSet(k.key);
        const int other = set->bytesPerTexel == MP_TEXEL_RGB8 ? MP_TEXEL_RGB16 : MP_TEXEL_RGB8;
        for (int variant = 0; variant < 2; ++variant) {
            auto p = params(k);
            p->p[0][0] = 1.0f;  // the last slot of the set
            if (variant == 1) {
                ASSERT_TRUE(texturetest::plantSlot(set->base + set->count, 8, 8, other, texturetest::blob(8, 8)));
            }
            int32_t r = 0;
            const std::vector<uint16_t> out = run(k, src, W, H, *p, &r);
            EXPECT_EQ(r, MP_OUTOFMEMORY) << k.key << " variant " << variant;
            EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7)) << k.key << " wrote dst";
            MP_FreeTextureSlot(set->base + set->count);
        }
    }
}

TEST_F(StructureKernels, ToneWithoutTintStaysAtTheSource)
{
    const TextureKernel& k = kKernels[0];
    constexpr int W = 40, H = 30;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 8);
    auto p = params(k);
    p->p[1][0] = 0.0f;
    p->p[5][0] = p->p[6][0] = 0.0f;
    EXPECT_LE(kerneltest::maxDiff(run(k, src, W, H, *p), src), 66);  // 0.001
    // Full tint with the pull to middle grey moves every pixel toward 0.5.
    p = params(k);
    p->p[1][0] = 1.0f;
    p->p[5][0] = p->p[6][0] = 1.0f;
    const std::vector<uint16_t> grey = run(k, src, W, H, *p);
    for (size_t i = 0; i < src.size(); i += 3) {
        const int lum = (grey[i] + grey[i + 1] + grey[i + 2]) / 3;
        ASSERT_NEAR(lum, 32767, 200) << i;
    }
}

// A texture of four flat quadrants: red, green, blue, yellow.
uint16_t quadrants(int x, int y, int c, int w, int h)
{
    const int q = (x >= w / 2) + 2 * (y >= h / 2);
    static const uint16_t col[4][3] = {{50000, 5000, 5000}, {5000, 50000, 5000}, {5000, 5000, 50000},
                                       {50000, 50000, 5000}};
    return col[q][c];
}

TEST_F(StructureKernels, LightShowsItsWindowAndKeepsTheCallersSliders)
{
    const TextureKernel& k = kKernels[1];
    constexpr int W = 32, H = 24, TW = 64, TH = 64;
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, TW, TH,
                                      [](int x, int y, int c) { return quadrants(x, y, c, TW, TH); }));
    const std::vector<uint16_t> black(size_t(W) * H * 3, 0);

    // Window at (1, 1): the texture's top-left quarter, the red one.
    auto p = params(k);
    p->p[1][0] = 1.0f;
    p->p[4][0] = p->p[4][1] = 1.0f;
    const std::vector<uint16_t> red = run(k, black, W, H, *p);
    for (size_t i = 0; i < red.size(); i += 3) {
        ASSERT_GT(red[i], 40000) << i;
        ASSERT_LT(red[i + 1], 10000) << i;
    }
    // Centred: all four quadrants meet in the middle of the picture.
    p = params(k);
    p->p[1][0] = 1.0f;
    const std::vector<uint16_t> all = run(k, black, W, H, *p);
    auto px = [&](int x, int y) { return &all[(size_t(y) * W + x) * 3]; };
    EXPECT_GT(px(2, 2)[0], px(2, 2)[1]);          // red
    EXPECT_GT(px(W - 3, 2)[1], px(W - 3, 2)[0]);  // green
    EXPECT_GT(px(2, H - 3)[2], px(2, H - 3)[0]);  // blue
    EXPECT_GT(px(W - 3, H - 3)[1], px(W - 3, H - 3)[2]);

    // k = 0 on one luminance: the source, and the caller's rows stay.
    const std::vector<uint16_t> flat(size_t(W) * H * 3, 30000);
    p = params(k);
    p->p[1][0] = 0.0f;
    const auto before = std::make_unique<Params>(*p);
    const std::vector<uint16_t> same = run(k, flat, W, H, *p);
    EXPECT_EQ(same, std::vector<uint16_t>(flat.size(), uint16_t(int(30000 * kUnit * 65535.0f))));
    EXPECT_EQ(std::memcmp(before->p, p->p, sizeof(p->p)), 0) << "the sliders were overwritten";
    EXPECT_EQ(before->lummin, p->lummin);
    EXPECT_EQ(before->lummax, p->lummax);
    texturetest::plantSet(k.key, 0, 96, 80);
}

// From the first progress report of the light pass on, no geometry memory
// can be had: the light is written, the closing stretch cannot prepare its
// shapes. The written light is the result.
TEST_F(StructureKernels, LightIsTheResultWhenTheClosingStretchCannotRun)
{
    static const MP_ProgressSink sink{[](int32_t, float) { MP_SetGeometryAllocFailure(true); }, nullptr};
    const TextureKernel& k = kKernels[1];
    constexpr int W = 32, H = 24;
    std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 6);
    for (uint16_t& v : src) v = uint16_t(5000 + v / 4);  // a range the stretch would widen
    auto p = params(k);
    const std::vector<uint16_t> stretched = run(k, src, W, H, *p);

    p = params(k);
    MP_SetProgressSink(&sink);
    g_kernelProgressStep = 0;
    g_kernelProgressOffset = 0.0f;
    g_kernelProgressScale = 1.0f;
    int32_t r = -99;
    const std::vector<uint16_t> out = run(k, src, W, H, *p, &r);
    MP_SetProgressSink(nullptr);
    MP_SetGeometryAllocFailure(false);
    g_kernelProgressStep = -1;
    EXPECT_EQ(r, MP_SUCCESS);
    EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(7)), 0) << "rows left unwritten";
    EXPECT_NE(out, stretched) << "the stretch ran after all";
}

TEST_F(StructureKernels, BorderMapsTheTextureOntoThePicture)
{
    const TextureKernel& k = kKernels[3];
    constexpr int W = 64, H = 48;
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, W, H, [](int x, int y, int c) {
        return uint16_t(c == 0 ? 2000 + x * 900 : (c == 1 ? 1000 + y * 600 : 0));
    }));
    const std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    auto p = params(k);
    p->p[1][0] = 0.0f;  // s = 1
    p->p[2][0] = 0.0f;  // unturned
    p->p[3][0] = 1.0f;  // k1 = 1: on black the light itself shows
    p->p[4][0] = 0.0f;  // no glow pass
    const std::vector<uint16_t> out = run(k, black, W, H, *p);
    for (int y = 0; y < H - 1; ++y) {
        EXPECT_EQ(out[(size_t(y) * W) * 3], 0) << "left column stays black, row " << y;
        for (int x = 1; x < W - 1; ++x) {
            const uint16_t* o = &out[(size_t(y) * W + x) * 3];
            ASSERT_NEAR(o[0], 2000 + x * 900, 400) << x << "," << y;
            ASSERT_NEAR(o[1], 1000 + y * 600, 400) << x << "," << y;
        }
    }
    texturetest::plantSet(k.key, 0, 96, 80);
}

TEST_F(StructureKernels, FaultExposureSizeStaysWithinOneAndOneHalf)
{
    const TextureKernel& k = kKernels[4];
    constexpr int W = 30, H = 22;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 2);
    const float pairs[][2] = {{-3.0f, 0.0f}, {4.0f, 1.0f}};
    for (const auto& pr : pairs) {
        auto a = params(k), b = params(k);
        a->p[1][0] = pr[0];
        b->p[1][0] = pr[1];
        EXPECT_EQ(run(k, src, W, H, *a), run(k, src, W, H, *b)) << pr[0];
    }
    auto small = params(k), large = params(k);
    small->p[1][0] = 0.0f;
    large->p[1][0] = 1.0f;
    EXPECT_NE(run(k, src, W, H, *small), run(k, src, W, H, *large));
}

TEST_F(StructureKernels, ZeroStrengthOrOffPictureLightKeepsThePicture)
{
    constexpr int W = 33, H = 25;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 4);
    std::vector<uint16_t> conv(src.size());
    for (size_t i = 0; i < src.size(); ++i) conv[i] = uint16_t(int(src[i] * kUnit * 65535.0f));
    auto laser = params(kKernels[6]);
    laser->p[3][0] = laser->p[4][0] = 0.0f;
    EXPECT_EQ(run(kKernels[6], src, W, H, *laser), conv) << "laser with k1 = k2 = 0";
    auto glow = params(kKernels[2]);
    glow->p[6][0] = glow->p[6][1] = 9.0f;  // the light lies far off the picture
    EXPECT_EQ(run(kKernels[2], src, W, H, *glow), conv) << "glow off the picture";
}

TEST_F(StructureKernels, WindowLightDarkensUnlitGreyInBothPasses)
{
    const TextureKernel& k = kKernels[5];
    constexpr int W = 24, H = 18;
    ASSERT_TRUE(texturetest::plantSet(k.key, 0, 40, 40, texturetest::flat(0, 0, 0)));
    const std::vector<uint16_t> grey(size_t(W) * H * 3, 32768);
    auto p = params(k);
    p->p[3][0] = 1.0f;
    p->p[4][0] = 0.0f;
    const std::vector<uint16_t> out = run(k, grey, W, H, *p);
    for (uint16_t v : out) ASSERT_NEAR(v, 6936, 1);  // 0.5^1.8 = 0.287, then 0.287^1.8 = 0.106
    texturetest::plantSet(k.key, 0, 96, 80);
}

TEST_F(StructureKernels, SpotWorkersAgreeAndZeroLightKeepsTheSource)
{
    const TextureKernel& k = kKernels[7];
    constexpr int W = 45, H = 35;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 12);
    auto zeroK = params(k);
    zeroK->p[3][0] = 0.0f;
    EXPECT_EQ(run(k, src, W, H, *zeroK), src);
    auto zeroColour = params(k);
    zeroColour->p[6][2] = zeroColour->p[6][3] = zeroColour->p[6][4] = 0.0f;
    EXPECT_EQ(run(k, src, W, H, *zeroColour), src);

    // The blend worker (an opacity a hair below 1) against the plain one.
    auto plain = params(k), blend = params(k);
    blend->p[7][1] = 99.9999f;
    const std::vector<uint16_t> a = run(k, src, W, H, *plain), b = run(k, src, W, H, *blend);
    EXPECT_NE(a, src);
    EXPECT_LE(kerneltest::maxDiff(a, b), 11);
}

TEST_F(StructureKernels, SpotRefusesTexturesLargerThanItsCanvas)
{
    const TextureKernel& k = kKernels[7];
    constexpr int W = 12, H = 10;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 1);
    const int sizes[][2] = {{1100, 20}, {20, 1100}, {1099, 1099}};
    for (const auto& sz : sizes) {
        ASSERT_TRUE(texturetest::plantSet(k.key, 0, sz[0], sz[1]));
        auto p = params(k);
        int32_t r = 0;
        const std::vector<uint16_t> out = run(k, src, W, H, *p, &r);
        const bool fits = sz[0] <= 1099 && sz[1] <= 1099;
        EXPECT_EQ(r, fits ? MP_SUCCESS : MP_OUTOFMEMORY) << sz[0] << "x" << sz[1];
        if (!fits) {
            EXPECT_EQ(out, std::vector<uint16_t>(src.size(), 7));
        }
    }
    texturetest::plantSet(k.key, 0, 96, 80);
}

TEST_F(StructureKernels, FireworkWithoutJitterRepeatsAndBarelyMoves)
{
    const TextureKernel& k = kKernels[8];
    constexpr int W = 48, H = 36;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 3);
    auto p = params(k);
    p->p[6][0] = 0.0f;  // A = 0
    const std::vector<uint16_t> a = run(k, src, W, H, *p);
    p = params(k);
    p->p[6][0] = 0.0f;
    EXPECT_EQ(run(k, src, W, H, *p), a) << "two runs differ";
    EXPECT_NE(a, src);
    // Jitter moves the sparkle: a full amplitude gives another picture.
    p = params(k);
    p->p[6][0] = 1.0f;
    EXPECT_NE(run(k, src, W, H, *p), a);
}

TEST_F(StructureKernels, RealPhotoScreens)
{
    int pw = 0, ph = 0;
    const std::vector<uint16_t> photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Aqua.jpg", &pw, &ph);
    ASSERT_FALSE(photo.empty());
    // Every third pixel keeps the run short.
    const int W = pw / 3, H = ph / 3;
    std::vector<uint16_t> src(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = photo[(size_t(y * 3) * pw + x * 3) * 3 + c];
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const TextureKernel& k : kKernels) {
        const MP_TextureSlotSet* set = MP_FindTextureSet(k.key);
        ASSERT_TRUE(texturetest::plantSet(k.key, 0));  // the slot table's size
        auto p = params(k);
        p->p[1][0] = 0.3f;
        p->p[3][0] = 0.8f;
        if (k.run == MP_calcPixelStructureGlow) {
            p->p[6][0] = 0.35f;  // light centre
            p->p[6][1] = 0.4f;
        }
        int32_t r = 1;
        const std::vector<uint16_t> out = run(k, src, W, H, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_NE(out, src) << k.key;
        const std::string name = std::string(k.key).substr(std::strlen("MP_calcPixel"));
        EXPECT_TRUE(kerneltest::savePNG(dir + "/structure_" + name + ".png", out, W, H));
        MP_FreeTextureSlot(set->base);
        // Back to the suite's texture: the other tests expect its size.
        ASSERT_TRUE(plantSmall(k));
    }
}

TEST_F(StructureKernels, KeysRunThroughTheDispatcher)
{
    constexpr int W = 16, H = 12;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 1);
    for (const TextureKernel& k : kKernels) {
        auto p = params(k), q = params(k);
        std::vector<uint16_t> in = src, out(src.size(), 0);
        EXPECT_EQ(MP_calcPixelByName(k.key, W, H, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(out, run(k, src, W, H, *q)) << k.key;
    }
}

}  // namespace

}  // namespace structure_kernels_test
