#include "engine/kernels/mp_subsharpen.h"

#include <algorithm>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_smallwindow.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

// Job record: width, height, source, destination, luminance (the plane),
// strength (s), radius (m, the 14-bit share of the range).

namespace {

constexpr int32_t kGeometryRow = 2;
constexpr float kHalfUnit15 = 4.656684e-10f;  // 1 / (65535 x 32768)

void subSharpenBand(const TaskFuncParams& task, bool full)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const float s = job.strength;
    const int64_t m = job.radius;
    const uint16_t* plane = job.luminance;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        float g = 1.0f;
        if (full) {
            g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
            if (g <= 0.0f) {
                d[0] = src[0], d[1] = src[1], d[2] = src[2];
                return;
            }
        }
        const int64_t l = plane[int64_t(y) * job.width + x];
        const float lf = float(l) * kUnit;
        int32_t mn, mx;
        mp_smallwindow::Range3x3(plane, job.width, job.height, x, y, panorama, mn, mx);
        // 64-bit so a share above 1 cannot overflow; in range the values are
        // those of 32-bit sums.
        const float lo = float(mn * m + l * (16384 - m)) * kHalfUnit15;
        const float hi = float(mx * m + l * (16384 - m)) * kHalfUnit15;
        const float f = 1.0f - s + (lf - lo) / ((hi + 0.5f - lo) * (lf + 0.001f)) * s;
        for (int c = 0; c < 3; ++c) {
            const float v = float(src[c]);
            float e = std::min(v * f, 65535.0f);
            if (g < 1.0f) e = (1.0f - g) * v + g * e;
            // Strengths above 1 can make f negative; keep the store in range.
            d[c] = uint16_t(std::max(e, 0.0f));
        }
    });
}

}  // namespace

void MP_MT_SubSharpenFull(TaskFuncParams task) { subSharpenBand(task, true); }
void MP_MT_SubSharpenPlain(TaskFuncParams task) { subSharpenBand(task, false); }

int32_t MP_calcPixelSubSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(src) || IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    auto* plane = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(PlaneBytes(width, height))));
    if (plane == nullptr) return MP_OUTOFMEMORY;

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.luminance = plane;
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, mp_colorunit::BandCount());

    MP_Job.strength = params->p[0][0];
    MP_Job.radius = int32_t(params->p[1][0] * 16384.0f);
    const bool full = params->geometry_needed != 0;
    mp_colorunit::RowPasses(full ? MP_MT_SubSharpenFull : MP_MT_SubSharpenPlain, tmpl, height, Progress::Mod8);
    MP_Job.luminance = nullptr;
    return MP_SUCCESS;
}
