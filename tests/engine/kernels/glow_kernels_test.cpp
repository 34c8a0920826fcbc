// The glow streak kernels through their keys: Kirlian glow, the soft and
// fluid streamline smears, fire and smoke.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/light/mp_glow.h"
#include "engine/kernels/mp_edgeaware.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace glow_kernels_test {

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr const char* kKirlian = "MP_calcPixelKirlian";
constexpr const char* kSoft = "MP_calcPixelSoftKirlian";
constexpr const char* kFluid = "MP_calcPixelFluidKirlian";
constexpr const char* kFire = "MP_calcPixelFire";
constexpr const char* kSmoke = "MP_calcPixelSmoke";
constexpr const char* kAllKeys[] = {kKirlian, kSoft, kFluid, kFire, kSmoke};

using Image = std::vector<uint16_t>;

int layerRowOf(const std::string& key) { return key == kSoft || key == kFluid ? 3 : 8; }

// The record as the executor hands it over: unit multipliers, a round
// window of the gradient radius in lx, sliders near their defaults.
std::unique_ptr<Params> params(const std::string& key)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.25f;
    p->lumg = 0.5f;
    p->lumb = 0.25f;
    p->loopstep = 1;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 1000.0f;
    p->gpu_loopstep_mulitplier = 1000.0f;
    p->kernel_exponent = 2.0f;
    MP_calcKernelWidths(25, p.get());
    if (key == kKirlian) {
        const float s[] = {0.4f, 0.5f, 0.35f, 1.0f, 1.0f, 0.5f, 0.0f};
        for (int r = 0; r < 7; ++r) p->p[r][0] = s[r];
        p->p[7][2] = 1.0f;
        p->p[7][3] = 0.6f;
        p->p[7][4] = 0.2f;
    } else if (key == kSoft || key == kFluid) {
        p->p[0][0] = 0.1f;
        p->p[1][0] = 0.3f;
        p->p[2][0] = 0.9f;
    } else if (key == kFire) {
        const float s[] = {0.1f, 0.5f, 0.35f, 0.5f, 0.5f, 0.5f};
        for (int r = 0; r < 6; ++r) p->p[r][0] = s[r];
        p->p[7][2] = 1.0f;
        p->p[7][3] = 0.45f;
        p->p[7][4] = 0.1f;
    } else {
        const float s[] = {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f};
        for (int r = 0; r < 7; ++r) p->p[r][0] = s[r];
        p->p[7][2] = 0.8f;
        p->p[7][3] = 0.8f;
        p->p[7][4] = 0.85f;
    }
    p->p[layerRowOf(key)][0] = 0.0f;
    p->p[layerRowOf(key)][1] = 100.0f;
    return p;
}

int32_t runKey(const char* key, int w, int h, uint16_t* src, uint16_t* dst, Params& p)
{
    return MP_calcPixelByName(key, w, h, src, dst, 6, 6, &p, -1, 0.0f, 1.0f);
}

// Runs on a copy of src and checks that the copy was not written.
Image run(const char* key, const Image& src, int w, int h, Params& p, int32_t* result = nullptr)
{
    Image in = src, out(src.size(), 7);
    const int32_t r = runKey(key, w, h, in.data(), out.data(), p);
    if (result) *result = r;
    EXPECT_EQ(in, src) << key << " wrote its source";
    return out;
}

Image floatTrip(const Image& v)
{
    Image out = v;
    for (uint16_t& s : out) s = uint16_t(int32_t(float(s) * kUnit * 65535.0f));
    return out;
}

Image flat(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    Image img(size_t(w) * h * 3);
    for (size_t i = 0; i < img.size(); i += 3) {
        img[i] = r;
        img[i + 1] = g;
        img[i + 2] = b;
    }
    return img;
}

// A w x h crop of a real photo, every `step`-th pixel from (x0, y0).
Image photo(int w, int h, int step = 2, int x0 = 100, int y0 = 60)
{
    static int pw = 0, ph = 0;
    static const Image full =
        kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &pw, &ph);
    Image out(size_t(w) * h * 3, 0);
    if (full.empty()) return out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = std::min(pw - 1, x0 + x * step), sy = std::min(ph - 1, y0 + y * step);
            std::copy_n(&full[(size_t(sy) * pw + sx) * 3], 3, &out[(size_t(y) * w + x) * 3]);
        }
    return out;
}

