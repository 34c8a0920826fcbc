#pragma once
// Grey conversion by hue weights ("Graustufenumwandlung") and the lens
// colour filter: per-pixel colour kernels of the colour kernel unit.
#include <cstdint>

struct Params;

// Rows 0..5 the weights of red, yellow, green, cyan, blue and violet (0.5
// keeps the plain mean), row 6 layer method and opacity, row 7 geometry.
// Source and destination may be the same buffer. MP_SUCCESS, or
// MP_OUTOFMEMORY when the geometry masks cannot be made (dst untouched).
int32_t MP_calcPixelGreyscale(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);

// p[0][0] filter hue 0..1 (clamped), p[1][0] strength (x 4), p[2][0] amount
// of grey, row 3 layer method and opacity, row 4 geometry. Results as above.
int32_t MP_calcPixelColorFilter(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
