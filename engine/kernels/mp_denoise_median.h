#pragma once
// Median de-noise: every sample replaced by the median of its channel over
// the 3 x 3 window, mixed with the pixel by a strength and the gradation of
// the pixel's luminance. Removes hot pixels and impulse noise, keeps edges.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] strength (share of the median), row 1 the gradation over
// luminance, row 2 layer method and opacity in percent, row 3 the geometry
// sets (prepared in place). Source and destination may be the same buffer.
// MP_SUCCESS, or MP_OUTOFMEMORY when the scratch buffer or the geometry masks
// cannot be had (destination untouched).
int32_t MP_calcPixelDeNoiseMedian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

// Row workers (word 0: columns first, end; word 1: rows): plain or with
// layer method, opacity and geometry; columns clamped or, for the panorama
// workers, wrapped around the width.
void MP_MT_calcDeNoiseMedianPlain(TaskFuncParams task);
void MP_MT_calcDeNoiseMedianEffect(TaskFuncParams task);
void MP_MT_calcDeNoiseMedianPanorama(TaskFuncParams task);
void MP_MT_calcDeNoiseMedianEffectPanorama(TaskFuncParams task);
