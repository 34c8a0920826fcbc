#pragma once
// Channel and luminance curves: one gain curve per colour channel over the
// pixel's luminance ("Farbkanal Gradation" and its squared-point variant),
// and a luminance tone curve given by eight slider heights.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows 0, 1, 2 the red, green and blue curves (six points each), row 3 layer
// method and opacity, row 4 geometry sets. The three gain tables live in the
// scratch buffer. MP_OUTOFMEMORY, dst untouched, when the tables or the
// geometry masks cannot be had.
int32_t MP_calcPixelColorGradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
// The same with the 36 point values of rows 0..2 squared in place first
// (callers pass a fresh record).
int32_t MP_calcPixelLogColorGradation(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params);

// Rows 0..7 the curve heights at luminance 1/9 .. 8/9 (through 0 at 0 and 1
// at 1), row 8 layer method and opacity, row 9 geometry sets.
// MP_OUTOFMEMORY, dst untouched, when the table, the weight buffer or the
// masks cannot be had.
int32_t MP_calcPixelAdjustLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params);

// Gain tables of rows 0..2 over entries [first, end) (job.own: three tables).
void MP_MT_FillChannelGainLUTs(TaskFuncParams task);
void MP_MT_ColorGradationPlain(TaskFuncParams task);
void MP_MT_ColorGradationFinish(TaskFuncParams task);
void MP_MT_AdjustLuminancePlain(TaskFuncParams task);
