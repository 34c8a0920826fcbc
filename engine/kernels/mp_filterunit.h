#pragma once
// The filter kernels (local contrast, smoothing, detail and the other
// post-processing filters) run on the colour kernel unit: the same job
// record, task template, progress globals and shared tables. This header
// gives the tables the names the filter kernels use and adds the few frame
// pieces the colour kernels never needed.
#include <cstddef>
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_taskpool.h"

// Shared tables under the filter kernels' names (the same storage).
// Float tables: entry i for the input i / 65535, or a signed 16-bit difference
// d at entry 65536 + d in the wide ones.
extern float (&MP_SharedFloatLUT)[MP_LUT_WIDE_SIZE + MP_LUT_SPARE];   // MP_LUT_C
extern float (&MP_SharedFloatLUT2)[MP_LUT_WIDE_SIZE + MP_LUT_SPARE];  // MP_LUT_B
extern float (&MP_SharedFloatLUT3)[MP_LUT_SIZE];                      // MP_LUT_D
extern float (&MP_SplineLUT)[MP_LUT_SIZE + MP_LUT_SPARE];             // MP_LUT_A
extern uint32_t* const MP_SharedIntLUT;                               // first 65536 of MP_LUT_U32
extern uint32_t (&MP_SharedIntLUT2)[MP_LUT_SIZE];                     // MP_SharedRemapTable

// Slope weights of the gradient kernels for offsets -500..500 around the
// centre element: row 0 signed, row 1 the magnitudes.
constexpr int32_t MP_GRADIENT_KERNEL_RADIUS = 500;
extern float MP_GradientKernelTable[2][2 * MP_GRADIENT_KERNEL_RADIUS + 1];

// Row and table workers that several jobs share under another name: one
// worker per job.
inline constexpr MP_TaskFunc MP_MT_CalcLuminanceRows16 = MP_MT_CalcLuminancePlane16;
inline constexpr MP_TaskFunc MP_MT_CalcSplineLUTRow1 = MP_MT_CalcSplineRow1LUT_A;
inline constexpr MP_TaskFunc MP_MT_CalcSplineLUTRow3 = MP_MT_CalcSplineRow3LUT_A;

// Float luminance plane: ((R wr + G wg + B wb) >> 14) x 1.5259022e-05 with
// the 14-bit weights of lumr, lumg, lumb, from the job's source into its
// floatPlane, rows first..end-1.
void MP_MT_CalcLuminanceFloat(TaskFuncParams task);

// Gradation curve of parameter row 2 into MP_SplineLUT, entries first..end-1.
void MP_MT_CalcSplineLUT(TaskFuncParams task);

// MP_SharedFloatLUT[i] = powf(i x 1.5259022e-05, job exponent), entries
// first..end-1.
void MP_MT_FillPowLUT(TaskFuncParams task);

namespace mp_filterunit {

using mp_colorunit::MP_Job;
using mp_colorunit::MP_JobContext;
using mp_colorunit::Progress;

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1 / 65535

// The full worker's store for a pixel outside the geometry shapes: the source
// through the 0..1 scale and back like every other pixel it writes, so some
// samples come out one count lower (257 becomes 256).
inline void StoreSourceThroughUnit(const uint16_t* s, uint16_t* d)
{
    for (int c = 0; c < 3; ++c) d[c] = mp_colorunit::ToSample(float(s[c]) * kUnit);
}

// Tasks of a table step: min(16, threads) or one per thread.
enum class TableTasks { UpTo16, PerThread };
int32_t TableTaskCount(TableTasks tasks);

// The 65536 entries of a shared table in TableTaskCount(tasks) tasks (end of
// task k = trunc(k x 65536 / n)), then a wait.
void TableStep(MP_TaskFunc worker, TaskFuncParams tmpl, TableTasks tasks);

// The banded row passes of the colour unit, with word 2 of each task holding
// the band's index within its pass and the band count (MP_PartIndex,
// MP_PartCount) for workers that keep per-band state.
void RowPassesIndexed(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, Progress progress);

// Bytes of an RGB48 picture (6 a pixel) and of one 16-bit plane, in 64 bits.
inline size_t PictureBytes(int32_t width, int32_t height) { return size_t(width) * size_t(height) * 6; }
inline size_t PlaneBytes(int32_t width, int32_t height) { return size_t(width) * size_t(height) * 2; }

// Half-width of the kernel shape in row dy (|dy| <= 500), limited to 0..500.
int32_t RowHalfWidth(const Params& params, int32_t dy);
// Largest half-width over rows -r..r, limited to 0..500.
int32_t MaxRowHalfWidth(const Params& params, int32_t r);

// True when `p` is the engine scratch block (kernels that use or free the
// scratch block cannot take it as a picture).
bool IsScratchBuffer(const void* p);

}  // namespace mp_filterunit
