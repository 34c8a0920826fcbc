#include "engine/kernels/mp_rangesharpen.h"

#include <algorithm>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_smallwindow.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

// Job record: width, height, source, destination, luminance (the plane),
// strength (s), method, opacity.

namespace {

constexpr int32_t kLayerRow = 2;
constexpr int32_t kGeometryRow = 3;
constexpr float kRangeScale = 0.00030518044f;  // 20 / 65535

// The sharpened colour of one pixel before the layer steps.
inline MP_Color sharpened(const uint16_t* plane, int32_t w, int32_t h, int32_t x, int32_t y, bool panorama, float s,
                          MP_Color o)
{
    const int32_t l0 = plane[int64_t(y) * w + x];
    int32_t lmin, lmax;
    mp_smallwindow::Range3x3(plane, w, h, x, y, panorama, lmin, lmax);
    MP_Color e = o;
    if (lmax - lmin > 0) {
        const float q = std::min(float(lmax - lmin) * kRangeScale, 1.0f);
        const int32_t lo = lmin >> 1;
        const int32_t hi = (lmax >> 1) + 32768;
        // The stretched luminance relative to the pixel's own; 0 for black.
        const float v = l0 == 0 ? 0.0f : float(l0 - lo) / (float(hi - lo) * (float(l0) * kUnit));
        float f = v * q + (1.0f - q);
        f = f * s + (1.0f - s);
        e = {o.r * f, o.g * f, o.b * f};
    }
    const float c = MP_SplineLUT[l0];
    return {c * e.r + (1.0f - c) * o.r, c * e.g + (1.0f - c) * o.g, c * e.b + (1.0f - c) * o.b};
}

void sharpenBand(const TaskFuncParams& task, bool full)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float s = job.strength;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        MP_Color out = o;
        if (full) {
            const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
            if (g > 0.0f) {
                const MP_Color e = sharpened(job.luminance, job.width, job.height, x, y, panorama, s, o);
                out = mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g);
            }
        } else {
            out = sharpened(job.luminance, job.width, job.height, x, y, panorama, s, o);
        }
        d[0] = mp_colorunit::ToSample(out.r);
        d[1] = mp_colorunit::ToSample(out.g);
        d[2] = mp_colorunit::ToSample(out.b);
    });
}

}  // namespace

void MP_MT_SharpenFull(TaskFuncParams task) { sharpenBand(task, true); }
void MP_MT_SharpenPlain(TaskFuncParams task) { sharpenBand(task, false); }

int32_t MP_calcPixelSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(src) || IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const float s = params->p[0][0];
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    auto* plane = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(PlaneBytes(width, height))));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.luminance = plane;
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, mp_colorunit::BandCount());
    TableStep(MP_MT_CalcSplineLUTRow1, tmpl, TableTasks::UpTo16);

    MP_Job.strength = s;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_SharpenFull : MP_MT_SharpenPlain, tmpl, height, Progress::Mod8);
    MP_Job.luminance = nullptr;
    return MP_SUCCESS;
}
