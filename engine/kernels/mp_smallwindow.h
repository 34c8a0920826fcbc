#pragma once
// Pieces shared by the small-window kernels (range sharpening, morphology,
// Doppler): neighbour columns that clamp or wrap, the 3 x 3 range of a 16-bit
// plane, and row passes of about threads x 16 rows for steps whose rows cost
// more than a plain per-pixel pass.
#include <algorithm>
#include <cstdint>

#include "engine/mp_taskpool.h"

namespace mp_smallwindow {

// Column x taken modulo the width (panorama pictures wrap left to right).
inline int32_t WrapColumn(int32_t x, int32_t width)
{
    x %= width;
    return x < 0 ? x + width : x;
}

// Column x limited to the picture, or wrapped in panorama mode.
inline int32_t NeighbourColumn(int32_t x, int32_t width, bool panorama)
{
    return panorama ? WrapColumn(x, width) : std::clamp(x, 0, width - 1);
}

// Smallest and largest value of the 3 x 3 window of (x, y): rows repeat at
// the top and bottom edges, columns repeat or wrap (panorama).
inline void Range3x3(const uint16_t* plane, int32_t width, int32_t height, int32_t x, int32_t y, bool panorama,
                     int32_t& lo, int32_t& hi)
{
    const int64_t w = width;
    const uint16_t* rows[3] = {plane + std::max(y - 1, 0) * w, plane + y * w, plane + std::min(y + 1, height - 1) * w};
    const int32_t cols[3] = {NeighbourColumn(x - 1, width, panorama), x, NeighbourColumn(x + 1, width, panorama)};
    lo = 65535;
    hi = 0;
    for (const uint16_t* row : rows)
        for (int32_t c : cols) {
            const int32_t v = row[c];
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
}

// Passes of a row step: max(1, trunc(height / (threads x 16))).
int32_t ShortRowPassCount(int32_t height);

// All rows in ShortRowPassCount passes of threads x MP_BandsPerThread bands
// (band ends as in the engine's row passes, empty bands skipped), a wait
// after each pass. After pass j, when reportMask >= 0 and (j & reportMask)
// == 0, the kernel reports the rows done so far.
void ShortRowPasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t reportMask);

}  // namespace mp_smallwindow
