// Weighed black and white points, the dynamic-luminance and equalisation
// curves, and the exposure looks that chain other kernels: level tables
// against a reference written from the formulas, the steps each composite
// hands over (seen through the step recorder), failing steps, in-place and
// thread-count independence, and photos through every key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_exposure_composites.h"
#include "engine/kernels/mp_geometry_remap.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_weighedbw.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace exposure_composite_test {

namespace {

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);
constexpr float kUnit = 1.5259022e-5f;

std::unique_ptr<Params> record(int layerRow)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    return p;
}

// 256 x 256 pixels, pixel i grey at level i: every level once.
std::vector<uint16_t> everyLevel()
{
    std::vector<uint16_t> v(65536 * 3);
    for (size_t i = 0; i < 65536; ++i) v[i * 3] = v[i * 3 + 1] = v[i * 3 + 2] = uint16_t(i);
    return v;
}

// The stretch between black and white as a level table.
uint16_t levelFor(uint16_t v, float black, float white)
{
    const float d = white - black;
    if (!(d > 0.0f)) return v;
    const float t = std::clamp((float(v) * kUnit - black) * (1.0f / d), 0.0f, 1.0f);
    return uint16_t(int32_t(t * 65535.0f));
}

std::vector<uint16_t> uniform(int w, int h, uint16_t r, uint16_t g, uint16_t b)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); i += 3) {
        v[i] = r;
        v[i + 1] = g;
        v[i + 2] = b;
    }
    return v;
}

// What each composite step saw; fails the step named `failName`.
struct Recorder {
    std::vector<std::string> names;
    std::vector<Params> copies;
    std::string failName;
    static int32_t hook(const char* callee, const Params& copy, void* user)
    {
        auto* r = static_cast<Recorder*>(user);
        r->names.push_back(callee);
        r->copies.push_back(copy);
        return r->failName == callee ? MP_OUTOFMEMORY : MP_SUCCESS;
    }
    int count(const std::string& name) const { return int(std::count(names.begin(), names.end(), name)); }
    const Params* last(const std::string& name) const
    {
        for (size_t i = names.size(); i-- > 0;)
            if (names[i] == name) return &copies[i];
        return nullptr;
    }
};

class ExposureComposite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
    }
    void TearDown() override
    {
        MP_SetCompositeStepRecorder(nullptr, nullptr);
        MP_UI_SetAbort(0);
        MP_InitValues(4);
    }
    void record(Recorder& r) { MP_SetCompositeStepRecorder(Recorder::hook, &r); }
};

// ---- Weighed black and white points -----------------------------------------

