#pragma once
// Structure-following unsharp mask: the neighbourhood average is taken along
// and across the gradient of a strongly blurred luminance plane.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// CPU kernel "MP_calcPixelGradientSharpen". Source and destination may be the
// same buffer. MP_SUCCESS, MP_OUTOFMEMORY, or MP_ZEROPOINTER for a missing
// buffer.
int32_t MP_calcPixelGradientSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                    int32_t srcBpp, int32_t dstBpp, Params* params);

// Rows first..end-1 (word 1): the step with the layer, opacity and geometry
// blend, and the step alone.
void MP_GradientSharpenBlendWorker(TaskFuncParams t);
void MP_GradientSharpenWorker(TaskFuncParams t);
