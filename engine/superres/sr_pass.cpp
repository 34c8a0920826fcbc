// Identity best-match core and the worker selection.
#include "engine/superres/sr_pass.h"

#include "engine/superres/sr_pass_frame.h"

#ifdef MP_AVX2_PATHS
#include <immintrin.h>
#endif

namespace srpass {

#ifdef MP_AVX2_PATHS
MP_TARGET_AVX2 void exposureStatisticsAVX2(int32_t g0, const int32_t s[4], int32_t v[4][8], int32_t m[8],
                                           int32_t sd[8])
{
    constexpr int32_t E = SR_TABLE_ENTRIES;
    const __m256i rows = _mm256_add_epi32(_mm256_setr_epi32(0, E, 2 * E, 3 * E, 4 * E, 5 * E, 6 * E, 7 * E),
                                          _mm256_set1_epi32(g0 * E));
    const int* table = reinterpret_cast<const int*>(&GammaTables[0][0]);
    const __m256i low16 = _mm256_set1_epi32(0xFFFF);
    __m256i x[4];
    for (int j = 0; j < 4; ++j) {
        const __m256i at = _mm256_add_epi32(rows, _mm256_set1_epi32(s[j]));
        x[j] = _mm256_and_si256(_mm256_i32gather_epi32(table, at, 2), low16);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(v[j]), x[j]);
    }
    // The samples are 16-bit, so the sum stays positive and /4 is a shift.
    const __m256i mean =
        _mm256_srai_epi32(_mm256_add_epi32(_mm256_add_epi32(_mm256_add_epi32(x[0], x[1]), x[2]), x[3]), 2);
    __m256 d[4];
    for (int j = 0; j < 4; ++j) d[j] = _mm256_cvtepi32_ps(_mm256_sub_epi32(x[j], mean));
    // Same order of sums as the plain code, and no fused multiply-add.
    __m256 sum = _mm256_add_ps(_mm256_mul_ps(d[0], d[0]), _mm256_mul_ps(d[1], d[1]));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(d[2], d[2]));
    sum = _mm256_add_ps(sum, _mm256_mul_ps(d[3], d[3]));
    const __m256i dev = _mm256_cvttps_epi32(_mm256_sqrt_ps(_mm256_mul_ps(sum, _mm256_set1_ps(0.25f))));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(m), mean);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(sd), dev);
}

MP_TARGET_AVX2 bool Frame::shortcutAVX2(int32_t x, int32_t y, int32_t c, const int32_t s[4],
                                        uint16_t* const* o) const
{
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i dark = _mm_set1_epi32(1024);
    if (_mm_movemask_epi8(_mm_cmpgt_epi32(dark, sv))) return false;
    const uint16_t* p = job->src + (int64_t(y) * w + x) * 3;
    const int64_t row = int64_t(w) * 3;
    auto reference = [&](int32_t k) {
        const uint16_t* q = p + (c - k);
        return _mm_setr_epi32(q[0], q[3], q[row], q[row + 3]);
    };
    const int32_t refs[2] = {c == 2 ? 2 : 1, 1};
    const int nrefs = c == 2 ? 2 : 1;
    if (pfcd > 0) {
        const __m128i limit = _mm_set1_epi32(pfcd);
        for (int r = 0; r < nrefs; ++r) {
            const int32_t k = refs[r];
            const __m128i rs = reference(k);
            const __m128i diff = _mm_sub_epi32(sv, rs);
            if (_mm_movemask_epi8(_mm_cmpgt_epi32(limit, _mm_abs_epi32(diff))) != 0xFFFF) continue;
            alignas(16) int32_t d[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(d), diff);
            // The same sum as the plain code, as differences of the samples.
            const int32_t offset = (d[0] + d[1] + d[2] + d[3]) >> 2;
            for (int j = 0; j < 4; ++j) *o[j] = clamp16(int64_t(o[j][-k]) + offset);
            return true;
        }
    }
    if (ratio) {
        const __m128i bias = _mm_set1_epi32(128);
        const __m128 num = _mm_cvtepi32_ps(_mm_add_epi32(sv, bias));
        const __m128 limit = _mm_set1_ps(pfcf);
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7FFFFFFF));
        for (int r = 0; r < nrefs; ++r) {
            const int32_t k = refs[r];
            const __m128i rs = reference(k);
            if (_mm_movemask_epi8(_mm_cmpgt_epi32(dark, rs))) continue;
            const __m128 q = _mm_div_ps(num, _mm_cvtepi32_ps(_mm_add_epi32(rs, bias)));
            // Neighbours (0,1) (1,2) (2,3) (3,0) and opposites (0,2) (1,3):
            // all six pairs.
            const __m128 next = _mm_shuffle_ps(q, q, _MM_SHUFFLE(0, 3, 2, 1));
            const __m128 across = _mm_shuffle_ps(q, q, _MM_SHUFFLE(1, 0, 3, 2));
            const __m128 a = _mm_cmplt_ps(_mm_and_ps(_mm_sub_ps(q, next), magnitude), limit);
            const __m128 b = _mm_cmplt_ps(_mm_and_ps(_mm_sub_ps(q, across), magnitude), limit);
            if ((_mm_movemask_ps(a) & _mm_movemask_ps(b)) != 0xF) continue;
            alignas(16) float v[4];
            _mm_store_ps(v, q);
            const float f = std::max(0.0f, (v[0] + v[1] + v[2] + v[3]) * 0.25f);
            for (int j = 0; j < 4; ++j) *o[j] = clamp16(int64_t(float(o[j][-k]) * f));
            return true;
        }
    }
    return false;
}
#endif

