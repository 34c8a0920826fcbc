// RGB non-local-means kernels against a plain double-precision reference, the
// de-noise effect on a noisy picture, the blend, geometry and failure paths,
// and the dispatcher keys of the family.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/kernels/mp_nlm_core.h"
#include "engine/kernels/mp_nlm_rgb_denoise.h"
#include "engine/kernels/mp_nlm_rgb_sharpen.h"
#include "engine/kernels/mp_sr_hdsharpen.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace nlm_rgb_test {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHugeAllocationsFail = false;
#else
constexpr bool kHugeAllocationsFail = true;
#endif

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

std::unique_ptr<Params> makeParams(float strength, float quality)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    const float xs[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = xs[i];
        p->p[2][2 * i + 1] = 1.0f;
    }
    p->p[3][0] = 0.0f;
    p->p[3][1] = 100.0f;
    return p;
}

Image randomImage(int w, int h, uint32_t seed, int lo = 0, int hi = 65535)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    Image img(size_t(w) * h * 3);
    for (auto& v : img) v = uint16_t(d(rng));
    return img;
}

// The 16-bit sample after the round trip through the float work copy.
uint16_t passThrough(uint16_t s) { return uint16_t(int32_t(float(s) * MP_NLM_UNIT * 65535.0f)); }

std::vector<float> workCopy(const Image& img)
{
    std::vector<float> w(img.size());
    for (size_t i = 0; i < img.size(); ++i) w[i] = float(img[i]) * MP_NLM_UNIT;
    return w;
}

// Naive non-local mean in double precision: clipped diamond patch, diamond
// search window shrunk so that every candidate's patch lies inside, weight
// exp(-(i / 65535)^2 / h^2) of the truncated scaled distance i.
void refMean(const std::vector<float>& work, int w, int h, int K, int L, double hf, int x, int y, double out[3])
{
    auto P = [&](int px, int py, int ch) { return double(work[(size_t(py) * w + px) * 3 + ch]); };
    const int kxs = std::max(0, x - K) - x, kxe = std::min(w - 1, x + K) - x;
    const int kys = std::max(0, y - K) - y, kye = std::min(h - 1, y + K) - y;
    double sumw = 0.0;
    for (int dy = kys; dy <= kye; ++dy) {
        const int kl = K - std::abs(dy);
        for (int dx = std::max(kxs, -kl); dx <= std::min(kxe, kl); ++dx) sumw += std::exp(-double(dx * dx + dy * dy));
    }
    double sw[3] = {0, 0, 0}, sp[3] = {0, 0, 0};
    const int lys = std::max(0, y + kys - L) - (y + kys), lye = std::min(h - 1, y + kye + L) - (y + kye);
    for (int ly = lys; ly <= lye; ++ly) {
        const int ll = L - std::abs(ly);
        const int lxs = std::max(0, x + kxs - ll) - (x + kxs), lxe = std::min(w - 1, x + kxe + ll) - (x + kxe);
        for (int lx = lxs; lx <= lxe; ++lx) {
            const int X = x + lx, Y = y + ly;
            for (int ch = 0; ch < 3; ++ch) {
                double d = 0.0;
                for (int dy = kys; dy <= kye; ++dy) {
                    const int kl = K - std::abs(dy);
                    for (int dx = std::max(kxs, -kl); dx <= std::min(kxe, kl); ++dx) {
                        const double t = P(X + dx, Y + dy, ch) - P(x + dx, y + dy, ch);
                        d += std::exp(-double(dx * dx + dy * dy)) * t * t;
                    }
                }
                const double idx = std::min(std::floor(d * 65535.0 / sumw), 65535.0) / 65535.0;
                const double wt = std::exp(-idx * idx / (hf * hf));
                sw[ch] += wt;
                sp[ch] += wt * P(X, Y, ch);
            }
        }
    }
    for (int ch = 0; ch < 3; ++ch) out[ch] = sp[ch] / sw[ch];
}

double splineAt(const float* c, const Params& p)
{
    const float lum = (c[1] * p.lumg + c[0] * p.lumr) + c[2] * p.lumb;
    return g_SplineLUT[MP_NLMSplineIndex(lum)];
}

enum class Effect { DeNoise, Sharpen, SRSharpen };

