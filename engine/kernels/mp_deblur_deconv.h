#pragma once
// One multiplicative deconvolution step of the de-blur unit, shared by the
// luminance and the per-channel workers. The plane (lumPlane) is convolved
// with the integer kernel, the ratio against the pixel's own value becomes a
// gain, damped by the detail plane and by the size of the change. Block
// workers sum BLOCK neighbouring pixels at once where the kernel stays inside
// the picture; that path gives exactly the result of the clipped one (integer
// row sums, rows added in the same order).
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/kernels/mp_deblur.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace mp_deblur {

// Kernel rows that hold a positive entry, outermost first and last.
struct KernelRows {
    int32_t top = 1;
    int32_t bottom = 0;
    int32_t totalWeight = 0;
};

inline KernelRows kernelRows(const MP_DeblurJob& job)
{
    KernelRows k;
    const int32_t R = job.radius;
    int64_t total = 0;
    for (int32_t dy = -R; dy <= R; ++dy) {
        const int32_t f = job.rowFirst[MP_DEBLUR_KERNEL_RADIUS + dy];
        const int32_t l = job.rowLast[MP_DEBLUR_KERNEL_RADIUS + dy];
        if (f > l) continue;
        if (k.top > k.bottom) k.top = dy;
        k.bottom = dy;
        const int32_t* row = job.kernelI + MP_DeblurKernelIndex(dy, 0);
        for (int32_t dx = f; dx <= l; ++dx) total += row[dx];
    }
    k.totalWeight = int32_t(std::min<int64_t>(total, INT32_MAX));
    return k;
}

// Gain from the kernel sum B, the weight W, the pixel's plane value l and its
// detail value. No weight (an empty kernel) leaves the pixel as it is.
inline float gainFromSums(const MP_DeblurJob& job, float B, int32_t W, int32_t l, int32_t detail)
{
    if (W <= 0) return 1.0f;
    const float ratio = B / (float(l + 1) * float(W));
    const float nz = MP_DeblurSqrtLUT[detail];
    const float g0 = (1.0f - (ratio - 1.0f) * job.strength) * nz + (1.0f - nz);
    const float a = 1.0f - std::fabs(float(l) * MP_DEBLUR_UNIT * (g0 - 1.0f));
    const float a2 = a * a;
    const float a4 = a2 * a2;
    const float a8 = a4 * a4;
    const float a16 = a8 * a8;
    const float m = a16 * job.artefacts + (1.0f - job.artefacts);
    const float gain = g0 * m + (1.0f - m);
    return gain < 0.0f ? 0.0f : gain;
}

// The kernel window clipped to the picture.
inline float clippedGain(const MP_DeblurJob& job, const KernelRows& rows, int32_t x, int32_t y)
{
    const int32_t w = job.width;
    const int32_t h = job.height;
    const uint16_t* plane = job.lumPlane;
    uint32_t Bi = 0;
    float Bf = 0.0f;
    int32_t W = 0;
    for (int32_t dy = rows.top; dy <= rows.bottom; ++dy) {
        const int32_t yy = y + dy;
        if (yy < 0 || yy > h - 1) continue;
        const int32_t f = std::max(job.rowFirst[MP_DEBLUR_KERNEL_RADIUS + dy], -x);
        const int32_t l = std::min(job.rowLast[MP_DEBLUR_KERNEL_RADIUS + dy], w - 1 - x);
        if (f > l) continue;
        const int32_t* k = job.kernelI + MP_DeblurKernelIndex(dy, 0);
        const uint16_t* p = plane + size_t(yy) * w + x;
        uint32_t rs = 0;
        for (int32_t dx = f; dx <= l; ++dx) {
            rs += uint32_t(p[dx]) * uint32_t(k[dx]);
            W += k[dx];
        }
        if (job.floatRowSums) Bf += float(rs);
        else Bi += rs;
    }
    const float B = job.floatRowSums ? Bf : float(Bi);
    const size_t i = size_t(y) * w + x;
    return gainFromSums(job, B, W, plane[i], job.detailPlane[i]);
}

// Gains of BLOCK pixels x0 .. x0 + BLOCK - 1 of row y, all with the whole
// kernel inside the picture.
template <int BLOCK>
inline void blockGains(const MP_DeblurJob& job, const KernelRows& rows, int32_t x0, int32_t y, float* gains)
{
    const int32_t w = job.width;
    const uint16_t* plane = job.lumPlane;
    uint32_t Bi[BLOCK] = {};
    float Bf[BLOCK] = {};
    for (int32_t dy = rows.top; dy <= rows.bottom; ++dy) {
        const int32_t f = job.rowFirst[MP_DEBLUR_KERNEL_RADIUS + dy];
        const int32_t l = job.rowLast[MP_DEBLUR_KERNEL_RADIUS + dy];
        if (f > l) continue;
        const int32_t* k = job.kernelI + MP_DeblurKernelIndex(dy, 0);
        const uint16_t* p = plane + size_t(y + dy) * w + x0;
        uint32_t rs[BLOCK] = {};
        for (int32_t dx = f; dx <= l; ++dx) {
            const uint32_t kv = uint32_t(k[dx]);
            if (kv == 0) continue;
            const uint16_t* q = p + dx;
            for (int32_t i = 0; i < BLOCK; ++i) rs[i] += uint32_t(q[i]) * kv;
        }
        if (job.floatRowSums)
            for (int32_t i = 0; i < BLOCK; ++i) Bf[i] += float(rs[i]);
        else
            for (int32_t i = 0; i < BLOCK; ++i) Bi[i] += rs[i];
    }
    const size_t base = size_t(y) * w + x0;
    for (int32_t i = 0; i < BLOCK; ++i) {
        const float B = job.floatRowSums ? Bf[i] : float(Bi[i]);
        gains[i] = gainFromSums(job, B, rows.totalWeight, plane[base + i], job.detailPlane[base + i]);
    }
}

// Writes the gain into the destination: all three channels (channel < 0) or
// one channel.
inline void applyGain(const MP_DeblurJob& job, int32_t channel, size_t pixel, float gain)
{
    const uint16_t* s = job.source + pixel * 3;
    uint16_t* d = job.destination + pixel * 3;
    if (channel < 0) {
        for (int32_t c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(std::min(65535.0f, float(s[c]) * gain)));
    } else {
        d[channel] = uint16_t(int32_t(std::min(65535.0f, float(s[channel]) * gain)));
    }
}

// Single columns x = j, j + n, ... with the geometry mask (word 2: j, n).
inline void columnWorker(const TaskFuncParams& t, bool perChannel)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = *MP_GetPtr<const MP_DeblurJob>(t, 6);
    const Params* p = MP_GetPtr<const Params>(t, 5);
    const int32_t channel = perChannel ? job.channel : -1;
    const KernelRows rows = kernelRows(job);
    const int32_t j = std::max(0, MP_PartIndex(t));
    const int32_t n = std::max(1, MP_PartCount(t));
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        for (int32_t x = j; x < job.width; x += n) {
            const size_t pixel = size_t(y) * job.width + x;
            if (p && p->geometry_needed &&
                MP_calcGeometryMethodOpacity(x, y, job.width, job.height, 0, p) < 0.001f) {
                if (perChannel) job.destination[pixel * 3 + channel] = job.source[pixel * 3 + channel];
                continue;
            }
            applyGain(job, channel, pixel, clippedGain(job, rows, x, y));
        }
    }
}

