#include "engine/kernels/mp_gradation_lagrange.h"

#include <algorithm>
#include <cstdlib>

#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kGeometryRow = 2;
constexpr int32_t kLayerRow = 1;
constexpr int32_t kTableSize = 65536;
constexpr float kUnit = 1.5259022e-5f;        // nearest float to 1/65535
constexpr float kWeightUnit = 3.051851e-5f;   // nearest float to 1/32767

// Gain by luminance: curve(i / 65535) / (i / 65535); entry 0 is 0.
float g_gainTable[kTableSize];

struct GradationJob {
    int32_t width = 0;
    int32_t height = 0;
    float opacity = 1.0f;
    int32_t method = 0;
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    const uint16_t* weights = nullptr;  // pre-smoothing weights, three per pixel
    float* table = g_gainTable;         // the gain table the workers read
    const float* shared = nullptr;      // a caller's table, read in place of `table`
};
GradationJob g_job;

inline const float* gains() { return g_job.shared ? g_job.shared : g_job.table; }

void gainTableWorker(TaskFuncParams task)
{
    const Params* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const float* r = p->p[0];
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), kTableSize);
    float* table = g_job.table;
    MP_calcSplineLUT(first, end, table, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
    for (int32_t i = first; i < end; ++i) table[i] = i == 0 ? 0.0f : table[i] / (float(i) * kUnit);
}

// Luminance of a pixel from its three values (samples or 0..1 floats).
inline float luminanceOf(float r, float g, float b, int64_t pixel, const Params& p)
{
    if (g_job.weights) {
        const uint16_t* w = g_job.weights + pixel * 3;
        return (float(w[1]) * g + float(w[0]) * r + float(w[2]) * b) * kWeightUnit;
    }
    return p.lumg * g + p.lumr * r + p.lumb * b;
}

}  // namespace

void MP_MT_GradationLagrange(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = g_job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const int64_t row = int64_t(y) * w;
        const uint16_t* s = g_job.src + row * 3;
        uint16_t* d = g_job.dst + row * 3;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const float R = float(s[0]), G = float(s[1]), B = float(s[2]);
            const float L = luminanceOf(R, G, B, row + x, p);
            const float k = gains()[uint32_t(int32_t(L)) & 0xFFFF];
            d[0] = uint16_t(int32_t(std::min(k * R, 65535.0f)));
            d[1] = uint16_t(int32_t(std::min(k * G, 65535.0f)));
            d[2] = uint16_t(int32_t(std::min(k * B, 65535.0f)));
        }
    }
}

void MP_MT_GradationLagrangeBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = g_job.width;
    const int32_t h = g_job.height;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const int64_t row = int64_t(y) * w;
        const uint16_t* s = g_job.src + row * 3;
        uint16_t* d = g_job.dst + row * 3;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
            float a = 1.0f;
            if (p.geometry_needed) a = MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, &p);
            MP_Color out = c0;
            if (a > 0.0f) {
                const float L = luminanceOf(c0.r, c0.g, c0.b, row + x, p);
                const float k = gains()[uint32_t(int32_t(L * 65535.0f)) & 0xFFFF];
                const MP_Color e{std::min(k * c0.r, 1.0f), std::min(k * c0.g, 1.0f), std::min(k * c0.b, 1.0f)};
                out = MP_calcLayerMethodOpacity(c0, e, g_job.method, g_job.opacity);
                if (a < 1.0f) out = MP_calcGeometryMethodBlend(c0, out, a);
            }
            d[0] = uint16_t(int32_t(out.r * 65535.0f));
            d[1] = uint16_t(int32_t(out.g * 65535.0f));
            d[2] = uint16_t(int32_t(out.b * 65535.0f));
        }
    }
}

