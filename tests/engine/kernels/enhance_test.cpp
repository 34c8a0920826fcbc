// Local white balance and the edge enhancement kernels against a direct
// double-precision evaluation of their window sums (weights computed, not
// looked up), pictures that must pass unchanged, in place, panorama, opacity
// and a real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/kernels/mp_enhance.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace enhance_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Picture = std::vector<uint16_t>;

enum class Which { Whitebalance, Enhance, Color, Artwork };

Kernel kernelOf(Which k)
{
    switch (k) {
    case Which::Whitebalance: return MP_calcPixelLocalWhitebalance;
    case Which::Enhance: return MP_calcPixelEnhance;
    case Which::Color: return MP_calcPixelColorEnhance;
    default: return MP_calcPixelArtworkEnhance;
    }
}
const char* nameOf(Which k)
{
    switch (k) {
    case Which::Whitebalance: return "LocalWhitebalance";
    case Which::Enhance: return "Enhance";
    case Which::Color: return "ColorEnhance";
    default: return "ArtworkEnhance";
    }
}
int layerRowOf(Which k) { return k == Which::Enhance || k == Which::Color ? 4 : 2; }

Picture randomPicture(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    Picture p(size_t(w) * h * 3);
    // Smooth blocks plus noise: edges, flat parts and every difference sign.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                const int base = ((x / 5 + y / 4 + c) % 3) * 20000 + 5000;
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(base + d(rng) / 8 - 4096, 0, 65535));
            }
    return p;
}

// The record the kernel executor would hand over: luminance weights, loop
// step values and the row half-widths of the executor's radius.
std::unique_ptr<Params> makeParams(Which k, float size, float multiplier = 4.0f)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = multiplier;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = size;
    p->p[layerRowOf(k)][1] = 100.0f;
    const int executorRadius = int(float(int(size * 500.0f)) * 1.0f);
    MP_calcKernelWidths(std::max(1, executorRadius), p.get());
    if (k == Which::Enhance) {
        // Gradation weight 1 over the whole range.
        for (int i = 0; i < 6; ++i) {
            p->p[3][2 * i] = 0.2f * float(i);
            p->p[3][2 * i + 1] = 1.0f;
        }
    }
    return p;
}

// ---- reference --------------------------------------------------------------

struct Window {
    int r, s;
};

