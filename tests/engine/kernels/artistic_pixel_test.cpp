#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/kernels/mp_artistic_mandelbrot.h"
#include "engine/kernels/mp_artistic_pixel.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/hdr_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace artistic_pixel_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Picture = std::vector<uint16_t>;

class ArtisticPixel : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override { MP_InitValues(4); }
};

// Equal luminance weights, every slider at `slider`, layer row `layerRow`
// at method 0 and opacity 100, no geometry sets.
std::unique_ptr<Params> settings(int layerRow, float slider = 0.5f)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    for (int r = 0; r < layerRow; ++r) p->p[r][0] = slider;
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

// Flat curve at `y` in row `row`.
void flatCurve(Params& p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

Picture run(Kernel k, Params& p, const Picture& src, int w, int h)
{
    Picture in = src, out(src.size(), 7);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(in, src) << "the source was changed";
    return out;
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

TEST_F(ArtisticPixel, PosterizeScalesOntoTheStaircase)
{
    auto p = settings(1, 0.0f);  // step 0.302
    const Picture src = {0, 0, 0, 1, 1, 1, 10000, 20000, 30000, 65535, 65535, 65535, 60000, 100, 5000, 300, 200, 100};
    const Picture out = run(MP_calcPixelPosterize, *p, src, 6, 1);
    const int wr = int(0.3f * 16384.0f), wg = int(0.59f * 16384.0f), wb = int(0.11f * 16384.0f);
    const float unit = 1.0f / 65535.0f;
    for (size_t i = 0; i < src.size(); i += 3) {
        const int index = (src[i] * wr + src[i + 1] * wg + src[i + 2] * wb) >> 14;
        const float x = float(index) * unit;
        const double t = index == 0 ? 0.0 : (x - std::fmod(x, 0.302f)) / x * 0.99 + 0.005;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(out[i + k], std::min(65535.0, src[i + k] * t), 1.0) << "pixel " << i / 3;
    }
    EXPECT_EQ(out[0] + out[1] + out[2], 0);
}

TEST_F(ArtisticPixel, PopartTurnsTheHueOfTheWholePictureWithOneTile)
{
    auto p = settings(5, 0.5f);
    p->p[0][0] = 0.0f;  // one tile
    p->p[4][0] = 1.0f;  // finest step: factor close to 0.99
    p->p[1][0] = 0.75f; // common offset +90 degrees: red turns by -144 + 90, to 306 degrees
    const Picture red = uniform(8, 6, 65535, 0, 0);
    const Picture out = run(MP_calcPixelPopart, *p, red, 8, 6);
    // 306 degrees: sector 5, f = 0.1: (v, P, Q) with P = 0, Q = 0.9 v.
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_NEAR(double(out[i + 2]) / out[i], 0.9, 0.002) << i;
        ASSERT_EQ(out[i + 1], 0) << i;
        ASSERT_GT(out[i], 60000) << i;
    }

    // In place gives the same picture as two buffers, for several tile counts.
    const Picture photo = testutil::MakeRGB48(40, 30, 5);
    for (float tiles : {0.0f, 0.3f, 1.0f}) {
        auto q = settings(5, 0.4f);
        q->p[0][0] = tiles;
        const Picture apart = run(MP_calcPixelPopart, *q, photo, 40, 30);
        Picture inPlace = photo;
        auto r = settings(5, 0.4f);
        r->p[0][0] = tiles;
        ASSERT_EQ(MP_calcPixelPopart(40, 30, inPlace.data(), inPlace.data(), 6, 6, r.get()), MP_SUCCESS);
        EXPECT_EQ(inPlace, apart) << tiles;
    }
}

TEST_F(ArtisticPixel, PsychoKeepsHuesWithoutTurnAndTheSourceWithAZeroCurve)
{
    const Picture src = testutil::MakeRGB48(16, 8, 3);
    auto keep = settings(4, 0.5f);
    keep->p[2][0] = 0.0f;
    flatCurve(*keep, 3, 1.0f);
    const Picture same = run(MP_calcPixelPsycho, *keep, src, 16, 8);
    // The saturation floor moves greys by at most 0.001.
    EXPECT_LE(kerneltest::maxDiff(same, src), 70);

    auto zero = settings(4, 0.9f);
    flatCurve(*zero, 3, 0.0f);
    EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelPsycho, *zero, src, 16, 8), src), 1);

    // A full turn spread changes the picture.
    auto turn = settings(4, 0.5f);
    turn->p[2][0] = 0.3f;
    flatCurve(*turn, 3, 1.0f);
    EXPECT_GT(kerneltest::maxDiff(run(MP_calcPixelPsycho, *turn, src, 16, 8), src), 5000);
}

