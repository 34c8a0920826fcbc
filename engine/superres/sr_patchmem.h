#pragma once
// Patch memory (the patch database of a pass) and the patch cache (what a run
// added for a quantised 2x2 neighbourhood, reused within a call and, for a
// video, over the next SRpclen calls). Storage is in sr_state.h; freeing is
// in sr_memory.h.
#include <cstdint>

#include "engine/mp_types.h"
#include "engine/superres/sr_state.h"

// Frees the patch memory, sets PatchMemoryEntries = 16 x PatchSlotLength and
// allocates the eleven arrays (contents not initialised; the database build
// clears what it uses). MP_OUTOFMEMORY leaves no patch memory at all.
MP_Result MP_SR_AllocPatchMemory();

// Makes the patch cache fit the current SRpcbit and gammaaliasps and the
// call's run count `shifts`: a cache made for other values is dropped; with
// SRpclen >= 0 missing tables are allocated, a new cache has every stamp
// empty and PatchCacheGeneration 0. Only 6 and 7 bits make a cache; any
// other value, or a failed allocation, leaves the cache off (no tables).
void MP_SR_AllocPatchCacheMemory(int32_t shifts);

// A stamp that never validates.
constexpr int32_t SR_PATCH_CACHE_EMPTY = int32_t(0x80000001u);

// Cache entry of a 2x2 neighbourhood of one channel: the top `bits` bits of
// each sample, packed s11 s01 s10 s00 from the top. It serves the output
// samples (2x+1, 2y+1), (2x+2, 2y+1), (2x+1, 2y+2), (2x+2, 2y+2).
inline uint32_t MP_SR_PatchCacheIndex(uint16_t s00, uint16_t s10, uint16_t s01, uint16_t s11, int32_t bits)
{
    const int32_t drop = 16 - bits;
    return (uint32_t(s11 >> drop) << (3 * bits)) | (uint32_t(s01 >> drop) << (2 * bits)) |
           (uint32_t(s10 >> drop) << bits) | uint32_t(s00 >> drop);
}

// An entry stored at `stamp` still holds during the current call.
inline bool MP_SR_PatchCacheValid(int32_t stamp)
{
    return int64_t(SRpclen) + stamp >= int64_t(PatchCacheGeneration);
}
