#include "engine/kernels/mp_lightshadow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/mp_progress.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

// Values of the running call, read by the workers through the job record.
struct LightShadowJob {
    float h = 1.0f;   // highlight clip level
    float z = 0.0f;   // shadow clip level
    float eH = 1.0f;  // highlight exponent base (squared in the table)
    float eS = 1.0f;  // shadow exponent
    float eB = 1.3f;  // bright exponent of the colour kernel
    float eD = 1.3f;  // dark exponent of the colour kernel
    bool clip = true;  // the iterative tone mapping's variant skips both clips
};
LightShadowJob g_ls;

const LightShadowJob& lsOf(TaskFuncParams task)
{
    return *static_cast<const LightShadowJob*>(MP_GetPtr<const MP_JobContext>(task, 6)->own);
}

// The low 16 bits of a float-derived index: a value outside the table wraps
// instead of reading past it.
inline int32_t wrap(float v)
{
    if (!(v > -2.0e9f && v < 2.0e9f)) return 0;
    return int32_t(v) & 0xFFFF;
}

inline uint16_t storeSample(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(int32_t(v));
}

void fillLightShadow(TaskFuncParams task, float scale)
{
    const LightShadowJob& ls = lsOf(task);
    const float eH2 = ls.eH * ls.eH;
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i) {
        const float x = float(i) * kUnit;
        MP_LUT_C[i] = std::clamp(std::pow(x, eH2), 0.0f, 1.0f) * scale;
        MP_LUT_A[i] = std::clamp(std::pow(0.999f * x + 0.001f, ls.eS), 0.0f, 1.0f) * scale;
    }
}

// One pixel in units of `unit` (65535 for samples, 1 for colours): clip,
// highlight curve by L², shadow curve by (1 - L) / 2. `pre` is the pixel of
// the pre-smoothed copy or null.
inline void lightShadowPixel(float c[3], const uint16_t* pre, const Params& p, const LightShadowJob& ls, float unit)
{
    float L;
    if (pre != nullptr)
        L = (float(pre[0]) / 32767.0f * c[0] + float(pre[1]) / 32767.0f * c[1] + float(pre[2]) / 32767.0f * c[2]) /
            unit;
    else
        L = (p.lumr * c[0] + p.lumg * c[1] + p.lumb * c[2]) / unit;
    if (ls.clip) {
        if (L > ls.h) {
            const float f = ls.h / L;
            for (int k = 0; k < 3; ++k) c[k] *= f;
        }
        if (L < ls.z) c[0] = c[1] = c[2] = 0.0f;
    }
    const float w = L * L;
    const float a = (1.0f - L) * 0.5f;
    const float toIndex = unit == 1.0f ? 65535.0f : 1.0f;
    for (int k = 0; k < 3; ++k) {
        const float c1 = w * MP_LUT_C[wrap(c[k] * toIndex)] + (1.0f - w) * c[k];
        c[k] = a * MP_LUT_A[wrap(c1 * toIndex)] + (1.0f - a) * c1;
    }
}

// Effect colour of the colour kernel for 16-bit pixel `s` (colours in 0..1).
inline MP_Color colorLightShadowOf(const uint16_t* s, const Params& p)
{
    const int32_t wr = int32_t(p.lumr * 16384.0f);
    const int32_t wg = int32_t(p.lumg * 16384.0f);
    const int32_t wb = int32_t(p.lumb * 16384.0f);
    const MP_Color c{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
    const float sum = c.r + c.g + c.b;
    const int32_t y = (int32_t(s[2]) * wb + int32_t(s[1]) * wg + int32_t(s[0]) * wr) >> 14;
    const float* table;
    float k;
    if (y < 32767) {
        table = MP_LUT_A;
        k = (0.5f - float(y) * kUnit) * 2.0f;
    } else {
        table = MP_LUT_C;
        k = (float(y) * kUnit - 0.5f) * 2.0f;
    }
    const MP_Color t{table[s[0]], table[s[1]], table[s[2]]};
    const float ts = t.r + t.g + t.b;
    const float f = ts > 0.0f ? sum / ts : 1.0f;
    return {(1.0f - k) * c.r + k * f * t.r, (1.0f - k) * c.g + k * f * t.g, (1.0f - k) * c.b + k * f * t.b};
}

struct Entry {
    int32_t method;
    float opacity;
    int32_t threads;
};

Entry readLayer(const Params& p, int32_t row)
{
    return {int32_t(p.p[row][0]), p.p[row][1] * 0.01f, std::max(1, MP_UI_GetThreadCount())};
}

void setJob(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const Entry& e)
{
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.method = e.method;
    MP_Job.opacity = e.opacity;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.own = &g_ls;
}

// Exponent of the colour kernel's curves: 0.025 at 0, 1.3 at 0.5, 6.25 at 1.
float colorExponent(float p)
{
    float v = 0.99f * p + 0.01f;
    v = v < 0.5f ? v * 0.25f : v - 0.375f;
    return 10.0f * v;
}

}  // namespace

void MP_MT_CalcLightShadowLUT16(TaskFuncParams task) { fillLightShadow(task, 65535.0f); }
void MP_MT_CalcLightShadowLUT(TaskFuncParams task) { fillLightShadow(task, 1.0f); }

