// Picture overlays, dust and micro structure through their entries: on
// synthetic textures planted into their slots (exact checks) and on a real
// photo with the program's generated texture sets (screenshots).
#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/structure/mp_structure_overlays.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace overlays_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

struct OverlayKernel {
    const char* key;
    Kernel run;
    int layerRow;
    int splineRow;
    int firstSlot;
    int slots;  // slots read at slider 0
};

const OverlayKernel kDouble{"MP_calcPixelStructureDouble", MP_calcPixelStructureDouble, 6, 5, 281, 1};
const OverlayKernel kFilm{"MP_calcPixelStructureFilmframe", MP_calcPixelStructureFilmframe, 2, -1, 300, 1};
const OverlayKernel kProjection{"MP_calcPixelStructureProjection", MP_calcPixelStructureProjection, 4, -1, 340, 1};
const OverlayKernel kVignette{"MP_calcPixelStructureVignette", MP_calcPixelStructureVignette, 4, -1, 240, 1};
const OverlayKernel kDust{"MP_calcPixelStructureDust", MP_calcPixelStructureDust, 6, -1, 61, 1};
const OverlayKernel kMicro{"MP_calcPixelAddMicroStructure", MP_calcPixelAddMicroStructure, 9, -1, 1000, 7};
const OverlayKernel kAll[] = {kDouble, kFilm, kProjection, kVignette, kDust, kMicro};

// Sliders that make each kernel visible; normal layer at full opacity.
std::unique_ptr<Params> params(const OverlayKernel& k)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    for (int r = 0; r < 10; ++r) p->p[r][0] = 0.5f;
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    if (k.splineRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[k.splineRow][2 * i] = 0.2f * float(i);
            p->p[k.splineRow][2 * i + 1] = 1.0f;
        }
    if (k.run == MP_calcPixelStructureDouble) {
        p->p[0][0] = 1.0f / 11.0f;  // slot 281, a texture
        p->p[4][1] = 0.5f;
    }
    if (k.run == MP_calcPixelStructureVignette) p->p[3][1] = 0.5f;
    if (k.run == MP_calcPixelStructureDust) {
        p->p[2][0] = 1.0f;  // large particles
        p->p[3][0] = 1.0f;  // dark specks
        p->p[5][0] = p->p[5][1] = 0.0f;
    }
    p->p[k.layerRow][0] = 0.0f;
    p->p[k.layerRow][1] = 100.0f;
    return p;
}

// Noise texture whose green has mean 128: the micro detail and the dust
// atlas need structure, not a blob.
texturetest::Pattern noise(uint32_t seed)
{
    return [seed](int x, int y, int c) {
        uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ (seed + uint32_t(c)) * 83492791u;
        h ^= h >> 13;
        h *= 0x5bd1e995u;
        h ^= h >> 15;
        return uint16_t((h & 0xFFFF) / 2 + 16384);
    };
}

// Dust atlas: a dark disc in each 128 x 128 cell, white around it.
uint16_t dustAtlas(int x, int y, int)
{
    const int cx = x % 128 - 64, cy = y % 128 - 64;
    return cx * cx + cy * cy < 40 * 40 ? 0 : 65535;
}

void plantAll()
{
    texturetest::plantSlot(280, 64, 48, MP_TEXEL_RGB8, texturetest::blob(64, 48));
    texturetest::plantSlot(281, 64, 48, MP_TEXEL_RGB8, texturetest::blob(64, 48));
    texturetest::plantSlot(300, 80, 60, MP_TEXEL_RGB8, texturetest::blob(80, 60));
    texturetest::plantSlot(340, 80, 60, MP_TEXEL_RGB8, texturetest::blob(80, 60));
    texturetest::plantSlot(240, 64, 64, MP_TEXEL_RGB8, texturetest::blob(64, 64));
    texturetest::plantSlot(61, 512, 512, MP_TEXEL_RGB16, dustAtlas);
    for (int i = 0; i < 7; ++i) texturetest::plantSlot(1000 + i, 64, 64, MP_TEXEL_RGB8, noise(uint32_t(i)));
}

class Overlays : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        plantAll();
    }
    void TearDown() override { MP_FreeAllTextureSlots(); }
};

