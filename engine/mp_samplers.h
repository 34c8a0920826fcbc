#pragma once
// Pixel samplers over interleaved three-channel images (rows packed, three
// samples per pixel) at fractional positions: nearest, bilinear with 14-bit
// fixed-point weights, or bilinear with the weights of the engine zoom table.
// Stateless; safe to call from any number of band tasks at once.
//
// Edge rules, per axis, for i = trunc(coordinate):
//   fast     i and i + 1 outside 0..n-1 (negative ones too) become n - 1
//   clamped  i = max(i, 0), then n - 1 when i >= n; i + 1 likewise capped
//   wrapped  the position is wrapped into 0..n; i + 1 wraps to 0
// Fractions are not clamped, so fast and clamped samplers extrapolate left of
// or above the image. Non-finite coordinates read the edge pixel (fast,
// clamped) or give 0 (wrapped), as does a wrapped read of an empty image.
// 8-bit samples come out scaled to 16-bit range (b x 256).
#include <cstdint>

#include "engine/mp_layers.h"

struct MP_Float2 {
    float a;
    float b;
};

// --- 16-bit RGB sources
void MP_getPixelNearest32Fast(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r,
                              uint32_t* g, uint32_t* b);
void MP_getPixelBilinear32Fast(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r,
                               uint32_t* g, uint32_t* b);
MP_Color MP_getPixelBilinearFloatFast(float x, float y, int32_t w, int32_t h, const uint16_t* image);
MP_Color MP_getPixelBilinearFloat(float x, float y, int32_t w, int32_t h, const uint16_t* image);
float MP_getPixelBilinearFloatR(float x, float y, int32_t w, int32_t h, const uint16_t* image);
float MP_getPixelBilinearFloatG(float x, float y, int32_t w, int32_t h, const uint16_t* image);
float MP_getPixelBilinearFloatB(float x, float y, int32_t w, int32_t h, const uint16_t* image);
void MP_getPixelBilinear32(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r, uint32_t* g,
                           uint32_t* b);
// Adds the sample to the three accumulators.
void MP_addPixelBilinear32(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r, uint32_t* g,
                           uint32_t* b);
void MP_getPixelBilinear16(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* r, uint16_t* g,
                           uint16_t* b);
// Channels 0 and 1.
void MP_getPixelBilinear16x2(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* r,
                             uint16_t* g);
int32_t MP_getPixelBilinear16G(float x, float y, int32_t w, int32_t h, const uint16_t* image);

// --- 8-bit RGB sources, clamped
MP_Color MP_getPixelBilinear8Float(float x, float y, int32_t w, int32_t h, const uint8_t* image);
MP_Float2 MP_getPixelBilinear8Float2(float x, float y, int32_t w, int32_t h, const uint8_t* image);
int32_t MP_getPixelBilinear8G(float x, float y, int32_t w, int32_t h, const uint8_t* image);

// --- wrapped (the image repeats on both axes)
MP_Color MP_getPixelBilinearFloatWrapped(float x, float y, int32_t w, int32_t h, const uint16_t* image);
void MP_getPixelBilinear32Wrapped(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r,
                                  uint32_t* g, uint32_t* b);
float MP_getPixelBilinearFloatGWrapped(float x, float y, int32_t w, int32_t h, const uint16_t* image);
MP_Color MP_getPixelBilinear8FloatWrapped(float x, float y, int32_t w, int32_t h, const uint8_t* image);
float MP_getPixelBilinear8GFloatWrapped(float x, float y, int32_t w, int32_t h, const uint8_t* image);
int32_t MP_getPixelBilinear8GWrapped(float x, float y, int32_t w, int32_t h, const uint8_t* image);
// Adds channels 0, 1, 2 of `image1` and channels 0, 2 of `image2` at the same
// position to the five accumulators.
void MP_addPixelBilinear8PairWrapped(float x, float y, int32_t w, int32_t h, const uint8_t* image1,
                                     const uint8_t* image2, uint32_t* acc0, uint32_t* acc1, uint32_t* acc2,
                                     uint32_t* acc3, uint32_t* acc4);

// --- zoom-table weights (clamped)
void MP_getPixelZoomTable16(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* r,
                            uint16_t* g, uint16_t* b);
// One output row of w pixels from source positions x0, x0 + dx, ... on row y
// of a w x h source.
void MP_getRowZoomTable16(float x0, float dx, float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* row);
// As above, but columns whose position lies outside the source stay unchanged.
void MP_getRowZoomTable16Skip(float x0, float dx, float y, int32_t w, int32_t h, const uint16_t* image,
                              uint16_t* row);

// Column table: four unsigned values per output column: left sample index,
// right sample index, zoom weight, valid flag. Invalid entries keep their
// other three values.
constexpr int32_t MP_ZOOM_COLUMN_ENTRY = 4;
void MP_calcZoomColumnTable(float x0, float dx, int32_t w, uint32_t* table);
// Every column from the table: only for tables whose columns are all valid.
void MP_getRowZoomTable16Indexed(float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* row,
                                 const uint32_t* table);
// Only the columns marked valid.
void MP_getRowZoomTable16IndexedSkip(float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* row,
                                     const uint32_t* table);
