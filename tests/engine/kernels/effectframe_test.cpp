// The effect kernel frame through a probe kernel built on it: which rows the
// tasks get, which worker runs, what the blend stores where the geometry
// hides the effect, and what a failed prologue or the abort flag leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kernels/mp_effectframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace effectframe_test {

namespace {

using namespace mp_effectframe;

constexpr int kLayerRow = 0;
constexpr int kGeometryRow = 1;

MP_KernelJob g_probeJob;
std::vector<std::atomic<int>>* g_rowHits = nullptr;
std::atomic<int> g_emptyTasks{0};
std::atomic<int> g_plainTasks{0};
std::atomic<int> g_blendTasks{0};
CopyBack g_copy = CopyBack::Memory;

void countRows(const TaskFuncParams& t)
{
    if (MP_EndRow(t) <= MP_FirstRow(t)) ++g_emptyTasks;
    if (g_rowHits == nullptr) return;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) ++(*g_rowHits)[size_t(y)];
}

// The probe's effect: the negative.
MP_Color negative(MP_Color c) { return {1.0f - c.r, 1.0f - c.g, 1.0f - c.b}; }

void probePlain(TaskFuncParams t)
{
    ++g_plainTasks;
    countRows(t);
    const auto& job = *MP_GetPtr<const MP_KernelJob>(t, 6);
    mp_colorunit::ForEachBandPixel(t, job, [](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        StorePlain(negative({s[0] * 1.5259022e-5f, s[1] * 1.5259022e-5f, s[2] * 1.5259022e-5f}), d);
    });
}

void probeBlend(TaskFuncParams t)
{
    ++g_blendTasks;
    countRows(t);
    const auto& job = *MP_GetPtr<const MP_KernelJob>(t, 6);
    const auto& params = *MP_GetPtr<const Params>(t, 5);
    mp_colorunit::ForEachBandPixel(t, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        BlendPixel(params, job, kGeometryRow, x, y, s, d, negative);
    });
}

// Layer row 0, geometry row 1, computed into the scratch buffer.
int32_t probeKernel(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t dstBpp,
                    Params* params)
{
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * height * dstBpp));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    ReadLayerRow(*params, kLayerRow, &g_probeJob.method, &g_probeJob.opacity);
    g_probeJob.width = width;
    g_probeJob.height = height;
    g_probeJob.source = src;
    g_probeJob.destination = scratch;
    const TaskFuncParams tmpl = MakeTemplate(params, &g_probeJob);
    BandPass(UseBlendWorker(params, g_probeJob.method, g_probeJob.opacity) ? probeBlend : probePlain, tmpl, height,
             Progress::Mod4);
    CopyScratch(scratch, dst, width, height, dstBpp, g_copy);
    return MP_SUCCESS;
}

std::unique_ptr<Params> probeParams(float opacity, bool geometry)
{
    auto p = std::make_unique<Params>();
    p->previewscalingfactor = 1.0f;
    p->p[kLayerRow][0] = 0.0f;
    p->p[kLayerRow][1] = opacity;
    if (geometry) {
        // One soft ellipse in the middle: the corners lie outside it.
        const float ellipse[MP_GEOMETRY_VALUES] = {1.0f, 0.2f, 0.2f, 0.5f, 0.5f, 1.0f, 0.5f, 0.5f};
        std::copy(ellipse, ellipse + MP_GEOMETRY_VALUES, p->p[kGeometryRow]);
    }
    return p;
}

class EffectFrame : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        MP_InitValues(4);
        MP_UI_SetAbort(0);
        g_emptyTasks = 0;
        g_plainTasks = 0;
        g_blendTasks = 0;
        g_copy = CopyBack::Memory;
    }
    void TearDown() override
    {
        MP_UI_SetAbort(0);
        MP_SetGeometryAllocFailure(false);
        g_rowHits = nullptr;
        MP_InitValues(4);
    }
};

