#pragma once
// Finest-scale sharpening: each pixel's colour is multiplied by a factor
// that grows with the position of its luminance inside the luminance range
// of its 3 x 3 neighbourhood. No layer method or opacity; only the geometry
// shapes limit it. Rows: 0 strength, 1 share of the neighbourhood range,
// 2 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Source and destination may be the same buffer (the neighbourhood comes
// from a luminance plane in the scratch buffer, which neither may be).
// 0; -1 when the plane or the geometry masks cannot be had, the destination
// then untouched.
int32_t MP_calcPixelSubSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);

void MP_MT_SubSharpenFull(TaskFuncParams task);
void MP_MT_SubSharpenPlain(TaskFuncParams task);
