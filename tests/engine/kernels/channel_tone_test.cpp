// Channel curves, colour looks, tone, hue palette and channel colour
// kernels: values worked from their formulas, the neutral settings, every
// key in place and apart at 1 and 8 threads, and a real photo through each.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_channelcolor.h"
#include "engine/kernels/mp_channelcurves.h"
#include "engine/kernels/mp_colorlooks.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_huepalette.h"
#include "engine/kernels/mp_tonekernels.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/hdr_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace channel_tone_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Pixels = std::vector<uint16_t>;

std::unique_ptr<Params> fresh()
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    return p;
}

void curve(Params& p, int row, const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y[i];
    }
}

void flatCurve(Params& p, int row, float y)
{
    const float ys[6] = {y, y, y, y, y, y};
    curve(p, row, ys);
}

void layer(Params& p, int row, float method, float opacity)
{
    p.p[row][0] = method;
    p.p[row][1] = opacity;
}

Pixels run(Kernel k, Params& p, const Pixels& src, int w, int h)
{
    Pixels in = src, out(src.size(), 0);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

Pixels pixels(std::initializer_list<uint16_t> v) { return Pixels(v); }

class ChannelTone : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    }
    void TearDown() override { MP_InitValues(4); }
};

TEST_F(ChannelTone, EqualChannelCurvesActAsTheGradationCurve)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 160);
    ASSERT_GT(photo.w, 0);
    const float y[6] = {0.05f, 0.3f, 0.45f, 0.7f, 0.8f, 0.95f};
    for (float opacity : {100.0f, 99.9f}) {
        SCOPED_TRACE(opacity);
        auto g = fresh();
        curve(*g, 0, y);
        layer(*g, 1, 0.0f, opacity);
        const Pixels ref = run(MP_calcPixelGradationLagrange, *g, photo.rgb, photo.w, photo.h);
        auto c = fresh();
        for (int row = 0; row < 3; ++row) curve(*c, row, y);
        layer(*c, 3, 0.0f, opacity);
        const Pixels got = run(MP_calcPixelColorGradation, *c, photo.rgb, photo.w, photo.h);
        EXPECT_LE(kerneltest::maxDiff(got, ref), 1);
        EXPECT_NE(got, photo.rgb);
    }
}

TEST_F(ChannelTone, LogColorGradationWorksOnSquaredPoints)
{
    const Pixels src = testutil::MakeRGB48(64, 48, 9);
    const float y[6] = {0.1f, 0.5f, 0.7f, 0.5f, 0.9f, 1.0f};
    auto log = fresh();
    for (int row = 0; row < 3; ++row) curve(*log, row, y);
    log->p[1][5] = 0.4f;  // green's third point lower
    layer(*log, 3, 0.0f, 100.0f);
    auto squared = std::make_unique<Params>(*log);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 12; ++i) squared->p[row][i] *= squared->p[row][i];
    const Pixels expected = run(MP_calcPixelColorGradation, *squared, src, 64, 48);
    EXPECT_EQ(run(MP_calcPixelLogColorGradation, *log, src, 64, 48), expected);
    // The record keeps the squares: its middle x 0.5 now reads 0.25.
    EXPECT_FLOAT_EQ(log->p[0][4], 0.16f);
    EXPECT_FLOAT_EQ(log->p[1][5], 0.16f);
}

TEST_F(ChannelTone, AdjustLuminanceOnTheDiagonalKeepsThePicture)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 160);
    ASSERT_GT(photo.w, 0);
    for (float opacity : {100.0f, 99.99f}) {
        SCOPED_TRACE(opacity);
        auto p = fresh();
        for (int j = 1; j <= 8; ++j) p->p[j - 1][0] = float(j) / 9.0f;
        layer(*p, 8, 0.0f, opacity);
        EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelAdjustLuminance, *p, photo.rgb, photo.w, photo.h), photo.rgb),
                  2);
    }
    // All sliders at 0: dark and middle tones go to black.
    auto p = fresh();
    layer(*p, 8, 0.0f, 100.0f);
    const Pixels out = run(MP_calcPixelAdjustLuminance, *p, pixels({20000, 20000, 20000}), 1, 1);
    EXPECT_LT(out[0], 2000);
}

