// The colour tools and their shared workers: the degree HSV conversion, the
// effect finishing workers, RGB transform, weighed RGB, pastel and histogram
// workers, HSV shift and selective adjustment, hue shift and hue exposure,
// percentile points, flatten and white balance workers, chroma balance; each
// key at several thread counts, in place and apart, and on a real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_balancechroma.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_colorworkers.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_huetools.h"
#include "engine/kernels/mp_rgbtransform.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace colortools_test {

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kC = 1.5259022e-05f;

// A sample through the 0..1 scale and back, as every float path stores it.
uint16_t through(uint16_t s) { return uint16_t(int32_t(float(s) * kC * 65535.0f)); }

std::unique_ptr<Params> baseParams()
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->lumr = 0.3f;
    p->lumg = 0.59f;
    p->lumb = 0.11f;
    p->previewscalingfactor = 1.0f;
    return p;
}

// All rows at 0.5, the layer row normal at 100 %, no shapes.
std::unique_ptr<Params> neutralParams(int layerRow)
{
    auto p = baseParams();
    for (int r = 0; r < layerRow; ++r) p->p[r][0] = 0.5f;
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

void setCurve(float* row, float y)
{
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = y;
    }
}

// One soft ellipse in the middle as the only shape of `row`.
void addEllipse(Params& p, int row)
{
    const float ellipse[MP_GEOMETRY_VALUES] = {1.0f, 0.3f, 0.3f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
    std::fill(p.p[row], p.p[row] + MP_GEOMETRY_SETS * MP_GEOMETRY_VALUES, 0.0f);
    std::copy(ellipse, ellipse + MP_GEOMETRY_VALUES, p.p[row]);
}

// 256 x 256 pixels whose red sample runs through all 65536 values.
Image allValues()
{
    Image img(size_t(65536) * 3);
    for (int i = 0; i < 65536; ++i) {
        img[size_t(i) * 3] = uint16_t(i);
        img[size_t(i) * 3 + 1] = uint16_t(65535 - i);
        img[size_t(i) * 3 + 2] = uint16_t((i * 7) & 0xFFFF);
    }
    return img;
}

Image smoothPicture(int w, int h)
{
    Image img(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* px = &img[(size_t(y) * w + x) * 3];
            px[0] = uint16_t(65535.0 * (0.5 + 0.45 * std::sin(x * 0.21)));
            px[1] = uint16_t(65535.0 * (0.5 + 0.45 * std::cos(y * 0.17)));
            px[2] = uint16_t(65535.0 * (0.3 + 0.25 * std::sin((x + y) * 0.11)));
        }
    return img;
}

Image onePixel(uint16_t r, uint16_t g, uint16_t b) { return Image{r, g, b}; }

Image runKernel(Kernel k, const Image& src, int w, int h, Params& p)
{
    Image in = src, out(src.size(), 0);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

class ColorTools : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override
    {
        MP_SetGeometryAllocFailure(false);
        MP_InitValues(4);
    }

    // Runs a band worker over all rows with the colour unit's job record.
    static void runWorker(MP_TaskFunc worker, Params& p, int height)
    {
        mp_colorunit::RowPasses(worker, mp_colorunit::MakeTemplate(&p), height, mp_colorunit::Progress::Never);
    }
};

// ---- Degree HSV -------------------------------------------------------------

TEST_F(ColorTools, DegreeHSVConversionTable)
{
    struct Case {
        float r, g, b;
        float h, s, v;
    };
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},           // black
        {0.5f, 0.5f, 0.5f, 0.0f, 0.002f, 0.5f},         // grey: chroma floor
        {0.25f, 0.25f, 0.25f, 0.0f, 0.004f, 0.25f},     //
        {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f},           // red
        {0.0f, 0.0f, 1.0f, 240.0f, 1.0f, 1.0f},         // blue
        {1.0f, 1.0f, 0.0f, 60.0f, 1.0f, 1.0f},          // red tested before green
        {1.0f, 0.0f, 0.5f, 330.0f, 1.0f, 1.0f},         // negative hue wraps
        {0.0f, 1.0f, 1.0f, 180.0f, 1.0f, 1.0f},         // green before blue
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        const MP_HSVDeg hsv = MP_RGBtoHSVDeg(c.r, c.g, c.b);
        EXPECT_FLOAT_EQ(hsv.h, c.h);
        EXPECT_FLOAT_EQ(hsv.s, c.s);
        EXPECT_FLOAT_EQ(hsv.v, c.v);
    }
    // A grey comes back with the floor's chroma in green and blue.
    for (const float c : {0.1f, 0.5f, 0.9f}) {
        const MP_HSVDeg hsv = MP_RGBtoHSVDeg(c, c, c);
        const MP_Color back = MP_HSVDegtoRGB(hsv.h, hsv.s, hsv.v);
        EXPECT_FLOAT_EQ(back.r, c);
        EXPECT_NEAR(back.g, c - 0.001f, 1e-6f);
        EXPECT_NEAR(back.b, c - 0.001f, 1e-6f);
    }
    // Just below 360 stays in sector 5 (v, p, q): red largest, green lowest.
    const MP_Color last = MP_HSVDegtoRGB(359.99997f, 1.0f, 1.0f);
    EXPECT_EQ(last.r, 1.0f);
    EXPECT_EQ(last.g, 0.0f);
    EXPECT_GT(last.b, 0.0f);
    EXPECT_LT(last.b, 0.001f);
    // Round trip of saturated colours.
    for (float h = 0.0f; h < 360.0f; h += 7.5f) {
        const MP_Color c = MP_HSVDegtoRGB(h, 0.8f, 0.9f);
        const MP_HSVDeg back = MP_RGBtoHSVDeg(c.r, c.g, c.b);
        EXPECT_NEAR(back.h, h, 1e-3f);
        EXPECT_NEAR(back.s, 0.8f, 1e-5f);
    }
    EXPECT_FLOAT_EQ(MP_WrapHueDeg(-30.0f), 330.0f);
    EXPECT_FLOAT_EQ(MP_WrapHueDeg(370.0f), 10.0f);
    EXPECT_FLOAT_EQ(MP_WrapHueDeg(360.0f), 0.0f);
}

