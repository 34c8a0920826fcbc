// The shared part of the HDR merge weight kernels and the seven per-pixel
// methods: a rating per intensity, tabulated once as map values (W16), then
// one table read per pixel.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/mp_hdrmerge.h"
#include "engine/kernels/mp_hdrmerge_shared.h"
#include "engine/mp_buffers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"

int32_t MP_FocusBlockSize = 16;

namespace mp_hdr {

MP_JobContext MP_HDRJob;
float MP_HDRTableP[kTableSize];
float MP_HDRTableF[kTableSize];
float MP_HDRTableA[kTableSize];
int32_t MP_HDRTableA2[kTableSize];
int32_t MP_HDRTableT1[kTableSize];
float MP_HDRTableF2[kTableSize];
int32_t MP_HDRTableD[2 * kTableSize];
float MP_HDRTableQ[2 * kTableSize];
float MP_HDRTableRq[2 * kTableSize];
float MP_HDRTableRs[2 * kTableSize];
float MP_HDRTableM[2 * kTableSize];
float MP_HDRTableH[kTableSize];
float MP_HDRTablePe[kTableSize];
int32_t MP_HDRTableT[kTableSize];
float MP_HDRTableLt[kTableSize];

int32_t MP_HDRLimitWidths(const Params* params, int32_t k, MP_JobContext& job)
{
    int32_t reach = k;
    for (int32_t ky = -kMaxRadius; ky <= kMaxRadius; ++ky) {
        const int32_t lx = std::clamp<int32_t>(params->lx[kMaxRadius + ky], 0, kMaxRadius);
        job.lx[kMaxRadius + ky] = lx;
        if (ky >= -k && ky <= k) reach = std::max(reach, lx);
    }
    return reach;
}

void MP_HDRStartJob(MP_JobContext& job, int32_t w, int32_t h, uint16_t* src, uint16_t* dst, const Params* params,
                    const MP_HDRKernelSize& size, float edgeMultiplier)
{
    job.width = w;
    job.height = h;
    job.k = size.k;
    job.loopstep = size.loopstep;
    job.n = params->p[3][0];
    job.g = exposureWeight(params);
    job.threshold = 0.0f;
    job.b = edgeExponent(params, edgeMultiplier);
    job.e = params->p[5][0];
    job.source = src;
    job.destination = dst;
    job.plane16 = nullptr;
    job.accumulator = nullptr;
    job.pairs = nullptr;
    job.weights16 = nullptr;
    job.floatTable = nullptr;
    job.floatPlane = nullptr;
    job.floatPlane2 = nullptr;
}

namespace {

enum class PixelIndex { Luminance, Brightest };

// ---- table workers: W16[i] = encoded rating of intensity i ----

void averageRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const size_t w = size_t(j.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) std::fill_n(j.destination + y * w, w, j.constant);
}

void entropyTable(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float L = powf(float(i) * kUnit, j.e);
        const float v = (1.0f - std::fabs(j.n - L)) * std::fabs(1.0f - L) * j.e * j.g;
        j.plane16[i] = encodeMap(v);
    }
}

void maxEntropyTable(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float L = powf((0.999f * float(i) + 0.001f) * kUnit, j.e);
        const float H = -L * MP_log2(L);
        const float v = (1.0f - std::fabs(j.n - H)) * H * j.g;
        j.plane16[i] = encodeMap(v);
    }
}

void absDistTable(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    const float target = j.n * 0.5f + 1.0f;
    for (int32_t i = r.first; i < r.end; ++i) {
        const float l = float(i) * kUnit;
        const float v = (1.0f - std::fabs(j.n - l)) * j.g * std::fabs(target - l) * j.e / target;
        j.plane16[i] = encodeMap(v);
    }
}

void distanceTable(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float L = powf(float(i) * kUnit, j.e);
        const float D = powf(MP_log2(1.0f - 2.0f * std::fabs(0.5f - L) + 1.0f), j.b);
        const float v = (1.0f - std::fabs(j.n - D)) * D * j.g;
        j.plane16[i] = encodeMap(v);
    }
}

void rgrbgbTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float l = float(i) * kUnit;
        MP_HDRTableP[i] = powf(l, j.b);
        MP_HDRTableF[i] = (1.0f - std::fabs(j.n - powf(l, j.e))) * j.g;
    }
}

// ---- row workers ----