std::vector<uint16_t> run(const OverlayKernel& k, const std::vector<uint16_t>& src, int w, int h, Params& p,
                          int32_t* result = nullptr)
{
    std::vector<uint16_t> in = src, out(src.size(), 7);
    const int32_t r = k.run(w, h, in.data(), out.data(), 6, 6, &p);
    if (result) *result = r;
    EXPECT_EQ(in, src) << k.key << " wrote its source";
    return out;
}

std::vector<uint16_t> flatPicture(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); i += 3) {
        v[i] = r;
        v[i + 1] = g;
        v[i + 2] = b;
    }
    return v;
}

size_t changedPixels(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b)
{
    size_t n = 0;
    for (size_t i = 0; i < a.size(); i += 3)
        n += (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ? 1 : 0;
    return n;
}

TEST_F(Overlays, InPlaceSeparateAndThreadCountsAgree)
{
    constexpr int W = 61, H = 47;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 3);
    for (const OverlayKernel& k : kAll) {
        auto p = params(k);
        int32_t r = 1;
        MP_InitValues(1);
        const std::vector<uint16_t> one = run(k, src, W, H, *p, &r);
        ASSERT_EQ(r, MP_SUCCESS) << k.key;
        EXPECT_GT(changedPixels(one, src), size_t(W)) << k.key << " hardly changed the picture";
        MP_InitValues(8);
        p = params(k);
        EXPECT_EQ(run(k, src, W, H, *p), one) << k.key << ": 8 threads differ from 1";
        p = params(k);
        std::vector<uint16_t> inPlace = src;
        ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS) << k.key;
        EXPECT_EQ(inPlace, one) << k.key << ": in place differs from separate buffers";
        // Through the blend worker (opacity a hair below 1) the result stays close.
        p = params(k);
        p->p[k.layerRow][1] = 99.999f;
        EXPECT_LE(kerneltest::maxDiff(run(k, src, W, H, *p), one), 3) << k.key << ": blend and plain disagree";
    }
}

TEST_F(Overlays, ThinPicturesRun)
{
    const int sizes[][2] = {{1, 1}, {1, 23}, {23, 1}, {2, 3}};
    for (const OverlayKernel& k : kAll)
        for (const auto& s : sizes) {
            auto p = params(k);
            int32_t r = 1;
            run(k, testutil::MakeRGB48(s[0], s[1], 5), s[0], s[1], *p, &r);
            EXPECT_EQ(r, MP_SUCCESS) << k.key << " " << s[0] << "x" << s[1];
        }
}

TEST_F(Overlays, MissingTexturesFailAndLeaveDst)
{
    constexpr int W = 20, H = 14;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 6);
    const std::vector<uint16_t> untouched(src.size(), 7);
    struct Case {
        OverlayKernel k;
        int emptySlot;     // -1: plant a wrong size instead
        int resizedSlot;
        const char* what;
    };
    const Case cases[] = {
        {kDouble, 281, -1, "texture slot"},   {kFilm, 300, -1, "frame slot"},
        {kProjection, 340, -1, "obscura slot"}, {kVignette, 240, -1, "vignette slot"},
        {kDust, 61, -1, "dust atlas"},        {kMicro, 1000, -1, "first micro slot"},
        {kMicro, 1006, -1, "last micro slot"}, {kMicro, -1, 1003, "a micro slot of another size"},
    };
    for (const Case& c : cases) {
        plantAll();
        if (c.emptySlot >= 0) MP_FreeTextureSlot(c.emptySlot);
        if (c.resizedSlot >= 0)
            texturetest::plantSlot(c.resizedSlot, 32, 64, MP_TEXEL_RGB8, noise(9));
        auto p = params(c.k);
        int32_t r = 0;
        EXPECT_EQ(run(c.k, src, W, H, *p, &r), untouched) << c.k.key << ": " << c.what;
        EXPECT_EQ(r, MP_OUTOFMEMORY) << c.k.key << ": " << c.what;
    }
    // The picture itself as second exposure still needs slot 280's size.
    plantAll();
    MP_FreeTextureSlot(280);
    auto p = params(kDouble);
    p->p[0][0] = 0.0f;
    int32_t r = 0;
    EXPECT_EQ(run(kDouble, src, W, H, *p, &r), untouched);
    EXPECT_EQ(r, MP_OUTOFMEMORY);
}

