// The masked luminance kernels: a luminance non-local-means pass into a
// result plane, a Grey16 mask from the picture's luminance, and a
// fixed-point blend of source and result through the mask.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_detail_luminance.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/kernels/mp_nlm_core.h"
#include "engine/kernels/mp_nlm_lum.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_values.h"

namespace {

enum class MaskKind { Detail, BlockArtifacts };

constexpr int32_t kRowQuality = 1;
constexpr int32_t kRowDetail = 2;
constexpr int32_t kRowSmoothing = 3;
constexpr int32_t kRowBias = 4;
constexpr int32_t kRowInvert = 5;
constexpr int32_t kRowShow = 6;
constexpr int32_t kRowSpline = 7;
constexpr int32_t kRowLayer = 8;
constexpr int32_t kRowGeometry = 9;

inline int32_t truncOrZero(float v) { return std::fabs(v) < 1e9f ? int32_t(v) : 0; }

int32_t runMasked(MaskKind kind, bool sharpen, int32_t width, int32_t height, const uint16_t* src,
                  uint16_t* dst, int32_t srcBpp, int32_t dstBpp, Params* params)
{
    const float strength = params->p[0][0];
    const float psf = params->previewscalingfactor;
    const float rs = params->p[kRowSmoothing][0] * 50.0f * psf;
    const int32_t q = MP_NLMQualityIndex(params->p[kRowQuality][0]);
    const float detail = params->p[kRowDetail][0];
    const float biasOffset = params->p[kRowBias][0] - 0.5f;
    const float bias = MP_sign(biasOffset) *
                       std::pow(float(2.0 * std::fabs(double(biasOffset))), 2.0f);
    const int32_t invert = truncOrZero(params->p[kRowInvert][0] + 0.4f);
    const int32_t ws = truncOrZero(params->p[kRowShow][0] * 16384.0f);

    MP_NLMLumPass pass;
    pass.h = MP_NLMFilterWidth(MP_NLM_LUM_FILTER_CONSTANT, strength, psf);
    pass.K = MP_NLMKernelRadiusHD(q);
    pass.L = MP_NLMSearchRadiusHD(q);
    pass.splineRow = kRowSpline;
    pass.layertype = truncOrZero(params->p[kRowLayer][0]);
    pass.layeropa = params->p[kRowLayer][1] * 0.01f;
    pass.sharpen = sharpen;
    pass.tableTask = sharpen ? MP_MT_CalcNLMExpLUTRow7 : nullptr;

    const int64_t pixels = int64_t(width) * int64_t(height);
    uint8_t* scratch = nullptr;
    uint16_t* result = nullptr;
    uint16_t* ownResult = nullptr;
    if (kind == MaskKind::Detail) {
        scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(pixels * 22));
        if (!scratch) return MP_OUTOFMEMORY;
        result = reinterpret_cast<uint16_t*>(scratch + pixels * 16);
    } else {
        scratch = static_cast<uint8_t*>(MP_GetScratchBuffer(pixels * 16));
        ownResult = static_cast<uint16_t*>(std::malloc(size_t(pixels) * 6));
        if (!scratch || !ownResult) {
            std::free(ownResult);
            return MP_OUTOFMEMORY;
        }
        result = ownResult;
    }

    if (MP_PrepareGeometryMasks(width, height, kRowGeometry, params) == MP_OUTOFMEMORY) {
        std::free(ownResult);
        return MP_OUTOFMEMORY;
    }
    const int32_t passResult =
        MP_NLMLumRunPass(width, height, src, result, reinterpret_cast<float*>(scratch), params, pass);
    if (passResult != MP_SUCCESS) {
        std::free(ownResult);
        return passResult;
    }

    // The planes reuse the work image's space: the pass is done with it.
    uint16_t* lumPlane = reinterpret_cast<uint16_t*>(scratch);
    uint16_t* mask = reinterpret_cast<uint16_t*>(scratch + pixels * 2);
    uint16_t* smoothWork = reinterpret_cast<uint16_t*>(scratch + pixels * 4);

    uint16_t* preSmoothed = nullptr;
    if (MP_UI_GetPreSmoothFlags() > 0) {
        preSmoothed = static_cast<uint16_t*>(std::malloc(size_t(pixels) * 6));
        if (preSmoothed && MP_UI_GetPreSmoothFlags() > 0)
            MP_MT_PreSmoothSource(strength, src, preSmoothed, width, height, srcBpp, dstBpp);
    }

    NLMJob& job = g_NLMJob;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t T = MP_BandsPerThread * threads;

    job.width = width;
    job.src = src;
    job.lumPlane = lumPlane;
    job.preSmoothed = preSmoothed;
    MP_DetailLuminanceJob lumJob{width, height, src, lumPlane, preSmoothed};
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &lumJob);
    MP_NLMRunBands(MP_MT_CalcDetailLuminance16, tmpl, height, T);

    if (kind == MaskKind::Detail) {
        MP_MT_CalcDetailMask16(detail, bias, 1.0f, 1, T, width, height, lumPlane, mask, params);
        if (rs >= 0.001f) {
            MP_MT_NormalizeMask16(mask, width, height, params);
            MP_SmoothMask16Ex(mask, width, height, rs, smoothWork);
        }
        MP_MT_NormalizeMask16(mask, width, height, params);
    } else {
        MP_CalcBlockArtifactMask(detail, bias, 1.0f, T, width, height, lumPlane, mask, params);
        if (rs >= 0.001f) {
            MP_SmoothMask16Ex(mask, width, height, rs, smoothWork);
            MP_MT_NormalizeMask16(mask, width, height, params);
        }
    }
    MP_MT_InvertMask16(mask, width, height, invert, params);

    job.width = width;
    job.height = height;
    job.src = src;
    job.dst = dst;
    job.result = result;
    job.mask = mask;
    job.maskGain = kind == MaskKind::Detail ? 1.0f + 0.75f * strength : 1.0f;
    MP_SetPtr(tmpl, 6, &job);
    MP_RunRowBands(MP_MaskBlend16Worker, tmpl, height, 0);

    if (ws > 2) {
        job.showWeight = ws;
        job.dst = dst;
        job.lumPlane = lumPlane;
        job.mask = mask;
        MP_MaskWeightedJob show{width, height, ws, kRowGeometry, dst, lumPlane, mask, g_SplineLUT};
        MP_SetPtr(tmpl, 6, &show);
        MP_NLMRunBands(MP_MT_ApplyMaskWeighted, tmpl, height, T);
    }

    std::free(preSmoothed);
    std::free(ownResult);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelMaskDeNoiseLumHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return runMasked(MaskKind::Detail, false, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelMaskDeNoiseArtifactsLumHD(int32_t width, int32_t height, uint16_t* src,
                                              uint16_t* dst, int32_t srcBpp, int32_t dstBpp,
                                              Params* params)
{
    return runMasked(MaskKind::BlockArtifacts, false, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelMaskHDLumSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return runMasked(MaskKind::Detail, true, width, height, src, dst, srcBpp, dstBpp, params);
}
