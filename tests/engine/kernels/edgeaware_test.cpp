// The edge-aware neighbourhood kernels: a slow double-precision reference
// of the disc walk, the tables and the pixel formulas; closed forms; the
// recover, colour-match and aberration rules; thread, in-place and abort
// behaviour of every key; a noisy real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/imaging/mp_whitevalue.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace edgeaware_test {

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using ParamsPtr = std::unique_ptr<Params>;

// A smooth ramp with noise of +-`noise` per sample and a few hard edges.
Image randomPicture(int w, int h, uint32_t seed, int noise)
{
    Image img(size_t(w) * h * 3);
    uint32_t s = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                const int n = int((s >> 8) % uint32_t(2 * noise + 1)) - noise;
                double v = 9000 + 40000.0 * (x + y * (c + 1)) / (w + 3.0 * h) + n;
                if ((x / 7 + y / 5 + c) % 3 == 0) v += 12000;
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
            }
    return img;
}

void setCurve(float* row, float y0, float y1)
{
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = y0 + (y1 - y0) * 0.2f * float(i);
    }
}

ParamsPtr baseParams(float loopMultiplier = 4.0f)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = loopMultiplier;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    return p;
}

// Layer row: normal method at full opacity.
void plainLayer(Params& p, int row)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}

// ---------------------------------------------------------------------------
// Reference
// ---------------------------------------------------------------------------

struct Ref {
    int w, h;
    const Image& img;
    const Params& p;
    bool pano;
    std::vector<int> L;

    Ref(int w_, int h_, const Image& i, const Params& p_, bool pano_) : w(w_), h(h_), img(i), p(p_), pano(pano_)
    {
        const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
        L.resize(size_t(w) * h);
        for (size_t k = 0; k < L.size(); ++k)
            L[k] = int((unsigned(img[3 * k]) * wr + unsigned(img[3 * k + 1]) * wg + unsigned(img[3 * k + 2]) * wb) >> 14);
    }
    int at(int x, int y) const { return y * w + x; }
    double c(int k, int ch) const { return img[3 * size_t(k) + ch]; }

    // The disc of (x, y): f(dx, dy, sample index).
    template <class F>
    void walk(int x, int y, int r, int step, F&& f) const
    {
        int dy = -r;
        if (y + dy < 0) {
            if (pano)
                dy = -y;
            else
                while (y + dy < 0) dy += step;
        }
        const int dyEnd = y + r >= h - 1 ? h - 1 - y : r;
        for (; dy <= dyEnd; dy += step) {
            const int n = p.lx[500 + dy];
            int dx = -n, dxEnd = n;
            if (!pano) {
                while (x + dx < 0) dx += step;
                if (x + n >= w - 1) dxEnd = w - 1 - x;
            }
            for (; dx <= dxEnd; dx += step) {
                const int xx = pano ? ((x + dx) % w + w) % w : x + dx;
                f(dx, dy, at(xx, y + dy));
            }
        }
    }
};

double radial(int dx, int dy, double k)
{
    const double i = std::min(std::floor(double(dx * dx + dy * dy) * k), 65535.0);
    return std::exp(-i / 65535.0);
}

// A signed-difference table entry: d >= 0 reads f(d), d < 0 reads f(-d - 1).
int mirrored(int d) { return d >= 0 ? d : -d - 1; }

double spline(const float* row, double x)
{
    return MP_cubicSpline(float(x), 0.0f, row[2], row[4], row[6], row[8], row[10], row[1], row[3], row[5], row[7],
                          row[9], row[11], 1);
}

uint16_t trunc16(double v) { return uint16_t(std::clamp(std::floor(v), 0.0, 65535.0)); }

using RefPixel = std::function<void(const Ref&, int x, int y, uint16_t out[3])>;

Image reference(int w, int h, const Image& src, const Params& p, bool pano, const RefPixel& pixel)
{
    const Ref ref(w, h, src, p, pano);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) pixel(ref, x, y, &out[(size_t(y) * w + x) * 3]);
    return out;
}

int sparseStep(const Params& p, int r0) { return p.loopstep + r0 / int(p.cpu_loopstep_mulitplier); }

RefPixel bloomRef(const Params& p, int r)
{
    double tint[3];
    float wr, wg, wb;
    MP_GetWhiteValueFromTemperature(p.p[2][0] * 15500.0f + 1000.0f, &wr, &wg, &wb);
    tint[0] = wr;
    tint[1] = wg;
    tint[2] = wb;
    const double s = p.p[1][0] * 0.5, k = 65535.0 / (double(r) * r);
    const int step = sparseStep(p, r);
    return [=](const Ref& R, int x, int y, uint16_t out[3]) {
        double W = 0, S = 0;
        R.walk(x, y, r, step, [&](int dx, int dy, int n) {
            const double wt = radial(dx, dy, k);
            W += wt;
            S += wt * R.L[n];
        });
        const int i = R.at(x, y);
        const double A = S / W / 65535.0, L = R.L[i] / 65535.0, q = std::sqrt(L);
        const double v = 1.0 + (tint[0] + tint[1] + tint[2]) * 0.33333;
        const double G = spline(R.p.p[3], L);
        for (int ch = 0; ch < 3; ++ch) {
            const double o = R.c(i, ch) / 65535.0;
            const double glow = A * (o * q / (L + 0.001) + (1 - q)) * (v - tint[ch]);
            const double e = (1.7 * glow * glow * s + (1 - s) * o) * G + o * (1 - G);
            out[ch] = trunc16(std::min(e, 1.0) * 65535.0);
        }
    };
}