TEST_F(ArtisticPixel, ColorSolarizeRescalesAndFolds)
{
    const Picture src = {0, 0, 0, 30000, 10000, 5000, 65535, 65535, 65535, 1000, 40000, 20000};
    auto p = settings(1, 0.0f);
    const Picture out = run(MP_calcPixelColorSolarize, *p, src, 4, 1);
    EXPECT_EQ(Picture(out.begin(), out.begin() + 3), Picture(3, 0));
    for (size_t i = 3; i < src.size(); i += 3) {
        const double lum = (0.3 * src[i] + 0.59 * src[i + 1] + 0.11 * src[i + 2]) / 65535.0;
        const int top = std::max({out[i], out[i + 1], out[i + 2]});
        EXPECT_NEAR(top / 65535.0, 0.999 * lum, 2e-4) << i;
        // Hue kept: channel ratios stay.
        const int m = std::max({src[i], src[i + 1], src[i + 2]});
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(double(out[i + k]) / top, double(src[i + k]) / m, 1e-3) << i;
    }
    // Fold factor 5.999: white lands at 1.999 and folds to 0.001.
    auto fold = settings(1, 1.0f);
    const Picture white = run(MP_calcPixelColorSolarize, *fold, {65535, 65535, 65535}, 1, 1);
    for (uint16_t v : white) EXPECT_NEAR(v, 0.001 * 65535, 2.0);
}

TEST_F(ArtisticPixel, BlackWhiteThresholdsAgainstTheNeighbourhood)
{
    auto withRadius = [](float rank, float curve) {
        auto p = settings(3, 0.01f);  // radius 5
        p->p[1][0] = rank;
        flatCurve(*p, 2, curve);
        MP_calcKernelWidths(5, p.get());
        return p;
    };
    const Picture grey = uniform(20, 16, 30000, 30000, 30000);
    for (float rank : {0.0f, 0.5f, 0.9f, 1.0f}) {
        auto p = withRadius(rank, 1.0f);
        EXPECT_EQ(run(MP_calcPixelBlackWhite, *p, grey, 20, 16), Picture(grey.size(), 0)) << rank;
    }
    // A bright dot in a dark field turns white at the median, its field black.
    Picture dot = uniform(20, 16, 8000, 8000, 8000);
    const size_t centre = (8 * 20 + 10) * 3;
    dot[centre] = dot[centre + 1] = dot[centre + 2] = 60000;
    auto median = withRadius(0.5f, 1.0f);
    const Picture bw = run(MP_calcPixelBlackWhite, *median, dot, 20, 16);
    EXPECT_EQ(bw[centre], 65535);
    EXPECT_EQ(bw[0], 0);
    // Rank 1 runs through every bin: threshold 1, the bright dot turns black.
    auto all = withRadius(1.0f, 1.0f);
    const Picture ranked = run(MP_calcPixelBlackWhite, *all, dot, 20, 16);
    EXPECT_EQ(ranked[centre], 0);
    // A zero curve leaves the source.
    const Picture photo = testutil::MakeRGB48(20, 16, 4);
    auto zero = withRadius(0.5f, 0.0f);
    EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelBlackWhite, *zero, photo, 20, 16), photo), 1);
}

TEST_F(ArtisticPixel, BorderPaintsTheFrameAndKeepsTheInterior)
{
    const int w = 40, h = 30;
    const Picture src = testutil::MakeRGB48(w, h, 6);
    auto p = settings(3, 0.0f);  // hard corners, thinnest frame
    p->p[2][2] = 1.0f;
    p->p[2][3] = 0.5f;
    p->p[2][4] = 0.0f;
    const Picture out = run(MP_calcPixelBorder, *p, src, w, h);
    const Picture frame = {65535, 32767, 0};
    auto px = [&](const Picture& v, int x, int y) {
        return Picture(v.begin() + (size_t(y) * w + x) * 3, v.begin() + (size_t(y) * w + x) * 3 + 3);
    };
    for (int x = 0; x < w; ++x) EXPECT_EQ(px(out, x, h - 1), frame) << x;
    for (int y = 0; y < h; ++y) EXPECT_EQ(px(out, w - 1, y), frame) << y;
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) ASSERT_EQ(px(out, x, y), px(src, x, y)) << x << "," << y;

    // Soft corners: a wider frame, and pixels near the inner corner mixed.
    auto soft = settings(3, 1.0f);
    soft->p[1][0] = 0.1f;
    const Picture mixed = run(MP_calcPixelBorder, *soft, uniform(w, h, 65535, 65535, 65535), w, h);
    EXPECT_EQ(px(mixed, 0, 0), Picture(3, 0));
    for (uint16_t v : px(mixed, w / 2, h / 2)) EXPECT_GE(v, 65534);
    int between = 0;
    for (size_t i = 0; i < mixed.size(); i += 3) between += mixed[i] > 0 && mixed[i] < 65535;
    EXPECT_GT(between, 0);
}

