#pragma once
// Light and shadow: highlights and shadows clipped and reshaped by two power
// curves weighted by the pixel's luminance, in grey ("Licht/Schatten
// anpassen") and in colour (log-power curves that keep the channel sum).
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] highlight clip (h = 0.5 + 0.5 p), p[1][0] shadow clip (z = 0.5 p),
// p[2][0] / p[3][0] highlight / shadow exponents (1 at 0.5), row 4 layer
// method and opacity, row 5 geometry. Source and destination may be the same
// buffer. MP_SUCCESS, or MP_OUTOFMEMORY when the pre-smoothed copy or the
// geometry masks cannot be made (destination untouched).
int32_t MP_calcPixelLightShadow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);

// p[0][0] exponent of bright pixels, p[1][0] of dark pixels, row 2 layer
// method and opacity, row 3 geometry. MP_SUCCESS, or MP_OUTOFMEMORY when the
// geometry masks cannot be made (destination untouched).
int32_t MP_calcPixelColorLightShadow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);

// Table workers (word 1: entries): curves in sample units for the plain
// worker, in 0..1 for the effect worker; the colour kernel's two curves.
void MP_MT_CalcLightShadowLUT16(TaskFuncParams task);
void MP_MT_CalcLightShadowLUT(TaskFuncParams task);
void MP_MT_CalcColorLightShadowLUT(TaskFuncParams task);

// Band workers (word 1: rows).
void MP_MT_LightShadowPlain(TaskFuncParams task);
void MP_MT_LightShadowEffect(TaskFuncParams task);
void MP_MT_ColorLightShadowPlain(TaskFuncParams task);
void MP_MT_ColorLightShadowEffect(TaskFuncParams task);
