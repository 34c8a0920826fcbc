// "Tonemapping Retinex" and "Tonemapping Color Constancy": the multi-scale
// Retinex image of the whole source, blended back over the source by the
// gradation spline, the layer method and the geometry mask.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_retinex.h"
#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/kernels/mp_tonemap.h"
#include "engine/kernels/mp_tonemap_walk.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_tonemap;

namespace {

inline float third(float sum) { return sum * 0.33333f; }

// A spline above 1 or below 0 must not wrap a sample around.
inline uint16_t clampSample(float v) { return v > 0.0f ? uint16_t(int32_t(std::min(v, 65535.0f))) : 0; }

enum class Form { RGB, Luminance };

// Buffers lent by a caller that runs the operator repeatedly: nothing is
// allocated, a missing one fails the run, and the final report is left out.
struct Lent {
    bool lent = false;
    uint16_t* result = nullptr;
    uint16_t* presmooth = nullptr;
};

int32_t runRetinexOperator(Form form, int32_t w, int32_t h, uint16_t* src, uint16_t* dst, Params* params,
                           const Lent& lent = {})
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    const int32_t progressStep = g_kernelProgressStep;
    const float progressOffset = g_kernelProgressOffset, progressScale = g_kernelProgressScale;
    const auto finish = [&](int32_t result) {
        if (!lent.lent) ReportProgress(progressStep, progressOffset + progressScale);
        return result;
    };

    const int32_t quality = int32_t(params->p[0][0] * 4.0f + 1.0f);
    const float light = params->p[2][0];
    const float k = form == Form::RGB ? 1.0f + 1.5f * light : 1.25f + 2.25f * light;
    const float intensity = form == Form::RGB ? params->p[1][0] : powf(params->p[1][0], 0.8f);
    const int32_t layerType = int32_t(params->p[6][0]);
    const float layerOpacity = params->p[6][1] * 0.01f;

    if (MP_PrepareGeometryMasks(w, h, kGeometryRow, params) == MP_OUTOFMEMORY) return finish(MP_OUTOFMEMORY);

    // Three 16-bit samples per pixel are what the driver writes, so that is the size.
    const size_t bytes = size_t(w) * size_t(h) * 6;
    uint16_t* result = lent.result;
    uint16_t* presmooth = lent.presmooth;
    if (!lent.lent) {
        result = static_cast<uint16_t*>(std::malloc(bytes));
        if (form == Form::Luminance) presmooth = static_cast<uint16_t*>(std::malloc(bytes));
    }
    const auto release = [&] {
        if (lent.lent) return;
        std::free(result);
        std::free(presmooth);
    };
    if (result == nullptr || (form == Form::Luminance && presmooth == nullptr)) {
        release();
        return finish(MP_OUTOFMEMORY);
    }

    MP_JobContext& j = MP_TMJob;
    j.intensity = intensity;
    j.params = params;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &j);
    MP_RunRangeParts(MP_MT_RetinexGradationLUT, tmpl, kTableSize, threads);

    const MP_Result r =
        form == Form::RGB
            ? MP_MT_CalcMultiScaleRetinex(src, result, w, h, 3, k, quality, progressStep, progressOffset,
                                          progressScale)
            : MP_MT_CalcMultiScaleLumRetinex(src, result, w, h, 3, k, quality, progressStep, progressOffset,
                                             progressScale, params, presmooth);
    if (r != MP_SUCCESS) {
        // Nothing was written into the result: blending it would spoil the picture.
        release();
        return finish(MP_OUTOFMEMORY);
    }

    j.width = w;
    j.height = h;
    j.source = src;
    j.output = dst;
    j.retinexImage = result;
    j.layerType = layerType;
    j.layerOpacity = layerOpacity;
    j.params = params;
    const bool layered = layerType > 0 || layerOpacity < 1.0f || params->geometry_needed != 0;
    MP_RunRowBands(layered ? MP_MT_RetinexBlendLayered : MP_MT_RetinexBlend, tmpl, h, 0);
    j.retinexImage = nullptr;
    release();
    return finish(MP_SUCCESS);
}

}  // namespace

