#include "engine/kernels/mp_color_tone.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_tonelookup.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535
constexpr int32_t kGeometryRow = 3;
constexpr int32_t kLayerRow = 2;

// Values of the running call; the three exponents come first, where the
// power table worker reads them.
struct ToneJob {
    float e[3] = {1, 1, 1};
    float amount = 0.0f;  // t, a
    float colour[3] = {0, 0, 0};
    float k = 0.0f;  // colour mix: amount over the colour's luminance
};
ToneJob g_tone;

const ToneJob& toneOf(TaskFuncParams task)
{
    return *static_cast<const ToneJob*>(MP_GetPtr<const MP_JobContext>(task, 6)->own);
}

inline int32_t wrap(float v)
{
    if (!(v > -2.0e9f && v < 2.0e9f)) return 0;
    return int32_t(v) & 0xFFFF;
}

inline int32_t clampIndex(float v)
{
    if (!(v > 0.0f)) return 0;
    return v >= 65535.0f ? 65535 : int32_t(v);
}

inline MP_Color colourOf(const uint16_t* s) { return {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit}; }

inline void store(uint16_t* d, MP_Color c)
{
    d[0] = ToSample(c.r);
    d[1] = ToSample(c.g);
    d[2] = ToSample(c.b);
}

inline float lum(const Params& p, MP_Color c) { return p.lumr * c.r + p.lumg * c.g + p.lumb * c.b; }

inline MP_Color temperatureOf(const uint16_t* s, const Params& p)
{
    const MP_Color c = colourOf(s);
    const float m = MP_LUT_B[wrap(65535.0f * lum(p, c))];
    return {(1.0f - m) * c.r + m * MP_LUT_C[s[0]], (1.0f - m) * c.g + m * MP_LUT_A[s[1]],
            (1.0f - m) * c.b + m * MP_LUT_D[s[2]]};
}

inline MP_Color mixOf(MP_Color c, const Params& p, const ToneJob& job)
{
    const float lk = lum(p, c) * job.k;
    const float a = job.amount;
    return {(1.0f - a) * c.r + lk * job.colour[0], (1.0f - a) * c.g + lk * job.colour[1],
            (1.0f - a) * c.b + lk * job.colour[2]};
}

// Row loop of the effect workers: `effect` gives the effect colour of a
// pixel from its source and destination samples and its colour c0.
template <class F>
void effectRows(TaskFuncParams task, F effect)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        MP_Color c0;
        const MP_Color e = effect(s, d, p, c0);
        const float a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        store(d, a > 0.0f ? ApplyEffect(c0, e, job.method, job.opacity, a) : c0);
    });
}

template <class F>
void plainRows(TaskFuncParams task, F pixel)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) { pixel(s, d, p); });
}

struct Call {
    int32_t method;
    float opacity;
    int32_t threads;
    TaskFuncParams tmpl;
};

// Reads the layer row, prepares the geometry sets and fills the job record.
bool begin(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, Call& call)
{
    call.method = int32_t(params->p[kLayerRow][0]);
    call.opacity = params->p[kLayerRow][1] * 0.01f;
    call.threads = std::max(1, MP_UI_GetThreadCount());
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return false;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.method = call.method;
    MP_Job.opacity = call.opacity;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.own = &g_tone;
    call.tmpl = MakeTemplate(params);
    return true;
}

bool badArgs(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0;
}

}  // namespace

void MP_ColorTemperatureExponents(float p, float e[3])
{
    constexpr float kNeutral = 0.35385185f;
    float r0, g0, b0;
    if (double(p) < 0.353851852) {
        const float d = (kNeutral - p) / kNeutral;
        r0 = 1.0f + 0.4f * d;
        g0 = 1.0f + 0.05f * d;
        b0 = 1.0f - 0.3f * d;
    } else {
        const float d = (p - kNeutral) / 0.64614815f;
        r0 = 1.0f - 0.7f * d;
        g0 = 1.0f - 0.12f * d;
        b0 = 1.0f + 0.6f * d;
    }
    const float dr = std::fabs(1.0f - r0), dg = std::fabs(1.0f - g0), db = std::fabs(1.0f - b0);
    e[0] = std::clamp(r0 - (dg - db) / 2.0f, 0.0f, 4.0f);
    e[1] = std::clamp(g0 - (dr - db) / 2.0f, 0.0f, 4.0f);
    e[2] = std::clamp(b0 - (dr - dg) / 2.0f, 0.0f, 4.0f);
}

void MP_MT_ColorTemperaturePlain(TaskFuncParams task)
{
    plainRows(task, [](const uint16_t* s, uint16_t* d, const Params& p) { store(d, temperatureOf(s, p)); });
}

void MP_MT_ColorTemperatureEffect(TaskFuncParams task)
{
    effectRows(task, [](const uint16_t* s, const uint16_t*, const Params& p, MP_Color& c0) {
        c0 = colourOf(s);
        return temperatureOf(s, p);
    });
}

void MP_MT_ColorTintPlain(TaskFuncParams task)
{
    const float t = toneOf(task).amount;
    plainRows(task, [t](const uint16_t* s, uint16_t* d, const Params& p) {
        const int32_t wr = int32_t(16384.0f * p.lumr), wg = int32_t(16384.0f * p.lumg),
                      wb = int32_t(16384.0f * p.lumb);
        const int32_t index = std::clamp((wr * s[0] + wg * s[1] + wb * s[2]) >> 14, 0, MP_LUT_SIZE - 1);
        const float m = MP_LUT_C[index];
        const float f = (1.0f - t) * m + (1.0f - m);
        const float add = m * t * 65535.0f;
        // Clamped: an amount outside 0..1 must not wrap around.
        for (int k = 0; k < 3; ++k) d[k] = uint16_t(clampIndex(float(s[k]) * f + add));
    });
}

