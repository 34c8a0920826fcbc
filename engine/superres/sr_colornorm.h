#pragma once
// Colour normalisation of a doubling step's result: every pixel of SRimage
// keeps its channel sum and takes the colour direction of the reference at
// the same relative position (bilinear, 14-bit weights).
#include <cstdint>

// Changes SRimage (SRwidth x SRheight) in place from the RGB48 reference of
// srcW x srcH, which must not be SRimage. Returns at once without a reference
// or SRimage and while the abort flag is set. Reports progress
// progressBase + progressStep for step progressId at the end.
void MP_SR_MT_ColorNormalization(const uint16_t* reference, int32_t srcW, int32_t srcH, int32_t progressId,
                                 float progressBase, float progressStep);
