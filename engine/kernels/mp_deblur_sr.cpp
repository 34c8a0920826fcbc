#include "engine/kernels/mp_deblur_sr.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_deblur.h"
#include "engine/kernels/mp_deblur_deconv.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

inline const MP_DeblurJob& jobOf(const TaskFuncParams& t) { return *MP_GetPtr<const MP_DeblurJob>(t, 6); }

}  // namespace

// ---------------------------------------------------------------- workers

void MP_DeblurChannelWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = jobOf(t);
    const size_t w = size_t(job.width);
    const int32_t c = std::clamp(job.channel, 0, 2);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job.source + size_t(y) * w * 3 + c;
        uint16_t* l = job.lumPlane + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) l[x] = s[3 * x];
    }
}

void MP_SR_GradientPlaneWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = jobOf(t);
    const int32_t w = job.width;
    const int32_t h = job.height;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* up = job.lumPlane + size_t(std::max(0, y - 1)) * w;
        const uint16_t* row = job.lumPlane + size_t(y) * w;
        const uint16_t* down = job.lumPlane + size_t(std::min(h - 1, y + 1)) * w;
        uint16_t* out = job.gradientPlane + size_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t l = std::max(0, x - 1);
            const int32_t r = std::min(w - 1, x + 1);
            const int32_t v = row[x];
            const int32_t d = (std::abs(v - up[l]) + std::abs(v - up[x]) + std::abs(v - up[r]) +
                               std::abs(v - row[l]) + std::abs(v - row[r]) + std::abs(v - down[l]) +
                               std::abs(v - down[x]) + std::abs(v - down[r])) >> 3;
            out[x] = uint16_t(int32_t(MP_SqrtTable16[d] * 65535.0f));
        }
    }
}

void MP_KernelRGBSharpenDeconvWorker(TaskFuncParams t) { mp_deblur::columnWorker(t, true); }

void MP_SR_KernelRGBSharpenDeconvBlockWorker(TaskFuncParams t) { mp_deblur::blockWorker<32>(t, true); }

void MP_DeblurDetailMixWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = jobOf(t);
    const size_t w = size_t(job.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* o = job.source + size_t(y) * w * 3;
        uint16_t* d = job.destination + size_t(y) * w * 3;
        const uint16_t* m = job.detailPlane + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            const float mk = float(m[x]) * MP_DEBLUR_UNIT;
            for (size_t c = 0; c < 3; ++c)
                d[3 * x + c] = uint16_t(int32_t((1.0f - mk) * float(o[3 * x + c]) + mk * float(d[3 * x + c])));
        }
    }
}

void MP_SR_MidtoneMixWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = jobOf(t);
    const size_t w = size_t(job.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* o = job.source + size_t(y) * w * 3;
        uint16_t* d = job.destination + size_t(y) * w * 3;
        const uint16_t* m = job.detailPlane + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            const int32_t mean = (int32_t(o[3 * x]) + o[3 * x + 1] + o[3 * x + 2]) / 3;
            const int32_t tt = std::min(32767, std::abs(mean - 32767));
            const int64_t mask = int64_t(g_SharedMaskLUT[m[x]] >> 1);
            const int64_t k = (int64_t(32767 - tt) * mask) >> 15;
            for (size_t c = 0; c < 3; ++c)
                d[3 * x + c] = uint16_t(((32767 - k) * o[3 * x + c] + k * d[3 * x + c]) >> 15);
        }
    }
}

// ---------------------------------------------------------------- passes

int32_t MP_SR_ChannelPlaneBands(int32_t n, int64_t area)
{
    if (n > 8 && area < 300000) return 8;
    if (n > 12 && area < 600000) return 12;
    if (n > 16 && area < 1200000) return 16;
    if (n > 32 && area < 2400000) return 32;
    return std::max(1, n);
}

int32_t MP_SR_GradientPlaneBands(int32_t n, int64_t area)
{
    if (n > 8 && area < 250000) return 8;
    if (n > 12 && area < 500000) return 12;
    if (n > 16 && area < 1000000) return 16;
    if (n > 32 && area < 1500000) return 32;
    return std::max(1, n);
}

void MP_SR_MT_GradientPlane(int32_t bands, int32_t width, int32_t height, uint16_t* source, uint16_t* destination)
{
    if (!source || !destination || width < 1 || height < 1) return;
    MP_DeblurJob& job = MP_DeblurJobRecord;
    job.width = width;
    job.height = height;
    job.lumPlane = source;
    job.gradientPlane = destination;
    MP_DeblurRunBands(MP_SR_GradientPlaneWorker, &job, nullptr, height, bands);
}

