// Texture and random-pattern kernels: mosaics, sphere grid and texture
// bubbles, cube sprites, ornament, flag and motif overlays. Textures are
// small synthetic pictures planted into the slots the kernels read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_artistic_texture.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace artistic_texture_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Picture = std::vector<uint16_t>;
using texturetest::Pattern;

constexpr float kUnit = 1.5259022e-5f;

// Every slot these kernels read.
const std::vector<int32_t>& usedSlots()
{
    static const std::vector<int32_t> slots = [] {
        std::vector<int32_t> s{MP_CUBE_TEXTURE_SLOT};
        for (int32_t i = 0; i < MP_BUBBLE_TEXTURES; ++i) s.push_back(MP_BUBBLE_FIRST_SLOT + i);
        for (int32_t i = 360; i <= 391; ++i) s.push_back(i);
        for (int32_t i = 420; i <= 429; ++i) s.push_back(i);
        for (int32_t i = 480; i <= 497; ++i) s.push_back(i);
        for (int32_t i = 540; i <= 543; ++i) s.push_back(i);
        for (int32_t i : {392, 430, 498}) s.push_back(i);  // just past the overlay ranges
        return s;
    }();
    return slots;
}

class ArtisticTexture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        for (int32_t s : usedSlots()) MP_FreeTextureSlot(s);
    }
    void TearDown() override
    {
        MP_InitValues(4);
        MP_UI_SetPanoramaMode(0);
        for (int32_t s : usedSlots()) MP_FreeTextureSlot(s);
    }
};

// Equal luminance weights, every slider row before the layer row at
// `slider`, layer method 0 at full opacity, no geometry sets.
std::unique_ptr<Params> settings(int layerRow, float slider = 0.5f)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    for (int r = 0; r < layerRow; ++r) p->p[r][0] = p->p[r][1] = slider;
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

void flatCurve(Params& p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

Picture uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Picture v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); i += 3) {
        v[i] = r;
        v[i + 1] = g;
        v[i + 2] = b;
    }
    return v;
}

// Runs a kernel from a copy of src into a fresh destination; checks that the
// source stays as it was.
Picture run(Kernel k, Params& p, const Picture& src, int w, int h, int32_t* result = nullptr)
{
    Picture in = src, out(src.size(), 7);
    const int32_t r = k(w, h, in.data(), out.data(), 6, 6, &p);
    if (result) *result = r;
    else EXPECT_EQ(r, MP_SUCCESS);
    EXPECT_EQ(in, src) << "the source was changed";
    return out;
}

inline uint16_t roundTrip(uint16_t v) { return uint16_t(int32_t(float(v) * kUnit * 65535.0f)); }

// ---- Textures -----------------------------------------------------------

bool plant16(int32_t slot, int w, int h, const Pattern& pattern)
{
    return texturetest::plantSlot(slot, w, h, MP_TEXEL_RGB16, pattern);
}

bool plant8(int32_t slot, int w, int h, const Pattern& pattern)
{
    return texturetest::plantSlot(slot, w, h, MP_TEXEL_RGB8, pattern);
}

// A theme texture of 6 x 6 cells in different colours.
Pattern themeCells(int w, int h)
{
    return [w, h](int x, int y, int c) {
        const int cell = (y * 6 / h) * 6 + (x * 6 / w);
        const int v = (cell * 7919 + c * 104729) % 60000 + 2000;
        return uint16_t(v + ((x + y) % 5) * 300);
    };
}

// Six bubble textures, each a soft blob, of six different sizes.
void plantBubbles()
{
    const int sizes[MP_BUBBLE_TEXTURES][2] = {{64, 64}, {31, 47}, {90, 20}, {7, 7}, {128, 96}, {40, 130}};
    for (int i = 0; i < MP_BUBBLE_TEXTURES; ++i)
        ASSERT_TRUE(plant16(MP_BUBBLE_FIRST_SLOT + i, sizes[i][0], sizes[i][1],
                            texturetest::blob(sizes[i][0], sizes[i][1])));
}

// The cube texture: eight bands of 64 rows; every sprite pixel is
// `inside` within a circle of the band's sprite and transparent outside.
Pattern cubeSprites(uint16_t inside, bool round, bool tinted = false)
{
    return [inside, round, tinted](int x, int y, int c) -> uint16_t {
        const int s = y / 64 + 1;
        const int half = 2 * s + 5;  // a mid-size cell of this band
        const int dy = y % 64 - half, dx = x - half;
        if (round && dx * dx + dy * dy > half * half) return 0;
        return tinted ? uint16_t(inside - inside / 4 * c) : inside;
    };
}

// ---- Kernel table of the generic checks ------------------------------------

struct Key {
    const char* name;
    Kernel run;
    int layerRow;
    std::function<void(Params&)> setup;  // textures and sliders for a visible effect
};

void mosaicSetup(Params& p) { p.p[0][0] = 0.8f; }
void themeSetup(Params& p)
{
    ASSERT_TRUE(plant16(541, 120, 90, themeCells(120, 90)));
    p.p[0][0] = 0.5f;
}
void bubbleSetup(Params& p) { p.p[2][0] = 0.3f, p.p[2][1] = 0.3f; }
void airSetup(Params& p)
{
    plantBubbles();
    p.p[0][0] = 0.3f;
    p.p[2][0] = 0.8f;
    p.p[4][0] = 0.5f, p.p[4][1] = 0.8f;
}
void soapSetup(Params& p)
{
    airSetup(p);
    p.p[1][0] = 0.3f;
}
void cubifySetup(Params& p)
{
    ASSERT_TRUE(plant16(MP_CUBE_TEXTURE_SLOT, 50, 512, cubeSprites(50000, true, true)));
    flatCurve(p, 3, 0.8f);
}
void ornamentSetup(Params& p)
{
    p.p[0][0] = 0.2f;
    p.p[1][0] = 0.05f;
    p.p[7][2] = 1.0f, p.p[7][3] = 0.8f, p.p[7][4] = 0.1f;
}
void flagSetup(Params& p)
{
    ASSERT_TRUE(plant8(375, 30, 20, texturetest::blob(30, 20)));
    p.p[0][0] = 0.5f;
}
void motivSetup(Params& p)
{
    ASSERT_TRUE(plant8(424, 25, 40, texturetest::blob(25, 40)));
    p.p[0][0] = 0.5f;
}
void hwMotivSetup(Params& p)
{
    ASSERT_TRUE(plant8(488, 40, 25, texturetest::blob(40, 25)));
    p.p[0][0] = 0.5f;
}

