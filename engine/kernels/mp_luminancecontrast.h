#pragma once
// Luminance contrast ("Luminanz Kontrast"): the soft-contrast overlay on a
// plane inverted for every strength above 0 and blurred in three passes, a
// brightness curve on the effect, and a screen with the input weighted by
// the square root of the strength. Rows: 0 "Stärke", 1 "Details",
// 2 "Helligkeit", 3 "Maskierung" curve, 4 layer, 5 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Reads the source and writes the destination (callers pass one buffer for
// both). 0, or -1 with the destination untouched when the plane, the colour
// weights or the geometry masks cannot be had.
int32_t MP_calcPixelLuminanceContrast(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                      int32_t srcBpp, int32_t dstBpp, Params* params);

// Brightness exponent of "Helligkeit": t = (1 - p[2][0]) x 2, t x 0.9 + 0.1
// up to 1, t^3 above.
float MP_LuminanceContrastGamma(const Params& params);

void MP_MT_LuminanceContrastFull(TaskFuncParams task);
void MP_MT_LuminanceContrastPlain(TaskFuncParams task);
