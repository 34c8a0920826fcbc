#pragma once
// RGB HD sharpen: every pixel is pushed away from its non-local mean
// (effect 2 x c0 - nlm), mixed with the pixel by the gradation spline of its
// luminance.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// CPU kernel entry (bytes per pixel are not read: RGB48 in and out; the
// source may be the destination). MP_SUCCESS, also after an abort, or
// MP_OUTOFMEMORY with the destination untouched.
int32_t MP_calcPixelHDSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);

// Band workers: plain (clamps to 0..1) and with layer method, opacity and
// geometry mask.
void MP_MT_NLMSharpenRGB(TaskFuncParams task);
void MP_MT_NLMSharpenRGBBlend(TaskFuncParams task);
