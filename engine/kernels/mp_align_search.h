#pragma once
// Alignment of an exposure to a reference exposure: translation, rotation and
// zoom searches and the local grid search. Each compares the exposure's
// alignment bitmap with the reference bitmap, finds the transformation under
// which they agree best, and applies it to the exposure's RGB48 picture in
// place when that improves the agreement enough.
//
// Common arguments: task group (0..63, negative = calling thread), alignment
// work buffer of 8 * w * h bytes or null (bitmap, temporary bitmap, RGB48
// picture, in this order; allocated per call when null), a second buffer that
// is only tested for null, the picture, its width and height. `before` and
// `after` receive the bitmap agreement before and after; the rectangle
// pointers (left, top, right, bottom; right and bottom exclusive) receive
// the exposure frame's position in reference coordinates.
#include <cstdint>

// Search results.
using MP_AlignResult = int32_t;
constexpr MP_AlignResult MP_ALIGN_APPLIED = 0;
constexpr MP_AlignResult MP_ALIGN_NO_REFERENCE = -1;  // or an allocation failed
constexpr MP_AlignResult MP_ALIGN_NO_PICTURE = -2;
constexpr MP_AlignResult MP_ALIGN_NO_CONTRAST = -3;
constexpr MP_AlignResult MP_ALIGN_ALREADY_EQUAL = -4;
constexpr MP_AlignResult MP_ALIGN_NO_CHANGE = -5;

// Entries of the zoom comparison's column table.
constexpr int32_t MP_ALIGN_ZOOM_TABLE = 30000;

// Sets the alignment settings for quality 0..4 (anything else is 1).
void MP_UI_SetAlignQuality(int32_t quality);

MP_AlignResult MP_AlignScroll(int32_t group, uint8_t* work, const void* second, uint16_t* picture, int32_t w,
                              int32_t h, float unused, float radiusFactor, float* before, float* after,
                              int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                              const uint8_t* reference);

// Sampling mode m < 1 copies source pixels, m >= 1 interpolates them.
MP_AlignResult MP_AlignRotate(int32_t pass, int32_t group, uint8_t* work, const void* second, uint16_t* picture,
                              int32_t w, int32_t h, int32_t mode, float unused0, float unused1, float unused2,
                              float* before, float* after, int32_t* left, int32_t* top, int32_t* right,
                              int32_t* bottom, const uint8_t* reference);
MP_AlignResult MP_AlignZoom(int32_t pass, int32_t group, uint8_t* work, const void* second, uint16_t* picture,
                            int32_t w, int32_t h, int32_t mode, float unused0, float unused1, float unused2,
                            float* before, float* after, int32_t* left, int32_t* top, int32_t* right,
                            int32_t* bottom, const uint8_t* reference);

// Agreement of reference `a` with bitmap `b` rotated by `angle` radians about
// (cx, cy), or scaled by `scale` about it; comparisons stop early once they
// cannot reach `threshold`.
float MP_AlignRotateMatch(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h, float angle, float cx,
                          float cy, float threshold);
float MP_AlignZoomMatch(int32_t* columnTable, const uint8_t* a, const uint8_t* b, int32_t w, int32_t h,
                        float scale, float cx, float cy, float threshold);
// Source position of (px, py) under a rotation by `angle` about (cx, cy).
void MP_AlignRotatePoint(float px, float py, float cx, float cy, float angle, float* sx, float* sy);

// Local grid search: patch factor, search factor (0..1), node spacing in
// pixels and the equality a patch needs (0.8 .. just below 1).
MP_AlignResult MP_AlignDetail(int32_t group, uint8_t* work, const void* second, uint16_t* picture, int32_t w,
                              int32_t h, int32_t mode, float patchFactor, float searchFactor, int32_t spacing,
                              float equality, float* before, float* after, const uint8_t* reference);
// The fine grid: small patches, a node every 10 pixels.
MP_AlignResult MP_AlignMikro(int32_t group, uint8_t* work, const void* second, uint16_t* picture, int32_t w,
                             int32_t h, int32_t mode, float* before, float* after, const uint8_t* reference);
// Nodes per side of the grid for a picture and node spacing (2..101).
int32_t MP_AlignDetailNodeCount(int32_t w, int32_t h, int32_t spacing);

// Copies, shifts, warps and zooms of RGB48 pictures, in row bands on the
// group (directly for a negative group).
void MP_MT_AlignCopyRGB48(int32_t threads, int32_t group, int32_t w, int32_t h, const uint16_t* source,
                          uint16_t* destination);
// out(x, y) = in(clamp(x + dx), clamp(y + dy)).
void MP_MT_AlignShiftRGB48(int32_t threads, int32_t group, int32_t w, int32_t h, int32_t dx, int32_t dy,
                           const uint16_t* source, uint16_t* destination);
// Fills rows first..end-1: each row runs along the quadrilateral whose corners
// (top-left, top-right, bottom-left, bottom-right; x, y pairs) are the sources
// of the frame corners; pixels whose source lies outside keep their content.
void MP_AlignWarpQuadRGB48(int32_t mode, int32_t w, int32_t h, int32_t first, int32_t end, const float corners[8],
                           uint16_t* destination, const uint16_t* source);
void MP_MT_AlignWarpQuadRGB48(int32_t threads, int32_t group, int32_t mode, int32_t w, int32_t h,
                              const float corners[8], uint16_t* destination, const uint16_t* source);
// Resamples the source window (left, top)..(right, bottom) onto the frame.
void MP_MT_AlignZoomRGB48(int32_t threads, int32_t group, int32_t mode, int32_t w, int32_t h, float left,
                          float top, float right, float bottom, const uint16_t* source, uint16_t* destination);