Window windowOf(const Params& p)
{
    const int r0 = int(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = std::max(1, p.loopstep + r0 / int(p.cpu_loopstep_mulitplier));
    return {std::clamp(r0 - r0 % s, 1, 500), s};
}

// Calls f(index, dx, dy) for the window of (x, y), straight from the rules:
// the grid from -r (rows) and -lx (columns) in steps of s, points outside
// the picture skipped; in panorama mode rows start at the picture's top
// and columns wrap.
void forWindow(const Params& p, int w, int h, int x, int y, bool panorama,
               const std::function<void(size_t, int, int)>& f)
{
    const Window win = windowOf(p);
    int dy0 = -win.r;
    if (panorama && y - win.r < 0) dy0 = -y;
    for (int dy = dy0; dy <= win.r; dy += win.s) {
        const int yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        const int H = p.lx[500 + dy];
        for (int dx = -H; dx <= H; dx += win.s) {
            int xx = x + dx;
            if (panorama)
                xx = ((xx % w) + w) % w;
            else if (xx < 0 || xx >= w)
                continue;
            f(size_t(yy) * w + xx, dx, dy);
        }
    }
}

std::vector<int> luminance(const Picture& src, const Params& p)
{
    const int lr = int(p.lumr * 16384.0f), lg = int(p.lumg * 16384.0f), lb = int(p.lumb * 16384.0f);
    std::vector<int> L(src.size() / 3);
    for (size_t i = 0; i < L.size(); ++i) L[i] = (src[3 * i] * lr + src[3 * i + 1] * lg + src[3 * i + 2] * lb) >> 14;
    return L;
}

// Signed difference d = L(n) - L(ref) as the tables hold it: a negative d
// reads the value of -d - 1.
double magnitude(int d) { return d >= 0 ? d / 65535.0 : (-d - 1) / 65535.0; }
double closeness(int d) { return 1.0 / (magnitude(d) + 0.001); }
double difference(int d, double e) { return d >= 0 ? -std::pow(magnitude(d), e) : std::pow(magnitude(d), e); }

uint16_t store(double v) { return uint16_t(std::clamp(v, 0.0, 1.0) * 65535.0); }

// mShift moves ArtworkEnhance's truncated mean luminance by whole levels:
// float and double sums may truncate to neighbouring levels.
Picture reference(Which k, const Picture& src, int w, int h, const Params& p, bool panorama, int mShift = 0)
{
    const std::vector<int> L = luminance(src, p);
    const Window win = windowOf(p);
    const double kf = k == Which::Artwork ? 1.0 / (double(win.r) * win.r) : 65535.0 / (2.0 * win.r * win.r);
    auto radial = [&](int dx, int dy) { return std::exp(-std::min(std::floor((dx * dx + dy * dy) * kf), 65535.0) / 65535.0); };
    Picture out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const double c[3] = {src[3 * i] / 65535.0, src[3 * i + 1] / 65535.0, src[3 * i + 2] / 65535.0};
            const int Lc = L[i];
            double e[3] = {c[0], c[1], c[2]};
            const double len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            int samples = 0;
            forWindow(p, w, h, x, y, panorama, [&](size_t, int, int) { ++samples; });
            if (samples == 0 && k != Which::Color) {
                // A window without samples leaves the pixel as it was.
                for (int ch = 0; ch < 3; ++ch) out[3 * i + ch] = src[3 * i + ch];
                continue;
            }
            if (k == Which::Whitebalance) {
                double W = 0, S[3] = {0, 0, 0};
                forWindow(p, w, h, x, y, panorama, [&](size_t n, int dx, int dy) {
                    const double wt = radial(dx, dy) * closeness(L[n] - Lc);
                    W += wt;
                    for (int ch = 0; ch < 3; ++ch) S[ch] += wt * src[3 * n + ch];
                });
                double q[3];
                for (int ch = 0; ch < 3; ++ch) q[ch] = std::pow(std::floor(S[ch] / W) / 65535.0, 2.0);
                const double M = std::max({q[0], q[1], q[2]});
                if (M > 0)
                    for (double& v : q) v /= M;
                const double v = (q[0] + q[1] + q[2]) * 0.33333 + 1.0;
                const double s = p.p[1][0] * 0.45;
                for (int ch = 0; ch < 3; ++ch) e[ch] = ((v - q[ch]) * (v - q[ch]) * s + (1 - s)) * c[ch];
            } else if (k == Which::Enhance) {
                double W = 0, A = 0;
                forWindow(p, w, h, x, y, panorama, [&](size_t n, int dx, int dy) {
                    const double wt = radial(dx, dy) * closeness(L[n] - Lc);
                    W += wt;
                    A += wt * difference(L[n] - Lc, 0.5);
                });
                const double m = A / W;
                const double micro = 1 + 5.0 * m / (len + 0.001), macro = 1 + 1.3 * m;
                const double detail = p.p[1][0], md = p.p[2][0];
                const double F = (micro * md + macro * (1 - md)) * detail + (1 - detail);
                for (double& v : e) v *= F;  // gradation weight 1
            } else if (k == Which::Color) {
                double ref[3] = {p.p[3][2] + 0.001, p.p[3][3] + 0.001, p.p[3][4] + 0.001};
                const double rl = std::sqrt(ref[0] * ref[0] + ref[1] * ref[1] + ref[2] * ref[2]);
                const double q = 1.0 / (len + 0.001);
                const double t =
                    (std::fabs(ref[0] / rl - q * c[0]) + std::fabs(ref[1] / rl - q * c[1]) + std::fabs(ref[2] / rl - q * c[2])) *
                    0.333333;
                const double gate = (std::pow(std::floor((1 - t) * 65535) / 65535.0, 24.0) - 0.1) / 0.9;
                if (gate > 0) {
                    double W = 0.0001, A = 0;
                    const double pw = 1 - p.p[1][0] * 0.5;
                    forWindow(p, w, h, x, y, panorama, [&](size_t n, int dx, int dy) {
                        const double wt = radial(dx, dy) * closeness(L[n] - Lc);
                        W += wt;
                        A += wt * difference(L[n] - Lc, pw);
                    });
                    const double m = A / W, mc = p.p[2][0];
                    const double F = ((m + 1) * (1 - mc) + (1 + 5 * q * m) * mc) * gate + (1 - gate);
                    for (double& v : e) v *= F;
                }
            } else {
                double W1 = 0, A1 = 0;
                forWindow(p, w, h, x, y, panorama, [&](size_t n, int dx, int dy) {
                    const double wt = radial(dx, dy) * closeness(L[n] - Lc);
                    W1 += wt;
                    A1 += wt * L[n];
                });
                const int M = std::clamp(int(A1 / W1) + mShift, 0, 65535);
                const double pw = 0.5 - p.p[1][0] * 0.5 + 0.001;
                double W2 = 0, A2 = 0;
                forWindow(p, w, h, x, y, panorama, [&](size_t n, int dx, int dy) {
                    const double wt = radial(dx, dy) * closeness(L[n] - M);
                    W2 += wt;
                    A2 += wt * difference(L[n] - M, pw);
                });
                for (double& v : e) v *= 1 + A2 / W2;
            }
            for (int ch = 0; ch < 3; ++ch) out[3 * i + ch] = store(e[ch]);
        }
    return out;
}

