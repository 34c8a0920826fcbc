// Iterative tone mapping: the base operator's gain on uniform grey and its
// 3 x 3 window, the caller-buffer variants against their public kernels, the
// chain's steps and rows seen through the step recorder, the final gradation,
// layer and geometry blend, failures, and both operators on a real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_localcontrast.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/kernels/mp_retinex.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/mp_geometry.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace tonemap_iter_test {

namespace {

using Image = std::vector<uint16_t>;
using kerneltest::maxDiff;
constexpr float kUnit = 1.5259022e-5f;

std::unique_ptr<Params> baseParams(float radius, float strength)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->loopstep = 1;
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = MP_getLoopstepFactor("MP_calcPixelTMitercontrast") * 0.65f * 17.5f;
    p->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    p->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[2][0] = 0.25f;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    MP_calcKernelWidths(std::max(1, int(radius * 500.0f)), p.get());
    return p;
}

// The soft ellipse of row 7 that covers part of the picture.
void addEllipse(Params& p)
{
    const float set[8] = {1.0f, 0.3f, 0.35f, 0.9f, 0.5f, 1.0f, 0.4f, 0.5f};
    std::copy(set, set + 8, p.p[7]);
}

// Gradation spline at 1 in row 5 and the layer row 6 off.
void retinexRows(Params& p)
{
    for (int i = 0; i < 6; ++i) p.p[5][2 * i] = 0.2f * float(i), p.p[5][2 * i + 1] = 1.0f;
    p.p[6][1] = 100.0f;
}

Image uniform(int w, int h, uint16_t v) { return Image(size_t(w) * h * 3, v); }

Image photoCrop(int* w, int* h)
{
    int pw = 0, ph = 0;
    const Image photo =
        kerneltest::loadPhoto("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg", &pw, &ph);
    if (photo.empty()) return {};
    *w = 96, *h = 80;
    Image out(size_t(*w) * *h * 3);
    for (int y = 0; y < *h; ++y)
        std::memcpy(&out[size_t(y) * *w * 3], &photo[(size_t(y + 150) * pw + 200) * 3], size_t(*w) * 6);
    return out;
}

// One step as the chain hands it over.
struct Step {
    std::string kernel;
    std::unique_ptr<Params> copy;
    const uint16_t* source;
    float progressOffset;
    float progressScale;
};

struct Recording {
    std::vector<Step> steps;
    int failAt = -1;  // index of the step that fails with -1
};

int32_t record(const char* kernel, const Params& copy, const uint16_t* source, void* user)
{
    auto& r = *static_cast<Recording*>(user);
    r.steps.push_back({kernel, std::make_unique<Params>(copy), source, g_kernelProgressOffset, g_kernelProgressScale});
    return int(r.steps.size()) - 1 == r.failAt ? -1 : 0;
}

std::vector<float> ys(const Params& p, int row)
{
    std::vector<float> v;
    for (int i = 0; i < 6; ++i) v.push_back(p.p[row][2 * i + 1]);
    return v;
}

class IterativeToneMapping : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetTMEdgeProtect(0.5f);
        MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
    }
    void TearDown() override
    {
        MP_IterTM_SetStepRecorder(nullptr, nullptr);
        MP_IterTM_OverrideSettings(nullptr);
    }
    static int32_t runOperator(bool brilliance, int w, int h, const Image& src, Image& dst, Params* p)
    {
        Image in = src;
        const int32_t r = brilliance ? MP_calcPixelTMiterbrillance(w, h, in.data(), dst.data(), 6, 6, p)
                                     : MP_calcPixelTMitercontrast(w, h, in.data(), dst.data(), 6, 6, p);
        EXPECT_EQ(in, src) << "the source changed";
        return r;
    }
};

// ---------------------------------------------------------------------------
// Base operator
// ---------------------------------------------------------------------------

