#pragma once
// Per-pixel and grid artistic kernels: luminance staircase (Posterize), tiled
// hue-shifted copies (Popart), luminance-driven hue turns (Psycho), folded
// luminance (ColorSolarize), local-rank threshold (BlackWhite) and a plain
// frame with soft inner corners (Border).
//
// Every entry returns MP_SUCCESS, or MP_OUTOFMEMORY with the destination
// untouched when the geometry masks or a work buffer cannot be had.
#include <cstdint>

#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_taskpool.h"

struct Params;

// Rows: 0 levels, 1 layer method and opacity, 2 geometry.
int32_t MP_calcPixelPosterize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
// Rows: 0 tiles per side, 1 hue offset, 2 saturation offset, 3 hue step,
// 4 levels, 5 layer method and opacity, 6 geometry. src may equal dst.
int32_t MP_calcPixelPopart(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);
// Rows: 0 hue offset, 1 saturation offset, 2 hue spread, 3 curve over the
// luminance, 4 layer method and opacity, 5 geometry. src may equal dst.
int32_t MP_calcPixelPsycho(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);
// Rows: 0 fold factor, 1 layer method and opacity, 2 geometry.
int32_t MP_calcPixelColorSolarize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
// Rows: 0 radius, 1 rank fraction, 2 curve over the luminance, 3 layer
// method and opacity, 4 geometry. Uses Params.lx for the footprint.
int32_t MP_calcPixelBlackWhite(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
// Rows: 0 corner shape, 1 frame width, 2 colour (p[2][2..4]), 3 layer method
// and opacity, 4 geometry.
int32_t MP_calcPixelBorder(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);

// Rows of the four below: 0 slider, 1 layer method and opacity, then the
// geometry row. UnderWater: depth; C64: block size (blocks 2 bs x bs in the
// nearest of 16 fixed colours, drawn on the caller's thread).
int32_t MP_calcPixelUnderWater(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelC64(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp,
                        Params* params);
// Rows: 0 pass count, 1 share of the own colour, 2 layer method and opacity,
// 3 geometry. Colours flow toward the local maxima of a blurred guide plane.
int32_t MP_calcPixelPointilize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
// Rows: 0 cell size, 1 dot darkness, 2 dot size curve, 3 layer method and
// opacity, 4 geometry. Dots are drawn on the caller's thread; with src == dst
// and no finishing they are drawn into the source itself.
int32_t MP_calcPixelHalftone(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);

// Under-water band workers: the absorbed colour written as it is, or
// through the layer method, opacity and geometry sets.
void MP_MT_CalcUnderWater(TaskFuncParams task);
void MP_MT_CalcUnderWaterLayer(TaskFuncParams task);

// Pointilize guide plane rows (half luminance plus half channel spread) and
// one pass: every interior pixel takes its brightest neighbour's colour.
void MP_MT_PointilizeGuide(TaskFuncParams task);
void MP_MT_PointilizePass(TaskFuncParams task);

// Posterize table for the step of the running call, entries first..end-1.
void MP_MT_FillPosterizeLUT(TaskFuncParams task);
// 8-bit grey plane (16-bit entries) of the job's source, rows first..end-1.
void MP_MT_CalcGrey8Plane(TaskFuncParams task);
// The border's power table is the filter unit's power table.
inline constexpr MP_TaskFunc MP_MT_FillBorderPowLUT = MP_MT_FillPowLUT;

// Posterize table entry for step s: 0 at index 0, else
// (x - fmod(x, s)) / x x 0.99 + 0.005 with x = i / 65535.
float MP_PosterizeFactor(int32_t index, float step);
