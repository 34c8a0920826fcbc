// Local contrast, masked local contrast and the gradient-steered kernels:
// derived sizes, a reference walk over small textured pictures, mask display,
// failure paths, thread and in-place independence, and a real photo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/kernels/mp_gradient_localcontrast.h"
#include "engine/kernels/mp_localcontrast.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace localcontrast_test {

namespace {

using Image = std::vector<uint16_t>;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kC = 1.5259022e-05f;

// Soft shapes, a hard edge, a dark corner and a little noise: every pixel
// has detail around it, so the detail mask is not constant.
Image textured(int w, int h, uint32_t seed)
{
    Image img(size_t(w) * h * 3);
    uint32_t state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 24) - 128;
            const double base = 26000 + 14000 * std::sin(x * 0.45) * std::cos(y * 0.31) + (x > w / 2 ? 9000 : 0);
            for (int c = 0; c < 3; ++c) {
                double v = base * (0.8 + 0.15 * c) + noise * 20;
                if (x < 6 && y < 6) v = 300 + c * 40;
                img[(size_t(y) * w + x) * 3 + c] = uint16_t(std::clamp(v, 0.0, 65535.0));
            }
        }
    return img;
}

void setCurve(float* row, float y)
{
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = y;
    }
}

std::unique_ptr<Params> baseParams()
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 4.0f;
    p->loopstep = 1;
    p->kernel_exponent = 2.0f;
    return p;
}

// LocalContrast record with radius r pixels; lx filled as the executor would.
std::unique_ptr<Params> lcParams(int r, float strength)
{
    auto p = baseParams();
    p->p[0][0] = float(r) / 500.0f + 1e-6f;
    p->p[1][0] = strength;
    setCurve(p->p[2], 1.0f);
    p->p[3][1] = 100.0f;
    MP_calcKernelWidths(r, p.get());
    return p;
}

// MaskLocalContrast record with the same radius and strength.
std::unique_ptr<Params> maskParams(int r, float strength)
{
    auto p = baseParams();
    p->p[0][0] = float(r) / 500.0f + 1e-6f;
    p->p[1][0] = strength;
    p->p[2][0] = 0.4f;   // mask exponent
    p->p[3][0] = 0.02f;  // smoothing 1 px
    p->p[4][0] = 0.5f;   // no added luminance
    setCurve(p->p[7], 1.0f);
    p->p[8][1] = 100.0f;
    MP_calcKernelWidths(r, p.get());
    return p;
}

// ---------------------------------------------------------------------------
// Reference: the kernel's planes and per-pixel arithmetic written out plainly.
// ---------------------------------------------------------------------------

struct Planes {
    std::vector<uint16_t> lum, mask;
};

