#pragma once
// Box blurs by running sums: a horizontal pass into a temporary, then a
// vertical pass into the destination, repeated to approach a Gaussian. Each
// pass's radius is limited to width - 1. Planes and pictures are row-major,
// rows packed. Results: 0 (MP_SUCCESS), -1 (MP_OUTOFMEMORY) when a buffer
// cannot be had or a caller's temporary is missing, -2 (MP_ZEROPOINTER) for a
// missing source or destination, and MP_BLUR_EMPTY for an empty RGB48 picture.
// The "bytes per pixel" arguments name the layout the callers use; the
// buffers are always sized by the element type.
#include <cstdint>

#include "engine/mp_params.h"

constexpr int32_t MP_BLUR_EMPTY = -99;

// Signed 16-bit plane; radius p[0][0] / p[1][0] in (int)p[1][0] passes, all
// reading the source. Caller's thread.
int32_t MP_BlurGrey16(int32_t width, int32_t height, int16_t* source, int16_t* destination,
                      int32_t sourceBytesPerPixel, int32_t destinationBytesPerPixel, const Params* record);
// The same, wrapping round both edges.
int32_t MP_BlurGrey16Panorama(int32_t width, int32_t height, int16_t* source, int16_t* destination,
                              int32_t sourceBytesPerPixel, int32_t destinationBytesPerPixel, const Params* record);
// Signed 16-bit plane on the task pool; radius K / P in P passes.
int32_t MP_MT_BlurShortBufferKernelSize(int32_t kernelSize, int32_t passes, int32_t width, int32_t height,
                                        int16_t* source, int16_t* destination, int32_t sourceBytesPerPixel,
                                        int32_t destinationBytesPerPixel);
int32_t MP_MT_BlurShortBufferKernelSizeWithBuffer(int32_t kernelSize, int32_t passes, int32_t width,
                                                  int32_t height, int16_t* source, int16_t* destination,
                                                  int32_t sourceBytesPerPixel, int32_t destinationBytesPerPixel,
                                                  int16_t* temporary);
// Unsigned 16-bit plane, wrapping; a total radius (int)p[0][0] spread over
// (int)p[1][0] passes of at most (R + 1) / P each.
int32_t MP_BlurUnsignedShortPanorama(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                     int32_t sourceBytesPerPixel, int32_t destinationBytesPerPixel,
                                     const Params* record);
// Unsigned 16-bit plane on the task pool; a total radius K spread over P
// passes of at most (K + P - 1) / P each.
int32_t MP_MT_BlurUnsignedShortBufferKernelSize(int32_t kernelSize, int32_t passes, int32_t width, int32_t height,
                                                uint16_t* source, uint16_t* destination,
                                                int32_t sourceBytesPerPixel, int32_t destinationBytesPerPixel);
// Radius K / P in P passes, caller's temporary.
int32_t MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int32_t kernelSize, int32_t passes, int32_t width,
                                                          int32_t height, uint16_t* source, uint16_t* destination,
                                                          int32_t sourceBytesPerPixel,
                                                          int32_t destinationBytesPerPixel, uint16_t* temporary);
// RGB48; radius K / P in P passes, the first reading the source and the
// later ones the destination. A radius below 1 copies the source.
int32_t MP_MT_BlurRGB48BufferKernelSize(int32_t kernelSize, int32_t passes, int32_t width, int32_t height,
                                        uint16_t* source, uint16_t* destination, int32_t sourceBytesPerPixel,
                                        int32_t destinationBytesPerPixel);
int32_t MP_MT_BlurRGB48BufferKernelSizeWithBuffer(int32_t kernelSize, int32_t passes, int32_t width,
                                                  int32_t height, uint16_t* source, uint16_t* destination,
                                                  int32_t sourceBytesPerPixel, int32_t destinationBytesPerPixel,
                                                  uint16_t* temporary);
// One pass in one direction; source and destination may be the same.
int32_t MP_MT_BlurRGB48Horizontal(int32_t radius, int32_t width, int32_t height, uint16_t* source,
                                  uint16_t* destination);
int32_t MP_MT_BlurRGB48Vertical(int32_t radius, int32_t width, int32_t height, uint16_t* source,
                                uint16_t* destination);
// RGB48, first and third channel only (16-bit arithmetic); the middle
// channel of the destination is not written.
int32_t MP_MT_BlurRGB48Fast(int32_t kernelSize, int32_t passes, int32_t width, int32_t height, uint16_t* source,
                            uint16_t* destination, int32_t sourceBytesPerPixel, int32_t destinationBytesPerPixel);
// One float plane on the caller's thread.
int32_t MP_BlurFloatPlane(int32_t kernelSize, int32_t passes, int32_t width, int32_t height, float* source,
                          float* destination, int32_t sourceBytesPerPixel, int32_t destinationBytesPerPixel);
// Three floats per pixel on the task pool.
int32_t MP_MT_BlurFloatRGBBufferKernelSize(int32_t kernelSize, int32_t passes, int32_t width, int32_t height,
                                           float* source, float* destination, int32_t sourceBytesPerPixel,
                                           int32_t destinationBytesPerPixel);