TEST_F(ChannelTone, BleachBypassAndColourKeys)
{
    const Pixels src = testutil::MakeRGB48(64, 48, 21);
    auto b = fresh();
    flatCurve(*b, 2, 0.0f);
    layer(*b, 3, 0.0f, 100.0f);
    EXPECT_EQ(run(MP_calcPixelBleachBypass, *b, src, 64, 48), src);

    // Key red, flat grey tone 0.5: green is far from the key.
    auto s = fresh();
    flatCurve(*s, 0, 0.5f);
    s->p[1][2] = 1.0f;
    layer(*s, 2, 0.0f, 100.0f);
    const Pixels in = pixels({0, 65535, 0, 65535, 0, 0});
    const Pixels sin = run(MP_calcPixelSinCity, *s, in, 2, 1);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(sin[c], 32767, 12) << c;
    EXPECT_NEAR(sin[3], 65535, 1);
    EXPECT_EQ(sin[4], 0);
    EXPECT_EQ(sin[5], 0);

    auto inv = fresh();
    flatCurve(*inv, 0, 0.5f);
    inv->p[1][2] = 1.0f;
    layer(*inv, 2, 0.0f, 100.0f);
    const Pixels out = run(MP_calcPixelInvSinCity, *inv, in, 2, 1);
    for (int c = 3; c < 6; ++c) EXPECT_NEAR(out[c], 32767, 1) << c;
    EXPECT_GT(out[1], 40000);  // green keeps most of its colour
}

TEST_F(ChannelTone, ToneLookups)
{
    const Pixels src = testutil::MakeRGB48(64, 48, 4);
    auto n = fresh();
    layer(*n, 0, 0.0f, 100.0f);
    const Pixels once = run(MP_calcPixelNegative, *n, src, 64, 48);
    EXPECT_EQ(once[0], 65535 - src[0]);
    EXPECT_EQ(run(MP_calcPixelNegative, *n, once, 64, 48), src);

    auto s = fresh();
    flatCurve(*s, 0, 0.0f);
    s->p[1][2] = 0.1f;
    s->p[1][3] = 0.1f;
    s->p[1][4] = 0.8f;
    layer(*s, 2, 0.0f, 100.0f);
    EXPECT_EQ(run(MP_calcPixelSepia, *s, src, 64, 48), src);
    flatCurve(*s, 0, 1.0f);
    s->p[1][2] = s->p[1][3] = s->p[1][4] = 0.4f;
    EXPECT_EQ(run(MP_calcPixelSepia, *s, pixels({65535, 65535, 65535}), 1, 1), pixels({65523, 65523, 65523}));
    // Weights above 1 would read past the table; the index stops at its end.
    s->lumr = s->lumg = s->lumb = 0.9f;
    EXPECT_EQ(run(MP_calcPixelSepia, *s, pixels({65535, 65535, 65535}), 1, 1), pixels({65531, 65531, 65531}));

    const float settings[][6] = {{0.5f, 0.0f, 0.5f, 0.0f, 0.5f, 0.0f},
                                 {0.0f, 1.0f, 1.0f, 0.5f, 0.2f, 0.8f},
                                 {1.0f, 0.3f, 0.0f, 1.0f, 0.7f, 0.1f}};
    for (const auto& v : settings) {
        auto g = fresh();
        for (int r = 0; r < 6; ++r) g->p[r][0] = v[r];
        layer(*g, 6, 0.0f, 100.0f);
        EXPECT_EQ(run(MP_calcPixelSigmoidColor, *g, pixels({0, 0, 0, 65535, 65535, 65535}), 2, 1),
                  pixels({0, 0, 0, 65535, 65535, 65535}));
    }
    auto gc = fresh();
    gc->p[0][0] = gc->p[1][0] = gc->p[2][0] = 0.5f;
    layer(*gc, 3, 0.0f, 100.0f);
    EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelGammaColor, *gc, src, 64, 48), src), 1);
    gc->p[0][0] = 1.0f;  // exponent 0.005: red near white, 0 stays 0
    const Pixels bright = run(MP_calcPixelGammaColor, *gc, pixels({0, 100, 100, 100, 100, 100}), 2, 1);
    EXPECT_EQ(bright[0], 0);
    EXPECT_GT(bright[3], 62000);
    EXPECT_NEAR(bright[4], 100, 1);
}

