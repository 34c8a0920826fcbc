#include "engine/kernels/mp_radialkernel.h"

#include <algorithm>

#include "engine/mp_lookuptables.h"
#include "engine/mp_values.h"

float MP_RadialKernelTable[MP_RADIALKERNEL_SIZE * MP_RADIALKERNEL_SIZE];

namespace {

MP_RadialKernelJob g_radialJob;

inline int32_t limitOffset(int32_t v)
{
    return std::clamp(v, -MP_RADIALKERNEL_MAXRADIUS, MP_RADIALKERNEL_MAXRADIUS);
}

// min(trunc(d2 x scale), 65535), with negative and NaN products at 0.
inline int32_t expIndex(int32_t d2, float scale)
{
    const float v = float(d2) * scale;
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return int32_t(v);
}

}  // namespace

void MP_MT_CalcRadialKernelRows(TaskFuncParams task)
{
    const MP_RadialKernelJob* job = MP_GetPtr<const MP_RadialKernelJob>(task, 6);
    if (job == nullptr) return;
    const int32_t r = std::clamp(job->radius, 0, MP_RADIALKERNEL_MAXRADIUS);
    const float s = job->scale;
    const int32_t first = limitOffset(MP_FirstRow(task));
    const int32_t last = limitOffset(MP_EndRow(task));
    for (int32_t y = first; y <= last; ++y) {
        float* row = MP_RadialKernelTable + (y + MP_RADIALKERNEL_MAXRADIUS) * MP_RADIALKERNEL_SIZE +
                     MP_RADIALKERNEL_MAXRADIUS;
        for (int32_t x = -r; x <= r; ++x) row[x] = MP_ExpTable[expIndex(x * x + y * y, s)];
    }
}

void MP_MT_CalcRadialKernelTable(int32_t radius, float scale)
{
    const int32_t r = std::clamp(radius, 0, MP_RADIALKERNEL_MAXRADIUS);
    g_radialJob.radius = r;
    g_radialJob.scale = scale;
    const int32_t n = r >= 5 ? std::min(16, std::max(1, MP_UI_GetThreadCount())) : 1;
    const int32_t rows = 2 * r + 1;
    TaskFuncParams task{};
    MP_SetPtr(task, 6, &g_radialJob);
    int32_t first = -r;
    for (int32_t j = 1; j <= n; ++j) {
        // Neighbouring ranges share their boundary row (written twice, equal values).
        const int32_t last = std::min(j * rows / n - r, r);
        if (last < first || (j > 1 && last == first)) continue;
        MP_SetRows(task, first, last);
        MP_AddTask(MP_MT_CalcRadialKernelRows, &task);
        first = last;
    }
    MP_WaitAll();
}
