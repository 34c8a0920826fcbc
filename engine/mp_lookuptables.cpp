#include "engine/mp_lookuptables.h"

float MP_ExpLUT[65536];
float (&MP_ExpTable)[65536] = MP_ExpLUT;
float MP_SqrtLUT[65536];
float (&MP_SqrtTable16)[65536] = MP_SqrtLUT;
float MP_FourthRootLUT[65536];
float MP_Log2Table[65536];
float MP_InvSqrtLUT[MP_INVSQRT_ENTRIES];
float g_EdgePowLUT[MP_EDGEPOW_ENTRIES];
int16_t MP_MWClampTable[131072];
uint16_t MP_ColorWheelTable[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
uint16_t MP_StartPicture[MP_STARTPICTURE_SIZE * MP_STARTPICTURE_SIZE * 3];

int32_t MP_DEBLUR_MAX_RADIUS = 50;
int32_t MP_DEBLUR_STEP_DIVISOR = 93;
int32_t MP_StencilMatchSamples = 5;
float MP_StencilMatchInner = 0.75f;
float MP_StencilMatchOuter = 1.0f;
float MP_StencilMatchDensity = 0.25f;
int32_t MP_AlignDetailRefine = 1;
int32_t MP_WeightMapBrushMode = 0;

namespace {

struct IterativeTonemappingDefaults {
    int32_t iterations = 4;
    float smoothing = 3.0f;
    float rampExponent = 1.0f;
    float strengths[10] = {};
};
const IterativeTonemappingDefaults g_iterTM{};

}  // namespace

void MP_GetIterativeTonemappingDefaults(int32_t* iterations, float* smoothing, float* rampExponent,
                                        float* detail, float* localContrast, float* gradation,
                                        float* lightShadow, float* shadow, float* light,
                                        float* shadowBalance, float* lightBalance, float* aura,
                                        float* vibrance)
{
    if (iterations) *iterations = g_iterTM.iterations;
    if (smoothing) *smoothing = g_iterTM.smoothing;
    if (rampExponent) *rampExponent = g_iterTM.rampExponent;
    float* targets[10] = {detail, localContrast, gradation, lightShadow, shadow,
                          light,  shadowBalance, lightBalance, aura,    vibrance};
    for (int i = 0; i < 10; ++i)
        if (targets[i]) *targets[i] = g_iterTM.strengths[i];
}
