#pragma once
// Helpers shared by the operator chain's source files.
#include <cstdint>

#include "engine/mp_params.h"

struct SPPOperator;

// trunc(value) limited to lo..hi; NaN gives lo. Never casts an out-of-range float.
int32_t PP_TruncToInt(float value, int32_t lo, int32_t hi);
// A dispatcher key or one of the three-dimensional effect names.
bool PP_IsKnownKernel(const char* name);
// Parameters 0..10 of the operator into the rows of p (the record's other rows untouched).
void PP_CopyParameters(const SPPOperator& op, Params* params);
// All bytes 0, then the preview scaling factor, luminance weights, kernel
// exponent and loopstep.
void PP_InitParams(Params* params, int32_t fullWidth, int32_t fullHeight, int32_t width, int32_t height);
// Hands a kernel to the installed executor (6 bytes per pixel in and out) and
// logs a failure.
int32_t PP_ExecuteKernel(const char* name, uint32_t width, uint32_t height, uint16_t* source,
                         uint16_t* destination, Params* params, int32_t progressStep, float progressOffset,
                         float progressScale, bool uploadSource, bool readBack);