// ---- Blend workers ----------------------------------------------------------

TEST_F(ColorTools, BlendPassThroughLowersExactly512Values)
{
    const Image src = allValues();
    Image effect(src.size());
    for (size_t i = 0; i < src.size(); ++i) effect[i] = uint16_t(65535 - src[i]);
    auto p = neutralParams(3);
    for (const float opacity : {0.0f, 1.0f}) {
        Image out(src.size());
        auto& job = mp_colorunit::MP_Job;
        job.width = 256;
        job.height = 256;
        job.source = src.data();
        job.effect = effect.data();
        job.destination = out.data();
        job.method = 0;
        job.opacity = opacity;
        runWorker(MP_MT_BlendEffectGeometry4, *p, 256);
        const Image& expect = opacity == 0.0f ? src : effect;
        int lowered = 0;
        for (int i = 0; i < 65536; ++i) {
            const int d = int(expect[size_t(i) * 3]) - int(out[size_t(i) * 3]);
            ASSERT_TRUE(d == 0 || d == 1) << i;
            lowered += d;
        }
        EXPECT_EQ(lowered, 512);
        EXPECT_EQ(through(257), 256);
    }
}

TEST_F(ColorTools, EveryBlendMemberReadsItsOwnGeometryRowAndWorksInPlace)
{
    struct Member {
        MP_TaskFunc worker;
        int row;
    };
    const Member members[] = {{MP_MT_BlendEffectGeometry2, 2}, {MP_MT_BlendEffectGeometry3, 3},
                              {MP_MT_BlendEffectGeometry4, 4}, {MP_MT_BlendEffectGeometry5, 5},
                              {MP_MT_BlendEffectGeometry8, 8}, {MP_MT_BlendEffectGeometry9, 9},
                              {MP_MT_BlendEffectGeometry10, 10}};
    const int w = 64, h = 48;
    const Image src = smoothPicture(w, h);
    Image effect(src.size());
    for (size_t i = 0; i < src.size(); ++i) effect[i] = uint16_t(65535 - src[i]);
    for (const Member& m : members) {
        SCOPED_TRACE(m.row);
        auto p = neutralParams(m.row - 1);
        addEllipse(*p, m.row);
        ASSERT_EQ(MP_PrepareGeometryMasks(w, h, m.row, p.get()), MP_SUCCESS);
        ASSERT_NE(p->geometry_needed, 0);
        Image apart(src.size()), inPlace = src;
        auto& job = mp_colorunit::MP_Job;
        job.width = w;
        job.height = h;
        job.method = 0;
        job.opacity = 1.0f;
        job.effect = effect.data();
        job.source = src.data();
        job.destination = apart.data();
        runWorker(m.worker, *p, h);
        job.source = inPlace.data();
        job.destination = inPlace.data();
        runWorker(m.worker, *p, h);
        EXPECT_EQ(inPlace, apart);
        // Corner outside the ellipse keeps the source, centre takes the effect.
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(apart[c], through(src[c]));
            const size_t centre = (size_t(h / 2) * w + w / 2) * 3 + c;
            EXPECT_EQ(apart[centre], through(effect[centre]));
        }
    }
}