// On uniform grey every window mean is the pixel itself, so the result is the
// finishing chain applied to c0 x T(c0).
TEST_F(IterativeToneMapping, BaseOperatorScalesUniformGreyByItsGain)
{
    const int w = 24, h = 20;
    const float strength = 0.5f;
    const double s = double(strength) * 0.999 + 0.001;
    MP_UI_SetTMEdgeProtect(0.0f);
    auto gain = [&](double x) { return std::pow(x / s, 1.0 / 16.0) * s * s / x + (1.0 - s); };
    for (float radius : {0.0f, 0.014f}) {
        for (uint16_t v : {uint16_t(9000), uint16_t(20000), uint16_t(s * 65535.0), uint16_t(52000)}) {
            SCOPED_TRACE(testing::Message() << "radius " << radius << " value " << v);
            auto p = baseParams(radius, strength);
            p->tmedgeprotectmul = 0.0f;
            p->p[2][0] = 0.0f;  // no light compression below 0.99
            const Image src = uniform(w, h, v);
            Image dst(src.size(), 0), lum(size_t(w) * h), pre(src.size());
            Image in = src;
            ASSERT_EQ(MP_calcPixelTMiterBase(w, h, in.data(), dst.data(), 6, 6, p.get(), lum.data(), pre.data()),
                      0);
            const double c0 = double(v) / 65535.0;
            double e = c0 * gain(c0);
            const double b = std::clamp(e, 0.0, 1.0);
            e = c0 + (e - c0) * (1.0 - 0.7 * b);
            const double q = 1.0 - std::pow((0.5 - c0) * 2.0, 6.0);
            e = c0 + (e - c0) * q;
            const int expected = int(std::clamp(e, 0.0, 1.0) * 65535.0);
            for (uint16_t out : dst) ASSERT_NEAR(int(out), expected, 3);
        }
    }
    // The gain is one at the target brightness.
    EXPECT_NEAR(MP_TMIterGainLUT[int(s * 65535.0)], 1.0f, 2e-5f);
    EXPECT_NEAR(MP_TMIterGainLUT[0], 1.0f - float(s), 1e-6f);
}

// Radius 0 gives kernel size 1 and the unrolled 3 x 3 window. The geometry
// worker (opacity just below 100 %) walks the footprint instead: over a full
// 3 x 3 footprint it agrees with the window, over the centre column alone it
// misses the left and right neighbours of the stripes.
TEST_F(IterativeToneMapping, BaseOperatorAtRadiusZeroUsesTheThreeByThreeWindow)
{
    const int w = 16, h = 12;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = x % 2 ? 30400 : 30000;
    auto run = [&](float opacity, int halfWidth) {
        auto p = baseParams(0.0f, 0.4f);
        std::fill(std::begin(p->lx), std::end(p->lx), 0);
        for (int ky = -1; ky <= 1; ++ky) p->lx[500 + ky] = halfWidth;
        p->p[6][1] = opacity;
        Image in = src, dst(src.size(), 0), lum(size_t(w) * h), pre(src.size());
        EXPECT_EQ(MP_calcPixelTMiterBase(w, h, in.data(), dst.data(), 6, 6, p.get(), lum.data(), pre.data()), 0);
        return dst;
    };
    const Image window = run(100.0f, 0);  // the window ignores the footprint
    const Image walkFull = run(99.999f, 1);
    const Image walkColumn = run(99.999f, 0);
    // Inner columns: at the left and right edge the window repeats the pixel.
    auto inner = [&](const Image& img) {
        Image out;
        for (int y = 0; y < h; ++y)
            out.insert(out.end(), img.begin() + (size_t(y) * w + 1) * 3, img.begin() + (size_t(y) * w + w - 1) * 3);
        return out;
    };
    EXPECT_LE(maxDiff(inner(window), inner(walkFull)), 2);
    EXPECT_GT(maxDiff(inner(window), inner(walkColumn)), 8);
}

// ---------------------------------------------------------------------------
// Caller-buffer variants against their public kernels
// ---------------------------------------------------------------------------

