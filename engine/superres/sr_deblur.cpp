#include "engine/superres/sr_deblur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/mp_simd.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef MP_AVX2_PATHS
#include <immintrin.h>
#endif

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/kernels/mp_deblur.h"
#include "engine/kernels/mp_deblur_deconv.h"
#include "engine/kernels/mp_deblur_sr.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kBlock = 32;

// Each pass runs eight bands for every band of the plain kernel. A row's
// result does not depend on the split; with one band a thread every pass
// waited for the slowest core, and cores of one machine differ by a third.
constexpr int32_t kBandSplit = 8;

// The non-zero entries of the integer kernel, row by row. Every entry is a
// weight of at most 255, so a product with a sample fits 32 bits and eight
// 16-bit pairs can be multiplied at once.
struct SparseKernel {
    struct Row {
        int32_t dy = 0;
        int32_t first = 0;  // index into dx / weight
        int32_t count = 0;
    };
    std::vector<Row> rows;
    std::vector<int32_t> dx;
    std::vector<uint16_t> weight;
    std::vector<ptrdiff_t> offset;  // dy x width + dx of every entry, in row order
    bool usable = true;
};

// Built after each estimate, the same rows as mp_deblur::kernelRows: the
// rows between the first and last with a positive entry, empty rows kept out.
void buildSparse(const MP_DeblurJob& job, const mp_deblur::KernelRows& rows, SparseKernel& k)
{
    k.rows.clear();
    k.dx.clear();
    k.weight.clear();
    k.offset.clear();
    k.usable = true;
    for (int32_t dy = rows.top; dy <= rows.bottom; ++dy) {
        const int32_t f = job.rowFirst[MP_DEBLUR_KERNEL_RADIUS + dy];
        const int32_t l = job.rowLast[MP_DEBLUR_KERNEL_RADIUS + dy];
        if (f > l) continue;
        SparseKernel::Row row;
        row.dy = dy;
        row.first = int32_t(k.dx.size());
        const int32_t* kr = job.kernelI + MP_DeblurKernelIndex(dy, 0);
        for (int32_t dx = f; dx <= l; ++dx) {
            if (kr[dx] == 0) continue;
            if (kr[dx] < 0 || kr[dx] > 65535) k.usable = false;
            k.dx.push_back(dx);
            k.weight.push_back(uint16_t(kr[dx]));
            k.offset.push_back(ptrdiff_t(dy) * job.width + dx);
        }
        row.count = int32_t(k.dx.size()) - row.first;
        k.rows.push_back(row);
    }
}

struct DeconvJob {
    const MP_DeblurJob* job = nullptr;
    const SparseKernel* kernel = nullptr;
    mp_deblur::KernelRows rows;
};

// mp_deblur::gainFromSums for a block: the same single-precision steps, lane
// by lane, so the compiler can run four lanes at once.
[[gnu::always_inline]] inline void blockGainsFromSums(const MP_DeblurJob& job, const float* B, int32_t W,
                                                      const uint16_t* plane, const uint16_t* detail, float* gains)
{
    if (W <= 0) {
        std::fill_n(gains, kBlock, 1.0f);
        return;
    }
    float nz[kBlock];
    for (int32_t i = 0; i < kBlock; ++i) nz[i] = MP_DeblurSqrtLUT[detail[i]];
    const float fW = float(W);
    const float strength = job.strength, artefacts = job.artefacts;
    for (int32_t i = 0; i < kBlock; ++i) {
        const int32_t l = plane[i];
        const float ratio = B[i] / (float(l + 1) * fW);
        const float g0 = (1.0f - (ratio - 1.0f) * strength) * nz[i] + (1.0f - nz[i]);
        const float a = 1.0f - std::fabs(float(l) * MP_DEBLUR_UNIT * (g0 - 1.0f));
        const float a2 = a * a;
        const float a4 = a2 * a2;
        const float a8 = a4 * a4;
        const float a16 = a8 * a8;
        const float m = a16 * artefacts + (1.0f - artefacts);
        const float gain = g0 * m + (1.0f - m);
        gains[i] = gain < 0.0f ? 0.0f : gain;
    }
}

