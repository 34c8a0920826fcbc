#include "engine/kernels/mp_localsharpen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "engine/kernels/mp_deblur.h"
#include "engine/kernels/mp_deblur_sr.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kSide = 2 * MP_LOCALSHARPEN_MAX_RADIUS + 1;

inline float pow16(float a)
{
    const float a2 = a * a;
    const float a4 = a2 * a2;
    const float a8 = a4 * a4;
    return a8 * a8;
}

// Patch weights of every offset for the block whose first pixel is (x, y).
void blockWeights(const MP_DeblurJob& job, int32_t x, int32_t y, float (*table)[kSide][3])
{
    const int32_t w = job.width;
    const int32_t h = job.height;
    const int32_t R = job.radius;
    const int32_t P = std::max(1, R);
    const uint16_t* src = job.source;
    for (int32_t dy = -R; dy <= R; ++dy)
        for (int32_t dx = -R; dx <= R; ++dx)
            for (int32_t c = 0; c < 3; ++c) table[dy + R][dx + R][c] = 0.0f;
    for (int32_t dy = -R; dy <= R; ++dy) {
        const int32_t ny = y + dy;
        if (ny < 0 || ny > h - 1) continue;
        const int32_t ly = std::max({-P, -y, -ny});
        const int32_t hy = std::min({P, h - 1 - y, h - 1 - ny});
        for (int32_t dx = -R; dx <= R; ++dx) {
            const int32_t nx = x + dx;
            if (nx < 0 || nx > w - 1 || (dx == 0 && dy == 0)) continue;
            const int32_t lx = std::max({-P, -x, -nx});
            const int32_t hx = std::min({P, w - 1 - x, w - 1 - nx});
            float ssd[3] = {0.0f, 0.0f, 0.0f};
            for (int32_t ky = ly; ky <= hy; ++ky) {
                const uint16_t* a = src + (size_t(y + ky) * w + x) * 3;
                const uint16_t* b = src + (size_t(ny + ky) * w + nx) * 3;
                for (int32_t kx = lx; kx <= hx; ++kx)
                    for (int32_t c = 0; c < 3; ++c) {
                        const float d = float(a[3 * kx + c]) - float(b[3 * kx + c]);
                        ssd[c] += d * d;
                    }
            }
            const float count = float(std::max(1, (hy - ly + 1) * (hx - lx + 1)));
            for (int32_t c = 0; c < 3; ++c)
                table[dy + R][dx + R][c] = pow16(1.0f - ssd[c] * 2.3283775e-10f / count);
        }
    }
}

void sharpenPixel(const MP_DeblurJob& job, int32_t x, int32_t y, const float (*table)[kSide][3])
{
    const int32_t w = job.width;
    const int32_t h = job.height;
    const int32_t R = job.radius;
    const uint16_t* src = job.source;
    float S[3] = {0.0f, 0.0f, 0.0f};
    float W[3] = {0.0f, 0.0f, 0.0f};
    for (int32_t dy = -R; dy <= R; ++dy) {
        const int32_t ny = y + dy;
        if (ny < 0 || ny > h - 1) continue;
        for (int32_t dx = -R; dx <= R; ++dx) {
            const int32_t nx = x + dx;
            if (nx < 0 || nx > w - 1 || (dx == 0 && dy == 0)) continue;
            const uint16_t* n = src + (size_t(ny) * w + nx) * 3;
            for (int32_t c = 0; c < 3; ++c) {
                const float wt = table[dy + R][dx + R][c];
                W[c] += wt;
                S[c] += wt * float(n[c]);
            }
        }
    }
    const size_t i = size_t(y) * w + x;
    const float nz = MP_DeblurSqrtLUT[job.detailPlane[i]];
    for (int32_t c = 0; c < 3; ++c) {
        const float v = float(src[i * 3 + c]);
        const float ratio = S[c] / (v * W[c] + 1.0f);
        const float g = (1.0f - (ratio - 1.0f) * job.strength) * nz + (1.0f - nz);
        const float a = 1.0f - std::fabs((g - 1.0f) * v * MP_DEBLUR_UNIT);
        const float mm = pow16(a) * job.artefacts + (1.0f - job.artefacts);
        const float r = std::clamp((g * mm + (1.0f - mm)) * v, 0.0f, 65535.0f);
        job.destination[i * 3 + c] = uint16_t(int32_t(r));
    }
}

