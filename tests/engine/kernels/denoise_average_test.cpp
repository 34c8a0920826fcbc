// Average de-noise kernels: window references on random pictures (clamped
// and wrapped), worked windows of the sub-average rule, the neutral settings
// and the geometry-only effect worker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/kernels/mp_denoise_average.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/denoise_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace denoise_average_test {

namespace {

using namespace denoisetest;

class DeNoiseAverage : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    static std::vector<uint16_t> run(Kernel k, std::vector<uint16_t> src, int w, int h, Params& p)
    {
        std::vector<uint16_t> dst(src.size(), 7);
        EXPECT_EQ(k(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        return dst;
    }
    static std::unique_ptr<Params> subParams(float s, float m)
    {
        auto p = makeParams(s, -1, 1);
        p->p[1][0] = m;
        p->p[1][1] = 0.0f;
        return p;
    }
};

int lum16383(const uint16_t* s, const Params& p)
{
    return (s[0] * int(p.lumr * 16383.0f) + s[1] * int(p.lumg * 16383.0f) + s[2] * int(p.lumb * 16383.0f)) >> 14;
}

// The edge-weighted average in double precision (the centre luminance index
// is the single-precision one the tables are read with).
std::vector<uint16_t> averageReference(const std::vector<uint16_t>& src, int w, int h, const Params& p,
                                       bool panorama, float curve)
{
    const double e = p.p[0][0] + 0.005;
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint16_t* c = &src[(size_t(y) * w + x) * 3];
            const float cr = c[0] * 1.5259022e-5f, cg = c[1] * 1.5259022e-5f, cb = c[2] * 1.5259022e-5f;
            const int lc = int((cr * p.lumr + cg * p.lumg + cb * p.lumb) * 65535.0f);
            double a = 0.0, sum[3] = {0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int yy = std::clamp(y + dy, 0, h - 1);
                    const int xx = panorama ? (x + dx + w) % w : std::clamp(x + dx, 0, w - 1);
                    const uint16_t* n = &src[(size_t(yy) * w + xx) * 3];
                    for (int ch = 0; ch < 3; ++ch) sum[ch] += n[ch];
                    if (dx != 0 || dy != 0) a += std::pow(std::abs(lc - lum16383(n, p)) / 65535.0, e);
                }
            a /= 9.0;
            for (int ch = 0; ch < 3; ++ch) {
                const double cc = c[ch] / 65535.0;
                const double f = sum[ch] / 9.0 / 65535.0 * (1.0 - a) + a * cc;
                const double r = std::clamp((1.0 - curve) * cc + curve * f, 0.0, 1.0);
                out[(size_t(y) * w + x) * 3 + ch] = uint16_t(r * 65535.0);
            }
        }
    return out;
}

// The sub-average rule in double precision: window of 3, 6 or 9 pixels, the
// mixed luminance and the difference each divided by n once more.
std::vector<uint16_t> subReference(const std::vector<uint16_t>& src, int w, int h, const Params& p, bool panorama)
{
    const double s = p.p[0][0], m = p.p[1][0];
    const long k = long(m * 16384.0f);
    const long wr = long(p.lumr * 16383.0f), wg = long(p.lumg * 16383.0f), wb = long(p.lumb * 16383.0f);
    std::vector<uint16_t> out(src.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::vector<const uint16_t*> win;
            auto at = [&](int xx, int yy) { return &src[(size_t(yy) * w + xx) * 3]; };
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!panorama) {
                        if (x + dx < 0 || x + dx >= w) continue;
                        win.push_back(at(x + dx, std::clamp(y + dy, 0, h - 1)));
                    } else {
                        if (y + dy < 0 || y + dy >= h) continue;
                        win.push_back(at((x + dx + w) % w, y + dy));
                    }
                }
            const long n = long(win.size());
            long sum[3] = {0, 0, 0};
            for (const uint16_t* q : win)
                for (int ch = 0; ch < 3; ++ch) sum[ch] += q[ch];
            const uint16_t* c = at(x, y);
            const long lc = (c[0] * wr + c[1] * wg + c[2] * wb) >> 14;
            const long lm = ((sum[0] * wr + sum[1] * wg + sum[2] * wb) / n) >> 14;
            const long mix = (lm * k + (16384 - k) * lc) >> 14;
            const double d = double(std::labs(lc - mix / n)) / double(n) / 65535.0;
            const double wm = m * (1.0 - d) * s / double(n);
            const double wc = ((1.0 - m) * (1.0 - d) + d) * s + (1.0 - s);
            for (int ch = 0; ch < 3; ++ch)
                out[(size_t(y) * w + x) * 3 + ch] = uint16_t(std::clamp(sum[ch] * wm + c[ch] * wc, 0.0, 65535.0));
        }
    return out;
}

