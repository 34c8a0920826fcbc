#pragma once
// The tilt kernels: effects that grow with the distance from a straight line
// through two points (a miniature-look blur, a colour tint, a gamma curve).
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Tilt-shift: box-mean blur growing with the distance, then a colour step.
struct MP_TiltShiftValues {
    int32_t r;   // radius, a multiple of s, at least 1, at most 500
    int32_t s;   // loop step
    float sh;    // ramp exponent
    float ct;    // colour exponent
};
MP_TiltShiftValues MP_calcTiltShiftValues(const Params& params);

// MP_SharedFloatLUT (colour curve) and MP_SplineLUT (blur ramp).
void MP_MT_FillTiltShiftLUTs(TaskFuncParams task);
void MP_MT_TiltShiftFull(TaskFuncParams task);
void MP_MT_TiltShiftPlain(TaskFuncParams task);
int32_t MP_calcPixelTiltShift(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);

// Tilt colour: the picture's luminance tinted with a colour away from the line.
void MP_MT_TiltColorFull(TaskFuncParams task);
void MP_MT_TiltColorPlain(TaskFuncParams task);
int32_t MP_calcPixelTiltColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);

// Tilt gamma: a gamma curve growing in with the distance.
float MP_calcTiltGammaExponent(const Params& params);
// MP_SharedIntLUT[i] = trunc(powf(max(1, i) / 65535, ge) x 65535).
void MP_MT_FillPowIntLUT(TaskFuncParams task);
void MP_MT_TiltGammaFull(TaskFuncParams task);
void MP_MT_TiltGammaPlain(TaskFuncParams task);
int32_t MP_calcPixelTiltGamma(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
