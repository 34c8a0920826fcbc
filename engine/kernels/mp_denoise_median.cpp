#include "engine/kernels/mp_denoise_median.h"

#include <algorithm>
#include <cstring>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_denoise_util.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;
using mp_denoise::ClampSample;
using mp_denoise::LutIndex;
using mp_denoise::Median9;

namespace {

constexpr int32_t kLayerRow = 2;
constexpr int32_t kGeometryRow = 3;
constexpr float kUnit = mp_denoise::kUnit;

float g_strength = 0.0f;

template <bool Effect, bool Panorama>
void medianRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    const int32_t h = job.height;
    const float s = g_strength;
    const int32_t x0 = std::max(0, int32_t(uint32_t(task.v[0])));
    const int32_t x1 = std::min(w, int32_t(uint32_t(task.v[0] >> 32)));
    const int32_t yEnd = std::min(MP_EndRow(task), h);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < yEnd; ++y) {
        const uint16_t* rows[3] = {job.source + int64_t(std::max(y - 1, 0)) * w * 3,
                                   job.source + int64_t(y) * w * 3,
                                   job.source + int64_t(std::min(y + 1, h - 1)) * w * 3};
        uint16_t* out = job.destination + int64_t(y) * w * 3;
        for (int32_t x = x0; x < x1; ++x) {
            int32_t xl = x - 1;
            int32_t xr = x + 1;
            if constexpr (Panorama) {
                if (xl < 0) xl = w - 1;
                if (xr >= w) xr = 0;
            } else {
                xl = std::max(xl, 0);
                xr = std::min(xr, w - 1);
            }
            const int32_t cols[3] = {xl * 3, x * 3, xr * 3};
            const uint16_t* c = rows[1] + cols[1];
            uint16_t* d = out + int64_t(x) * 3;
            float a = 1.0f;
            if constexpr (Effect) {
                a = MaskOpacity(p, x, y, w, h, kGeometryRow);
                if (a <= 0.0f) {
                    std::memmove(d, c, 3 * sizeof(uint16_t));
                    continue;
                }
            }
            float med[3];
            for (int32_t ch = 0; ch < 3; ++ch) {
                uint16_t v[9];
                for (int32_t j = 0; j < 3; ++j)
                    for (int32_t i = 0; i < 3; ++i) v[j * 3 + i] = rows[j][cols[i] + ch];
                med[ch] = float(Median9(v));
            }
            if constexpr (Effect) {
                const MP_Color c0{float(c[0]) * kUnit, float(c[1]) * kUnit, float(c[2]) * kUnit};
                const float t = MP_LUT_A[LutIndex((c0.r * p.lumr + c0.g * p.lumg + c0.b * p.lumb) * 65535.0f)];
                // c + s (m - c) and c + t (out - c): the pixel stays exact at s = 0 or t = 0.
                MP_Color ce{c0.r + s * (med[0] * kUnit - c0.r), c0.g + s * (med[1] * kUnit - c0.g),
                            c0.b + s * (med[2] * kUnit - c0.b)};
                if (t < 1.0f) ce = {c0.r + t * (ce.r - c0.r), c0.g + t * (ce.g - c0.g), c0.b + t * (ce.b - c0.b)};
                const MP_Color r = ApplyEffect(c0, ce, job.method, job.opacity, a);
                d[0] = ToSample(r.r);
                d[1] = ToSample(r.g);
                d[2] = ToSample(r.b);
            } else {
                const float cr = float(c[0]), cg = float(c[1]), cb = float(c[2]);
                const float t = MP_LUT_A[LutIndex(cr * p.lumr + cg * p.lumg + cb * p.lumb)];
                float o[3] = {cr + s * (med[0] - cr), cg + s * (med[1] - cg), cb + s * (med[2] - cb)};
                if (t < 1.0f) {
                    o[0] = cr + t * (o[0] - cr);
                    o[1] = cg + t * (o[1] - cg);
                    o[2] = cb + t * (o[2] - cb);
                }
                d[0] = ClampSample(o[0]);
                d[1] = ClampSample(o[1]);
                d[2] = ClampSample(o[2]);
            }
        }
    }
}

}  // namespace

void MP_MT_calcDeNoiseMedianPlain(TaskFuncParams task) { medianRows<false, false>(task); }
void MP_MT_calcDeNoiseMedianEffect(TaskFuncParams task) { medianRows<true, false>(task); }
void MP_MT_calcDeNoiseMedianPanorama(TaskFuncParams task) { medianRows<false, true>(task); }
void MP_MT_calcDeNoiseMedianEffectPanorama(TaskFuncParams task) { medianRows<true, true>(task); }

int32_t MP_calcPixelDeNoiseMedian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    // The workers write 6 bytes a pixel, whatever the callers pass.
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 6));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_CalcSplineRow1LUT_A, tmpl, std::min(16, threads));

    const bool effect = IsEffect(params, method, opacity);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    g_strength = params->p[0][0];
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.radius = 1;
    MP_Job.panorama = panorama ? 1 : 0;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.source = src;
    MP_Job.destination = scratch;
    tmpl.v[0] = uint64_t(uint32_t(width)) << 32;  // columns 0..width
    MP_TaskFunc worker = effect ? (panorama ? MP_MT_calcDeNoiseMedianEffectPanorama : MP_MT_calcDeNoiseMedianEffect)
                                : (panorama ? MP_MT_calcDeNoiseMedianPanorama : MP_MT_calcDeNoiseMedianPlain);
    RowPasses(worker, tmpl, height, Progress::Mod8);
    std::memcpy(dst, scratch, size_t(width) * size_t(height) * 6);
    return MP_SUCCESS;
}
