#include "engine/kernels/mp_sr_hdsharpen.h"

#include <cmath>
#include <cstddef>

#include "engine/kernels/mp_nlm_core.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_values.h"

namespace {

// Mean squared difference of the channel sums of the eight neighbours
// (coordinates clamped to the picture) against the pixel's, each difference
// divided by three.
float localContrast(const float* work, int32_t width, int32_t height, int32_t x, int32_t y)
{
    const float* c = work + (size_t(y) * size_t(width) + size_t(x)) * 3;
    const float s0 = c[0] + c[1] + c[2];
    float sum = 0.0f;
    for (int32_t dy = -1; dy <= 1; ++dy) {
        const int32_t ny = MP_iclamp(y + dy, 0, height - 1);
        for (int32_t dx = -1; dx <= 1; ++dx) {
            if (dx == 0 && dy == 0) continue;
            const int32_t nx = MP_iclamp(x + dx, 0, width - 1);
            const float* n = work + (size_t(ny) * size_t(width) + size_t(nx)) * 3;
            const float t = ((n[0] + n[1] + n[2]) - s0) * 0.33333f;
            sum += t * t;
        }
    }
    return sum * 0.125f;
}

float edgeGate(float var)
{
    const float v = var * 262143.0f;
    const int32_t i = (v >= 0.0f && v < 2147483520.0f) ? (int32_t(v) & 0x3FFFF) : MP_EDGEPOW_ENTRIES - 1;
    return g_EdgePowLUT[i];
}

uint16_t toSample(float v) { return uint16_t(int32_t(MP_fclamp(v, 0.0f, 65535.0f))); }

void sharpenRows(TaskFuncParams task)
{
    if (MP_UI_GetAbort()) return;
    const NLMJob& job = *MP_GetPtr<NLMJob>(task, 6);
    const Params* params = MP_GetPtr<Params>(task, 5);
    MP_NLMBand band;
    MP_NLMInitBand(band, job);
    const int32_t width = band.width;
    const int32_t height = band.height;
    const float* work = band.work;
    const float s = job.strength;
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const size_t row = size_t(y) * size_t(width) * 3;
        for (int32_t x = 0; x < width; ++x) {
            const float* c = work + row + size_t(x) * 3;
            uint16_t* d = job.dst + row + size_t(x) * 3;
            const float lum0 = (c[1] * lumg + c[0] * lumr) + c[2] * lumb;
            float nlm[3];
            MP_NLMMeanRGB(band, x, y, nlm);
            const float var = localContrast(work, width, height, x, y);
            const float m = edgeGate(var) * g_SplineLUT[MP_NLMSplineIndex(lum0)];
            const float u = 65535.0f - m;
            for (int32_t ch = 0; ch < 3; ++ch) {
                const float e = (c[ch] - nlm[ch]) * s + c[ch];
                d[ch] = toSample(m * e + u * c[ch]);
            }
        }
    }
}

}  // namespace

void MP_SR_MT_RGB48ToFloat(TaskFuncParams task) { MP_MT_RGB48ToFloat(task); }
void MP_SR_MT_HDSharpenK1(TaskFuncParams task) { sharpenRows(task); }
void MP_SR_MT_HDSharpen(TaskFuncParams task) { sharpenRows(task); }

