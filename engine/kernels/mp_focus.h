#pragma once
// Focus: a sharp zone around a focal point that melts into an edge-keeping
// blur (distance and luminance-difference weights) towards the borders.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Radius, loop step, zone depth and distance scale the kernel derives.
struct MP_FocusSizes {
    int32_t r;   // blur radius, a multiple of s, at least 1, at most 500
    int32_t s;   // loop step
    float dz;    // height of the view point above the focal point
    float k;     // distance scale of the radial weights
};
MP_FocusSizes MP_calcFocusSizes(const Params& params);

// Entries 65536 + i and 65535 - i of MP_SharedFloatLUT2 for i = first..end-1:
// 1 / (i / 65535 + 0.25).
void MP_MT_FillLumDiffWeightLUT(TaskFuncParams task);
void MP_MT_FocusFull(TaskFuncParams task);
void MP_MT_FocusPlain(TaskFuncParams task);

int32_t MP_calcPixelFocus(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params);