RefPixel bandingRef(const Params& p, int r)
{
    const double s = p.p[1][0], k = 65535.0 / (2.0 * r * r);
    const int step = sparseStep(p, r);
    return [=](const Ref& R, int x, int y, uint16_t out[3]) {
        const int i = R.at(x, y), L0 = R.L[i];
        double W = 0, S[3] = {0, 0, 0}, SD = 0;
        R.walk(x, y, r, step, [&](int dx, int dy, int n) {
            const int d = std::abs(L0 - R.L[n]);
            const double wt = radial(dx, dy, k) / (d / 65535.0 + 0.01);
            W += wt;
            SD += wt * d;
            for (int ch = 0; ch < 3; ++ch) S[ch] += wt * R.c(n, ch);
        });
        const double D = std::min(SD / W * 32.0, 65535.0);
        const double t = std::pow(std::floor(D) / 65535.0, 0.05 + 1.45 * s);
        const double Gv = spline(R.p.p[2], L0 / 65535.0);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = trunc16(R.c(i, ch) * (1 - Gv + Gv * t) + S[ch] / W * (1 - t) * Gv);
    };
}

RefPixel deNoiseColorRef(const Params& p, int r, int step)
{
    const double s = p.p[1][0], k = 65535.0 / (2.0 * r * r);
    return [=](const Ref& R, int x, int y, uint16_t out[3]) {
        const int i = R.at(x, y), L0 = R.L[i];
        double W = 0, S[3] = {0, 0, 0};
        R.walk(x, y, r, step, [&](int dx, int dy, int n) {
            const double wt = radial(dx, dy, k) / (mirrored(R.L[n] - L0) / 65535.0 + 0.001);
            W += wt;
            for (int ch = 0; ch < 3; ++ch) S[ch] += wt * R.c(n, ch);
        });
        const double Lm = (R.p.lumr * S[0] + R.p.lumg * S[1] + R.p.lumb * S[2]) / W;
        const double Gv = spline(R.p.p[2], L0 / 65535.0);
        for (int ch = 0; ch < 3; ++ch)
            out[ch] = trunc16(std::min(R.c(i, ch) * (1 - Gv + (1 - s) * Gv) + Gv * s * L0 / (Lm + 0.001) * S[ch] / W,
                                       65535.0));
    };
}

RefPixel flattenRef(const Params& p, int r)
{
    const double s = p.p[1][0];
    const int step = sparseStep(p, r);
    return [=](const Ref& R, int x, int y, uint16_t out[3]) {
        const int i = R.at(x, y), L0 = R.L[i];
        double N = 0, SL = 0, SD = 0;
        R.walk(x, y, r, step, [&](int, int, int n) {
            N += 1;
            SL += R.L[n];
            SD += std::abs(L0 - R.L[n]);
        });
        const double D = std::min(SD / N * 16.0, 65535.0);
        const double t = std::pow(std::floor(D) / 65535.0, 0.01 + 1.49 * s);
        const double A = (SL / N / 65535.0) / (L0 / 65535.0 + 0.001);
        const double Gv = spline(R.p.p[2], L0 / 65535.0);
        const double v = (A * (1 - t) + t) * Gv + (1 - Gv);
        for (int ch = 0; ch < 3; ++ch) out[ch] = trunc16(std::min(R.c(i, ch) * v, 65535.0));
    };
}

RefPixel imageSmoothRef(const Params& p, int r)
{
    const double e = (p.p[1][0] * 0.999 + 0.001) * 2.0, k = 65535.0 / (2.0 * r * r);
    const int step = sparseStep(p, r);
    return [=](const Ref& R, int x, int y, uint16_t out[3]) {
        const int i = R.at(x, y), L0 = R.L[i];
        double W = 0, P = 0, Q[3] = {0, 0, 0};
        R.walk(x, y, r, step, [&](int dx, int dy, int n) {
            const int d = mirrored(R.L[n] - L0);
            const double wt = radial(dx, dy, k) / (d / 65535.0 + 0.05);
            W += wt;
            P += wt * std::pow(d / 65535.0, e);
            for (int ch = 0; ch < 3; ++ch) Q[ch] += wt * R.c(n, ch);
        });
        const double M = P / W, c = spline(R.p.p[2], L0 / 65535.0);
        for (int ch = 0; ch < 3; ++ch) out[ch] = trunc16(R.c(i, ch) * ((1 - c) + c * M) + c * (1 - M) * Q[ch] / W);
    };
}

RefPixel aberrationRef(const Params& p, int kr)
{
    const double power = p.p[1][0] * 20.0, k = 65535.0 / (double(kr) * kr);
    return [=](const Ref& R, int x, int y, uint16_t out[3]) {
        const int i = R.at(x, y), L0 = R.L[i];
        double W = 0, D = 0;
        R.walk(x, y, kr, 1, [&](int dx, int dy, int n) {
            const double wt = radial(dx, dy, k) / (mirrored(R.L[n] - L0) / 65535.0 + 0.05);
            W += wt;
            for (int ch = 0; ch < 3; ++ch) D += wt * std::fabs(R.c(i, ch) - R.c(n, ch));
        });
        const double q = std::clamp((D * 0.3333 / 65535.0 / W - 0.02) * power, 0.0, 1.0);
        for (int ch = 0; ch < 3; ++ch) out[ch] = trunc16(R.c(i, ch) * (1 - q) + L0 * q);
    };
}

// The kernel truncates d x 65535 in single precision: right at an integer
// the double reference may land one entry lower or higher, and one entry of
// this steep table is worth several levels. `bias` moves the index either way.
RefPixel colorContrastRef(const Params& p, int r, double bias)
{
    const double kk = (p.p[1][0] - 0.25) * 8.0, g = 65535.0 / (2.0 * r * r);
    const int step = sparseStep(p, r);
    auto T2 = [kk](int i) { return kk * std::pow(i / 65535.0, i * 4.0 / 65535.0 + 1.0); };
    return [=](const Ref& R, int x, int y, uint16_t out[3]) {
        const int i = R.at(x, y), L0 = R.L[i];
        double W = 0, S[3] = {0, 0, 0};
        R.walk(x, y, r, step, [&](int dx, int dy, int n) {
            const double wt = radial(dx, dy, g) / (mirrored(R.L[n] - L0) / 65535.0 + 0.01);
            W += wt;
            for (int ch = 0; ch < 3; ++ch) S[ch] += wt * R.c(n, ch);
        });
        const double L0n = L0 / 65535.0, Sg = spline(R.p.p[2], L0n);
        for (int ch = 0; ch < 3; ++ch) {
            const double on = R.c(i, ch) / 65535.0, m = S[ch] / W / 65535.0, d = on - m;
            double a = m * (kk / 7) + (1 - kk / 7) * L0n;
            a += d < 0 ? -T2(std::max(0, int(-d * 65535.0 + bias))) : T2(std::max(0, int(d * 65535.0 + bias)));
            const double ev = std::clamp(a * on / (L0n + 0.001), 0.0, 1.0);
            out[ch] = trunc16((65535.0 - 65535.0 * Sg) * on + ev * 65535.0 * Sg);
        }
    };
}

