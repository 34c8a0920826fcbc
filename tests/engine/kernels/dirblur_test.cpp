// Directional, axis and radial blurs and the radial streaks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_dirblur.h"
#include "engine/kernels/mp_warp.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"

namespace dirblur_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Picture = std::vector<uint16_t>;
constexpr float kUnit = 1.5259022e-5f;

class Streaks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_InitValues(4);
    }
};

std::unique_ptr<Params> blurParams(int layerRow)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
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

void setLine(Params& p, float x1, float y1, float x2, float y2)
{
    p.p[1][0] = x1;
    p.p[1][1] = y1;
    p.p[1][2] = x2;
    p.p[1][3] = y2;
}

Picture run(Kernel k, Params p, const Picture& src, int w, int h)
{
    Picture in = src, out(src.size(), 7);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(in, src) << "the source was changed";
    return out;
}

Picture roundTrip(const Picture& src)
{
    Picture out(src.size());
    for (size_t i = 0; i < src.size(); ++i) out[i] = mp_colorunit::ToSample(float(src[i]) * kUnit);
    return out;
}

Picture uniform(int w, int h, uint16_t v)
{
    return Picture(size_t(w) * h * 3, v);
}

hdrtest::Photo meadow(int width)
{
    return hdrtest::LoadPhoto(hdrtest::kMeadow, width);
}

TEST_F(Streaks, ALineOfZeroLengthLeavesOnlyTheGlowTerm)
{
    const hdrtest::Photo photo = meadow(90);
    ASSERT_GT(photo.w, 0);
    const float glow = 0.6f;
    auto p = blurParams(3);
    p->p[0][0] = glow;
    setLine(*p, 0.4f, 0.7f, 0.4f, 0.7f);
    flatCurve(*p, 2, 1.0f);
    Picture expected(photo.rgb.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const float c = float(photo.rgb[i]) * kUnit;
        const float g = std::min(1.0f, (c * c + c * c) * 0.707f);
        expected[i] = mp_colorunit::ToSample((1.0f - glow) * c + glow * g);
    }
    EXPECT_EQ(run(MP_calcPixelDirBlur, *p, photo.rgb, photo.w, photo.h), expected);
    // Axis blurs of radius 0 are the same; each reads only its own axis.
    setLine(*p, 0.4f, 0.1f, 0.4f, 0.9f);
    EXPECT_EQ(run(MP_calcPixelHorBlur, *p, photo.rgb, photo.w, photo.h), expected);
    setLine(*p, 0.1f, 0.7f, 0.9f, 0.7f);
    EXPECT_EQ(run(MP_calcPixelVerBlur, *p, photo.rgb, photo.w, photo.h), expected);
}

// Vertical stripes: a blur along the stripes leaves them, one across them
// mixes them.
TEST_F(Streaks, BlursFollowTheirLine)
{
    const int w = 60, h = 40;
    Picture stripes(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) std::fill_n(&stripes[(size_t(y) * w + x) * 3], 3, uint16_t(x % 6 < 3 ? 9000 : 50000));
    struct Case {
        const char* name;
        Kernel run;
        bool along;  // the line runs along the stripes
        float x1, y1, x2, y2;
    };
    const Case cases[] = {{"DirBlur down", MP_calcPixelDirBlur, true, 0.5f, 0.1f, 0.5f, 0.9f},
                          {"DirBlur across", MP_calcPixelDirBlur, false, 0.1f, 0.5f, 0.9f, 0.5f},
                          {"HorBlur", MP_calcPixelHorBlur, false, 0.1f, 0.5f, 0.9f, 0.5f},
                          {"VerBlur", MP_calcPixelVerBlur, true, 0.5f, 0.1f, 0.5f, 0.9f},
                          {"DirSharpen down", MP_calcPixelDirSharpen, true, 0.5f, 0.1f, 0.5f, 0.9f},
                          {"DirSharpen across", MP_calcPixelDirSharpen, false, 0.1f, 0.5f, 0.9f, 0.5f}};
    for (const Case& c : cases) {
        auto p = blurParams(3);
        p->p[0][0] = c.run == MP_calcPixelDirSharpen ? 1.0f : 0.0f;
        setLine(*p, c.x1, c.y1, c.x2, c.y2);
        flatCurve(*p, 2, 1.0f);
        const Picture out = run(c.run, *p, stripes, w, h);
        int worst = 0;
        for (size_t i = 0; i < out.size(); ++i) worst = std::max(worst, std::abs(int(out[i]) - int(stripes[i])));
        // The box blur's fixed-point factor may lift a level or two.
        if (c.along) EXPECT_LE(worst, 2) << c.name;
        else EXPECT_GT(worst, 5000) << c.name;
    }
}

