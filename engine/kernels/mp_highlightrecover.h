#pragma once
// Highlight recovery ("Spitzlichter wiederherstellen"): a blurred power of
// the luminance marks the highlights, and four darkening steps move each
// channel there towards its square while nearly grey pixels keep their hue.
// Rows: 0 "Stärke", 1 "Glättung", 2 "Kontrast", 3 layer, 4 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Reads the picture from dst and writes the result to dst; src is not read.
// dst must not be the engine scratch block (MP_INVALIDPARAMETER). 0, or -1
// with dst untouched when a work block or the geometry masks cannot be had.
int32_t MP_calcPixelHighlightRecover(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);

// Blur radius (two passes of half of it): 2 x trunc(max(w, h) x
// (p[1][0]^2 x 0.15 + 0.001) x 0.5).
int32_t MP_HighlightRecoverRadius(int32_t width, int32_t height, const Params& params);

void MP_MT_CalcHighlightRecoverLUTs(TaskFuncParams task);
void MP_MT_CalcHighlightWeight16(TaskFuncParams task);
void MP_MT_HighlightRecoverStep(TaskFuncParams task);
void MP_MT_HighlightRecoverBlend(TaskFuncParams task);