TEST_F(DeNoiseAverage, FollowsTheEdgeWeightedWindowRule)
{
    const int w = 31, h = 19;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 4), 3000.0, 5);
    for (int panorama : {0, 1})
        for (float s : {0.0f, 0.3f, 1.0f})
            for (float curve : {1.0f, 0.5f}) {
                SCOPED_TRACE(testing::Message() << "panorama " << panorama << " s " << s << " curve " << curve);
                MP_UI_SetPanoramaMode(panorama);
                auto p = makeParams(s, 1, 2, curve);
                const std::vector<uint16_t> out = run(MP_calcPixelDeNoiseAverage, src, w, h, *p);
                size_t where = 0;
                EXPECT_LE(kerneltest::maxDiff(out, averageReference(src, w, h, *p, panorama != 0, curve), &where), 1)
                    << "pixel " << where / 3 % w << "," << where / 3 / w;
            }
}

TEST_F(DeNoiseAverage, SubAverageFollowsItsWindowRule)
{
    // Sizes 1 and 2 make every pixel an edge pixel.
    struct Size {
        int w, h;
    };
    for (const Size sz : {Size{9, 7}, Size{1, 4}, Size{2, 3}, Size{5, 1}})
        for (int panorama : {0, 1})
            for (float s : {1.0f, 0.6f})
                for (float m : {1.0f, 0.4f}) {
                    SCOPED_TRACE(testing::Message() << sz.w << "x" << sz.h << " panorama " << panorama << " s " << s
                                                    << " m " << m);
                    MP_UI_SetPanoramaMode(panorama);
                    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(sz.w, sz.h, 8), 6000.0, 3);
                    auto p = subParams(s, m);
                    const std::vector<uint16_t> out = run(MP_calcPixelSubDeNoiseAverage, src, sz.w, sz.h, *p);
                    EXPECT_LE(kerneltest::maxDiff(out, subReference(src, sz.w, sz.h, *p, panorama != 0)), 1);
                }
}

TEST_F(DeNoiseAverage, SubAverageWindowsWorkedByHand)
{
    // A 3 x 3 grey picture, 10000 in the middle and 20000 around, m = s = 1:
    // Lc = 9998, Lm = 18886 over 9 pixels, e = |9998 - 18886 / 9| = 7900,
    // d = 7900 / 9 / 65535, out = 170000 (1 - d) / 9 + 10000 d = 18769.8.
    // At the left edge (panorama off) the window is the two left columns, so
    // the window holds 6 pixels, one of them 10000: Lc = 19997, Lm = 18331,
    // e = |19997 - 18331 / 6| = 16942, out = 110000 (1 - d) / 6 + 20000 d
    // = 18405.2. With panorama on the top and bottom rows hold 6 instead.
    std::vector<uint16_t> src = flat(3, 3, 20000, 20000, 20000);
    std::fill_n(px(src, 3, 1, 1), 3, uint16_t(10000));
    struct Case {
        int panorama, x, y;
        uint16_t expected;
    };
    for (const Case& c : {Case{0, 1, 1, 18769}, Case{1, 1, 1, 18769}, Case{0, 0, 1, 18405}, Case{1, 0, 0, 18405},
                          Case{0, 0, 0, 18405}, Case{1, 2, 2, 18405}}) {
        MP_UI_SetPanoramaMode(c.panorama);
        auto p = subParams(1.0f, 1.0f);
        std::vector<uint16_t> out = run(MP_calcPixelSubDeNoiseAverage, src, 3, 3, *p);
        EXPECT_NEAR(px(out, 3, c.x, c.y)[0], c.expected, 1) << "panorama " << c.panorama << " at " << c.x << "," << c.y;
    }
}

