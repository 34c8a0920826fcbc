#pragma once
// Min-max de-noise: pulls every pixel's luminance towards the mean of its
// 3 x 3 neighbourhood, fully in even areas and not at all across edges (a
// large luminance range), with one factor on all three channels so the
// chromaticity stays.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Gains of one strength t: a = t^4, b = t^0.25, range gain g = (1 - a) x 10 + 1.
struct MP_MinMaxGains {
    float t;
    float a;
    float b;
    float g;
};
MP_MinMaxGains MP_DeNoiseMinMaxGains(float t);

// p[0][0] strength 0..1 (t = p^0.25 x 0.99), row 1 the gradation curve over
// luminance, row 2 layer method and opacity in percent, row 3 the geometry
// sets (prepared in place). The destination is written directly (never the
// engine scratch buffer, so a caller may hand that in as destination) and may
// be the source. Bytes per pixel are not read. MP_SUCCESS, or MP_OUTOFMEMORY
// when the luminance plane or the geometry masks cannot be had (destination
// untouched).
int32_t MP_calcPixelDeNoiseMinMax(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

// Row workers (word 1: rows): plain, and with geometry, layer method and
// opacity. Table worker: gradation into MP_LUT_A, ratio 0.111111 / (L + 0.001)
// into MP_LUT_C over entries [first, end).
void MP_MT_calcDeNoiseMinMax(TaskFuncParams task);
void MP_MT_calcDeNoiseMinMaxEffect(TaskFuncParams task);
void MP_MT_calcDeNoiseMinMaxLUT(TaskFuncParams task);
