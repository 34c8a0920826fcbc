#include "engine/kernels/mp_nlm_rgb_sharpen.h"

#include "engine/kernels/mp_nlm_core.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

void MP_MT_NLMSharpenRGB(TaskFuncParams task) { MP_NLMRowsRGB(task, MP_NLMEffect::Sharpen, false); }
void MP_MT_NLMSharpenRGBBlend(TaskFuncParams task) { MP_NLMRowsRGB(task, MP_NLMEffect::Sharpen, true); }

int32_t MP_calcPixelHDSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    const int32_t q = MP_NLMQualityIndex(params->p[MP_NLM_ROW_QUALITY][0]);
    MP_NLMRGBSetup setup{};
    setup.K = MP_NLMKernelRadiusHD(q);
    setup.L = MP_NLMSearchRadiusHD(q);
    setup.h = MP_NLMFilterWidth(MP_NLM_RGB_FILTER_CONSTANT, params->p[MP_NLM_ROW_STRENGTH][0],
                                params->previewscalingfactor);
    setup.rowsPerSlice = MP_UI_GetThreadCount() * 16;
    setup.progressKey = q;
    setup.plainWorker = MP_MT_NLMSharpenRGB;
    setup.blendWorker = MP_MT_NLMSharpenRGBBlend;
    return MP_NLMRunRGB(width, height, src, dst, params, setup);
}
