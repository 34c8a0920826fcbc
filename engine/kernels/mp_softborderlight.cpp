#include "engine/kernels/mp_softborderlight.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_softcontour.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_types.h"

using namespace mp_filterunit;
using mp_soft::kUnit15;

namespace {

float smoothing(const Params& p) { return p.p[0][0] * 0.25f + 0.05f; }

// Edge values travel in the job's white[] and black fields.
struct Edges {
    float l, r, t, b;
};

}  // namespace

int32_t MP_SoftBorderlightRadius(int32_t width, int32_t height, const Params& params)
{
    return int32_t(std::max(float(width), float(height)) * smoothing(params) * 0.5f);
}

void MP_MT_CalcSplineLUTRow6(TaskFuncParams task)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (p == nullptr || end <= first) return;
    const float* r = p->p[6];
    MP_calcSplineLUT(first, end, MP_SplineLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                     r[11]);
}

void MP_MT_FillBorderFrame16(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    auto* map = reinterpret_cast<int16_t*>(job.luminance);
    const int32_t w = job.width, h = job.height;
    int32_t L = int32_t(job.white[0] * 32767.0f), Rt = int32_t(job.white[1] * 32767.0f);
    int32_t T = int32_t(job.white[2] * 32767.0f), Bm = int32_t(job.black * 32767.0f);
    if (job.strength < 0.0f) {
        L = 32767 - L;
        Rt = 32767 - Rt;
        T = 32767 - T;
        Bm = 32767 - Bm;
    }
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        int16_t* row = map + size_t(y) * size_t(w);
        if (y == 0 || y == h - 1) {
            std::fill(row, row + w, int16_t(y == 0 ? T : Bm));
            continue;
        }
        if (w > 2) std::fill(row + 1, row + w - 1, int16_t(16384));
        row[0] = int16_t(L);
        row[w - 1] = int16_t(Rt);
    }
}

void MP_MT_SoftBorderlightFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto* map = reinterpret_cast<const int16_t*>(job.luminance);
    const float s = std::abs(job.strength);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, 8);
        MP_Color out = o;
        if (g > 0.0f) {
            const float m = (o.g + o.r + o.b) * 0.33333f;
            const float dm = float(map[size_t(y) * size_t(job.width) + size_t(x)]) * kUnit15;
            const float f = mp_soft::ContourFactor(m, dm, s);
            const float w = MP_SplineLUT[int32_t(m * 65535.0f) & 0xFFFF];
            auto ch = [&](float c) { return (1.0f - w) * c + w * std::min(f * c, 1.0f); };
            out = mp_colorunit::ApplyEffect(o, {ch(o.r), ch(o.g), ch(o.b)}, job.method, job.opacity, g);
        }
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

void MP_MT_SoftBorderlightPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* map = reinterpret_cast<const int16_t*>(job.luminance);
    const float s = std::abs(job.strength);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const float m = (float(src[1]) + float(src[0]) + float(src[2])) * 0.33333f * kUnit;
        const float dm = float(map[size_t(y) * size_t(job.width) + size_t(x)]) * kUnit15;
        const float f = mp_soft::ContourFactor(m, dm, s);
        const float w = MP_SplineLUT[int32_t(m * 65535.0f) & 0xFFFF];
        // Mixed first, clipped after.
        const float k = w * f + (1.0f - w);
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(std::min(k * float(src[c]), 65535.0f)));
    });
}

int32_t MP_calcPixelSoftBorderlight(int32_t width, int32_t height, uint16_t*, uint16_t* destination, int32_t,
                                    int32_t, Params* params)
{
    if (destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(destination)) return MP_INVALIDPARAMETER;
    const float t = params->p[1][0] * 8.0f - 4.0f;
    const float opacity = params->p[7][1] * 0.01f;
    const int32_t method = int32_t(params->p[7][0]);
    const Edges e{1.0f - params->p[2][0], 1.0f - params->p[3][0], 1.0f - params->p[4][0], 1.0f - params->p[5][0]};

    auto* map = static_cast<int16_t*>(MP_GetScratchBuffer(int64_t(PlaneBytes(width, height))));
    if (map == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 8, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_CalcSplineLUTRow6, tmpl, TableTasks::PerThread);

    auto setJob = [&] {
        MP_Job.width = width;
        MP_Job.height = height;
        MP_Job.strength = t;
        MP_Job.white[0] = e.l;
        MP_Job.white[1] = e.r;
        MP_Job.white[2] = e.t;
        MP_Job.black = e.b;
        MP_Job.method = method;
        MP_Job.opacity = opacity;
        MP_Job.source = destination;
        MP_Job.destination = destination;
        MP_Job.luminance = reinterpret_cast<uint16_t*>(map);
    };
    setJob();
    TaskFuncParams frame = tmpl;
    MP_SetRows(frame, 0, height);
    MP_AddTask(MP_MT_FillBorderFrame16, &frame);
    MP_WaitAll();
    // The frame never wraps round, also in panorama mode.
    mp_soft::BlurMap(width, height, map, smoothing(*params), false);
    setJob();
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_SoftBorderlightFull : MP_MT_SoftBorderlightPlain, tmpl, height,
                            Progress::Mod8);
    return MP_SUCCESS;
}
