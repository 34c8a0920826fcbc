// The weather and sky kernels (rain, snow, rainbow, polar light, reflection,
// tilt fog) through their entries and drawing workers, on synthetic snow and
// fog textures planted into their slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/light/mp_strokemarks.h"
#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/align_photo.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/texture_test_util.h"

namespace weather_test {

namespace {

constexpr float kUnit = 1.5259022e-5f;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Picture = std::vector<uint16_t>;

struct WeatherKernel {
    const char* key;
    Kernel run;
    int layerRow;
    std::function<void(Params&)> sliders;
};

void layer(Params& p, int row, float method, float opacity)
{
    p.p[row][0] = method;
    p.p[row][1] = opacity;
}

const WeatherKernel kKernels[] = {
    {"MP_calcPixelRain", MP_calcPixelRain, 4,
     [](Params& p) {
         p.p[0][0] = 0.3f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.65f;
         p.p[3][0] = 0.0f;
     }},
    {"MP_calcPixelSnow", MP_calcPixelSnow, 3,
     [](Params& p) {
         p.p[0][0] = 0.0f;
         p.p[1][0] = 0.6f;
         p.p[2][0] = 1.0f;
     }},
    {"MP_calcPixelRegenbogen", MP_calcPixelRegenbogen, 6,
     [](Params& p) {
         p.p[0][0] = 1.0f;
         p.p[1][0] = 0.3f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = 0.0f;
         p.p[4][0] = 1.0f;
         p.p[5][0] = 0.5f;
         p.p[5][1] = 0.4f;
     }},
    {"MP_calcPixelPolarLight", MP_calcPixelPolarLight, 6,
     [](Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.5f;
         p.p[3][0] = 0.0f;
         p.p[4][0] = 0.1f;
         p.p[4][1] = 0.5f;
         p.p[4][2] = 0.9f;
         p.p[4][3] = 0.4f;
         p.p[5][2] = 0.3f;
         p.p[5][3] = 1.0f;
         p.p[5][4] = 0.5f;
     }},
    {"MP_calcPixelReflection", MP_calcPixelReflection, 4,
     [](Params& p) {
         p.p[0][0] = 0.5f;
         p.p[1][0] = 0.25f;
         p.p[2][0] = 0.25f;
         p.p[3][0] = 0.5f;
         p.p[3][1] = 0.5f;
     }},
    {"MP_calcPixelTiltFog", MP_calcPixelTiltFog, 6,
     [](Params& p) {
         p.p[0][0] = 0.0f;
         p.p[1][0] = 0.5f;
         p.p[2][0] = 0.8f;
         p.p[3][0] = 0.2f;
         p.p[4][0] = 0.0f;
         p.p[4][1] = 0.3f;
         p.p[4][2] = 1.0f;
         p.p[4][3] = 0.7f;
         p.p[5][2] = 0.9f;
         p.p[5][3] = 0.9f;
         p.p[5][4] = 1.0f;
     }},
};

const WeatherKernel& kernel(const char* key)
{
    for (const WeatherKernel& k : kKernels)
        if (std::strcmp(k.key, key) == 0) return k;
    return kKernels[0];
}

// The kernel's sliders, plain layer at full opacity (or `opacity`), no shapes.
std::unique_ptr<Params> params(const WeatherKernel& k, float opacity = 100.0f)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    k.sliders(*p);
    layer(*p, k.layerRow, 0.0f, opacity);
    return p;
}

// Soft discs in the green samples of the shape tiles, each filling the
// window its tile row (the flake level) draws; the mask tiles fade from full
// at the top row to a third at the bottom one.
uint16_t snowTexel(int x, int y, int c)
{
    if (c != 1) return 0;
    const int tx = x % 64, ty = y % 64;
    if (x >= 512) return uint16_t(65535 - (y / 64) * 5000);
    const float radius = 32.0f - 3.0f * float(y / 64);
    const float dx = (tx - 31.5f) / radius, dy = (ty - 31.5f) / radius;
    const float r2 = dx * dx + dy * dy;
    return r2 < 1.0f ? uint16_t((1.0f - r2) * 65535.0f) : 0;
}

// Patchy fog: green between a third and full strength.
uint16_t fogTexel(int x, int y, int)
{
    const float v = 0.65f + 0.35f * std::sin(x * 0.21f) * std::cos(y * 0.17f);
    return uint16_t(v * 65535.0f);
}

void plantSnow() { texturetest::plantSlot(MP_SNOW_SLOT, 576, 640, MP_TEXEL_RGB16, snowTexel); }

void plantFog(int offset = 0, const texturetest::Pattern& pattern = fogTexel)
{
    texturetest::plantSlot(MP_FOG_FIRST_SLOT + offset, 64, 64, MP_TEXEL_RGB8, pattern);
}

void clearFog()
{
    for (int s = 0; s <= MP_FOG_SLOT_STEPS; ++s) MP_FreeTextureSlot(MP_FOG_FIRST_SLOT + s);
}

Picture flat(int w, int h, uint16_t v) { return Picture(size_t(w) * h * 3, v); }

// Float conversion the blend steps apply to a sample they leave alone.
uint16_t floatRound(uint16_t s) { return uint16_t(int32_t(s * kUnit * 65535.0f)); }

class Weather : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        MP_UI_Init("", 4, 1920, 1080);
        plantSnow();
        plantFog();
    }
    static void TearDownTestSuite()
    {
        MP_FreeTextureSlot(MP_SNOW_SLOT);
        clearFog();
    }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_SetWeatherAllocFailure(false);
        MP_UI_SetFrameNr(0);
    }

    // Runs with separate buffers; the source must come back untouched.
    static Picture run(Kernel k, const Picture& src, int w, int h, Params& p, int32_t* result = nullptr)
    {
        Picture in = src, out(src.size(), 7);
        const int32_t r = k(w, h, in.data(), out.data(), 6, 6, &p);
        if (result) *result = r;
        EXPECT_EQ(in, src) << "the kernel wrote its source";
        return out;
    }
};

