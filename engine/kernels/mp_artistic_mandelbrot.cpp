#include "engine/kernels/mp_artistic_mandelbrot.h"

#include <algorithm>
#include <cmath>

#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kGeometryRow = 9;
constexpr int32_t kPasses = 8;

struct MandelbrotJob {
    int32_t width = 0;
    int32_t height = 0;
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
    int32_t maxiter = 0;
    float mag = 1.0f;
    float offset = 0.0f;
    float spread = 1.0f;
    float twirl = 1.0f;
    int32_t alias = 1;
    float px = 0.0f, py = 0.0f;
    float colr = 0.0f, colg = 0.0f, colb = 0.0f;
    int32_t method = 0;
    float opacity = 1.0f;
};
MandelbrotJob g_job;

inline float triangle(float u)
{
    float m = std::fmod(u, 2.0f);
    if (m > 1.0f) m = 2.0f - m;
    return 1.0f - m;
}

// Effect colour of pixel (x, y), each component 0..1.
void effectColor(const MandelbrotJob& j, int32_t x, int32_t y, float out[3])
{
    const float a = float(j.width) / float(j.height);
    const float cxMin = j.px - 1.65f / j.mag, cxMax = j.px + 1.65f / j.mag;
    const float cyMin = j.py - (1.65f / a) / j.mag, cyMax = j.py + (1.65f / a) / j.mag;
    const float dX = (cxMax - cxMin) / float(j.width);
    const float dY = (cyMax - cyMin) / float(j.height);

    float v = std::max(j.colr, std::max(j.colg, j.colb));
    if (v <= 0.0f) v = 0.001f;
    const float wr = j.colr / v, wg = j.colg / v, wb = j.colb / v;

    float R = 0.0f, G = 0.0f, B = 0.0f;
    const float alias = float(j.alias);
    for (int32_t yy = 0; yy < j.alias; ++yy) {
        for (int32_t xx = 0; xx < j.alias; ++xx) {
            float cy = cyMin + (float(y) + float(yy) / alias) * dY;
            if (std::fabs(cy) < dY / 2.0f) cy = 0.0f;  // hit the real axis exactly
            const float cx = cxMin + (float(x) + float(xx) / alias) * dX;
            float zx = 0.0f, zy = 0.0f, zx2 = 0.0f, zy2 = 0.0f;
            float cx0 = 1.0f, cy0 = 1.0f;
            int32_t iter = 0, cycleadd = 1, cyclecount = 0;
            while (iter < j.maxiter && zx2 + zy2 < 4.0f) {
                zy = (2.0f * zx) * zy + cy;
                zx = zx2 - zy2 + cx;
                zx2 = zx * zx;
                zy2 = zy * zy;
                if (std::fabs(zx - cx0) < 1e-8f && std::fabs(zy - cy0) < 1e-8f) {
                    iter = j.maxiter + 1;  // periodic orbit: inside
                } else {
                    if (++cyclecount == cycleadd) {
                        cyclecount = 0;
                        ++cycleadd;
                        cx0 = zx;
                        cy0 = zy;
                    }
                    ++iter;
                }
            }
            if (iter < j.maxiter) {
                const float it = float(iter);
                R += wr * triangle(it / (j.twirl * j.spread) + j.offset);
                G += wg * triangle(it / j.spread + j.offset);
                B += wb * triangle(it / ((2.0f - j.twirl) * j.spread) + j.offset);
            }
        }
    }
    const float n = alias * alias;
    out[0] = R / n;
    out[1] = G / n;
    out[2] = B / n;
}

void plainWorker(TaskFuncParams t)
{
    const auto& j = *MP_GetPtr<MandelbrotJob>(t, 6);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* row = j.dst + size_t(y) * size_t(j.width) * 3;
        for (int32_t x = 0; x < j.width; ++x) {
            float e[3];
            effectColor(j, x, y, e);
            for (int c = 0; c < 3; ++c) row[size_t(x) * 3 + c] = uint16_t(int32_t(e[c] * 65535.0f));
        }
    }
}