// ---- fixture --------------------------------------------------------------------

class WindowKernels : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static Picture run(Which k, const Picture& src, int w, int h, Params* p)
    {
        Picture in = src, out(src.size(), 7);
        EXPECT_EQ(kernelOf(k)(w, h, in.data(), out.data(), 6, 6, p), MP_SUCCESS) << nameOf(k);
        EXPECT_EQ(in, src) << nameOf(k) << " wrote its source";
        return out;
    }
};

struct ReferenceCase {
    Which kernel;
    float size;       // p[0][0]
    float multiplier; // cpu_loopstep_mulitplier
    float a, b;       // p[1][0], p[2][0]
    bool panorama;
    int tolerance;
};

TEST_F(WindowKernels, AgreeWithADirectEvaluationOfTheirSums)
{
    const ReferenceCase cases[] = {
        {Which::Enhance, 0.006f, 4.0f, 1.0f, 0.0f, false, 2},   // r = 3, step 1
        {Which::Enhance, 0.02f, 4.0f, 0.7f, 0.6f, false, 2},    // r = 9, step 3
        {Which::Enhance, 0.02f, 4.0f, 0.7f, 0.6f, true, 2},     // panorama: rows from the top, columns wrap
        {Which::Enhance, 0.0f, 4.0f, 1.0f, 1.0f, false, 2},     // r = 1
        {Which::Enhance, 0.03f, 100.0f, 1.0f, 1.0f, false, 2},  // r = 15, step 1, odd widths above r
        {Which::Color, 0.01f, 4.0f, 0.3f, 0.8f, false, 2},
        {Which::Color, 0.02f, 4.0f, 0.9f, 0.2f, true, 2},
        {Which::Whitebalance, 0.006f, 4.0f, 1.0f, 0.0f, false, 2},
        {Which::Whitebalance, 0.02f, 4.0f, 0.6f, 0.0f, true, 2},
        {Which::Whitebalance, 0.004f, 1.0f, 1.0f, 0.0f, false, 2},  // r0 = 2 below the step 3: r = 1
        {Which::Artwork, 0.01f, 4.0f, 0.4f, 0.0f, false, 2},
    };
    const int w = 37, h = 29;
    const Picture src = randomPicture(w, h, 11);
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kernel)) + " size " + std::to_string(c.size) +
                     (c.panorama ? " panorama" : ""));
        auto p = makeParams(c.kernel, c.size, c.multiplier);
        p->p[1][0] = c.a;
        p->p[2][0] = c.kernel == Which::Enhance || c.kernel == Which::Color ? c.b : 0.0f;
        if (c.kernel == Which::Color) {
            // Reference the colour of the picture's middle block, so both gated and
            // open pixels occur.
            p->p[3][2] = 25000.0f / 65535.0f;
            p->p[3][3] = 45000.0f / 65535.0f;
            p->p[3][4] = 5000.0f / 65535.0f;
        }
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Picture got = run(c.kernel, src, w, h, p.get());
        std::vector<Picture> expected = {reference(c.kernel, src, w, h, *p, c.panorama)};
        if (c.kernel == Which::Artwork)
            for (int shift : {-1, 1}) expected.push_back(reference(c.kernel, src, w, h, *p, c.panorama, shift));
        for (size_t i = 0; i < got.size(); ++i) {
            int best = 65535;
            for (const Picture& e : expected) best = std::min(best, std::abs(int(got[i]) - int(e[i])));
            ASSERT_LE(best, c.tolerance) << "pixel " << (i / 3) % w << "," << (i / 3) / w << " channel " << i % 3
                                         << ": " << got[i] << " for " << expected[0][i];
        }
        EXPECT_GT(kerneltest::maxDiff(got, src), 100) << "the kernel left the picture as it was";
    }
}