void MP_MT_ColorTintEffect(TaskFuncParams task)
{
    const float t = toneOf(task).amount;
    effectRows(task, [t](const uint16_t* s, const uint16_t*, const Params& p, MP_Color& c0) {
        const MP_Color c = colourOf(s);
        c0 = c;
        const float m = MP_LUT_C[wrap(65535.0f * lum(p, c))];
        const MP_Color tinted{(1.0f - t) * c.r + t, (1.0f - t) * c.g + t, (1.0f - t) * c.b + t};
        return MP_Color{(1.0f - m) * c.r + m * tinted.r, (1.0f - m) * c.g + m * tinted.g,
                        (1.0f - m) * c.b + m * tinted.b};
    });
}

void MP_MT_ColorMixPlain(TaskFuncParams task)
{
    const ToneJob& job = toneOf(task);
    plainRows(task, [&job](const uint16_t* s, uint16_t* d, const Params& p) { store(d, mixOf(colourOf(s), p, job)); });
}

void MP_MT_ColorMixEffect(TaskFuncParams task)
{
    const ToneJob& job = toneOf(task);
    effectRows(task, [&job](const uint16_t* s, const uint16_t*, const Params& p, MP_Color& c0) {
        c0 = colourOf(s);
        return mixOf(c0, p, job);
    });
}

void MP_MT_OriginalBlendPlain(TaskFuncParams task)
{
    const float a = toneOf(task).amount;
    plainRows(task, [a](const uint16_t* o, uint16_t* d, const Params& p) {
        const float D[3] = {float(d[0]), float(d[1]), float(d[2])};
        const float m = MP_LUT_A[clampIndex(p.lumr * D[0] + p.lumg * D[1] + p.lumb * D[2])];
        for (int k = 0; k < 3; ++k) {
            const float b = (1.0f - a) * D[k] + a * float(o[k]);
            d[k] = uint16_t(clampIndex((1.0f - m) * D[k] + m * b));
        }
    });
}

void MP_MT_OriginalBlendEffect(TaskFuncParams task)
{
    const float a = toneOf(task).amount;
    effectRows(task, [a](const uint16_t* s, const uint16_t* dst, const Params& p, MP_Color& c0) {
        const MP_Color o = colourOf(s);
        const MP_Color d = colourOf(dst);
        c0 = d;
        const float m = MP_LUT_A[clampIndex(65535.0f * lum(p, d))];
        const MP_Color b{(1.0f - a) * d.r + a * o.r, (1.0f - a) * d.g + a * o.g, (1.0f - a) * d.b + a * o.b};
        return MP_Color{(1.0f - m) * d.r + m * b.r, (1.0f - m) * d.g + m * b.g, (1.0f - m) * d.b + m * b.b};
    });
}

int32_t MP_calcPixelColorTemperature(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    Call call;
    if (!begin(width, height, src, dst, params, call)) return MP_OUTOFMEMORY;
    MP_ColorTemperatureExponents(params->p[0][0], g_tone.e);
    const int32_t parts = std::min(16, call.threads);
    TablePass(MP_MT_CalcSplineRow1LUT_B, call.tmpl, parts);
    TaskFuncParams powTmpl = call.tmpl;
    MP_SetPtr(powTmpl, 6, &g_tone);
    TablePass(MP_MT_FillPowLUT3, powTmpl, parts);
    const bool effect = IsEffect(params, call.method, call.opacity);
    RowPasses(effect ? MP_MT_ColorTemperatureEffect : MP_MT_ColorTemperaturePlain, call.tmpl, height,
              Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelColorTint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    Call call;
    if (!begin(width, height, src, dst, params, call)) return MP_OUTOFMEMORY;
    g_tone.amount = params->p[0][0];
    TablePass(MP_MT_CalcSplineRow1LUT_C, call.tmpl, call.threads);
    const bool effect = IsEffect(params, call.method, call.opacity);
    RowPasses(effect ? MP_MT_ColorTintEffect : MP_MT_ColorTintPlain, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelColorMix(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    Call call;
    if (!begin(width, height, src, dst, params, call)) return MP_OUTOFMEMORY;
    float r = params->p[1][2], g = params->p[1][3], b = params->p[1][4];
    if (r * r + g * g + b * b <= 0.0f) r = g = b = 0.57734996f;
    g_tone.amount = params->p[0][0];
    g_tone.colour[0] = r;
    g_tone.colour[1] = g;
    g_tone.colour[2] = b;
    g_tone.k = g_tone.amount / (params->lumr * r + params->lumg * g + params->lumb * b + 0.001f);
    const bool effect = IsEffect(params, call.method, call.opacity);
    RowPasses(effect ? MP_MT_ColorMixEffect : MP_MT_ColorMixPlain, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelOriginalBlend(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    Call call;
    if (!begin(width, height, src, dst, params, call)) return MP_OUTOFMEMORY;
    g_tone.amount = 2.0f * params->p[0][0] - 1.0f;
    TablePass(MP_MT_CalcSplineRow1LUT_A, call.tmpl, call.threads);
    const bool effect = IsEffect(params, call.method, call.opacity);
    RowPasses(effect ? MP_MT_OriginalBlendEffect : MP_MT_OriginalBlendPlain, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
