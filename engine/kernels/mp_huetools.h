#pragma once
// Colour tools in the degree HSV model: whole-image hue/saturation/value
// shift under a luminance curve, the same change limited to colours near a
// reference, per-sector hue turns and exposures, and the percentile black,
// mid and white point mapping of the luminance.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Every entry returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination
// untouched when the geometry masks cannot be made.

// Rows: 0 hue, 1 saturation, 2 value, 3 luminance curve, 4 layer, 5 geometry.
int32_t MP_calcPixelHSL(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                        int32_t dstBpp, Params* params);
// Rows: 0 hue, 1 saturation, 2 value, 3 tolerance, 4 reference colour in
// words 2..4, 5 layer, 6 geometry.
int32_t MP_calcPixelAdjustHSL(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
// Rows 0..5: red, yellow, green, cyan, blue, magenta (0.5 neutral); 6 layer,
// 7 geometry.
int32_t MP_calcPixelHueShift(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
int32_t MP_calcPixelHueExpose(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
// Rows: 0 black share, 1 mid share, 2 white share, 3 layer, 4 geometry.
int32_t MP_calcPixelpercentbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);

// The three points the percentile kernel finds (level / 65536).
struct MP_PercentPoints {
    float black;
    float mid;
    float white;
};
MP_PercentPoints MP_calcPercentPoints(int32_t width, int32_t height, const uint16_t* src, const Params& params);

// Tables of the hue shift, entries first..end-1 for x = i / 65535:
// MP_SharedFloatLUT x^0.1, MP_SplineLUT x^0.6, MP_SharedFloatLUT3 x^0.8,
// MP_SharedFloatLUT2 sqrt(x).
void MP_MT_FillHueShiftLUTs(TaskFuncParams task);

// Row workers (word 6: the running kernel's job). Full: layer method,
// opacity and geometry; Plain: the effect alone.
void MP_MT_HSLFull(TaskFuncParams task);
void MP_MT_HSLPlain(TaskFuncParams task);
void MP_MT_AdjustHSLFull(TaskFuncParams task);
void MP_MT_AdjustHSLPlain(TaskFuncParams task);
void MP_MT_HueShiftFull(TaskFuncParams task);
void MP_MT_HueShiftPlain(TaskFuncParams task);
void MP_MT_HueExposeFull(TaskFuncParams task);
void MP_MT_HueExposePlain(TaskFuncParams task);
void MP_MT_PercentBWPointFull(TaskFuncParams task);
void MP_MT_PercentBWPointPlain(TaskFuncParams task);