TEST_F(ArtisticPixel, ScratchKernelsReportMissingMemoryAndWriteNothing)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer aborts on an impossible allocation instead of failing it";
#endif
    struct Case {
        const char* name;
        Kernel run;
        int layer;
    };
    for (const Case& c : {Case{"Popart", MP_calcPixelPopart, 5}, Case{"Psycho", MP_calcPixelPsycho, 4},
                          Case{"BlackWhite", MP_calcPixelBlackWhite, 3}, Case{"Halftone", MP_calcPixelHalftone, 3}}) {
        const char* name = c.name;
        const Kernel k = c.run;
        const int layer = c.layer;
        auto p = settings(layer);
        Picture src(3, 100), dst(3, 200);
        // The size asks for far more memory than exists; no pixel is read.
        EXPECT_EQ(k(1 << 30, 1 << 22, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY) << name;
        EXPECT_EQ(dst, Picture(3, 200)) << name;
    }
}

TEST_F(ArtisticPixel, UnderWaterFadesRedWithDepth)
{
    const int w = 4, h = 100;
    const Picture src = uniform(w, h, 40000, 30000, 20000);
    auto p = settings(1, 0.0f);
    const Picture out = run(MP_calcPixelUnderWater, *p, src, w, h);
    EXPECT_EQ(Picture(out.begin(), out.begin() + w * 3), Picture(src.begin(), src.begin() + w * 3));
    const size_t last = size_t(h - 1) * w * 3;
    EXPECT_EQ(out[last], (40000 * 11518) >> 14);
    EXPECT_EQ(out[last + 1], 30000);
    EXPECT_EQ(out[last + 2], 20000);
    // Deep: red and green gone, blue fading toward the bottom.
    auto deep = settings(1, 1.0f);
    const Picture d = run(MP_calcPixelUnderWater, *deep, src, w, h);
    EXPECT_EQ(d[0] + d[1], 0);
    EXPECT_NEAR(d[2], 20000 * 0.25, 3.0);
    EXPECT_LT(d[last + 2], d[2]);
}

TEST_F(ArtisticPixel, C64PaintsBlocksInPaletteColours)
{
    auto white = settings(1, 0.5f);
    for (uint16_t v : run(MP_calcPixelC64, *white, uniform(7, 5, 65535, 65535, 65535), 7, 5)) ASSERT_EQ(v, 65280);

    // Block sizes: 2 x 1 at the low end, 20 x 10 at the top; edge blocks are
    // cut and averaged over their own pixels.
    for (auto [slider, bw, bh] : {std::tuple{0.0f, 2, 1}, std::tuple{1.0f, 20, 10}}) {
        const int w = 2 * bw + 3, h = 2 * bh + 1;
        const Picture src = testutil::MakeRGB48(w, h, 12);
        auto p = settings(1, slider);
        const Picture out = run(MP_calcPixelC64, *p, src, w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const size_t i = (size_t(y) * w + x) * 3, first = (size_t(y / bh * bh) * w + x / bw * bw) * 3;
                ASSERT_TRUE(std::equal(out.begin() + i, out.begin() + i + 3, out.begin() + first)) << x << "," << y;
            }
    }
}

