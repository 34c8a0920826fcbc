#include "engine/kernels/mp_softcontour.h"

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;
using mp_soft::kUnit15;

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

inline int32_t grey(const uint16_t* s) { return (int32_t(s[0]) + 2 * int32_t(s[1]) + int32_t(s[2])) >> 2; }

// Effect of one pixel (channels 0..1) against map value `map`.
MP_Color modulate(const MP_Color& o, int16_t map, float s)
{
    const float m = (o.g + o.r + o.g + o.b) * 0.25f;
    const float f = mp_soft::ContourFactor(m, float(map) * kUnit15, s);
    const float w = MP_SplineLUT[int32_t(m * 65535.0f) & 0xFFFF];
    auto ch = [&](float c) { return (1.0f - w) * c + w * std::min(f * c, 1.0f); };
    return {ch(o.r), ch(o.g), ch(o.b)};
}

}  // namespace

namespace mp_soft {

void BlurMap(int32_t width, int32_t height, int16_t* plane, float sm, bool wrap)
{
    const int32_t Rb = 2 * int32_t(std::max(float(width), float(height)) * sm * 0.5f);
    // A blur without memory leaves the map as it is.
    if (wrap && MP_UI_GetPanoramaMode() != 0) {
        auto record = std::make_unique<Params>();
        record->p[0][0] = float(Rb);
        record->p[1][0] = 2.0f;
        MP_BlurGrey16Panorama(width, height, plane, plane, 2, 2, record.get());
        return;
    }
    MP_MT_BlurShortBufferKernelSize(Rb, 2, width, height, plane, plane, 2, 2);
}

}  // namespace mp_soft

void MP_MT_CalcContourMap16(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width, h = job.height;
    auto* map = reinterpret_cast<int16_t*>(job.luminance);
    const bool inverted = job.strength < 0.0f;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int32_t c = grey(job.source + (size_t(y) * size_t(w) + size_t(x)) * 3);
            int32_t sum = 0, n = 0;
            for (int32_t yy = std::max(y - 3, 0); yy <= std::min(y + 3, h - 1); ++yy)
                for (int32_t xx = std::max(x - 3, 0); xx <= std::min(x + 3, w - 1); ++xx) {
                    if (xx == x && yy == y) continue;
                    sum += c - grey(job.source + (size_t(yy) * size_t(w) + size_t(xx)) * 3);
                    ++n;
                }
            const int32_t d = n > 0 ? sum / n : 0;
            const int32_t sign = d < 0 ? -16383 : (d > 0 ? 16383 : 0);
            map[size_t(y) * size_t(w) + size_t(x)] = int16_t(inverted ? 16383 - sign : sign + 16384);
        }
    }
}

void MP_MT_SoftContourFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto* map = reinterpret_cast<const int16_t*>(job.luminance);
    const float s = std::abs(job.strength);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, 4);
        MP_Color out = o;
        if (g > 0.0f)
            out = mp_colorunit::ApplyEffect(o, modulate(o, map[size_t(y) * size_t(job.width) + size_t(x)], s),
                                            job.method, job.opacity, g);
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

void MP_MT_SoftContourPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* map = reinterpret_cast<const int16_t*>(job.luminance);
    const float s = std::abs(job.strength);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        const MP_Color e = modulate(o, map[size_t(y) * size_t(job.width) + size_t(x)], s);
        d[0] = uint16_t(int32_t(e.r * 65535.0f));
        d[1] = uint16_t(int32_t(e.g * 65535.0f));
        d[2] = uint16_t(int32_t(e.b * 65535.0f));
    });
}

int32_t MP_calcPixelSoftContour(int32_t width, int32_t height, uint16_t*, uint16_t* destination, int32_t, int32_t,
                                Params* params)
{
    if (destination == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t method = int32_t(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;
    const float sm = params->p[0][0] * 0.05f + 0.05f;
    const float t = params->p[1][0] * 6.0f - 3.0f;

    std::unique_ptr<int16_t, FreeDeleter> map(static_cast<int16_t*>(std::malloc(PlaneBytes(width, height))));
    if (!map) return MP_OUTOFMEMORY;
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
        MP_Job.luminance = reinterpret_cast<uint16_t*>(map.get());
    };
    setJob();
    mp_soft::PlanePasses(MP_MT_CalcContourMap16, tmpl, height, mp_colorunit::BandCount());
    mp_soft::BlurMap(width, height, map.get(), sm, true);
    setJob();
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_SoftContourFull : MP_MT_SoftContourPlain, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
