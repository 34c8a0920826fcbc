#pragma once
// Geometry operations on RGB48 pictures (three unsigned 16-bit samples per
// pixel, interleaved, rows packed) and a bilinear resampler for one-channel
// 16-bit planes.
//
// The resizers take the eleven resize arguments: destination width, height
// and row length in pixels, source width (also its row length) and height,
// the source window x0, y0, x1, y1, then the source and destination. Sizes
// are used truncated to integers. A missing buffer or an empty destination
// does nothing.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Copy, area average or bilinear interpolation chosen by the reduction ratio;
// the latter two on the task pool.
void MP_ResizeRGB48(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                    float x1, float y1, const uint16_t* src, uint16_t* dst);
// The same choice on the caller's thread, without a size limit.
void MP_ResizeRGB48Simple(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                          float x1, float y1, const uint16_t* src, uint16_t* dst);
// A row copy when the window has the destination size, else nearest neighbour
// (no clamping: the window must lie inside the source).
void MP_ResizeRGB48Copy(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                        float x1, float y1, const uint16_t* src, uint16_t* dst);
void MP_ResizeRGB48Area(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                        float x1, float y1, const uint16_t* src, uint16_t* dst);
void MP_ResizeRGB48Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                            float x1, float y1, const uint16_t* src, uint16_t* dst);

void MP_MT_ResizeRGB48Area(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                           float x1, float y1, const uint16_t* src, uint16_t* dst);
void MP_MT_ResizeRGB48Interpolate(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                  float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);
// Source and destination are one-channel 16-bit planes.
void MP_MT_ResizeGrey16Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);

void MP_MT_CopyRGB48(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height);
// In place: left-right mirror, and top-bottom flip.
void MP_MT_MirrorRGB48Horizontal(uint16_t* picture, int32_t width, int32_t height);
void MP_MT_MirrorRGB48Vertical(uint16_t* picture, int32_t width, int32_t height);

// Row workers of the banded operations (destination rows first..end-1 of
// their TaskFuncParams; the job record in the last word).
void MP_ResizeRGB48AreaRows(TaskFuncParams t);
void MP_ResizeRGB48InterpolateRows(TaskFuncParams t);
void MP_ResizeGrey16BilinearRows(TaskFuncParams t);
void MP_CopyRGB48Rows(TaskFuncParams t);
void MP_MirrorRGB48Rows(TaskFuncParams t);
void MP_FlipRGB48Rows(TaskFuncParams t);
