#include "engine/kernels/mp_softastrodetail.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"

using namespace mp_filterunit;
using mp_soft::kUnit15;

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// Overlay factor f of pixel i from its luminance Y (0..1).
float factor(const MP_JobContext& job, size_t i, float Y)
{
    const auto* plane = reinterpret_cast<const int16_t*>(job.luminance);
    const float a = job.strength < 0.0f ? -job.strength : job.strength;
    const float b = float(plane[i]) * kUnit15;
    const float ov = Y < 0.5f ? b * (Y * 2.0f) : 1.0f - (1.0f - Y) * 2.0f * (1.0f - b);
    return std::max(0.0f, a * ov / (Y + 0.001f) + (1.0f - a));
}

float luminance(const MP_JobContext& job, const Params& p, size_t i, float r, float g, float b)
{
    return mp_soft::PixelLuminance(mp_soft::ActiveWeights(job), i, p, r, g, b);
}

}  // namespace

void MP_MT_SoftAstroDetailFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const float q = job.normaliser;
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, 3);
        MP_Color out = o;
        if (g > 0.0f) {
            const float f = factor(job, i, luminance(job, p, i, o.r, o.g, o.b));
            auto ch = [&](float oc) { return (1.0f - q) * oc + q * oc * std::min(f * oc, 1.0f); };
            out = mp_colorunit::ApplyEffect(o, {ch(o.r), ch(o.g), ch(o.b)}, job.method, job.opacity, g);
        }
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

void MP_MT_SoftAstroDetailPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const float q = job.normaliser;
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const float Y = luminance(job, p, i, float(s[0]), float(s[1]), float(s[2])) * kUnit;
        const float f = factor(job, i, Y);
        for (int c = 0; c < 3; ++c) {
            const float c16 = float(s[c]);
            const float v = (1.0f - q) * c16 + q * (c16 * kUnit) * (std::min(f * c16, 65535.0f) * kUnit) * 65535.0f;
            d[c] = uint16_t(int32_t(v));
        }
    });
}

int32_t MP_calcPixelSoftAstroDetail(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                    int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (source == nullptr || destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(source) || IsScratchBuffer(destination)) return MP_INVALIDPARAMETER;
    const float s = params->p[0][0] * 3.0f - 6.0f;
    const float q = std::pow(params->p[0][0], 0.75f);
    const float F = (std::pow(params->p[1][0], 1.7f) * 0.95f + 0.05f) * 0.25f;
    const int32_t K = 2 * int32_t(float(std::max(width, height)) * F * 0.5f);
    const int32_t method = int32_t(params->p[2][0]);
    const float opacity = params->p[2][1] * 0.01f;

    auto* plane = static_cast<int16_t*>(MP_GetScratchBuffer(int64_t(PlaneBytes(width, height))));
    if (plane == nullptr) {
        MP_ReportKernelProgress(1.0f);
        return MP_OUTOFMEMORY;
    }
    if (MP_PrepareGeometryMasks(width, height, 3, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, FreeDeleter> weights(
        mp_colorunit::PreSmooth(params->p[0][0], source, width, height, srcBpp, dstBpp, nullptr));

    auto setJob = [&] {
        MP_Job.width = width;
        MP_Job.height = height;
        MP_Job.source = source;
        MP_Job.destination = destination;
        MP_Job.luminance = reinterpret_cast<uint16_t*>(plane);
        MP_Job.presmooth = weights.get();
        MP_Job.strength = s;
        MP_Job.normaliser = q;
        MP_Job.method = method;
        MP_Job.opacity = opacity;
    };
    setJob();
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    mp_soft::PlanePasses(MP_MT_CalcSoftLuminancePlane, tmpl, height, mp_soft::CappedBands(width, height));
    mp_soft::BlurPlane(width, height, plane, K, false, nullptr);
    setJob();
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_SoftAstroDetailFull : MP_MT_SoftAstroDetailPlain, tmpl, height,
                            Progress::Mod8);
    weights.reset();
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
