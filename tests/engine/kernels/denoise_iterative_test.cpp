// Iterative de-noise: the pre-pass and steps against the variance and
// min-max kernels run one after the other, the progress halves, the neutral
// gradation, the caller's record and the mask of the final blend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/kernels/mp_denoise_iterative.h"
#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/kernels/mp_denoise_variance.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"
#include "tests/engine/kernels/denoise_test_util.h"
#include "tests/engine/kernels/kernel_test_util.h"

namespace denoise_iterative_test {

namespace {

using namespace denoisetest;

std::vector<float> g_progress;

class DeNoiseIterative : public ::testing::Test {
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

    // Radius r, step slider n, strength s, a flat gradation `curve`; the row
    // widths as the executor fills them.
    static std::unique_ptr<Params> params(float r, float n, float s, float curve = 1.0f)
    {
        auto p = makeParams(r, 3, 4, curve);
        p->p[1][0] = n;
        p->p[2][0] = s;
        p->unit_kernel_multiplier = 1.0f;
        p->kernel_exponent = 4.0f;
        MP_calcKernelWidths(std::max(1, int(r * 50.0f)), p.get());
        return p;
    }
    static std::vector<uint16_t> run(Kernel k, std::vector<uint16_t> src, int w, int h, Params& p)
    {
        std::vector<uint16_t> dst(src.size(), 7);
        EXPECT_EQ(k(w, h, src.data(), dst.data(), 6, 6, &p), MP_SUCCESS);
        return dst;
    }
};

uint16_t roundTrip(uint16_t v) { return uint16_t(int(float(v) * 1.5259022e-5f * 65535.0f)); }

std::vector<uint16_t> roundTrip(std::vector<uint16_t> img)
{
    for (uint16_t& v : img) v = roundTrip(v);
    return img;
}

TEST_F(DeNoiseIterative, IsThePrePassFollowedByMinMaxSteps)
{
    // Strength 1: step k of N has t = 0.99 (N - k) / N; for N = 1 and 2 these
    // are the min-max strengths 1 and 0.0625 (t = 0.99 and 0.495).
    const int w = 36, h = 27;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 30), 3000.0, 31);
    struct Case {
        float stepSlider;
        std::vector<float> minmax;
    };
    for (int panorama : {0, 1})
        for (const Case& c : {Case{0.0f, {1.0f}}, Case{0.12f, {1.0f, 0.0625f}}}) {
            MP_UI_SetPanoramaMode(panorama);
            auto p = params(0.06f, c.stepSlider, 1.0f, 0.85f);
            const std::vector<uint16_t> out = run(MP_calcPixelDeNoiseIterative, src, w, h, *p);

            // The variance record: exponent row 1, gradation row 2, layer row 3.
            auto v = makeParams(0.06f, 2, 3, 0.85f);
            v->p[1][0] = 1.0f;
            v->unit_kernel_multiplier = 1.0f;
            std::memcpy(v->lx, p->lx, sizeof(v->lx));
            std::vector<uint16_t> expected = run(MP_calcPixelDeNoiseVariance, src, w, h, *v);
            for (float s : c.minmax) {
                auto m = makeParams(s, 1, 2, 0.85f);
                expected = run(MP_calcPixelDeNoiseMinMax, expected, w, h, *m);
            }
            EXPECT_LE(kerneltest::maxDiff(out, roundTrip(expected)), 2)
                << c.minmax.size() << " steps, panorama " << panorama;
            EXPECT_GT(kerneltest::maxDiff(out, src), 1000);
        }
}

TEST_F(DeNoiseIterative, ZeroGradationReturnsTheSource)
{
    const int w = 30, h = 22;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 32), 3000.0, 33);
    auto p = params(0.1f, 0.5f, 0.8f, 0.0f);
    EXPECT_EQ(run(MP_calcPixelDeNoiseIterative, src, w, h, *p), roundTrip(src));
}

TEST_F(DeNoiseIterative, ProgressHalfForThePrePassThenOnePartPerStep)
{
    const MP_ProgressSink sink{[](int32_t, float f) { g_progress.push_back(f); }, nullptr};
    MP_SetProgressSink(&sink);
    const std::vector<uint16_t> src = testutil::MakeRGB48(16, 600, 2);
    struct Case {
        float slider;
        int steps;
    };
    for (const Case& c : {Case{0.0f, 1}, Case{0.5f, 5}, Case{1.0f, 10}}) {
        g_kernelProgressStep = 1;
        g_kernelProgressOffset = 0.1f;
        g_kernelProgressScale = 0.8f;
        g_progress.clear();
        auto p = params(0.02f, c.slider, 0.5f);
        run(MP_calcPixelDeNoiseIterative, src, 16, 600, *p);
        ASSERT_GT(g_progress.size(), size_t(c.steps)) << c.steps;
        const size_t prePass = g_progress.size() - size_t(c.steps);
        // The pre-pass ends at half the span and never passes it.
        EXPECT_NEAR(g_progress[prePass - 1], 0.5f, 1e-6);
        for (size_t i = 0; i < prePass; ++i) EXPECT_LE(g_progress[i], 0.5f + 1e-6);
        for (int k = 0; k < c.steps; ++k)
            EXPECT_NEAR(g_progress[prePass + k], 0.5f + 0.4f * float(k + 1) / float(c.steps), 1e-5) << k;
    }
}

TEST_F(DeNoiseIterative, LeavesTheCallersRecordAndKeepsPixelsOutsideTheMask)
{
    const int w = 40, h = 32;
    const std::vector<uint16_t> src = addNoise(testutil::MakeRGB48(w, h, 34), 3000.0, 35);
    auto p = params(0.06f, 0.3f, 0.7f);
    addEllipse(*p, 5);
    const auto before = std::make_unique<Params>(*p);
    const std::vector<uint16_t> out = run(MP_calcPixelDeNoiseIterative, src, w, h, *p);
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(std::memcmp(p->p[r], before->p[r], sizeof(p->p[r])), 0) << "row " << r << " changed";
    EXPECT_EQ(std::memcmp(p->lx, before->lx, sizeof(p->lx)), 0);
    for (int x : {0, w - 1})
        for (int y : {0, h - 1})
            for (int ch = 0; ch < 3; ++ch)
                EXPECT_EQ(out[(size_t(y) * w + x) * 3 + ch], src[(size_t(y) * w + x) * 3 + ch]);
    const size_t mid = (size_t(h / 2) * w + w / 2) * 3;
    EXPECT_NE(out[mid], src[mid]);
}

}  // namespace

}  // namespace denoise_iterative_test