class EdgeAware : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetPanoramaMode(0);
    }
    void TearDown() override
    {
        MP_SetProgressSink(nullptr);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAbort(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
        MP_InitValues(4);
    }
};

Image run(Kernel k, int w, int h, const Image& src, Params& p)
{
    Image in = src, out(src.size(), 0);
    EXPECT_EQ(k(w, h, in.data(), out.data(), 6, 6, &p), MP_SUCCESS);
    return out;
}

TEST_F(EdgeAware, PlainWorkersAgreeWithTheDoublePrecisionReference)
{
    struct Case {
        const char* name;
        Kernel kernel;
        int radius;  // pixels
        std::function<RefPixel(Params&, int, double)> setup;  // fills the record, returns the reference
    };
    auto radiusSlider = [](Params& p, int r, float scale) {
        p.p[0][0] = float(r) / scale + 1e-5f;
        MP_calcKernelWidths(r, &p);
    };
    const Case cases[] = {
        {"ImageBloom", MP_calcPixelImageBloom, 0,
         [&](Params& p, int r, [[maybe_unused]] double bias) {
             radiusSlider(p, r, 500.0f);
             p.p[1][0] = 0.8f;
             p.p[2][0] = 0.35f;
             setCurve(p.p[3], 0.2f, 1.0f);
             plainLayer(p, 4);
             return bloomRef(p, r);
         }},
        {"DeNoiseBanding", MP_calcPixelDeNoiseBanding, 0,
         [&](Params& p, int r, [[maybe_unused]] double bias) {
             radiusSlider(p, r, 500.0f);
             p.p[1][0] = 0.7f;
             setCurve(p.p[2], 0.3f, 1.0f);
             plainLayer(p, 3);
             return bandingRef(p, r);
         }},
        {"DeNoiseColor", MP_calcPixelDeNoiseColor, 0,
         [&](Params& p, int r, [[maybe_unused]] double bias) {
             // The radius comes in steps of 4 (step 4), or 1 (step 1).
             const int rr = r < 4 ? 1 : 4;
             p.p[0][0] = rr == 1 ? 0.05f : 4.0f * 3.0f / 50.0f + 1e-5f;
             MP_calcKernelWidths(rr, &p);
             p.p[1][0] = 0.9f;
             setCurve(p.p[2], 1.0f, 0.4f);
             plainLayer(p, 3);
             return deNoiseColorRef(p, rr, rr == 1 ? 1 : 4);
         }},
        {"DeNoiseFlatten", MP_calcPixelDeNoiseFlatten, 0,
         [&](Params& p, int r, [[maybe_unused]] double bias) {
             radiusSlider(p, r, 50.0f);
             p.p[1][0] = 0.4f;
             setCurve(p.p[2], 1.0f, 1.0f);
             plainLayer(p, 3);
             return flattenRef(p, r);
         }},
        {"ImageSmooth", MP_calcPixelImageSmooth, 0,
         [&](Params& p, int r, [[maybe_unused]] double bias) {
             radiusSlider(p, r, 500.0f);
             p.p[1][0] = 0.6f;
             setCurve(p.p[2], 0.5f, 1.0f);
             plainLayer(p, 3);
             return imageSmoothRef(p, r);
         }},
        {"ChromaticAberration", MP_calcPixelChromaticAberration, 0,
         [&](Params& p, int r, [[maybe_unused]] double bias) {
             radiusSlider(p, r, 30.0f);
             p.p[1][0] = 0.3f;
             plainLayer(p, 2);
             return aberrationRef(p, r);
         }},
        {"ColorContrast", MP_calcPixelColorContrast, 0,
         [&](Params& p, int r, [[maybe_unused]] double bias) {
             radiusSlider(p, r, 500.0f);
             p.p[1][0] = 0.6f;
             setCurve(p.p[2], 0.4f, 1.0f);
             plainLayer(p, 3);
             return colorContrastRef(p, r, bias);
         }},
    };
    const int w = 32, h = 32;
    for (const Case& c : cases)
        for (const int r : {1, 3, 6})
            for (const int pano : {0, 1}) {
                SCOPED_TRACE(std::string(c.name) + " r " + std::to_string(r) + (pano ? " panorama" : ""));
                const Image src = randomPicture(w, h, 11u + r, 2500);
                auto p = baseParams(1000.0f);  // loop step 1
                const RefPixel lower = c.setup(*p, r, -0.05), upper = c.setup(*p, r, 0.05);
                MP_UI_SetPanoramaMode(pano);
                const Image got = run(c.kernel, w, h, src, *p);
                const Image a = reference(w, h, src, *p, pano != 0, lower);
                const Image b = reference(w, h, src, *p, pano != 0, upper);
                int worst = 0;
                size_t where = 0;
                for (size_t i = 0; i < got.size(); ++i) {
                    const int d = std::min(std::abs(got[i] - a[i]), std::abs(got[i] - b[i]));
                    if (d > worst) worst = d, where = i;
                }
                EXPECT_LE(worst, 2) << "pixel " << where / 3 % w << "," << where / 3 / w << " channel " << where % 3
                                    << " got " << got[where] << " want " << a[where] << " or " << b[where] << " src "
                                    << src[where - where % 3] << "," << src[where - where % 3 + 1] << ","
                                    << src[where - where % 3 + 2];
                EXPECT_NE(got, src);
            }
}