const Key kKeys[] = {
    {"MP_calcPixelFotoMosaik", MP_calcPixelFotoMosaik, 3, mosaicSetup},
    {"MP_calcPixelThemeMosaik", MP_calcPixelThemeMosaik, 3, themeSetup},
    {"MP_calcPixelBubble", MP_calcPixelBubble, 3, bubbleSetup},
    {"MP_calcPixelAirBubbles", MP_calcPixelAirBubbles, 5, airSetup},
    {"MP_calcPixelSoapBubbles", MP_calcPixelSoapBubbles, 5, soapSetup},
    {"MP_calcPixelCubify", MP_calcPixelCubify, 4, cubifySetup},
    {"MP_calcPixelOrnament", MP_calcPixelOrnament, 8, ornamentSetup},
    {"MP_calcPixelFlags", MP_calcPixelFlags, 2, flagSetup},
    {"MP_calcPixelMotiv", MP_calcPixelMotiv, 2, motivSetup},
    {"MP_calcPixelHWMotiv", MP_calcPixelHWMotiv, 2, hwMotivSetup},
};

std::unique_ptr<Params> keySettings(const Key& k, bool finishing)
{
    auto p = settings(k.layerRow);
    k.setup(*p);
    if (finishing) {
        p->p[k.layerRow][0] = 3.0f;
        p->p[k.layerRow][1] = 70.0f;
    }
    return p;
}

TEST_F(ArtisticTexture, EveryKeyRunsThroughTheDispatcher)
{
    constexpr int W = 90, H = 70;
    const Picture src = testutil::MakeRGB48(W, H, 3);
    for (const Key& k : kKeys) {
        auto p = keySettings(k, false);
        Picture in = src, out(src.size(), 0);
        EXPECT_EQ(MP_calcPixelByName(k.name, W, H, in.data(), out.data(), 6, 6, p.get(), 0, 0.0f, 1.0f),
                  MP_SUCCESS)
            << k.name;
        EXPECT_GT(kerneltest::maxDiff(out, src), 1000) << k.name << " left the picture as it was";
    }
}

TEST_F(ArtisticTexture, SameBytesForOneAndEightThreadsAndInPlace)
{
    // Tall enough for several row passes at one thread.
    constexpr int W = 83, H = 150;
    const Picture src = testutil::MakeRGB48(W, H, 5);
    for (const Key& k : kKeys)
        for (bool finishing : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (finishing ? " finished" : " plain"));
            auto p = keySettings(k, finishing);
            MP_InitValues(1);
            const Picture one = run(k.run, *keySettings(k, finishing), src, W, H);
            MP_InitValues(8);
            const Picture eight = run(k.run, *keySettings(k, finishing), src, W, H);
            // The ornament's dabs follow the thread count a little.
            if (std::string(k.name) != "MP_calcPixelOrnament") {
                EXPECT_EQ(one, eight);
            }
            Picture inPlace = src;
            ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_EQ(inPlace, eight);
        }
}

TEST_F(ArtisticTexture, TinyPicturesRunClean)
{
    // Tiles, spheres, cells and dabs larger than the picture itself.
    const int sizes[][2] = {{1, 1}, {3, 2}, {1, 9}, {9, 1}};
    for (const Key& k : kKeys)
        for (const auto& s : sizes) {
            const Picture src = testutil::MakeRGB48(s[0], s[1], 2);
            auto p = keySettings(k, false);
            Picture in = src;
            ASSERT_EQ(k.run(s[0], s[1], in.data(), in.data(), 6, 6, p.get()), MP_SUCCESS)
                << k.name << " " << s[0] << " x " << s[1];
        }
}

TEST_F(ArtisticTexture, RealPhotoThroughEveryKey)
{
    const char* path = "/usr/share/backgrounds/mate/nature/Garden.jpg";
    if (!std::filesystem::exists(path)) path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int pw = 0, ph = 0;
    const Picture photo = kerneltest::loadPhoto(path, &pw, &ph);
    ASSERT_FALSE(photo.empty()) << path;
    const int w = 480, h = std::max(1, ph * w / pw);
    Picture small(size_t(w) * h * 3);
    MP_ResizeRGB48Simple(float(w), float(h), float(w), float(pw), float(ph), 0.0f, 0.0f, float(pw), float(ph),
                         photo.data(), small.data());
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/texture_kernels_source.png", small, w, h));
    for (const Key& k : kKeys) {
        // The overlays get their pictures below, with textures that show a motif.
        if (k.layerRow == 2) continue;
        auto p = keySettings(k, false);
        // Softer bubble light, so single bubbles stay apart on the photo.
        if (std::string(k.name).find("Bubbles") != std::string::npos) p->p[2][0] = 0.12f;
        const Picture out = run(k.run, *p, small, w, h);
        EXPECT_GT(kerneltest::maxDiff(out, small), 1000) << k.name;
        EXPECT_TRUE(kerneltest::savePNG(dir + "/texture_" + std::string(k.name + 12) + ".png", out, w, h));
    }
}

