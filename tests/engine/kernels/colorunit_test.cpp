// The colour kernel unit's pass runners: where bands and table parts end,
// which tasks run, when progress comes, and the shared table tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/kernels/mp_color_intensity.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_radialkernel.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace colorunit_test {

namespace {

using namespace mp_colorunit;
using Range = std::pair<int32_t, int32_t>;

std::mutex g_mutex;
std::vector<Range> g_tasks;
std::vector<float> g_progress;

void recorder(TaskFuncParams t)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_tasks.emplace_back(MP_FirstRow(t), MP_EndRow(t));
}

void progressValue(int32_t step, float fraction)
{
    if (step == 7) g_progress.push_back(fraction);
}
void progressMessage(int32_t, const char*, int32_t, float) {}

std::vector<Range> sorted()
{
    std::vector<Range> v = g_tasks;
    std::sort(v.begin(), v.end());
    return v;
}

class ColorUnit : public ::testing::Test {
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

TEST_F(ColorUnit, RowPassesCutTallPicturesIntoShortBands)
{
    Params p{};
    RowPasses(recorder, MakeTemplate(&p), 3000, Progress::Never);
    ASSERT_EQ(RowPassCount(3000), 11);
    ASSERT_EQ(g_tasks.size(), 44u);
    // Tasks of one pass run in any order; the first pass's ends are fixed.
    const auto v = sorted();
    EXPECT_EQ(v[0], Range(0, 68));
    EXPECT_EQ(v[1], Range(68, 136));
    EXPECT_EQ(v[2], Range(136, 204));
    EXPECT_EQ(v[3], Range(204, 272));
    // Disjoint, gapless, every task between 64 and 128 rows.
    int32_t next = 0;
    for (const Range& r : v) {
        EXPECT_EQ(r.first, next);
        EXPECT_GE(r.second - r.first, 64);
        EXPECT_LE(r.second - r.first, 128);
        next = r.second;
    }
    EXPECT_EQ(next, 3000);
}

TEST_F(ColorUnit, MoreBandsThanRowsAddNoEmptyTasksUnlessAsked)
{
    MP_InitValues(8);
    Params p{};
    const std::vector<Range> three = {{0, 1}, {1, 2}, {2, 3}};
    RowPasses(recorder, MakeTemplate(&p), 3, Progress::Never);
    EXPECT_EQ(sorted(), three);

    g_tasks.clear();
    SingleRowPass(recorder, MakeTemplate(&p), 3, BandCount());
    EXPECT_EQ(sorted(), three);

    // Kernels that start a task for every band: five of the eight are empty.
    g_tasks.clear();
    SingleRowPass(recorder, MakeTemplate(&p), 3, BandCount(), true);
    ASSERT_EQ(g_tasks.size(), 8u);
    EXPECT_EQ(std::count_if(g_tasks.begin(), g_tasks.end(), [](Range r) { return r.first == r.second; }), 5);

    // A single pass ends exactly at the last row for awkward heights.
    for (int32_t h : {1, 7, 999, 16777215}) {
        g_tasks.clear();
        SingleRowPass(recorder, MakeTemplate(&p), h, 8);
        EXPECT_EQ(sorted().back().second, h) << h;
    }
}

TEST_F(ColorUnit, TablePassesCoverEveryEntryInEqualParts)
{
    struct Case {
        int32_t threads, parts;
        size_t tasks;
        int32_t width;
    };
    const Case cases[] = {{64, 64, 64, 1024}, {64, 16, 16, 4096}, {3, 3, 3, 0}, {1, 1, 1, 65536}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parts);
        MP_InitValues(c.threads);
        g_tasks.clear();
        Params p{};
        TablePass(recorder, MakeTemplate(&p), c.parts);
        ASSERT_EQ(g_tasks.size(), c.tasks);
        int32_t next = 0;
        for (const Range& r : sorted()) {
            EXPECT_EQ(r.first, next);
            if (c.width) {
                EXPECT_EQ(r.second - r.first, c.width);
            }
            next = r.second;
        }
        EXPECT_EQ(next, 65536);
    }
}

TEST_F(ColorUnit, ProgressComesAfterTheChosenPasses)
{
    const MP_ProgressSink sink{progressValue, progressMessage};
    MP_SetProgressSink(&sink);
    g_kernelProgressStep = 7;
    g_kernelProgressOffset = 0.25f;
    g_kernelProgressScale = 0.5f;
    struct Case {
        int32_t height;
        Progress progress;
        size_t reports;
    };
    // 3000 rows on 4 threads are 11 passes; below 256 rows one pass.
    const Case cases[] = {{3000, Progress::EveryPass, 11}, {3000, Progress::Mod4, 3}, {3000, Progress::Mod8, 2},
                          {3000, Progress::Never, 0},      {255, Progress::EveryPass, 1}, {255, Progress::Mod8, 1}};
    Params p{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        g_progress.clear();
        RowPasses(recorder, MakeTemplate(&p), c.height, c.progress);
        ASSERT_EQ(g_progress.size(), c.reports);
        if (c.reports > 0) {
            EXPECT_FLOAT_EQ(g_progress.front(), float(c.height == 3000 ? 272 : 255) / float(c.height) * 0.5f + 0.25f);
        }
        if (c.progress == Progress::EveryPass) {
            EXPECT_FLOAT_EQ(g_progress.back(), 0.75f);
        }
    }
}

