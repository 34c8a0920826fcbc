#pragma once
// Weight maps and MW maps of the exposures of a series: the soft brush that
// paints corrections into an MW map, the smoothing inside a brush, the brush
// picture the preview draws along a stroke, the box resize from full to
// preview size and the merges by effective weight (weight + 2 x T(MW)).
// All run on the caller's thread; maps and pictures belong to the caller.
#include <cstdint>

#include "engine/kernels/mp_hdr_merge.h"
#include "engine/kernels/mp_selpaint_brush.h"

// Adds a paraboloid of peak 32767 x strength (strength clamped to -1..1) to the
// MW map inside the circle; values stay within -32767..32767.
void MP_PaintWeightMapCircle(int32_t w, int32_t h, float cx, float cy, int16_t* map, float radius, float strength);
// Blends the map inside the circle toward its 35-pixel box average, fully at
// the centre and not at all on the rim. Wraps horizontally in series
// panorama mode. Leaves the map unchanged when it cannot get its window.
void MP_SmoothWeightMapCircle(int32_t w, int32_t h, float cx, float cy, int16_t* map, float radius);
// Renders the round brush (alpha 31 x scale at the centre fading to the rim)
// into MP_BrushImageCache unless it already holds these arguments. A picture
// that cannot be allocated leaves the cache empty.
void MP_RenderBrushImage(int32_t w, int32_t h, int32_t r, int32_t g, int32_t b, float scale);
// Box-average resize of the source window (x0, y0)-(x1, y1) of a signed 16-bit
// map into dstW x dstH values (rows dstStride apart).
void MP_ResizeMap16(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                    float y1, const int16_t* source, int16_t* destination);
// Output picture rows first..end-1: the weighted slots' pixels weighed by
// their effective weights (at least 32), in 31-bit fixed point. Rows stay
// untouched when no slot is weighted.
void MP_NormalizeExposureWeights(const SMergeInput* record, int32_t firstRow, int32_t endRow);
// Output map rows first..end-1: clamp(weight + 2 x MW, 0, 65535) of slot 0,
// or 65535 minus that when `invert` is non-zero.
void MP_CalcEffectiveWeightMap(const SMergeInput* record, int32_t firstRow, int32_t endRow, int32_t invert);
