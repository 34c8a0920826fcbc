#pragma once
// Big-pattern matching: an optional refinement of the zoom result. Square
// windows of SRimage are matched per channel against source pictures by their
// 8-bit structure and contrast; where matches contribute enough weight a
// pixel takes the brightness of the weighted average and keeps its own hue
// and saturation. Parameters: SRbps, bpglobalstep, SRibpgs, SRbpvh, SRbpvl,
// SRbppw, SRbpbw, SRbpbm, SRbpty, materialmask (sr_state.h).
#include <cstdint>

// Runs the whole refinement on SRimage in place; does nothing without
// SRimage, without a block size in SRbps or when its buffers cannot be had.
void MP_SR_BigPatternPass();

// Matches every window of block size n (2n x 2n pixels) of SRimage against
// the RGB48 source of sw x sh pixels and adds the weighted matches to `acc`
// (three u32 per SRimage pixel) and `wsum` (three u16 per pixel, saturating
// at 65535). Sources not larger than 2n in both directions are skipped.
void MP_SR_CalcBigPatternMatching(int32_t n, const uint16_t* source, int32_t sw, int32_t sh, uint32_t* acc,
                                  uint16_t* wsum);