TEST_F(Overlays, DoubleMixesTheSecondExposureAndNeverWritesSlot280)
{
    constexpr int W = 48, H = 36;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 11);
    const auto* slot = static_cast<const uint8_t*>(MP_GetTextureSlotData(280));
    const std::vector<uint8_t> before(slot, slot + 64 * 48 * 3);
    // Mix 0 or a weight curve at 0: the source (through the float conversion).
    auto p = params(kDouble);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.0f;
    EXPECT_LE(kerneltest::maxDiff(run(kDouble, src, W, H, *p), src), 1);
    p = params(kDouble);
    for (int i = 0; i < 6; ++i) p->p[5][2 * i + 1] = 0.0f;
    EXPECT_LE(kerneltest::maxDiff(run(kDouble, src, W, H, *p), src), 1);
    // The picture itself, full mix: visibly different, and slot 280 intact.
    p = params(kDouble);
    p->p[0][0] = 0.0f;
    EXPECT_GT(changedPixels(run(kDouble, src, W, H, *p), src), size_t(W * H / 2));
    EXPECT_EQ(std::vector<uint8_t>(slot, slot + before.size()), before);

    // A flat mid-grey texture, contrast 1, no saturation change, mix 0.75:
    // three quarters of the grey texel (its saturation floored at 0.001).
    texturetest::plantSlot(281, 16, 16, MP_TEXEL_RGB8, texturetest::flat(128 << 8, 128 << 8, 128 << 8));
    p = params(kDouble);
    const std::vector<uint16_t> out = run(kDouble, src, W, H, *p);
    const float o = 128.0f * 256.0f / 65535.0f;
    for (size_t i = 0; i < src.size(); i += 3 * 97) {
        const float s = src[i] / 65535.0f, sg = src[i + 1] / 65535.0f;
        EXPECT_NEAR(out[i], (0.25f * s + 0.75f * o) * 65535.0f, 3.0f) << i;
        EXPECT_NEAR(out[i + 1], (0.25f * sg + 0.75f * (o - 0.001f)) * 65535.0f, 3.0f) << i;
    }
}

TEST_F(Overlays, FilmframeMultipliesByTheFrame)
{
    constexpr int W = 40, H = 20;
    // Left half of the frame black, right half white.
    texturetest::plantSlot(300, 40, 20, MP_TEXEL_RGB8,
                           [](int x, int, int) { return uint16_t(x < 20 ? 0 : 0xFFFF); });
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 2);
    auto p = params(kFilm);
    const std::vector<uint16_t> out = run(kFilm, src, W, H, *p);
    for (int y = 0; y < H; ++y)
        for (int x : {0, 5, 18, 21, 30, 39}) {
            const size_t i = (size_t(y) * W + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const float expected = x < 19 ? 0.0f : src[i + c] * (255.0f / 256.0f);
                EXPECT_NEAR(out[i + c], expected, 2.0f) << x << "," << y;
            }
        }
    // Mix 0: the picture unchanged.
    p->p[1][0] = 0.0f;
    EXPECT_LE(kerneltest::maxDiff(run(kFilm, src, W, H, *p), src), 1);
}