TEST_F(Streaks, NeutralSettingsGiveTheSourceBack)
{
    const hdrtest::Photo photo = meadow(90);
    ASSERT_GT(photo.w, 0);
    struct Case {
        const char* name;
        Kernel run;
        int layer;
        void (*set)(Params&);
    };
    const Case cases[] = {
        {"DirSharpen strength 0", MP_calcPixelDirSharpen, 3,
         [](Params& p) { setLine(p, 0.1f, 0.2f, 0.7f, 0.6f), flatCurve(p, 2, 1.0f); }},
        {"DirBlur zero curve", MP_calcPixelDirBlur, 3,
         [](Params& p) { p.p[0][0] = 0.5f, setLine(p, 0.1f, 0.2f, 0.7f, 0.6f), flatCurve(p, 2, 0.0f); }},
        {"RadialBlur arc 0", MP_calcPixelRadialBlur, 2, [](Params& p) { p.p[1][0] = 0.2f; }},
        {"Warp glow 0, zero curve", MP_calcPixelWarp, 4,
         [](Params& p) { p.p[0][0] = 0.5f, p.p[2][0] = 0.3f, p.p[2][1] = 0.6f, flatCurve(p, 3, 0.0f); }},
    };
    for (const Case& c : cases) {
        auto p = blurParams(c.layer);
        c.set(*p);
        EXPECT_EQ(run(c.run, *p, photo.rgb, photo.w, photo.h), roundTrip(photo.rgb)) << c.name;
    }
}

// A white picture with a black column every 22 pixels and a horizontal line
// 5500 pixels long at preview factor 0.25: 63 samples 22 pixels apart, each
// weighing 2/125, 1.008 in all; a black pixel's samples all fall on white.
TEST_F(Streaks, OverweightLinesSaturateAndStayInTheirTables)
{
    const int w = 5500, h = 6;
    Picture src = uniform(w, h, 65535);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; x += 22) std::fill_n(&src[(size_t(y) * w + x) * 3], 3, uint16_t(0));
    auto p = blurParams(3);
    p->previewscalingfactor = 0.25f;
    setLine(*p, 0.0f, 0.5f, 1.0f, 0.5f);
    flatCurve(*p, 2, 1.0f);
    const size_t black = (size_t(3) * w + 2200) * 3, white = (size_t(3) * w + 2201) * 3;

    const Picture blurred = run(MP_calcPixelDirBlur, *p, src, w, h);
    EXPECT_EQ(blurred[white], 65535);
    EXPECT_EQ(blurred[black], 65535);
    // On grey the overweight shows as a gain of 0.8 %.
    const Picture grey = run(MP_calcPixelDirBlur, *p, uniform(w, h, 40000), w, h);
    EXPECT_NEAR(grey[white], 40320, 2);

    // The black pixel's difference to its line exceeds 1: the power table
    // index stops at its last entry and the pixel is pushed to 0.
    p->p[0][0] = 1.0f;
    const Picture sharp = run(MP_calcPixelDirSharpen, *p, src, w, h);
    EXPECT_EQ(sharp[black], 0);
    // White is pushed down, away from its brighter line.
    const float d = 63.0f * 65535.0f * (2.0f / 125.0f) * kUnit - 1.0f;
    const float push = std::pow(float(int(d * 65535.0f)) * kUnit, 0.65f);
    EXPECT_NEAR(sharp[white], (1.0f - push) * 65535.0f, 3.0f);
}