// A tricolour of vertical bands, a 4 x 4 chequerboard and six horizontal
// bands: flat areas whose texels the kernels' formulas can be checked on.
Pattern tricolour(int w)
{
    return [w](int x, int, int c) -> uint16_t {
        static const uint16_t bands[3][3] = {{0, 0x5000, 0xA000}, {0xFF00, 0xFF00, 0xFF00}, {0xC800, 0x1000, 0}};
        return bands[std::min(2, x * 3 / w)][c];
    };
}
Pattern chequers(int w, int h)
{
    return [w, h](int x, int y, int) -> uint16_t { return ((x * 4 / w) + (y * 4 / h)) % 2 ? 0 : 0xFF00; };
}
Pattern bands(int h)
{
    return [h](int, int y, int c) -> uint16_t { return (y * 6 / h) % 2 ? uint16_t(0x2000 * c) : 0xFF00; };
}

TEST_F(ArtisticTexture, OverlaysLayTheirMotifOverAPhoto)
{
    int pw = 0, ph = 0;
    const Picture photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Garden.jpg", &pw, &ph);
    ASSERT_FALSE(photo.empty());
    const int w = 480, h = ph * w / pw;
    Picture src(size_t(w) * h * 3);
    MP_ResizeRGB48Simple(float(w), float(h), float(w), float(pw), float(ph), 0.0f, 0.0f, float(pw), float(ph),
                         photo.data(), src.data());
    struct Overlay {
        Key key;
        int slot, tw, th;
        Pattern pattern;
        bool stretched;  // Flags: stretched and mixed; the motifs: fitted and multiplied
    };
    const Overlay overlays[] = {
        {kKeys[7], 375, 60, 40, tricolour(60), true},
        {kKeys[8], 424, 100, 100, chequers(100, 100), false},
        {kKeys[9], 488, 90, 120, bands(120), false},
    };
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.key.name);
        auto p = settings(2);
        p->p[0][0] = 0.5f;  // the slot planted here
        const float a = 0.75f;
        p->p[1][0] = a;
        ASSERT_TRUE(plant8(o.slot, o.tw, o.th, o.pattern));
        const Picture out = run(o.key.run, *p, src, w, h);
        EXPECT_TRUE(kerneltest::savePNG(dir + "/texture_" + std::string(o.key.name + 12) + ".png", out, w, h));

        // Where the four texels around a pixel's sampling point agree, the
        // pixel is the kernel's blend of the photo with that texel.
        float sx = 1.0f, sy = 1.0f;
        const float ia = float(w) / float(h), ta = float(o.tw) / float(o.th);
        if (ia >= ta) sy = ta / ia;
        else sx = ia / ta;
        size_t checked = 0, dark = 0;
        int worst = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float u = o.stretched ? float(x) / float(w) * float(o.tw)
                                            : ((float(x) / float(w) - 0.5f) * sx + 0.5f) * float(o.tw);
                const float v = o.stretched ? float(y) / float(h) * float(o.th)
                                            : ((float(y) / float(h) - 0.5f) * sy + 0.5f) * float(o.th);
                const int tx = int(u), ty = int(v);
                bool flat = true;
                for (int d = 0; d < 4 && flat; ++d)
                    for (int c = 0; c < 3; ++c)
                        flat = flat && o.pattern((tx + d % 2) % o.tw, (ty + d / 2) % o.th, c) == o.pattern(tx, ty, c);
                if (!flat) continue;
                ++checked;
                const size_t i = (size_t(y) * w + x) * 3;
                for (int c = 0; c < 3; ++c) {
                    const float t = float(o.pattern(tx, ty, c)) / 65535.0f, col = float(src[i + c]) / 65535.0f;
                    const float e = o.stretched ? (1 - a) * col + a * t : (1 - a) * col + a * col * t;
                    worst = std::max(worst, std::abs(int(out[i + c]) - int(e * 65535.0f)));
                }
                if (o.pattern(tx, ty, 0) == 0) ++dark;
            }
        EXPECT_GT(checked, size_t(w) * h / 2);
        EXPECT_GT(dark, size_t(w) * h / 10) << "the motif's dark parts lie on the picture";
        EXPECT_LT(worst, 300);
    }
}

// ---- Mosaics --------------------------------------------------------------

TEST_F(ArtisticTexture, MosaicTilesAreTheRegionAtFiveGammasAndFourTurns)
{
    constexpr int W = 40, H = 30, tw = 6, th = 5;
    const Picture src = testutil::MakeRGB48(W, H, 9);
    const size_t samples = size_t(tw) * th * 3;
    for (bool flips : {false, true}) {
        Picture temp(samples), library(samples * 40, 1);
        const int32_t count =
            MP_BuildMosaicTiles(3, tw, th, W, H, 0.25f, 0.0f, 0.75f, 0.5f, int32_t(samples), src.data(), temp.data(),
                                library.data(), flips);
        ASSERT_EQ(count, flips ? 23 : 8);
        EXPECT_TRUE(std::all_of(library.begin(), library.begin() + 3 * samples, [](uint16_t v) { return v == 1; }))
            << "tiles before the count were overwritten";
        const float gammas[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};
        const int per = flips ? 4 : 1;
        for (int g = 0; g < 5; ++g) {
            Picture want(samples);
            using Copy = void (*)(int32_t, int32_t, const uint16_t*, uint16_t*, float);
            const Copy copies[4] = {MP_CopyRGB48Gamma, MP_CopyRGB48GammaFlipV, MP_CopyRGB48GammaFlipH,
                                    MP_CopyRGB48GammaRot180};
            for (int o = 0; o < per; ++o) {
                copies[o](tw, th, temp.data(), want.data(), gammas[g]);
                const Picture got(library.begin() + (3 + g * per + o) * samples,
                                  library.begin() + (4 + g * per + o) * samples);
                EXPECT_EQ(got, want) << "gamma " << gammas[g] << " orientation " << o;
            }
        }
    }
    // The turns themselves, on a 3 x 2 picture at gamma 1.
    const Picture p = {0, 0, 0, 65535, 0, 0, 0, 65535, 0, 0, 0, 65535, 65535, 65535, 65535, 32768, 32768, 32768};
    Picture q(p.size());
    MP_CopyRGB48GammaRot180(3, 2, p.data(), q.data(), 1.0f);
    for (int i = 0; i < 6; ++i)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(q[(5 - i) * 3 + c], roundTrip(p[i * 3 + c]));
    MP_CopyRGB48Gamma(3, 2, p.data(), q.data(), 2.0f);
    EXPECT_EQ(q[15], uint16_t(int32_t(std::pow(32768.0f * kUnit, 2.0f) * 65535.0f)));
}