// Row sums of one kernel row for the 32 columns from p: sum over the row's
// entries of sample x weight, exact in 32 bits.
[[gnu::always_inline]] inline void rowSums(const uint16_t* p, const int32_t* dxs, const uint16_t* weights,
                                           int32_t count, uint32_t* rs)
{
#ifdef __SSE2__
    // Four 32-bit sums per register, all 32 kept in registers: the low and
    // high halves of the 16 x 16-bit products are put together into 32 bits.
    __m128i a0 = _mm_setzero_si128(), a1 = a0, a2 = a0, a3 = a0, a4 = a0, a5 = a0, a6 = a0, a7 = a0;
    for (int32_t e = 0; e < count; ++e) {
        const __m128i kv = _mm_set1_epi16(int16_t(weights[e]));
        const __m128i* q = reinterpret_cast<const __m128i*>(p + dxs[e]);
        const __m128i v0 = _mm_loadu_si128(q), v1 = _mm_loadu_si128(q + 1);
        const __m128i v2 = _mm_loadu_si128(q + 2), v3 = _mm_loadu_si128(q + 3);
        const __m128i l0 = _mm_mullo_epi16(v0, kv), h0 = _mm_mulhi_epu16(v0, kv);
        const __m128i l1 = _mm_mullo_epi16(v1, kv), h1 = _mm_mulhi_epu16(v1, kv);
        const __m128i l2 = _mm_mullo_epi16(v2, kv), h2 = _mm_mulhi_epu16(v2, kv);
        const __m128i l3 = _mm_mullo_epi16(v3, kv), h3 = _mm_mulhi_epu16(v3, kv);
        a0 = _mm_add_epi32(a0, _mm_unpacklo_epi16(l0, h0));
        a1 = _mm_add_epi32(a1, _mm_unpackhi_epi16(l0, h0));
        a2 = _mm_add_epi32(a2, _mm_unpacklo_epi16(l1, h1));
        a3 = _mm_add_epi32(a3, _mm_unpackhi_epi16(l1, h1));
        a4 = _mm_add_epi32(a4, _mm_unpacklo_epi16(l2, h2));
        a5 = _mm_add_epi32(a5, _mm_unpackhi_epi16(l2, h2));
        a6 = _mm_add_epi32(a6, _mm_unpacklo_epi16(l3, h3));
        a7 = _mm_add_epi32(a7, _mm_unpackhi_epi16(l3, h3));
    }
    __m128i* out = reinterpret_cast<__m128i*>(rs);
    _mm_storeu_si128(out, a0);
    _mm_storeu_si128(out + 1, a1);
    _mm_storeu_si128(out + 2, a2);
    _mm_storeu_si128(out + 3, a3);
    _mm_storeu_si128(out + 4, a4);
    _mm_storeu_si128(out + 5, a5);
    _mm_storeu_si128(out + 6, a6);
    _mm_storeu_si128(out + 7, a7);
#else
    for (int32_t i = 0; i < kBlock; ++i) rs[i] = 0;
    for (int32_t e = 0; e < count; ++e) {
        const uint16_t kv = weights[e];
        const uint16_t* q = p + dxs[e];
        for (int32_t i = 0; i < kBlock; ++i) rs[i] += uint32_t(q[i]) * uint32_t(kv);
    }
#endif
}