TEST_F(EdgeAware, PanoramaColumnsWrapAndRowsDoNot)
{
    // A bright right edge column: in panorama mode the left column gathers
    // it; the bright bottom row never reaches the top row.
    const int w = 24, h = 16;
    Image src(size_t(w) * h * 3, 8000);
    for (int y = 0; y < h; ++y)
        for (int c = 0; c < 3; ++c) src[(size_t(y) * w + w - 1) * 3 + c] = 60000;
    for (int x = 0; x < w; ++x)
        for (int c = 0; c < 3; ++c) src[(size_t(h - 1) * w + x) * 3 + c] = 60000;
    auto p = baseParams(1000.0f);
    p->p[0][0] = 3.0f / 500.0f + 1e-5f;
    MP_calcKernelWidths(3, p.get());
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.35f;
    setCurve(p->p[3], 1.0f, 1.0f);
    plainLayer(*p, 4);
    auto at = [&](const Image& img, int x, int y) { return img[(size_t(y) * w + x) * 3 + 1]; };
    const Image flat = run(MP_calcPixelImageBloom, w, h, src, *p);
    MP_UI_SetPanoramaMode(1);
    const Image pano = run(MP_calcPixelImageBloom, w, h, src, *p);
    EXPECT_GT(at(pano, 0, 5), at(flat, 0, 5) + 100);
    EXPECT_EQ(at(pano, 12, 0), at(flat, 12, 0));
    EXPECT_EQ(at(pano, 12, 5), at(flat, 12, 5));
}