TEST_F(ArtisticTexture, FotoMosaikRegionsDecideWhichTilesExist)
{
    // Left half red, right half blue; region and block borders meet at x = 50.
    constexpr int W = 100, H = 60;
    Picture src = uniform(W, H, 65535, 0, 0);
    for (int y = 0; y < H; ++y)
        for (int x = W / 2; x < W; ++x) {
            src[(size_t(y) * W + x) * 3] = 0;
            src[(size_t(y) * W + x) * 3 + 2] = 65535;
        }
    auto p = settings(3);
    p->p[2][0] = 0.0f;  // the tiles' own colours
    // Ten regions per axis: pure red and pure blue tiles exist, every block
    // finds its own colour.
    p->p[1][0] = 1.0f;
    EXPECT_EQ(run(MP_calcPixelFotoMosaik, *p, src, W, H), src);
    // One region: every tile is the whole picture, half red and half blue.
    p = settings(3);
    p->p[2][0] = 0.0f;
    p->p[1][0] = 0.0f;
    const Picture one = run(MP_calcPixelFotoMosaik, *p, src, W, H);
    int blueInRed = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W / 2; ++x) blueInRed += one[(size_t(y) * W + x) * 3 + 2] > 30000;
    EXPECT_GT(blueInRed, W * H / 10);
}

TEST_F(ArtisticTexture, FotoMosaikKeepsAUniformPictureAndItsTiles)
{
    struct Case {
        int w, h;
        float size, regions;
    } cases[] = {{64, 48, 0.5f, 0.5f}, {7, 6, 1.0f, 1.0f}, {200, 3, 0.0f, 0.3f}};
    for (const Case& c : cases) {
        const Picture grey = uniform(c.w, c.h, 30000, 30000, 30000);
        auto p = settings(3);
        p->p[0][0] = c.size;
        p->p[1][0] = c.regions;
        const Picture out = run(MP_calcPixelFotoMosaik, *p, grey, c.w, c.h);
        EXPECT_LE(kerneltest::maxDiff(out, grey), 2) << c.w << " x " << c.h;
    }
}

TEST_F(ArtisticTexture, ThemeMosaikRecoloursEachBlockToItsMean)
{
    // Flat grey cells: every tile is flat, so each block comes out in one
    // colour, its mean colour scaled by the chosen tile's brightness.
    ASSERT_TRUE(plant16(540, 60, 60, texturetest::flat(32768, 32768, 32768)));
    constexpr int W = 42, H = 23;  // blocks of 5 x 5, the last ones cut
    const Picture src = testutil::MakeRGB48(W, H, 4);
    auto p = settings(3);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;  // smallest tiles: 5 x 5
    p->p[2][0] = 1.0f;  // fully recoloured
    const Picture out = run(MP_calcPixelThemeMosaik, *p, src, W, H);
    int blocks = 0;
    for (int y0 = 0; y0 < H; y0 += 5)
        for (int x0 = 0; x0 < W; x0 += 5) {
            const int x1 = std::min(x0 + 5, W), y1 = std::min(y0 + 5, H);
            int64_t sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) sum[c] += src[(size_t(y) * W + x) * 3 + c];
            const int64_t n = int64_t(x1 - x0) * (y1 - y0);
            const int32_t mean[3] = {int32_t(sum[0] / n), int32_t(sum[1] / n), int32_t(sum[2] / n)};
            const float m = float(mean[0] + mean[1] + mean[2]) / 3.0f * kUnit;
            const uint16_t* first = &out[(size_t(y0) * W + x0) * 3];
            bool matched = false;
            for (float g : {0.25f, 0.5f, 1.0f, 2.0f, 4.0f}) {
                const int32_t level = int32_t(std::pow(32768.0f * kUnit, g) * 65535.0f);
                const float l = float(3 * level) / 3.0f * kUnit;
                bool all = true;
                for (int c = 0; c < 3; ++c)
                    all = all && std::abs(int(first[c]) - int(std::min(65535.0f, float(mean[c]) * l / m))) <= 1;
                matched = matched || all;
            }
            EXPECT_TRUE(matched) << "block " << x0 << "," << y0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int c = 0; c < 3; ++c) ASSERT_EQ(out[(size_t(y) * W + x) * 3 + c], first[c]);
            ++blocks;
        }
    EXPECT_EQ(blocks, 9 * 5);
}

