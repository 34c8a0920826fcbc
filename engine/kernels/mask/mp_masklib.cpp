#include "engine/kernels/mask/mp_masklib.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/mp_simd.h"
#ifdef MP_AVX2_PATHS
#include <immintrin.h>
#endif

#include "engine/mp_buffers.h"
#include "engine/imaging/mp_blur.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

uint32_t MP_SharedRemapTable[65536];
uint32_t (&g_SharedMaskLUT)[65536] = MP_SharedRemapTable;

namespace {

constexpr int32_t kPowTableSize = 0x80000;
constexpr int32_t kMaxBands = 64;

int32_t g_powTable[kPowTableSize];
float g_powTableKey = -1.0f;

// One job record for the whole library: only one routine runs at a time.
struct MaskJob {
    int32_t width = 0;
    int32_t height = 0;
    const uint16_t* src = nullptr;     // RGB48 or Grey16 input
    const uint16_t* second = nullptr;  // second RGB48 picture / second plane
    uint16_t* dst = nullptr;           // plane or picture written
    uint16_t* work = nullptr;          // 3x3 filters: the other plane
    int32_t wr = 0, wg = 0, wb = 0;
    int32_t useSecond = 0;
    int32_t weight = 0;
    float powExponent = 0.0f;
    float k = 0.0f;
    float lumAdd = 0.0f;
    float sense = 0.0f;
    float shape = 0.0f;  // exponent of the block-artefact mask
    int32_t panorama = 0;
    int32_t bandMin[kMaxBands];
    int32_t bandMax[kMaxBands];
};
MaskJob g_job;

float bandEnd(int32_t b, int32_t height, int32_t bands)
{
    return float(b) * float(height) / float(bands);
}

// Runs `fn` over `bands` row bands of g_job.height rows; word 2 carries the
// band number. Bands that get no rows keep min 65535 / max 0.
void runBands(MP_TaskFunc fn, int32_t bands, const Params* params)
{
    const int32_t height = g_job.height;
    for (int32_t i = 0; i < kMaxBands; ++i) {
        g_job.bandMin[i] = 65535;
        g_job.bandMax[i] = 0;
    }
    if (height <= 0 || bands < 1) return;
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &g_job);
    int32_t start = 0;
    for (int32_t b = 1; b <= bands; ++b) {
        int32_t end = std::min(int32_t(bandEnd(b, height, bands)), height);
        if (b == bands) end = height;  // float rounding must not drop the last rows
        if (end <= start) continue;
        MP_SetRows(t, start, end);
        MP_SetPart(t, b - 1, bands);
        MP_AddTask(fn, &t);
        start = end;
    }
    MP_WaitAll();
}

int32_t taskCount() { return std::max(1, MP_UI_GetThreadCount()) * MP_BandsPerThread; }

void fillRemapTable(int32_t mn, int32_t mx)
{
    if (mx > mn) {
        const int32_t range = mx - mn;
        for (int32_t i = 0; i < 65536; ++i) {
            const int32_t v = 4 * ((16383 * (i - mn)) / range);
            MP_SharedRemapTable[i] = uint32_t(std::clamp(v, 0, 65535));
        }
    } else {
        for (int32_t i = 0; i < 65536; ++i) MP_SharedRemapTable[i] = 65535;
    }
}

void overallMinMax(int32_t& mn, int32_t& mx)
{
    mn = 65535;
    mx = 0;
    for (int32_t i = 0; i < kMaxBands; ++i) {
        mn = std::min(mn, g_job.bandMin[i]);
        mx = std::max(mx, g_job.bandMax[i]);
    }
}

// ---- workers ---------------------------------------------------------------

void blendWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const size_t w = size_t(j.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            const uint32_t m = uint32_t(j.src[row + x]) >> 2;  // src: the mask
            const uint16_t* a = j.second + (row + x) * 3;
            uint16_t* b = j.dst + (row + x) * 3;
            for (int c = 0; c < 3; ++c)
                b[c] = uint16_t((uint32_t(b[c]) * m + uint32_t(a[c]) * (16384u - m)) >> 14);
        }
    }
}

void luminanceWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const size_t w = size_t(j.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            const uint16_t* s = j.src + (row + x) * 3;
            uint32_t lum;
            if (j.useSecond) {
                const uint16_t* s2 = j.second + (row + x) * 3;
                lum = (uint32_t(s[0]) * s2[0] + uint32_t(s[1]) * s2[1] + uint32_t(s[2]) * s2[2]) >> 15;
            } else {
                lum = (uint32_t(s[0]) * uint32_t(j.wr) + uint32_t(s[1]) * uint32_t(j.wg) +
                       uint32_t(s[2]) * uint32_t(j.wb)) >> 14;
            }
            j.dst[row + x] = uint16_t(lum);
        }
    }
}

void minMaxWorker(TaskFuncParams t)
{
    MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const size_t w = size_t(j.width);
    int32_t mn = 65535, mx = 0;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* p = j.dst + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            mn = std::min<int32_t>(mn, p[x]);
            mx = std::max<int32_t>(mx, p[x]);
        }
    }
    const int32_t band = MP_PartIndex(t);
    j.bandMin[band] = mn;
    j.bandMax[band] = mx;
}

void remapWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const size_t w = size_t(j.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* p = j.dst + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) p[x] = uint16_t(MP_SharedRemapTable[p[x]]);
    }
}

void invertWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const size_t w = size_t(j.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* p = j.dst + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) p[x] = uint16_t(65535 - p[x]);
    }
}

void showWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const size_t w = size_t(j.width);
    const uint32_t wt = uint32_t(j.weight);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            const uint32_t m = j.src[row + x];
            uint16_t* p = j.dst + (row + x) * 3;
            for (int c = 0; c < 3; ++c) {
                const uint32_t v = (uint32_t(p[c]) * (16384u - wt) + m * wt) >> 14;
                p[c] = uint16_t(int32_t(float(v) * 1.5259022e-5f * 65535.0f));
            }
        }
    }
}

void intersectWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const size_t w = size_t(j.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) j.dst[row + x] = std::min(j.dst[row + x], j.second[row + x]);
    }
}

void powTableWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    for (int32_t i = MP_FirstRow(t); i < MP_EndRow(t); ++i)
        g_powTable[i] = int32_t(powf(float(i) * 1.9073486e-6f, j.powExponent) * 65535.0f);
}

// Luminance add of the detail and block masks, then the optional inversion.
inline uint16_t finishMask(int32_t m, int32_t c, float a, float sense)
{
    if (a == 0.0f && sense >= 0.0f) return uint16_t(m);
    int32_t L = 0;
    if (a > 0.0f)
        L = 2 * std::max(0, c - 32768);
    else if (a < 0.0f)
        L = 2 * std::min(32767, c) - 65534;
    m = std::min(m + int32_t(float(L) * a), 65535);
    if (sense < 0.0f) m = 65535 - m;
    return uint16_t(m);
}

// Detail measure of the border columns: only neighbours inside the plane take
// part (in panorama mode columns wrap to the opposite edge).
float borderIndexValue(const MaskJob& j, int32_t x, int32_t y)
{
    static const float kWeights[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    const int32_t w = j.width, h = j.height;
    float vals[9], wts[9];
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int32_t yy = y + dy;
        if (yy < 0 || yy >= h) continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int32_t xx = x + dx;
            if (xx < 0 || xx >= w) {
                if (!j.panorama) continue;
                xx = xx < 0 ? xx + w : xx - w;
                if (xx < 0 || xx >= w) continue;
            }
            vals[n] = float(j.src[size_t(yy) * size_t(w) + size_t(xx)]);
            wts[n] = kWeights[dy + 1][dx + 1];
            ++n;
        }
    }
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) sum += vals[i];
    const float mu = sum / float(n);
    float S = 0.0f, W = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float d = mu - vals[i];
        S += wts[i] * d * d;
        W += wts[i];
    }
    return S / W / 4.2948362e9f;  // 65535^2
}

#ifdef MP_AVX2_PATHS
MP_TARGET_AVX2 inline __m256 eightSamples(const uint16_t* r)
{
    return _mm256_cvtepi32_ps(_mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(r))));
}

MP_TARGET_AVX2 inline __m256 squaredFrom(__m256 mu, __m256 v)
{
    const __m256 d = _mm256_sub_ps(mu, v);
    return _mm256_mul_ps(d, d);
}