class GlowKernels : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_SetGlowAllocFailure(MP_GlowBuffer::None);
        MP_SetGeometryAllocFailure(false);
        MP_InitValues(4);
    }
};

// ------------------------------------------------------------ flat pictures

TEST_F(GlowKernels, FlatPictureEmitsNothing)
{
    const int W = 40, H = 30;
    const Image src = flat(W, H, 40000, 21000, 9000);
    for (const char* key : kAllKeys) {
        auto p = params(key);
        if (key == std::string(kKirlian)) p->p[3][0] = 0.7f;  // "Original"
        int32_t r = 1;
        const Image out = run(key, src, W, H, *p, &r);
        ASSERT_EQ(r, MP_SUCCESS) << key;
        if (key != std::string(kKirlian)) {
            EXPECT_EQ(out, floatTrip(src)) << key;
            continue;
        }
        // Kirlian: the smoothed picture scaled by "Original", no glow on top.
        auto s = params(key);
        s->p[0][0] = 0.1f;
        s->p[1][0] = 0.4f;
        for (int i = 0; i < 6; ++i) {
            s->p[2][2 * i] = 0.2f * float(i);
            s->p[2][2 * i + 1] = 1.0f;
        }
        s->p[3][0] = 0.0f;
        s->p[3][1] = 100.0f;
        std::fill(std::begin(s->p[4]), std::end(s->p[4]), 0.0f);
        MP_calcKernelWidths(50, s.get());
        Image smooth = src, a(src.size());
        ASSERT_EQ(MP_calcPixelImageSmooth(W, H, smooth.data(), a.data(), 6, 6, s.get()), MP_SUCCESS);
        Image expect(a.size());
        for (size_t i = 0; i < a.size(); ++i)
            expect[i] = uint16_t(int32_t(std::min(1.0f, a[i] / 65535.0f * 0.7f) * 65535.0f));
        EXPECT_LE(kerneltest::maxDiff(out, expect), 0) << key;
    }
}

// ------------------------------------------------------------------ Kirlian

TEST_F(GlowKernels, KirlianDrawsTwoNoiseValuesPerPixelAndRepeats)
{
    const Image src = photo(2, 2, 40);
    auto p = params(kKirlian);
    const Image first = run(kKirlian, src, 2, 2, *p);
    EXPECT_EQ(MP_Rand(), 32073) << "a 2 x 2 picture draws exactly 8 values after the fixed seed";

    MP_SetRandomSeed(0x12345678);
    for (int i = 0; i < 8; ++i) MP_Rand();
    EXPECT_EQ(MP_Rand(), 32073);

    const Image big = photo(48, 40);
    p = params(kKirlian);
    const Image a = run(kKirlian, big, 48, 40, *p);
    const Image b = run(kKirlian, big, 48, 40, *p);
    EXPECT_LE(kerneltest::maxDiff(a, b), 1);
    EXPECT_NE(a, floatTrip(big));
}

// A dark left half and a bright right half: every streak runs along the
// horizontal gradient, so "Basis" 0 and 1 carry the light to opposite sides.
TEST_F(GlowKernels, KirlianBasisSendsStreaksOppositeWays)
{
    const int W = 120, H = 40;
    Image src = flat(W, H, 6000, 6000, 6000);
    for (int y = 0; y < H; ++y)
        for (int x = 60; x < W; ++x) std::fill_n(&src[(size_t(y) * W + x) * 3], 3, uint16_t(50000));
    struct Light {
        double centre, farRight;
    };
    auto light = [&](float basis) {
        auto p = params(kKirlian);
        p->p[3][0] = 0.0f;  // only the glow
        p->p[4][0] = basis;
        p->p[5][0] = 0.5f;  // no bending
        const Image out = run(kKirlian, src, W, H, *p);
        double sum = 0.0, moment = 0.0, farRight = 0.0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const double v = out[(size_t(y) * W + x) * 3 + 1];
                sum += v;
                moment += v * x;
                if (x >= 90) farRight += v;
            }
        return Light{sum > 0.0 ? moment / sum : -1.0, farRight};
    };
    const Light towardsDark = light(0.0f), towardsBright = light(1.0f);
    ASSERT_GE(towardsDark.centre, 0.0);
    ASSERT_GE(towardsBright.centre, 0.0);
    EXPECT_GT(towardsBright.centre - towardsDark.centre, 15.0);
    EXPECT_EQ(towardsDark.farRight, 0.0);
    EXPECT_GT(towardsBright.farRight, 0.0);
}

