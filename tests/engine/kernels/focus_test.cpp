// Focus kernel: derived sizes, a reference written out plainly for both
// workers, the sharp zone centre and the luminance-difference weights.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mp_focus.h"
#include "engine/mp_layers.h"
#include "tests/engine/kernels/kernel_test_util.h"
#include "tests/engine/kernels/lens_test_util.h"

namespace focus_test {

namespace {

using namespace lenstest;

class Focus : public LensFixture {};

std::unique_ptr<Params> focusParams(float size, float zone, float cx, float cy)
{
    auto p = baseParams(3);
    p->p[0][0] = size;
    p->p[1][0] = zone;
    p->p[2][0] = cx;
    p->p[2][1] = cy;
    const int r0 = int(size * 500.0f);
    MP_calcKernelWidths(std::max(1, r0), p.get());
    return p;
}

// The kernel written out from its description, without tables or shortcuts
// (weights in double precision).
Image reference(int w, int h, const Image& src, const Params& p)
{
    const int r0 = int(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = p.loopstep + r0 / int(p.cpu_loopstep_mulitplier);
    const int r = std::max(1, r0 - r0 % s);
    const float v = std::pow(1.0f - p.p[1][0], 0.33f) * 1.99f;
    const float dz = 2.0f - std::fabs(v);
    const float k = 65535.0f / (float(r) * 2.0f * float(r));
    const int wr = int(p.lumr * 16384), wg = int(p.lumg * 16384), wb = int(p.lumb * 16384);
    std::vector<int> L(size_t(w) * h);
    for (size_t i = 0; i < L.size(); ++i) L[i] = (src[i * 3] * wr + src[i * 3 + 1] * wg + src[i * 3 + 2] * wb) >> 14;
    const int method = int(p.p[3][0]);
    const float opacity = p.p[3][1] * 0.01f;
    const bool full = method > 0 || opacity < 1.0f;
    const float mn = std::min(float(w), float(h));
    Image out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int L0 = L[size_t(y) * w + x];
            double Q = 0, S[3] = {0, 0, 0};
            int dy = -r;
            while (y + dy < 0) dy += s;
            const int dyEnd = y + r >= h - 1 ? h - 1 - y : r;
            for (; dy <= dyEnd; dy += s) {
                const int n = p.lx[500 + dy];
                int dx = -n;
                while (x + dx < 0) dx += s;
                const int dxEnd = x + n >= w - 1 ? w - 1 - x : n;
                for (; dx <= dxEnd; dx += s) {
                    const int d = L[size_t(y + dy) * w + x + dx] - L0;
                    const double diff = 1.0 / ((d >= 0 ? d : -d - 1) * double(kC) + 0.25);
                    const int idx = std::min(int(float(dx * dx + dy * dy) * k), 65535);
                    const double q = diff * std::exp(-idx / 65535.0);
                    Q += q;
                    for (int c = 0; c < 3; ++c) S[c] += q * px(src, w, x + dx, y + dy)[c];
                }
            }
            const float dxz = (float(x) / float(w) - p.p[2][0]) * (float(w) / mn);
            const float dyz = (float(y) / float(h) - p.p[2][1]) * (float(h) / mn);
            const double t = double(dxz) * dxz + double(dyz) * dyz + double(dz) * dz;
            const double alpha = std::pow(double(dz), 4) / (t * t);
            const uint16_t* o = px(src, w, x, y);
            uint16_t* d = &out[(size_t(y) * w + x) * 3];
            double e[3];
            for (int c = 0; c < 3; ++c) e[c] = alpha * o[c] + (1 - alpha) * S[c] / Q;
            if (!full) {
                for (int c = 0; c < 3; ++c) d[c] = uint16_t(int(e[c]));
                continue;
            }
            const MP_Color c0{o[0] * kC, o[1] * kC, o[2] * kC};
            const MP_Color ce{float(e[0]) * kC, float(e[1]) * kC, float(e[2]) * kC};
            const MP_Color t2 = MP_calcLayerMethodOpacity(c0, ce, method, opacity);
            d[0] = uint16_t(int(t2.r * 65535.0f));
            d[1] = uint16_t(int(t2.g * 65535.0f));
            d[2] = uint16_t(int(t2.b * 65535.0f));
        }
    return out;
}

TEST_F(Focus, SizesFromTheSliders)
{
    struct Case {
        float size, zone, cpu;
        int r, s;
        float dz;
    };
    const Case cases[] = {
        {0.01f, 1.0f, 1000.0f, 5, 1, 2.0f},    // the largest sharp zone
        {0.01f, 0.0f, 1000.0f, 5, 1, 0.01f},   // the smallest
        {0.0f, 0.5f, 1000.0f, 1, 1, 2.0f - std::pow(0.5f, 0.33f) * 1.99f},  // radius 0 raised to 1
        {0.1f, 0.5f, 10.0f, 48, 6, 2.0f - std::pow(0.5f, 0.33f) * 1.99f},   // 50 lowered to a multiple of 6
        {1.0f, 0.5f, 1000.0f, 500, 1, 2.0f - std::pow(0.5f, 0.33f) * 1.99f},
    };
    for (const Case& c : cases) {
        auto p = focusParams(c.size, c.zone, 0.5f, 0.5f);
        p->cpu_loopstep_mulitplier = c.cpu;
        const MP_FocusSizes v = MP_calcFocusSizes(*p);
        EXPECT_EQ(v.r, c.r) << c.size;
        EXPECT_EQ(v.s, c.s) << c.size;
        EXPECT_NEAR(v.dz, c.dz, 1e-5f) << c.zone;
        EXPECT_FLOAT_EQ(v.k, 65535.0f / (2.0f * float(c.r) * float(c.r)));
    }
    // Beyond the tables' reach the radius stops at 500.
    auto p = focusParams(1.0f, 0.5f, 0.5f, 0.5f);
    p->unit_kernel_multiplier = 3.0f;
    EXPECT_EQ(MP_calcFocusSizes(*p).r, 500);
}

TEST_F(Focus, BothWorkersFollowTheReference)
{
    const int w = 40, h = 28;
    const Image src = textured(w, h, 3);
    struct Case {
        float size, zone, cx, cy, cpu;
        int method;
        float opacity;
    };
    const Case cases[] = {
        {0.008f, 0.0f, 0.5f, 0.5f, 1000.0f, 0, 100.0f},   // r = 4, small zone
        {0.008f, 1.0f, 0.3f, 0.6f, 1000.0f, 0, 100.0f},   // large zone off centre
        {0.02f, 0.3f, 0.0f, 0.0f, 4.0f, 0, 100.0f},       // r = 10 at loop step 3
        {0.002f, 0.0f, 0.5f, 0.5f, 1000.0f, 0, 100.0f},   // r = 1
        {0.012f, 0.2f, 0.7f, 0.2f, 1000.0f, 0, 60.0f},    // full worker, opacity
        {0.012f, 0.2f, 0.7f, 0.2f, 1000.0f, 3, 100.0f},   // full worker, a layer method
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " zone " << c.zone << " method " << c.method
                                        << " opacity " << c.opacity);
        auto p = focusParams(c.size, c.zone, c.cx, c.cy);
        p->cpu_loopstep_mulitplier = c.cpu;
        p->p[3][0] = float(c.method);
        p->p[3][1] = c.opacity;
        const Image want = reference(w, h, src, *p);
        Image in = src, out(src.size(), 0);
        ASSERT_EQ(MP_calcPixelFocus(w, h, in.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
        size_t at = 0;
        EXPECT_LE(kerneltest::maxDiff(out, want, &at), 1) << "pixel " << at / 3;
        EXPECT_EQ(in, src);
        EXPECT_GT(kerneltest::maxDiff(out, src), 500);
    }
}

TEST_F(Focus, TheZoneCentreKeepsItsSourceValue)
{
    const int w = 64, h = 48;
    const Image src = textured(w, h, 9);
    for (const float zone : {0.0f, 0.5f, 1.0f}) {
        auto p = focusParams(0.01f, zone, 0.5f, 0.5f);
        Image out(src.size());
        ASSERT_EQ(MP_calcPixelFocus(w, h, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, p.get()),
                  MP_SUCCESS);
        for (int c = 0; c < 3; ++c) EXPECT_EQ(px(out, w, 32, 24)[c], px(src, w, 32, 24)[c]) << zone;
        // A few pixels off the centre the smallest zone is blurred.
        if (zone == 0.0f) {
            EXPECT_NE(px(out, w, 40, 24)[1], px(src, w, 40, 24)[1]);
        }
    }
}

TEST_F(Focus, AcrossALuminanceStepTheFarSideWeighsHalf)
{
    // Grey halves a quarter of the range apart; the focal point far away in a
    // corner with the smallest zone, so the step's pixels show the blur alone.
    const int w = 40, h = 20;
    const uint16_t lo = 20000, hi = 20000 + 16384;
    Image src(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) src[(size_t(y) * w + x) * 3 + c] = x < 20 ? lo : hi;
    auto p = focusParams(0.002f, 0.0f, 0.0f, 0.0f);  // r = 1: a 3 x 3 window
    p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
    Image out(src.size());
    ASSERT_EQ(MP_calcPixelFocus(w, h, src.data(), out.data(), 6, 6, p.get()), MP_SUCCESS);
    // Pixel (19, 10): its own side in columns 18 and 19 (six pixels, weight 4),
    // the other side in column 20 (three pixels, weight about 2), each times
    // its distance weight exp(-(dx^2 + dy^2) / 2) floored at exp(-1).
    auto g = [](int d2) { return std::exp(-std::min(d2 / 2.0, 1.0)); };
    const double near = 4 * (g(1) + g(0) + g(1) + g(2) + g(1) + g(2));
    const double far = 2 * (g(1) + g(2) + g(2));
    const double want = (near * lo + far * hi) / (near + far);
    EXPECT_NEAR(px(out, w, 19, 10)[0], want, 2.0);
    // With equal weights on both sides the mean would be much higher.
    const double equal = (near / 4 * lo + far / 2 * hi) / (near / 4 + far / 2);
    EXPECT_LT(px(out, w, 19, 10)[0], equal - 1000);
}

TEST_F(Focus, MissingScratchOrPlaneLeavesTheDestination)
{
    const int w = 16, h = 12;
    Image src = textured(w, h, 1);
    auto p = focusParams(0.01f, 0.5f, 0.5f, 0.5f);
    // The scratch block itself cannot be a picture of the kernel.
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 6));
    ASSERT_NE(scratch, nullptr);
    Image dst(src.size(), 4321);
    EXPECT_EQ(MP_calcPixelFocus(w, h, scratch, dst.data(), 6, 6, p.get()), MP_INVALIDPARAMETER);
    EXPECT_EQ(dst, Image(src.size(), 4321));
    EXPECT_EQ(MP_calcPixelFocus(w, h, src.data(), nullptr, 6, 6, p.get()), MP_ZEROPOINTER);
}

}  // namespace

}  // namespace focus_test