// The table index of detailWorker for the eight inner pixels x .. x + 7 of a
// row: the same sums and products in the same order per lane.
MP_TARGET_AVX2 void detailIndexEight(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, int32_t x, float k,
                                     float oneMinusK, int32_t* idx)
{
    const __m256 a0 = eightSamples(r0 + x - 1), a1 = eightSamples(r0 + x), a2 = eightSamples(r0 + x + 1);
    const __m256 b0 = eightSamples(r1 + x - 1), b1 = eightSamples(r1 + x), b2 = eightSamples(r1 + x + 1);
    const __m256 c0 = eightSamples(r2 + x - 1), c1 = eightSamples(r2 + x), c2 = eightSamples(r2 + x + 1);
    __m256 sum = _mm256_add_ps(_mm256_add_ps(a0, a1), a2);
    sum = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(sum, b0), b1), b2);
    sum = _mm256_add_ps(_mm256_add_ps(_mm256_add_ps(sum, c0), c1), c2);
    const __m256 mu = _mm256_mul_ps(sum, _mm256_set1_ps(0.11111111f));
    const __m256 corners = _mm256_add_ps(
        _mm256_add_ps(_mm256_add_ps(squaredFrom(mu, a0), squaredFrom(mu, a2)), squaredFrom(mu, c0)),
        squaredFrom(mu, c2));
    const __m256 edges = _mm256_add_ps(
        _mm256_add_ps(_mm256_add_ps(squaredFrom(mu, a1), squaredFrom(mu, b0)), squaredFrom(mu, b2)),
        squaredFrom(mu, c1));
    const __m256 d = _mm256_sub_ps(mu, b1);
    const __m256 centre = _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(4.0f), d), d);
    const __m256 S = _mm256_add_ps(_mm256_add_ps(corners, _mm256_mul_ps(_mm256_set1_ps(2.0f), edges)), centre);
    const __m256 v = _mm256_mul_ps(S, _mm256_set1_ps(1.455236e-11f));
    const __m256 at = _mm256_mul_ps(_mm256_add_ps(_mm256_mul_ps(v, _mm256_set1_ps(oneMinusK)), _mm256_set1_ps(k)),
                                    _mm256_set1_ps(524288.0f));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(idx),
                        _mm256_and_si256(_mm256_cvttps_epi32(at), _mm256_set1_epi32(0x7FFFF)));
}
#endif

void detailWorker(TaskFuncParams t)
{
    MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const int32_t w = j.width, h = j.height;
    const float k = j.k;
    const float oneMinusK = 1.0f - k;
    int32_t mn = 65535, mx = 0;
#ifdef MP_AVX2_PATHS
    const bool avx2 = MP_UseAVX2();
#endif
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* r0 = j.src + size_t(std::max(y - 1, 0)) * size_t(w);
        const uint16_t* r1 = j.src + size_t(y) * size_t(w);
        const uint16_t* r2 = j.src + size_t(std::min(y + 1, h - 1)) * size_t(w);
        uint16_t* out = j.dst + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
#ifdef MP_AVX2_PATHS
            if (avx2 && x >= 1 && x + 9 <= w) {
                int32_t idx[8];
                detailIndexEight(r0, r1, r2, x, k, oneMinusK, idx);
                for (int32_t i = 0; i < 8; ++i) {
                    const uint16_t m = finishMask(g_powTable[idx[i]], r1[x + i], j.lumAdd, j.sense);
                    out[x + i] = m;
                    mn = std::min<int32_t>(mn, m);
                    mx = std::max<int32_t>(mx, m);
                }
                x += 7;
                continue;
            }
#endif
            float v;
            if (x >= 1 && x <= w - 2) {
                const float a0 = r0[x - 1], a1 = r0[x], a2 = r0[x + 1];
                const float b0 = r1[x - 1], b1 = r1[x], b2 = r1[x + 1];
                const float c0 = r2[x - 1], c1 = r2[x], c2 = r2[x + 1];
                const float mu = (a0 + a1 + a2 + b0 + b1 + b2 + c0 + c1 + c2) * 0.11111111f;
                const float S = (mu - a0) * (mu - a0) + (mu - a2) * (mu - a2) + (mu - c0) * (mu - c0) +
                                (mu - c2) * (mu - c2) +
                                2.0f * ((mu - a1) * (mu - a1) + (mu - b0) * (mu - b0) +
                                        (mu - b2) * (mu - b2) + (mu - c1) * (mu - c1)) +
                                4.0f * (mu - b1) * (mu - b1);
                v = S * 1.455236e-11f;
            } else {
                v = borderIndexValue(j, x, y);
            }
            const int32_t idx = int32_t((v * oneMinusK + k) * 524288.0f) & 0x7FFFF;
            const uint16_t m = finishMask(g_powTable[idx], r1[x], j.lumAdd, j.sense);
            out[x] = m;
            mn = std::min<int32_t>(mn, m);
            mx = std::max<int32_t>(mx, m);
        }
    }
    const int32_t band = MP_PartIndex(t);
    if (band >= 0 && band < kMaxBands) {
        j.bandMin[band] = mn;
        j.bandMax[band] = mx;
    }
}

void blockWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const size_t w = size_t(j.width);
    const float norm = std::sqrt(2.0f) * 3.5f;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const float dy = float(y & 7) - 3.5f;
        const size_t row = size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            const float dx = float(int32_t(x) & 7) - 3.5f;
            const float r = std::sqrt(dx * dx + dy * dy) / norm;
            const int32_t m = int32_t(powf(r, j.shape) * 65535.0f);
            j.dst[row + x] = finishMask(m, j.src[row + x], j.lumAdd, j.sense);
        }
    }
}

inline uint16_t at(const uint16_t* p, int32_t x, int32_t y, int32_t w, int32_t h)
{
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return p[size_t(y) * size_t(w) + size_t(x)];
}

void erodeWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const int32_t w = j.width, h = j.height;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const uint32_t c = at(j.src, x, y, w, h);
            uint32_t sum = c, count = 1;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    const uint32_t v = at(j.src, x + dx, y + dy, w, h);
                    if (v >= c) continue;
                    const uint32_t wt = (dx != 0 && dy != 0) ? 8u : 16u;
                    sum += wt * v;
                    count += wt;
                }
            }
            j.dst[size_t(y) * size_t(w) + size_t(x)] = uint16_t(sum / count);
        }
    }
}

void medianWorker(TaskFuncParams t)
{
    const MaskJob& j = *MP_GetPtr<MaskJob>(t, 6);
    const int32_t w = j.width, h = j.height;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        for (int32_t x = 0; x < w; ++x) {
            uint16_t v[9];
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) v[n++] = at(j.src, x + dx, y + dy, w, h);
            std::nth_element(v, v + 4, v + 9);
            j.dst[size_t(y) * size_t(w) + size_t(x)] = v[4];
        }
    }
}

void buildPowTable(float d)
{
    g_powTableKey = d;
    g_job.powExponent = 0.8f - 0.799f * std::sqrt(0.99f * d);
    const int32_t tasks = std::min(32, std::max(1, MP_UI_GetThreadCount()));
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &g_job);
    int32_t start = 0;
    for (int32_t k = 1; k <= tasks; ++k) {
        const int32_t end = std::min(int32_t(int64_t(k) * kPowTableSize / tasks), kPowTableSize);
        if (end <= start) continue;
        MP_SetRows(t, start, end);
        MP_AddTask(powTableWorker, &t);
        start = end;
    }
    MP_WaitAll();
}

void detailMask(float d, float lumAdd, float sense, int32_t buildTable, int32_t tasks, int32_t width,
                int32_t height, const uint16_t* src, uint16_t* dst, const Params* params,
                bool range)
{
    if (!src || !dst || width <= 0 || height <= 0) return;
    if (buildTable != 0 && d != g_powTableKey) buildPowTable(d);
    g_job.width = width;
    g_job.height = height;
    g_job.src = src;
    g_job.dst = dst;
    // The workers get d itself on every call, whether or not the table was rebuilt.
    g_job.k = ((1.0f - d) * 0.99f + 0.01f) * 0.0001f;
    g_job.lumAdd = lumAdd;
    g_job.sense = sense;
    g_job.panorama = MP_UI_GetPanoramaMode();
    int32_t bands = MP_MaskBandCount(tasks, width, height);
    if (range) bands = std::min(bands, kMaxBands);
    runBands(detailWorker, bands, params);
    if (range) {
        int32_t mn, mx;
        overallMinMax(mn, mx);
        fillRemapTable(mn, mx);
    }
}

}  // namespace

