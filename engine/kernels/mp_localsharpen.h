#pragma once
// Local kernel sharpen: an edge-aware unsharp mask whose blur is a
// patch-weighted mean of the neighbours, computed per 2 x 2 block.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Largest radius of the per-task weight table (21 x 21 offsets).
constexpr int32_t MP_LOCALSHARPEN_MAX_RADIUS = 10;

// CPU kernel "MP_calcPixelLocalKernelSharpen", finishing with the layer,
// opacity and geometry blend. MP_SUCCESS, or MP_OUTOFMEMORY for a missing
// buffer or scratch buffer.
int32_t MP_calcPixelLocalKernelSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                       int32_t srcBpp, int32_t dstBpp, Params* params);
// The super-resolution pass, finishing with a mix through the detail mask of
// the unprocessed luminance.
int32_t MP_SR_calcLocalKernelSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);

// Size z of p[0][0] and the preview scale, and the number of sweeps over a
// picture of `height` rows for that size.
float MP_LocalKernelSharpenSize(const Params* params);
int32_t MP_LocalKernelSharpenSweeps(float z, int32_t height);

// Tile worker: columns x0..x1-1 in word 0 (low and high 32 bits), rows
// y0..y1-1 in word 1; x0 and y0 even.
void MP_LocalKernelSharpenWorker(TaskFuncParams t);
// Midtone-weighted mix of the result with the unprocessed picture through the
// detail plane (rows of word 1).
void MP_DeblurMidtoneMixWorker(TaskFuncParams t);
