#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "engine/imaging/mp_blur.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace blur_test {

namespace {

// Naive box pass: every output sums its whole window again.
template <class T>
std::vector<T> naivePass(const std::vector<T>& in, int w, int h, int stride, unsigned mask, int r, bool wrap,
                         bool horizontal, const std::function<T(double)>& norm, std::vector<T> out)
{
    auto idx = [&](int i, int size) {
        if (wrap) return ((i % size) + size) % size;
        return std::clamp(i, 0, size - 1);
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < stride; ++c) {
                if (!(mask & (1u << c))) continue;
                double s = 0;
                for (int k = -r; k <= r; ++k) {
                    const int xx = horizontal ? idx(x + k, w) : x;
                    const int yy = horizontal ? y : idx(y + k, h);
                    s += double(in[(size_t(yy) * w + xx) * stride + c]);
                }
                out[(size_t(y) * w + x) * stride + c] = norm(s);
            }
    return out;
}

std::function<uint16_t(double)> norm16u(int r)
{
    const uint32_t n = uint32_t(65536 / (2 * r + 1));
    return [n](double s) { return uint16_t(((uint32_t(s) >> 8) * n) >> 8); };
}
std::function<int16_t(double)> norm16s(int r)
{
    const int32_t n = 65536 / (2 * r + 1);
    return [n](double s) { return int16_t(((int32_t(s) >> 8) * n) >> 8); };
}
std::function<uint16_t(double)> norm48(int r)
{
    const uint64_t n = uint64_t(16777816 / (2 * r + 1));
    return [n](double s) { return uint16_t(std::min<uint64_t>(65535, (uint64_t(s) * n) >> 24)); };
}

// Full passes of the given radii; each pass reads `chain ? previous : source`.
template <class T>
std::vector<T> naiveBlur(const std::vector<T>& src, std::vector<T> dst, int w, int h, int stride, unsigned mask,
                         const std::vector<int>& radii, bool wrap, bool chain,
                         const std::function<std::function<T(double)>(int)>& norm)
{
    for (size_t p = 0; p < radii.size(); ++p) {
        const int r = std::min(radii[p], w - 1);
        const auto& in = (chain && p > 0) ? dst : src;
        auto tmp = naivePass<T>(in, w, h, stride, mask, r, wrap, true, norm(r), std::vector<T>(in.size()));
        dst = naivePass<T>(tmp, w, h, stride, mask, r, wrap, false, norm(r), dst);
    }
    return dst;
}

template <class T>
std::vector<T> randomPlane(size_t n, uint32_t seed, int lo, int hi)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(lo, hi);
    std::vector<T> v(n);
    for (auto& s : v) s = T(d(rng));
    return v;
}

class Blur : public ::testing::Test {
protected:
    void SetUp() override { MP_InitValues(8); }
    Params record(float radius, float passes)
    {
        Params p{};
        p.p[0][0] = radius;
        p.p[1][0] = passes;
        return p;
    }
};

TEST_F(Blur, UniformSixteenBitValues)
{
    // The temporary holds the horizontal result, the destination both passes.
    for (auto [r, hv, vv] : {std::tuple{1, 65449, 65364}, {2, 65483, 65432}}) {
        std::vector<uint16_t> src(20 * 10, 65535), dst(src.size()), tmp(src.size());
        ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(r, 1, 20, 10, src.data(), dst.data(), 2, 2,
                                                                    tmp.data()),
                  MP_SUCCESS);
        EXPECT_EQ(tmp[55], hv);
        EXPECT_EQ(dst[55], vv);
        EXPECT_EQ(dst[0], vv);
    }
}

TEST_F(Blur, RGB48Normalisation)
{
    for (auto [in, out] : {std::pair{60000, 60002}, {65533, 65535}, {65534, 65535}, {65535, 65535}}) {
        std::vector<uint16_t> src(8 * 4 * 3, uint16_t(in)), dst(src.size());
        ASSERT_EQ(MP_MT_BlurRGB48Horizontal(1, 8, 4, src.data(), dst.data()), MP_SUCCESS);
        EXPECT_EQ(dst[40], out) << in;
    }
}