TEST_F(ColorTools, FixedOpacityMixCopiesAtTheEnds)
{
    const Image src = allValues();
    Image effect(src.size());
    for (size_t i = 0; i < src.size(); ++i) effect[i] = uint16_t((src[i] * 31u + 17u) & 0xFFFF);
    auto p = neutralParams(1);
    struct Case {
        float opacity;
        std::function<uint16_t(uint16_t, uint16_t)> expect;
    };
    const Case cases[] = {
        {1.0f, [](uint16_t, uint16_t e) { return e; }},
        {0.0f, [](uint16_t s, uint16_t) { return s; }},
        {0.5f, [](uint16_t s, uint16_t e) { return uint16_t((int(s) + int(e)) >> 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opacity);
        for (const bool inPlace : {false, true}) {
            Image work = src, out(src.size());
            auto& job = mp_colorunit::MP_Job;
            job.width = 256;
            job.source = work.data();
            job.effect = effect.data();
            job.destination = inPlace ? work.data() : out.data();
            job.opacity = c.opacity;
            runWorker(MP_MT_MixEffectFixedOpacity, *p, 256);
            const Image& got = inPlace ? work : out;
            for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(got[i], c.expect(src[i], effect[i])) << i;
        }
    }
}

// ---- RGB transform and weighed RGB --------------------------------------------

TEST_F(ColorTools, RGBTransformValuesFromTheSliders)
{
    auto p = baseParams();
    const float gamma[3] = {0.0f, 0.5f, 1.0f};
    for (int c = 0; c < 3; ++c) {
        p->p[3 * c][0] = 0.0f;
        p->p[3 * c + 1][0] = gamma[c];
        p->p[3 * c + 2][0] = 1.0f;
    }
    p->p[6][0] = 1.0f;  // blue: black above white
    p->p[8][0] = 0.5f;
    const MP_RGBTransformValues v = MP_calcRGBTransformValues(*p);
    EXPECT_NEAR(v.exponent[0], 1.99f, 1e-6f);
    EXPECT_FLOAT_EQ(v.exponent[1], 1.0f);
    EXPECT_NEAR(v.exponent[2], 0.01f, 1e-6f);
    EXPECT_FLOAT_EQ(v.black[0], 0.0f);
    EXPECT_FLOAT_EQ(v.white[0], 1.0f);
    EXPECT_FLOAT_EQ(v.white[2], 0.5005f);
    EXPECT_FLOAT_EQ(v.black[2], 0.5005f - 0.001f);
}

TEST_F(ColorTools, RGBTransformDefaultsPassThroughAndBlackAboveWhiteThresholds)
{
    const Image src = allValues();
    auto p = neutralParams(9);
    for (int c = 0; c < 3; ++c) {
        p->p[3 * c][0] = 0.0f;
        p->p[3 * c + 2][0] = 1.0f;
    }
    const Image out = runKernel(MP_calcPixelRGBTransform, src, 256, 256, *p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], through(src[i])) << i;

    p->p[0][0] = 1.0f;
    p->p[2][0] = 0.5f;
    const Image th = runKernel(MP_calcPixelRGBTransform, src, 256, 256, *p);
    for (int i = 0; i < 65536; ++i) {
        const float x = float(i) * kC;
        if (x < 0.48f) {
            ASSERT_EQ(th[size_t(i) * 3], 0) << i;
        }
        if (x > 0.51f) {
            ASSERT_EQ(th[size_t(i) * 3], 65535) << i;
        }
    }
    // Gamma 0 darkens the mid-tones, gamma 1 lifts nearly everything to white.
    p = neutralParams(9);
    for (int c = 0; c < 3; ++c) p->p[3 * c + 2][0] = 1.0f;
    p->p[0][0] = 0.0f;
    p->p[1][0] = 0.0f;
    p->p[4][0] = 1.0f;
    p->p[3][0] = 0.0f;
    p->p[6][0] = 0.0f;
    const Image g = runKernel(MP_calcPixelRGBTransform, src, 256, 256, *p);
    const size_t mid = size_t(32768) * 3;
    EXPECT_NEAR(g[mid], std::pow(32768.0f * kC, 1.99f) * 65535.0f, 2.0f);
    EXPECT_GT(g[size_t(65535 - 655) * 3 + 1], 62000);    // green 1 % (0.01^0.01)
    EXPECT_GT(g[size_t(65535 - 32768) * 3 + 1], 65000);  // green 50 %
}

TEST_F(ColorTools, RGBTransformAndWeighedRGBStayInsideTheirShapes)
{
    const int w = 64, h = 48;
    const Image src = smoothPicture(w, h);
    struct Case {
        const char* name;
        Kernel run;
        int layerRow;
    };
    const Case cases[] = {{"RGBTransform", MP_calcPixelRGBTransform, 9}, {"WeighedRGB", MP_calcPixelWeighedRGB, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto plain = neutralParams(c.layerRow);
        plain->p[0][0] = 0.9f;  // strong red change
        auto shaped = neutralParams(c.layerRow);
        shaped->p[0][0] = 0.9f;
        addEllipse(*shaped, c.layerRow + 1);
        const Image all = runKernel(c.run, src, w, h, *plain);
        const Image part = runKernel(c.run, src, w, h, *shaped);
        const size_t centre = (size_t(h / 2) * w + w / 2) * 3;
        EXPECT_NE(all[0], through(src[0]));
        EXPECT_EQ(part[0], through(src[0]));
        EXPECT_EQ(part[centre], all[centre]);
    }
}

TEST_F(ColorTools, WeighedRGBFindsTheBlackPointPerChannel)
{
    EXPECT_NEAR(MP_WeighedRGBShare(0.0f), 0.0001f, 1e-9f);
    EXPECT_NEAR(MP_WeighedRGBShare(1.0f), 0.2501f, 1e-7f);
    // Red never below 1000; green half at level 0; blue a ramp.
    const int w = 100, h = 100;
    Image src(size_t(w) * h * 3);
    for (int i = 0; i < w * h; ++i) {
        src[size_t(i) * 3] = uint16_t(1000 + i * 5);
        src[size_t(i) * 3 + 1] = i % 2 ? 0 : 40000;
        src[size_t(i) * 3 + 2] = uint16_t(i * 6);
    }
    auto p = neutralParams(3);
    p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.0f;
    const Image out = runKernel(MP_calcPixelWeighedRGB, src, w, h, *p);
    EXPECT_LE(out[0], 1);                        // darkest red moved to 0 or 1
    for (int i = 0; i < w * h; ++i) {
        ASSERT_EQ(out[size_t(i) * 3 + 1], through(src[size_t(i) * 3 + 1])) << "green keeps low = 0";
        ASSERT_LE(out[size_t(i) * 3], through(src[size_t(i) * 3]));
    }
    // Full strength: the darkest quarter of blue becomes black.
    p->p[2][0] = 1.0f;
    const Image strong = runKernel(MP_calcPixelWeighedRGB, src, w, h, *p);
    EXPECT_EQ(strong[size_t(w * h / 5) * 3 + 2], 0);
    EXPECT_GT(strong[size_t(w * h / 2) * 3 + 2], 0);
    for (int i = 1; i < w * h; ++i) ASSERT_GE(strong[size_t(i) * 3 + 2], strong[size_t(i - 1) * 3 + 2]);
}

// ---- Pastel and histogram ---------------------------------------------------

TEST_F(ColorTools, PastelStrengthZeroAndOne)
{
    auto p = neutralParams(1);
    const Image grey = onePixel(32768, 32768, 32768);
    const Image colour = onePixel(40000, 20000, 10000);
    for (const float s : {0.0f, 1.0f}) {
        SCOPED_TRACE(s);
        for (const Image* src : {&grey, &colour}) {
            Image out(3);
            auto& job = mp_colorunit::MP_Job;
            job.width = 1;
            job.strength = s;
            job.source = src->data();
            job.destination = out.data();
            runWorker(MP_MT_CalcPastellHSV, *p, 1);
            const float o[3] = {(*src)[0] * kC, (*src)[1] * kC, (*src)[2] * kC};
            const MP_HSVDeg in = MP_RGBtoHSVDeg(o[0], o[1], o[2]);
            const MP_HSVDeg res = MP_RGBtoHSVDeg(out[0] * kC, out[1] * kC, out[2] * kC);
            EXPECT_NEAR(res.v, std::pow(in.v, s == 0.0f ? 1.0f : 0.1f), 2e-4f);
            if (src == &grey && s == 0.0f) {
                const float c = o[0];
                EXPECT_EQ(out[0], uint16_t(int(c * 65535.0f)));
                EXPECT_EQ(out[1], uint16_t(int((c - 0.001f) * 65535.0f)));
                EXPECT_EQ(out[2], out[1]);
            }
            if (src == &colour) {
                EXPECT_NEAR(res.s, in.s * (s == 0.0f ? 1.0f : 0.2875f), 2e-3f);
            }
        }
    }
    Image black = onePixel(0, 0, 0), out(3, 9);
    mp_colorunit::MP_Job.source = black.data();
    mp_colorunit::MP_Job.destination = out.data();
    runWorker(MP_MT_CalcPastellHSV, *p, 1);
    EXPECT_EQ(out, black);
}

TEST_F(ColorTools, EightHistogramsMergeToTheSerialCount)
{
    const int w = 97, h = 53;
    const Image src = testutil::MakeRGB48(w, h, 5);
    std::vector<uint32_t> block(size_t(8) * 65536, 0xDEADu);
    auto p = neutralParams(1);
    auto& job = mp_colorunit::MP_Job;
    job.width = w;
    job.source = src.data();
    job.own = block.data();
    // Task 0 gets an empty band; the others split the rows.
    TaskFuncParams t = mp_colorunit::MakeTemplate(p.get());
    int first = 0;
    for (int n = 0; n < 8; ++n) {
        const int end = n == 0 ? 0 : std::min(int(float(n + 1) * 0.125f * h), h);
        MP_SetRows(t, first, end);
        MP_SetPart(t, n, 8);
        MP_AddTask(MP_MT_CalcHistogramPart, &t);
        first = end;
    }
    MP_WaitAll();
    job.own = nullptr;
    std::vector<uint32_t> serial(65536, 0), merged(65536, 0);
    for (uint16_t s : src) ++serial[s];
    for (int n = 0; n < 8; ++n)
        for (int i = 0; i < 65536; ++i) merged[i] += block[size_t(n) * 65536 + i];
    EXPECT_EQ(merged, serial);
    EXPECT_TRUE(std::all_of(block.begin(), block.begin() + 65536, [](uint32_t v) { return v == 0; }));
}

// ---- HSL and selective adjustment --------------------------------------------

TEST_F(ColorTools, HSLNeutralSlidersAndHalfTurns)
{
    const int w = 64, h = 48;
    const Image src = smoothPicture(w, h);
    auto p = neutralParams(4);
    setCurve(p->p[3], 1.0f);
    const Image out = runKernel(MP_calcPixelHSL, src, w, h, *p);
    for (size_t i = 0; i < src.size(); i += 3) {
        const MP_HSVDeg c = MP_RGBtoHSVDeg(src[i] * kC, src[i + 1] * kC, src[i + 2] * kC);
        const MP_Color back = MP_HSVDegtoRGB(c.h, std::clamp(c.s, 0.001f, 1.0f), c.v);
        ASSERT_NEAR(out[i], back.r * 65535.0f, 1.0f);
        ASSERT_NEAR(out[i + 1], back.g * 65535.0f, 1.0f);
        ASSERT_NEAR(out[i + 2], back.b * 65535.0f, 1.0f);
    }
    p->p[0][0] = 0.0f;
    const Image minus = runKernel(MP_calcPixelHSL, src, w, h, *p);
    p->p[0][0] = 1.0f;
    const Image plus = runKernel(MP_calcPixelHSL, src, w, h, *p);
    EXPECT_LE(kerneltest::maxDiff(minus, plus), 1);
    EXPECT_GT(kerneltest::maxDiff(minus, src), 10000);
    // A curve at 0 leaves the picture as it was.
    setCurve(p->p[3], 0.0f);
    const Image none = runKernel(MP_calcPixelHSL, src, w, h, *p);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(none[i], through(src[i]));
}

TEST_F(ColorTools, AdjustHSLWeightsByClosenessToTheReference)
{
    auto p = neutralParams(5);
    // Reference: a saturated orange at hue 30, value 0.8.
    const MP_Color ref = MP_HSVDegtoRGB(30.0f, 1.0f, 0.8f);
    p->p[4][2] = ref.r;
    p->p[4][3] = ref.g;
    p->p[4][4] = ref.b;
    p->p[2][0] = 1.0f;  // value + 0.25 at full weight
    auto pixelAt = [](float hue) {
        const MP_Color c = MP_HSVDegtoRGB(hue, 1.0f, 0.6f);
        return onePixel(uint16_t(c.r * 65535.0f), uint16_t(c.g * 65535.0f), uint16_t(c.b * 65535.0f));
    };
    auto valueOf = [](const Image& px) { return MP_RGBtoHSVDeg(px[0] * kC, px[1] * kC, px[2] * kC).v; };
    // The reference itself: full weight, value 0.8 + 0.25 clamps to 1.
    const Image self = onePixel(uint16_t(ref.r * 65535.0f), uint16_t(ref.g * 65535.0f), uint16_t(ref.b * 65535.0f));
    p->p[3][0] = 0.0f;
    EXPECT_GT(valueOf(runKernel(MP_calcPixelAdjustHSL, self, 1, 1, *p)), 0.999f);
    struct Case {
        float tolerance;
        float hue;
        bool changes;
    };
    const Case cases[] = {
        {0.0f, 30.0f + 158.0f, true}, {0.0f, 30.0f + 166.0f, false}, {0.0f, 30.0f - 158.0f, true},
        {1.0f, 30.0f + 16.0f, true},  {1.0f, 30.0f + 20.0f, false},  {1.0f, 30.0f - 20.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tolerance << " " << c.hue);
        p->p[3][0] = c.tolerance;
        const Image px = pixelAt(MP_WrapHueDeg(c.hue));
        const Image out = runKernel(MP_calcPixelAdjustHSL, px, 1, 1, *p);
        if (c.changes) {
            EXPECT_GT(valueOf(out), valueOf(px) + 1e-4f);
        } else {
            EXPECT_LE(kerneltest::maxDiff(out, px), 1);
        }
    }
    // The full weight adds 0.25, not 1.
    const MP_Color same = MP_HSVDegtoRGB(30.0f, 1.0f, 0.5f);
    p->p[4][2] = same.r;
    p->p[4][3] = same.g;
    p->p[4][4] = same.b;
    const Image half = onePixel(uint16_t(same.r * 65535.0f), uint16_t(same.g * 65535.0f), uint16_t(same.b * 65535.0f));
    EXPECT_NEAR(valueOf(runKernel(MP_calcPixelAdjustHSL, half, 1, 1, *p)), 0.75f, 2e-3f);
}

// ---- Hue shift and hue exposure -----------------------------------------------

TEST_F(ColorTools, HueShiftKeepsBordersNeutralSlidersAndGreys)
{
    // Colours whose hue on the squares lies within 0.002 degrees of the
    // borders of the linear sectors (red | yellow at 30, the red side of
    // 330): their weight is below 0.0001.
    struct Family {
        float border;
        Image (*make)(uint16_t);
    };
    const Family families[] = {
        {30.0f, [](uint16_t v) { return onePixel(65535, v, 0); }},
        {330.0f, [](uint16_t v) { return onePixel(65535, 0, v); }},
    };
    Image px;
    for (const Family& f : families) {
        int found = 0;
        for (int v = 1; v < 65536 && found < 3; ++v) {
            const Image c = f.make(uint16_t(v));
            const float o[3] = {c[0] * kC, c[1] * kC, c[2] * kC};
            const float hue = MP_RGBtoHSVDeg(o[0] * o[0], o[1] * o[1], o[2] * o[2]).h;
            // Below 330 is magenta, whose weight rises as t^0.6.
            if (std::fabs(hue - f.border) > 0.002f || (f.border == 330.0f && hue < 330.0f)) continue;
            px.insert(px.end(), c.begin(), c.end());
            ++found;
        }
        EXPECT_GT(found, 0) << f.border;
    }
    ASSERT_FALSE(px.empty());
    const int n = int(px.size() / 3);
    for (const Kernel k : {MP_calcPixelHueShift}) {
        auto p = neutralParams(6);
        for (int s = 0; s < 6; ++s) p->p[s][0] = 0.9f;
        for (const bool effect : {false, true}) {
            p->p[6][1] = effect ? 99.999f : 100.0f;  // the full worker runs below 100 %
            const Image out = runKernel(k, px, n, 1, *p);
            EXPECT_LE(kerneltest::maxDiff(out, px), 8) << (effect ? "full" : "plain");
        }
    }
    // Neutral sliders change mid and bright colours only by the conversion.
    const int w = 64, h = 48;
    Image src = smoothPicture(w, h);
    for (uint16_t& s : src) s = uint16_t(20000 + s / 2);
    auto p = neutralParams(6);
    EXPECT_LE(kerneltest::maxDiff(runKernel(MP_calcPixelHueShift, src, w, h, *p), src), 4);
    // A dark grey stays grey under a large red shift.
    p->p[0][0] = (120.0f + 180.0f) / 360.0f;
    const Image grey = onePixel(655, 655, 655);
    const Image out = runKernel(MP_calcPixelHueShift, grey, 1, 1, *p);
    EXPECT_EQ(out[0], out[1]);
    EXPECT_EQ(out[1], out[2]);
    EXPECT_NEAR(out[0], 655, 1);
    // A saturated red turns to green at full weight.
    const Image red = onePixel(52000, 0, 0);
    const Image green = runKernel(MP_calcPixelHueShift, red, 1, 1, *p);
    EXPECT_LT(green[0], 100);
    EXPECT_GT(green[1], 50000);
}

TEST_F(ColorTools, HueExposeScalesByTheSectorAmount)
{
    auto p = neutralParams(6);
    p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
    // Zero amounts: lum / (lum + 0.001).
    const Image grey = onePixel(655, 655, 655);
    const Image dark = runKernel(MP_calcPixelHueExpose, grey, 1, 1, *p);
    const float lum = 655 * kC;
    EXPECT_NEAR(dark[0], 655 * lum / (lum + 0.001f), 1.0f);
    EXPECT_LT(dark[0], 600);
    // Greys take no sector amount, dark ones included.
    p->p[0][0] = 1.0f;
    EXPECT_EQ(runKernel(MP_calcPixelHueExpose, grey, 1, 1, *p), dark);
    // Saturated red at the sector centre: +1 about doubles, -1 blacks it.
    const Image red = onePixel(20000, 0, 0);
    const Image up = runKernel(MP_calcPixelHueExpose, red, 1, 1, *p);
    EXPECT_NEAR(up[0], 40000, 400);
    p->p[0][0] = 0.0f;
    const Image down = runKernel(MP_calcPixelHueExpose, red, 1, 1, *p);
    EXPECT_LT(down[0], 10);
    // A green pixel ignores the red amount.
    const Image green = onePixel(0, 20000, 0);
    EXPECT_NEAR(runKernel(MP_calcPixelHueExpose, green, 1, 1, *p)[1], 20000, 400);
}

// ---- Percentile points ----------------------------------------------------------

TEST_F(ColorTools, PercentilePoints)
{
    auto p = neutralParams(3);
    const int w = 64, h = 48;
    const Image src = smoothPicture(w, h);
    p->p[0][0] = 0.0f;
    EXPECT_EQ(MP_calcPercentPoints(w, h, src.data(), *p).black, 0.0f);
    // A uniform picture: all points on its one level; lifted to near 1.
    const Image uniform(size_t(w) * h * 3, 20000);
    p->p[0][0] = 0.5f;
    const MP_PercentPoints u = MP_calcPercentPoints(w, h, uniform.data(), *p);
    EXPECT_EQ(u.black, u.mid);
    EXPECT_EQ(u.mid, u.white);
    const Image lifted = runKernel(MP_calcPixelpercentbwpoint, uniform, w, h, *p);
    EXPECT_GT(lifted[0], 65000);
    // Weights above 1 stay inside the table; white index 65535 gives 0.99998.
    p->p[2][0] = 1.0f;
    const Image white(size_t(w) * h * 3, 65535);
    p->lumr = p->lumg = p->lumb = 1.0f;
    EXPECT_FLOAT_EQ(MP_calcPercentPoints(w, h, white.data(), *p).white, 65535.0f / 65536.0f);
    // Pixels below the black point turn black.
    p = neutralParams(3);
    p->p[0][0] = 1.0f;
    const MP_PercentPoints pts = MP_calcPercentPoints(w, h, src.data(), *p);
    const Image out = runKernel(MP_calcPixelpercentbwpoint, src, w, h, *p);
    int blacks = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const float Y = p->lumr * src[i] * kC + p->lumg * src[i + 1] * kC + p->lumb * src[i + 2] * kC;
        if (Y < pts.black) {
            ++blacks;
            ASSERT_EQ(out[i] + out[i + 1] + out[i + 2], 0);
        }
    }
    EXPECT_GT(blacks, w * h / 5);
}

// ---- Flatten and white balance workers ----------------------------------------

TEST_F(ColorTools, FlattenWorkers)
{
    MP_CalcLuminanceBandLUT(32768.0f / 65535.0f, 1.0f, 0.0f);  // bw = 0.1
    EXPECT_EQ(MP_LUT_U32[32768], 16383u);
    EXPECT_EQ(MP_LUT_U32[int(0.61f * 65535)], 0u);
    EXPECT_EQ(MP_LUT_U32[int(0.39f * 65535)], 0u);
    EXPECT_GT(MP_LUT_U32[int(0.55f * 65535)], 0u);
    MP_CalcLuminanceBandLUT(32768.0f / 65535.0f, 0.5f, 1.0f);
    EXPECT_EQ(MP_LUT_U32[32768], uint32_t(int(16383.0f * 0.5f)));

    const int w = 20, h = 12;
    auto p = neutralParams(4);
    std::vector<uint16_t> smooth(size_t(w) * h), greyPlane(size_t(w) * h);
    auto& job = mp_colorunit::MP_Job;
    job.width = w;
    job.height = h;
    job.mask = smooth.data();
    job.luminance = greyPlane.data();
    // Uniform: smooth everywhere.
    const Image uniform(size_t(w) * h * 3, 30000);
    job.source = uniform.data();
    runWorker(MP_MT_CalcFlattenWeightPlanes, *p, h);
    EXPECT_TRUE(std::all_of(smooth.begin(), smooth.end(), [](uint16_t v) { return v == 65535; }));
    EXPECT_EQ(greyPlane[5], 30000);
    // One bright corner pixel: its window holds 16 positions, the next
    // pixel's 20, so the corner reads a larger mean deviation.
    Image corner(size_t(w) * h * 3, 0);
    corner[0] = corner[1] = corner[2] = 30000;
    job.source = corner.data();
    runWorker(MP_MT_CalcFlattenWeightPlanes, *p, h);
    auto smoothness = [](int acc3, int cnt) {
        const float m = float(acc3) / float(cnt) * kC;
        const float v = std::clamp(std::sqrt(std::clamp((m - 0.025f) / 0.975f, 0.0f, 1.0f)) * 2.0f, 0.0f, 1.0f);
        return uint16_t(int((1.0f - v) * 65535.0f));
    };
    EXPECT_EQ(smooth[0], smoothness(15 * 30000, 16));
    EXPECT_EQ(smooth[1], smoothness(30000, 20));
    EXPECT_EQ(greyPlane[0], 30000);

    // Gain 0: the effect becomes the source.
    MP_CalcLuminanceBandLUT(0.5f, 0.0f, 0.5f);
    const Image src = smoothPicture(w, h);
    Image effect(src.size(), 65535);
    job.source = src.data();
    runWorker(MP_MT_CalcFlattenWeightPlanes, *p, h);
    job.destination = effect.data();
    job.gamma = 1.95f;
    runWorker(MP_MT_CalcFlattenLuminance, *p, h);
    EXPECT_EQ(effect, src);
}

TEST_F(ColorTools, WhitebalanceGains)
{
    struct Case {
        float pick[3];
        float gain[3];
    };
    const Case cases[] = {
        {{0.6f, 0.5f, 0.4f}, {0.81f, 1.0f, 1.21f}},
        {{0.5f, 0.5f, 0.5f}, {1.0f, 1.0f, 1.0f}},
        {{0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}},
        {{1.0f, 0.0f, 0.0f}, {1.0f / 9.0f, 16.0f / 9.0f, 16.0f / 9.0f}},
    };
    for (const Case& c : cases)
        for (const bool full : {true, false}) {
            const MP_Color g = MP_WhitebalanceGains(c.pick, full);
            EXPECT_NEAR(g.r, c.gain[0], 1e-4f);
            EXPECT_NEAR(g.g, c.gain[1], 1e-4f);
            EXPECT_NEAR(g.b, c.gain[2], 1e-4f);
        }
    // The two means differ: sum / 3 against sum x 0.33333.
    const float pick[3] = {0.6f, 0.5f, 0.4f};
    EXPECT_NE(MP_WhitebalanceGains(pick, true).r, MP_WhitebalanceGains(pick, false).r);

    auto p = neutralParams(1);
    const Image src = smoothPicture(16, 8);
    auto& job = mp_colorunit::MP_Job;
    job.width = 16;
    job.height = 8;
    job.white[0] = 0.6f;
    job.white[1] = 0.5f;
    job.white[2] = 0.4f;
    job.method = 0;
    job.opacity = 1.0f;
    job.source = src.data();
    Image full(src.size()), plain(src.size());
    job.destination = full.data();
    runWorker(MP_MT_WhitebalanceFull, *p, 8);
    job.destination = plain.data();
    runWorker(MP_MT_WhitebalancePlain, *p, 8);
    job.white[0] = job.white[1] = job.white[2] = 1.0f;
    EXPECT_LE(kerneltest::maxDiff(full, plain), 1);
    EXPECT_NEAR(plain[2], std::min(65535.0f, src[2] * kC * 1.21f * 65535.0f), 1.0f);
}

// ---- Chroma balance ------------------------------------------------------------

TEST_F(ColorTools, BalanceChromaStepsGreysAndTone)
{
    auto p = neutralParams(3);
    p->p[1][0] = 0.0f;
    EXPECT_EQ(MP_calcBalanceChromaValues(*p).steps, 1);
    p->p[1][0] = 1.0f;
    EXPECT_EQ(MP_calcBalanceChromaValues(*p).steps, 20);
    p->p[0][0] = 0.0f;
    EXPECT_FLOAT_EQ(MP_calcBalanceChromaValues(*p).exponent, 1.25f);

    p->p[0][0] = 1.0f;
    setCurve(p->p[2], 1.0f);
    Image px;
    for (const uint16_t v : {0, 300, 5000, 30000, 60000}) {
        const Image g = onePixel(v, v, v);
        px.insert(px.end(), g.begin(), g.end());
    }
    const Image out = runKernel(MP_calcPixelBalanceChroma, px, 5, 1, *p);
    EXPECT_LE(kerneltest::maxDiff(out, px), 1);
    // A strong colour moves towards grey.
    const Image red = onePixel(50000, 8000, 8000);
    const Image calmer = runKernel(MP_calcPixelBalanceChroma, red, 1, 1, *p);
    EXPECT_LT(int(calmer[0]) - int(calmer[1]), 42000);
}

// ---- Every key ------------------------------------------------------------------

struct Key {
    const char* name;
    Kernel run;
    std::function<std::unique_ptr<Params>()> params;
};

const Key kKeys[] = {
    {"RGBTransform", MP_calcPixelRGBTransform,
     [] {
         auto p = neutralParams(9);
         p->p[0][0] = 0.1f;
         p->p[4][0] = 0.3f;
         p->p[8][0] = 0.8f;
         return p;
     }},
    {"WeighedRGB", MP_calcPixelWeighedRGB,
     [] {
         auto p = neutralParams(3);
         p->p[3][1] = 70.0f;
         return p;
     }},
    {"HSL", MP_calcPixelHSL,
     [] {
         auto p = neutralParams(4);
         p->p[0][0] = 0.6f;
         p->p[1][0] = 0.65f;
         setCurve(p->p[3], 0.8f);
         return p;
     }},
    {"AdjustHSL", MP_calcPixelAdjustHSL,
     [] {
         auto p = neutralParams(5);
         p->p[0][0] = 0.7f;
         p->p[1][0] = 0.8f;
         p->p[3][0] = 0.1f;
         p->p[4][2] = 0.9f;
         p->p[4][3] = 0.5f;
         p->p[4][4] = 0.2f;
         return p;
     }},
    {"HueShift", MP_calcPixelHueShift,
     [] {
         auto p = neutralParams(6);
         p->p[0][0] = 0.6f;
         p->p[2][0] = 0.3f;
         p->p[4][0] = 0.7f;
         return p;
     }},
    {"HueExpose", MP_calcPixelHueExpose,
     [] {
         auto p = neutralParams(6);
         p->p[0][0] = 0.8f;
         p->p[2][0] = 0.2f;
         p->p[4][0] = 0.9f;
         return p;
     }},
    {"percentbwpoint", MP_calcPixelpercentbwpoint,
     [] {
         auto p = neutralParams(3);
         p->p[0][0] = 0.6f;
         return p;
     }},
    {"BalanceChroma", MP_calcPixelBalanceChroma,
     [] {
         auto p = neutralParams(3);
         p->p[0][0] = 0.8f;
         setCurve(p->p[2], 1.0f);
         return p;
     }},
};

TEST_F(ColorTools, EveryKeyGivesTheSameBytesForAnyThreadCountInPlaceOrApart)
{
    const int w = 61, h = 45;
    const Image src = smoothPicture(w, h);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        for (const bool shaped : {false, true}) {
            Image first;
            for (const int threads : {1, 3, 8}) {
                MP_InitValues(threads);
                for (const bool inPlace : {false, true}) {
                    auto p = key.params();
                    if (shaped) {
                        const int row = MP_getGeometryParamRow((std::string("MP_calcPixel") + key.name).c_str());
                        ASSERT_GT(row, 0);
                        addEllipse(*p, row);
                    }
                    Image in = src, out(src.size(), 0);
                    uint16_t* dst = inPlace ? in.data() : out.data();
                    ASSERT_EQ(key.run(w, h, in.data(), dst, 6, 6, p.get()), MP_SUCCESS);
                    const Image result(dst, dst + src.size());
                    if (first.empty()) {
                        first = result;
                        continue;
                    }
                    ASSERT_EQ(result, first) << threads << " threads" << (inPlace ? " in place" : "");
                }
            }
            EXPECT_GT(kerneltest::maxDiff(first, src), 500);
            // Through the dispatcher by its key.
            if (!shaped) {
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
}

TEST_F(ColorTools, ARealPhotoThroughEveryKey)
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int w = 0, h = 0;
    const Image photo = kerneltest::loadPhoto(path, &w, &h);
    ASSERT_FALSE(photo.empty()) << path;
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        auto p = key.params();
        Image out(photo.size());
        ASSERT_EQ(key.run(w, h, const_cast<uint16_t*>(photo.data()), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_GT(kerneltest::maxDiff(out, photo), 1000);
        EXPECT_TRUE(kerneltest::savePNG(dir + "/colortools_" + key.name + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace colortools_test
