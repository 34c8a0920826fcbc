#pragma once
// Soft contour look: the sign of each pixel's difference to its 7 x 7
// neighbourhood, blurred over a large radius, lightens or darkens the pixel
// through an overlay with its luminance. Rows: 0 smoothing, 1 strength
// (t = p[1][0] x 6 - 3), 2 curve, 3 layer, 4 geometry. The overlay
// modulation also serves the soft RGB contrast and the soft border light.
#include <algorithm>
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Reads the picture from the destination and writes it there; the source
// is not read. 0, or -1 with the destination untouched when the map or the
// geometry masks cannot be had.
int32_t MP_calcPixelSoftContour(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                int32_t srcBpp, int32_t dstBpp, Params* params);

// Sign map of the job's picture into its plane: 1, 16384, 32767 for darker,
// equal, brighter (t >= 0), or 32766, 16383, 0 (t < 0).
void MP_MT_CalcContourMap16(TaskFuncParams task);
void MP_MT_SoftContourFull(TaskFuncParams task);
void MP_MT_SoftContourPlain(TaskFuncParams task);

namespace mp_soft {

// Overlay of brightness m with map value d (both 0..1), as a factor on the
// pixel: max(ov / (m + 0.001) x s + (1 - s), 0).
inline float ContourFactor(float m, float d, float s)
{
    const float ov = m < 0.5f ? d * (m * 2.0f) : 1.0f - (1.0f - m) * 2.0f * (1.0f - d);
    return std::max(ov / (m + 0.001f) * s + (1.0f - s), 0.0f);
}

// Two box passes of radius Rb / 2 over a 15-bit plane in place, wrapping in
// panorama mode when `wrap` is set. Rb = 2 x trunc(max(w, h) x sm x 0.5).
void BlurMap(int32_t width, int32_t height, int16_t* plane, float sm, bool wrap);

}  // namespace mp_soft