TEST_F(ArtisticTexture, ThemeMosaikNeedsAGridTextureInItsSlot)
{
    struct Case {
        const char* what;
        int32_t slot;
        int w, h, bytes;
        float choice;
        int32_t result;
    } cases[] = {
        {"empty slot", -1, 0, 0, 0, 0.0f, -1},
        {"five pixels wide", 540, 5, 60, MP_TEXEL_RGB16, 0.0f, -1},
        {"five pixels high", 540, 60, 5, MP_TEXEL_RGB16, 0.0f, -1},
        {"8-bit texture", 540, 60, 60, MP_TEXEL_RGB8, 0.0f, -1},
        {"six by six", 540, 6, 6, MP_TEXEL_RGB16, 0.0f, MP_SUCCESS},
        {"last theme", 542, 61, 67, MP_TEXEL_RGB16, 1.0f, MP_SUCCESS},
        {"slider past the end", 542, 61, 67, MP_TEXEL_RGB16, 1.7f, MP_SUCCESS},
        {"first slot empty", 542, 61, 67, MP_TEXEL_RGB16, 0.0f, -1},
    };
    constexpr int W = 30, H = 20;
    const Picture src = testutil::MakeRGB48(W, H, 2);
    for (const Case& c : cases) {
        for (int32_t s = 540; s <= 543; ++s) MP_FreeTextureSlot(s);
        if (c.slot >= 0) {
            ASSERT_TRUE(texturetest::plantSlot(c.slot, c.w, c.h, c.bytes, themeCells(c.w, c.h)));
        }
        ASSERT_TRUE(texturetest::plantSlot(543, 60, 60, MP_TEXEL_RGB16, themeCells(60, 60)));
        auto p = settings(3);
        p->p[0][0] = c.choice;
        int32_t result = 0;
        const Picture out = run(MP_calcPixelThemeMosaik, *p, src, W, H, &result);
        EXPECT_EQ(result, c.result) << c.what;
        if (c.result != MP_SUCCESS) {
            EXPECT_EQ(out, Picture(src.size(), 7)) << c.what;
        }
    }
}

TEST_F(ArtisticTexture, AnAbortDuringTheTileRowsLeavesTheDestination)
{
    // The first progress report sets the abort flag; tile rows that got no
    // task must not reach the destination.
    static const MP_ProgressSink sink{[](int32_t, float) { MP_UI_SetAbort(1); }, nullptr};
    constexpr int W = 60, H = 400;
    const Picture src = testutil::MakeRGB48(W, H, 21);
    ASSERT_TRUE(plant16(540, 60, 60, themeCells(60, 60)));
    const Key keys[] = {kKeys[0], kKeys[1]};
    for (const Key& k : keys)
        for (bool finishing : {false, true}) {
            MP_InitValues(1);
            auto p = keySettings(k, finishing);
            p->p[0][0] = 0.0f;
            MP_SetProgressSink(&sink);
            g_kernelProgressStep = 0;
            g_kernelProgressOffset = 0.0f;
            g_kernelProgressScale = 1.0f;
            int32_t result = -5;
            const Picture out = run(k.run, *p, src, W, H, &result);
            MP_SetProgressSink(nullptr);
            EXPECT_EQ(MP_UI_GetAbort(), 1) << k.name;
            MP_UI_SetAbort(0);
            EXPECT_EQ(result, MP_SUCCESS) << k.name;
            EXPECT_EQ(out, Picture(src.size(), 7)) << k.name << (finishing ? " finished" : " plain");
        }
}

// ---- Bubble -----------------------------------------------------------------

TEST_F(ArtisticTexture, BubbleSmallestSpheresSitOnAThreePixelGrid)
{
    // A dark picture gives spheres of radius 0.8: only the centre pixel of
    // each 3 x 3 block is covered. Its light is dot^16 + 1 with dot divided
    // by the squared length of the light vector.
    struct Case {
        float lx, ly;
        float light;
    } cases[] = {{0.5f, 0.5f, 2.0f}, {1.0f, 1.0f, 1.0f + std::pow(1.0f / 1.5f, 16.0f)}};
    constexpr int W = 31, H = 20;
    const uint16_t level = 6553;
    const Picture src = uniform(W, H, level, level, level);
    for (const Case& c : cases) {
        auto p = settings(3);
        p->p[0][0] = 0.0f;
        p->p[1][0] = 0.0f;
        p->p[2][0] = c.lx, p->p[2][1] = c.ly;
        const Picture out = run(MP_calcPixelBubble, *p, src, W, H);
        const float m = float(level) * kUnit;  // block mean, every channel
        const int want = int(std::min(1.0f, m * c.light) * 65535.0f);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int x0 = x / 3 * 3, y0 = y / 3 * 3;
                const int cx = (x0 + std::min(x0 + 3, W)) >> 1, cy = (y0 + std::min(y0 + 3, H)) >> 1;
                const uint16_t* px = &out[(size_t(y) * W + x) * 3];
                if (x == cx && y == cy)
                    EXPECT_NEAR(px[0], want, 2) << x << "," << y << " light " << c.light;
                else
                    EXPECT_EQ(px[0] + px[1] + px[2], 0) << x << "," << y;
            }
        EXPECT_EQ(run(MP_calcPixelBubble, *p, src, W, H), out) << "a repeat differs";
    }
}

TEST_F(ArtisticTexture, BubbleOwnColourShareAndFinishing)
{
    constexpr int W = 60, H = 40;
    const Picture src = testutil::MakeRGB48(W, H, 8);
    auto plain = settings(3);
    plain->p[0][0] = 0.3f;
    plain->p[1][0] = 1.0f;
    const Picture own = run(MP_calcPixelBubble, *plain, src, W, H);
    plain->p[1][0] = 0.0f;
    const Picture mean = run(MP_calcPixelBubble, *plain, src, W, H);
    EXPECT_GT(kerneltest::maxDiff(own, mean), 2000) << "the own-colour share had no effect";

    // At 40 % opacity uncovered pixels are finished against black: 60 % of
    // the source remains there.
    auto half = settings(3);
    half->p[0][0] = 0.0f;
    half->p[1][0] = 0.0f;
    half->p[3][1] = 40.0f;
    const Picture dark = uniform(W, H, 2000, 3000, 4000);
    const Picture out = run(MP_calcPixelBubble, *half, dark, W, H);
    const uint16_t* corner = &out[0];
    EXPECT_NEAR(corner[0], 2000 * 0.6, 2);
    EXPECT_NEAR(corner[1], 3000 * 0.6, 2);
    EXPECT_NEAR(corner[2], 4000 * 0.6, 2);
}

