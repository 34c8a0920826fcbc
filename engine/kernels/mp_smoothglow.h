#pragma once
// Blurred-copy kernels: Gauss smoothing (whole colour or colour only), the
// aura glow, the vignetting reduction and the neon light.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

int32_t MP_calcPixelGaussSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
int32_t MP_calcPixelGaussSaturationSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                          int32_t srcBpp, int32_t dstBpp, Params* params);
// `passes` box passes for the glow's blur (the dispatcher hands 4). Rewrites
// `params` into the record of the closing black/white point step.
int32_t MP_calcPixelGaussAura(int32_t passes, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                              int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelReduceVignette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelNeonLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);

// Rows first..end-1 of the job's effect picture into the destination.
void MP_MT_CopyEffectRGB48(TaskFuncParams task);
void MP_MT_GaussSmoothFull(TaskFuncParams task);
void MP_MT_GaussSaturationSmoothFull(TaskFuncParams task);
void MP_MT_GaussSaturationSmoothPlain(TaskFuncParams task);
void MP_MT_GaussAuraFull(TaskFuncParams task);
void MP_MT_GaussAuraPlain(TaskFuncParams task);
void MP_MT_ReduceVignetteStep(TaskFuncParams task);
void MP_MT_ReduceVignetteFull(TaskFuncParams task);
void MP_MT_FillNeonPowLUT(TaskFuncParams task);
void MP_MT_CalcNeonColorMask(TaskFuncParams task);
void MP_MT_NeonLightFull(TaskFuncParams task);
void MP_MT_NeonLightPlain(TaskFuncParams task);
