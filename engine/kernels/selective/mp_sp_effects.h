#pragma once
// Selective-painting point effects: each kernel applies its rule to the
// pixels of the work window of `result` through the mask of its slot, in
// 3 x thread count row bands. Weights: Q14 w = (m x s16) >> 16 or float
// a = ((m x s16') >> 14) / 65535 with s16 = trunc(strength x 16384).
#include <cstdint>

#include "engine/kernels/selective/mp_sp_record.h"

#define MP_SP_KERNEL_ARGS                                                                                        \
    const MP_SPEffectParams *rec, int32_t slot, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const int32_t *cmap, \
        const uint32_t *rmap

void MP_CalcSPEffects_OriginalBlend(MP_SP_KERNEL_ARGS);
void MP_CalcSPEffects_EffectBlend(MP_SP_KERNEL_ARGS);
void MP_CalcSPEffects_Blur(MP_SP_KERNEL_ARGS, const uint16_t* S);
void MP_CalcSPEffects_Redeyes(MP_SP_KERNEL_ARGS);
void MP_CalcSPEffects_ColorShift(MP_SP_KERNEL_ARGS);
void MP_CalcSPEffects_Expose(MP_SP_KERNEL_ARGS, int32_t mode);
void MP_CalcSPEffects_Expose_Neg(MP_SP_KERNEL_ARGS, int32_t mode);
void MP_CalcSPEffects_ColorIntensity(MP_SP_KERNEL_ARGS, int32_t mode);
void MP_CalcSPEffects_ColorIntensity_Neg(MP_SP_KERNEL_ARGS, int32_t mode);
void MP_CalcSPEffects_Contrast(MP_SP_KERNEL_ARGS, int32_t mode);
void MP_CalcSPEffects_Contrast_Neg(MP_SP_KERNEL_ARGS, int32_t mode);

#undef MP_SP_KERNEL_ARGS
