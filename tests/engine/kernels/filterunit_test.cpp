// The filter kernels' frame on the colour unit: table steps, indexed row
// passes with their progress cadences, and the shared luminance, curve and
// power workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <tuple>
#include <vector>

#include "engine/kernels/mp_detail_luminance.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace filterunit_test {

namespace {

using namespace mp_filterunit;
using mp_colorunit::MakeTemplate;

std::mutex g_mutex;
std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> g_tasks;  // first, end, index, count
std::atomic<int32_t> g_hits[65536];
std::vector<float> g_progress;

void recordTask(TaskFuncParams t)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_tasks.emplace_back(MP_FirstRow(t), MP_EndRow(t), MP_PartIndex(t), MP_PartCount(t));
}

void countEntries(TaskFuncParams t)
{
    for (int32_t i = MP_FirstRow(t); i < MP_EndRow(t); ++i) g_hits[i].fetch_add(1);
    recordTask(t);
}

const MP_ProgressSink kRecorder{[](int32_t, float f) { g_progress.push_back(f); }, nullptr};

class FilterUnit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        g_tasks.clear();
        g_progress.clear();
    }
    void TearDown() override
    {
        MP_SetProgressSink(nullptr);
        g_kernelProgressStep = -1;
        g_kernelProgressOffset = 0.0f;
        g_kernelProgressScale = 1.0f;
        MP_InitValues(4);
    }
};

TEST_F(FilterUnit, TableStepsCoverEveryEntryOnceForAnyThreadCount)
{
    Params p{};
    for (int32_t threads = 1; threads <= 64; ++threads) {
        MP_InitValues(threads);
        for (TableTasks kind : {TableTasks::UpTo16, TableTasks::PerThread}) {
            SCOPED_TRACE(testing::Message() << threads << " threads, " << (kind == TableTasks::UpTo16 ? "16" : "all"));
            for (auto& h : g_hits) h = 0;
            g_tasks.clear();
            TableStep(countEntries, MakeTemplate(&p), kind);
            const size_t expected = size_t(kind == TableTasks::UpTo16 ? std::min(16, threads) : threads);
            ASSERT_EQ(g_tasks.size(), expected);
            for (int32_t i = 0; i < 65536; ++i) ASSERT_EQ(g_hits[i].load(), 1) << "entry " << i;
        }
    }
}

TEST_F(FilterUnit, IndexedPassesNumberTheBandsAndCoverEveryRowOnce)
{
    Params p{};
    struct Case {
        int32_t threads, height;
    };
    for (const Case c : {Case{3, 1000}, Case{8, 5}, Case{1, 64}, Case{64, 4097}}) {
        SCOPED_TRACE(testing::Message() << c.threads << " threads, " << c.height << " rows");
        MP_InitValues(c.threads);
        g_tasks.clear();
        RowPassesIndexed(recordTask, MakeTemplate(&p), c.height, Progress::Never);
        std::sort(g_tasks.begin(), g_tasks.end());
        int32_t next = 0;
        for (const auto& [first, end, index, count] : g_tasks) {
            EXPECT_EQ(first, next);
            EXPECT_GT(end, first);  // no empty task
            EXPECT_EQ(count, c.threads);
            EXPECT_GE(index, 0);
            EXPECT_LT(index, count);
            next = end;
        }
        EXPECT_EQ(next, c.height);
    }
    // With a band per row every band of the pass has its own index.
    MP_InitValues(4);
    g_tasks.clear();
    RowPassesIndexed(recordTask, MakeTemplate(&p), 4, Progress::Never);
    std::sort(g_tasks.begin(), g_tasks.end());
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(std::get<2>(g_tasks[size_t(i)]), i);
}

TEST_F(FilterUnit, ProgressCadencesOfTheIndexedPasses)
{
    MP_SetProgressSink(&kRecorder);
    g_kernelProgressStep = 3;
    g_kernelProgressOffset = 0.5f;
    g_kernelProgressScale = 0.5f;
    Params p{};
    // 2560 rows on 4 threads: ten passes of 256 rows.
    struct Case {
        Progress progress;
        std::vector<float> done;  // fraction of rows at each report
    };
    const Case cases[] = {{Progress::EveryPass, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}},
                          {Progress::Mod4, {0.1f, 0.5f, 0.9f}},
                          {Progress::Mod8, {0.1f, 0.9f}},
                          {Progress::Never, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.progress));
        g_progress.clear();
        RowPassesIndexed(recordTask, MakeTemplate(&p), 2560, c.progress);
        ASSERT_EQ(g_progress.size(), c.done.size());
        for (size_t i = 0; i < c.done.size(); ++i) EXPECT_NEAR(g_progress[i], 0.5f + 0.5f * c.done[i], 1e-6f);
    }
}

