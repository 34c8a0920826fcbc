#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/kernels/mp_detail_luminance.h"
#include "engine/kernels/mp_nlm_core.h"
#include "engine/kernels/mp_nlm_lum.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace nlm_lum_test {

namespace {

using Picture = std::vector<uint16_t>;

std::unique_ptr<Params> makeParams(float strength, float quality, float lr = 0.3333f, float lg = 0.3334f,
                                   float lb = 0.3333f)
{
    auto p = std::make_unique<Params>();
    p->lumr = lr;
    p->lumg = lg;
    p->lumb = lb;
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = strength;
    p->p[1][0] = quality;
    return p;
}

// Six spline points, all at y.
void setSpline(Params& p, int row, float y)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = y;
    }
}

// Layer method 0 at full opacity: the plain workers run.
void setLayer(Params& p, int row, float method = 0.0f, float opacity = 100.0f)
{
    p.p[row][0] = method;
    p.p[row][1] = opacity;
}

Picture randomPicture(int w, int h, unsigned seed, int lo = 0, int hi = 65535)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    Picture pic(size_t(w) * h * 3);
    for (auto& v : pic) v = uint16_t(d(rng));
    return pic;
}

// The 0..1 -> 16-bit round trip of an untouched sample.
uint16_t roundTrip(uint16_t s) { return uint16_t(int32_t(float(s) * MP_NLM_UNIT * 65535.0f)); }

// Straightforward double-precision luminance NLM: clipped diamond patch and
// search window, Gaussian patch weights, truncated table index, one weight
// per candidate for all three channels. Returns the pure non-local mean.
Picture referenceNLM(const Picture& src, int W, int H, int K, int L, double h, const Params& p)
{
    auto at = [&](int x, int y, int c) { return double(src[(size_t(y) * W + x) * 3 + c]) / 65535.0; };
    auto lum = [&](int x, int y) {
        return at(x, y, 1) * double(p.lumg) + at(x, y, 0) * double(p.lumr) + at(x, y, 2) * double(p.lumb);
    };
    auto inPatch = [&](int dx, int dy) {
        if (std::abs(dx) + std::abs(dy) > K) return false;
        if (K == 3 && ((std::abs(dx) == 3 && dy == 0) || (std::abs(dy) == 3 && dx == 0))) return false;
        return true;
    };
    Picture out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int kxs = std::max(0, x - K) - x, kxe = std::min(W - 1, x + K) - x;
            const int kys = std::max(0, y - K) - y, kye = std::min(H - 1, y + K) - y;
            double S = 0.0;
            for (int dy = kys; dy <= kye; ++dy)
                for (int dx = kxs; dx <= kxe; ++dx)
                    if (inPatch(dx, dy)) S += std::exp(-double(dx * dx + dy * dy));
            double wsum = 0.0, sum[3] = {0, 0, 0};
            const int lys = std::max(0, y + kys - L) - (y + kys);
            const int lye = std::min(H - 1, y + kye + L) - (y + kye);
            for (int ly = lys; ly <= lye; ++ly) {
                const int line = L - std::abs(ly);
                const int lxs = std::max(0, x + kxs - line) - (x + kxs);
                const int lxe = std::min(W - 1, x + kxe + line) - (x + kxe);
                for (int lx = lxs; lx <= lxe; ++lx) {
                    double D = 0.0;
                    for (int dy = kys; dy <= kye; ++dy)
                        for (int dx = kxs; dx <= kxe; ++dx) {
                            if (!inPatch(dx, dy)) continue;
                            const double d = lum(x + lx + dx, y + ly + dy) - lum(x + dx, y + dy);
                            D += std::exp(-double(dx * dx + dy * dy)) * d * d;
                        }
                    const double index = std::min(65535.0, std::floor(65535.0 / S * D));
                    const double wt = std::exp(-(index / 65535.0) * (index / 65535.0) / (h * h));
                    wsum += wt;
                    for (int c = 0; c < 3; ++c) sum[c] += wt * at(x + lx, y + ly, c);
                }
            }
            for (int c = 0; c < 3; ++c)
                out[(size_t(y) * W + x) * 3 + c] = uint16_t(int(sum[c] / wsum * 65535.0));
        }
    return out;
}

