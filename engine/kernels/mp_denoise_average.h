#pragma once
// Average de-noise: each pixel mixed with the mean of its 3 x 3 window.
// DeNoiseAverage lowers the mean's share where neighbours differ in luminance
// from the centre (edge protection); SubDeNoiseAverage mixes in a fixed share
// of the mean, reduced by a luminance-difference term.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] edge sensitivity (exponent p + 0.005 of the difference curve), row 1
// the gradation over luminance, row 2 layer method and opacity in percent,
// row 3 the geometry sets (prepared in place). Source and destination may be
// the same buffer. MP_SUCCESS, or MP_OUTOFMEMORY when the scratch buffer or
// the geometry masks cannot be had (destination untouched).
int32_t MP_calcPixelDeNoiseAverage(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);

// p[0][0] strength s, p[1][0] the mean's share m, row 2 geometry sets (no
// layer row). Results as above.
int32_t MP_calcPixelSubDeNoiseAverage(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, Params* params);

// Row workers (word 1: rows) and the table worker of DeNoiseAverage.
void MP_MT_calcDeNoiseAverage(TaskFuncParams task);
void MP_MT_calcDeNoiseAverageEffect(TaskFuncParams task);
void MP_MT_calcDeNoiseAverageLUT(TaskFuncParams task);
void MP_MT_calcSubDeNoiseAverage(TaskFuncParams task);
void MP_MT_calcSubDeNoiseAverageEffect(TaskFuncParams task);
