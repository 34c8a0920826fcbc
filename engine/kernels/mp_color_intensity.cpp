#include "engine/kernels/mp_color_intensity.h"

#include <algorithm>
#include <cmath>

#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kGeometryRow = 3;
constexpr int32_t kLayerRow = 2;
constexpr int32_t kTableSize = 65536;
constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

// Colour power table (log2(1 + c))^x and the weight curve of row 1.
float g_powerTable[kTableSize];
float g_weightTable[kTableSize];

struct ColorIntensityJob {
    int32_t width = 0;
    int32_t height = 0;
    float exponent = 1.0f;
    float normaliser = 1.0f;
    float opacity = 1.0f;
    int32_t method = 0;
    const uint16_t* src = nullptr;
    uint16_t* dst = nullptr;
};
ColorIntensityJob g_job;

inline int32_t tableIndex(float v)
{
    return std::clamp(int32_t(v * 65535.0f), 0, kTableSize - 1);
}

inline uint16_t toSample(float v)
{
    return uint16_t(std::clamp(int32_t(v * 65535.0f), 0, 65535));
}

// Normalised source colour c (0.001..1) and the effect colour of one pixel.
inline void effectOf(const uint16_t* px, const Params& p, MP_Color& c, MP_Color& e)
{
    c = {float(px[0]) * kUnit * 0.999f + 0.001f, float(px[1]) * kUnit * 0.999f + 0.001f,
         float(px[2]) * kUnit * 0.999f + 0.001f};
    const float l = c.g * p.lumg + c.r * p.lumr + c.b * p.lumb;
    const float tr = g_powerTable[tableIndex(c.r)];
    const float tg = g_powerTable[tableIndex(c.g)];
    const float tb = g_powerTable[tableIndex(c.b)];
    const float den = tg + tr + tb;
    const float f = den > 0.0f ? (c.g + c.r + c.b) / den : 1.0f;
    const MP_Color n{std::min(tr * f, 1.0f), std::min(tg * f, 1.0f), std::min(tb * f, 1.0f)};
    const float w = g_weightTable[tableIndex(l)];
    e = {(1.0f - w) * c.r + w * n.r, (1.0f - w) * c.g + w * n.g, (1.0f - w) * c.b + w * n.b};
}

void powerTableWorker(TaskFuncParams task)
{
    const float x = g_job.exponent;
    const float q = g_job.normaliser;
    const int32_t end = std::min(MP_EndRow(task), kTableSize);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i)
        g_powerTable[i] = std::pow(std::log(float(i) * kUnit + 1.0f), x) * q;
}

void weightTableWorker(TaskFuncParams task)
{
    const Params* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const float* r = p->p[1];
    MP_calcSplineLUT(MP_FirstRow(task), MP_EndRow(task), g_weightTable, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1],
                     r[3], r[5], r[7], r[9], r[11]);
}

}  // namespace

void MP_MT_ColorIntensity(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = g_job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = g_job.src + int64_t(y) * w * 3;
        uint16_t* d = g_job.dst + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            MP_Color c, e;
            effectOf(s, p, c, e);
            d[0] = toSample(e.r);
            d[1] = toSample(e.g);
            d[2] = toSample(e.b);
        }
    }
}

void MP_MT_ColorIntensityBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = g_job.width;
    const int32_t h = g_job.height;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = g_job.src + int64_t(y) * w * 3;
        uint16_t* d = g_job.dst + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            MP_Color c, e;
            effectOf(s, p, c, e);
            float a = 1.0f;
            if (p.geometry_needed) a = MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, &p);
            MP_Color out = c;
            if (a > 0.0f) {
                out = MP_calcLayerMethodOpacity(c, e, g_job.method, g_job.opacity);
                if (a < 1.0f) out = MP_calcGeometryMethodBlend(c, out, a);
            }
            d[0] = toSample(out.r);
            d[1] = toSample(out.g);
            d[2] = toSample(out.b);
        }
    }
}

int32_t MP_calcPixelColorIntensity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const float s = params->p[0][0];
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    const float x = s < 0.5f ? s * 0.25f * 10.0f : (s - 0.375f) * 10.0f;

    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    g_job.exponent = x;
    g_job.normaliser = 1.0f / float(std::pow(std::log(2.0), double(x)));
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &g_job);
    MP_RunRangeParts(powerTableWorker, tmpl, kTableSize, threads);
    MP_RunRangeParts(weightTableWorker, tmpl, kTableSize, threads);

    const bool effect = params->geometry_needed != 0 || float(method) > 0.0f || opacity < 1.0f;
    g_job.width = width;
    g_job.height = height;
    g_job.opacity = opacity;
    g_job.method = method;
    g_job.src = src;
    g_job.dst = dst;
    MP_RunRowBands(effect ? MP_MT_ColorIntensityBlend : MP_MT_ColorIntensity, tmpl, height, 8);
    return MP_SUCCESS;
}
