#include "engine/kernels/mp_gradientsharpen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_deblur.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

// The sharpened colour of pixel (x, y), 0..1 per channel.
MP_Color sharpenPixel(const MP_DeblurJob& job, const Params& p, int32_t x, int32_t y)
{
    const int32_t w = job.width;
    const int32_t h = job.height;
    const int32_t h2 = job.halfSize;
    const uint16_t* B = job.detailPlane;
    const uint16_t* L = job.lumPlane;
    const size_t idx = size_t(y) * w + x;
    const uint16_t* src = job.source + idx * 3;
    const float V[3] = {src[0] * MP_DEBLUR_UNIT, src[1] * MP_DEBLUR_UNIT, src[2] * MP_DEBLUR_UNIT};

    // Gradient of the blurred plane over the clipped window.
    const int32_t a = std::min(h2, x);
    const int32_t b = std::min(h2, w - 1 - x);
    const int32_t c = std::min(h2, y);
    const int32_t d = std::min(h2, h - 1 - y);
    const int32_t N = (a + b + 1) * (c + d + 1);
    const int32_t B0 = B[idx];
    int64_t gx = 0;
    int64_t gy = 0;
    for (int32_t v = y - c; v <= y + d; ++v) {
        const uint16_t* row = B + size_t(v) * w;
        for (int32_t u = x - a; u <= x + b; ++u) {
            const int32_t D = B0 - int32_t(row[u]);
            if (u < x) gx += D;
            else if (u > x) gx -= D;
            if (v < y) gy += D;
            else if (v > y) gy -= D;
        }
    }
    const float k = 0.0030518044f * float(job.radius) * job.strength / float(N);
    const float dx = k * float(gx);
    const float dy = k * float(gy);

    // Average along and across the displacement.
    const float ex = 2.0f * dx;
    const float ey = 2.0f * dy;
    const int32_t n = std::max(1, int32_t(std::sqrt(std::sqrt(ex * ex + ey * ey))));
    uint32_t sr = 0;
    uint32_t sg = 0;
    uint32_t sb = 0;
    const float fx = float(x);
    const float fy = float(y);
    const float steps = float(n);
    for (int32_t j = 0; j <= n; ++j) {
        const float fj = float(j);
        MP_addPixelBilinear32(fx - dx + fj * ex / steps, fy - dy + fj * ey / steps, w, h, job.source, &sr, &sg, &sb);
        MP_addPixelBilinear32(fx - dy + fj * ey / steps, fy + dx - fj * ex / steps, w, h, job.source, &sr, &sg, &sb);
    }
    const float div = float(2 * n + 2);
    const float A[3] = {float(sr) * MP_DEBLUR_UNIT / div, float(sg) * MP_DEBLUR_UNIT / div,
                        float(sb) * MP_DEBLUR_UNIT / div};

    // Local noise over the clipped 5 x 5 window.
    const int32_t L0 = L[idx];
    int32_t S = 0;
    int32_t N5 = 0;
    for (int32_t v = std::max(0, y - 2); v <= std::min(h - 1, y + 2); ++v) {
        const uint16_t* row = L + size_t(v) * w;
        for (int32_t u = std::max(0, x - 2); u <= std::min(w - 1, x + 2); ++u) {
            S += std::abs(L0 - int32_t(row[u]));
            ++N5;
        }
    }
    const float ns = std::sqrt(float(S) / float(N5) * MP_DEBLUR_UNIT);
    const float fn = 1.0f + (ns - 1.0f) * job.noiseReduction;

    float V2[3];
    for (int32_t ch = 0; ch < 3; ++ch) {
        const float V1 = V[ch] + job.strength * (V[ch] - A[ch]);
        V2[ch] = (1.0f - fn) * V[ch] + fn * V1;
    }
    const float dL = std::fabs(p.lumr * V2[0] + p.lumg * V2[1] + p.lumb * V2[2] - float(L0) * MP_DEBLUR_UNIT);
    const float q = 1.0f - dL;
    const float m = q * q * q * job.artefacts + (1.0f - job.artefacts);
    float V3[3];
    for (int32_t ch = 0; ch < 3; ++ch) V3[ch] = (1.0f - m) * V[ch] + m * V2[ch];

    // Keep the colour direction for the luminance share.
    const float len = std::sqrt(V[0] * V[0] + V[1] * V[1] + V[2] * V[2]);
    float u[3] = {0.57734996f, 0.57734996f, 0.57734996f};
    if (len > 0.0f)
        for (int32_t ch = 0; ch < 3; ++ch) u[ch] = V[ch] / len;
    float Lu = p.lumr * u[0] + p.lumg * u[1] + p.lumb * u[2];
    if (!(Lu > 0.0f)) Lu = 0.001f;
    const float s = (p.lumr * V3[0] + p.lumg * V3[1] + p.lumb * V3[2]) / Lu * job.lumShare;
    float V4[3];
    for (int32_t ch = 0; ch < 3; ++ch)
        V4[ch] = std::clamp((1.0f - job.lumShare) * V3[ch] + s * u[ch], 0.0f, 1.0f);
    return {V4[0], V4[1], V4[2]};
}

