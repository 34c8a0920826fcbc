#include "engine/kernels/mp_huetools.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/mp_colorworkers.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

namespace {

struct HueJob {
    int32_t width = 0;
    int32_t height = 0;
    int32_t row = 0;  // geometry row
    int32_t method = 0;
    float opacity = 1.0f;
    float hue = 0.0f, sat = 0.0f, val = 0.0f, tol = 0.0f;
    float ref[3] = {0.0f, 0.0f, 0.0f};
    float amount[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};  // shifts in degrees or exposure amounts
    float lum[3] = {0.0f, 0.0f, 0.0f};
    MP_PercentPoints points{};
    const uint16_t* source = nullptr;
    uint16_t* output = nullptr;
};
HueJob g_job;

// Luminance counts of the percentile kernel: a table of the unit rather than
// 256 KiB of stack.
uint32_t g_levels[65536];

inline int32_t tableIndex(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 65535;
    return int32_t(v * 65535.0f);
}

inline MP_Color sampleColor(const uint16_t* s)
{
    return {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
}

inline void storeColor(uint16_t* d, MP_Color c)
{
    d[0] = mp_colorunit::ToSample(c.r);
    d[1] = mp_colorunit::ToSample(c.g);
    d[2] = mp_colorunit::ToSample(c.b);
}

// Rows of a Full or Plain worker: effect(o) gives the effect colour of the
// source colour o. Full pixels outside the shapes keep the source colour.
template <bool Full, typename EffectFn>
void runRows(const TaskFuncParams& task, EffectFn&& effect)
{
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const HueJob>(task, 6);
    const int64_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* d = job.output + y * w * 3;
        for (int32_t x = 0; x < job.width; ++x, s += 3, d += 3) {
            const MP_Color o = sampleColor(s);
            if constexpr (Full) {
                const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, job.row);
                storeColor(d, g > 0.0f ? mp_colorunit::ApplyEffect(o, effect(o), job.method, job.opacity, g) : o);
            } else {
                storeColor(d, effect(o));
            }
        }
    }
}

inline float lumOf(const HueJob& job, MP_Color o) { return job.lum[0] * o.r + job.lum[1] * o.g + job.lum[2] * o.b; }

inline MP_Color mix(MP_Color a, MP_Color b, float w)
{
    return {(1.0f - w) * a.r + w * b.r, (1.0f - w) * a.g + w * b.g, (1.0f - w) * a.b + w * b.b};
}

template <bool Full>
void hslRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const HueJob>(task, 6);
    runRows<Full>(task, [&](MP_Color o) {
        const float lum = lumOf(job, o);
        MP_HSVDeg c = MP_RGBtoHSVDeg(o.r, o.g, o.b);
        c.v = std::clamp(c.v + job.val, 0.0f, 1.0f);
        c.s = std::clamp(c.s + job.sat, 0.001f, 1.0f);
        c.h = MP_WrapHueDeg(c.h + job.hue * 360.0f);
        const float m = MP_SplineLUT[int32_t(lum * 65535.0f) & 0xFFFF];
        return mix(o, MP_HSVDegtoRGB(c.h, c.s, c.v), m);
    });
}

template <bool Full>
void adjustRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const HueJob>(task, 6);
    const MP_HSVDeg r = MP_RGBtoHSVDeg(job.ref[0], job.ref[1], job.ref[2]);
    runRows<Full>(task, [&](MP_Color o) {
        MP_HSVDeg c = MP_RGBtoHSVDeg(o.r, o.g, o.b);
        const float d = std::fabs(r.h - c.h);
        const float hd = std::fmin(d, 360.0f - d) / 360.0f;
        const float w = std::fmax(0.0f, 1.0f - hd - job.tol) / (1.0f - job.tol) * (1.0f - std::fabs(r.s - c.s)) *
                        (1.0f - std::fabs(r.v - c.v));
        c.v = std::clamp(c.v + w * job.val * 0.25f, 0.0f, 1.0f);
        c.s = std::clamp(c.s + w * job.sat * c.s * 2.0f, 0.001f, 1.0f);
        c.h = MP_WrapHueDeg(c.h + w * job.hue * 360.0f);
        return MP_HSVDegtoRGB(c.h, c.s, c.v);
    });
}