TEST_F(WindowKernels, NeutralSettingsOnlyPassThroughTheConversion)
{
    struct Case {
        const char* what;
        Which kernel;
        bool uniform;
        std::function<void(Params&)> set;
    };
    const Case cases[] = {
        {"Enhance, uniform picture", Which::Enhance, true, [](Params& p) { p.p[1][0] = 1.0f; p.p[2][0] = 0.5f; }},
        {"Enhance, detail 0", Which::Enhance, false, [](Params& p) { p.p[1][0] = 0.0f; p.p[2][0] = 1.0f; }},
        {"Enhance, gradation 0", Which::Enhance, false,
         [](Params& p) {
             p.p[1][0] = 1.0f;
             for (int i = 0; i < 6; ++i) p.p[3][2 * i + 1] = 0.0f;
         }},
        {"ColorEnhance, uniform picture", Which::Color, true,
         [](Params& p) { p.p[1][0] = 0.5f; p.p[2][0] = 1.0f; p.p[3][2] = 0.5f; p.p[3][3] = 0.5f; p.p[3][4] = 0.5f; }},
        {"ColorEnhance, far reference", Which::Color, false,
         [](Params& p) { p.p[1][0] = 0.5f; p.p[2][0] = 1.0f; p.p[3][2] = 1.0f; p.p[3][3] = 0.0f; p.p[3][4] = 1.0f; }},
        {"LocalWhitebalance, strength 0", Which::Whitebalance, false, [](Params& p) { p.p[1][0] = 0.0f; }},
    };
    const int w = 40, h = 30;
    Picture uniform(size_t(w) * h * 3);
    for (size_t i = 0; i < uniform.size(); ++i) uniform[i] = uint16_t(12345 + 9000 * (i % 3));
    Picture varied = randomPicture(w, h, 5);
    // No pixel near the far reference's magenta direction.
    for (size_t i = 0; i < varied.size(); i += 3) varied[i + 1] = std::max(varied[i + 1], uint16_t(40000));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (float size : {0.0f, 0.02f}) {
            auto p = makeParams(c.kernel, size);
            c.set(*p);
            const Picture& src = c.uniform ? uniform : varied;
            const Picture got = run(c.kernel, src, w, h, p.get());
            for (size_t i = 0; i < src.size(); ++i) {
                ASSERT_LE(got[i], src[i]) << "sample " << i;
                ASSERT_GE(got[i] + 1, src[i]) << "sample " << i;
            }
        }
    }
}

TEST_F(WindowKernels, LocalWhitebalanceOfUniformColours)
{
    // Grey keeps its level (at most one lost); pure red is lowered by
    // (1/3)^2 x s + 1 - s, green and blue stay 0.
    const int w = 24, h = 20;
    for (float strength : {0.0f, 0.3f, 1.0f}) {
        for (const uint16_t level : {uint16_t(0), uint16_t(1000), uint16_t(40000), uint16_t(65535)}) {
            SCOPED_TRACE("strength " + std::to_string(strength) + " level " + std::to_string(level));
            auto p = makeParams(Which::Whitebalance, 0.01f);
            p->p[1][0] = strength;
            const Picture grey(size_t(w) * h * 3, level);
            const Picture g = run(Which::Whitebalance, grey, w, h, p.get());
            for (uint16_t v : g) ASSERT_TRUE(v == level || v + 1 == level) << v;

            Picture red(size_t(w) * h * 3, 0);
            for (size_t i = 0; i < red.size(); i += 3) red[i] = level;
            const Picture r = run(Which::Whitebalance, red, w, h, p.get());
            const double s = strength * 0.45;
            const double expected = (0.33333 * 0.33333 * s + 1 - s) * level;
            for (size_t i = 0; i < r.size(); i += 3) {
                ASSERT_NEAR(r[i], expected, 1.0);
                ASSERT_EQ(r[i + 1], 0);
                ASSERT_EQ(r[i + 2], 0);
            }
        }
    }
}