int32_t MP_MaskBandCount(int32_t tasks, int32_t width, int32_t height)
{
    const int32_t n = int32_t(uint32_t(width) * uint32_t(height));
    int32_t b;
    if (tasks > 8 && n < 250000)
        b = 8;
    else if (tasks > 12 && n < 500000)
        b = 12;
    else if (tasks > 16 && n < 1000000)
        b = 16;
    else if (tasks > 32 && n < 1500000)
        b = 32;
    else
        b = tasks;
    return std::max(1, b);
}

void MP_MT_BlendImagesByMask(int32_t width, int32_t height, const uint16_t* a, uint16_t* b,
                             const uint16_t* mask)
{
    if (!a || !b || !mask || width <= 0 || height <= 0) return;
    g_job.width = width;
    g_job.height = height;
    g_job.src = mask;
    g_job.second = a;
    g_job.dst = b;
    runBands(blendWorker, taskCount(), nullptr);
}

void MP_MT_CalcMaskLuminance16(const uint16_t* src, const uint16_t* second, uint16_t* dst,
                               int32_t width, int32_t height, const Params* params)
{
    if (!src || !dst || !params || width <= 0 || height <= 0) return;
    g_job.width = width;
    g_job.height = height;
    g_job.src = src;
    g_job.second = second;
    g_job.dst = dst;
    g_job.wr = int32_t(params->lumr * 16384.0f);
    g_job.wg = int32_t(params->lumg * 16384.0f);
    g_job.wb = int32_t(params->lumb * 16384.0f);
    g_job.useSecond = (second != nullptr && MP_UI_GetPreSmoothFlags() > 0) ? 1 : 0;
    runBands(luminanceWorker, MP_MaskBandCount(taskCount(), width, height), params);
}

static void smoothMask(uint16_t* plane, int32_t width, int32_t height, float radius, uint16_t* work,
                       bool withWork)
{
    if (!plane || width <= 0 || height <= 0) return;
    if (!(radius >= 1.0f)) return;
    const int32_t passes = radius > 1.0f ? 2 : 1;
    if (MP_UI_GetPanoramaMode() != 0) {
        auto* rec = new (std::nothrow) Params{};
        if (!rec) return;
        rec->p[0][0] = radius;
        rec->p[1][0] = float(passes);
        MP_BlurUnsignedShortPanorama(width, height, plane, plane, 2, 2, rec);
        delete rec;
    } else if (withWork) {
        MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int32_t(radius), passes, width, height, plane,
                                                          plane, 2, 2, work);
    } else {
        MP_MT_BlurUnsignedShortBufferKernelSize(int32_t(radius), passes, width, height, plane, plane, 2,
                                                2);
    }
}

void MP_SmoothMask16(uint16_t* plane, int32_t width, int32_t height, float radius)
{
    smoothMask(plane, width, height, radius, nullptr, false);
}

void MP_SmoothMask16Ex(uint16_t* plane, int32_t width, int32_t height, float radius, uint16_t* work)
{
    smoothMask(plane, width, height, radius, work, true);
}

static void normalizeMask(uint16_t* plane, int32_t width, int32_t height, const Params* params,
                          bool keepConstant)
{
    if (!plane || width <= 0 || height <= 0) return;
    g_job.width = width;
    g_job.height = height;
    g_job.dst = plane;
    const int32_t bands =
        std::min(MP_MaskBandCount(std::min(64, std::max(1, MP_UI_GetThreadCount())), width, height),
                 kMaxBands);
    runBands(minMaxWorker, bands, params);
    int32_t mn, mx;
    overallMinMax(mn, mx);
    fillRemapTable(mn, mx);
    if (mx > mn || !keepConstant) runBands(remapWorker, bands, params);
}

