#pragma once
// Soft astro detail: the soft-contrast overlay at a strong, always inverted
// strength, with the effect multiplied by the pixel's own channel once more
// and mixed with the input by strength^0.75. Rows: 0 strength, 1 detail
// size, 2 layer, 3 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Reads the source and writes the destination (may be the same buffer). 0,
// or -1 with the destination untouched when the plane or the geometry masks
// cannot be had.
int32_t MP_calcPixelSoftAstroDetail(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                    int32_t srcBpp, int32_t dstBpp, Params* params);

void MP_MT_SoftAstroDetailFull(TaskFuncParams task);
void MP_MT_SoftAstroDetailPlain(TaskFuncParams task);
