#pragma once
// Small pixel helpers shared by the de-noise kernels.
#include <algorithm>
#include <cstdint>

#include "engine/kernels/mp_denoise_minmax.h"

namespace mp_denoise {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

// Truncation to a 16-bit sample after clamping; NaN gives 0.
inline uint16_t ClampSample(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(int32_t(v));
}

inline int32_t LutIndex(float v) { return std::clamp(int32_t(v), 0, 65535); }

// Left and right neighbour columns of x: clamped, or wrapped in panorama mode.
inline void SideColumns(int32_t x, int32_t w, bool panorama, int32_t& xl, int32_t& xr)
{
    if (panorama) {
        xl = x > 0 ? x - 1 : w - 1;
        xr = x + 1 < w ? x + 1 : 0;
    } else {
        xl = std::max(x - 1, 0);
        xr = std::min(x + 1, w - 1);
    }
}

inline void Sort2(uint16_t& a, uint16_t& b)
{
    const uint16_t lo = std::min(a, b);
    b = std::max(a, b);
    a = lo;
}

// Median of nine by the 19 compare-exchange network (p is reordered).
inline uint16_t Median9(uint16_t p[9])
{
    Sort2(p[1], p[2]);
    Sort2(p[4], p[5]);
    Sort2(p[7], p[8]);
    Sort2(p[0], p[1]);
    Sort2(p[3], p[4]);
    Sort2(p[6], p[7]);
    Sort2(p[1], p[2]);
    Sort2(p[4], p[5]);
    Sort2(p[7], p[8]);
    Sort2(p[0], p[3]);
    Sort2(p[5], p[8]);
    Sort2(p[4], p[7]);
    Sort2(p[3], p[6]);
    Sort2(p[1], p[4]);
    Sort2(p[2], p[5]);
    Sort2(p[4], p[7]);
    Sort2(p[4], p[2]);
    Sort2(p[6], p[4]);
    Sort2(p[4], p[2]);
    return p[4];
}

// The nine luminances of the 3 x 3 window of (x, y) in a Grey16 plane: rows
// clamped, columns clamped or wrapped. Order: row above, own row, row below.
inline void Window9(const uint16_t* plane, int64_t w, int32_t h, int32_t x, int32_t y, bool panorama, int32_t v[9])
{
    const uint16_t* row = plane + int64_t(y) * w;
    const uint16_t* up = plane + int64_t(y > 0 ? y - 1 : y) * w;
    const uint16_t* down = plane + int64_t(y + 1 < h ? y + 1 : y) * w;
    int32_t xl, xr;
    SideColumns(x, int32_t(w), panorama, xl, xr);
    const int32_t vals[9] = {up[xl], up[x], up[xr], row[xl], row[x], row[xr], down[xl], down[x], down[xr]};
    std::copy(vals, vals + 9, v);
}

// Min-max correction factor f of a pixel of luminance l0 from the nine
// luminances of its window: the pull towards their mean, lessened by their
// range. `ratio(sum)` gives sum / 9 / l0 (looked up or computed).
template <typename Ratio>
inline float MinMaxFactor(const int32_t v[9], int32_t l0, const MP_MinMaxGains& k, Ratio ratio)
{
    if (l0 <= 0) return 1.0f;
    int32_t lo = v[0];
    int32_t hi = v[0];
    int32_t sum = 0;
    for (int32_t i = 0; i < 9; ++i) {
        lo = std::min(lo, v[i]);
        hi = std::max(hi, v[i]);
        sum += v[i];
    }
    const int32_t range = hi - lo;
    if (range <= 0) return 1.0f;
    const float r = std::min(float(range) * kUnit * k.g, 1.0f);
    return (ratio(sum) * (1.0f - r) + r) * k.b + (1.0f - k.b);
}

}  // namespace mp_denoise