TEST_F(Overlays, ProjectionMagnifiesByGreenAndTurnsByTheHalfTurnValue)
{
    // Red and green ramps: a bilinear sample of a ramp is exact, so each
    // output pixel tells where it was read.
    constexpr int W = 64, H = 48;
    std::vector<uint16_t> src(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint16_t* px = &src[(size_t(y) * W + x) * 3];
            px[0] = uint16_t(x * 1000);
            px[1] = uint16_t(y * 1000);
            px[2] = 20000;
        }
    struct Case {
        uint16_t green;
        float halfTurn;
    };
    for (const Case c : {Case{0, 0.0f}, Case{0xFFFF, 0.0f}, Case{0, 0.6f}}) {
        texturetest::plantSlot(340, 32, 32, MP_TEXEL_RGB8, texturetest::flat(0, c.green, 0));
        auto p = params(kProjection);
        p->p[1][0] = 1.0f;  // mix 0.9
        p->p[2][0] = 1.0f;  // z = 0
        p->p[3][0] = c.halfTurn;
        const std::vector<uint16_t> out = run(kProjection, src, W, H, *p);
        const float t1 = c.green ? 255.0f * 256.0f / 65535.0f : 0.0f;
        const float k = 1.0f / (1.0f + t1), f = (1.0f - t1) * 0.5f + 0.5f;
        if (c.green) {
            EXPECT_NEAR(1.0f / k, 1.996f, 0.001f);
            EXPECT_NEAR(f, 0.502f, 0.001f);
        }
        int checked = 0;
        for (int y = 1; y < H; y += 3)
            for (int x = 1; x < W; x += 3) {
                float u = (float(x) / W - 0.5f) * k + 0.5f, v = (float(y) / H - 0.5f) * k + 0.5f;
                if (c.halfTurn > 0.5f) {
                    u = 1.0f - u;
                    v = 1.0f - v;
                }
                if (u * W > W - 1 || v * H > H - 1) continue;  // clamped edge of the ramp
                const uint16_t* px = &out[(size_t(y) * W + x) * 3];
                EXPECT_NEAR(px[0], 0.9f * f * u * W * 1000.0f, 4.0f) << c.green << " " << c.halfTurn << " " << x;
                EXPECT_NEAR(px[1], 0.9f * f * v * H * 1000.0f, 4.0f) << c.green << " " << c.halfTurn << " " << y;
                ++checked;
            }
        EXPECT_GT(checked, 100);
        if (c.halfTurn > 0.5f) {  // u' = 1 at column 0 lies outside the picture: black
            EXPECT_EQ(out[(size_t(H / 2) * W) * 3 + 2], 0);
        }
    }
}

TEST_F(Overlays, VignetteStrengthZeroIsExactAndOneMultipliesByTheTexture)
{
    constexpr int W = 50, H = 30;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 8);
    auto p = params(kVignette);
    p->p[1][0] = 0.5f;
    EXPECT_EQ(run(kVignette, src, W, H, *p), src);
    texturetest::plantSlot(240, 32, 32, MP_TEXEL_RGB8, texturetest::flat(0, 200 << 8, 0));
    p->p[1][0] = 0.75f;  // sigma 1
    const std::vector<uint16_t> out = run(kVignette, src, W, H, *p);
    const float t = 200.0f * 256.0f / 65535.0f;
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(out[i], src[i] * t, 1.0f) << i;
    // Negative strength brightens where the texture is dark, capped at white.
    p->p[1][0] = 0.0f;  // sigma -2: f = (2 - t) 2 - 1
    const std::vector<uint16_t> bright = run(kVignette, src, W, H, *p);
    const float f = (2.0f - t) * 2.0f - 1.0f;
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(bright[i], std::min(65535.0f, src[i] * f), 1.0f) << i;
}

TEST_F(Overlays, VignetteCentreReadsTheTextureCentre)
{
    // Texture: green 255 in the middle texel block only.
    texturetest::plantSlot(240, 64, 64, MP_TEXEL_RGB8, [](int x, int y, int) {
        return uint16_t(std::abs(x - 32) <= 2 && std::abs(y - 32) <= 2 ? 0xFFFF : 0);
    });
    constexpr int W = 41, H = 41;
    const std::vector<uint16_t> src = flatPicture(W, H, 40000, 40000, 40000);
    auto p = params(kVignette);
    p->p[1][0] = 0.75f;
    p->p[2][0] = 1.0f;  // exponent 2 pulls the middle together
    const std::vector<uint16_t> out = run(kVignette, src, W, H, *p);
    EXPECT_GT(out[(size_t(20) * W + 20) * 3 + 1], 39000);
    EXPECT_EQ(out[1], 0);
}

