#include "engine/kernels/mp_centerlight.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_lensframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"

using namespace mp_filterunit;

namespace {

constexpr int32_t kGeometryRow = 5;
constexpr int32_t kLayerRow = 4;

// The job carries A and B in white[0..1], S in strength, the centre in
// white[2] and black.
struct Shape {
    float A, B, S, cx, cy, iw, ih, fx, rowScale;

    explicit Shape(const MP_JobContext& job)
        : A(job.white[0]), B(job.white[1]), S(job.strength), cx(job.white[2]), cy(job.black)
    {
        const float w = float(job.width), h = float(job.height);
        const float mn = MP_fmin(w, h);
        iw = 1.0f / w;
        ih = 1.0f / h;
        fx = (1.0f - S) * (w / mn) + S;
        rowScale = h / mn;
    }

    float RowTerm(int32_t y) const
    {
        const float t = float(y) * ih - cy;
        return t * rowScale * (1.0f - S) + t * S;
    }

    float Exponent(int32_t x, float dy) const
    {
        const float dx = (float(x) * iw - cx) * fx;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float u = 1.0f - (2.0f * d - 0.5f);
        if (u > 0.5f) {
            const float c = std::clamp(u - 0.5f, 0.0f, 1.0f);
            return 1.0f - c * A;
        }
        const float c = std::clamp(1.0f - (u + 0.5f), 0.0f, 1.0f);
        const float q = 1.0f + c * B;
        return q * q * q;
    }
};

template <bool Full>
void rows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Shape shape(job);
    const int32_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + int64_t(y) * w * 3;
        uint16_t* d = job.destination + int64_t(y) * w * 3;
        const float dy = shape.RowTerm(y);
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            const MP_Color o = mp_lens::Unit(s);
            float g = 1.0f;
            if constexpr (Full) {
                g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
                if (!(g > 0.0f)) {
                    mp_lens::Store(d, o);
                    continue;
                }
            }
            const float E = shape.Exponent(x, dy);
            const MP_Color e{std::pow(o.r, E), std::pow(o.g, E), std::pow(o.b, E)};
            if constexpr (Full) mp_lens::Finish(d, o, e, job, g);
            else mp_lens::Store(d, e);
        }
    }
}

}  // namespace

void MP_MT_CenterLightFull(TaskFuncParams task) { rows<true>(task); }
void MP_MT_CenterLightPlain(TaskFuncParams task) { rows<false>(task); }

int32_t MP_calcPixelCenterLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.white[0] = params->p[0][0] * 2.0f - 1.0f;
    MP_Job.white[1] = (1.0f - params->p[1][0]) * 2.0f - 1.0f;
    MP_Job.strength = params->p[2][0];
    MP_Job.white[2] = params->p[3][0];
    MP_Job.black = params->p[3][1];
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.source = src;
    MP_Job.destination = dst;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_CenterLightFull : MP_MT_CenterLightPlain, tmpl, height, Progress::Mod4);
    return MP_SUCCESS;
}