// --------------------------------------------------------- streamline smear

TEST_F(GlowKernels, SoftSmearWithoutFlowOrLengthKeepsTheSource)
{
    const int W = 60, H = 50;
    const Image src = photo(W, H);
    struct Case {
        const char* what;
        float length, coupling;
    } cases[] = {{"no coupling", 0.6f, 0.5f}, {"one step", 0.0f, 1.0f}, {"one step, reversed", 0.0f, 0.0f}};
    for (const Case& c : cases) {
        auto p = params(kSoft);
        p->p[1][0] = c.length;
        p->p[2][0] = c.coupling;
        EXPECT_EQ(run(kSoft, src, W, H, *p), floatTrip(src)) << c.what;
    }
    // With flow and length the picture does change.
    auto p = params(kSoft);
    EXPECT_NE(run(kSoft, src, W, H, *p), floatTrip(src));
}

TEST_F(GlowKernels, FluidSmearRisesIntoTheRowsAbove)
{
    const int W = 40, H = 100;
    Image src(size_t(W) * H * 3, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) src[(size_t(y) * W + x) * 3 + (y < 50 ? 0 : 2)] = 60000;
    auto p = params(kFluid);
    p->p[2][0] = 0.5f;  // k = 0: only the upward drift
    p->p[1][0] = 0.5f;
    const Image out = run(kFluid, src, W, H, *p);
    const Image trip = floatTrip(src);
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < 50; ++y)
            ASSERT_EQ(0, std::memcmp(&out[(size_t(y) * W + x) * 3], &trip[(size_t(y) * W + x) * 3], 6))
                << "red row " << y << " changed at column " << x;
        for (int y = 50; y < 53; ++y) {
            const uint16_t* o = &out[(size_t(y) * W + x) * 3];
            EXPECT_GT(o[0], 0) << "row " << y << " column " << x << " mixes in no red";
            EXPECT_GT(o[2], 0) << "row " << y << " column " << x;
        }
    }
}

// ------------------------------------------------------------ fire and smoke

TEST_F(GlowKernels, FireWithoutGlowFactorKeepsTheSource)
{
    const int W = 60, H = 50;
    const Image src = photo(W, H);
    auto p = params(kFire);
    p->p[3][0] = 0.0f;  // f = 2 x o = 0 with a halo
    EXPECT_EQ(run(kFire, src, W, H, *p), floatTrip(src));
    p = params(kFire);
    EXPECT_NE(run(kFire, src, W, H, *p), floatTrip(src));
}

// A bright square on grey; a hard ellipse decides where pixels may emit.
TEST_F(GlowKernels, FireEmitsOnlyWhereTheGeometryLetsIt)
{
    const int W = 160, H = 120;
    Image src = flat(W, H, 20000, 20000, 20000);
    for (int y = 30; y < 46; ++y)
        for (int x = 30; x < 46; ++x) std::fill_n(&src[(size_t(y) * W + x) * 3], 3, uint16_t(60000));
    auto shaped = [&](float cx, float cy) {
        auto p = params(kFire);
        float* set = p->p[9];
        std::fill(set, set + MP_GEOMETRY_SETS * MP_GEOMETRY_VALUES, 0.0f);
        const float e[MP_GEOMETRY_VALUES] = {1.0f, 0.2f, 0.2f, 1.0f, 0.5f, 1.0f, cx, cy};
        std::copy(e, e + MP_GEOMETRY_VALUES, set);
        return run(kFire, src, W, H, *p);
    };
    // Around the square its pixels emit and the glow spreads over the picture.
    const Image lit = shaped(0.24f, 0.32f);
    EXPECT_NE(lit, floatTrip(src));
    // Far from the square only flat pixels may emit: none has any length.
    EXPECT_EQ(shaped(0.8f, 0.75f), floatTrip(src));
}