TEST_F(Blur, SixteenBitMembersEqualTheNaiveReference)
{
    const int w = 37, h = 23;
    for (int threads : {1, 5, 16}) {
        MP_InitValues(threads);
        const auto us = randomPlane<uint16_t>(size_t(w) * h, 11, 0, 65535);
        const auto ss = randomPlane<int16_t>(size_t(w) * h, 12, -32768, 32767);

        // Constant radius K / P, every pass reading the source: one pass of r.
        std::vector<uint16_t> ud(us.size(), 0), tmp(us.size());
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(9, 3, w, h, const_cast<uint16_t*>(us.data()),
                                                                    ud.data(), 2, 2, tmp.data()),
                  MP_SUCCESS);
        EXPECT_EQ(ud, naiveBlur<uint16_t>(us, ud, w, h, 1, 1, {3}, false, false, norm16u));

        // In place the passes chain: K = 10, P = 3 runs radii 4, 4, 2.
        auto inplace = us;
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(10, 3, w, h, inplace.data(), inplace.data(), 2, 2),
                  MP_SUCCESS);
        EXPECT_EQ(inplace, naiveBlur<uint16_t>(us, us, w, h, 1, 1, {4, 4, 2}, false, true, norm16u));

        // Signed plane, K = 5, P = 3: radius 1 three times.
        auto sd = ss;
        EXPECT_EQ(MP_MT_BlurShortBufferKernelSize(5, 3, w, h, sd.data(), sd.data(), 2, 2), MP_SUCCESS);
        EXPECT_EQ(sd, naiveBlur<int16_t>(ss, ss, w, h, 1, 1, {1, 1, 1}, false, true, norm16s));
        std::vector<int16_t> sd2(ss.size()), stmp(ss.size());
        EXPECT_EQ(MP_MT_BlurShortBufferKernelSizeWithBuffer(7, 2, w, h, const_cast<int16_t*>(ss.data()), sd2.data(),
                                                            2, 2, stmp.data()),
                  MP_SUCCESS);
        EXPECT_EQ(sd2, naiveBlur<int16_t>(ss, sd2, w, h, 1, 1, {3}, false, false, norm16s));

        // Single-threaded record members, replicated and wrapped edges.
        auto g = ss;
        Params rec = record(6, 2);
        EXPECT_EQ(MP_BlurGrey16(w, h, g.data(), g.data(), 2, 2, &rec), MP_SUCCESS);
        EXPECT_EQ(g, naiveBlur<int16_t>(ss, ss, w, h, 1, 1, {3, 3}, false, true, norm16s));
        g = ss;
        EXPECT_EQ(MP_BlurGrey16Panorama(w, h, g.data(), g.data(), 2, 2, &rec), MP_SUCCESS);
        EXPECT_EQ(g, naiveBlur<int16_t>(ss, ss, w, h, 1, 1, {3, 3}, true, true, norm16s));

        // Total radius 10 over 3 passes: 3, 3, 3 (radius 25 wraps more than once vertically).
        auto u = us;
        rec = record(10, 3);
        EXPECT_EQ(MP_BlurUnsignedShortPanorama(w, h, u.data(), u.data(), 2, 2, &rec), MP_SUCCESS);
        EXPECT_EQ(u, naiveBlur<uint16_t>(us, us, w, h, 1, 1, {3, 3, 3}, true, true, norm16u));
        u = us;
        rec = record(25, 1);
        EXPECT_EQ(MP_BlurUnsignedShortPanorama(w, h, u.data(), u.data(), 2, 2, &rec), MP_SUCCESS);
        EXPECT_EQ(u, naiveBlur<uint16_t>(us, us, w, h, 1, 1, {25}, true, true, norm16u));
    }
}

TEST_F(Blur, RGB48MembersEqualTheNaiveReference)
{
    const int w = 41, h = 29;
    for (int threads : {1, 6, 16}) {
        MP_InitValues(threads);
        const auto src = randomPlane<uint16_t>(size_t(w) * h * 3, 21, 0, 65535);

        // Separate destination: the later passes read the destination.
        std::vector<uint16_t> dst(src.size(), 0);
        EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(6, 2, w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6),
                  MP_SUCCESS);
        EXPECT_EQ(dst, naiveBlur<uint16_t>(src, dst, w, h, 3, 7, {3, 3}, false, true, norm48));
        std::vector<uint16_t> dst2(src.size(), 0), tmp(src.size());
        EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeWithBuffer(6, 2, w, h, const_cast<uint16_t*>(src.data()),
                                                            dst2.data(), 6, 6, tmp.data()),
                  MP_SUCCESS);
        EXPECT_EQ(dst2, dst);

        // One direction at a time, also in place.
        auto hz = src;
        EXPECT_EQ(MP_MT_BlurRGB48Horizontal(4, w, h, hz.data(), hz.data()), MP_SUCCESS);
        EXPECT_EQ(hz, naivePass<uint16_t>(src, w, h, 3, 7, 4, false, true, norm48(4), src));
        auto vt = src;
        EXPECT_EQ(MP_MT_BlurRGB48Vertical(40, w, h, vt.data(), vt.data()), MP_SUCCESS);
        EXPECT_EQ(vt, naivePass<uint16_t>(src, w, h, 3, 7, 40, false, false, norm48(40), src));

        // First and third channel only; the middle channel stays.
        std::vector<uint16_t> fast(src.size(), 1234);
        EXPECT_EQ(MP_MT_BlurRGB48Fast(4, 2, w, h, const_cast<uint16_t*>(src.data()), fast.data(), 6, 6), MP_SUCCESS);
        EXPECT_EQ(fast, naiveBlur<uint16_t>(src, std::vector<uint16_t>(src.size(), 1234), w, h, 3, 5, {2}, false,
                                            false, norm16u));
    }
}

