#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;
using mp_filterunit::kUnit;

namespace {

constexpr int32_t kLayerRow = 2;
constexpr int32_t kGeometryRow = 3;

float g_strength = 0.0f;
uint16_t* g_current = nullptr;  // A: the picture of the iteration

void report(float fraction) { MP_ReportKernelProgress(fraction); }

}  // namespace

void MP_MT_ReduceVignetteStep(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const uint16_t* a = g_current;
    auto* b = const_cast<uint16_t*>(job.effect);
    const float t = g_strength;
    const float hw = float(job.width) / 2.0f, hh = float(job.height) / 2.0f;
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const float ry = (float(y) - hh) / hh;
        for (int32_t x = 0; x < job.width; ++x) {
            const int64_t i = (int64_t(y) * job.width + x) * 3;
            float h, s, v, hb, sb, vb;
            MP_RGBtoHSV(float(a[i]) * kUnit, float(a[i + 1]) * kUnit, float(a[i + 2]) * kUnit, &h, &s, &v);
            MP_RGBtoHSV(float(b[i]) * kUnit, float(b[i + 1]) * kUnit, float(b[i + 2]) * kUnit, &hb, &sb, &vb);
            const float q = std::sqrt(std::sqrt(v));
            const float v1 = vb / (v + 0.001f) * v * (1.0f - q) + q * v;
            const float s1 = std::min(1.0f, 4.0f * std::sqrt(v)) * s;
            const float rx = (float(x) - hw) / hw;
            const float rho = std::sqrt((rx * rx + ry * ry) * 0.5f);
            const float v2 = ((1.0f - rho) * v + rho * v1) * t + (1.0f - t) * v;
            float c[3];
            MP_HSVtoRGB(h, s1, v2, &c[0], &c[1], &c[2]);
            for (int k = 0; k < 3; ++k) b[i + k] = uint16_t(int32_t(c[k] * 65535.0f));
        }
    }
}

void MP_MT_ReduceVignetteFull(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (a <= 0.0f) {
            mp_filterunit::StoreSourceThroughUnit(s, d);
            return;
        }
        const uint16_t* e = job.effect + (int64_t(y) * job.width + x) * 3;
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color out = ApplyEffect(o, {float(e[0]) * kUnit, float(e[1]) * kUnit, float(e[2]) * kUnit},
                                         job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

int32_t MP_calcPixelReduceVignette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t r0 = int32_t(std::min(float(width), float(height)) * std::pow(params->p[0][0], 1.3f) * 0.48f);
    const int32_t radius = 2 * r0;
    const float strength = std::pow(params->p[0][0], 0.5f);
    const int32_t n = std::max(1, int32_t(params->p[1][0] * 8.0f + 4.0001f));
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    auto* block = static_cast<uint16_t*>(std::malloc(bytes * 2));
    if (block == nullptr) {
        report(1.0f);
        return MP_OUTOFMEMORY;
    }
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(block);
        report(1.0f);
        return MP_OUTOFMEMORY;
    }
    uint16_t* a = block;
    uint16_t* b = block + bytes / 2;
    std::memcpy(a, src, bytes);
    const TaskFuncParams tmpl = MakeTemplate(params);
    g_strength = strength;
    g_current = a;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.effect = b;
    const float fn = float(n);
    for (int32_t j = 0; j < n; ++j) {
        // A blur that fails leaves B stale: report it rather than blend it in.
        if (MP_MT_BlurRGB48BufferKernelSize(radius, 2, width, height, a, b, 6, 6) != MP_SUCCESS) {
            std::free(block);
            report(1.0f);
            return MP_OUTOFMEMORY;
        }
        report(0.5f / fn + float(j) / fn * 0.95f);
        RowPasses(MP_MT_ReduceVignetteStep, tmpl, height, Progress::Never);
        report(0.99f / fn + float(j) / fn * 0.95f);
        if (j < n - 1) std::memcpy(a, b, bytes);
    }
    report(0.95f);
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    RowPasses(IsEffect(params, method, opacity) ? MP_MT_ReduceVignetteFull : MP_MT_CopyEffectRGB48, tmpl, height,
              Progress::Never);
    MP_Job.effect = nullptr;
    g_current = nullptr;
    std::free(block);
    report(1.0f);
    return MP_SUCCESS;
}
