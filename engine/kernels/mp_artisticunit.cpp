#include "engine/kernels/mp_artisticunit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/imaging/mp_resize.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

MP_KernelJob& MP_FilterJob = mp_colorunit::MP_Job;
MP_KernelJob MP_ArtisticJob;
MP_KernelJob MP_StyleJob;
MP_KernelJob MP_GeometryJob;

namespace {

MP_CompositeStepRecorder g_recorder = nullptr;
void* g_recorderUser = nullptr;

}  // namespace

bool MP_BeginFrameCall(MP_KernelJob& job, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                       Params* params, int32_t geometryRow, MP_FrameCall& call)
{
    const int32_t layerRow = geometryRow - 1;
    call.method = int32_t(params->p[layerRow][0]);
    call.opacity = params->p[layerRow][1] * 0.01f;
    call.threads = std::max(1, MP_UI_GetThreadCount());
    if (MP_PrepareGeometryMasks(width, height, geometryRow, params) == MP_OUTOFMEMORY) return false;
    call.effect = IsEffect(params, call.method, call.opacity);
    job.width = width;
    job.height = height;
    job.method = call.method;
    job.opacity = call.opacity;
    job.source = src;
    job.destination = dst;
    job.geometryRow = geometryRow;
    call.tmpl = TaskFuncParams{};
    MP_SetPtr(call.tmpl, 5, params);
    MP_SetPtr(call.tmpl, 6, &job);
    return true;
}

void MP_MT_FinishLayerPass(TaskFuncParams task)
{
    MP_FinishLayerRows(task, MP_GetPtr<const MP_KernelJob>(task, 6)->geometryRow);
}

void MP_FinishLayerRows(TaskFuncParams task, int32_t geometryRow)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const int64_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + y * w * 3;
        const uint16_t* e = job.effect + y * w * 3;
        uint16_t* d = job.destination + y * w * 3;
        for (int32_t x = 0; x < job.width; ++x, s += 3, e += 3, d += 3) {
            const MP_Color c0 = MP_SampleColor(s);
            const float a = MaskOpacity(p, x, y, job.width, job.height, geometryRow);
            MP_StoreColor(d, a > 0.0f ? ApplyEffect(c0, MP_SampleColor(e), job.method, job.opacity, a) : c0);
        }
    }
}

void MP_SetCompositeStepRecorder(MP_CompositeStepRecorder recorder, void* user)
{
    g_recorder = recorder;
    g_recorderUser = user;
}

std::unique_ptr<Params> MP_CalleeParams(const Params& caller, int32_t layerRow, int32_t geometryRow)
{
    std::unique_ptr<Params> copy(new (std::nothrow) Params(caller));
    if (!copy) return copy;
    if (layerRow >= 0 && layerRow < MP_MAX_PARAMETER) {
        copy->p[layerRow][0] = 0.0f;
        copy->p[layerRow][1] = 100.0f;
    }
    if (geometryRow >= 0 && geometryRow < MP_MAX_PARAMETER) {
        std::fill(copy->p[geometryRow], copy->p[geometryRow] + MP_MAX_PARAMETERSETS, 0.0f);
        copy->geometry_needed = 0;
    }
    return copy;
}

MP_CompositeRun::MP_CompositeRun(MP_KernelJob& job, int32_t width, int32_t height, const uint16_t* src,
                                 uint16_t* dst, int32_t srcBpp, int32_t dstBpp, Params* params, int32_t stages)
    : job_(job), width_(width), height_(height), src_(src), dst_(dst), srcBpp_(srcBpp), dstBpp_(dstBpp),
      params_(params)
{
    if (width <= 0 || height <= 0 || src == nullptr) return;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    work_ = static_cast<uint16_t*>(std::malloc(bytes));
    if (!work_) return;
    std::memcpy(work_, src, bytes);
    SplitProgress(std::max(1, stages));
}

MP_CompositeRun::~MP_CompositeRun() { std::free(work_); }

int32_t MP_CompositeRun::step(const char* name, MP_KernelFunc callee, Params& copy)
{
    int32_t result = MP_SUCCESS;
    if (g_recorder) result = g_recorder(name, copy, g_recorderUser);
    if (result == MP_SUCCESS && callee && work_)
        result = callee(width_, height_, work_, work_, srcBpp_, dstBpp_, &copy);
    NextProgressStage();
    return result;
}

int32_t MP_CompositeRun::finish(int32_t geometryRow)
{
    if (!work_) return MP_OUTOFMEMORY;
    // The work picture is stale after an abort: it must not replace dst.
    if (MP_UI_GetAbort()) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(job_, width_, height_, src_, dst_, params_, geometryRow, call)) return MP_OUTOFMEMORY;
    if (!call.effect) {
        std::memcpy(dst_, work_, size_t(width_) * size_t(height_) * 6);
        return MP_SUCCESS;
    }
    job_.effect = work_;
    RowPasses(MP_MT_FinishLayerPass, call.tmpl, height_, Progress::Never);
    job_.effect = nullptr;
    return MP_SUCCESS;
}

uint16_t* MP_ScratchOutput(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0) return nullptr;
    return static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 6));
}

void MP_CopyBackScratch(const uint16_t* scratch, uint16_t* dst, int32_t width, int32_t height, bool banded)
{
    if (scratch == nullptr || dst == nullptr || MP_UI_GetAbort()) return;
    if (banded) MP_MT_CopyRGB48(scratch, dst, width, height);
    else std::memcpy(dst, scratch, size_t(width) * size_t(height) * 6);
}