TEST_F(ExposureComposite, WeighedBWMapsEveryLevelThroughTheSpreadTable)
{
    const auto src = everyLevel();
    for (float spread : {0.0f, 0.3f, 1.0f, 1.2f}) {
        SCOPED_TRACE(spread);
        auto p = exposure_composite_test::record(1);
        p->p[0][0] = spread;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(MP_calcPixelWeighedBW(256, 256, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        const float black = 0.45f * spread, white = 1.0f - 0.45f * spread;
        EXPECT_EQ(p->lummin, black);
        EXPECT_EQ(p->lummax, white);
        int changed = 0;
        for (int v = 0; v < 65536; ++v) {
            ASSERT_EQ(dst[size_t(v) * 3 + 1], levelFor(uint16_t(v), black, white)) << v;
            changed += dst[size_t(v) * 3] != v;
        }
        if (spread == 0.0f) {
            EXPECT_EQ(changed, 512) << "only the round trip of 1/65535 may move a level";
        }
        if (spread == 1.0f) {
            EXPECT_EQ(dst[size_t(int(0.45f * 65535.0f)) * 3], 0);
            EXPECT_EQ(dst[size_t(int(0.55f * 65535.0f) + 1) * 3], 65535);
        }
        if (spread > 1.0f / 0.9f) {
            EXPECT_EQ(dst, src) << "black above white passes the picture through";
        }
    }
}

TEST_F(ExposureComposite, WeighedBWOpacityMixesInFixedPoint)
{
    const auto src = everyLevel();
    for (float opacity : {0.0f, 37.0f}) {
        SCOPED_TRACE(opacity);
        auto p = exposure_composite_test::record(1);
        p->p[0][0] = 1.0f;
        p->p[1][1] = opacity;
        std::vector<uint16_t> dst(src.size(), 1);
        ASSERT_EQ(MP_calcPixelWeighedBW(256, 256, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        const int32_t a = int32_t(opacity * 0.01f * 16384.0f);
        for (int v = 0; v < 65536; ++v) {
            const int32_t e = levelFor(uint16_t(v), 0.45f, 0.55f);
            ASSERT_EQ(dst[size_t(v) * 3], uint16_t((e * a + v * (16384 - a)) >> 14)) << v;
        }
        if (opacity == 0.0f) {
            EXPECT_EQ(dst, src);
        }
    }
}

TEST_F(ExposureComposite, HalfWeighedBWOnOneLevelMovesHalfwayToWhite)
{
    for (uint16_t v : {uint16_t(0), uint16_t(1), uint16_t(20000), uint16_t(65534)}) {
        SCOPED_TRACE(v);
        const auto src = uniform(30, 20, v, v, v);
        std::vector<uint16_t> dst(src.size());
        auto p = exposure_composite_test::record(1);
        ASSERT_EQ(MP_calcPixelHalfWeighedBW(30, 20, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
                  0);
        if (v == 0) {
            EXPECT_EQ(dst, src);
            continue;
        }
        EXPECT_FLOAT_EQ(p->lummin, float(v - 1) / 65535.0f);
        EXPECT_FLOAT_EQ(p->lummax, float(v) / 65535.0f);
        for (uint16_t d : dst) ASSERT_NEAR(d, (int(v) + 65535) / 2, 1);
    }
}

TEST_F(ExposureComposite, HalfWeighedBWLevelsFollowThePooledPercentiles)
{
    // Three channel levels per pixel over a picture of 3000 pixels: at spread
    // 0 black is just below the darkest value and white the brightest.
    std::vector<uint16_t> src(3000 * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(5000 + (i * 7919) % 40000);
    const uint16_t lo = *std::min_element(src.begin(), src.end());
    const uint16_t hi = *std::max_element(src.begin(), src.end());
    std::vector<uint16_t> dst(src.size());
    auto p = exposure_composite_test::record(1);
    ASSERT_EQ(MP_calcPixelHalfWeighedBW(60, 50, src.data(), dst.data(), 6, 6, p.get()), 0);
    EXPECT_FLOAT_EQ(p->lummin, float(lo - 1) / 65535.0f);
    EXPECT_FLOAT_EQ(p->lummax, float(hi) / 65535.0f);
    for (size_t i = 0; i < src.size(); ++i) {
        const uint16_t t = levelFor(src[i], p->lummin, p->lummax);
        ASSERT_EQ(dst[i], uint16_t((uint32_t(t) + src[i]) >> 1)) << i;
    }
}

// ---- Dynamic luminance and histogram equalisation ---------------------------

TEST_F(ExposureComposite, DynamicLuminanceIsTheCurveFollowedByWeighedBW)
{
    constexpr int W = 90, H = 70;
    const auto src = testutil::MakeRGB48(W, H, 21);
    for (bool twice : {false, true})
        for (float intensity : {0.1f, 0.5f, 0.85f})
            for (float compression : {0.0f, 0.6f}) {
                SCOPED_TRACE(testing::Message() << twice << " " << intensity << " " << compression);
                auto p = exposure_composite_test::record(2);
                p->p[0][0] = intensity;
                p->p[1][0] = compression;
                std::vector<uint16_t> dst(src.size());
                const Kernel k = twice ? MP_calcPixelDoubleDynamicLuminance : MP_calcPixelDynamicLuminance;
                ASSERT_EQ(k(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);

                // The reference: the curve of the table, then spread 0.
                float y[4];
                MP_DynamicLuminanceCurve(intensity, compression, y);
                auto curve = exposure_composite_test::record(1);
                const float pts[12] = {0, 0, 0.2f, y[0], 0.4f, y[1], 0.6f, y[2], 0.8f, y[3], 1, 1};
                std::copy(pts, pts + 12, curve->p[0]);
                std::vector<uint16_t> ref = src;
                for (int i = 0; i < (twice ? 2 : 1); ++i) {
                    auto c = std::make_unique<Params>(*curve);
                    ASSERT_EQ(MP_calcPixelGradationLagrange(W, H, ref.data(), ref.data(), 6, 6, c.get()), 0);
                }
                auto bw = exposure_composite_test::record(1);
                ASSERT_EQ(MP_calcPixelWeighedBW(W, H, ref.data(), ref.data(), 6, 6, bw.get()), 0);
                EXPECT_EQ(dst, ref);
            }
}

TEST_F(ExposureComposite, DynamicCurveAtTheEndsOfIntensity)
{
    const auto src = testutil::MakeRGB48(16, 16, 2);
    std::vector<uint16_t> dst(src.size());
    for (float K : {0.0f, 0.5f, 1.0f}) {
        for (float intensity : {1.0f, 0.0f}) {
            SCOPED_TRACE(testing::Message() << intensity << " K " << K);
            const float expect[2][4] = {
                {0.05f + 0.16f * K, 0.16f + 0.08f * K, 0.34f - 0.08f * K, 0.61f - 0.16f * K},
                {0.36f + 0.16f * K, 0.61f + 0.08f * K, 0.79f - 0.08f * K, 0.94f - 0.16f * K}};
            Recorder rec;
            record(rec);
            auto p = exposure_composite_test::record(2);
            p->p[0][0] = intensity;
            p->p[1][0] = K;
            ASSERT_EQ(MP_calcPixelDynamicLuminance(16, 16, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6,
                                                   p.get()),
                      0);
            ASSERT_EQ(rec.names, (std::vector<std::string>{"MP_calcPixelGradationLagrange", "MP_calcPixelWeighedBW"}));
            const Params& c = rec.copies[0];
            for (int i = 0; i < 4; ++i) {
                EXPECT_FLOAT_EQ(c.p[0][2 + 2 * i], 0.2f * float(i + 1));
                EXPECT_NEAR(c.p[0][3 + 2 * i], expect[intensity > 0.5f][i], 1e-6f) << i;
            }
            EXPECT_EQ(c.p[1][0], 0.0f);
            EXPECT_EQ(c.p[1][1], 100.0f);
            EXPECT_EQ(rec.copies[1].p[0][0], 0.0f) << "the stretch runs at spread 0";
        }
    }
}

TEST_F(ExposureComposite, HistogramEqualizeLiftsADarkPictureAndKeepsBlack)
{
    constexpr int W = 40, H = 31;
    // Luminance bins between 10 and 3276 only (bin = 16-bit level / 4).
    std::vector<uint16_t> dark(size_t(W) * H * 3);
    for (size_t i = 0; i < dark.size() / 3; ++i) dark[i * 3] = dark[i * 3 + 1] = dark[i * 3 + 2] = uint16_t(80 + (i * 37) % 12900);
    for (float s : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(s);
        auto p = exposure_composite_test::record(1);
        p->p[0][0] = s;
        std::vector<uint16_t> dst(dark.size());
        ASSERT_EQ(MP_calcPixelHistogramEqualize(W, H, dark.data(), dst.data(), 6, 6, p.get()), 0);
        const float y[4] = {0.2f + 0.28f * s, 0.4f + 0.42f * s, 0.6f + 0.28f * s, 0.8f + 0.07f * s};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(p->p[0][3 + 2 * i], y[i], 1e-6f) << i;
        EXPECT_EQ(p->p[0][10], 1.0f);
        EXPECT_EQ(p->p[0][11], 1.0f);
        if (s == 1.0f) {
            size_t brighter = 0;
            for (size_t i = 0; i < dark.size(); ++i) brighter += dst[i] > dark[i];
            EXPECT_GT(brighter, dark.size() * 9 / 10);
        }
    }
    // All black: no sample in the counted bins, the curve stays diagonal.
    const std::vector<uint16_t> black(size_t(W) * H * 3, 0);
    std::vector<uint16_t> dst(black.size(), 9);
    auto p = exposure_composite_test::record(1);
    p->p[0][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelHistogramEqualize(W, H, const_cast<uint16_t*>(black.data()), dst.data(), 6, 6, p.get()), 0);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(p->p[0][2 * i + 1], 0.2f * float(i)) << i;
    EXPECT_EQ(dst, black);
}

// ---- Fog, flat areas, automatic RGB, white balance ----------------------------

TEST_F(ExposureComposite, FlattenAndFogAtZeroKeepTheSource)
{
    constexpr int W = 64, H = 50;
    const auto src = testutil::MakeRGB48(W, H, 9);
    std::vector<uint16_t> dst(src.size());
    auto flat = exposure_composite_test::record(4);
    flat->p[1][0] = 0.5f;
    flat->p[2][0] = 0.2f;
    flat->p[3][2] = flat->p[3][3] = flat->p[3][4] = 0.5f;
    ASSERT_EQ(MP_calcPixelFlattenLuminance(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, flat.get()), 0);
    EXPECT_EQ(dst, src);
    flat->p[0][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelFlattenLuminance(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, flat.get()), 0);
    EXPECT_NE(dst, src);

    auto fog = exposure_composite_test::record(1);
    ASSERT_EQ(MP_calcPixelReduceFog(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, fog.get()), 0);
    // Only the shadow table's floor of 0.001 acts, weighted by at most one half.
    EXPECT_LE(kerneltest::maxDiff(dst, src), 33);
}

TEST_F(ExposureComposite, ReduceFogStepsFollowTheStrength)
{
    const auto src = testutil::MakeRGB48(24, 18, 3);
    for (float x : {0.0f, 0.0005f, 0.64f, 1.0f}) {
        SCOPED_TRACE(x);
        Recorder rec;
        record(rec);
        auto p = exposure_composite_test::record(1);
        p->p[0][0] = x;
        p->previewscalingfactor = 0.1f;
        p->unit_kernel_multiplier = 2.0f;
        std::vector<uint16_t> dst(src.size());
        ASSERT_EQ(MP_calcPixelReduceFog(24, 18, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
        const bool local = x >= 0.001f;
        ASSERT_EQ(rec.names.size(), local ? 3u : 2u);
        const Params& bw = rec.copies[0];
        EXPECT_EQ(rec.names[0], "MP_calcPixelWeighedBW");
        EXPECT_FLOAT_EQ(bw.p[0][0], x / 4.0f);
        EXPECT_FLOAT_EQ(bw.p[1][1], 100.0f * std::sqrt(x));
        const Params& ls = rec.copies[1];
        EXPECT_EQ(rec.names[1], "MP_calcPixelLightShadow");
        EXPECT_FLOAT_EQ(ls.p[2][0], 0.5f - 0.5f * x);
        EXPECT_EQ(ls.p[0][0], 1.0f);
        EXPECT_EQ(ls.p[1][0], 0.0f);
        EXPECT_EQ(ls.p[4][1], 100.0f);
        if (local) {
            const Params& lc = rec.copies[2];
            EXPECT_EQ(rec.names[2], "MP_calcPixelLocalContrast");
            EXPECT_FLOAT_EQ(lc.p[1][0], 0.25f + 0.5f * x);
            EXPECT_FLOAT_EQ(lc.p[2][3], 0.5f);
            // Widths of the step's own radius: 250 x 0.1 x 2 = 50.
            auto widths = exposure_composite_test::record(1);
            MP_calcKernelWidths(50, widths.get());
            EXPECT_EQ(lc.lx_max, widths->lx_max);
            EXPECT_TRUE(std::equal(std::begin(lc.lx), std::end(lc.lx), std::begin(widths->lx)));
        }
    }
}

TEST_F(ExposureComposite, AutoRGBTransformSearchSteps)
{
    const auto tiny = testutil::MakeRGB48(1, 1, 4);
    for (auto [iterations, steps] : {std::pair{0.0f, 5}, std::pair{0.5f, 8}, std::pair{1.0f, 11}}) {
        SCOPED_TRACE(iterations);
        Recorder rec;
        record(rec);
        auto p = exposure_composite_test::record(2);
        p->p[0][0] = 0.15f;
        p->p[1][0] = iterations;
        std::vector<uint16_t> dst(3);
        ASSERT_EQ(MP_calcPixelAutoRGBTransform(1, 1, const_cast<uint16_t*>(tiny.data()), dst.data(), 6, 6, p.get()),
                  0);
        ASSERT_EQ(rec.count("MP_calcPixelRGBTransform"), steps);
        // One sample: every median is level 0, so every gamma rises each step.
        for (int c = 0; c < 3; ++c) {
            float gamma = 0.5f, step = 0.25f;
            for (int i = 0; i < steps; ++i) {
                EXPECT_FLOAT_EQ(rec.copies[size_t(i)].p[3 * c + 1][0], gamma) << c << " step " << i;
                gamma += step;
                step *= 0.5f;
            }
            EXPECT_EQ(rec.copies[0].p[9][1], 100.0f);
        }
    }
}

int channelMedian(const std::vector<uint16_t>& v, int c)
{
    std::vector<uint16_t> ch;
    for (size_t i = size_t(c); i < v.size(); i += 3) ch.push_back(v[i]);
    std::nth_element(ch.begin(), ch.begin() + long(ch.size() / 2), ch.end());
    return ch[ch.size() / 2];
}

TEST_F(ExposureComposite, AutoRGBTransformMovesChannelMediansToTheTarget)
{
    int w = 0, h = 0;
    const auto photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Garden.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    std::vector<uint16_t> dst(photo.size());
    for (float target : {0.15f, 0.4f}) {
        SCOPED_TRACE(target);
        auto p = exposure_composite_test::record(2);
        p->p[0][0] = target;
        p->p[1][0] = 1.0f;
        ASSERT_EQ(MP_calcPixelAutoRGBTransform(w, h, const_cast<uint16_t*>(photo.data()), dst.data(), 6, 6, p.get()),
                  0);
        const int level = int(target * 65536.0f);
        for (int c = 0; c < 3; ++c) {
            const int before = std::abs(channelMedian(photo, c) - level);
            const int after = std::abs(channelMedian(dst, c) - level);
            EXPECT_LT(after, before) << c;
            // Within the reach of the gamma grid the median lands close by.
            if (target > 0.3f) {
                EXPECT_LT(after, 2000) << c;
            }
        }
    }
}

TEST_F(ExposureComposite, WhitebalanceGainsOfThePick)
{
    struct Case {
        float pick[3];
        float gain[3];
    };
    const Case cases[] = {{{0.6f, 0.5f, 0.4f}, {0.81f, 1.0f, 1.21f}},
                          {{1.0f, 0.0f, 0.0f}, {1.0f / 9.0f, 16.0f / 9.0f, 16.0f / 9.0f}}};
    const auto src = uniform(8, 5, 30000, 30000, 40000);
    for (const Case& k : cases)
        for (float opacity : {100.0f, 99.999f}) {  // the plain worker, and the finishing one
            SCOPED_TRACE(testing::Message() << k.pick[0] << " opacity " << opacity);
            auto p = exposure_composite_test::record(1);
            std::copy(k.pick, k.pick + 3, p->p[0] + 2);
            p->p[1][1] = opacity;
            std::vector<uint16_t> dst(src.size());
            ASSERT_EQ(MP_calcPixelWhitebalance(8, 5, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()),
                      0);
            for (int c = 0; c < 3; ++c) {
                const double want = std::min(65535.0, double(src[size_t(c)]) * k.gain[c]);
                EXPECT_NEAR(dst[size_t(c)], want, 3.0) << c;
            }
        }
}

// ---- Highlight/shadow correction and tone calibration -------------------------

TEST_F(ExposureComposite, BWcorrectionNeutralAndItsCurvesOnBlack)
{
    constexpr int W = 33, H = 27;
    const auto src = testutil::MakeRGB48(W, H, 6);
    auto p = exposure_composite_test::record(8);
    for (int r = 0; r < 8; ++r) p->p[r][0] = 0.5f;
    std::vector<uint16_t> dst(src.size());
    ASSERT_EQ(MP_calcPixelBWcorrection(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(dst, src);

    const std::vector<uint16_t> black(src.size(), 0);
    Recorder rec;
    record(rec);
    p->p[0][0] = 0.8f;  // highlight level only
    ASSERT_EQ(MP_calcPixelBWcorrection(W, H, const_cast<uint16_t*>(black.data()), dst.data(), 6, 6, p.get()), 0);
    ASSERT_EQ(rec.names, std::vector<std::string>{"MP_calcPixelGradationLagrange"});
    const float* row = rec.copies[0].p[0];
    const float x[4] = {0.15f, 0.38f, 0.56f, 0.76f};
    const float k = (2.0f * 0.8f - 1.0f) * 1.1f;
    const float d[4] = {0.02f, 0.05f, 0.1f, 0.15f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(row[2 + 2 * i], x[i], 1e-6f) << i;
        EXPECT_NEAR(row[3 + 2 * i], x[i] + k * d[i], 1e-6f) << i;
    }
    EXPECT_EQ(rec.copies[0].p[1][1], 100.0f);
    for (int r = 2; r < MP_MAX_PARAMETER; ++r) EXPECT_EQ(rec.copies[0].p[r][0], 0.0f) << r;
}

TEST_F(ExposureComposite, ToneCalibrateCurvesAndTheirMarks)
{
    // Weight: c for a lift, 1 - c for a cut, and 1 at exactly 0.5.
    float curve[12];
    MP_ToneCalibrateCurve(0.49f, 1.0f, 0.1f, curve);
    const float near = curve[5] - curve[4];
    MP_ToneCalibrateCurve(0.5f, 1.0f, 0.1f, curve);
    EXPECT_NEAR(curve[5] - curve[4], 2.0f * near, 0.02f);
    MP_ToneCalibrateCurve(0.3f, -1.0f, 0.1f, curve);
    EXPECT_NEAR(curve[5], 0.27f * (1.0f - 0.5f * 0.7f), 1e-6f);

    constexpr int W = 50, H = 40;
    const auto src = uniform(W, H, 20000, 20000, 20000);
    auto p = exposure_composite_test::record(7);
    for (int r = 0; r < 5; ++r) p->p[r][0] = 0.5f;
    p->p[5][0] = 1.0f;
    p->p[6][2] = p->p[6][3] = p->p[6][4] = 0.5f;
    std::vector<uint16_t> dst(src.size());
    ASSERT_EQ(MP_calcPixelToneCalibrate(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), 0);
    auto q = exposure_composite_test::record(7);
    std::copy(&p->p[0][0], &p->p[7][0], &q->p[0][0]);
    q->p[5][0] = 0.0f;
    std::vector<uint16_t> plain(src.size());
    ASSERT_EQ(MP_calcPixelToneCalibrate(W, H, const_cast<uint16_t*>(src.data()), plain.data(), 6, 6, q.get()), 0);
    auto at = [&](const std::vector<uint16_t>& v, int x, int y) { return &v[(size_t(y) * W + x) * 3]; };
    // Value 0 lies on row h - 2, value 1 on row 1, in a ramp from mid grey on
    // the left to white on the right.
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(at(dst, 1, H - 2)[c], 32767) << c;
        EXPECT_LE(at(dst, 1, H - 2)[c], 36000) << c;
        EXPECT_GE(at(dst, W - 2, 1)[c], 64000) << c;
    }
    // Away from the curves the picture is the one without marks.
    for (auto [x, y] : {std::pair{W / 2, H - 3}, std::pair{W / 2, 2}, std::pair{3, H / 2}})
        for (int c = 0; c < 3; ++c) EXPECT_EQ(at(dst, x, y)[c], at(plain, x, y)[c]) << x << "," << y;
    EXPECT_NE(dst, plain);

    // Too small for marks inside the border: the switch is ignored.
    for (auto [w, h] : {std::pair{2, 2}, std::pair{1, 7}, std::pair{7, 2}}) {
        const auto s = uniform(w, h, 20000, 20000, 20000);
        std::vector<uint16_t> d(s.size());
        ASSERT_EQ(MP_calcPixelToneCalibrate(w, h, const_cast<uint16_t*>(s.data()), d.data(), 6, 6, p.get()), 0);
        std::vector<uint16_t> unmarked(s.size());
        ASSERT_EQ(MP_calcPixelToneCalibrate(w, h, const_cast<uint16_t*>(s.data()), unmarked.data(), 6, 6, q.get()),
                  0);
        EXPECT_EQ(d, unmarked) << w << "x" << h;
    }
}

// ---- Polarising filter and pastel --------------------------------------------

TEST_F(ExposureComposite, PolfilterStepsAndItsFinalStretch)
{
    int w = 0, h = 0;
    auto photo = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/Dune.jpg", &w, &h);
    ASSERT_FALSE(photo.empty());
    for (auto& v : photo) v = uint16_t(13107 + int(v) * 6 / 10);  // squeezed into 0.2 .. 0.8
    Recorder rec;
    record(rec);
    auto p = exposure_composite_test::record(3);
    p->p[2][0] = 0.5f;
    p->previewscalingfactor = 0.05f;
    std::vector<uint16_t> dst(photo.size());
    ASSERT_EQ(MP_calcPixelPolfilter(w, h, photo.data(), dst.data(), 6, 6, p.get()), 0);
    ASSERT_EQ(rec.names, (std::vector<std::string>{"MP_calcPixelLocalContrast", "MP_calcPixelSoftContrast",
                                                   "MP_calcPixelLightShadow", "MP_calcPixelColorLightShadow",
                                                   "MP_calcPixelGradationLagrange",
                                                   "MP_calcPixelautomaticbwpoint"}));
    const Params& curve = *rec.last("MP_calcPixelGradationLagrange");
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(curve.p[0][2 * i + 1], curve.p[0][2 * i]) << "P1 = 0: identity";
    // The local contrast step got the widths of its own radius, 500 x 0.05.
    auto widths = exposure_composite_test::record(3);
    MP_calcKernelWidths(25, widths.get());
    const Params& lc = rec.copies[0];
    EXPECT_EQ(lc.lx_max, widths->lx_max);
    EXPECT_EQ(lc.p[1][0], 0.25f);
    // The automatic point sends the darkest pixel's lowest channel to 0 and
    // the brightest pixel's highest to full scale; the luminance span of 0.6
    // widens.
    EXPECT_EQ(*std::min_element(dst.begin(), dst.end()), 0);
    EXPECT_EQ(*std::max_element(dst.begin(), dst.end()), 65535);
    float lo = 2.0f, hi = -1.0f;
    MP_GetLuminanceMinMax(float(w), float(h), dst.data(), &lo, &hi);
    EXPECT_GT(hi - lo, 0.75f);

    rec = Recorder{};
    p->p[1][0] = 1.0f;
    ASSERT_EQ(MP_calcPixelPolfilter(w, h, photo.data(), dst.data(), 6, 6, p.get()), 0);
    const Params& darker = *rec.last("MP_calcPixelGradationLagrange");
    EXPECT_FLOAT_EQ(darker.p[0][5], 0.4f * 0.6f);
}

TEST_F(ExposureComposite, PastellOnGreyAndBlack)
{
    // Grey: hue 0 with the least saturation, so green and blue sit just
    // below red; black stays black.
    const auto grey = uniform(20, 10, 40000, 40000, 40000);
    std::vector<uint16_t> dst(grey.size());
    auto p = exposure_composite_test::record(3);
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.5f;
    Recorder rec;
    record(rec);
    ASSERT_EQ(MP_calcPixelPastell(20, 10, const_cast<uint16_t*>(grey.data()), dst.data(), 6, 6, p.get()), 0);
    ASSERT_EQ(rec.names, std::vector<std::string>{"MP_calcPixelSoftContrast"});
    EXPECT_FLOAT_EQ(rec.copies[0].p[1][0], 0.5f);
    EXPECT_GT(dst[0], dst[1]);
    EXPECT_NEAR(int(dst[0]) - int(dst[1]), 65, 5);
    const std::vector<uint16_t> black(grey.size(), 0);
    ASSERT_EQ(MP_calcPixelPastell(20, 10, const_cast<uint16_t*>(black.data()), dst.data(), 6, 6, p.get()), 0);
    EXPECT_EQ(dst, black);
}

// ---- Every composite key ---------------------------------------------------------

struct Key {
    const char* name;
    Kernel run;
    int layerRow;
    const char* failStep;  // a step whose failure must end the call
    void (*setup)(Params&);
};

void sliders(Params& p)
{
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.6f;
}
void fog(Params& p)
{
    p.p[0][0] = 0.6f;
    MP_calcKernelWidths(5, &p);
    p.previewscalingfactor = 0.02f;
}
void flatten(Params& p)
{
    p.p[0][0] = 0.8f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.3f;
    p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.5f;
}
void pick(Params& p) { p.p[0][2] = 0.7f, p.p[0][3] = 0.5f, p.p[0][4] = 0.45f; }
void balance(Params& p)
{
    for (int r = 0; r < 8; ++r) p.p[r][0] = 0.5f + 0.05f * float(r % 3);
}
void tone(Params& p)
{
    for (int r = 0; r < 5; ++r) p.p[r][0] = 0.3f + 0.1f * float(r);
    p.p[5][0] = 1.0f;
    p.p[6][2] = 0.3f, p.p[6][3] = 0.5f, p.p[6][4] = 0.7f;
}
void polfilter(Params& p)
{
    sliders(p);
    p.previewscalingfactor = 0.02f;
}
void kaleidoskop(Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.2f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.4f, p.p[4][1] = 0.6f;
}

const Key kKeys[] = {
    {"WeighedBW", MP_calcPixelWeighedBW, 1, nullptr, sliders},
    {"HalfWeighedBW", MP_calcPixelHalfWeighedBW, 1, nullptr, sliders},
    {"DynamicLuminance", MP_calcPixelDynamicLuminance, 2, "MP_calcPixelWeighedBW", sliders},
    {"DoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance, 2, "MP_calcPixelGradationLagrange", sliders},
    {"HistogramEqualize", MP_calcPixelHistogramEqualize, 1, nullptr, sliders},
    {"ReduceFog", MP_calcPixelReduceFog, 1, "MP_calcPixelLightShadow", fog},
    {"FlattenLuminance", MP_calcPixelFlattenLuminance, 4, "MP_calcPixelSoftDetail", flatten},
    {"AutoRGBTransform", MP_calcPixelAutoRGBTransform, 2, "MP_calcPixelRGBTransform", sliders},
    {"Whitebalance", MP_calcPixelWhitebalance, 1, nullptr, pick},
    {"BWcorrection", MP_calcPixelBWcorrection, 8, "MP_calcPixelColorGradation", balance},
    {"ToneCalibrate", MP_calcPixelToneCalibrate, 7, "MP_calcPixelGradationLagrange", tone},
    {"Polfilter", MP_calcPixelPolfilter, 3, "MP_calcPixelautomaticbwpoint", polfilter},
    {"Pastell", MP_calcPixelPastell, 3, "MP_calcPixelSoftContrast", sliders},
    {"Kaleidoskop", MP_calcPixelKaleidoskop, 5, "MP_calcPixelWeighedBW", kaleidoskop},
};

std::unique_ptr<Params> keyRecord(const Key& k, float opacity)
{
    auto p = exposure_composite_test::record(k.layerRow);
    k.setup(*p);
    p->p[k.layerRow][0] = 0.0f;
    p->p[k.layerRow][1] = opacity;
    return p;
}

TEST_F(ExposureComposite, AFailingStepEndsTheCallAndLeavesTheDestination)
{
    constexpr int W = 30, H = 20;
    const auto src = testutil::MakeRGB48(W, H, 8);
    const std::vector<uint16_t> before(src.size(), 4321);
    for (const Key& k : kKeys) {
        if (!k.failStep) continue;
        for (float opacity : {100.0f, 60.0f}) {
            SCOPED_TRACE(testing::Message() << k.name << " opacity " << opacity);
            Recorder rec;
            rec.failName = k.failStep;
            record(rec);
            auto p = keyRecord(k, opacity);
            std::vector<uint16_t> dst = before;
            EXPECT_EQ(k.run(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
            EXPECT_EQ(dst, before);
            EXPECT_EQ(rec.names.back(), k.failStep) << "a step ran after the failed one";
        }
    }
}

TEST_F(ExposureComposite, SameBytesInPlaceApartAndForAnyThreadCount)
{
    constexpr int W = 61, H = 530;  // several row passes at one thread
    const auto src = testutil::MakeRGB48(W, H, 12);
    for (const Key& k : kKeys)
        for (float opacity : {100.0f, 70.0f}) {
            SCOPED_TRACE(testing::Message() << k.name << " opacity " << opacity);
            std::vector<uint16_t> one(src.size()), inPlace = src;
            MP_InitValues(1);
            ASSERT_EQ(k.run(W, H, const_cast<uint16_t*>(src.data()), one.data(), 6, 6, keyRecord(k, opacity).get()), 0);
            MP_InitValues(8);
            std::vector<uint16_t> eight(src.size());
            ASSERT_EQ(k.run(W, H, const_cast<uint16_t*>(src.data()), eight.data(), 6, 6, keyRecord(k, opacity).get()),
                      0);
            ASSERT_EQ(k.run(W, H, inPlace.data(), inPlace.data(), 6, 6, keyRecord(k, opacity).get()), 0);
            EXPECT_EQ(one, eight);
            EXPECT_EQ(inPlace, eight);
            EXPECT_NE(eight, src);
        }
}

TEST_F(ExposureComposite, TinyPicturesRunClean)
{
    for (const Key& k : kKeys)
        for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1}, std::pair{2, 3}}) {
            SCOPED_TRACE(testing::Message() << k.name << " " << w << "x" << h);
            const auto src = testutil::MakeRGB48(w, h, 3);
            std::vector<uint16_t> dst(src.size());
            EXPECT_EQ(k.run(w, h, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, keyRecord(k, 80.0f).get()), 0);
        }
}

TEST_F(ExposureComposite, KeysRunThroughTheDispatcher)
{
    const auto src = testutil::MakeRGB48(20, 12, 5);
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        const std::string key = std::string("MP_calcPixel") + k.name;
        std::vector<uint16_t> direct(src.size()), byName(src.size());
        ASSERT_EQ(k.run(20, 12, const_cast<uint16_t*>(src.data()), direct.data(), 6, 6, keyRecord(k, 100.0f).get()),
                  0);
        ASSERT_EQ(MP_calcPixelByName(key.c_str(), 20, 12, const_cast<uint16_t*>(src.data()), byName.data(), 6, 6,
                                     keyRecord(k, 100.0f).get(), -1, 0.0f, 1.0f),
                  0);
        EXPECT_EQ(direct, byName);
    }
}

TEST_F(ExposureComposite, PhotoThroughEveryKey)
{
    int fw = 0, fh = 0;
    const auto full = kerneltest::loadPhoto("/usr/share/backgrounds/mate/nature/LadyBird.jpg", &fw, &fh);
    ASSERT_FALSE(full.empty());
    // Half size (2 x 2 means): the screenshots stay quick to write.
    const int w = fw / 2, h = fh / 2;
    std::vector<uint16_t> photo(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                auto at = [&](int xx, int yy) { return uint32_t(full[(size_t(yy) * fw + xx) * 3 + c]); };
                photo[(size_t(y) * w + x) * 3 + c] =
                    uint16_t((at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1)) / 4);
            }
    const std::string dir = testutil::SourceDir() + "/build/screens";
    std::filesystem::create_directories(dir);
    for (const Key& k : kKeys) {
        SCOPED_TRACE(k.name);
        std::vector<uint16_t> out(photo.size());
        auto p = keyRecord(k, 100.0f);
        ASSERT_EQ(k.run(w, h, const_cast<uint16_t*>(photo.data()), out.data(), 6, 6, p.get()), 0);
        EXPECT_NE(out, photo);
        std::string file = k.name;
        std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        EXPECT_TRUE(kerneltest::savePNG(dir + "/exposure_" + file + ".png", out, w, h));
    }
}

// ---- Progress of the composites ------------------------------------------------

// What one call sends to the progress display: the composite's own marks, as
// fractions of the caller's range, and each step it hands over, named by its
// kernel and followed by the range it starts with when that is not the
// caller's whole range. The step hook moves each callee to a step id of its
// own, so the callees' reports are told apart from the composite's marks.
struct ProgressTrace {
    static constexpr int32_t kStep = 7;
    static constexpr float kOffset = 0.25f;
    static constexpr float kScale = 0.5f;
    static inline ProgressTrace* current = nullptr;
    std::mutex lock;
    std::vector<std::string> events;
    std::vector<std::string> strays;  // callee reports outside the caller's range
    int32_t steps = 0;

    static std::string number(float v)
    {
        std::ostringstream s;
        s << std::setprecision(3) << v;
        return s.str();
    }
    static void value(int32_t step, float fraction)
    {
        ProgressTrace& t = *current;
        std::lock_guard<std::mutex> hold(t.lock);
        if (step == kStep)
            t.events.push_back(number((fraction - kOffset) / kScale));
        else if (!(fraction >= kOffset - 1e-6f && fraction <= kOffset + kScale + 1e-6f))
            t.strays.push_back(number(fraction));
    }
    static int32_t hook(const char* callee, const Params&, void*)
    {
        ProgressTrace& t = *current;
        std::string e = std::string(callee).substr(std::strlen("MP_calcPixel"));
        if (g_kernelProgressStep != kStep || g_kernelProgressOffset != kOffset || g_kernelProgressScale != kScale)
            e += " over " + number(g_kernelProgressOffset) + "+" + number(g_kernelProgressScale);
        {
            std::lock_guard<std::mutex> hold(t.lock);
            t.events.push_back(e);
        }
        g_kernelProgressStep = 100 + t.steps++;
        return MP_SUCCESS;
    }
};

TEST_F(ExposureComposite, ProgressMarksAndStepRanges)
{
    struct Case {
        const char* what;
        Kernel run;
        int layerRow;
        std::vector<std::pair<int, float>> sliders;
        float previewScale;
        std::vector<std::string> expected;
    };
    const std::vector<std::pair<int, float>> neutral = {{0, 0.5f}, {1, 0.5f}, {2, 0.5f}, {3, 0.5f},
                                                        {4, 0.5f}, {5, 0.5f}, {6, 0.5f}, {7, 0.5f}};
    auto balanced = [&](std::vector<std::pair<int, float>> moved) {
        auto v = neutral;
        for (auto [row, value] : moved) v[size_t(row)].second = value;
        return v;
    };
    const Case cases[] = {
        // Each mark also when its pass is skipped.
        {"BWcorrection neutral", MP_calcPixelBWcorrection, 8, neutral, 1.0f, {"0.3", "0.5", "0.8", "0.9", "1"}},
        {"BWcorrection all passes", MP_calcPixelBWcorrection, 8, balanced({{0, 0.8f}, {1, 0.3f}, {4, 0.3f}, {5, 0.7f}}),
         1.0f,
         {"ColorGradation", "0.3", "GradationLagrange", "0.5", "ColorGradation", "0.8", "GradationLagrange", "0.9",
          "1"}},
        {"BWcorrection shadow level", MP_calcPixelBWcorrection, 8, balanced({{4, 0.2f}}), 1.0f,
         {"0.3", "0.5", "0.8", "GradationLagrange", "0.9", "1"}},
        {"Pastell", MP_calcPixelPastell, 3, {{0, 0.7f}, {1, 0.3f}, {2, 0.6f}}, 1.0f,
         {"0.4", "SoftContrast", "0.9", "1"}},
        {"Polfilter", MP_calcPixelPolfilter, 3, {{0, 0.7f}, {1, 0.3f}, {2, 0.6f}}, 0.02f,
         {"LocalContrast", "SoftContrast", "LightShadow", "ColorLightShadow", "GradationLagrange",
          "automaticbwpoint"}},
        {"DynamicLuminance", MP_calcPixelDynamicLuminance, 2, {{0, 0.7f}, {1, 0.3f}}, 1.0f,
         {"GradationLagrange", "WeighedBW"}},
        {"DoubleDynamicLuminance", MP_calcPixelDoubleDynamicLuminance, 2, {{0, 0.7f}, {1, 0.3f}}, 1.0f,
         {"GradationLagrange", "GradationLagrange", "WeighedBW"}},
    };
    constexpr int W = 24, H = 16;
    const auto src = testutil::MakeRGB48(W, H, 9);
    const MP_ProgressSink sink{ProgressTrace::value, nullptr};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressTrace trace;
        ProgressTrace::current = &trace;
        MP_SetProgressSink(&sink);
        MP_SetCompositeStepRecorder(ProgressTrace::hook, nullptr);
        auto p = exposure_composite_test::record(c.layerRow);
        for (auto [row, value] : c.sliders) p->p[row][0] = value;
        p->previewscalingfactor = c.previewScale;
        g_kernelProgressStep = ProgressTrace::kStep;
        g_kernelProgressOffset = ProgressTrace::kOffset;
        g_kernelProgressScale = ProgressTrace::kScale;
        std::vector<uint16_t> dst(src.size());
        const int32_t r = c.run(W, H, const_cast<uint16_t*>(src.data()), dst.data(), 6, 6, p.get());
        // The caller finds its range as it stored it.
        const int32_t stepAfter = g_kernelProgressStep;
        const float offsetAfter = g_kernelProgressOffset, scaleAfter = g_kernelProgressScale;
        MP_SetCompositeStepRecorder(nullptr, nullptr);
        MP_SetProgressSink(nullptr);
        ProgressTrace::current = nullptr;
        EXPECT_EQ(r, MP_SUCCESS);
        EXPECT_EQ(trace.events, c.expected);
        EXPECT_TRUE(trace.strays.empty()) << trace.strays.front();
        EXPECT_EQ(stepAfter, ProgressTrace::kStep);
        EXPECT_EQ(offsetAfter, ProgressTrace::kOffset);
        EXPECT_EQ(scaleAfter, ProgressTrace::kScale);
    }
}

}  // namespace

}  // namespace exposure_composite_test
