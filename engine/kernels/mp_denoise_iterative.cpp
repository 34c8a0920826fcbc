#include "engine/kernels/mp_denoise_iterative.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/kernels/mp_denoise_util.h"
#include "engine/kernels/mp_denoise_variance.h"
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

float g_t = 0.0f;  // strength of the running step

}  // namespace

void MP_MT_calcDeNoiseIterativeStep(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_MinMaxGains k = MP_DeNoiseMinMaxGains(g_t);
    const uint16_t* plane = job.luminance;
    const int64_t w = job.width;
    const bool panorama = job.panorama != 0;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const int32_t l0 = plane[int64_t(y) * w + x];
        float f = 1.0f;
        if (l0 > 0) {
            int32_t v[9];
            mp_denoise::Window9(plane, w, job.height, x, y, panorama, v);
            f = mp_denoise::MinMaxFactor(v, l0, k, [&](int32_t sum) {
                return (float(sum) * 0.111111f) / (float(l0) + 0.001f);
            });
        }
        const float m = 1.0f + MP_LUT_A[l0] * (f - 1.0f);
        d[0] = mp_denoise::ClampSample(float(s[0]) * m);
        d[1] = mp_denoise::ClampSample(float(s[1]) * m);
        d[2] = mp_denoise::ClampSample(float(s[2]) * m);
    });
}

void MP_MT_calcDeNoiseIterativeBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* filtered = static_cast<const uint16_t*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (a <= 0.0f) {
            std::memmove(d, s, 3 * sizeof(uint16_t));
            return;
        }
        const uint16_t* e = filtered + (int64_t(y) * job.width + x) * 3;
        const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color c1{float(e[0]) * kUnit, float(e[1]) * kUnit, float(e[2]) * kUnit};
        const MP_Color out = ApplyEffect(c0, c1, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

int32_t MP_calcPixelDeNoiseIterative(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t n = std::max(1, int32_t(params->p[1][0] * 9.0f + 1.0f));
    const float strength = 0.99f * params->p[2][0];
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    // Image A, image B (RGB48 each) and the luminance plane in one block.
    const size_t pixels = size_t(width) * size_t(height);
    auto* block = static_cast<uint16_t*>(std::malloc(pixels * 14));
    // The pre-pass record is taken before this call's geometry rewrites row 5.
    std::unique_ptr<Params> pre(new (std::nothrow) Params(*params));
    if (block == nullptr || pre == nullptr) {
        std::free(block);
        return MP_OUTOFMEMORY;
    }
    uint16_t* imageA = block;
    uint16_t* imageB = block + pixels * 3;
    uint16_t* plane = block + pixels * 6;

    SplitProgress(2);
    pre->p[1][0] = params->p[2][0];
    std::copy(std::begin(params->p[3]), std::end(params->p[3]), std::begin(pre->p[2]));
    pre->p[3][0] = 0.0f;
    pre->p[3][1] = 100.0f;
    std::fill(std::begin(pre->p[4]), std::end(pre->p[4]), 0.0f);
    if (MP_calcPixelDeNoiseVariance(width, height, src, imageA, srcBpp, dstBpp, pre.get()) != MP_SUCCESS) {
        std::free(block);
        return MP_OUTOFMEMORY;
    }
    NextProgressStage();

    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(block);
        return MP_OUTOFMEMORY;
    }
    TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_CalcSplineRow3LUT_A, tmpl, threads);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    MP_Job.luminance = plane;
    for (int32_t k = 0; k < n; ++k) {
        MP_Job.source = imageA;
        SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, BandCount());
        g_t = strength - (float(k) * strength) / float(n);
        MP_Job.destination = imageB;
        RowPasses(MP_MT_calcDeNoiseIterativeStep, tmpl, height, Progress::Never);
        std::memcpy(imageA, imageB, pixels * 6);
        MP_ReportKernelProgress(float(k + 1) / float(n));
    }

    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.own = imageA;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    RowPasses(MP_MT_calcDeNoiseIterativeBlend, tmpl, height, Progress::Never);
    MP_Job.own = nullptr;
    MP_Job.luminance = nullptr;
    std::free(block);
    return MP_SUCCESS;
}