TEST_F(ArtisticPixel, HalftoneDarkensDotsOfDarkCells)
{
    const int w = 48, h = 40;
    auto halftone = [](float k) {
        auto p = settings(3, 0.1f);
        p->p[1][0] = k;
        p->p[2][0] = 0.0f;
        return p;
    };
    const Picture photo = testutil::MakeRGB48(w, h, 8);
    auto none = halftone(0.0f);
    EXPECT_EQ(run(MP_calcPixelHalftone, *none, photo, w, h), photo);

    // Cells of size s = 6.8, g = 6: centre (0, 0) lies in an even row.
    auto full = halftone(1.0f);
    const Picture dark = uniform(w, h, 10000, 10000, 10000);
    const Picture dots = run(MP_calcPixelHalftone, *full, dark, w, h);
    EXPECT_EQ(Picture(dots.begin(), dots.begin() + 3), Picture(3, 0));
    const size_t centre = (size_t(24) * w + 12) * 3;
    EXPECT_EQ(dots[centre], 0);
    auto white = halftone(1.0f);
    const Picture light = uniform(w, h, 65535, 65535, 65535);
    EXPECT_EQ(run(MP_calcPixelHalftone, *white, light, w, h), light);

    // With two buffers every cell measures the source; in place without
    // finishing, later cells measure what earlier dots darkened.
    Picture mid = uniform(w, h, 10000, 10000, 10000);
    auto twoBuffers = halftone(0.8f), inPlace = halftone(0.8f);
    twoBuffers->p[2][0] = 0.0f;
    const Picture apart = run(MP_calcPixelHalftone, *twoBuffers, mid, w, h);
    ASSERT_EQ(MP_calcPixelHalftone(w, h, mid.data(), mid.data(), 6, 6, inPlace.get()), MP_SUCCESS);
    EXPECT_NE(mid, apart);
    uint64_t sumApart = 0, sumInPlace = 0;
    for (size_t i = 0; i < mid.size(); ++i) {
        sumApart += apart[i];
        sumInPlace += mid[i];
    }
    EXPECT_LT(sumInPlace, sumApart);
}

TEST_F(ArtisticPixel, PointilizeMovesColoursUpTheGuide)
{
    const int w = 24, h = 18;
    auto settingsFor = [](float passes, float own, float scale) {
        auto p = settings(2, 0.0f);
        p->p[0][0] = passes;
        p->p[1][0] = own;
        p->previewscalingfactor = scale;
        return p;
    };
    const Picture flat = uniform(w, h, 20000, 30000, 40000);
    auto one = settingsFor(0.5f, 0.0f, 1.0f);
    EXPECT_EQ(run(MP_calcPixelPointilize, *one, flat, w, h), flat);

    // A bright spot spreads by one pixel a pass; borders never change.
    Picture spot = uniform(w, h, 1000, 1000, 1000);
    const auto at = [&](int x, int y) { return (size_t(y) * w + x) * 3; };
    for (int k = 0; k < 3; ++k) spot[at(12, 9) + k] = 60000;
    auto p = settingsFor(0.0f, 0.0f, 1.0f);  // one pass, full neighbour colour
    const Picture out = run(MP_calcPixelPointilize, *p, spot, w, h);
    EXPECT_EQ(out[at(11, 8)], 60000);
    EXPECT_EQ(out[at(13, 10)], 60000);
    EXPECT_EQ(out[at(10, 9)], 1000);

    // p0 = 1 at scale 0.5: 13 passes. On a ramp rising to the right each
    // pass pulls the colour one column further from the right (the upper
    // neighbour wins the tie, so rows well below the top show the full count).
    Picture ramp(size_t(40) * 40 * 3);
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = uint16_t(1000 + 1000 * ((i / 3) % 40));
    auto many = settingsFor(1.0f, 0.0f, 0.5f);
    const Picture pulled = run(MP_calcPixelPointilize, *many, ramp, 40, 40);
    EXPECT_EQ(pulled[(size_t(30) * 40 + 5) * 3], 1000 + 1000 * (5 + 13));
    for (int x = 0; x < 40; ++x) EXPECT_EQ(pulled[size_t(x) * 3], ramp[size_t(x) * 3]) << x;
    for (int y = 0; y < 40; ++y) EXPECT_EQ(pulled[(size_t(y) * 40) * 3], 1000) << y;
}

struct KeyCase {
    const char* key;
    int layerRow;
    int curveRow;  // -1: none
};

const KeyCase kKeys[] = {
    {"MP_calcPixelPosterize", 1, -1}, {"MP_calcPixelPopart", 5, -1},   {"MP_calcPixelPsycho", 4, 3},
    {"MP_calcPixelColorSolarize", 1, -1}, {"MP_calcPixelBlackWhite", 3, 2}, {"MP_calcPixelBorder", 3, -1},
    {"MP_calcPixelMandelbrot", 8, -1}, {"MP_calcPixelUnderWater", 1, -1}, {"MP_calcPixelC64", 1, -1},
    {"MP_calcPixelHalftone", 3, -1}, {"MP_calcPixelPointilize", 2, -1},
};

