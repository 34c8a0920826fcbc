#include "engine/superres/sr_colornorm.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "engine/mp_simd.h"

#ifdef MP_AVX2_PATHS
#include <immintrin.h>
#endif

#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

struct ColorNormJob {
    int32_t width, height, srcW, srcH;
    const uint16_t* reference;
    uint16_t* image;
};

ColorNormJob job;

// Rows a task takes at a time. The tasks share the picture through a row
// counter in place of fixed ranges: cores of one machine differ by a third,
// and a fixed range on a slow core held up the stage.
constexpr int32_t kRunRows = 16;
std::atomic<int32_t> nextRow{0};

void normalizeRange(int32_t first, int32_t end)
{
    const int32_t W = job.width;
    const int32_t srcW = job.srcW;
    const int32_t srcH = job.srcH;
    const uint16_t* ref = job.reference;
    const float stepY = float(srcH) / float(job.height);
    const float stepX = float(srcW) / float(W);
    for (int32_t y = first; y < end; ++y) {
        const float sy = float(y) * stepY;
        int32_t ya = int32_t(sy);
        if (ya >= srcH) ya = srcH - 1;
        int32_t yb = ya + 1;
        if (yb >= srcH) yb = srcH - 1;
        const int32_t fy = int32_t((sy - float(int32_t(sy))) * 16384.0f);
        const uint16_t* rowA = ref + size_t(ya) * size_t(srcW) * 3;
        const uint16_t* rowB = ref + size_t(yb) * size_t(srcW) * 3;
        uint16_t* out = job.image + size_t(y) * size_t(W) * 3;

        float sx = 0.0f;
        int32_t lastXa = -1;
        int32_t left[3] = {}, right[3] = {};
        for (int32_t x = 0; x < W; ++x, sx += stepX, out += 3) {
            int32_t xa = int32_t(sx);
            if (xa >= srcW) xa = srcW - 1;
            if (xa != lastXa) {
                // The vertical blend changes only when the reference column does.
                lastXa = xa;
                int32_t xb = xa + 1;
                if (xb >= srcW) xb = srcW - 1;
                for (int c = 0; c < 3; ++c) {
                    left[c] = ((16384 - fy) * rowA[xa * 3 + c] + fy * rowB[xa * 3 + c]) >> 14;
                    right[c] = ((16384 - fy) * rowA[xb * 3 + c] + fy * rowB[xb * 3 + c]) >> 14;
                }
            }
            const int32_t fx = int32_t((sx - float(int32_t(sx))) * 16384.0f);
            const float r = float(((16384 - fx) * left[0] + fx * right[0]) >> 14) / 65535.0f;
            const float g = float(((16384 - fx) * left[1] + fx * right[1]) >> 14) / 65535.0f;
            const float b = float(((16384 - fx) * left[2] + fx * right[2]) >> 14) / 65535.0f;
            const float inv = MP_InvSqrtLUT[int32_t((g * g + r * r + b * b) * 65535.0f)];
            const float ur = r * inv, ug = g * inv, ub = b * inv;
            float s = ur + ug + ub;
            if (s <= 0.0f) s = 0.001f;
            const float k = float(int32_t(out[0]) + out[1] + out[2]) / s;
            out[0] = uint16_t(std::min(ur * k, 65535.0f));
            out[1] = uint16_t(std::min(ug * k, 65535.0f));
            out[2] = uint16_t(std::min(ub * k, 65535.0f));
        }
    }
}

#ifdef MP_AVX2_PATHS
// The reference column and the 14-bit fraction of every output column, from
// the same running sum of steps as normalizeRange.
std::vector<int32_t> columnA, columnF;

void fillColumns()
{
    const int32_t W = job.width, srcW = job.srcW;
    const float stepX = float(srcW) / float(W);
    columnA.resize(size_t(W));
    columnF.resize(size_t(W));
    float sx = 0.0f;
    for (int32_t x = 0; x < W; ++x, sx += stepX) {
        int32_t xa = int32_t(sx);
        if (xa >= srcW) xa = srcW - 1;
        columnA[size_t(x)] = xa;
        columnF[size_t(x)] = int32_t((sx - float(int32_t(sx))) * 16384.0f);
    }
}