// Reference output of the plain workers (v from the gradation table the
// kernel built).
Image reference(const Image& src, int w, int h, int K, int L, float hf, Effect effect, const Params& p)
{
    const std::vector<float> work = workCopy(src);
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float* c = &work[(size_t(y) * w + x) * 3];
            double nlm[3];
            refMean(work, w, h, K, L, hf, x, y, nlm);
            const double v = splineAt(c, p);
            double m = 0.0;
            if (effect == Effect::SRSharpen) {
                const double s0 = double(c[0]) + c[1] + c[2];
                double var = 0.0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!dx && !dy) continue;
                        const float* n = &work[(size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)) * 3];
                        const double t = ((double(n[0]) + n[1] + n[2]) - s0) * 0.33333;
                        var += t * t;
                    }
                var *= 0.125;
                m = g_EdgePowLUT[int(var * 262143.0) & 0x3FFFF] * v;
            }
            for (int ch = 0; ch < 3; ++ch) {
                double r;
                if (effect == Effect::DeNoise) {
                    r = (v * nlm[ch] + (1.0 - v) * c[ch]) * 65535.0;
                } else if (effect == Effect::Sharpen) {
                    r = std::clamp(v * (2.0 * c[ch] - nlm[ch]) + (1.0 - v) * c[ch], 0.0, 1.0) * 65535.0;
                } else {
                    const double e = (c[ch] - nlm[ch]) * p.p[0][0] + c[ch];
                    r = std::clamp(m * e + (65535.0 - m) * c[ch], 0.0, 65535.0);
                }
                out[(size_t(y) * w + x) * 3 + ch] = uint16_t(int(r));
            }
        }
    return out;
}

int maxDiff(const Image& a, const Image& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

double psnr(const Image& a, const Image& b)
{
    double se = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = (double(a[i]) - double(b[i])) / 65535.0;
        se += d * d;
    }
    return 10.0 * std::log10(1.0 / (se / double(a.size())));
}

class NLMRGB : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        for (int i = 0; i < MP_EDGEPOW_ENTRIES; ++i)
            g_EdgePowLUT[i] = float(std::min(1.0, 2.0 * std::pow(i / 262143.0, 0.2)) * 65535.0);
    }
    void TearDown() override { MP_UI_SetAbort(0); }
};

TEST_F(NLMRGB, QualityGivesPatchAndSearchRadius)
{
    struct Case {
        float quality;
        int hdK, hdL, uhdL, u2hdL;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0.0f, 1, 1, 11, 1},   {0.223f, 2, 3, 13, 11}, {0.12f, 1, 2, 12, 6}, {1.0f, 2, 10, 20, 50},
        {3.0f, 2, 10, 20, 50}, {-1.0f, 1, 1, 11, 0},   {nan, 1, 1, 11, 0},
    };
    for (const Case& c : cases) {
        const int q = MP_NLMQualityIndex(c.quality);
        EXPECT_EQ(MP_NLMKernelRadiusHD(q), c.hdK) << c.quality;
        EXPECT_EQ(MP_NLMSearchRadiusHD(q), c.hdL) << c.quality;
        EXPECT_EQ(MP_NLMKernelRadiusUHD(q), 2) << c.quality;
        EXPECT_EQ(MP_NLMSearchRadiusUHD(q), c.uhdL) << c.quality;
        EXPECT_EQ(MP_NLMSearchRadiusU2HD(c.quality), c.u2hdL) << c.quality;
    }
    EXPECT_FLOAT_EQ(MP_NLMFilterWidth(0.27f, 0.0f, 1.0f), 1e-6f);
    EXPECT_FLOAT_EQ(MP_NLMFilterWidth(0.27f, 0.5f, 1.0f), 1e-6f + 0.0675f);
}

TEST_F(NLMRGB, WeightIndexStaysInsideTheTable)
{
    EXPECT_EQ(MP_NLMWeightIndex(0.0f), 0);
    EXPECT_EQ(MP_NLMWeightIndex(12.9f), 12);
    EXPECT_EQ(MP_NLMWeightIndex(65534.99f), 65534);
    EXPECT_EQ(MP_NLMWeightIndex(65535.0f), 65535);
    EXPECT_EQ(MP_NLMWeightIndex(1e30f), 65535);
    EXPECT_EQ(MP_NLMWeightIndex(std::numeric_limits<float>::infinity()), 65535);
    EXPECT_EQ(MP_NLMWeightIndex(std::numeric_limits<float>::quiet_NaN()), 65535);
    EXPECT_EQ(MP_NLMWeightIndex(-4.0f), 0);
}

struct RefCase {
    const char* name;
    Kernel kernel;
    Effect effect;
    int w, h;
    float strength, quality;
    int K, L;
};