TEST_F(ColorUnit, EffectWorkerOnlyForMethodOpacityOrGeometry)
{
    Params p{};
    EXPECT_FALSE(IsEffect(&p, 0, 1.0f));
    EXPECT_TRUE(IsEffect(&p, 3, 1.0f));
    EXPECT_TRUE(IsEffect(&p, 0, 0.99f));
    p.geometry_needed = 1;
    EXPECT_TRUE(IsEffect(&p, 0, 1.0f));
}

TEST_F(ColorUnit, RadialPassFillsTheSameTableAsTheToneMappingFill)
{
    for (int32_t parts : {1, 3, 4, 16}) {
        SCOPED_TRACE(parts);
        std::fill(std::begin(MP_RadialKernelTable), std::end(MP_RadialKernelTable), -1.0f);
        MP_MT_CalcRadialKernelTable(9, 0.37f);
        std::vector<float> reference(std::begin(MP_RadialKernelTable), std::end(MP_RadialKernelTable));
        std::fill(std::begin(MP_RadialKernelTable), std::end(MP_RadialKernelTable), -1.0f);
        RadialPass(9, 0.37f, parts);
        ASSERT_TRUE(std::equal(reference.begin(), reference.end(), std::begin(MP_RadialKernelTable)));
        EXPECT_FLOAT_EQ(MP_Job.radialFactor, 0.37f);
    }
}

TEST_F(ColorUnit, LuminancePlaneAndSplineTablesMatchTheirFormulas)
{
    const int w = 13, h = 9;
    auto picture = testutil::MakeRGB48(w, h, 4);
    std::vector<uint16_t> plane(size_t(w) * h, 0);
    Params p{};
    p.lumr = 0.2126f;
    p.lumg = 0.7152f;
    p.lumb = 0.0722f;
    MP_Job.width = w;
    MP_Job.height = h;
    MP_Job.source = picture.data();
    MP_Job.luminance = plane.data();
    SingleRowPass(MP_MT_CalcLuminancePlane16, MakeTemplate(&p), h, 4);
    for (int i = 0; i < w * h; ++i) {
        const uint16_t* s = &picture[size_t(i) * 3];
        const int v = (s[0] * int(0.2126f * 16384) + s[1] * int(0.7152f * 16384) + s[2] * int(0.0722f * 16384)) >> 14;
        ASSERT_EQ(plane[i], v) << i;
    }

    // Row 1 into A, B and C and row 3 into A: the curve of its own row.
    const float y1[6] = {0.1f, 0.3f, 0.2f, 0.9f, 0.7f, 1.0f}, y3[6] = {1.0f, 0.8f, 0.6f, 0.4f, 0.2f, 0.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = p.p[3][2 * i] = 0.2f * float(i);
        p.p[1][2 * i + 1] = y1[i];
        p.p[3][2 * i + 1] = y3[i];
    }
    std::vector<float> row1(65536), row3(65536);
    MP_calcSplineLUT(0, 65536, row1.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, y1[0], y1[1], y1[2], y1[3], y1[4],
                     y1[5]);
    MP_calcSplineLUT(0, 65536, row3.data(), 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, y3[0], y3[1], y3[2], y3[3], y3[4],
                     y3[5]);
    const struct {
        MP_TaskFunc task;
        const float* table;
        const std::vector<float>& expected;
    } cases[] = {{MP_MT_CalcSplineRow1LUT_B, MP_LUT_B, row1},
                 {MP_MT_CalcSplineRow1LUT_C, MP_LUT_C, row1},
                 {MP_MT_CalcSplineRow3LUT_A, MP_LUT_A, row3},
                 {MP_MT_CalcSplineRow1LUT_A, MP_LUT_A, row1}};
    for (const auto& c : cases) {
        TablePass(c.task, MakeTemplate(&p), 5);
        ASSERT_TRUE(std::equal(c.expected.begin(), c.expected.end(), c.table));
    }
}

TEST_F(ColorUnit, ColorIntensityWithoutStrengthTurnsEveryPixelToItsChannelMean)
{
    Params p{};
    MP_SetLuminanceWeights(0.3333f, 0.3334f, 0.3333f);
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.0f;
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * float(i);
        p.p[1][2 * i + 1] = 1.0f;
    }
    p.p[2][1] = 100.0f;
    const std::vector<uint16_t> src = {0, 0, 0, 65535, 65535, 65535, 10000, 30000, 50000, 60000, 1000, 0};
    std::vector<uint16_t> out(src.size());
    ASSERT_EQ(MP_calcPixelColorIntensity(4, 1, const_cast<uint16_t*>(src.data()), out.data(), 6, 6, &p), 0);
    EXPECT_EQ(out[0], 65);
    EXPECT_EQ(out[3], 65535);
    for (int px = 0; px < 4; ++px) {
        double mean = 0;
        for (int c = 0; c < 3; ++c) mean += (src[px * 3 + c] / 65535.0 * 0.999 + 0.001) / 3.0;
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(out[px * 3 + c], mean * 65535.0, 1.5) << px << " " << c;
    }
}

}  // namespace

}  // namespace colorunit_test
