#include "engine/kernels/mp_color_intensity.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kGeometryRow = 3;
constexpr int32_t kLayerRow = 2;
constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

inline int32_t tableIndex(float v)
{
    return std::clamp(int32_t(v * 65535.0f), 0, MP_LUT_SIZE - 1);
}

// Normalised source colour c (0.001..1) and the effect colour of one pixel:
// MP_LUT_C the colour power table, MP_LUT_A the weight curve of row 1.
inline void effectOf(const uint16_t* px, const Params& p, MP_Color& c, MP_Color& e)
{
    c = {float(px[0]) * kUnit * 0.999f + 0.001f, float(px[1]) * kUnit * 0.999f + 0.001f,
         float(px[2]) * kUnit * 0.999f + 0.001f};
    const float l = c.g * p.lumg + c.r * p.lumr + c.b * p.lumb;
    const float tr = MP_LUT_C[tableIndex(c.r)];
    const float tg = MP_LUT_C[tableIndex(c.g)];
    const float tb = MP_LUT_C[tableIndex(c.b)];
    const float den = tg + tr + tb;
    const float f = den > 0.0f ? (c.g + c.r + c.b) / den : 1.0f;
    const MP_Color n{std::min(tr * f, 1.0f), std::min(tg * f, 1.0f), std::min(tb * f, 1.0f)};
    const float w = MP_LUT_A[tableIndex(l)];
    e = {(1.0f - w) * c.r + w * n.r, (1.0f - w) * c.g + w * n.g, (1.0f - w) * c.b + w * n.b};
}

// (log2(1 + c))^x as (ln(1 + c))^x x q.
void powerTableWorker(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float x = job.exponent;
    const float q = job.normaliser;
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i)
        MP_LUT_C[i] = std::pow(std::log(float(i) * kUnit + 1.0f), x) * q;
}

}  // namespace

void MP_MT_ColorIntensity(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        MP_Color c, e;
        effectOf(s, p, c, e);
        d[0] = ToSample(e.r);
        d[1] = ToSample(e.g);
        d[2] = ToSample(e.b);
    });
}

void MP_MT_ColorIntensityBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    const int32_t h = job.height;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        MP_Color c, e;
        effectOf(s, p, c, e);
        const float a = MaskOpacity(p, x, y, w, h, kGeometryRow);
        const MP_Color out = a > 0.0f ? ApplyEffect(c, e, job.method, job.opacity, a) : c;
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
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

    MP_Job.exponent = x;
    MP_Job.normaliser = 1.0f / float(std::pow(std::log(2.0), double(x)));
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(powerTableWorker, tmpl, threads);
    TablePass(MP_MT_CalcSplineRow1LUT_A, tmpl, threads);

    const bool effect = IsEffect(params, method, opacity);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.source = src;
    MP_Job.destination = dst;
    RowPasses(effect ? MP_MT_ColorIntensityBlend : MP_MT_ColorIntensity, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
