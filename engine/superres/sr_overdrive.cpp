#include "engine/superres/sr_overdrive.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/mp_simd.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef MP_AVX2_PATHS
#include <immintrin.h>
#endif

#include "engine/kernels/mp_nlm_core.h"
#include "engine/kernels/mp_sr_hdsharpen.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "platform/pl_memory.h"

namespace {

// Rows a band converts at a time; its window holds them and the neighbourhood
// rows above and below. A smaller window faults in fewer pages and keeps
// more of itself in the cache; the rows around each chunk are converted twice.
constexpr int32_t kChunkRows = 32;

// The per-pixel steps below are those of the kernel's plain worker: the
// window holds the same float samples as its work copy.
// localContrast of pixel x from the channel sums of its row (mid) and the
// rows above and below; l and r are the columns left and right (clamped).
inline float contrastAt(const float* up, const float* mid, const float* down, int32_t x, int32_t l, int32_t r)
{
    const float s0 = mid[x];
    float sum = 0.0f;
    const float n[8] = {up[l], up[x], up[r], mid[l], mid[r], down[l], down[x], down[r]};
    for (float v : n) {
        const float t = (v - s0) * 0.33333f;
        sum += t * t;
    }
    return sum * 0.125f;
}

// localContrast for every pixel of row y, from the channel sums of the rows
// y - 1, y and y + 1 (clamped); `sums` holds three rows. The same sums and
// the same order of terms, so the same values.
void rowContrast(const float* work, int32_t width, int32_t height, int32_t y, float* sums, float* out)
{
    const int32_t rows[3] = {MP_iclamp(y - 1, 0, height - 1), y, MP_iclamp(y + 1, 0, height - 1)};
    for (int32_t r = 0; r < 3; ++r) {
        const float* c = work + size_t(rows[r]) * size_t(width) * 3;
        float* s = sums + size_t(r) * size_t(width);
        for (int32_t x = 0; x < width; ++x) s[x] = c[3 * x] + c[3 * x + 1] + c[3 * x + 2];
    }
    const float* up = sums;
    const float* mid = sums + width;
    const float* down = sums + 2 * size_t(width);
    out[0] = contrastAt(up, mid, down, 0, 0, std::min(width - 1, 1));
    for (int32_t x = 1; x < width - 1; ++x) out[x] = contrastAt(up, mid, down, x, x - 1, x + 1);
    if (width > 1) out[width - 1] = contrastAt(up, mid, down, width - 1, width - 2, width - 1);
}

float edgeGate(float var)
{
    const float v = var * 262143.0f;
    const int32_t i = (v >= 0.0f && v < 2147483520.0f) ? (int32_t(v) & 0x3FFFF) : MP_EDGEPOW_ENTRIES - 1;
    return g_EdgePowLUT[i];
}

uint16_t toSample(float v) { return uint16_t(int32_t(MP_fclamp(v, 0.0f, 65535.0f))); }

// The sharpened samples of one pixel: c its samples, nlm their non-local
// means, var its local contrast, s the strength.
inline void finishPixel(const float c[3], const float nlm[3], float var, const float lum[3], float s, uint16_t* d)
{
    const float lum0 = (c[1] * lum[1] + c[0] * lum[0]) + c[2] * lum[2];
    const float m = edgeGate(var) * g_SplineLUT[MP_NLMSplineIndex(lum0)];
    const float u = 65535.0f - m;
    for (int32_t ch = 0; ch < 3; ++ch) {
        const float e = (c[ch] - nlm[ch]) * s + c[ch];
        d[ch] = toSample(m * e + u * c[ch]);
    }
}

void toFloat(const uint16_t* s, float* w, size_t samples)
{
    for (size_t i = 0; i < samples; ++i) w[i] = float(s[i]) * MP_NLM_UNIT;
}

#ifdef __SSE2__
// MP_NLMMeanRGB of the four pixels x .. x + 3 of row y, all with their whole
// search window inside the picture, for patch radius 1: the same distances
// summed cell by cell, the same weights, the same sums in candidate order,
// one pixel per lane. `planes` are the red, green and blue samples of the
// window, seen through the picture's row numbers.
void meanFour(const MP_NLMBand& b, const float* const planes[3], int32_t width, int32_t x, int32_t y,
              float nlm[3][4])
{
    constexpr int32_t kCells = 5;
    const int32_t cdy[kCells] = {-1, 0, 0, 0, 1};
    const int32_t cdx[kCells] = {0, -1, 0, 1, 0};
    const ptrdiff_t W = width;
    __m128 own[kCells][3];
    __m128 cw[kCells];
    for (int32_t k = 0; k < kCells; ++k) {
        cw[k] = _mm_set1_ps(b.cellWeight[k]);
        for (int32_t c = 0; c < 3; ++c) own[k][c] = _mm_loadu_ps(planes[c] + (y + cdy[k]) * W + x + cdx[k]);
    }
    __m128 sw[3] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
    __m128 sp[3] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
    const int32_t L = b.L;
    for (int32_t ly = -L; ly <= L; ++ly) {
        const int32_t lline = L - (ly < 0 ? -ly : ly);
        for (int32_t lx = -lline; lx <= lline; ++lx) {
            __m128 d[3] = {_mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps()};
            // Unrolled so that the sums stay in registers.
#pragma GCC unroll 5
            for (int32_t k = 0; k < kCells; ++k)
#pragma GCC unroll 3
                for (int32_t c = 0; c < 3; ++c) {
                    const __m128 q = _mm_loadu_ps(planes[c] + (y + ly + cdy[k]) * W + x + lx + cdx[k]);
                    const __m128 t = _mm_sub_ps(q, own[k][c]);
                    d[c] = _mm_add_ps(d[c], _mm_mul_ps(cw[k], _mm_mul_ps(t, t)));
                }
            for (int32_t c = 0; c < 3; ++c) {
                alignas(16) float dv[4], wv[4];
                _mm_store_ps(dv, d[c]);
                for (int32_t i = 0; i < 4; ++i) wv[i] = g_SharedLUT[MP_NLMWeightIndex(dv[i])];
                const __m128 w = _mm_load_ps(wv);
                sw[c] = _mm_add_ps(sw[c], w);
                sp[c] = _mm_add_ps(sp[c], _mm_mul_ps(w, _mm_loadu_ps(planes[c] + (y + ly) * W + x + lx)));
            }
        }
    }
    for (int32_t c = 0; c < 3; ++c) _mm_storeu_ps(nlm[c], _mm_div_ps(sp[c], sw[c]));
}
#endif

#ifdef MP_AVX2_PATHS
// toFloat eight samples at a time (the same product per sample).
MP_TARGET_AVX2 void toFloatAVX2(const uint16_t* s, float* w, size_t samples)
{
    const __m256 unit = _mm256_set1_ps(MP_NLM_UNIT);
    size_t i = 0;
    for (; i + 8 <= samples; i += 8) {
        const __m256i v = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        _mm256_storeu_ps(w + i, _mm256_mul_ps(_mm256_cvtepi32_ps(v), unit));
    }
    for (; i < samples; ++i) w[i] = float(s[i]) * MP_NLM_UNIT;
}

// The channels of `pixels` interleaved pixels into three planes, eight
// pixels (three registers) at a time.
MP_TARGET_AVX2 void toPlanesAVX2(const float* from, size_t pixels, float* r, float* g, float* b)
{
    const __m256i orderR = _mm256_setr_epi32(0, 3, 6, 1, 4, 7, 2, 5);
    const __m256i orderG = _mm256_setr_epi32(1, 4, 7, 2, 5, 0, 3, 6);
    const __m256i orderB = _mm256_setr_epi32(2, 5, 0, 3, 6, 1, 4, 7);
    size_t i = 0;
    for (; i + 8 <= pixels; i += 8) {
        const float* p = from + 3 * i;
        const __m256 x = _mm256_loadu_ps(p), y = _mm256_loadu_ps(p + 8), z = _mm256_loadu_ps(p + 16);
        // Lane k of each blend holds sample k of one of the three registers,
        // chosen so that it belongs to the channel; the permutation sorts them.
        const __m256 mr = _mm256_blend_ps(_mm256_blend_ps(x, y, 0x92), z, 0x24);
        const __m256 mg = _mm256_blend_ps(_mm256_blend_ps(x, y, 0x24), z, 0x49);
        const __m256 mb = _mm256_blend_ps(_mm256_blend_ps(x, y, 0x49), z, 0x92);
        _mm256_storeu_ps(r + i, _mm256_permutevar8x32_ps(mr, orderR));
        _mm256_storeu_ps(g + i, _mm256_permutevar8x32_ps(mg, orderG));
        _mm256_storeu_ps(b + i, _mm256_permutevar8x32_ps(mb, orderB));
    }
    for (; i < pixels; ++i) {
        r[i] = from[3 * i];
        g[i] = from[3 * i + 1];
        b[i] = from[3 * i + 2];
    }
}

// Eight table entries by plain loads, which measured a little faster than the
// gather instruction here.
MP_TARGET_AVX2 inline __m256 lookupEight(const float* table, __m256i at)
{
    alignas(32) int32_t i[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(i), at);
    return _mm256_setr_ps(table[i[0]], table[i[1]], table[i[2]], table[i[3]], table[i[4]], table[i[5]], table[i[6]],
                          table[i[7]]);
}

// meanFour for the eight pixels x .. x + 7: every lane takes the same steps
// in the same order, so the same values. The weight indices are those of
// MP_NLMWeightIndex: NaN and values from 65535 up give 65535, negatives 0.
MP_TARGET_AVX2 void meanEight(const MP_NLMBand& b, const float* const planes[3], int32_t width, int32_t x,
                              int32_t y, float* const nlm[3])
{
    constexpr int32_t kCells = 5;
    const int32_t cdy[kCells] = {-1, 0, 0, 0, 1};
    const int32_t cdx[kCells] = {0, -1, 0, 1, 0};
    const ptrdiff_t W = width;
    __m256 own[kCells][3];
    __m256 cw[kCells];
    for (int32_t k = 0; k < kCells; ++k) {
        cw[k] = _mm256_set1_ps(b.cellWeight[k]);
        for (int32_t c = 0; c < 3; ++c) own[k][c] = _mm256_loadu_ps(planes[c] + (y + cdy[k]) * W + x + cdx[k]);
    }
    const __m256 top = _mm256_set1_ps(65535.0f), zero = _mm256_setzero_ps();
    __m256 sw[3] = {zero, zero, zero};
    __m256 sp[3] = {zero, zero, zero};
    const int32_t L = b.L;
    for (int32_t ly = -L; ly <= L; ++ly) {
        const int32_t lline = L - (ly < 0 ? -ly : ly);
        for (int32_t lx = -lline; lx <= lline; ++lx) {
            __m256 d[3] = {zero, zero, zero};
#pragma GCC unroll 5
            for (int32_t k = 0; k < kCells; ++k)
#pragma GCC unroll 3
                for (int32_t c = 0; c < 3; ++c) {
                    const __m256 q = _mm256_loadu_ps(planes[c] + (y + ly + cdy[k]) * W + x + lx + cdx[k]);
                    const __m256 t = _mm256_sub_ps(q, own[k][c]);
                    d[c] = _mm256_add_ps(d[c], _mm256_mul_ps(cw[k], _mm256_mul_ps(t, t)));
                }
            for (int32_t c = 0; c < 3; ++c) {
                // min takes its second operand when the first is NaN.
                const __m256i i = _mm256_cvttps_epi32(_mm256_max_ps(_mm256_min_ps(d[c], top), zero));
                const __m256 w = lookupEight(g_SharedLUT, i);
                sw[c] = _mm256_add_ps(sw[c], w);
                sp[c] = _mm256_add_ps(sp[c], _mm256_mul_ps(w, _mm256_loadu_ps(planes[c] + (y + ly) * W + x + lx)));
            }
        }
    }
    for (int32_t c = 0; c < 3; ++c) _mm256_storeu_ps(nlm[c], _mm256_div_ps(sp[c], sw[c]));
}

// rowContrast from the channel planes, eight x at a time: the sums (r + g) + b
// and the terms of contrastAt in the same order.
MP_TARGET_AVX2 void rowContrastAVX2(const float* const planes[3], int32_t width, int32_t height, int32_t y,
                                    float* sums, float* out)
{
    const ptrdiff_t W = width;
    const int32_t rows[3] = {MP_iclamp(y - 1, 0, height - 1), y, MP_iclamp(y + 1, 0, height - 1)};
    for (int32_t r = 0; r < 3; ++r) {
        const float* p0 = planes[0] + rows[r] * W;
        const float* p1 = planes[1] + rows[r] * W;
        const float* p2 = planes[2] + rows[r] * W;
        float* s = sums + r * W;
        int32_t x = 0;
        for (; x + 8 <= width; x += 8)
            _mm256_storeu_ps(s + x, _mm256_add_ps(_mm256_add_ps(_mm256_loadu_ps(p0 + x), _mm256_loadu_ps(p1 + x)),
                                                  _mm256_loadu_ps(p2 + x)));
        for (; x < width; ++x) s[x] = p0[x] + p1[x] + p2[x];
    }
    const float* up = sums;
    const float* mid = sums + W;
    const float* down = sums + 2 * W;
    out[0] = contrastAt(up, mid, down, 0, 0, std::min(width - 1, 1));
    const __m256 third = _mm256_set1_ps(0.33333f), eighth = _mm256_set1_ps(0.125f);
    int32_t x = 1;
    for (; x + 8 <= width - 1; x += 8) {
        const __m256 s0 = _mm256_loadu_ps(mid + x);
        const float* n[8] = {up + x - 1,  up + x,       up + x + 1, mid + x - 1,
                             mid + x + 1, down + x - 1, down + x,   down + x + 1};
        __m256 sum = _mm256_setzero_ps();
        for (int32_t i = 0; i < 8; ++i) {
            const __m256 t = _mm256_mul_ps(_mm256_sub_ps(_mm256_loadu_ps(n[i]), s0), third);
            sum = _mm256_add_ps(sum, _mm256_mul_ps(t, t));
        }
        _mm256_storeu_ps(out + x, _mm256_mul_ps(sum, eighth));
    }
    for (; x < width - 1; ++x) out[x] = contrastAt(up, mid, down, x, x - 1, x + 1);
    if (width > 1) out[width - 1] = contrastAt(up, mid, down, width - 1, width - 2, width - 1);
}

// finishPixel for row y, eight pixels at a time: the samples from the planes,
// the means from `means` (one plane per channel), the same steps per lane.
// The table indices follow edgeGate and MP_NLMSplineIndex (out-of-range and
// NaN to the last entry); the clamp keeps toSample's operand order, so a NaN
// stays NaN as there.
MP_TARGET_AVX2 void finishRowAVX2(const float* const planes[3], const float* means, const float* contrast,
                                  int32_t width, int32_t y, const float lum[3], float strength, uint16_t* d)
{
    const ptrdiff_t W = width;
    const float* row[3] = {planes[0] + y * W, planes[1] + y * W, planes[2] + y * W};
    const __m256 zero = _mm256_setzero_ps(), top = _mm256_set1_ps(65535.0f), s = _mm256_set1_ps(strength);
    const __m256 lr = _mm256_set1_ps(lum[0]), lg = _mm256_set1_ps(lum[1]), lb = _mm256_set1_ps(lum[2]);
    const __m256 intTop = _mm256_set1_ps(2147483520.0f), intBottom = _mm256_set1_ps(-2147483520.0f);
    const __m256 edgeScale = _mm256_set1_ps(262143.0f);
    const __m256i edgeMask = _mm256_set1_epi32(0x3FFFF), edgeLast = _mm256_set1_epi32(MP_EDGEPOW_ENTRIES - 1);
    const __m256i splineMask = _mm256_set1_epi32(0xFFFF), splineLast = _mm256_set1_epi32(MP_NLM_TABLE_SIZE - 1);
    int32_t x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m256 c[3] = {_mm256_loadu_ps(row[0] + x), _mm256_loadu_ps(row[1] + x), _mm256_loadu_ps(row[2] + x)};
        const __m256 lum0 =
            _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(c[1], lg), _mm256_mul_ps(c[0], lr)), _mm256_mul_ps(c[2], lb));
        const __m256 v = _mm256_mul_ps(_mm256_loadu_ps(contrast + x), edgeScale);
        const __m256 edgeIn = _mm256_and_ps(_mm256_cmp_ps(v, zero, _CMP_GE_OQ), _mm256_cmp_ps(v, intTop, _CMP_LT_OQ));
        const __m256i ei = _mm256_blendv_epi8(edgeLast, _mm256_and_si256(_mm256_cvttps_epi32(v), edgeMask),
                                              _mm256_castps_si256(edgeIn));
        const __m256 sv = _mm256_mul_ps(lum0, top);
        const __m256 splineIn =
            _mm256_and_ps(_mm256_cmp_ps(sv, intBottom, _CMP_GT_OQ), _mm256_cmp_ps(sv, intTop, _CMP_LT_OQ));
        const __m256i si = _mm256_blendv_epi8(splineLast, _mm256_and_si256(_mm256_cvttps_epi32(sv), splineMask),
                                              _mm256_castps_si256(splineIn));
        const __m256 m =
            _mm256_mul_ps(_mm256_i32gather_ps(g_EdgePowLUT, ei, 4), _mm256_i32gather_ps(g_SplineLUT, si, 4));
        const __m256 u = _mm256_sub_ps(top, m);
        alignas(32) int32_t out[3][8];
        for (int32_t ch = 0; ch < 3; ++ch) {
            const __m256 nlm = _mm256_loadu_ps(means + ch * W + x);
            const __m256 e = _mm256_add_ps(_mm256_mul_ps(_mm256_sub_ps(c[ch], nlm), s), c[ch]);
            const __m256 r = _mm256_add_ps(_mm256_mul_ps(m, e), _mm256_mul_ps(u, c[ch]));
            // max(lo, min(hi, r)) is lo > t ? lo : t of hi < r ? hi : r.
            _mm256_store_si256(reinterpret_cast<__m256i*>(out[ch]),
                               _mm256_cvttps_epi32(_mm256_max_ps(zero, _mm256_min_ps(top, r))));
        }
        uint16_t* p = d + size_t(x) * 3;
        for (int32_t i = 0; i < 8; ++i)
            for (int32_t ch = 0; ch < 3; ++ch) p[3 * i + ch] = uint16_t(out[ch][i]);
    }
    for (; x < width; ++x) {
        const float c[3] = {row[0][x], row[1][x], row[2][x]};
        const float nlm[3] = {means[x], means[W + x], means[2 * W + x]};
        finishPixel(c, nlm, contrast[x], lum, strength, d + size_t(x) * 3);
    }
}
#endif

