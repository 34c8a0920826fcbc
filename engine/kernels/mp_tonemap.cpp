// The shared part of the local-mean tone-mapping operators: kernel size,
// luminance plane, the family's tables, the driver that runs an operator.
#include "engine/kernels/mp_tonemap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_radialkernel.h"
#include "engine/kernels/mp_tonemap_walk.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_powtables.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace mp_tonemap {

MP_JobContext MP_TMJob;
float MP_TMDiffWeightLUT[kTableSize];
float MP_TMRootLUT[kTableSize];
float MP_TMGradationLUT[kTableSize];
float MP_TMLogMeanLUT[kTableSize];
float MP_TMDeviationPowLUT[kTableSize];

namespace {

inline int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

void fillGradation(const Params* p, int32_t first, int32_t end)
{
    const float* r = p->p[5];
    MP_calcSplineLUT(first, end, MP_TMGradationLUT, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                     r[9], r[11]);
}

void luminanceRows(TaskFuncParams task)
{
    const MP_JobContext& j = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int64_t w = j.width;
    const int32_t first = MP_FirstRow(task), end = MP_EndRow(task);
    if (MP_UI_GetPreSmoothFlags() > 0) {
        // Source times its pre-smoothed copy, kept as the 32-bit sum's low 16 bits.
        for (int32_t y = first; y < end; ++y) {
            const uint16_t* s = j.source + y * w * 3;
            const uint16_t* c = j.presmooth + y * w * 3;
            uint16_t* l = j.luminance + y * w;
            for (int64_t x = 0; x < w; ++x, s += 3, c += 3)
                l[x] = uint16_t((uint32_t(s[0]) * c[0] + uint32_t(s[1]) * c[1] + uint32_t(s[2]) * c[2]) >> 15);
        }
        return;
    }
    const int64_t cr = int64_t(p.lumr * 16384.0f);
    const int64_t cg = int64_t(p.lumg * 16384.0f);
    const int64_t cb = int64_t(p.lumb * 16384.0f);
    for (int32_t y = first; y < end; ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* l = j.luminance + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) l[x] = uint16_t((s[0] * cr + s[1] * cg + s[2] * cb) >> 14);
    }
}

// Frees what runTMOperator took from the heap.
struct HeapPlanes {
    void* luminance = nullptr;
    void* presmooth = nullptr;
    void* columns = nullptr;
    void* rowsDone = nullptr;
    ~HeapPlanes()
    {
        std::free(luminance);
        std::free(presmooth);
        std::free(columns);
        std::free(rowsDone);
    }
};

}  // namespace

