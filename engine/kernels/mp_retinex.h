#pragma once
// Multi-scale Retinex with colour restoration, and the two tone-mapping
// operators built on it. Per pixel and channel: the logarithm of the value
// minus the mean logarithm of up to five Gaussian-blurred versions, times a
// colour-restoration factor, stretched linearly into 0..65535 around 20.
// The blurs are recursive (IIR) Gaussians in a horizontal and a vertical
// pass over float planes, so their cost does not depend on sigma; the scales
// run in cascade, each one blurring the previous result again.
#include <cstdint>

#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"

struct Params;

// One recursive Gaussian: input gain B and the feedback coefficients.
struct MP_RecursiveGaussCoeffs {
    float B;
    float b0;
    float b1;
    float b2;
    float b3;
};

// sigma_i = (i / max(1, n - 1))^2 x size / 2 + 2 for i = 0 .. n - 1; nothing
// for n <= 0.
void MP_calcRetinexScales(float* sigmas, int32_t n, int32_t size);
void MP_calcRecursiveGaussCoeffs(MP_RecursiveGaussCoeffs* coeffs, float sigma);
// Filters n samples forwards then backwards (no shift). forward and backward
// hold n + 3 floats each; in and out may be the same line.
void MP_calcRecursiveGaussLine(const float* in, float* out, float* forward, float* backward, int32_t n,
                               const MP_RecursiveGaussCoeffs* coeffs);
// The same on a line whose samples lie `stride` floats apart (a column).
void MP_calcRecursiveGaussLineStrided(const float* in, float* out, float* forward, float* backward, int32_t n,
                                      int32_t stride, const MP_RecursiveGaussCoeffs* coeffs);

// Retinex image of an RGB48 source (channels = samples per pixel, 3) into an
// RGB48 destination, clamp(quality, 1, 5) scales, output spread k. Reports
// progress up to offset + 0.9 x scale under `progressIndex`. The accumulator
// is the engine scratch buffer. MP_OUTOFMEMORY when a buffer is missing, then
// the destination is untouched and no progress is reported.
MP_Result MP_MT_CalcMultiScaleRetinex(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height,
                                      int32_t channels, float k, int32_t quality, int32_t progressIndex,
                                      float progressOffset, float progressScale);
// The same on the luminance (weights lumr, lumg, lumb of params), whose
// Retinex value is applied to all three channels. `presmooth` is only kept in
// the job record: the luminance always comes from the source.
MP_Result MP_MT_CalcMultiScaleLumRetinex(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height,
                                         int32_t channels, float k, int32_t quality, int32_t progressIndex,
                                         float progressOffset, float progressScale, const Params* params,
                                         uint16_t* presmooth);

// Band workers (word 1 the range, words 3 and 4 the line buffers, word 5
// Params, word 6 the tone-mapping job record).
void MP_MT_RetinexChannelToFloat(TaskFuncParams task);
void MP_MT_LumRetinexLuminance(TaskFuncParams task);
void MP_MT_RecursiveGaussPass(TaskFuncParams task);
void MP_MT_RetinexSetLog(TaskFuncParams task);
void MP_MT_RetinexAddLog(TaskFuncParams task);
void MP_MT_LumRetinexSetLog(TaskFuncParams task);
void MP_MT_LumRetinexAddLog(TaskFuncParams task);
void MP_MT_RetinexCombine(TaskFuncParams task);
void MP_MT_LumRetinexCombine(TaskFuncParams task);
void MP_MT_RetinexToRGB48(TaskFuncParams task);
void MP_MT_RetinexGradationLUT(TaskFuncParams task);
void MP_MT_RetinexBlend(TaskFuncParams task);
void MP_MT_RetinexBlendLayered(TaskFuncParams task);

// "Tonemapping Retinex" and "Tonemapping Color Constancy": the Retinex image
// blended over the source by the gradation spline of row 5 (times the
// intensity), through the layer method of row 6 and the geometry of row 7.
// Rows: p[0][0] quality (scales = trunc(4 x p + 1)), p[1][0] intensity,
// p[2][0] light compression (output spread). The destination must be RGB48
// and may be the source. MP_SUCCESS, MP_OUTOFMEMORY (-1) with the
// destination untouched, MP_ZEROPOINTER.
int32_t MP_calcRetinexTonemapping(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
int32_t MP_calcLumRetinexTonemapping(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelRetinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
int32_t MP_calcPixelLumRetinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
