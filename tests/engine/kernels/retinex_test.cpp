// Multi-scale Retinex: the recursive Gaussian's moments, scale and size
// rules, both drivers against a slow scalar reference, and the two Retinex
// tone-mapping operators (blend, layer, geometry, threads, memory failure,
// dispatcher, a real photo).
#include <gtest/gtest.h>

#include <FreeImage.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/imaging/mp_freeimage.h"
#include "engine/kernels/mp_retinex.h"
#include "engine/kernels/mp_tonemap.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace retinex_test {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPlainAllocator = false;
#else
constexpr bool kPlainAllocator = true;
#endif

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// ---------------------------------------------------------------------------
// Slow scalar reference, single precision, in the order of the algorithm.
// ---------------------------------------------------------------------------
struct RefCoeffs {
    float B, b0, b1, b2, b3;
};

RefCoeffs refCoeffs(float sigma)
{
    float q = 0.1147705f;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.96330f;
    else if (sigma >= 0.5f)
        q = float(3.97156 - 4.14554 * std::sqrt(double(1.0f - 0.26891f * sigma)));
    RefCoeffs c;
    c.b0 = 1.57825f + 2.44413f * q + 1.4281f * q * q + 0.422205f * q * q * q;
    c.b1 = 2.44413f * q + 2.85619f * q * q + 1.26661f * q * q * q;
    c.b2 = -(1.4281f * q * q + 1.26661f * q * q * q);
    c.b3 = 0.422205f * q * q * q;
    c.B = 1.0f - (c.b1 + c.b2 + c.b3) / c.b0;
    return c;
}

// Filters samples line[0], line[step], ... (n of them) in place.
void refLine(float* line, int n, int step, const RefCoeffs& c)
{
    std::vector<float> w(size_t(n) + 3), v(size_t(n) + 3);
    const float inv = 1.0f / c.b0;
    w[0] = w[1] = w[2] = line[0];
    for (int i = 0; i < n; ++i)
        w[i + 3] = c.B * line[size_t(i) * step] + (c.b1 * w[i + 2] + c.b2 * w[i + 1] + c.b3 * w[i]) * inv;
    v[n] = v[n + 1] = v[n + 2] = w[n + 2];
    for (int i = n - 1; i >= 0; --i)
        v[i] = c.B * w[i + 3] + (c.b1 * v[i + 1] + c.b2 * v[i + 2] + c.b3 * v[i + 3]) * inv;
    for (int i = 0; i < n; ++i) line[size_t(i) * step] = v[i];
}

void refBlur(std::vector<float>& plane, int w, int h, const RefCoeffs& c)
{
    for (int y = 0; y < h; ++y) refLine(plane.data() + size_t(y) * w, w, 1, c);
    for (int x = 0; x < w; ++x) refLine(plane.data() + x, h, w, c);
}

struct RefResult {
    Image image;
    std::vector<float> values;  // before the output mapping
    int scales;
    float largest;
};

RefResult refRetinex(bool lum, int w, int h, const Image& src, float k, int quality, const float weights[3])
{
    const int n = std::clamp(quality, 1, 5);
    const int z = std::clamp(int(std::max(w, h) / 20.0), 20, 250);
    std::vector<float> sigma(n);
    for (int i = 0; i < n; ++i) sigma[i] = powf(float(i) / float(std::max(1, n - 1)), 2.0f) * (z * 0.5f) + 2.0f;
    const size_t px = size_t(w) * h;
    std::vector<float> sum(px * 3, 0.0f);
    for (int c = 0; c < (lum ? 1 : 3); ++c) {
        std::vector<float> a(px);
        for (size_t i = 0; i < px; ++i) {
            const uint16_t* s = &src[i * 3];
            a[i] = lum ? (weights[0] * s[0] + weights[1] * s[1] + weights[2] * s[2]) / 256.0f + 1.0f
                       : s[c] / 256.0f + 1.0f;
        }
        for (int i = 0; i < n; ++i) {
            refBlur(a, w, h, refCoeffs(sigma[i]));
            for (size_t p = 0; p < px; ++p) sum[p * 3 + c] += logf(a[p]);
        }
    }
    RefResult r{Image(px * 3), std::vector<float>(px * 3), n, sigma[n - 1]};
    const float weight = 1.0f / float(n);
    const float minimum = 20.0f - 3.0f * k;
    float range = (20.0f + 3.0f * k) - minimum;
    if (range == 0.0f) range = 1.0f;
    for (size_t p = 0; p < px; ++p) {
        const uint16_t* s = &src[p * 3];
        const float L = logf(float(s[0]) + float(s[1]) + float(s[2]) + 3.0f);
        for (int c = 0; c < 3; ++c) {
            const float x = lum ? std::max(s[c] + 1.0f, 8.0f) : s[c] + 1.0f;
            const float S = sum[p * 3 + (lum ? 0 : c)];
            const float v = (logf(128.0f * x) - L) * (logf(x) - weight * S);
            r.values[p * 3 + c] = v;
            r.image[p * 3 + c] = uint16_t(std::clamp((v - minimum) * 65535.0f / range, 0.0f, 65535.0f));
        }
    }
    return r;
}

