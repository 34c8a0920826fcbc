#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_lensframe.h"
#include "engine/kernels/mp_tilt.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"

using namespace mp_filterunit;

namespace {

constexpr int32_t kGeometryRow = 5;
constexpr int32_t kLayerRow = 4;

// Job fields: the kept ramp p[0][0] x 2 in strength, S in normaliser, the
// line in exposure, gamma, reA, reB and the tint colour in white[].
struct Tint {
    mp_lens::Line line;
    float ramp, S, cr, cg, cb;

    explicit Tint(const MP_JobContext& job)
        : line(job.exposure, job.gamma, job.reA, job.reB), ramp(job.strength * 2.0f), S(job.normaliser),
          cr(job.white[0]), cg(job.white[1]), cb(job.white[2])
    {
    }

    float Weight(float X, float Y) const { return std::min(line.Distance(X, Y) * ramp, 1.0f); }
};

}  // namespace

void MP_MT_TiltColorFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Tint tint(job);
    const float iw = 1.0f / float(job.width);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o = mp_lens::Unit(s);
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (!(g > 0.0f)) {
            mp_lens::Store(d, o);
            return;
        }
        const float t = tint.Weight(float(x) * iw, float(y) / float(job.height));
        const float lum = o.r * p.lumr + o.g * p.lumg + o.b * p.lumb;
        const MP_Color k{lum * tint.cr * t + (1.0f - t) * o.r, lum * tint.cg * t + (1.0f - t) * o.g,
                         lum * tint.cb * t + (1.0f - t) * o.b};
        const float lumk = k.r * p.lumr + k.g * p.lumg + k.b * p.lumb + 0.001f;
        const float f = lum / lumk * tint.S + (1.0f - tint.S);
        mp_lens::Finish(d, o, {std::min(k.r * f, 1.0f), std::min(k.g * f, 1.0f), std::min(k.b * f, 1.0f)}, job, g);
    });
}

void MP_MT_TiltColorPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Tint tint(job);
    const float lr = p.lumr / 65535.0f, lg = p.lumg / 65535.0f, lb = p.lumb / 65535.0f;
    const float cr = tint.cr * 65535.0f, cg = tint.cg * 65535.0f, cb = tint.cb * 65535.0f;
    const float step = 1.0f / float(job.width);
    const int32_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + int64_t(y) * w * 3;
        uint16_t* d = job.destination + int64_t(y) * w * 3;
        const float Y = float(y) / float(job.height);
        float X = 0.0f;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3, X += step) {
            const float R = s[0], G = s[1], B = s[2];
            const float t = tint.Weight(X, Y);
            const float lum = R * lr + G * lg + B * lb;
            const float k[3] = {lum * cr * t + (1.0f - t) * R, lum * cg * t + (1.0f - t) * G,
                                lum * cb * t + (1.0f - t) * B};
            const float lumk = k[0] * lr + k[1] * lg + k[2] * lb + 0.001f;
            const float f = lum / lumk * tint.S + (1.0f - tint.S);
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(std::clamp(k[c] * f, 0.0f, 65535.0f)));
        }
    }
}

int32_t MP_calcPixelTiltColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.strength = params->p[0][0] * 2.0f;
    MP_Job.normaliser = params->p[1][0];
    MP_Job.exposure = params->p[2][0];
    MP_Job.gamma = params->p[2][1];
    MP_Job.reA = params->p[2][2];
    MP_Job.reB = params->p[2][3];
    MP_Job.white[0] = params->p[3][2];
    MP_Job.white[1] = params->p[3][3];
    MP_Job.white[2] = params->p[3][4];
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.source = src;
    MP_Job.destination = dst;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_TiltColorFull : MP_MT_TiltColorPlain, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
