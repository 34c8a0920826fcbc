#include "engine/kernels/mp_kernelsharpen.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/kernels/mp_deblur.h"
#include "engine/kernels/mp_deblur_deconv.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

void MP_KernelSharpenDeconvWorker(TaskFuncParams t) { mp_deblur::columnWorker(t, false); }

void MP_KernelSharpenDeconvBlockWorker(TaskFuncParams t) { mp_deblur::blockWorker<8>(t, false); }

int32_t MP_calcPixelKernelSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                  int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (MP_DeblurPassThrough(width, height, source, destination)) return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);

    const MP_DeblurLevelSettings set = MP_DeblurReadLevelSettings(params);
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t bands = MP_BandsPerThread * threads;

    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(pixels) * 10));
    if (!scratch) return MP_OUTOFMEMORY;
    MP_DeblurKernels kernels;
    if (!MP_DeblurAllocKernels(&kernels)) return MP_OUTOFMEMORY;
    uint16_t* preSmoothed = nullptr;
    if (MP_UI_GetPreSmoothFlags() > 0) preSmoothed = new (std::nothrow) uint16_t[pixels * 3];
    const Params saved = *params;
    // The masks are prepared after the destination is written: make sure they can be.
    if (MP_ReserveGeometryMasks(width, height) == MP_OUTOFMEMORY) {
        delete[] preSmoothed;
        MP_DeblurFreeKernels(&kernels);
        return MP_OUTOFMEMORY;
    }

    uint16_t* copy = scratch;
    uint16_t* lumPlane = scratch + pixels * 3;
    uint16_t* detailPlane = scratch + pixels * 4;

    MP_DeblurJob& job = MP_DeblurStartJob(width, height, kernels);
    MP_DeblurBuildSqrtLUT(params->p[6][0], threads);

    std::memcpy(copy, source, pixels * 6);
    if (destination != source) std::memcpy(destination, source, pixels * 6);
    MP_ReportKernelProgress(0.0f);

    const int32_t sweeps = std::max(2 * int32_t(float(height) / float(threads * 64)), 1);
    int32_t sizes[MP_DEBLUR_MAX_LEVELS];
    const int32_t levels = MP_DeblurLevelPlan(set.s0, set.f, 0, sizes, MP_DEBLUR_MAX_LEVELS);
    MP_Result masks = MP_SUCCESS;
    for (int32_t level = 1; level <= levels && masks == MP_SUCCESS; ++level) {
        job.radius = MP_DeblurLevelRadius(sizes[level - 1], width, height);
        if (preSmoothed)
            MP_MT_PreSmoothSource(params->p[0][0], source, preSmoothed, width, height, srcBpp, dstBpp);

        job.source = source;
        job.preSmoothed = preSmoothed;
        job.lumPlane = lumPlane;
        job.detailPlane = detailPlane;
        MP_DeblurRunBands(MP_DeblurLuminanceWorker, &job, params, height, threads);
        MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, level == 1 ? 1 : 0, threads, width, height, lumPlane,
                               detailPlane, params);

        job.sampleStep = MP_DeblurSampleStep(width, height);
        job.typeMix = set.typeMix;
        const int32_t kept = MP_DeblurEstimateKernel(job, params, set.e, set.kmin, threads);

        *params = saved;
        masks = MP_PrepareGeometryMasks(width, height, 8, params);
        if (masks != MP_SUCCESS) break;
        if (kept < 2 && source == destination) continue;

        job.strength = set.strength;
        job.artefacts = params->p[5][0];
        job.source = source;
        job.destination = destination;
        const MP_TaskFunc worker =
            params->geometry_needed ? MP_KernelSharpenDeconvWorker : MP_KernelSharpenDeconvBlockWorker;
        MP_DeblurRunLevelSweeps(worker, &job, params, height, sweeps, bands, level, set.count, 0.0f, 1.0f);
    }

    *params = saved;
    if (masks == MP_SUCCESS) masks = MP_PrepareGeometryMasks(width, height, 8, params);
    if (masks == MP_SUCCESS)
        MP_DeblurFinishLayer(job, params, copy, destination, set.method, set.opacity, bands, threads);

    *params = saved;
    delete[] preSmoothed;
    MP_DeblurFreeKernels(&kernels);
    return masks;
}
