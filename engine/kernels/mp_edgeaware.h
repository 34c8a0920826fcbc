#pragma once
// Edge-aware neighbourhood kernels: image bloom, bilateral image and channel
// smoothing, chromatic aberration correction, veiling glare, local contour,
// colour contrast, colour clouds, and the detail de-noise family (banding,
// colour, flatten, recover, colour and sky smoothing). Each samples a disc
// around every pixel (rows and columns on the loop-step grid, row dy spanning
// Params::lx[500 + dy], columns wrapping in panorama mode, rows never) and
// weighs the samples by distance and by luminance difference.
//
// All entries return MP_SUCCESS, MP_OUTOFMEMORY when a work block cannot be
// had or the geometry sets cannot be made (dst untouched), MP_ZEROPOINTER for
// a null argument, MP_INVALIDPARAMETER when src or dst is the engine scratch
// block. Apart from DeNoiseRecover (src = the unprocessed picture, dst = the
// current one, which the result replaces) src and dst may be one buffer.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

int32_t MP_calcPixelImageBloom(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseBanding(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseColor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseFlatten(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseRecover(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelColorSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
int32_t MP_calcPixelSkySmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelImageSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
int32_t MP_calcPixelChannelSmooth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
int32_t MP_calcPixelChromaticAberration(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                        int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelVeilingGlare(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
int32_t MP_calcPixelLocalContour(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
int32_t MP_calcPixelColorContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
int32_t MP_calcPixelColorClouds(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);

// Row and table workers (word 5 Params, word 6 the colour unit's job record).
void MP_MT_CalcBloomLuminance16(TaskFuncParams task);
void MP_MT_ImageBloomFull(TaskFuncParams task);
void MP_MT_ImageBloomPlain(TaskFuncParams task);

void MP_MT_CalcDeNoiseBandingLUTs(TaskFuncParams task);
void MP_MT_DeNoiseBandingFull(TaskFuncParams task);
void MP_MT_DeNoiseBandingPlain(TaskFuncParams task);
void MP_MT_CalcDeNoiseColorLUTs(TaskFuncParams task);
void MP_MT_DeNoiseColorFull(TaskFuncParams task);   // column tile: word 0 columns, word 1 rows
void MP_MT_DeNoiseColorPlain(TaskFuncParams task);  // column tile: word 0 columns, word 1 rows
void MP_MT_CalcDeNoiseFlattenLUTs(TaskFuncParams task);
void MP_MT_DeNoiseFlattenFull(TaskFuncParams task);
void MP_MT_DeNoiseFlattenPlain(TaskFuncParams task);
void MP_MT_DeNoiseRecoverFull(TaskFuncParams task);
void MP_MT_DeNoiseRecoverPlain(TaskFuncParams task);
void MP_MT_CalcColorSmoothLUTs(TaskFuncParams task);
void MP_MT_ColorSmoothFull(TaskFuncParams task);
void MP_MT_ColorSmoothPlain(TaskFuncParams task);
void MP_MT_SkySmoothPlain(TaskFuncParams task);

// Entries first..end-1: the gradation curve of row 2 into MP_SplineLUT,
// powf(i / 65535, job exponent) into MP_SharedFloatLUT and 1 / (i / 65535 +
// 0.05) into MP_SharedFloatLUT2, both at 65536 + i and 65535 - i.
void MP_MT_CalcSmoothLUTs(TaskFuncParams task);
// Only the MP_SharedFloatLUT2 part of MP_MT_CalcSmoothLUTs.
void MP_MT_FillInvDiffLUT2(TaskFuncParams task);
// The same inverse differences into MP_SharedFloatLUT.
void MP_MT_FillInvDiffLUT(TaskFuncParams task);
void MP_MT_ImageSmoothFull(TaskFuncParams task);
void MP_MT_ImageSmoothPlain(TaskFuncParams task);
void MP_MT_ChannelSmoothFull(TaskFuncParams task);
void MP_MT_ChannelSmoothPlain(TaskFuncParams task);
void MP_MT_ChromaticAberrationFull(TaskFuncParams task);
void MP_MT_ChromaticAberrationPlain(TaskFuncParams task);

void MP_MT_CalcVeilingGlareLUTs(TaskFuncParams task);
void MP_MT_CalcLocalContourLUTs(TaskFuncParams task);
void MP_MT_CalcColorContrastLUTs(TaskFuncParams task);
void MP_MT_CalcColorCloudsLUTs(TaskFuncParams task);
void MP_MT_VeilingGlareFull(TaskFuncParams task);
void MP_MT_VeilingGlarePlain(TaskFuncParams task);
void MP_MT_LocalContourFull(TaskFuncParams task);
void MP_MT_LocalContourPlain(TaskFuncParams task);
void MP_MT_ColorContrastFull(TaskFuncParams task);
void MP_MT_ColorContrastPlain(TaskFuncParams task);
void MP_MT_ColorCloudsFull(TaskFuncParams task);
void MP_MT_ColorCloudsPlain(TaskFuncParams task);
