#include "engine/kernels/mp_colorlooks.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kBleachGeometryRow = 4;
constexpr int32_t kKeyGeometryRow = 3;

struct LookValues {
    float heights[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};  // contrast curve y1..y6
    float keep = 1.0f;                                 // share of colour kept, s
    float exponent = 3.0f;                             // colour boost curve
    float factor = 1.0f;                               // 1 / (ln 2)^3
    float key[3] = {1, 0, 0};
};
LookValues g_values;

const LookValues& valuesOf(const TaskFuncParams& task)
{
    return *static_cast<const LookValues*>(MP_GetPtr<const MP_KernelJob>(task, 6)->own);
}

bool badArgs(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0;
}

inline MP_Color bleach(MP_Color c, float k, float m, float s, const Params& p)
{
    const MP_Color c1{std::min(k * c.r, 1.0f), std::min(k * c.g, 1.0f), std::min(k * c.b, 1.0f)};
    const float D = (c1.g * p.lumg + c1.r * p.lumr + c1.b * p.lumb) * (1.0f - s);
    return {(1.0f - m) * c.r + m * (c1.r * s + D), (1.0f - m) * c.g + m * (c1.g * s + D),
            (1.0f - m) * c.b + m * (c1.b * s + D)};
}

// Unit direction of the key colour, normalised once per task.
struct KeyDirection {
    float k[3];
    explicit KeyDirection(const LookValues& v)
    {
        float in[3] = {v.key[0] + 0.001f, v.key[1] + 0.001f, v.key[2] + 0.001f};
        float before[3];
        MP_Normalize3(before, in);
        k[0] = in[0];
        k[1] = in[1];
        k[2] = in[2];
    }
};

// Colour boosted along the curve V and the L1 distance of the pixel's
// direction to the key.
inline MP_Color boosted(MP_Color c, const KeyDirection& key, float* distance)
{
    const float u[3] = {c.r + 0.001f, c.g + 0.001f, c.b + 0.001f};
    const float inv = 1.0f / std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    *distance = std::fabs(key.k[0] - u[0] * inv) + std::fabs(key.k[1] - u[1] * inv) + std::fabs(key.k[2] - u[2] * inv);
    const float vr = MP_LUT_A[MP_WrapIndex(c.r * 65535.0f)];
    const float vg = MP_LUT_A[MP_WrapIndex(c.g * 65535.0f)];
    const float vb = MP_LUT_A[MP_WrapIndex(c.b * 65535.0f)];
    const float sum = vr + vg + vb;
    const float f = sum > 0.0f ? (c.r + c.g + c.b) / sum : 1.0f;
    return {std::min(vr * f, 1.0f), std::min(vg * f, 1.0f), std::min(vb * f, 1.0f)};
}

inline MP_Color sinCity(MP_Color c, const KeyDirection& key, const Params& p)
{
    float d;
    const MP_Color c1 = boosted(c, key, &d);
    const float grey = MP_LUT_C[MP_WrapIndex((c.g * p.lumg + c.r * p.lumr + c.b * p.lumb) * 65535.0f)];
    float w = 1.0f - 0.333333f * d;
    w *= w;
    w *= w;
    w *= w;
    return {c1.r * w + (1.0f - w) * grey, c1.g * w + (1.0f - w) * grey, c1.b * w + (1.0f - w) * grey};
}

inline MP_Color invSinCity(MP_Color c, const KeyDirection& key, const Params& p)
{
    float d;
    const MP_Color c1 = boosted(c, key, &d);
    const float grey = MP_LUT_C[MP_WrapIndex((c.g * p.lumg + c.r * p.lumr + c.b * p.lumb) * 65535.0f)];
    float v = 1.0f - std::max(0.0f, d * 0.333333f * 1.2f - 0.2f);
    v *= v;
    v *= v;
    return {c1.r * (1.0f - v) + v * grey, c1.g * (1.0f - v) + v * grey, c1.b * (1.0f - v) + v * grey};
}

}  // namespace