#ifdef MP_AVX2_PATHS
// The sums of all kernel entries for the 32 columns from x0 of row y,
// sixteen samples a register. Integer sums are exact (modulo 2^32 alike), so
// adding every entry's products straight into the running sums gives the
// same totals as rowSums row by row. 256-bit unpacking works within each
// half, so the sums sit in the order 0-3 8-11 | 4-7 12-15 until stored.
MP_TARGET_AVX2 void blockSumsAVX2(const uint16_t* plane, int32_t w, const SparseKernel& k, int32_t x0, int32_t y,
                                  float* B)
{
    const ptrdiff_t* offsets = k.offset.data();
    const uint16_t* weights = k.weight.data();
    const size_t entries = k.offset.size();
    const uint16_t* p = plane + size_t(y) * size_t(w) + size_t(x0);
    __m256i a0 = _mm256_setzero_si256(), a1 = a0, a2 = a0, a3 = a0;
    for (size_t e = 0; e < entries; ++e) {
        const __m256i kv = _mm256_set1_epi16(int16_t(weights[e]));
        const __m256i* q = reinterpret_cast<const __m256i*>(p + offsets[e]);
        const __m256i v0 = _mm256_loadu_si256(q), v1 = _mm256_loadu_si256(q + 1);
        const __m256i l0 = _mm256_mullo_epi16(v0, kv), h0 = _mm256_mulhi_epu16(v0, kv);
        const __m256i l1 = _mm256_mullo_epi16(v1, kv), h1 = _mm256_mulhi_epu16(v1, kv);
        a0 = _mm256_add_epi32(a0, _mm256_unpacklo_epi16(l0, h0));
        a1 = _mm256_add_epi32(a1, _mm256_unpackhi_epi16(l0, h0));
        a2 = _mm256_add_epi32(a2, _mm256_unpacklo_epi16(l1, h1));
        a3 = _mm256_add_epi32(a3, _mm256_unpackhi_epi16(l1, h1));
    }
    // float(uint32) of each sum: both 16-bit halves convert exactly, so their
    // sum is rounded once, as the plain conversion rounds.
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    const __m256 scale = _mm256_set1_ps(65536.0f);
    const __m256i sums[4] = {_mm256_permute2x128_si256(a0, a1, 0x20), _mm256_permute2x128_si256(a0, a1, 0x31),
                             _mm256_permute2x128_si256(a2, a3, 0x20), _mm256_permute2x128_si256(a2, a3, 0x31)};
    for (int32_t i = 0; i < 4; ++i) {
        const __m256 hi = _mm256_cvtepi32_ps(_mm256_srli_epi32(sums[i], 16));
        const __m256 lo = _mm256_cvtepi32_ps(_mm256_and_si256(sums[i], low16));
        _mm256_storeu_ps(B + 8 * i, _mm256_add_ps(_mm256_mul_ps(hi, scale), lo));
    }
}

// mp_deblur::applyGain of one channel for the 32 pixels from `pixel`: the
// samples are gathered 32 bits wide and masked to 16, which reads the sample
// after the last one (the block always has a pixel to its right).
MP_TARGET_AVX2 void applyGainsAVX2(const MP_DeblurJob& job, int32_t channel, size_t pixel, const float* gains)
{
    const uint16_t* s = job.source + pixel * 3 + size_t(channel);
    uint16_t* d = job.destination + pixel * 3 + size_t(channel);
    const __m256i at = _mm256_setr_epi32(0, 3, 6, 9, 12, 15, 18, 21), low16 = _mm256_set1_epi32(0xFFFF);
    const __m256 top = _mm256_set1_ps(65535.0f);
    for (int32_t i = 0; i < kBlock; i += 8) {
        const int* from = reinterpret_cast<const int*>(s + 3 * i);
        const __m256i v = _mm256_and_si256(_mm256_i32gather_epi32(from, at, 2), low16);
        // min(v, top) is v < top ? v : top, as std::min(65535.0f, v).
        const __m256 g = _mm256_min_ps(_mm256_mul_ps(_mm256_cvtepi32_ps(v), _mm256_loadu_ps(gains + i)), top);
        alignas(32) int32_t out[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(out), _mm256_cvttps_epi32(g));
        for (int32_t j = 0; j < 8; ++j) d[3 * (i + j)] = uint16_t(out[j]);
    }
}
#endif

