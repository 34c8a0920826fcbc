#pragma once
// The Mandelbrot operator: escape-time picture of the Mandelbrot set with a
// triangle-wave palette; also renders the engine's start picture.
#include <cstdint>

struct Params;

// Rows: 0 iteration limit, 1 magnification, 2 colour offset, 3 spread,
// 4 twirl, 5 supersampling, 6 centre (x, y), 7 colour (p[7][2..4]),
// 8 layer method and opacity, 9 geometry sets. Returns 0; MP_OUTOFMEMORY
// (nothing written) when the geometry tables cannot be allocated.
int32_t MP_calcPixelMandelbrot(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                               int32_t srcBpp, int32_t dstBpp, Params* params);
