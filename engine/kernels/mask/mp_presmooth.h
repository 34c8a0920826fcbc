#pragma once
// Source pre-smoothing: kernels that offer it compute their masks from a
// smoothed chromaticity copy of the source when the pre-smoothing flag word
// (MP_UI_GetPreSmoothFlags) is above 0.
//
// Flag word: 0x10..0x80 box-blur passes 1..4; 0x100..0x800 chromaticity
// exponent 1..4; 0x1000..0x8000 blur radius 0.025..0.1 of the shorter side;
// 0x10000..0x80000 detail-mask smoothing 0.025..0.1 of the shorter side. The
// highest set bit of each group wins.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Writes the pre-smoothed RGB48 image of `source` into `destination`
// (width x height pixels, 6 bytes each). Without a chromaticity bit the
// destination starts as a copy of the source.
void MP_MT_PreSmoothSource(float scale, const uint16_t* source, uint16_t* destination, int32_t width,
                           int32_t height, int32_t srcBpp, int32_t dstBpp);

// Frees the four work buffers kept between calls.
void MP_FreePreSmoothBuffers();

// Iterated box blur of an RGB48 image: `passes` passes of radius
// radius / passes, each a horizontal pass into `temporary` and a vertical pass
// into `destination`. Returns 0 (also when there is nothing to do).
int32_t MP_MT_BoxBlurRGB48(int32_t radius, int32_t passes, int32_t width, int32_t height,
                           const uint16_t* source, uint16_t* destination, uint16_t* temporary);

// Band workers (word 1: rows, or columns for the column worker).
void MP_MT_BoxBlurRGB48Rows(TaskFuncParams t);
void MP_MT_BoxBlurRGB48Columns(TaskFuncParams t);
void MP_MT_PreSmoothChroma(TaskFuncParams t);
void MP_MT_PreSmoothBlend(TaskFuncParams t);
