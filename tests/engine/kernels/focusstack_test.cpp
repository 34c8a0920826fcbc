// Focus-stacking weight maps: derived values, neutral results, the maps
// against a brute-force window mean of the four measures (also for pictures
// narrower than the window and than a block), and the three-level pyramid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_hdrmerge.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/hdr_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace focusstack_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
using Map = std::vector<uint16_t>;

struct Key {
    const char* name;
    Kernel run;
    int mode;
    bool pyramid;
};
const Key kKeys[] = {
    {"MP_calcPixelHDRfocusstackmce", MP_calcPixelHDRfocusstackmce, 0, false},
    {"MP_calcPixelHDRfocusstackmse", MP_calcPixelHDRfocusstackmse, 1, false},
    {"MP_calcPixelHDRfocusstackvar", MP_calcPixelHDRfocusstackvar, 2, false},
    {"MP_calcPixelHDRfocusstackrgb", MP_calcPixelHDRfocusstackrgb, 3, false},
    {"MP_calcPixelHDRfocusstackpyramidmce", MP_calcPixelHDRfocusstackpyramidmce, 0, true},
    {"MP_calcPixelHDRfocusstackpyramidmse", MP_calcPixelHDRfocusstackpyramidmse, 1, true},
    {"MP_calcPixelHDRfocusstackpyramidvar", MP_calcPixelHDRfocusstackpyramidvar, 2, true},
    {"MP_calcPixelHDRfocusstackpyramidrgb", MP_calcPixelHDRfocusstackpyramidrgb, 3, true},
};

std::vector<uint16_t> randomPicture(int w, int h, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    std::vector<uint16_t> p(size_t(w) * h * 3);
    // Sharp noise on the left, a smooth ramp on the right.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                p[(size_t(y) * w + x) * 3 + c] = uint16_t(x * 2 < w ? d(rng) : 20000 + 300 * x + 200 * y + 1000 * c);
    return p;
}

// The record as the kernel executor fills it for this radius fraction.
std::unique_ptr<Params> makeParams(float size, float weight = 0.5f, float threshold = 0.1f)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 4.0f;
    p->kernel_exponent = 4.0f;
    p->p[0][0] = size;
    p->p[2][0] = weight;
    p->p[3][0] = threshold;
    MP_calcKernelWidths(std::max(1, int(size * 50.0f)), p.get());
    return p;
}

// The measures straight from their definitions, in double precision.
std::vector<double> measures(int mode, const std::vector<uint16_t>& img, int w, int h, const Params& p)
{
    auto px = [&](int x, int y, int c) {
        return int(img[(size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)) * 3 + c]);
    };
    std::vector<double> m(size_t(w) * h);
    const int wr = int(p.lumr * 16384.0f), wg = int(p.lumg * 16384.0f), wb = int(p.lumb * 16384.0f);
    const int nb[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double v = 0;
            if (mode == 0) {
                const int sc = px(x, y, 0) + px(x, y, 1) + px(x, y, 2);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (!dx && !dy) continue;
                        const int sn = px(x + dx, y + dy, 0) + px(x + dx, y + dy, 1) + px(x + dx, y + dy, 2);
                        const double d = std::abs(sn - sc) / 65535.0 * 0.33333;
                        v += d * d * d;
                    }
                v = std::sqrt(v * 0.125);
            } else if (mode == 1 || mode == 2) {
                for (auto& n : nb)
                    for (int c = 0; c < 3; ++c) {
                        const double d = (px(x + n[0], y + n[1], c) - px(x, y, c)) / 65535.0;
                        v += mode == 1 ? d * d : std::fabs(d);
                    }
                v = mode == 1 ? std::sqrt(v / 12) : v / 12;
            } else {
                auto lum = [&](int xx, int yy) {
                    return (px(xx, yy, 0) * wr + px(xx, yy, 1) * wg + px(xx, yy, 2) * wb) >> 14;
                };
                const int L[5] = {lum(x, y), lum(x - 1, y), lum(x + 1, y), lum(x, y - 1), lum(x, y + 1)};
                const int mean = (L[0] + L[1] + L[2] + L[3] + L[4]) / 5;
                for (int l : L) v += std::abs(l - mean);
                v = v / 65535.0 / 5.0;
            }
            m[size_t(y) * w + x] = v;
        }
    return m;
}

