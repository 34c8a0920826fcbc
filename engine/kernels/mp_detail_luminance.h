#pragma once
// The Grey16 luminance plane that the detail masks are built from.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Job record of the plane worker; the launching kernel points word 6 at it
// and word 5 at its Params. The fields sit where the other job records of
// the engine keep width, height, source, plane and pre-smoothed copy.
struct MP_DetailLuminanceJob {
    int32_t width;
    int32_t height;
    const uint16_t* src;           // RGB48 source
    uint16_t* plane;               // Grey16 plane to write, width x height
    const uint16_t* colorWeights;  // pre-smoothed colour-weight image, or null
};

// Row worker (rows first..end-1 of word 1): plane = (R wr + G wg + B wb) >> 14
// with the 14-bit weights of lumr, lumg, lumb. While pre-smoothing is on and
// the job holds a colour-weight image, the per-pixel weights of that image
// (15-bit scale) take the place of the fixed weights.
void MP_MT_CalcDetailLuminance16(TaskFuncParams task);
