#pragma once
// Layer (blend) methods that combine a kernel's effect colour with the source
// colour, and the band worker that shows a mask over a finished picture.
#include <cstdint>

#include "engine/mp_taskpool.h"

// One colour as three floats, 0..1 in normal use.
struct MP_Color {
    float r;
    float g;
    float b;
};

constexpr int32_t MP_LAYER_METHOD_COUNT = 47;

inline MP_Color MP_mixColor(MP_Color c, MP_Color e, float w)
{
    return {c.r * (1.0f - w) + e.r * w, c.g * (1.0f - w) + e.g * w, c.b * (1.0f - w) + e.b * w};
}

// colore combined with color0 by `method` (1..47); any other method returns
// colore unchanged.
MP_Color MP_calcLayerMethod(MP_Color color0, MP_Color colore, int32_t method);

// The method (when > 0), then the opacity (when < 1), then each channel
// clamped to 0..1.
MP_Color MP_calcLayerMethodOpacity(MP_Color color0, MP_Color colore, int32_t method, float opacity);

// Job record of MP_MT_ApplyMaskWeighted; the launching kernel points word 6
// at it and word 5 at its Params.
struct MP_MaskWeightedJob {
    int32_t width;
    int32_t height;
    int32_t strength;       // 0..16384: weight of the mask rendering
    int32_t geometryRow;    // row of the prepared geometry sets
    uint16_t* image;        // RGB48, changed in place
    const uint16_t* index;  // one 16-bit value per pixel, indexes `curve`
    const uint16_t* mask;   // one 16-bit value per pixel
    const float* curve;     // the kernel's 65536-entry gradation curve
};

// Band worker (rows first..end of word 1): mixes a grey rendering of the mask
// (curve[index] x mask) into the picture with the job's strength, under the
// geometry opacity when the Params record has geometry.
void MP_MT_ApplyMaskWeighted(TaskFuncParams task);
