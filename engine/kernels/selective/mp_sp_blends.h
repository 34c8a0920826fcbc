#pragma once
// Texture and composite blends of the selective painter. The texture blend
// lays an engine texture slot over the picture (scaled, displaced by the
// picture's luminance, gamma-toned and lit by a Phong highlight on the relief
// in the scratch map); the composite blend lays a second picture of mask size
// over it (zoom, aspect, scroll, optional tiling, contrast, saturation,
// luminance). Both mix into `result` through their slot's mask.
#include <cstdint>

#include "engine/kernels/selective/mp_sp_record.h"
#include "engine/mp_taskpool.h"

// Texture slot i over columns x0..x1-1 and rows y0..y1-1; S holds the relief
// (luminance plane and gradient pairs), uv the texture's UV map. A null UV map
// or an empty texture slot changes nothing.
void MP_CalcSPTextureMask(const MP_SPEffectParams* rec, int32_t i, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                          int32_t W, int32_t H, const int32_t* cmap, const uint32_t* rmap, const uint16_t* S,
                          const uint8_t* uv);
// Column ramp (W entries) and row ramp (H entries) of texture slot i from
// texture_ramp_h / texture_ramp_v; the blend does not apply them.
void MP_CalcSPTextureRamps(float* columnRamp, float* rowRamp, int32_t W, int32_t H, const MP_SPEffectParams* rec,
                           int32_t i);
// The composite curve of slot i into MP_SharedIntLUT.
void MP_CalcSPCompositeTable(const MP_SPEffectParams* rec, int32_t i);
void MP_CalcSPCompositeMask(const MP_SPEffectParams* rec, int32_t i, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                            const int32_t* cmap, const uint32_t* rmap);
// Contrast (1024 = neutral) in the mid-tones, then saturation (0 = neutral,
// -1024 = grey) round the mean of the three channels.
void MP_SPCompositeAdjustColor(uint32_t r, uint32_t g, uint32_t b, int32_t contrast, int32_t saturation,
                               uint32_t* outR, uint32_t* outG, uint32_t* outB);

// Band workers.
void MP_MT_CalcSPTextureMask(TaskFuncParams task);
void MP_MT_CalcSPCompositeTable(TaskFuncParams task);
void MP_MT_CalcSPCompositeMask(TaskFuncParams task);