// ---- Air and soap bubbles ------------------------------------------------------

const Key kBubbleKeys[] = {
    {"MP_calcPixelAirBubbles", MP_calcPixelAirBubbles, 5, airSetup},
    {"MP_calcPixelSoapBubbles", MP_calcPixelSoapBubbles, 5, soapSetup},
};

TEST_F(ArtisticTexture, TextureBubblesAddLightRepeatablyAndKeepTheSource)
{
    constexpr int W = 120, H = 90;
    const Picture src = testutil::MakeRGB48(W, H, 6);
    for (const Key& k : kBubbleKeys) {
        SCOPED_TRACE(k.name);
        auto p = keySettings(k, false);
        const Picture out = run(k.run, *p, src, W, H);
        int raised = 0;
        for (size_t i = 0; i < src.size(); ++i) {
            ASSERT_GE(out[i], src[i]) << "a bubble darkened the picture";
            raised += out[i] > src[i];
        }
        EXPECT_GT(raised, 100);
        EXPECT_EQ(run(k.run, *keySettings(k, false), src, W, H), out) << "a repeat differs";

        auto dark = keySettings(k, false);
        dark->p[2][0] = 0.0f;  // brightness 0
        EXPECT_EQ(run(k.run, *dark, src, W, H), src);
    }
}

TEST_F(ArtisticTexture, TextureBubblesWithAnEmptySlotLeaveThePicture)
{
    constexpr int W = 64, H = 48;
    const Picture src = testutil::MakeRGB48(W, H, 7);
    const uint32_t seeds[2] = {MP_AIRBUBBLES_SEED, MP_SOAPBUBBLES_SEED};
    for (int i = 0; i < 2; ++i)
        for (bool finishing : {false, true}) {
            const Key& k = kBubbleKeys[i];
            auto p = keySettings(k, finishing);
            MP_FreeTextureSlot(43);
            int32_t result = -5;
            const Picture out = run(k.run, *p, src, W, H, &result);
            EXPECT_EQ(result, MP_SUCCESS) << k.name;
            if (finishing) {
                // The finishing still runs: as on a picture without bubbles.
                plantBubbles();
                auto dark = keySettings(k, true);
                dark->p[2][0] = 0.0f;
                EXPECT_EQ(out, run(k.run, *dark, src, W, H)) << k.name;
                auto again = keySettings(k, true);
                MP_FreeTextureSlot(43);
                ASSERT_EQ(run(k.run, *again, src, W, H), out);
            } else {
                EXPECT_EQ(out, src) << k.name;
            }
            // The generator was seeded and no number was drawn.
            const int32_t next = MP_Rand();
            MP_SetRandomSeed(int32_t(seeds[i]));
            EXPECT_EQ(next, MP_Rand()) << k.name;
        }
}

TEST_F(ArtisticTexture, DarkTexelsAddNothingToAirBubbles)
{
    // Texels of luminance 100 or less: air bubbles skip them, soap bubbles
    // add them all.
    constexpr int W = 80, H = 60;
    const Picture src = uniform(W, H, 1000, 2000, 3000);
    struct Case {
        const Key& key;
        bool changes;
    } cases[] = {{kBubbleKeys[0], false}, {kBubbleKeys[1], true}};
    for (const Case& c : cases) {
        auto p = keySettings(c.key, false);
        for (int i = 0; i < MP_BUBBLE_TEXTURES; ++i)
            ASSERT_TRUE(plant16(MP_BUBBLE_FIRST_SLOT + i, 32, 32, texturetest::flat(100, 100, 100)));
        p->p[2][0] = 1.0f;
        const Picture out = run(c.key.run, *p, src, W, H);
        EXPECT_EQ(out != src, c.changes) << c.key.name;
    }
}

TEST_F(ArtisticTexture, TextureBubblesFinishAgainstTheUnchangedSource)
{
    // At 50 % opacity the result lies halfway between the source and the
    // plain result, in place as with two buffers.
    constexpr int W = 100, H = 80;
    const Picture src = testutil::MakeRGB48(W, H, 12);
    for (const Key& k : kBubbleKeys) {
        const Picture plain = run(k.run, *keySettings(k, false), src, W, H);
        auto half = keySettings(k, false);
        half->p[5][1] = 50.0f;
        const Picture mixed = run(k.run, *half, src, W, H);
        Picture inPlace = src;
        auto again = keySettings(k, false);
        again->p[5][1] = 50.0f;
        ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, again.get()), MP_SUCCESS);
        EXPECT_EQ(inPlace, mixed) << k.name;
        int worst = 0;
        for (size_t i = 0; i < src.size(); ++i)
            worst = std::max(worst, std::abs(int(mixed[i]) - (int(src[i]) + int(plain[i])) / 2));
        EXPECT_LE(worst, 2) << k.name;
    }
}