// mp_deblur::blockGains over the sparse rows: the same row sums, added in the
// same row order.
[[gnu::always_inline]] inline void blockGains(const MP_DeblurJob& job, const DeconvJob& d, int32_t x0, int32_t y,
                                              bool avx2, float* gains)
{
    const int32_t w = job.width;
    const uint16_t* plane = job.lumPlane;
    const SparseKernel& k = *d.kernel;
    const int32_t* dxs = k.dx.data();
    const uint16_t* weights = k.weight.data();
    const bool floatSums = job.floatRowSums != 0;
    float B[kBlock];
#ifdef MP_AVX2_PATHS
    if (avx2 && !floatSums) {
        blockSumsAVX2(plane, w, k, x0, y, B);
    } else
#endif
    {
        uint32_t Bi[kBlock] = {};
        float Bf[kBlock] = {};
        for (const SparseKernel::Row& row : k.rows) {
            uint32_t rs[kBlock];
            rowSums(plane + size_t(y + row.dy) * w + x0, dxs + row.first, weights + row.first, row.count, rs);
            if (floatSums)
                for (int32_t i = 0; i < kBlock; ++i) Bf[i] += float(rs[i]);
            else
                for (int32_t i = 0; i < kBlock; ++i) Bi[i] += rs[i];
        }
        for (int32_t i = 0; i < kBlock; ++i) B[i] = floatSums ? Bf[i] : float(Bi[i]);
    }
    (void)avx2;
    const size_t base = size_t(y) * w + x0;
    blockGainsFromSums(job, B, d.rows.totalWeight, plane + base, job.detailPlane + base, gains);
}

// The deconvolution of one channel in rows first..end-1, all columns in
// blocks of 32. Each pixel's gain depends only on the planes, so any split
// gives the same picture; whole rows let the tasks read memory in order
// (blocks spread over all rows at a stride of n blocks kept the processor
// from fetching ahead, and every task waited for every block).
template <bool kAvx2>
[[gnu::always_inline]] inline void deconvRowsOn(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const DeconvJob& d = *MP_GetPtr<const DeconvJob>(t, 6);
    const MP_DeblurJob& job = *d.job;
    const int32_t channel = job.channel;
    const int32_t w = job.width, h = job.height, R = job.radius;
    const bool avx2 = kAvx2;
    float gains[kBlock];
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const bool rowInside = y - R >= 0 && y + R <= h - 1;
        for (int32_t x0 = 0; x0 < w; x0 += kBlock) {
            if (rowInside && x0 - R >= 0 && x0 + kBlock - 1 + R <= w - 1) {
                blockGains(job, d, x0, y, avx2, gains);
#ifdef MP_AVX2_PATHS
                if (kAvx2 && channel >= 0) {
                    applyGainsAVX2(job, channel, size_t(y) * w + x0, gains);
                    continue;
                }
#endif
                for (int32_t i = 0; i < kBlock; ++i)
                    mp_deblur::applyGain(job, channel, size_t(y) * w + x0 + i, gains[i]);
            } else {
                const int32_t x1 = std::min(w, x0 + kBlock);
                for (int32_t x = x0; x < x1; ++x)
                    mp_deblur::applyGain(job, channel, size_t(y) * w + x, mp_deblur::clippedGain(job, d.rows, x, y));
            }
        }
    }
}

// Channel plane and gradient plane of rows first..end-1 in one pass: the
// gradient reads the channel of the picture itself (rows y - 1 .. y + 1,
// clamped), the same samples the channel plane holds.
template <bool kAvx2>
[[gnu::always_inline]] inline void channelAndGradientRowsOn(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = *MP_GetPtr<const MP_DeblurJob>(t, 6);
    const int32_t w = job.width, h = job.height;
    const int32_t c = std::clamp(job.channel, 0, 2);
    const size_t stride = size_t(w) * 3;
    constexpr int32_t kSpan = 16;
    std::vector<uint16_t> lines(size_t(w) * 3);
    auto extract = [&](int32_t y, uint16_t* to) {
        const uint16_t* s = job.source + size_t(y) * stride + c;
        for (int32_t x = 0; x < w; ++x) to[x] = s[3 * x];
    };
    const int32_t y0 = MP_FirstRow(t), y1 = MP_EndRow(t);
    uint16_t* up = lines.data();
    uint16_t* row = up + w;
    uint16_t* down = row + w;
    if (y1 <= y0) return;
    extract(std::max(0, y0 - 1), up);
    extract(y0, row);
    for (int32_t y = y0; y < y1; ++y) {
        extract(std::min(h - 1, y + 1), down);
        std::copy_n(row, w, job.lumPlane + size_t(y) * w);
        uint16_t* out = job.gradientPlane + size_t(y) * w;
        auto gradient = [&](int32_t x, int32_t l, int32_t r) {
            const int32_t v = row[x];
            const int32_t d = (std::abs(v - up[l]) + std::abs(v - up[x]) + std::abs(v - up[r]) + std::abs(v - row[l]) +
                               std::abs(v - row[r]) + std::abs(v - down[l]) + std::abs(v - down[x]) +
                               std::abs(v - down[r])) >> 3;
            out[x] = uint16_t(int32_t(MP_SqrtTable16[d] * 65535.0f));
        };
        gradient(0, 0, std::min(w - 1, 1));
        // Inside the row the differences of 16 columns run at once.
        int32_t x = 1;
        for (; x + kSpan <= w - 1; x += kSpan) {
            int32_t d[kSpan];
            for (int32_t i = 0; i < kSpan; ++i) {
                const int32_t v = row[x + i];
                d[i] = (std::abs(v - up[x + i - 1]) + std::abs(v - up[x + i]) + std::abs(v - up[x + i + 1]) +
                        std::abs(v - row[x + i - 1]) + std::abs(v - row[x + i + 1]) + std::abs(v - down[x + i - 1]) +
                        std::abs(v - down[x + i]) + std::abs(v - down[x + i + 1])) >> 3;
            }
            for (int32_t i = 0; i < kSpan; ++i) out[x + i] = uint16_t(int32_t(MP_SqrtTable16[d[i]] * 65535.0f));
        }
        for (; x < w - 1; ++x) gradient(x, x - 1, x + 1);
        if (w > 1) gradient(w - 1, w - 2, w - 1);
        // The next row's neighbours: this row becomes the upper one.
        std::swap(up, row);
        std::swap(row, down);
    }
}

