#include "engine/kernels/mp_vignette.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_lensframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"

using namespace mp_filterunit;

namespace {

constexpr int32_t kGeometryRow = 6;
constexpr int32_t kLayerRow = 5;

// Where the fall-off table underflows to 0 the lightening gain 1/f would be
// infinite; this bound keeps every product finite (a channel above 0 still
// saturates to white, a channel of 0 stays 0).
constexpr float kMinFalloff = 1e-30f;

// Job fields: s in strength, k in exponent, S in normaliser, the centre in
// exposure and gamma, the colour in white[].
struct View {
    float s, mA, dz, S, cx, cy, iw, ih, fx, fy;
    float cr, cg, cb;
    bool tint;

    explicit View(const MP_JobContext& job)
        : s(job.strength), S(job.normaliser), cx(job.exposure), cy(job.gamma), cr(job.white[0]), cg(job.white[1]),
          cb(job.white[2])
    {
        dz = 2.0f - std::fabs(s);
        mA = std::sqrt(std::fabs(2.0f * s));
        const float w = float(job.width), h = float(job.height);
        const float mn = MP_fmin(w, h);
        iw = 1.0f / w;
        ih = 1.0f / h;
        fx = (1.0f - S) * (w / mn) + S;
        fy = (1.0f - S) * (h / mn) + S;
        tint = !(cr == cg && cg == cb);
    }

    // dy^2 + dz^2 of row y.
    float RowTerm(int32_t y) const
    {
        const float dy = (float(y) * ih - cy) * fy;
        return dy * dy + dz * dz;
    }

    float Falloff(int32_t x, float row) const
    {
        const float dx = (float(x) * iw - cx) * fx;
        const float D = std::sqrt(dx * dx + row);
        const float c = D > 0.0f ? dz / D : 0.0f;
        return MP_SharedFloatLUT[std::clamp(int32_t(c * 65535.0f), 0, 65535)];
    }

    // Effect of colour q (either scale) with luminance lum and fall-off f.
    MP_Color Effect(MP_Color q, float lum, float f) const
    {
        MP_Color t = q;
        if (tint) {
            const float w = std::clamp((f - 0.25f) * 2.0f, 0.0f, 1.0f);
            t = {lum * cr * (1.0f - w) + w * q.r, lum * cg * (1.0f - w) + w * q.g, lum * cb * (1.0f - w) + w * q.b};
        }
        const float gain = s > 0.0f ? 1.0f / std::max(f, kMinFalloff) : f;
        const float k = mA * gain;
        return {t.r * k + (1.0f - mA) * q.r, t.g * k + (1.0f - mA) * q.g, t.b * k + (1.0f - mA) * q.b};
    }
};

template <bool Full>
void rows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const View view(job);
    const int32_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + int64_t(y) * w * 3;
        uint16_t* d = job.destination + int64_t(y) * w * 3;
        const float row = view.RowTerm(y);
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3) {
            if constexpr (Full) {
                const MP_Color o = mp_lens::Unit(s);
                const float g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
                if (!(g > 0.0f)) {
                    mp_lens::Store(d, o);
                    continue;
                }
                const float lum = o.r * p.lumr + o.g * p.lumg + o.b * p.lumb;
                mp_lens::Finish(d, o, view.Effect(o, lum, view.Falloff(x, row)), job, g);
            } else {
                const MP_Color q{std::max(float(s[0]), 1.0f), std::max(float(s[1]), 1.0f),
                                 std::max(float(s[2]), 1.0f)};
                const float lum = q.r * p.lumr + q.g * p.lumg + q.b * p.lumb;
                const MP_Color e = view.Effect(q, lum, view.Falloff(x, row));
                d[0] = uint16_t(int32_t(std::clamp(e.r, 0.0f, 65535.0f)));
                d[1] = uint16_t(int32_t(std::clamp(e.g, 0.0f, 65535.0f)));
                d[2] = uint16_t(int32_t(std::clamp(e.b, 0.0f, 65535.0f)));
            }
        }
    }
}

}  // namespace

MP_VignetteValues MP_calcVignetteValues(const Params& p)
{
    const float t = p.p[0][0] - 0.5f;
    const float k = p.p[1][0] * 5.0f + 1.0f;
    return {MP_pow(std::fabs(t), 1.0f) * MP_sign(t) * 3.9f, k * k};
}

void MP_MT_FillVignetteFalloffLUT(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float e = 3.0f * job.exponent;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) MP_SharedFloatLUT[i] = std::pow(float(i) * kUnit, e);
}

void MP_MT_VignetteFull(TaskFuncParams task) { rows<true>(task); }
void MP_MT_VignettePlain(TaskFuncParams task) { rows<false>(task); }

int32_t MP_calcPixelVignette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const MP_VignetteValues v = MP_calcVignetteValues(*params);
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.exponent = v.k;
    TableStep(MP_MT_FillVignetteFalloffLUT, tmpl, TableTasks::PerThread);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.strength = v.s;
    MP_Job.normaliser = params->p[2][0];
    MP_Job.exposure = params->p[3][0];
    MP_Job.gamma = params->p[3][1];
    MP_Job.white[0] = params->p[4][2];
    MP_Job.white[1] = params->p[4][3];
    MP_Job.white[2] = params->p[4][4];
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.source = src;
    MP_Job.destination = dst;
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_VignetteFull : MP_MT_VignettePlain, tmpl, height, Progress::Mod4);
    return MP_SUCCESS;
}