TEST_F(ChannelTone, HuePaletteNeutralAndRed)
{
    auto p = fresh();
    for (int k = 0; k < 8; ++k) p->p[k][0] = 0.5f;
    layer(*p, 8, 0.0f, 100.0f);
    const Pixels grey = pixels({32768, 32768, 32768, 0, 0, 0});
    const Pixels out = run(MP_calcPixelColorPalette, *p, grey, 2, 1);
    const float v = 32768.0f * 1.5259022e-5f;
    EXPECT_NEAR(out[0], 32768, 1);
    EXPECT_NEAR(out[1], (v - 0.001f) * 65535.0f, 1);
    EXPECT_NEAR(out[2], (v - 0.001f) * 65535.0f, 1);
    EXPECT_EQ(Pixels(out.begin() + 3, out.end()), pixels({0, 0, 0}));
    EXPECT_EQ(run(MP_calcPixelColorSpectrum, *p, pixels({0, 0, 0}), 1, 1), pixels({65, 65, 65}));

    p->p[0][0] = 0.0f;  // red strength -1
    const Pixels red = run(MP_calcPixelColorPalette, *p, pixels({65535, 0, 0}), 1, 1);
    EXPECT_EQ(red[0], 65535);
    EXPECT_NEAR(red[1], 0.976 * 65535, 200);
    EXPECT_NEAR(red[2], 0.976 * 65535, 200);
}

TEST_F(ChannelTone, ChannelColours)
{
    const Pixels src = testutil::MakeRGB48(64, 48, 17);
    auto x = fresh();
    x->p[0][0] = x->p[1][0] = x->p[2][0] = 1.0f;
    layer(*x, 3, 0.0f, 100.0f);
    const Pixels swapped = run(MP_calcPixelColorExchange, *x, src, 64, 48);
    for (size_t i = 0; i < src.size(); i += 3) {
        ASSERT_EQ(swapped[i], src[i + 2]);
        ASSERT_EQ(swapped[i + 1], src[i + 1]);
        ASSERT_EQ(swapped[i + 2], src[i]);
    }

    auto b = fresh();
    b->p[0][0] = 1.0f;
    b->p[1][0] = b->p[2][0] = 0.0f;
    layer(*b, 3, 0.0f, 100.0f);
    const Pixels red = run(MP_calcPixelColorBalance, *b, pixels({0, 0, 0, 1000, 30000, 65535}), 2, 1);
    EXPECT_EQ(red[0], 65535);
    EXPECT_EQ(red[3], 65535);
    float e[3];
    MP_ColorBalanceExponents(0.5f, 1.0f, 0.5f, e);
    EXPECT_FLOAT_EQ(e[1], 0.005f);
    EXPECT_NEAR(e[0], 0.5025f, 1e-6);
    EXPECT_NEAR(e[2], 0.5025f, 1e-6);
}

TEST_F(ChannelTone, ColorSpaceConversionInFixedPoint)
{
    const Pixels src = testutil::MakeRGB48(64, 48, 12);
    auto p = fresh();
    const float id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(id, id + 9, p->p[3]);
    std::copy(id, id + 9, p->p[4]);
    EXPECT_EQ(run(MP_calcPixelColorSpaceConversion, *p, src, 64, 48), src);

    // Negative sums clamp to 0, large ones to 65535.
    const float swap[9] = {0, 0, -1, 0, 1, 0, 2, 0, 0};
    std::copy(swap, swap + 9, p->p[4]);
    EXPECT_EQ(run(MP_calcPixelColorSpaceConversion, *p, pixels({40000, 1000, 5}), 1, 1),
              pixels({0, 1000, 65535}));

    // Row sums 8 and 4: the second products pass 2^31 for bright samples.
    const float eight[9] = {8, 0, 0, 0, 8, 0, 0, 0, 8};
    const float four[9] = {4, 0, 0, 0, 4, 0, 0, 0, 4};
    std::copy(eight, eight + 9, p->p[3]);
    std::copy(four, four + 9, p->p[4]);
    EXPECT_EQ(run(MP_calcPixelColorSpaceConversion, *p, pixels({1000, 2047, 65535}), 1, 1),
              pixels({32000, 65504, 65535}));
}

struct KeyCase {
    const char* name;
    std::function<void(Params&)> fill;
};

void sliders(Params& p, std::initializer_list<float> v)
{
    int r = 0;
    for (float x : v) p.p[r++][0] = x;
}