TEST_F(EffectFrame, EveryRowOnceAndNoEmptyTask)
{
    for (int threads : {1, 2, 3, 7, 64}) {
        MP_InitValues(threads);
        for (int h = 1; h <= 300; ++h) {
            std::vector<std::atomic<int>> hits(static_cast<size_t>(h));
            g_rowHits = &hits;
            std::vector<uint16_t> src(size_t(h) * 3, 1000), dst(src.size());
            auto p = probeParams(100.0f, false);
            ASSERT_EQ(probeKernel(1, h, src.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
            for (int y = 0; y < h; ++y)
                ASSERT_EQ(hits[size_t(y)].load(), 1) << threads << " threads, h " << h << " row " << y;
            ASSERT_EQ(g_emptyTasks.load(), 0) << threads << " threads, h " << h;
        }
    }
}

TEST_F(EffectFrame, WorkerChoice)
{
    const struct {
        float method, opacity;
        bool geometry, blend;
    } cases[] = {
        {0.0f, 100.0f, false, false},
        {0.0f, 99.0f, false, true},
        {1.0f, 100.0f, false, true},
        {0.0f, 100.0f, true, true},
    };
    const int w = 20, h = 30;
    const auto src = testutil::MakeRGB48(w, h, 4);
    for (const auto& c : cases) {
        g_plainTasks = 0;
        g_blendTasks = 0;
        auto p = probeParams(c.opacity, c.geometry);
        p->p[kLayerRow][0] = c.method;
        std::vector<uint16_t> in = src, dst(src.size());
        ASSERT_EQ(probeKernel(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        EXPECT_EQ(g_blendTasks.load() > 0, c.blend) << c.method << " " << c.opacity << " " << c.geometry;
        EXPECT_EQ(g_plainTasks.load() > 0, !c.blend) << c.method << " " << c.opacity << " " << c.geometry;
    }
}

// Samples whose float round trip ends one lower.
std::vector<uint16_t> movingSamples()
{
    std::vector<uint16_t> v;
    for (int i = 0; i < 65536; ++i)
        if (int32_t(float(i) * 1.5259022e-5f * 65535.0f) != i) v.push_back(uint16_t(i));
    return v;
}

TEST_F(EffectFrame, HiddenPixelsStoreTheRoundTrippedSource)
{
    const auto moving = movingSamples();
    ASSERT_EQ(moving.size(), 512u);
    EXPECT_EQ(moving[0], 257);
    EXPECT_EQ(moving[1], 261);
    EXPECT_EQ(moving[2], 265);

    const int w = 96, h = 64;
    std::vector<uint16_t> src(size_t(w) * h * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = moving[i % moving.size()];
    for (CopyBack how : {CopyBack::Memory, CopyBack::Threaded}) {
        g_copy = how;
        auto p = probeParams(100.0f, true);
        std::vector<uint16_t> in = src, dst(src.size(), 0);
        ASSERT_EQ(probeKernel(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
        ASSERT_NE(p->geometry_needed, 0);
        int hidden = 0, full = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float g = MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, p.get());
                const size_t i = (size_t(y) * w + x) * 3;
                for (int c = 0; c < 3; ++c) {
                    if (g <= 0.0f) {
                        ASSERT_EQ(dst[i + c], src[i + c] - 1) << x << "," << y;
                    } else if (g >= 1.0f) {
                        ASSERT_EQ(dst[i + c], uint16_t(int32_t((1.0f - src[i + c] * 1.5259022e-5f) * 65535.0f)))
                            << x << "," << y;
                    }
                }
                hidden += g <= 0.0f;
                full += g >= 1.0f;
            }
        EXPECT_GT(hidden, 0);
        EXPECT_GT(full, 0);
        EXPECT_EQ(in, src);
    }
}

TEST_F(EffectFrame, FailedPrologueAndAbortLeaveTheDestination)
{
    const int w = 40, h = 300;
    const auto src = testutil::MakeRGB48(w, h, 8);
    const std::vector<uint16_t> before(src.size(), 4321);
    // Fill the scratch with a finished picture first: an aborted call must not
    // copy it out again.
    {
        auto p = probeParams(100.0f, false);
        std::vector<uint16_t> in = src, dst(src.size());
        ASSERT_EQ(probeKernel(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_SUCCESS);
    }

    MP_SetGeometryAllocFailure(true);
    auto p = probeParams(100.0f, true);
    std::vector<uint16_t> in = src, dst = before;
    EXPECT_EQ(probeKernel(w, h, in.data(), dst.data(), 6, 6, p.get()), MP_OUTOFMEMORY);
    EXPECT_EQ(dst, before);
    MP_SetGeometryAllocFailure(false);

    MP_UI_SetAbort(1);
    g_plainTasks = 0;
    auto q = probeParams(100.0f, false);
    EXPECT_EQ(probeKernel(w, h, in.data(), dst.data(), 6, 6, q.get()), MP_SUCCESS);
    EXPECT_EQ(g_plainTasks.load(), 0);
    EXPECT_EQ(dst, before);
    EXPECT_EQ(in, src);
}

// The column cuts: every pixel of every row belongs to exactly one task.
std::vector<std::atomic<int>>* g_pixelHits = nullptr;
int32_t g_cutWidth = 0;

void phaseWorker(TaskFuncParams t)
{
    const int32_t phase = MP_PartIndex(t), phases = MP_PartCount(t);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y)
        for (int32_t x = phase; x < g_cutWidth; x += phases) ++(*g_pixelHits)[size_t(y) * g_cutWidth + x];
}

void columnWorker(TaskFuncParams t)
{
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y)
        for (int32_t x = FirstColumn(t); x < EndColumn(t); ++x) ++(*g_pixelHits)[size_t(y) * g_cutWidth + x];
}

TEST_F(EffectFrame, ColumnCutsCoverEveryPixelOnce)
{
    for (int threads : {1, 3, 8}) {
        MP_InitValues(threads);
        for (const auto& size : {std::pair{1, 1}, std::pair{7, 300}, std::pair{130, 1}, std::pair{33, 1100}}) {
            g_cutWidth = size.first;
            const int h = size.second;
            for (int kind = 0; kind < 3; ++kind) {
                std::vector<std::atomic<int>> hits(size_t(size.first) * h);
                g_pixelHits = &hits;
                TaskFuncParams t{};
                if (kind == 0) ColumnPhasePass(phaseWorker, t, h, TaskCount());
                if (kind == 1) ColumnBandPass(columnWorker, t, size.first, h, TaskCount());
                if (kind == 2) DrawingGroupPass(phaseWorker, t, h, 5);
                for (size_t i = 0; i < hits.size(); ++i)
                    ASSERT_EQ(hits[i].load(), 1) << "kind " << kind << ", " << size.first << "x" << h << ", " << threads
                                                 << " threads, pixel " << i;
            }
        }
    }
    g_pixelHits = nullptr;
}

}  // namespace

}  // namespace effectframe_test
