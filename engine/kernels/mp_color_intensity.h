#pragma once
// Colour intensity ("Farbleuchtkraft"): raises or lowers the colourfulness of
// an RGB48 picture while keeping each pixel's channel sum, weighted by a
// gradation curve over the pixel's luminance.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] strength (0.5 leaves the colours as they are, 0 makes them grey),
// row 1 the weight curve over luminance, row 2 layer method and opacity in
// percent, row 3 the geometry sets (prepared in place). Bytes per pixel are
// not read; source and destination may be the same buffer. MP_SUCCESS (an
// abort leaves the destination partly written), or MP_OUTOFMEMORY when the
// geometry masks cannot be made (destination untouched).
int32_t MP_calcPixelColorIntensity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);

// Band workers (word 1: rows): plain, and with layer method, opacity and
// geometry mask.
void MP_MT_ColorIntensity(TaskFuncParams task);
void MP_MT_ColorIntensityBlend(TaskFuncParams task);