TEST_F(IterativeToneMapping, VariantsGiveTheBytesOfTheirPublicKernels)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    const size_t n = src.size();
    struct Case {
        const char* name;
        std::function<void(Params&)> setup;
        std::function<int32_t(uint16_t*, uint16_t*, Params*)> publicKernel;
        std::function<int32_t(uint16_t*, Params*)> variantInPlace;
    };
    Image A(n), B(n), M(size_t(w) * h);
    const Case cases[] = {
        {"Retinex",
         [](Params& p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.7f, p.p[2][0] = 0.3f, retinexRows(p); },
         [&](uint16_t* s, uint16_t* d, Params* p) { return MP_calcPixelRetinex(w, h, s, d, 6, 6, p); },
         [&](uint16_t* img, Params* p) { return MP_IterTM_Retinex(w, h, img, img, 6, 6, p, A.data()); }},
        {"LumRetinex",
         [](Params& p) { p.p[0][0] = 0.25f, p.p[1][0] = 0.6f, p.p[2][0] = 0.5f, retinexRows(p); },
         [&](uint16_t* s, uint16_t* d, Params* p) { return MP_calcPixelLumRetinex(w, h, s, d, 6, 6, p); },
         [&](uint16_t* img, Params* p) {
             return MP_IterTM_LumRetinex(w, h, img, img, 6, 6, p, A.data(), B.data());
         }},
        {"GaussAura",
         [](Params& p) {
             p.p[0][0] = 0.3f, p.p[1][0] = 0.6f, p.p[2][0] = 0.2f;
             p.p[3][0] = 0.0f, p.p[3][1] = 100.0f;
         },
         [&](uint16_t* s, uint16_t* d, Params* p) { return MP_calcPixelGaussAura(4, w, h, s, d, 6, 6, p); },
         [&](uint16_t* img, Params* p) {
             return MP_IterTM_GaussAura(4, w, h, img, img, 6, 6, p, B.data(), A.data());
         }},
        {"LocalContrast",
         [](Params& p) {
             p.p[0][0] = 0.02f, p.p[1][0] = 0.8f;
             for (int i = 0; i < 6; ++i) p.p[2][2 * i] = 0.2f * float(i), p.p[2][2 * i + 1] = 1.0f;
             p.p[3][0] = 0.0f, p.p[3][1] = 100.0f;
             MP_calcKernelWidths(10, &p);
         },
         [&](uint16_t* s, uint16_t* d, Params* p) { return MP_calcPixelLocalContrast(w, h, s, d, 6, 6, p); },
         [&](uint16_t* img, Params* p) {
             return MP_IterTM_LocalContrast(w, h, img, img, 6, 6, p, M.data(), B.data(), A.data());
         }},
        {"LightShadow",
         [](Params& p) {
             p.p[0][0] = 1.0f, p.p[1][0] = 0.0f, p.p[2][0] = 0.8f, p.p[3][0] = 0.3f;
             p.p[4][0] = 0.0f, p.p[4][1] = 100.0f;
         },
         [&](uint16_t* s, uint16_t* d, Params* p) { return MP_calcPixelLightShadow(w, h, s, d, 6, 6, p); },
         [&](uint16_t* img, Params* p) {
             return MP_IterTM_LightShadow(w, h, img, img, 6, 6, p, M.data(), B.data());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p1 = baseParams(0.0f, 0.5f);
        std::memset(p1->p, 0, sizeof(p1->p));
        c.setup(*p1);
        auto p2 = std::make_unique<Params>(*p1);
        Image in = src, expected(n, 0);
        ASSERT_EQ(c.publicKernel(in.data(), expected.data(), p1.get()), 0);
        Image image = src;
        ASSERT_EQ(c.variantInPlace(image.data(), p2.get()), 0);
        EXPECT_EQ(maxDiff(image, expected), 0);
        EXPECT_NE(image, src);
        // The aura's ending rewrites the record the same way.
        EXPECT_EQ(p2->lummin, p1->lummin);
        EXPECT_EQ(p2->lummax, p1->lummax);
    }
}

TEST_F(IterativeToneMapping, LightShadowAtMiddleExponentsStaysCloseToItsInput)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    auto p = baseParams(0.0f, 0.5f);
    std::memset(p->p, 0, sizeof(p->p));
    p->p[0][0] = 1.0f, p->p[2][0] = 0.5f, p->p[3][0] = 0.5f, p->p[4][1] = 100.0f;
    Image img = src, M(size_t(w) * h), B(src.size());
    g_kernelProgressOffset = 0.25f, g_kernelProgressScale = 0.5f;
    ASSERT_EQ(MP_IterTM_LightShadow(w, h, img.data(), img.data(), 6, 6, p.get(), M.data(), B.data()), 0);
    EXPECT_LE(maxDiff(img, src), 40);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.75f);  // one report at the end of the span
}