// Window blocks for the running bands. One per engine thread is taken before
// anything is written; a band that finds none free makes another, or waits
// for one when that fails.
class Windows {
public:
    explicit Windows(size_t floats) : floats_(floats) {}
    ~Windows()
    {
        for (float* w : all_) std::free(w);
    }
    bool add()
    {
        auto* w = static_cast<float*>(std::malloc(floats_ * sizeof(float)));
        if (!w) return false;
        platform::AdviseHugePages(w, floats_ * sizeof(float));
        all_.push_back(w);
        free_.push_back(w);
        return true;
    }
    float* take()
    {
        std::unique_lock lock(mutex_);
        if (free_.empty()) add();
        ready_.wait(lock, [this] { return !free_.empty(); });
        float* w = free_.back();
        free_.pop_back();
        return w;
    }
    void give(float* w)
    {
        {
            std::lock_guard lock(mutex_);
            free_.push_back(w);
        }
        ready_.notify_one();
    }

private:
    size_t floats_;
    std::vector<float*> all_, free_;
    std::mutex mutex_;
    std::condition_variable ready_;
};

struct FreeBlock {
    void operator()(void* p) const { std::free(p); }
};

struct Job {
    uint16_t* image = nullptr;
    int32_t width = 0, height = 0;
    int32_t halo = 0;      // neighbourhood rows a pixel reads above and below
    float strength = 0.0f;
    const uint16_t* aside = nullptr;               // the rows next to each band, unprocessed
    const std::vector<size_t>* asideAt = nullptr;  // where each band's rows begin in `aside`
    Windows* windows = nullptr;
};

