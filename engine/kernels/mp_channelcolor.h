#pragma once
// Kernels on the three colour channels separately: a balance of per-channel
// power curves, pairwise channel exchange, a per-channel zoom about a centre
// (lateral chromatic aberration) and a fixed-point colour space conversion
// through two 3x3 matrices.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows 0, 1, 2 the red, green and blue balance (0.5 neutral), row 3 layer,
// row 4 geometry. MP_SUCCESS, or MP_OUTOFMEMORY (dst untouched) when the
// geometry masks cannot be made.
int32_t MP_calcPixelColorBalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
// Rows 0, 1, 2 the red-green, red-blue and green-blue exchange, row 3 layer,
// row 4 geometry; as ColorBalance.
int32_t MP_calcPixelColorExchange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
// Rows 0, 1, 2 the green, blue and red scale (0.5 neutral), row 4 the centre
// (fractions of width and height), row 5 layer, row 6 geometry. Renders into
// the scratch buffer and copies it to dst, so src may be dst. MP_OUTOFMEMORY,
// dst untouched, without scratch buffer or masks. After an abort dst stays
// as it was.
int32_t MP_calcPixelChromaticZoom(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
// Row 3 the matrix RGB to XYZ, row 4 XYZ to the target RGB (row-major, nine
// values each), applied in fixed point (x 1024) with 64-bit sums; results
// clamped to 0..65535. Always MP_SUCCESS.
int32_t MP_calcPixelColorSpaceConversion(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                         int32_t srcBpp, int32_t dstBpp, Params* params);

// The three balance exponents from the sliders (each lowered by half the
// deviation of the other two, clamped to 0..4).
void MP_ColorBalanceExponents(float pr, float pg, float pb, float e[3]);

void MP_MT_ColorBalancePlain(TaskFuncParams task);
void MP_MT_ColorBalanceFinish(TaskFuncParams task);
void MP_MT_ColorExchangePlain(TaskFuncParams task);
void MP_MT_ColorExchangeFinish(TaskFuncParams task);
void MP_MT_ChromaticZoomPlain(TaskFuncParams task);
void MP_MT_ChromaticZoomFinish(TaskFuncParams task);
void MP_MT_ColorSpaceConversion(TaskFuncParams task);
