#pragma once
// Single-channel examples of one block of a training picture pair, for the
// patch database (sr_patchdb.h).
#include <cstdint>

// Room the caller provides: candidates of four values each.
constexpr int32_t SR_PATCH_CANDIDATES = 1024;
// At most this many are appended; later ones are dropped.
constexpr int32_t SR_PATCH_CANDIDATE_LIMIT = 1023;

// `low` points to pixel (x, y) of the half-size RGB48 picture (row length
// lowWidth pixels), `high` to pixel (2x, 2y) of the full-size one. Appends at
// index *count of lowOut / highOut (four slots per candidate): every
// structured channel unless an earlier channel has the same high bytes, then
// blends between the channel pairs, 2 x blendSteps - 1 at most per pair.
// A block without structure in any channel appends nothing.
void MP_SR_GetPatchCandidates(const uint16_t* low, uint32_t* lowOut, int32_t lowWidth, const uint16_t* high,
                              uint32_t* highOut, int32_t highWidth, int32_t* count, int32_t blendSteps);