TEST_F(FilterUnit, LuminancePlanesUseTruncatedFourteenBitWeights)
{
    Params p{};
    p.lumr = 0.3333f;
    p.lumg = 0.3334f;
    p.lumb = 0.3333f;
    ASSERT_EQ(int32_t(p.lumr * 16384.0f), 5460);
    ASSERT_EQ(int32_t(p.lumg * 16384.0f), 5462);
    // Pixels: white, black, pure red, pure green, pure blue, a grey and a mix.
    const std::vector<uint16_t> src = {65535, 65535, 65535, 0,     0, 0,     65535, 0, 0, 0,   65535,
                                       0,     0,     0,     65535, 1000, 1000, 1000, 30000, 20, 60000};
    const int w = 7, h = 1;
    const int expected[] = {65527, 0, (65535 * 5460) >> 14, (65535 * 5462) >> 14, (65535 * 5460) >> 14,
                            (1000 * 16382) >> 14, (30000 * 5460 + 20 * 5462 + 60000 * 5460) >> 14};

    std::vector<uint16_t> rows16(w), detail(w);
    std::vector<float> fplane(w);
    MP_Job.width = w;
    MP_Job.height = h;
    MP_Job.source = src.data();
    MP_Job.luminance = rows16.data();
    MP_Job.floatPlane = fplane.data();
    const TaskFuncParams tmpl = MakeTemplate(&p);
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminanceRows16, tmpl, h, 1);
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminanceFloat, tmpl, h, 1);
    MP_DetailLuminanceJob lj{w, h, src.data(), detail.data(), nullptr};
    TaskFuncParams t{};
    MP_SetPtr(t, 5, &p);
    MP_SetPtr(t, 6, &lj);
    mp_colorunit::SingleRowPass(MP_MT_CalcDetailLuminance16, t, h, 1);
    for (int i = 0; i < w; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows16[size_t(i)], expected[i]);
        EXPECT_EQ(detail[size_t(i)], expected[i]);
        EXPECT_EQ(fplane[size_t(i)], float(expected[i]) * 1.5259022e-05f);
    }
}

TEST_F(FilterUnit, PowerAndCurveTables)
{
    Params p{};
    const TaskFuncParams tmpl = MakeTemplate(&p);
    MP_Job.exponent = 1.0f;
    TableStep(MP_MT_FillPowLUT, tmpl, TableTasks::PerThread);
    EXPECT_EQ(MP_SharedFloatLUT[65535], 1.0f);
    EXPECT_EQ(MP_SharedFloatLUT[0], 0.0f);
    EXPECT_EQ(MP_SharedFloatLUT[12345], 12345.0f * 1.5259022e-05f);
    MP_Job.exponent = 0.0f;
    TableStep(MP_MT_FillPowLUT, tmpl, TableTasks::UpTo16);
    for (int i = 0; i < 65536; i += 257) ASSERT_EQ(MP_SharedFloatLUT[i], 1.0f) << i;
    EXPECT_EQ(MP_SharedFloatLUT[65535], 1.0f);
    MP_Job.exponent = 2.2f;
    TableStep(MP_MT_FillPowLUT, tmpl, TableTasks::UpTo16);
    EXPECT_FLOAT_EQ(MP_SharedFloatLUT[32768], std::pow(32768.0f * 1.5259022e-05f, 2.2f));

    // Row 2 goes to the spline table, other rows do not matter.
    const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = x[i];
        p.p[2][2 * i + 1] = 1.0f - x[i];  // a falling line
        p.p[1][2 * i] = x[i];
        p.p[1][2 * i + 1] = 0.5f;
    }
    std::vector<float> reference(65536);
    MP_calcSplineLUT(0, 65536, reference.data(), 0.0f, p.p[2][2], p.p[2][4], p.p[2][6], p.p[2][8], p.p[2][10],
                     p.p[2][1], p.p[2][3], p.p[2][5], p.p[2][7], p.p[2][9], p.p[2][11]);
    TableStep(MP_MT_CalcSplineLUT, tmpl, TableTasks::PerThread);
    EXPECT_TRUE(std::equal(reference.begin(), reference.end(), MP_SplineLUT));
    EXPECT_GT(MP_SplineLUT[0], 0.9f);
    EXPECT_LT(MP_SplineLUT[65535], 0.1f);
}

}  // namespace

}  // namespace filterunit_test
