#pragma once
// The sparse disc walk of the bilateral window kernels (local white balance,
// the edge enhancement family): rows and columns advance by the loop step,
// row dy spans -lx[500 + dy]..lx[500 + dy], rows never wrap, columns wrap in
// panorama mode. Only the colour unit's .cpp files include this.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/kernels/mp_radialkernel.h"
#include "engine/mp_params.h"

namespace mp_colorunit {

struct MP_WindowShape {
    int32_t width = 0;
    int32_t height = 0;
    int32_t radius = 1;  // rows -radius..radius, at most 500
    int32_t step = 1;    // at least 1
    bool panorama = false;
    int32_t reach = 0;   // widest half-width of the rows in use
    int32_t half[2 * MP_RADIALKERNEL_MAXRADIUS + 1] = {};  // half-width of row dy at [500 + dy]

    int32_t halfOf(int32_t dy) const { return half[MP_RADIALKERNEL_MAXRADIUS + dy]; }
    // Columns [innerFirst, innerEnd) read no column outside the picture.
    int32_t innerFirst() const { return std::min(reach, width); }
    int32_t innerEnd() const { return std::max(width - reach, innerFirst()); }
};

// Radius limited to 1..500 and the row half-widths from Params::lx limited
// to 0..500; reach is the widest of them (at least the radius, so the radial
// table covers every offset the walk reads).
inline void MP_SetWindowShape(MP_WindowShape& s, const Params& p, int32_t width, int32_t height, int32_t radius,
                              int32_t step, bool panorama)
{
    s.width = width;
    s.height = height;
    s.radius = std::clamp(radius, 1, MP_RADIALKERNEL_MAXRADIUS);
    s.step = std::max(1, step);
    s.panorama = panorama;
    s.reach = s.radius;
    std::fill(std::begin(s.half), std::end(s.half), 0);
    for (int32_t dy = -s.radius; dy <= s.radius; ++dy) {
        const int32_t h = std::clamp<int32_t>(p.lx[MP_RADIALKERNEL_MAXRADIUS + dy], 0, MP_RADIALKERNEL_MAXRADIUS);
        s.half[MP_RADIALKERNEL_MAXRADIUS + dy] = h;
        s.reach = std::max(s.reach, h);
    }
}

// Smallest start v0 + j x step (j >= 0) that is >= lo.
inline int32_t MP_AlignedStart(int32_t v0, int32_t lo, int32_t step)
{
    if (v0 >= lo) return v0;
    return v0 + (lo - v0 + step - 1) / step * step;
}

// Calls visit(index, weight) for every window pixel of (x, y): index is the
// pixel's offset (y' x width + x'), weight its radial table entry. `Inner`
// columns are those of [innerFirst, innerEnd), which need no column test.
template <bool Inner, typename Visit>
inline void MP_WalkWindow(const MP_WindowShape& s, int32_t x, int32_t y, Visit&& visit)
{
    const int32_t w = s.width;
    const int32_t st = s.step;
    const int32_t dy1 = std::min(s.radius, s.height - 1 - y);
    int32_t dy0 = -s.radius;
    if (y - s.radius < 0) dy0 = s.panorama ? -y : MP_AlignedStart(-s.radius, -y, st);
    for (int32_t dy = dy0; dy <= dy1; dy += st) {
        const int32_t H = s.halfOf(dy);
        const int64_t row = int64_t(y + dy) * w;
        const float* K = MP_RadialKernelRow(dy);
        if (Inner) {
            for (int32_t dx = -H; dx <= H; dx += st) visit(row + x + dx, K[dx]);
        } else if (s.panorama) {
            for (int32_t dx = -H; dx <= H; dx += st) {
                int32_t c = x + dx;
                if (c < 0 || c >= w) c = (c % w + w) % w;
                visit(row + c, K[dx]);
            }
        } else {
            const int32_t dx1 = std::min(H, w - 1 - x);
            for (int32_t dx = MP_AlignedStart(-H, -x, st); dx <= dx1; dx += st) visit(row + x + dx, K[dx]);
        }
    }
}

// Runs pixel.template operator()<Inner>(x) over one row: left border,
// interior, right border.
template <typename PixelFn>
inline void MP_ForEachWindowColumn(const MP_WindowShape& s, PixelFn&& pixel)
{
    const int32_t a = s.innerFirst(), b = s.innerEnd();
    for (int32_t x = 0; x < a; ++x) pixel.template operator()<false>(x);
    for (int32_t x = a; x < b; ++x) pixel.template operator()<true>(x);
    for (int32_t x = b; x < s.width; ++x) pixel.template operator()<false>(x);
}

// Loop step and radius of the window kernels: step = loopstep + r0 /
// (int)multiplier (at least 1), r = r0 lowered to a multiple of it, then
// limited to 1..500. r0 is truncated from a float product; NaN counts as 0.
struct MP_WindowRadius {
    int32_t radius;
    int32_t step;
};
inline MP_WindowRadius MP_CalcWindowRadius(float product, const Params* params)
{
    int32_t r0 = 0;
    if (product > 0.0f) r0 = product >= 1.0e6f ? 1000000 : int32_t(product);
    const int32_t step = std::max(1, MP_calcLoopstep(params->loopstep, r0, params));
    int32_t r = r0 - r0 % step;
    r = std::clamp(r, 1, MP_RADIALKERNEL_MAXRADIUS);
    return {r, step};
}

}  // namespace mp_colorunit
