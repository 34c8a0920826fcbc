#include "engine/kernels/mp_channelcurves.h"

#include <algorithm>
#include <cstdlib>

#include "engine/imaging/mp_splinetable.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kCurveGeometryRow = 4;
constexpr int32_t kAdjustGeometryRow = 9;
constexpr float kWeightUnit = 3.051851e-5f;  // nearest float to 1/32767

const float* tablesOf(const TaskFuncParams& task)
{
    return static_cast<const float*>(MP_GetPtr<const MP_KernelJob>(task, 6)->own);
}

int32_t runColorGradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, bool squared)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    if (squared)
        for (int32_t c = 0; c < 3; ++c)
            for (int32_t i = 0; i < 12; ++i) params->p[c][i] *= params->p[c][i];
    auto* tables = static_cast<float*>(MP_GetScratchBuffer(int64_t(3) * MP_LUT_SIZE * int64_t(sizeof(float))));
    if (tables == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kCurveGeometryRow, call))
        return MP_OUTOFMEMORY;
    MP_FilterJob.own = tables;
    TablePass(MP_MT_FillChannelGainLUTs, call.tmpl, std::min(16, call.threads));
    RowPasses(call.effect ? MP_MT_ColorGradationFinish : MP_MT_ColorGradationPlain, call.tmpl, height,
              Progress::Mod8);
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_FillChannelGainLUTs(TaskFuncParams task)
{
    const Params* p = MP_GetPtr<const Params>(task, 5);
    auto* tables = const_cast<float*>(tablesOf(task));
    if (p == nullptr || tables == nullptr) return;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t c = 0; c < 3; ++c) {
        const float* r = p->p[c];
        float* t = tables + c * MP_LUT_SIZE;
        MP_calcSplineLUT(first, end, t, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
        // Reciprocal first, then the product.
        for (int32_t i = first; i < end; ++i) t[i] = i == 0 ? 0.0f : (1.0f / (float(i) * MP_SAMPLE_UNIT)) * t[i];
    }
}

void MP_MT_ColorGradationPlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const float* t = tablesOf(task);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const float R = float(s[0]), G = float(s[1]), B = float(s[2]);
        const int32_t i = MP_WrapIndex(p.lumg * G + p.lumr * R + p.lumb * B);
        d[0] = uint16_t(int32_t(std::min(R * t[i], 65535.0f)));
        d[1] = uint16_t(int32_t(std::min(G * t[MP_LUT_SIZE + i], 65535.0f)));
        d[2] = uint16_t(int32_t(std::min(B * t[2 * MP_LUT_SIZE + i], 65535.0f)));
    });
}

void MP_MT_ColorGradationFinish(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const float* t = tablesOf(task);
    MP_FinishRows(task, kCurveGeometryRow, [&](const uint16_t*, MP_Color c) {
        const int32_t i = MP_WrapIndex((c.g * p.lumg + c.r * p.lumr + c.b * p.lumb) * 65535.0f);
        return MP_Color{std::min(c.r * t[i], 1.0f), std::min(c.g * t[MP_LUT_SIZE + i], 1.0f),
                        std::min(c.b * t[2 * MP_LUT_SIZE + i], 1.0f)};
    });
}

int32_t MP_calcPixelColorGradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runColorGradation(width, height, src, dst, params, false);
}

int32_t MP_calcPixelLogColorGradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runColorGradation(width, height, src, dst, params, true);
}

void MP_MT_AdjustLuminancePlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const float* t = tablesOf(task);
    const int32_t w = job.width;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c = MP_SampleColor(s);
        float L;
        if (job.presmooth) {
            const uint16_t* wt = job.presmooth + (int64_t(y) * w + x) * 3;
            L = (float(wt[1]) * c.g + float(wt[0]) * c.r + float(wt[2]) * c.b) * kWeightUnit;
        } else {
            L = p.lumg * c.g + p.lumr * c.r + p.lumb * c.b;
        }
        const float k = t[MP_WrapIndex(L * 65535.0f)];
        MP_StoreColor(d, {std::min(k * c.r, 1.0f), std::min(k * c.g, 1.0f), std::min(k * c.b, 1.0f)});
    });
}

int32_t MP_calcPixelAdjustLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    float x[10], y[10];
    for (int32_t j = 0; j < 10; ++j) x[j] = float(j) / 9.0f;
    y[0] = 0.0f;
    for (int32_t j = 1; j <= 8; ++j) y[j] = params->p[j - 1][0];
    y[9] = 1.0f;

    auto* table = static_cast<float*>(MP_GetScratchBuffer(int64_t(MP_LUT_SIZE) * int64_t(sizeof(float))));
    auto* weights = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 3 * sizeof(uint16_t)));
    if (table == nullptr || weights == nullptr) {
        std::free(weights);
        return MP_OUTOFMEMORY;
    }
    const bool smoothed = MP_UI_GetPreSmoothFlags() > 0;
    if (smoothed) MP_MT_PreSmoothSource(0.25f, src, weights, width, height, srcBpp, dstBpp);

    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kAdjustGeometryRow, call)) {
        std::free(weights);
        return MP_OUTOFMEMORY;
    }
    MP_CalcSplineTable(0.0f, 1.0f, MP_LUT_SIZE - 1, table, 10, x, y);
    table[0] = 0.0f;
    for (int32_t i = 1; i < MP_LUT_SIZE; ++i) table[i] = table[i] / (float(i) * MP_SAMPLE_UNIT);

    // Unfilled weights must not stand in for the luminance weights.
    const uint16_t* used = smoothed ? weights : nullptr;
    MP_FilterJob.own = table;
    MP_FilterJob.presmooth = const_cast<uint16_t*>(used);
    if (call.effect) {
        MP_SetGradationJob(width, height, src, dst, call.method, call.opacity, table, used);
        RowPasses(MP_MT_GradationLagrangeBlend, call.tmpl, height, Progress::Mod8);
        MP_ResetGradationJob();
    } else {
        RowPasses(MP_MT_AdjustLuminancePlain, call.tmpl, height, Progress::Mod8);
    }
    MP_FilterJob.presmooth = nullptr;
    std::free(weights);
    return MP_SUCCESS;
}
