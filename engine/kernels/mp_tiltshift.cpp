#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_lensframe.h"
#include "engine/kernels/mp_tilt.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"

using namespace mp_filterunit;

namespace {

constexpr int32_t kGeometryRow = 5;
constexpr int32_t kLayerRow = 4;

// Line points travel in white[0..2] and black (P1, P2).
mp_lens::Line lineOf(const MP_JobContext& job)
{
    return mp_lens::Line(job.white[0], job.white[1], job.white[2], job.black);
}

struct Walk {
    int32_t w, h, r, s;
    const uint16_t* src;
    int16_t halfWidth[1001];

    Walk(const MP_JobContext& job, const Params& p)
        : w(job.width), h(job.height), r(job.radius), s(std::max(1, job.loopstep)), src(job.source)
    {
        for (int32_t dy = -500; dy <= 500; ++dy) halfWidth[500 + dy] = int16_t(RowHalfWidth(p, dy));
    }

    // Box mean of the disc around (x, y) on the 0..1 scale. A disc of radius
    // 250 holds about 200000 samples: the sums need 64 bits at full white.
    bool Mean(int32_t x, int32_t y, MP_Color& b) const
    {
        int64_t sr = 0, sg = 0, sb = 0, count = 0;
        const int32_t dy1 = mp_lens::LastOffset(y, r, h);
        for (int32_t dy = mp_lens::FirstOffset(y, r, s); dy <= dy1; dy += s) {
            const uint16_t* S = src + int64_t(y + dy) * w * 3;
            const int32_t n = halfWidth[500 + dy];
            const int32_t dx1 = mp_lens::LastOffset(x, n, w);
            for (int32_t dx = mp_lens::FirstOffset(x, n, s); dx <= dx1; dx += s) {
                const uint16_t* px = S + int64_t(x + dx) * 3;
                sr += px[0];
                sg += px[1];
                sb += px[2];
                ++count;
            }
        }
        if (count == 0) return false;
        // The mean first, then the 0..1 scale: a white mean stays 65535 and
        // maps to 1 exactly.
        const double n = double(count);
        b = {float(double(sr) / n) * kUnit, float(double(sg) / n) * kUnit, float(double(sb) / n) * kUnit};
        return true;
    }
};

// Blur and colour step of one pixel; o on the 0..1 scale.
MP_Color effect(const Walk& walk, const mp_lens::Line& line, float X, float Y, int32_t x, int32_t y, MP_Color o)
{
    const float dist = std::min(2.0f * line.Distance(X, Y), 1.0f);
    const float bw = MP_SplineLUT[std::clamp(int32_t(dist * 65535.0f), 0, 65535)];
    MP_Color c = o;
    MP_Color b;
    if (bw > 0.025f && walk.Mean(x, y, b)) {
        const float k = 1.0f - bw;
        c = {k * (k * (k * o.r + bw * b.r) + bw * b.r) + bw * b.r, k * (k * (k * o.g + bw * b.g) + bw * b.g) + bw * b.g,
             k * (k * (k * o.b + bw * b.b) + bw * b.b) + bw * b.b};
    }
    const float l1 = c.r + c.g + c.b;
    const float qr = MP_SharedFloatLUT[MP_WrapIndex(c.r * 65535.0f)];
    const float qg = MP_SharedFloatLUT[MP_WrapIndex(c.g * 65535.0f)];
    const float qb = MP_SharedFloatLUT[MP_WrapIndex(c.b * 65535.0f)];
    const float l2 = qr + qg + qb;
    const float f = l2 > 0.0f ? l1 / l2 : 1.0f;
    return {std::min(qr * f, 1.0f), std::min(qg * f, 1.0f), std::min(qb * f, 1.0f)};
}

template <bool Full>
void rows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto walk = std::make_unique<Walk>(job, p);
    const mp_lens::Line line = lineOf(job);
    const float iw = 1.0f / float(job.width);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o = mp_lens::Unit(s);
        const float X = float(x) * iw, Y = float(y) / float(job.height);
        if constexpr (Full) {
            const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
            if (!(g > 0.0f)) {
                mp_lens::Store(d, o);
                return;
            }
            mp_lens::Finish(d, o, effect(*walk, line, X, Y, x, y, o), job, g);
        } else {
            const MP_Color e = effect(*walk, line, X, Y, x, y, o);
            d[0] = uint16_t(int32_t(std::max(e.r, 0.0f) * 65535.0f));
            d[1] = uint16_t(int32_t(std::max(e.g, 0.0f) * 65535.0f));
            d[2] = uint16_t(int32_t(std::max(e.b, 0.0f) * 65535.0f));
        }
    });
}

}  // namespace

MP_TiltShiftValues MP_calcTiltShiftValues(const Params& p)
{
    MP_TiltShiftValues v{};
    // Offsets beyond 500 have no shape row.
    const int32_t r0 = int32_t(
        std::clamp(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier, 0.0f, 500.0f));
    v.s = std::max(1, MP_calcLoopstep(p.loopstep, r0, &p));
    v.r = std::max(1, r0 - r0 % v.s);
    v.sh = p.p[1][0] * 3.99f + 0.001f;
    const float c = p.p[2][0];
    v.ct = (c < 0.5f ? c * 0.25f : c - 0.375f) * 10.0f;
    return v;
}

void MP_MT_FillTiltShiftLUTs(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float ct = job.exponent, sh = job.normaliser;
    const float norm = 1.0f / std::pow(std::log(2.0f), ct);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) {
        const float v = float(i) * kUnit;
        MP_SharedFloatLUT[i] = std::pow(std::log(v + 1.0f), ct) * norm;
        MP_SplineLUT[i] = std::pow(v, sh);
    }
}

void MP_MT_TiltShiftFull(TaskFuncParams task) { rows<true>(task); }
void MP_MT_TiltShiftPlain(TaskFuncParams task) { rows<false>(task); }

int32_t MP_calcPixelTiltShift(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(src) || IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const MP_TiltShiftValues v = MP_calcTiltShiftValues(*params);
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    uint16_t* result = MP_ScratchOutput(width, height);
    if (result == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.exponent = v.ct;
    MP_Job.normaliser = v.sh;
    TableStep(MP_MT_FillTiltShiftLUTs, tmpl, TableTasks::PerThread);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.radius = v.r;
    MP_Job.loopstep = v.s;
    MP_Job.white[0] = params->p[3][0];
    MP_Job.white[1] = params->p[3][1];
    MP_Job.white[2] = params->p[3][2];
    MP_Job.black = params->p[3][3];
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.source = src;
    MP_Job.destination = result;
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_TiltShiftFull : MP_MT_TiltShiftPlain, tmpl, height, Progress::EveryPass);
    MP_CopyBackScratch(result, dst, width, height, false);
    return MP_SUCCESS;
}