TEST_F(GlowKernels, SmokeStirCountFollowsTheVariantSlider)
{
    const int W = 48, H = 40;
    const Image src = photo(W, H);
    auto expectedNext = [](int stirs) {
        MP_SetRandomSeed(0x12345678);
        for (int i = 0; i < stirs; ++i) {
            const int32_t hi = MP_Rand() & 32767;
            const int32_t lo = MP_Rand() & 32767;
            MP_SetRandomSeed(hi * 65536 + lo);
        }
        for (int i = 0; i < 6; ++i) MP_Rand();
        return MP_Rand();
    };
    struct Case {
        float variant;
        int stirs;
    } cases[] = {{0.0f, 9}, {0.004f, 9}, {0.5f, 59}, {1.0f, 109}};
    for (const Case& c : cases) {
        auto p = params(kSmoke);
        p->p[6][0] = c.variant;
        run(kSmoke, src, W, H, *p);
        const int32_t next = MP_Rand();
        EXPECT_EQ(next, expectedNext(c.stirs)) << c.variant;
    }
}

TEST_F(GlowKernels, SmokeIgnoresDecaySliderAndEqualStirCounts)
{
    const int W = 64, H = 48;
    const Image src = photo(W, H);
    auto p = params(kSmoke);
    const Image base = run(kSmoke, src, W, H, *p);
    EXPECT_NE(base, floatTrip(src));
    struct Case {
        const char* what;
        std::function<void(Params&)> set;
    } cases[] = {{"p[1] at 0", [](Params& q) { q.p[1][0] = 0.0f; }},
                 {"p[1] at 1", [](Params& q) { q.p[1][0] = 1.0f; }},
                 {"variant 0.009, still 9 stirs", [](Params& q) { q.p[6][0] = 0.009f; }}};
    for (const Case& c : cases) {
        p = params(kSmoke);
        c.set(*p);
        EXPECT_LE(kerneltest::maxDiff(run(kSmoke, src, W, H, *p), base), 1) << c.what;
    }
    p = params(kSmoke);
    p->p[6][0] = 0.3f;
    EXPECT_GT(kerneltest::maxDiff(run(kSmoke, src, W, H, *p), base), 1) << "another stir count, another pattern";
}

// -------------------------------------------------------------- all keys

TEST_F(GlowKernels, OneAndEightThreadsAgreeAndInPlaceMatches)
{
    const int W = 63, H = 65;
    const Image src = photo(W, H);
    for (const char* key : kAllKeys) {
        auto p = params(key);
        MP_InitValues(1);
        const Image one = run(key, src, W, H, *p);
        MP_InitValues(8);
        const Image eight = run(key, src, W, H, *p);
        EXPECT_LE(kerneltest::maxDiff(one, eight), 1) << key;
        EXPECT_NE(one, floatTrip(src)) << key << " did nothing";
        Image inPlace = src;
        ASSERT_EQ(runKey(key, W, H, inPlace.data(), inPlace.data(), *p), MP_SUCCESS) << key;
        EXPECT_LE(kerneltest::maxDiff(inPlace, eight), 1) << key;
    }
}

