#include "engine/kernels/mp_denoise_gapfill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_denoise_util.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;
using mp_denoise::kUnit;

namespace {

constexpr int32_t kLayerRow = 4;
constexpr int32_t kGeometryRow = 5;

// Ceiling A_k and mean share B_k of the running iteration.
struct GapfillJob {
    float ceiling = 0.0f;
    float meanShare = 0.0f;
};
GapfillJob g_job;

template <bool Geometry, bool Panorama>
void gapfillRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    const int32_t h = job.height;
    const float A = g_job.ceiling;
    const float B = g_job.meanShare;
    const float floorLevel = std::min(A * 0.25f, 0.02f);
    const int32_t ir = int32_t(p.lumr * 16384.0f), ig = int32_t(p.lumg * 16384.0f), ib = int32_t(p.lumb * 16384.0f);
    ForEachBandPixel(task, job, [&](const uint16_t* c, uint16_t* d, int32_t x, int32_t y) {
        const float cn[3] = {float(c[0]) * kUnit, float(c[1]) * kUnit, float(c[2]) * kUnit};
        float out[3] = {cn[0], cn[1], cn[2]};
        bool inside = true;
        if constexpr (Geometry) inside = MaskOpacity(p, x, y, w, h, kGeometryRow) > 0.0f;
        if (inside) {
            const int32_t l0 = mp_denoise::LutIndex((cn[1] * p.lumg + cn[0] * p.lumr + cn[2] * p.lumb) * 65535.0f);
            const uint16_t* rows[3] = {job.source + int64_t(std::max(y - 1, 0)) * w * 3,
                                       job.source + int64_t(y) * w * 3,
                                       job.source + int64_t(std::min(y + 1, h - 1)) * w * 3};
            int32_t xl, xr;
            mp_denoise::SideColumns(x, w, Panorama, xl, xr);
            const int32_t cols[3] = {xl * 3, x * 3, xr * 3};
            int32_t deviation = 0;
            for (const uint16_t* r : rows)
                for (int32_t col : cols) {
                    const uint16_t* q = r + col;
                    const int32_t li = (int32_t(q[0]) * ir + int32_t(q[1]) * ig + int32_t(q[2]) * ib) >> 14;
                    deviation = std::max(deviation, std::abs(li - l0));
                }
            const float m = float(deviation) * kUnit;
            if (A > m && m >= floorLevel) {
                const float s = MP_LUT_A[l0];
                for (int32_t ch = 0; ch < 3; ++ch) {
                    uint16_t v[9];
                    int32_t sum = 0;
                    for (int32_t j = 0; j < 3; ++j)
                        for (int32_t i = 0; i < 3; ++i) {
                            v[j * 3 + i] = rows[j][cols[i] + ch];
                            sum += v[j * 3 + i];
                        }
                    const float med = float(mp_denoise::Median9(v));
                    const float filled = med * (1.0f - B) * kUnit + float(sum) * (B * kUnit * 0.11111111f);
                    out[ch] = cn[ch] * (1.0f - s) + filled * s;
                }
            }
        }
        d[0] = ToSample(out[0]);
        d[1] = ToSample(out[1]);
        d[2] = ToSample(out[2]);
    });
}

}  // namespace

void MP_MT_calcDeNoiseGapfill(TaskFuncParams task) { gapfillRows<false, false>(task); }
void MP_MT_calcDeNoiseGapfillPanorama(TaskFuncParams task) { gapfillRows<false, true>(task); }
void MP_MT_calcDeNoiseGapfillGeometry(TaskFuncParams task) { gapfillRows<true, false>(task); }
void MP_MT_calcDeNoiseGapfillGeometryPanorama(TaskFuncParams task) { gapfillRows<true, true>(task); }

void MP_MT_calcDeNoiseGapfillBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* result = static_cast<const uint16_t*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (a <= 0.0f) {
            std::memmove(d, s, 3 * sizeof(uint16_t));
            return;
        }
        const uint16_t* e = result + (int64_t(y) * job.width + x) * 3;
        const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color c1{float(e[0]) * kUnit, float(e[1]) * kUnit, float(e[2]) * kUnit};
        const MP_Color out = ApplyEffect(c0, c1, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

int32_t MP_calcPixelDeNoiseGapfill(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    const int32_t n = std::max(1, int32_t(params->p[1][0] * 9.0f + 0.1f) + 1);
    const float ceiling = params->p[0][0];
    const float meanShare = params->p[2][0];

    // The workers write 6 bytes a pixel, whatever the callers pass.
    const size_t bytes = size_t(width) * size_t(height) * 6;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    auto* own = static_cast<uint16_t*>(std::malloc(bytes));
    if (scratch == nullptr || own == nullptr ||
        MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(own);
        return MP_OUTOFMEMORY;
    }

    TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_CalcSplineRow3LUT_A, tmpl, threads);

    const bool geometry = params->geometry_needed != 0;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const MP_TaskFunc iteration = geometry ? (panorama ? MP_MT_calcDeNoiseGapfillGeometryPanorama
                                                       : MP_MT_calcDeNoiseGapfillGeometry)
                                           : (panorama ? MP_MT_calcDeNoiseGapfillPanorama : MP_MT_calcDeNoiseGapfill);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.loopstep = 1;
    const uint16_t* input = src;
    uint16_t* output = scratch;
    for (int32_t k = 0; k < n; ++k) {
        g_job.ceiling = (float(n - k) * ceiling) / float(n);
        g_job.meanShare = (float(n - k) * meanShare) / float(n);
        MP_Job.source = input;
        MP_Job.destination = output;
        RowPasses(iteration, tmpl, height, Progress::Never);
        MP_ReportKernelProgress(float(k + 1) / float(n));
        input = output;
        output = output == scratch ? own : scratch;
    }

    if (float(method) > 0.0f || opacity < 1.0f || geometry) {
        MP_Job.source = src;
        MP_Job.destination = dst;
        MP_Job.own = const_cast<uint16_t*>(input);
        MP_Job.method = method;
        MP_Job.opacity = opacity;
        RowPasses(MP_MT_calcDeNoiseGapfillBlend, tmpl, height, Progress::Never);
    } else {
        std::memcpy(dst, input, bytes);
    }
    std::free(own);
    MP_Job.own = nullptr;
    return MP_SUCCESS;
}
