#pragma once
// Contrast-weighted neighbourhood mean: each pixel moves toward the mean
// colour of its neighbours, each weighted by how much its luminance differs
// from the pixel's (times a spatial weight), so pixels beside an edge take on
// colour from across it while uniform areas stay. Rows: 0 radius, 1 shape
// (Gaussian share and width), 2 curve over the pixel luminance, 3 layer,
// 4 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Source and destination may be the same buffer; neither may be the scratch
// buffer (it holds the result until the final copy). 0; -1 when the plane,
// the result or the geometry masks cannot be had, the destination then
// untouched.
int32_t MP_calcPixelDoppler(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);

void MP_MT_DopplerFull(TaskFuncParams task);
void MP_MT_DopplerPlain(TaskFuncParams task);
