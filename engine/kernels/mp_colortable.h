#pragma once
// Three-dimensional colour tables: N x N x N nodes of three floats (red,
// green, blue; 0..1), node (i0, i1, i2) at float index ((i2 N + i1) N + i0) x 3
// standing for the colour (i0, i1, i2) / (N - 1).
#include <cstdint>

#include "engine/mp_taskpool.h"

// Maps every RGB48 pixel of `image` in place through `table` by trilinear
// interpolation. mode 0 replaces the pixel by the table colour; mode > 0
// blends pixel and table colour with that layer method. With the log flag
// set the time taken is printed.
void MP_calcLUTtoImage(int32_t width, int32_t height, int32_t N, const float* table, int32_t mode,
                       uint16_t* image);

// Band workers (word 1: rows, word 6: the call's job record).
void MP_MT_CalcLUTtoImage(TaskFuncParams task);
void MP_MT_CalcLUTtoImageLayer(TaskFuncParams task);
