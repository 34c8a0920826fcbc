#pragma once
// Dense lookup table of a natural cubic spline through a few control points.
#include <cstdint>

// Most knots a spline table takes.
constexpr int32_t MP_SPLINETABLE_MAX_KNOTS = 498;

// Fills table[0..N] with the natural cubic spline through (x[k], y[k]),
// k = 0..n-1 (x ascending), sampled at xmin + i (xmax - xmin) / N; negative
// values become 0. Does nothing for fewer than two knots, more than
// MP_SPLINETABLE_MAX_KNOTS, N < 1 or a null pointer.
void MP_CalcSplineTable(float xmin, float xmax, int32_t N, float* table, int32_t n, const float* x,
                        const float* y);
