#pragma once
// The patch database: the example store of a doubling step.
//
// For one colour channel at a time an entry records how a 2x2 block of a
// half-size picture continues at full size. While a database is built the
// patch arrays of sr_state.h are indexed by the patch key (a quantised form
// of the block's four low-resolution values):
//   PatchKey[k]        the four metric-mapped 16-bit low values of the first
//                      example stored under k
//   PatchQuota[k]      how many more examples the add stages may store
//   PatchData[k]       per position, the 16-bit sum of the 8-bit
//                      high-resolution values of all examples under k
//   PatchCount[k]      number of examples under k (0 = empty key; every other
//                      field of k is meaningful only while this is positive)
//   PatchClassValue[k] class value (0..65535) of the first example
//
// After MP_SR_FinalizePatches (sr_finalize.h) the database is read-only and
// indexed by patch number:
//   patchcount                   number of solid patches
//   PatchClassStart/Count[c]     class c (0..16383) owns the positions
//                                PatchClassStart[c] .. + PatchClassCount[c] - 1
//                                of PatchClassList
//   PatchClassList[i]            the patch number at position i; the patches of
//                                a class are consecutive numbers
//   PatchKey[n]                  the four key values of patch n, 8-bit (0..255)
//   PatchData[n]                 the four high-resolution values of patch n,
//                                already divided by 2^shift
// Block positions 0..3 are (x, y), (x+1, y), (x, y+1), (x+1, y+1) for keys and
// the four full-resolution pixels (2x, 2y), (2x+1, 2y), (2x, 2y+1),
// (2x+1, 2y+1) for data.
#include <cstdint>
#include <initializer_list>

#include "engine/mp_taskpool.h"
#include "engine/superres/sr_state.h"

// ---- Lookup helpers for the pixel passes -----------------------------------

// Class value of a block of four 16-bit values through a patch-method table:
// the table at the block mean, or at (max + min) / 2 when `byMinMax` (SRpmthd)
// is non-zero. The class is the value / 4.
inline uint32_t MP_SR_PatchClassValue(const uint16_t* methodTable, uint32_t k0, uint32_t k1, uint32_t k2,
                                      uint32_t k3, int32_t byMinMax)
{
    uint32_t index;
    if (byMinMax) {
        const uint32_t lo01 = k0 < k1 ? k0 : k1, lo23 = k2 < k3 ? k2 : k3;
        const uint32_t hi01 = k0 < k1 ? k1 : k0, hi23 = k2 < k3 ? k3 : k2;
        index = ((lo01 < lo23 ? lo01 : lo23) + (hi01 < hi23 ? hi23 : hi01)) >> 1;
    } else {
        index = (k0 + k1 + k2 + k3) >> 2;
    }
    return methodTable[index & 0xFFFF];
}
inline int32_t MP_SR_PatchClass(uint32_t classValue) { return int32_t(classValue >> 2); }

// The finalised patches of class c: patch numbers first .. first + count - 1.
struct SRPatchClassRange {
    uint32_t first;
    int32_t count;
};
inline SRPatchClassRange MP_SR_GetPatchClassRange(int32_t c)
{
    if (c < 0 || c >= SR_PATCH_CLASSES || PatchClassCount[c] <= 0 || !PatchClassList) return {0, 0};
    return {PatchClassList[PatchClassStart[c]], PatchClassCount[c]};
}

// ---- Patch keys and orderings -----------------------------------------------

// Key digits per value: 5 for SRpr 0xF800 (20-bit keys), 6 for 0xFC00
// (24-bit keys); 0 for any other precision, which stores nothing.
inline int32_t MP_SR_PatchKeyDigitBits(int32_t precision)
{
    return precision == 0xF800 ? 5 : precision == 0xFC00 ? 6 : 0;
}
// Key of four masked values with `bits` digit bits: the top bits of each
// value, value j at digit j.
inline uint32_t MP_SR_PatchKey(const uint32_t m[4], int32_t bits)
{
    const int32_t s = 16 - bits;
    return (m[0] >> s) | ((m[1] >> s) << bits) | ((m[2] >> s) << (2 * bits)) | ((m[3] >> s) << (3 * bits));
}

// The 24 orderings of the four block positions: storing under row p puts
// the value of position p[j] at position j. Rows 0..5 are the unchanged,
// mirrored, flipped, half-turned and quarter-turned blocks.
constexpr int32_t SR_PATCH_PERMUTATIONS = 24;
extern const uint8_t SRPatchPermutation[SR_PATCH_PERMUTATIONS][4];

// Rows a candidate with masked values m is stored under for a symmetry count
// (1, 3, 6, 24, or any other 2..24 for the first n rows); returns how many
// were written to `rows` (room for 24). Out-of-range counts give none.
int32_t MP_SR_PatchSymmetryRows(int32_t symmetryCount, const uint32_t m[4], uint8_t rows[SR_PATCH_PERMUTATIONS]);

// ---- Row-band tasks ------------------------------------------------------------

// One record per task; the builder fills it before it adds the task
// (word 6 of TaskFuncParams points to it; word 1 holds the low-picture rows).
struct SRPatchListJob {
    const uint16_t* highImage;  // full-resolution RGB48 of the level
    int32_t highWidth;
    const uint16_t* lowImage;   // the same level at half size
    int32_t lowWidth;
    const uint32_t* stepTable;  // block-origin columns of the low picture
    int32_t stepCount;
    int32_t symmetryCount;      // 1, 3, 6 or 24
    int32_t blendSteps;         // 1..10
    SRPatchQuad* patchKey;      // the arrays the task writes: one slot of the
    uint16_t* patchQuota;       // threaded patch memory, or the main memory
    SRPatchQuad* patchData;
    int32_t* patchCount;
    uint32_t* patchClassValue;
    uint64_t* touched;          // marks a key whose count leaves 0 (may be null)
};

// Stores the candidates of every block origin of the task's rows through the
// first SRpm metric tables; a key takes examples while its count is below
// SRavg.
void MP_SR_CreatePatchlistRows(TaskFuncParams p);
// The same through the first SRpmt metric tables, limited by the key's quota.
void MP_SR_AddToPatchlistRows(TaskFuncParams p);
// Merges the keys [first, end) of every threaded slot below PatchThreads into
// the main memory: key and class value of the first slot holding the key,
// data and counts summed over all slots holding it.
void MP_SR_MergeThreadedPatchlistsRange(TaskFuncParams p);
// The same over the words [first, end) of the key marks: the main marks
// become the union of the slots' marks, and only marked keys are merged.
// Needs every slot below PatchThreads marked completely.
void MP_SR_MergeMarkedPatchlistsRange(TaskFuncParams p);

// ---- Resampling of the patch pictures ------------------------------------------
// Each grows its three-level set to dstW x dstH x 6 bytes and, when `src`,
// level 0 and SRimage exist, reduces the whole of `src` into level 0.

void MP_SR_CreateScaledBase(int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH, const uint16_t* src);
void MP_SR_CreateScaledBaseAsTrain(int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH, const uint16_t* src);
void MP_SR_CreateScaledMaterial(int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH, const uint16_t* src);
// Training image i: its three levels are freed and allocated anew.
void MP_SR_CreateScaledTrainImage(int32_t i, int32_t srcW, int32_t srcH, int32_t dstW, int32_t dstH,
                                  const uint16_t* src);
