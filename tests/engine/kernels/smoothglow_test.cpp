// Gauss smoothing, aura glow, vignetting reduction and neon light: the
// identities of their neutral settings, the aura's closing black/white
// point step and record, the vignetting reduction's iterations and progress,
// and every key at any thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_bwpoint.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace smoothglow_test {

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kUnit = 1.5259022e-5f;

int32_t aura4(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p)
{
    return MP_calcPixelGaussAura(4, w, h, s, d, sb, db, p);
}

// Size slider, layer row at full opacity.
std::unique_ptr<Params> params(float size, int layerRow)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = size;
    p->p[layerRow][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> auraParams(float size, float strength, float darkening)
{
    auto p = params(size, 3);
    p->p[1][0] = strength;
    p->p[2][0] = darkening;
    return p;
}

std::unique_ptr<Params> neonParams(float strength, float darkening, float r, float g, float b)
{
    auto p = params(strength, 4);
    p->p[1][0] = 0.3f;
    p->p[2][0] = darkening;
    p->p[3][2] = r;
    p->p[3][3] = g;
    p->p[3][4] = b;
    return p;
}

class SmoothGlow : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override
    {
        MP_SetProgressSink(nullptr);
        MP_UI_SetPanoramaMode(0);
    }

    static Image run(Kernel k, const Image& src, int w, int h, Params* p)
    {
        Image in = src, out(src.size(), 3);
        EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, p), MP_SUCCESS);
        return out;
    }
};

TEST_F(SmoothGlow, GaussSmoothBelowRadiusFourCopiesAndOpacityZeroKeepsTheSource)
{
    const int w = 40, h = 30;
    const Image src = testutil::MakeRGB48(w, h, 6);
    auto small = params(0.1f, 1);  // r = (int)(30 x 0.05 x 0.48) = 0
    EXPECT_EQ(run(MP_calcPixelGaussSmooth, src, w, h, small.get()), src);

    for (const Kernel k : {MP_calcPixelGaussSmooth, MP_calcPixelGaussSaturationSmooth}) {
        auto p = params(0.6f, 1);
        p->p[1][1] = 0.0f;
        // o goes through the 0..1 scale and back: the truncating store may lose a level.
        EXPECT_LE(kerneltest::maxDiff(run(k, src, w, h, p.get()), src), 1);
        p = params(0.6f, 1);
        EXPECT_NE(run(k, src, w, h, p.get()), src);
    }
}

TEST_F(SmoothGlow, GaussSaturationSmoothKeepsAGreyPicture)
{
    const int w = 40, h = 30;
    Image grey(size_t(w) * h * 3);
    for (size_t i = 0; i < grey.size(); i += 3) grey[i] = grey[i + 1] = grey[i + 2] = uint16_t((i * 37) % 65536);
    auto p = params(0.6f, 1);
    EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelGaussSaturationSmooth, grey, w, h, p.get()), grey), 1);
}