TEST_F(GlowKernels, OddShapesAndOversizedWindowsStayInBounds)
{
    struct Shape {
        int w, h;
    } shapes[] = {{1, 1}, {1, 37}, {37, 1}, {63, 65}};
    for (const char* key : kAllKeys)
        for (const Shape& s : shapes) {
            const Image src = photo(s.w, s.h);
            auto p = params(key);
            int32_t r = 1;
            run(key, src, s.w, s.h, *p, &r);
            EXPECT_EQ(r, MP_SUCCESS) << key << " " << s.w << "x" << s.h;
        }
    // A multiplier far beyond the tables, with lx claiming the widest rows.
    const Image src = photo(30, 24);
    for (const char* key : kAllKeys) {
        auto p = params(key);
        p->unit_kernel_multiplier = 1.0e6f;
        std::fill(std::begin(p->lx), std::end(p->lx), int16_t(32767));
        int32_t r = 1;
        run(key, src, 30, 24, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS) << key;
    }
}

// Every buffer a kernel needs, made unavailable in turn: -1, the destination
// as it was and the source untouched.
TEST_F(GlowKernels, MissingBufferIsAnErrorAndWritesNothing)
{
    const int W = 40, H = 30;
    const Image src = photo(W, H);
    struct Case {
        const char* key;
        MP_GlowBuffer buffer;
    } cases[] = {
        {kKirlian, MP_GlowBuffer::Smoothed}, {kKirlian, MP_GlowBuffer::Luminance}, {kKirlian, MP_GlowBuffer::Gradient},
        {kKirlian, MP_GlowBuffer::Light},    {kKirlian, MP_GlowBuffer::Noise},     {kSoft, MP_GlowBuffer::Luminance},
        {kSoft, MP_GlowBuffer::Gradient},    {kSoft, MP_GlowBuffer::Light},        {kFluid, MP_GlowBuffer::Gradient},
        {kFluid, MP_GlowBuffer::Transposed}, {kFluid, MP_GlowBuffer::Light},       {kFire, MP_GlowBuffer::Smoothed},
        {kFire, MP_GlowBuffer::Luminance},   {kFire, MP_GlowBuffer::Gradient},     {kFire, MP_GlowBuffer::Light},
        {kFire, MP_GlowBuffer::Transposed},  {kSmoke, MP_GlowBuffer::Smoothed},    {kSmoke, MP_GlowBuffer::Gradient},
        {kSmoke, MP_GlowBuffer::Light},      {kSmoke, MP_GlowBuffer::Wave},
    };
    for (const Case& c : cases) {
        auto p = params(c.key);
        Image in = src, out(src.size(), 4321);
        MP_SetGlowAllocFailure(c.buffer);
        EXPECT_EQ(runKey(c.key, W, H, in.data(), out.data(), *p), MP_OUTOFMEMORY) << c.key << " " << int(c.buffer);
        MP_SetGlowAllocFailure(MP_GlowBuffer::None);
        EXPECT_EQ(in, src) << c.key << " " << int(c.buffer);
        EXPECT_EQ(out, Image(src.size(), 4321)) << c.key << " " << int(c.buffer);
    }
    // Without its wave table smoke computes the same field directly.
    auto p = params(kSmoke);
    const Image withTable = run(kSmoke, src, W, H, *p);
    MP_SetGlowAllocFailure(MP_GlowBuffer::WaveTable);
    int32_t r = 1;
    const Image direct = run(kSmoke, src, W, H, *p, &r);
    EXPECT_EQ(r, MP_SUCCESS);
    EXPECT_LE(kerneltest::maxDiff(direct, withTable), 1);
}

// ------------------------------------------------------------------ screens

TEST_F(GlowKernels, RealPhotoScreens)
{
    int pw = 0, ph = 0;
    const Image full = kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &pw, &ph);
    ASSERT_FALSE(full.empty());
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const char* key : kAllKeys) {
        auto p = params(key);
        if (key == std::string(kFire)) p->p[3][0] = 0.8f;  // a stronger glow shows the rising light
        int32_t r = 1;
        const Image out = run(key, full, pw, ph, *p, &r);
        EXPECT_EQ(r, MP_SUCCESS) << key;
        EXPECT_NE(out, floatTrip(full)) << key;
        const std::string name = std::string(key).substr(std::strlen("MP_calcPixel"));
        EXPECT_TRUE(kerneltest::savePNG(dir + "/glow_" + name + ".png", out, pw, ph)) << key;
    }
}

}  // namespace

}  // namespace glow_kernels_test
