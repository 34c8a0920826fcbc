#include "engine/kernels/mp_warp.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

struct Warp {
    float length = 1.0f;  // streak length L in pixels
    float glow = 0.0f;
    float xc = 0.0f, yc = 0.0f;
    float diag = 1.0f;
};

Warp g_warp;

// The average along the path from (x, y) toward the centre, glow, and the
// curve mix: the effect colour of the pixel.
inline MP_Color warpEffect(const Params& p, const MP_KernelJob& job, const Warp& v, int32_t x, int32_t y,
                           MP_Color c0)
{
    const int32_t w = job.width;
    const float len = float(std::max(1, int32_t(v.length * 10.0f)));
    const float dx = v.xc - float(x), dy = v.yc - float(y);
    const float dist = std::sqrt(dx * dx + dy * dy);
    const int32_t n = std::max(1, int32_t(dist * (len / v.diag)));
    const float a = len * 0.0003f / float(n);
    const uint16_t* s0 = job.source + (int64_t(y) * w + x) * 3;
    uint32_t sum[3] = {s0[0], s0[1], s0[2]};
    float px = float(x), py = float(y);
    for (int32_t i = 1; i < n; ++i) {
        px += (v.xc - px) * a;
        py += (v.yc - py) * a;
        const uint16_t* s = job.source + (int64_t(int32_t(py)) * w + int32_t(px)) * 3;
        sum[0] += s[0];
        sum[1] += s[1];
        sum[2] += s[2];
    }
    const float c0v[3] = {c0.r, c0.g, c0.b};
    float e[3];
    const float lum = p.lumr * c0.r + p.lumg * c0.g + p.lumb * c0.b;
    const float t = MP_SharedFloatLUT[MP_WrapIndex(lum * 65535.0f)];
    for (int c = 0; c < 3; ++c) {
        const float ca = float(sum[c]) / float(n) * MP_SAMPLE_UNIT;
        const float g = std::min((c0v[c] * c0v[c] + ca * ca) * 0.707f, 1.0f);
        const float cg = ca * (1.0f - v.glow) + g * v.glow;
        e[c] = (1.0f - t) * c0v[c] + t * cg;
    }
    return {e[0], e[1], e[2]};
}

template <bool Finish>
void warpRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const Warp& v = *static_cast<const Warp*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        if constexpr (Finish) {
            const float a = MaskOpacity(p, x, y, job.width, job.height, job.geometryRow);
            MP_StoreColor(d, a > 0.0f ? ApplyEffect(c0, warpEffect(p, job, v, x, y, c0), job.method, job.opacity, a)
                                      : c0);
        } else {
            MP_StoreColor(d, warpEffect(p, job, v, x, y, c0));
        }
    });
}

// Eight times the frame's passes, progress after each.
void warpPasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height)
{
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t passes = std::max(1, int32_t(float(height) / float(threads * 64) * 8.0f));
    const int32_t bands = MP_BandsPerThread * threads;
    const float fh = float(height);
    int32_t start = 0;
    for (int32_t p = 0; p < passes; ++p) {
        const float passBase = float(p) / float(passes) * fh;
        for (int32_t k = 1; k <= bands; ++k) {
            int32_t end = int32_t(float(k) * fh / (float(bands) * float(passes)) + passBase);
            if (p == passes - 1 && k == bands) end = height;
            end = std::min(end, height);
            if (end <= start) continue;
            MP_SetRows(tmpl, start, end);
            MP_AddTask(worker, &tmpl);
            start = end;
        }
        MP_WaitAll();
        MP_ReportKernelProgress(float(start) / fh);
    }
}

}  // namespace

void MP_MT_FillWarpSplineLUT(TaskFuncParams task)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (end <= first) return;
    const float* r = p->p[3];
    MP_calcSplineLUT(first, end, MP_SharedFloatLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                     r[9], r[11]);
}

int32_t MP_calcPixelWarp(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                         Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    uint16_t* out = MP_ScratchOutput(width, height);
    if (!out) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, out, params, 5, call)) return MP_OUTOFMEMORY;
    g_warp.length = params->p[0][0] * 500.0f + 1.0f;
    g_warp.glow = params->p[1][0];
    // The centre stays on the picture at both ends, so no path leaves it.
    float xc = float(width) * params->p[2][0];
    float yc = float(height) * params->p[2][1];
    if (!(xc < float(width))) xc = float(width - 1);
    if (!(yc < float(height))) yc = float(height - 1);
    g_warp.xc = std::max(xc, 0.0f);
    g_warp.yc = std::max(yc, 0.0f);
    g_warp.diag = std::sqrt(float(width) * float(width) + float(height) * float(height));
    mp_filterunit::TableStep(MP_MT_FillWarpSplineLUT, call.tmpl, mp_filterunit::TableTasks::UpTo16);
    MP_ArtisticJob.own = &g_warp;
    warpPasses(call.effect ? warpRows<true> : warpRows<false>, call.tmpl, height);
    MP_CopyBackScratch(out, dst, width, height, false);
    return MP_SUCCESS;
}
