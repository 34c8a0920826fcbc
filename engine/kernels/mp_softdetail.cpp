#include "engine/kernels/mp_softdetail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;
using mp_soft::kUnit15;

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

struct Derived {
    float d = 0.0f;
    int32_t K = 0;
    int32_t method = 0;
    float opacity = 1.0f;
};

Derived derive(int32_t width, int32_t height, const Params& p)
{
    Derived v;
    v.d = p.p[1][0] * 2.0f - 1.0f;
    const float F = p.p[0][0] * 0.25f + 0.01f;
    const int32_t r = int32_t(float(std::max(width, height)) * F * 0.5f);
    v.K = 2 * r;
    v.method = int32_t(p.p[3][0]);
    v.opacity = p.p[3][1] * 0.01f;
    return v;
}

void setJob(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, int16_t* plane, uint16_t* weights,
            const Derived& v)
{
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.luminance = reinterpret_cast<uint16_t*>(plane);
    MP_Job.presmooth = weights;
    MP_Job.strength = v.d;
    MP_Job.method = v.method;
    MP_Job.opacity = v.opacity;
}

// Everything after the buffers: tables, plane, blur, final passes.
void run(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, int16_t* plane, uint16_t* weights,
         const Derived& v, Params* params, bool iter, void* blurBuffer)
{
    TableStep(MP_MT_CalcSplineLUT, mp_colorunit::MakeTemplate(params), TableTasks::UpTo16);
    setJob(width, height, src, dst, plane, weights, v);
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    if (iter)
        mp_colorunit::SingleRowPass(MP_MT_CalcSoftDetailPlane, tmpl, height, mp_colorunit::BandCount());
    else
        mp_soft::PlanePasses(MP_MT_CalcSoftDetailPlane, tmpl, height, mp_colorunit::BandCount());
    mp_soft::BlurPlane(width, height, plane, v.K, iter, blurBuffer);

    setJob(width, height, src, dst, plane, weights, v);
    const bool full = mp_colorunit::IsEffect(params, v.method, v.opacity);
    mp_colorunit::RowPasses(full ? MP_MT_SoftDetailFull : MP_MT_SoftDetailPlain, tmpl, height,
                            iter ? Progress::Never : Progress::Mod8);
    MP_ReportKernelProgress(1.0f);
}

}  // namespace

int32_t MP_SoftDetailRadius(int32_t width, int32_t height, const Params& params)
{
    return derive(width, height, params).K / 2;
}

void MP_MT_CalcSoftDetailPlane(TaskFuncParams task) { mp_soft::LuminanceRows(task, false); }

void MP_MT_SoftDetailFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const uint16_t* weights = mp_soft::ActiveWeights(job);
    const auto* plane = reinterpret_cast<const int16_t*>(job.luminance);
    const float dd = job.strength;
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const MP_Color o{float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, 4);
        if (g <= 0.0f) {
            d[0] = uint16_t(int32_t(o.r * 65535.0f));
            d[1] = uint16_t(int32_t(o.g * 65535.0f));
            d[2] = uint16_t(int32_t(o.b * 65535.0f));
            return;
        }
        const float Y = mp_soft::PixelLuminance(weights, i, p, o.r, o.g, o.b);
        const float b = float(plane[i]) * kUnit15;
        const float k = std::sqrt(Y / (b + 0.001f));
        const float f = k * dd + (1.0f - dd);
        const float m = MP_SplineLUT[int32_t(Y * 65535.0f) & 0xFFFF];
        auto mix = [&](float oc) { return (1.0f - m) * oc + m * std::clamp(f * oc, 0.0f, 1.0f); };
        const MP_Color e{mix(o.r), mix(o.g), mix(o.b)};
        const MP_Color out = mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g);
        d[0] = mp_colorunit::ToSample(out.r);
        d[1] = mp_colorunit::ToSample(out.g);
        d[2] = mp_colorunit::ToSample(out.b);
    });
}

void MP_MT_SoftDetailPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const uint16_t* weights = mp_soft::ActiveWeights(job);
    const auto* plane = reinterpret_cast<const int16_t*>(job.luminance);
    const float dd = job.strength;
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        float Y16;
        if (weights != nullptr) {
            const uint16_t* c = weights + i * 3;
            Y16 = (float(c[0]) * kUnit15) * float(src[0]) + (float(c[1]) * kUnit15) * float(src[1]) +
                  (float(c[2]) * kUnit15) * float(src[2]);
        } else {
            Y16 = p.lumr * float(src[0]) + p.lumg * float(src[1]) + p.lumb * float(src[2]);
        }
        const float m = MP_SplineLUT[int32_t(Y16) & 0xFFFF];
        const float b = float(plane[i]) * kUnit15;
        const float k = std::sqrt(Y16 * kUnit / (b + 0.001f));
        // Mixed by the curve first, clipped after.
        const float gain = (k * dd + (1.0f - dd)) * m + (1.0f - m);
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(std::clamp(float(src[c]) * gain, 0.0f, 65535.0f)));
    });
}

int32_t MP_calcPixelSoftDetail(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                               int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(source) || IsScratchBuffer(destination)) return MP_INVALIDPARAMETER;
    const Derived v = derive(width, height, *params);
    auto* plane = static_cast<int16_t*>(MP_GetScratchBuffer(int64_t(PlaneBytes(width, height))));
    if (plane == nullptr) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, FreeDeleter> weights(
        mp_colorunit::PreSmooth(params->p[0][0], source, width, height, srcBpp, dstBpp, nullptr));
    run(width, height, source, destination, plane, weights.get(), v, params, false, nullptr);
    return MP_SUCCESS;
}

int32_t MP_calcSoftDetailIter(int32_t width, int32_t height, uint16_t*, uint16_t* image, int32_t srcBpp,
                              int32_t dstBpp, Params* params, int16_t* plane, uint16_t* weights, void* blurBuffer)
{
    if (plane == nullptr || weights == nullptr || blurBuffer == nullptr) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    if (image == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Derived v = derive(width, height, *params);
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    if (MP_UI_GetPreSmoothFlags() > 0)
        MP_MT_PreSmoothSource(params->p[0][0], image, weights, width, height, srcBpp, dstBpp);
    run(width, height, image, image, plane, weights, v, params, true, blurBuffer);
    return MP_SUCCESS;
}
