// Variance de-noise: a window reference (rows cut, columns cut or wrapped,
// the executor's row widths), even areas, colour noise at one luminance, the
// gradation and the effect worker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mp_denoise_variance.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/denoise_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace denoise_variance_test {

namespace {

using namespace denoisetest;

class DeNoiseVariance : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    // Radius slider r, exponent slider e; the row widths as the executor
    // fills them for this radius.
    static std::unique_ptr<Params> params(float r, float e, float curve = 1.0f, float lr = 0.3333f,
                                          float lg = 0.3334f, float lb = 0.3333f)
    {
        auto p = makeParams(r, 2, 3, curve, lr, lg, lb);
        p->p[1][0] = e;
        p->unit_kernel_multiplier = 1.0f;
        p->kernel_exponent = 4.0f;
        MP_calcKernelWidths(std::max(1, int(r * 50.0f)), p.get());
        return p;
    }
    static std::vector<uint16_t> run(std::vector<uint16_t> src, int w, int h, Params& p)
    {
        std::vector<uint16_t> dst(src.size(), 7);
        EXPECT_EQ(MP_calcPixelDeNoiseVariance(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        return dst;
    }
};

// The pixel rule in double precision, window rows and widths walked plainly.
std::vector<uint16_t> reference(const std::vector<uint16_t>& src, int w, int h, const Params& p, bool panorama,
                                float curve)
{
    const int ks = std::clamp(int(p.p[0][0] * 50.0f), 1, 500);
    const double k = 65535.0f / (2.0f * float(ks) * float(ks));
    const double e = p.p[1][0] * 0.999f + 0.001f;
    const int lr = int(p.lumr * 16384.0f), lg = int(p.lumg * 16384.0f), lb = int(p.lumb * 16384.0f);
    std::vector<int> lum(size_t(w) * h);
    for (size_t i = 0; i < lum.size(); ++i)
        lum[i] = (src[3 * i] * lr + src[3 * i + 1] * lg + src[3 * i + 2] * lb) >> 14;
    auto signedIndex = [](int d) { return d >= 0 ? d : -d - 1; };
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int l0 = lum[size_t(y) * w + x];
            double lumd = 0, lumsum = 0, col[3] = {0, 0, 0};
            for (int ky = -ks; ky <= ks; ++ky) {
                if (y + ky < 0 || y + ky >= h) continue;
                const int half = std::min({int(p.lx[500 + ky]), ks + 1, 500});
                for (int kx = -half; kx <= half; ++kx) {
                    int xx = x + kx;
                    if (panorama) xx = ((xx % w) + w) % w;
                    else if (xx < 0 || xx >= w) continue;
                    const size_t i = size_t(y + ky) * w + xx;
                    const int di = signedIndex(lum[i] - l0);
                    const double radial = std::exp(-std::min(std::floor(double(float(kx * kx + ky * ky) * float(k))), 65535.0) / 65535.0);
                    const double wt = radial / (di / 65535.0 + 0.05);
                    lumd += wt;
                    lumsum += wt * std::pow(di / 65535.0, e);
                    for (int ch = 0; ch < 3; ++ch) col[ch] += src[i * 3 + ch] * wt;
                }
            }
            const double s = lumsum / lumd;
            for (int ch = 0; ch < 3; ++ch) {
                const double c0 = src[(size_t(y) * w + x) * 3 + ch];
                const double mixed = col[ch] / lumd * (1.0 - s) + c0 * s;
                out[(size_t(y) * w + x) * 3 + ch] = uint16_t(std::clamp(c0 * (1.0 - curve) + mixed * curve, 0.0, 65535.0));
            }
        }
    return out;
}

TEST_F(DeNoiseVariance, FollowsTheWindowRule)
{
    struct Case {
        int w, h;
        float r, e;
    };
    // r = 0 is the 3 x 3 window; the window of r = 0.2 (ks 10) is wider than
    // the 7-pixel picture, so columns wrap more than once in panorama mode.
    for (const Case& c : {Case{29, 21, 0.0f, 0.5f}, Case{29, 21, 0.1f, 1.0f}, Case{33, 18, 0.06f, 0.0f},
                          Case{7, 9, 0.2f, 0.7f}})
        for (int panorama : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " r " << c.r << " e " << c.e << " panorama "
                                            << panorama);
            MP_UI_SetPanoramaMode(panorama);
            const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(c.w, c.h, 12), 3000.0, 13);
            auto p = params(c.r, c.e, 0.8f);
            const std::vector<uint16_t> out = run(src, c.w, c.h, *p);
            size_t where = 0;
            EXPECT_LE(kerneltest::maxDiff(out, reference(src, c.w, c.h, *p, panorama != 0, 0.8f), &where), 1)
                << "pixel " << where / 3 % c.w << "," << where / 3 / c.w;
            std::vector<uint16_t> inPlace = src;
            auto q = params(c.r, c.e, 0.8f);
            ASSERT_EQ(MP_calcPixelDeNoiseVariance(c.w, c.h, inPlace.data(), inPlace.data(), 6, 6, q.get()), MP_SUCCESS);
            EXPECT_EQ(inPlace, out);
        }
}

