#pragma once
// Variance de-noise: each pixel replaced by a window mean weighted by
// distance and by luminance difference from the centre, mixed back towards
// the pixel by the weighted mean powered luminance difference, so textured
// areas keep their detail while even areas are smoothed.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] radius (ks = p x 50 x previewscalingfactor x unit_kernel_multiplier,
// 1..500), p[1][0] smoothing exponent, row 2 the gradation over luminance,
// row 3 layer method and opacity in percent, row 4 the geometry sets
// (prepared in place). The window rows' half-widths come from params->lx
// (filled by the executor; worked out from ks when left empty). Source and
// destination may be the same buffer. MP_SUCCESS, or MP_OUTOFMEMORY when the
// luminance plane, the scratch buffer or the geometry masks cannot be had
// (destination untouched).
int32_t MP_calcPixelDeNoiseVariance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params);

// Row workers (word 1: rows): plain, and with geometry, layer method and
// opacity. Table worker: gradation of row 2 into MP_LUT_A, the signed power
// (MP_LUT_C) and range weight (MP_LUT_B) tables over entries [first, end).
void MP_MT_calcDeNoiseVariance(TaskFuncParams task);
void MP_MT_calcDeNoiseVarianceEffect(TaskFuncParams task);
void MP_MT_calcDeNoiseVarianceLUT(TaskFuncParams task);
