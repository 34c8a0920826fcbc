#include "engine/superres/sr_patchdb.h"

#include <algorithm>
#include <cstdlib>

#include "engine/mp_values.h"
#include "engine/superres/sr_candidates.h"
#include "engine/superres/sr_memory.h"
#include "engine/imaging/sr_resize.h"
#include "engine/superres/sr_scaledimage.h"

const uint8_t SRPatchPermutation[SR_PATCH_PERMUTATIONS][4] = {
    {0, 1, 2, 3}, {1, 0, 3, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {2, 0, 3, 1},
    {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1}, {0, 3, 1, 2}, {0, 3, 2, 1}, {1, 0, 2, 3},
    {1, 2, 0, 3}, {1, 2, 3, 0}, {1, 3, 2, 0}, {2, 0, 1, 3}, {2, 1, 0, 3}, {2, 1, 3, 0},
    {2, 3, 1, 0}, {3, 0, 1, 2}, {3, 0, 2, 1}, {3, 1, 0, 2}, {3, 1, 2, 0}, {3, 2, 0, 1},
};

int32_t MP_SR_PatchSymmetryRows(int32_t symmetryCount, const uint32_t m[4], uint8_t rows[SR_PATCH_PERMUTATIONS])
{
    int32_t n = 0;
    auto add = [&](std::initializer_list<uint8_t> list) {
        for (uint8_t r : list) rows[n++] = r;
    };
    switch (symmetryCount) {
    case 1: add({0}); break;
    case 3: add({0, 1, 2}); break;
    case 6: add({0, 1, 2, 3, 4, 5}); break;
    case 24:
        // Rows whose key would repeat an earlier row's key because of the
        // named equalities are left out.
        add({0, 1, 2, 3, 4, 5});
        if (m[0] != m[1]) add({9, 23, 17, 11});
        if (m[0] != m[1] && m[0] != m[2]) add({20, 12, 18, 6});
        if (m[0] != m[1] && m[1] != m[2]) add({21, 15, 10});
        if (m[0] != m[2]) add({8, 14, 19, 13, 16});
        if (m[0] != m[2] && m[1] != m[3]) add({22, 7});
        break;
    default:
        if (symmetryCount >= 2 && symmetryCount <= SR_PATCH_PERMUTATIONS)
            for (int32_t r = 0; r < symmetryCount; ++r) rows[n++] = uint8_t(r);
        break;
    }
    return n;
}

namespace {

enum class StoreRule { Create, Add };

template <StoreRule rule>
void patchlistRows(TaskFuncParams p)
{
    if (MP_UI_GetAbort()) return;
    const SRPatchListJob* job = MP_GetPtr<const SRPatchListJob>(p, 6);
    if (!job || !job->highImage || !job->lowImage || !job->stepTable || !job->patchKey || !job->patchData ||
        !job->patchCount || !job->patchClassValue || !CurrentPatchMethodTable)
        return;
    if (rule == StoreRule::Add && !job->patchQuota) return;
    const int32_t bits = MP_SR_PatchKeyDigitBits(SRpr);
    const int32_t tables = std::min(rule == StoreRule::Create ? SRpm : SRpmt, SR_METRIC_TABLES);
    if (bits == 0 || tables <= 0) return;
    // Keys index the arrays directly: memory sized for 20-bit keys cannot take
    // 24-bit ones.
    if ((int64_t(1) << (4 * bits)) > int64_t(PatchSlotLength)) return;

    const uint32_t precision = uint32_t(SRpr);
    const int32_t limit = SRavg;
    const int32_t threshold = SReq;
    const int32_t byMinMax = SRpmthd;
    SRPatchQuad* const keys = job->patchKey;
    SRPatchQuad* const data = job->patchData;
    int32_t* const counts = job->patchCount;
    uint16_t* const quotas = job->patchQuota;
    uint32_t* const classValues = job->patchClassValue;
    uint64_t* const touched = job->touched;

    // The task's own candidate room (32 KB): nothing is shared between tasks.
    uint32_t lowOut[SR_PATCH_CANDIDATES * 4];
    uint32_t highOut[SR_PATCH_CANDIDATES * 4];

    const int32_t first = MP_FirstRow(p), end = MP_EndRow(p);
    for (int32_t y = first; y < end; ++y) {
        for (int32_t i = 0; i < job->stepCount; ++i) {
            const int32_t x = int32_t(job->stepTable[i]);
            if (x < 0 || x + 1 >= job->lowWidth) continue;  // the block needs its right neighbour
            int32_t n = 0;
            MP_SR_GetPatchCandidates(job->lowImage + (int64_t(y) * job->lowWidth + x) * 3, lowOut, job->lowWidth,
                                     job->highImage + (int64_t(2 * y) * job->highWidth + 2 * int64_t(x)) * 3,
                                     highOut, job->highWidth, &n, job->blendSteps);
            if (n == 0) continue;
            for (int32_t t = 0; t < tables; ++t) {
                const uint16_t* metric = MetricTables[t];
                for (int32_t c = 0; c < n; ++c) {
                    const uint32_t* L = lowOut + 4 * c;
                    const uint32_t* H = highOut + 4 * c;
                    uint32_t K[4], D[4], M[4];
                    for (int j = 0; j < 4; ++j) K[j] = metric[L[j] & 0xFFFF];
                    const int32_t mean = int32_t((K[0] + K[1] + K[2] + K[3]) >> 2);
                    int32_t dev = 0;
                    for (int j = 0; j < 4; ++j) dev += std::abs(int32_t(K[j]) - mean);
                    if ((dev >> 2) < threshold) continue;
                    for (int j = 0; j < 4; ++j) {
                        D[j] = uint32_t(metric[H[j] & 0xFFFF]) >> 8;
                        M[j] = K[j] & precision;
                    }
                    const uint32_t v = MP_SR_PatchClassValue(CurrentPatchMethodTable, K[0], K[1], K[2], K[3], byMinMax);

                    uint8_t rows[SR_PATCH_PERMUTATIONS];
                    const int32_t nrows = MP_SR_PatchSymmetryRows(job->symmetryCount, M, rows);
                    for (int32_t r = 0; r < nrows; ++r) {
                        const uint8_t* perm = SRPatchPermutation[rows[r]];
                        const uint32_t pm[4] = {M[perm[0]], M[perm[1]], M[perm[2]], M[perm[3]]};
                        const uint32_t k = MP_SR_PatchKey(pm, bits);
                        const int32_t count = counts[k];
                        if (rule == StoreRule::Create) {
                            if (count >= limit) continue;
                        } else {
                            if (quotas[k] == 0) continue;
                        }
                        if (count > 0) {
                            for (int j = 0; j < 4; ++j) data[k].v[j] = uint16_t(data[k].v[j] + D[perm[j]]);
                        } else {
                            if (touched) touched[k >> 6] |= uint64_t(1) << (k & 63);
                            classValues[k] = v;
                            for (int j = 0; j < 4; ++j) {
                                keys[k].v[j] = uint16_t(K[perm[j]]);
                                data[k].v[j] = uint16_t(D[perm[j]]);
                            }
                        }
                        if (rule == StoreRule::Add) quotas[k] = uint16_t(quotas[k] - 1);
                        counts[k] = count + 1;
                    }
                }
            }
        }
    }
}

// Level 0 of a three-level set from the whole of `src`.
void resampleLevel0(uint16_t* level0, int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH, const uint16_t* src)
{
    if (!src || !level0 || !SRimage || dstW <= 0 || dstH <= 0) return;
    MP_SR_MT_CreateScaledImage(float(dstW), float(dstH), float(dstW), float(srcW), float(srcH), 0.0f, 0.0f,
                               float(srcW), float(srcH), src, level0);
}

uint64_t levelBytes(int32_t w, int32_t h)
{
    return uint64_t(std::max(w, 0)) * uint64_t(std::max(h, 0)) * 6u;
}

}  // namespace

void MP_SR_CreatePatchlistRows(TaskFuncParams p) { patchlistRows<StoreRule::Create>(p); }
void MP_SR_AddToPatchlistRows(TaskFuncParams p) { patchlistRows<StoreRule::Add>(p); }

namespace {

// Slots the merge reads; 0 when one of them lacks an array.
int32_t mergeSlotCount()
{
    if (!PatchKey || !PatchData || !PatchCount || !PatchClassValue) return 0;
    const SRThreadedPatchMemory& tm = ThreadedPatchMemory;
    const int32_t slots = std::clamp(std::min(PatchThreads, tm.slotCount), 0, SR_PATCH_SLOT_TABLE);
    for (int32_t t = 0; t < slots; ++t)
        if (!tm.PatchKey[t] || !tm.PatchData[t] || !tm.PatchCount[t] || !tm.PatchClassValue[t]) return 0;
    return slots;
}

inline void mergeKey(int64_t k, int32_t slots)
{
    const SRThreadedPatchMemory& tm = ThreadedPatchMemory;
    int32_t s = 0;
    while (s < slots && tm.PatchCount[s][k] <= 0) ++s;
    if (s == slots) return;
    PatchKey[k] = tm.PatchKey[s][k];
    PatchClassValue[k] = tm.PatchClassValue[s][k];
    SRPatchQuad sum = tm.PatchData[s][k];
    int32_t count = tm.PatchCount[s][k];
    for (int32_t t = s + 1; t < slots; ++t) {
        const int32_t c = tm.PatchCount[t][k];
        if (c <= 0) continue;  // the slot's other fields at k are stale
        for (int j = 0; j < 4; ++j) sum.v[j] = uint16_t(sum.v[j] + tm.PatchData[t][k].v[j]);
        count += c;
    }
    PatchData[k] = sum;
    PatchCount[k] = count;
}

}  // namespace

void MP_SR_MergeThreadedPatchlistsRange(TaskFuncParams p)
{
    const int32_t slots = mergeSlotCount();
    if (slots == 0) return;
    const int32_t end = std::min(MP_EndRow(p), PatchSlotLength);
    for (int32_t k = std::max(MP_FirstRow(p), 0); k < end; ++k) mergeKey(k, slots);
}

void MP_SR_MergeMarkedPatchlistsRange(TaskFuncParams p)
{
    const int32_t slots = mergeSlotCount();
    if (slots == 0 || !PatchTouchedMain) return;
    const SRThreadedPatchMemory& tm = ThreadedPatchMemory;
    const int32_t words = std::min({MP_SR_TouchedWords(PatchSlotLength), PatchTouchedMainWords, tm.touchedWords});
    const int32_t end = std::min(MP_EndRow(p), words);
    for (int32_t w = std::max(MP_FirstRow(p), 0); w < end; ++w) {
        uint64_t bits = 0;
        for (int32_t t = 0; t < slots; ++t) bits |= tm.PatchTouched[t][w];
        PatchTouchedMain[w] = bits;
        while (bits) {
            const int64_t k = int64_t(w) * 64 + __builtin_ctzll(bits);
            bits &= bits - 1;
            mergeKey(k, slots);
        }
    }
}

void MP_SR_CreateScaledBase(int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH, const uint16_t* src)
{
    MP_SR_EnsureScaledBase(levelBytes(dstW, dstH));
    const double start = MP_TimerStart();
    resampleLevel0(ScaledBase.level[0], srcW, srcH, dstW, dstH, src);
    SRStageTime[SR_STAGE_CREATE_SCALED_BASE] += MP_TimerElapsedMs(start);
}

void MP_SR_CreateScaledBaseAsTrain(int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH, const uint16_t* src)
{
    MP_SR_EnsureBaseAsTrain(levelBytes(dstW, dstH));
    const double start = MP_TimerStart();
    resampleLevel0(BaseAsTrain.level[0], srcW, srcH, dstW, dstH, src);
    SRStageTime[SR_STAGE_CREATE_SCALED_BASE] += MP_TimerElapsedMs(start);
}

void MP_SR_CreateScaledMaterial(int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH, const uint16_t* src)
{
    MP_SR_EnsureMaterialImages(levelBytes(dstW, dstH));
    const double start = MP_TimerStart();
    resampleLevel0(MaterialImage.level[0], srcW, srcH, dstW, dstH, src);
    SRStageTime[SR_STAGE_CREATE_SCALED_MATERIALS] += MP_TimerElapsedMs(start);
}

void MP_SR_CreateScaledTrainImage(int32_t i, int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH,
                                  const uint16_t* src)
{
    if (i < 0 || i >= SR_TRAIN_IMAGES) return;
    const uint64_t bytes = levelBytes(dstW, dstH);
    for (int k = 0; k < 3; ++k) {
        std::free(TrainImage[k][i]);
        TrainImage[k][i] = bytes ? static_cast<uint16_t*>(std::malloc(size_t(std::max<uint64_t>(bytes >> (2 * k), 1)))) : nullptr;
    }
    const double start = MP_TimerStart();
    if (TrainImage[0][i] && TrainImage[1][i] && TrainImage[2][i])
        resampleLevel0(TrainImage[0][i], srcW, srcH, dstW, dstH, src);
    SRStageTime[SR_STAGE_CREATE_SCALED_TRAINIMAGES] += MP_TimerElapsedMs(start);
}
