// Relief lighting kernels, the edge map workers, and what every key of the
// relief and directional kernels must do through the dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_dirblur.h"
#include "engine/kernels/mp_relieflight.h"
#include "engine/kernels/mp_warp.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/hdr_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace relieflight_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Picture = std::vector<uint16_t>;
constexpr float kUnit = 1.5259022e-5f;

class Relief : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_InitValues(4);
    }
};

// Round kernel shape for `size`, luminance weights 0.3/0.59/0.11, layer row
// at method 0 and opacity 100.
std::unique_ptr<Params> reliefParams(int layerRow, int size)
{
    auto p = std::make_unique<Params>();
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->loopstep = 1;
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    MP_calcKernelWidths(size, p.get());
    return p;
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

Picture run(Kernel k, Params p, const Picture& src, int w, int h)
{
    Picture in = src, out(src.size(), 7);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    EXPECT_EQ(in, src) << "the source was changed";
    return out;
}

// Every sample through the float round trip of an untouched pixel.
Picture roundTrip(const Picture& src)
{
    Picture out(src.size());
    for (size_t i = 0; i < src.size(); ++i) out[i] = mp_colorunit::ToSample(float(src[i]) * kUnit);
    return out;
}

Picture rollColumns(const Picture& src, int w, int h, int shift)
{
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * w + (x + shift) % w) * 3 + c] = src[(size_t(y) * w + x) * 3 + c];
    return out;
}

float scaledPow(int index, float e) { return std::pow(float(index) * kUnit, e) * (e * 0.5f + 1.0f); }

TEST_F(Relief, LightTunerScalesAUniformGreyByTheCurveAtTheLightAngle)
{
    const int w = 40, h = 30;
    const uint16_t grey[3] = {20000, 40000, 60000};
    const Picture src = uniform(w, h, grey[0], grey[1], grey[2]);
    const float e = 0.5f * 2.0f + 0.001f;
    const float len = std::sqrt(0.25f * 0.25f + 0.25f * 0.25f + 0.1f * 0.1f);
    const int index = int(std::fabs(0.1f / (1.0f * len)) * 65535.0f);
    ASSERT_EQ(index, 17836);
    const float k = scaledPow(index, e);
    for (int panorama : {0, 1}) {
        SCOPED_TRACE(panorama);
        MP_UI_SetPanoramaMode(panorama);
        auto p = reliefParams(3, 10);
        p->p[0][0] = 0.2f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.0f;
        p->p[2][1] = 0.0f;
        const Picture out = run(MP_calcPixelLightTuner, *p, src, w, h);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(out[i], uint16_t(int(std::min(k * float(grey[i % 3]), 65535.0f)))) << i;
    }
}

TEST_F(Relief, WaxPaintScalesAndPlasticsLiftsAFlatPictureByOneFactor)
{
    const int w = 36, h = 28;
    const uint16_t c[3] = {10000, 55000, 64000};
    const Picture src = uniform(w, h, c[0], c[1], c[2]);
    auto p = reliefParams(3, 5);
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.3f;
    p->p[2][1] = 0.6f;
    const float e = 0.3f * 2.0f + 0.001f;
    const float lx = 0.3f - 0.5f, ly = 0.6f - 0.5f;
    const float len = std::sqrt(lx * lx + ly * ly + 0.1f * 0.1f);
    const float f = scaledPow(int(0.1f / (1.0f * len) * 65535.0f), e);
    ASSERT_GT(f, float(c[0]) * kUnit);
    ASSERT_LT(f, float(c[1]) * kUnit);

    const Picture wax = run(MP_calcPixelWaxPaint, *p, src, w, h);
    const Picture plastics = run(MP_calcPixelPlastics, *p, src, w, h);
    for (size_t i = 0; i < src.size(); ++i) {
        const float v = float(c[i % 3]);
        ASSERT_EQ(wax[i], uint16_t(int(std::min(v * f, 65535.0f)))) << i;
        ASSERT_EQ(plastics[i], mp_colorunit::ToSample(std::max(v * kUnit, f))) << i;
    }
    // Only the darkest channel lies below the floor.
    EXPECT_EQ(plastics[0], mp_colorunit::ToSample(f));
    EXPECT_EQ(plastics[1], mp_colorunit::ToSample(float(c[1]) * kUnit));
}