TEST_F(DeNoiseVariance, WidestWindowStaysInsideTheWeightTable)
{
    // ks 500 (and a slider past it): the centre rows' 501 columns are cut to
    // the table's 500. A small picture keeps the run short; the wrapped
    // columns reach every offset.
    const int w = 23, h = 11;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 3), 2000.0, 1);
    for (float r : {10.0f, 14.0f}) {
        MP_UI_SetPanoramaMode(1);
        auto p = params(r, 0.5f);
        if (r > 10.0f) MP_calcKernelWidths(500, p.get());
        EXPECT_LE(kerneltest::maxDiff(run(src, w, h, *p), reference(src, w, h, *p, true, 1.0f)), 1) << r;
    }
}

TEST_F(DeNoiseVariance, EvenAreasKeepTheirColour)
{
    const int w = 24, h = 16;
    const uint16_t colours[][3] = {{0, 0, 0}, {65535, 65535, 65535}, {12345, 54321, 33333}, {257, 261, 265}};
    for (int panorama : {0, 1})
        for (const auto& c : colours)
            for (float r : {0.0f, 0.1f}) {
                MP_UI_SetPanoramaMode(panorama);
                const std::vector<uint16_t> src = flat(w, h, c[0], c[1], c[2]);
                auto p = params(r, 0.5f);
                EXPECT_LE(kerneltest::maxDiff(run(src, w, h, *p), src), 1) << c[0] << " r " << r;
            }
}

TEST_F(DeNoiseVariance, ColourNoiseAtOneLuminanceIsAveragedFully)
{
    // Luminance = red, so the checkerboard of green and blue has one
    // luminance: every difference is 0 and the window mean is taken whole.
    const int w = 30, h = 30;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool odd = (x + y) & 1;
            uint16_t* q = px(src, w, x, y);
            q[0] = 30000;
            q[1] = odd ? 10000 : 50000;
            q[2] = odd ? 50000 : 10000;
        }
    auto p = params(0.2f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f);
    std::vector<uint16_t> out = run(src, w, h, *p);
    EXPECT_LE(kerneltest::maxDiff(out, reference(src, w, h, *p, false, 1.0f)), 1);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) {
            EXPECT_EQ(px(out, w, x, y)[0], 30000);
            EXPECT_NEAR(px(out, w, x, y)[1], 30000, 400) << x << "," << y;
            EXPECT_NEAR(px(out, w, x, y)[2], 30000, 400) << x << "," << y;
        }
}

TEST_F(DeNoiseVariance, ZeroGradationLeavesThosePixelsBitExact)
{
    const int w = 40, h = 30;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 21), 4000.0, 2);
    auto p = params(0.1f, 0.6f);
    // 0 over the dark half of the range, 1 over the bright half.
    const float ys[6] = {0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    for (int i = 0; i < 6; ++i) p->p[2][2 * i + 1] = ys[i];
    std::vector<float> curve(65536);
    MP_calcSplineLUT(0, 65536, curve.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0, 0, 0, 1, 1, 1);
    const std::vector<uint16_t> out = run(src, w, h, *p);
    const int lr = int(p->lumr * 16384.0f), lg = int(p->lumg * 16384.0f), lb = int(p->lumb * 16384.0f);
    int kept = 0, changed = 0;
    for (size_t i = 0; i < src.size(); i += 3) {
        const int l = (src[i] * lr + src[i + 1] * lg + src[i + 2] * lb) >> 14;
        if (curve[l] == 0.0f) {
            ++kept;
            for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(out[i + ch], src[i + ch]) << i / 3;
        } else if (!std::equal(&out[i], &out[i] + 3, &src[i])) {
            ++changed;
        }
    }
    EXPECT_GT(kept, 100);
    EXPECT_GT(changed, 100);
}

TEST_F(DeNoiseVariance, EffectWorkerHonoursMaskAndOpacity)
{
    const int w = 40, h = 32;
    std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 4), 3000.0, 7);
    for (uint16_t& v : src) v = uint16_t(v * 0.7);
    auto plainParams = params(0.06f, 0.8f);
    const std::vector<uint16_t> plain = run(src, w, h, *plainParams);
    auto half = params(0.06f, 0.8f);
    half->p[3][1] = 50.0f;
    const std::vector<uint16_t> mixed = run(src, w, h, *half);
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(mixed[i], (int(src[i]) + int(plain[i])) / 2.0, 1.0) << i;

    auto masked = params(0.06f, 0.8f);
    addEllipse(*masked, 4);
    const std::vector<uint16_t> out = run(src, w, h, *masked);
    for (int x : {0, w - 1})
        for (int y : {0, h - 1})
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out[(size_t(y) * w + x) * 3 + ch], src[(size_t(y) * w + x) * 3 + ch]);
    EXPECT_NE(out, src);
}

}  // namespace

}  // namespace denoise_variance_test