int32_t runTMOperator(const TMOperatorSetup& setup, int32_t w, int32_t h, uint16_t* src, uint16_t* dst,
                      int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    const MP_TMKernelSize size = MP_TMCalcKernelSize(params);
    const int32_t k = size.k;
    const float licomp = params->p[2][0];
    const int32_t layerType = int32_t(params->p[6][0]);
    const float layerOpacity = params->p[6][1] * 0.01f;

    if (MP_PrepareGeometryMasks(w, h, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    const int64_t pixels = int64_t(w) * h;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    HeapPlanes heap;
    uint16_t* luminance = nullptr;
    uint16_t* presmooth = nullptr;
    uint16_t* output = dst;
    bool ok = true;
    switch (setup.scratch) {
    case TMScratch::OutputPlane:
        output = static_cast<uint16_t*>(MP_GetScratchBuffer(pixels * 6));
        heap.luminance = std::malloc(size_t(pixels) * 2);
        heap.presmooth = std::malloc(size_t(pixels) * 6);
        heap.rowsDone = std::calloc(size_t(h), 1);
        ok = output && heap.luminance && heap.presmooth && heap.rowsDone;
        luminance = static_cast<uint16_t*>(heap.luminance);
        presmooth = static_cast<uint16_t*>(heap.presmooth);
        break;
    case TMScratch::Luminance:
        luminance = static_cast<uint16_t*>(MP_GetScratchBuffer(pixels * 2));
        heap.presmooth = std::malloc(size_t(pixels) * 6);
        presmooth = static_cast<uint16_t*>(heap.presmooth);
        ok = luminance && presmooth;
        break;
    case TMScratch::Presmooth:
        presmooth = static_cast<uint16_t*>(MP_GetScratchBuffer(pixels * 6));
        heap.luminance = std::malloc(size_t(pixels) * 2);
        luminance = static_cast<uint16_t*>(heap.luminance);
        ok = luminance && presmooth;
        break;
    case TMScratch::Caller:
        luminance = setup.callerLuminance;
        presmooth = setup.callerPresmooth;
        ok = luminance && presmooth;
        break;
    }
    // Panorama columns for every offset the walk can reach: x + kx in -500..w + 499.
    if (ok && panorama) {
        heap.columns = std::malloc((size_t(w) + 2 * kMaxRadius) * sizeof(int32_t));
        ok = heap.columns != nullptr;
    }
    if (!ok) return MP_OUTOFMEMORY;
    if (panorama) {
        int32_t* col = static_cast<int32_t*>(heap.columns);
        for (int32_t i = 0; i < w + 2 * kMaxRadius; ++i) col[i] = ((i - kMaxRadius) % w + w) % w;
    }

    MP_JobContext& j = MP_TMJob;
    if (MP_UI_GetPreSmoothFlags() > 0)
        MP_MT_PreSmoothSource(params->p[0][0], src, presmooth, w, h, srcBpp, dstBpp);
    MP_MT_CalcLuminance16(w, h, src, luminance, presmooth, params);

    // Limited row half-widths, and the radial table for every offset they reach.
    int32_t reach = k;
    for (int32_t ky = -kMaxRadius; ky <= kMaxRadius; ++ky) {
        const int32_t lx = std::clamp<int32_t>(params->lx[kMaxRadius + ky], 0, kMaxRadius);
        j.lx[kMaxRadius + ky] = lx;
        if (ky >= -k && ky <= k) reach = std::max(reach, lx);
    }
    const float kk = float(k) * float(k);
    const float radialScale = setup.gaussian ? 65535.0f / (2.0f * kk) : 1.0f / kk;
    MP_MT_CalcRadialKernelTable(reach, radialScale);

    j.height = h;
    j.k = k;
    j.loopstep = size.loopstep;
    j.radialScale = radialScale;
    j.strength = setup.strength;
    j.microDetail = params->p[4][0];
    j.detail = params->p[3][0];
    j.lightCompression = licomp;
    j.layerOpacity = layerOpacity;
    j.layerType = layerType;
    j.output = output;
    j.params = params;
    j.panorama = panorama ? 1 : 0;
    j.edgeProtect = params->tmedgeprotectmul >= 0.001f ? 1 : 0;
    j.columns = static_cast<const int32_t*>(heap.columns);
    j.rowsDone = static_cast<uint8_t*>(heap.rowsDone);

    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &j);
    for (int32_t s = 0; s < setup.stageCount; ++s) {
        const int32_t parts = setup.stages[s].capAt16 ? std::min(16, threads()) : threads();
        MP_RunRangeParts(setup.stages[s].worker, tmpl, kTableSize, parts);
    }
    MP_MT_CalcPowLUT(licomp);
    MP_MT_CalcInvPowLUT(params->tmedgeprotectexp, params->tmedgeprotectmul);

    const MP_TMVariant variant = MP_TMChooseVariant(params, k);
    MP_RunRowBands(setup.workers[int(variant)], tmpl, h, setup.silent ? 0 : 1);

    if (setup.scratch == TMScratch::OutputPlane) {
        // Only rows a band computed: after an abort the rest of the scratch is stale.
        const size_t rowBytes = size_t(w) * 6;
        for (int32_t y = 0; y < h; ++y)
            if (j.rowsDone[y]) std::memmove(dst + size_t(y) * w * 3, output + size_t(y) * w * 3, rowBytes);
    }
    j.rowsDone = nullptr;
    j.columns = nullptr;
    return MP_SUCCESS;
}

}  // namespace mp_tonemap

using namespace mp_tonemap;

MP_TMKernelSize MP_TMCalcKernelSize(const Params* params)
{
    const float v = params->p[0][0] * 500.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // Values beyond any picture are held where the integer cast stays defined.
    const int32_t k0 = v > 0.0f ? int32_t(std::min(v, 1073741824.0f)) : 0;
    const int32_t ls = std::max(1, MP_calcLoopstep(params->loopstep, k0, params));
    int32_t k = k0;
    if (k % ls != 0) k -= k % ls;
    k = std::clamp(k, 1, kMaxRadius);
    return {k0, ls, k};
}

MP_TMVariant MP_TMChooseVariant(const Params* params, int32_t k)
{
    if (params->geometry_needed != 0 || int32_t(params->p[6][0]) > 0 || params->p[6][1] * 0.01f < 1.0f)
        return MP_TMVariant::Geometry;
    return k == 1 ? MP_TMVariant::Window3x3 : MP_TMVariant::Plain;
}

void MP_MT_CalcLuminance16(int32_t width, int32_t height, const uint16_t* source, uint16_t* plane,
                           const uint16_t* copy, const Params* params)
{
    MP_JobContext& j = MP_TMJob;
    j.width = width;
    j.source = source;
    j.luminance = plane;
    j.presmooth = const_cast<uint16_t*>(copy);
    j.params = params;
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &j);
    MP_RunRangeParts(luminanceRows, t, height, MP_BandsPerThread * threads());
}

void MP_MT_CalcTMLUTs(TaskFuncParams task)
{
    const Params* p = MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(kTableSize, MP_EndRow(task));
    for (int32_t i = first; i < end; ++i) {
        MP_TMDiffWeightLUT[i] = 1.0f / (float(i) * kUnit + 0.001f);
        MP_TMRootLUT[i] = std::sqrt(float(i) * kUnit);
    }
    fillGradation(p, first, end);
}

void MP_MT_CalcLumMeanGradLUTs(TaskFuncParams task)
{
    MP_MT_CalcTMLUTs(task);
    const MP_JobContext& j = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float e = 1.0f - 0.5f * j.strength;
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(kTableSize, MP_EndRow(task));
    for (int32_t i = first; i < end; ++i) MP_TMDeviationPowLUT[i] = powf(float(i) * kUnit, e);
}
