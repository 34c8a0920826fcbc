// Base step of the iterative tone mapping: a local-mean operator whose gain
// pulls each pixel towards the target brightness s, judged by the
// edge-preserving mean around it. The chain lends it its planes.
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_tonemap.h"
#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/kernels/mp_tonemap_walk.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_tonemap;

float MP_TMIterGainLUT[kTableSize];

namespace {

struct IterBase {
    static constexpr bool kMeanL = true, kSigned = false, kColour = false, kRoot = false, kColourL0 = true;
    static void raw(const MP_JobContext&, const TMMeans& m, const float c0b[3], float, int32_t, float e[3])
    {
        const float g = MP_TMIterGainLUT[wrapIndex(m.L * 65535.0f)];
        for (int c = 0; c < 3; ++c) e[c] = c0b[c] * g;
    }
};

}  // namespace

void MP_MT_IterTMBaseLUTs(TaskFuncParams task)
{
    MP_MT_CalcTMLUTs(task);
    const MP_JobContext& j = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float s = j.strength;
    const float s2 = s * s;
    const float root = 1.0f / 16.0f;
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(kTableSize, MP_EndRow(task));
    for (int32_t i = first; i < end; ++i) {
        if (i == 0) {
            MP_TMIterGainLUT[0] = 1.0f - s;
            continue;
        }
        const float x = float(i) * kUnit;
        MP_TMIterGainLUT[i] = powf(x / s, root) * s2 / x + (1.0f - s);
    }
}

int32_t MP_calcPixelTMiterBase(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params, uint16_t* luminance, uint16_t* presmooth)
{
    if (params == nullptr) return MP_OUTOFMEMORY;
    TMOperatorSetup s{};
    s.strength = params->p[1][0] * 0.999f + 0.001f;
    s.gaussian = false;
    s.scratch = TMScratch::Caller;
    s.callerLuminance = luminance;
    s.callerPresmooth = presmooth;
    s.silent = true;
    s.stages[0] = {MP_MT_IterTMBaseLUTs, false};
    s.stageCount = 1;
    setWorkers<IterBase>(s);
    const int32_t r = runTMOperator(s, width, height, src, dst, srcBpp, dstBpp, params);
    return r == MP_SUCCESS ? 0 : -1;
}
