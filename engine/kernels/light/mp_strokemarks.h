#pragma once
// Pieces the mark-drawing kernels share (rain streaks, snow flakes, pen
// hatching): the brightness profile of a streak along its length, the canvas
// the marks are drawn into and the final blend of the marked canvas against
// the untouched source. The source picture is never written: with two
// buffers the marks go into dst, in place the untouched copy is kept in the
// scratch buffer.
#include <cstdint>

#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"

struct Params;

// Streak profile over t = 0 (start) .. 1 (end): rises to 1 at 0.8 of the
// length and falls to 0 at its end.
inline float MP_StrokeProfile(float t) { return t < 0.8f ? t * 1.25f : 1.0f - (t - 0.8f) * 5.0f; }

struct MP_MarkCanvas {
    uint16_t* canvas = nullptr;          // the picture the marks are drawn into (always dst)
    const uint16_t* original = nullptr;  // untouched source for the blend; null without blend
};

// Sets up the canvas before anything is drawn. With two buffers dst receives
// a copy of src and src itself serves as the original; in place, when
// `blend` is set, src is copied into the scratch buffer. MP_OUTOFMEMORY,
// with nothing written, when that scratch buffer cannot be had.
MP_Result MP_OpenMarkCanvas(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, bool blend,
                            MP_MarkCanvas* out);

// Band pass (progress after every eighth pack) of MP_MT_BlendEffectGeometry5:
// source = original, effect = the marked canvas, target = the canvas. Does
// nothing when the canvas has no original.
void MP_BlendStrokeCanvas(const MP_MarkCanvas& canvas, int32_t width, int32_t height, int32_t method, float opacity,
                          Params* params);

// Test hook: while on, the work memory of the weather and sky kernels (mark
// arrays, the scratch copy) counts as unavailable.
void MP_SetWeatherAllocFailure(bool fail);
bool MP_WeatherAllocFails();
