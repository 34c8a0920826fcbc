#pragma once
// Resamplers of the super-resolution module for RGB48 images (three u16 per
// pixel). Every function takes the same arguments in the same order:
//   dstW, dstH   destination size in pixels (whole numbers)
//   dstStride    destination row length in pixels
//   srcStride    source row length in pixels, also the source's column limit
//   srcH         source rows, the source's row limit
//   x0, y0, x1, y1  source window (columns x0..x1, rows y0..y1)
//   src, dst     source and destination; they must not overlap
// The threaded ones run on the caller's thread and wait for their tasks; they
// share one job record, so only one may run at a time.
#include <cstdint>

// Row-by-row copy; does nothing unless the window has the destination size.
void MP_SR_zoomPreviewPictureSimple(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0,
                                    float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);

// Bilinear resampling with 14-bit fixed-point weights.
void MP_SR_MT_zoomPreviewPictureInterpolate(float dstW, float dstH, float dstStride, float srcStride, float srcH,
                                            float x0, float y0, float x1, float y1, const uint16_t* src,
                                            uint16_t* dst);

// Exact area-weighted averaging, for reductions of 2 or more in both axes.
void MP_SR_MT_zoomPreviewPictureAreaQuantize(float dstW, float dstH, float dstStride, float srcStride, float srcH,
                                             float x0, float y0, float x1, float y1, const uint16_t* src,
                                             uint16_t* dst);

// Choose copy, area averaging or bilinear resampling by the window size and
// log the time of the chosen path. The two differ only in their log lines.
void MP_SR_MT_zoomUpscaledPicture(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0,
                                  float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);
void MP_SR_MT_zoomDownscaledPicture(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0,
                                    float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);
