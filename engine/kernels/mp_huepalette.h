#pragma once
// Saturation by hue: eight reference hues, each with a strength, raise or
// lower the saturation of the colours near them; the spectrum variant also
// moves the brightness against the saturation.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows 0..7 the strengths of red, orange, yellow, green, cyan, blue, magenta
// and pink (0.5 neutral), row 8 layer, row 9 geometry. MP_SUCCESS, or
// MP_OUTOFMEMORY (dst untouched) when the geometry masks cannot be made.
int32_t MP_calcPixelColorPalette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
int32_t MP_calcPixelColorSpectrum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

void MP_MT_ColorPalettePlain(TaskFuncParams task);
void MP_MT_ColorPaletteFinish(TaskFuncParams task);
void MP_MT_ColorSpectrumPlain(TaskFuncParams task);
void MP_MT_ColorSpectrumFinish(TaskFuncParams task);