TEST_F(EdgeAware, ClosedForms)
{
    const int w = 20, h = 14;
    struct Case {
        const char* name;
        Kernel kernel;
        Image src;
        std::function<void(Params&)> setup;
        std::function<double(const Image& src, size_t i)> expected;  // per sample
    };
    const Image uniform(size_t(w) * h * 3, 23456);
    Image grey01(size_t(w) * h * 3);
    for (size_t i = 0; i < grey01.size(); ++i) grey01[i] = 6554;  // luminance 0.1
    const Image textured = randomPicture(w, h, 5, 6000);
    auto same = [](const Image& s, size_t i) { return double(s[i]); };
    auto common = [](Params& p, int layerRow) {
        p.p[0][0] = 0.01f;
        MP_calcKernelWidths(5, &p);
        setCurve(p.p[2], 1.0f, 1.0f);
        plainLayer(p, layerRow);
    };
    const Case cases[] = {
        {"ImageSmooth on a uniform picture", MP_calcPixelImageSmooth, uniform,
         [&](Params& p) {
             common(p, 3);
             p.p[1][0] = 0.5f;
         },
         same},
        {"DeNoiseBanding on a uniform picture", MP_calcPixelDeNoiseBanding, uniform,
         [&](Params& p) {
             common(p, 3);
             p.p[1][0] = 0.5f;
         },
         same},
        {"DeNoiseFlatten on an even area of luminance 0.1", MP_calcPixelDeNoiseFlatten, grey01,
         [&](Params& p) {
             common(p, 3);
             p.p[0][0] = 0.06f;
             p.p[1][0] = 0.5f;
         },
         [](const Image& s, size_t i) {
             const double L = ((6554u * 4898u + 6554u * 9617u + 6554u * 1867u) >> 14) / 65535.0;
             return s[i] * (L / (L + 0.001));
         }},
        {"VeilingGlare at strength 0", MP_calcPixelVeilingGlare, textured,
         [&](Params& p) {
             common(p, 3);
             p.p[1][0] = 0.0f;
         },
         same},
        {"LocalContour at 0.5", MP_calcPixelLocalContour, textured,
         [&](Params& p) {
             common(p, 3);
             p.p[1][0] = 0.5f;
         },
         same},
        {"ColorContrast at 0.25", MP_calcPixelColorContrast, textured,
         [&](Params& p) {
             common(p, 3);
             p.p[1][0] = 0.25f;
         },
         [](const Image& s, size_t i) {
             const size_t px = i / 3 * 3;
             const unsigned L = (s[px] * 4898u + s[px + 1] * 9617u + s[px + 2] * 1867u) >> 14;
             const double L0n = L / 65535.0;
             return s[i] * L0n / (L0n + 0.001);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = baseParams();
        c.setup(*p);
        const Image got = run(c.kernel, w, h, c.src, *p);
        double worst = 0;
        for (size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::fabs(got[i] - c.expected(c.src, i)));
        EXPECT_LE(worst, 1.0);
    }
}

TEST_F(EdgeAware, ColorCloudsGiveAnEvenAreaItsLocalMeanColourAtThePixelsLuminance)
{
    // Two colours of exactly the same 14-bit luminance in a checkerboard.
    const int w = 16, h = 12;
    const uint16_t a[3] = {30000, 20000, 40000};
    uint16_t b[3] = {20000, 0, 0};
    auto p = baseParams(1000.0f);
    const int wr = int(p->lumr * 16384), wg = int(p->lumg * 16384), wb = int(p->lumb * 16384);
    const unsigned La = (a[0] * unsigned(wr) + a[1] * unsigned(wg) + a[2] * unsigned(wb)) >> 14;
    // A green-blue pair with red 20000 and the same luminance.
    bool found = false;
    for (int g = 0; g < 65536 && !found; ++g) {
        const int64_t rest = int64_t(La) * 16384 - 20000LL * wr - int64_t(g) * wg;
        const int64_t bl = rest <= 0 ? 0 : (rest + wb - 1) / wb;
        if (bl > 65535) continue;
        const unsigned L = unsigned((20000LL * wr + int64_t(g) * wg + bl * wb) >> 14);
        if (L == La) {
            b[1] = uint16_t(g);
            b[2] = uint16_t(bl);
            found = true;
        }
    }
    ASSERT_TRUE(found);
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = ((x + y) % 2 ? a : b)[c];
    p->p[0][0] = 2.0f / 500.0f + 1e-5f;
    MP_calcKernelWidths(2, p.get());
    p->p[1][0] = 0.7f;
    setCurve(p->p[2], 1.0f, 1.0f);
    plainLayer(*p, 3);
    const Image got = run(MP_calcPixelColorClouds, w, h, src, *p);
    const Ref ref(w, h, src, *p, false);
    const double k = 65535.0 / (2.0 * 2 * 2);
    double worst = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double W = 0, M[3] = {0, 0, 0};
            ref.walk(x, y, 2, 1, [&](int dx, int dy, int n) {
                W += radial(dx, dy, k);
                for (int c = 0; c < 3; ++c) M[c] += radial(dx, dy, k) * ref.c(n, c);
            });
            const double lm = (p->lumr * M[0] + p->lumg * M[1] + p->lumb * M[2]) / W + 0.001;
            for (int c = 0; c < 3; ++c)
                worst = std::max(worst, std::fabs(got[(size_t(y) * w + x) * 3 + c] - M[c] / W * La / lm));
        }
    EXPECT_LE(worst, 2.0);
}

TEST_F(EdgeAware, ChromaticAberrationThresholdStrengthAndRadius)
{
    const int w = 24, h = 18;
    auto params = [](float radius, float sharpness) {
        auto p = baseParams();
        p->p[0][0] = radius;
        p->p[1][0] = sharpness;
        plainLayer(*p, 2);
        MP_calcKernelWidths(std::max(1, int(radius * 30.0f)), p.get());
        return p;
    };
    // Channel differences of at most 1000 (mean difference below 0.02).
    Image quiet(size_t(w) * h * 3);
    uint32_t seed = 3;
    for (size_t i = 0; i < quiet.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        quiet[i] = uint16_t(20000 + 9000 * (i % 3) + int(seed >> 16) % 1001 - 500);
    }
    {
        auto p = params(0.1f, 1.0f);
        EXPECT_EQ(run(MP_calcPixelChromaticAberration, w, h, quiet, *p), quiet) << "below the threshold";
    }
    const Image busy = randomPicture(w, h, 4, 20000);
    {
        auto p = params(0.1f, 0.0f);
        EXPECT_EQ(run(MP_calcPixelChromaticAberration, w, h, busy, *p), busy) << "strength 0";
    }
    {
        // Magenta and green columns: every neighbourhood differs by far more
        // than 0.07, so every pixel turns to its luminance.
        Image fringe(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                uint16_t* px = &fringe[(size_t(y) * w + x) * 3];
                px[0] = px[2] = x % 2 ? 60000 : 2000;
                px[1] = x % 2 ? 2000 : 60000;
            }
        auto p = params(0.1f, 1.0f);
        const Image got = run(MP_calcPixelChromaticAberration, w, h, fringe, *p);
        for (size_t i = 0; i < got.size(); i += 3) {
            const unsigned L =
                (fringe[i] * unsigned(p->lumr * 16384) + fringe[i + 1] * unsigned(p->lumg * 16384) +
                 fringe[i + 2] * unsigned(p->lumb * 16384)) >> 14;
            for (int c = 0; c < 3; ++c) ASSERT_NEAR(got[i + c], L, 1) << "pixel " << i / 3;
        }
    }
    {
        // "Radius" 0 is radius 1.
        auto p0 = params(0.0f, 0.6f), p1 = params(1.0f / 30.0f + 1e-5f, 0.6f), p2 = params(2.0f / 30.0f + 1e-5f, 0.6f);
        MP_calcKernelWidths(1, p0.get());
        const Image r0 = run(MP_calcPixelChromaticAberration, w, h, busy, *p0);
        EXPECT_EQ(r0, run(MP_calcPixelChromaticAberration, w, h, busy, *p1));
        EXPECT_NE(r0, run(MP_calcPixelChromaticAberration, w, h, busy, *p2));
        EXPECT_NE(r0, busy);
    }
}

ParamsPtr recoverParams(float radius, float strength)
{
    auto p = baseParams();
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    setCurve(p->p[2], 1.0f, 1.0f);
    plainLayer(*p, 3);
    MP_calcKernelWidths(std::max(1, int(radius * 50.0f)), p.get());
    return p;
}

TEST_F(EdgeAware, DeNoiseRecoverBringsBackTheUnprocessedLuminance)
{
    const int w = 30, h = 22;
    const Image original = randomPicture(w, h, 9, 9000);
    // The current picture: the original smoothed by the bilateral kernel.
    auto sp = baseParams();
    sp->p[0][0] = 3.0f / 500.0f;
    sp->p[1][0] = 1.0f;
    setCurve(sp->p[2], 1.0f, 1.0f);
    plainLayer(*sp, 3);
    MP_calcKernelWidths(3, sp.get());
    const Image current = run(MP_calcPixelImageSmooth, w, h, original, *sp);

    auto lumError = [&](const Image& img) {
        double e = 0;
        for (size_t i = 0; i < img.size(); i += 3)
            e += std::fabs(0.299 * (img[i] - original[i]) + 0.587 * (img[i + 1] - original[i + 1]) +
                           0.114 * (img[i + 2] - original[i + 2]));
        return e;
    };
    for (const int pano : {0, 1}) {
        SCOPED_TRACE(pano);
        MP_UI_SetPanoramaMode(pano);
        {
            // Source and destination one picture: nothing to recover.
            auto p = recoverParams(0.16f, 1.0f);
            Image same = current;
            ASSERT_EQ(MP_calcPixelDeNoiseRecover(w, h, same.data(), same.data(), 6, 6, p.get()), MP_SUCCESS);
            EXPECT_LE(kerneltest::maxDiff(same, current), 1);
        }
        auto p = recoverParams(0.16f, 1.0f);
        Image src = original, dst = current;
        ASSERT_EQ(MP_calcPixelDeNoiseRecover(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(src, original);
        EXPECT_LT(lumError(dst), lumError(current) * 0.97);
    }
    {
        // r = 1 samples the row above only: outside panorama mode the first
        // row has no sample and keeps its current value, without NaN.
        MP_UI_SetPanoramaMode(0);
        auto p = recoverParams(0.0f, 1.0f);
        MP_calcKernelWidths(1, p.get());
        Image src = original, dst = current;
        ASSERT_EQ(MP_calcPixelDeNoiseRecover(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        for (int x = 0; x < w * 3; ++x) ASSERT_NEAR(dst[x], current[x], 1) << x;
        EXPECT_NE(dst, current) << "rows below the first one have samples";
    }
}

ParamsPtr smoothParams(float r0, float g0, float b0)
{
    auto p = baseParams();
    p->p[0][0] = 4.0f / 500.0f + 1e-5f;
    p->p[1][0] = 0.7f;
    p->p[2][2] = r0;
    p->p[2][3] = g0;
    p->p[2][4] = b0;
    plainLayer(*p, 3);
    MP_calcKernelWidths(4, p.get());
    return p;
}

TEST_F(EdgeAware, ColourSelectiveSmoothing)
{
    const int w = 28, h = 20;
    // Greyish noise, so that a neutral target matches and smooths.
    Image src(size_t(w) * h * 3);
    uint32_t s = 77;
    for (size_t i = 0; i < src.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        src[i] = uint16_t(30000 + int(s >> 20) % 2000);
    }
    auto black = smoothParams(0.0f, 0.0f, 0.0f), grey = smoothParams(0.5f, 0.5f, 0.5f),
         red = smoothParams(1.0f, 0.0f, 0.0f);
    const Image byBlack = run(MP_calcPixelColorSmooth, w, h, src, *black);
    EXPECT_LE(kerneltest::maxDiff(byBlack, run(MP_calcPixelColorSmooth, w, h, src, *grey)), 1);
    EXPECT_NE(byBlack, src);
    EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelColorSmooth, w, h, src, *red), src), 1) << "a far colour";
    // The keys differ only in how the plain worker rounds the match index.
    EXPECT_LE(kerneltest::maxDiff(byBlack, run(MP_calcPixelSkySmooth, w, h, src, *black)), 1);
}

TEST_F(EdgeAware, SignedTablesMirrorNegativeDifferences)
{
    // d < 0 reads the entry of |d| - 1: one unit darker weighs like equal.
    auto p = baseParams();
    const TaskFuncParams t = mp_colorunit::MakeTemplate(p.get());
    mp_colorunit::TablePass(MP_MT_FillInvDiffLUT2, t, 3);
    mp_colorunit::TablePass(MP_MT_FillInvDiffLUT, t, 5);
    for (const int d : {0, 1, 7, 65535}) {
        EXPECT_EQ(MP_SharedFloatLUT2[65536 - 1 - d], MP_SharedFloatLUT2[65536 + d]) << d;
        EXPECT_EQ(MP_SharedFloatLUT[65536 - 1 - d], MP_SharedFloatLUT[65536 + d]) << d;
    }
    EXPECT_FLOAT_EQ(MP_SharedFloatLUT2[65536], 20.0f);
    EXPECT_FLOAT_EQ(MP_SharedFloatLUT2[65536 - 1], 20.0f);
    EXPECT_LT(MP_SharedFloatLUT2[65536 + 1], 20.0f);
}

// ---------------------------------------------------------------------------
// Every key
// ---------------------------------------------------------------------------

struct Key {
    const char* name;
    Kernel run;
    std::function<ParamsPtr()> params;
};

ParamsPtr keyParams(float p0, int lxRadius, int layerRow, float p1)
{
    auto p = baseParams();
    p->p[0][0] = p0;
    p->p[1][0] = p1;
    setCurve(p->p[2], 0.5f, 1.0f);
    setCurve(p->p[3], 0.4f, 1.0f);
    plainLayer(*p, layerRow);
    MP_calcKernelWidths(lxRadius, p.get());
    return p;
}

const Key kKeys[] = {
    {"ImageBloom", MP_calcPixelImageBloom,
     [] {
         auto p = keyParams(6.0f / 500.0f, 6, 4, 0.8f);
         p->p[2][0] = 0.3f;
         return p;
     }},
    {"DeNoiseBanding", MP_calcPixelDeNoiseBanding, [] { return keyParams(5.0f / 500.0f, 5, 3, 0.5f); }},
    {"DeNoiseColor", MP_calcPixelDeNoiseColor, [] { return keyParams(0.5f, 8, 3, 1.0f); }},
    {"DeNoiseFlatten", MP_calcPixelDeNoiseFlatten, [] { return keyParams(0.1f, 5, 3, 0.5f); }},
    {"DeNoiseRecover", MP_calcPixelDeNoiseRecover, [] { return keyParams(0.16f, 8, 3, 1.0f); }},
    {"ColorSmooth", MP_calcPixelColorSmooth,
     [] {
         auto p = keyParams(5.0f / 500.0f, 5, 3, 0.6f);
         p->p[2][2] = 0.6f;
         p->p[2][3] = 0.5f;
         p->p[2][4] = 0.5f;
         return p;
     }},
    {"SkySmooth", MP_calcPixelSkySmooth,
     [] {
         auto p = keyParams(5.0f / 500.0f, 5, 3, 0.6f);
         p->p[2][2] = 0.5f;
         p->p[2][3] = 0.5f;
         p->p[2][4] = 0.6f;
         return p;
     }},
    {"ImageSmooth", MP_calcPixelImageSmooth, [] { return keyParams(5.0f / 500.0f, 5, 3, 0.5f); }},
    {"ChannelSmooth", MP_calcPixelChannelSmooth,
     [] {
         auto p = keyParams(5.0f / 500.0f, 5, 4, 0.9f);
         p->p[2][0] = 0.3f;
         p->p[3][0] = 1.0f;
         return p;
     }},
    {"ChromaticAberration", MP_calcPixelChromaticAberration, [] { return keyParams(0.1f, 3, 2, 0.7f); }},
    {"VeilingGlare", MP_calcPixelVeilingGlare, [] { return keyParams(5.0f / 500.0f, 5, 3, 0.6f); }},
    {"LocalContour", MP_calcPixelLocalContour, [] { return keyParams(5.0f / 500.0f, 5, 3, 0.8f); }},
    {"ColorContrast", MP_calcPixelColorContrast, [] { return keyParams(5.0f / 500.0f, 5, 3, 0.6f); }},
    {"ColorClouds", MP_calcPixelColorClouds, [] { return keyParams(5.0f / 500.0f, 5, 3, 0.5f); }},
};

// DeNoiseRecover needs a current picture that differs from the source.
bool needsCurrent(const Key& k) { return k.run == MP_calcPixelDeNoiseRecover; }

Image currentOf(const Image& src)
{
    Image cur = src;
    for (size_t i = 0; i < cur.size(); ++i) cur[i] = uint16_t((cur[i] + cur[i - i % 9]) / 2);
    return cur;
}

TEST_F(EdgeAware, EveryKeyGivesTheSameBytesForAnyThreadCountInPlaceOrApart)
{
    const int w = 61, h = 45;
    const Image src = randomPicture(w, h, 17, 4000);
    const Image cur = currentOf(src);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        Image first;
        for (const int threads : {1, 3, 8}) {
            MP_InitValues(threads);
            for (const bool inPlace : {false, true}) {
                if (inPlace && needsCurrent(key)) continue;
                auto p = key.params();
                Image in = src, out = needsCurrent(key) ? cur : Image(src.size(), 0);
                uint16_t* dst = inPlace ? in.data() : out.data();
                ASSERT_EQ(key.run(w, h, in.data(), dst, 6, 6, p.get()), MP_SUCCESS);
                const Image result(dst, dst + src.size());
                if (first.empty())
                    first = result;
                else
                    ASSERT_EQ(result, first) << threads << " threads" << (inPlace ? " in place" : "");
            }
        }
        EXPECT_NE(first, needsCurrent(key) ? cur : src);

        // Through the dispatcher by its key.
        MP_InitValues(4);
        auto p = key.params();
        Image in = src, out = needsCurrent(key) ? cur : Image(src.size(), 0);
        ASSERT_EQ(MP_calcPixelByName((std::string("MP_calcPixel") + key.name).c_str(), w, h, in.data(), out.data(), 6,
                                     6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(out, first);
    }
}

TEST_F(EdgeAware, TheFullWorkerAtNearlyFullOpacityMatchesThePlainOne)
{
    const int w = 33, h = 27;
    const Image src = randomPicture(w, h, 31, 4000);
    const Image cur = currentOf(src);
    for (const int pano : {0, 1})
        for (const Key& key : kKeys) {
            SCOPED_TRACE(std::string(key.name) + (pano ? " panorama" : ""));
            MP_UI_SetPanoramaMode(pano);
            auto plain = key.params();
            auto full = key.params();
            const int layerRow = key.run == MP_calcPixelChromaticAberration ? 2
                                 : (key.run == MP_calcPixelImageBloom || key.run == MP_calcPixelChannelSmooth)
                                     ? 4
                                     : 3;
            full->p[layerRow][1] = 99.99f;
            // The full workers of these keys differ from the plain ones by
            // design: the centre luminance from the float colour (Banding), the
            // 0.001 added on the 0..1 scale instead of the 16-bit one; Flatten
            // also takes its centre luminance from the float colour.
            const bool apart = key.run == MP_calcPixelDeNoiseBanding || key.run == MP_calcPixelDeNoiseColor ||
                               key.run == MP_calcPixelColorClouds;
            const bool floatCentre = key.run == MP_calcPixelDeNoiseFlatten;
            Image a = needsCurrent(key) ? cur : Image(src.size()), b = a, in = src;
            ASSERT_EQ(key.run(w, h, in.data(), a.data(), 6, 6, plain.get()), MP_SUCCESS);
            ASSERT_EQ(key.run(w, h, in.data(), b.data(), 6, 6, full.get()), MP_SUCCESS);
            EXPECT_LE(kerneltest::maxDiff(a, b), apart ? 120 : floatCentre ? 8 : 3);
        }
}

TEST_F(EdgeAware, KernelPropertiesOfTheKeys)
{
    struct Row {
        const char* key;
        int spline, geometry, cpuOnly, original;
    };
    const Row rows[] = {
        {"MP_calcPixelImageBloom", 3, 5, 1, 0},          {"MP_calcPixelDeNoiseBanding", 2, 4, 0, 0},
        {"MP_calcPixelDeNoiseColor", 2, 4, 1, 0},        {"MP_calcPixelDeNoiseFlatten", 2, 4, 1, 0},
        {"MP_calcPixelDeNoiseRecover", 2, 4, 1, 1},      {"MP_calcPixelColorSmooth", -1, 4, 1, 0},
        {"MP_calcPixelSkySmooth", -1, 4, 1, 0},          {"MP_calcPixelImageSmooth", 2, 4, 1, 0},
        {"MP_calcPixelChannelSmooth", -1, 5, 1, 0},      {"MP_calcPixelChromaticAberration", -1, 3, 0, 0},
        {"MP_calcPixelVeilingGlare", 2, 4, 1, 0},        {"MP_calcPixelLocalContour", 2, 4, 1, 0},
        {"MP_calcPixelColorContrast", 2, 4, 1, 0},       {"MP_calcPixelColorClouds", 2, 4, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        EXPECT_EQ(MP_getSplineParamRow(r.key), r.spline);
        EXPECT_EQ(MP_getGeometryParamRow(r.key), r.geometry);
        EXPECT_EQ(MP_isCPUKernel(r.key), r.cpuOnly);
        EXPECT_EQ(MP_needsOriginalImage(r.key), r.original);
    }
}

TEST_F(EdgeAware, LargestRadiusAtUnitMultiplierFourStaysInsideTheTables)
{
    // r0 = 2000: the radius becomes at most 500 and lx is limited to 500.
    const int w = 37, h = 23;
    const Image src = randomPicture(w, h, 41, 3000);
    const Image cur = currentOf(src);
    for (const int pano : {0, 1})
        for (const Key& key : kKeys) {
            SCOPED_TRACE(std::string(key.name) + (pano ? " panorama" : ""));
            MP_UI_SetPanoramaMode(pano);
            auto p = key.params();
            p->p[0][0] = 1.0f;
            p->unit_kernel_multiplier = 4.0f;
            p->cpu_loopstep_mulitplier = 17.5f;
            MP_calcKernelWidths(2000, p.get());
            Image in = src, out = needsCurrent(key) ? cur : Image(src.size());
            ASSERT_EQ(key.run(w, h, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        }
}

TEST_F(EdgeAware, AnAbortLeavesRowsEitherFinishedOrUntouched)
{
    static float at = 0.0f;
    static const MP_ProgressSink sink{[](int32_t, float f) {
                                          if (f >= at) MP_UI_SetAbort(1);
                                      },
                                      nullptr};
    const int w = 40, h = 600;
    const Image src = randomPicture(w, h, 23, 4000);
    const Image before(src.size(), 777);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        MP_InitValues(1);
        auto p = key.params();
        Image full = needsCurrent(key) ? currentOf(src) : Image(src.size());
        Image in = src;
        const Image start = needsCurrent(key) ? full : before;
        ASSERT_EQ(key.run(w, h, in.data(), full.data(), 6, 6, p.get()), MP_SUCCESS);
        at = 0.5f;
        MP_SetProgressSink(&sink);
        g_kernelProgressStep = 0;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
        p = key.params();
        Image dst = start;
        EXPECT_EQ(key.run(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        MP_SetProgressSink(nullptr);
        EXPECT_EQ(MP_UI_GetAbort(), 1);
        MP_UI_SetAbort(0);
        int finished = 0;
        for (int y = 0; y < h; ++y) {
            const size_t a = size_t(y) * w * 3, b = a + size_t(w) * 3;
            const bool untouched = std::equal(dst.begin() + a, dst.begin() + b, start.begin() + a);
            const bool done = std::equal(dst.begin() + a, dst.begin() + b, full.begin() + a);
            ASSERT_TRUE(untouched || done) << "row " << y;
            finished += done && !untouched;
        }
        EXPECT_GT(finished, 0);
        EXPECT_LT(finished, h);
    }
}

TEST_F(EdgeAware, MissingArgumentsAndTheScratchBlock)
{
    const int w = 8, h = 6;
    Image src = randomPicture(w, h, 2, 100), dst(src.size(), 5);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        auto p = key.params();
        EXPECT_EQ(key.run(w, h, nullptr, dst.data(), 6, 6, p.get()), MP_ZEROPOINTER);
        EXPECT_EQ(key.run(w, h, src.data(), dst.data(), 6, 6, nullptr), MP_ZEROPOINTER);
        EXPECT_EQ(key.run(0, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(src.size()) * 2));
        ASSERT_NE(scratch, nullptr);
        EXPECT_EQ(key.run(w, h, scratch, dst.data(), 6, 6, p.get()), MP_INVALIDPARAMETER);
        EXPECT_EQ(dst, Image(src.size(), 5));
    }
}

// ---------------------------------------------------------------------------
// A real photo
// ---------------------------------------------------------------------------

double psnr(const Image& a, const Image& b)
{
    double se = 0;
    for (size_t i = 0; i < a.size(); ++i) se += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return 10.0 * std::log10(65535.0 * 65535.0 / (se / double(a.size())));
}

TEST_F(EdgeAware, ARealNoisyPhotoIsCleanerAfterBandingAndColourDeNoise)
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int w = 0, h = 0;
    const Image clean = kerneltest::loadPhoto(path, &w, &h);
    ASSERT_FALSE(clean.empty()) << path;
    Image noisy = clean;
    uint32_t s = 4242;
    for (size_t i = 0; i < noisy.size(); ++i) {
        s = s * 1664525u + 1013904223u;
        noisy[i] = uint16_t(std::clamp(int(noisy[i]) + int(s >> 20) % 5001 - 2500, 0, 65535));
    }
    const double before = psnr(noisy, clean);
    auto banding = keyParams(3.0f / 500.0f, 3, 3, 0.5f);
    setCurve(banding->p[2], 1.0f, 1.0f);
    const Image b = run(MP_calcPixelDeNoiseBanding, w, h, noisy, *banding);
    auto colour = keyParams(0.2f, 1, 3, 1.0f);  // radius 1: the 3 x 3 neighbourhood
    setCurve(colour->p[2], 1.0f, 1.0f);
    const Image c = run(MP_calcPixelDeNoiseColor, w, h, noisy, *colour);
    const double afterBanding = psnr(b, clean), afterColour = psnr(c, clean);
    std::printf("PSNR noisy %.2f dB, DeNoiseBanding %.2f dB, DeNoiseColor %.2f dB\n", before, afterBanding,
                afterColour);
    EXPECT_GT(afterBanding, before + 0.5);
    EXPECT_GT(afterColour, before + 0.5);

    const std::string dir = testutil::SourceDir() + "/build/screens/";
    std::filesystem::create_directories(dir);
    auto bloom = keyParams(12.0f / 500.0f, 12, 4, 0.9f);
    bloom->p[2][0] = 0.2f;
    setCurve(bloom->p[3], 0.3f, 1.0f);
    EXPECT_TRUE(kerneltest::savePNG(dir + "edgeaware_bloom.png", run(MP_calcPixelImageBloom, w, h, clean, *bloom),
                                    w, h));
    auto smooth = keyParams(8.0f / 500.0f, 8, 3, 0.4f);
    setCurve(smooth->p[2], 1.0f, 1.0f);
    EXPECT_TRUE(kerneltest::savePNG(dir + "edgeaware_imagesmooth.png",
                                    run(MP_calcPixelImageSmooth, w, h, noisy, *smooth), w, h));
    EXPECT_TRUE(kerneltest::savePNG(dir + "edgeaware_noisy.png", noisy, w, h));
    EXPECT_TRUE(kerneltest::savePNG(dir + "edgeaware_denoisebanding.png", b, w, h));
    EXPECT_TRUE(kerneltest::savePNG(dir + "edgeaware_denoisecolor.png", c, w, h));
}

}  // namespace

}  // namespace edgeaware_test
