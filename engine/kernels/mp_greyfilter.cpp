#include "engine/kernels/mp_greyfilter.h"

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

// The kernels' own values live here; the unit's job record carries
// geometry, layer and buffers. One kernel of the unit runs at a time.
struct GreyJob {
    float w[6] = {1, 1, 1, 1, 1, 1};
};
struct FilterJob {
    float fr = 0.5f, fg = 0.5f, fb = 0.5f, q = 1.0f;
};
GreyJob g_grey;
FilterJob g_filter;

// Greyscale --------------------------------------------------------------------

constexpr int32_t kGreyLayerRow = 6;
constexpr int32_t kGreyGeometryRow = 7;

inline float greyOf(float r, float g, float b, const float* w)
{
    const float mx = std::max(r, std::max(g, b));
    const float mn = std::min(r, std::min(g, b));
    float d = mx - mn;
    if (d <= 0.0f) d = 0.001f;
    float s = 0.0f;
    float h = 0.0f;
    if (mx > 0.0f) {
        s = d / mx;
        float h6;
        if (r == mx)
            h6 = (g - b) / d;
        else if (g == mx)
            h6 = (b - r) / d + 2.0f;
        else
            h6 = (r - g) / d + 4.0f;
        h = h6 * 60.0f;
        if (h < 0.0f) h += 360.0f;
    }
    float wt;
    if (h < 60.0f)
        wt = (60.0f - h) * w[0] + h * w[1];
    else if (h < 120.0f)
        wt = (120.0f - h) * w[1] + (h - 60.0f) * w[2];
    else if (h < 180.0f)
        wt = (180.0f - h) * w[2] + (h - 120.0f) * w[3];
    else if (h < 240.0f)
        wt = (240.0f - h) * w[3] + (h - 180.0f) * w[4];
    else if (h < 300.0f)
        wt = (300.0f - h) * w[4] + (h - 240.0f) * w[5];
    else
        wt = (360.0f - h) * w[5] + (h - 300.0f) * w[0];
    return (wt * s * 0.016666668f + (1.0f - s)) * (g + r + b) * 0.3333f;
}

template <bool Effect>
void greyRows(TaskFuncParams task)
{
    const Params& prm = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float g = greyOf(float(s[0]), float(s[1]), float(s[2]), g_grey.w);
        if (!Effect) {
            const uint16_t v = uint16_t(std::clamp(g, 0.0f, 65535.0f));
            d[0] = d[1] = d[2] = v;
            return;
        }
        const MP_Color c{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float ge = std::clamp(g * kUnit, 0.0f, 1.0f);
        const float a = MaskOpacity(prm, x, y, w, job.height, kGreyGeometryRow);
        const MP_Color out = a > 0.0f ? ApplyEffect(c, MP_Color{ge, ge, ge}, job.method, job.opacity, a) : c;
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

// Colour filter ----------------------------------------------------------------

constexpr int32_t kFilterLayerRow = 3;
constexpr int32_t kFilterGeometryRow = 4;

constexpr float kFilterColours[6][3] = {
    {1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
    {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f},
};

// One pixel in units where `full` is full scale.
inline void filterOf(float r, float g, float b, float full, float* out)
{
    const FilterJob& f = g_filter;
    const float sum = f.fr + f.fg + f.fb;
    const float l = (g * f.fg + r * f.fr + b * f.fb) * (sum > 0.0f ? 1.0f / sum : 1.0f);
    const float lc = std::min(l, full);
    const float m = std::max((g + r + b) * 0.33333f, 0.001f);
    const float c[3] = {r, g, b};
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(lc / m * f.q * c[i] + (1.0f - f.q) * lc, 0.0f, full);
}

template <bool Effect>
void filterRows(TaskFuncParams task)
{
    const Params& prm = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        float o[3];
        if (!Effect) {
            filterOf(float(s[0]), float(s[1]), float(s[2]), 65535.0f, o);
            d[0] = uint16_t(o[0]);
            d[1] = uint16_t(o[1]);
            d[2] = uint16_t(o[2]);
            return;
        }
        const MP_Color c{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        filterOf(c.r, c.g, c.b, 1.0f, o);
        const float a = MaskOpacity(prm, x, y, w, job.height, kFilterGeometryRow);
        const MP_Color out = a > 0.0f ? ApplyEffect(c, MP_Color{o[0], o[1], o[2]}, job.method, job.opacity, a) : c;
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

bool validArgs(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src != nullptr && dst != nullptr && params != nullptr && width > 0 && height > 0;
}

void fillJob(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t method, float opacity)
{
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.source = src;
    MP_Job.destination = dst;
}

}  // namespace

int32_t MP_calcPixelGreyscale(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (!validArgs(width, height, src, dst, params)) return MP_SUCCESS;
    for (int i = 0; i < 6; ++i) g_grey.w[i] = 2.0f * params->p[i][0];
    const int32_t method = int32_t(params->p[kGreyLayerRow][0]);
    const float opacity = params->p[kGreyLayerRow][1] * 0.01f;
    if (MP_PrepareGeometryMasks(width, height, kGreyGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    fillJob(width, height, src, dst, method, opacity);
    const bool effect = IsEffect(params, method, opacity);
    RowPasses(effect ? greyRows<true> : greyRows<false>, MakeTemplate(params), height, Progress::Mod4);
    return MP_SUCCESS;
}

int32_t MP_calcPixelColorFilter(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (!validArgs(width, height, src, dst, params)) return MP_SUCCESS;
    // A hue outside 0..1 would index before or past the colour table.
    const float hue = std::clamp(params->p[0][0], 0.0f, 1.0f);
    const float x = 6.0f * hue;
    const int32_t n = int32_t(x);
    const float f = x - std::floor(x);
    const int32_t i0 = n % 6;
    const int32_t i1 = (n + 1) % 6;
    const float pw = 4.0f * params->p[1][0];
    float w[3];
    for (int c = 0; c < 3; ++c) {
        const float fc = f * kFilterColours[i1][c] + (1.0f - f) * kFilterColours[i0][c];
        w[c] = fc * pw + (1.0f - pw) * 0.5f;
    }
    g_filter = {w[0], w[1], w[2], 1.0f - params->p[2][0]};
    const int32_t method = int32_t(params->p[kFilterLayerRow][0]);
    const float opacity = params->p[kFilterLayerRow][1] * 0.01f;
    if (MP_PrepareGeometryMasks(width, height, kFilterGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    fillJob(width, height, src, dst, method, opacity);
    const bool effect = IsEffect(params, method, opacity);
    RowPasses(effect ? filterRows<true> : filterRows<false>, MakeTemplate(params), height, Progress::Mod4);
    return MP_SUCCESS;
}
