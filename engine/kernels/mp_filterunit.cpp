#include "engine/kernels/mp_filterunit.h"

#include <algorithm>
#include <cmath>

#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

float (&MP_SharedFloatLUT)[MP_LUT_WIDE_SIZE + MP_LUT_SPARE] = MP_LUT_C;
float (&MP_SharedFloatLUT2)[MP_LUT_WIDE_SIZE + MP_LUT_SPARE] = MP_LUT_B;
float (&MP_SharedFloatLUT3)[MP_LUT_SIZE] = MP_LUT_D;
float (&MP_SplineLUT)[MP_LUT_SIZE + MP_LUT_SPARE] = MP_LUT_A;
uint32_t* const MP_SharedIntLUT = MP_LUT_U32;
uint32_t (&MP_SharedIntLUT2)[MP_LUT_SIZE] = MP_SharedRemapTable;

float MP_GradientKernelTable[2][2 * MP_GRADIENT_KERNEL_RADIUS + 1];

using mp_filterunit::kUnit;
using mp_filterunit::MP_JobContext;

namespace {

int32_t threadCount() { return std::max(1, MP_UI_GetThreadCount()); }

// Entries first..end-1 of a task, limited to the table.
inline void tableRange(const TaskFuncParams& task, int32_t& first, int32_t& end)
{
    first = std::max(0, MP_FirstRow(task));
    end = std::min(MP_EndRow(task), MP_LUT_SIZE);
}

}  // namespace

void MP_MT_CalcLuminanceFloat(TaskFuncParams task)
{
    const auto* job = MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    if (job == nullptr || p == nullptr || job->source == nullptr || job->floatPlane == nullptr) return;
    const int32_t lr = int32_t(p->lumr * 16384.0f);
    const int32_t lg = int32_t(p->lumg * 16384.0f);
    const int32_t lb = int32_t(p->lumb * 16384.0f);
    const int64_t w = job->width;
    const int32_t end = std::min(MP_EndRow(task), job->height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* s = job->source + y * w * 3;
        float* d = job->floatPlane + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const int32_t v = (int32_t(s[0]) * lr + int32_t(s[1]) * lg + int32_t(s[2]) * lb) >> 14;
            d[x] = float(v) * kUnit;
        }
    }
}

void MP_MT_CalcSplineLUT(TaskFuncParams task)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    int32_t first, end;
    tableRange(task, first, end);
    if (end <= first) return;
    const float* r = p->p[2];
    MP_calcSplineLUT(first, end, MP_SplineLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                     r[11]);
}

void MP_MT_FillPowLUT(TaskFuncParams task)
{
    const auto* job = MP_GetPtr<const MP_JobContext>(task, 6);
    if (job == nullptr) return;
    const float e = job->exponent;
    int32_t first, end;
    tableRange(task, first, end);
    for (int32_t i = first; i < end; ++i) MP_SharedFloatLUT[i] = std::pow(float(i) * kUnit, e);
}

namespace mp_filterunit {

int32_t TableTaskCount(TableTasks tasks)
{
    const int32_t t = std::min(threadCount(), 64);
    return tasks == TableTasks::UpTo16 ? std::min(16, t) : t;
}

void TableStep(MP_TaskFunc worker, TaskFuncParams tmpl, TableTasks tasks)
{
    mp_colorunit::TablePass(worker, tmpl, TableTaskCount(tasks));
}

void RowPassesIndexed(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, Progress progress)
{
    if (height <= 0) return;
    const int32_t every = int32_t(progress);
    const int32_t passes = MP_CalcRowPasses(height);
    const int32_t bands = MP_BandsPerThread * threadCount();
    const float fh = float(height);
    int32_t start = 0;
    for (int32_t p = 0; p < passes; ++p) {
        const float passBase = float(p) * fh / float(passes);
        for (int32_t k = 1; k <= bands; ++k) {
            int32_t end = int32_t(float(k) * fh / (float(bands) * float(passes)) + passBase);
            // Float rounding must not drop the last row of the image.
            if (p == passes - 1 && k == bands) end = height;
            end = std::min(end, height);
            if (end <= start) continue;
            MP_SetRows(tmpl, start, end);
            MP_SetPart(tmpl, k - 1, bands);
            MP_AddTask(worker, &tmpl);
            start = end;
        }
        MP_WaitAll();
        if (every > 0 && p % every == 0) MP_ReportKernelProgress(float(start) / fh);
    }
}

int32_t RowHalfWidth(const Params& params, int32_t dy)
{
    dy = std::clamp(dy, -500, 500);
    return std::clamp(int32_t(params.lx[500 + dy]), 0, 500);
}

int32_t MaxRowHalfWidth(const Params& params, int32_t r)
{
    r = std::clamp(r, 0, 500);
    int32_t m = 0;
    for (int32_t dy = -r; dy <= r; ++dy) m = std::max(m, RowHalfWidth(params, dy));
    return m;
}

bool IsScratchBuffer(const void* p)
{
    // A request of 0 bytes hands back the current block without moving it.
    const void* scratch = MP_GetScratchBuffer(0);
    return p != nullptr && p == scratch;
}

}  // namespace mp_filterunit
