#pragma once
// Frame pieces of the filter, artistic, style and geometry kernels on top of
// the colour unit: one job record per source unit (all of the colour unit's
// type, so shared workers find the same fields), the per-call set-up of a
// kernel with a layer row and a geometry row, the standalone finishing pass,
// and the helpers of kernels that run other kernels on a work picture
// (composites) or write a whole picture into the scratch buffer first.
#include <cstdint>
#include <memory>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_kernelprops.h"
#include "engine/mp_types.h"

using MP_KernelJob = mp_colorunit::MP_JobContext;

// The filter kernels share the colour unit's record; the other units own one
// each. One kernel of a unit runs at a time.
extern MP_KernelJob& MP_FilterJob;
extern MP_KernelJob MP_ArtisticJob;
extern MP_KernelJob MP_StyleJob;
extern MP_KernelJob MP_GeometryJob;

constexpr float MP_SAMPLE_UNIT = 1.5259022e-5f;  // nearest float to 1/65535

// What a kernel entry reads once from its layer row, with its task template.
struct MP_FrameCall {
    int32_t method = 0;
    float opacity = 1.0f;
    int32_t threads = 1;
    bool effect = false;  // the with-finishing worker runs
    TaskFuncParams tmpl{};
};

// Reads the layer row (the row before `geometryRow`), prepares the geometry
// sets and fills the job's size, pictures, method and opacity. False when
// the masks cannot be made: the entry returns MP_OUTOFMEMORY, dst untouched.
bool MP_BeginFrameCall(MP_KernelJob& job, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                       Params* params, int32_t geometryRow, MP_FrameCall& call);

inline MP_Color MP_SampleColor(const uint16_t* s)
{
    return {float(s[0]) * MP_SAMPLE_UNIT, float(s[1]) * MP_SAMPLE_UNIT, float(s[2]) * MP_SAMPLE_UNIT};
}

inline void MP_StoreColor(uint16_t* d, MP_Color c)
{
    d[0] = mp_colorunit::ToSample(c.r);
    d[1] = mp_colorunit::ToSample(c.g);
    d[2] = mp_colorunit::ToSample(c.b);
}

// Low 16 bits of trunc(v): the luminance index of a 65536-entry table.
inline int32_t MP_WrapIndex(float v)
{
    if (!(v > -2.0e9f && v < 2.0e9f)) return 0;
    return int32_t(uint32_t(int32_t(v)) & 0xFFFFu);
}

// Rows of a with-finishing worker: effect(s, c0) gives the effect colour of
// the pixel whose samples are s and whose colour is c0; pixels outside the
// geometry keep their source colour.
template <typename EffectFn>
inline void MP_FinishRows(const TaskFuncParams& task, int32_t geometryRow, EffectFn&& effect)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        const float a = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, geometryRow);
        MP_StoreColor(d, a > 0.0f ? mp_colorunit::ApplyEffect(c0, effect(s, c0), job.method, job.opacity, a) : c0);
    });
}

// Standalone finishing band worker: source colour from job.source, effect
// colour from job.effect, layer method and opacity, geometry sets of
// job.geometryRow; written to job.destination.
void MP_MT_FinishLayerPass(TaskFuncParams task);
// The same pass with the geometry sets of a fixed row (the blend workers).
void MP_FinishLayerRows(TaskFuncParams task, int32_t geometryRow);

// ---- Composite kernels ---------------------------------------------------

// Test hook: sees each step before it runs, with the callee's name and its
// private record; a result other than MP_SUCCESS fails the step with that
// result and the callee does not run. Null removes it.
using MP_CompositeStepRecorder = int32_t (*)(const char* callee, const Params& copy, void* user);
void MP_SetCompositeStepRecorder(MP_CompositeStepRecorder recorder, void* user);

// A private copy of the caller's record for one callee: the layer row at
// method 0, opacity 100 and a cleared geometry row. Null without memory.
std::unique_ptr<Params> MP_CalleeParams(const Params& caller, int32_t layerRow, int32_t geometryRow);

// One call of a composite kernel: a work picture that starts as the source,
// steps run on it in place with equal shares of the progress slot, then the
// finishing against the source into dst.
class MP_CompositeRun {
public:
    MP_CompositeRun(MP_KernelJob& job, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                    int32_t srcBpp, int32_t dstBpp, Params* params, int32_t stages);
    ~MP_CompositeRun();
    MP_CompositeRun(const MP_CompositeRun&) = delete;
    MP_CompositeRun& operator=(const MP_CompositeRun&) = delete;

    // False when the work picture could not be had (the entry returns
    // MP_OUTOFMEMORY; nothing was written).
    bool ok() const { return work_ != nullptr; }
    uint16_t* work() { return work_; }

    // Runs the callee in place on the work picture with `copy`, then moves
    // the progress offset on by one share. The result is the callee's.
    int32_t step(const char* name, MP_KernelFunc callee, Params& copy);

    // Prepares the caller's geometry sets and writes the work picture into
    // dst: through the finishing pass when finishing is needed, else as a
    // copy. After an abort dst is left as it is. MP_OUTOFMEMORY when the
    // masks cannot be made.
    int32_t finish(int32_t geometryRow);

private:
    MP_KernelJob& job_;
    int32_t width_;
    int32_t height_;
    const uint16_t* src_;
    uint16_t* dst_;
    int32_t srcBpp_;
    int32_t dstBpp_;
    Params* params_;
    uint16_t* work_ = nullptr;
};

// ---- Scratch-output kernels ----------------------------------------------

// The scratch buffer as an RGB48 output picture (6 bytes a pixel, what the
// workers write), or null when it cannot be had.
uint16_t* MP_ScratchOutput(int32_t width, int32_t height);

// Copies the finished scratch picture to dst (plain memory copy, or the
// banded RGB48 copy). After an abort the scratch picture is partly stale:
// dst is then left as it is.
void MP_CopyBackScratch(const uint16_t* scratch, uint16_t* dst, int32_t width, int32_t height, bool banded);