// A missing caller buffer: -1 (light and shadow: 0) and nothing written.
TEST_F(IterativeToneMapping, MissingBuffersLeaveDestinationAndRecordAlone)
{
    const int w = 12, h = 10;
    const Image src = testutil::MakeRGB48(w, h, 7);
    Image buf(src.size()), plane(size_t(w) * h);
    struct Case {
        const char* name;
        int32_t expected;
        std::function<int32_t(uint16_t*, uint16_t*, Params*)> run;
    };
    const Case cases[] = {
        {"base without plane", -1,
         [&](uint16_t* s, uint16_t* d, Params* p) {
             return MP_calcPixelTMiterBase(w, h, s, d, 6, 6, p, nullptr, buf.data());
         }},
        {"base without copy", -1,
         [&](uint16_t* s, uint16_t* d, Params* p) {
             return MP_calcPixelTMiterBase(w, h, s, d, 6, 6, p, plane.data(), nullptr);
         }},
        {"Retinex", -1,
         [&](uint16_t* s, uint16_t* d, Params* p) { return MP_IterTM_Retinex(w, h, s, d, 6, 6, p, nullptr); }},
        {"LumRetinex", -1,
         [&](uint16_t* s, uint16_t* d, Params* p) {
             return MP_IterTM_LumRetinex(w, h, s, d, 6, 6, p, buf.data(), nullptr);
         }},
        {"aura", -1,
         [&](uint16_t* s, uint16_t* d, Params* p) {
             return MP_IterTM_GaussAura(2, w, h, s, d, 6, 6, p, nullptr, buf.data());
         }},
        {"local contrast", -1,
         [&](uint16_t* s, uint16_t* d, Params* p) {
             return MP_IterTM_LocalContrast(w, h, s, d, 6, 6, p, nullptr, buf.data(), buf.data());
         }},
        {"light and shadow", 0,
         [&](uint16_t* s, uint16_t* d, Params* p) {
             return MP_IterTM_LightShadow(w, h, s, d, 6, 6, p, plane.data(), nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = baseParams(0.02f, 0.6f);
        p->p[0][0] = 0.3f, p->p[1][0] = 0.8f, p->p[2][0] = 0.2f;
        const Params before = *p;
        Image in = src, dst(src.size(), 4321);
        EXPECT_EQ(c.run(in.data(), dst.data(), p.get()), c.expected);
        EXPECT_EQ(dst, Image(src.size(), 4321));
        EXPECT_EQ(std::memcmp(&before, p.get(), sizeof(Params)), 0);
    }
}

// ---------------------------------------------------------------------------
// The chain, seen through the step recorder
// ---------------------------------------------------------------------------

TEST_F(IterativeToneMapping, DefaultChainRunsBaseAndOneLookStepFourTimes)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    struct Case {
        bool brilliance;
        const char* look;
        float baseWeight;
        std::vector<float> lookCurve;
        std::function<float(float)> lookStrength;
    };
    const Case cases[] = {
        {false, "MP_calcSoftDetailIter", 0.4f, {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f},
         [](float s) { return 0.5f + std::min(0.5f, s / 2.0f); }},
        {true, "MP_calcSoftContrastIter", 0.25f, {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f},
         [](float s) { return 0.5f - std::min(0.5f, 0.1f * s); }},
    };
    for (float strength : {0.501f, 0.9f}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.look << " strength " << strength);
            auto p = baseParams(0.0f, strength);
            p->p[6][0] = 3.0f;  // the operator's own layer row must not reach the steps
            p->p[6][1] = 80.0f;
            addEllipse(*p);
            Recording rec;
            MP_IterTM_SetStepRecorder(record, &rec);
            g_kernelProgressOffset = 0.1f, g_kernelProgressScale = 0.8f;
            Image in = src, dst(src.size(), 0);
            const int32_t r = c.brilliance ? MP_calcPixelTMiterbrillance(w, h, in.data(), dst.data(), 6, 6, p.get())
                                           : MP_calcPixelTMitercontrast(w, h, in.data(), dst.data(), 6, 6, p.get());
            ASSERT_EQ(r, 0);
            ASSERT_EQ(rec.steps.size(), 8u);
            const float s = strength * 0.99f + 0.01f;
            const uint16_t* work = rec.steps[1].source;
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(i);
                const Step& base = rec.steps[2 * i];
                const Step& look = rec.steps[2 * i + 1];
                EXPECT_EQ(base.kernel, "MP_calcPixelTMiterBase");
                EXPECT_EQ(look.kernel, c.look);
                // The first base step reads the source, everything else the working image.
                EXPECT_EQ(base.source, i == 0 ? in.data() : work);
                EXPECT_EQ(look.source, work);
                EXPECT_EQ(ys(*base.copy, 5), std::vector<float>(6, c.baseWeight));
                EXPECT_EQ(base.copy->p[0][0], 0.0f);
                EXPECT_EQ(base.copy->p[1][0], strength);
                EXPECT_EQ(base.copy->p[6][0], 0.0f);
                EXPECT_EQ(base.copy->p[6][1], 100.0f);
                EXPECT_EQ(base.copy->p[7][0], 0.0f);
                EXPECT_FLOAT_EQ(look.copy->p[0][0], 0.75f * float(i + 1));
                EXPECT_FLOAT_EQ(look.copy->p[1][0], c.lookStrength(s));
                EXPECT_EQ(ys(*look.copy, 2), c.lookCurve);
                EXPECT_EQ(look.copy->p[3][0], 0.0f);
                EXPECT_EQ(look.copy->p[3][1], 100.0f);
                EXPECT_EQ(look.copy->p[4][0], 0.0f);
                // Eight equal shares of the span, one per step.
                EXPECT_NEAR(base.progressOffset, 0.1f + 0.2f * float(i), 1e-5f);
                EXPECT_NEAR(look.progressOffset, 0.2f + 0.2f * float(i), 1e-5f);
                EXPECT_FLOAT_EQ(look.progressScale, 0.1f);
            }
            EXPECT_EQ(g_kernelProgressScale, 0.8f);
            EXPECT_NE(work, in.data());
            EXPECT_NE(work, dst.data());
        }
    }
}