int maxDifference(const Picture& a, const Picture& b)
{
    int m = 0;
    for (size_t i = 0; i < a.size(); ++i) m = std::max(m, std::abs(int(a[i]) - int(b[i])));
    return m;
}

double psnr(const Picture& a, const Picture& b)
{
    double se = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = (double(a[i]) - double(b[i])) / 65535.0;
        se += d * d;
    }
    return 10.0 * std::log10(1.0 / (se / double(a.size())));
}

class NLMLum : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(4); }
    void TearDown() override { MP_UI_SetAbort(0); }
};

// ---------------------------------------------------------------------------

struct ReferenceCase {
    const char* kernel;
    int K;
    int L;
    float quality;
    int width;
    int height;
};

TEST_F(NLMLum, KernelsAgreeWithDoublePrecisionReference)
{
    // A table index that truncates to the other side in float than in double
    // moves one weight by one table step, well under one 16-bit unit; two
    // units cover that and the float sums.
    const ReferenceCase cases[] = {
        {"MP_calcPixelDeNoiseLumHD", 1, 1, 0.0f, 19, 13},
        {"MP_calcPixelDeNoiseLumHD", 2, 3, 0.223f, 24, 20},
        {"MP_calcPixelDeNoiseLumHD", 2, 10, 1.0f, 30, 26},
        {"MP_calcPixelDeNoiseLumIterHD", 1, 5, 0.45f, 23, 21},
        {"MP_calcPixelDeNoiseLumUHD", 2, 11, 0.0f, 31, 29},
        {"MP_calcPixelDeNoiseLumU2HD", 2, 4, 3.0f / 49.0f, 17, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kernel) + " L=" + std::to_string(c.L));
        auto p = makeParams(0.8f, c.quality);
        const bool iter = std::string(c.kernel).find("Iter") != std::string::npos;
        setSpline(*p, iter ? 3 : 2, 1.0f);
        setLayer(*p, iter ? 4 : 3);
        const Picture src = randomPicture(c.width, c.height, 7u + unsigned(c.L));
        Picture dst(src.size());
        ASSERT_EQ(MP_calcPixelByName(c.kernel, c.width, c.height, const_cast<uint16_t*>(src.data()),
                                     dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        const double h = double(MP_NLMFilterWidth(MP_NLM_LUM_FILTER_CONSTANT, 0.8f, 1.0f));
        const Picture ref = referenceNLM(src, c.width, c.height, c.K, c.L, h, *p);
        EXPECT_LE(maxDifference(dst, ref), 2);
    }
}

TEST_F(NLMLum, RadiusThreeWorkerAgreesWithReference)
{
    const int W = 21, H = 18;
    auto p = makeParams(0.8f, 0.0f);
    setSpline(*p, 2, 1.0f);
    const Picture src = randomPicture(W, H, 99u);
    Picture dst(src.size());
    auto* work = static_cast<float*>(std::malloc(size_t(W) * H * 16));
    ASSERT_NE(work, nullptr);
    MP_NLMLumPass pass;
    pass.K = 3;
    pass.L = 4;
    pass.h = MP_NLMFilterWidth(MP_NLM_LUM_FILTER_CONSTANT, 0.8f, 1.0f);
    EXPECT_EQ(MP_NLMLumRunPass(W, H, src.data(), dst.data(), work, p.get(), pass), MP_SUCCESS);
    std::free(work);
    EXPECT_LE(maxDifference(dst, referenceNLM(src, W, H, 3, 4, double(pass.h), *p)), 2);
}

TEST_F(NLMLum, IdentityCases)
{
    // Without another candidate (L = 0, a 1 x 1 picture) or with a spline of
    // 0 the output is the source through the float round trip.
    // A constant picture averages equal values, exact up to the float sum.
    struct Case {
        const char* what;
        int w, h, K, L;
        float splineY;
        bool constant;
        int tolerance;
    } cases[] = {
        {"L = 0", 16, 12, 2, 0, 1.0f, false, 0},
        {"1 x 1 picture", 1, 1, 1, 5, 1.0f, false, 0},
        {"spline 0", 16, 12, 2, 4, 0.0f, false, 0},
        {"one row of one colour", 9, 1, 1, 3, 1.0f, true, 1},
        {"one colour, radius 3", 13, 11, 3, 6, 1.0f, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = makeParams(1.0f, 0.0f);
        setSpline(*p, 2, c.splineY);
        Picture src = randomPicture(c.w, c.h, 3u);
        if (c.constant) std::fill(src.begin(), src.end(), uint16_t(40000));
        Picture dst(src.size());
        std::vector<float> work(size_t(c.w) * c.h * 4);
        MP_NLMLumPass pass;
        pass.K = c.K;
        pass.L = c.L;
        pass.h = MP_NLMFilterWidth(MP_NLM_LUM_FILTER_CONSTANT, 1.0f, 1.0f);
        EXPECT_EQ(MP_NLMLumRunPass(c.w, c.h, src.data(), dst.data(), work.data(), p.get(), pass), MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(int(dst[i]) - int(roundTrip(src[i]))), c.tolerance) << i;
    }
}

TEST_F(NLMLum, EqualLuminancePatchesOfDifferentColourWeighTheSame)
{
    // Checkerboard of two colours with the same luminance 0.5 under the
    // weights 0.25, 0.5, 0.25. Strength 0 leaves only exact patch matches
    // with weight, so every candidate counts fully: each interior pixel
    // becomes (own colour + 4 x other colour) / 5.
    const int W = 12, H = 10;
    auto p = makeParams(0.0f, 0.0f, 0.25f, 0.5f, 0.25f);  // K = 1, L = 1
    setSpline(*p, 2, 1.0f);
    setLayer(*p, 3);
    const uint16_t A[3] = {52428, 26214, 26214};  // 0.8, 0.4, 0.4
    const uint16_t B[3] = {13107, 39321, 39321};  // 0.2, 0.6, 0.6
    Picture src(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * W + x) * 3 + c] = ((x + y) & 1) ? B[c] : A[c];
    Picture dst(src.size());
    ASSERT_EQ(MP_calcPixelDeNoiseLumHD(W, H, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    for (int y = 2; y < H - 2; ++y)
        for (int x = 2; x < W - 2; ++x)
            for (int c = 0; c < 3; ++c) {
                const uint16_t* own = ((x + y) & 1) ? B : A;
                const uint16_t* other = ((x + y) & 1) ? A : B;
                const double expect = (double(own[c]) + 4.0 * double(other[c])) / 5.0;
                EXPECT_NEAR(double(dst[(size_t(y) * W + x) * 3 + c]), expect, 2.0) << x << "," << y;
            }
}

TEST_F(NLMLum, MaskBlendFixedPoint)
{
    struct Case {
        float gain;
        uint16_t mask, a, b, expect;
    } cases[] = {
        {1.75f, 65535, 10000, 20000, uint16_t(10000 + ((10000 * 28671) >> 14))},  // m = 28671
        {1.75f, 65535, 40000, 60000, 65535},                                      // clamped high
        {1.75f, 65535, 60000, 10000, 0},                                          // clamped low
        {1.0f, 65535, 10000, 20000, uint16_t(10000 + ((10000 * 16383) >> 14))},   // m = 16383
        {1.75f, 0, 12345, 54321, 12345},                                          // mask 0: source
        {1.0f, 32768, 0, 65535, uint16_t((65535 * 8192) >> 14)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        Picture src = {c.a, c.a, c.a}, result = {c.b, c.b, c.b}, dst(3);
        uint16_t mask = c.mask;
        g_NLMJob.width = 1;
        g_NLMJob.src = src.data();
        g_NLMJob.dst = dst.data();
        g_NLMJob.result = result.data();
        g_NLMJob.mask = &mask;
        g_NLMJob.maskGain = c.gain;
        TaskFuncParams t{};
        MP_SetRows(t, 0, 1);
        MP_SetPtr(t, 6, &g_NLMJob);
        MP_MaskBlend16Worker(t);
        for (int ch = 0; ch < 3; ++ch) EXPECT_EQ(dst[ch], c.expect);
    }
    // The gain of the detail kernel at strength 1 puts 28671 behind a full mask.
    EXPECT_EQ((65535 * int32_t(1.75f * 256.0f)) >> 10, 28671);
}

TEST_F(NLMLum, SharpenExampleAndClamp)
{
    // Green carries the luminance and is constant, so every candidate weighs
    // 1 and the mean of red is the plain mean of the five candidates:
    // centre 0.5, neighbours 0.375 -> nlm 0.4 -> 0.5 + 1.2 x 0.1 = 0.62.
    const int W = 5, H = 5;
    Picture src(size_t(W) * H * 3, 0);
    for (int i = 0; i < W * H; ++i) {
        src[size_t(i) * 3 + 0] = 24576;  // 0.375
        src[size_t(i) * 3 + 1] = 32768;
        src[size_t(i) * 3 + 2] = 10000;
    }
    src[(2 * W + 2) * 3 + 0] = 32768;  // 0.5 at the centre
    auto p = makeParams(0.0f, 0.0f, 0.0f, 1.0f, 0.0f);  // K = 1, L = 1
    setSpline(*p, 2, 1.0f);
    setLayer(*p, 3);
    Picture dst(src.size());
    ASSERT_EQ(MP_calcPixelHDLumSharpen(W, H, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    const double c0 = 32768.0 / 65535.0, nlm = (32768.0 + 4.0 * 24576.0) / 5.0 / 65535.0;
    EXPECT_NEAR(c0 + 1.2 * (c0 - nlm), 0.62, 1e-4);
    EXPECT_NEAR(double(dst[(2 * W + 2) * 3 + 0]), (c0 + 1.2 * (c0 - nlm)) * 65535.0, 2.0);

    // A spline of 0 keeps the source.
    setSpline(*p, 2, 0.0f);
    ASSERT_EQ(MP_calcPixelHDLumSharpen(W, H, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(dst[i], roundTrip(src[i]));

    // At a step edge the effect leaves 0..1 and is clamped.
    const int W2 = 8, H2 = 6;
    Picture edge(size_t(W2) * H2 * 3);
    for (int y = 0; y < H2; ++y)
        for (int x = 0; x < W2; ++x)
            for (int c = 0; c < 3; ++c) edge[(size_t(y) * W2 + x) * 3 + c] = x < 4 ? 40000 : 64000;
    auto p2 = makeParams(1.0f, 1.0f);
    setSpline(*p2, 2, 1.0f);
    setLayer(*p2, 3);
    Picture out(edge.size());
    ASSERT_EQ(MP_calcPixelHDLumSharpen(W2, H2, edge.data(), out.data(), 6, 6, p2.get()), MP_SUCCESS);
    for (int y = 0; y < H2; ++y) {
        EXPECT_LT(out[(size_t(y) * W2 + 3) * 3], 40000);  // dark side darker
        EXPECT_EQ(out[(size_t(y) * W2 + 4) * 3], 65535);  // bright side clipped
    }
}

TEST_F(NLMLum, MixedWorkerWithZeroOpacityReturnsSource)
{
    const int W = 14, H = 11;
    const Picture src = randomPicture(W, H, 5u);
    for (const char* kernel : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen"}) {
        SCOPED_TRACE(kernel);
        auto p = makeParams(1.0f, 0.5f);
        setSpline(*p, 2, 1.0f);
        setLayer(*p, 3, 0.0f, 0.0f);
        Picture dst(src.size());
        ASSERT_EQ(MP_calcPixelByName(kernel, W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                     p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(dst[i], roundTrip(src[i])) << i;
    }
}

TEST_F(NLMLum, IterativeKernelReadsRowsThreeToFive)
{
    const int W = 16, H = 12;
    const Picture src = randomPicture(W, H, 11u);
    auto p = makeParams(1.0f, 0.3f);
    setSpline(*p, 2, 1.0f);  // not read
    setSpline(*p, 3, 0.0f);  // its spline: keep the source
    setLayer(*p, 4);
    Picture dst(src.size());
    ASSERT_EQ(MP_calcPixelDeNoiseLumIterHD(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
              MP_SUCCESS);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(dst[i], roundTrip(src[i]));
}

TEST_F(NLMLum, InPlaceEqualsSeparateBuffers)
{
    const int W = 40, H = 33;
    const Picture src = randomPicture(W, H, 21u);
    for (const char* kernel : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelDeNoiseLumUHD", "MP_calcPixelHDLumSharpen",
                               "MP_calcPixelU2HDLumSharpen"}) {
        SCOPED_TRACE(kernel);
        auto p = makeParams(0.7f, 0.4f);
        setSpline(*p, 2, 1.0f);
        setLayer(*p, 3);
        Picture separate(src.size());
        Picture inPlace = src;
        ASSERT_EQ(MP_calcPixelByName(kernel, W, H, const_cast<uint16_t*>(src.data()), separate.data(), 6, 6,
                                     p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        ASSERT_EQ(MP_calcPixelByName(kernel, W, H, inPlace.data(), inPlace.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(inPlace, separate);
    }
}

TEST_F(NLMLum, DeNoiseRaisesPsnrOfNoisyPicture)
{
    const int W = 160, H = 120;
    Picture clean(size_t(W) * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool box = x > 40 && x < 110 && y > 30 && y < 90;
            for (int c = 0; c < 3; ++c) {
                const double v = box ? 0.75 - 0.1 * c : 0.15 + 0.4 * double(x) / W + 0.1 * c;
                clean[(size_t(y) * W + x) * 3 + c] = uint16_t(v * 65535.0);
            }
        }
    std::mt19937 rng(1234);
    std::normal_distribution<double> noise(0.0, 0.04 * 65535.0);
    Picture noisy = clean;
    for (auto& v : noisy) v = uint16_t(std::clamp(double(v) + noise(rng), 0.0, 65535.0));

    auto p = makeParams(0.6f, 0.5f);
    setSpline(*p, 2, 1.0f);
    setLayer(*p, 3);
    Picture out(noisy.size());
    ASSERT_EQ(MP_calcPixelDeNoiseLumHD(W, H, noisy.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    const double before = psnr(noisy, clean), after = psnr(out, clean);
    std::printf("DeNoiseLumHD PSNR before %.2f dB, after %.2f dB\n", before, after);
    EXPECT_GT(after, before + 3.0);
}

TEST_F(NLMLum, EveryKeyRunsThroughTheDispatcher)
{
    const char* keys[] = {
        "MP_calcPixelDeNoiseLumHD",  "MP_calcPixelDeNoiseLumUHD",    "MP_calcPixelDeNoiseLumU2HD",
        "MP_calcPixelDeNoiseLumIterHD", "MP_calcPixelHDLumSharpen", "MP_calcPixelUHDLumSharpen",
        "MP_calcPixelU2HDLumSharpen",
    };
    // A picture of one colour comes back as it went in, through the round trip.
    const int W = 18, H = 14;
    Picture src(size_t(W) * H * 3);
    for (size_t i = 0; i < src.size(); i += 3) {
        src[i] = 20000;
        src[i + 1] = 41000;
        src[i + 2] = 9000;
    }
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        const MP_KernelEntry* e = MP_FindKernel(key);
        ASSERT_NE(e, nullptr);
        EXPECT_NE(e->run, nullptr);
        auto p = makeParams(0.5f, 0.223f);
        const bool iter = std::string(key).find("Iter") != std::string::npos;
        setSpline(*p, iter ? 3 : 2, 1.0f);
        setLayer(*p, iter ? 4 : 3);
        Picture dst(src.size(), 0);
        EXPECT_EQ(MP_calcPixelByName(key, W, H, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        for (size_t i = 0; i < src.size(); ++i)
            ASSERT_LE(std::abs(int(dst[i]) - int(roundTrip(src[i]))), 1) << i;
    }
}

TEST_F(NLMLum, DetailLuminancePlane)
{
    auto p = makeParams(0.0f, 0.0f);
    const Picture src = {65535, 65535, 65535, 0, 0, 0, 1000, 2000, 3000};
    std::vector<uint16_t> plane(3, 1);
    MP_DetailLuminanceJob job{3, 1, src.data(), plane.data(), nullptr};
    TaskFuncParams t{};
    MP_SetRows(t, 0, 1);
    MP_SetPtr(t, 5, p.get());
    MP_SetPtr(t, 6, &job);
    MP_MT_CalcDetailLuminance16(t);
    EXPECT_EQ(plane[0], 65527);  // (65535 x 16382) >> 14
    EXPECT_EQ(plane[1], 0);
    EXPECT_EQ(plane[2], (1000 * 5460 + 2000 * 5462 + 3000 * 5460) >> 14);
}

}  // namespace

}  // namespace nlm_lum_test
