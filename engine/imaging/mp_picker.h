#pragma once
// The picture of the position picker (a point, a line, a triangle, a six-point
// tone curve or a colour over the series preview or a background) and the
// small RGB48 drawing routines it is made of. Everything runs on the caller's
// thread; every routine clips each pixel to its image.
#include <cstdint>

// Point list: point k is (points[2k], points[2k + 1]), relative 0..1, x across
// and y down. The curve uses six points (points[0..11]); the colour mode reads
// the marker from points[0..1] and the colour (0..1) from points[2..4].
// Elements are drawn for each set flag in the order position, line, triangle,
// curve, colour. 0, or MP_ZEROPOINTER for a null output or when the work image
// cannot be had.
int32_t MP_RenderPositionPickerImage(int32_t previewWidth, int32_t previewHeight, const uint16_t* preview,
                                     int32_t width, int32_t height, uint32_t* output, const float* points,
                                     uint16_t backgroundR, uint16_t backgroundG, uint16_t backgroundB,
                                     int32_t fillBackground, int32_t showPreview, int32_t position, int32_t line,
                                     int32_t triangle, int32_t curve, int32_t colour, int32_t positionStyle,
                                     int32_t channelMode, int32_t diagonal);

// Square marker of `radius` round (centerX, centerY) (kept one pixel inside
// the image): a dark ring round a white inside, corners left out. The blend
// variant mixes it in by `opacity`.
void MP_DrawMarkerRGB48(int32_t centerX, int32_t centerY, int32_t width, int32_t height, int32_t rowLength,
                        int32_t radius, uint16_t* image);
void MP_DrawMarkerBlendRGB48(int32_t centerX, int32_t centerY, int32_t width, int32_t height, int32_t rowLength,
                             int32_t radius, uint16_t* image, float opacity);

// Dotted grid of `divisions` cells each way (light outer frame).
void MP_DrawGridRGB48(uint16_t* image, int32_t width, int32_t height, int32_t rowLength, int32_t divisions);

// The spline through the six points over a grid of five, blue where it falls
// below 0 and orange above 1, with half-opaque markers on the points. The
// channel mode (1..3 and 5..7 for red, green, blue) tints the curve.
int32_t MP_RenderSplineCurveRGB48(uint16_t* image, int32_t width, int32_t height, int32_t rowLength,
                                  const float* points, int32_t channelMode);

// Lines of (x0, y0) to (x1, y1) in an image of row length `width`: set, mixed
// in by `opacity`, or three pixels thick. 0, or MP_ZEROPOINTER for a null image.
int32_t MP_DrawLineRGB48(uint16_t* image, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                         uint16_t r, uint16_t g, uint16_t b);
int32_t MP_DrawLineBlendRGB48(uint16_t* image, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                              uint16_t r, uint16_t g, uint16_t b, float opacity);
int32_t MP_DrawThickLineRGB48(uint16_t* image, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                              uint16_t r, uint16_t g, uint16_t b);