// Each optional step joins the round when its setting is set, in the order of
// the chain, with its rows; the picture goes through the real kernels.
TEST_F(IterativeToneMapping, OptionalStepsJoinEveryRoundWithTheirRows)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    const float strength = 0.6f, s = strength * 0.99f + 0.01f;
    const float N = 4.0f;
    struct Case {
        const char* name;
        bool brilliance;
        std::function<void(MP_IterTMSettings&)> set;
        const char* kernel;
        int position;  // index of the step within a round
        std::function<void(const Params&, int)> check;
    };
    const Case cases[] = {
        {"detail", false, [](MP_IterTMSettings& t) { t.detail = 0.6f; }, "MP_calcSoftDetailIter", 1,
         [&](const Params& p, int i) {
             EXPECT_FLOAT_EQ(p.p[0][0], float(i + 1) / N * 3.0f);
             EXPECT_FLOAT_EQ(p.p[1][0], std::min(1.0f, std::sqrt(s) / N) * 0.3f + 0.5f);
             EXPECT_EQ(ys(p, 2), (std::vector<float>{0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f}));
         }},
        {"local contrast", false, [](MP_IterTMSettings& t) { t.localContrast = 0.5f; }, "MP_IterTM_LocalContrast",
         1,
         [&](const Params& p, int i) {
             const float r = float(i) / 3.0f * 0.25f + 0.05f;
             EXPECT_FLOAT_EQ(p.p[0][0], r);
             EXPECT_FLOAT_EQ(p.p[1][0], 0.75f * 0.5f / N + 0.25f);
             // The footprint follows the new radius.
             Params q = p;
             MP_calcKernelWidths(int(r * 500.0f), &q);
             EXPECT_EQ(std::memcmp(q.lx, p.lx, sizeof(p.lx)), 0);
         }},
        {"vibrance", true, [](MP_IterTMSettings& t) { t.vibrance = 0.8f; }, "MP_calcPixelSmartColorVibrance", 1,
         [&](const Params& p, int) {
             EXPECT_FLOAT_EQ(p.p[0][0], (std::pow(1.8f, 1.0f / N) - 1.0f) * 0.5f + 0.5f);
             EXPECT_EQ(ys(p, 1), std::vector<float>(6, 1.0f));
             EXPECT_EQ(p.p[2][1], 100.0f);
         }},
        {"gradation", false, [](MP_IterTMSettings& t) { t.gradation = -0.8f; }, "MP_calcPixelGradationLagrange", 1,
         [&](const Params& p, int) {
             const float b = -0.2f;
             const std::vector<float> lift{0.0f, 0.2f + 0.15f * b, 0.4f + 0.24f * b, 0.6f + 0.26f * b,
                                           0.8f + 0.19f * b, 1.0f};
             const std::vector<float> got = ys(p, 0);
             for (int k = 0; k < 6; ++k) EXPECT_NEAR(got[k], lift[k], 1e-6f);
             EXPECT_EQ(p.p[1][1], 100.0f);
         }},
        {"light and shadow", true,
         [](MP_IterTMSettings& t) { t.lightShadow = 0.4f, t.shadow = 0.8f, t.light = 4.0f; }, "MP_IterTM_LightShadow",
         1,
         [&](const Params& p, int) {
             EXPECT_EQ(p.p[0][0], 1.0f);
             EXPECT_EQ(p.p[1][0], 0.0f);
             EXPECT_FLOAT_EQ(p.p[2][0], 0.5f + 0.5f);  // clamped at 0.5
             EXPECT_FLOAT_EQ(p.p[3][0], (0.4f - 0.2f) / N + 0.5f);
         }},
        {"balance", false, [](MP_IterTMSettings& t) { t.shadowBalance = 0.64f, t.lightBalance = 0.36f; },
         "MP_calcPixelBalanceShadowLight", 1,
         [&](const Params& p, int) {
             EXPECT_FLOAT_EQ(p.p[0][0], std::pow(0.16f, 0.66f));
             EXPECT_FLOAT_EQ(p.p[1][0], std::pow(0.09f, 0.66f));
             EXPECT_EQ(p.p[2][0], 0.0f);
             EXPECT_FLOAT_EQ(p.p[2][1], 80.0f);
         }},
        {"aura, contrast", false, [](MP_IterTMSettings& t) { t.aura = 0.8f; }, "MP_IterTM_GaussAura", 1,
         [&](const Params& p, int i) {
             EXPECT_FLOAT_EQ(p.p[0][0], float(i) / N * 0.1f + 0.1f);
             EXPECT_FLOAT_EQ(p.p[1][0], 0.2f);
             EXPECT_FLOAT_EQ(p.p[2][0], 0.02f);
         }},
        {"aura, brilliance", true, [](MP_IterTMSettings& t) { t.aura = 0.8f; }, "MP_IterTM_GaussAura", 1,
         [&](const Params& p, int i) {
             EXPECT_FLOAT_EQ(p.p[0][0], float(i) / N * 0.15f + 0.1f);
             EXPECT_FLOAT_EQ(p.p[2][0], 0.04f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MP_IterTMSettings set;
        c.set(set);
        MP_IterTM_OverrideSettings(&set);
        auto p = baseParams(0.0f, strength);
        Recording rec;
        MP_IterTM_SetStepRecorder(record, &rec);
        Image dst(src.size(), 0);
        ASSERT_EQ(runOperator(c.brilliance, w, h, src, dst, p.get()), 0);
        ASSERT_EQ(rec.steps.size(), 12u);
        const char* look = c.brilliance ? "MP_calcSoftContrastIter" : "MP_calcSoftDetailIter";
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rec.steps[3 * i].kernel, "MP_calcPixelTMiterBase");
            const Step& step = rec.steps[3 * i + c.position];
            EXPECT_EQ(step.kernel, c.kernel);
            EXPECT_EQ(rec.steps[3 * i + 2].kernel, look);
            c.check(*step.copy, i);
        }
        EXPECT_NE(dst, Image(src.size(), 0));
    }
}