inline bool isGrey(MP_Color o) { return o.r == o.g && o.g == o.b; }

// Sector of a hue on the squares: 0 red .. 5 magenta, and the distance from
// its centre in degrees.
inline int32_t sectorOf(float h, float* distance)
{
    if (h >= 330.0f) {
        *distance = 360.0f - h;
        return 0;
    }
    if (h < 30.0f) {
        *distance = h;
        return 0;
    }
    const int32_t k = h < 90.0f ? 1 : h < 150.0f ? 2 : h < 210.0f ? 3 : h < 270.0f ? 4 : 5;
    *distance = std::fabs(60.0f * float(k) - h);
    return k;
}

template <bool Full>
void hueShiftRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const HueJob>(task, 6);
    constexpr float c30 = 0.033333335f;
    runRows<Full>(task, [&](MP_Color o) {
        // A grey has no hue: the chroma floor would otherwise hand dark greys
        // the red sector's full shift.
        if (isGrey(o)) return o;
        MP_HSVDeg c = MP_RGBtoHSVDeg(o.r * o.r, o.g * o.g, o.b * o.b);
        float dist = 0.0f;
        const int32_t k = sectorOf(c.h, &dist);
        float w;
        if constexpr (Full) {
            const float t = 1.0f - dist * c30;
            switch (k) {
                case 2: w = MP_SharedFloatLUT3[tableIndex(t)]; break;
                case 3:
                case 5: w = MP_SplineLUT[tableIndex(t)]; break;
                case 4: w = std::sqrt(std::max(t, 0.0f)); break;
                default: w = t; break;
            }
        } else {
            const int32_t i = std::clamp(int32_t(65535.0f - dist * 2184.5f), 0, 65535);
            switch (k) {
                case 2: w = MP_SharedFloatLUT3[i]; break;
                case 3:
                case 5: w = MP_SplineLUT[i]; break;
                case 4: w = MP_SharedFloatLUT2[i]; break;
                default: w = 1.0f - dist * c30; break;
            }
        }
        c.h = MP_WrapHueDeg(c.h + job.amount[k]);
        c.s = std::clamp(c.s, 0.001f, 1.0f);
        w *= MP_SharedFloatLUT[tableIndex(c.s)];
        const MP_Color q = MP_HSVDegtoRGB(c.h, c.s, c.v);
        const MP_Color root{MP_SharedFloatLUT2[tableIndex(q.r)], MP_SharedFloatLUT2[tableIndex(q.g)],
                            MP_SharedFloatLUT2[tableIndex(q.b)]};
        return mix(o, root, w);
    });
}

template <bool Full>
void hueExposeRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const HueJob>(task, 6);
    constexpr float c = 0.0333333f;
    runRows<Full>(task, [&](MP_Color o) {
        const float lum = lumOf(job, o);
        float f = 0.0f;
        // A grey has no hue and takes no sector's amount.
        if (!isGrey(o)) {
            const MP_HSVDeg hsv = MP_RGBtoHSVDeg(o.r * o.r, o.g * o.g, o.b * o.b);
            float dist = 0.0f;
            const int32_t k = sectorOf(hsv.h, &dist);
            const float w = std::max(0.0f, 1.0f - dist * c);
            f = std::sqrt(w) * hsv.s * job.amount[k];
        }
        const float ratio = (f + 1.0f) * lum / (lum + 0.001f);
        return MP_Color{std::clamp(o.r * ratio, 0.0f, 1.0f), std::clamp(o.g * ratio, 0.0f, 1.0f),
                        std::clamp(o.b * ratio, 0.0f, 1.0f)};
    });
}