// One pixel of normalizeRange, its blends worked out afresh (the same values
// normalizeRange keeps from the pixel before).
inline void normalizePixel(const uint16_t* rowA, const uint16_t* rowB, int32_t fy, int32_t xa, int32_t fx,
                           uint16_t* out)
{
    const int32_t xb = std::min(xa + 1, job.srcW - 1);
    float v[3];
    for (int c = 0; c < 3; ++c) {
        const int32_t left = ((16384 - fy) * rowA[xa * 3 + c] + fy * rowB[xa * 3 + c]) >> 14;
        const int32_t right = ((16384 - fy) * rowA[xb * 3 + c] + fy * rowB[xb * 3 + c]) >> 14;
        v[c] = float(((16384 - fx) * left + fx * right) >> 14) / 65535.0f;
    }
    const float r = v[0], g = v[1], b = v[2];
    const float inv = MP_InvSqrtLUT[int32_t((g * g + r * r + b * b) * 65535.0f)];
    const float ur = r * inv, ug = g * inv, ub = b * inv;
    float s = ur + ug + ub;
    if (s <= 0.0f) s = 0.001f;
    const float k = float(int32_t(out[0]) + out[1] + out[2]) / s;
    out[0] = uint16_t(std::min(ur * k, 65535.0f));
    out[1] = uint16_t(std::min(ug * k, 65535.0f));
    out[2] = uint16_t(std::min(ub * k, 65535.0f));
}

// normalizeRange eight pixels at a time: the same integer blends and float
// steps per lane. The vertical blend of both reference rows is worked out
// once per reference column into `blend` (every column serves about two
// output pixels, each as left and as right neighbour); the horizontal blend
// gathers from it. A run stops while its right column still has a column
// after it.
MP_TARGET_AVX2 void normalizeRangeAVX2(int32_t first, int32_t end)
{
    thread_local std::vector<int32_t> blend;
    blend.resize(size_t(job.srcW) * 3);
    const int32_t W = job.width;
    const int32_t srcW = job.srcW;
    const int32_t srcH = job.srcH;
    const uint16_t* ref = job.reference;
    const float stepY = float(srcH) / float(job.height);
    const int32_t* colA = columnA.data();
    const int32_t* colF = columnF.data();
    const __m256i one14 = _mm256_set1_epi32(16384);
    const __m256 unit = _mm256_set1_ps(65535.0f), zero = _mm256_setzero_ps(), tiny = _mm256_set1_ps(0.001f);
    for (int32_t y = first; y < end; ++y) {
        const float sy = float(y) * stepY;
        int32_t ya = int32_t(sy);
        if (ya >= srcH) ya = srcH - 1;
        int32_t yb = ya + 1;
        if (yb >= srcH) yb = srcH - 1;
        const int32_t fy = int32_t((sy - float(int32_t(sy))) * 16384.0f);
        const uint16_t* rowA = ref + size_t(ya) * size_t(srcW) * 3;
        const uint16_t* rowB = ref + size_t(yb) * size_t(srcW) * 3;
        uint16_t* out = job.image + size_t(y) * size_t(W) * 3;
        const __m256i wa = _mm256_set1_epi32(16384 - fy), wb = _mm256_set1_epi32(fy);
        int32_t* vb = blend.data();
        const size_t samples = size_t(srcW) * 3;
        size_t i = 0;
        for (; i + 8 <= samples; i += 8) {
            const __m256i a = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rowA + i)));
            const __m256i b = _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(rowB + i)));
            _mm256_storeu_si256(
                reinterpret_cast<__m256i*>(vb + i),
                _mm256_srai_epi32(_mm256_add_epi32(_mm256_mullo_epi32(wa, a), _mm256_mullo_epi32(wb, b)), 14));
        }
        for (; i < samples; ++i) vb[i] = ((16384 - fy) * rowA[i] + fy * rowB[i]) >> 14;
        int32_t x = 0;
        for (; x + 8 <= W && colA[x + 7] <= srcW - 3; x += 8) {
            const __m256i xa = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colA + x));
            const __m256i fx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colF + x));
            const __m256i gx = _mm256_sub_epi32(one14, fx);
            const __m256i ia = _mm256_add_epi32(_mm256_add_epi32(xa, xa), xa);
            __m256 v[3];
            for (int32_t c = 0; c < 3; ++c) {
                const __m256i il = _mm256_add_epi32(ia, _mm256_set1_epi32(c));
                const __m256i ir = _mm256_add_epi32(il, _mm256_set1_epi32(3));
                const __m256i left = _mm256_i32gather_epi32(vb, il, 4);
                const __m256i right = _mm256_i32gather_epi32(vb, ir, 4);
                const __m256i h = _mm256_srai_epi32(
                    _mm256_add_epi32(_mm256_mullo_epi32(gx, left), _mm256_mullo_epi32(fx, right)), 14);
                v[c] = _mm256_div_ps(_mm256_cvtepi32_ps(h), unit);
            }
            const __m256 q = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(v[1], v[1]), _mm256_mul_ps(v[0], v[0])),
                                           _mm256_mul_ps(v[2], v[2]));
            const __m256 inv = _mm256_i32gather_ps(MP_InvSqrtLUT, _mm256_cvttps_epi32(_mm256_mul_ps(q, unit)), 4);
            __m256 u[3];
            for (int32_t c = 0; c < 3; ++c) u[c] = _mm256_mul_ps(v[c], inv);
            __m256 s = _mm256_add_ps(_mm256_add_ps(u[0], u[1]), u[2]);
            s = _mm256_blendv_ps(s, tiny, _mm256_cmp_ps(s, zero, _CMP_LE_OQ));
            uint16_t* o = out + size_t(x) * 3;
            alignas(32) int32_t sum[8];
            for (int32_t i = 0; i < 8; ++i) sum[i] = int32_t(o[3 * i]) + o[3 * i + 1] + o[3 * i + 2];
            const __m256 k = _mm256_div_ps(_mm256_cvtepi32_ps(_mm256_load_si256(reinterpret_cast<__m256i*>(sum))), s);
            alignas(32) int32_t res[3][8];
            for (int32_t c = 0; c < 3; ++c)
                // min(top, v) keeps std::min(v, top): v unless top < v.
                _mm256_store_si256(reinterpret_cast<__m256i*>(res[c]),
                                   _mm256_cvttps_epi32(_mm256_min_ps(unit, _mm256_mul_ps(u[c], k))));
            for (int32_t i = 0; i < 8; ++i)
                for (int32_t c = 0; c < 3; ++c) o[3 * i + c] = uint16_t(res[c][i]);
        }
        for (; x < W; ++x) normalizePixel(rowA, rowB, fy, colA[x], colF[x], out + size_t(x) * 3);
    }
}
#endif

