#pragma once
// Highlight protection: the brighter a pixel, the more its colour is replaced
// by a log-shaped curve of its channels (keeping the channel sum), repeated
// 1 to 10 times. Rows: 0 strength (passes), 1 highlight share, 2 curve
// shape, 3 layer, 4 geometry.
#include <cstdint>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"

// Source and destination may be the same buffer. 0, or -1 with the
// destination untouched when the geometry masks cannot be had.
int32_t MP_calcPixelHighlightProtect(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);

// Passes n = trunc(p[0][0] x 9 + 1) and curve exponent e of a record.
struct MP_HighlightProtectShape {
    int32_t passes;
    float exponent;
};
MP_HighlightProtectShape MP_HighlightProtectDerive(const Params& params);

// MP_SharedFloatLUT[i] = powf(logf(i x 1.5259022e-05 + 1), e) x g for the
// task's entries, e and g from the job's exponent and gamma.
void MP_MT_FillLogPowLUT(TaskFuncParams task);

void MP_MT_HighlightProtect(TaskFuncParams task);
