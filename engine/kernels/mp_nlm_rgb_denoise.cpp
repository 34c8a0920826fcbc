#include "engine/kernels/mp_nlm_rgb_denoise.h"

#include "engine/kernels/mp_nlm_core.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

void MP_MT_NLMDeNoiseRGB(TaskFuncParams task) { MP_NLMRowsRGB(task, MP_NLMEffect::DeNoise, false); }
void MP_MT_NLMDeNoiseRGBBlend(TaskFuncParams task) { MP_NLMRowsRGB(task, MP_NLMEffect::DeNoise, true); }

namespace {

enum class Variant { HD, UHD, U2HD };

int32_t runDeNoise(Variant variant, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                   Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    const int32_t threads = MP_UI_GetThreadCount();
    const float quality = params->p[MP_NLM_ROW_QUALITY][0];
    const int32_t q = MP_NLMQualityIndex(quality);

    MP_NLMRGBSetup setup{};
    switch (variant) {
    case Variant::HD:
        setup.K = MP_NLMKernelRadiusHD(q);
        setup.L = MP_NLMSearchRadiusHD(q);
        setup.rowsPerSlice = threads * 16;
        setup.progressKey = q;
        break;
    case Variant::UHD:
        setup.K = MP_NLMKernelRadiusUHD(q);
        setup.L = MP_NLMSearchRadiusUHD(q);
        setup.rowsPerSlice = (threads * 64) / 6;
        setup.progressKey = q;
        break;
    case Variant::U2HD:
        setup.K = 2;
        setup.L = MP_NLMSearchRadiusU2HD(quality);
        setup.rowsPerSlice = threads * 8;
        setup.progressKey = setup.L;
        break;
    }
    setup.h = MP_NLMFilterWidth(MP_NLM_RGB_FILTER_CONSTANT, params->p[MP_NLM_ROW_STRENGTH][0],
                                params->previewscalingfactor);
    setup.plainWorker = MP_MT_NLMDeNoiseRGB;
    setup.blendWorker = MP_MT_NLMDeNoiseRGBBlend;
    return MP_NLMRunRGB(width, height, src, dst, params, setup);
}

}  // namespace

int32_t MP_calcPixelDeNoiseHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    return runDeNoise(Variant::HD, width, height, src, dst, params);
}

int32_t MP_calcPixelDeNoiseUHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    return runDeNoise(Variant::UHD, width, height, src, dst, params);
}

int32_t MP_calcPixelDeNoiseU2HD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    return runDeNoise(Variant::U2HD, width, height, src, dst, params);
}