TEST_F(WindowKernels, PanoramaReachesAcrossTheRightEdge)
{
    // A dark picture with a bright right-most column: only in panorama mode
    // does the window of column 0 see it.
    const int w = 60, h = 12;
    Picture src(size_t(w) * h * 3, 20000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) src[(size_t(y) * w + w - 1) * 3 + c] = 60000;
    for (Which k : {Which::Enhance, Which::Color, Which::Artwork, Which::Whitebalance}) {
        SCOPED_TRACE(nameOf(k));
        auto p = makeParams(k, 0.01f, 100.0f);
        p->p[1][0] = k == Which::Artwork ? 0.0f : 1.0f;
        p->p[2][0] = k == Which::Enhance || k == Which::Color ? 0.5f : 0.0f;
        if (k == Which::Color) p->p[3][2] = p->p[3][3] = p->p[3][4] = 0.5f;
        if (k == Which::Whitebalance)
            for (int y = 0; y < h; ++y) src[(size_t(y) * w + w - 1) * 3] = 0;  // a cyan column
        MP_UI_SetPanoramaMode(0);
        const Picture flat = run(k, src, w, h, p.get());
        MP_UI_SetPanoramaMode(1);
        const Picture wrapped = run(k, src, w, h, p.get());
        const size_t left = size_t(h / 2) * w * 3;
        // ArtworkEnhance's truncated mean may move a uniform picture a little;
        // the others pass it unchanged.
        const int still = k == Which::Artwork ? 100 : 0;
        const int moved = k == Which::Artwork ? 300 : 10;
        EXPECT_LE(std::abs(flat[left] - flat[left + 3 * 20]), still) << "column 0 saw the right edge without panorama";
        EXPECT_GT(std::abs(wrapped[left] - flat[left]), moved) << "column 0 did not see the right edge in panorama mode";
        if (k == Which::Whitebalance) src = Picture(size_t(w) * h * 3, 20000);
    }
}

TEST_F(WindowKernels, InPlaceGivesTheSameBytes)
{
    const int w = 45, h = 33;
    const Picture src = randomPicture(w, h, 3);
    for (Which k : {Which::Whitebalance, Which::Enhance, Which::Color, Which::Artwork}) {
        SCOPED_TRACE(nameOf(k));
        auto p = makeParams(k, 0.03f);
        p->p[1][0] = 0.8f;
        p->p[2][0] = k == Which::Enhance || k == Which::Color ? 0.5f : 0.0f;
        if (k == Which::Color) p->p[3][2] = 0.4f, p->p[3][3] = 0.6f, p->p[3][4] = 0.1f;
        const Picture apart = run(k, src, w, h, p.get());
        Picture inplace = src;
        ASSERT_EQ(kernelOf(k)(w, h, inplace.data(), inplace.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(inplace, apart);
    }
}

TEST_F(WindowKernels, HalfOpacityMixesSourceAndEffect)
{
    const int w = 32, h = 24;
    const Picture src = randomPicture(w, h, 9);
    for (Which k : {Which::Whitebalance, Which::Enhance, Which::Color, Which::Artwork}) {
        SCOPED_TRACE(nameOf(k));
        auto p = makeParams(k, 0.02f);
        p->p[1][0] = 1.0f;
        p->p[2][0] = k == Which::Enhance || k == Which::Color ? 0.5f : 0.0f;
        if (k == Which::Color)
            p->p[3][2] = 25000.0f / 65535.0f, p->p[3][3] = 45000.0f / 65535.0f, p->p[3][4] = 5000.0f / 65535.0f;
        const Picture full = run(k, src, w, h, p.get());
        p->p[layerRowOf(k)][1] = 50.0f;
        const Picture half = run(k, src, w, h, p.get());
        // Opacity mixes before the clamp: only unclamped samples compare.
        for (size_t i = 0; i < src.size(); ++i) {
            if (full[i] == 0 || full[i] == 65535) continue;
            ASSERT_NEAR(half[i], (double(src[i]) + full[i]) / 2.0, 2.0) << "sample " << i;
        }
    }
}

TEST_F(WindowKernels, EnhanceByKeyRaisesLocalContrastOfAPhoto)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 256);
    ASSERT_GT(photo.w, 0);
    auto p = makeParams(Which::Enhance, 0.02f);
    p->p[1][0] = 1.0f;
    p->p[2][0] = 0.3f;
    Picture out(photo.rgb.size());
    Picture in = photo.rgb;
    ASSERT_EQ(MP_calcPixelByName("MP_calcPixelEnhance", photo.w, photo.h, in.data(), out.data(), 6, 6, p.get(), -1,
                                 0.0f, 1.0f),
              MP_SUCCESS);
    // Mean absolute difference of horizontal neighbours: the local contrast.
    auto contrast = [&](const Picture& img) {
        double s = 0;
        for (int y = 0; y < photo.h; ++y)
            for (int x = 1; x < photo.w; ++x)
                s += std::abs(int(img[(size_t(y) * photo.w + x) * 3 + 1]) -
                              int(img[(size_t(y) * photo.w + x - 1) * 3 + 1]));
        return s;
    };
    EXPECT_GT(contrast(out), contrast(photo.rgb) * 1.05);
    kerneltest::savePNG(hdrtest::ScreensDir() + "/kernel_enhance.png", out, photo.w, photo.h);
}

}  // namespace

}  // namespace enhance_test
