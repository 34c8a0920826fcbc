#include "engine/kernels/mp_bwpoint.h"

#include <algorithm>
#include <cstdlib>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535
constexpr int64_t kTableBytes = int64_t(MP_LUT_SIZE) * 2;

// Entries [first, end) of the table at `table` for black b and white w. When
// w - b is not above 0 the table is the identity, or with
// `identityWhenFlat` unset the shift by b alone.
void fillTable(TaskFuncParams task, uint16_t* table, float b, float w, bool identityWhenFlat)
{
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    const float d = w - b;
    if (!(d > 0.0f) && identityWhenFlat) {
        for (int32_t i = first; i < end; ++i) table[i] = uint16_t(i);
        return;
    }
    const float k = d > 0.0f ? 1.0f / d : 1.0f;
    for (int32_t i = first; i < end; ++i) {
        const float v = std::clamp((float(i) * kUnit - b) * k, 0.0f, 1.0f);
        table[i] = uint16_t(int32_t(v * 65535.0f));
    }
}

template <class Fn>
void forEachPixel(TaskFuncParams task, Fn fn)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t w = job.width;
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* d = job.destination + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3, d += 3) fn(job, int32_t(x), y, s, d);
    }
}

// Effect worker over one table per channel (`channelStride` 0 for one table
// shared by the three channels).
void effectRows(TaskFuncParams task, int32_t geometryRow, int32_t channelStride)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    forEachPixel(task, [&](const MP_JobContext& job, int32_t x, int32_t y, const uint16_t* s, uint16_t* d) {
        const auto* t = static_cast<const uint16_t*>(job.own);
        const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float a = MaskOpacity(p, x, y, job.width, job.height, geometryRow);
        MP_Color out = c0;
        if (a > 0.0f) {
            const MP_Color ce{float(t[s[0]]) * kUnit, float(t[channelStride + s[1]]) * kUnit,
                              float(t[2 * channelStride + s[2]]) * kUnit};
            out = ApplyEffect(c0, ce, job.method, job.opacity, a);
        }
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

// Fills the job for a single row pass over `table` and runs it.
void runRows(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, void* table,
             MP_TaskFunc worker)
{
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.own = table;
    SingleRowPass(worker, MakeTemplate(params), height, BandCount(), true);
}

bool badArgs(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0;
}

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

}  // namespace

void MP_MT_CalcBWPointLUT(TaskFuncParams task)
{
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    fillTable(task, static_cast<uint16_t*>(job.own), p.lummin, p.lummax, true);
}

void MP_MT_CalcManualRGBPointLUT(TaskFuncParams task)
{
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    fillTable(task, static_cast<uint16_t*>(job.own), p.lummin, p.lummax, false);
}

void MP_MT_BWPointPlain(TaskFuncParams task)
{
    forEachPixel(task, [](const MP_JobContext& job, int32_t, int32_t, const uint16_t* s, uint16_t* d) {
        const auto* t = static_cast<const uint16_t*>(job.own);
        d[0] = t[s[0]];
        d[1] = t[s[1]];
        d[2] = t[s[2]];
    });
}

void MP_MT_HalfWeighedBWPointPlain(TaskFuncParams task)
{
    forEachPixel(task, [](const MP_JobContext& job, int32_t, int32_t, const uint16_t* s, uint16_t* d) {
        const auto* t = static_cast<const uint16_t*>(job.own);
        for (int c = 0; c < 3; ++c) d[c] = uint16_t((uint32_t(t[s[c]]) + s[c]) >> 1);
    });
}

void MP_MT_ManualBWPointPlain(TaskFuncParams task) { MP_MT_BWPointPlain(task); }

void MP_MT_ManualRGBPointPlain(TaskFuncParams task)
{
    forEachPixel(task, [](const MP_JobContext& job, int32_t, int32_t, const uint16_t* s, uint16_t* d) {
        const auto* t = static_cast<const uint16_t*>(job.own);
        d[0] = t[s[0]];
        d[1] = t[MP_LUT_SIZE + s[1]];
        d[2] = t[2 * MP_LUT_SIZE + s[2]];
    });
}

void MP_MT_ManualBWPointEffect(TaskFuncParams task) { effectRows(task, 3, 0); }
void MP_MT_AutomaticBWPointEffect(TaskFuncParams task) { effectRows(task, 1, 0); }
void MP_MT_ManualRGBPointEffect(TaskFuncParams task) { effectRows(task, 7, MP_LUT_SIZE); }

int32_t MP_calcPixelbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    auto* table = static_cast<uint16_t*>(std::malloc(size_t(kTableBytes)));
    if (table == nullptr) return MP_OUTOFMEMORY;
    MP_Job.own = table;
    TablePass(MP_MT_CalcBWPointLUT, MakeTemplate(params), std::min(16, threads()));
    runRows(width, height, src, dst, params, table, MP_MT_BWPointPlain);
    std::free(table);
    return MP_SUCCESS;
}

int32_t MP_CalcHalfWeighedBWPoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    void* table = MP_GetScratchBuffer(kTableBytes);
    if (table == nullptr) return MP_OUTOFMEMORY;
    MP_Job.own = table;
    TablePass(MP_MT_CalcBWPointLUT, MakeTemplate(params), std::min(16, threads()));
    runRows(width, height, src, dst, params, table, MP_MT_HalfWeighedBWPointPlain);
    return MP_SUCCESS;
}

int32_t MP_calcPixelmanualbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    const float black = params->p[0][0] * 0.499f;
    const float white = params->p[1][0] * 0.499f + 0.501f;
    const int32_t method = int32_t(params->p[2][0]);
    const float opacity = params->p[2][1] * 0.01f;
    void* table = MP_GetScratchBuffer(kTableBytes);
    if (table == nullptr) {
        ReportProgress(g_kernelProgressStep, g_kernelProgressOffset + g_kernelProgressScale);
        return MP_OUTOFMEMORY;
    }
    if (MP_PrepareGeometryMasks(width, height, 3, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    params->lummin = black;
    params->lummax = white;
    MP_Job.own = table;
    TablePass(MP_MT_CalcBWPointLUT, MakeTemplate(params), threads());
    const bool effect = IsEffect(params, method, opacity);
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    runRows(width, height, src, dst, params, table, effect ? MP_MT_ManualBWPointEffect : MP_MT_ManualBWPointPlain);
    ReportProgress(g_kernelProgressStep, g_kernelProgressOffset + g_kernelProgressScale);
    return MP_SUCCESS;
}

int32_t MP_calcPixelautomaticbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    const int32_t method = int32_t(params->p[0][0]);
    const float opacity = params->p[0][1] * 0.01f;
    void* table = MP_GetScratchBuffer(kTableBytes);
    if (table == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 1, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    MP_Job.own = table;
    TablePass(MP_MT_CalcBWPointLUT, MakeTemplate(params), threads());
    const bool effect = IsEffect(params, method, opacity);
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    runRows(width, height, src, dst, params, table, effect ? MP_MT_AutomaticBWPointEffect : MP_MT_BWPointPlain);
    return MP_SUCCESS;
}

int32_t MP_calcPixelManualRGBpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    float levels[6];
    for (int c = 0; c < 3; ++c) {
        levels[2 * c] = params->p[2 * c][0] * 0.499f;
        levels[2 * c + 1] = params->p[2 * c + 1][0] * 0.499f + 0.501f;
    }
    const int32_t method = int32_t(params->p[6][0]);
    const float opacity = params->p[6][1] * 0.01f;
    auto* tables = static_cast<uint16_t*>(MP_GetScratchBuffer(3 * kTableBytes));
    if (tables == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const TaskFuncParams tmpl = MakeTemplate(params);
    for (int c = 0; c < 3; ++c) {
        params->lummin = levels[2 * c];
        params->lummax = levels[2 * c + 1];
        MP_Job.own = tables + c * MP_LUT_SIZE;
        TablePass(MP_MT_CalcManualRGBPointLUT, tmpl, threads());
    }
    const bool effect = IsEffect(params, method, opacity);
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    runRows(width, height, src, dst, params, tables,
            effect ? MP_MT_ManualRGBPointEffect : MP_MT_ManualRGBPointPlain);
    return MP_SUCCESS;
}
