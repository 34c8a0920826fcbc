#pragma once
// Histogram image of an RGB48 picture and the two small curve images of the
// options window. They run on the caller's thread and draw into caller-owned
// ARGB32 buffers with a row length in pixels.
#include <cstdint>

// Draws the frame and grid, then (with a picture) the histogram bars and
// outlines. Needs W and H of at least 5. Results: 0; MP_ZEROPOINTER for a
// null picture (frame still drawn) or output; MP_OUTOFMEMORY when a work
// array cannot be had; MP_INVALIDPARAMETER for a size below 5.
int32_t MP_CalcHistogram(const uint16_t* picture, uint32_t* output, int32_t rowLength, int32_t pictureWidth,
                         int32_t pictureHeight, int32_t W, int32_t H, int32_t showLuminance, int32_t showRed,
                         int32_t showGreen, int32_t showBlue, int32_t cumulative, int32_t fullGrid);

// Line of (x0, y0) to (x1, y1) into a W x H image, clipped per point.
void MP_DrawLineARGB32(uint32_t* output, int32_t rowLength, int32_t W, int32_t H, float x0, float y0, float x1,
                       float y1, uint32_t color);

int32_t MP_RenderQualityCurveImage(uint32_t* output, int32_t width, int32_t height, int32_t rowLength, float p);
int32_t MP_RenderFalloffCurveImage(uint32_t* output, int32_t width, int32_t height, int32_t rowLength, float p);
