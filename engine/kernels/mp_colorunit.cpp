#include "engine/kernels/mp_colorunit.h"

#include <algorithm>
#include <cstdlib>

#include "engine/kernels/mp_radialkernel.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

float MP_LUT_A[MP_LUT_SIZE + MP_LUT_SPARE];
float MP_LUT_B[MP_LUT_WIDE_SIZE + MP_LUT_SPARE];
float MP_LUT_C[MP_LUT_WIDE_SIZE + MP_LUT_SPARE];
float MP_LUT_D[MP_LUT_SIZE];
uint32_t MP_LUT_U32[3 * MP_LUT_SIZE];

namespace mp_colorunit {

MP_JobContext MP_Job;

namespace {

int32_t threadCount() { return std::max(1, MP_UI_GetThreadCount()); }

// The radial pass hands the row task its own record, not the unit's.
MP_RadialKernelJob g_radialJob;

}  // namespace

int32_t RowPassCount(int32_t height) { return MP_CalcRowPasses(height); }

int32_t BandCount() { return MP_BandsPerThread * threadCount(); }

TaskFuncParams MakeTemplate(Params* params)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &MP_Job);
    return t;
}

void TablePass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t parts)
{
    MP_RunRangeParts(worker, tmpl, MP_LUT_SIZE, std::clamp(parts, 1, 64));
}

void SingleRowPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t bands, bool everyBand)
{
    if (height <= 0) return;
    bands = std::max(1, bands);
    int32_t first = 0;
    for (int32_t i = 1; i <= bands; ++i) {
        // The last band always ends at the last row, whatever the rounding.
        const int32_t end =
            i == bands ? height : std::min(int32_t(float(i) * float(height) / float(bands)), height);
        if (end > first || everyBand) {
            MP_SetRows(tmpl, first, std::max(first, end));
            MP_AddTask(worker, &tmpl);
        }
        first = std::max(first, end);
    }
    MP_WaitAll();
}

void RadialPass(int32_t radius, float k, int32_t parts)
{
    radius = std::clamp(radius, 0, MP_RADIALKERNEL_MAXRADIUS);
    parts = std::max(1, parts);
    g_radialJob.radius = radius;
    g_radialJob.scale = k;
    MP_Job.radialFactor = k;
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &g_radialJob);
    // Tasks cover disjoint inclusive row ranges, so no row is written twice.
    int32_t next = -radius;
    for (int32_t i = 1; i <= parts; ++i) {
        const int32_t end = std::min(int32_t(float(i) * float(2 * radius + 1) / float(parts)) - radius, radius);
        const int32_t last = i == parts ? radius : end;
        if (last < next) continue;
        MP_SetRows(t, next, last);
        MP_AddTask(MP_MT_CalcRadialKernelRows, &t);
        next = last + 1;
    }
    MP_WaitAll();
}

void RowPasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, Progress progress)
{
    MP_RunRowBands(worker, tmpl, height, int32_t(progress));
}

bool IsEffect(const Params* params, int32_t method, float opacity)
{
    return (params != nullptr && params->geometry_needed != 0) || float(method) > 0.0f || opacity < 1.0f;
}

uint16_t* PreSmooth(float strength, const uint16_t* src, int32_t width, int32_t height, int32_t srcBpp,
                    int32_t dstBpp, bool* failed)
{
    if (failed) *failed = false;
    if (MP_UI_GetPreSmoothFlags() <= 0 || src == nullptr || width <= 0 || height <= 0) return nullptr;
    auto* copy = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 6));
    if (copy == nullptr) {
        if (failed) *failed = true;
        return nullptr;
    }
    MP_MT_PreSmoothSource(strength, src, copy, width, height, srcBpp, dstBpp);
    return copy;
}

void SplitProgress(int32_t stages)
{
    if (stages > 0) g_kernelProgressScale /= float(stages);
}

void NextProgressStage() { g_kernelProgressOffset += g_kernelProgressScale; }

float MaskOpacity(const Params& params, int32_t x, int32_t y, int32_t width, int32_t height, int32_t row)
{
    if (params.geometry_needed == 0) return 1.0f;
    return MP_calcGeometryMethodOpacity(x, y, width, height, row, &params);
}

MP_Color ApplyEffect(MP_Color c0, MP_Color ce, int32_t method, float opacity, float a)
{
    MP_Color out = MP_calcLayerMethodOpacity(c0, ce, method, opacity);
    if (a < 1.0f) out = MP_calcGeometryMethodBlend(c0, out, a);
    return out;
}

}  // namespace mp_colorunit

using mp_colorunit::MP_JobContext;

void MP_MT_CalcLuminancePlane16(TaskFuncParams task)
{
    const auto* job = MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    if (job == nullptr || p == nullptr || job->source == nullptr || job->luminance == nullptr) return;
    const int32_t lr = int32_t(p->lumr * 16384.0f);
    const int32_t lg = int32_t(p->lumg * 16384.0f);
    const int32_t lb = int32_t(p->lumb * 16384.0f);
    const int64_t w = job->width;
    const int32_t end = std::min(MP_EndRow(task), job->height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* s = job->source + y * w * 3;
        uint16_t* d = job->luminance + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const int32_t v = (int32_t(s[0]) * lr + int32_t(s[1]) * lg + int32_t(s[2]) * lb) >> 14;
            d[x] = uint16_t(std::clamp(v, 0, 65535));
        }
    }
}

namespace {

void splineRowTask(TaskFuncParams task, int32_t row, float* table)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const float* r = p->p[row];
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (end <= first) return;
    MP_calcSplineLUT(first, end, table, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
}

}  // namespace

void MP_MT_CalcSplineRow1LUT_A(TaskFuncParams task) { splineRowTask(task, 1, MP_LUT_A); }
void MP_MT_CalcSplineRow1LUT_B(TaskFuncParams task) { splineRowTask(task, 1, MP_LUT_B); }
void MP_MT_CalcSplineRow1LUT_C(TaskFuncParams task) { splineRowTask(task, 1, MP_LUT_C); }
void MP_MT_CalcSplineRow3LUT_A(TaskFuncParams task) { splineRowTask(task, 3, MP_LUT_A); }
