#pragma once
// Floyd-Steinberg dither: every channel is reduced to fewer evenly spaced
// levels and the lost part handed on to later neighbours, each share scaled
// by the neighbour's own channel value (dark areas get little dither).
// Rows: 0 coarseness, 1 layer, 2 geometry.
#include <cstdint>

#include "engine/mp_params.h"

// Works in place on dst: the picture is read from dst, the source is not
// read. Runs on the calling thread in scan order and always finishes the
// picture (the abort flag does not stop it). 0; -1 when the working copy or
// the geometry masks cannot be had, dst then untouched. dst may not be the
// scratch buffer (it holds the working copy).
int32_t MP_calcPixelDitherFS(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
