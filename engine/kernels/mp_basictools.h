#pragma once
// Brightness, contrast and gamma ("Helligkeit Kontrast Gamma"), each
// weighted per pixel by the "Maskierung" curve over the pixel's luminance.
// Rows: 0 brightness, 1 contrast, 2 gamma, 3 curve, 4 layer, 5 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Source and destination may be the same buffer. 0, or -1 with the
// destination untouched when the geometry masks cannot be had.
int32_t MP_calcPixelBasicTools(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);

void MP_MT_BasicToolsFull(TaskFuncParams task);
void MP_MT_BasicToolsPlain(TaskFuncParams task);
