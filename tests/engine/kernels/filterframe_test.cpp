// The filter frame pieces: the standalone finishing pass, the composite
// run (private records, progress shares, finishing or copy, abort) and the
// scratch output of ChromaticZoom under an abort.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_channelcolor.h"
#include "engine/kernels/mp_tonekernels.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace filterframe_test {

namespace {

constexpr int kW = 40;
constexpr int kH = 300;  // several passes at one thread

std::unique_ptr<Params> record(int layerRow, float method, float opacity)
{
    auto p = std::make_unique<Params>();
    *p = Params{};
    p->lumr = 0.3333f;
    p->lumg = 0.3334f;
    p->lumb = 0.3333f;
    p->p[layerRow][0] = method;
    p->p[layerRow][1] = opacity;
    return p;
}

// Every sample value once, 257 among them.
std::vector<uint16_t> allValues(int w, int h)
{
    std::vector<uint16_t> v(size_t(w) * h * 3);
    for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(i * 2654435761u >> 16);
    v[0] = 257;
    return v;
}

class FilterFrame : public ::testing::Test {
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
        MP_SetProgressSink(nullptr);
        MP_UI_SetAbort(0);
        MP_InitValues(4);
    }
};

TEST_F(FilterFrame, FinishingPassAtZeroOpacityGivesTheSourceThroughTheFloatRoundTrip)
{
    const auto src = allValues(kW, kH);
    std::vector<uint16_t> effect(src.size(), 65535), dst(src.size(), 1);
    auto p = record(1, 0.0f, 0.0f);
    p->p[2][0] = 0.0f;
    MP_KernelJob& job = MP_StyleJob;
    MP_FrameCall call;
    ASSERT_TRUE(MP_BeginFrameCall(job, kW, kH, src.data(), dst.data(), p.get(), 2, call));
    EXPECT_TRUE(call.effect);
    job.effect = effect.data();
    mp_colorunit::RowPasses(MP_MT_FinishLayerPass, call.tmpl, kH, mp_colorunit::Progress::Never);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], uint16_t(int32_t(float(src[i]) * 1.5259022e-5f * 65535.0f))) << i;
    EXPECT_EQ(dst[0], 256);
}

// Records what each composite step saw; can fail the step named `failName`.
struct Recorder {
    std::vector<std::string> names;
    std::vector<float> offsets, scales;
    std::vector<bool> cleanRecords;
    std::string failName;
    static int32_t hook(const char* callee, const Params& copy, void* user)
    {
        auto* r = static_cast<Recorder*>(user);
        r->names.push_back(callee);
        r->offsets.push_back(g_kernelProgressOffset);
        r->scales.push_back(g_kernelProgressScale);
        bool clean = copy.p[0][0] == 0.0f && copy.p[0][1] == 100.0f && copy.geometry_needed == 0 &&
                     copy.lumg == 0.3334f;
        for (int i = 0; i < MP_MAX_PARAMETERSETS; ++i) clean = clean && copy.p[1][i] == 0.0f;
        r->cleanRecords.push_back(clean);
        return r->failName == callee ? MP_OUTOFMEMORY : MP_SUCCESS;
    }
};

