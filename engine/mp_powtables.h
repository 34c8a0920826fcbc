#pragma once
// Process-wide 65536-entry power tables that replace per-pixel powf calls in
// the tone-mapping operators and the HDR merge. The two tone-mapping tables
// remember their arguments and are rebuilt only when those change.
#include <cstdint>

#include "engine/mp_taskpool.h"

constexpr int32_t MP_POWTABLE_SIZE = 65536;

// Edge protection: 1 - (i / 65535)^a * b (not clamped).
extern float MP_EdgeProtectLUT[MP_POWTABLE_SIZE];
// Tone power: (i / 65535)^(a * 0.999 + 1.001).
extern float MP_TonePowLUT[MP_POWTABLE_SIZE];
// Weight correction of the HDR merge: signed power curve centred at entry 32768.
extern int16_t MP_WeightCorrectionLUT[MP_POWTABLE_SIZE];

// Builds the edge-protection table for (a, b) unless it was last built for
// them; nothing is built while b < 0.001 (readers skip the table then).
void MP_MT_CalcInvPowLUT(float a, float b);
// Builds the tone power table for a unless it was last built for it.
void MP_MT_CalcPowLUT(float a);
// Builds the weight-correction curve; always rebuilt.
void MP_MT_CalcSignedPowLUT(float a);

// Table workers: fill entries first..end of word 1.
void MP_MT_CalcInvPowLUTPart(TaskFuncParams task);
void MP_MT_CalcPowLUTPart(TaskFuncParams task);
void MP_MT_CalcSignedPowLUTPart(TaskFuncParams task);
