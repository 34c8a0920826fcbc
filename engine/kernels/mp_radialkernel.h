#pragma once
// The radial weight table shared by the neighbourhood kernels (tone mapping,
// HDR merge, focus stacking): 1001 x 1001 floats over row and column offsets
// -500..500, entry R(x, y) = exp(-min(trunc((x^2 + y^2) x scale), 65535) / 65535).
// One kernel uses it at a time; each run refills the square it reads.
#include <cstdint>

#include "engine/mp_taskpool.h"

constexpr int32_t MP_RADIALKERNEL_MAXRADIUS = 500;
constexpr int32_t MP_RADIALKERNEL_SIZE = 2 * MP_RADIALKERNEL_MAXRADIUS + 1;  // 1001

// Row-major, row offset y at row 500 + y, column offset x at column 500 + x.
extern float MP_RadialKernelTable[MP_RADIALKERNEL_SIZE * MP_RADIALKERNEL_SIZE];

// Entry R(x, y); x and y must lie in -500..500.
inline float MP_RadialKernelWeight(int32_t x, int32_t y)
{
    return MP_RadialKernelTable[(y + MP_RADIALKERNEL_MAXRADIUS) * MP_RADIALKERNEL_SIZE + x +
                                MP_RADIALKERNEL_MAXRADIUS];
}
// Pointer to the centre (x = 0) of row offset y.
inline const float* MP_RadialKernelRow(int32_t y)
{
    return MP_RadialKernelTable + (y + MP_RADIALKERNEL_MAXRADIUS) * MP_RADIALKERNEL_SIZE +
           MP_RADIALKERNEL_MAXRADIUS;
}

// Job record of MP_MT_CalcRadialKernelRows (word 6).
struct MP_RadialKernelJob {
    int32_t radius;  // columns -radius..radius are written in every row
    float scale;     // index = (x^2 + y^2) x scale
};

// Fills rows and columns -r..r (r limited to 0..500) for scale s in
// min(16, thread count) row tasks when r >= 5, else one, and waits.
void MP_MT_CalcRadialKernelTable(int32_t radius, float scale);

// Row task: word 1 holds the first and the last row offset (both inclusive,
// signed, limited to -500..500), word 6 an MP_RadialKernelJob.
void MP_MT_CalcRadialKernelRows(TaskFuncParams task);
