#pragma once
// The grain blend that the film, fractal and analog grain kernels share: a
// signed grain per channel, weighted by the gradation curve over the pixel's
// luminance (or over V or L of the colour-space forms).
#include <algorithm>
#include <cstdint>

#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"

namespace mp_grain {

using mp_colorunit::ApplyEffect;
using mp_colorunit::ForEachBandPixel;
using mp_colorunit::MaskOpacity;
using mp_colorunit::MP_JobContext;
using mp_colorunit::ToSample;
using mp_filterunit::kUnit;

inline int32_t clamp16(int32_t v) { return std::clamp(v, 0, 65535); }

// Curve of `row` into the float table and its 14-bit twin.
void SplineRowTables(TaskFuncParams task, int32_t row);

struct LumWeights {
    int32_t r, g, b;
};
inline LumWeights GrainLumWeights(const Params& p)
{
    return {int32_t(p.lumr * 16383.0f), int32_t(p.lumg * 16383.0f), int32_t(p.lumb * 16383.0f)};
}

// RGB grain: delta(x, y, out[3]) gives the signed grain of each channel.
template <typename DeltaFn>
void RGBGrainBand(const TaskFuncParams& task, bool full, int32_t geometryRow, DeltaFn&& delta)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const LumWeights lw = GrainLumWeights(p);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const int32_t c[3] = {s[0], s[1], s[2]};
        float a = 1.0f;
        if (full) {
            a = MaskOpacity(p, x, y, job.width, job.height, geometryRow);
            if (a <= 0.0f) {
                mp_filterunit::StoreSourceThroughUnit(s, d);
                return;
            }
        }
        const uint32_t l = (uint32_t(c[0]) * uint32_t(lw.r) + uint32_t(c[1]) * uint32_t(lw.g) +
                            uint32_t(c[2]) * uint32_t(lw.b)) >> 14 & 0xFFFFu;
        int32_t n[3];
        delta(x, y, n);
        const int32_t q[3] = {clamp16(c[0] + n[0]), clamp16(c[1] + n[1]), clamp16(c[2] + n[2])};
        if (!full) {
            const int32_t wi = int32_t(MP_SharedIntLUT[l]);
            for (int k = 0; k < 3; ++k) d[k] = uint16_t((int64_t(16384 - wi) * c[k] + int64_t(wi) * q[k]) >> 14);
            return;
        }
        const float w = MP_SharedFloatLUT[l];
        const MP_Color o{float(c[0]) * kUnit, float(c[1]) * kUnit, float(c[2]) * kUnit};
        const MP_Color e{float(q[0]) * w / 65535.0f + (1.0f - w) * o.r, float(q[1]) * w / 65535.0f + (1.0f - w) * o.g,
                         float(q[2]) * w / 65535.0f + (1.0f - w) * o.b};
        const MP_Color out = ApplyEffect(o, e, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

// HSV (hsl = false) or HSL grain on V or L: value(x, y, v) gives the moved
// value; k mixes source and grained colour per channel.
template <typename ValueFn>
void SpaceGrainBand(const TaskFuncParams& task, bool full, bool hsl, int32_t geometryRow, const float k[3],
                    ValueFn&& value)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        float a = 1.0f;
        if (full) {
            a = MaskOpacity(p, x, y, job.width, job.height, geometryRow);
            if (a <= 0.0f) {
                mp_filterunit::StoreSourceThroughUnit(s, d);
                return;
            }
        }
        const float o[3] = {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        float h, sat, v;
        if (hsl)
            MP_RGBtoHSL(o[0], o[1], o[2], &h, &sat, &v);
        else
            MP_RGBtoHSV(o[0], o[1], o[2], &h, &sat, &v);
        const float v2 = value(x, y, v);
        float g[3];
        if (hsl)
            MP_HSLtoRGB(h, sat, v2, &g[0], &g[1], &g[2]);
        else
            MP_HSVtoRGB(h, sat, v2, &g[0], &g[1], &g[2]);
        for (int c = 0; c < 3; ++c) g[c] = (1.0f - k[c]) * o[c] + k[c] * g[c];
        const uint32_t l = uint32_t(int32_t(v * 65535.0f)) & 0xFFFFu;
        if (!full) {
            const int32_t wi = int32_t(MP_SharedIntLUT[l]);
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t((int64_t(16384 - wi) * s[c] + int64_t(wi) * int32_t(g[c] * 65535.0f)) >> 14);
            return;
        }
        const float w = MP_SharedFloatLUT[l];
        const MP_Color oc{o[0], o[1], o[2]};
        const MP_Color e{(1.0f - w) * o[0] + w * g[0], (1.0f - w) * o[1] + w * g[1], (1.0f - w) * o[2] + w * g[2]};
        const MP_Color out = ApplyEffect(oc, e, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

}  // namespace mp_grain
