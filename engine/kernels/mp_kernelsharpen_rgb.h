#pragma once
// Colour camera-shake reduction ("Verwacklungen reduzieren (Farbe)"): the
// multi-scale blind deconvolution run on each colour channel.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// CPU kernel "MP_calcPixelKernelRGBSharpen". Source and destination may be
// the same buffer. MP_SUCCESS, MP_OUTOFMEMORY, or MP_ZEROPOINTER for a
// missing buffer.
int32_t MP_calcPixelKernelRGBSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);

// Pack count of the deconvolution sweeps for n tasks per pack and a picture
// area.
int32_t MP_KernelRGBSharpenPacks(int32_t n, int64_t area);

// One channel without geometry, rows of word 1, blocks of 8 columns at 8j,
// 8(j + k), ... (word 2: j, k).
void MP_KernelRGBSharpenDeconvBlockWorker(TaskFuncParams t);
