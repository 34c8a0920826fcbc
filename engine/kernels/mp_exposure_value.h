#pragma once
// Exposure value ("Belichtung einstellen"): a power and gain curve over every
// sample; when darkening, the remaining range is stretched a little back
// toward full scale.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// p[0][0] exposure and p[1][0] fine adjustment (0.5 = none), row 2 layer
// method and opacity, row 3 geometry. Needs width x height x 12 bytes of
// scratch buffer. Source and destination may be the same buffer.
// MP_SUCCESS, or MP_OUTOFMEMORY when the work image or the geometry masks
// cannot be had (destination untouched).
int32_t MP_calcPixelExposureValue(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

void MP_MT_CalcExposureValueLUT(TaskFuncParams task);
void MP_MT_ExposureValueToFloat(TaskFuncParams task);
void MP_MT_ExposureValuePlain(TaskFuncParams task);
void MP_MT_ExposureValueEffect(TaskFuncParams task);