// Blocks of BLOCK columns starting at BLOCK j, BLOCK (j + n), ... without
// geometry (word 2: j, n).
template <int BLOCK>
inline void blockWorker(const TaskFuncParams& t, bool perChannel)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = *MP_GetPtr<const MP_DeblurJob>(t, 6);
    const int32_t channel = perChannel ? job.channel : -1;
    const KernelRows rows = kernelRows(job);
    const int32_t w = job.width;
    const int32_t h = job.height;
    const int32_t R = job.radius;
    const int32_t j = std::max(0, MP_PartIndex(t));
    const int32_t n = std::max(1, MP_PartCount(t));
    float gains[BLOCK];
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const bool rowInside = y - R >= 0 && y + R <= h - 1;
        for (int64_t xb = int64_t(j) * BLOCK; xb < w; xb += int64_t(n) * BLOCK) {
            const int32_t x0 = int32_t(xb);
            if (rowInside && x0 - R >= 0 && x0 + BLOCK - 1 + R <= w - 1) {
                blockGains<BLOCK>(job, rows, x0, y, gains);
                for (int32_t i = 0; i < BLOCK; ++i) applyGain(job, channel, size_t(y) * w + x0 + i, gains[i]);
            } else {
                const int32_t x1 = std::min(w, x0 + BLOCK);
                for (int32_t x = x0; x < x1; ++x)
                    applyGain(job, channel, size_t(y) * w + x, clippedGain(job, rows, x, y));
            }
        }
    }
}

}  // namespace mp_deblur
