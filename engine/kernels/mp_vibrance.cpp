#include "engine/kernels/mp_vibrance.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

inline int32_t tableIndex(float v) { return std::clamp(int32_t(v * 65535.0f), 0, MP_LUT_SIZE - 1); }

inline uint16_t store(float v)
{
    // The plain worker's output lies in 0.001..1 by construction; the clamp
    // only keeps rounding noise out of the cast.
    return ToSample(v);
}

// Vibrance -------------------------------------------------------------------

constexpr int32_t kVibLayerRow = 2;
constexpr int32_t kVibGeometryRow = 3;

// Working colour c (0.001..1) and effect colour e of one pixel. `p` is the
// strength (the job's exponent field during the row passes).
template <bool Smart>
inline void vibranceOf(const uint16_t* px, const Params& prm, float p, MP_Color& c, MP_Color& e)
{
    c = {float(px[0]) * kUnit * 0.999f + 0.001f, float(px[1]) * kUnit * 0.999f + 0.001f,
         float(px[2]) * kUnit * 0.999f + 0.001f};
    const float l = prm.lumr * c.r + prm.lumg * c.g + prm.lumb * c.b;
    const float mx = std::max(c.r, std::max(c.g, c.b));
    const float mn = std::min(c.r, std::min(c.g, c.b));
    float d = mx - mn;
    if (d <= 0.0f) d = 0.001f;
    const float s = d / mx;
    float h;
    if (c.r == mx)
        h = 60.0f * (c.g - c.b) / d;
    else if (c.g == mx)
        h = 60.0f * ((c.b - c.r) / d + 2.0f);
    else
        h = 60.0f * ((c.r - c.g) / d + 4.0f);
    if (h < 0.0f) h += 360.0f;
    const float x = h >= 30.0f ? std::fabs(210.0f - h) / 180.0f : (h + 150.0f) / 180.0f;
    float w;
    if (p < 0.5f) {
        w = 1.0f - (0.6f * s * s + 0.4f * p);
        if (Smart) w *= s;
    } else {
        w = 1.0f - (std::sqrt(x) + s) / 2.0f;
        if (Smart) w *= 1.0f - s;
    }
    const float tr = MP_LUT_C[tableIndex(c.r)];
    const float tg = MP_LUT_C[tableIndex(c.g)];
    const float tb = MP_LUT_C[tableIndex(c.b)];
    const float sum = tr + tg + tb;
    const float k = sum > 0.0f ? (c.r + c.g + c.b) / sum : 1.0f;
    const MP_Color cur{std::min(k * tr, 1.0f), std::min(k * tg, 1.0f), std::min(k * tb, 1.0f)};
    const float m = MP_LUT_A[tableIndex(l)];
    const MP_Color v{(1.0f - m) * c.r + m * cur.r, (1.0f - m) * c.g + m * cur.g, (1.0f - m) * c.b + m * cur.b};
    e = {w * v.r + (1.0f - w) * c.r, w * v.g + (1.0f - w) * c.g, w * v.b + (1.0f - w) * c.b};
}

template <bool Smart, bool Effect>
void vibranceRows(TaskFuncParams task)
{
    const Params& prm = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    const float p = job.exponent;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        MP_Color c, e;
        vibranceOf<Smart>(s, prm, p, c, e);
        if (Effect) {
            const float a = MaskOpacity(prm, x, y, w, job.height, kVibGeometryRow);
            e = a > 0.0f ? ApplyEffect(c, e, job.method, job.opacity, a) : c;
        }
        d[0] = store(e.r);
        d[1] = store(e.g);
        d[2] = store(e.b);
    });
}

template <bool Smart>
int32_t vibrance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const float p = params->p[0][0];
    const int32_t method = int32_t(params->p[kVibLayerRow][0]);
    const float opacity = params->p[kVibLayerRow][1] * 0.01f;
    const float e = p < 0.5f ? 10.0f * (0.25f * p) : 10.0f * (p - 0.375f);
    const float n = 1.0f / powf(logf(2.0f), e);
    if (MP_PrepareGeometryMasks(width, height, kVibGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_Job.exponent = e;
    MP_Job.normaliser = n;
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_CalcVibranceLUT, tmpl, std::min(16, std::max(1, MP_UI_GetThreadCount())));

    MP_Job.exponent = p;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.source = src;
    MP_Job.destination = dst;
    const bool effect = IsEffect(params, method, opacity);
    RowPasses(effect ? vibranceRows<Smart, true> : vibranceRows<Smart, false>, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

// Red eyes -------------------------------------------------------------------

constexpr int32_t kRedLayerRow = 1;
constexpr int32_t kRedGeometryRow = 2;

inline float redOf(float r, float g, float b, float theta)
{
    const float m = (g + b) * 0.5f;
    const float q = r / (m <= 0.0f ? 0.001f : m);
    if (!(q > theta)) return r;
    const float k = std::min((q - theta) * 0.75f, 1.0f);
    return (1.0f - k) * r + k * (g + b) * 0.5f;
}

template <bool Effect>
void redEyeRows(TaskFuncParams task)
{
    const Params& prm = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    const float theta = job.exponent;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        if (!Effect) {
            const float r = redOf(float(s[0]), float(s[1]), float(s[2]), theta);
            const uint16_t g = s[1], b = s[2];
            d[0] = uint16_t(std::clamp(int32_t(r), 0, 65535));
            d[1] = g;
            d[2] = b;
            return;
        }
        const MP_Color c{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        MP_Color e{redOf(c.r, c.g, c.b, theta), c.g, c.b};
        const float a = MaskOpacity(prm, x, y, w, job.height, kRedGeometryRow);
        e = a > 0.0f ? ApplyEffect(c, e, job.method, job.opacity, a) : c;
        d[0] = ToSample(e.r);
        d[1] = ToSample(e.g);
        d[2] = ToSample(e.b);
    });
}

}  // namespace

void MP_MT_CalcVibranceLUT(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float e = job.exponent;
    const float n = job.normaliser;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) MP_LUT_C[i] = powf(logf(1.0f + float(i) / 65535.0f), e) * n;
    if (end == MP_LUT_SIZE) MP_LUT_C[MP_LUT_SIZE - 1] = 1.0f;
    MP_MT_CalcSplineRow1LUT_A(task);
}

int32_t MP_calcPixelColorVibrance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    return vibrance<false>(width, height, src, dst, params);
}

int32_t MP_calcPixelSmartColorVibrance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                       int32_t, Params* params)
{
    return vibrance<true>(width, height, src, dst, params);
}

int32_t MP_calcPixelRedEyes(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const float theta = (1.0f - params->p[0][0]) * 5.0f;
    const int32_t method = int32_t(params->p[kRedLayerRow][0]);
    const float opacity = params->p[kRedLayerRow][1] * 0.01f;
    if (MP_PrepareGeometryMasks(width, height, kRedGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    MP_Job.exponent = theta;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.source = src;
    MP_Job.destination = dst;
    const TaskFuncParams tmpl = MakeTemplate(params);
    const bool effect = IsEffect(params, method, opacity);
    RowPasses(effect ? redEyeRows<true> : redEyeRows<false>, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
