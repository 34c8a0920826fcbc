#pragma once
// Radial streaks: every pixel averages the source along its path toward a
// centre point, brightened by a glow term and mixed in by a gradation curve
// of the pixel's luminance.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows: 0 streak length (p x 500 + 1 pixels, no preview scaling), 1 glow
// share, 2 centre position, 3 gradation curve over the luminance, 4 layer
// method and opacity, 5 geometry. The picture is built in the scratch buffer
// and copied, so source and destination may be one buffer. -1 when the
// scratch buffer cannot be had (destination untouched).
int32_t MP_calcPixelWarp(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                         int32_t dstBpp, Params* params);

// The curve of row 3 of the task's Params into MP_SharedFloatLUT, entries
// first..end-1 (the first point's x is not used).
void MP_MT_FillWarpSplineLUT(TaskFuncParams task);
