#include "engine/kernels/mp_luminancecontrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_softcontrast.h"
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

// The screened effect of one pixel, channels on 0..1.
MP_Color effect(const MP_JobContext& job, const Params& p, const MP_Color& o, size_t i)
{
    const uint16_t* weights = mp_soft::ActiveWeights(job);
    const auto* plane = reinterpret_cast<const int16_t*>(job.luminance);
    const float s = job.strength;
    const float a = s < 0.0f ? -s : s;
    const float q = std::pow(-0.5f * s, 0.5f);
    const float Y = mp_soft::PixelLuminance(weights, i, p, o.r, o.g, o.b);
    const float b = float(plane[i]) * kUnit15;
    const float ov = Y < 0.5f ? b * (Y * 2.0f) : 1.0f - (1.0f - Y) * 2.0f * (1.0f - b);
    const float f = std::max(0.0f, a * ov / (Y + 0.001f) + (1.0f - a));
    const float m = MP_SplineLUT[int32_t(Y * 65535.0f) & 0xFFFF];
    auto channel = [&](float oc) {
        const float t = std::clamp(f * oc, 0.0f, 1.0f);
        const float P = MP_SharedFloatLUT[int32_t(t * 65535.0f) & 0xFFFF];
        const float u = (1.0f - m) * oc + m * P;
        return (1.0f - (1.0f - u) * (1.0f - oc)) * q + (1.0f - q) * oc;
    };
    return {channel(o.r), channel(o.g), channel(o.b)};
}

}  // namespace

float MP_LuminanceContrastGamma(const Params& params)
{
    const float t = (1.0f - params.p[2][0]) * 2.0f;
    return t <= 1.0f ? t * 0.9f + 0.1f : std::pow(t, 3.0f);
}

void MP_MT_LuminanceContrastFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, 5);
        MP_Color out = o;
        if (g > 0.0f)
            out = mp_colorunit::ApplyEffect(o, effect(job, p, o, size_t(y) * size_t(w) + size_t(x)), job.method,
                                            job.opacity, g);
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

void MP_MT_LuminanceContrastPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color v = effect(job, p, o, size_t(y) * size_t(w) + size_t(x));
        d[0] = uint16_t(int32_t(v.r * 65535.0f));
        d[1] = uint16_t(int32_t(v.g * 65535.0f));
        d[2] = uint16_t(int32_t(v.b * 65535.0f));
    });
}

int32_t MP_calcPixelLuminanceContrast(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                      int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float s = (1.0f - params->p[0][0]) * 2.0f - 2.0f;
    const float F = (params->p[1][0] + 0.001f) * 0.25f;
    const int32_t K = 2 * int32_t(float(std::max(width, height)) * F * 0.5f);
    const int32_t method = int32_t(params->p[4][0]);
    const float opacity = params->p[4][1] * 0.01f;

    std::unique_ptr<int16_t, FreeDeleter> plane(static_cast<int16_t*>(std::malloc(PlaneBytes(width, height))));
    std::unique_ptr<uint16_t, FreeDeleter> weights(static_cast<uint16_t*>(std::malloc(PictureBytes(width, height))));
    if (!plane || !weights) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    if (MP_UI_GetPreSmoothFlags() > 0)
        MP_MT_PreSmoothSource(params->p[0][0], source, weights.get(), width, height, srcBpp, dstBpp);

    MP_Job.exponent = MP_LuminanceContrastGamma(*params);
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_FillPowLUT, tmpl, TableTasks::PerThread);
    TableStep(MP_MT_CalcSplineLUTRow3, tmpl, TableTasks::PerThread);

    auto setJob = [&] {
        MP_Job.width = width;
        MP_Job.height = height;
        MP_Job.source = source;
        MP_Job.destination = destination;
        MP_Job.luminance = reinterpret_cast<uint16_t*>(plane.get());
        MP_Job.presmooth = weights.get();
        MP_Job.strength = s;
        MP_Job.method = method;
        MP_Job.opacity = opacity;
    };
    setJob();
    mp_soft::PlanePasses(MP_MT_CalcSoftLuminancePlane, tmpl, height, mp_colorunit::BandCount());
    if (MP_UI_GetPanoramaMode() != 0) {
        auto record = std::make_unique<Params>();
        record->p[0][0] = float(K);
        record->p[1][0] = 3.0f;
        MP_BlurGrey16Panorama(width, height, plane.get(), plane.get(), 2, 2, record.get());
    } else {
        MP_MT_BlurShortBufferKernelSize(K, 3, width, height, plane.get(), plane.get(), 2, 2);
    }
    setJob();
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_LuminanceContrastFull : MP_MT_LuminanceContrastPlain, tmpl, height,
                            Progress::Mod8);
    return MP_SUCCESS;
}