Map bruteForceMap(int mode, const std::vector<uint16_t>& img, int w, int h, const Params& p)
{
    const MP_FocusStackValues v = MP_CalcFocusStackValues(mode, w, h, &p);
    const std::vector<double> m = measures(mode, img, w, h, p);
    Map out(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double sum = 0;
            int count = 0;
            for (int dy = std::max(-v.radius, -y); dy <= std::min(v.radius, h - 1 - y); ++dy) {
                const int lx = p.lx[500 + dy];
                for (int xx = std::max(0, x - lx); xx <= std::min(w - 1, x + lx); ++xx, ++count)
                    sum += m[size_t(y + dy) * w + xx];
            }
            const double r = std::clamp(sum / count * v.gain - v.threshold, 0.0, 1.0);
            out[size_t(y) * w + x] = uint16_t(r * 65534 + 1);
        }
    return out;
}

class FocusStack : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        MP_UI_SetKernelExponent(4.0f);
    }
    void TearDown() override { MP_UI_SetKernelExponent(4.0f); }

    static Map run(const Key& k, std::vector<uint16_t> img, int w, int h, Params* p)
    {
        const std::vector<uint16_t> before = img;
        Map out(size_t(w) * h + 8, 0xBEEF);
        EXPECT_EQ(MP_calcPixelByName(k.name, w, h, img.data(), out.data(), 6, 2, p, -1, 0.0f, 1.0f), MP_SUCCESS);
        EXPECT_EQ(img, before);
        for (size_t i = size_t(w) * h; i < out.size(); ++i) EXPECT_EQ(out[i], 0xBEEF) << "written past the map";
        out.resize(size_t(w) * h);
        return out;
    }
};

TEST_F(FocusStack, DerivedValues)
{
    struct Case {
        float size, exponent;
        int w, h;
        int radius, block;
    };
    const Case cases[] = {
        {0.0f, 4.0f, 100, 100, 1, 4},     // p[0][0] = 0: R = 1, B = 4
        {0.5f, 4.0f, 100, 100, 21, 4},    // R0 = 25, step 1 + 25 / 4 = 7: R = 21
        {1.0f, 1.0f, 100, 100, 39, 12},   // R0 = 50, step 13: R = 39, B = trunc(39 x 0.33)
        {0.14f, 4.0f, 100, 100, 6, 4},    // R0 = 7, step 2: R = 6
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        MP_UI_SetKernelExponent(c.exponent);
        auto p = makeParams(c.size);
        const MP_FocusStackValues v = MP_CalcFocusStackValues(0, c.w, c.h, p.get());
        EXPECT_EQ(v.radius, c.radius);
        EXPECT_EQ(v.blockSize, c.block);
        // The driver leaves B in the engine value.
        std::vector<uint16_t> img(size_t(c.w) * c.h * 3, 1000);
        Map out(size_t(c.w) * c.h);
        ASSERT_EQ(MP_calcPixelHDRfocusstackmce(c.w, c.h, img.data(), out.data(), 6, 2, p.get()), MP_SUCCESS);
        EXPECT_EQ(MP_FocusBlockSize, c.block);
    }
    auto p = makeParams(0.2f, 0.5f, 0.6f);
    const float f[4] = {0.14f, 0.27f, 0.4f, 0.72f};
    for (int mode = 0; mode < 4; ++mode) {
        EXPECT_FLOAT_EQ(MP_CalcFocusStackValues(mode, 1000, 1000, p.get()).threshold, 0.6f * 0.5f * f[mode]);
        EXPECT_NEAR(MP_CalcFocusStackValues(mode, 2000, 2000, p.get()).threshold, 0.6f * 0.5f * f[mode] / 1.117f,
                    1e-4f);
        EXPECT_FLOAT_EQ(MP_CalcFocusStackValues(mode, 10, 10, p.get()).gain, 1.0f);
    }
}

TEST_F(FocusStack, NoWeightOrNoDetailGivesWeightOne)
{
    const int w = 31, h = 23;
    const std::vector<uint16_t> noisy = randomPicture(w, h, 4);
    const std::vector<uint16_t> uniform(size_t(w) * h * 3, 23456);
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        auto zeroWeight = makeParams(0.1f, 0.0f, 0.2f);
        for (uint16_t v : run(k, noisy, w, h, zeroWeight.get())) ASSERT_EQ(v, 1);
        // The pyramid's resized levels may carry one level of rounding, which
        // a threshold of 0 would already rate.
        auto p = makeParams(0.1f, 0.9f, k.pyramid ? 0.001f : 0.0f);
        for (uint16_t v : run(k, uniform, w, h, p.get())) ASSERT_EQ(v, 1);
    }
}

