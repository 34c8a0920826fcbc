#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_bokeh.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_lensframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"

using mp_bokeh::Job;
using mp_lens::kUnit;

namespace {

constexpr int32_t kGeometryRow = 7;

// The three table exponents travel in the colour unit's white[].
void prepareLight(const Params& p, Job& job)
{
    const float ls = p.p[3][0];
    mp_colorunit::MP_Job.white[0] = 8.0f * ls;
    mp_colorunit::MP_Job.white[1] = 9.0f * ls + 1.0f;
    mp_colorunit::MP_Job.white[2] = 1.5f * ls + 1.0f;
    job.ls = ls;
}

template <bool Full>
void finalRows(TaskFuncParams task)
{
    const Job& j = *MP_GetPtr<const Job>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const float fx = float(j.ww) / float(j.width);
    const int32_t k0 = MP_PartIndex(task);
    const int32_t B = std::max(1, MP_PartCount(task));
    const float ls = j.ls;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const float by = float(y) * float(j.wh) / float(j.height);
        for (int32_t x = k0; x < j.width; x += B) {
            const int64_t i = (int64_t(y) * j.width + x) * 3;
            const uint16_t* s = j.source + i;
            uint16_t* d = j.destination + i;
            const MP_Color o = mp_lens::Unit(s);
            float g = 1.0f;
            int32_t idx[3] = {s[0], s[1], s[2]};
            if constexpr (Full) {
                g = mp_colorunit::MaskOpacity(p, x, y, j.width, j.height, kGeometryRow);
                if (!(g > 0.0f)) {
                    mp_lens::Store(d, o);
                    continue;
                }
                idx[0] = std::clamp(int32_t(o.r * 65535.0f), 0, 65535);
                idx[1] = std::clamp(int32_t(o.g * 65535.0f), 0, 65535);
                idx[2] = std::clamp(int32_t(o.b * 65535.0f), 0, 65535);
            }
            const MP_Color b = MP_getPixelBilinearFloat(float(x) * fx, by, j.ww, j.wh, j.workResult);
            const float grey = (b.r + b.g + b.b) * 0.3333f * j.sat;
            const float e[3] = {(1.0f - j.sat) * b.r + grey, (1.0f - j.sat) * b.g + grey,
                                (1.0f - j.sat) * b.b + grey};
            float out[3];
            for (int c = 0; c < 3; ++c) {
                const float T3 = MP_SharedFloatLUT3[idx[c]];
                const float T2 = MP_SplineLUT[idx[c]];
                const float ec = Full ? g * e[c] + (1.0f - g) * T3 : e[c];
                out[c] = (1.0f - ls) * T3 + ls * (ec + ec * T2 + (1.0f - ec) * T3);
            }
            if constexpr (Full) {
                const MP_Color l{std::min(out[0], 1.0f), std::min(out[1], 1.0f), std::min(out[2], 1.0f)};
                mp_lens::Store(d, mp_colorunit::ApplyEffect(o, l, j.method, j.opacity, g));
            } else {
                mp_lens::Store(d, {out[0], out[1], out[2]});
            }
        }
    }
}

}  // namespace

void MP_MT_FillBokehLightLUTs(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const mp_colorunit::MP_JobContext>(task, 6);
    const float e1 = job.white[0], e2 = job.white[1], e3 = job.white[2];
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) {
        const float v = float(i) * kUnit;
        MP_SharedFloatLUT[i] = std::pow(v, e1);
        MP_SplineLUT[i] = std::pow(v, e2);
        MP_SharedFloatLUT3[i] = std::pow(v, e3);
    }
}

void MP_MT_BokehLightFinalFull(TaskFuncParams task) { finalRows<true>(task); }
void MP_MT_BokehLightFinalPlain(TaskFuncParams task) { finalRows<false>(task); }

int32_t MP_calcPixelBokehLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    const int32_t slot = params != nullptr ? MP_BokehLightSlot(params->p[0][0]) : 0;
    const mp_bokeh::Variant v{slot, MP_MT_FillBokehLightLUTs, MP_MT_BokehGatherPlain, MP_MT_BokehLightFinalFull,
                              MP_MT_BokehLightFinalPlain};
    return mp_bokeh::Run(width, height, src, dst, params, v, prepareLight);
}
