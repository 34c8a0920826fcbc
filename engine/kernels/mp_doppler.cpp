#include "engine/kernels/mp_doppler.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_smallwindow.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

// Job record: width, height, source, destination (the result picture),
// luminance (plane of the source), radius (r), normaliser (sigma), gamma
// (Gaussian share gm), method, opacity.

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;
constexpr int32_t kMaxRadius = 20;
constexpr int32_t kTableSide = 2 * kMaxRadius + 1;

void dopplerBand(const TaskFuncParams& task, bool full)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = job.width, h = job.height;
    const int32_t rc = std::clamp(job.radius, 0, kMaxRadius);
    const float gm = job.gamma;
    const float invSigma2 = 1.0f / (job.normaliser * job.normaliser);
    // This task's own spatial weights.
    float table[kTableSide * kTableSide];
    const int32_t side = 2 * rc + 1;
    for (int32_t dy = -rc; dy <= rc; ++dy)
        for (int32_t dx = -rc; dx <= rc; ++dx)
            table[(dy + rc) * side + dx + rc] =
                (std::exp(-float(dx * dx + dy * dy) * invSigma2) * gm + (1.0f - gm)) * kUnit;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const uint16_t* plane = job.luminance;

    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        float g = 1.0f;
        if (full) {
            g = mp_colorunit::MaskOpacity(p, x, y, w, h, kGeometryRow);
            if (g <= 0.0f) {
                d[0] = mp_colorunit::ToSample(o.r);
                d[1] = mp_colorunit::ToSample(o.g);
                d[2] = mp_colorunit::ToSample(o.b);
                return;
            }
        }
        const int32_t L = int32_t((o.g * p.lumg + o.r * p.lumr + o.b * p.lumb) * 65535.0f);
        float sD = 0.0f, sc[3] = {0.0f, 0.0f, 0.0f};
        const int32_t y0 = std::max(y - rc, 0), y1 = std::min(y + rc, h - 1);
        for (int32_t ny = y0; ny <= y1; ++ny) {
            const float* wrow = table + (ny - y + rc) * side + rc;
            const int64_t rowBase = int64_t(ny) * w;
            // Outside panorama mode the window is clipped to the picture.
            const int32_t dx0 = panorama ? -rc : std::max(-rc, -x);
            const int32_t dx1 = panorama ? rc : std::min(rc, w - 1 - x);
            for (int32_t dx = dx0; dx <= dx1; ++dx) {
                const int32_t nx = panorama ? mp_smallwindow::WrapColumn(x + dx, w) : x + dx;
                const int32_t pn = plane[rowBase + nx];
                if (pn == L) continue;
                const float D = float(std::abs(pn - L)) * wrow[dx];
                const uint16_t* v = job.source + (rowBase + nx) * 3;
                sD += D;
                sc[0] += float(v[0]) * D;
                sc[1] += float(v[1]) * D;
                sc[2] += float(v[2]) * D;
            }
        }
        MP_Color mean = o;
        if (sD > 0.0f) {
            const float k = kUnit / sD;
            mean = {sc[0] * k, sc[1] * k, sc[2] * k};
        }
        const float cw = MP_SplineLUT[L & 0xFFFF];
        const MP_Color e{(1.0f - cw) * o.r + cw * mean.r, (1.0f - cw) * o.g + cw * mean.g,
                         (1.0f - cw) * o.b + cw * mean.b};
        const MP_Color out = full ? mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g) : e;
        // Clamped: a mean of white neighbours can round a hair above 1.
        d[0] = mp_colorunit::ToSample(out.r);
        d[1] = mp_colorunit::ToSample(out.g);
        d[2] = mp_colorunit::ToSample(out.b);
    });
}

}  // namespace

void MP_MT_DopplerFull(TaskFuncParams task) { dopplerBand(task, true); }
void MP_MT_DopplerPlain(TaskFuncParams task) { dopplerBand(task, false); }

int32_t MP_calcPixelDoppler(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(src) || IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const int32_t r = int32_t(double(params->p[0][0]) * 9.0 + 1.01);
    const float q = params->p[1][0];
    const float gm = std::pow(q, 0.75f);
    const float sigma = (q * 0.5f + 0.5f) * float(r);
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    auto* plane = static_cast<uint16_t*>(std::malloc(PlaneBytes(width, height)));
    auto* result = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(PictureBytes(width, height))));
    if (plane == nullptr || result == nullptr ||
        MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(plane);
        return MP_OUTOFMEMORY;
    }
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = result;
    MP_Job.luminance = plane;
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, mp_colorunit::BandCount());
    TableStep(MP_MT_CalcSplineLUT, tmpl, TableTasks::PerThread);

    MP_Job.radius = r;
    MP_Job.normaliser = sigma;
    MP_Job.gamma = gm;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_smallwindow::ShortRowPasses(full ? MP_MT_DopplerFull : MP_MT_DopplerPlain, tmpl, height, r < 5 ? 7 : 3);
    MP_Job.luminance = nullptr;
    // After an abort the result is partly stale: dst stays as it is.
    if (MP_UI_GetAbort() == 0) MP_MT_CopyRGB48(result, dst, width, height);
    std::free(plane);
    return MP_SUCCESS;
}