TEST_F(FocusStack, MapsAreTheWindowMeanOfTheMeasure)
{
    struct Case {
        int w, h;
        float size;
        const char* what;
    };
    const Case cases[] = {
        {64, 40, 0.1f, "R = 4"},
        {64, 40, 0.5f, "R = 21, block sums and running sums"},
        {9, 30, 0.5f, "narrower than the window"},
        {5, 12, 0.1f, "rows narrower than a block"},
        {1, 7, 0.1f, "one column"},
    };
    for (const Case& c : cases) {
        const std::vector<uint16_t> img = randomPicture(c.w, c.h, 7);
        for (int mode = 0; mode < 4; ++mode) {
            SCOPED_TRACE(std::string(c.what) + ", " + kKeys[mode].name);
            auto p = makeParams(c.size, 0.75f, 0.05f);
            const Map expected = bruteForceMap(mode, img, c.w, c.h, *p);
            const Map got = run(kKeys[mode], img, c.w, c.h, p.get());
            size_t where = 0;
            int worst = 0;
            for (size_t i = 0; i < got.size(); ++i)
                if (std::abs(int(got[i]) - int(expected[i])) > worst) worst = std::abs(int(got[i]) - int(expected[i])), where = i;
            EXPECT_LE(worst, 1) << "at " << where % c.w << "," << where / c.w;
            EXPECT_GT(*std::max_element(got.begin(), got.end()), 1000) << "the picture should rate as sharp somewhere";
        }
    }
}

TEST_F(FocusStack, PyramidIsTheMeanOfThreeLevels)
{
    const hdrtest::Photo photo = hdrtest::LoadPhoto(hdrtest::kGrace, 120);
    ASSERT_GT(photo.w, 0);
    const int w = photo.w, h = photo.h;
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(kKeys[4 + mode].name);
        auto p = makeParams(0.2f, 0.7f, 0.05f);
        const Map pyramid = run(kKeys[4 + mode], photo.rgb, w, h, p.get());
        // Each level: the single-scale map of the resized picture, resampled
        // to full size.
        std::vector<uint32_t> acc(size_t(w) * h, 0);
        for (float s : {1.0f, 0.5f, 0.25f}) {
            const int ws = int(w * s), hs = int(h * s);
            std::vector<uint16_t> small(size_t(ws) * hs * 3);
            MP_ResizeRGB48(float(ws), float(hs), float(ws), float(w), float(h), 0, 0, float(w), float(h),
                           photo.rgb.data(), small.data());
            const Map map = run(kKeys[mode], s == 1.0f ? photo.rgb : small, ws, hs, p.get());
            Map full(size_t(w) * h);
            MP_MT_ResizeGrey16Bilinear(float(w), float(h), float(w), float(ws), float(hs), 0, 0, float(ws), float(hs),
                                       map.data(), full.data());
            for (size_t i = 0; i < acc.size(); ++i) acc[i] += s == 1.0f ? map[i] : full[i];
        }
        for (size_t i = 0; i < acc.size(); ++i) ASSERT_EQ(pyramid[i], acc[i] / 3) << i;
        for (uint16_t v : pyramid) ASSERT_GE(v, 1);
        if (mode == 3) {
            std::vector<uint16_t> grey(pyramid.size() * 3);
            for (size_t i = 0; i < pyramid.size(); ++i) grey[3 * i] = grey[3 * i + 1] = grey[3 * i + 2] = pyramid[i];
            kerneltest::savePNG(hdrtest::ScreensDir() + "/kernel_focusstack_pyramid.png", grey, w, h);
        }
    }
}

TEST_F(FocusStack, TinyPicturesKeepThreeLevelsInRange)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 1}, std::pair{7, 2}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const std::vector<uint16_t> img = randomPicture(w, h, 3);
        for (const Key& k : kKeys) {
            auto p = makeParams(0.3f, 1.0f, 0.0f);
            for (uint16_t v : run(k, img, w, h, p.get())) ASSERT_GE(v, 1) << k.name;
        }
    }
}

}  // namespace

}  // namespace focusstack_test