void MP_MT_CalcColorLightShadowLUT(TaskFuncParams task)
{
    const LightShadowJob& ls = lsOf(task);
    const float ln2 = float(std::log(2.0));
    const float qB = 1.0f / std::pow(ln2, ls.eB);
    const float qD = 1.0f / std::pow(ln2, ls.eD);
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i) {
        const float l = std::log(1.0f + float(i) * kUnit);
        MP_LUT_C[i] = std::pow(l, ls.eB) * qB;
        MP_LUT_A[i] = std::pow(l, ls.eD) * qD;
    }
}

void MP_MT_LightShadowPlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const LightShadowJob& ls = lsOf(task);
    const int32_t w = job.width;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* pre = job.presmooth ? job.presmooth + int64_t(y) * w * 3 : nullptr;
        float c[3] = {float(s[0]), float(s[1]), float(s[2])};
        lightShadowPixel(c, pre ? pre + 3 * x : nullptr, p, ls, 65535.0f);
        d[0] = storeSample(c[0]);
        d[1] = storeSample(c[1]);
        d[2] = storeSample(c[2]);
    });
}

void MP_MT_LightShadowEffect(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const LightShadowJob& ls = lsOf(task);
    const int32_t w = job.width;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* pre = job.presmooth ? job.presmooth + int64_t(y) * w * 3 : nullptr;
        const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        float c[3] = {c0.r, c0.g, c0.b};
        lightShadowPixel(c, pre ? pre + 3 * x : nullptr, p, ls, 1.0f);
        const float a = MaskOpacity(p, x, y, w, job.height, 5);
        const MP_Color out = a > 0.0f ? ApplyEffect(c0, {c[0], c[1], c[2]}, job.method, job.opacity, a) : c0;
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

void MP_MT_ColorLightShadowPlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const MP_Color e = colorLightShadowOf(s, p);
        d[0] = ToSample(e.r);
        d[1] = ToSample(e.g);
        d[2] = ToSample(e.b);
    });
}

void MP_MT_ColorLightShadowEffect(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color e = colorLightShadowOf(s, p);
        const float a = MaskOpacity(p, x, y, w, job.height, 3);
        const MP_Color out = a > 0.0f ? ApplyEffect(c0, e, job.method, job.opacity, a) : c0;
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

int32_t MP_calcPixelLightShadow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const Entry e = readLayer(*params, 4);
    g_ls.h = 0.5f + 0.5f * params->p[0][0];
    g_ls.z = 0.5f * params->p[1][0];
    g_ls.eH = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    g_ls.eS = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    g_ls.clip = true;

    bool failed = false;
    uint16_t* pre = PreSmooth(0.25f, src, width, height, srcBpp, dstBpp, &failed);
    if (failed) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) {
        std::free(pre);
        return MP_OUTOFMEMORY;
    }
    const bool effect = IsEffect(params, e.method, e.opacity);
    setJob(width, height, src, dst, e);
    MP_Job.presmooth = pre;
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(effect ? MP_MT_CalcLightShadowLUT : MP_MT_CalcLightShadowLUT16, tmpl, std::min(16, e.threads));
    RowPasses(effect ? MP_MT_LightShadowEffect : MP_MT_LightShadowPlain, tmpl, height, Progress::Mod8);
    MP_Job.presmooth = nullptr;
    std::free(pre);
    return MP_SUCCESS;
}

int32_t MP_calcPixelColorLightShadow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const Entry e = readLayer(*params, 2);
    g_ls.eB = colorExponent(params->p[0][0]);
    g_ls.eD = colorExponent(params->p[1][0]);
    if (MP_PrepareGeometryMasks(width, height, 3, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    setJob(width, height, src, dst, e);
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_CalcColorLightShadowLUT, tmpl, std::min(16, e.threads));
    const bool effect = IsEffect(params, e.method, e.opacity);
    RowPasses(effect ? MP_MT_ColorLightShadowEffect : MP_MT_ColorLightShadowPlain, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_IterTM_LightShadow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params, uint16_t* plane, uint16_t* presmooth)
{
    if (params == nullptr) return MP_OUTOFMEMORY;
    const Entry e = readLayer(*params, 4);
    g_ls.h = 0.5f + 0.5f * params->p[0][0];
    g_ls.z = 0.5f * params->p[1][0];
    g_ls.eH = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
    g_ls.eS = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
    if (plane == nullptr || presmooth == nullptr || src == nullptr || dst == nullptr) return 0;
    if (width <= 0 || height <= 0) return 0;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool effect = IsEffect(params, e.method, e.opacity);
    setJob(width, height, src, dst, e);
    MP_Job.presmooth = nullptr;
    g_ls.clip = false;
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(effect ? MP_MT_CalcLightShadowLUT : MP_MT_CalcLightShadowLUT16, tmpl, std::min(16, e.threads));
    // One pass over all rows, then one report at the end of the span.
    MP_RunRangeParts(effect ? MP_MT_LightShadowEffect : MP_MT_LightShadowPlain, tmpl, height,
                     MP_BandsPerThread * e.threads);
    g_ls.clip = true;
    MP_ReportKernelProgress(1.0f);
    return 0;
}
