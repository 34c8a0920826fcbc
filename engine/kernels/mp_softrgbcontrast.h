#pragma once
// Soft RGB contrast: each channel is set against a strongly blurred copy of
// itself through the contour overlay, weighted by a curve of the mean
// brightness. Rows: 0 smoothing, 1 strength (t = p[1][0] x 2), 2 curve,
// 3 layer, 4 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Reads the picture from the destination and writes it there; the source
// is not read. 0, or -1 with the destination untouched when the planes or
// the geometry masks cannot be had.
int32_t MP_calcPixelSoftRGBContrast(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                    int32_t srcBpp, int32_t dstBpp, Params* params);

// Halved channels of the job's picture into three planes (red, green, blue
// one after the other), stored as 32767 - v / 2 for a negative strength.
void MP_MT_CalcChannelPlanes16(TaskFuncParams task);
void MP_MT_SoftRGBContrastFull(TaskFuncParams task);
void MP_MT_SoftRGBContrastPlain(TaskFuncParams task);
