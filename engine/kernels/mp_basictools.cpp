#include "engine/kernels/mp_basictools.h"

#include <algorithm>

#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_types.h"

using namespace mp_filterunit;

namespace {

// Brightness and contrast weighted by w, then the gamma table, weighted by w.
inline float toneChannel(float o, float w, float B, float K)
{
    const float t = std::clamp(((w * B + o - 0.5f) * K + 0.5f) * w + (1.0f - w) * o, 0.0f, 1.0f);
    return w * MP_SharedFloatLUT[int32_t(t * 65535.0f)] + (1.0f - w) * o;
}

inline float curveWeight(const Params& p, float r, float g, float b)
{
    return MP_SplineLUT[int32_t((r * p.lumr + g * p.lumg + b * p.lumb) * 65535.0f) & 0xFFFF];
}

}  // namespace

void MP_MT_BasicToolsFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const float B = job.black;
    const float K = job.whiteLevel;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, 5);
        MP_Color out = o;
        if (g > 0.0f) {
            const float w = curveWeight(p, o.r, o.g, o.b);
            const MP_Color e{toneChannel(o.r, w, B, K), toneChannel(o.g, w, B, K), toneChannel(o.b, w, B, K)};
            out = mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g);
        }
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

void MP_MT_BasicToolsPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const float B = job.black;
    const float K = job.whiteLevel;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const float o[3] = {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float w = curveWeight(p, o[0], o[1], o[2]);
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(toneChannel(o[c], w, B, K) * 65535.0f));
    });
}

int32_t MP_calcPixelBasicTools(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float B = (params->p[0][0] - 0.5f) * 2.0f;
    const float K = params->p[1][0] * 2.0f;
    float E = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
    if (E >= 1.0f) E = E * E;
    const int32_t method = int32_t(params->p[4][0]);
    const float opacity = params->p[4][1] * 0.01f;

    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    MP_Job.exponent = E;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_FillPowLUT, tmpl, TableTasks::PerThread);
    TableStep(MP_MT_CalcSplineLUTRow3, tmpl, TableTasks::PerThread);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.black = B;
    MP_Job.whiteLevel = K;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_BasicToolsFull : MP_MT_BasicToolsPlain, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