TEST_F(Overlays, DustStampsRepeatableSpecks)
{
    constexpr int W = 160, H = 120;
    const std::vector<uint16_t> src = flatPicture(W, H, 30000, 30000, 30000);
    struct Case {
        float brightness;
        uint16_t speck;  // value of a pixel under a disc texel
    };
    for (const Case c : {Case{1.0f, 0}, Case{0.0f, 65535}}) {
        auto p = params(kDust);
        p->p[3][0] = c.brightness;
        const std::vector<uint16_t> out = run(kDust, src, W, H, *p);
        size_t specks = 0, other = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            if (out[i] == c.speck) ++specks;
            else if (out[i] != 30000) ++other;
        }
        EXPECT_GT(specks, out.size() / 20) << c.brightness;
        EXPECT_LT(other, specks / 4) << "only disc edges take other values";
        p = params(kDust);
        p->p[3][0] = c.brightness;
        EXPECT_EQ(run(kDust, src, W, H, *p), out) << "same sliders, same dust";
    }
    // Strength 0 changes nothing.
    auto p = params(kDust);
    p->p[3][0] = 0.5f;
    EXPECT_EQ(run(kDust, src, W, H, *p), src);
    // Another pattern variant moves the particles.
    p = params(kDust);
    const std::vector<uint16_t> a = run(kDust, src, W, H, *p);
    p = params(kDust);
    p->p[4][0] = 0.7f;
    EXPECT_NE(run(kDust, src, W, H, *p), a);
}

TEST_F(Overlays, DustAmountZeroPlacesOneParticle)
{
    constexpr int W = 300, H = 200;
    const std::vector<uint16_t> src = flatPicture(W, H, 30000, 30000, 30000);
    auto p = params(kDust);
    p->p[1][0] = 0.0f;
    p->p[2][0] = 0.5f;  // d = 300 x 0.5 / 640 x 128 = 30 pixels
    p->p[5][0] = p->p[5][1] = 0.0f;
    const std::vector<uint16_t> out = run(kDust, src, W, H, *p);
    int x0 = W, x1 = -1, y0 = H, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (out[(size_t(y) * W + x) * 3] != 30000) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GE(x1, 0) << "no particle";
    EXPECT_LE(x1 - x0, 30);
    EXPECT_LE(y1 - y0, 30);
}

TEST_F(Overlays, MicroStructureNeedsStrengthTextureAndContrast)
{
    constexpr int W = 64, H = 48;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 21);
    // Strength 0: only the round trip through HSV.
    auto p = params(kMicro);
    p->p[1][0] = 0.0f;
    EXPECT_LE(kerneltest::maxDiff(run(kMicro, src, W, H, *p), src), 2);
    // A uniform picture has no local contrast: no detail.
    p = params(kMicro);
    const std::vector<uint16_t> flat = flatPicture(W, H, 30000, 20000, 10000);
    EXPECT_LE(kerneltest::maxDiff(run(kMicro, flat, W, H, *p), flat), 2);
    // Mid-grey textures give no signal.
    for (int i = 0; i < 7; ++i)
        texturetest::plantSlot(1000 + i, 64, 64, MP_TEXEL_RGB8, texturetest::flat(128 << 8, 128 << 8, 128 << 8));
    EXPECT_LE(kerneltest::maxDiff(run(kMicro, src, W, H, *p), src), 2);
}