std::vector<KeyCase> keyCases()
{
    const float y[6] = {0.05f, 0.3f, 0.45f, 0.7f, 0.8f, 0.95f};
    return {
        {"MP_calcPixelColorGradation", [y](Params& p) { curve(p, 0, y); flatCurve(p, 1, 0.6f); curve(p, 2, y); layer(p, 3, 0, 100); }},
        {"MP_calcPixelLogColorGradation", [y](Params& p) { curve(p, 0, y); curve(p, 1, y); flatCurve(p, 2, 0.7f); layer(p, 3, 0, 100); }},
        {"MP_calcPixelAdjustLuminance", [](Params& p) { sliders(p, {0.2f, 0.3f, 0.3f, 0.5f, 0.6f, 0.6f, 0.8f, 0.95f}); layer(p, 8, 0, 100); }},
        {"MP_calcPixelBleachBypass", [](Params& p) { sliders(p, {0.6f, 0.4f}); flatCurve(p, 2, 0.8f); layer(p, 3, 0, 100); }},
        {"MP_calcPixelSinCity", [y](Params& p) { curve(p, 0, y); p.p[1][2] = 0.9f; p.p[1][3] = 0.2f; layer(p, 2, 0, 100); }},
        {"MP_calcPixelInvSinCity", [y](Params& p) { curve(p, 0, y); p.p[1][3] = 0.8f; layer(p, 2, 0, 100); }},
        {"MP_calcPixelNegative", [](Params& p) { layer(p, 0, 0, 100); }},
        {"MP_calcPixelSepia", [y](Params& p) { curve(p, 0, y); p.p[1][2] = 0.8f; p.p[1][3] = 0.5f; p.p[1][4] = 0.2f; layer(p, 2, 0, 100); }},
        {"MP_calcPixelGammaColor", [](Params& p) { sliders(p, {0.3f, 0.5f, 0.8f}); layer(p, 3, 0, 100); }},
        {"MP_calcPixelSigmoidColor", [](Params& p) { sliders(p, {0.3f, 0.5f, 0.8f, 0.1f, 0.5f, 0.9f}); layer(p, 6, 0, 100); }},
        {"MP_calcPixelColorPalette", [](Params& p) { sliders(p, {0.9f, 0.5f, 0.2f, 0.7f, 0.4f, 0.1f, 0.6f, 0.5f}); layer(p, 8, 0, 100); }},
        {"MP_calcPixelColorSpectrum", [](Params& p) { sliders(p, {0.2f, 0.5f, 0.8f, 0.3f, 0.6f, 0.9f, 0.4f, 0.5f}); layer(p, 8, 0, 100); }},
        {"MP_calcPixelColorBalance", [](Params& p) { sliders(p, {0.7f, 0.4f, 0.5f}); layer(p, 3, 0, 100); }},
        {"MP_calcPixelColorExchange", [](Params& p) { sliders(p, {0.3f, 0.6f, 0.2f}); layer(p, 3, 0, 100); }},
        {"MP_calcPixelChromaticZoom", [](Params& p) { sliders(p, {0.9f, 0.2f, 0.6f}); p.p[4][0] = 0.4f; p.p[4][1] = 0.55f; layer(p, 5, 0, 100); }},
        {"MP_calcPixelColorSpaceConversion", [](Params& p) {
             const float m1[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
             const float m2[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};
             std::copy(m1, m1 + 9, p.p[3]);
             std::copy(m2, m2 + 9, p.p[4]);
         }},
    };
}

int layerRowOf(const char* name) { return MP_getGeometryParamRow(name) - 1; }

TEST_F(ChannelTone, EveryKeySameBytesInPlaceApartAndAtAnyThreadCount)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 200);
    ASSERT_GT(photo.w, 0);
    for (const KeyCase& k : keyCases()) {
        for (bool finishing : {false, true}) {
            SCOPED_TRACE(std::string(k.name) + (finishing ? " finishing" : " plain"));
            if (finishing && layerRowOf(k.name) < 0) continue;
            Pixels first;
            for (int threads : {1, 8}) {
                MP_InitValues(threads);
                MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
                for (bool inPlace : {false, true}) {
                    auto p = fresh();
                    k.fill(*p);
                    if (finishing) layer(*p, layerRowOf(k.name), 9.0f, 80.0f);
                    Pixels in = photo.rgb, out(photo.rgb.size(), 0);
                    uint16_t* dst = inPlace ? in.data() : out.data();
                    ASSERT_EQ(MP_calcPixelByName(k.name, photo.w, photo.h, in.data(), dst, 6, 6, p.get(), -1, 0, 1),
                              MP_SUCCESS);
                    const Pixels& got = inPlace ? in : out;
                    if (first.empty()) first = got;
                    else ASSERT_EQ(got, first) << threads << " threads, in place " << inPlace;
                }
            }
            EXPECT_NE(first, photo.rgb);
        }
    }
}