// On a grey ramp the slope faces the side where the picture is dark: light
// from that side must light the middle brighter than light from the other.
TEST_F(Relief, SlopesFacingTheLightAreBrighter)
{
    const int w = 64, h = 48;
    struct Case {
        const char* name;
        Kernel run;
        int layer;
        int lightRow;
    };
    const Case cases[] = {{"LightTuner", MP_calcPixelLightTuner, 3, 2},
                          {"WaxPaint", MP_calcPixelWaxPaint, 3, 2},
                          {"Plastics", MP_calcPixelPlastics, 3, 2},
                          {"SoftRelief", MP_calcPixelSoftRelief, 6, 4},
                          {"AddReflector", MP_calcPixelAddReflector, 2, 0}};
    for (bool vertical : {false, true}) {
        Picture ramp(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                std::fill_n(&ramp[(size_t(y) * w + x) * 3], 3, uint16_t(8000 + 600 * (vertical ? y : x)));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (vertical ? " vertical" : " horizontal"));
            auto p = reliefParams(c.layer, 5);
            if (c.layer != 2) p->p[0][0] = 0.1f;
            p->p[1][0] = 0.5f;
            p->p[c.layer == 6 ? 5 : 1][2] = 1.0f;  // a reflector colour where there is one
            auto lit = [&](float from) {
                p->p[c.lightRow][0] = vertical ? 0.5f : from;
                p->p[c.lightRow][1] = vertical ? from : 0.5f;
                return run(c.run, *p, ramp, w, h)[(size_t(h / 2) * w + w / 2) * 3];
            };
            EXPECT_GT(lit(0.1f), lit(0.9f));
        }
    }
}

// Neighbourhood kernels that read the luminance plane must give the same
// picture in place: every neighbour comes from the plane, each pixel's own
// colour is read before it is written.
TEST_F(Relief, PanoramaWrapsColumnsLikeARing)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 96);
    ASSERT_GT(photo.w, 0);
    // A strip narrower than the kernel: half-widths pass the picture width.
    const int w = 24, h = 40;
    Picture src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        std::copy_n(&photo.rgb[(size_t(y) * photo.w + 30) * 3], w * 3, &src[size_t(y) * w * 3]);
    struct Case {
        const char* name;
        Kernel run;
        int layer;
        int size;
        void (*set)(Params&);
    };
    const Case cases[] = {
        {"LightTuner", MP_calcPixelLightTuner, 3, 30, [](Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.5f, p.p[2][0] = 0.2f, p.p[2][1] = 0.7f; }},
        {"WaxPaint", MP_calcPixelWaxPaint, 3, 30, [](Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.5f, p.p[2][0] = 0.2f, p.p[2][1] = 0.7f; }},
        {"Plastics", MP_calcPixelPlastics, 3, 12, [](Params& p) { p.p[0][0] = 0.25f, p.p[1][0] = 0.8f, p.p[2][0] = 0.7f, p.p[2][1] = 0.4f; }},
        {"SoftRelief", MP_calcPixelSoftRelief, 6, 30, [](Params& p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.5f, p.p[2][0] = 1.0f, p.p[3][0] = 0.5f, p.p[4][0] = 0.3f, p.p[4][1] = 0.6f, p.p[5][2] = 1.0f, p.p[5][3] = 0.5f; }},
        {"AddReflector", MP_calcPixelAddReflector, 2, 25, [](Params& p) { p.p[0][0] = 0.2f, p.p[0][1] = 0.3f, p.p[1][2] = 0.9f, p.p[1][4] = 0.4f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = reliefParams(c.layer, c.size);
        c.set(*p);
        MP_UI_SetPanoramaMode(0);
        const Picture flat = run(c.run, *p, src, w, h);
        MP_UI_SetPanoramaMode(1);
        const Picture ring = run(c.run, *p, src, w, h);
        EXPECT_NE(flat, ring) << "panorama mode changed nothing";
        for (int shift : {1, 7, 23}) {
            const Picture rolled = run(c.run, *p, rollColumns(src, w, h, shift), w, h);
            ASSERT_EQ(rolled, rollColumns(ring, w, h, shift)) << "shift " << shift;
        }
    }
}

TEST_F(Relief, ReflectorWithoutLightOrReflectorColourLeavesTheSource)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 80);
    ASSERT_GT(photo.w, 0);
    Picture src = photo.rgb;
    for (int x = 10; x < 30; ++x) std::fill_n(&src[(size_t(20) * photo.w + x) * 3], 3, uint16_t(0));
    auto p = reliefParams(2, 25);
    p->p[0][0] = 0.3f;
    p->p[0][1] = 0.8f;
    // A black reflector adds nothing anywhere.
    EXPECT_EQ(run(MP_calcPixelAddReflector, *p, src, photo.w, photo.h), roundTrip(src));
    // A black pixel gains nothing from a bright reflector.
    p->p[1][2] = 1.0f;
    p->p[1][3] = 0.7f;
    p->p[1][4] = 0.2f;
    const Picture out = run(MP_calcPixelAddReflector, *p, src, photo.w, photo.h);
    EXPECT_NE(out, roundTrip(src));
    for (int x = 10; x < 30; ++x)
        for (int c = 0; c < 3; ++c) EXPECT_EQ(out[(size_t(20) * photo.w + x) * 3 + c], 0) << x;
}