TEST_F(Blur, FloatMembersFollowTheReference)
{
    const int w = 33, h = 19;
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    std::vector<float> plane(size_t(w) * h), rgb(size_t(w) * h * 3);
    for (auto& v : plane) v = d(rng);
    for (auto& v : rgb) v = d(rng);
    auto ref = [&](const std::vector<float>& in, int stride, int r, int passes) {
        const int rr = std::min(r, w - 1);
        std::vector<float> cur = in;
        for (int p = 0; p < passes; ++p) {
            auto norm = [rr](double s) { return float(s / (2 * rr + 1)); };
            auto t = naivePass<float>(cur, w, h, stride, (1u << stride) - 1, rr, false, true, norm, cur);
            cur = naivePass<float>(t, w, h, stride, (1u << stride) - 1, rr, false, false, norm, cur);
        }
        return cur;
    };
    auto p = plane;
    EXPECT_EQ(MP_BlurFloatPlane(8, 2, w, h, p.data(), p.data(), 4, 4), MP_SUCCESS);
    const auto pr = ref(plane, 1, 4, 2);
    for (size_t i = 0; i < p.size(); ++i) ASSERT_NEAR(p[i], pr[i], 1e-5f) << i;

    for (int threads : {1, 8}) {
        MP_InitValues(threads);
        auto q = rgb;
        EXPECT_EQ(MP_MT_BlurFloatRGBBufferKernelSize(50, 1, w, h, q.data(), q.data(), 12, 12), MP_SUCCESS);
        const auto qr = ref(rgb, 3, 50, 1);  // radius cut to width - 1
        for (size_t i = 0; i < q.size(); ++i) ASSERT_NEAR(q[i], qr[i], 1e-5f) << i;
    }
}

TEST_F(Blur, PanoramaWrapsBrightEdges)
{
    const int w = 30, h = 20;
    std::vector<uint16_t> pic(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) pic[size_t(y) * w] = 60000;  // bright first column
    auto wrapped = pic, clamped = pic;
    Params rec = record(2, 1);
    ASSERT_EQ(MP_BlurUnsignedShortPanorama(w, h, wrapped.data(), wrapped.data(), 2, 2, &rec), MP_SUCCESS);
    ASSERT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(2, 1, w, h, clamped.data(), clamped.data(), 2, 2), MP_SUCCESS);
    EXPECT_GT(wrapped[size_t(5) * w + w - 1], 0);
    EXPECT_EQ(clamped[size_t(5) * w + w - 1], 0);
}

TEST_F(Blur, ResultCodesAndNoOps)
{
    std::vector<uint16_t> a(16 * 3, 7), b(16 * 3, 9);
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(3, 1, 0, 4, a.data(), b.data(), 6, 6), MP_BLUR_EMPTY);
    EXPECT_EQ(MP_MT_BlurRGB48Horizontal(1, 4, 0, a.data(), b.data()), MP_BLUR_EMPTY);
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSizeWithBuffer(3, 1, 4, 4, a.data(), b.data(), 6, 6, nullptr),
              MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurShortBufferKernelSizeWithBuffer(3, 1, 4, 4, nullptr, nullptr, 2, 2, nullptr), MP_OUTOFMEMORY);
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(3, 1, 4, 4, nullptr, b.data(), 2, 2), MP_ZEROPOINTER);

    // Passes 0 never divides; radius below 1 writes nothing.
    EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(5, 0, 4, 4, a.data(), b.data(), 2, 2), MP_SUCCESS);
    EXPECT_EQ(MP_MT_BlurRGB48Fast(2, 3, 4, 4, a.data(), b.data(), 6, 6), MP_SUCCESS);
    Params rec = record(4, 0);
    EXPECT_EQ(MP_BlurUnsignedShortPanorama(4, 4, a.data(), b.data(), 2, 2, &rec), MP_SUCCESS);
    EXPECT_EQ(b, std::vector<uint16_t>(16 * 3, 9));

    // RGB48 with a radius below 1 copies the source.
    EXPECT_EQ(MP_MT_BlurRGB48BufferKernelSize(2, 3, 4, 4, a.data(), b.data(), 6, 6), MP_SUCCESS);
    EXPECT_EQ(b, a);
}

}  // namespace

}  // namespace blur_test