// The two entry points differ only in their final stage.
int32_t localKernelSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination, int32_t srcBpp,
                           int32_t dstBpp, Params* params, bool superResolution)
{
    if (!source || !destination || !params) return MP_OUTOFMEMORY;
    if (MP_DeblurPassThrough(width, height, source, destination)) return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);

    const float z = MP_LocalKernelSharpenSize(params);
    const int32_t R = std::clamp(int32_t(z), 1, MP_LOCALSHARPEN_MAX_RADIUS);
    const int32_t method = int32_t(params->p[4][0]);
    const float opacity = params->p[4][1] * 0.01f;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t n = MP_BandsPerThread * threads;
    const Params saved = *params;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(pixels) * 10));
    if (!scratch) return MP_OUTOFMEMORY;
    uint16_t* copy = scratch;
    uint16_t* lumPlane = scratch + pixels * 3;
    uint16_t* detailPlane = scratch + pixels * 4;
    // The masks are prepared after the destination is written: make sure they can be.
    if (MP_ReserveGeometryMasks(width, height) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    std::memcpy(copy, source, pixels * 6);
    if (destination != source) std::memcpy(destination, source, pixels * 6);

    MP_DeblurJob& job = MP_DeblurJobRecord;
    job = MP_DeblurJob{};
    job.width = width;
    job.height = height;
    MP_DeblurBuildSqrtLUT(params->p[3][0], std::min(16, threads));

    uint16_t* preSmoothed = nullptr;
    if (MP_UI_GetPreSmoothFlags() > 0) {
        preSmoothed = new (std::nothrow) uint16_t[pixels * 3];
        if (preSmoothed)
            MP_MT_PreSmoothSource(params->p[0][0], source, preSmoothed, width, height, srcBpp, dstBpp);
    }

    job.source = source;
    job.preSmoothed = preSmoothed;
    job.lumPlane = lumPlane;
    MP_DeblurRunBands(MP_DeblurLuminanceWorker, &job, params, height, threads);
    MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, 1, threads, width, height, lumPlane, detailPlane, params);
    MP_MT_NormalizeMask16(detailPlane, width, height, params);

    *params = saved;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) {
        delete[] preSmoothed;
        return MP_OUTOFMEMORY;
    }

    job.radius = R;
    job.strength = params->p[1][0];
    job.artefacts = params->p[2][0];
    job.noiseReduction = params->p[3][0];
    job.source = copy;
    job.detailPlane = detailPlane;
    job.destination = destination;

    const int32_t sweeps = MP_LocalKernelSharpenSweeps(z, height);
    const int32_t columns = 4 * n;
    TaskFuncParams task{};
    MP_SetPtr(task, 5, params);
    MP_SetPtr(task, 6, &job);
    for (int32_t r = 0; r < sweeps; ++r) {
        const int32_t y0 = std::min(height, int32_t(float(r) / float(sweeps) * float(height))) & ~1;
        const int32_t y1 = r == sweeps - 1
                               ? height
                               : std::min(height, int32_t(float(r + 1) / float(sweeps) * float(height))) & ~1;
        if (y1 > y0) {
            for (int32_t c = 0; c < columns; ++c) {
                const int32_t x0 = std::min(width, int32_t(float(c) / float(columns) * float(width))) & ~1;
                const int32_t x1 = c == columns - 1
                                       ? width
                                       : std::min(width, int32_t(float(c + 1) / float(columns) * float(width))) & ~1;
                task.v[0] = uint64_t(uint32_t(x0)) | (uint64_t(uint32_t(x1)) << 32);
                MP_SetRows(task, y0, y1);
                MP_AddTask(MP_LocalKernelSharpenWorker, &task);
            }
        }
        MP_WaitAll();
        MP_ReportKernelProgress(float(r + 1) / float(sweeps));
    }

    *params = saved;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) {
        delete[] preSmoothed;
        return MP_OUTOFMEMORY;
    }
    job.source = copy;
    job.destination = destination;
    job.layerMethod = method;
    job.layerOpacity = opacity;
    if (!superResolution) {
        MP_DeblurFinishLayer(job, params, copy, destination, method, opacity, n, threads);
    } else {
        MP_MT_CalcMaskLuminance16(copy, nullptr, lumPlane, width, height, params);
        MP_MT_CalcDetailMask16(0.99f, 0.0f, 1.0f, 1, threads, width, height, lumPlane, detailPlane, params);
        MP_MT_NormalizeMask16(detailPlane, width, height, params);
        job.detailPlane = detailPlane;
        MP_TaskFunc mix = MP_DeblurDetailMixWorker;
        if (params->geometry_needed || float(method) > 0.0f || opacity < 1.0f)
            mix = (method == 33 && opacity == 1.0f) ? MP_DeblurMidtoneMixWorker : MP_DeblurBlendMixWorker;
        MP_DeblurRunBands(mix, &job, params, height, n);
    }

    delete[] preSmoothed;
    return MP_SUCCESS;
}

}  // namespace

