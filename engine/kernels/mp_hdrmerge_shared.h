#pragma once
// Inside of the HDR merge and focus kernel family: encoding, luminance
// indices and the task schedule. Only the family's .cpp files include this.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/kernels/mp_hdrmerge.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace mp_hdr {

constexpr float kUnit = 1.5259022e-5f;  // 1 / 65535 in single precision
constexpr int32_t kMirror = kTableSize;  // offset of difference 0 in mirrored tables

inline float clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// The map value of a rating; NaN counts as 0.
inline uint16_t encodeMap(float v) { return uint16_t(int32_t(clamp01(v) * 65534.0f + 1.0f)); }

// trunc(v) limited to lo..hi; NaN gives lo.
inline int32_t truncLimited(float v, int32_t lo, int32_t hi)
{
    if (!(v > float(lo))) return lo;
    if (v >= float(hi)) return hi;
    return int32_t(v);
}

// Integer luminance weights trunc(weight x scale). The sums wrap in 32 bits
// and indices keep their low 16 bits, so no weights can index past a table.
struct LumWeights {
    uint32_t r, g, b;
};
inline LumWeights lumWeights(const Params* p, float scale)
{
    auto one = [scale](float w) { return uint32_t(truncLimited(w * scale, -1048576, 1048576)); };
    return {one(p->lumr), one(p->lumg), one(p->lumb)};
}
inline int32_t lumIndex(const uint16_t* px, const LumWeights& w)
{
    return int32_t(((px[0] * w.r + px[1] * w.g + px[2] * w.b) >> 14) & 0xFFFFu);
}

// Exposure weight g = (2 p)^3 and edge exponent b = (1 - p) x m + 0.001.
inline float exposureWeight(const Params* p)
{
    const float t = 2.0f * p->p[2][0];
    return t * t * t;
}
inline float edgeExponent(const Params* p, float m) { return (1.0f - p->p[1][0]) * m + 0.001f; }

inline int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

inline TaskFuncParams jobTemplate(Params* params)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &MP_HDRJob);
    return t;
}

inline const MP_JobContext& jobOf(const TaskFuncParams& t) { return *MP_GetPtr<const MP_JobContext>(t, 6); }
inline const Params& paramsOf(const TaskFuncParams& t) { return *MP_GetPtr<const Params>(t, 5); }

// Table parts over `count` entries, one per thread.
inline void runTableTasks(MP_TaskFunc f, const TaskFuncParams& t, int32_t count = kTableSize)
{
    MP_RunRangeParts(f, t, count, threads());
}
// One pass over all rows in band-count bands.
inline void runPlaneTasks(MP_TaskFunc f, const TaskFuncParams& t, int32_t height)
{
    MP_RunRangeParts(f, t, height, MP_BandsPerThread * threads());
}
// Row passes of thread count x 64 rows; no progress of their own.
inline void runRowPasses(MP_TaskFunc f, const TaskFuncParams& t, int32_t height)
{
    MP_RunRowBands(f, t, height, 0);
}

// Table range of a table task, limited to 0..count.
struct Range {
    int32_t first, end;
};
inline Range tableRange(const TaskFuncParams& t, int32_t count = kTableSize)
{
    return {std::max(0, MP_FirstRow(t)), std::min(count, MP_EndRow(t))};
}

// Copies the row half-widths limited to 0..500 into the job and returns the
// walk's reach: the largest of k and every half-width of rows -k..k.
int32_t MP_HDRLimitWidths(const Params* params, int32_t k, MP_JobContext& job);

// Fills the width, height, size and parameter fields common to all drivers.
void MP_HDRStartJob(MP_JobContext& job, int32_t w, int32_t h, uint16_t* src, uint16_t* dst,
                    const Params* params, const MP_HDRKernelSize& size, float edgeMultiplier);

}  // namespace mp_hdr