template <bool Full>
void percentRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const HueJob>(task, 6);
    const float Wp = job.points.white, Mp = job.points.mid, Bp = job.points.black;
    const float iWM = 1.0f / (Wp - Mp + 0.001f);
    const float iMB = 1.0f / (Mp - Bp + 0.001f);
    runRows<Full>(task, [&](MP_Color o) {
        const float Y = lumOf(job, o);
        float n;
        if (Y >= Wp) {
            n = (1.0f - (Wp - Y) * (Wp - Y)) * 0.5f + 0.5f;
        } else if (Y >= Mp) {
            const float d = (Y - Mp) * iWM;
            n = (1.0f - (1.0f - d) * (1.0f - d)) * 0.5f + 0.5f;
        } else if (Y >= Bp) {
            const float d = (Y - Bp) * iMB;
            n = d * d * 0.5f;
        } else {
            return MP_Color{0.0f, 0.0f, 0.0f};
        }
        const float ratio = n / (Y + 0.001f);
        return MP_Color{std::clamp(o.r * ratio, 0.0f, 1.0f), std::clamp(o.g * ratio, 0.0f, 1.0f),
                        std::clamp(o.b * ratio, 0.0f, 1.0f)};
    });
}

// Fills the common fields; false when the geometry masks cannot be made.
bool begin(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, int32_t row)
{
    if (MP_PrepareGeometryMasks(width, height, row, params) == MP_OUTOFMEMORY) return false;
    g_job.width = width;
    g_job.height = height;
    g_job.row = row;
    g_job.method = int32_t(params->p[row - 1][0]);
    g_job.opacity = params->p[row - 1][1] * 0.01f;
    g_job.lum[0] = params->lumr;
    g_job.lum[1] = params->lumg;
    g_job.lum[2] = params->lumb;
    g_job.source = src;
    g_job.output = dst;
    return true;
}

TaskFuncParams jobTemplate(Params* params)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &g_job);
    return t;
}

void runPasses(Params* params, MP_TaskFunc full, MP_TaskFunc plain)
{
    const bool effect = mp_colorunit::IsEffect(params, g_job.method, g_job.opacity);
    mp_colorunit::RowPasses(effect ? full : plain, jobTemplate(params), g_job.height, Progress::Mod8);
}

bool badArgs(uint16_t* src, uint16_t* dst, Params* params) { return !src || !dst || !params; }

}  // namespace

void MP_MT_HSLFull(TaskFuncParams task) { hslRows<true>(task); }
void MP_MT_HSLPlain(TaskFuncParams task) { hslRows<false>(task); }
void MP_MT_AdjustHSLFull(TaskFuncParams task) { adjustRows<true>(task); }
void MP_MT_AdjustHSLPlain(TaskFuncParams task) { adjustRows<false>(task); }
void MP_MT_HueShiftFull(TaskFuncParams task) { hueShiftRows<true>(task); }
void MP_MT_HueShiftPlain(TaskFuncParams task) { hueShiftRows<false>(task); }
void MP_MT_HueExposeFull(TaskFuncParams task) { hueExposeRows<true>(task); }
void MP_MT_HueExposePlain(TaskFuncParams task) { hueExposeRows<false>(task); }
void MP_MT_PercentBWPointFull(TaskFuncParams task) { percentRows<true>(task); }
void MP_MT_PercentBWPointPlain(TaskFuncParams task) { percentRows<false>(task); }

void MP_MT_FillHueShiftLUTs(TaskFuncParams task)
{
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) {
        const float x = float(i) * kUnit;
        MP_SharedFloatLUT[i] = std::pow(x, 0.1f);
        MP_SplineLUT[i] = std::pow(x, 0.6f);
        MP_SharedFloatLUT3[i] = std::pow(x, 0.8f);
        MP_SharedFloatLUT2[i] = std::sqrt(x);
    }
}

int32_t MP_calcPixelHSL(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                        Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (!begin(width, height, src, dst, params, 5)) return MP_OUTOFMEMORY;
    g_job.hue = params->p[0][0] - 0.5f;
    g_job.sat = params->p[1][0] * 2.0f - 1.0f;
    g_job.val = params->p[2][0] * 2.0f - 1.0f;
    TableStep(MP_MT_CalcSplineLUTRow3, jobTemplate(params), TableTasks::PerThread);
    runPasses(params, MP_MT_HSLFull, MP_MT_HSLPlain);
    return MP_SUCCESS;
}

