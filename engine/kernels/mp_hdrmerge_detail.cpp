// HDR weight by local contrast: gradient energy summed over a window (detail,
// rgbdetail) and the mean power of raised-luminance differences (linear).
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_hdrmerge.h"
#include "engine/kernels/mp_hdrmerge_shared.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"

namespace mp_hdr {
namespace {

// ---- tables ----

void detailTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    const float ea = std::sqrt(j.e);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float l = float(i) * kUnit;
        MP_HDRTableA[i] = powf(l, ea) * 65535.0f;
        MP_HDRTableF[i] = (1.0f - std::fabs(j.n - l)) * 0.2f * j.g;
    }
}

void rgbDetailTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    const float ea = powf(j.e, 1.5f);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float l = float(i) * kUnit;
        MP_HDRTableA2[i] = truncLimited(powf(l, ea) * 65535.0f, 0, 65535);
        MP_HDRTableF[i] = (1.0f - std::fabs(j.n - l)) * 0.2f * j.g;
    }
}

void linearTables(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const Range r = tableRange(t);
    for (int32_t i = r.first; i < r.end; ++i) {
        const float l = float(i) * kUnit;
        const int32_t d = truncLimited(powf(l, j.b) * 65535.0f, 0, 65535);
        MP_HDRTableD[kMirror + i] = d;
        MP_HDRTableD[kMirror - 1 - i] = d;  // a difference -d reads D(d - 1)
        const int32_t t1 = truncLimited(powf(l, j.e) * 65535.0f, 0, 65535);
        MP_HDRTableT1[i] = t1;
        MP_HDRTableF2[i] = (1.0f - std::fabs(j.n - float(t1) * kUnit)) * j.g;
    }
}

// ---- energy planes ----

// E(x, y): the pixel against its four clamped neighbours.
template <bool Rgb>
void energyRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width, h = j.height;
    const LumWeights lw = lumWeights(&paramsOf(t), 16383.0f);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* row = j.source + int64_t(y) * w * 3;
        const uint16_t* up = j.source + int64_t(std::max(y - 1, 0)) * w * 3;
        const uint16_t* down = j.source + int64_t(std::min(y + 1, h - 1)) * w * 3;
        float* E = j.floatPlane + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t xl = std::max(x - 1, 0), xr = std::min(x + 1, w - 1);
            const uint16_t* c = row + 3 * x;
            const uint16_t* nb[4] = {up + 3 * x, down + 3 * x, row + 3 * xl, row + 3 * xr};
            if constexpr (Rgb) {
                const int32_t* A = MP_HDRTableA2;
                int32_t sum = 0;
                for (const uint16_t* m : nb)
                    sum += std::max(std::abs(A[m[0]] - A[c[0]]),
                                    std::max(std::abs(A[m[1]] - A[c[1]]), std::abs(A[m[2]] - A[c[2]])));
                E[x] = float(sum);
            } else {
                const float a = MP_HDRTableA[lumIndex(c, lw)];
                float sum = 0.0f;
                for (const uint16_t* m : nb) {
                    const float dv = MP_HDRTableA[lumIndex(m, lw)] - a;
                    sum += dv * dv;
                }
                E[x] = sum;
            }
        }
        if (j.k > 1) {
            float* S4 = j.floatPlane2 + int64_t(y) * w;
            for (int32_t x = 0; x + 3 < w; ++x) S4[x] = E[x] + E[x + 1] + E[x + 2] + E[x + 3];
        }
    }
}

// ---- rating ----

inline uint16_t detailValue(float S, const uint16_t* px)
{
    const int32_t m = ((int32_t(px[0]) + px[1] + px[2]) * 5461) >> 14;
    return encodeMap(std::sqrt(S * kUnit * kUnit) * MP_HDRTableF[m]);
}

void detailWindowRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width, h = j.height, k = j.k;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const int32_t y1 = std::max(-k, -y), y2 = std::min(k, h - 1 - y);
        const uint16_t* s = j.source + int64_t(y) * w * 3;
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            float S = 0.0f;
            for (int32_t ky = y1; ky <= y2; ++ky) {
                const int32_t lx = j.lx[kMaxRadius + ky];
                const int32_t a = x - std::min(lx, x), b = x + std::min(lx, w - 1 - x);
                const float* E = j.floatPlane + int64_t(y + ky) * w;
                const float* S4 = j.floatPlane2 + int64_t(y + ky) * w;
                int32_t c = a;
                for (; c + 3 <= b; c += 4) S += S4[c];
                for (; c <= b; ++c) S += E[c];
            }
            d[x] = detailValue(S, s + 3 * x);
        }
    }
}

void detailCrossRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width, h = j.height;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const float* E = j.floatPlane + int64_t(y) * w;
        const float* up = j.floatPlane + int64_t(std::max(y - 1, 0)) * w;
        const float* down = j.floatPlane + int64_t(std::min(y + 1, h - 1)) * w;
        const uint16_t* s = j.source + int64_t(y) * w * 3;
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const float S = E[x] + up[x] + down[x] + E[std::max(x - 1, 0)] + E[std::min(x + 1, w - 1)];
            d[x] = detailValue(S, s + 3 * x);
        }
    }
}

void luminanceRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const LumWeights lw = lumWeights(&paramsOf(t), 16383.0f);
    const int64_t w = j.width;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* l = j.plane16 + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) l[x] = uint16_t(lumIndex(s, lw));
    }
}

void linearWindowRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width, h = j.height, k = j.k, ls = j.loopstep;
    const int32_t* D = MP_HDRTableD + kMirror;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const int32_t y1 = std::max(-k, -y), y2 = std::min(k, h - 1 - y);
        const uint16_t* L = j.plane16 + int64_t(y) * w;
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t t0 = MP_HDRTableT1[L[x]];
            uint32_t S = 0;
            int32_t c = 0;
            for (int32_t ky = y1; ky <= y2; ky += ls) {
                const int32_t lx = j.lx[kMaxRadius + ky];
                const int32_t x1 = std::max(-lx, -x), x2 = std::min(lx, w - 1 - x);
                const uint16_t* row = j.plane16 + int64_t(y + ky) * w + x;
                for (int32_t kx = x1; kx <= x2; kx += ls, ++c) S += uint32_t(D[MP_HDRTableT1[row[kx]] - t0]);
            }
            const float v = (1.0f - std::fabs(j.n - float(t0) * kUnit)) * (float(S) * kUnit) / float(c) * j.g;
            d[x] = encodeMap(v);
        }
    }
}

void linearCrossRows(TaskFuncParams t)
{
    const MP_JobContext& j = jobOf(t);
    const int32_t w = j.width, h = j.height;
    const int32_t* D = MP_HDRTableD + kMirror;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* L = j.plane16 + int64_t(y) * w;
        const uint16_t* up = j.plane16 + int64_t(std::max(y - 1, 0)) * w;
        const uint16_t* down = j.plane16 + int64_t(std::min(y + 1, h - 1)) * w;
        uint16_t* d = j.destination + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t t0 = MP_HDRTableT1[L[x]];
            const int32_t S = D[MP_HDRTableT1[up[x]] - t0] + D[MP_HDRTableT1[down[x]] - t0] +
                              D[MP_HDRTableT1[L[std::max(x - 1, 0)]] - t0] +
                              D[MP_HDRTableT1[L[std::min(x + 1, w - 1)]] - t0];
            // 1/16383, not 1/(4 x 65535).
            d[x] = encodeMap(float(S) * 6.1038882e-5f * MP_HDRTableF2[L[x]]);
        }
    }
}

template <bool Rgb>
int32_t runDetail(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, Params* params)
{
    const MP_HDRKernelSize size = MP_HDRCalcKernelSize(params);
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    auto* planes = static_cast<float*>(MP_GetScratchBuffer(int64_t(w) * h * 8));
    if (planes == nullptr) return MP_OUTOFMEMORY;
    MP_JobContext& j = MP_HDRJob;
    MP_HDRStartJob(j, w, h, src, dst, params, size, 1.99f);
    MP_HDRLimitWidths(params, size.k, j);
    j.floatPlane = planes;
    j.floatPlane2 = planes + int64_t(w) * h;
    const TaskFuncParams t = jobTemplate(params);
    runTableTasks(Rgb ? rgbDetailTables : detailTables, t);
    runPlaneTasks(energyRows<Rgb>, t, h);
    runRowPasses(size.k > 1 ? detailWindowRows : detailCrossRows, t, h);
    return MP_SUCCESS;
}

}  // namespace
}  // namespace mp_hdr

using namespace mp_hdr;

int32_t MP_calcPixelHDRdetail(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    return runDetail<false>(w, h, src, dst, params);
}

int32_t MP_calcPixelHDRrgbdetail(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    return runDetail<true>(w, h, src, dst, params);
}

int32_t MP_calcPixelHDRlinear(int32_t w, int32_t h, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    const MP_HDRKernelSize size = MP_HDRCalcKernelSize(params);
    if (w <= 0 || h <= 0) return MP_SUCCESS;
    auto* lp = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(w) * h * 2));
    if (lp == nullptr) return MP_OUTOFMEMORY;
    MP_JobContext& j = MP_HDRJob;
    MP_HDRStartJob(j, w, h, src, dst, params, size, 1.99f);
    MP_HDRLimitWidths(params, size.k, j);
    j.plane16 = lp;
    const TaskFuncParams t = jobTemplate(params);
    runPlaneTasks(luminanceRows, t, h);
    runTableTasks(linearTables, t);
    runRowPasses(size.k > 1 ? linearWindowRows : linearCrossRows, t, h);
    return MP_SUCCESS;
}
