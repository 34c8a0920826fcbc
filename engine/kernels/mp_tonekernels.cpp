#include "engine/kernels/mp_tonekernels.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_tonelookup.h"
#include "engine/mp_params.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kNegativeGeometryRow = 1;
constexpr int32_t kSepiaGeometryRow = 3;
constexpr int32_t kGammaGeometryRow = 4;
constexpr int32_t kSigmoidGeometryRow = 7;

struct ToneValues {
    float exponents[3] = {1, 1, 1};  // first: the power table worker reads them
    float tint[3] = {1, 1, 1};
    float gamma[3] = {1, 1, 1};
    float steepness[3] = {1, 1, 1};
};
ToneValues g_values;

const ToneValues& valuesOf(const TaskFuncParams& task)
{
    return *static_cast<const ToneValues*>(MP_GetPtr<const MP_KernelJob>(task, 6)->own);
}

bool badArgs(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0;
}

// Per-band constants of the S-curve of one channel.
struct Sigmoid {
    float g, k, lo, hi;
    explicit Sigmoid(float gamma, float steep)
        : g(gamma), k(steep), lo(1.0f / (std::exp(steep) + 1.0f)), hi(1.0f / (std::exp(-steep) + 1.0f))
    {
    }
    float operator()(float x) const
    {
        const float s = std::pow(x, g);
        const float y = 1.0f / (std::exp(-(2.0f * s - 1.0f) * k) + 1.0f);
        return (y - lo) / (hi - lo);
    }
};

}  // namespace

void MP_MT_NegativePlain(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    ForEachBandPixel(task, job, [](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        d[0] = uint16_t(~s[0]);
        d[1] = uint16_t(~s[1]);
        d[2] = uint16_t(~s[2]);
    });
}

void MP_MT_NegativeFinish(TaskFuncParams task)
{
    MP_FinishRows(task, kNegativeGeometryRow,
                  [](const uint16_t*, MP_Color c) { return MP_Color{1.0f - c.r, 1.0f - c.g, 1.0f - c.b}; });
}

void MP_MT_FillSepiaSplineLUT(TaskFuncParams task)
{
    const Params* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const float* r = p->p[0];
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (end <= first) return;
    MP_calcSplineLUT(first, end, MP_LUT_C, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
}

void MP_MT_SepiaPlain(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const ToneValues& v = valuesOf(task);
    const int64_t wr = int32_t(p.lumr * 16384.0f), wg = int32_t(p.lumg * 16384.0f), wb = int32_t(p.lumb * 16384.0f);
    const int64_t tc[3] = {int32_t(v.tint[0] * 16383.0f), int32_t(v.tint[1] * 16383.0f),
                           int32_t(v.tint[2] * 16383.0f)};
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        // Weights summing above 1 would index past the table: clamp.
        const int64_t L = std::clamp<int64_t>((s[0] * wr + s[1] * wg + s[2] * wb) >> 14, 0, MP_LUT_SIZE - 1);
        const int64_t W = int32_t(MP_LUT_C[L] * 16384.0f);
        for (int c = 0; c < 3; ++c) {
            const int64_t out = (((L * tc[c]) >> 14) * W + (16384 - W) * s[c]) >> 14;
            d[c] = uint16_t(std::clamp<int64_t>(out, 0, 65535));
        }
    });
}

void MP_MT_SepiaFinish(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const ToneValues& v = valuesOf(task);
    MP_FinishRows(task, kSepiaGeometryRow, [&](const uint16_t*, MP_Color c) {
        const float L = p.lumr * c.r + p.lumg * c.g + p.lumb * c.b;
        const float w = MP_LUT_C[MP_WrapIndex(L * 65535.0f)];
        return MP_Color{(1.0f - w) * c.r + w * L * v.tint[0], (1.0f - w) * c.g + w * L * v.tint[1],
                        (1.0f - w) * c.b + w * L * v.tint[2]};
    });
}

void MP_MT_GammaColorPlain(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    ForEachBandPixel(task, job, [](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        d[0] = ToSample(MP_LUT_C[s[0]]);
        d[1] = ToSample(MP_LUT_A[s[1]]);
        d[2] = ToSample(MP_LUT_D[s[2]]);
    });
}

void MP_MT_GammaColorFinish(TaskFuncParams task)
{
    MP_FinishRows(task, kGammaGeometryRow, [](const uint16_t* s, MP_Color) {
        return MP_Color{MP_LUT_C[s[0]], MP_LUT_A[s[1]], MP_LUT_D[s[2]]};
    });
}

void MP_MT_SigmoidColorPlain(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const ToneValues& v = valuesOf(task);
    const Sigmoid f[3] = {Sigmoid(v.gamma[0], v.steepness[0]), Sigmoid(v.gamma[1], v.steepness[1]),
                          Sigmoid(v.gamma[2], v.steepness[2])};
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const MP_Color c = MP_SampleColor(s);
        MP_StoreColor(d, {f[0](c.r), f[1](c.g), f[2](c.b)});
    });
}

void MP_MT_SigmoidColorFinish(TaskFuncParams task)
{
    const ToneValues& v = valuesOf(task);
    const Sigmoid f[3] = {Sigmoid(v.gamma[0], v.steepness[0]), Sigmoid(v.gamma[1], v.steepness[1]),
                          Sigmoid(v.gamma[2], v.steepness[2])};
    MP_FinishRows(task, kSigmoidGeometryRow,
                  [&](const uint16_t*, MP_Color c) { return MP_Color{f[0](c.r), f[1](c.g), f[2](c.b)}; });
}

int32_t MP_calcPixelNegative(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kNegativeGeometryRow, call))
        return MP_OUTOFMEMORY;
    RowPasses(call.effect ? MP_MT_NegativeFinish : MP_MT_NegativePlain, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelSepia(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kSepiaGeometryRow, call))
        return MP_OUTOFMEMORY;
    const float* colour = &params->p[1][2];
    const float m = (colour[0] + colour[1] + colour[2]) / 3.0f;
    for (int c = 0; c < 3; ++c) g_values.tint[c] = colour[c] - m + 1.0f;
    MP_FilterJob.own = &g_values;
    TablePass(MP_MT_FillSepiaSplineLUT, call.tmpl, call.threads);
    RowPasses(call.effect ? MP_MT_SepiaFinish : MP_MT_SepiaPlain, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelGammaColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kGammaGeometryRow, call))
        return MP_OUTOFMEMORY;
    for (int c = 0; c < 3; ++c) g_values.exponents[c] = (1.0f - params->p[c][0]) * 1.99f + 0.005f;
    MP_FilterJob.own = &g_values;
    TaskFuncParams powTmpl = call.tmpl;
    MP_SetPtr(powTmpl, 6, g_values.exponents);
    TablePass(MP_MT_FillPowLUT3, powTmpl, call.threads);
    RowPasses(call.effect ? MP_MT_GammaColorFinish : MP_MT_GammaColorPlain, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

int32_t MP_calcPixelSigmoidColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kSigmoidGeometryRow, call))
        return MP_OUTOFMEMORY;
    for (int c = 0; c < 3; ++c) {
        g_values.gamma[c] = 1.0f - params->p[2 * c][0] + 0.5f;
        g_values.steepness[c] = params->p[2 * c + 1][0] * 3.0f + 1.0f;
    }
    MP_FilterJob.own = &g_values;
    RowPasses(call.effect ? MP_MT_SigmoidColorFinish : MP_MT_SigmoidColorPlain, call.tmpl, height,
              Progress::Mod8);
    return MP_SUCCESS;
}
