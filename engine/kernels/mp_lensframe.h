#pragma once
// Small pieces the lens-effect kernels (focus, centre light, vignette, the
// tilt family and the bokeh kernels) share: the finishing of one pixel, the
// clipped bounds of a sparse neighbourhood walk and the distance from a line.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_layers.h"
#include "engine/mp_types.h"

namespace mp_lens {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1 / 65535

inline MP_Color Unit(const uint16_t* s) { return {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit}; }

inline void Store(uint16_t* d, MP_Color c)
{
    d[0] = mp_colorunit::ToSample(c.r);
    d[1] = mp_colorunit::ToSample(c.g);
    d[2] = mp_colorunit::ToSample(c.b);
}

// Full-worker finishing of one pixel: layer method, opacity, clamp and the
// geometry blend with `g` (g <= 0 keeps the source colour o).
inline void Finish(uint16_t* d, MP_Color o, MP_Color e, const mp_colorunit::MP_JobContext& job, float g)
{
    Store(d, g > 0.0f ? mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g) : o);
}

// First offset of a walk from -r in steps of s that lands at or after
// position 0 (pos + offset >= 0), and the last offset within size - 1.
inline int32_t FirstOffset(int32_t pos, int32_t r, int32_t s)
{
    int32_t d = -r;
    if (pos + d < 0) d += ((-(pos + d)) + s - 1) / s * s;
    return d;
}
inline int32_t LastOffset(int32_t pos, int32_t r, int32_t size) { return pos + r >= size - 1 ? size - 1 - pos : r; }

// Distance of (X, Y) from the unbounded line through P1 and P2 (fractions of
// width and height); a point when both coincide.
struct Line {
    float p1x, p1y, vx, vy, vv;

    Line(float x1, float y1, float x2, float y2) : p1x(x1), p1y(y1), vx(x2 - x1), vy(y2 - y1)
    {
        vv = vx * vx + vy * vy;
        if (vv <= 0.0f) vv = 0.001f;
    }

    float Squared(float X, float Y) const
    {
        const float lambda = ((X - p1x) * vx + (Y - p1y) * vy) / vv;
        const float dx = X - (p1x + lambda * vx);
        const float dy = Y - (p1y + lambda * vy);
        return dx * dx + dy * dy;
    }
    float Distance(float X, float Y) const { return std::sqrt(Squared(X, Y)); }
};

}  // namespace mp_lens