TEST_F(Overlays, MicroStructureActsOnValueByHueWindow)
{
    // A checkerboard of one hue at two brightnesses gives local contrast;
    // only the channel whose window holds the hue may add detail.
    constexpr int W = 40, H = 40;
    auto picture = [&](float r, float g, float b) {
        std::vector<uint16_t> v(size_t(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float k = ((x + y) & 1) ? 0.9f : 0.3f;
                uint16_t* px = &v[(size_t(y) * W + x) * 3];
                px[0] = uint16_t(r * k * 65535.0f);
                px[1] = uint16_t(g * k * 65535.0f);
                px[2] = uint16_t(b * k * 65535.0f);
            }
        return v;
    };
    const std::vector<uint16_t> yellow = picture(1.0f, 1.0f, 0.0f);  // hue 60
    for (int live = 0; live < 7; ++live) {
        auto p = params(kMicro);
        for (int ch = 0; ch < 7; ++ch) p->p[ch + 2][0] = ch == live ? 1.0f : 0.0f;
        const std::vector<uint16_t> out = run(kMicro, yellow, W, H, *p);
        // Yellow is channel 2; grey acts not on saturated pixels.
        if (live == 2) EXPECT_GT(kerneltest::maxDiff(out, yellow), 200) << "yellow channel";
        else EXPECT_LE(kerneltest::maxDiff(out, yellow), 2) << "channel " << live;
    }
}

// Hues a few hundredths of a degree inside a window's edge, where its weight
// is below 0.001: the yellow to purple windows still add their detail there,
// red skips such small weights.
TEST_F(Overlays, MicroStructureHueWindowsReachTheirEdgesExceptRed)
{
    constexpr int W = 40, H = 40;
    const struct {
        float hue;
        int channel;  // 1 red .. 6 purple
        bool acts;
    } cases[] = {
        {5.03f, 2, true},    {114.97f, 2, true}, {65.03f, 3, true},   {174.97f, 3, true},
        {125.03f, 4, true},  {234.97f, 4, true}, {185.03f, 5, true},  {294.97f, 5, true},
        {245.03f, 6, true},  {354.97f, 6, true}, {54.97f, 1, false},  {305.03f, 1, false},
    };
    for (const auto& c : cases) {
        float rgb[3];
        MP_HSVtoRGB(c.hue / 360.0f, 1.0f, 1.0f, &rgb[0], &rgb[1], &rgb[2]);
        // One hue at two brightnesses in a checkerboard: local contrast.
        std::vector<uint16_t> src(size_t(W) * H * 3);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const float k = ((x + y) & 1) ? 0.9f : 0.3f;
                for (int ch = 0; ch < 3; ++ch) src[(size_t(y) * W + x) * 3 + ch] = uint16_t(rgb[ch] * k * 65535.0f);
            }
        auto p = params(kMicro);
        for (int ch = 0; ch < 7; ++ch) p->p[ch + 2][0] = ch == c.channel ? 1.0f : 0.0f;
        const int diff = kerneltest::maxDiff(run(kMicro, src, W, H, *p), src);
        if (c.acts)
            EXPECT_GT(diff, 20) << "hue " << c.hue << ", channel " << c.channel;
        else
            EXPECT_LE(diff, 2) << "hue " << c.hue << ", channel " << c.channel;
    }
}

// An ellipse in the middle of the geometry row (the row after the layer row).
void ellipse(Params& p, int row)
{
    float* set = p.p[row];
    for (int i = 0; i < MP_GEOMETRY_SETS * MP_GEOMETRY_VALUES; ++i) set[i] = 0.0f;
    const float shape[MP_GEOMETRY_VALUES] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    for (int i = 0; i < MP_GEOMETRY_VALUES; ++i) set[i] = shape[i];
}

TEST_F(Overlays, GeometryShapesLimitTheEffectAndTheirFailureLeavesDst)
{
    constexpr int W = 60, H = 40;
    const std::vector<uint16_t> src = testutil::MakeRGB48(W, H, 13);
    const std::vector<uint16_t> untouched(src.size(), 7);
    for (const OverlayKernel& k : kAll) {
        auto p = params(k);
        ellipse(*p, k.layerRow + 1);
        MP_SetGeometryAllocFailure(true);
        int32_t r = 0;
        EXPECT_EQ(run(k, src, W, H, *p, &r), untouched) << k.key;
        MP_SetGeometryAllocFailure(false);
        EXPECT_EQ(r, MP_OUTOFMEMORY) << k.key;

        p = params(k);
        ellipse(*p, k.layerRow + 1);
        const std::vector<uint16_t> out = run(k, src, W, H, *p, &r);
        ASSERT_EQ(r, MP_SUCCESS) << k.key;
        // The corners lie outside the ellipse: the source there.
        for (const auto& c : {std::pair{0, 0}, std::pair{W - 1, 0}, std::pair{0, H - 1}, std::pair{W - 1, H - 1}}) {
            const size_t i = (size_t(c.second) * W + size_t(c.first)) * 3;
            for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(out[i + ch], src[i + ch], 1) << k.key;
        }
    }
}

#ifdef BRIVEX_TEXTURE_SETS
// ---- Real photo with the program's own texture sets ----------------------

std::string textureDir() { return std::string(BRIVEX_BIN_DIR) + "/textures"; }