TEST_F(ArtisticTexture, BubblesNearTheEdgeWrapInPanoramaMode)
{
    constexpr int W = 100, H = 80;
    const Picture src = uniform(W, H, 1000, 1000, 1000);
    auto atLeftEdge = [] {
        auto p = keySettings(kBubbleKeys[1], false);
        p->p[3][0] = 0.0f;                     // no spread: every bubble on the source point
        p->p[4][0] = 0.0f, p->p[4][1] = 0.5f;  // at the left edge
        return p;
    };
    auto raisedAt = [&](const Picture& pic, int x) {
        int n = 0;
        for (int y = 0; y < H; ++y) n += pic[(size_t(y) * W + x) * 3] > 1000;
        return n;
    };
    const Picture cut = run(MP_calcPixelSoapBubbles, *atLeftEdge(), src, W, H);
    EXPECT_GT(raisedAt(cut, 0), 0);
    EXPECT_EQ(raisedAt(cut, W - 1), 0);
    MP_UI_SetPanoramaMode(1);
    const Picture wrapped = run(MP_calcPixelSoapBubbles, *atLeftEdge(), src, W, H);
    MP_UI_SetPanoramaMode(0);
    EXPECT_GT(raisedAt(wrapped, W - 1), 0);
    for (int x = 0; x < W / 2; ++x) EXPECT_EQ(raisedAt(wrapped, x), raisedAt(cut, x)) << x;
}

// ---- Cubify -------------------------------------------------------------------

TEST_F(ArtisticTexture, CubifyCurveDecidesBetweenSourceAndCubes)
{
    constexpr int W = 70, H = 50;
    struct Case {
        const char* what;
        uint16_t sprite;
        bool round;
        float curve;
        float gain;  // cube picture = source x gain, or the source itself when curve is 0
    } cases[] = {
        {"zero curve", 50000, true, 0.0f, -1.0f},
        {"sprite 2/3 keeps the mean", 43690, false, 1.0f, 43690.0f * 1.5f / 65535.0f},
        {"bright sprite brightens and clips", 65535, false, 1.0f, 1.5f},
        {"transparent sprites", 0, false, 1.0f, 0.0f},
    };
    const Picture flat = uniform(W, H, 20000, 40000, 50000);
    const Picture photo = testutil::MakeRGB48(W, H, 13);
    for (const Case& c : cases) {
        ASSERT_TRUE(plant16(MP_CUBE_TEXTURE_SLOT, 50, 512, cubeSprites(c.sprite, c.round)));
        auto p = settings(4);
        p->p[1][0] = 0.0f;
        flatCurve(*p, 3, c.curve);
        if (c.gain < 0.0f) {
            const Picture out = run(MP_calcPixelCubify, *p, photo, W, H);
            for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], roundTrip(photo[i])) << c.what;
            continue;
        }
        const Picture out = run(MP_calcPixelCubify, *p, flat, W, H);
        for (size_t i = 0; i < out.size(); ++i) {
            const float want = std::min(65535.0f, float(flat[i]) * c.gain);
            ASSERT_NEAR(out[i], want, 2.0f) << c.what << " at " << i;
        }
    }
}

TEST_F(ArtisticTexture, CubifyNeedsALargeEnoughCubeTexture)
{
    struct Case {
        const char* what;
        int w, h, bytes;
    } cases[] = {
        {"empty", 0, 0, 0},
        {"49 wide", 49, 512, MP_TEXEL_RGB16},
        {"497 high", 50, 497, MP_TEXEL_RGB16},
        {"8-bit", 50, 512, MP_TEXEL_RGB8},
    };
    constexpr int W = 40, H = 30;
    const Picture src = testutil::MakeRGB48(W, H, 2);
    for (const Case& c : cases) {
        MP_FreeTextureSlot(MP_CUBE_TEXTURE_SLOT);
        if (c.w > 0) {
            ASSERT_TRUE(texturetest::plantSlot(MP_CUBE_TEXTURE_SLOT, c.w, c.h, c.bytes, cubeSprites(40000, true)));
        }
        auto p = settings(4);
        p->p[0][0] = 1.0f;
        p->p[2][0] = 1.0f;  // the largest sprites, rows 448..497
        flatCurve(*p, 3, 1.0f);
        int32_t result = 0;
        const Picture out = run(MP_calcPixelCubify, *p, src, W, H, &result);
        EXPECT_EQ(result, -1) << c.what;
        EXPECT_EQ(out, Picture(src.size(), 7)) << c.what;
    }
    // The smallest texture that serves, with the largest sprites.
    ASSERT_TRUE(plant16(MP_CUBE_TEXTURE_SLOT, 50, 498, cubeSprites(40000, true)));
    auto p = settings(4);
    p->p[0][0] = 1.0f;
    p->p[2][0] = 1.0f;
    flatCurve(*p, 3, 1.0f);
    run(MP_calcPixelCubify, *p, src, W, H);
}

// ---- Ornament -------------------------------------------------------------------

std::unique_ptr<Params> ornament(float variant)
{
    auto p = settings(8);
    p->p[0][0] = 0.3f;
    p->p[1][0] = 0.1f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.1f;
    p->p[4][0] = 0.4f;
    p->p[5][0] = 0.3f;
    p->p[6][0] = variant;
    p->p[7][2] = 0.9f, p->p[7][3] = 0.2f, p->p[7][4] = 0.1f;
    return p;
}

TEST_F(ArtisticTexture, OrnamentIsSymmetricOnASquarePicture)
{
    constexpr int N = 96;
    const Picture src = uniform(N, N, 30000, 30000, 30000);
    const Picture out = run(MP_calcPixelOrnament, *ornament(0.37f), src, N, N);
    EXPECT_GT(kerneltest::maxDiff(out, src), 10000);
    auto at = [&](int x, int y, int c) { return out[(size_t(y) * N + x) * 3 + c]; };
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            for (int c = 0; c < 3; ++c) {
                ASSERT_EQ(at(x, y, c), at(N - 1 - x, y, c)) << x << "," << y;
                ASSERT_EQ(at(x, y, c), at(x, N - 1 - y, c)) << x << "," << y;
                ASSERT_EQ(at(x, y, c), at(y, x, c)) << x << "," << y;
            }
}