// The Retinex steps as the base step, on the chain's own buffers.
TEST_F(IterativeToneMapping, RetinexBaseModesRunTheirSteps)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    const std::pair<int, const char*> modes[] = {{1, "MP_IterTM_LumRetinex"}, {2, "MP_IterTM_Retinex"}};
    for (const auto& [mode, kernel] : modes) {
        SCOPED_TRACE(kernel);
        auto p = baseParams(0.3f, 0.6f);
        Recording rec;
        MP_IterTM_SetStepRecorder(record, &rec);
        Image in = src, dst(src.size(), 0);
        ASSERT_EQ(MP_calcIterativeTonemapping(w, h, in.data(), dst.data(), 6, 6, p.get(), 0, 1, mode), 0);
        ASSERT_EQ(rec.steps.size(), 8u);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(rec.steps[2 * i].kernel, kernel);
        EXPECT_GT(maxDiff(dst, src), 1000);
        EXPECT_EQ(in, src);
    }
}

TEST_F(IterativeToneMapping, FewerThanOneRoundGivesTheSource)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    MP_IterTMSettings set;
    set.iterations = 0;
    MP_IterTM_OverrideSettings(&set);
    for (bool brilliance : {false, true}) {
        auto p = baseParams(0.0f, 0.7f);
        p->p[5][5] = 0.3f;  // the gradation blend runs: the source over itself
        Recording rec;
        MP_IterTM_SetStepRecorder(record, &rec);
        Image dst(src.size(), 0);
        ASSERT_EQ(runOperator(brilliance, w, h, src, dst, p.get()), 0);
        EXPECT_TRUE(rec.steps.empty());
        EXPECT_EQ(dst, src);
    }
}