// Random noise over a gradient, with a dark corner whose samples lie in 0..12.
Image randomPicture(int w, int h, uint32_t seed)
{
    Image img = testutil::MakeRGB48(w, h, seed);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-9000, 9000), dark(0, 12);
    for (auto& v : img) v = uint16_t(std::clamp(int(v) + noise(rng), 0, 65535));
    for (int y = 0; y < h / 3; ++y)
        for (int x = 0; x < w / 4; ++x)
            for (int c = 0; c < 3; ++c) img[(size_t(y) * w + x) * 3 + c] = uint16_t(dark(rng));
    return img;
}

using kerneltest::maxDiff;

// Progress fractions reported under step 0 while a sink is installed.
std::vector<float> g_progress;
const MP_ProgressSink kRecorder{[](int32_t, float f) { g_progress.push_back(f); }, nullptr};

struct Settings {
    float quality = 0.5f;
    float intensity = 0.4f;
    float light = 0.5f;
    float layerType = 0.0f;
    float opacity = 100.0f;
    bool geometry = false;
    float curve[6] = {0.3f, 0.6f, 0.9f, 1.0f, 0.7f, 0.4f};
};

std::unique_ptr<Params> retinexParams(const Settings& s)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->loopstep = 1;
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = s.quality;
    p->p[1][0] = s.intensity;
    p->p[2][0] = s.light;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = s.curve[i];
    }
    p->p[6][0] = s.layerType;
    p->p[6][1] = s.opacity;
    if (s.geometry) {
        const float set[8] = {1.0f, 0.3f, 0.35f, 0.9f, 0.5f, 1.0f, 0.4f, 0.5f};
        std::copy(set, set + 8, p->p[7]);
    }
    return p;
}

struct Operator {
    const char* name;
    Kernel run;
    bool lum;
    float spread(float light) const { return lum ? 1.25f + 2.25f * light : 1.0f + 1.5f * light; }
    float intensity(float v) const { return lum ? powf(v, 0.8f) : v; }
};
const Operator kOperators[] = {
    {"Retinex", MP_calcPixelRetinex, false},
    {"LumRetinex", MP_calcPixelLumRetinex, true},
};

class Retinex : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetLogOutput(0);
        MP_UI_SetAbort(0);
        MP_SetLuminanceWeights(0.299f, 0.587f, 0.114f);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
    }
    void TearDown() override { MP_SetProgressSink(nullptr); }

    static Image runOp(const Operator& op, int w, int h, const Image& src, Params* p, int32_t* result = nullptr)
    {
        Image in = src, out(src.size(), 0);
        const int32_t r = op.run(w, h, in.data(), out.data(), 6, 6, p);
        if (result) *result = r;
        EXPECT_EQ(in, src) << op.name << " changed its source";
        return out;
    }
    static Image runDriver(bool lum, int w, int h, const Image& src, float k, int quality, const Params* p)
    {
        Image out(src.size(), 0);
        const MP_Result r =
            lum ? MP_MT_CalcMultiScaleLumRetinex(src.data(), out.data(), w, h, 3, k, quality, -1, 0.0f, 1.0f, p,
                                                 nullptr)
                : MP_MT_CalcMultiScaleRetinex(src.data(), out.data(), w, h, 3, k, quality, -1, 0.0f, 1.0f);
        EXPECT_EQ(r, MP_SUCCESS);
        return out;
    }
};

