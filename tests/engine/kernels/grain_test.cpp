// Film, fractal and analog grain: the position hash, repeatable seeding per
// frame, the fractal noise against an independent generator replay, the
// analog grain's texture slots and colour, and every key at any thread count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_grain.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace grain_test {

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// A flat curve at `level` in spline row `row`.
void flatCurve(Params& p, int row, float level)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = level;
    }
}

std::unique_ptr<Params> baseParams()
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    return p;
}

std::unique_ptr<Params> addGrainParams(float curve = 1.0f)
{
    auto p = baseParams();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.1f;
    flatCurve(*p, 2, curve);
    p->p[3][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> fractalParams(float iso = 0.125f, float iterations = 0.5125f, float curve = 1.0f)
{
    auto p = baseParams();
    p->p[0][0] = iso;
    p->p[1][0] = 0.0f;
    p->p[2][0] = iterations;
    flatCurve(*p, 3, curve);
    p->p[4][1] = 100.0f;
    return p;
}

std::unique_ptr<Params> analogParams(float type = 0.0f, float r = 1.0f, float g = 1.0f, float b = 1.0f)
{
    auto p = baseParams();
    p->p[0][0] = type;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.251f;
    p->p[3][0] = 0.5f;
    flatCurve(*p, 4, 1.0f);
    p->p[5][2] = r;
    p->p[5][3] = g;
    p->p[5][4] = b;
    p->p[6][1] = 100.0f;
    return p;
}

// A synthetic grain picture: a bright round blob on mid grey.
void plantGrain(int slot, int size = 16)
{
    ASSERT_EQ(MP_AllocTextureSlot(slot, size, size, 6, 0), MP_SUCCESS);
    auto* px = static_cast<uint16_t*>(MP_GetTextureSlotData(slot));
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = float(x) - size / 2.0f, dy = float(y) - size / 2.0f;
            const uint16_t v = dx * dx + dy * dy < size * size / 9.0f ? 60000 : 8000;
            for (int c = 0; c < 3; ++c) px[(y * size + x) * 3 + c] = v;
        }
}

uint32_t lcg(uint32_t& s)
{
    s = s * 214013u + 2531011u;
    return (s >> 16) & 0x7FFFu;
}

class Grain : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetFrameNr(0);
        MP_UI_SetVideoFPS(30.0f);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetFrameNr(0);
        for (int s = MP_ANALOG_GRAIN_FIRST_SLOT; s <= MP_ANALOG_GRAIN_LAST_SLOT; ++s) MP_FreeTextureSlot(s);
    }

    static Image run(Kernel k, const Image& src, int w, int h, std::unique_ptr<Params> p)
    {
        Image in = src, out(src.size(), 3);
        EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        return out;
    }
};

TEST_F(Grain, HashMatchesTheWorkedValues)
{
    EXPECT_EQ(MP_GrainHash(0, 0, MP_GRAIN_SEED), 1504);
    EXPECT_EQ(MP_GrainHash(1, 0, MP_GRAIN_SEED), 6965);
    EXPECT_EQ(MP_GrainHash(0, 1, MP_GRAIN_SEED), 5331);
}

TEST_F(Grain, FilmGrainIsFixedForAStillAndFollowsTheFrameNumber)
{
    const int w = 48, h = 40;
    const Image src = testutil::MakeRGB48(w, h, 5);
    const Image still = run(MP_calcPixelAddGrain, src, w, h, addGrainParams());
    EXPECT_NE(still, src);
    EXPECT_EQ(run(MP_calcPixelAddGrain, src, w, h, addGrainParams()), still);

    auto frame = [&](int n) {
        MP_UI_SetFrameNr(n);
        return run(MP_calcPixelAddGrain, src, w, h, addGrainParams());
    };
    EXPECT_EQ(frame(0), still);
    const Image f1 = frame(1), f2 = frame(2);
    EXPECT_NE(f1, still);
    EXPECT_NE(f1, f2);
    // 62 / 30 x 30 and 63 / 30 x 30 truncate to the same frame in single precision.
    EXPECT_EQ(frame(62), frame(63));
}

