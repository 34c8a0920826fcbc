#pragma once
// Local contrast blended back through a gradient mask: strongest contrast on
// edges (HD sharpen) or lowered contrast in even areas (soften).
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows: 0 gradient radius, 1 mask shape, 2 blend strength, 4 curve handed to
// the local contrast, 5 layer method and opacity, 6 geometry. `params` is
// changed for the nested local contrast and restored; afterwards only the
// geometry row differs. -1 when memory is short or the nested local
// contrast fails; the destination is then untouched.
int32_t MP_calcPixelGradientHDSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelGradientSoften(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);

// Exponent of the mask curve for mask-shape value `shape` (row 1).
float MP_GradientMaskExponent(bool sharpen, float shape);

// Gradient mask rows into the job's mask: powf(v, e) of the normalised
// gradient v of the job's float plane, from MP_SharedFloatLUT; the inverted
// form reads the table at 1 - v. Job: width, height, radius, source,
// floatPlane, mask; Params lumr/lumg/lumb and lx.
void MP_MT_CalcGradientMask16(TaskFuncParams task);
void MP_MT_CalcGradientMask16Inverted(TaskFuncParams task);

// Final blend of the job's effect picture into the source by mask x strength
// (job strength k, method, opacity; geometry row 6).
void MP_MT_GradientBlendFull(TaskFuncParams task);
void MP_MT_GradientBlendPlain(TaskFuncParams task);