TEST_F(Relief, ReflectorLightsAUniformPictureFromAbove)
{
    const int w = 60, h = 40;
    const uint16_t c[3] = {20000, 30000, 40000};
    const Picture src = uniform(w, h, c[0], c[1], c[2]);
    auto p = reliefParams(2, 25);
    p->p[0][0] = 0.5f;
    p->p[0][1] = 0.5f;
    const float rc[3] = {0.2f, 0.8f, 0.4f};
    std::copy_n(rc, 3, &p->p[1][2]);
    const int32_t wr = int32_t(0.3f * 16384.0f), wg = int32_t(0.59f * 16384.0f), wb = int32_t(0.11f * 16384.0f);
    const float lc = float((c[0] * wr + c[1] * wg + c[2] * wb) >> 14) * kUnit;
    const float gain = 3.0005f * 0.95f * 0.15f;
    EXPECT_NEAR(gain, 0.4276f, 1e-4f);
    const Picture out = run(MP_calcPixelAddReflector, *p, src, w, h);
    for (size_t i = 0; i < out.size(); ++i) {
        const float expected = float(c[i % 3]) * kUnit + gain * lc * rc[i % 3] / (0.8f + 0.001f);
        ASSERT_NEAR(out[i], expected * 65535.0f, 1.5) << i;
    }
}

TEST_F(Relief, SoftReliefLightsFromAboveWithoutTheReflectorWhenTheMixIsZero)
{
    const int w = 64, h = 48;
    const uint16_t c[3] = {20000, 30000, 40000};
    const Picture src = uniform(w, h, c[0], c[1], c[2]);
    auto p = reliefParams(6, 5);
    p->p[0][0] = 0.1f;
    p->p[1][0] = 0.5f;
    p->p[4][0] = 0.5f;
    p->p[4][1] = 0.5f;
    p->p[5][2] = 1.0f;
    const Picture red = run(MP_calcPixelSoftRelief, *p, src, w, h);
    p->p[5][2] = 0.0f;
    p->p[5][4] = 1.0f;
    const Picture blue = run(MP_calcPixelSoftRelief, *p, src, w, h);
    EXPECT_EQ(red, blue);
    const float factor = 1.0f + 0.5f * (0.5f * 1.5f + 0.001f);
    for (int y = 10; y < h - 10; ++y)
        for (int x = 10; x < w - 10; ++x)
            for (int ch = 0; ch < 3; ++ch)
                ASSERT_NEAR(red[(size_t(y) * w + x) * 3 + ch], float(c[ch]) * factor, float(c[ch]) * factor * 2e-3f)
                    << x << "," << y;
}

TEST_F(Relief, SoftReliefOfSizeZeroStillUsesOneRowOfNeighbours)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 80);
    ASSERT_GT(photo.w, 0);
    auto p = reliefParams(6, 2);
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.2f;
    p->p[3][0] = 0.4f;
    p->p[4][0] = 0.2f;
    p->p[4][1] = 0.3f;
    p->p[5][2] = 0.9f;
    p->p[5][3] = 0.6f;
    p->p[0][0] = 0.0f;
    const Picture zero = run(MP_calcPixelSoftRelief, *p, photo.rgb, photo.w, photo.h);
    p->p[0][0] = 1.0f / 50.0f;
    EXPECT_EQ(zero, run(MP_calcPixelSoftRelief, *p, photo.rgb, photo.w, photo.h));
    p->p[0][0] = 2.0f / 50.0f;
    EXPECT_NE(zero, run(MP_calcPixelSoftRelief, *p, photo.rgb, photo.w, photo.h));
}

