#include "engine/kernels/mp_channelcolor.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_tonelookup.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kBalanceGeometryRow = 4;
constexpr int32_t kZoomGeometryRow = 6;

struct ChannelValues {
    float exponents[3] = {1, 1, 1};  // first: the power table worker reads them
    float exchange[3] = {0, 0, 0};   // a, b, c
    float zoom[3] = {0, 0, 0};       // k of green, blue, red
    float divisor = 1.0f;            // z
    float centre[2] = {0, 0};
    float diagonal = 1.0f;
    const uint16_t* picture = nullptr;  // the zoom's source (dst is the scratch buffer)
};
ChannelValues g_values;

const ChannelValues& valuesOf(const TaskFuncParams& task)
{
    return *static_cast<const ChannelValues*>(MP_GetPtr<const MP_KernelJob>(task, 6)->own);
}

bool badArgs(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0;
}

inline MP_Color exchange(MP_Color c, const float* k)
{
    const float a = k[0], b = k[1], cc = k[2];
    const float r1 = (1.0f - a) * c.r + a * c.g;
    const float g1 = (1.0f - a) * c.g + a * c.r;
    const float r2 = (1.0f - b) * r1 + b * c.b;
    const float b2 = (1.0f - b) * c.b + b * r1;
    const float g3 = (1.0f - cc) * g1 + cc * b2;
    const float b3 = (1.0f - cc) * b2 + cc * g1;
    return {r2, g3, b3};
}

inline float zoomK(float p)
{
    const float d = p - 0.5f;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    return sign * (std::fabs(d) * std::fabs(d)) * 2.0f * 0.05f;
}

inline MP_Color zoomed(const ChannelValues& v, int32_t x, int32_t y, int32_t w, int32_t h)
{
    const float dx = float(x) - v.centre[0];
    const float dy = float(y) - v.centre[1];
    const float d = std::sqrt(dx * dx + dy * dy) / v.diagonal;
    float out[3];
    for (int i = 0; i < 3; ++i) {
        const float s = 1.0f + d * v.zoom[i];
        const float px = v.centre[0] + s * dx / v.divisor;
        const float py = v.centre[1] + s * dy / v.divisor;
        if (px >= 0.0f && px < float(w) && py >= 0.0f && py < float(h)) {
            out[i] = i == 0   ? MP_getPixelBilinearFloatG(px, py, w, h, v.picture)
                     : i == 1 ? MP_getPixelBilinearFloatB(px, py, w, h, v.picture)
                              : MP_getPixelBilinearFloatR(px, py, w, h, v.picture);
        } else {
            out[i] = 0.0f;
        }
    }
    return {out[2], out[0], out[1]};
}

}  // namespace

void MP_ColorBalanceExponents(float pr, float pg, float pb, float e[3])
{
    const float e0[3] = {(1.0f - pr) * 1.99f + 0.005f, (1.0f - pg) * 1.99f + 0.005f, (1.0f - pb) * 1.99f + 0.005f};
    const float dev[3] = {std::fabs(1.0f - e0[0]), std::fabs(1.0f - e0[1]), std::fabs(1.0f - e0[2])};
    e[0] = std::clamp(e0[0] - (dev[1] + dev[2]) * 0.5f, 0.0f, 4.0f);
    e[1] = std::clamp(e0[1] - (dev[0] + dev[2]) * 0.5f, 0.0f, 4.0f);
    e[2] = std::clamp(e0[2] - (dev[0] + dev[1]) * 0.5f, 0.0f, 4.0f);
}

void MP_MT_ColorBalancePlain(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    ForEachBandPixel(task, job, [](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        d[0] = ToSample(MP_LUT_C[s[0]]);
        d[1] = ToSample(MP_LUT_A[s[1]]);
        d[2] = ToSample(MP_LUT_D[s[2]]);
    });
}

void MP_MT_ColorBalanceFinish(TaskFuncParams task)
{
    MP_FinishRows(task, kBalanceGeometryRow, [](const uint16_t* s, MP_Color) {
        return MP_Color{MP_LUT_C[s[0]], MP_LUT_A[s[1]], MP_LUT_D[s[2]]};
    });
}

void MP_MT_ColorExchangePlain(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const float* k = valuesOf(task).exchange;
    ForEachBandPixel(task, job, [k](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const MP_Color c = exchange({float(s[0]), float(s[1]), float(s[2])}, k);
        // Exchange values outside 0..1 must not wrap around.
        d[0] = uint16_t(int32_t(std::clamp(c.r, 0.0f, 65535.0f)));
        d[1] = uint16_t(int32_t(std::clamp(c.g, 0.0f, 65535.0f)));
        d[2] = uint16_t(int32_t(std::clamp(c.b, 0.0f, 65535.0f)));
    });
}