// Both workers compiled twice, so that the compiler may also run their plain
// loops wider in the AVX2 build; no FMA, so the same float steps.
void deconvRowsPlain(TaskFuncParams t) { deconvRowsOn<false>(t); }
void channelAndGradientRowsPlain(TaskFuncParams t) { channelAndGradientRowsOn<false>(t); }
#ifdef MP_AVX2_PATHS
MP_TARGET_AVX2 void deconvRowsAVX2(TaskFuncParams t) { deconvRowsOn<true>(t); }
MP_TARGET_AVX2 void channelAndGradientRowsAVX2(TaskFuncParams t) { channelAndGradientRowsOn<true>(t); }
#endif

void deconvRows(TaskFuncParams t)
{
#ifdef MP_AVX2_PATHS
    if (MP_UseAVX2()) return deconvRowsAVX2(t);
#endif
    deconvRowsPlain(t);
}

void channelAndGradientRows(TaskFuncParams t)
{
#ifdef MP_AVX2_PATHS
    if (MP_UseAVX2()) return channelAndGradientRowsAVX2(t);
#endif
    channelAndGradientRowsPlain(t);
}

}  // namespace

int32_t MP_SR_DeblurInPlace(int32_t width, int32_t height, uint16_t* image, Params* params)
{
    if (!image || !params) return MP_ZEROPOINTER;
    if (MP_DeblurPassThrough(width, height, image, image)) return MP_SUCCESS;
    const size_t pixels = size_t(width) * size_t(height);

    const MP_DeblurLevelSettings set = MP_DeblurReadLevelSettings(params);
    const int32_t n = std::max(1, MP_UI_GetThreadCount());
    const Params saved = *params;

    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(pixels) * 10));
    if (!scratch) return MP_OUTOFMEMORY;
    MP_DeblurKernels kernels;
    if (!MP_DeblurAllocKernels(&kernels)) return MP_OUTOFMEMORY;
    uint16_t* copy = scratch;
    uint16_t* channelPlane = scratch + pixels * 3;
    uint16_t* detailPlane = scratch + pixels * 4;
    if (MP_ReserveGeometryMasks(width, height) == MP_OUTOFMEMORY) {
        MP_DeblurFreeKernels(&kernels);
        return MP_OUTOFMEMORY;
    }

    MP_DeblurJob& job = MP_DeblurStartJob(width, height, kernels);
    if (MP_DeblurSqrtLUTKey != params->p[6][0]) MP_DeblurBuildSqrtLUT(params->p[6][0], std::min(16, n));

    MP_MT_CopyRGB48(image, copy, width, height);
    MP_ReportKernelProgress(0.0f);

    const int64_t area = int64_t(pixels);
    int32_t sizes[MP_DEBLUR_MAX_LEVELS];
    const int32_t levels = MP_DeblurLevelPlan(set.s0, set.f, 1, sizes, MP_DEBLUR_MAX_LEVELS);
    SparseKernel sparse;
    DeconvJob deconv;
    deconv.job = &job;
    deconv.kernel = &sparse;
    MP_Result masks = MP_SUCCESS;
    for (int32_t c = 0; c < 3 && masks == MP_SUCCESS; ++c) {
        for (int32_t level = 1; level <= levels; ++level) {
            const int32_t R = MP_DeblurLevelRadius(sizes[level - 1], width, height);

            job.source = image;
            job.lumPlane = channelPlane;
            job.gradientPlane = detailPlane;
            job.channel = c;
            MP_DeblurRunBands(channelAndGradientRows, &job, params, height,
                              kBandSplit * MP_SR_GradientPlaneBands(n, area));

            job.radius = R;
            job.sampleStep = MP_DeblurSampleStep(width, height);
            job.typeMix = set.typeMix;
            job.lumPlane = channelPlane;
            job.detailPlane = detailPlane;
            const int32_t kept = MP_DeblurEstimateKernel(job, params, set.e, set.kmin, n);

            *params = saved;
            masks = MP_PrepareGeometryMasks(width, height, 8, params);
            if (masks != MP_SUCCESS) break;
            if (kept < 2) continue;

            job.destination = image;
            job.strength = set.strength;
            job.artefacts = params->p[5][0];
            job.noiseReduction = params->p[6][0];
            job.channel = c;
            job.source = image;
            deconv.rows = mp_deblur::kernelRows(job);
            buildSparse(job, deconv.rows, sparse);
            if (params->geometry_needed || !sparse.usable) {
                const MP_TaskFunc worker = params->geometry_needed ? MP_KernelRGBSharpenDeconvWorker
                                                                   : MP_SR_KernelRGBSharpenDeconvBlockWorker;
                TaskFuncParams task{};
                MP_SetPtr(task, 5, params);
                MP_SetPtr(task, 6, &job);
                MP_SetRows(task, 0, height);
                for (int32_t j = 0; j < n; ++j) {
                    MP_SetPart(task, j, n);
                    MP_AddTask(worker, &task);
                }
                MP_WaitAll();
            } else {
                TaskFuncParams task{};
                MP_SetPtr(task, 5, params);
                MP_SetPtr(task, 6, &deconv);
                MP_RunRangeParts(deconvRows, task, height, kBandSplit * n);
            }
            MP_ReportKernelProgress((float(c) + float(level) / float(set.count)) / 3.0f);
        }
    }

    *params = saved;
    if (masks == MP_SUCCESS) masks = MP_PrepareGeometryMasks(width, height, 8, params);
    if (masks != MP_SUCCESS) {
        MP_DeblurFreeKernels(&kernels);
        return masks;
    }

    job.source = copy;
    job.destination = image;
    job.detailPlane = detailPlane;
    job.layerMethod = set.method;
    job.layerOpacity = set.opacity;
    MP_MT_CalcMaskLuminance16(copy, nullptr, channelPlane, width, height, params);
    MP_TaskFunc mix = MP_DeblurDetailMixWorker;
    if (float(set.method) == 33.0f && set.opacity == 1.0f) {
        MP_MT_CalcDetailMask16Range(0.99f, 0.0f, 1.0f, 1, n, width, height, channelPlane, detailPlane, params);
        mix = MP_SR_MidtoneMixWorker;
    } else {
        MP_MT_CalcDetailMask16(0.99f, 0.0f, 1.0f, 1, n, width, height, channelPlane, detailPlane, params);
        MP_MT_NormalizeMask16(detailPlane, width, height, params);
        if (set.method > 0 || set.opacity < 1.0f || params->geometry_needed) mix = MP_DeblurBlendMixWorker;
    }
    MP_DeblurRunBands(mix, &job, params, height, kBandSplit * n);

    MP_DeblurFreeKernels(&kernels);
    return MP_SUCCESS;
}