// The power-curved source (plain worker), stretched as the black/white
// point kernel does on its own.
Image stretchedPower(const Image& src, int w, int h, float darkening)
{
    const float e = darkening * 3.0f + 1.0f;
    Image out(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        out[i] = uint16_t(int32_t(std::pow(float(src[i]) * kUnit, e) * 65535.0f));
    auto p = std::make_unique<Params>();
    p->p[0][1] = 100.0f;
    MP_MT_GetLuminanceMinMax(float(w), float(h), out.data(), &p->lummin, &p->lummax);
    EXPECT_EQ(MP_calcPixelautomaticbwpoint(w, h, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    return out;
}

TEST_F(SmoothGlow, AuraWithoutStrengthIsThePowerCurvedSourceStretched)
{
    const int w = 40, h = 30;
    Image src = testutil::MakeRGB48(w, h, 12);
    for (uint16_t& v : src) v = uint16_t(10000 + v / 3);  // a range to stretch
    for (const float darkening : {0.0f, 0.5f}) {
        auto p = auraParams(0.4f, 0.0f, darkening);
        EXPECT_EQ(run(aura4, src, w, h, p.get()), stretchedPower(src, w, h, darkening)) << darkening;
    }
}

TEST_F(SmoothGlow, AuraLeavesTheBlackWhitePointRecordAndSkipsUniformPictures)
{
    const int w = 32, h = 24;
    const Image flat(size_t(w) * h * 3, 40000);
    auto p = auraParams(0.3f, 0.7f, 0.0f);
    p->p[4][0] = 0.0f;
    p->p[5][7] = 3.0f;
    p->p[7][0] = 0.9f;
    const Image out = run(aura4, flat, w, h, p.get());
    // Screen of a flat picture over itself, then no stretch of an empty range.
    const float o = 40000.0f * kUnit;
    const float e = o + 0.7f * ((1.0f - (1.0f - o) * (1.0f - o)) - o);
    EXPECT_EQ(out, Image(flat.size(), uint16_t(int32_t(e * 65535.0f))));
    EXPECT_EQ(p->p[0][0], 0.0f);
    EXPECT_EQ(p->p[0][1], 100.0f);
    EXPECT_EQ(p->p[5][7], 0.0f);
    EXPECT_EQ(p->p[7][0], 0.0f);
    EXPECT_FLOAT_EQ(p->lummin, p->lummax);

    // A picture with a range: lummin and lummax are those of the aura result.
    const Image src = testutil::MakeRGB48(w, h, 4);
    p = auraParams(0.3f, 0.7f, 0.2f);
    Image in = src, dst(src.size());
    ASSERT_EQ(aura4(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_LT(p->lummin, p->lummax);
    EXPECT_GT(p->lummin, 0.0f);
}

// From the first progress report of the aura pass on, no geometry memory can
// be had: the aura is written, the closing stretch cannot prepare its shapes.
TEST_F(SmoothGlow, AuraIsTheResultWhenTheClosingStretchCannotRun)
{
    static const MP_ProgressSink sink{[](int32_t, float) { MP_SetGeometryAllocFailure(true); }, nullptr};
    const int w = 32, h = 24;
    Image src = testutil::MakeRGB48(w, h, 9);
    for (uint16_t& v : src) v = uint16_t(10000 + v / 3);  // a range the stretch would widen
    auto p = auraParams(0.3f, 0.7f, 0.2f);
    const Image stretched = run(aura4, src, w, h, p.get());

    p = auraParams(0.3f, 0.7f, 0.2f);
    MP_SetProgressSink(&sink);
    g_kernelProgressStep = 0;
    g_kernelProgressOffset = 0.0f;
    g_kernelProgressScale = 1.0f;
    Image in = src, out(src.size(), 3);
    const int32_t r = aura4(w, h, in.data(), out.data(), 6, 6, p.get());
    MP_SetProgressSink(nullptr);
    MP_SetGeometryAllocFailure(false);
    g_kernelProgressStep = -1;
    EXPECT_EQ(r, MP_SUCCESS);
    EXPECT_EQ(std::count(out.begin(), out.end(), uint16_t(3)), 0) << "rows left unwritten";
    EXPECT_NE(out, stretched) << "the stretch ran after all";
}

TEST_F(SmoothGlow, ReduceVignetteAtZeroKeepsBrightPixelsAndGreysDarkOnes)
{
    const int w = 40, h = 30;
    Image src(size_t(w) * h * 3);
    // Left half bright and coloured, right half dark (v < 1/16) and coloured.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = &src[(size_t(y) * w + x) * 3];
            const bool dark = x >= w / 2;
            px[0] = dark ? 3000 : 50000;
            px[1] = dark ? 1000 : 20000 + uint16_t(y * 300);
            px[2] = dark ? 500 : 9000;
        }
    auto p = params(0.0f, 2);
    p->p[1][0] = 0.0f;  // 4 iterations
    const Image out = run(MP_calcPixelReduceVignette, src, w, h, p.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t(y) * w + x) * 3;
            if (x < w / 2) {
                for (int c = 0; c < 3; ++c) ASSERT_LE(std::abs(int(out[i + c]) - int(src[i + c])), 4) << x << "," << y;
            } else {
                // Desaturated toward grey, value (the largest channel) kept.
                EXPECT_LE(std::abs(int(out[i]) - int(src[i])), 4);
                EXPECT_GT(out[i + 2], src[i + 2]);
            }
        }
}

std::vector<float> g_reports;

TEST_F(SmoothGlow, ReduceVignetteRunsFourToTwelveIterationsWithRisingProgress)
{
    static const MP_ProgressSink sink{[](int32_t, float f) { g_reports.push_back(f); }, nullptr};
    const int w = 24, h = 20;
    const Image src = testutil::MakeRGB48(w, h, 3);
    for (const auto& [slider, iterations] : {std::pair{0.0f, 4}, std::pair{1.0f, 12}}) {
        g_reports.clear();
        MP_SetProgressSink(&sink);
        g_kernelProgressStep = 0;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
        auto p = params(0.5f, 2);
        p->p[1][0] = slider;
        run(MP_calcPixelReduceVignette, src, w, h, p.get());
        MP_SetProgressSink(nullptr);
        ASSERT_EQ(g_reports.size(), size_t(2 * iterations + 2)) << slider;
        for (int j = 0; j < iterations; ++j) EXPECT_LT(g_reports[2 * j], g_reports[2 * j + 1]);
        EXPECT_FLOAT_EQ(g_reports[g_reports.size() - 2], 0.95f);
        EXPECT_FLOAT_EQ(g_reports.back(), 1.0f);
    }
}

TEST_F(SmoothGlow, NeonWithoutStrengthOrColourAddsNothing)
{
    const int w = 40, h = 30;
    const Image src = testutil::MakeRGB48(w, h, 21);
    auto p = neonParams(0.0f, 0.0f, 1.0f, 0.2f, 0.1f);
    EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelNeonLight, src, w, h, p.get()), src), 1);

    auto dark = neonParams(0.0f, 0.6f, 1.0f, 0.2f, 0.1f);
    const Image curved = run(MP_calcPixelNeonLight, src, w, h, dark.get());
    auto black = neonParams(1.0f, 0.6f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(run(MP_calcPixelNeonLight, src, w, h, black.get()), curved);
    auto red = neonParams(1.0f, 0.6f, 1.0f, 0.2f, 0.1f);
    const Image glow = run(MP_calcPixelNeonLight, src, w, h, red.get());
    EXPECT_NE(glow, curved);
    for (size_t i = 0; i < glow.size(); ++i) ASSERT_GE(glow[i], curved[i]);
}

struct Key {
    const char* name;
    Kernel run;
    std::unique_ptr<Params> (*params)();
    int layerRow;
};

const Key kKeys[] = {
    {"GaussSmooth", MP_calcPixelGaussSmooth, [] { return params(0.5f, 1); }, 1},
    {"GaussSaturationSmooth", MP_calcPixelGaussSaturationSmooth, [] { return params(0.5f, 1); }, 1},
    {"GaussAura", aura4, [] { return auraParams(0.4f, 0.6f, 0.3f); }, 3},
    {"ReduceVignette", MP_calcPixelReduceVignette, [] { return params(0.6f, 2); }, 2},
    {"NeonLight", MP_calcPixelNeonLight, [] { return neonParams(0.8f, 0.3f, 1.0f, 0.3f, 0.1f); }, 4},
};

TEST_F(SmoothGlow, EveryKeyGivesTheSameBytesForAnyThreadCountInPlaceOrApart)
{
    const int w = 53, h = 41;
    const Image src = testutil::MakeRGB48(w, h, 17);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        for (const bool effect : {false, true}) {
            Image first;
            for (const int threads : {1, 3, 8}) {
                MP_InitValues(threads);
                for (const bool inPlace : {false, true}) {
                    auto p = key.params();
                    if (effect) p->p[key.layerRow][1] = 60.0f;
                    Image in = src, out(src.size(), 0);
                    uint16_t* dst = inPlace ? in.data() : out.data();
                    ASSERT_EQ(key.run(w, h, in.data(), dst, 6, 6, p.get()), MP_SUCCESS);
                    const Image result(dst, dst + src.size());
                    if (first.empty())
                        first = result;
                    else
                        ASSERT_EQ(result, first) << threads << " threads" << (inPlace ? " in place" : "");
                }
            }
            EXPECT_NE(first, src);
            if (effect) continue;
            MP_InitValues(4);
            auto p = key.params();
            Image in = src, out(src.size());
            ASSERT_EQ(MP_calcPixelByName((std::string("MP_calcPixel") + key.name).c_str(), w, h, in.data(),
                                         out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(out, first);
        }
    }
}

TEST_F(SmoothGlow, ARealPhotoThroughEveryKey)
{
    int w = 0, h = 0;
    const Image photo = kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const Key& key : kKeys) {
        auto p = key.params();
        const Image out = run(key.run, photo, w, h, p.get());
        EXPECT_NE(out, photo) << key.name;
        EXPECT_TRUE(kerneltest::savePNG(dir + "/kernel_" + key.name + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace smoothglow_test
