#include "engine/kernels/mp_effectframe.h"

#include <algorithm>
#include <cstring>

#include "engine/imaging/mp_resize.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace mp_effectframe {

namespace {

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

// Rows of pack p of `packs` over `height` rows, in exact arithmetic.
int32_t packEnd(int32_t p, int32_t packs, int32_t height) { return int32_t(int64_t(p) * height / packs); }

}  // namespace

int32_t TaskCount() { return MP_BandsPerThread * threads(); }

TaskFuncParams MakeTemplate(Params* params, MP_KernelJob* job)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, job);
    return t;
}

void BandPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, Progress progress)
{
    MP_RunRowBands(worker, tmpl, height, int32_t(progress));
}

void OnePackPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height)
{
    mp_colorunit::SingleRowPass(worker, tmpl, height, TaskCount());
}

void ColumnPhasePass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t phases)
{
    if (height <= 0) return;
    phases = std::max(1, phases);
    const int32_t packs = MP_CalcRowPasses(height);
    for (int32_t p = 0; p < packs; ++p) {
        const int32_t first = packEnd(p, packs, height);
        const int32_t end = packEnd(p + 1, packs, height);
        if (end <= first) continue;
        MP_SetRows(tmpl, first, end);
        for (int32_t t = 0; t < phases; ++t) {
            MP_SetPart(tmpl, t, phases);
            MP_AddTask(worker, &tmpl);
        }
        MP_WaitAll();
    }
}

void ColumnBandPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t width, int32_t height, int32_t bands)
{
    if (height <= 0 || width <= 0) return;
    bands = std::max(1, bands);
    const int32_t packs = MP_CalcRowPasses(height);
    for (int32_t p = 0; p < packs; ++p) {
        const int32_t first = packEnd(p, packs, height);
        const int32_t end = packEnd(p + 1, packs, height);
        if (end <= first) continue;
        MP_SetRows(tmpl, first, end);
        int32_t c0 = 0;
        for (int32_t b = 1; b <= bands; ++b) {
            const int32_t c1 = int32_t(int64_t(b) * width / bands);
            if (c1 <= c0) continue;
            tmpl.v[0] = uint64_t(uint32_t(c0)) | (uint64_t(uint32_t(c1)) << 32);
            MP_AddTask(worker, &tmpl);
            c0 = c1;
        }
        MP_WaitAll();
    }
}

void DrawingGroupPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t groups)
{
    if (height <= 0) return;
    MP_SetRows(tmpl, 0, height);
    for (int32_t g = 0; g < groups; ++g) {
        MP_SetPart(tmpl, g, groups);
        MP_AddTask(worker, &tmpl);
    }
    MP_WaitAll();
}

void ReportPasses(int32_t done, int32_t total)
{
    if (total > 0) MP_ReportKernelProgress(float(std::clamp(done, 0, total)) / float(total));
}

bool UseBlendWorker(const Params* params, int32_t method, float opacity)
{
    return mp_colorunit::IsEffect(params, method, opacity);
}

void ReadLayerRow(const Params& params, int32_t row, int32_t* method, float* opacity)
{
    *method = int32_t(params.p[row][0]);
    *opacity = params.p[row][1] * 0.01f;
}

void CopyScratch(const uint16_t* scratch, uint16_t* dst, int32_t width, int32_t height, int32_t dstBpp,
                 CopyBack how)
{
    // An aborted pass leaves parts of the scratch from an earlier routine.
    if (MP_UI_GetAbort() != 0 || scratch == nullptr || dst == nullptr || scratch == dst) return;
    if (width <= 0 || height <= 0) return;
    if (how == CopyBack::Threaded)
        MP_MT_CopyRGB48(scratch, dst, width, height);
    else
        std::memcpy(dst, scratch, size_t(width) * size_t(height) * size_t(dstBpp));
}

}  // namespace mp_effectframe
