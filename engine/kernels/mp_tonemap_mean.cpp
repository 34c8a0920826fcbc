// Mean tone-mapping operators: TMmeandiff, TMmeanlog, TMmeanlin, TMmeanexp
// and TMfattal.
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_tonemap.h"
#include "engine/kernels/mp_tonemap_walk.h"
#include "engine/mp_params.h"
#include "engine/mp_lookuptables.h"

using namespace mp_tonemap;

namespace {

// ---- table workers -------------------------------------------------------

void diffWeightWorker(TaskFuncParams task)
{
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(kTableSize, MP_EndRow(task));
    for (int32_t i = first; i < end; ++i) MP_TMDiffWeightLUT[i] = 1.0f / (float(i) * kUnit + 0.001f);
}

void gradationWorker(TaskFuncParams task)
{
    const Params* p = MP_GetPtr<const Params>(task, 5);
    const float* r = p->p[5];
    MP_calcSplineLUT(MP_FirstRow(task), MP_EndRow(task), MP_TMGradationLUT, r[0], r[2], r[4], r[6], r[8], r[10],
                     r[1], r[3], r[5], r[7], r[9], r[11]);
}

// D, G and the log-mean factor F(i) = L2(trunc(a x 65535))^a / L2(i)^a.
void logMeanWorker(TaskFuncParams task)
{
    diffWeightWorker(task);
    gradationWorker(task);
    const MP_JobContext& j = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float a = j.strength * 0.999f;
    const float c = powf(MP_Log2Table[wrapIndex(a * 65535.0f)], a);
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(kTableSize, MP_EndRow(task));
    for (int32_t i = first; i < end; ++i) MP_TMLogMeanLUT[i] = c / powf(MP_Log2Table[i], a);
}

// ---- operator formulas ---------------------------------------------------

struct MeanDiff {
    static constexpr bool kMeanL = true, kSigned = false, kColour = true, kRoot = false, kColourL0 = false;
    static void raw(const MP_JobContext& j, const TMMeans& m, const float c0b[3], float L0n, int32_t, float e[3])
    {
        const float s = j.strength;
        const float n = 1.0f / std::sqrt(std::sqrt(m.c[0] * m.c[1] * m.c[2] + 0.001f));
        const float r = (L0n + 0.001f) / (m.L + 0.001f);
        for (int c = 0; c < 3; ++c) e[c] = (1.0f - s) * c0b[c] + s * r * n * m.c[c];
    }
};

struct MeanLog {
    static constexpr bool kMeanL = true, kSigned = false, kColour = false, kRoot = false, kColourL0 = false;
    static void raw(const MP_JobContext&, const TMMeans& m, const float c0b[3], float, int32_t, float e[3])
    {
        const float f = MP_TMLogMeanLUT[wrapIndex(m.L16)];
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * f;
    }
};

struct MeanLin {
    static constexpr bool kMeanL = true, kSigned = false, kColour = false, kRoot = true, kColourL0 = false;
    static void raw(const MP_JobContext& j, const TMMeans& m, const float c0b[3], float L0n, int32_t, float e[3])
    {
        const float s = j.strength;
        const float u = std::clamp(m.L - m.q, 0.0f, 1.0f);
        const float len = std::sqrt(c0b[0] * c0b[0] + c0b[1] * c0b[1] + c0b[2] * c0b[2] + 0.001f);
        const float f = s * (L0n + 1.0f) / (len * (u + 1.0f)) + (1.0f - s);
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * f;
    }
};

struct MeanExp {
    static constexpr bool kMeanL = true, kSigned = false, kColour = false, kRoot = false, kColourL0 = false;
    static void raw(const MP_JobContext& j, const TMMeans& m, const float c0b[3], float L0n, int32_t, float e[3])
    {
        const float a = j.strength * 0.999f;
        const float f = m.L > 0.0f ? powf((a + L0n) * 0.75f / m.L, 1.5f * a) : 1.0f;
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * f;
    }
};

struct Fattal {
    static constexpr bool kMeanL = true, kSigned = false, kColour = false, kRoot = false, kColourL0 = true;
    static void raw(const MP_JobContext& j, const TMMeans& m, const float c0b[3], float, int32_t, float e[3])
    {
        const float s = j.strength;
        const float v = m.L > 0.0f ? (s / m.L) * powf(m.L / s, m.d + 0.05f) : 0.0f;
        const float f = (1.0f - s) + s * v;
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * f;
    }
};

template <class Op>
TMOperatorSetup setupOf(float strength, bool gaussian, TMScratch scratch)
{
    TMOperatorSetup s{};
    s.strength = strength;
    s.gaussian = gaussian;
    s.scratch = scratch;
    setWorkers<Op>(s);
    return s;
}

}  // namespace

int32_t MP_calcPixelTMmeandiff(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    TMOperatorSetup s = setupOf<MeanDiff>(params->p[1][0] * 0.99f + 0.01f, false, TMScratch::OutputPlane);
    s.stages[0] = {diffWeightWorker, false};
    s.stages[1] = {gradationWorker, false};
    s.stageCount = 2;
    return runTMOperator(s, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelTMmeanlog(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    TMOperatorSetup s = setupOf<MeanLog>(params->p[1][0] + 0.001f, true, TMScratch::Luminance);
    s.stages[0] = {logMeanWorker, false};
    s.stageCount = 1;
    return runTMOperator(s, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelTMmeanlin(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    TMOperatorSetup s = setupOf<MeanLin>(params->p[1][0] + 0.001f, true, TMScratch::Luminance);
    s.stages[0] = {MP_MT_CalcTMLUTs, false};
    s.stageCount = 1;
    return runTMOperator(s, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelTMmeanexp(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    TMOperatorSetup s = setupOf<MeanExp>(params->p[1][0] + 0.001f, true, TMScratch::Luminance);
    s.stages[0] = {MP_MT_CalcTMLUTs, false};
    s.stageCount = 1;
    return runTMOperator(s, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelTMfattal(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    TMOperatorSetup s = setupOf<Fattal>(params->p[1][0] + 0.001f, false, TMScratch::Presmooth);
    s.stages[0] = {MP_MT_CalcTMLUTs, true};
    s.stageCount = 1;
    return runTMOperator(s, width, height, src, dst, srcBpp, dstBpp, params);
}
