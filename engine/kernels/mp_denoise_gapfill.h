#pragma once
// Gap-fill de-noise: pixels whose luminance departs from their 3 x 3 window
// by more than a noise floor but less than a ceiling get a blend of the
// window's median and mean; iterated N times with the ceiling and the mean's
// share falling linearly, then blended with the source.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] ceiling (0..1 of full scale), p[1][0] iterations (N = trunc(p x 9 +
// 0.1) + 1), p[2][0] share of the mean, row 3 the gradation over luminance,
// row 4 layer method and opacity in percent, row 5 the geometry sets
// (prepared in place; they also limit the iterations to the shape). Source
// and destination may be the same buffer. MP_SUCCESS, or MP_OUTOFMEMORY when
// a buffer or the geometry masks cannot be had (destination untouched).
int32_t MP_calcPixelDeNoiseGapfill(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);

// Iteration row workers (word 1: rows): clamped or wrapped columns, for every
// pixel or only those inside the geometry sets; the final blend worker.
void MP_MT_calcDeNoiseGapfill(TaskFuncParams task);
void MP_MT_calcDeNoiseGapfillPanorama(TaskFuncParams task);
void MP_MT_calcDeNoiseGapfillGeometry(TaskFuncParams task);
void MP_MT_calcDeNoiseGapfillGeometryPanorama(TaskFuncParams task);
void MP_MT_calcDeNoiseGapfillBlend(TaskFuncParams task);