// The "slices" heights are ones where the single-precision end of the last
// slice falls one row short of the picture (4 threads).
TEST_F(NLMRGB, KernelsAgreeWithDoubleReference)
{
    const RefCase cases[] = {
        {"HD q0", MP_calcPixelDeNoiseHD, Effect::DeNoise, 19, 13, 0.7f, 0.0f, 1, 1},
        {"HD q2", MP_calcPixelDeNoiseHD, Effect::DeNoise, 19, 13, 0.7f, 0.223f, 2, 3},
        {"HD q9", MP_calcPixelDeNoiseHD, Effect::DeNoise, 24, 24, 0.5f, 1.0f, 2, 10},
        {"HD column", MP_calcPixelDeNoiseHD, Effect::DeNoise, 1, 17, 0.9f, 0.223f, 2, 3},
        {"HD row", MP_calcPixelDeNoiseHD, Effect::DeNoise, 23, 1, 0.9f, 0.223f, 2, 3},
        {"HD slices", MP_calcPixelDeNoiseHD, Effect::DeNoise, 5, 385, 0.6f, 0.0f, 1, 1},
        {"UHD q0", MP_calcPixelDeNoiseUHD, Effect::DeNoise, 26, 20, 0.4f, 0.0f, 2, 11},
        {"U2HD q0.223", MP_calcPixelDeNoiseU2HD, Effect::DeNoise, 21, 18, 0.6f, 0.223f, 2, 11},
        {"U2HD q1", MP_calcPixelDeNoiseU2HD, Effect::DeNoise, 12, 9, 0.6f, 1.0f, 2, 50},
        {"U2HD slices", MP_calcPixelDeNoiseU2HD, Effect::DeNoise, 4, 203, 0.8f, 0.0f, 2, 1},
        {"Sharpen q0", MP_calcPixelHDSharpen, Effect::Sharpen, 19, 13, 0.7f, 0.0f, 1, 1},
        {"Sharpen q2", MP_calcPixelHDSharpen, Effect::Sharpen, 17, 15, 0.5f, 0.223f, 2, 3},
        {"SR sharpen q0", MP_SR_calcHDSharpen, Effect::SRSharpen, 19, 13, 1.6f, 0.0f, 1, 1},
        {"SR sharpen q1", MP_SR_calcHDSharpen, Effect::SRSharpen, 18, 14, 0.8f, 0.12f, 1, 2},
    };
    for (const RefCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Random values in a narrow range, so that many candidates carry weight.
        const Image src = randomImage(c.w, c.h, 7u + uint32_t(c.w * c.h), 20000, 45000);
        auto p = makeParams(c.strength, c.quality);
        if (c.effect == Effect::SRSharpen) {
            const float pts[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
            std::copy(pts, pts + 12, p->p[2]);
        }
        Image dst(src.size(), 0);
        ASSERT_EQ(c.kernel(c.w, c.h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        const float hf = c.effect == Effect::SRSharpen ? 1e-6f + 0.27f : MP_NLMFilterWidth(0.27f, c.strength, 1.0f);
        const Image ref = reference(src, c.w, c.h, c.K, c.L, hf, c.effect, *p);
        const int diff = maxDiff(dst, ref);
        EXPECT_LE(diff, 2);
        std::printf("%-14s K %d L %2d: largest difference to the reference %d\n", c.name, c.K, c.L, diff);
        EXPECT_NE(dst, src);  // the effect did something

        // In place gives exactly the same picture.
        Image inplace = src;
        auto p2 = makeParams(c.strength, c.quality);
        std::copy(p->p[2], p->p[2] + 12, p2->p[2]);
        ASSERT_EQ(c.kernel(c.w, c.h, inplace.data(), inplace.data(), 6, 6, p2.get()), MP_SUCCESS);
        EXPECT_EQ(inplace, dst);
    }
}

TEST_F(NLMRGB, ZeroSearchRadiusIsTheIdentity)
{
    const int w = 31, h = 22;
    Image src = randomImage(w, h, 3);
    src[0] = 257;  // one of the samples the float copy turns one lower
    auto p = makeParams(1.0f, -0.05f);  // U2HD: L = 0
    ASSERT_EQ(MP_NLMSearchRadiusU2HD(-0.05f), 0);
    Image dst(src.size(), 0);
    ASSERT_EQ(MP_calcPixelDeNoiseU2HD(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) {
        ASSERT_EQ(dst[i], passThrough(src[i])) << i;
        ASSERT_LE(int(src[i]) - int(dst[i]), 1) << i;
    }
    EXPECT_EQ(dst[0], 256);

    // The mean itself returns the pixel unchanged, whatever the patch radius.
    NLMJob job;
    const std::vector<float> work = workCopy(src);
    job.width = w;
    job.height = h;
    job.work = const_cast<float*>(work.data());
    job.L = 0;
    for (int K : {0, 1, 3}) {
        job.K = K;
        MP_NLMBand band;
        MP_NLMInitBand(band, job);
        for (int y : {0, 5, h - 1})
            for (int x : {0, 7, w - 1}) {
                float nlm[3];
                MP_NLMMeanRGB(band, x, y, nlm);
                for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(nlm[ch], work[(size_t(y) * w + x) * 3 + ch]);
            }
    }
}

TEST_F(NLMRGB, DeNoiseRaisesPSNROfNoisyPicture)
{
    const int w = 160, h = 120;
    Image clean(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool block = (x / 40 + y / 30) % 2 == 0;
            const double c[3] = {0.2 + 0.5 * x / w + (block ? 0.15 : 0.0), 0.3 + 0.4 * y / h,
                                 block ? 0.7 : 0.35};
            for (int k = 0; k < 3; ++k) clean[(size_t(y) * w + x) * 3 + k] = uint16_t(std::lround(c[k] * 65535.0));
        }
    std::mt19937 rng(42);
    std::normal_distribution<double> noise(0.0, 0.04 * 65535.0);
    Image noisy = clean;
    for (auto& v : noisy) v = uint16_t(std::clamp(double(v) + noise(rng), 0.0, 65535.0));

    const double before = psnr(noisy, clean);
    struct Case {
        const char* name;
        Kernel kernel;
        float quality;
    };
    for (const Case& c : {Case{"DeNoiseHD", MP_calcPixelDeNoiseHD, 0.223f},
                          Case{"DeNoiseUHD", MP_calcPixelDeNoiseUHD, 0.0f},
                          Case{"DeNoiseU2HD", MP_calcPixelDeNoiseU2HD, 0.223f}}) {
        auto p = makeParams(0.2f, c.quality);
        Image out(noisy.size());
        ASSERT_EQ(c.kernel(w, h, noisy.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        const double after = psnr(out, clean);
        std::printf("%s: PSNR noisy %.2f dB, de-noised %.2f dB\n", c.name, before, after);
        EXPECT_GT(after, before + 3.0) << c.name;
    }
}

TEST_F(NLMRGB, GradationSplineZeroPassesThePictureThrough)
{
    const int w = 20, h = 16;
    const Image src = randomImage(w, h, 11);
    for (Kernel k : {Kernel(MP_calcPixelDeNoiseHD), Kernel(MP_calcPixelHDSharpen), Kernel(MP_SR_calcHDSharpen)}) {
        auto p = makeParams(0.8f, 0.5f);
        for (int i = 0; i < 6; ++i) p->p[2][2 * i + 1] = 0.0f;
        Image dst(src.size(), 0);
        ASSERT_EQ(k(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(dst[i], passThrough(src[i])) << i;
    }
}

TEST_F(NLMRGB, LayerOpacityMixesWithThePixel)
{
    const int w = 22, h = 18;
    const Image src = randomImage(w, h, 5, 10000, 50000);
    // The super-resolution sharpen's blend worker applies no boost: with boost
    // 1 both of its workers compute the same effect.
    for (Kernel k : {Kernel(MP_calcPixelDeNoiseHD), Kernel(MP_calcPixelHDSharpen), Kernel(MP_SR_calcHDSharpen)}) {
        auto full = makeParams(1.0f, 0.223f);
        Image out100(src.size());
        ASSERT_EQ(k(w, h, const_cast<uint16_t*>(src.data()), out100.data(), 6, 6, full.get()), MP_SUCCESS);
        auto half = makeParams(1.0f, 0.223f);
        half->p[3][1] = 50.0f;
        Image out50(src.size());
        ASSERT_EQ(k(w, h, const_cast<uint16_t*>(src.data()), out50.data(), 6, 6, half.get()), MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i) {
            // A sharpened value clamped at full opacity is mixed unclamped at half.
            if (out100[i] == 0 || out100[i] == 65535) continue;
            const double expect = (double(passThrough(src[i])) + double(out100[i])) * 0.5;
            ASSERT_NEAR(double(out50[i]), expect, 1.5) << i;
        }
    }
}

TEST_F(NLMRGB, GeometryMaskLimitsTheEffect)
{
    const int w = 40, h = 40;
    const Image src = randomImage(w, h, 9, 15000, 50000);
    for (Kernel k : {Kernel(MP_calcPixelDeNoiseHD), Kernel(MP_calcPixelHDSharpen), Kernel(MP_SR_calcHDSharpen)}) {
        auto p = makeParams(0.9f, 0.223f);
        // One hard additive ellipse in the middle.
        const float set[8] = {1.0f, 0.15f, 0.15f, 1.0f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(set, set + 8, p->p[4]);
        Image dst(src.size(), 0);
        ASSERT_EQ(k(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_NE(p->geometry_needed, 0);
        for (int y : {0, 3, h - 1})
            for (int x : {0, 2, w - 1})
                for (int ch = 0; ch < 3; ++ch) {
                    const size_t i = (size_t(y) * w + x) * 3 + ch;
                    EXPECT_EQ(dst[i], passThrough(src[i])) << x << "," << y;
                }
        int changed = 0;
        for (int y = 17; y <= 22; ++y)
            for (int x = 17; x <= 22; ++x) {
                const size_t i = (size_t(y) * w + x) * 3;
                changed += dst[i] != passThrough(src[i]);
            }
        EXPECT_GT(changed, 0);
    }
}

TEST_F(NLMRGB, FailuresAndAbortLeaveTheDestination)
{
    Image small(64 * 3, 1234);
    const Image before = small;
    if (kHugeAllocationsFail) {
        for (Kernel k : {Kernel(MP_calcPixelDeNoiseHD), Kernel(MP_calcPixelDeNoiseUHD), Kernel(MP_calcPixelDeNoiseU2HD),
                         Kernel(MP_calcPixelHDSharpen), Kernel(MP_SR_calcHDSharpen)}) {
            auto p = makeParams(0.5f, 0.5f);
            g_SharedLUT[1] = -7.0f;
            EXPECT_EQ(k(1 << 22, 1 << 22, small.data(), small.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
            EXPECT_EQ(small, before);
            EXPECT_EQ(g_SharedLUT[1], -7.0f);  // tables untouched
        }
        MP_ClearBufferForced();
    }

    // With the abort flag set no band runs: the destination keeps its content
    // and the call still succeeds.
    const Image src = randomImage(8, 8, 1);
    Image dst(src.size(), 4321);
    const Image dstBefore = dst;
    MP_UI_SetAbort(1);
    for (Kernel k : {Kernel(MP_calcPixelDeNoiseHD), Kernel(MP_calcPixelHDSharpen), Kernel(MP_SR_calcHDSharpen)}) {
        auto p = makeParams(0.5f, 0.5f);
        EXPECT_EQ(k(8, 8, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(dst, dstBefore);
    }
    MP_UI_SetAbort(0);
}

TEST_F(NLMRGB, FamilyRunsThroughTheDispatcher)
{
    const int w = 16, h = 12;
    const Image src = randomImage(w, h, 21, 20000, 40000);
    struct Key {
        const char* name;
        Kernel direct;
    };
    for (const Key& key : {Key{"MP_calcPixelDeNoiseHD", MP_calcPixelDeNoiseHD},
                           Key{"MP_calcPixelDeNoiseUHD", MP_calcPixelDeNoiseUHD},
                           Key{"MP_calcPixelDeNoiseU2HD", MP_calcPixelDeNoiseU2HD},
                           Key{"MP_calcPixelHDSharpen", MP_calcPixelHDSharpen}}) {
        SCOPED_TRACE(key.name);
        const MP_KernelEntry* e = MP_FindKernel(key.name);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->run, key.direct);
        auto p = makeParams(0.6f, 0.223f);
        Image viaKey(src.size(), 0);
        ASSERT_EQ(MP_calcPixelByName(key.name, w, h, const_cast<uint16_t*>(src.data()), viaKey.data(), 6, 6, p.get(),
                                     -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        auto p2 = makeParams(0.6f, 0.223f);
        Image direct(src.size(), 0);
        ASSERT_EQ(key.direct(w, h, const_cast<uint16_t*>(src.data()), direct.data(), 6, 6, p2.get()), MP_SUCCESS);
        EXPECT_EQ(viaKey, direct);
        EXPECT_NE(viaKey, src);
    }
}

}  // namespace

}  // namespace nlm_rgb_test
