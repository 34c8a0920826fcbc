#include "engine/kernels/mp_focus.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_lensframe.h"
#include "engine/kernels/mp_radialkernel.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

namespace {

constexpr int32_t kGeometryRow = 4;
constexpr int32_t kLayerRow = 3;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// Per-task view of the job: the zone and the walk.
struct Zone {
    float iw, ih, sx, sy, cx, cy, dz2, dz4;

    explicit Zone(const MP_JobContext& job)
    {
        const float w = float(job.width), h = float(job.height);
        const float mn = MP_fmin(w, h);
        iw = 1.0f / w;
        ih = 1.0f / h;
        sx = w / mn;
        sy = h / mn;
        cx = job.white[0];
        cy = job.white[1];
        const float dz = job.strength;
        dz2 = dz * dz;
        dz4 = dz2 * dz * dz;
    }

    float Alpha(int32_t x, int32_t y) const
    {
        const float dxz = (float(x) * iw - cx) * sx;
        const float dyz = (float(y) * ih - cy) * sy;
        const float t = dxz * dxz + dyz * dyz + dz2;
        return dz4 / (t * t);
    }
};

struct Walk {
    int32_t w, h, r, s;
    const uint16_t* lum;
    const uint16_t* src;
    int16_t halfWidth[1001];

    Walk(const MP_JobContext& job, const Params& p)
        : w(job.width), h(job.height), r(job.radius), s(std::max(1, job.loopstep)), lum(job.luminance),
          src(job.source)
    {
        for (int32_t dy = -500; dy <= 500; ++dy) halfWidth[500 + dy] = int16_t(RowHalfWidth(p, dy));
    }

    // Weighted sums of the neighbours' samples (16-bit units) around (x, y).
    void Sums(int32_t x, int32_t y, float& q, float& sr, float& sg, float& sb) const
    {
        q = sr = sg = sb = 0.0f;
        const int32_t L0 = lum[int64_t(y) * w + x];
        const float* diff = MP_SharedFloatLUT2 + 65536 - L0;
        const int32_t dy1 = mp_lens::LastOffset(y, r, h);
        for (int32_t dy = mp_lens::FirstOffset(y, r, s); dy <= dy1; dy += s) {
            const int64_t row = int64_t(y + dy) * w;
            const uint16_t* L = lum + row;
            const uint16_t* S = src + row * 3;
            const float* radial = MP_RadialKernelRow(dy);
            const int32_t n = halfWidth[500 + dy];
            const int32_t dx1 = mp_lens::LastOffset(x, n, w);
            for (int32_t dx = mp_lens::FirstOffset(x, n, s); dx <= dx1; dx += s) {
                const int32_t xx = x + dx;
                const float wq = diff[L[xx]] * radial[dx];
                q += wq;
                sr += wq * float(S[xx * 3]);
                sg += wq * float(S[xx * 3 + 1]);
                sb += wq * float(S[xx * 3 + 2]);
            }
        }
    }
};

}  // namespace

MP_FocusSizes MP_calcFocusSizes(const Params& p)
{
    MP_FocusSizes v{};
    // The weight tables hold offsets -500..500 only.
    const int32_t r0 =
        std::clamp(int32_t(std::clamp(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier,
                                      0.0f, 500.0f)),
                   0, 500);
    v.s = std::max(1, MP_calcLoopstep(p.loopstep, r0, &p));
    v.r = std::max(1, r0 - r0 % v.s);
    const float vz = MP_pow(1.0f - p.p[1][0], 0.33f) * 1.99f;
    v.dz = 2.0f - std::fabs(vz);
    v.k = 65535.0f / (float(v.r) * 2.0f * float(v.r));
    return v;
}

void MP_MT_FillLumDiffWeightLUT(TaskFuncParams task)
{
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) {
        const float v = 1.0f / (float(i) * kUnit + 0.25f);
        MP_SharedFloatLUT2[65536 + i] = v;
        MP_SharedFloatLUT2[65535 - i] = v;
    }
}

void MP_MT_FocusFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Zone zone(job);
    const auto walk = std::make_unique<Walk>(job, p);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o = mp_lens::Unit(s);
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (!(g > 0.0f)) {
            mp_lens::Store(d, o);
            return;
        }
        float q, sr, sg, sb;
        walk->Sums(x, y, q, sr, sg, sb);
        MP_Color b = o;
        if (q > 0.0f) {
            const float f = (1.0f / q) * kUnit;
            b = {sr * f, sg * f, sb * f};
        }
        const float a = zone.Alpha(x, y);
        const MP_Color e{a * o.r + (1.0f - a) * b.r, a * o.g + (1.0f - a) * b.g, a * o.b + (1.0f - a) * b.b};
        mp_lens::Finish(d, o, e, job, g);
    });
}

void MP_MT_FocusPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Zone zone(job);
    const auto walk = std::make_unique<Walk>(job, p);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        float q, sr, sg, sb;
        walk->Sums(x, y, q, sr, sg, sb);
        if (!(q > 0.0f)) {
            // A walk that reached no pixel (a loop step wider than the shape).
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        const float a = zone.Alpha(x, y);
        const float iq = 1.0f / q;
        const float b[3] = {sr * iq, sg * iq, sb * iq};
        for (int c = 0; c < 3; ++c) {
            const float e = a * float(s[c]) + (1.0f - a) * b[c];
            d[c] = uint16_t(int32_t(std::clamp(e, 0.0f, 65535.0f)));
        }
    });
}

int32_t MP_calcPixelFocus(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(src) || IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const MP_FocusSizes v = MP_calcFocusSizes(*params);
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    std::unique_ptr<uint16_t, FreeDeleter> lum(static_cast<uint16_t*>(std::malloc(PlaneBytes(width, height))));
    if (!lum) return MP_OUTOFMEMORY;
    uint16_t* result = MP_ScratchOutput(width, height);
    if (result == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.luminance = lum.get();
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, std::max(1, MP_UI_GetThreadCount()));

    // Weights for every offset the walk reaches: the shape's rows can be
    // wider than r.
    const int32_t reach = std::min(500, std::max(v.r, MaxRowHalfWidth(*params, v.r)));
    mp_colorunit::RadialPass(reach, v.k, std::max(1, MP_UI_GetThreadCount()));
    TableStep(MP_MT_FillLumDiffWeightLUT, tmpl, TableTasks::PerThread);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.radius = v.r;
    MP_Job.loopstep = v.s;
    MP_Job.strength = v.dz;
    MP_Job.white[0] = params->p[2][0];
    MP_Job.white[1] = params->p[2][1];
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.source = src;
    MP_Job.destination = result;
    MP_Job.luminance = lum.get();
    const bool full = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(full ? MP_MT_FocusFull : MP_MT_FocusPlain, tmpl, height, Progress::EveryPass);
    MP_CopyBackScratch(result, dst, width, height, false);
    return MP_SUCCESS;
}