TEST_F(Streaks, PanoramaBlurTakesTheLeftEdgeFromTheRight)
{
    const int w = 64, h = 8;
    Picture src = uniform(w, h, 10000);
    for (int y = 0; y < h; ++y) std::fill_n(&src[(size_t(y) * w + w - 3) * 3], 9, uint16_t(60000));
    auto p = blurParams(3);
    // 20 pixels long: five samples at x - 2.5 ... x + 1.5.
    setLine(*p, 0.0f, 0.5f, 0.3125f, 0.5f);
    flatCurve(*p, 2, 1.0f);
    const Picture flat = run(MP_calcPixelDirBlur, *p, src, w, h);
    MP_UI_SetPanoramaMode(1);
    const Picture ring = run(MP_calcPixelDirBlur, *p, src, w, h);
    for (int y = 0; y < h; ++y) {
        EXPECT_NEAR(flat[size_t(y) * w * 3], 10000, 2) << y;
        // Columns -2 and -1 wrap to 62 and 63; -0.5 truncates to column 0.
        EXPECT_NEAR(ring[size_t(y) * w * 3], (2 * 60000 + 3 * 10000) / 5, 2) << y;
        EXPECT_EQ(ring[(size_t(y) * w + 20) * 3], flat[(size_t(y) * w + 20) * 3]) << y;
    }
}

TEST_F(Streaks, RadialBlurTakesABrokenPreviewFactorAsOne)
{
    const hdrtest::Photo photo = meadow(80);
    ASSERT_GT(photo.w, 0);
    auto p = blurParams(2);
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.2f;
    const Picture one = run(MP_calcPixelRadialBlur, *p, photo.rgb, photo.w, photo.h);
    EXPECT_NE(one, roundTrip(photo.rgb));
    for (float psf : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        p->previewscalingfactor = psf;
        EXPECT_EQ(run(MP_calcPixelRadialBlur, *p, photo.rgb, photo.w, photo.h), one) << psf;
    }
}

TEST_F(Streaks, WarpCentrePixelChangesOnlyByTheGlow)
{
    const hdrtest::Photo photo = meadow(81);
    ASSERT_GT(photo.w, 0);
    const int cx = 40, cy = photo.h / 2;
    const float glow = 0.5f;
    auto p = blurParams(4);
    p->p[0][0] = 0.6f;
    p->p[1][0] = glow;
    p->p[2][0] = float(cx) / float(photo.w);
    p->p[2][1] = float(cy) / float(photo.h);
    flatCurve(*p, 3, 1.0f);
    const Picture out = run(MP_calcPixelWarp, *p, photo.rgb, photo.w, photo.h);
    for (int c = 0; c < 3; ++c) {
        const size_t i = (size_t(cy) * photo.w + cx) * 3 + c;
        const float c0 = float(photo.rgb[i]) * kUnit;
        const float g = std::min((c0 * c0 + c0 * c0) * 0.707f, 1.0f);
        EXPECT_EQ(out[i], mp_colorunit::ToSample(c0 * (1.0f - glow) + g * glow)) << c;
    }
    // Far from the centre the streak averages many pixels.
    const float c0 = float(photo.rgb[0]) * kUnit;
    EXPECT_NE(out[0], mp_colorunit::ToSample(c0 * (1.0f - glow) + std::min(2.0f * c0 * c0 * 0.707f, 1.0f) * glow));
}

TEST_F(Streaks, WarpCentresOffThePictureStopAtItsEdges)
{
    const hdrtest::Photo photo = meadow(60);
    ASSERT_GT(photo.w, 0);
    auto p = blurParams(4);
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.2f;
    flatCurve(*p, 3, 1.0f);
    struct Case {
        float x, y;      // given centre
        float ex, ey;    // the centre it stands for
    };
    for (const Case& c : {Case{-0.4f, -3.0f, 0.0f, 0.0f}, Case{1.7f, -0.1f, 1.0f, 0.0f},
                          Case{-1.0f, 2.0f, 0.0f, 1.0f}}) {
        p->p[2][0] = c.ex;
        p->p[2][1] = c.ey;
        const Picture edge = run(MP_calcPixelWarp, *p, photo.rgb, photo.w, photo.h);
        p->p[2][0] = c.x;
        p->p[2][1] = c.y;
        EXPECT_EQ(run(MP_calcPixelWarp, *p, photo.rgb, photo.w, photo.h), edge) << c.x << "," << c.y;
    }
}

}  // namespace

}  // namespace dirblur_test