void MP_MT_NormalizeMask16(uint16_t* plane, int32_t width, int32_t height, const Params* params)
{
    // A mask without contrast meets the all-65535 table: it selects everything
    // instead of keeping whatever level it had.
    normalizeMask(plane, width, height, params, false);
}

void MP_MT_NormalizeMask16KeepConstant(uint16_t* plane, int32_t width, int32_t height,
                                       const Params* params)
{
    normalizeMask(plane, width, height, params, true);
}

void MP_MT_InvertMask16(uint16_t* plane, int32_t width, int32_t height, int32_t flag,
                        const Params* params)
{
    if (!plane || flag == 0 || width <= 0 || height <= 0) return;
    g_job.width = width;
    g_job.height = height;
    g_job.dst = plane;
    runBands(invertWorker, MP_MaskBandCount(taskCount(), width, height), params);
}

void MP_MT_ShowMask16(uint16_t* picture, const uint16_t* mask, int32_t width, int32_t height,
                      int32_t weight, const Params* params)
{
    if (!picture || !mask || weight < 3 || width <= 0 || height <= 0) return;
    g_job.width = width;
    g_job.height = height;
    g_job.src = mask;
    g_job.dst = picture;
    g_job.weight = weight;
    runBands(showWorker, MP_MaskBandCount(taskCount(), width, height), params);
}

void MP_MT_IntersectMask16(uint16_t* first, const uint16_t* second, int32_t width, int32_t height,
                           const Params* params)
{
    if (!first || !second || width <= 0 || height <= 0) return;
    g_job.width = width;
    g_job.height = height;
    g_job.dst = first;
    g_job.second = second;
    runBands(intersectWorker, MP_MaskBandCount(taskCount(), width, height), params);
}

void MP_MT_CalcDetailMask16(float d, float lumAdd, float sense, int32_t buildTable, int32_t tasks,
                            int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
                            const Params* params)
{
    detailMask(d, lumAdd, sense, buildTable, tasks, width, height, src, dst, params, false);
}

void MP_MT_CalcDetailMask16Range(float d, float lumAdd, float sense, int32_t buildTable,
                                 int32_t tasks, int32_t width, int32_t height, const uint16_t* src,
                                 uint16_t* dst, const Params* params)
{
    detailMask(d, lumAdd, sense, buildTable, tasks, width, height, src, dst, params, true);
}

void MP_CalcBlockArtifactMask(float s, float lumAdd, float sense, int32_t tasks, int32_t width,
                              int32_t height, const uint16_t* src, uint16_t* dst,
                              const Params* params)
{
    if (!src || !dst || width <= 0 || height <= 0) return;
    g_job.width = width;
    g_job.height = height;
    g_job.src = src;
    g_job.dst = dst;
    g_job.shape = (1.0f - s) * 7.0f + 1.0f;
    g_job.lumAdd = lumAdd;
    g_job.sense = sense;
    runBands(blockWorker, MP_MaskBandCount(tasks, width, height), params);
}

static int32_t filter3x3(MP_TaskFunc worker, int32_t passes, int32_t width, int32_t height,
                         uint16_t* plane)
{
    if (!plane) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_NORESOLUTION;
    const uint64_t bytes = uint64_t(width) * uint64_t(height) * 2u;
    auto* work = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    if (!work) return MP_OUTOFMEMORY;
    g_job.width = width;
    g_job.height = height;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    for (int32_t i = 0; i < passes; ++i) {
        g_job.src = (i % 2 == 0) ? plane : work;
        g_job.dst = (i % 2 == 0) ? work : plane;
        runBands(worker, threads, nullptr);
    }
    if (passes > 0 && passes % 2 == 1) std::memcpy(plane, work, size_t(bytes));
    return MP_SUCCESS;
}

int32_t MP_MT_ErodeSmoothGrey16(int32_t passes, int32_t width, int32_t height, uint16_t* plane)
{
    return filter3x3(erodeWorker, passes, width, height, plane);
}

int32_t MP_MT_Median3x3Grey16(int32_t passes, int32_t width, int32_t height, uint16_t* plane)
{
    return filter3x3(medianWorker, passes, width, height, plane);
}

const int32_t* MP_GetDetailPowerTable() { return g_powTable; }
float MP_GetDetailPowerTableKey() { return g_powTableKey; }
