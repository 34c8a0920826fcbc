#pragma once
// The box reduction that builds the patch pyramid of the super-resolution
// module. Arguments as for the resamplers of engine/imaging/sr_resize.h; it
// shares no job record with them.
#include <cstdint>

// Box reduction with precomputed column ranges, for the patch pyramid. A box
// that would be empty (factors below 2) takes the nearest source sample.
// Afterwards, when SRpdn >= 0.001, the destination is denoised in place.
void MP_SR_MT_CreateScaledImage(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0,
                                float y0, float x1, float y1, const uint16_t* src, uint16_t* dst);