void MP_MT_ColorExchangeFinish(TaskFuncParams task)
{
    const float* k = valuesOf(task).exchange;
    MP_FinishRows(task, kBalanceGeometryRow, [k](const uint16_t*, MP_Color c) { return exchange(c, k); });
}

void MP_MT_ChromaticZoomPlain(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const ChannelValues& v = valuesOf(task);
    ForEachBandPixel(task, job, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        MP_StoreColor(d, zoomed(v, x, y, job.width, job.height));
    });
}

void MP_MT_ChromaticZoomFinish(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const ChannelValues& v = valuesOf(task);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        const float a = MaskOpacity(p, x, y, job.width, job.height, kZoomGeometryRow);
        MP_StoreColor(d, a > 0.0f ? ApplyEffect(c0, zoomed(v, x, y, job.width, job.height), job.method,
                                                job.opacity, a)
                                  : c0);
    });
}

void MP_MT_ColorSpaceConversion(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    int64_t m1[9], m2[9];
    for (int k = 0; k < 9; ++k) {
        m1[k] = int32_t(p.p[3][k] * 1024.0f);
        m2[k] = int32_t(p.p[4][k] * 1024.0f);
    }
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const int64_t R = s[0], G = s[1], B = s[2];
        // 64-bit sums: matrices with large entries must not overflow.
        const int64_t X = (R * m1[0] + G * m1[1] + B * m1[2]) >> 8;
        const int64_t Y = (R * m1[3] + G * m1[4] + B * m1[5]) >> 8;
        const int64_t Z = (R * m1[6] + G * m1[7] + B * m1[8]) >> 8;
        d[0] = uint16_t(std::clamp<int64_t>((X * m2[0] + Y * m2[1] + Z * m2[2]) >> 12, 0, 65535));
        d[1] = uint16_t(std::clamp<int64_t>((X * m2[3] + Y * m2[4] + Z * m2[5]) >> 12, 0, 65535));
        d[2] = uint16_t(std::clamp<int64_t>((X * m2[6] + Y * m2[7] + Z * m2[8]) >> 12, 0, 65535));
    });
}

int32_t MP_calcPixelColorBalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kBalanceGeometryRow, call))
        return MP_OUTOFMEMORY;
    MP_ColorBalanceExponents(params->p[0][0], params->p[1][0], params->p[2][0], g_values.exponents);
    MP_FilterJob.own = &g_values;
    TaskFuncParams powTmpl = call.tmpl;
    MP_SetPtr(powTmpl, 6, g_values.exponents);
    TablePass(MP_MT_FillPowLUT3, powTmpl, call.threads);
    RowPasses(call.effect ? MP_MT_ColorBalanceFinish : MP_MT_ColorBalancePlain, call.tmpl, height,
              Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelColorExchange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kBalanceGeometryRow, call))
        return MP_OUTOFMEMORY;
    for (int k = 0; k < 3; ++k) g_values.exchange[k] = params->p[k][0];
    MP_FilterJob.own = &g_values;
    RowPasses(call.effect ? MP_MT_ColorExchangeFinish : MP_MT_ColorExchangePlain, call.tmpl, height,
              Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelChromaticZoom(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    uint16_t* scratch = MP_ScratchOutput(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, scratch, params, kZoomGeometryRow, call))
        return MP_OUTOFMEMORY;
    const float sliders[3] = {params->p[0][0], params->p[1][0], params->p[2][0]};
    float m = 0.0f;
    for (int i = 0; i < 3; ++i) {
        g_values.zoom[i] = zoomK(sliders[i]);
        if (sliders[i] > 0.5f) m = std::max(m, (2.0f * (sliders[i] - 0.5f)) * (2.0f * (sliders[i] - 0.5f)));
    }
    g_values.divisor = 1.0f + 0.015f * m;
    g_values.centre[0] = float(width) * params->p[4][0];
    g_values.centre[1] = float(height) * params->p[4][1];
    g_values.diagonal = std::sqrt(float(width) * float(width) + float(height) * float(height));
    g_values.picture = src;
    MP_FilterJob.own = &g_values;
    RowPasses(call.effect ? MP_MT_ChromaticZoomFinish : MP_MT_ChromaticZoomPlain, call.tmpl, height,
              Progress::Mod8);
    MP_CopyBackScratch(scratch, dst, width, height, false);
    g_values.picture = nullptr;
    return MP_SUCCESS;
}

int32_t MP_calcPixelColorSpaceConversion(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                         int32_t srcBpp, int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    MP_FilterJob.width = width;
    MP_FilterJob.height = height;
    MP_FilterJob.source = src;
    MP_FilterJob.destination = dst;
    RowPasses(MP_MT_ColorSpaceConversion, MakeTemplate(params), height, Progress::Never);
    return MP_SUCCESS;
}
