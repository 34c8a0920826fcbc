#pragma once
// Texture and random-pattern artistic kernels: photo and theme mosaics,
// shaded sphere grids and texture bubbles, cube sprites, the mirrored
// ornament and the flag and motif overlays.
//
// Every entry takes (width, height, src, dst, srcBpp, dstBpp, params) on
// RGB48 pictures, may be called with src == dst, and returns MP_SUCCESS or a
// negative result with dst untouched: MP_OUTOFMEMORY (-1) when a work buffer
// or the geometry masks cannot be had, and -1 as well when the texture slot
// the kernel reads is empty or unusable.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// ---- Mosaics --------------------------------------------------------------

// Texture slots of the theme mosaic and the cells of one theme texture.
constexpr int32_t MP_THEME_MOSAIC_FIRST_SLOT = 540;
constexpr int32_t MP_THEME_MOSAIC_LAST_SLOT = 542;
constexpr int32_t MP_THEME_MOSAIC_CELLS = 6;  // per axis
constexpr int32_t MP_FOTO_MOSAIC_MAX_TILES = 2020;

// Rows: 0 tile size, 1 regions per axis, 2 mix of the recoloured tile,
// 3 layer method and opacity, 4 geometry.
int32_t MP_calcPixelFotoMosaik(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
// Rows: 0 theme (slot 540..542), 1 tile size, 2 mix, 3 layer method and
// opacity, 4 geometry.
int32_t MP_calcPixelThemeMosaik(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);

// dst sample = trunc(powf(v / 65535, g) x 65535) for a w x h RGB48 picture;
// the variants write it turned upside down, mirrored left-right, or both.
void MP_CopyRGB48Gamma(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float g);
void MP_CopyRGB48GammaFlipV(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float g);
void MP_CopyRGB48GammaFlipH(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float g);
void MP_CopyRGB48GammaRot180(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, float g);

// Shrinks the region [x0 W, x1 W) x [y0 H, y1 H) of src to tw x th into
// `temp`, then appends its copies at the gammas 0.25, 0.5, 1, 2, 4 (each
// followed by its three turned copies when `flips` is set) to the library
// after `count` tiles of `tileSamples` samples. Returns the new count.
int32_t MP_BuildMosaicTiles(int32_t count, int32_t tw, int32_t th, int32_t W, int32_t H, float x0, float y0,
                            float x1, float y1, int32_t tileSamples, const uint16_t* src, uint16_t* temp,
                            uint16_t* library, bool flips);

// One tile row (rows first..end-1 of the task) of the running mosaic: the
// best tile for every block, recoloured to the block's mean colour.
void MP_MT_MosaicTileRow(TaskFuncParams task);

// ---- Bubbles --------------------------------------------------------------

constexpr int32_t MP_BUBBLE_FIRST_SLOT = 40;
constexpr int32_t MP_BUBBLE_TEXTURES = 6;
constexpr uint32_t MP_AIRBUBBLES_SEED = 0x12345678u;
constexpr uint32_t MP_SOAPBUBBLES_SEED = 0x86315279u;

// Rows: 0 size, 1 share of the pixel's own colour, 2 light direction
// (position), 3 layer method and opacity, 4 geometry.
int32_t MP_calcPixelBubble(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);
// Rows: 0 number of bubbles, 1 size, 2 brightness, 3 spread, 4 source point
// (position), 5 layer method and opacity, 6 geometry. The bubbles are drawn
// into dst; src stays as it is when it is another buffer. Without all six
// textures of slots 40..45 no bubble is drawn and the result is the source
// (finished). MP_OUTOFMEMORY when finishing is needed and the copy of the
// source cannot be had.
int32_t MP_calcPixelAirBubbles(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelSoapBubbles(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);

// The sphere grid of Bubble into `work` with the z-plane `z` (both cleared
// by the caller): plain, or with the per-pixel finishing of geometry row 4.
void MP_DrawBubbles(int32_t width, int32_t height, const uint16_t* src, uint16_t* work, float* z,
                    const Params& params);
void MP_DrawBubblesFinished(int32_t width, int32_t height, const uint16_t* src, uint16_t* work, float* z,
                            const Params& params, int32_t method, float opacity);

// ---- Cube tiling ----------------------------------------------------------

constexpr int32_t MP_CUBE_TEXTURE_SLOT = 3;
constexpr int32_t MP_CUBE_TEXTURE_MIN_WIDTH = 50;
constexpr int32_t MP_CUBE_TEXTURE_MIN_HEIGHT = 498;  // 7 bands of 64 rows and a 50-row sprite

// Rows: 0 cube size, 1 share of the pixel's own colour, 2 extra spacing,
// 3 curve of the cube share over the brightness, 4 layer method and opacity,
// 5 geometry. -1 when slot 3 holds no RGB48 texture of at least 50 x 498.
int32_t MP_calcPixelCubify(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);

// ---- Ornament -------------------------------------------------------------

constexpr uint32_t MP_ORNAMENT_SEED = 0x87654321u;
constexpr int32_t MP_ORNAMENT_MAX_POINTS = 100000;

// Rows: 0 density, 1 dab width, 2 extent, 3 layers, 4 frequency, 5 taper,
// 6 variant, 7 colour (p[7][2..4]), 8 layer method and opacity, 9 geometry.
int32_t MP_calcPixelOrnament(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);

// Dabs of the points first..end-1 into the running ornament's mask; each
// mask pixel keeps the largest value given to it.
void MP_MT_OrnamentDabs(TaskFuncParams task);
// The colour through the mask over the columns first..end-1, plain or with
// the finishing of geometry row 9.
void MP_MT_OrnamentColour(TaskFuncParams task);
void MP_MT_OrnamentColourFinished(TaskFuncParams task);

// ---- Flag and motif overlays ------------------------------------------------

constexpr int32_t MP_FLAG_FIRST_SLOT = 360;      // ..391
constexpr int32_t MP_MOTIV_FIRST_SLOT = 420;     // ..429
constexpr int32_t MP_HWMOTIV_FIRST_SLOT = 480;   // ..497

// Rows: 0 texture choice, 1 amount, 2 layer method and opacity, 3 geometry.
// The texture is an 8-bit RGB slot; -1 when it is empty or of another form.
int32_t MP_calcPixelFlags(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params);
int32_t MP_calcPixelMotiv(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params);
int32_t MP_calcPixelHWMotiv(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
