#include "engine/kernels/mp_balancechroma.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"

using namespace mp_filterunit;

namespace {

struct ChromaJob {
    int32_t width = 0;
    int32_t height = 0;
    MP_BalanceChromaValues v{};
    int32_t method = 0;
    float opacity = 1.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const uint16_t* source = nullptr;
    uint16_t* output = nullptr;
};
ChromaJob g_chroma;

inline int32_t tableIndex(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 65535;
    return int32_t(v * 65535.0f);
}

template <bool Full>
void rows(TaskFuncParams task)
{
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const ChromaJob>(task, 6);
    const float lr = job.lumr, lg = job.lumg, lb = job.lumb;
    const float sigma = job.v.sigma;
    const int64_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* d = job.output + y * w * 3;
        for (int32_t x = 0; x < job.width; ++x, s += 3, d += 3) {
            const float o[3] = {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
            const MP_Color c0{o[0], o[1], o[2]};
            [[maybe_unused]] float g = 1.0f;
            if constexpr (Full) {
                g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, 4);
                if (g <= 0.0f) {
                    for (int32_t k = 0; k < 3; ++k) d[k] = mp_colorunit::ToSample(o[k]);
                    continue;
                }
            }
            const float lum0 = o[1] * lg + o[0] * lr + o[2] * lb;
            const float v = std::min(lum0 * 15.0f, 1.0f);
            float c[3] = {o[0], o[1], o[2]};
            for (int32_t n = 0; n < job.v.steps; ++n) {
                const float lums = c[1] * lg + c[0] * lr + c[2] * lb;
                const float q[3] = {c[0] * c[0] + 0.001f, c[1] * c[1] + 0.001f, c[2] * c[2] + 0.001f};
                const float t = std::sqrt((1.0f - lums) / (q[1] * q[1] + q[0] * q[0] + q[2] * q[2])) * sigma;
                float dd[3];
                for (int32_t k = 0; k < 3; ++k) dd[k] = std::max(c[k] - t * q[k], 0.001f);
                const float lumd = dd[1] * lg + dd[0] * lr + dd[2] * lb;
                const float f = lums * v / lumd;
                for (int32_t k = 0; k < 3; ++k) c[k] = std::min((1.0f - v) * c[k] + dd[k] * f, 1.0f);
            }
            const float T[3] = {MP_SharedFloatLUT[tableIndex(c[0])], MP_SharedFloatLUT[tableIndex(c[1])],
                                MP_SharedFloatLUT[tableIndex(c[2])]};
            const float sum = T[1] + T[0] + T[2];
            const float gn = sum > 0.0f ? (c[1] + c[0] + c[2]) / sum : 1.0f;
            const float S = MP_SplineLUT[tableIndex(lum0)];
            MP_Color e;
            float* ep[3] = {&e.r, &e.g, &e.b};
            for (int32_t k = 0; k < 3; ++k) *ep[k] = (1.0f - S) * o[k] + S * std::min(T[k] * gn, 1.0f);
            if constexpr (Full) e = mp_colorunit::ApplyEffect(c0, e, job.method, job.opacity, g);
            d[0] = mp_colorunit::ToSample(e.r);
            d[1] = mp_colorunit::ToSample(e.g);
            d[2] = mp_colorunit::ToSample(e.b);
        }
    }
}

}  // namespace

MP_BalanceChromaValues MP_calcBalanceChromaValues(const Params& params)
{
    MP_BalanceChromaValues v{};
    v.sigma = params.p[0][0] * 0.1f;
    v.steps = std::clamp(int32_t(params.p[1][0] * 19.0f + 0.1f) + 1, 1, 20);
    v.exponent = ((v.sigma * 1.5f * float(v.steps) / 20.0f + 0.5f) - 0.375f) * 10.0f;
    v.normaliser = 1.0f / std::pow(std::log(2.0f), v.exponent);
    return v;
}

void MP_MT_CalcBalanceChromaLUTs(TaskFuncParams task)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (p == nullptr || end <= first) return;
    const MP_BalanceChromaValues v = MP_calcBalanceChromaValues(*p);
    for (int32_t i = first; i < end; ++i)
        MP_SharedFloatLUT[i] = std::pow(std::log(float(i) * kUnit + 1.0f), v.exponent) * v.normaliser;
    const float* r = p->p[2];
    MP_calcSplineLUT(first, end, MP_SplineLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                     r[11]);
}

void MP_MT_BalanceChromaFull(TaskFuncParams task) { rows<true>(task); }
void MP_MT_BalanceChromaPlain(TaskFuncParams task) { rows<false>(task); }

int32_t MP_calcPixelBalanceChroma(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    g_chroma.width = width;
    g_chroma.height = height;
    g_chroma.v = MP_calcBalanceChromaValues(*params);
    g_chroma.method = int32_t(params->p[3][0]);
    g_chroma.opacity = params->p[3][1] * 0.01f;
    g_chroma.lumr = params->lumr;
    g_chroma.lumg = params->lumg;
    g_chroma.lumb = params->lumb;
    g_chroma.source = src;
    g_chroma.output = dst;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &g_chroma);
    TableStep(MP_MT_CalcBalanceChromaLUTs, tmpl, TableTasks::PerThread);
    const bool effect = mp_colorunit::IsEffect(params, g_chroma.method, g_chroma.opacity);
    mp_colorunit::RowPasses(effect ? MP_MT_BalanceChromaFull : MP_MT_BalanceChromaPlain, tmpl, height,
                            Progress::EveryPass);
    return MP_SUCCESS;
}
