// Daytime and season light: one slider turned into the light of another hour
// (colour temperature, day curve, exposure) or of another season (palette,
// colour temperature, light and shadow run one after another).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/light/mp_lightjob.h"
#include "engine/kernels/mp_color_tone.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_huepalette.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

MP_LightJob MP_LightKernelJob;

TaskFuncParams MP_LightTemplate(Params* params)
{
    return mp_effectframe::MakeTemplate(params, &MP_LightKernelJob);
}

namespace {

constexpr float kUnit = 1.5259022e-5f;

// Whole hours 0..24; hour 24 closes the day.
constexpr float kDaylight[25] = {0.0f,  0.08f, 0.15f, 0.30f, 0.55f, 0.70f, 0.80f, 0.86f, 0.92f,
                                 0.95f, 0.98f, 1.01f, 1.0f,  0.98f, 0.95f, 0.91f, 0.86f, 0.80f,
                                 0.70f, 0.55f, 0.30f, 0.15f, 0.08f, 0.0f,  0.0f};
constexpr float kTemperature[25] = {0.25f, 0.25f, 0.26f, 0.28f,   0.32f,   0.38f, 0.43f, 0.42f, 0.41f,
                                    0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                    0.35f, 0.31f, 0.28f, 0.26f,   0.25f,   0.25f, 0.25f};

// Rows: red, orange, yellow, green, cyan, blue, magenta, pink, temperature,
// highlights; columns: slider 0, 0.25, 0.5, 0.75, 1.
constexpr float kSeason[10][5] = {
    {0.25f, 0.50f, 0.50f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.30f, 0.80f, 0.62f, 0.80f, 0.30f},
    {0.40f, 0.85f, 0.58f, 0.65f, 0.40f}, {0.50f, 0.55f, 0.50f, 0.43f, 0.50f}, {0.50f, 0.50f, 0.50f, 0.42f, 0.50f},
    {0.46f, 0.50f, 0.50f, 0.47f, 0.46f}, {0.40f, 0.50f, 0.50f, 0.50f, 0.40f}, {0.28f, 0.40f, 0.50f, 0.39f, 0.28f},
    {0.10f, 0.45f, 0.50f, 0.25f, 0.10f},
};

// Daytime tables: mask weight W (0..32767), day curve S, exposure curve L.
int32_t g_weight[MP_LUT_SIZE];
int32_t g_dayCurve[MP_LUT_SIZE];
float g_exposure[MP_LUT_SIZE];

// A slider above 1 would index past the tables.
float unitSlider(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

int32_t lumWeight(float w) { return int32_t(w * 16384.0f); }

// Integer day colour of a source pixel (R, G, B).
struct DayPixel {
    int32_t m, kr, kg, kb, lr, lg, lb;

    explicit DayPixel(const MP_LightJob& j, const Params& p)
        : m(int32_t((j.white[0] + j.white[1] + j.white[2]) / 3.0f * 16384.0f)),
          kr(int32_t(j.white[0] * 16384.0f)),
          kg(int32_t(j.white[1] * 16384.0f)),
          kb(int32_t(j.white[2] * 16384.0f)),
          lr(lumWeight(p.lumr)),
          lg(lumWeight(p.lumg)),
          lb(lumWeight(p.lumb))
    {
    }

    static int32_t clampSample(int32_t v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

    void operator()(const uint16_t* s, int32_t out[3]) const
    {
        const int32_t r = int32_t(g_exposure[s[0]]);
        const int32_t g = int32_t(g_exposure[s[1]]);
        const int32_t b = int32_t(g_exposure[s[2]]);
        const int32_t r1 = clampSample(((m - kr + 16384) * r) >> 14);
        const int32_t g1 = clampSample(((m - kg + 16384) * g) >> 14);
        const int32_t b1 = clampSample(((m - kb + 16384) * b) >> 14);
        const int64_t li = (int64_t(r) * lr + int64_t(g) * lg + int64_t(b) * lb) >> 14;
        const int32_t w = g_weight[li < 0 ? 0 : (li > 65535 ? 65535 : li)];
        out[0] = (g_dayCurve[r1] * w + (32767 - w) * r) >> 15;
        out[1] = (g_dayCurve[g1] * w + (32767 - w) * g) >> 15;
        out[2] = (g_dayCurve[b1] * w + (32767 - w) * b) >> 15;
    }
};

}  // namespace

MP_DaytimeLight MP_CalcDaytimeLight(float hour)
{
    MP_DaytimeLight d{};
    d.t = unitSlider(hour) * 24.0f * 0.9999f;
    d.i = int32_t(d.t);
    const float f = d.t - float(d.i);
    d.a = f * kDaylight[d.i + 1] + (1.0f - f) * kDaylight[d.i];
    d.g = (1.0f - 0.5f * d.a) * 1.99f + 0.005f;
    if (d.g >= 1.0f) d.g = d.g * d.g;
    d.kelvin = (f * kTemperature[d.i + 1] + (1.0f - f) * kTemperature[d.i]) * 15500.0f + 1000.0f;
    return d;
}

float MP_DaytimeExposure(float averageLuminance) { return (averageLuminance - 0.5f) * 1.7f + 1.0f; }

MP_SeasonValues MP_CalcSeasonValues(float season)
{
    MP_SeasonValues v{};
    v.t = unitSlider(season) * 4.0f * 0.9999f;
    v.i = int32_t(v.t);
    const float f = v.t - float(v.i);
    float out[10];
    for (int r = 0; r < 10; ++r) out[r] = f * kSeason[r][v.i + 1] + (1.0f - f) * kSeason[r][v.i];
    std::copy(out, out + 8, v.palette);
    v.temperature = out[8];
    v.highlights = out[9];
    return v;
}

void MP_MT_CalcDaytimeLUTs(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_LightJob& j = MP_LightJobOf(task);
    const float* c = p.p[1];
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t v = std::max(0, MP_FirstRow(task)); v < end; ++v) {
        const float x = float(v) * kUnit;
        g_weight[v] = int32_t(
            MP_cubicSpline(x, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11], 1) * 32767.0f);
        g_dayCurve[v] = int32_t(std::pow(x, j.dayG) * 65535.0f);
        g_exposure[v] = std::pow(x, j.dayE) * 65535.0f;
    }
}