void MP_SR_MT_HDSharpenBlend(TaskFuncParams task)
{
    if (MP_UI_GetAbort()) return;
    const NLMJob& job = *MP_GetPtr<NLMJob>(task, 6);
    const Params* params = MP_GetPtr<Params>(task, 5);
    MP_NLMBand band;
    MP_NLMInitBand(band, job);
    const int32_t width = band.width;
    const int32_t height = band.height;
    const float* work = band.work;
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    const bool geometry = params->geometry_needed != 0;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const size_t row = size_t(y) * size_t(width) * 3;
        for (int32_t x = 0; x < width; ++x) {
            const float* c = work + row + size_t(x) * 3;
            uint16_t* d = job.dst + row + size_t(x) * 3;
            const MP_Color c0{c[0], c[1], c[2]};
            const float opacity =
                geometry ? MP_calcGeometryMethodOpacity(x, y, width, height, MP_NLM_ROW_GEOMETRY, params) : 1.0f;
            MP_Color r = c0;
            if (opacity > 0.0f) {
                const float lum0 = (c0.g * lumg + c0.r * lumr) + c0.b * lumb;
                float nlm[3];
                MP_NLMMeanRGB(band, x, y, nlm);
                const float v = g_SplineLUT[MP_NLMSplineIndex(lum0)];
                const float vu = 1.0f - v;
                const float g = edgeGate(localContrast(work, width, height, x, y)) * (1.0f / 65535.0f);
                const float gu = 1.0f - g;
                float out[3];
                for (int32_t ch = 0; ch < 3; ++ch) {
                    const float e = c[ch] + c[ch] - nlm[ch];
                    const float mixed = v * e + vu * c[ch];
                    out[ch] = g * mixed + gu * c[ch];
                }
                r = MP_calcLayerMethodOpacity(c0, MP_Color{out[0], out[1], out[2]}, job.layertype, job.layeropa);
                r = MP_calcGeometryMethodBlend(c0, r, opacity);
            }
            d[0] = uint16_t(int32_t(r.r * 65535.0f));
            d[1] = uint16_t(int32_t(r.g * 65535.0f));
            d[2] = uint16_t(int32_t(r.b * 65535.0f));
        }
    }
}

int32_t MP_SR_calcHDSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    const float psf = params->previewscalingfactor;
    const int32_t q = MP_NLMQualityIndex(params->p[MP_NLM_ROW_QUALITY][0]);
    int32_t layertype = 0;
    float layeropa = 1.0f;
    MP_NLMLayerSettings(params, &layertype, &layeropa);
    const int32_t K = 1;
    const int32_t L = MP_NLMSearchRadiusHD(q);

    const int64_t bytes = int64_t(width) * int64_t(height) * 16;
    float* work = static_cast<float*>(MP_GetScratchBuffer(bytes));
    if (!work) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, MP_NLM_ROW_GEOMETRY, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    NLMJob& job = g_NLMJob;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &job);

    job.h = 1e-6f + MP_NLM_RGB_FILTER_CONSTANT * psf * (1.0f - std::sqrt(1.0f - psf));
    MP_NLMRunTablePass(MP_MT_CalcNLMExpLUT, tmpl);

    const int32_t bands = MP_imax(1, MP_UI_GetThreadCount()) * MP_BandsPerThread;
    job.width = width;
    job.height = height;
    job.src = src;
    job.work = work;
    MP_NLMRunBands(MP_SR_MT_RGB48ToFloat, tmpl, height, bands);

    MP_TaskFunc worker = MP_SR_MT_HDSharpen;
    if (params->geometry_needed != 0 || layertype > 0 || layeropa < 1.0f) worker = MP_SR_MT_HDSharpenBlend;
    else if (K == 1) worker = MP_SR_MT_HDSharpenK1;
    job.a = 1.0f;
    job.strength = params->p[MP_NLM_ROW_STRENGTH][0];
    job.layeropa = layeropa;
    job.layertype = layertype;
    job.K = K;
    job.L = L;
    job.dst = dst;
    job.failed.store(0);

    // Larger pictures get more bands per thread; all of them go out at once.
    const float pixels = float(width) * float(height);
    int32_t factor = 1;
    if (pixels >= 8e6f) factor = 5;
    else if (pixels >= 4e6f) factor = 4;
    else if (pixels >= 2e6f) factor = 3;
    else if (pixels >= 1e6f) factor = 2;
    MP_NLMRunBands(worker, tmpl, height, bands * factor);
    return job.failed.load() ? MP_OUTOFMEMORY : MP_SUCCESS;
}
