#include "engine/kernels/mp_denoise_minmax.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kLayerRow = 2;
constexpr int32_t kGeometryRow = 3;
constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

// Strength of the running call; each row task derives its gains from it.
float g_t = 0.0f;

// Correction factor f of pixel (x, y) from the luminance plane: the pull of
// its luminance towards the mean of the 3 x 3 window, lessened by the range.
inline float minMaxFactor(const uint16_t* plane, int64_t w, int32_t h, int32_t x, int32_t y, bool panorama,
                          const MP_MinMaxGains& k)
{
    const uint16_t* row = plane + int64_t(y) * w;
    const int32_t l0 = row[x];
    if (l0 <= 0) return 1.0f;
    const uint16_t* up = plane + int64_t(y > 0 ? y - 1 : y) * w;
    const uint16_t* down = plane + int64_t(y + 1 < h ? y + 1 : y) * w;
    int32_t xl = x - 1;
    int32_t xr = x + 1;
    if (panorama) {
        if (xl < 0) xl = int32_t(w) - 1;
        if (xr >= w) xr = 0;
    } else {
        xl = std::max(xl, 0);
        xr = std::min<int32_t>(xr, int32_t(w) - 1);
    }
    const int32_t v[9] = {up[xl], up[x], up[xr], row[xl], l0, row[xr], down[xl], down[x], down[xr]};
    int32_t lo = v[0];
    int32_t hi = v[0];
    int32_t sum = 0;
    for (int32_t q : v) {
        lo = std::min(lo, q);
        hi = std::max(hi, q);
        sum += q;
    }
    const int32_t range = hi - lo;
    if (range <= 0) return 1.0f;
    const float r = std::min(float(range) * kUnit * k.g, 1.0f);
    return (float(sum) * MP_LUT_C[l0] * (1.0f - r) + r) * k.b + (1.0f - k.b);
}

inline uint16_t scaledSample(uint16_t c, float m)
{
    const float v = float(c) * m;
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(int32_t(v));
}

}  // namespace

MP_MinMaxGains MP_DeNoiseMinMaxGains(float t)
{
    const float a = std::pow(t, 4.0f);
    return {t, a, std::pow(t, 0.25f), (1.0f - a) * 10.0f + 1.0f};
}

void MP_MT_calcDeNoiseMinMaxLUT(TaskFuncParams task)
{
    MP_MT_CalcSplineRow1LUT_A(task);
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i) MP_LUT_C[i] = 0.111111f / (float(i) + 0.001f);
}

void MP_MT_calcDeNoiseMinMax(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_MinMaxGains k = MP_DeNoiseMinMaxGains(g_t);
    const uint16_t* plane = job.luminance;
    const int32_t h = job.height;
    const bool panorama = job.panorama != 0;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float f = minMaxFactor(plane, job.width, h, x, y, panorama, k);
        const float v = MP_LUT_A[plane[int64_t(y) * job.width + x]];
        // v f + (1 - v), written so that f = 1 gives exactly 1 for every v.
        const float m = 1.0f + v * (f - 1.0f);
        d[0] = scaledSample(s[0], m);
        d[1] = scaledSample(s[1], m);
        d[2] = scaledSample(s[2], m);
    });
}

void MP_MT_calcDeNoiseMinMaxEffect(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_MinMaxGains k = MP_DeNoiseMinMaxGains(g_t);
    const uint16_t* plane = job.luminance;
    const int32_t w = job.width;
    const int32_t h = job.height;
    const bool panorama = job.panorama != 0;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float a = MaskOpacity(p, x, y, w, h, kGeometryRow);
        if (a <= 0.0f) {
            if (d != s) std::copy(s, s + 3, d);
            return;
        }
        const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float f = minMaxFactor(plane, w, h, x, y, panorama, k);
        const float v = MP_LUT_A[plane[int64_t(y) * w + x]];
        const MP_Color ce = MP_mixColor(c0, {c0.r * f, c0.g * f, c0.b * f}, v);
        const MP_Color out = ApplyEffect(c0, ce, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

int32_t MP_calcPixelDeNoiseMinMax(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const float strength = std::max(params->p[0][0], 0.0f);
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    auto* plane = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * sizeof(uint16_t)));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(plane);
        return MP_OUTOFMEMORY;
    }

    const TaskFuncParams tmpl = MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.luminance = plane;
    SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, BandCount());
    TablePass(MP_MT_calcDeNoiseMinMaxLUT, tmpl, std::min(16, threads));

    const bool effect = IsEffect(params, method, opacity);
    g_t = std::pow(strength, 0.25f) * 0.99f;
    MP_Job.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.destination = dst;
    RowPasses(effect ? MP_MT_calcDeNoiseMinMaxEffect : MP_MT_calcDeNoiseMinMax, tmpl, height, Progress::Mod8);
    std::free(plane);
    MP_Job.luminance = nullptr;
    return MP_SUCCESS;
}
