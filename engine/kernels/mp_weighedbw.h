#pragma once
// Weighed black and white points and the curves built on them: a stretch
// between a black and a white level taken from a spread slider or from the
// picture's histogram, the dynamic-luminance curves that end in that
// stretch, and a partial histogram equalisation of the luminance.
#include <cstdint>

struct Params;

// Row 0 spread s (black 0.45 s, white 1 - 0.45 s), row 1 layer method and
// opacity, row 2 geometry. Both levels are left in lummin/lummax. Source and
// destination may be the same picture. MP_OUTOFMEMORY, dst untouched, when
// the work picture, the level table or the masks cannot be had.
int32_t MP_calcPixelWeighedBW(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
// Levels from percentiles of the pooled channel histogram (share
// s^2 / 4 + 0.00005 below black, a quarter of it above white); the
// stretched picture is averaged with the unprocessed one. Rows as WeighedBW.
int32_t MP_calcPixelHalfWeighedBW(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

// Row 0 "Intensität" (0.5 neutral), row 1 "Kompression", row 2 layer,
// row 3 geometry: a gradation curve of the two sliders, then WeighedBW at
// spread 0. The double variant applies the curve twice.
int32_t MP_calcPixelDynamicLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
int32_t MP_calcPixelDoubleDynamicLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                           int32_t srcBpp, int32_t dstBpp, Params* params);
// y2..y5 of the dynamic curve at x = 0.2, 0.4, 0.6, 0.8.
void MP_DynamicLuminanceCurve(float intensity, float compression, float y[4]);

// Row 0 strength, row 1 layer, row 2 geometry: moves four curve points
// toward the cumulative luminance histogram (every third row and column)
// and runs the gradation curve with the caller's record, whose row 0 then
// holds the curve. Allocates nothing.
int32_t MP_calcPixelHistogramEqualize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, Params* params);
