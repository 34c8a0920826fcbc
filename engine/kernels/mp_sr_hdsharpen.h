#pragma once
// Super-resolution HD sharpen: after the enlarged picture is scaled to its
// final size, boosts the difference between every pixel and its non-local
// mean, gated by the contrast of its 3 x 3 neighbourhood and by the gradation
// spline of its luminance. Called directly by the super-resolution driver.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] is the boost, p[1][0] the quality (K = 1, L = q + 1), row 2 the
// spline, row 3 layer method and opacity, row 4 the geometry sets. Bytes per
// pixel are not read; the source may be the destination. MP_SUCCESS (also
// after an abort) or MP_OUTOFMEMORY with the destination untouched.
int32_t MP_SR_calcHDSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);

// Conversion task (the same conversion as MP_MT_RGB48ToFloat).
void MP_SR_MT_RGB48ToFloat(TaskFuncParams task);
// Band workers: with layer method, opacity and geometry mask; plain for
// patch radius 1; plain for any other patch radius.
void MP_SR_MT_HDSharpenBlend(TaskFuncParams task);
void MP_SR_MT_HDSharpenK1(TaskFuncParams task);
void MP_SR_MT_HDSharpen(TaskFuncParams task);