int32_t MP_calcPixelAdjustHSL(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (!begin(width, height, src, dst, params, 6)) return MP_OUTOFMEMORY;
    g_job.hue = params->p[0][0] - 0.5f;
    g_job.sat = params->p[1][0] * 2.0f - 1.0f;
    g_job.val = params->p[2][0] * 2.0f - 1.0f;
    g_job.tol = std::pow(params->p[3][0], 0.1f) * 0.4f + 0.55f;
    for (int32_t c = 0; c < 3; ++c) g_job.ref[c] = params->p[4][2 + c];
    runPasses(params, MP_MT_AdjustHSLFull, MP_MT_AdjustHSLPlain);
    return MP_SUCCESS;
}

int32_t MP_calcPixelHueShift(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (!begin(width, height, src, dst, params, 7)) return MP_OUTOFMEMORY;
    for (int32_t k = 0; k < 6; ++k) g_job.amount[k] = params->p[k][0] * 360.0f - 180.0f;
    TableStep(MP_MT_FillHueShiftLUTs, jobTemplate(params), TableTasks::UpTo16);
    runPasses(params, MP_MT_HueShiftFull, MP_MT_HueShiftPlain);
    return MP_SUCCESS;
}

int32_t MP_calcPixelHueExpose(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (!begin(width, height, src, dst, params, 7)) return MP_OUTOFMEMORY;
    for (int32_t k = 0; k < 6; ++k) g_job.amount[k] = params->p[k][0] * 2.0f - 1.0f;
    runPasses(params, MP_MT_HueExposeFull, MP_MT_HueExposePlain);
    return MP_SUCCESS;
}

MP_PercentPoints MP_calcPercentPoints(int32_t width, int32_t height, const uint16_t* src, const Params& params)
{
    const float fb = std::pow(params.p[0][0], 4.0f) * 0.33f;
    const float fm = std::pow(1.0f - params.p[1][0], 1.0f) * 0.33f + 0.335f;
    const float fw = std::pow(params.p[2][0], 0.25f) * 0.33f + 0.67f;
    const int32_t wr = int32_t(params.lumr * 16383.0f);
    const int32_t wg = int32_t(params.lumg * 16383.0f);
    const int32_t wb = int32_t(params.lumb * 16383.0f);
    std::memset(g_levels, 0, sizeof g_levels);
    const int64_t n = int64_t(width) * height;
    for (int64_t i = 0; i < n; ++i) {
        const uint16_t* s = src + i * 3;
        // Weights summing above 1 would index past the table.
        const int64_t l = (int64_t(s[0]) * wr + int64_t(s[1]) * wg + int64_t(s[2]) * wb) >> 14;
        ++g_levels[std::clamp<int64_t>(l, 0, 65535)];
    }
    for (int32_t i = 1; i < 65536; ++i) g_levels[i] += g_levels[i - 1];
    const float N = float(n);
    const int64_t tb = int64_t(N * fb), tm = int64_t(N * fm), tw = int64_t(N * fw);
    int32_t ib = -1, im = -1, iw = -1;
    for (int32_t i = 0; i < 65536; ++i) {
        if (ib < 0 && int64_t(g_levels[i]) >= tb) ib = i;
        if (im < 0 && int64_t(g_levels[i]) >= tm) im = i;
        if (iw < 0 && int64_t(g_levels[i]) >= tw) iw = i;
    }
    if (ib < 0) ib = 65535;
    if (im < 0) im = 65535;
    if (iw < 0) iw = 65535;
    constexpr float kLevel = 1.52587890625e-05f;
    return {float(ib) * kLevel, float(im) * kLevel, float(iw) * kLevel};
}

int32_t MP_calcPixelpercentbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (!begin(width, height, src, dst, params, 4)) return MP_OUTOFMEMORY;
    g_job.points = MP_calcPercentPoints(width, height, src, *params);
    const bool effect = mp_colorunit::IsEffect(params, g_job.method, g_job.opacity);
    mp_colorunit::SingleRowPass(effect ? MP_MT_PercentBWPointFull : MP_MT_PercentBWPointPlain, jobTemplate(params),
                                height, mp_colorunit::BandCount(), true);
    return MP_SUCCESS;
}
