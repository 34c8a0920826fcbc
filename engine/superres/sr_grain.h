#pragma once
// Film-like grain of the super-resolution result: a deterministic integer hash
// of the pixel position and the current video frame number, so a picture gets
// the same grain every time at the same frame and consecutive frames differ.
#include <cstdint>

// Adds grain of `strength` to the RGB48 image in place. grainspace 0 changes
// R, G and B together, 1 the HSV value, 2 the HSL lightness; any other value
// changes nothing (the time is still logged). Returns at once for a null
// image or while the abort flag is set.
void MP_SR_MT_AddGrain(uint16_t* image, float strength, int32_t grainspace, int32_t w, int32_t h);
