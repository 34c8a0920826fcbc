#pragma once
// Pictures of tool windows: the panorama viewer's perspective view, the
// crop window's preview, the geometry-mask preview and the picture of one
// texture slot. They draw into caller-owned ARGB32 buffers.
#include <cstdint>

// Camera looking into a 360 x 180 degree equirectangular RGB48 panorama
// (angles in radians). Rows are drawn in bands of multiples of 32.
void MP_MT_RenderPanoramaView(float yaw, float pitch, float zoom, int32_t outputWidth, int32_t outputHeight,
                              int32_t outputRowLength, int32_t panoramaWidth, int32_t panoramaHeight,
                              const uint16_t* panorama, uint32_t* output);

// The picture fitted into the W x H widget, greyed outside the crop rectangle
// (relative 0..1). With all of x0, y0, x1 given only the fitted rectangle is
// reported. Returns 1, or 0 (outputs -1) when the output or picture is null.
int32_t MP_MT_RenderCropPreview(int32_t W, int32_t H, uint32_t* output, int32_t pictureWidth, int32_t pictureHeight,
                                const uint16_t* picture, float cropLeft, float cropTop, float cropRight,
                                float cropBottom, float* x0, float* y0, float* x1, float* y1);

// The picture fitted into the W x H widget at half brightness, dimmed by the
// opacity and overlaid with the geometry sets of `geometry` (one geometry
// row of `count` floats; null shows the plain picture). Returns 1, or 0 while
// an engine calculation runs or when the output or picture is null.
int32_t MP_MT_RenderGeometryPreview(int32_t W, int32_t H, uint32_t* output, int32_t pictureWidth,
                                    int32_t pictureHeight, const uint16_t* picture, const float* geometry,
                                    int32_t count, float opacity);

// The texture of slot 0..1279 fitted into the W x H widget, drawn by the
// slot's kind. Returns 1, or 0 for a null output or an empty or unknown slot.
int32_t MP_MT_RenderTextureSlotImage(int32_t W, int32_t H, uint32_t* output, int32_t slotNumber);