TEST_F(Grain, ZeroCurveLeavesThePictureAndFullCurveMovesAllChannelsAlike)
{
    const int w = 40, h = 30;
    Image grey(size_t(w) * h * 3, 30000);
    EXPECT_EQ(run(MP_calcPixelAddGrain, grey, w, h, addGrainParams(0.0f)), grey);
    const Image out = run(MP_calcPixelAddGrain, grey, w, h, addGrainParams(1.0f));
    EXPECT_NE(out, grey);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
    }
}

TEST_F(Grain, PanoramaFilmGrainRunsOnAcrossTheSideEdges)
{
    // The grain of a picture equals the middle of the same grain blurred on a
    // wrapped plane: compare the step across the seam with steps inside.
    const int w = 64, h = 32;
    Image grey(size_t(w) * h * 3, 30000);
    MP_UI_SetPanoramaMode(1);
    auto p = addGrainParams();
    p->p[1][0] = 0.3f;  // radius 8 in 3 passes
    const Image out = run(MP_calcPixelAddGrain, grey, w, h, std::move(p));
    MP_UI_SetPanoramaMode(0);
    int seam = 0, inside = 0;
    for (int y = 0; y < h; ++y) {
        const uint16_t* row = &out[size_t(y) * w * 3];
        seam = std::max(seam, std::abs(int(row[0]) - int(row[(w - 1) * 3])));
        for (int x = 1; x < w; ++x) inside = std::max(inside, std::abs(int(row[x * 3]) - int(row[(x - 1) * 3])));
    }
    EXPECT_GT(inside, 0);
    EXPECT_LE(seam, inside);
}

// The band seeds after the fixed seeding: 17351 draws discarded, generator i
// from draws 2i and 2i + 1, then `steps` reseeds from its own draws.
std::vector<uint32_t> fractalSeeds(int steps)
{
    uint32_t s = uint32_t(MP_GRAIN_SEED);
    for (int i = 0; i < 17351; ++i) lcg(s);
    std::vector<uint32_t> seeds(8);
    for (int i = 0; i < 8; ++i) {
        const uint32_t hi = lcg(s), lo = lcg(s);
        uint32_t g = (hi << 16) + lo;
        for (int k = 0; k < steps; ++k) {
            const uint32_t h2 = lcg(g), l2 = lcg(g);
            g = (h2 << 16) + l2;
        }
        seeds[i] = g;
    }
    return seeds;
}