TEST_F(FilterFrame, CompositeRunsStepsOnPrivateRecordsWithProgressShares)
{
    const auto src = testutil::MakeRGB48(kW, kH, 3);
    std::vector<uint16_t> dst(src.size(), 7);
    auto caller = record(3, 0.0f, 100.0f);  // the composite's own layer row
    caller->p[1][5] = 0.7f;                 // stands for a geometry row the callee must not see
    Recorder rec;
    rec.failName = "second";
    MP_SetCompositeStepRecorder(Recorder::hook, &rec);
    g_kernelProgressOffset = 0.25f;
    g_kernelProgressScale = 0.5f;
    {
        MP_CompositeRun run(MP_StyleJob, kW, kH, src.data(), dst.data(), 6, 6, caller.get(), 2);
        ASSERT_TRUE(run.ok());
        auto copy = MP_CalleeParams(*caller, 0, 1);
        ASSERT_TRUE(copy);
        EXPECT_EQ(run.step("first", MP_calcPixelNegative, *copy), MP_SUCCESS);
        copy = MP_CalleeParams(*caller, 0, 1);
        // A failed step leaves the work picture as it was.
        EXPECT_EQ(run.step("second", MP_calcPixelNegative, *copy), MP_OUTOFMEMORY);
        EXPECT_EQ(run.finish(4), MP_SUCCESS);
    }
    EXPECT_EQ(rec.names, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(rec.cleanRecords, (std::vector<bool>{true, true}));
    EXPECT_EQ(rec.offsets, (std::vector<float>{0.25f, 0.5f}));
    EXPECT_EQ(rec.scales, (std::vector<float>{0.25f, 0.25f}));
    // Method 0, opacity 100, no geometry: the work picture is copied byte for byte.
    for (size_t i = 0; i < src.size(); ++i) ASSERT_EQ(dst[i], uint16_t(65535 - src[i])) << i;
    EXPECT_EQ(caller->p[1][5], 0.7f) << "the caller's record was changed";
}

TEST_F(FilterFrame, CompositeFinishesThroughTheLayerPassUnlessAborted)
{
    const auto src = allValues(kW, kH);
    auto caller = record(3, 0.0f, 50.0f);
    std::vector<uint16_t> dst(src.size(), 7);
    {
        MP_CompositeRun run(MP_ArtisticJob, kW, kH, src.data(), dst.data(), 6, 6, caller.get(), 1);
        auto copy = MP_CalleeParams(*caller, 0, 1);
        run.step("negative", MP_calcPixelNegative, *copy);
        EXPECT_EQ(run.finish(4), MP_SUCCESS);
    }
    // Half the source and half its negative: mid grey, within the float steps.
    for (size_t i = 0; i < src.size(); ++i) ASSERT_NEAR(dst[i], 32767, 1) << i;

    const std::vector<uint16_t> before(src.size(), 7);
    dst = before;
    {
        MP_CompositeRun run(MP_ArtisticJob, kW, kH, src.data(), dst.data(), 6, 6, caller.get(), 1);
        auto copy = MP_CalleeParams(*caller, 0, 1);
        run.step("negative", MP_calcPixelNegative, *copy);
        MP_UI_SetAbort(1);
        EXPECT_EQ(run.finish(4), MP_SUCCESS);
        MP_UI_SetAbort(0);
    }
    EXPECT_EQ(dst, before);
}

void abortOnReport(int32_t, float) { MP_UI_SetAbort(1); }

TEST_F(FilterFrame, AbortDuringChromaticZoomLeavesTheDestination)
{
    MP_InitValues(1);  // 300 rows at one thread: four passes, a report after the first
    const auto src = testutil::MakeRGB48(kW, kH, 11);
    const std::vector<uint16_t> before(src.size(), 4321);
    for (bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace);
        auto p = record(5, 0.0f, 100.0f);
        p->p[0][0] = 0.9f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.1f;
        p->p[4][0] = 0.5f;
        p->p[4][1] = 0.5f;
        std::vector<uint16_t> in = src;
        std::vector<uint16_t> dst = before;
        uint16_t* out = inPlace ? in.data() : dst.data();
        const MP_ProgressSink sink{abortOnReport, nullptr};
        MP_SetProgressSink(&sink);
        g_kernelProgressStep = 0;
        EXPECT_EQ(MP_calcPixelChromaticZoom(kW, kH, in.data(), out, 6, 6, p.get()), MP_SUCCESS);
        MP_SetProgressSink(nullptr);
        MP_UI_SetAbort(0);
        EXPECT_EQ(inPlace ? in : dst, inPlace ? src : before);
    }
}

TEST_F(FilterFrame, ScratchOutputKernelsWorkInPlace)
{
    const auto src = testutil::MakeRGB48(kW, kH, 5);
    auto p = record(5, 0.0f, 100.0f);
    p->p[0][0] = 0.8f;
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.6f;
    p->p[4][0] = 0.3f;
    p->p[4][1] = 0.6f;
    std::vector<uint16_t> in = src, apart(src.size());
    auto q = std::make_unique<Params>(*p);
    ASSERT_EQ(MP_calcPixelChromaticZoom(kW, kH, in.data(), apart.data(), 6, 6, p.get()), MP_SUCCESS);
    ASSERT_EQ(MP_calcPixelChromaticZoom(kW, kH, in.data(), in.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(in, apart);
    EXPECT_NE(in, src);
}

}  // namespace

}  // namespace filterframe_test
