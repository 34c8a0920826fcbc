#pragma once
// Pieces the glow kernels share inside their files: buffers, the nested
// kernel call, the striped streak pass and the lossless deposit.
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/kernels/light/mp_glow.h"
#include "engine/mp_taskpool.h"

struct Params;

namespace mp_glow {

constexpr float kUnit = 1.5259022e-5f;

inline const MP_GlowJob& JobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_GlowJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

// malloc, or null while the test hook names `which`.
void* Alloc(MP_GlowBuffer which, size_t bytes);
// The engine scratch buffer, or null while the test hook names `which`.
void* Scratch(MP_GlowBuffer which, size_t bytes);

// Streaks of one stripe may meet in a cell: every addition counts.
inline void Deposit(float* cell, float v)
{
    std::atomic_ref<float>(*cell).fetch_add(v, std::memory_order_relaxed);
}

// Consecutive deposits of one walk into the same cell are summed first and
// added once: a slow streak stays several steps in a cell.
template <int N>
struct DepositRun {
    float* plane;
    int64_t cell = -1;
    float sum[N] = {};

    explicit DepositRun(float* p) : plane(p) {}
    ~DepositRun() { flush(); }
    void add(int64_t at, const float* v)
    {
        if (at != cell) {
            flush();
            cell = at;
        }
        for (int i = 0; i < N; ++i) sum[i] += v[i];
    }
    void flush()
    {
        if (cell < 0) return;
        for (int i = 0; i < N; ++i) Deposit(plane + cell * N + i, sum[i]);
        for (int i = 0; i < N; ++i) sum[i] = 0.0f;
        cell = -1;
    }
};

inline int32_t FloorCell(float v) { return int32_t(std::floor(v)); }

using NestedKernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// Runs `kernel` from src into out with a private copy of the record: p[0][0]
// = radius, p[1][0] = value, the constant curve at 1 in row 2, no layer
// method, full opacity and no geometry sets; lx from MP_calcKernelWidths for
// `widthsSize` when that is 0 or more. The progress window narrows to the
// first tenth around it. False when the nested kernel failed.
bool RunNested(NestedKernel kernel, int32_t width, int32_t height, uint16_t* src, uint16_t* out, int32_t srcBpp,
               int32_t dstBpp, const Params& params, float radius, float value, int32_t widthsSize);

// Streak pass: `lines` lines cut into `stripes` stripes; each stripe's lines
// go to `phases` tasks with column phase t x `phaseStep` of phases x
// phaseStep; a wait and a progress report after each stripe.
void StripePass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t lines, int32_t stripes, int32_t phases,
                int32_t phaseStep);

// Luminance plane of `source` into the job's float plane, the weight tables
// and the gradient picture of `source` into `gradient` (band pass).
void GradientPicture(TaskFuncParams tmpl, const uint16_t* source, float* plane, uint16_t* gradient, int32_t height);

// `source` (width x height, RGB48) in transposed order into `target`.
void Transpose(TaskFuncParams tmpl, const uint16_t* source, uint16_t* target, int32_t height);

}  // namespace mp_glow
