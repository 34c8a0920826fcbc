#pragma once
// Luminance-range sharpening: each pixel's luminance is stretched within the
// range of its 3 x 3 neighbourhood (bottom of the range darker, top brighter)
// and its colour scaled by the same factor, so hue and saturation stay.
// Rows: 0 strength, 1 curve over the pixel luminance, 2 layer, 3 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Source and destination may be the same buffer (the neighbourhood comes
// from a luminance plane in the scratch buffer, which neither may be).
// 0; -1 when the plane or the geometry masks cannot be had, the destination
// then untouched.
int32_t MP_calcPixelSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);

void MP_MT_SharpenFull(TaskFuncParams task);
void MP_MT_SharpenPlain(TaskFuncParams task);
