#pragma once
// Workers the colour tools share: the HSV conversion with the hue in degrees
// (its chroma floor and test order fix how greys and near-greys come out),
// the band workers that finish an effect plane against the source, and the
// pastel and histogram band workers.
#include <cmath>
#include <cstdint>

#include "engine/mp_layers.h"
#include "engine/mp_taskpool.h"

struct MP_HSVDeg {
    float h;  // degrees, 0 <= h < 360
    float s;
    float v;
};

// Not the engine's 0..1 MP_RGBtoHSV: the chroma has a floor of 0.001, so a
// grey c > 0 gets s = 0.001 / c; channels are tested red, green, blue on
// exact equality.
inline MP_HSVDeg MP_RGBtoHSVDeg(float r, float g, float b)
{
    float mn = r;
    if (mn > g) mn = g;
    if (mn > b) mn = b;
    float mx = r;
    if (g > mx) mx = g;
    if (b > mx) mx = b;
    float d = mx - mn;
    if (d <= 0.0f) d = 0.001f;
    if (mx == 0.0f) return {0.0f, 0.0f, 0.0f};
    float h;
    if (r == mx) h = (g - b) / d;
    else if (g == mx) h = (b - r) / d + 2.0f;
    else h = (r - g) / d + 4.0f;
    h *= 60.0f;
    if (h < 0.0f) h += 360.0f;
    return {h, d / mx, mx};
}

// For 0 <= h < 360 and 0.001 <= s <= 1. The factor sits just below the float
// nearest 1/60 so that h < 360 never reaches sector 6.
inline MP_Color MP_HSVDegtoRGB(float h, float s, float v)
{
    const float x = h * 0.016666666f;
    const float fi = std::floor(x);
    const float f = x - fi;
    const float p = (1.0f - s) * v;
    const float q = (1.0f - f * s) * v;
    const float t = (1.0f - (1.0f - f) * s) * v;
    int32_t i = fi > 0.0f ? int32_t(fi) : 0;  // a NaN hue lands in sector 0
    if (i > 5) i = 5;
    switch (i) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

// One step each way: the shifts added to a hue stay within +-180 degrees.
inline float MP_WrapHueDeg(float h)
{
    if (h < 0.0f) h += 360.0f;
    if (h >= 360.0f) h += -360.0f;
    return h;
}

// Effect finishing, rows first..end-1: job (word 6, the colour unit's record)
// width, height, source, effect, destination (may be the source), method and
// opacity; the geometry sets of the row in the name, prepared by the
// launcher. Pixels outside the shapes keep the source colour.
void MP_MT_BlendEffectGeometry2(TaskFuncParams task);
void MP_MT_BlendEffectGeometry3(TaskFuncParams task);
void MP_MT_BlendEffectGeometry4(TaskFuncParams task);
void MP_MT_BlendEffectGeometry5(TaskFuncParams task);
void MP_MT_BlendEffectGeometry8(TaskFuncParams task);
void MP_MT_BlendEffectGeometry9(TaskFuncParams task);
void MP_MT_BlendEffectGeometry10(TaskFuncParams task);

// Opacity-only mix in 14-bit fixed point: (source (16384 - w) + effect w) >> 14
// with w = trunc(opacity x 16384); opacity 1 copies the effect exactly.
void MP_MT_MixEffectFixedOpacity(TaskFuncParams task);

// Pastel step: job width, strength (0..1), source, destination. Brightens
// v to v^(1 - 0.9 s) and lowers the saturation by 1 - 0.7125 s.
void MP_MT_CalcPastellHSV(TaskFuncParams task);

// Counts R, G and B of rows first..end-1 of job.source into histogram n of
// job.own (8 x 65536 uint32 counters), n = the task's part index (word 2).
// The histogram is cleared first, also for an empty band.
void MP_MT_CalcHistogramPart(TaskFuncParams task);

// ---- Flatten luminance ----------------------------------------------------

// MP_SharedIntLUT[i] = trunc(16383 x gain x sqrt(1 - d / bw)) for the distance
// d = |centre - i / 65535| limited to bw = widthParam x 0.15 + 0.1; 0 from bw
// on. Runs on the calling thread.
void MP_CalcLuminanceBandLUT(float centre, float gain, float widthParam);

// Rows first..end-1: job.mask = smoothness (65535 where the 7 x 7
// neighbourhood of R+G+B is even), job.luminance = (R + G + B) / 3.
void MP_MT_CalcFlattenWeightPlanes(TaskFuncParams task);

// Rows first..end-1: mixes the gamma-corrected effect (job.destination,
// rewritten in place) into job.source by the band table at the grey value
// (job.luminance) and the smoothness (job.mask >> 2), in 14-bit fixed point;
// the gamma is job.gamma.
void MP_MT_CalcFlattenLuminance(TaskFuncParams task);

// ---- White balance ----------------------------------------------------------

// Gains (mean - c)^2 per channel of the pick job.white, mean = its channel
// mean + 1; the full worker takes the mean as sum / 3, the plain one as
// sum x 0.33333. Full: layer method, opacity and the geometry of row 2.
MP_Color MP_WhitebalanceGains(const float pick[3], bool full);
void MP_MT_WhitebalanceFull(TaskFuncParams task);
void MP_MT_WhitebalancePlain(TaskFuncParams task);
