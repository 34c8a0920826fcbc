#pragma once
// Camera-shake reduction ("Verwacklungen reduzieren"): multi-scale blind
// deconvolution of the luminance, applied to all three channels.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// CPU kernel "MP_calcPixelKernelSharpen". Source and destination may be the
// same buffer. MP_SUCCESS, MP_OUTOFMEMORY, or MP_ZEROPOINTER for a missing
// buffer.
int32_t MP_calcPixelKernelSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                  int32_t srcBpp, int32_t dstBpp, Params* params);

// Deconvolution rows first..end-1 (word 1), columns j, j + n, ... (word 2),
// skipping pixels outside the geometry mask.
void MP_KernelSharpenDeconvWorker(TaskFuncParams t);
// The same without geometry in blocks of 8 columns at 8j, 8(j + n), ...
void MP_KernelSharpenDeconvBlockWorker(TaskFuncParams t);
