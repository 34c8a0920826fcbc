#pragma once
// Small renderers of the HDR merge: the false-colour brightness map of an
// exposure and the picture of the sigmoid tone curve.
#include <array>
#include <cstdint>

#include "engine/kernels/mp_hdr_merge.h"

// 256 RGB48 entries from magenta over blue, cyan, green and yellow toward red.
using MP_FalseColorRamp = std::array<std::array<uint16_t, 3>, 256>;
void MP_BuildFalseColorRamp(MP_FalseColorRamp& ramp);

// Output picture rows first..end-1: the ramp entry of the channel mean of the
// slots that have pixels (averaged over them). Rows stay untouched when no
// slot has pixels. Band jobs on disjoint rows may run at the same time.
void MP_FalseColorRGB48(const SMergeInput* record, int32_t firstRow, int32_t endRow);

// Draws the grid and the grey-filled sigmoid curve of slider value v (0..1)
// into w x h ARGB32 words, rows `stride` words apart. 0, or MP_ZEROPOINTER for
// a null buffer.
int32_t MP_RenderSigmoidCurveImage(uint32_t* pixels, int32_t w, int32_t h, int32_t stride, float v);
// The HDR method dock's name for the same picture.
int32_t MP_DrawSigmoidCurve(uint32_t* pixels, int32_t w, int32_t h, int32_t stride, float v);
