#include "engine/kernels/mp_smallwindow.h"

#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace mp_smallwindow {

namespace {
int32_t threadCount() { return std::max(1, MP_UI_GetThreadCount()); }
}  // namespace

int32_t ShortRowPassCount(int32_t height)
{
    return std::max(1, int32_t(float(height) / float(threadCount() * 16)));
}

void ShortRowPasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t reportMask)
{
    if (height <= 0) return;
    const int32_t passes = ShortRowPassCount(height);
    const int32_t bands = MP_BandsPerThread * threadCount();
    const float fh = float(height);
    int32_t start = 0;
    for (int32_t p = 0; p < passes; ++p) {
        const float passBase = float(p) / float(passes) * fh;
        for (int32_t k = 1; k <= bands; ++k) {
            int32_t end = int32_t(float(k) * fh / float(bands * passes) + passBase);
            // Float rounding must not drop the last row of the picture.
            if (p == passes - 1 && k == bands) end = height;
            end = std::min(end, height);
            if (end <= start) continue;
            MP_SetRows(tmpl, start, end);
            MP_AddTask(worker, &tmpl);
            start = end;
        }
        MP_WaitAll();
        if (reportMask >= 0 && (p & reportMask) == 0) MP_ReportKernelProgress(float(start) / fh);
    }
}

}  // namespace mp_smallwindow