void finishingWorker(TaskFuncParams t)
{
    const auto& j = *MP_GetPtr<MandelbrotJob>(t, 6);
    Params* params = MP_GetPtr<Params>(t, 5);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const size_t rowOff = size_t(y) * size_t(j.width) * 3;
        for (int32_t x = 0; x < j.width; ++x) {
            const size_t i = rowOff + size_t(x) * 3;
            float g = 1.0f;
            if (params->geometry_needed != 0) {
                g = MP_calcGeometryMethodOpacity(x, y, j.width, j.height, kGeometryRow, params);
                if (g <= 0.0f) {
                    for (int c = 0; c < 3; ++c) j.dst[i + c] = j.src[i + c];
                    continue;
                }
            }
            float e[3];
            effectColor(j, x, y, e);
            const MP_Color o{float(j.src[i]) / 65535.0f, float(j.src[i + 1]) / 65535.0f,
                             float(j.src[i + 2]) / 65535.0f};
            MP_Color r = MP_calcLayerMethodOpacity(o, MP_Color{e[0], e[1], e[2]}, j.method, j.opacity);
            if (g < 1.0f) r = MP_calcGeometryMethodBlend(o, r, g);
            j.dst[i] = uint16_t(int32_t(r.r * 65535.0f));
            j.dst[i + 1] = uint16_t(int32_t(r.g * 65535.0f));
            j.dst[i + 2] = uint16_t(int32_t(r.b * 65535.0f));
        }
    }
}

}  // namespace

int32_t MP_calcPixelMandelbrot(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                               int32_t /*srcBpp*/, int32_t /*dstBpp*/, Params* params)
{
    if (!params || !dst) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float (*p)[MP_MAX_PARAMETERSETS] = params->p;
    MandelbrotJob& j = g_job;
    // Count sliders stay in 0..1: values outside ran the loops unbounded.
    j.maxiter = int32_t(std::clamp(p[0][0], 0.0f, 1.0f) * 9984.0f + 16.0f);
    j.mag = (powf(p[1][0], 3.0f) * 649900.0f + 100.0f) / 100.0f;
    j.offset = p[2][0] * 2.0f;
    j.spread = 64.0f + powf(p[3][0], 1.5f) * 1024.0f;
    j.twirl = 0.2f + p[4][0] * 1.6f;
    j.alias = int32_t(std::clamp(p[5][0], 0.0f, 1.0f) * 9.0f + 1.0f + 0.001f);
    const float a = float(width) / float(height);
    j.px = p[6][0] * 3.3f - 2.3f;
    j.py = p[6][1] * 3.3f / a - 1.65f / a;
    j.colr = p[7][2] + 0.001f;
    j.colg = p[7][3] + 0.001f;
    j.colb = p[7][4] + 0.001f;
    j.method = int32_t(p[8][0]);
    j.opacity = p[8][1] * 0.01f;
    // Without its geometry tables the mask cannot be honoured: nothing is written.
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool finishing = params->geometry_needed != 0 || float(j.method) > 0.0f || j.opacity < 1.0f;

    j.width = width;
    j.height = height;
    j.src = src ? src : dst;
    j.dst = dst;

    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &j);
    const MP_TaskFunc worker = finishing ? finishingWorker : plainWorker;
    const int32_t bands = std::max(1, MP_UI_GetThreadCount()) * MP_BandsPerThread;
    const float H = float(height);
    int32_t start = 0;
    for (int32_t pass = 0; pass < kPasses; ++pass) {
        for (int32_t k = 1; k <= bands; ++k) {
            int32_t end = std::min(
                int32_t(float(k) * H / float(bands * kPasses) + float(pass) * 0.125f * H), height);
            if (pass == kPasses - 1 && k == bands) end = height;  // no row lost to rounding
            if (end <= start) continue;
            MP_SetRows(t, start, end);
            MP_AddTask(worker, &t);
            start = end;
        }
        MP_WaitAll();
        MP_ReportKernelProgress(float(start) / H);
    }
    return MP_SUCCESS;
}