// ---------------------------------------------------------------------------

TEST_F(Retinex, RecursiveGaussianImpulseMomentsConstantAndOneSampleLines)
{
    struct Case {
        float sigma;
        double lowVar, highVar;  // variance / sigma^2
    };
    const Case cases[] = {{2.5f, 1.1, 1.3}, {7.0f, 1.1, 1.3}, {30.0f, 1.1, 1.3}};
    const int n = 4001, centre = 2000;
    std::vector<float> fwd(n + 3), bwd(n + 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sigma);
        MP_RecursiveGaussCoeffs g;
        MP_calcRecursiveGaussCoeffs(&g, c.sigma);
        std::vector<float> line(n, 0.0f), out(n);
        line[centre] = 1.0f;
        MP_calcRecursiveGaussLine(line.data(), out.data(), fwd.data(), bwd.data(), n, &g);
        double sum = 0, first = 0;
        for (int i = 0; i < n; ++i) sum += out[i], first += double(out[i]) * (i - centre);
        const double mean = first / sum;
        double var = 0;
        for (int i = 0; i < n; ++i) var += out[i] * (i - centre - mean) * (i - centre - mean);
        var /= sum;
        EXPECT_NEAR(sum, 1.0, 1e-3);
        EXPECT_LT(std::abs(mean), 0.05);
        EXPECT_GT(var / (c.sigma * c.sigma), c.lowVar);
        EXPECT_LT(var / (c.sigma * c.sigma), c.highVar);
    }
    // Constant lines and single samples keep their values at every sigma branch.
    for (const float sigma : {0.2f, 1.0f, 2.0f, 2.5f, 12.0f, 127.0f}) {
        SCOPED_TRACE(sigma);
        MP_RecursiveGaussCoeffs g;
        MP_calcRecursiveGaussCoeffs(&g, sigma);
        EXPECT_NEAR(g.B + (g.b1 + g.b2 + g.b3) / g.b0, 1.0f, 1e-6f);
        std::vector<float> line(300, 37.25f), out(300);
        MP_calcRecursiveGaussLine(line.data(), out.data(), fwd.data(), bwd.data(), 300, &g);
        for (float v : out) EXPECT_NEAR(v, 37.25f, 37.25f * 1e-5f);
        float one = 200.5f, oneOut = 0.0f;
        MP_calcRecursiveGaussLine(&one, &oneOut, fwd.data(), bwd.data(), 1, &g);
        EXPECT_NEAR(oneOut, 200.5f, 200.5f * 1e-5f);
    }
}

TEST_F(Retinex, StridedColumnEqualsTheContiguousLine)
{
    const int w = 7, h = 53;
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> u(1.0f, 257.0f);
    std::vector<float> plane(size_t(w) * h), out(plane.size(), -1.0f), fwd(h + 3), bwd(h + 3);
    for (auto& v : plane) v = u(rng);
    for (const float sigma : {2.0f, 4.5f, 30.0f}) {
        MP_RecursiveGaussCoeffs g;
        MP_calcRecursiveGaussCoeffs(&g, sigma);
        for (int x = 0; x < w; ++x) {
            std::vector<float> col(h), colOut(h);
            for (int y = 0; y < h; ++y) col[y] = plane[size_t(y) * w + x];
            MP_calcRecursiveGaussLine(col.data(), colOut.data(), fwd.data(), bwd.data(), h, &g);
            MP_calcRecursiveGaussLineStrided(plane.data() + x, out.data() + x, fwd.data(), bwd.data(), h, w, &g);
            for (int y = 0; y < h; ++y) ASSERT_EQ(out[size_t(y) * w + x], colOut[y]) << sigma << " " << x << "," << y;
        }
    }
}