std::vector<float> g_reports;
void recordReport(int32_t, float fraction) { g_reports.push_back(fraction); }

TEST_F(ChannelTone, ProgressCadenceOfEveryKey)
{
    // One thread, 9 x 64 rows: nine passes. Reports after passes 0 and 8,
    // or 0, 4 and 8 for the kernels that report every fourth pass.
    MP_InitValues(1);
    MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    const int w = 8, h = 9 * 64;
    const Pixels src = testutil::MakeRGB48(w, h, 2);
    const MP_ProgressSink sink{recordReport, nullptr};
    MP_SetProgressSink(&sink);
    for (const KeyCase& k : keyCases()) {
        SCOPED_TRACE(k.name);
        const std::string name = k.name;
        const bool every4 = name == "MP_calcPixelBleachBypass" || name == "MP_calcPixelColorPalette" ||
                            name == "MP_calcPixelColorSpectrum";
        std::vector<float> expected;
        if (name != "MP_calcPixelColorSpaceConversion")
            for (int pass = 0; pass < 9; pass += every4 ? 4 : 8)
                expected.push_back(0.5f + 0.25f * float(pass + 1) * 64.0f / float(h));
        g_reports.clear();
        auto p = fresh();
        k.fill(*p);
        Pixels in = src, out(src.size());
        ASSERT_EQ(MP_calcPixelByName(k.name, w, h, in.data(), out.data(), 6, 6, p.get(), 3, 0.5f, 0.25f),
                  MP_SUCCESS);
        ASSERT_EQ(g_reports.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(g_reports[i], expected[i]) << i;
    }
    MP_SetProgressSink(nullptr);
}

TEST_F(ChannelTone, PhotoThroughEveryKernel)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 480);
    ASSERT_GT(photo.w, 0);
    const std::string dir = hdrtest::ScreensDir();
    ASSERT_TRUE(hdrtest::SaveRgb48Png(photo.rgb.data(), photo.w, photo.h, dir + "/channeltone_source.png"));
    for (const KeyCase& k : keyCases()) {
        auto p = fresh();
        k.fill(*p);
        Pixels in = photo.rgb, out(photo.rgb.size());
        ASSERT_EQ(MP_calcPixelByName(k.name, photo.w, photo.h, in.data(), out.data(), 6, 6, p.get(), -1, 0, 1),
                  MP_SUCCESS)
            << k.name;
        const std::string name = std::string(k.name).substr(std::strlen("MP_calcPixel"));
        if (name == "ColorSpaceConversion") continue;  // its picture follows, with a visible matrix pair
        EXPECT_TRUE(hdrtest::SaveRgb48Png(out.data(), photo.w, photo.h, dir + "/channeltone_" + name + ".png"));
    }

    // To XYZ and back through a matrix with its rows turned: the two matrices
    // act as their product, so every pixel comes back with its channels
    // rotated (red takes blue, green takes red, blue takes green).
    auto p = fresh();
    const float toXyz[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
    const float backTurned[9] = {0.0557f, -0.2040f, 1.0570f, 3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f};
    std::copy(toXyz, toXyz + 9, p->p[3]);
    std::copy(backTurned, backTurned + 9, p->p[4]);
    Pixels in = photo.rgb, out(photo.rgb.size());
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelColorSpaceConversion", photo.w, photo.h, in.data(), out.data(), 6, 6,
                                 p.get(), -1, 0, 1),
              MP_SUCCESS);
    int worst = 0;
    for (size_t i = 0; i < out.size(); i += 3)
        for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(out[i + c]) - int(photo.rgb[i + (c + 2) % 3])));
    EXPECT_LT(worst, 400) << "one percent of the range";
    EXPECT_TRUE(hdrtest::SaveRgb48Png(out.data(), photo.w, photo.h, dir + "/channeltone_ColorSpaceConversion.png"));
}

}  // namespace

}  // namespace channel_tone_test
