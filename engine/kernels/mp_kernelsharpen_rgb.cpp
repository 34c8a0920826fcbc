#include "engine/kernels/mp_kernelsharpen_rgb.h"

#include <algorithm>
#include <cstring>

#include "engine/kernels/mp_deblur.h"
#include "engine/kernels/mp_deblur_deconv.h"
#include "engine/kernels/mp_deblur_sr.h"
#include "engine/kernels/mp_masklib.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_startup.h"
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

    const float typ = params->p[1][0];
    const float f = params->p[3][0] * 0.6f + 0.2f;
    const float e = ((1.0f - typ) * 3.0f + 1.0f) * 0.5f + 1.0f;
    const float s0 = float(MP_DEBLUR_MAX_RADIUS - 1) * params->p[0][0] * params->previewscalingfactor + 1.0f;
    const float kmin = params->p[4][0] * params->p[4][0] * 0.2f + 0.05f;
    const int32_t method = int32_t(params->p[7][0]);
    const float opacity = params->p[7][1] * 0.01f;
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

    int32_t sizeCount = 0;
    const int32_t count = MP_DeblurCountLevels(s0, f, &sizeCount);
    const float strength = count > 0 ? params->p[2][0] * 15.0f / float(count) : 0.0f;

    MP_DeblurJob& job = MP_DeblurJobRecord;
    job = MP_DeblurJob{};
    MP_DeblurBuildSqrtLUT(params->p[6][0], threads);
    job.width = width;
    job.height = height;
    job.kernelF = kernels.kernelF;
    job.kernelI = kernels.kernelI;
    job.rowFirst = kernels.rowFirst;
    job.rowLast = kernels.rowLast;

    std::memcpy(copy, source, pixels * 6);
    if (destination != source) std::memcpy(destination, source, pixels * 6);
    MP_ReportKernelProgress(0.0f);

    const int32_t stepDivisor = std::max(1, MP_DEBLUR_STEP_DIVISOR);
    const int32_t maxRadius = std::clamp(MP_DEBLUR_MAX_RADIUS, 1, MP_DEBLUR_KERNEL_RADIUS);
    const int32_t sweeps = std::max(1, 2 * int32_t(float(height) / float(threads * 64)));
    for (int32_t c = 0; c < 3; ++c) {
        int32_t previous = -1;
        int32_t level = 0;
        float s = s0;
        for (int32_t i = 0; i < sizeCount; ++i, s = s * f) {
            const int32_t k = int32_t(s);
            if (k < 1 || k == previous) continue;
            ++level;
            previous = k;
            const int32_t R = std::min({std::max(k, 1), width / 4, height / 4, maxRadius});

            job.source = destination;
            job.lumPlane = channelPlane;
            job.channel = c;
            MP_DeblurRunBands(MP_DeblurChannelWorker, &job, params, height, threads);
            MP_MT_CalcDetailMask16(0.5f, 0.0f, 1.0f, (c == 0 && level == 1) ? 1 : 0, threads, width, height,
                                   channelPlane, detailPlane, params);

            job.radius = R;
            job.sampleStep = std::max(1, std::min(width, height) / stepDivisor);
            job.typeMix = typ;
            job.detailPlane = detailPlane;
            const int32_t kept = MP_DeblurEstimateKernel(job, params, e, kmin, threads);

            *params = saved;
            MP_MT_CalcGeometrySets(width, height, 8, params);
            if (kept < 2 && source == destination) continue;

            job.source = source;
            job.destination = destination;
            job.strength = strength;
            job.artefacts = params->p[5][0];
            job.noiseReduction = params->p[6][0];
            job.channel = c;
            const MP_TaskFunc worker =
                params->geometry_needed ? MP_KernelRGBSharpenDeconvWorker : MP_KernelRGBSharpenDeconvBlockWorker;
            TaskFuncParams task{};
            MP_SetPtr(task, 5, params);
            MP_SetPtr(task, 6, &job);
            for (int32_t r = 0; r < sweeps; ++r) {
                const int32_t y0 = std::min(height, int32_t(float(r) / float(sweeps) * float(height)));
                const int32_t y1 = std::min(height, int32_t(float(r + 1) / float(sweeps) * float(height)));
                if (y1 > y0) {
                    MP_SetRows(task, y0, y1);
                    for (int32_t j = 0; j < packs; ++j) {
                        MP_SetPart(task, j, packs);
                        MP_AddTask(worker, &task);
                    }
                }
                MP_WaitAll();
                MP_ReportKernelProgress(
                    (float(c) + float(level - 1) / float(count) + float(y1) / float(height) / float(count)) / 3.0f);
            }
        }
    }

    *params = saved;
    MP_MT_CalcGeometrySets(width, height, 8, params);
    if (method > 0 || opacity < 1.0f || params->geometry_needed) {
        job.source = copy;
        job.destination = destination;
        job.layerMethod = method;
        job.layerOpacity = opacity;
        MP_DeblurRunSweptBands(MP_DeblurBlendWorker, &job, params, height, packs,
                               std::max(1, int32_t(float(height) / float(threads * 64))));
    }

    MP_DeblurFreeKernels(&kernels);
    return MP_SUCCESS;
}
