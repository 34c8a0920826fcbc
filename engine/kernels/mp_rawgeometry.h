#pragma once
// Geometry correction of the RAW adjustment: every output pixel takes a
// bilinear sample of the source through the chain lens, vertical and
// horizontal perspective, rotation with magnification, two trapezoids, two
// one-sided stretches, aspect and shift. A position outside the source (or
// not a number) gives a black pixel.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows (sliders 0..1, 0.5 neutral): p[0][0] lens, p[1][0] vertical and
// p[2][0] horizontal perspective, p[3][0] rotation (+-20 degrees), p[4][0]
// magnification offset, p[5][0] aspect, p[6][0..1] shift, p[7][0..1] centre
// as fractions of width and height, p[8][0] automatic fit (on when its
// integer part is not 0: the smallest magnification that leaves no empty
// border), p[9][0..3] trapezoid across rows and columns, vertical and
// horizontal stretch. Source and destination may be the same buffer.
// MP_SUCCESS, or MP_OUTOFMEMORY when the scratch picture cannot be had (dst
// untouched).
int32_t MP_calcPixelRAWGeometry(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);

// Source position of output pixel (x, y) for the parameters and
// magnification z; false when the pixel is black. For tests and tools.
bool MP_RAWGeometryMapPixel(const Params* params, int32_t width, int32_t height, float z, float x, float y,
                            float* X, float* Y);