// Rows first..end-1 of the band that starts at `first` read the rows
// first - halo .. end + halo - 1; those outside the band were put aside.
template <bool kAvx2>
[[gnu::always_inline]] inline void sharpenBandOn(TaskFuncParams task)
{
    if (MP_UI_GetAbort()) return;
    const Job& job = *MP_GetPtr<const Job>(task, 6);
    const Params* params = MP_GetPtr<const Params>(task, 5);
    const int32_t index = MP_PartIndex(task);
    const int32_t y0 = MP_FirstRow(task), y1 = MP_EndRow(task);
    const int32_t width = job.width, height = job.height, halo = job.halo;
    const size_t rowSamples = size_t(width) * 3;
    const int32_t above = std::max(0, y0 - halo);
    const uint16_t* before = job.aside + (*job.asideAt)[size_t(index)];
    const uint16_t* after = before + size_t(y0 - above) * rowSamples;

    MP_NLMBand band;
    MP_NLMInitBand(band, g_NLMJob);
    const float lum[3] = {params->lumr, params->lumg, params->lumb};
    const float s = job.strength;
    std::vector<float> sums(size_t(width) * 3), contrast(static_cast<size_t>(width)), means(size_t(width) * 3);
    float* window = job.windows->take();
#ifdef __SSE2__
    // The second half of the block holds the channel planes.
    const size_t planeStride = size_t(std::min(height, kChunkRows + 2 * halo)) * size_t(width);
    float* planar = window + planeStride * 3;
#endif

    int32_t prevFirst = 0, prevEnd = 0;  // rows held from the previous chunk
    for (int32_t ys = y0; ys < y1; ys += kChunkRows) {
        const int32_t ye = std::min(y1, ys + kChunkRows);
        const int32_t wf = std::max(0, ys - halo), we = std::min(height, ye + halo);
        for (int32_t r = wf; r < we; ++r) {
            float* out = window + size_t(r - wf) * rowSamples;
            if (r < prevEnd && r >= prevFirst)
                std::memmove(out, window + size_t(r - prevFirst) * rowSamples, rowSamples * sizeof(float));
            else {
                const uint16_t* from = r < y0    ? before + size_t(r - above) * rowSamples
                                       : r >= y1 ? after + size_t(r - y1) * rowSamples
                                                 : job.image + size_t(r) * rowSamples;
#ifdef MP_AVX2_PATHS
                if constexpr (kAvx2) {
                    toFloatAVX2(from, out, rowSamples);
                    continue;
                }
#endif
                toFloat(from, out, rowSamples);
            }
        }
        prevFirst = wf;
        prevEnd = we;
        // The window seen through the picture's own row numbers.
        const float* work = window - ptrdiff_t(wf) * ptrdiff_t(rowSamples);
        band.work = work;
#ifdef __SSE2__
        // The same samples once more, one plane per channel.
        const size_t planeFloats = size_t(we - wf) * size_t(width);
#ifdef MP_AVX2_PATHS
        if constexpr (kAvx2)
            toPlanesAVX2(window, planeFloats, planar, planar + planeStride, planar + 2 * planeStride);
        else
#endif
            for (size_t i = 0; i < planeFloats; ++i)
                for (int32_t c = 0; c < 3; ++c) planar[size_t(c) * planeStride + i] = window[3 * i + size_t(c)];
        const float* planes[3];
        for (int32_t c = 0; c < 3; ++c)
            planes[c] = planar + size_t(c) * planeStride - ptrdiff_t(wf) * ptrdiff_t(width);
        const bool fourAtOnce = band.K == 1 && band.cells == 5;
#endif
        for (int32_t y = ys; y < ye; ++y) {
            const size_t row = size_t(y) * rowSamples;
#ifdef MP_AVX2_PATHS
            // The AVX2 build keeps the means one plane per channel.
            if constexpr (kAvx2) {
                rowContrastAVX2(planes, width, height, y, sums.data(), contrast.data());
                const int32_t r = band.K + band.L;
                const bool rowInside = y >= r && y + r <= height - 1;
                const ptrdiff_t W = width;
                for (int32_t x = 0; x < width;) {
                    if (fourAtOnce && rowInside && x >= r && x + 7 + r <= width - 1) {
                        float* const to[3] = {means.data() + x, means.data() + W + x, means.data() + 2 * W + x};
                        meanEight(band, planes, width, x, y, to);
                        x += 8;
                        continue;
                    }
                    float one[3];
                    MP_NLMMeanRGB(band, x, y, one);
                    for (int32_t c = 0; c < 3; ++c) means[size_t(c * W + x)] = one[c];
                    ++x;
                }
                finishRowAVX2(planes, means.data(), contrast.data(), width, y, lum, s, job.image + row);
                continue;
            }
#endif
            rowContrast(work, width, height, y, sums.data(), contrast.data());
            // Non-local means of the row; inside the picture four at a time.
#ifdef __SSE2__
            const int32_t r = band.K + band.L;
            const bool rowInside = y >= r && y + r <= height - 1;
#endif
            for (int32_t x = 0; x < width;) {
#ifdef __SSE2__
                if (fourAtOnce && rowInside && x >= r && x + 3 + r <= width - 1) {
                    float four[3][4];
                    meanFour(band, planes, width, x, y, four);
                    for (int32_t i = 0; i < 4; ++i)
                        for (int32_t c = 0; c < 3; ++c) means[size_t(x + i) * 3 + size_t(c)] = four[c][i];
                    x += 4;
                    continue;
                }
#endif
                MP_NLMMeanRGB(band, x, y, means.data() + size_t(x) * 3);
                ++x;
            }
            for (int32_t x = 0; x < width; ++x)
                finishPixel(work + row + size_t(x) * 3, means.data() + size_t(x) * 3, contrast[size_t(x)], lum, s,
                            job.image + row + size_t(x) * 3);
        }
    }
    job.windows->give(window);
}