TEST_F(Retinex, ScaleTableAndTheDriversScaleCountAndBaseSize)
{
    float s[5] = {-1, -1, -1, -1, -1};
    MP_calcRetinexScales(s, 3, 20);
    EXPECT_FLOAT_EQ(s[0], 2.0f);
    EXPECT_FLOAT_EQ(s[1], 4.5f);
    EXPECT_FLOAT_EQ(s[2], 12.0f);
    MP_calcRetinexScales(s, 1, 250);
    EXPECT_FLOAT_EQ(s[0], 2.0f);
    s[0] = -1;
    MP_calcRetinexScales(s, 0, 20);
    EXPECT_EQ(s[0], -1.0f);

    // The scale count shows as the number of blur-step progress reports (3 per
    // scale, one per scale in the luminance form) and the base size as the last sigma.
    struct Case {
        int quality, w, h;
        int scales;
        float largest;
    };
    const Case cases[] = {
        {-3, 20, 10, 1, 2.0f},  {0, 20, 10, 1, 2.0f},       {3, 399, 2, 3, 12.0f}, {5, 2, 399, 5, 12.0f},
        {6, 1000, 1, 5, 27.0f}, {9, 4999, 1, 5, 126.5f},  {5, 5000, 1, 5, 127.0f}, {5, 1, 9000, 5, 127.0f},
    };
    auto p = retinexParams(Settings{});
    MP_SetProgressSink(&kRecorder);
    for (const Case& c : cases) {
        for (const bool lum : {false, true}) {
            SCOPED_TRACE(std::to_string(c.quality) + " " + std::to_string(c.w) + "x" + std::to_string(c.h) +
                         (lum ? " lum" : ""));
            const Image src = testutil::MakeRGB48(c.w, c.h, 3);
            Image out(src.size());
            g_progress.clear();
            const MP_Result r =
                lum ? MP_MT_CalcMultiScaleLumRetinex(src.data(), out.data(), c.w, c.h, 3, 1.0f, c.quality, 0, 0.1f,
                                                     0.5f, p.get(), nullptr)
                    : MP_MT_CalcMultiScaleRetinex(src.data(), out.data(), c.w, c.h, 3, 1.0f, c.quality, 0, 0.1f,
                                                  0.5f);
            ASSERT_EQ(r, MP_SUCCESS);
            const int steps = (lum ? 1 : 3) * c.scales;
            ASSERT_EQ(int(g_progress.size()), steps + 3);
            for (int i = 0; i < steps; ++i) EXPECT_NEAR(g_progress[i], 0.1f + (i + 1) * 0.35f / steps, 1e-5f);
            EXPECT_NEAR(g_progress[steps], 0.45f, 1e-6f);
            EXPECT_NEAR(g_progress[steps + 1], 0.5f, 1e-6f);
            EXPECT_NEAR(g_progress[steps + 2], 0.55f, 1e-6f);
            EXPECT_FLOAT_EQ(mp_tonemap::MP_TMJob.scales[c.scales - 1], c.largest);
        }
    }
}

TEST_F(Retinex, BothDriversMatchTheScalarReference)
{
    const int w = 40, h = 30;
    float weights[3];
    MP_GetLuminanceWeights(&weights[0], &weights[1], &weights[2]);
    auto p = retinexParams(Settings{});
    struct Case {
        float k;
        int quality;
        int threads;
        uint32_t seed;
    };
    const Case cases[] = {{1.75f, 3, 4, 1}, {2.5f, 5, 1, 2}, {1.0f, 1, 7, 3}, {0.0f, 2, 3, 4}, {4.0f, 4, 64, 5}};
    for (const Case& c : cases) {
        MP_InitValues(c.threads);
        const Image src = randomPicture(w, h, c.seed);
        for (const bool lum : {false, true}) {
            SCOPED_TRACE(std::string(lum ? "lum" : "rgb") + " k " + std::to_string(c.k));
            const RefResult ref = refRetinex(lum, w, h, src, c.k, c.quality, weights);
            const Image out = runDriver(lum, w, h, src, c.k, c.quality, p.get());
            // Without spread one unit of the value spans 65535 steps: float rounding
            // of the logarithms shows as a few steps there.
            EXPECT_LE(maxDiff(out, ref.image), c.k == 0.0f ? 16 : 1);
            if (c.k == 0.0f) {
                // No spread: a step between 20 and 21.
                for (size_t i = 0; i < out.size(); ++i) {
                    if (ref.values[i] <= 19.99f) {
                        EXPECT_EQ(out[i], 0) << i;
                    }
                    if (ref.values[i] >= 21.01f) {
                        EXPECT_EQ(out[i], 65535) << i;
                    }
                }
            }
        }
    }
}

