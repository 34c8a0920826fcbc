#include "engine/kernels/mp_softcontrast.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

namespace {

using mp_soft::kUnit15;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

struct Derived {
    float s = 0.0f;
    float a = 0.0f;
    int32_t K = 0;
    int32_t method = 0;
    float opacity = 1.0f;
};

Derived derive(int32_t width, int32_t height, const Params& p)
{
    Derived v;
    v.s = p.p[1][0] * 8.0f - 4.0f;
    v.a = v.s < 0.0f ? -v.s : v.s;
    const float F = p.p[0][0] * 0.25f;
    const int32_t r = int32_t(float(std::max(width, height)) * F * 0.5f);
    v.K = 2 * r;
    v.method = int32_t(p.p[3][0]);
    v.opacity = p.p[3][1] * 0.01f;
    return v;
}

// Colour weights are read only while pre-smoothing is on.
const uint16_t* activeWeights(const MP_JobContext& job)
{
    return MP_UI_GetPreSmoothFlags() > 0 ? job.presmooth : nullptr;
}

struct SoftPixel {
    float Y;  // 0..1
    float b;  // blurred plane, 0..1
};

void setJob(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, int16_t* plane, uint16_t* weights,
            float strength, const Derived& v)
{
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.luminance = reinterpret_cast<uint16_t*>(plane);
    MP_Job.presmooth = weights;
    MP_Job.strength = strength;
    MP_Job.method = v.method;
    MP_Job.opacity = v.opacity;
}

void splineStep(Params* params, TableTasks tasks)
{
    TableStep(MP_MT_CalcSplineLUT, mp_colorunit::MakeTemplate(params), tasks);
}

float overlayFactor(float Y, float b, float a)
{
    const float ov = Y < 0.5f ? b * (Y * 2.0f) : 1.0f - (1.0f - Y) * 2.0f * (1.0f - b);
    const float f = a * ov / (Y + 0.001f) + (1.0f - a);
    return f < 0.0f ? 0.0f : f;
}

}  // namespace

int32_t MP_SoftContrastRadius(int32_t width, int32_t height, const Params& params)
{
    return derive(width, height, params).K / 2;
}

namespace mp_soft {

int32_t CappedBands(int32_t width, int32_t height)
{
    const int32_t B = mp_colorunit::BandCount();
    const int64_t n = int64_t(width) * int64_t(height);
    if (n < 125000) return std::min(B, 2);
    if (n < 250000) return std::min(B, 4);
    if (n < 500000) return std::min(B, 8);
    return B;
}

void PlanePasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, int32_t bands)
{
    const int32_t passes = MP_CalcRowPasses(height);
    const float fh = float(height);
    int32_t start = 0;
    for (int32_t j = 0; j < passes; ++j) {
        for (int32_t k = 1; k <= bands; ++k) {
            int32_t e = int32_t(float(k) * fh / float(bands * passes) + float(j) / float(passes) * fh);
            e = std::min(e, height);
            if (j == passes - 1 && k == bands) e = height;
            if (e <= start) continue;
            TaskFuncParams t = tmpl;
            MP_SetRows(t, start, e);
            MP_AddTask(worker, &t);
            start = e;
        }
        MP_WaitAll();
    }
}

int32_t BlurPlane(int32_t width, int32_t height, int16_t* plane, int32_t K, bool withBuffer, void* temporary)
{
    if (MP_UI_GetPanoramaMode() != 0) {
        auto record = std::make_unique<Params>();
        record->p[0][0] = float(K);
        record->p[1][0] = 2.0f;
        return MP_BlurGrey16Panorama(width, height, plane, plane, 2, 2, record.get());
    }
    if (withBuffer)
        return MP_MT_BlurShortBufferKernelSizeWithBuffer(K, 2, width, height, plane, plane, 2, 2,
                                                         static_cast<int16_t*>(temporary));
    return MP_MT_BlurShortBufferKernelSize(K, 2, width, height, plane, plane, 2, 2);
}

}  // namespace mp_soft

namespace mp_soft {

const uint16_t* ActiveWeights(const mp_colorunit::MP_JobContext& job) { return activeWeights(job); }

void LuminanceRows(const TaskFuncParams& task, bool invert)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t wr = int32_t(p.lumr * 16384.0f);
    const int32_t wg = int32_t(p.lumg * 16384.0f);
    const int32_t wb = int32_t(p.lumb * 16384.0f);
    const uint16_t* weights = activeWeights(job);
    auto* plane = reinterpret_cast<int16_t*>(job.luminance);
    const int32_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const size_t row = size_t(y) * size_t(w);
        const uint16_t* s = job.source + row * 3;
        for (int32_t x = 0; x < w; ++x, s += 3) {
            int32_t L;
            if (weights != nullptr) {
                const uint16_t* c = weights + (row + size_t(x)) * 3;
                L = (((int32_t(s[0]) * c[0]) >> 1) + ((int32_t(s[1]) * c[1]) >> 1) + ((int32_t(s[2]) * c[2]) >> 1)) >>
                    15;
            } else {
                L = int32_t((uint32_t(s[0]) * uint32_t(wr) + uint32_t(s[1]) * uint32_t(wg) +
                             uint32_t(s[2]) * uint32_t(wb)) >> 15);
            }
            plane[row + size_t(x)] = int16_t(invert ? 32767 - L : L);
        }
    }
}

}  // namespace mp_soft

