#pragma once
// Lookup tables of the super-resolution passes (storage in sr_state.h):
// gamma tables per exposure, metric and patch-method curves, multi-exponent
// difference costs, and the patch stepping table of a patch source row.
// Builders fan out over the task pool and wait; one table is built at a time.
#include <cstdint>

// Gamma table `index` (0..256): entry i = trunc((i / 65535)^gamma x 65535).
// A table already built with this gamma is kept.
void MP_SR_MT_CreateGammaTable(float gamma, int32_t index);
// Maps every sample of a w x h RGB48 image in place through gamma table
// `index`. Nothing for a null image or while the abort flag is set.
void MP_SR_MT_GammaImage(uint16_t* image, int32_t w, int32_t h, int32_t index);

// Multi-exponent table `index` (0..15): entry d + 256 =
// trunc((|d| / 256)^exponent x 2^24) for d = -256..255.
void MP_SR_CreateMultiExponentTable(float exponent, int32_t index);
// Metric table `index` (0..16): the identity for exponent 1.0, else
// trunc((i / 65535)^exponent x 65535).
void MP_SR_CreateMetricPowerTable(float exponent, int32_t index);
// Entries from .. to-1 of a 16-bit table through the six-point curve of
// MP_calcSplineLUT16, on min(16, thread count) tasks.
void MP_SR_MT_CreateMetricTable(int32_t from, int32_t to, uint16_t* table, float x0, float x1, float x2, float x3,
                                float x4, float x5, float y0, float y1, float y2, float y3, float y4, float y5);

// The tables a zoom builds before its first doubling step: 2^multiexp
// multi-exponent tables over SRmet1..SRmet2, metric table 0 and the curves
// below SRpm, patch-method table 0 and the curves below 2^SRpmal.
void MP_SR_BuildLookupTables(int32_t multiexp);

// Chooses which of `count` block origins of a row the patch extraction
// visits and writes them to `table` (room for count - 1 entries); returns
// how many. Up to `keep` positions all but the last are visited; above it
// trunc((count - keep) x fraction) + keep spread evenly. A null table
// answers 1; fewer than two positions give none.
int32_t CreatePatchSteppingTable(uint32_t* table, int32_t keep, int32_t count, float fraction);