int32_t MP_calcPixelGradationLagrange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    // Pre-smoothing is optional: without its buffer the engine weights serve.
    uint16_t* weights = nullptr;
    if (MP_UI_GetPreSmoothFlags() > 0) {
        weights = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 3 * sizeof(uint16_t)));
        if (weights) MP_MT_PreSmoothSource(0.25f, src, weights, width, height, srcBpp, dstBpp);
    }

    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &g_job);
    const int32_t parts = std::min(16, threads);
    g_job.table = g_gainTable;
    g_job.shared = nullptr;
    MP_RunRangeParts(gainTableWorker, tmpl, kTableSize, parts);

    const bool effect = params->geometry_needed != 0 || float(method) > 0.0f || opacity < 1.0f;
    g_job.width = width;
    g_job.height = height;
    g_job.opacity = opacity;
    g_job.method = method;
    g_job.src = src;
    g_job.dst = dst;
    g_job.weights = weights;

    // The whole picture in one pass; small pictures get fewer bands.
    const int64_t pixels = int64_t(width) * height;
    int32_t bands = MP_BandsPerThread * threads;
    if (pixels < 125000) bands = std::min(bands, 2);
    else if (pixels < 250000) bands = std::min(bands, 4);
    else if (pixels < 500000) bands = std::min(bands, 8);
    const MP_TaskFunc worker = effect ? MP_MT_GradationLagrangeBlend : MP_MT_GradationLagrange;
    int32_t start = 0;
    for (int32_t k = 1; k <= bands; ++k) {
        const int32_t end = std::min(int32_t(float(k) * float(height) / float(bands)), height);
        if (end <= start) continue;
        MP_SetRows(tmpl, start, end);
        MP_AddTask(worker, &tmpl);
        start = end;
    }
    MP_WaitAll();
    MP_ReportKernelProgress(float(start) / float(height));

    g_job.weights = nullptr;
    std::free(weights);
    return MP_SUCCESS;
}

int32_t MP_calcPixelLogGradationLagrange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                         int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    // The curve works on the squares of its point values, x and y alike.
    float* curve = params->p[0];
    for (int32_t i = 0; i < 12; ++i) curve[i] *= curve[i];

    auto* table = static_cast<float*>(MP_GetScratchBuffer(int64_t(kTableSize) * int64_t(sizeof(float))));
    auto* weights = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 3 * sizeof(uint16_t)));
    if (!table || !weights) {
        std::free(weights);
        return MP_OUTOFMEMORY;
    }
    const bool smoothed = MP_UI_GetPreSmoothFlags() > 0;
    if (smoothed) MP_MT_PreSmoothSource(0.25f, src, weights, width, height, srcBpp, dstBpp);

    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(weights);
        return MP_OUTOFMEMORY;
    }
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &g_job);
    g_job.table = table;
    g_job.shared = nullptr;
    MP_RunRangeParts(gainTableWorker, tmpl, kTableSize, std::min(16, threads));

    const bool effect = params->geometry_needed != 0 || float(method) > 0.0f || opacity < 1.0f;
    g_job.width = width;
    g_job.height = height;
    g_job.opacity = opacity;
    g_job.method = method;
    g_job.src = src;
    g_job.dst = dst;
    // Unfilled weights must not stand in for the luminance weights.
    g_job.weights = smoothed ? weights : nullptr;
    MP_RunRowBands(effect ? MP_MT_GradationLagrangeBlend : MP_MT_GradationLagrange, tmpl, height, 8);

    g_job.weights = nullptr;
    g_job.table = g_gainTable;
    std::free(weights);
    return MP_SUCCESS;
}

void MP_SetGradationJob(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, int32_t method,
                        float opacity, const float* table, const uint16_t* weights)
{
    g_job.width = width;
    g_job.height = height;
    g_job.src = src;
    g_job.dst = dst;
    g_job.method = method;
    g_job.opacity = opacity;
    g_job.shared = table;
    g_job.weights = weights;
}

void MP_ResetGradationJob()
{
    g_job.shared = nullptr;
    g_job.weights = nullptr;
}
