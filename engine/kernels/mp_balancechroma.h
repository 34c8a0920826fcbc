#pragma once
// Chroma balance: pulls strong colours towards grey in small steps that keep
// the luminance (more in dark colours), then a logarithmic per-channel tone
// curve that keeps the channel sum.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows: 0 strength, 1 step count (1..20), 2 curve over the luminance, 3 layer
// method and opacity, 4 geometry. MP_OUTOFMEMORY leaves the destination
// untouched when the geometry masks cannot be made.
int32_t MP_calcPixelBalanceChroma(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

struct MP_BalanceChromaValues {
    float sigma;     // step strength
    int32_t steps;   // 1..20
    float exponent;  // of the tone curve
    float normaliser;
};
MP_BalanceChromaValues MP_calcBalanceChromaValues(const Params& params);

// Tone curve into MP_SharedFloatLUT and the curve of row 2 into MP_SplineLUT,
// entries first..end-1.
void MP_MT_CalcBalanceChromaLUTs(TaskFuncParams task);
void MP_MT_BalanceChromaFull(TaskFuncParams task);
void MP_MT_BalanceChromaPlain(TaskFuncParams task);
