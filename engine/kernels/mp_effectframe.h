#pragma once
// Frame of the effect kernels (light, weather, mask, painting and structure
// kernels): the passes, the worker choice, the blend of effect and source and
// the copy-back, on top of the colour kernel unit. Each kernel group keeps one
// static MP_KernelJob; one kernel runs at a time.
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_layers.h"
#include "engine/mp_taskpool.h"

struct Params;

namespace mp_effectframe {

using MP_KernelJob = mp_colorunit::MP_JobContext;
using Progress = mp_colorunit::Progress;

// Tasks per pack: MP_BandsPerThread x thread count.
int32_t TaskCount();

// Template with word 5 = params and word 6 = the group's job record.
TaskFuncParams MakeTemplate(Params* params, MP_KernelJob* job);

// Packs of about 64 rows per task, a wait after each pack, progress by
// `progress` cadence.
void BandPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, Progress progress);

// One pack of TaskCount() row bands, then a wait; no progress.
void OnePackPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height);

// The packs of the band pass, each pack's rows handed to `phases` tasks that
// share them by interleaved columns: word 2 low half the phase, high half the
// phase count. A wait after each pack; no progress.
void ColumnPhasePass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t phases);

// The packs of the band pass with each pack's rows cut into `bands` column
// ranges: word 0 low half the first column, high half the end column.
void ColumnBandPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t width, int32_t height, int32_t bands);

// One task per drawing group (word 2 low half the group, high half the group
// count), all rows in word 1, then a wait.
void DrawingGroupPass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t groups);

// Progress after whole passes: `done` of `total` passes finished.
void ReportPasses(int32_t done, int32_t total);

inline int32_t FirstColumn(const TaskFuncParams& t) { return int32_t(uint32_t(t.v[0])); }
inline int32_t EndColumn(const TaskFuncParams& t) { return int32_t(uint32_t(t.v[0] >> 32)); }

// The blend worker runs when geometry sets are active, the layer method is
// above 0 or the opacity below 1; otherwise the plain worker.
bool UseBlendWorker(const Params* params, int32_t method, float opacity);

// Layer method p[row][0] (truncated) and opacity p[row][1] x 0.01.
void ReadLayerRow(const Params& params, int32_t row, int32_t* method, float* opacity);

// Blend worker steps for one pixel: s the source sample triple, d the target;
// `effect` is called only where the geometry opacity is above 0.
template <typename EffectFn>
inline void BlendPixel(const Params& params, const MP_KernelJob& job, int32_t geometryRow, int32_t x, int32_t y,
                       const uint16_t* s, uint16_t* d, EffectFn&& effect)
{
    const MP_Color c0 = {s[0] * 1.5259022e-5f, s[1] * 1.5259022e-5f, s[2] * 1.5259022e-5f};
    const float g = mp_colorunit::MaskOpacity(params, x, y, job.width, job.height, geometryRow);
    MP_Color out = c0;
    if (g > 0.0f) out = mp_colorunit::ApplyEffect(c0, effect(c0), job.method, job.opacity, g);
    d[0] = uint16_t(int32_t(out.r * 65535.0f));
    d[1] = uint16_t(int32_t(out.g * 65535.0f));
    d[2] = uint16_t(int32_t(out.b * 65535.0f));
}

// Plain worker store: clamped to 0..1, then scaled and truncated.
inline void StorePlain(MP_Color c, uint16_t* d)
{
    d[0] = mp_colorunit::ToSample(c.r);
    d[1] = mp_colorunit::ToSample(c.g);
    d[2] = mp_colorunit::ToSample(c.b);
}

enum class CopyBack { Memory, Threaded };

// Copies the scratch picture to dst. Nothing is copied while the abort flag
// is set: the scratch then holds no finished picture.
void CopyScratch(const uint16_t* scratch, uint16_t* dst, int32_t width, int32_t height, int32_t dstBpp,
                 CopyBack how);

}  // namespace mp_effectframe
