#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;
using mp_filterunit::kUnit;

namespace {

constexpr int32_t kLayerRow = 1;
constexpr int32_t kGeometryRow = 2;

// Source colour, blurred colour: the smoothed colour.
using SmoothFn = MP_Color (*)(MP_Color o, MP_Color b);

MP_Color blurred(MP_Color, MP_Color b) { return b; }

MP_Color saturationSmoothed(MP_Color o, MP_Color b)
{
    float hb, sb, lb, hs, ss, ls;
    MP_RGBtoHSL(b.r, b.g, b.b, &hb, &sb, &lb);
    MP_RGBtoHSL(o.r, o.g, o.b, &hs, &ss, &ls);
    MP_Color e;
    MP_HSLtoRGB(hb, std::sqrt(ss * sb), ls, &e.r, &e.g, &e.b);
    return e;
}

void smoothBand(const TaskFuncParams& task, bool full, SmoothFn fn)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const uint16_t* effect = job.effect;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        float a = 1.0f;
        if (full) {
            a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
            if (a <= 0.0f) {
                mp_filterunit::StoreSourceThroughUnit(s, d);
                return;
            }
        }
        const uint16_t* b = effect + (int64_t(y) * job.width + x) * 3;
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color e = fn(o, {float(b[0]) * kUnit, float(b[1]) * kUnit, float(b[2]) * kUnit});
        if (!full) {
            // Unclamped truncating store, as the colour conversion stays in 0..1.
            d[0] = uint16_t(int32_t(e.r * 65535.0f));
            d[1] = uint16_t(int32_t(e.g * 65535.0f));
            d[2] = uint16_t(int32_t(e.b * 65535.0f));
            return;
        }
        const MP_Color out = ApplyEffect(o, e, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

int32_t gaussSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, MP_TaskFunc full,
                    MP_TaskFunc plain)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t r = int32_t(std::min(float(width), float(height)) * std::pow(params->p[0][0], 1.3f) * 0.48f);
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_OUTOFMEMORY;
    auto* b = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    if (b == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    // A blur that fails leaves B stale: report it rather than blend it in.
    if (MP_MT_BlurRGB48BufferKernelSize(r, 4, width, height, src, b, 6, 6) != MP_SUCCESS) return MP_OUTOFMEMORY;
    const TaskFuncParams tmpl = MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.effect = b;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    RowPasses(IsEffect(params, method, opacity) ? full : plain, tmpl, height, Progress::EveryPass);
    MP_Job.effect = nullptr;
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_CopyEffectRGB48(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t row = int64_t(job.width) * 3;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), job.height);
    if (end <= first || job.effect == job.destination) return;
    std::memmove(job.destination + first * row, job.effect + first * row, size_t(end - first) * size_t(row) * 2);
}

void MP_MT_GaussSmoothFull(TaskFuncParams task) { smoothBand(task, true, blurred); }
void MP_MT_GaussSaturationSmoothFull(TaskFuncParams task) { smoothBand(task, true, saturationSmoothed); }
void MP_MT_GaussSaturationSmoothPlain(TaskFuncParams task) { smoothBand(task, false, saturationSmoothed); }

int32_t MP_calcPixelGaussSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    return gaussSmooth(width, height, src, dst, params, MP_MT_GaussSmoothFull, MP_MT_CopyEffectRGB48);
}

int32_t MP_calcPixelGaussSaturationSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                          int32_t, Params* params)
{
    return gaussSmooth(width, height, src, dst, params, MP_MT_GaussSaturationSmoothFull,
                       MP_MT_GaussSaturationSmoothPlain);
}
