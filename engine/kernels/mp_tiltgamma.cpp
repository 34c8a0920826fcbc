#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_lensframe.h"
#include "engine/kernels/mp_tilt.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"

using namespace mp_filterunit;

namespace {

constexpr int32_t kGeometryRow = 4;
constexpr int32_t kLayerRow = 3;

// Job fields: ge in exponent, the kept p[1][0] x 2 in strength, the line in
// white[0..2] and black.
struct Ramp {
    mp_lens::Line line;
    float power;

    explicit Ramp(const MP_JobContext& job)
        : line(job.white[0], job.white[1], job.white[2], job.black), power((job.strength + 1.0f) * 0.5f)
    {
    }

    float Weight(float X, float Y) const { return std::min(std::pow(line.Squared(X, Y), power), 1.0f); }
};

}  // namespace

float MP_calcTiltGammaExponent(const Params& p)
{
    const float q = (1.0f - p.p[0][0]) * 1.8f + 0.1f;
    return q > 1.0f ? q * q * q : q;
}

void MP_MT_FillPowIntLUT(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float ge = job.exponent;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) {
        const float v = std::pow(float(std::max(1, i)) * kUnit, ge) * 65535.0f;
        MP_SharedIntLUT[i] = uint32_t(int32_t(std::clamp(v, 0.0f, 65535.0f)));
    }
}

void MP_MT_TiltGammaFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Ramp ramp(job);
    const float iw = 1.0f / float(job.width);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o = mp_lens::Unit(s);
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (!(g > 0.0f)) {
            mp_lens::Store(d, o);
            return;
        }
        const float t = ramp.Weight(float(x) * iw, float(y) / float(job.height));
        auto ch = [&](float c) {
            return MP_SharedFloatLUT[std::clamp(int32_t(c * 65535.0f), 0, 65535)] * t + (1.0f - t) * c;
        };
        mp_lens::Finish(d, o, {ch(o.r), ch(o.g), ch(o.b)}, job, g);
    });
}

void MP_MT_TiltGammaPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Ramp ramp(job);
    const float step = 1.0f / float(job.width);
    const int32_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + int64_t(y) * w * 3;
        uint16_t* d = job.destination + int64_t(y) * w * 3;
        const float Y = float(y) / float(job.height);
        float X = 0.0f;
        for (int32_t x = 0; x < w; ++x, s += 3, d += 3, X += step) {
            const uint32_t t14 = uint32_t(int32_t(ramp.Weight(X, Y) * 16384.0f));
            for (int c = 0; c < 3; ++c)
                d[c] = uint16_t((MP_SharedIntLUT[s[c]] * t14 + uint32_t(s[c]) * (16384u - t14)) >> 14);
        }
    }
}

int32_t MP_calcPixelTiltGamma(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool full = mp_colorunit::IsEffect(params, method, opacity);

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.exponent = MP_calcTiltGammaExponent(*params);
    TableStep(full ? MP_MT_FillPowLUT : MP_MT_FillPowIntLUT, tmpl, TableTasks::PerThread);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.strength = params->p[1][0] * 2.0f;
    MP_Job.white[0] = params->p[2][0];
    MP_Job.white[1] = params->p[2][1];
    MP_Job.white[2] = params->p[2][2];
    MP_Job.black = params->p[2][3];
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.source = src;
    MP_Job.destination = dst;
    mp_colorunit::RowPasses(full ? MP_MT_TiltGammaFull : MP_MT_TiltGammaPlain, tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}
