#pragma once
// Pieces the drawing kernels share: the static tables of the pencil and
// comic kernels, the radius conversion and the wrapped column lookup.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/kernels/painting/mp_drawing.h"
#include "engine/mp_params.h"

namespace mp_drawing {

// Difference table, entry MP_DRAW_DIFF_ZERO + d for d = -65535..65535.
constexpr int32_t MP_DRAW_DIFF_ZERO = 65535;
extern float g_diff[2 * 65535 + 1];
extern float g_curve[65536];  // pencil gradation G, comic log table
extern float g_stroke[65536]; // pencil stroke K, comic solarize S
extern float g_poster[65536]; // comic posterize Q

// A slider product as a radius: truncated, 0 for NaN and negatives, and
// kept far below the integer range.
inline int32_t RadiusOf(float product)
{
    if (!(product > 0.0f)) return 0;
    return product >= 1.0e6f ? 1000000 : int32_t(product);
}

// Half-width of window row ky, 0..500.
inline int32_t HalfWidth(const Params& p, int32_t ky)
{
    return std::clamp(int32_t(p.lx[MP_DRAW_MAX_RADIUS + ky]), 0, MP_DRAW_MAX_RADIUS);
}

// Index of a float in 0..65535 (NaN gives 0).
inline int32_t TableIndex(float v)
{
    if (!(v > 0.0f)) return 0;
    return v >= 65535.0f ? 65535 : int32_t(v);
}

// Wrapped columns for offsets -500..width+499: entry x + kx + 500.
struct WrapColumns {
    std::vector<int32_t> column;
    void build(int32_t width)
    {
        column.resize(size_t(width) + 2 * MP_DRAW_MAX_RADIUS + 1);
        for (int32_t i = 0; i < int32_t(column.size()); ++i) {
            const int32_t c = (i - MP_DRAW_MAX_RADIUS) % width;
            column[size_t(i)] = c < 0 ? c + width : c;
        }
    }
    int32_t operator()(int32_t c) const { return column[size_t(c + MP_DRAW_MAX_RADIUS)]; }
};

}  // namespace mp_drawing
