// Focus-stacking drivers of the four sharpness measures: single-scale maps
// and the mean of a three-level pyramid, with the rgb measure's worker.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_hdrmerge.h"
#include "engine/kernels/mp_hdrmerge_shared.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"


namespace mp_hdr {
namespace {

constexpr float kThresholdFactor[4] = {0.14f, 0.27f, 0.4f, 0.72f};
constexpr int32_t kLevels = 3;

MP_TaskFunc measureWorker(int32_t mode)
{
    switch (mode) {
    case 0: return MP_MT_calcFocusMeasureMCE;
    case 1: return MP_MT_calcFocusMeasureMSE;
    case 2: return MP_MT_calcFocusMeasureVar;
    default: return MP_MT_calcFocusMeasure;
    }
}

// One map of a ws x hs picture: measure pass, then the weight pass (which
// reads rows y - R .. y + R, so it waits for every measure row).
void runMap(int32_t mode, int32_t w, int32_t h, const uint16_t* src, uint16_t* map, float* plane, Params* params,
            const MP_FocusStackValues& v)
{
    MP_JobContext& j = MP_HDRJob;
    j.width = w;
    j.height = h;
    j.k = v.radius;
    j.g = v.gain;
    j.threshold = v.threshold;
    j.source = src;
    j.destination = map;
    j.floatPlane = plane;
    const TaskFuncParams t = jobTemplate(params);
    MP_FocusBlockSize = v.blockSize;
    runPlaneTasks(measureWorker(mode), t, h);
    runRowPasses(MP_MT_calcFocusWindowMean, t, h);
}

}  // namespace
}  // namespace mp_hdr

using namespace mp_hdr;

void MP_MT_calcFocusMeasure(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const Params& p = paramsOf(task);
    const int32_t w = j.width, h = j.height;
    const int32_t B = std::max(1, MP_FocusBlockSize);
    const int64_t wr = truncLimited(p.lumr * 16384.0f, -1048576, 1048576);
    const int64_t wg = truncLimited(p.lumg * 16384.0f, -1048576, 1048576);
    const int64_t wb = truncLimited(p.lumb * 16384.0f, -1048576, 1048576);
    auto lum = [&](const uint16_t* px) { return int32_t((px[0] * wr + px[1] * wg + px[2] * wb) >> 14); };
    const int32_t end = std::min(MP_EndRow(task), h);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* up = j.source + int64_t(std::max(y - 1, 0)) * w * 3;
        const uint16_t* row = j.source + int64_t(y) * w * 3;
        const uint16_t* down = j.source + int64_t(std::min(y + 1, h - 1)) * w * 3;
        float* P = j.floatPlane + int64_t(y) * w * 2;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t L[5] = {lum(row + 3 * x), lum(row + 3 * std::max(x - 1, 0)),
                                  lum(row + 3 * std::min(x + 1, w - 1)), lum(up + 3 * x), lum(down + 3 * x)};
            const int32_t mean = (L[0] + L[1] + L[2] + L[3] + L[4]) / 5;
            int32_t dev = 0;
            for (int32_t v : L) dev += std::abs(v - mean);
            P[2 * x] = float(dev) * kUnit / 5.0f;
        }
        for (int32_t x = 0; x <= w - B - 2; ++x) {
            float s = 0.0f;
            for (int32_t i = 0; i < B; ++i) s += P[2 * (x + i)];
            P[2 * x + 1] = s;
        }
    }
}

MP_FocusStackValues MP_CalcFocusStackValues(int32_t mode, int32_t width, int32_t height, const Params* params)
{
    MP_FocusStackValues v{};
    const float product = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    const int32_t r0 = truncLimited(product, 0, 1000000);
    const int32_t step = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    v.radius = std::clamp(r0 - r0 % step, 1, kMaxRadius);
    v.blockSize = std::max(4, truncLimited(float(v.radius) * 0.33f / MP_UI_GetKernelExponent(), 0, 1000000));
    v.gain = exposureWeight(params);
    v.threshold = params->p[3][0] * 0.5f * kThresholdFactor[std::clamp(mode, 0, 3)];
    const float megapixels = float(int64_t(width) * height) / 1000000.0f;
    if (megapixels > 1.0f) v.threshold /= powf(megapixels, 0.08f);
    return v;
}

