#pragma once
// The two builders of the patch database of a doubling pass. Both fill the
// database from the pass picture at up to three pyramid levels (SRpgpd),
// from the zoom's input picture in up to four orientations (SRrefl), from
// the training images and from the material textures in slots 990..997
// selected by materialmask, then finalise it (sr_finalize.h).
//
// The input picture, the training images and the texture slots are only
// read: orientations and pixel-size conversions work on a private copy.
#include <cstdint>

// Texture slot of material 0; materials 0..7 use the slots 990..997.
constexpr int32_t SR_MATERIAL_FIRST_SLOT = 990;
constexpr int32_t SR_MATERIALS = 8;

// Writes the main patch memory directly, one band task at a time.
// pass: 0-based doubling pass; permutationCount: 1, 3, 6 or 24;
// variationBase: 0; variationLevel: 1..10 (blend steps); width, height and
// image: the pass picture (RGB48); shift: log2 of the runs summed into one
// output, handed to the finalisation; progress: id, start and range (the
// build reports within the first quarter of the range).
void MP_SR_BuildPatchlists(int32_t pass, int32_t permutationCount, int32_t variationBase, int32_t variationLevel,
                           int32_t width, int32_t height, int32_t shift, const uint16_t* image, int32_t progressId,
                           float progressStart, float progressRange);

// Each band task fills its own per-thread slot; the slots are merged into the
// main patch memory at the end. Needs the per-thread memory (sr_memory.h);
// the class cap SRavg is divided by the slot count for the build and
// restored afterwards. Same arguments.
void MP_SR_MT_BuildThreadedPatchlists(int32_t pass, int32_t permutationCount, int32_t variationBase,
                                      int32_t variationLevel, int32_t width, int32_t height, int32_t shift,
                                      const uint16_t* image, int32_t progressId, float progressStart,
                                      float progressRange);