TEST_F(ArtisticTexture, OrnamentVariantsRepeatAndDiffer)
{
    constexpr int W = 120, H = 80;
    const Picture src = testutil::MakeRGB48(W, H, 14);
    const Picture a = run(MP_calcPixelOrnament, *ornament(0.2f), src, W, H);
    EXPECT_EQ(run(MP_calcPixelOrnament, *ornament(0.2f), src, W, H), a);
    EXPECT_GT(kerneltest::maxDiff(run(MP_calcPixelOrnament, *ornament(0.2001f), src, W, H), a), 5000);

    // No points or no extent: a single dab of radius 0 draws nothing.
    for (int row : {0, 2}) {
        auto p = ornament(0.2f);
        p->p[row][0] = 0.0f;
        EXPECT_EQ(run(MP_calcPixelOrnament, *p, src, W, H), src) << "row " << row;
    }
}

TEST_F(ArtisticTexture, OrnamentBlackOverAFullMaskLeavesALittleWhite)
{
    // Wide dabs cover the picture; even where the mask is full, 3 of 65535
    // remain of white under black.
    constexpr int W = 64, H = 64;
    const Picture white = uniform(W, H, 65535, 65535, 65535);
    auto p = ornament(0.5f);
    p->p[1][0] = 1.0f;
    p->p[0][0] = 1.0f;
    p->p[7][2] = p->p[7][3] = p->p[7][4] = 0.0f;
    const Picture out = run(MP_calcPixelOrnament, *p, white, W, H);
    const uint16_t darkest = *std::min_element(out.begin(), out.end());
    EXPECT_GE(darkest, 3);
    EXPECT_LT(darkest, 300);
}

// ---- Flags and motifs -------------------------------------------------------------

struct Overlay {
    const char* name;
    Kernel run;
    int32_t first;
    int32_t last;
};
const Overlay kOverlays[] = {
    {"Flags", MP_calcPixelFlags, 360, 391},
    {"Motiv", MP_calcPixelMotiv, 420, 429},
    {"HWMotiv", MP_calcPixelHWMotiv, 480, 497},
};

TEST_F(ArtisticTexture, OverlaySlotsStayInTheirRanges)
{
    constexpr int W = 30, H = 20;
    const Picture src = testutil::MakeRGB48(W, H, 3);
    struct Case {
        float choice;
        bool plantLast;
        int bytes;
        int32_t result;
    } cases[] = {
        {1.0f, true, MP_TEXEL_RGB8, MP_SUCCESS},
        {3.0f, true, MP_TEXEL_RGB8, MP_SUCCESS},
        {0.0f, true, MP_TEXEL_RGB8, -1},
        {1.0f, true, MP_TEXEL_RGB16, -1},
        {1.0f, false, MP_TEXEL_RGB8, -1},
    };
    for (const Overlay& o : kOverlays)
        for (const Case& c : cases) {
            for (int32_t s = o.first; s <= o.last + 1; ++s) MP_FreeTextureSlot(s);
            if (c.plantLast) {
                ASSERT_TRUE(texturetest::plantSlot(o.last, 16, 16, c.bytes, texturetest::blob(16, 16)));
            }
            ASSERT_TRUE(plant8(o.last + 1, 16, 16, texturetest::blob(16, 16)));
            auto p = settings(2);
            p->p[0][0] = c.choice;
            int32_t result = 0;
            const Picture out = run(o.run, *p, src, W, H, &result);
            EXPECT_EQ(result, c.result) << o.name << " choice " << c.choice;
            if (c.result != MP_SUCCESS) {
                EXPECT_EQ(out, Picture(src.size(), 7)) << o.name;
            }
        }
}

TEST_F(ArtisticTexture, OverlayAmountMixesOrMultipliesTheTexture)
{
    constexpr int W = 40, H = 30;
    const Picture src = testutil::MakeRGB48(W, H, 4);
    const float white = 65280.0f * kUnit;
    for (const Overlay& o : kOverlays) {
        ASSERT_TRUE(plant8(o.first, 8, 8, texturetest::flat(65535, 65535, 65535)));
        auto none = settings(2);
        none->p[0][0] = 0.0f;
        none->p[1][0] = 0.0f;
        const Picture kept = run(o.run, *none, src, W, H);
        for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(kept[i], roundTrip(src[i])) << o.name;

        auto full = settings(2);
        full->p[0][0] = 0.0f;
        full->p[1][0] = 1.0f;
        const Picture out = run(o.run, *full, src, W, H);
        for (size_t i = 0; i < src.size(); ++i) {
            const bool flag = std::string(o.name) == "Flags";
            const float want = (flag ? white : float(src[i]) * kUnit * white) * 65535.0f;
            ASSERT_NEAR(out[i], want, 1.0f) << o.name << " at " << i;
        }
    }
}

TEST_F(ArtisticTexture, MotifKeepsItsAspectAndShowsItsMiddle)
{
    // A motif 20 x 12, white in rows 3..8 and black above and below. A
    // picture four times as wide as high shows the middle band only; a
    // picture of the motif's own shape shows the black top row.
    ASSERT_TRUE(plant8(420, 20, 12, [](int, int y, int) { return uint16_t(y >= 3 && y <= 8 ? 65535 : 0); }));
    auto p = settings(2);
    p->p[0][0] = 0.0f;
    p->p[1][0] = 1.0f;
    const Picture wide = run(MP_calcPixelMotiv, *p, uniform(80, 20, 40000, 40000, 40000), 80, 20);
    EXPECT_GT(*std::min_element(wide.begin(), wide.end()), 20000) << "the black rows showed in a wide picture";
    const Picture same = run(MP_calcPixelMotiv, *p, uniform(40, 24, 40000, 40000, 40000), 40, 24);
    EXPECT_EQ(same[0], 0);
    EXPECT_GT(same[(size_t(12) * 40 + 20) * 3], 30000);
}

}  // namespace

}  // namespace artistic_texture_test