TEST_F(DeNoiseAverage, NeutralSettingsKeepThePicture)
{
    const int w = 23, h = 17;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 2), 3000.0, 9);
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        // Gradation 0: only the round trip through 0..1 remains.
        auto curveOff = makeParams(0.7f, 1, 2, 0.0f);
        const std::vector<uint16_t> out = run(MP_calcPixelDeNoiseAverage, src, w, h, *curveOff);
        EXPECT_LE(kerneltest::maxDiff(out, src), 1);
        // Strength 0 copies exactly, whatever the mean's share.
        auto s0 = subParams(0.0f, 0.8f);
        EXPECT_EQ(run(MP_calcPixelSubDeNoiseAverage, src, w, h, *s0), src);
    }
}

TEST_F(DeNoiseAverage, UniformAreasStayWithinOneLevel)
{
    const int w = 12, h = 9;
    const uint16_t colours[][3] = {{0, 0, 0}, {1234, 40000, 65535}, {65535, 65535, 65535}, {30000, 30000, 29000}};
    for (int panorama : {0, 1})
        for (const auto& c : colours) {
            MP_UI_SetPanoramaMode(panorama);
            const std::vector<uint16_t> src = flat(w, h, c[0], c[1], c[2]);
            for (float s : {0.0f, 0.5f, 1.0f}) {
                auto p = makeParams(s, 1, 2);
                EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelDeNoiseAverage, src, w, h, *p), src), 1);
                auto q = subParams(s, 1.0f);
                EXPECT_LE(kerneltest::maxDiff(run(MP_calcPixelSubDeNoiseAverage, src, w, h, *q), src), 1);
            }
        }
}

TEST_F(DeNoiseAverage, LargeStepsAreKeptSmallOnesSmoothed)
{
    // The mean's share falls with (difference / 65535)^e: a small exponent
    // treats every difference as an edge, a large one only big steps.
    struct Case {
        uint16_t spot;
        float s;
        int lo, hi;  // range of the spot's result
    };
    for (const Case& c : {Case{60000, 0.0f, 52000, 60000}, Case{60000, 1.0f, 48000, 60000},
                          Case{31000, 0.0f, 30750, 31000}, Case{31000, 1.0f, 30000, 30200}}) {
        std::vector<uint16_t> src = flat(5, 5, 30000 * (c.spot == 31000), 30000 * (c.spot == 31000),
                                         30000 * (c.spot == 31000));
        std::fill_n(px(src, 5, 2, 2), 3, c.spot);
        auto p = makeParams(c.s, 1, 2);
        std::vector<uint16_t> out = run(MP_calcPixelDeNoiseAverage, src, 5, 5, *p);
        EXPECT_GE(px(out, 5, 2, 2)[0], c.lo) << c.spot << " at s " << c.s;
        EXPECT_LE(px(out, 5, 2, 2)[0], c.hi) << c.spot << " at s " << c.s;
    }
}

TEST_F(DeNoiseAverage, SubAverageMaskKeepsPixelsOutsideTheShape)
{
    const int w = 40, h = 32;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 1), 5000.0, 6);
    auto plainParams = subParams(1.0f, 1.0f);
    const std::vector<uint16_t> plain = run(MP_calcPixelSubDeNoiseAverage, src, w, h, *plainParams);
    auto masked = subParams(1.0f, 1.0f);
    addEllipse(*masked, 2);
    const std::vector<uint16_t> out = run(MP_calcPixelSubDeNoiseAverage, src, w, h, *masked);
    for (int x : {0, 1, w - 1})
        for (int y : {0, h - 1})
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out[(size_t(y) * w + x) * 3 + ch], src[(size_t(y) * w + x) * 3 + ch]);
    const size_t mid = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_NE(out[mid], src[mid]);
    EXPECT_NE(out, plain);
}

}  // namespace

}  // namespace denoise_average_test