std::unique_ptr<Params> keySettings(const KeyCase& c)
{
    auto p = settings(c.layerRow, 0.3f);
    if (c.curveRow >= 0) {
        for (int i = 0; i < 6; ++i) {
            p->p[c.curveRow][2 * i] = 0.2f * float(i);
            p->p[c.curveRow][2 * i + 1] = 0.2f + 0.15f * float(i);
        }
    }
    if (std::string(c.key) == "MP_calcPixelBlackWhite") {
        p->p[0][0] = 0.02f;  // radius 10
        MP_calcKernelWidths(10, p.get());
    }
    if (std::string(c.key) == "MP_calcPixelHalftone") {
        p->p[0][0] = 0.1f;  // small cells, dark dots
        p->p[1][0] = 0.9f;
    }
    if (std::string(c.key) == "MP_calcPixelMandelbrot") {
        p->p[0][0] = 0.02f;
        p->p[1][0] = 0.0f;  // no magnification: the whole set, edge and outside
        p->p[5][0] = 0.0f;
        p->p[6][0] = 0.5f;
        p->p[6][1] = 0.5f;
    }
    return p;
}

TEST_F(ArtisticPixel, EveryKeyRunsThroughTheDispatcherAndIgnoresTheThreadCount)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 240);
    ASSERT_GT(photo.w, 0);
    const std::string dir = hdrtest::ScreensDir();
    EXPECT_TRUE(kerneltest::savePNG(dir + "/artistic_pixel_source.png", photo.rgb, photo.w, photo.h));
    for (const KeyCase& c : kKeys) {
        Picture byThreads[2];
        int slot = 0;
        for (int threads : {1, 8}) {
            MP_InitValues(threads);
            Picture in = photo.rgb, out(photo.rgb.size(), 3);
            auto p = keySettings(c);
            ASSERT_EQ(MP_calcPixelByName(c.key, photo.w, photo.h, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                      MP_SUCCESS)
                << c.key;
            byThreads[slot++] = out;
        }
        EXPECT_EQ(byThreads[0], byThreads[1]) << c.key;
        EXPECT_NE(byThreads[0], photo.rgb) << c.key;
        const std::string name = std::string(c.key).substr(std::string("MP_calcPixel").size());
        if (name == "Mandelbrot") {
            // The view spans -2.3 .. 1.0 on the real axis: -0.2 lies inside the
            // set (black), the corners far outside take escape colours.
            const Picture& m = byThreads[1];
            const size_t inside = (size_t(photo.h / 2) * photo.w + size_t(photo.w * 21 / 33)) * 3;
            EXPECT_EQ(m[inside] + m[inside + 1] + m[inside + 2], 0);
            size_t lit = 0;
            for (size_t i = 0; i < m.size(); i += 3)
                if (m[i] + m[i + 1] + m[i + 2] > 0) ++lit;
            EXPECT_GT(lit, m.size() / 3 / 2) << "outside the set is most of the view";
            EXPECT_LT(lit, m.size() / 3) << "the set itself stays black";
        }
        EXPECT_TRUE(kerneltest::savePNG(dir + "/artistic_" + name + ".png", byThreads[1], photo.w, photo.h));
    }
}

TEST_F(ArtisticPixel, MandelbrotByKeyEqualsTheDirectCallAndClampsCounts)
{
    const int w = 48, h = 32;
    const KeyCase c = kKeys[6];
    Picture src = testutil::MakeRGB48(w, h, 2), viaKey(src.size()), direct(src.size());
    auto a = keySettings(c), b = keySettings(c);
    ASSERT_EQ(MP_calcPixelByName(c.key, w, h, src.data(), viaKey.data(), 6, 6, a.get(), -1, 0.0f, 1.0f), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelMandelbrot(w, h, src.data(), direct.data(), 6, 6, b.get()), MP_SUCCESS);
    EXPECT_EQ(viaKey, direct);

    // Counts far past the slider range act as the slider's end.
    auto wild = keySettings(c), top = keySettings(c);
    wild->p[0][0] = 1.0e9f;
    wild->p[5][0] = -1.0e9f;
    top->p[0][0] = 1.0f;
    top->p[5][0] = 0.0f;
    Picture x(src.size()), y(src.size());
    ASSERT_EQ(MP_calcPixelMandelbrot(w, h, src.data(), x.data(), 6, 6, wild.get()), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelMandelbrot(w, h, src.data(), y.data(), 6, 6, top.get()), MP_SUCCESS);
    EXPECT_EQ(x, y);
}

}  // namespace

}  // namespace artistic_pixel_test