TEST_F(Relief, RadiiPastTheTablesStopAtTheirEnd)
{
    const hdrtest::Photo full = hdrtest::LoadPhoto(hdrtest::kMeadow, 64);
    ASSERT_GT(full.w, 0);
    hdrtest::Photo photo;
    photo.w = 16;
    photo.h = 10;
    photo.rgb.resize(size_t(photo.w) * photo.h * 3);
    for (int y = 0; y < photo.h; ++y)
        std::copy_n(&full.rgb[(size_t(y + 10) * full.w + 20) * 3], photo.w * 3, &photo.rgb[size_t(y) * photo.w * 3]);
    struct Case {
        const char* name;
        Kernel run;
        int layer;
    };
    for (const Case& c : {Case{"LightTuner", MP_calcPixelLightTuner, 3}, Case{"WaxPaint", MP_calcPixelWaxPaint, 3},
                          Case{"Plastics", MP_calcPixelPlastics, 3}, Case{"SoftRelief", MP_calcPixelSoftRelief, 6}}) {
        for (int panorama : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (panorama ? " panorama" : ""));
            MP_UI_SetPanoramaMode(panorama);
            auto p = reliefParams(c.layer, 1);
            // Row half-widths far past the picture and a size of 1500 pixels.
            std::fill(std::begin(p->lx), std::end(p->lx), int16_t(900));
            p->lx_max = 900;
            p->p[0][0] = 30.0f;
            p->p[1][0] = 0.5f;
            const Picture big = run(c.run, *p, photo.rgb, photo.w, photo.h);
            p->p[0][0] = 10.0f;  // 500 pixels
            EXPECT_EQ(big, run(c.run, *p, photo.rgb, photo.w, photo.h));
        }
    }
    // The reflector's radius comes from the preview factor alone.
    auto p = reliefParams(2, 1);
    std::fill(std::begin(p->lx), std::end(p->lx), int16_t(900));
    p->p[1][2] = 1.0f;
    p->previewscalingfactor = 100.0f;
    const Picture big = run(MP_calcPixelAddReflector, *p, photo.rgb, photo.w, photo.h);
    p->previewscalingfactor = 20.0f;
    EXPECT_EQ(big, run(MP_calcPixelAddReflector, *p, photo.rgb, photo.w, photo.h));
}

// The edge map workers with the filter job: luminance plane, power curve,
// slope weights, then the map rows.
Picture edgeMap(const Picture& src, int w, int h, int r, float e)
{
    auto p = reliefParams(0, r);
    std::vector<float> plane(size_t(w) * h);
    Picture map(size_t(w) * h, 1);
    MP_KernelJob& job = MP_FilterJob;
    job.width = w;
    job.height = h;
    job.radius = r;
    job.exponent = e;
    job.source = src.data();
    job.floatPlane = plane.data();
    job.mask = map.data();
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(p.get());
    mp_colorunit::TablePass(MP_MT_FillEdgePowLUT, tmpl, 4);
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminancePlane, tmpl, h, mp_colorunit::BandCount());
    for (int k = -r; k <= r; ++k) {
        const float d = float(MP_sign(float(k))) * float(r) / float(std::abs(k) + 1);
        g_SharedSlopeWeights[500 + k] = d;
        g_SharedSlopeWeightsAbs[500 + k] = std::fabs(d);
    }
    mp_colorunit::RowPasses(MP_MT_CalcGradientEdgeMap, tmpl, h, mp_colorunit::Progress::Never);
    job.mask = nullptr;
    job.floatPlane = nullptr;
    return map;
}

TEST_F(Relief, EdgeMapIsZeroOnBlackAndFullBesideAStep)
{
    const int w = 30, h = 20, r = 3;
    EXPECT_EQ(edgeMap(Picture(size_t(w) * h * 3, 0), w, h, r, 0.5f), Picture(size_t(w) * h, 0));
    Picture step(size_t(w) * h * 3, 0);
    for (int y = 0; y < h; ++y) std::fill_n(&step[(size_t(y) * w + w / 2) * 3], (w - w / 2) * 3, uint16_t(65535));
    const Picture map = edgeMap(step, w, h, r, 0.5f);
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(map[size_t(y) * w + w / 2 - 1], 65535) << y;
        EXPECT_EQ(map[size_t(y) * w + w / 2], 65535) << y;
        // Beyond the radius on the dark side nothing changes.
        EXPECT_EQ(map[size_t(y) * w + w / 2 - 1 - r - 1], 0) << y;
    }
}

// ---- every key -------------------------------------------------------------

struct KeyCase {
    const char* key;
    int layer;
    void (*set)(Params&);
};

void risingCurve(Params& p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 0.2f * float(i);
    }
}

