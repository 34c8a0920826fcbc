#pragma once
// Colour moves of single pixels: warmer or cooler by three channel power
// curves, toward white, toward a colour at the pixel's luminance, and back
// toward the picture as it entered the operator chain.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Channel exponents (red, green, blue) for temperature value p; the default
// 0.35385185 is neutral, each exponent clamped to 0..4.
void MP_ColorTemperatureExponents(float p, float e[3]);

// Every entry: row 1 mask curve over luminance (colour for ColorMix), row 2
// layer method and opacity, row 3 geometry. MP_SUCCESS, or MP_OUTOFMEMORY
// when the geometry masks cannot be made (destination untouched).
// p[0][0] temperature value.
int32_t MP_calcPixelColorTemperature(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
// p[0][0] tint amount toward white.
int32_t MP_calcPixelColorTint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
// p[0][0] mix amount, p[1][2..4] the colour (black means neutral grey).
int32_t MP_calcPixelColorMix(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
// Source: the original picture; destination: the current picture, changed
// in place. p[0][0] 0.5 keeps it, 1 restores the original, 0 doubles the
// change.
int32_t MP_calcPixelOriginalBlend(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

void MP_MT_ColorTemperaturePlain(TaskFuncParams task);
void MP_MT_ColorTemperatureEffect(TaskFuncParams task);
void MP_MT_ColorTintPlain(TaskFuncParams task);
void MP_MT_ColorTintEffect(TaskFuncParams task);
void MP_MT_ColorMixPlain(TaskFuncParams task);
void MP_MT_ColorMixEffect(TaskFuncParams task);
void MP_MT_OriginalBlendPlain(TaskFuncParams task);
void MP_MT_OriginalBlendEffect(TaskFuncParams task);
