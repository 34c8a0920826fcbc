#pragma once
// Black and white points: a black level maps to 0, a white level to 65535,
// values between linearly, values outside are clipped, each channel on its
// own, through a 65536-entry 16-bit table.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Black and white from lummin/lummax as the caller measured them (a range of
// zero or less leaves the picture unchanged). MP_OUTOFMEMORY without table
// memory (destination untouched).
int32_t MP_calcPixelbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
// As bwpoint, then the mean of the stretched and the unprocessed sample.
int32_t MP_CalcHalfWeighedBWPoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
// Sliders: black p[0][0] x 0.499, white p[1][0] x 0.499 + 0.501, both left in
// lummin/lummax; row 2 layer, row 3 geometry.
int32_t MP_calcPixelmanualbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
// lummin/lummax as the caller set them; row 0 layer, row 1 geometry.
int32_t MP_calcPixelautomaticbwpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);
// A pair per channel from rows 0/1 (red), 2/3 (green), 4/5 (blue), scaled as
// the manual sliders; the blue pair stays in lummin/lummax. Row 6 layer,
// row 7 geometry.
int32_t MP_calcPixelManualRGBpoint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);

// Table workers (entries [first, end)) and row workers.
void MP_MT_CalcBWPointLUT(TaskFuncParams task);
void MP_MT_CalcManualRGBPointLUT(TaskFuncParams task);
void MP_MT_BWPointPlain(TaskFuncParams task);
void MP_MT_HalfWeighedBWPointPlain(TaskFuncParams task);
void MP_MT_ManualBWPointPlain(TaskFuncParams task);
void MP_MT_ManualRGBPointPlain(TaskFuncParams task);
void MP_MT_ManualBWPointEffect(TaskFuncParams task);
void MP_MT_AutomaticBWPointEffect(TaskFuncParams task);
void MP_MT_ManualRGBPointEffect(TaskFuncParams task);