void line(Params& p)
{
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.2f;
    p.p[1][1] = 0.3f;
    p.p[1][2] = 0.6f;
    p.p[1][3] = 0.5f;
    risingCurve(p, 2);
}

const KeyCase kKeys[] = {
    {"MP_calcPixelLightTuner", 3, [](Params& p) { p.p[0][0] = 0.2f, p.p[1][0] = 0.5f, p.p[2][0] = 0.2f, p.p[2][1] = 0.3f; }},
    {"MP_calcPixelWaxPaint", 3, [](Params& p) { p.p[0][0] = 0.1f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[2][1] = 0.2f; }},
    {"MP_calcPixelPlastics", 3, [](Params& p) { p.p[0][0] = 0.1f, p.p[1][0] = 0.7f, p.p[2][0] = 0.7f, p.p[2][1] = 0.2f; }},
    {"MP_calcPixelSoftRelief", 6, [](Params& p) { p.p[0][0] = 0.1f, p.p[1][0] = 0.5f, p.p[2][0] = 0.3f, p.p[3][0] = 0.5f, p.p[4][0] = 0.3f, p.p[4][1] = 0.3f, p.p[5][2] = 1.0f, p.p[5][3] = 0.6f, p.p[5][4] = 0.2f; }},
    {"MP_calcPixelAddReflector", 2, [](Params& p) { p.p[0][0] = 0.3f, p.p[0][1] = 0.3f, p.p[1][2] = 1.0f, p.p[1][3] = 0.8f, p.p[1][4] = 0.2f; }},
    {"MP_calcPixelWarp", 4, [](Params& p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.3f, p.p[2][0] = 0.4f, p.p[2][1] = 0.6f, risingCurve(p, 3); }},
    {"MP_calcPixelDirBlur", 3, line},
    {"MP_calcPixelHorBlur", 3, line},
    {"MP_calcPixelVerBlur", 3, line},
    {"MP_calcPixelDirSharpen", 3, line},
    {"MP_calcPixelRadialBlur", 2, [](Params& p) { p.p[0][0] = 0.1f, p.p[1][0] = 0.3f; }},
};

// The record the executor would hand the CPU entry.
std::unique_ptr<Params> keyParams(const KeyCase& c, float opacity)
{
    auto p = reliefParams(c.layer, 1);
    c.set(*p);
    p->p[c.layer][1] = opacity;
    MP_calcKernelWidths(std::max(1, MP_getKernelRadius(c.key, p.get())), p.get());
    return p;
}

TEST_F(Relief, EveryKeyRunsByNameAlikeOnAnyThreadCountAndInPlace)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kMeadow, 160);
    ASSERT_GT(photo.w, 0);
    const std::string dir = hdrtest::ScreensDir();
    EXPECT_TRUE(kerneltest::savePNG(dir + "/relief_source.png", photo.rgb, photo.w, photo.h));
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE(c.key);
        for (float opacity : {100.0f, 70.0f}) {
            Picture byThreads[2];
            int slot = 0;
            for (int threads : {1, 8}) {
                MP_InitValues(threads);
                Picture in = photo.rgb, out(photo.rgb.size(), 3);
                auto p = keyParams(c, opacity);
                ASSERT_EQ(MP_calcPixelByName(c.key, photo.w, photo.h, in.data(), out.data(), 6, 6, p.get(), -1, 0.0f,
                                             1.0f),
                          MP_SUCCESS);
                EXPECT_EQ(in, photo.rgb);
                byThreads[slot++] = out;
            }
            EXPECT_EQ(byThreads[0], byThreads[1]) << "opacity " << opacity;
            EXPECT_NE(byThreads[0], roundTrip(photo.rgb)) << "opacity " << opacity;
            Picture same = photo.rgb;
            auto p = keyParams(c, opacity);
            ASSERT_EQ(MP_calcPixelByName(c.key, photo.w, photo.h, same.data(), same.data(), 6, 6, p.get(), -1, 0.0f,
                                         1.0f),
                      MP_SUCCESS);
            EXPECT_EQ(same, byThreads[1]) << "in place, opacity " << opacity;
            if (opacity == 100.0f) {
                const std::string name = std::string(c.key).substr(std::string("MP_calcPixel").size());
                EXPECT_TRUE(kerneltest::savePNG(dir + "/relief_" + name + ".png", byThreads[1], photo.w, photo.h));
            }
        }
    }
}

}  // namespace

}  // namespace relieflight_test
