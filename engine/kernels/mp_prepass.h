#pragma once
// The RAW import pre-pass: in one visit of each pixel it smooths luminance
// noise in even areas (3 x 3 window), desaturates the shadows, applies
// white-balance gains and converts the colours with two 3 x 3 matrices.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] smoothing strength a (negative: off), p[1][0] shadow
// desaturation, p[2][0..2] white values, p[3][0..8] and p[4][0..8] the two
// matrices row by row. Columns wrap at the edges in panorama mode. Builds the
// result in the scratch buffer, so source and destination may be the same.
// MP_OUTOFMEMORY when the scratch buffer cannot be had (nothing written).
int32_t MP_calcPixelCombinedPrePass(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params);

void MP_MT_CombinedPrePass(TaskFuncParams task);