TEST_F(Weather, InPlaceSeparateAndThreadCountsAgree)
{
    constexpr int W = 150, H = 170;  // several bands of rows and columns, flakes across the edges
    const Picture src = testutil::MakeRGB48(W, H, 3);
    for (const WeatherKernel& k : kKernels)
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(std::string(k.key) + (opacity < 100.0f ? " blended" : " plain"));
            MP_InitValues(1);
            auto p = params(k, opacity);
            int32_t r = 1;
            const Picture one = run(k.run, src, W, H, *p, &r);
            ASSERT_EQ(r, MP_SUCCESS);
            EXPECT_GT(kerneltest::maxDiff(one, src), 200) << "no visible effect";
            MP_InitValues(8);
            p = params(k, opacity);
            EXPECT_EQ(run(k.run, src, W, H, *p), one) << "8 threads differ from 1";
            p = params(k, opacity);
            Picture inPlace = src;
            ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_EQ(inPlace, one) << "in place differs from separate buffers";
            p = params(k, opacity);
            Picture byKey = src, out(src.size());
            ASSERT_EQ(MP_calcPixelByName(k.key, W, H, byKey.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(out, one) << "the key does not reach the kernel";
        }
}

TEST_F(Weather, ThinAndTinyPicturesStayInside)
{
    // A guard zone after the picture shows writes past its end.
    const int sizes[][2] = {{1, 1}, {1, 97}, {97, 1}, {2, 3}, {2, 5000}, {5000, 2}};
    for (const WeatherKernel& k : kKernels)
        for (const auto& s : sizes) {
            SCOPED_TRACE(std::string(k.key) + " " + std::to_string(s[0]) + "x" + std::to_string(s[1]));
            const size_t n = size_t(s[0]) * s[1] * 3;
            Picture src = testutil::MakeRGB48(s[0], s[1], 5);
            Picture dst(n + 64, 4321);
            auto p = params(k);
            EXPECT_EQ(k.run(s[0], s[1], src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_TRUE(std::all_of(dst.begin() + long(n), dst.end(), [](uint16_t v) { return v == 4321; }));
            p = params(k, 50.0f);
            Picture inPlace = src;
            inPlace.resize(n + 64, 4321);
            EXPECT_EQ(k.run(s[0], s[1], inPlace.data(), inPlace.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_TRUE(std::all_of(inPlace.begin() + long(n), inPlace.end(), [](uint16_t v) { return v == 4321; }));
        }
}

// ---- Rain -------------------------------------------------------------------

struct Drop {
    float x, strength, length;
};

// Draws the drops through the worker, all in the rest group, onto `canvas`.
void drawDrops(Picture& canvas, int w, int h, float slant, const std::vector<Drop>& list)
{
    std::vector<float> x, s, l;
    std::vector<int32_t> g(list.size(), MP_RAIN_GROUP_REST);
    for (const Drop& d : list) {
        x.push_back(d.x);
        s.push_back(d.strength);
        l.push_back(d.length);
    }
    MP_RainJob job;
    job.width = w;
    job.height = h;
    job.slant = slant;
    job.drops = MP_RainDrop{x.data(), s.data(), l.data(), g.data(), int32_t(list.size())};
    job.canvas = canvas.data();
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    MP_SetRows(t, 0, h);
    MP_SetPart(t, MP_RAIN_GROUP_REST, 0);
    MP_MT_DrawRainDrops(t);
}

// Rows of each column that differ from the untouched black.
std::vector<std::vector<int>> changedRowsByColumn(const Picture& img, int w, int h)
{
    std::vector<std::vector<int>> cols(static_cast<size_t>(w));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (img[(size_t(y) * w + x) * 3] != 0) cols[size_t(x)].push_back(y);
    return cols;
}

TEST_F(Weather, RainStreaksFollowTheirSlantAndWrap)
{
    constexpr int W = 40, H = 40;
    struct Case {
        const char* what;
        float slant;
        std::vector<Drop> drops;
        // (column, first changed row, changed row count) expected
        std::vector<std::array<int, 3>> columns;
    };
    const Case cases[] = {
        // Row 0 has profile 0; the streak is two columns wide.
        {"vertical", 0.0f, {{10.25f, 0.4f, 20.0f}}, {{10, 1, 19}, {11, 1, 19}}},
        // Whole columns: the neighbour gets weight 0, one pixel a row.
        {"slant right", 1.0f, {{10.0f, 0.4f, 6.0f}}, {{11, 1, 1}, {12, 2, 1}, {13, 3, 1}, {14, 4, 1}, {15, 5, 1}}},
        {"slant left", -1.0f, {{10.0f, 0.4f, 4.0f}}, {{9, 1, 1}, {8, 2, 1}, {7, 3, 1}}},
        // Across the right edge the second column is column 0.
        {"right edge", 0.0f, {{39.5f, 0.4f, 5.0f}}, {{39, 1, 4}, {0, 1, 4}}},
        // The second drop starts half way down and continues at the top.
        {"bottom edge", 0.0f, {{5.0f, 0.0f, 1.0f}, {20.5f, 0.4f, 30.0f}}, {{20, 0, 29}, {21, 0, 29}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture canvas = flat(W, H, 0);
        drawDrops(canvas, W, H, c.slant, c.drops);
        const auto cols = changedRowsByColumn(canvas, W, H);
        int columnsChanged = 0;
        for (const auto& rows : cols) columnsChanged += rows.empty() ? 0 : 1;
        EXPECT_EQ(columnsChanged, int(c.columns.size()));
        for (const auto& e : c.columns) {
            const auto& rows = cols[size_t(e[0])];
            EXPECT_EQ(int(rows.size()), e[2]) << "column " << e[0];
            if (c.drops.size() == 2) continue;  // wrapped rows are not one run
            if (!rows.empty()) {
                EXPECT_EQ(rows.front(), e[1]) << "column " << e[0];
            }
        }
    }
    // Weights by fraction: at x = 10.25 the left column gets three quarters.
    Picture canvas = flat(W, H, 0);
    drawDrops(canvas, W, H, 0.0f, {{10.25f, 0.4f, 20.0f}});
    const int y = 16;  // profile 1 at 0.8 of the length
    const int32_t w1 = int32_t(0.75f * 1.0f * 0.4f * 16384.0f), w2 = int32_t(0.25f * 1.0f * 0.4f * 16384.0f);
    EXPECT_EQ(canvas[(size_t(y) * W + 10) * 3], uint16_t((w1 * 52428) >> 14));
    EXPECT_EQ(canvas[(size_t(y) * W + 11) * 3 + 2], uint16_t((w2 * 52428) >> 14));
}

TEST_F(Weather, RainGroupsKeepStreaksInsideTheirColumns)
{
    struct Case {
        float x, length, slant;
        int group;
    };
    const Case cases[] = {
        {10.0f, 5.0f, 0.5f, 0},   {35.0f, 5.0f, 0.5f, 1},   {60.0f, 5.0f, -0.5f, 2}, {85.0f, 5.0f, 1.0f, 3},
        {30.0f, 5.0f, 0.0f, 10},  {80.0f, 5.0f, 0.0f, 11},
        {24.0f, 5.0f, 0.0f, 10},  {70.0f, 5.0f, 0.0f, 11},  {49.0f, 5.0f, 0.0f, -1}, {2.0f, 5.0f, 0.0f, -1},
        {97.0f, 5.0f, 0.0f, -1},  {10.0f, 5.0f, 1.5f, -1},  {80.0f, 5.0f, -3.0f, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MP_RainDropGroup(c.x, c.length, c.slant, 100), c.group) << c.x << " " << c.slant;
}

TEST_F(Weather, RainWithFullTransparencyLeavesThePicture)
{
    constexpr int W = 90, H = 70;
    const Picture src = testutil::MakeRGB48(W, H, 9);
    auto p = params(kernel("MP_calcPixelRain"));
    p->p[3][0] = 1.0f;
    EXPECT_EQ(run(MP_calcPixelRain, src, W, H, *p), src);
}

TEST_F(Weather, SteepSlantsStayOnThePicture)
{
    // Slants of several columns a row take the wrapping path whatever their size.
    constexpr int W = 37, H = 29;
    const Picture src = testutil::MakeRGB48(W, H, 2);
    for (float slider : {-40.0f, -2.0f, 3.0f, 1000.0f}) {
        auto p = params(kernel("MP_calcPixelRain"));
        p->p[2][0] = slider;
        Picture in = src, out(src.size() + 60, 4321);
        ASSERT_EQ(MP_calcPixelRain(W, H, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS) << slider;
        EXPECT_TRUE(std::all_of(out.begin() + long(src.size()), out.end(), [](uint16_t v) { return v == 4321; }));
        out.resize(src.size());
        EXPECT_NE(out, src) << slider;
    }
}

TEST_F(Weather, MissingWorkMemoryFailsBeforeAnythingIsWritten)
{
    constexpr int W = 64, H = 48;
    const Picture src = testutil::MakeRGB48(W, H, 4);
    // Separate buffers need no scratch copy; in place with a blend they do.
    for (const char* key : {"MP_calcPixelRain", "MP_calcPixelSnow", "MP_calcPixelPolarLight",
                            "MP_calcPixelReflection"}) {
        const WeatherKernel& k = kernel(key);
        const bool needsScratchAlways = k.run == MP_calcPixelReflection;
        const bool marks = k.run == MP_calcPixelRain || k.run == MP_calcPixelSnow;
        for (bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(key) + (inPlace ? " in place" : " separate"));
            auto p = params(k, 50.0f);
            Picture in = src, out(src.size(), 777);
            uint16_t* dst = inPlace ? in.data() : out.data();
            MP_SetWeatherAllocFailure(true);
            const int32_t r = k.run(W, H, in.data(), dst, 6, 6, p.get());
            MP_SetWeatherAllocFailure(false);
            if (marks || inPlace || needsScratchAlways) {
                EXPECT_EQ(r, MP_OUTOFMEMORY);
                EXPECT_EQ(in, src);
                if (!inPlace) {
                    EXPECT_EQ(out, Picture(src.size(), 777));
                }
            } else {
                EXPECT_EQ(r, MP_SUCCESS);  // the polar light blends against the untouched source
            }
        }
    }
}

// ---- Snow -------------------------------------------------------------------

TEST_F(Weather, SnowWithoutAUsableTextureDrawsNothing)
{
    constexpr int W = 80, H = 60;
    const Picture src = testutil::MakeRGB48(W, H, 6);
    struct Slot {
        const char* what;
        int w, h, bytes;  // 0: empty
    };
    const Slot slots[] = {{"empty", 0, 0, 0},
                          {"too narrow", 575, 640, MP_TEXEL_RGB16},
                          {"too low", 576, 639, MP_TEXEL_RGB16},
                          {"8-bit texels", 576, 640, MP_TEXEL_RGB8}};
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.what);
        MP_FreeTextureSlot(MP_SNOW_SLOT);
        if (s.w > 0) texturetest::plantSlot(MP_SNOW_SLOT, s.w, s.h, s.bytes, snowTexel);
        auto p = params(kernel("MP_calcPixelSnow"));
        int32_t r = 1;
        EXPECT_EQ(run(MP_calcPixelSnow, src, W, H, *p, &r), src);
        EXPECT_EQ(r, MP_SUCCESS);
        // With a half opacity the blend still runs: the source mixed with itself.
        p = params(kernel("MP_calcPixelSnow"), 50.0f);
        const Picture blended = run(MP_calcPixelSnow, src, W, H, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS);
        EXPECT_LE(kerneltest::maxDiff(blended, src), 1);
    }
    plantSnow();
}

TEST_F(Weather, SnowBrightnessZeroShowsNoFlakes)
{
    constexpr int W = 80, H = 60;
    const Picture src = testutil::MakeRGB48(W, H, 6);
    auto p = params(kernel("MP_calcPixelSnow"));
    p->p[2][0] = 0.0f;
    EXPECT_EQ(run(MP_calcPixelSnow, src, W, H, *p), src);
}

TEST_F(Weather, SnowFlakesContinueAcrossTheEdges)
{
    constexpr int W = 200, H = 160;
    const auto* tex = static_cast<const uint16_t*>(MP_GetTextureSlotData(MP_SNOW_SLOT));
    ASSERT_NE(tex, nullptr);
    // One large flake (level 0: 64 x 64 cells) whose corner lies 10 pixels
    // before the right and bottom edges.
    MP_SnowFlake flake{};
    flake.level = 0;
    flake.tile[0] = flake.tile[1] = flake.tile[2] = 3;
    flake.mask[0] = flake.mask[1] = flake.mask[2] = 0;
    flake.weight[0] = flake.weight[1] = flake.weight[2] = 5000;
    flake.x = W - 10;
    flake.y = H - 10;
    MP_SnowJob job;
    job.width = W;
    job.height = H;
    job.flakes = &flake;
    job.perLayer = 1;  // the other nine layers: copies of it below
    std::vector<MP_SnowFlake> layers(10, flake);
    for (int l = 1; l < 10; ++l) layers[size_t(l)].weight[0] = layers[size_t(l)].weight[1] = layers[size_t(l)].weight[2] = 0;
    job.flakes = layers.data();
    job.texture = tex;
    job.texWidth = 576;

    // Whole picture in one band and in uneven bands give the same flake.
    Picture whole = flat(W, H, 0), banded = flat(W, H, 0);
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    job.canvas = whole.data();
    MP_SetRows(t, 0, H);
    MP_MT_DrawSnowFlakes(t);
    job.canvas = banded.data();
    const int cuts[] = {0, 7, 50, 151, 155, 159, H};
    for (size_t i = 0; i + 1 < std::size(cuts); ++i) {
        MP_SetRows(t, cuts[i], cuts[i + 1]);
        MP_MT_DrawSnowFlakes(t);
    }
    EXPECT_EQ(banded, whole);

    auto at = [&](int x, int y) { return whole[(size_t(y) * W + x) * 3]; };
    // Cell (c, r) lands at ((W - 10 + c) mod W, (H - 10 + r) mod H).
    auto expected = [&](int c, int r) {
        int32_t v = 0;
        for (int k = 0; k < 3; ++k) {
            const int32_t a = tex[(size_t(r) * 576 + 64 * 3 + c) * 3 + 1] >> 1;
            const int32_t b = tex[(size_t(r) * 576 + 512 + c) * 3 + 1] >> 1;
            v += (((a * b) >> 14) * 5000) >> 14;
        }
        return uint16_t(std::min(v, 65535));
    };
    EXPECT_EQ(at(W - 5, H - 5), expected(5, 5));
    EXPECT_EQ(at(20, 20), expected(30, 30));   // past both edges
    EXPECT_EQ(at(20, H - 2), expected(30, 8)); // past the right edge only
    EXPECT_GT(at(20, 20), 0);
    EXPECT_EQ(at(100, 80), 0);                 // outside the flake
    EXPECT_EQ(at(60, 20), 0);
}

TEST_F(Weather, SnowPreviewScaleTwoStaysInsideTheBuffers)
{
    constexpr int W = 120, H = 90;
    const Picture src = flat(W, H, 20000);
    // Faint flakes: no sample reaches full scale.
    auto p = params(kernel("MP_calcPixelSnow"));
    p->p[2][0] = 0.02f;
    const Picture normal = run(MP_calcPixelSnow, src, W, H, *p);
    p = params(kernel("MP_calcPixelSnow"));
    p->p[2][0] = 0.02f;
    p->previewscalingfactor = 2.0f;
    Picture in = src, out(src.size() + 60, 4321);
    ASSERT_EQ(MP_calcPixelSnow(W, H, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_TRUE(std::all_of(out.begin() + long(src.size()), out.end(), [](uint16_t v) { return v == 4321; }));
    out.resize(src.size());
    // Twice the flakes and larger ones: more light in all.
    double sumNormal = 0, sumScaled = 0;
    for (size_t i = 0; i < src.size(); ++i) {
        sumNormal += normal[i] - src[i];
        sumScaled += out[i] - src[i];
    }
    EXPECT_GT(sumScaled, sumNormal * 1.5);
}

// ---- Rainbow ----------------------------------------------------------------

TEST_F(Weather, RainbowRadiusZeroCopiesTheSource)
{
    constexpr int W = 70, H = 50;
    const Picture src = testutil::MakeRGB48(W, H, 8);
    auto p = params(kernel("MP_calcPixelRegenbogen"));
    p->p[1][0] = 0.0f;
    EXPECT_EQ(run(MP_calcPixelRegenbogen, src, W, H, *p), src);
}

TEST_F(Weather, RainbowArcEndsAndCentre)
{
    constexpr int W = 160, H = 120;
    const Picture src = flat(W, H, 10000);
    struct Case {
        const char* what;
        float left, right, cy;
        float aMin, aMax;  // angles a painted pixel may have
        bool bottomRowPainted;
    };
    const Case cases[] = {
        {"half circle", 0.0f, 1.0f, 0.4f, 0.0f, 1.0f, false},
        {"top part", 1.0f, 0.0f, 0.4f, 0.4f, 0.6f, false},
        {"centre at the bottom edge", 0.0f, 1.0f, 0.7f, 0.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = params(kernel("MP_calcPixelRegenbogen"));
        p->p[3][0] = c.left;
        p->p[4][0] = c.right;
        p->p[5][1] = c.cy;
        const Picture out = run(MP_calcPixelRegenbogen, src, W, H, *p);
        const float cx = W * 0.5f, cy = H * (c.cy + 0.3f);
        int painted = 0, bottom = 0;
        float lo = 2.0f, hi = -2.0f;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = (size_t(y) * W + x) * 3;
                if (out[i] == src[i] && out[i + 1] == src[i + 1] && out[i + 2] == src[i + 2]) continue;
                ++painted;
                if (y == H - 1) ++bottom;
                const float a = std::atan2(cy - y, cx - x) / 3.14159265f;
                lo = std::min(lo, a);
                hi = std::max(hi, a);
                EXPECT_LT(float(y), cy) << "painted below the centre at " << x << "," << y;
            }
        EXPECT_GT(painted, 100);
        EXPECT_GE(lo, c.aMin - 1e-3f);
        EXPECT_LE(hi, c.aMax + 1e-3f);
        if (c.aMax - c.aMin < 0.5f) {
            EXPECT_GT(lo, 0.39f);
            EXPECT_LT(hi, 0.61f);
            EXPECT_LT(lo, 0.45f);  // the whole arc, not a sliver
            EXPECT_GT(hi, 0.55f);
        }
        EXPECT_EQ(bottom > 0, c.bottomRowPainted);
    }
}

TEST_F(Weather, RainbowIsBlueInsideAndRedOutside)
{
    constexpr int W = 200, H = 150;
    const Picture src = flat(W, H, 0);
    auto p = params(kernel("MP_calcPixelRegenbogen"));
    const Picture out = run(MP_calcPixelRegenbogen, src, W, H, *p);
    // Straight up from the centre: where does each channel peak?
    const int x = W / 2;
    int peak[3] = {-1, -1, -1}, best[3] = {0, 0, 0};
    for (int y = 0; y < H; ++y)
        for (int c = 0; c < 3; ++c) {
            const int v = out[(size_t(y) * W + x) * 3 + c];
            if (v > best[c]) {
                best[c] = v;
                peak[c] = y;
            }
        }
    ASSERT_GT(best[0], 1000);
    ASSERT_GT(best[2], 1000);
    // Rows count downward: the outer (red) edge lies higher than the blue one.
    EXPECT_LT(peak[0], peak[1]);
    EXPECT_LT(peak[1], peak[2]);
}

// ---- Polar light ------------------------------------------------------------

TEST_F(Weather, PolarLightCurtains)
{
    constexpr int W = 140, H = 100;
    const Picture src = testutil::MakeRGB48(W, H, 10);
    const WeatherKernel& k = kernel("MP_calcPixelPolarLight");
    auto with = [&](const std::function<void(Params&)>& change, bool inPlace = false) {
        auto p = params(k);
        change(*p);
        if (!inPlace) return run(k.run, src, W, H, *p);
        Picture img = src;
        EXPECT_EQ(k.run(W, H, img.data(), img.data(), 6, 6, p.get()), MP_SUCCESS);
        return img;
    };
    EXPECT_EQ(with([](Params& p) { p.p[0][0] = 0.0f; }), src) << "brightness 0, separate buffers";
    EXPECT_EQ(with([](Params& p) { p.p[0][0] = 0.0f; }, true), src) << "brightness 0, in place";

    // A base line of length 0: one sample, faded to nothing.
    EXPECT_EQ(with([](Params& p) { p.p[4][2] = p.p[4][0]; p.p[4][3] = p.p[4][1]; }), src);

    const Picture base = with([](Params&) {});
    const Picture oneStep = with([](Params& p) { p.p[3][0] = 0.005f; });
    const Picture twoSteps = with([](Params& p) { p.p[3][0] = 0.015f; });
    EXPECT_NE(oneStep, base);
    EXPECT_NE(twoSteps, oneStep);
    EXPECT_EQ(with([](Params& p) { p.p[3][0] = 0.01f; }), oneStep) << "0.01 makes one step as 0.005 does";

    // Right to left draws as well.
    const Picture back = with([](Params& p) {
        std::swap(p.p[4][0], p.p[4][2]);
        std::swap(p.p[4][1], p.p[4][3]);
    });
    EXPECT_GT(kerneltest::maxDiff(back, src), 1000);

    // A pure green curtain only adds to green.
    const Picture green = with([](Params& p) { p.p[5][2] = 0.0f; p.p[5][3] = 1.0f; p.p[5][4] = 0.0f; });
    int raised = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        EXPECT_EQ(green[i], src[i]);
        EXPECT_EQ(green[i + 2], src[i + 2]);
        EXPECT_GE(green[i + 1], src[i + 1]);
        raised += green[i + 1] > src[i + 1];
    }
    EXPECT_GT(raised, 200);
}

// ---- Reflection -------------------------------------------------------------

TEST_F(Weather, ReflectionMirrorsBelowTheHorizon)
{
    constexpr int W = 30, H = 80;
    const Picture src = testutil::MakeRGB48(W, H, 11);
    auto p = params(kernel("MP_calcPixelReflection"));
    p->p[2][0] = 0.0f;  // no ripple
    const float I = p->p[0][0], hr = H * 0.5f;
    const Picture out = run(MP_calcPixelReflection, src, W, H, *p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * W + x) * 3 + c;
                if (y < hr) {
                    ASSERT_EQ(out[i], floatRound(src[i])) << x << "," << y;
                    continue;
                }
                const int ys = int(2 * hr) - y;
                const float base = (y - hr) / H;
                const float r = src[i] * kUnit * (1.0f - I) +
                                src[(size_t(ys) * W + x) * 3 + c] * kUnit * (1.0f - std::sqrt(base)) * I;
                ASSERT_NEAR(out[i], r * 65535.0f, 1.5) << x << "," << y;
            }
}

TEST_F(Weather, ReflectionHorizonAtTheEdges)
{
    constexpr int W = 24, H = 40;
    const Picture src = testutil::MakeRGB48(W, H, 12);
    auto p = params(kernel("MP_calcPixelReflection"));
    p->p[3][1] = 1.0f;
    Picture expect = src;
    for (uint16_t& v : expect) v = floatRound(v);
    EXPECT_EQ(run(MP_calcPixelReflection, src, W, H, *p), expect) << "horizon at the bottom";

    p = params(kernel("MP_calcPixelReflection"));
    p->p[0][0] = 1.0f;  // only the mirrored part
    p->p[3][1] = 0.0f;
    const Picture top = run(MP_calcPixelReflection, src, W, H, *p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                const float g = 1.0f - std::sqrt(float(y) / H);
                ASSERT_NEAR(top[(size_t(y) * W + x) * 3 + c], src[size_t(x) * 3 + c] * kUnit * g * 65535.0f, 1.5)
                    << x << "," << y;
            }
}

TEST_F(Weather, ReflectionRipplesMoveWithTheFrameOnlyWithoutBlend)
{
    constexpr int W = 40, H = 60;
    const Picture src = testutil::MakeRGB48(W, H, 13);
    MP_UI_SetVideoFPS(25.0f);
    auto twoFrames = [&](float opacity) {
        auto p = params(kernel("MP_calcPixelReflection"), opacity);
        MP_UI_SetFrameNr(0);
        const Picture a = run(MP_calcPixelReflection, src, W, H, *p);
        p = params(kernel("MP_calcPixelReflection"), opacity);
        MP_UI_SetFrameNr(20);
        const Picture b = run(MP_calcPixelReflection, src, W, H, *p);
        return std::make_pair(a, b);
    };
    const auto plain = twoFrames(100.0f);
    EXPECT_NE(plain.first, plain.second);
    const auto blended = twoFrames(99.0f);
    EXPECT_EQ(blended.first, blended.second);
}

// ---- Tilt fog ---------------------------------------------------------------

TEST_F(Weather, TiltFogBand)
{
    constexpr int W = 90, H = 60;
    const Picture grey = flat(W, H, 20000);
    const WeatherKernel& k = kernel("MP_calcPixelTiltFog");
    clearFog();
    plantFog(0, texturetest::flat(40000, 40000, 40000));

    // The widest band fogs every pixel as densely as the line.
    auto p = params(k);
    p->p[1][0] = 1.0f;
    const Picture wide = run(k.run, grey, W, H, *p);
    EXPECT_NE(wide[0], grey[0]);
    for (size_t i = 3; i < wide.size(); ++i) ASSERT_EQ(wide[i], wide[i % 3]) << i;

    // A line of length 0: a spot round in normalised coordinates.
    p = params(k);
    p->p[1][0] = 0.75f;  // reaches 0.5 from the line
    p->p[4][0] = p->p[4][2] = 0.5f;
    p->p[4][1] = p->p[4][3] = 0.5f;
    const Picture spot = run(k.run, grey, W, H, *p);
    auto at = [&](int x, int y) { return spot[(size_t(y) * W + x) * 3]; };
    EXPECT_NE(at(45, 30), 20000);
    EXPECT_EQ(at(45 + 18, 30), at(45, 30 + 12)) << "a fifth of the width and of the height";
    EXPECT_EQ(at(45 - 18, 30), at(45, 30 - 12));
    EXPECT_EQ(at(0, 0), 20000) << "outside the spot";

    // Highlight protection 1 keeps white free of fog.
    p = params(k);
    p->p[1][0] = 1.0f;
    p->p[3][0] = 1.0f;
    const Picture white = flat(W, H, 65535);
    EXPECT_EQ(run(k.run, white, W, H, *p), white);

    clearFog();
    plantFog();
}

TEST_F(Weather, TiltFogTextureChoiceAndEmptySlots)
{
    constexpr int W = 50, H = 40;
    const Picture src = testutil::MakeRGB48(W, H, 14);
    const WeatherKernel& k = kernel("MP_calcPixelTiltFog");
    clearFog();
    plantFog(MP_FOG_SLOT_STEPS);  // slot 527 only
    for (float choice : {1.0f, 0.0f}) {
        auto p = params(k);
        p->p[0][0] = choice;
        int32_t r = 1;
        const Picture out = run(k.run, src, W, H, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS);
        if (choice == 1.0f)
            EXPECT_GT(kerneltest::maxDiff(out, src), 1000) << "slot 527 holds the fog";
        else
            EXPECT_EQ(out, src) << "slot 520 is empty: the picture passes unchanged";
    }
    clearFog();
    plantFog();
}

// ---- On a photo -------------------------------------------------------------

TEST_F(Weather, PhotoScreens)
{
    auto photo = alignphoto::Load("/usr/share/backgrounds/mate/nature/Dune.jpg", 480, 300);
    ASSERT_GT(photo.w, 0);
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(kerneltest::savePNG(dir + "/weather_photo.png", photo.px, photo.w, photo.h));
    for (const WeatherKernel& k : kKernels) {
        auto p = params(k);
        if (k.run == MP_calcPixelSnow) p->p[2][0] = 0.4f;
        if (k.run == MP_calcPixelPolarLight) p->p[0][0] = 1.0f;
        const Picture out = run(k.run, photo.px, photo.w, photo.h, *p);
        EXPECT_GT(kerneltest::maxDiff(out, photo.px), 1000) << k.key;
        const std::string name = std::string(k.key).substr(std::strlen("MP_calcPixel"));
        EXPECT_TRUE(kerneltest::savePNG(dir + "/weather_" + name + ".png", out, photo.w, photo.h));
    }
}

}  // namespace

}  // namespace weather_test