void MP_MT_FillBleachBypassLUTs(TaskFuncParams task)
{
    const Params* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const LookValues& v = valuesOf(task);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (end <= first) return;
    const float* y = v.heights;
    MP_calcSplineLUT(first, end, MP_LUT_C, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, y[0], y[1], y[2], y[3], y[4], y[5]);
    for (int32_t i = first; i < end; ++i) MP_LUT_C[i] = MP_LUT_C[i] / (float(std::max(i, 1)) * MP_SAMPLE_UNIT);
    const float* r = p->p[2];
    MP_calcSplineLUT(first, end, MP_LUT_A, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
}

void MP_MT_FillColorKeyLUTs(TaskFuncParams task)
{
    const Params* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const LookValues& v = valuesOf(task);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (end <= first) return;
    const float* r = p->p[0];
    MP_calcSplineLUT(first, end, MP_LUT_C, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
    for (int32_t i = first; i < end; ++i)
        MP_LUT_A[i] = std::pow(std::log(float(i) * MP_SAMPLE_UNIT + 1.0f), v.exponent) * v.factor;
}

void MP_MT_BleachBypassPlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const float s = valuesOf(task).keep;
    ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t, int32_t) {
        const MP_Color c{float(src[0]), float(src[1]), float(src[2])};
        const int32_t i = MP_WrapIndex(p.lumr * c.r + p.lumg * c.g + p.lumb * c.b);
        const float k = MP_LUT_C[i];
        const MP_Color c1{std::min(k * c.r, 65535.0f), std::min(k * c.g, 65535.0f), std::min(k * c.b, 65535.0f)};
        const float D = (c1.g * p.lumg + c1.r * p.lumr + c1.b * p.lumb) * (1.0f - s);
        const float m = MP_LUT_A[i];
        const float out[3] = {(1.0f - m) * c.r + m * (c1.r * s + D), (1.0f - m) * c.g + m * (c1.g * s + D),
                              (1.0f - m) * c.b + m * (c1.b * s + D)};
        for (int ch = 0; ch < 3; ++ch) d[ch] = uint16_t(int32_t(std::clamp(out[ch], 0.0f, 65535.0f)));
    });
}

void MP_MT_BleachBypassFinish(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const float s = valuesOf(task).keep;
    MP_FinishRows(task, kBleachGeometryRow, [&](const uint16_t*, MP_Color c) {
        const int32_t i = MP_WrapIndex((c.g * p.lumg + c.r * p.lumr + c.b * p.lumb) * 65535.0f);
        return bleach(c, MP_LUT_C[i], MP_LUT_A[i], s, p);
    });
}

void MP_MT_SinCityPlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const KeyDirection key(valuesOf(task));
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        MP_StoreColor(d, sinCity(MP_SampleColor(s), key, p));
    });
}

void MP_MT_SinCityFinish(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const KeyDirection key(valuesOf(task));
    MP_FinishRows(task, kKeyGeometryRow, [&](const uint16_t*, MP_Color c) { return sinCity(c, key, p); });
}

void MP_MT_InvSinCityPlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const KeyDirection key(valuesOf(task));
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        MP_StoreColor(d, invSinCity(MP_SampleColor(s), key, p));
    });
}

void MP_MT_InvSinCityFinish(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const KeyDirection key(valuesOf(task));
    MP_FinishRows(task, kKeyGeometryRow, [&](const uint16_t*, MP_Color c) { return invSinCity(c, key, p); });
}

int32_t MP_calcPixelBleachBypass(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    const float e = params->p[0][0] + 1.0f;
    const float a = MP_pow(0.2f, e), b = MP_pow(0.4f, e);
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kBleachGeometryRow, call))
        return MP_OUTOFMEMORY;
    const float heights[6] = {0.0f, a, b, 1.0f - b, 1.0f - a, 1.0f};
    std::copy(heights, heights + 6, g_values.heights);
    g_values.keep = 1.0f - params->p[1][0];
    MP_FilterJob.own = &g_values;
    TablePass(MP_MT_FillBleachBypassLUTs, call.tmpl, call.threads);
    RowPasses(call.effect ? MP_MT_BleachBypassFinish : MP_MT_BleachBypassPlain, call.tmpl, height, Progress::Mod4);
    return MP_SUCCESS;
}

namespace {

int32_t runColorKey(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, MP_TaskFunc plain,
                    MP_TaskFunc finish)
{
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kKeyGeometryRow, call))
        return MP_OUTOFMEMORY;
    const double ln2 = std::log(2.0);
    g_values.exponent = 3.0f;
    g_values.factor = 1.0f / float(ln2 * ln2 * ln2);
    g_values.key[0] = params->p[1][2];
    g_values.key[1] = params->p[1][3];
    g_values.key[2] = params->p[1][4];
    MP_FilterJob.own = &g_values;
    TablePass(MP_MT_FillColorKeyLUTs, call.tmpl, call.threads);
    RowPasses(call.effect ? finish : plain, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelSinCity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runColorKey(width, height, src, dst, params, MP_MT_SinCityPlain, MP_MT_SinCityFinish);
}

int32_t MP_calcPixelInvSinCity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    return runColorKey(width, height, src, dst, params, MP_MT_InvSinCityPlain, MP_MT_InvSinCityFinish);
}
