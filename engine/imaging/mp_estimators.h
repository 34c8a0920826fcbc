#pragma once
// Whole-picture measurements of RGB48 pictures (rows packed, top row first),
// computed in row bands with one result slot per task.
#include <cstdint>

#include "engine/mp_taskpool.h"

// Noise level x 10 of the channel mean (0..1 scale), from the response to a
// 3 x 3 Laplacian-difference mask at every `step`-th pixel. Pictures too small
// for the mask give 0.
float MP_EstimateDeNoise(int32_t width, int32_t height, const uint16_t* picture, int32_t step);
// Mean channel value 0..1 from every second pixel of every second row.
float MP_EstimateGamma(int32_t width, int32_t height, const uint16_t* picture);
// Sharpness by comparing the picture with itself displaced within an N x N
// neighbourhood. 0 when no sample fits.
float MP_EstimateSharpenImageCompare(int32_t width, int32_t height, int32_t step, const uint16_t* picture,
                                     int32_t compareSize);
// Adds every sample of the picture into the three 32-bit sums of its pixel.
int32_t MP_MT_AddToStack(int32_t width, int32_t height, uint32_t* stack, const uint16_t* picture);
// Detail score of the picture with each sample weighted by a Grey16 plane of
// the same size.
double MP_UI_CalcWeightedDetailScore(const uint16_t* picture, const uint16_t* weights, int32_t width,
                                     int32_t height);

// Band workers.
void MP_EstimateDeNoiseRows(TaskFuncParams t);
void MP_EstimateGammaRows(TaskFuncParams t);
void MP_EstimateSharpenImageCompareRows(TaskFuncParams t);
void MP_AddToStackRows(TaskFuncParams t);
void MP_CalcWeightedDetailScoreRows(TaskFuncParams t);
