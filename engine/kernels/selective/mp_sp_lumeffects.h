#pragma once
// Luminance-guided selective-painting effects: they compare a pixel's
// luminance with a luminance map the driver left in the first W x H values of
// the scratch map S and change its brightness, keeping its colour ratios.
// mode 0 = plain, any other value = adaptive (large changes damped).
#include <cstdint>

#include "engine/kernels/selective/mp_sp_record.h"

#define MP_SP_LUM_KERNEL_ARGS                                                                                      \
    const MP_SPEffectParams *rec, int32_t slot, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const int32_t *cmap, \
        const uint32_t *rmap, const uint16_t *S, int32_t mode

// Stretches the contrast of the 3 x 3 luminance neighbourhood (S unblurred).
void MP_CalcSPEffects_Sharpen(MP_SP_LUM_KERNEL_ARGS);
// Push the brightness away from / pull it toward the local mean in S.
void MP_CalcSPEffects_Details(MP_SP_LUM_KERNEL_ARGS);
void MP_CalcSPEffects_Details_Neg(MP_SP_LUM_KERNEL_ARGS);
void MP_CalcSPEffects_Beauty(MP_SP_LUM_KERNEL_ARGS);

#undef MP_SP_LUM_KERNEL_ARGS