void MP_MT_CalcSoftLuminancePlane(TaskFuncParams task)
{
    mp_soft::LuminanceRows(task, MP_GetPtr<const MP_JobContext>(task, 6)->strength < 0.0f);
}

void MP_MT_SoftContrastFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const uint16_t* weights = activeWeights(job);
    const auto* plane = reinterpret_cast<const int16_t*>(job.luminance);
    const float s = job.strength;
    const float a = s < 0.0f ? -s : s;
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const MP_Color o{float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, 4);
        if (g <= 0.0f) {
            d[0] = uint16_t(int32_t(o.r * 65535.0f));
            d[1] = uint16_t(int32_t(o.g * 65535.0f));
            d[2] = uint16_t(int32_t(o.b * 65535.0f));
            return;
        }
        const float Y = mp_soft::PixelLuminance(weights, i, p, o.r, o.g, o.b);
        const float b = float(plane[i]) * kUnit15;
        const float f = overlayFactor(Y, b, a);
        const float m = MP_SplineLUT[int32_t(Y * 65535.0f) & 0xFFFF];
        // The curve mixes the clipped effect with the input.
        const MP_Color e{(1.0f - m) * o.r + m * std::min(f * o.r, 1.0f), (1.0f - m) * o.g + m * std::min(f * o.g, 1.0f),
                         (1.0f - m) * o.b + m * std::min(f * o.b, 1.0f)};
        const MP_Color out = mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g);
        d[0] = mp_colorunit::ToSample(out.r);
        d[1] = mp_colorunit::ToSample(out.g);
        d[2] = mp_colorunit::ToSample(out.b);
    });
}

void MP_MT_SoftContrastPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const uint16_t* weights = activeWeights(job);
    const auto* plane = reinterpret_cast<const int16_t*>(job.luminance);
    const float s = job.strength;
    const float a = s < 0.0f ? -s : s;
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        float Y;
        if (weights != nullptr) {
            const uint16_t* c = weights + i * 3;
            Y = ((float(c[0]) * kUnit15) * float(src[0]) + (float(c[1]) * kUnit15) * float(src[1]) +
                 (float(c[2]) * kUnit15) * float(src[2])) *
                kUnit;
        } else {
            Y = (p.lumr * float(src[0]) + p.lumg * float(src[1]) + p.lumb * float(src[2])) * kUnit;
        }
        const float b = float(plane[i]) * kUnit15;
        const float f = overlayFactor(Y, b, a);
        const float m = MP_SplineLUT[int32_t(Y * 65535.0f) & 0xFFFF];
        // Mixed first, clipped after: differs from the full worker only where
        // f x o > 1 under a partial mask.
        const float k = m * f + (1.0f - m);
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(std::min(k * float(src[c]), 65535.0f)));
    });
}

int32_t MP_calcPixelSoftContrast(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                 int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(source) || IsScratchBuffer(destination)) return MP_INVALIDPARAMETER;
    const Derived v = derive(width, height, *params);

    auto* plane = static_cast<int16_t*>(MP_GetScratchBuffer(int64_t(PlaneBytes(width, height))));
    if (plane == nullptr) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    // Without memory for the colour weights the fixed weights serve.
    std::unique_ptr<uint16_t, FreeDeleter> weights(
        mp_colorunit::PreSmooth(params->p[0][0], source, width, height, srcBpp, dstBpp, nullptr));

    splineStep(params, TableTasks::UpTo16);
    setJob(width, height, source, destination, plane, weights.get(), v.s, v);
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_soft::PlanePasses(MP_MT_CalcSoftLuminancePlane, tmpl, height, mp_soft::CappedBands(width, height));
    mp_soft::BlurPlane(width, height, plane, v.K, false, nullptr);

    setJob(width, height, source, destination, plane, weights.get(), v.s, v);
    const bool full = mp_colorunit::IsEffect(params, v.method, v.opacity);
    mp_colorunit::RowPasses(full ? MP_MT_SoftContrastFull : MP_MT_SoftContrastPlain, tmpl, height, Progress::Mod8);
    weights.reset();
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

int32_t MP_calcSoftContrastIter(int32_t width, int32_t height, uint16_t*, uint16_t* image, int32_t srcBpp,
                                int32_t dstBpp, Params* params, int16_t* plane, uint16_t* weights,
                                void* blurBuffer)
{
    if (plane == nullptr || weights == nullptr) return MP_OUTOFMEMORY;
    if (image == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Derived v = derive(width, height, *params);
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    if (MP_UI_GetPreSmoothFlags() > 0)
        MP_MT_PreSmoothSource(params->p[0][0], image, weights, width, height, srcBpp, dstBpp);

    splineStep(params, TableTasks::PerThread);
    setJob(width, height, image, image, plane, weights, v.s, v);
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_soft::PlanePasses(MP_MT_CalcSoftLuminancePlane, tmpl, height, mp_colorunit::BandCount());
    mp_soft::BlurPlane(width, height, plane, v.K, true, blurBuffer);

    setJob(width, height, image, image, plane, weights, v.s, v);
    const bool full = mp_colorunit::IsEffect(params, v.method, v.opacity);
    mp_colorunit::RowPasses(full ? MP_MT_SoftContrastFull : MP_MT_SoftContrastPlain, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
