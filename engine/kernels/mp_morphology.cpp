#include "engine/kernels/mp_morphology.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_smallwindow.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_math.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

// Job record of a step: width, height, source (working picture), destination
// (step result), luminance (plane of the working picture), own (the 3 x 3
// weight table), radius (1), strength (the step factor fk).
// Of the final blend: source, effect (step result), destination, method,
// opacity.

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;

template <bool Erode>
void morphologyRows(const TaskFuncParams& task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto* weights = static_cast<const float*>(job.own);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const int32_t w = job.width, h = job.height, r = job.radius;
    const float fk = job.strength;
    const uint16_t* plane = job.luminance;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float R = float(s[0]), G = float(s[1]), B = float(s[2]);
        const int32_t L = int32_t(G * p.lumg + R * p.lumr + B * p.lumb);
        float sw = 0.0f, sc[3] = {0.0f, 0.0f, 0.0f};
        for (int32_t dy = -r; dy <= r; ++dy) {
            const int32_t ny = y + dy;
            if (ny < 0 || ny >= h) continue;
            const float* wrow = weights + (dy + r) * (2 * r + 1) + r;
            for (int32_t dx = -r; dx <= r; ++dx) {
                int32_t nx = x + dx;
                if (panorama)
                    nx = mp_smallwindow::WrapColumn(nx, w);
                else if (nx < 0 || nx >= w)
                    continue;
                const int64_t n = int64_t(ny) * w + nx;
                const int32_t pn = plane[n];
                if (Erode ? pn < L : pn > L) {
                    const float W = wrow[dx];
                    const uint16_t* v = job.source + n * 3;
                    sw += W;
                    sc[0] += float(v[0]) * W;
                    sc[1] += float(v[1]) * W;
                    sc[2] += float(v[2]) * W;
                }
            }
        }
        if (sw > 0.0f) {
            const float cw = MP_SplineLUT[std::clamp(L, 0, 65535)];
            const float k = cw / sw;
            const float V[3] = {R, G, B};
            for (int c = 0; c < 3; ++c) {
                const float out = ((1.0f - cw) * V[c] + sc[c] * k) * fk + (1.0f - fk) * V[c];
                d[c] = uint16_t(int32_t(std::clamp(out, 0.0f, 65535.0f)));
            }
        } else {
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
        }
    });
}

int32_t morphology(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, MP_TaskFunc step)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(src) || IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    float a = params->p[0][0] * 10.0f;
    const int32_t count = int32_t(a);
    const float kw = (params->p[1][0] * 0.98f * 2.0f + 1.0f) * 0.5f;
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    float weights[3][3];
    for (int32_t dy = -1; dy <= 1; ++dy)
        for (int32_t dx = -1; dx <= 1; ++dx)
            weights[dy + 1][dx + 1] = std::exp(-float(dx * dx + dy * dy) * kw) * kUnit;

    auto* plane = static_cast<uint16_t*>(std::malloc(PlaneBytes(width, height)));
    auto* result = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(PictureBytes(width, height))));
    auto* work = static_cast<uint16_t*>(std::malloc(PictureBytes(width, height)));
    auto release = [&] {
        std::free(plane);
        std::free(work);
    };
    if (plane == nullptr || result == nullptr || work == nullptr ||
        MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        release();
        return MP_OUTOFMEMORY;
    }
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_CalcSplineLUT, tmpl, TableTasks::PerThread);
    std::memcpy(work, src, PictureBytes(width, height));

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = work;
    MP_Job.destination = result;
    MP_Job.luminance = plane;
    MP_Job.own = &weights[0][0];
    MP_Job.radius = 1;
    for (int32_t k = 0; k <= count; ++k) {
        mp_colorunit::SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, mp_colorunit::BandCount());
        MP_Job.strength = a > 1.0f ? 1.0f : MP_fclamp(a, 0.0f, 1.0f);
        a -= 1.0f;
        mp_smallwindow::ShortRowPasses(step, tmpl, height, -1);
        if (k < count) MP_MT_CopyRGB48(result, work, width, height);
        MP_ReportKernelProgress(float(k + 1) / float(count + 1));
    }
    // Without a step the working copy, the source itself, is the effect.
    if (count < 0) std::memcpy(result, work, PictureBytes(width, height));
    MP_Job.own = nullptr;
    MP_Job.luminance = nullptr;

    // After an abort the step result is partly stale: dst stays as it is.
    if (MP_UI_GetAbort() == 0) {
        if (!mp_colorunit::IsEffect(params, method, opacity)) {
            MP_MT_CopyRGB48(result, dst, width, height);
        } else {
            MP_Job.source = src;
            MP_Job.effect = result;
            MP_Job.destination = dst;
            MP_Job.method = method;
            MP_Job.opacity = opacity;
            mp_colorunit::RowPasses(MP_MT_MorphologyBlend, tmpl, height, Progress::Never);
            MP_Job.effect = nullptr;
        }
    }
    release();
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_ErodeRows(TaskFuncParams task) { morphologyRows<true>(task); }
void MP_MT_DilateRows(TaskFuncParams task) { morphologyRows<false>(task); }

void MP_MT_MorphologyBlend(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        MP_Color out = o;
        if (g > 0.0f) {
            const uint16_t* e = job.effect + (int64_t(y) * job.width + x) * 3;
            const MP_Color ec{float(e[0]) * kUnit, float(e[1]) * kUnit, float(e[2]) * kUnit};
            out = mp_colorunit::ApplyEffect(o, ec, job.method, job.opacity, g);
        }
        d[0] = mp_colorunit::ToSample(out.r);
        d[1] = mp_colorunit::ToSample(out.g);
        d[2] = mp_colorunit::ToSample(out.b);
    });
}

int32_t MP_calcPixelErode(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          Params* params)
{
    return morphology(width, height, src, dst, params, MP_MT_ErodeRows);
}

int32_t MP_calcPixelDilate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                           Params* params)
{
    return morphology(width, height, src, dst, params, MP_MT_DilateRows);
}
