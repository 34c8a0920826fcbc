#pragma once
// Iterative de-noise: the variance de-noise as a pre-pass, then N min-max
// smoothing steps of falling strength, blended with the source at the end.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] the pre-pass radius, p[1][0] steps (N = trunc(p x 9 + 1), 1..10),
// p[2][0] strength (the pre-pass exponent; step k has 0.99 p (N - k) / N),
// row 3 the gradation of pre-pass and steps, row 4 layer method and opacity
// in percent, row 5 the geometry sets of the final blend (prepared in place;
// the rest of the record is left as it was). Progress: the pre-pass over the
// first half of the span, the steps in N equal parts of the second. Source and
// destination may be the same buffer. MP_SUCCESS, or MP_OUTOFMEMORY when
// memory or the geometry masks cannot be had (destination untouched).
int32_t MP_calcPixelDeNoiseIterative(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);

// Row workers (word 1: rows): one smoothing step from the job's source into
// its destination; the final blend of the source with the job's own buffer.
void MP_MT_calcDeNoiseIterativeStep(TaskFuncParams task);
void MP_MT_calcDeNoiseIterativeBlend(TaskFuncParams task);
