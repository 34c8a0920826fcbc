#pragma once
// Bilateral window kernels of the colour kernel unit: local white balance
// and the three edge enhancement kernels. Each visits a sparse disc of the
// luminance plane (radius p[0][0] x 500 x previewscalingfactor x
// unit_kernel_multiplier, limited to 500; rows from Params::lx, which the
// kernel executor fills), weighting neighbours by distance and luminance
// closeness. Source and destination may be the same buffer.
// Results: MP_SUCCESS, or MP_OUTOFMEMORY when a buffer or the geometry masks
// cannot be had (dst untouched).
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] window size, p[1][0] strength (x 0.45), row 2 layer method and
// opacity, row 3 geometry sets. Lifts the channels the surroundings lack.
int32_t MP_calcPixelLocalWhitebalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, Params* params);

// p[0][0] radius, p[1][0] detail, p[2][0] micro detail, row 3 gradation
// curve over luminance, row 4 layer method and opacity, row 5 geometry.
int32_t MP_calcPixelEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
// p[0][0] radius, p[1][0] exponent (1 - 0.5 p), p[2][0] micro contrast,
// p[3][2..4] reference colour (only pixels of about its direction change),
// row 4 layer method and opacity, row 5 geometry.
int32_t MP_calcPixelColorEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
// p[0][0] radius, p[1][0] exponent (0.5 - 0.5 p + 0.001), row 2 layer method
// and opacity, row 3 geometry. Enhances the differences to the bilateral
// mean luminance.
int32_t MP_calcPixelArtworkEnhance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