int32_t MP_SR_calcKernelRGBSharpen(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                   int32_t, int32_t, Params* params)
{
    if (!source || !destination || !params) return MP_ZEROPOINTER;
    if (MP_DeblurPassThrough(width, height, source, destination)) return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);

    const MP_DeblurLevelSettings set = MP_DeblurReadLevelSettings(params);
    const int32_t method = set.method;
    const float opacity = set.opacity;
    const int32_t n = std::max(1, MP_UI_GetThreadCount());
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
    if (MP_DeblurSqrtLUTKey != params->p[6][0]) MP_DeblurBuildSqrtLUT(params->p[6][0], std::min(16, n));

    MP_MT_CopyRGB48(source, copy, width, height);
    if (destination != source) MP_MT_CopyRGB48(source, destination, width, height);
    MP_ReportKernelProgress(0.0f);

    const int64_t area = int64_t(pixels);
    // Size 1 is no de-blur at this scale: the pass starts at 2.
    int32_t sizes[MP_DEBLUR_MAX_LEVELS];
    const int32_t levels = MP_DeblurLevelPlan(set.s0, set.f, 1, sizes, MP_DEBLUR_MAX_LEVELS);
    MP_Result masks = MP_SUCCESS;
    for (int32_t c = 0; c < 3 && masks == MP_SUCCESS; ++c) {
        for (int32_t level = 1; level <= levels; ++level) {
            const int32_t R = MP_DeblurLevelRadius(sizes[level - 1], width, height);

            job.source = destination;
            job.lumPlane = channelPlane;
            job.channel = c;
            MP_DeblurRunBands(MP_DeblurChannelWorker, &job, params, height, MP_SR_ChannelPlaneBands(n, area));
            MP_SR_MT_GradientPlane(MP_SR_GradientPlaneBands(n, area), width, height, channelPlane, detailPlane);

            job.radius = R;
            job.sampleStep = MP_DeblurSampleStep(width, height);
            job.typeMix = set.typeMix;
            job.lumPlane = channelPlane;
            job.detailPlane = detailPlane;
            const int32_t kept = MP_DeblurEstimateKernel(job, params, set.e, set.kmin, n);

            *params = saved;
            masks = MP_PrepareGeometryMasks(width, height, 8, params);
            if (masks != MP_SUCCESS) break;
            if (kept < 2 && source == destination) continue;

            job.destination = destination;
            job.strength = set.strength;
            job.artefacts = params->p[5][0];
            job.noiseReduction = params->p[6][0];
            job.channel = c;
            job.source = source;
            const MP_TaskFunc worker = params->geometry_needed ? MP_KernelRGBSharpenDeconvWorker
                                                               : MP_SR_KernelRGBSharpenDeconvBlockWorker;
            TaskFuncParams task{};
            MP_SetPtr(task, 5, params);
            MP_SetPtr(task, 6, &job);
            MP_SetRows(task, 0, height);
            for (int32_t j = 0; j < n; ++j) {
                MP_SetPart(task, j, n);
                MP_AddTask(worker, &task);
            }
            MP_WaitAll();
            MP_ReportKernelProgress((float(c) + float(level) / float(set.count)) / 3.0f);
        }
    }

    *params = saved;
    if (masks == MP_SUCCESS) masks = MP_PrepareGeometryMasks(width, height, 8, params);
    if (masks != MP_SUCCESS) {
        MP_DeblurFreeKernels(&kernels);
        return masks;
    }

    job.source = copy;
    job.destination = destination;
    job.detailPlane = detailPlane;
    job.layerMethod = method;
    job.layerOpacity = opacity;
    MP_MT_CalcMaskLuminance16(copy, nullptr, channelPlane, width, height, params);
    MP_TaskFunc mix = MP_DeblurDetailMixWorker;
    if (float(method) == 33.0f && opacity == 1.0f) {
        MP_MT_CalcDetailMask16Range(0.99f, 0.0f, 1.0f, 1, n, width, height, channelPlane, detailPlane, params);
        mix = MP_SR_MidtoneMixWorker;
    } else {
        MP_MT_CalcDetailMask16(0.99f, 0.0f, 1.0f, 1, n, width, height, channelPlane, detailPlane, params);
        MP_MT_NormalizeMask16(detailPlane, width, height, params);
        if (method > 0 || opacity < 1.0f || params->geometry_needed) mix = MP_DeblurBlendMixWorker;
    }
    MP_DeblurRunBands(mix, &job, params, height, n);

    MP_DeblurFreeKernels(&kernels);
    return MP_SUCCESS;
}