namespace {

constexpr uint8_t kIdentity[4] = {0, 1, 2, 3};

// One best patch per layer. The three-term partial sum is tested before the
// fourth term; a match at or under t ends the class, and the spiral stops
// at its next test. Equal distances never replace the best.
void coreSimple(const Block& b, const Search& s, const Apply& a, uint16_t* const* out)
{
    for (int32_t l = 0; l < s.layers; ++l) {
        const uint32_t* D[4];
        distanceTables(b, l, D);
        int32_t best = kNoBest;
        int32_t found = kNone;
        for (int32_t i = 1; i < b.n; ++i) {
            if (best <= b.t) break;
            int32_t first, count;
            if (!classCandidates(spiralClass(b.cb, i), first, count)) continue;
            for (int32_t n = first; n < first + count; ++n) {
                const uint16_t* K = PatchKey[n].v;
                const int32_t d3 = int32_t(D[0][K[0]] + D[1][K[1]] + D[2][K[2]]);
                if (d3 >= best) continue;
                const int32_t d = d3 + int32_t(D[3][K[3]]);
                if (d >= best) continue;
                best = d;
                found = n;
                if (d <= b.t) break;
            }
        }
        if (found != kNone) applyPatch(out, found, kIdentity, b.m, a);
        else addInterpolation(out, b.iq, a.shift);
    }
}

}  // namespace
}  // namespace srpass

void MP_SR_PixelPass_Simple(TaskFuncParams params) { srpass::singleWorker<srpass::coreSimple>(params); }
void MP_SR_PixelPassStacked_Simple(TaskFuncParams params) { srpass::stackedWorker<srpass::coreSimple>(params); }

MP_TaskFunc MP_SR_PixelPassWorker(int32_t searchtype, int32_t stacked)
{
    const bool deep = SRpds != 0;
    static const MP_TaskFunc single[3][2] = {
        {MP_SR_PixelPass_Simple, MP_SR_PixelPass_SimpleDeep},
        {MP_SR_PixelPass_Mirror, MP_SR_PixelPass_MirrorDeep},
        {MP_SR_PixelPass_Permutation, MP_SR_PixelPass_PermutationDeep},
    };
    static const MP_TaskFunc stack[3][2] = {
        {MP_SR_PixelPassStacked_Simple, MP_SR_PixelPassStacked_SimpleDeep},
        {MP_SR_PixelPassStacked_Mirror, MP_SR_PixelPassStacked_MirrorDeep},
        {MP_SR_PixelPassStacked_Permutation, MP_SR_PixelPassStacked_PermutationDeep},
    };
    if (searchtype < 0 || searchtype > 2) return nullptr;
    return stacked ? stack[searchtype][deep] : single[searchtype][deep];
}