TEST_F(IterativeToneMapping, FailingStepEndsTheRunWithDestinationUntouched)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    for (int failAt : {0, 5}) {
        SCOPED_TRACE(failAt);
        auto p = baseParams(0.0f, 0.5f);
        Recording rec;
        rec.failAt = failAt;
        MP_IterTM_SetStepRecorder(record, &rec);
        Image dst(src.size(), 777);
        EXPECT_EQ(runOperator(false, w, h, src, dst, p.get()), -1);
        EXPECT_EQ(rec.steps.size(), size_t(failAt + 1));
        EXPECT_EQ(dst, Image(src.size(), 777));
    }
}

// ---------------------------------------------------------------------------
// Finish
// ---------------------------------------------------------------------------

TEST_F(IterativeToneMapping, GradationBlendMovesTheWorkingImageBackToTheSource)
{
    const int w = 10, h = 8;
    const Image src = testutil::MakeRGB48(w, h, 3);
    const Image work = testutil::MakeRGB48(w, h, 4);
    struct Case {
        float y;      // the constant curve
        float first;  // y of its first point
        std::function<uint16_t(uint16_t, uint16_t)> expected;
    };
    const Case cases[] = {
        {1.0f, 1.0f, [](uint16_t, uint16_t wv) { return wv; }},                       // skipped
        {0.0f, 0.0f, [](uint16_t sv, uint16_t) { return sv; }},                       // all source
        {0.5f, 0.5f, [](uint16_t sv, uint16_t wv) { return uint16_t((wv + sv) / 2); }},  // half and half
        {1.0f, 0.999f, nullptr},                                                      // runs: a change near black
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << " " << c.first);
        auto p = baseParams(0.0f, 0.5f);
        for (int i = 0; i < 6; ++i) p->p[5][2 * i + 1] = c.y;
        p->p[5][1] = c.first;
        Image out = work;
        MP_IterTM_ApplyGradation(w, h, src.data(), out.data(), p.get());
        if (!c.expected) {
            EXPECT_NE(out, work);
            continue;
        }
        for (size_t i = 0; i < out.size(); ++i) ASSERT_NEAR(int(out[i]), int(c.expected(src[i], work[i])), 1) << i;
    }
}

