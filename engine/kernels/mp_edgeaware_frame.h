#pragma once
// What the edge-aware neighbourhood kernels (bloom, bilateral smoothing, the
// detail de-noise family, colour contour, chromatic aberration) share: the
// disc walk state their workers read, heap blocks, the row bookkeeping that
// keeps stale scratch rows out of the destination after an abort, and the
// radius rules. Only the .cpp files of these kernels include it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/kernels/mp_bilateral_window.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_radialkernel.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"

namespace mp_edgeaware {

using mp_colorunit::MP_Job;
using mp_colorunit::MP_JobContext;
using mp_colorunit::MP_WindowShape;
using mp_filterunit::kUnit;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Block = std::unique_ptr<T, FreeDeleter>;

template <class T>
Block<T> Allocate(size_t bytes)
{
    return Block<T>(static_cast<T*>(std::malloc(bytes)));
}

// The per-call state the workers read besides MP_Job (MP_Job.own points at
// it): the disc, the 14-bit luminance weights and the rows already computed.
struct EdgeJob {
    MP_WindowShape shape;
    int32_t w14[3] = {0, 0, 0};  // (int)(lumr, lumg, lumb x 16384)
    float lum[3] = {0.0f, 0.0f, 0.0f};
    uint8_t* rowsDone = nullptr;  // rows a band finished (or tiles per row)
    const uint16_t* current = nullptr;  // a second picture some kernels read
    float values[8] = {};               // kernel-specific constants
};

EdgeJob& SharedEdgeJob();

inline const EdgeJob& EdgeOf(const TaskFuncParams& task)
{
    return *static_cast<const EdgeJob*>(MP_GetPtr<const MP_JobContext>(task, 6)->own);
}

// Radius of a slider product: truncated, 0 for NaN and negatives.
inline int32_t RadiusOf(float product)
{
    if (!(product > 0.0f)) return 0;
    return product >= 1.0e6f ? 1000000 : int32_t(product);
}

// Radius and loop step of the sparse kernels: step = loopstep + r0 /
// (int)multiplier, r lowered to a multiple of it and at least 1. A radius
// above 500 becomes the largest multiple of the step within 500, so the
// centre stays on the sampling grid.
struct SparseSize {
    int32_t radius;
    int32_t step;
};
inline SparseSize SparseRadius(float product, const Params& p)
{
    const int32_t r0 = RadiusOf(product);
    const int32_t step = std::max(1, MP_calcLoopstep(p.loopstep, r0, &p));
    int32_t r = r0 - r0 % step;
    if (r > MP_RADIALKERNEL_MAXRADIUS) r = MP_RADIALKERNEL_MAXRADIUS - MP_RADIALKERNEL_MAXRADIUS % step;
    return {std::max(r, 1), step};
}

// Fills the disc of the call and the radial table rows and columns every
// walk offset reaches, with `parts` row tasks.
void PrepareDisc(EdgeJob& e, const Params& p, int32_t width, int32_t height, int32_t radius, int32_t step,
                 float k, int32_t parts, bool fillRadial = true);

// Luminance plane of `picture` through MP_MT_CalcLuminancePlane16 in one
// pass of thread-count bands.
void LuminancePass(const uint16_t* picture, uint16_t* plane, int32_t width, int32_t height, Params* params);

// Copies the rows the bands finished from the result to dst (all of them
// unless the run was aborted).
void CopyDoneRows(const uint16_t* result, uint16_t* dst, int32_t width, int32_t height, const uint8_t* rowsDone,
                  uint8_t doneValue = 1);

// 14-bit luminance of an RGB48 pixel.
inline int32_t Lum14(const EdgeJob& e, const uint16_t* c)
{
    const uint32_t v = uint32_t(c[0]) * uint32_t(e.w14[0]) + uint32_t(c[1]) * uint32_t(e.w14[1]) +
                       uint32_t(c[2]) * uint32_t(e.w14[2]);
    return int32_t(std::min<uint32_t>(v >> 14, 65535u));
}

// A truncated table index in 0..65535 (NaN gives 0).
inline int32_t Index16(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return int32_t(v);
}

// Plain-worker store: truncated, limited to 0..65535.
inline uint16_t Store16(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(int32_t(v));
}

// Runs pixel(x, y) for every pixel of the task's rows (left border, middle,
// right border), then marks each row done.
template <typename PixelFn>
inline void ForBandRows(const TaskFuncParams& task, const EdgeJob& e, PixelFn&& pixel)
{
    const int32_t end = std::min(MP_EndRow(task), e.shape.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        auto at = [&]<bool Inner>(int32_t x) { pixel.template operator()<Inner>(x, y); };
        mp_colorunit::MP_ForEachWindowColumn(e.shape, at);
        if (e.rowsDone) e.rowsDone[y] = 1;
    }
}

// The finishing of a full worker: layer method, opacity, clamp, geometry
// blend and the truncating store.
inline void StoreFull(uint16_t* d, MP_Color o, MP_Color e, int32_t method, float opacity, float g)
{
    const MP_Color out = mp_colorunit::ApplyEffect(o, e, method, opacity, g);
    d[0] = mp_colorunit::ToSample(out.r);
    d[1] = mp_colorunit::ToSample(out.g);
    d[2] = mp_colorunit::ToSample(out.b);
}

inline void StoreSource(uint16_t* d, MP_Color o)
{
    d[0] = mp_colorunit::ToSample(o.r);
    d[1] = mp_colorunit::ToSample(o.g);
    d[2] = mp_colorunit::ToSample(o.b);
}

inline MP_Color ColorOf(const uint16_t* s)
{
    return {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
}

// Fills a signed-difference table: f(i) at entries 65536 + i and 65535 - i.
template <typename F>
inline void FillSigned(float* table, int32_t first, int32_t end, F&& f)
{
    for (int32_t i = first; i < end; ++i) {
        const float v = f(i);
        table[65536 + i] = v;
        table[65535 - i] = v;
    }
}

// Entries first..end-1 of a table task, limited to 0..65535.
inline void TableRange(const TaskFuncParams& task, int32_t& first, int32_t& end)
{
    first = std::max(0, MP_FirstRow(task));
    end = std::min(MP_EndRow(task), MP_LUT_SIZE);
}

// Gradation curve of parameter row `row` into MP_SplineLUT.
void SplineRow(const TaskFuncParams& task, int32_t row);

}  // namespace mp_edgeaware

namespace mp_edgeaware {

// Argument checks of every entry: kGo to go on, else the result to return.
constexpr int32_t kGo = 1;
int32_t CheckCall(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params);

// Heap blocks of one call: the rows-done marks and, where a kernel wants
// them, a luminance plane; all freed when the call ends.
struct CallBlocks {
    Block<uint8_t> rowsDone;
    Block<uint16_t> plane;
    bool get(int32_t width, int32_t height, bool withPlane);
};

// Full worker when geometry sets, a layer method or an opacity below 1 are set.
inline bool UseFull(const Params* params, int32_t method, float opacity)
{
    return mp_colorunit::IsEffect(params, method, opacity);
}

// Fills the common job fields of the final step.
void SetFinalJob(EdgeJob& e, int32_t width, int32_t height, const uint16_t* src, uint16_t* result,
                 const uint16_t* plane, int32_t method, float opacity, uint8_t* rowsDone);

}  // namespace mp_edgeaware

namespace mp_edgeaware {

// A disc without samples (a loop step above the radius, at a corner) has no
// mean: the pixel keeps its value.
template <bool Full>
inline void Keep(uint16_t* d, const uint16_t* s, MP_Color o)
{
    if constexpr (Full) {
        StoreSource(d, o);
    } else {
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
    }
}

}  // namespace mp_edgeaware