void normalizeRows(TaskFuncParams)
{
#ifdef MP_AVX2_PATHS
    const bool avx2 = MP_UseAVX2();
#endif
    for (int32_t y = nextRow.fetch_add(kRunRows, std::memory_order_relaxed); y < job.height;
         y = nextRow.fetch_add(kRunRows, std::memory_order_relaxed)) {
        if (MP_UI_GetAbort()) return;
#ifdef MP_AVX2_PATHS
        if (avx2) {
            normalizeRangeAVX2(y, std::min(job.height, y + kRunRows));
            continue;
        }
#endif
        normalizeRange(y, std::min(job.height, y + kRunRows));
    }
}

}  // namespace

void MP_SR_MT_ColorNormalization(const uint16_t* reference, int32_t srcW, int32_t srcH, int32_t progressId,
                                 float progressBase, float progressStep)
{
    if (!reference || !SRimage || MP_UI_GetAbort()) return;
    const double start = MP_TimerStart();
    int32_t packs = MP_BandsPerThread * MP_UI_GetThreadCount();
    const int64_t pixels = int64_t(SRwidth) * SRheight;
    if (pixels > 8000000)
        packs *= 3;
    else if (pixels > 4000000)
        packs *= 2;
    job = ColorNormJob{SRwidth, SRheight, srcW, srcH, reference, SRimage};
    if (SRwidth > 0 && srcW > 0 && srcH > 0) {
#ifdef MP_AVX2_PATHS
        if (MP_UseAVX2()) fillColumns();
#endif
        nextRow.store(0, std::memory_order_relaxed);
        const TaskFuncParams t{};
        for (int32_t i = 0; i < std::min(packs, SRheight); ++i) MP_AddTask(normalizeRows, &t);
        MP_WaitAll();
    }
    ReportProgress(progressId, progressBase + progressStep);
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_COLOR_NORMALIZATION] += ms;
    MP_Log("%11.4f ms Color normalization (Thr: %d, Packs: %d, %d/%d) \r\n", ms, packs, 1, SRwidth, SRheight);
}
