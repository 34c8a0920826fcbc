#pragma once
// Polar remap (rotate and twirl), the sine-table filler, the normal-colour
// table and the band workers of the stencil edge image.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Normal-colour table: 32 x 32 x 32 packed colours 0x00RRGGBB of the unit
// direction of (i/32, j/32, k/32), index (i * 32 + j) * 32 + k. Built once
// at engine start by MP_InitNormalColorTable and only read afterwards.
constexpr int32_t MP_NORMAL_COLOR_TABLE_SIZE = 32 * 32 * 32;
void MP_InitNormalColorTable();
const uint32_t* MP_GetNormalColorTable();

// Turns an RGB48 picture about (centerX, centerY) (relative 0..1) with twist
// and zoom; a = 0.5, t = 0.5, z = 0 is the identity up to a 0.9995 step.
// Without `wrap` the pixels mapped from outside the picture are black.
// The destination may be the source. MP_SUCCESS, MP_OUTOFMEMORY, or
// MP_ZEROPOINTER for a null picture, MP_ABORTED (destination
// unchanged) when the engine's abort flag cut the work short. Each call fills its own sine table.
int32_t MP_MT_RotateTwirlRGB48(int32_t width, int32_t height, const uint16_t* source, uint16_t* destination,
                               float a, float t, float z, float centerX, float centerY, int32_t wrap);

// Task worker: fills entries first..end-1 (word 1) of the 65536-float table
// that word 6 points at with sin(2 pi i / 65535). A lookup of angle phi reads
// entry trunc(phi x 65536 / 2 pi) mod 65536, the cosine 16384 entries on.
void MP_FillSineTable(TaskFuncParams params);

// Job record of the stencil edge workers, handed to each task in word 6.
// The dispatcher owns it and the table it points to.
struct MP_StencilJob {
    int32_t width;
    int32_t height;
    uint16_t* picture;   // RGB48, changed in place by MP_StencilEdgeBlend
    uint16_t* grey;      // grey plane, width x height
    float exponent;      // curve exponent e
    float opacity;       // blend opacity 0..1
    float* table;        // 65536 floats, filled by MP_StencilPowerCurve
};

// Row worker: grey = (R + 2G + B) >> 3.
void MP_StencilGreyPlane(TaskFuncParams params);
// Entry worker: table[i] = (i / 65535)^(2 e) * 65535.
void MP_StencilPowerCurve(TaskFuncParams params);
// Row worker: blends the curved edge strength of the grey plane into the picture.
void MP_StencilEdgeBlend(TaskFuncParams params);