int32_t MP_calcFocusStackFusion(int32_t mode, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                int32_t, Params* params)
{
    if (mode < 0 || mode > 3) return MP_INVALIDPARAMETER;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const MP_FocusStackValues v = MP_CalcFocusStackValues(mode, width, height, params);
    auto* plane = static_cast<float*>(MP_GetScratchBuffer(int64_t(width) * height * 16));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    runMap(mode, width, height, src, dst, plane, params, v);
    return MP_SUCCESS;
}

int32_t MP_calcFocusStackPyramidFusion(int32_t mode, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                       int32_t, int32_t, Params* params)
{
    if (mode < 0 || mode > 3) return MP_INVALIDPARAMETER;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const MP_FocusStackValues v = MP_CalcFocusStackValues(mode, width, height, params);
    const int64_t pixels = int64_t(width) * height;
    auto* plane = static_cast<float*>(MP_GetScratchBuffer(pixels * 8));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    auto* level = static_cast<uint16_t*>(std::malloc(size_t(pixels) * 8));
    auto* acc = static_cast<uint32_t*>(std::calloc(size_t(pixels), sizeof(uint32_t)));
    if (level == nullptr || acc == nullptr) {
        std::free(level);
        std::free(acc);
        return MP_OUTOFMEMORY;
    }

    const float scales[kLevels] = {1.0f, 0.5f, 0.25f};
    for (float s : scales) {
        // Tiny pictures keep every level at least one pixel wide and high.
        const int32_t ws = std::max(1, int32_t(float(width) * s));
        const int32_t hs = std::max(1, int32_t(float(height) * s));
        if (s == 1.0f) {
            runMap(mode, width, height, src, dst, plane, params, v);
        } else {
            MP_ResizeRGB48(float(ws), float(hs), float(ws), float(width), float(height), 0.0f, 0.0f, float(width),
                           float(height), src, level);
            uint16_t* small = level + int64_t(ws) * hs * 3;
            runMap(mode, ws, hs, level, small, plane, params, v);
            MP_MT_ResizeGrey16Bilinear(float(width), float(height), float(width), float(ws), float(hs), 0.0f, 0.0f,
                                       float(ws), float(hs), small, dst);
        }
        MP_JobContext& j = MP_HDRJob;
        j.width = width;
        j.height = height;
        j.source = dst;
        j.accumulator = acc;
        runPlaneTasks(MP_MT_AddWeightMap, jobTemplate(params), height);
    }
    MP_JobContext& j = MP_HDRJob;
    j.width = width;
    j.height = height;
    j.accumulator = acc;
    j.destination = dst;
    j.divisor = kLevels;
    runPlaneTasks(MP_MT_DivideWeightMap, jobTemplate(params), height);
    std::free(level);
    std::free(acc);
    return MP_SUCCESS;
}

#define MP_FOCUS_KEY(name, driver, mode)                                                                     \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)                                                                            \
    {                                                                                                       \
        return driver(mode, width, height, src, dst, srcBpp, dstBpp, params);                               \
    }

MP_FOCUS_KEY(MP_calcPixelHDRfocusstackmce, MP_calcFocusStackFusion, 0)
MP_FOCUS_KEY(MP_calcPixelHDRfocusstackmse, MP_calcFocusStackFusion, 1)
MP_FOCUS_KEY(MP_calcPixelHDRfocusstackvar, MP_calcFocusStackFusion, 2)
MP_FOCUS_KEY(MP_calcPixelHDRfocusstackrgb, MP_calcFocusStackFusion, 3)
MP_FOCUS_KEY(MP_calcPixelHDRfocusstackpyramidmce, MP_calcFocusStackPyramidFusion, 0)
MP_FOCUS_KEY(MP_calcPixelHDRfocusstackpyramidmse, MP_calcFocusStackPyramidFusion, 1)
MP_FOCUS_KEY(MP_calcPixelHDRfocusstackpyramidvar, MP_calcFocusStackPyramidFusion, 2)
MP_FOCUS_KEY(MP_calcPixelHDRfocusstackpyramidrgb, MP_calcFocusStackPyramidFusion, 3)

#undef MP_FOCUS_KEY
