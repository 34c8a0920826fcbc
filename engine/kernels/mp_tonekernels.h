#pragma once
// Per-pixel tone kernels: negative, sepia toning by a strength curve over
// luminance, per-channel gamma through three power tables, and per-channel
// gamma with a normalised S-curve.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Row 0 layer method and opacity, row 1 geometry sets.
int32_t MP_calcPixelNegative(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
// Row 0 toning strength curve over luminance, row 1 toning colour
// (p[1][2..4]), row 2 layer, row 3 geometry.
int32_t MP_calcPixelSepia(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params);
// Rows 0, 1, 2 gamma of red, green, blue (0.5 neutral), row 3 layer, row 4
// geometry.
int32_t MP_calcPixelGammaColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
// Rows 0, 2, 4 gamma, rows 1, 3, 5 S-curve steepness of red, green, blue;
// row 6 layer, row 7 geometry.
int32_t MP_calcPixelSigmoidColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
// Every entry: MP_SUCCESS, or MP_OUTOFMEMORY (dst untouched) when the
// geometry masks cannot be made.

// Sepia strength curve of row 0 into MP_LUT_C over entries [first, end).
void MP_MT_FillSepiaSplineLUT(TaskFuncParams task);
void MP_MT_NegativePlain(TaskFuncParams task);
void MP_MT_NegativeFinish(TaskFuncParams task);
void MP_MT_SepiaPlain(TaskFuncParams task);
void MP_MT_SepiaFinish(TaskFuncParams task);
void MP_MT_GammaColorPlain(TaskFuncParams task);
void MP_MT_GammaColorFinish(TaskFuncParams task);
void MP_MT_SigmoidColorPlain(TaskFuncParams task);
void MP_MT_SigmoidColorFinish(TaskFuncParams task);