Planes referencePlanes(int w, int h, const Image& src, const Params& p, bool masked)
{
    Params dn = p;
    dn.p[0][0] = 0.5f;
    const float flat[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    std::memcpy(dn.p[1], flat, sizeof flat);
    dn.p[2][0] = 0.0f;
    dn.p[2][1] = 100.0f;
    std::memset(dn.p[3], 0, sizeof dn.p[3]);
    Image in = src, D(src.size());
    EXPECT_EQ(MP_calcPixelDeNoiseMinMax(w, h, in.data(), D.data(), 6, 6, &dn), MP_SUCCESS);

    Planes out{std::vector<uint16_t>(size_t(w) * h), std::vector<uint16_t>(size_t(w) * h)};
    const int wr = int(p.lumr * 16384), wg = int(p.lumg * 16384), wb = int(p.lumb * 16384);
    for (size_t i = 0; i < out.lum.size(); ++i)
        out.lum[i] = uint16_t((uint32_t(D[i * 3]) * wr + uint32_t(D[i * 3 + 1]) * wg + uint32_t(D[i * 3 + 2]) * wb) >> 14);

    Params q = p;
    const MP_LocalContrastSizes v = MP_calcLocalContrastSizes(p);
    if (!masked) {
        MP_MT_CalcDetailMask16(0.8f, 0.0f, v.k, 1, 4, w, h, out.lum.data(), out.mask.data(), &q);
        MP_MT_NormalizeMask16(out.mask.data(), w, h, &q);
        MP_SmoothMask16(out.mask.data(), w, h, p.previewscalingfactor * 20.0f);
        MP_MT_NormalizeMask16(out.mask.data(), w, h, &q);
    } else {
        const float t = p.p[4][0] - 0.5f;
        const float b = float((t > 0) - (t < 0)) * (2 * t) * (2 * t);
        MP_MT_CalcDetailMask16(p.p[2][0], b, 1.0f, 1, 4, w, h, out.lum.data(), out.mask.data(), &q);
        const float qs = p.p[3][0] * 50.0f * p.previewscalingfactor;
        if (qs >= 0.001f) {
            MP_MT_NormalizeMask16(out.mask.data(), w, h, &q);
            MP_SmoothMask16(out.mask.data(), w, h, qs);
        }
        MP_MT_NormalizeMask16(out.mask.data(), w, h, &q);
        MP_MT_InvertMask16(out.mask.data(), w, h, int(p.p[5][0] + 0.4f), &q);
    }
    return out;
}

Image referenceLocalContrast(int w, int h, const Image& src, const Params& p, bool masked, bool full)
{
    const Planes pl = referencePlanes(w, h, src, p, masked);
    // Sizes from the operator values.
    const int r0 = int(p.p[0][0] * 500 * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = p.loopstep + r0 / int(p.cpu_loopstep_mulitplier);
    const int r = std::max(1, r0 - r0 % s);
    float k0 = p.p[1][0] - 0.25f;
    if (k0 > 0) k0 = std::pow(k0 / 0.75f, 0.75f) * 0.75f * 2;
    const float k = 5 * k0;
    const float g = 65535.0f / (2.0f * r * r);
    const int curveRow = masked ? 7 : 2;
    const int layerRow = masked ? 8 : 3;
    std::vector<float> S(65536);
    const float* c = p.p[curveRow];
    MP_calcSplineLUT(0, 65536, S.data(), 0, c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
    auto P = [](int i) { return std::pow(float(i) * kC, float(i) * 4 * kC + 1); };
    auto range = [](int d) {
        const int i = d >= 0 ? d : -d - 1;
        return 1.0f / (float(i) * kC + 0.010000001f);
    };
    auto W = [g](int dx, int dy) {
        return float(std::exp(-double(std::min(int((dx * dx + dy * dy) * g), 65535)) / 65535.0));
    };
    const bool pano = MP_UI_GetPanoramaMode() != 0;

    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = size_t(y) * w + x;
            const int L0 = pl.lum[i];
            const int M = pl.mask[i];
            float sw = 0, sl = 0;
            const int dy1 = y + r >= h - 1 ? h - 1 - y : r;
            int dy0 = -r;
            if (y - r < 0) {
                if (pano) dy0 = -y;
                else
                    while (y + dy0 < 0) dy0 += s;
            }
            for (int dy = dy0; dy <= dy1; dy += s) {
                const int n = p.lx[500 + dy];
                int dx0 = -n, dx1 = n;
                if (!pano) {
                    while (x + dx0 < 0) dx0 += s;
                    if (x + n >= w - 1) dx1 = w - 1 - x;
                }
                for (int dx = dx0; dx <= dx1; dx += s) {
                    const int xx = pano ? ((x + dx) % w + w) % w : x + dx;
                    const int L = pl.lum[size_t(y + dy) * w + xx];
                    const float wt = range(L - L0) * W(dx, dy);
                    sw += wt;
                    sl += float(L) * wt;
                }
            }
            const uint16_t* sp = &src[i * 3];
            uint16_t* dp = &out[i * 3];
            if (!full) {
                if (M <= 255) {
                    std::copy(sp, sp + 3, dp);
                    continue;
                }
                const float mean = sl / sw;
                const float d = float(L0) - mean;
                const float amp = (k * 65535) * P(uint16_t(std::abs(int(d))));
                const float L1 = mean > float(L0) ? float(L0) - amp : float(L0) + amp;
                float f = L1 / (float(L0) + 65.536f);
                const float m = float(M) * S[size_t(L0)] * kC;
                f = std::max(f * m + (1 - m), 0.0f);
                for (int ch = 0; ch < 3; ++ch) dp[ch] = uint16_t(int(std::min(float(sp[ch]) * f, 65535.0f)));
            } else {
                const MP_Color o{sp[0] * kC, sp[1] * kC, sp[2] * kC};
                MP_Color e = o;
                if (M >= 256) {
                    const float L0n = float(L0) * kC;
                    const float dn = L0n - (1 / sw) * (sl * kC);
                    const float pw = P(uint16_t(int(std::fabs(dn) * 65535)));
                    const float L1 = dn < 0 ? L0n - pw * k : L0n + pw * k;
                    const float f = L1 / (L0n + 0.001f);
                    const float m = float(M) * S[size_t(L0)] * kC;
                    auto ch = [&](float v) { return std::clamp(f * v, 0.0f, 1.0f) * m + (1 - m) * v; };
                    e = {ch(o.r), ch(o.g), ch(o.b)};
                }
                const MP_Color t =
                    MP_calcLayerMethodOpacity(o, e, int(p.p[layerRow][0]), p.p[layerRow][1] * 0.01f);
                dp[0] = uint16_t(int(t.r * 65535.0f));
                dp[1] = uint16_t(int(t.g * 65535.0f));
                dp[2] = uint16_t(int(t.b * 65535.0f));
            }
        }
    return out;
}

class LocalContrast : public ::testing::Test {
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
        MP_SetGeometryAllocFailure(false);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetAbort(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
        MP_InitValues(4);
    }
};

TEST_F(LocalContrast, SizesAndStrengthFromTheSliders)
{
    struct Case {
        float slider;
        float k;
    };
    for (const Case c : {Case{0.25f, 0.0f}, Case{1.0f, 7.5f}, Case{0.0f, -1.25f}, Case{0.5f, 3.2898f}}) {
        auto p = baseParams();
        p->p[1][0] = c.slider;
        EXPECT_NEAR(MP_calcLocalContrastSizes(*p).k, c.k, 1e-3f) << c.slider;
    }
    auto p = baseParams();
    p->p[0][0] = 0.5f;
    p->cpu_loopstep_mulitplier = 17.5f;
    MP_LocalContrastSizes v = MP_calcLocalContrastSizes(*p);
    EXPECT_EQ(v.s, 15);
    EXPECT_EQ(v.r, 240);
    EXPECT_FLOAT_EQ(v.g, 65535.0f / (2.0f * 240 * 240));
    p->p[0][0] = 0.0f;  // radius 0 is raised to 1
    v = MP_calcLocalContrastSizes(*p);
    EXPECT_EQ(v.r, 1);
    EXPECT_EQ(v.s, 1);
    p->p[0][0] = 1.0f;  // far beyond the weight table: limited to 500
    p->unit_kernel_multiplier = 4.0f;
    EXPECT_LE(MP_calcLocalContrastSizes(*p).r, 500);
}

TEST_F(LocalContrast, BothWorkersFollowTheReferenceWalk)
{
    const int w = 48, h = 32;
    struct Case {
        int r;
        float strength;
        bool panorama;
        bool full;
    };
    const Case cases[] = {{3, 0.8f, false, false}, {3, 0.8f, true, false}, {8, 1.0f, false, false},
                          {8, 1.0f, true, false},  {5, 0.0f, false, false}, {3, 0.8f, false, true},
                          {8, 0.6f, true, true},   {6, 0.1f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " strength " << c.strength << (c.panorama ? " panorama" : "")
                                        << (c.full ? " full" : " plain"));
        MP_UI_SetPanoramaMode(c.panorama);
        const Image src = textured(w, h, uint32_t(c.r * 7 + 1));
        auto p = lcParams(c.r, c.strength);
        if (c.full) p->p[3][1] = 99.5f;  // an opacity below 1 takes the full worker
        const Image expected = referenceLocalContrast(w, h, src, *p, false, c.full);
        Image in = src, out(src.size(), 0);
        ASSERT_EQ(MP_calcPixelLocalContrast(w, h, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        size_t at = 0;
        EXPECT_LE(kerneltest::maxDiff(out, expected, &at), 1) << "pixel " << at / 3;
        EXPECT_GT(kerneltest::maxDiff(out, src), 0);  // the fixture has detail to work on
    }
}

TEST_F(LocalContrast, BlackStaysBlackAndStrengthZeroOnlyDarkens)
{
    const int w = 48, h = 32;
    Image src = textured(w, h, 5);
    for (int y = 10; y < 20; ++y)
        for (int x = 30; x < 40; ++x) std::fill_n(&src[(size_t(y) * w + x) * 3], 3, uint16_t(0));
    for (const float strength : {0.25f, 1.0f, 0.0f}) {
        auto p = lcParams(4, strength);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelLocalContrast(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        for (int y = 10; y < 20; ++y)
            for (int x = 30; x < 40; ++x)
                for (int c = 0; c < 3; ++c) ASSERT_EQ(out[(size_t(y) * w + x) * 3 + c], 0) << x << "," << y;
        if (strength == 0.25f) {
            // f = L0 / (L0 + 65.536) blended by the mask: never brighter.
            for (size_t i = 0; i < src.size(); ++i) ASSERT_LE(out[i], src[i]) << i;
        }
    }
}

TEST_F(LocalContrast, MaskedKernelFollowsTheReferenceWalk)
{
    const int w = 48, h = 32;
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "plain");
        const Image src = textured(w, h, 11);
        auto p = maskParams(5, 0.9f);
        if (full) p->p[8][1] = 99.0f;
        const Image expected = referenceLocalContrast(w, h, src, *p, true, full);
        Image out = src;  // in place
        ASSERT_EQ(MP_calcPixelMaskLocalContrast(w, h, out.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_LE(kerneltest::maxDiff(out, expected), 1);
    }
}

TEST_F(LocalContrast, MaskDisplayShowsTheCurveWeightedMask)
{
    const int w = 48, h = 32;
    const Image src = textured(w, h, 3);
    struct Case {
        float show;
        float invert;
        bool shown;
        bool inverted;
    };
    const Case cases[] = {{1.0f, 0.0f, true, false},
                          {1.0f, 0.6f, true, true},
                          {1.0f, 0.59f, true, false},
                          {2.9f / 16384.0f, 0.0f, false, false}};
    auto plain = maskParams(4, 0.8f);
    Image without(src.size());
    ASSERT_EQ(MP_calcPixelMaskLocalContrast(w, h, const_cast<uint16_t*>(src.data()), without.data(), 6, 6,
                                            plain.get()),
              MP_SUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "show " << c.show << " invert " << c.invert);
        auto p = maskParams(4, 0.8f);
        p->p[6][0] = c.show;
        p->p[5][0] = c.invert;
        auto q = maskParams(4, 0.8f);
        q->p[5][0] = c.invert;
        const Planes pl = referencePlanes(w, h, src, *q, true);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelMaskLocalContrast(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        if (!c.shown) {
            EXPECT_EQ(out, without);
            continue;
        }
        for (size_t i = 0; i < pl.mask.size(); ++i) {
            const int grey = (16383 * int(pl.mask[i])) >> 14;
            for (int ch = 0; ch < 3; ++ch) ASSERT_NEAR(out[i * 3 + ch], grey, 1) << "pixel " << i;
        }
        // The mask's extremes: 65532 after the stretch shows as 65528.
        const auto top = std::max_element(pl.mask.begin(), pl.mask.end());
        const size_t ti = size_t(top - pl.mask.begin());
        if (*top == 65532) {
            EXPECT_NEAR(out[ti * 3], 65528, 1);
        }
        const auto low = std::min_element(pl.mask.begin(), pl.mask.end());
        EXPECT_EQ(*low == 0 || *low == 3, true) << *low;  // 0 as stretched, 3 once inverted
        EXPECT_EQ(c.inverted, *low == 3);
    }
}

TEST_F(LocalContrast, FailingDeNoiseIsAnErrorBeforeAnythingIsWritten)
{
    // The mask memory failing makes the nested de-noise fail first; the
    // kernel must stop there: no progress past it, nothing written.
    static std::vector<float> reports;
    reports.clear();
    static const MP_ProgressSink sink{[](int32_t, float f) { reports.push_back(f); }, nullptr};
    MP_SetProgressSink(&sink);
    g_kernelProgressStep = 1;
    const int w = 48, h = 32;
    Image src = textured(w, h, 9);
    const Image before(src.size(), 4321);
    for (Kernel k : {MP_calcPixelLocalContrast, MP_calcPixelMaskLocalContrast}) {
        auto p = k == MP_calcPixelLocalContrast ? lcParams(4, 0.8f) : maskParams(4, 0.8f);
        Image dst = before;
        reports.clear();
        MP_SetGeometryAllocFailure(true);
        EXPECT_EQ(k(w, h, src.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
        MP_SetGeometryAllocFailure(false);
        EXPECT_EQ(dst, before);
        for (float f : reports) EXPECT_LT(f, 0.2f);
    }
}

TEST_F(LocalContrast, TheScratchBlockIsNoPicture)
{
    const int w = 16, h = 8;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 6));
    ASSERT_NE(scratch, nullptr);
    const Image fill = textured(w, h, 2);
    std::copy(fill.begin(), fill.end(), scratch);
    Image other = fill;
    for (Kernel k : {MP_calcPixelLocalContrast, MP_calcPixelMaskLocalContrast}) {
        auto p = lcParams(2, 0.8f);
        EXPECT_EQ(k(w, h, scratch, other.data(), 6, 6, p.get()), MP_INVALIDPARAMETER);
        EXPECT_EQ(k(w, h, other.data(), scratch, 6, 6, p.get()), MP_INVALIDPARAMETER);
        EXPECT_EQ(other, fill);
    }
    // The gradient kernels hand the failure on with their record restored.
    auto p = lcParams(2, 0.8f);
    p->p[0][0] = 0.06f;
    p->p[2][0] = 0.7f;
    const auto before = std::make_unique<Params>(*p);
    EXPECT_EQ(MP_calcPixelGradientHDSharpen(w, h, scratch, other.data(), 6, 6, p.get()), MP_INVALIDPARAMETER);
    EXPECT_EQ(std::memcmp(p.get(), before.get(), sizeof(Params)), 0);
    EXPECT_EQ(other, fill);
}

// ---------------------------------------------------------------------------
// Gradient-steered kernels
// ---------------------------------------------------------------------------

std::unique_ptr<Params> gradientParams(float radius, float shape, float k)
{
    auto p = baseParams();
    p->p[0][0] = radius;
    p->p[1][0] = shape;
    p->p[2][0] = k;
    setCurve(p->p[4], 1.0f);
    p->p[5][1] = 100.0f;
    MP_calcKernelWidths(int(radius * 50), p.get());
    return p;
}

TEST_F(LocalContrast, GradientMaskExponent)
{
    EXPECT_NEAR(MP_GradientMaskExponent(true, 0.5f), 0.5635f, 1e-6f);
    EXPECT_NEAR(MP_GradientMaskExponent(false, 0.5f), 0.5635f, 1e-6f);
    EXPECT_NEAR(MP_GradientMaskExponent(true, 1.0f), 0.001f, 1e-7f);
    EXPECT_NEAR(MP_GradientMaskExponent(false, 1.0f), 2.251f, 1e-5f);
}

TEST_F(LocalContrast, GradientKernelsKeepTheRecordAndBlendByTheirMask)
{
    const int w = 48, h = 32;
    const Image src = textured(w, h, 21);
    for (Kernel k : {MP_calcPixelGradientHDSharpen, MP_calcPixelGradientSoften}) {
        const bool sharpen = k == MP_calcPixelGradientHDSharpen;
        SCOPED_TRACE(sharpen ? "HDSharpen" : "Soften");
        // k = 0: the plain blend gives the source back exactly.
        auto p = gradientParams(0.06f, 0.5f, 0.0f);
        const auto before = std::make_unique<Params>(*p);
        Image out(src.size());
        ASSERT_EQ(k(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(out, src);
        EXPECT_EQ(std::memcmp(p->p, before->p, sizeof(float) * 5 * MP_MAX_PARAMETERSETS), 0);
        EXPECT_EQ(std::memcmp(p->lx, before->lx, sizeof p->lx), 0);
        EXPECT_EQ(p->lx_max, before->lx_max);

        // Full strength changes the picture, and only inside the mask's reach.
        p = gradientParams(0.06f, 0.5f, 1.0f);
        ASSERT_EQ(k(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_GT(kerneltest::maxDiff(out, src), 50);
    }

    // A flat picture: no gradient. HDSharpen leaves it, Soften blends the
    // local contrast result in at full weight.
    Image flat(size_t(w) * h * 3);
    for (size_t i = 0; i < flat.size(); ++i) flat[i] = uint16_t(20000 + (i % 3) * 5000);
    // Weights adding up to exactly 16384 make the float plane and the
    // pixel's own luminance agree.
    auto exact = [](Params& q) {
        q.lumr = 0.25f;
        q.lumg = 0.5f;
        q.lumb = 0.25f;
    };
    auto p = gradientParams(0.06f, 0.5f, 1.0f);
    exact(*p);
    Image sharp(flat.size()), soft(flat.size());
    ASSERT_EQ(MP_calcPixelGradientHDSharpen(w, h, flat.data(), sharp.data(), 6, 6, p.get()), MP_SUCCESS);
    EXPECT_LE(kerneltest::maxDiff(sharp, flat), 1);
    p = gradientParams(0.06f, 0.5f, 1.0f);
    exact(*p);
    ASSERT_EQ(MP_calcPixelGradientSoften(w, h, flat.data(), soft.data(), 6, 6, p.get()), MP_SUCCESS);
    // Local contrast at strength 0 scales by L0 / (L0 + 65.536) where the
    // detail mask is on; a constant plane keeps the mask as it is (0).
    EXPECT_LE(kerneltest::maxDiff(soft, flat), 80);
}

// ---------------------------------------------------------------------------
// Every key: threads, in place, the dispatcher and a real photo
// ---------------------------------------------------------------------------

struct Key {
    const char* name;
    Kernel run;
    std::unique_ptr<Params> (*params)();
};

const Key kKeys[] = {
    {"LocalContrast", MP_calcPixelLocalContrast, [] { return lcParams(6, 0.9f); }},
    {"MaskLocalContrast", MP_calcPixelMaskLocalContrast,
     [] {
         auto p = maskParams(6, 0.9f);
         p->p[6][0] = 0.3f;
         return p;
     }},
    {"GradientHDSharpen", MP_calcPixelGradientHDSharpen, [] { return gradientParams(0.08f, 0.4f, 0.9f); }},
    {"GradientSoften", MP_calcPixelGradientSoften, [] { return gradientParams(0.08f, 0.4f, 0.9f); }},
};

TEST_F(LocalContrast, EveryKeyGivesTheSameBytesForAnyThreadCountInPlaceOrApart)
{
    const int w = 61, h = 45;
    const Image src = textured(w, h, 17);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        Image first;
        for (const int threads : {1, 3, 8}) {
            MP_InitValues(threads);
            for (const bool inPlace : {false, true}) {
                auto p = key.params();
                Image in = src, out(src.size(), 0);
                uint16_t* dst = inPlace ? in.data() : out.data();
                ASSERT_EQ(key.run(w, h, in.data(), dst, 6, 6, p.get()), MP_SUCCESS);
                const Image result(dst, dst + src.size());
                if (first.empty()) first = result;
                else
                    ASSERT_EQ(result, first) << threads << " threads" << (inPlace ? " in place" : "");
            }
        }
        EXPECT_NE(first, src);

        // Through the dispatcher by its key.
        MP_InitValues(4);
        auto p = key.params();
        Image out(src.size());
        Image in = src;
        ASSERT_EQ(MP_calcPixelByName((std::string("MP_calcPixel") + key.name).c_str(), w, h, in.data(), out.data(),
                                     6, 6, p.get(), -1, 0.0f, 1.0f),
                  MP_SUCCESS);
        EXPECT_EQ(out, first);
    }
}

TEST_F(LocalContrast, AnAbortLeavesRowsEitherFinishedOrUntouched)
{
    // One thread and 200 rows: three final passes. The sink raises the
    // abort flag once the kernel reports past `at` of its range.
    static float at = 0.0f;
    static const MP_ProgressSink sink{[](int32_t, float f) {
                                          if (f >= at) MP_UI_SetAbort(1);
                                      },
                                      nullptr};
    const int w = 40, h = 200;
    const Image src = textured(w, h, 23);
    const Image before(src.size(), 777);
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        MP_InitValues(1);
        auto p = key.params();
        Image full(src.size());
        Image in = src;
        ASSERT_EQ(key.run(w, h, in.data(), full.data(), 6, 6, p.get()), MP_SUCCESS);
        // The mask display is a step of its own after the final passes: rows
        // finished before the abort hold the contrast without the overlay.
        Image bare = full;
        if (key.run == MP_calcPixelMaskLocalContrast) {
            p = key.params();
            p->p[6][0] = 0.0f;
            ASSERT_EQ(key.run(w, h, in.data(), bare.data(), 6, 6, p.get()), MP_SUCCESS);
        }

        for (const float stop : {0.6f, 0.8f}) {
            at = stop;
            MP_SetProgressSink(&sink);
            g_kernelProgressStep = 0;
            g_kernelProgressOffset = 0.0f;
            g_kernelProgressScale = 1.0f;
            p = key.params();
            Image dst = before;
            EXPECT_EQ(key.run(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
            MP_SetProgressSink(nullptr);
            EXPECT_EQ(MP_UI_GetAbort(), 1) << "the kernel never reached " << stop;
            MP_UI_SetAbort(0);
            int finished = 0;
            for (int y = 0; y < h; ++y) {
                const size_t a = size_t(y) * w * 3, b = a + size_t(w) * 3;
                const bool untouched = std::equal(dst.begin() + a, dst.begin() + b, before.begin() + a);
                const bool done = std::equal(dst.begin() + a, dst.begin() + b, full.begin() + a) ||
                                  std::equal(dst.begin() + a, dst.begin() + b, bare.begin() + a);
                ASSERT_TRUE(untouched || done) << "row " << y << " after an abort at " << stop;
                finished += done && !untouched;
            }
            EXPECT_LT(finished, h);
        }
    }
}

TEST_F(LocalContrast, ARealPhotoThroughEveryKey)
{
    const char* path = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    int w = 0, h = 0;
    const Image photo = kerneltest::loadPhoto(path, &w, &h);
    ASSERT_FALSE(photo.empty()) << path;
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(kerneltest::savePNG(dir + "/lc_source.png", photo, w, h));
    for (const Key& key : kKeys) {
        SCOPED_TRACE(key.name);
        auto p = key.params();
        // Preview scale: radii of a few dozen pixels on the photo.
        p->previewscalingfactor = 1.0f;
        p->cpu_loopstep_mulitplier = 17.5f;
        if (key.run == MP_calcPixelLocalContrast || key.run == MP_calcPixelMaskLocalContrast) {
            p->p[0][0] = 0.06f;
            MP_calcKernelWidths(30, p.get());
        }
        Image out(photo.size());
        ASSERT_EQ(key.run(w, h, const_cast<uint16_t*>(photo.data()), out.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_GT(kerneltest::maxDiff(out, photo), 1000);
        EXPECT_TRUE(kerneltest::savePNG(dir + "/lc_" + key.name + ".png", out, w, h));
    }
}

}  // namespace

}  // namespace localcontrast_test
