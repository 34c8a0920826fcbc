#pragma once
// Derived maps of a selective-painting calculation: the luminance map of the
// result picture and its gradient (the picture's own relief) in the scratch
// map, the Phong and colour gamma tables of a texture slot in the four shared
// float tables, and the UV map of a texture (grey plus its own relief).
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/selective/mp_sp_record.h"
#include "engine/mp_taskpool.h"

// The four shared float tables of 65536 entries; the Phong step fills them as
// P, TR, TG, TB and they keep that until their next user refills them.
inline float* const MP_SharedLUT1 = MP_LUT_A;
inline float* const MP_SharedLUT2 = MP_LUT_B;
inline float* const MP_SharedLUT3 = MP_LUT_C;
inline float* const MP_SharedLUT4 = MP_LUT_D;

// Plane 0 of `map` (W x H, index y x W + x): L = ((R + G + B) x 5461) >> 14 of
// `result`, over the window widened by `margin` and clipped to the picture.
void MP_CalcSPLuminanceMap(const MP_SPEffectParams* rec, uint16_t* map, int32_t x0, int32_t y0, int32_t x1,
                           int32_t y1, int32_t margin);
// Planes 1 and 2 (pairs gx, gy after the first W x H values) from plane 0,
// neighbours wrapping round the picture; 32768 = no slope.
void MP_CalcGradientFromLuminanceMap(const MP_SPEffectParams* rec, uint16_t* map, int32_t x0, int32_t y0, int32_t x1,
                                     int32_t y1, int32_t margin, float scale);
// P, TR, TG, TB of texture slot i.
void MP_CalcSPPhongTable(const MP_SPEffectParams* rec, int32_t i);
// The UV map of texture slot i (tw x th x 3 bytes in the engine scratch
// buffer: relief x + 128, grey, relief y + 128), or the scratch buffer as it
// is (possibly null) when the texture is missing or not RGB24.
uint8_t* MP_CalcSPUVMap(const MP_SPEffectParams* rec, int32_t i);

// RGB24 data of an engine texture slot, or null (sizes -1) when the number is
// outside 0..1279, the slot is empty or its texels are not 3 bytes.
const uint8_t* MP_SPTextureData(int32_t slot, int32_t* width, int32_t* height);

// Band workers.
void MP_MT_CalcSPLuminanceMap(TaskFuncParams task);
void MP_MT_CalcGradientFromLuminanceMap(TaskFuncParams task);
void MP_MT_CalcSPPhongTable(TaskFuncParams task);
void MP_MT_CalcSPUVMapGrey(TaskFuncParams task);
void MP_MT_CalcSPUVMapRelief(TaskFuncParams task);