// The band compiled twice, so that the compiler may also run the loops
// around the AVX2 helpers wider. No FMA in either, so both round alike.
void sharpenBandPlain(TaskFuncParams task) { sharpenBandOn<false>(task); }
#ifdef MP_AVX2_PATHS
MP_TARGET_AVX2 void sharpenBandAVX2(TaskFuncParams task) { sharpenBandOn<true>(task); }
#endif

void sharpenBand(TaskFuncParams task)
{
#ifdef MP_AVX2_PATHS
    if (MP_UseAVX2()) return sharpenBandAVX2(task);
#endif
    sharpenBandPlain(task);
}

}  // namespace

int32_t MP_SR_HDSharpenInPlace(int32_t width, int32_t height, uint16_t* image, Params* params)
{
    if (!image || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    int32_t layertype = 0;
    float layeropa = 1.0f;
    MP_NLMLayerSettings(params, &layertype, &layeropa);
    if (layertype > 0 || layeropa < 1.0f) return MP_SR_calcHDSharpen(width, height, image, image, 6, 6, params);
    if (MP_PrepareGeometryMasks(width, height, MP_NLM_ROW_GEOMETRY, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    if (params->geometry_needed != 0) return MP_SR_calcHDSharpen(width, height, image, image, 6, 6, params);

    const float psf = params->previewscalingfactor;
    const int32_t K = 1;
    const int32_t L = MP_iclamp(MP_NLMSearchRadiusHD(MP_NLMQualityIndex(params->p[MP_NLM_ROW_QUALITY][0])), 0,
                                MP_NLM_RGB_MAX_L);
    const int32_t halo = K + L;

    // The kernel's bands: more per thread for larger pictures, all at once.
    const int32_t threads = MP_imax(1, MP_UI_GetThreadCount());
    const float pixels = float(width) * float(height);
    int32_t factor = 1;
    if (pixels >= 8e6f) factor = 5;
    else if (pixels >= 4e6f) factor = 4;
    else if (pixels >= 2e6f) factor = 3;
    else if (pixels >= 1e6f) factor = 2;
    // Twice the kernel's bands: a pixel's result does not depend on the
    // split, and the last bands to start decide when the stage ends.
    const int32_t bands = 2 * threads * MP_BandsPerThread * factor;
    std::vector<int32_t> starts;
    for (int32_t k = 1, start = 0; k <= bands; ++k) {
        int32_t end = MP_imin(int32_t(float(k) * float(height) / float(bands)), height);
        if (k == bands) end = height;
        if (end <= start) continue;
        starts.push_back(start);
        start = end;
    }
    starts.push_back(height);
    const size_t count = starts.size() - 1;

    // The rows just outside each band, as they are before any band writes.
    const size_t rowSamples = size_t(width) * 3;
    std::vector<size_t> asideAt(count);
    size_t asideRows = 0;
    for (size_t i = 0; i < count; ++i) {
        asideAt[i] = asideRows * rowSamples;
        asideRows += size_t(starts[i] - std::max(0, starts[i] - halo));
        asideRows += size_t(std::min(height, starts[i + 1] + halo) - starts[i + 1]);
    }
    const std::unique_ptr<uint16_t, FreeBlock> asideBlock(
        static_cast<uint16_t*>(std::malloc(std::max<size_t>(1, asideRows * rowSamples) * 2)));
    uint16_t* aside = asideBlock.get();
    if (!aside) return MP_OUTOFMEMORY;
    // Small pages made copying the rows aside cost as much as the copy.
    platform::AdviseHugePages(aside, asideRows * rowSamples * 2);
    const int32_t chunk = std::min(kChunkRows, height);
    Windows windows(2 * size_t(std::min(height, chunk + 2 * halo)) * rowSamples);
    for (size_t i = 0; i < std::min(count, size_t(threads)); ++i)
        if (!windows.add()) return MP_OUTOFMEMORY;
    for (size_t i = 0; i < count; ++i) {
        const int32_t above = std::max(0, starts[i] - halo);
        const int32_t below = std::min(height, starts[i + 1] + halo);
        uint16_t* to = aside + asideAt[i];
        std::memcpy(to, image + size_t(above) * rowSamples, size_t(starts[i] - above) * rowSamples * 2);
        to += size_t(starts[i] - above) * rowSamples;
        std::memcpy(to, image + size_t(starts[i + 1]) * rowSamples, size_t(below - starts[i + 1]) * rowSamples * 2);
    }

    NLMJob& nlm = g_NLMJob;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &nlm);
    nlm.h = 1e-6f + MP_NLM_RGB_FILTER_CONSTANT * psf * (1.0f - std::sqrt(1.0f - psf));
    MP_NLMRunTablePass(MP_MT_CalcNLMExpLUT, tmpl);
    nlm.width = width;
    nlm.height = height;
    nlm.src = image;
    nlm.work = nullptr;
    nlm.a = 1.0f;
    nlm.strength = params->p[MP_NLM_ROW_STRENGTH][0];
    nlm.layeropa = layeropa;
    nlm.layertype = layertype;
    nlm.K = K;
    nlm.L = L;
    nlm.dst = image;

    Job job;
    job.image = image;
    job.width = width;
    job.height = height;
    job.halo = halo;
    job.strength = nlm.strength;
    job.aside = aside;
    job.asideAt = &asideAt;
    job.windows = &windows;
    TaskFuncParams task{};
    MP_SetPtr(task, 5, params);
    MP_SetPtr(task, 6, &job);
    for (size_t i = 0; i < count; ++i) {
        MP_SetRows(task, starts[i], starts[i + 1]);
        MP_SetPart(task, int32_t(i), int32_t(count));
        MP_AddTask(sharpenBand, &task);
    }
    MP_WaitAll();
    return MP_SUCCESS;
}
