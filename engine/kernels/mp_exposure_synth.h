#pragma once
// Synthetic exposures: a whole RGB48 picture brightened or darkened by a
// power curve, without geometry or layer effects.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] exposure value s (0.5 neutral): a power of the pixel's luminance
// applied to all channels alike, plus an offset. Always MP_SUCCESS.
int32_t MP_calcPixelSyntheticExposePicture(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                           int32_t srcBpp, int32_t dstBpp, Params* params);
// From exposure value u = p[0][0] to v = p[1][0]: each sample through
// i -> (i / 65535)^(((1.5 - v) / (1.5 - u))^1.3). MP_OUTOFMEMORY when its
// table cannot be had (destination untouched).
int32_t MP_calcPixelReExposePicture(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params);

void MP_MT_SyntheticExposeLUT(TaskFuncParams task);
void MP_MT_SyntheticExposeBrighten(TaskFuncParams task);
void MP_MT_SyntheticExposeDarken(TaskFuncParams task);
void MP_MT_ReExposeLUT(TaskFuncParams task);
void MP_MT_ReExposeRows(TaskFuncParams task);
