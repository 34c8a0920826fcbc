#pragma once
// Per-channel black point, gamma and white point ("RGB Transformation"), and
// the per-channel black point found from a share of the darkest samples.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows 0..8: black, gamma, white for red, green, blue (0..1 each, gamma
// 0.5 neutral); 9 layer method and opacity; 10 geometry. MP_OUTOFMEMORY
// leaves the destination untouched.
int32_t MP_calcPixelRGBTransform(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);

// Rows 0..2: strength for red, green, blue; 3 layer method and opacity; 4
// geometry. MP_OUTOFMEMORY leaves the destination untouched.
int32_t MP_calcPixelWeighedRGB(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);

// Values the transform derives from its record, per channel.
struct MP_RGBTransformValues {
    float black[3];
    float white[3];
    float exponent[3];
};
MP_RGBTransformValues MP_calcRGBTransformValues(const Params& params);

// The share of the darkest samples a strength gives: strength^1.5 x 0.25 +
// 0.0001.
float MP_WeighedRGBShare(float strength);

// Band workers (word 6: the job of the running kernel).
void MP_MT_RGBTransformPixels(TaskFuncParams task);
void MP_MT_StretchChannelBlackPoint(TaskFuncParams task);
