#pragma once
// Colour vibrance ("Farbdynamik" and its smart form) and red-cast removal:
// per-pixel colour kernels of the colour kernel unit.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] strength (0.5 shown as 0 %), row 1 the "Maskierung" curve over
// luminance, row 2 layer method and opacity in percent, row 3 geometry sets.
// Source and destination may be the same buffer. MP_SUCCESS, or
// MP_OUTOFMEMORY when the geometry masks cannot be made (dst untouched).
int32_t MP_calcPixelColorVibrance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
// As above; the weight is further scaled by the saturation (below 0.5) or its
// complement (from 0.5 on).
int32_t MP_calcPixelSmartColorVibrance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                       int32_t dstBpp, Params* params);

// Table task: power curve into MP_LUT_C and the row-1 mask into MP_LUT_A
// over the task's index range.
void MP_MT_CalcVibranceLUT(TaskFuncParams task);

// p[0][0] strength s (threshold ratio (1 - s) x 5), row 1 layer method and
// opacity, row 2 geometry sets. Same results as the vibrance kernels.
int32_t MP_calcPixelRedEyes(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
