#pragma once
// Soft detail ("Weiche Details"): each pixel's RGB is scaled by the square
// root of its luminance over the box-blurred luminance around it, weighted
// by the detail strength d = p[1][0] x 2 - 1 (positive: more local detail,
// negative: towards the local mean). Rows as soft contrast: 0 "Glättung",
// 1 "Details", 2 "Maskierung", 3 layer, 4 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Box radius of the plane blur (two passes): max(width, height) x
// (p[0][0] x 0.25 + 0.01) x 0.5, truncated.
int32_t MP_SoftDetailRadius(int32_t width, int32_t height, const Params& params);

// Reads the source and writes the destination; callers pass one buffer for
// both. 0, or -1 (destination untouched) when the plane or the geometry
// masks cannot be had.
int32_t MP_calcPixelSoftDetail(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                               int32_t srcBpp, int32_t dstBpp, Params* params);

// In place on `image` with the caller's plane (width x height x 2 bytes),
// weights (x 6) and blur temporary (x 6); `source` is not read. -1 when any
// of the three is null.
int32_t MP_calcSoftDetailIter(int32_t width, int32_t height, uint16_t* source, uint16_t* image, int32_t srcBpp,
                              int32_t dstBpp, Params* params, int16_t* plane, uint16_t* weights, void* blurBuffer);

// 15-bit luminance plane, never inverted.
void MP_MT_CalcSoftDetailPlane(TaskFuncParams task);
void MP_MT_SoftDetailFull(TaskFuncParams task);
void MP_MT_SoftDetailPlain(TaskFuncParams task);