inline void store(uint16_t* d, MP_Color r)
{
    d[0] = uint16_t(int32_t(r.r * 65535.0f));
    d[1] = uint16_t(int32_t(r.g * 65535.0f));
    d[2] = uint16_t(int32_t(r.b * 65535.0f));
}

}  // namespace

void MP_GradientSharpenWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = *MP_GetPtr<const MP_DeblurJob>(t, 6);
    const Params& p = *MP_GetPtr<const Params>(t, 5);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* d = job.destination + size_t(y) * job.width * 3;
        for (int32_t x = 0; x < job.width; ++x) store(d + 3 * size_t(x), sharpenPixel(job, p, x, y));
        if (job.rowDone) job.rowDone[y] = 1;
    }
}

void MP_GradientSharpenBlendWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = *MP_GetPtr<const MP_DeblurJob>(t, 6);
    const Params& p = *MP_GetPtr<const Params>(t, 5);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job.source + size_t(y) * job.width * 3;
        uint16_t* d = job.destination + size_t(y) * job.width * 3;
        for (int32_t x = 0; x < job.width; ++x) {
            const uint16_t* sp = s + 3 * size_t(x);
            const MP_Color o{sp[0] * MP_DEBLUR_UNIT, sp[1] * MP_DEBLUR_UNIT, sp[2] * MP_DEBLUR_UNIT};
            const float g =
                p.geometry_needed ? MP_calcGeometryMethodOpacity(x, y, job.width, job.height, 7, &p) : 1.0f;
            if (!(g > 0.0f)) {
                store(d + 3 * size_t(x), o);
                continue;
            }
            MP_Color r = MP_calcLayerMethodOpacity(o, sharpenPixel(job, p, x, y), job.layerMethod, job.layerOpacity);
            if (g < 1.0f) r = MP_calcGeometryMethodBlend(o, r, g);
            store(d + 3 * size_t(x), r);
        }
        if (job.rowDone) job.rowDone[y] = 1;
    }
}

int32_t MP_calcPixelGradientSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                    int32_t, int32_t, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (MP_DeblurPassThrough(width, height, source, destination)) return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);

    const int32_t radius = 1 + int32_t(24.0f * params->p[0][0] * params->previewscalingfactor);
    const int32_t blurRadius =
        std::max(3, int32_t(float(width) * 0.75f * float(int32_t(params->p[2][0] * 100.0f)) / 100.0f));
    auto* work = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(pixels) * 10));
    if (!work) return MP_OUTOFMEMORY;
    auto* rowDone = new (std::nothrow) uint8_t[size_t(height)]();
    if (!rowDone) return MP_OUTOFMEMORY;
    uint16_t* lumPlane = work + pixels * 3;
    uint16_t* blurred = work + pixels * 4;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());

    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) {
        delete[] rowDone;
        return MP_OUTOFMEMORY;
    }

    MP_DeblurJob& job = MP_DeblurJobRecord;
    job = MP_DeblurJob{};
    job.width = width;
    job.height = height;
    job.source = source;
    job.lumPlane = lumPlane;
    MP_DeblurRunBands(MP_DeblurLuminanceWorker, &job, params, height, threads);
    std::memcpy(blurred, lumPlane, pixels * 2);
    if (MP_MT_BlurUnsignedShortBufferKernelSize(blurRadius, 3, width, height, blurred, blurred, 2, 2) != MP_SUCCESS) {
        delete[] rowDone;
        return MP_OUTOFMEMORY;
    }

    job.strength = 4.0f * std::sqrt(params->p[1][0]);
    job.radius = radius;
    job.halfSize = std::max(radius / 2, 1);
    job.artefacts = params->p[3][0];
    job.noiseReduction = params->p[4][0];
    job.lumShare = params->p[5][0];
    job.layerMethod = int32_t(params->p[6][0]);
    job.layerOpacity = params->p[6][1] * 0.01f;
    job.destination = work;
    job.detailPlane = blurred;
    job.rowDone = rowDone;
    const MP_TaskFunc worker = (params->geometry_needed || job.layerMethod > 0 || job.layerOpacity < 1.0f)
                                   ? MP_GradientSharpenBlendWorker
                                   : MP_GradientSharpenWorker;

    const int32_t n = threads;
    const int32_t sweeps = std::max(int32_t(float(height) / float(threads * 64)), 1);
    TaskFuncParams task{};
    MP_SetPtr(task, 5, params);
    MP_SetPtr(task, 6, &job);
    int32_t start = 0;
    for (int32_t r = 0; r < sweeps; ++r) {
        const float base = float(r) / float(sweeps) * float(height);
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t end = std::min(int32_t(float(i) * float(height) / float(n * sweeps) + base), height);
            if (end > start) {
                MP_SetRows(task, start, end);
                MP_AddTask(worker, &task);
                start = end;
            }
        }
        MP_WaitAll();
        MP_ReportKernelProgress(float(start) / float(height));
    }

    // Rows an abort left out keep the source instead of the work area's old content.
    const size_t rowBytes = size_t(width) * 6;
    for (int32_t y = 0; y < height; ++y) {
        uint16_t* d = destination + size_t(y) * width * 3;
        if (rowDone[y]) std::memcpy(d, work + size_t(y) * width * 3, rowBytes);
        else if (destination != source) std::memcpy(d, source + size_t(y) * width * 3, rowBytes);
    }
    delete[] rowDone;
    return MP_SUCCESS;
}
