#include "engine/superres/sr_patchmem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/mp_log.h"
#include "engine/superres/sr_memory.h"

namespace {

// A zero-sized array still gets a block, so that null always means failure.
template <class T>
bool allocArray(T*& p, uint64_t entries)
{
    p = static_cast<T*>(std::malloc(size_t(std::max<uint64_t>(entries * sizeof(T), 1))));
    return p != nullptr;
}

}  // namespace

MP_Result MP_SR_AllocPatchMemory()
{
    const uint64_t L = uint64_t(std::max(PatchSlotLength, 0));
    const uint64_t P = 16 * L;
    const uint64_t classSlots = P >> 14;
    MP_SR_FreePatchMemory();
    PatchMemoryEntries = int64_t(P);
    const bool ok = allocArray(PatchKey, P) && allocArray(PatchQuota, P) && allocArray(PatchData, P) &&
                    allocArray(PatchCount, P) && allocArray(PatchClassValue, P) &&
                    allocArray(PatchClassList, classSlots << 14) && allocArray(PatchKeyScratch, L) &&
                    allocArray(PatchDataScratch, L) && allocArray(PatchNewIndex, L) &&
                    allocArray(SolidPatchIndex, L) && allocArray(PatchClassFirst, 16384);
    // The key marks start empty; the counts are not known until cleared.
    const int32_t words = MP_SR_TouchedWords(int64_t(L));
    PatchTouchedMain = ok ? static_cast<uint64_t*>(std::calloc(size_t(std::max(words, 1)), sizeof(uint64_t))) : nullptr;
    PatchTouchedMainWords = PatchTouchedMain ? words : 0;
    PatchTouchedMainValid = 0;
    if (ok && PatchTouchedMain) return MP_SUCCESS;
    MP_SR_FreePatchMemory();
    return MP_OUTOFMEMORY;
}

void MP_SR_AllocPatchCacheMemory(int32_t shifts)
{
    if (SRpcbit != PatchCacheKeyBits || shifts != PatchCacheKeyShifts || gammaaliasps != PatchCacheKeyGammaPs)
        MP_SR_FreePatchCacheMemory();
    if (SRpclen < 0) return;
    // 2^24 or 2^28 entries; other widths would be tiny or beyond any memory.
    if (SRpcbit != 6 && SRpcbit != 7) {
        MP_SR_FreePatchCacheMemory();
        return;
    }
    const uint64_t entries = uint64_t(1) << (4 * SRpcbit);
    const bool fresh = PatchCacheDelta == nullptr;
    if (!PatchCacheStamp && !allocArray(PatchCacheStamp, entries)) {
        MP_SR_FreePatchCacheMemory();
        return;
    }
    if (fresh) {
        if (!allocArray(PatchCacheDelta, entries)) {
            // Stamps without deltas would validate nothing useful; no cache.
            MP_SR_FreePatchCacheMemory();
            return;
        }
        // On this thread: pool tasks are skipped while the abort flag is set,
        // and stale stamps would validate garbage deltas.
        std::fill(PatchCacheStamp, PatchCacheStamp + entries, SR_PATCH_CACHE_EMPTY);
        PatchCacheGeneration = 0;
    }
    PatchCacheKeyBits = SRpcbit;
    PatchCacheKeyShifts = shifts;
    PatchCacheKeyGammaPs = gammaaliasps;
    MP_Log("MP_SR_AllocPatchCacheMemory - SRpcbit: %d - Shifts: %d \r\n", SRpcbit, shifts);
}
