#include "engine/kernels/mp_kernelsharpen_rgb.h"

#include <algorithm>
#include <cstring>

#include "engine/kernels/mp_deblur.h"
#include "engine/kernels/mp_deblur_deconv.h"
#include "engine/kernels/mp_deblur_sr.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

void MP_KernelRGBSharpenDeconvBlockWorker(TaskFuncParams t) { mp_deblur::blockWorker<8>(t, true); }

int32_t MP_KernelRGBSharpenPacks(int32_t n, int64_t area)
{
    n = std::max(1, n);
    if (area < 2000000) return n;
    if (area < 5000000) return 2 * n;
    return 4 * n;
}

int32_t MP_calcPixelKernelRGBSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                     int32_t, int32_t, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (MP_DeblurPassThrough(width, height, source, destination)) return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);

    const MP_DeblurLevelSettings set = MP_DeblurReadLevelSettings(params);
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t packs = MP_KernelRGBSharpenPacks(MP_BandsPerThread * threads, int64_t(pixels));
    const Params saved = *params;

    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(pixels) * 10));
    if (!scratch) return MP_OUTOFMEMORY;
    MP_DeblurKernels kernels;
    if (!MP_DeblurAllocKernels(&kernels)) return MP_OUTOFMEMORY;
    uint16_t* copy = scratch;
    uint16_t* channelPlane = scratch + pixels * 3;
    uint16_t* detailPlane = scratch + pixels * 4;
    // The masks are prepared after the destination is written: make sure they can be.
    if (MP_ReserveGeometryMasks(width, height) == MP_OUTOFMEMORY) {
        MP_DeblurFreeKernels(&kernels);
        return MP_OUTOFMEMORY;
    }

    MP_DeblurJob& job = MP_DeblurStartJob(width, height, kernels);
    MP_DeblurBuildSqrtLUT(params->p[6][0], threads);

    std::memcpy(copy, source, pixels * 6);
    if (destination != source) std::memcpy(destination, source, pixels * 6);
    MP_ReportKernelProgress(0.0f);

    const int32_t sweeps = std::max(1, 2 * int32_t(float(height) / float(threads * 64)));
    int32_t sizes[MP_DEBLUR_MAX_LEVELS];
    const int32_t levels = MP_DeblurLevelPlan(set.s0, set.f, 0, sizes, MP_DEBLUR_MAX_LEVELS);
    MP_Result masks = MP_SUCCESS;
    for (int32_t c = 0; c < 3 && masks == MP_SUCCESS; ++c) {
        for (int32_t level = 1; level <= levels; ++level) {
            const int32_t R = MP_DeblurLevelRadius(sizes[level - 1], width, height);

            job.source = destination;
            job.lumPlane = channelPlane;
            job.channel = c;
            MP_DeblurRunBands(MP_DeblurChannelWorker, &job, params, height, threads);
            MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, (c == 0 && level == 1) ? 1 : 0, threads, width, height,
                                   channelPlane, detailPlane, params);

            job.radius = R;
            job.sampleStep = MP_DeblurSampleStep(width, height);
            job.typeMix = set.typeMix;
            job.detailPlane = detailPlane;
            const int32_t kept = MP_DeblurEstimateKernel(job, params, set.e, set.kmin, threads);

            *params = saved;
            masks = MP_PrepareGeometryMasks(width, height, 8, params);
            if (masks != MP_SUCCESS) break;
            if (kept < 2 && source == destination) continue;

            job.source = source;
            job.destination = destination;
            job.strength = set.strength;
            job.artefacts = params->p[5][0];
            job.noiseReduction = params->p[6][0];
            job.channel = c;
            const MP_TaskFunc worker =
                params->geometry_needed ? MP_KernelRGBSharpenDeconvWorker : MP_KernelRGBSharpenDeconvBlockWorker;
            MP_DeblurRunLevelSweeps(worker, &job, params, height, sweeps, packs, level, set.count, float(c), 3.0f);
        }
    }

    *params = saved;
    if (masks == MP_SUCCESS) masks = MP_PrepareGeometryMasks(width, height, 8, params);
    if (masks == MP_SUCCESS)
        MP_DeblurFinishLayer(job, params, copy, destination, set.method, set.opacity, packs, threads);

    MP_DeblurFreeKernels(&kernels);
    return masks;
}
