#pragma once
// Shadow and highlight normalisation ("Normalisieren"): the darkest and the
// brightest tails of a picture, found by a sampled grey-value histogram, set
// a black and a white level per channel, and every channel is stretched
// between them.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Grey-value histogram of the normalisation kernels, a shared table of the
// colour kernel unit.
extern uint32_t MP_LUT_HIST[65536];

// p[0][0] shadow and p[1][0] highlight amount (0.5 = 100 %), row 2 layer
// method and opacity, row 3 geometry. Allocates nothing; source and
// destination may be the same buffer. MP_SUCCESS, or MP_OUTOFMEMORY when the
// geometry masks cannot be made (destination untouched).
int32_t MP_calcPixelBalanceShadowLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                       int32_t dstBpp, Params* params);

// Shadow and highlight amounts per channel in rows 0/1 (red), 2/3 (green),
// 4/5 (blue), row 6 layer method and opacity, row 7 geometry.
int32_t MP_calcPixelBalanceRGBShadowLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                          int32_t srcBpp, int32_t dstBpp, Params* params);

// Sampling step of the analysis for the shorter side of a picture.
int32_t MP_BalanceSamplingStep(int32_t width, int32_t height);

void MP_MT_CalcBalanceShadowLightLUT(TaskFuncParams task);
void MP_MT_CalcBalanceRGBShadowLightLUT(TaskFuncParams task);
void MP_MT_BalanceShadowLightPlain(TaskFuncParams task);
void MP_MT_BalanceShadowLightEffect(TaskFuncParams task);
void MP_MT_BalanceRGBShadowLightEffect(TaskFuncParams task);
