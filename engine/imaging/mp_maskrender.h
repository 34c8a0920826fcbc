#pragma once
// Mask display in a chosen tint, and the Grey16 row workers that the mask
// kernels hand to the task pool.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Writes table[mask >> 8] for the window [x0, x1) x [y0, y1) of the mask into
// the output (row length outputWidth, row 0 = mask row y0). The table maps a
// grey level through powf(i / 255, exponent) and tints it with (red, green,
// blue) 0..255; alpha mode 0 gives opaque pixels, otherwise alpha is the grey
// value. The window is clipped to the mask and to the output.
void MP_MT_RenderMaskTintARGB32(int32_t maskWidth, int32_t maskHeight, int32_t x0, int32_t y0, int32_t x1,
                                int32_t y1, int32_t outputWidth, int32_t outputHeight, const uint16_t* mask,
                                uint32_t* output, int32_t alphaMode, float exponent, int32_t red, int32_t green,
                                int32_t blue);

// Job record of the Grey16 row workers, handed to each task in word 6; the
// driver owns it. The neighbourhood workers read `source` and write
// `destination`, which must be different planes; the combination workers
// change `destination` in place.
struct MP_Grey16Job {
    int32_t width;
    int32_t height;
    const uint16_t* source;
    uint16_t* destination;
};

// Row workers (rows first..end-1 in word 1, an MP_Grey16Job in word 6):
// darker-neighbour weighted mean, 3 x 3 median (both with neighbours limited
// to the plane), and destination = |source - destination|, min, max, source.
void MP_ErodeSmoothGrey16Worker(TaskFuncParams params);
void MP_Median3x3Grey16Worker(TaskFuncParams params);
void MP_AbsDiffGrey16Worker(TaskFuncParams params);
void MP_MinGrey16Worker(TaskFuncParams params);
void MP_MaxGrey16Worker(TaskFuncParams params);
void MP_CopyGrey16Worker(TaskFuncParams params);
