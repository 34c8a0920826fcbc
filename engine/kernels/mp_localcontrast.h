#pragma once
// Local contrast against an edge-aware local mean of the luminance, steered
// by a detail mask and a gradation curve; and its variant whose detail mask
// the user shapes (strength, smoothing, added luminance, inversion, display).
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows: 0 radius, 1 strength, 2 curve over the luminance, 3 layer method and
// opacity, 4 geometry. Source and destination may be the same picture but
// neither the engine scratch block (MP_INVALIDPARAMETER), which holds the
// de-noised copy. MP_OUTOFMEMORY (-1) leaves the destination untouched.
int32_t MP_calcPixelLocalContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

// Rows: 0 radius, 1 strength, 2 mask exponent, 3 mask smoothing, 4 added
// luminance, 5 inversion, 6 mask display, 7 curve, 8 layer, 9 geometry.
// Releases the engine scratch block, so neither picture may be that block.
int32_t MP_calcPixelMaskLocalContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, Params* params);

// Sizes both kernels derive from their record: radius r (a multiple of the
// loop step s, at least 1, at most 500), strength k and the Gaussian scale
// g = 65535 / (2 r^2) of the radial weights.
struct MP_LocalContrastSizes {
    int32_t r;
    int32_t s;
    float k;
    float g;
};
MP_LocalContrastSizes MP_calcLocalContrastSizes(const Params& params);

// Table workers: curve (row 2, or row 7 for the masked kernel) into
// MP_SplineLUT, the signed power P[i] = (i c)^(4 i c + 1) into
// MP_SharedFloatLUT3 and the range weight 1 / (i c + 0.01) at 65536 + i and
// 65535 - i of MP_SharedFloatLUT2.
void MP_MT_CalcLocalContrastLUTs(TaskFuncParams task);
void MP_MT_CalcMaskLocalContrastLUTs(TaskFuncParams task);

// Final row workers. Job: width, height, radius r, loopstep s, strength k,
// method, opacity, source, destination, luminance, mask.
void MP_MT_LocalContrastPlain(TaskFuncParams task);
void MP_MT_LocalContrastFull(TaskFuncParams task);      // geometry row 4
void MP_MT_MaskLocalContrastFull(TaskFuncParams task);  // geometry row 9