TEST_F(Grain, FractalBandSeedsMatchAnIndependentReplay)
{
    for (const float zufall : {0.0f, 0.007f}) {
        const int w = 32, h = 32;
        auto p = fractalParams();
        p->p[1][0] = zufall;
        Image src = testutil::MakeRGB48(w, h, 2), dst(src.size());
        ASSERT_EQ(MP_calcPixelFractalGrain(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        const std::vector<uint32_t> seeds = fractalSeeds(int(zufall * 1000.0f));
        for (int i = 0; i < 8; ++i) {
            uint32_t s = seeds[size_t(i)];
            EXPECT_EQ(uint32_t(MP_RandIndexed(i)), lcg(s)) << "generator " << i << " at Zufall " << zufall;
        }
    }
}

TEST_F(Grain, FractalSingleOctaveAtCurveOneAddsTheReplayedNoiseExactly)
{
    // "Iterationen" 0: one octave at full size with a8 = A.
    const int w = 37, h = 29;
    const Image src = testutil::MakeRGB48(w, h, 9);
    const Image out = run(MP_calcPixelFractalGrain, src, w, h, fractalParams(0.125f, 0.0f));
    const int a8 = std::min(int(std::pow(0.125f, 0.75f) * 32766.0f + 1.0f), 32767);
    const std::vector<uint32_t> seeds = fractalSeeds(0);
    for (int i = 0; i < 8; ++i) {
        uint32_t s = seeds[size_t(i)];
        const int first = std::max(0, int(float(i) * 0.125f * float(h)));
        const int end = std::min(int(float(i + 1) * 0.125f * float(h)), h);
        for (int y = first; y < end; ++y)
            for (int x = 0; x < w; ++x) {
                const int z = ((int(lcg(s)) * a8) >> 14) - a8;
                const int d = std::clamp(32639 + z, 0, 65535) - 32639;
                for (int c = 0; c < 3; ++c) {
                    const size_t k = (size_t(y) * w + x) * 3 + c;
                    ASSERT_EQ(out[k], std::clamp(int(src[k]) + d, 0, 65535)) << x << "," << y;
                }
            }
    }
}

TEST_F(Grain, FractalGrainSkipsPicturesUnderSixteenPixels)
{
    const struct {
        int w, h;
    } sizes[] = {{15, 40}, {40, 15}, {8, 8}};
    for (const auto& s : sizes) {
        const Image src = testutil::MakeRGB48(s.w, s.h, 4);
        EXPECT_EQ(run(MP_calcPixelFractalGrain, src, s.w, s.h, fractalParams()), src) << s.w << "x" << s.h;
    }
}

TEST_F(Grain, FractalHSVGrainKeepsGreyPixelsGrey)
{
    const int w = 40, h = 32;
    Image grey(size_t(w) * h * 3, 25000);
    const Image out = run(MP_calcPixelFractalHSVGrain, grey, w, h, fractalParams(0.3f, 0.0f));
    EXPECT_NE(out, grey);
    for (size_t i = 0; i < out.size(); i += 3) {
        ASSERT_EQ(out[i], out[i + 1]);
        ASSERT_EQ(out[i], out[i + 2]);
    }
}

TEST_F(Grain, AnalogGrainTypeSelectsTheFirstAndLastSlot)
{
    const int w = 40, h = 30;
    const Image src = testutil::MakeRGB48(w, h, 3);
    plantGrain(MP_ANALOG_GRAIN_LAST_SLOT);
    for (const float type : {0.0f, 1.0f}) {
        auto p = analogParams(type);
        Image in = src, dst(src.size(), 4321);
        const Image before = dst;
        const int32_t r = MP_calcPixelAnalogGrain(w, h, in.data(), dst.data(), 6, 6, p.get());
        if (type == 0.0f) {
            EXPECT_EQ(r, MP_OUTOFMEMORY) << "slot 900 is empty";
            EXPECT_EQ(dst, before);
        } else {
            EXPECT_EQ(r, MP_SUCCESS);
            EXPECT_NE(dst, src);
        }
    }
}

TEST_F(Grain, AnalogGrainRefusesASlotThatIsNotRGB48)
{
    const int w = 20, h = 20;
    ASSERT_EQ(MP_AllocTextureSlot(MP_ANALOG_GRAIN_FIRST_SLOT, 16, 16, 3, 0), MP_SUCCESS);
    Image src = testutil::MakeRGB48(w, h, 3), dst(src.size(), 99);
    const Image before = dst;
    auto p = analogParams();
    EXPECT_EQ(MP_calcPixelAnalogGrain(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, before);
}

TEST_F(Grain, AnalogColourIsNormalisedToItsLargestChannel)
{
    const int w = 40, h = 30;
    const Image src = testutil::MakeRGB48(w, h, 8);
    plantGrain(MP_ANALOG_GRAIN_FIRST_SLOT);
    const Image white = run(MP_calcPixelAnalogGrain, src, w, h, analogParams(0.0f, 1, 1, 1));
    EXPECT_NE(white, src);
    EXPECT_EQ(run(MP_calcPixelAnalogGrain, src, w, h, analogParams(0.0f, 0, 0, 0)), white);
    EXPECT_EQ(run(MP_calcPixelAnalogGrain, src, w, h, analogParams(0.0f, 0.5f, 0.5f, 0.5f)), white);
    const Image red = run(MP_calcPixelAnalogGrain, src, w, h, analogParams(0.0f, 1, 0, 0));
    for (size_t i = 0; i < red.size(); i += 3) {
        ASSERT_EQ(red[i + 1], src[i + 1]);
        ASSERT_EQ(red[i + 2], src[i + 2]);
    }
    EXPECT_NE(red, src);
}

TEST_F(Grain, AnalogGrainAtAnEdgeShowsOnBothSides)
{
    // Large grains on a tiny picture: every grain box crosses the edges, so
    // the columns at both sides and the rows at top and bottom all change.
    const int w = 24, h = 20;
    Image grey(size_t(w) * h * 3, 30000);
    plantGrain(MP_ANALOG_GRAIN_FIRST_SLOT, 32);
    auto p = analogParams();
    p->p[2][0] = 1.0f;  // radius 11
    p->p[1][0] = 1.0f;
    const Image out = run(MP_calcPixelAnalogGrain, grey, w, h, std::move(p));
    auto changed = [&](int x, int y) { return out[(size_t(y) * w + x) * 3] != 30000; };
    int left = 0, right = 0, top = 0, bottom = 0;
    for (int y = 0; y < h; ++y) left += changed(0, y), right += changed(w - 1, y);
    for (int x = 0; x < w; ++x) top += changed(x, 0), bottom += changed(x, h - 1);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
}

struct Key {
    const char* name;
    Kernel run;
    std::unique_ptr<Params> (*params)();
};

const Key kKeys[] = {
    {"AddGrain", MP_calcPixelAddGrain, [] { return addGrainParams(); }},
    {"FractalGrain", MP_calcPixelFractalGrain, [] { return fractalParams(); }},
    {"FractalHSVGrain", MP_calcPixelFractalHSVGrain, [] { return fractalParams(); }},
    {"FractalHSLGrain", MP_calcPixelFractalHSLGrain, [] { return fractalParams(); }},
    {"AnalogGrain", MP_calcPixelAnalogGrain, [] { return analogParams(); }},
    {"AnalogHSVGrain", MP_calcPixelAnalogHSVGrain, [] { return analogParams(0.0f, 1.0f, 0.6f, 0.2f); }},
    {"AnalogHSLGrain", MP_calcPixelAnalogHSLGrain, [] { return analogParams(); }},
};

TEST_F(Grain, EveryKeyGivesTheSameBytesForAnyThreadCountInPlaceOrApart)
{
    const int w = 53, h = 41;
    const Image src = testutil::MakeRGB48(w, h, 17);
    plantGrain(MP_ANALOG_GRAIN_FIRST_SLOT);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        for (const bool effect : {false, true}) {
            Image first;
            for (const int threads : {1, 3, 8}) {
                MP_InitValues(threads);
                for (const bool inPlace : {false, true}) {
                    auto p = key.params();
                    if (effect) p->p[key.run == MP_calcPixelAddGrain ? 3 : key.run == MP_calcPixelAnalogGrain ||
                                                                               key.run == MP_calcPixelAnalogHSVGrain ||
                                                                               key.run == MP_calcPixelAnalogHSLGrain
                                                                           ? 6
                                                                           : 4][1] = 60.0f;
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

TEST_F(Grain, ARealPhotoThroughEveryKey)
{
    int w = 0, h = 0;
    const Image photo = kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    plantGrain(MP_ANALOG_GRAIN_FIRST_SLOT);
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const Key& key : kKeys) {
        auto p = key.params();
        const Image out = run(key.run, photo, w, h, std::move(p));
        EXPECT_NE(out, photo) << key.name;
        EXPECT_TRUE(kerneltest::savePNG(dir + "/kernel_" + key.name + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace grain_test