void MP_MT_Daytime(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const DayPixel day(j, *MP_GetPtr<const Params>(task, 5));
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        int32_t out[3];
        day(s, out);
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(DayPixel::clampSample(out[c]));
    });
}

void MP_MT_DaytimeBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_LightJob& j = MP_LightJobOf(task);
    const DayPixel day(j, p);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 3, x, y, s, d, [&](MP_Color) {
            int32_t out[3];
            day(s, out);
            return MP_Color{float(out[0]) * kUnit, float(out[1]) * kUnit, float(out[2]) * kUnit};
        });
    });
}

void MP_MT_YeartimeBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_LightJob& j = MP_LightJobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * j.width + x) * 3;
        mp_effectframe::BlendPixel(p, j, 2, x, y, s, d,
                                   [&](MP_Color) { return MP_Color{e[0] * kUnit, e[1] * kUnit, e[2] * kUnit}; });
    });
}

int32_t MP_calcPixelDaytime(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    Params& p = *params;
    const MP_DaytimeLight light = MP_CalcDaytimeLight(p.p[0][0]);
    MP_LightJob& j = MP_LightKernelJob;
    MP_GetWhiteValueFromTemperature(light.kelvin, &j.white[0], &j.white[1], &j.white[2]);
    if (MP_PrepareGeometryMasks(width, height, 3, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    j.dayG = light.g;
    j.dayE = MP_DaytimeExposure(MP_UI_GetAverageLuminance(float(width), float(height), src));

    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = dst;
    mp_effectframe::ReadLayerRow(p, 2, &j.method, &j.opacity);
    const TaskFuncParams tmpl = MP_LightTemplate(params);
    mp_colorunit::TablePass(MP_MT_CalcDaytimeLUTs, tmpl, std::max(1, MP_UI_GetThreadCount()));
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? MP_MT_DaytimeBlend : MP_MT_Daytime, tmpl, height, mp_colorunit::Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelYeartime(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    Params& p = *params;
    const MP_SeasonValues season = MP_CalcSeasonValues(p.p[0][0]);

    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    std::unique_ptr<uint16_t, decltype(&std::free)> temp(static_cast<uint16_t*>(std::malloc(bytes)), &std::free);
    std::unique_ptr<Params> nested(new (std::nothrow) Params(p));
    if (!temp || !nested) return MP_OUTOFMEMORY;
    // Each nested kernel prepares its own copy of the unconverted geometry.
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, p.p[2], sizeof(geometry));
    if (MP_PrepareGeometryMasks(width, height, 2, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    Params& n = *nested;
    for (int k = 0; k < 8; ++k) n.p[k][0] = season.palette[k];
    n.p[8][0] = 0.0f;
    n.p[8][1] = 100.0f;
    std::memcpy(n.p[9], geometry, sizeof(geometry));
    // A nested kernel that fails has written nothing: the temporary picture
    // would be delivered unwritten or half done.
    if (MP_calcPixelColorPalette(width, height, src, temp.get(), srcBpp, dstBpp, &n) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    n.p[0][0] = season.temperature;
    for (int i = 0; i < 6; ++i) {
        n.p[1][2 * i] = 0.2f * float(i);
        n.p[1][2 * i + 1] = 1.0f;
    }
    n.p[2][0] = 0.0f;
    n.p[2][1] = 100.0f;
    std::memcpy(n.p[3], geometry, sizeof(geometry));
    if (MP_calcPixelColorTemperature(width, height, temp.get(), temp.get(), srcBpp, dstBpp, &n) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    n.p[0][0] = 1.0f;
    n.p[1][0] = 0.0f;
    n.p[2][0] = season.highlights;
    n.p[3][0] = 0.5f;
    n.p[4][0] = 0.0f;
    n.p[4][1] = 100.0f;
    std::memcpy(n.p[5], geometry, sizeof(geometry));
    if (MP_calcPixelLightShadow(width, height, temp.get(), temp.get(), srcBpp, dstBpp, &n) != MP_SUCCESS)
        return MP_OUTOFMEMORY;

    MP_LightJob& j = MP_LightKernelJob;
    mp_effectframe::ReadLayerRow(p, 1, &j.method, &j.opacity);
    if (mp_effectframe::UseBlendWorker(params, j.method, j.opacity)) {
        j.width = width;
        j.height = height;
        j.source = src;
        j.destination = dst;
        j.effect = temp.get();
        mp_effectframe::BandPass(MP_MT_YeartimeBlend, MP_LightTemplate(params), height, mp_colorunit::Progress::Never);
    } else {
        mp_effectframe::CopyScratch(temp.get(), dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    }
    return MP_SUCCESS;
}
