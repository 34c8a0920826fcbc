#pragma once
// Allocation, clearing and release of the super-resolution module's buffers
// (sr_state.h), the result and patch-cache getters, the per-thread patch-list
// preparation and the memory estimate of a zoom. All run on the caller's
// thread; clearing and preparation fan out over the task pool and wait.
#include <cstdint>

#include "engine/mp_types.h"

// Sets the scaled training images and the training-image levels to null and
// their sizes to 0. Engine start-up calls it once.
void MP_SR_Init();
// Frees the ten scaled training images and sets their sizes to 0.
void MP_SR_FreeScaledTrainImages();

// Grows SRinput to w x h x 6 bytes (content not kept). 1 when SRinput exists
// afterwards; 0 after a failed allocation, which leaves no block and a
// capacity of 0 so the next call tries again.
int32_t MP_SR_EnsureWorkBuffer(int32_t w, int32_t h);
// SRwidth = 2w, SRheight = 2h; grows SRimage to hold them like
// MP_SR_EnsureWorkBuffer. With `clear` non-zero zeroes the image on the task
// pool. 1 when SRimage exists, else 0.
int32_t MP_SR_ClearImageMemory(int32_t w, int32_t h, int32_t clear);
// Test hook: a growth of SRinput or SRimage beyond `bytes` fails as a failed
// allocation would; 0 lifts the limit.
void MP_SR_SetImageGrowthLimit(uint64_t bytes);

// Grow a three-level set to `bytes`, `bytes` >> 2 and `bytes` >> 4 bytes.
// MP_OUTOFMEMORY leaves the set empty with capacity 0.
MP_Result MP_SR_EnsureScaledBase(uint64_t bytes);
MP_Result MP_SR_EnsureBaseAsTrain(uint64_t bytes);
MP_Result MP_SR_EnsureMaterialImages(uint64_t bytes);

// PatchThreads = min(32, engine thread count); with more than one slot
// allocates the per-thread patch memory and marks it valid. With one thread
// nothing is allocated and the flag is 0 (MP_SUCCESS). MP_OUTOFMEMORY leaves
// no per-thread memory and the flag 0. An earlier allocation is freed first.
MP_Result MP_SR_AllocThreadedPatchMemory();
// Frees the per-thread patch memory, clears its slot tables and the flag.
void MP_SR_FreeThreadedPatchMemory();
// Zeroes the count array of every allocated slot below PatchThreads.
void MP_SR_MT_ClearThreadedPatchMemory();
// The same for a build: where a slot's key marks are known only the marked
// counts are zeroed, so a small picture costs little in a large key range.
void MP_SR_MT_ClearUsedPatchMemory();
// Frees the eleven patch-memory arrays.
void MP_SR_FreePatchMemory();

// Returns the module to empty: image buffers, three-level sets, training
// image levels, patch memory and per-thread patch memory, and releases the
// engine scratch buffer (kept while the buffer lock is set). The scaled
// training images, the patch cache and the tables stay.
void MP_SR_ReleaseBuffers();

// Frees both patch-cache tables and forgets what they were built for.
void MP_SR_FreePatchCacheMemory();
uint32_t* MP_SR_GetPatchCacheTable();
void* MP_SR_GetPatchCacheData();
// SRpcbit of the latest zoom (6 before any): the cache holds 2^(4 x bits)
// keys of 4 bytes and as many data entries of 8 bytes.
int32_t MP_SR_GetPatchCacheBits();

// SRimage with its size (outputs may be null); null before any zoom, after
// a failed zoom (size 0 x 0) and after MP_SR_ReleaseBuffers. The module keeps
// ownership.
uint16_t* MP_SR_GetResultImage(int32_t* width, int32_t* height);

// Per-thread quotas: slot PatchQuota = PatchCountLimit[slot PatchCount] for
// every entry of every slot below PatchThreads (counts outside the table are
// clamped to it).
void MP_SR_MT_PreparePatchlist();
// The same for a build: a slot whose unmarked keys already hold the quota of
// count 0 updates its marked keys only.
void MP_SR_MT_PrepareUsedPatchlist();

// Memory in MiB that a zoom of a w x h picture with these panel values will
// need, to compare with the available physical memory before a zoom.
double MP_SR_EstimateMemory(float zoom, int32_t w, int32_t h, int32_t SRpr, int32_t subpixel, float sharpen,
                            int32_t sharpenodrv, int32_t mode, int32_t SRpmal, int32_t denoisealias,
                            int32_t qualityalias, int32_t gammaalias, int32_t symalias, int32_t multiexp);
