// Gap-fill de-noise: the band between floor and ceiling, the iterations
// against chained single runs (odd and even counts), the conversion-only
// identity, masks and progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/kernels/mp_denoise_gapfill.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/denoise_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace denoise_gapfill_test {

namespace {

using namespace denoisetest;

std::vector<float> g_progress;

class DeNoiseGapfill : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
    }
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        MP_SetProgressSink(nullptr);
    }

    // Ceiling a, iteration slider n, mean share b.
    static std::unique_ptr<Params> params(float a, float n, float b, float curve = 1.0f)
    {
        auto p = makeParams(a, 3, 4, curve);
        p->p[1][0] = n;
        p->p[2][0] = b;
        return p;
    }
    static std::vector<uint16_t> run(std::vector<uint16_t> src, int w, int h, Params& p)
    {
        std::vector<uint16_t> dst(src.size(), 7);
        EXPECT_EQ(MP_calcPixelDeNoiseGapfill(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        return dst;
    }
};

uint16_t roundTrip(uint16_t v) { return uint16_t(int(float(v) * 1.5259022e-5f * 65535.0f)); }

TEST_F(DeNoiseGapfill, ZeroCeilingOnlyConvertsTheSamples)
{
    // Every sample value once per channel.
    const int w = 256, h = 256;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < size_t(w) * h; ++i) {
        src[i * 3] = uint16_t(i);
        src[i * 3 + 1] = uint16_t(65535 - i);
        src[i * 3 + 2] = uint16_t((i * 7919) & 0xFFFF);
    }
    std::vector<int> lowered;
    for (int v = 0; v < 65536; ++v)
        if (roundTrip(uint16_t(v)) != v) lowered.push_back(v);
    ASSERT_EQ(lowered.size(), 512u);
    EXPECT_EQ(std::vector<int>(lowered.begin(), lowered.begin() + 3), (std::vector<int>{257, 261, 265}));
    for (int panorama : {0, 1}) {
        MP_UI_SetPanoramaMode(panorama);
        auto p = params(0.0f, 0.0f, 0.5f);
        std::vector<uint16_t> out = run(src, w, h, *p);
        for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(out[i], roundTrip(src[i])) << i;
    }
}

TEST_F(DeNoiseGapfill, OnlyModerateDeviationsAreFilled)
{
    // Ceiling 0.1 (6553 levels), floor 0.02 (1311 levels), one iteration.
    struct Case {
        int deviation;
        float meanShare;
        int expected;  // the centre's red after the run, 0: unchanged
    };
    for (const Case& c : {Case{500, 0.0f, 0}, Case{3000, 0.0f, 30000}, Case{-3000, 0.0f, 30000},
                          Case{3000, 1.0f, 30333}, Case{8000, 0.0f, 0}}) {
        std::vector<uint16_t> src = flat(5, 5, 30000, 30000, 30000);
        std::fill_n(px(src, 5, 2, 2), 3, uint16_t(30000 + c.deviation));
        auto p = params(0.1f, 0.0f, c.meanShare);
        std::vector<uint16_t> out = run(src, 5, 5, *p);
        const int want = c.expected ? c.expected : roundTrip(uint16_t(30000 + c.deviation));
        EXPECT_NEAR(px(out, 5, 2, 2)[0], want, 1) << "deviation " << c.deviation << " mean " << c.meanShare;
    }
}

TEST_F(DeNoiseGapfill, IterationsEqualChainedSingleRuns)
{
    // Iteration k of N uses (N - k) / N of ceiling and mean share: the same
    // as N one-iteration runs with those values, for odd and even N.
    const int w = 37, h = 26;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 15), 2500.0, 3);
    const float a = 0.3f, b = 0.4f;
    struct Count {
        float slider;
        int n;
    };
    for (int panorama : {0, 1})
        for (const Count c : {Count{0.1f, 2}, Count{0.3f, 3}, Count{1.0f, 10}}) {
            MP_UI_SetPanoramaMode(panorama);
            auto p = params(a, c.slider, b, 0.9f);
            const std::vector<uint16_t> out = run(src, w, h, *p);
            std::vector<uint16_t> chained = src;
            for (int k = 0; k < c.n; ++k) {
                auto q = params((float(c.n - k) * a) / float(c.n), 0.0f, (float(c.n - k) * b) / float(c.n), 0.9f);
                chained = run(chained, w, h, *q);
            }
            EXPECT_EQ(out, chained) << "N " << c.n << " panorama " << panorama;
            EXPECT_GT(kerneltest::maxDiff(out, src), 500);
        }
}

TEST_F(DeNoiseGapfill, PixelsOutsideTheMaskAreNeverFiltered)
{
    const int w = 48, h = 40;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 16), 2500.0, 8);
    auto all = params(0.3f, 0.3f, 0.3f);
    const std::vector<uint16_t> everywhere = run(src, w, h, *all);
    auto masked = params(0.3f, 0.3f, 0.3f);
    addEllipse(*masked, 5);
    const std::vector<uint16_t> out = run(src, w, h, *masked);
    int inside = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool corner = (x < 6 || x >= w - 6) && (y < 6 || y >= h - 6);
            const size_t i = (size_t(y) * w + x) * 3;
            if (corner) {
                for (int ch = 0; ch < 3; ++ch) ASSERT_EQ(out[i + ch], src[i + ch]) << x << "," << y;
            }
            if (x > w / 2 - 3 && x < w / 2 + 3 && y > h / 2 - 3 && y < h / 2 + 3 && out[i] != src[i]) ++inside;
        }
    EXPECT_GT(inside, 0);
    EXPECT_NE(out, everywhere);
}

TEST_F(DeNoiseGapfill, ReportsOncePerIteration)
{
    const MP_ProgressSink sink{[](int32_t, float f) { g_progress.push_back(f); }, nullptr};
    MP_SetProgressSink(&sink);
    g_kernelProgressStep = 1;
    g_kernelProgressOffset = 0.2f;
    g_kernelProgressScale = 0.5f;
    g_progress.clear();
    const std::vector<uint16_t> src = testutil::MakeRGB48(20, 300, 2);
    auto p = params(0.2f, 0.5f, 0.2f);  // N = 5
    run(src, 20, 300, *p);
    const std::vector<float> expected = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
    ASSERT_EQ(g_progress.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(g_progress[i], expected[i], 1e-6) << i;
}

}  // namespace

}  // namespace denoise_gapfill_test
