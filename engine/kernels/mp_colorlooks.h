#pragma once
// Colour looks: bleach bypass (contrast curve and partial desaturation,
// mixed in by a mask curve over luminance) and the colour key looks that keep
// the colours near a key colour and turn the rest into a grey tone, or the
// reverse.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Row 0 contrast (exponent p + 1), row 1 desaturation, row 2 mask curve over
// luminance, row 3 layer, row 4 geometry.
int32_t MP_calcPixelBleachBypass(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
// Row 0 grey tone curve over luminance, row 1 key colour (p[1][2..4]), row 2
// layer, row 3 geometry.
int32_t MP_calcPixelSinCity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
int32_t MP_calcPixelInvSinCity(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
// Every entry: MP_SUCCESS, or MP_OUTOFMEMORY (dst untouched) when the
// geometry masks cannot be made.

// Contrast gains into MP_LUT_C and the mask curve of row 2 into MP_LUT_A.
void MP_MT_FillBleachBypassLUTs(TaskFuncParams task);
// Grey tone curve of row 0 into MP_LUT_C, colour boost curve into MP_LUT_A.
void MP_MT_FillColorKeyLUTs(TaskFuncParams task);
void MP_MT_BleachBypassPlain(TaskFuncParams task);
void MP_MT_BleachBypassFinish(TaskFuncParams task);
void MP_MT_SinCityPlain(TaskFuncParams task);
void MP_MT_SinCityFinish(TaskFuncParams task);
void MP_MT_InvSinCityPlain(TaskFuncParams task);
void MP_MT_InvSinCityFinish(TaskFuncParams task);
