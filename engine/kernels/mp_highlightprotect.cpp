#include "engine/kernels/mp_highlightprotect.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_types.h"

using namespace mp_filterunit;

MP_HighlightProtectShape MP_HighlightProtectDerive(const Params& params)
{
    const int32_t n = int32_t(params.p[0][0] * 9.0f + 1.0f);
    const float u = std::sqrt(float(20 - n) / 20.0f);
    float v = u * 0.45f * params.p[2][0] + 0.25f;
    v = v < 0.5f ? v * 0.25f : v - 0.375f;
    return {n, v * 10.0f};
}

void MP_MT_FillLogPowLUT(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i)
        MP_SharedFloatLUT[i] = std::pow(std::log(float(i) * kUnit + 1.0f), job.exponent) * job.gamma;
}

void MP_MT_HighlightProtect(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const float t = job.strength;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float o[3] = {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color oc{o[0], o[1], o[2]};
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, 4);
        MP_Color out = oc;
        if (g > 0.0f) {
            MP_Color e = oc;
            const float L = o[1] * p.lumg + o[0] * p.lumr + o[2] * p.lumb;
            if (L > 0.0f && L < 1.0f) {
                const float h = t * L * L * L;
                const float D = (1.0f - o[0]) + (1.0f - o[1]) + (1.0f - o[2]);
                // All channels white under weights that sum below 1: the
                // limit of W is 1.
                const float W = D > 0.0f ? ((1.0f - o[1]) / D) * o[1] + ((1.0f - o[0]) / D) * o[0] +
                                               ((1.0f - o[2]) / D) * o[2]
                                         : 1.0f;
                const float k = W * h / L + (1.0f - h);
                float q[3];
                for (int c = 0; c < 3; ++c) q[c] = MP_SharedFloatLUT[int32_t(o[c] * 65535.0f)];
                const float S = q[0] + q[1] + q[2];
                const float f = S > 0.0f ? (o[0] + o[1] + o[2]) / S : 1.0f;
                const float L3 = L * L * L;
                float ec[3];
                for (int c = 0; c < 3; ++c) ec[c] = (1.0f - L3) * (k * o[c]) + L3 * std::min(q[c] * f, 1.0f);
                e = {ec[0], ec[1], ec[2]};
            }
            out = mp_colorunit::ApplyEffect(oc, e, job.method, job.opacity, g);
        }
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

int32_t MP_calcPixelHighlightProtect(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const MP_HighlightProtectShape shape = MP_HighlightProtectDerive(*params);
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_Job.exponent = shape.exponent;
    MP_Job.gamma = 1.0f / std::pow(std::log(2.0f), shape.exponent);
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_FillLogPowLUT, tmpl, TableTasks::PerThread);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.strength = params->p[1][0];
    MP_Job.method = int32_t(params->p[3][0]);
    MP_Job.opacity = params->p[3][1] * 0.01f;
    MP_Job.destination = dst;
    for (int32_t pass = 0; pass < shape.passes; ++pass) {
        MP_Job.source = pass == 0 ? src : dst;
        mp_colorunit::RowPasses(MP_MT_HighlightProtect, tmpl, height, Progress::Never);
    }
    return MP_SUCCESS;
}