float MP_LocalKernelSharpenSize(const Params* params)
{
    return std::min(127.0f, params->p[0][0] * 9.0f * params->previewscalingfactor + 1.0f + 0.05f);
}

int32_t MP_LocalKernelSharpenSweeps(float z, int32_t height)
{
    float q = float(height) * (1.0f / 8192.0f);
    if (z > 1.1f) {
        float factor = 441.0f;
        if (z <= 2.1f) factor = 25.0f;
        else if (z <= 3.1f) factor = 49.0f;
        else if (z <= 4.1f) factor = 81.0f;
        else if (z <= 5.1f) factor = 121.0f;
        else if (z <= 6.1f) factor = 169.0f;
        else if (z <= 7.1f) factor = 225.0f;
        else if (z <= 8.1f) factor = 289.0f;
        else if (z <= 9.1f) factor = 361.0f;
        q = q * factor / 9.0f;
    }
    return std::max(1, int32_t(q));
}

void MP_LocalKernelSharpenWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = *MP_GetPtr<const MP_DeblurJob>(t, 6);
    const Params* p = MP_GetPtr<const Params>(t, 5);
    const int32_t x0 = int32_t(uint32_t(t.v[0]));
    const int32_t x1 = std::min(int32_t(uint32_t(t.v[0] >> 32)), job.width);
    const int32_t y0 = MP_FirstRow(t);
    const int32_t y1 = std::min(MP_EndRow(t), job.height);
    if (job.radius < 1 || job.radius > MP_LOCALSHARPEN_MAX_RADIUS) return;
    float table[kSide][kSide][3];
    const bool geometry = p && p->geometry_needed;
    for (int32_t y = y0; y < y1; y += 2) {
        for (int32_t x = x0; x < x1; ++x) {
            if ((x & 1) == 0) blockWeights(job, x, y, table);
            for (int32_t yy = y; yy < std::min(y + 2, y1); ++yy) {
                if (geometry && !(MP_calcGeometryMethodOpacity(x, yy, job.width, job.height, 5, p) > 0.0f)) continue;
                sharpenPixel(job, x, yy, table);
            }
        }
    }
}

void MP_DeblurMidtoneMixWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = *MP_GetPtr<const MP_DeblurJob>(t, 6);
    const size_t w = size_t(job.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job.source + size_t(y) * w * 3;
        uint16_t* d = job.destination + size_t(y) * w * 3;
        const uint16_t* m = job.detailPlane + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            float o[3];
            float e[3];
            for (size_t c = 0; c < 3; ++c) {
                o[c] = float(s[3 * x + c]) * MP_DEBLUR_UNIT;
                e[c] = float(d[3 * x + c]) * MP_DEBLUR_UNIT;
            }
            const float mk = float(m[x]) * MP_DEBLUR_UNIT;
            const float tw = 1.0f - std::fabs(0.5f - (o[0] + o[1] + o[2]) * 0.333f) * 2.0f;
            for (size_t c = 0; c < 3; ++c) {
                const float r = (1.0f - tw) * o[c] + tw * e[c];
                d[3 * x + c] = uint16_t(int32_t(((1.0f - mk) * o[c] + mk * r) * 65535.0f));
            }
        }
    }
}

int32_t MP_calcPixelLocalKernelSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                       int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return localKernelSharpen(width, height, source, destination, srcBpp, dstBpp, params, false);
}

int32_t MP_SR_calcLocalKernelSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                     int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return localKernelSharpen(width, height, source, destination, srcBpp, dstBpp, params, true);
}
