#pragma once
// RGB non-local-means de-noise: each channel is replaced by its non-local
// mean, mixed with the pixel by the gradation spline of its luminance. HD
// searches radii 1..10, UHD 11..20 and U2HD any radius 1..50.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// CPU kernel entries (bytes per pixel are not read: RGB48 in and out; the
// source may be the destination). MP_SUCCESS, also after an abort, or
// MP_OUTOFMEMORY with the destination untouched.
int32_t MP_calcPixelDeNoiseHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseUHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseU2HD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);

// Band workers: plain (normal layer method at full opacity, no geometry) and
// with layer method, opacity and geometry mask.
void MP_MT_NLMDeNoiseRGB(TaskFuncParams task);
void MP_MT_NLMDeNoiseRGBBlend(TaskFuncParams task);