// Loads a generated texture file into a slot: 8-bit sets from .tif, 16-bit
// sets from little-endian .dat.
bool loadTexture(int slot, const std::string& file, int w, int h, bool eightBit)
{
    if (!eightBit) {
        std::ifstream f(file, std::ios::binary);
        std::vector<uint16_t> px(size_t(w) * h * 3);
        if (!f.read(reinterpret_cast<char*>(px.data()), std::streamsize(px.size() * 2))) return false;
        if (MP_AllocTextureSlot(slot, w, h, MP_TEXEL_RGB16, 0) != MP_SUCCESS) return false;
        std::memcpy(MP_GetTextureSlotData(slot), px.data(), px.size() * 2);
        return true;
    }
    FIBITMAP* raw = FreeImage_Load(FIF_TIFF, file.c_str(), 0);
    if (!raw) return false;
    FIBITMAP* bmp = FreeImage_ConvertTo24Bits(raw);
    FreeImage_Unload(raw);
    const int bw = int(FreeImage_GetWidth(bmp)), bh = int(FreeImage_GetHeight(bmp));
    bool ok = bw == w && bh == h && MP_AllocTextureSlot(slot, w, h, MP_TEXEL_RGB8, 0) == MP_SUCCESS;
    if (ok) {
        auto* d = static_cast<uint8_t*>(MP_GetTextureSlotData(slot));
        for (int y = 0; y < h; ++y) {
            const BYTE* line = FreeImage_GetScanLine(bmp, h - 1 - y);
            for (int x = 0; x < w; ++x) {
                d[(size_t(y) * w + x) * 3 + 0] = line[x * 3 + FI_RGBA_RED];
                d[(size_t(y) * w + x) * 3 + 1] = line[x * 3 + FI_RGBA_GREEN];
                d[(size_t(y) * w + x) * 3 + 2] = line[x * 3 + FI_RGBA_BLUE];
            }
        }
    }
    FreeImage_Unload(bmp);
    return ok;
}

TEST_F(Overlays, RealPhotoWithGeneratedTextures)
{
    ASSERT_TRUE(std::filesystem::exists(textureDir() + "/an_Staub01.dat"));
    MP_FreeAllTextureSlots();
    struct Set {
        const char* stem;
        int first, count, w, h;
        bool eightBit;
    };
    const Set sets[] = {
        {"an_double", 280, 2, 768, 768, true},   {"an_frame", 300, 1, 1024, 1024, true},
        {"an_obscura", 340, 1, 1024, 1024, true}, {"an_vignette", 240, 1, 320, 320, true},
        {"an_Staub", 61, 1, 512, 512, false},    {"ms_micro", 1000, 7, 512, 512, true},
    };
    for (const Set& s : sets)
        for (int i = 0; i < s.count; ++i) {
            char name[64];
            std::snprintf(name, sizeof(name), "/%s%02d.%s", s.stem, i + 1, s.eightBit ? "tif" : "dat");
            ASSERT_TRUE(loadTexture(s.first + i, textureDir() + name, s.w, s.h, s.eightBit)) << name;
        }
    int W = 0, H = 0;
    const std::vector<uint16_t> photo =
        kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &W, &H);
    ASSERT_FALSE(photo.empty());
    const std::string dir = std::string(BRIVEX_BIN_DIR) + "/../screens";
    std::filesystem::create_directories(dir);
    for (const OverlayKernel& k : kAll) {
        auto p = params(k);
        if (k.run == MP_calcPixelAddMicroStructure) p->p[1][0] = 0.6f;
        std::vector<uint16_t> out(photo.size());
        std::vector<uint16_t> in = photo;
        ASSERT_EQ(MP_calcPixelByName(k.key, W, H, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f), MP_SUCCESS)
            << k.key;
        EXPECT_GT(changedPixels(out, photo), size_t(W * H / 50)) << k.key << " hardly changed the photo";
        EXPECT_TRUE(kerneltest::savePNG(dir + "/structure_" + std::string(k.key + 12) + ".png", out, W, H));
    }
}
#endif  // BRIVEX_TEXTURE_SETS

}  // namespace

}  // namespace overlays_test