void MP_MT_RetinexGradationLUT(TaskFuncParams task)
{
    const MP_JobContext& j = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(kTableSize, MP_EndRow(task));
    const float* r = p.p[5];
    MP_calcSplineLUT(first, end, MP_TMGradationLUT, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                     r[9], r[11]);
    for (int32_t i = first; i < end; ++i) MP_TMGradationLUT[i] *= j.intensity;
}

void MP_MT_RetinexBlend(TaskFuncParams task)
{
    const MP_JobContext& j = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t w = j.width;
    for (int64_t y = MP_FirstRow(task), end = MP_EndRow(task); y < end; ++y) {
        const uint16_t* s = j.source + y * w * 3;
        const uint16_t* e = j.retinexImage + y * w * 3;
        uint16_t* d = j.output + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3, e += 3, d += 3) {
            const float S[3] = {float(s[0]), float(s[1]), float(s[2])};
            const float t = MP_TMGradationLUT[int32_t(third(S[0] + S[1] + S[2])) & 0xFFFF];
            for (int c = 0; c < 3; ++c) d[c] = clampSample(float(e[c]) * t + (1.0f - t) * S[c]);
        }
    }
}

void MP_MT_RetinexBlendLayered(TaskFuncParams task)
{
    const MP_JobContext& j = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = j.width, h = j.height;
    for (int32_t y = MP_FirstRow(task), end = MP_EndRow(task); y < end; ++y) {
        const uint16_t* s = j.source + int64_t(y) * w * 3;
        const uint16_t* e = j.retinexImage + int64_t(y) * w * 3;
        uint16_t* d = j.output + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, s += 3, e += 3, d += 3) {
            const MP_Color s0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
            float g = 1.0f;
            if (p.geometry_needed) {
                g = MP_calcGeometryMethodOpacity(x, y, w, h, kGeometryRow, &p);
                if (g <= 0.0f) {
                    d[0] = toSample(s0.r);
                    d[1] = toSample(s0.g);
                    d[2] = toSample(s0.b);
                    continue;
                }
            }
            const float t = MP_TMGradationLUT[int32_t(third(s0.r + s0.g + s0.b) * 65535.0f) & 0xFFFF];
            const MP_Color m{(1.0f - t) * s0.r + t * float(e[0]) * kUnit, (1.0f - t) * s0.g + t * float(e[1]) * kUnit,
                             (1.0f - t) * s0.b + t * float(e[2]) * kUnit};
            MP_Color c = MP_calcLayerMethodOpacity(s0, m, j.layerType, j.layerOpacity);
            c = MP_calcGeometryMethodBlend(s0, c, g);
            d[0] = toSample(c.r);
            d[1] = toSample(c.g);
            d[2] = toSample(c.b);
        }
    }
}

int32_t MP_calcRetinexTonemapping(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t, Params* params)
{
    return runRetinexOperator(Form::RGB, width, height, src, dst, params);
}

int32_t MP_calcLumRetinexTonemapping(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t, Params* params)
{
    return runRetinexOperator(Form::Luminance, width, height, src, dst, params);
}

int32_t MP_calcPixelRetinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params)
{
    return MP_calcRetinexTonemapping(width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelLumRetinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params)
{
    return MP_calcLumRetinexTonemapping(width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_IterTM_Retinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          Params* params, uint16_t* result)
{
    if (result == nullptr) return MP_OUTOFMEMORY;
    const int32_t r = runRetinexOperator(Form::RGB, width, height, src, dst, params, Lent{true, result, nullptr});
    return r == MP_SUCCESS ? 0 : -1;
}

int32_t MP_IterTM_LumRetinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params, uint16_t* result, uint16_t* presmooth)
{
    if (result == nullptr || presmooth == nullptr) return MP_OUTOFMEMORY;
    const int32_t r =
        runRetinexOperator(Form::Luminance, width, height, src, dst, params, Lent{true, result, presmooth});
    return r == MP_SUCCESS ? 0 : -1;
}