TEST_F(IterativeToneMapping, LayerOpacityBlendsTheWorkingImageOverTheSource)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    auto full = baseParams(0.0f, 0.6f);
    Image whole(src.size(), 0);
    ASSERT_EQ(runOperator(true, w, h, src, whole, full.get()), 0);
    ASSERT_GT(maxDiff(whole, src), 1000);
    auto half = baseParams(0.0f, 0.6f);
    half->p[6][1] = 50.0f;
    Image mixed(src.size(), 0);
    ASSERT_EQ(runOperator(true, w, h, src, mixed, half.get()), 0);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(int(mixed[i]), (int(whole[i]) + int(src[i])) / 2, 2) << i;
}

TEST_F(IterativeToneMapping, PixelsOutsideTheGeometryKeepTheirSource)
{
    int w = 0, h = 0;
    const Image src = photoCrop(&w, &h);
    ASSERT_FALSE(src.empty());
    auto p = baseParams(0.0f, 0.8f);
    addEllipse(*p);
    Image dst(src.size(), 0);
    ASSERT_EQ(runOperator(false, w, h, src, dst, p.get()), 0);
    ASSERT_NE(p->geometry_needed, 0);
    int outside = 0, changedInside = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float o = MP_calcGeometryMethodOpacity(x, y, w, h, 7, p.get());
            for (int c = 0; c < 3; ++c) {
                const size_t i = (size_t(y) * w + x) * 3 + c;
                if (o <= 0.0f) {
                    ++outside;
                    ASSERT_LE(int(src[i]) - int(dst[i]), 1) << x << "," << y;
                    ASSERT_GE(int(src[i]) - int(dst[i]), 0) << x << "," << y;
                } else if (o > 0.99f && std::abs(int(src[i]) - int(dst[i])) > 200) {
                    ++changedInside;
                }
            }
        }
    }
    EXPECT_GT(outside, 0);
    EXPECT_GT(changedInside, 0);
}

// ---------------------------------------------------------------------------
// Dispatcher and a real photo
// ---------------------------------------------------------------------------

TEST_F(IterativeToneMapping, BothOperatorsOnARealPhoto)
{
    const char* path = "/usr/share/backgrounds/mate/nature/Garden.jpg";
    int pw = 0, ph = 0;
    const Image photo = kerneltest::loadPhoto(path, &pw, &ph);
    ASSERT_FALSE(photo.empty()) << path;
    // A quarter-size copy keeps the run short.
    const int w = pw / 4, h = ph / 4;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::memcpy(&src[(size_t(y) * w + x) * 3], &photo[(size_t(y * 4) * pw + x * 4) * 3], 6);
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(kerneltest::savePNG(dir + "/tmiter_source.png", src, w, h));
    for (const char* key : {"MP_calcPixelTMitercontrast", "MP_calcPixelTMiterbrillance"}) {
        SCOPED_TRACE(key);
        ASSERT_NE(MP_FindKernel(key), nullptr);
        ASSERT_NE(MP_FindKernel(key)->run, nullptr);
        auto p = baseParams(0.0f, 0.501f);  // the operators' default sliders
        Image in = src, out(src.size(), 0);
        ASSERT_EQ(MP_FindKernel(key)->run(w, h, in.data(), out.data(), 6, 6, p.get()), 0);
        double mean = 0;
        for (uint16_t v : out) mean += v;
        mean /= double(out.size());
        EXPECT_GT(mean, 0.1 * 65535);
        EXPECT_LT(mean, 0.9 * 65535);
        EXPECT_GT(maxDiff(out, src), 2000);
        EXPECT_TRUE(kerneltest::savePNG(dir + "/tmiter_" + std::string(key).substr(12) + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace tonemap_iter_test
