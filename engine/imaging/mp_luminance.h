#pragma once
// Weighted luminance of an RGB48 picture (rows packed) under the engine's
// luminance weights. Width and height are used truncated.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Fast average for the user interface: every fourth pixel of every fourth
// row, 8-bit weights. 0..1; 0 for a missing or empty picture.
float MP_UI_GetAverageLuminance(float width, float height, const uint16_t* picture);
// Average over every pixel, 0..1.
float MP_GetAverageLuminanceExact(float width, float height, const uint16_t* picture);
float MP_MT_GetAverageLuminance(float width, float height, const uint16_t* picture);
// Smallest and largest luminance on the 0..1 scale (14-bit weights); either
// output may be null. An empty or missing picture gives about 2.0 and 0.
void MP_GetLuminanceMinMax(float width, float height, const uint16_t* picture, float* minimum, float* maximum);
void MP_MT_GetLuminanceMinMax(float width, float height, const uint16_t* picture, float* minimum,
                              float* maximum);

// Row workers of the threaded forms.
void MP_GetAverageLuminanceRows(TaskFuncParams t);
void MP_GetLuminanceMinMaxRows(TaskFuncParams t);
