#pragma once

// Helpers shared by the imaging files only; not part of the engine interface.

#include <algorithm>
#include <cstdint>

#include "engine/mp_taskpool.h"

namespace mp_imaging {

// End of band k of n (k = 1..n) over rows [first, last): first plus the
// truncated single-precision quotient k * (last - first) / n, at most last.
inline int32_t BandEnd(int32_t k, int32_t n, int32_t first, int32_t last)
{
    return std::min(first + int32_t(float(k) * float(last - first) / float(n)), last);
}

enum BandFlags : unsigned {
    kBandsPlain = 0,
    kLastBandExact = 1u,  // band n ends at `last` whatever the quotient gives
    kBandsNumbered = 2u,  // the part word carries band index k - 1 and n
};

// Queues one task per non-empty band of n over [first, last) from the
// template `t` (word 1 set per band) and waits for them.
inline void RunBands(MP_TaskFunc worker, TaskFuncParams t, int32_t first, int32_t last, int32_t n,
                     unsigned flags = kBandsPlain)
{
    int32_t start = first;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t end = (flags & kLastBandExact) && k == n ? last : BandEnd(k, n, first, last);
        if (end <= start) continue;
        MP_SetRows(t, start, end);
        if (flags & kBandsNumbered) MP_SetPart(t, k - 1, n);
        MP_AddTask(worker, &t);
        start = end;
    }
    MP_WaitAll();
}

// The same with only the job record (word 6) in the template.
template <class Job>
void RunJobBands(MP_TaskFunc worker, Job* job, int32_t first, int32_t last, int32_t n,
                 unsigned flags = kBandsPlain)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 6, job);
    RunBands(worker, t, first, last, n, flags);
}

}  // namespace mp_imaging
