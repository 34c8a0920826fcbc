#include "engine/kernels/mp_softrgbcontrast.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_softcontour.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_types.h"

using namespace mp_filterunit;
using mp_soft::kUnit15;

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

MP_Color modulate(const MP_Color& o, const int16_t* planes, size_t i, size_t n, float s)
{
    const float c[3] = {o.r, o.g, o.b};
    float v[3];
    for (int k = 0; k < 3; ++k) {
        const float f = mp_soft::ContourFactor(c[k], float(planes[size_t(k) * n + i]) * kUnit15, s);
        v[k] = std::min(f * c[k], 1.0f);
    }
    const float w = MP_SplineLUT[int32_t((o.g + o.r + o.b) * 0.3333f * 65535.0f) & 0xFFFF];
    return {(1.0f - w) * o.r + w * v[0], (1.0f - w) * o.g + w * v[1], (1.0f - w) * o.b + w * v[2]};
}

}  // namespace

void MP_MT_CalcChannelPlanes16(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    auto* planes = reinterpret_cast<int16_t*>(job.luminance);
    const size_t n = size_t(job.width) * size_t(job.height);
    const bool inverted = job.strength < 0.0f;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y)
        for (int32_t x = 0; x < job.width; ++x) {
            const size_t i = size_t(y) * size_t(job.width) + size_t(x);
            for (int c = 0; c < 3; ++c) {
                const int32_t v = job.source[i * 3 + size_t(c)] >> 1;
                planes[size_t(c) * n + i] = int16_t(inverted ? 32767 - v : v);
            }
        }
}

void MP_MT_SoftRGBContrastFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto* planes = reinterpret_cast<const int16_t*>(job.luminance);
    const size_t n = size_t(job.width) * size_t(job.height);
    const float s = std::abs(job.strength);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, 4);
        MP_Color out = o;
        if (g > 0.0f)
            out = mp_colorunit::ApplyEffect(o, modulate(o, planes, size_t(y) * size_t(job.width) + size_t(x), n, s),
                                            job.method, job.opacity, g);
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

void MP_MT_SoftRGBContrastPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* planes = reinterpret_cast<const int16_t*>(job.luminance);
    const size_t n = size_t(job.width) * size_t(job.height);
    const float s = std::abs(job.strength);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        const MP_Color e = modulate(o, planes, size_t(y) * size_t(job.width) + size_t(x), n, s);
        d[0] = uint16_t(int32_t(e.r * 65535.0f));
        d[1] = uint16_t(int32_t(e.g * 65535.0f));
        d[2] = uint16_t(int32_t(e.b * 65535.0f));
    });
}

int32_t MP_calcPixelSoftRGBContrast(int32_t width, int32_t height, uint16_t*, uint16_t* destination, int32_t,
                                    int32_t, Params* params)
{
    if (destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t method = int32_t(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;
    const float sm = params->p[0][0] * 0.025f + 0.005f;
    const float t = params->p[1][0] * 2.0f;

    const size_t n = size_t(width) * size_t(height);
    std::unique_ptr<int16_t, FreeDeleter> planes(static_cast<int16_t*>(std::malloc(3 * PlaneBytes(width, height))));
    if (!planes) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_CalcSplineLUT, tmpl, TableTasks::PerThread);

    auto setJob = [&] {
        MP_Job.width = width;
        MP_Job.height = height;
        MP_Job.strength = t;
        MP_Job.method = method;
        MP_Job.opacity = opacity;
        MP_Job.source = destination;
        MP_Job.destination = destination;
        MP_Job.luminance = reinterpret_cast<uint16_t*>(planes.get());
    };
    setJob();
    mp_soft::PlanePasses(MP_MT_CalcChannelPlanes16, tmpl, height, mp_colorunit::BandCount());
    for (size_t c = 0; c < 3; ++c) mp_soft::BlurMap(width, height, planes.get() + c * n, sm, true);
    setJob();
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_SoftRGBContrastFull : MP_MT_SoftRGBContrastPlain, tmpl, height,
                            Progress::Mod8);
    return MP_SUCCESS;
}