// The scale is whole; an int template argument builds with every compiler.
template <PixelIndex Index, int32_t Scale>
void lookupRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const LumWeights lw = lumWeights(&paramsOf(t), float(Scale));
    const int64_t w = j.width;
    const uint16_t* table = j.plane16;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* d = j.destination + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            if constexpr (Index == PixelIndex::Luminance)
                d[x] = table[lumIndex(s, lw)];
            else
                d[x] = table[std::max(s[0], std::max(s[1], s[2]))];
        }
    }
}

void rgrbgbRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const LumWeights lw = lumWeights(&paramsOf(t), 16384.0f);
    const int64_t w = j.width;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* d = j.destination + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const uint32_t rg = uint32_t(std::abs(int32_t(s[0]) - int32_t(s[1])));
            const uint32_t rb = uint32_t(std::abs(int32_t(s[0]) - int32_t(s[2])));
            const uint32_t gb = uint32_t(std::abs(int32_t(s[1]) - int32_t(s[2])));
            // Each channel difference pairs with the weight of the third channel.
            const uint32_t u = ((rg * lw.b + rb * lw.g + gb * lw.r) >> 14) & 0xFFFFu;
            d[x] = encodeMap(MP_HDRTableP[u] * MP_HDRTableF[lumIndex(s, lw)]);
        }
    }
}

// A method that tabulates W16 in the scratch buffer and then looks it up.
int32_t runTableMethod(MP_TaskFunc table, MP_TaskFunc rows, int32_t w, int32_t h, uint16_t* src, uint16_t* dst,
                       Params* params)
{
    auto* w16 = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(kTableSize) * 2));
    if (w16 == nullptr) return MP_OUTOFMEMORY;
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    MP_JobContext& j = MP_HDRJob;
    MP_HDRStartJob(j, w, h, src, dst, params, {0, 1, 1}, 1.99f);
    j.plane16 = w16;
    j.weights16 = w16;
    const TaskFuncParams t = jobTemplate(params);
    runTableTasks(table, t);
    runRowPasses(rows, t, h);
    return MP_SUCCESS;
}

}  // namespace
}  // namespace mp_hdr

using namespace mp_hdr;

MP_HDRKernelSize MP_HDRCalcKernelSize(const Params* params)
{
    const float v = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // Values beyond any picture are held where the integer cast stays defined.
    const int32_t k0 = v > 0.0f ? int32_t(std::min(v, 1073741824.0f)) : 0;
    const int32_t ls = std::max(1, MP_calcLoopstep(params->loopstep, k0, params));
    int32_t k = k0 - k0 % ls;
    k = std::clamp(k, 1, kMaxRadius);
    return {k0, ls, k};
}

int32_t MP_calcPixelHDRaverage(int32_t w, int32_t h, uint16_t*, uint16_t* dst, int32_t, int32_t, Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    MP_JobContext& j = MP_HDRJob;
    MP_HDRStartJob(j, w, h, nullptr, dst, params, {0, 1, 1}, 1.99f);
    j.constant = encodeMap(params->p[2][0]);
    runRowPasses(averageRows, jobTemplate(params), h);
    return MP_SUCCESS;
}

int32_t MP_calcPixelFastHDRentropy(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return runTableMethod(entropyTable, lookupRows<PixelIndex::Luminance, 16383>, w, h, src, dst, params);
}

int32_t MP_calcPixelFastHDRmaxentropy(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                      Params* params)
{
    return runTableMethod(maxEntropyTable, lookupRows<PixelIndex::Brightest, 16383>, w, h, src, dst, params);
}

int32_t MP_calcPixelFastHDRabsdist(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return runTableMethod(absDistTable, lookupRows<PixelIndex::Luminance, 16383>, w, h, src, dst, params);
}

int32_t MP_calcPixelFastHDRrgbabsdist(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                      Params* params)
{
    return runTableMethod(absDistTable, lookupRows<PixelIndex::Brightest, 16383>, w, h, src, dst, params);
}

int32_t MP_calcPixelFastHDRdistance(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                    Params* params)
{
    return runTableMethod(distanceTable, lookupRows<PixelIndex::Luminance, 16383>, w, h, src, dst, params);
}

int32_t MP_calcPixelFastHDRrgrbgb(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    MP_JobContext& j = MP_HDRJob;
    MP_HDRStartJob(j, w, h, src, dst, params, {0, 1, 1}, 1.99f);
    const TaskFuncParams t = jobTemplate(params);
    runTableTasks(rgrbgbTables, t);
    runRowPasses(rgrbgbRows, t, h);
    return MP_SUCCESS;
}