TEST_F(Retinex, QualitySliderGivesOneThreeOrFiveScales)
{
    const int w = 30, h = 20;
    const Image src = randomPicture(w, h, 6);
    MP_SetProgressSink(&kRecorder);
    g_kernelProgressStep = 0;
    for (const Operator& op : kOperators) {
        for (const auto& [slider, scales] : {std::pair{0.0f, 1}, {0.5f, 3}, {1.0f, 5}, {0.26f, 2}}) {
            SCOPED_TRACE(std::string(op.name) + " " + std::to_string(slider));
            Settings s;
            s.quality = slider;
            auto p = retinexParams(s);
            g_progress.clear();
            runOp(op, w, h, src, p.get());
            // Blur steps, 0.7, 0.8, 0.9, then the operator's own 1.0.
            EXPECT_EQ(int(g_progress.size()), (op.lum ? 1 : 3) * scales + 4);
            ASSERT_FALSE(g_progress.empty());
            EXPECT_FLOAT_EQ(g_progress.back(), 1.0f);
        }
    }
}

TEST_F(Retinex, IntensityZeroKeepsTheSourceAndFullSplineGivesThePureRetinex)
{
    const int w = 40, h = 30;
    const Image src = randomPicture(w, h, 7);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Settings zero;
        zero.intensity = 0.0f;
        auto p0 = retinexParams(zero);
        EXPECT_EQ(runOp(op, w, h, src, p0.get()), src);

        Settings full;
        full.intensity = 1.0f;
        full.light = 0.3f;
        std::fill(std::begin(full.curve), std::end(full.curve), 1.0f);
        auto p1 = retinexParams(full);
        const Image pure = runDriver(op.lum, w, h, src, op.spread(0.3f), 3, p1.get());
        EXPECT_EQ(runOp(op, w, h, src, p1.get()), pure);

        // Halfway on the gradation: the mean of source and Retinex.
        Settings half = full;
        std::fill(std::begin(half.curve), std::end(half.curve), 0.5f);
        auto p2 = retinexParams(half);
        const Image mixed = runOp(op, w, h, src, p2.get());
        for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (int(src[i]) + pure[i]) / 2.0, 1.0) << i;
    }
}

TEST_F(Retinex, LayerOpacityAndGeometryMask)
{
    const int w = 40, h = 30;
    const Image src = randomPicture(w, h, 8);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Settings plain;
        auto pp = retinexParams(plain);
        const Image all = runOp(op, w, h, src, pp.get());
        EXPECT_NE(all, src);

        // Layer opacity 50 %: halfway between the source and the full result.
        Settings half = plain;
        half.opacity = 50.0f;
        auto ph = retinexParams(half);
        const Image mixed = runOp(op, w, h, src, ph.get());
        for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (int(src[i]) + all[i]) / 2.0, 1.5) << i;

        Settings masked = plain;
        masked.geometry = true;
        auto pm = retinexParams(masked);
        const Image out = runOp(op, w, h, src, pm.get());
        int none = 0, full = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float o = MP_calcGeometryMethodOpacity(x, y, w, h, 7, pm.get());
                for (int c = 0; c < 3; ++c) {
                    const size_t i = (size_t(y) * w + x) * 3 + c;
                    if (o <= 0.0f) {
                        EXPECT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << x << "," << y;
                    } else if (o >= 1.0f) {
                        EXPECT_NEAR(out[i], all[i], 1) << x << "," << y;
                    }
                }
                none += o <= 0.0f;
                full += o >= 1.0f;
            }
        }
        EXPECT_GT(none, 0);
        EXPECT_GT(full, 0);
    }
}

