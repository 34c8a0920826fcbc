// Intense, gradient-luminance and sigmoid tone-mapping operators: TMintense,
// TMgradlum, TMconstgradlum, TMsigmoid and TMlummeangrad.
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_tonemap.h"
#include "engine/kernels/mp_tonemap_walk.h"
#include "engine/mp_params.h"
#include "engine/mp_lookuptables.h"

using namespace mp_tonemap;

namespace {

inline float lengthOf(const float c[3]) { return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2] + 0.001f); }

struct Intense {
    static constexpr bool kMeanL = false, kSigned = false, kColour = false, kRoot = false, kColourL0 = false;
    static void raw(const MP_JobContext& j, const TMMeans&, const float c0b[3], float L0n, int32_t, float e[3])
    {
        const float q = L0n > 0.0f ? (j.strength * 0.4f + 0.1f) / L0n * 1.5f : 0.0f;
        for (int c = 0; c < 3; ++c) e[c] = powf(c0b[c] * q, 1.5f - L0n);
    }
};

struct GradLum {
    static constexpr bool kMeanL = true, kSigned = false, kColour = false, kRoot = false, kColourL0 = false;
    static void raw(const MP_JobContext& j, const TMMeans& m, const float c0b[3], float L0n, int32_t, float e[3])
    {
        const float t = 0.99f * j.strength;
        const float v = m.L * (1.0f / (L0n + 0.01f)) * m.d;
        const float f = v / lengthOf(c0b) + (0.75f * t / (L0n + 0.01f) + (1.0f - t)) * (1.0f - v);
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * f;
    }
};

struct ConstGradLum {
    static constexpr bool kMeanL = true, kSigned = false, kColour = false, kRoot = false, kColourL0 = false;
    static void raw(const MP_JobContext& j, const TMMeans& m, const float c0b[3], float, int32_t, float e[3])
    {
        const float s = j.strength;
        const float r = std::sqrt(std::sqrt(m.d));
        const float f = (1.0f - s) + s * (r + (1.0f - r) * 0.75f / (m.L + 0.01f));
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * f;
    }
};

struct Sigmoid {
    static constexpr bool kMeanL = false, kSigned = true, kColour = false, kRoot = false, kColourL0 = false;
    static void raw(const MP_JobContext& j, const TMMeans& m, const float c0b[3], float L0n, int32_t L0,
                    float e[3])
    {
        const float s = j.strength;
        const float x = 16.0f * m.s - (8.0f * MP_Log2Table[L0 & 0xFFFF] - 4.0f);
        const float f = (1.0f - s) + s * 0.5f * (1.0f / lengthOf(c0b) + 1.0f) * L0n * (1.0f + expf(x));
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * f;
    }
};

struct LumMeanGrad {
    static constexpr bool kMeanL = true, kSigned = true, kColour = false, kRoot = false, kColourL0 = false;
    static void raw(const MP_JobContext& j, const TMMeans& m, const float c0b[3], float, int32_t, float e[3])
    {
        const float s = j.strength;
        const float u = m.s < 0.0f ? -MP_TMDeviationPowLUT[wrapIndex(std::trunc(m.s * -65535.0f))]
                                   : MP_TMDeviationPowLUT[wrapIndex(std::trunc(m.s * 65535.0f))];
        const float f = (1.0f - s) + s * (1.0f / (m.L + 0.01f) + u);
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * f;
    }
};

template <class Op>
int32_t run(MP_TaskFunc tables, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
            int32_t dstBpp, Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    TMOperatorSetup s{};
    s.strength = params->p[1][0] + 0.001f;
    s.gaussian = false;
    s.scratch = TMScratch::Luminance;
    s.stages[0] = {tables, false};
    s.stageCount = 1;
    setWorkers<Op>(s);
    return runTMOperator(s, width, height, src, dst, srcBpp, dstBpp, params);
}

}  // namespace

int32_t MP_calcPixelTMintense(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    return run<Intense>(MP_MT_CalcTMLUTs, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelTMgradlum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    return run<GradLum>(MP_MT_CalcTMLUTs, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelTMconstgradlum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return run<ConstGradLum>(MP_MT_CalcTMLUTs, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelTMsigmoid(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    return run<Sigmoid>(MP_MT_CalcTMLUTs, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelTMlummeangrad(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return run<LumMeanGrad>(MP_MT_CalcLumMeanGradLUTs, width, height, src, dst, srcBpp, dstBpp, params);
}