TEST_F(Retinex, IdenticalBytesAtAnyThreadCountInPlaceAndOnTinyPictures)
{
    struct Size {
        int w, h;
    };
    for (const Size sz : {Size{64, 48}, Size{1, 1}, Size{1, 9}, Size{9, 1}}) {
        const Image src = randomPicture(sz.w, sz.h, 21);
        for (const Operator& op : kOperators) {
            for (const bool layered : {false, true}) {
                SCOPED_TRACE(std::string(op.name) + " " + std::to_string(sz.w) + "x" + std::to_string(sz.h) +
                             (layered ? " layered" : ""));
                Settings s;
                s.layerType = layered ? 3.0f : 0.0f;
                Image first;
                for (const int threads : {1, 3, 8}) {
                    MP_InitValues(threads);
                    auto p = retinexParams(s);
                    int32_t r = -99;
                    const Image out = runOp(op, sz.w, sz.h, src, p.get(), &r);
                    ASSERT_EQ(r, MP_SUCCESS);
                    Image inPlace = src;
                    auto q = retinexParams(s);
                    ASSERT_EQ(op.run(sz.w, sz.h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
                    EXPECT_EQ(inPlace, out) << threads << " threads, in place";
                    if (first.empty())
                        first = out;
                    else
                        EXPECT_EQ(out, first) << threads << " threads";
                }
            }
        }
    }
}

// Address space of this process, from /proc/self/status.
long vmSizeBytes()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmSize:", 0) == 0) return std::atol(line.c_str() + 7) * 1024L;
    return -1;
}

// Under an address-space limit the operator's own buffers fit but the
// driver's accumulator does not: -1, the destination as it was, the progress
// still complete. The driver alone then misses a plane: no write, no progress.
// The limit is set from the process's current size, so the heap must not hold
// free blocks left by earlier tests that malloc could fall back to: the body
// runs in a freshly started copy of this program.
TEST_F(Retinex, DriverThatCannotGetItsBuffersLeavesTheDestinationUntouched)
{
    if (!kPlainAllocator) GTEST_SKIP() << "the sanitizer's allocator ignores the address-space limit";
    const auto check = [this] {
        // Large blocks straight from the system and back, so the limit counts exactly.
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        const int w = 1000, h = 1000;
        const size_t bytes = size_t(w) * h * 6;  // result buffer; accumulator 2x, planes 4 bytes a pixel
        const Image src = randomPicture(w, h, 2);
        for (const Operator& op : kOperators) {
            SCOPED_TRACE(op.name);
            Settings s;
            auto warm = retinexParams(s);
            runOp(op, w, h, src, warm.get());  // geometry and thread memory exist from here on
            Image in = src, dst(src.size(), 777), driverDst(src.size(), 555);
            auto p = retinexParams(s);
            MP_ClearBufferForced();
            const long used = vmSizeBytes();
            ASSERT_GT(used, 0);
            rlimit old{};
            ASSERT_EQ(getrlimit(RLIMIT_AS, &old), 0);
            rlimit limited = old;
            limited.rlim_cur = rlim_t(used) + rlim_t(bytes) * 2 + (3u << 20);
            ASSERT_EQ(setrlimit(RLIMIT_AS, &limited), 0);
            void* probe = std::malloc(bytes * 2);
            const bool fits = probe != nullptr;
            std::free(probe);
            MP_SetProgressSink(&kRecorder);
            g_kernelProgressStep = 0;
            g_progress.clear();
            const int32_t r = op.run(w, h, in.data(), dst.data(), 6, 6, p.get());
            const std::vector<float> operatorProgress = g_progress;
            g_progress.clear();
            const MP_Result driver =
                MP_MT_CalcMultiScaleRetinex(src.data(), driverDst.data(), w, h, 3, 1.0f, 3, 0, 0.0f, 1.0f);
            const bool driverSilent = g_progress.empty();
            setrlimit(RLIMIT_AS, &old);
            MP_SetProgressSink(nullptr);
            MP_ClearBufferForced();
            ASSERT_TRUE(fits);
            EXPECT_EQ(r, -1);
            EXPECT_TRUE(std::all_of(dst.begin(), dst.end(), [](uint16_t v) { return v == 777; }));
            EXPECT_EQ(in, src);
            ASSERT_EQ(operatorProgress.size(), 1u);
            EXPECT_FLOAT_EQ(operatorProgress[0], 1.0f);
            EXPECT_EQ(driver, MP_OUTOFMEMORY);
            EXPECT_TRUE(driverSilent);
            EXPECT_TRUE(std::all_of(driverDst.begin(), driverDst.end(), [](uint16_t v) { return v == 555; }));
        }
    };
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            check();
            std::fflush(stdout);
            std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

TEST_F(Retinex, PictureTooLargeForMemoryIsRefusedUntouched)
{
    if (!kPlainAllocator) GTEST_SKIP() << "the sanitizer's allocator does not return null";
    // Planes of 2^24 x 2^24 pixels lie beyond any address space, so no system
    // grants them (200000 x 100000 needs only tens of GB); only 16 samples exist.
    constexpr int32_t kHuge = 1 << 24;
    Image img(16, 4242);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        auto p = retinexParams(Settings{});
        EXPECT_EQ(op.run(kHuge, kHuge, img.data(), img.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        EXPECT_EQ(img, Image(16, 4242));
    }
    MP_ClearBufferForced();
}

TEST_F(Retinex, DispatcherRunsBothKeys)
{
    const int w = 36, h = 20;
    const Image src = randomPicture(w, h, 31);
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        const std::string name = std::string("MP_calcPixel") + op.name;
        ASSERT_NE(MP_FindKernel(name.c_str()), nullptr);
        EXPECT_EQ(MP_FindKernel(name.c_str())->run, op.run);
        EXPECT_EQ(MP_isTMKernel(name.c_str()), 1);
        auto p = retinexParams(Settings{});
        const Image direct = runOp(op, w, h, src, p.get());
        Image byName(src.size(), 0), in = src;
        auto q = retinexParams(Settings{});
        EXPECT_EQ(MP_calcPixelByName(name.c_str(), w, h, in.data(), byName.data(), 6, 6, q.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(byName, direct);
    }
}

// ---------------------------------------------------------------------------
// A real photo through both operators at their default sliders.
// ---------------------------------------------------------------------------
using kerneltest::loadPhoto;

using kerneltest::savePNG;

TEST_F(Retinex, RealPhotoAtDefaultSliders)
{
    const char* path = "/usr/share/backgrounds/mate/nature/Storm.jpg";
    if (!std::filesystem::exists(path)) path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int w = 0, h = 0;
    const Image photo = loadPhoto(path, &w, &h);
    ASSERT_FALSE(photo.empty()) << path;
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(savePNG(dir + "/retinex_source.png", photo, w, h));
    // The operator definitions' defaults: quality 0.5, intensity 0.30 / 0.35,
    // light compression 0.5, a gradation of 1.
    for (const Operator& op : kOperators) {
        SCOPED_TRACE(op.name);
        Settings s;
        s.intensity = op.lum ? 0.35f : 0.30f;
        std::fill(std::begin(s.curve), std::end(s.curve), 1.0f);
        auto p = retinexParams(s);
        int32_t result = -99;
        const Image out = runOp(op, w, h, photo, p.get(), &result);
        ASSERT_EQ(result, MP_SUCCESS);
        double sum = 0;
        for (uint16_t v : out) sum += v;
        const double mean = sum / double(out.size());
        EXPECT_GT(mean, 0.1 * 65535) << mean;
        EXPECT_LT(mean, 0.9 * 65535) << mean;
        EXPECT_NE(out, photo);
        // The pure Retinex image stays in range and is not flat.
        Settings pure = s;
        pure.intensity = 1.0f;
        auto pp = retinexParams(pure);
        const Image retinex = runOp(op, w, h, photo, pp.get());
        const auto [lo, hi] = std::minmax_element(retinex.begin(), retinex.end());
        EXPECT_GT(int(*hi) - int(*lo), 20000);
        EXPECT_TRUE(savePNG(dir + "/retinex_" + std::string(op.name) + ".png", out, w, h));
        EXPECT_TRUE(savePNG(dir + "/retinex_" + std::string(op.name) + "_pure.png", retinex, w, h));
    }
}

}  // namespace

}  // namespace retinex_test
