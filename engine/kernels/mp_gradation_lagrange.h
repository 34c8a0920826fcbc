#pragma once
// Gradation curve ("Gradationskurve"): every pixel is multiplied by one gain,
// the curve's output over its input at the pixel's luminance, so colours keep
// their channel ratios.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Row 0 the curve (six points; x1 and x6 do not enter), row 1 layer method
// and opacity in percent, row 2 the geometry sets (prepared in place). Bytes
// per pixel only size the pre-smoothing buffer; source and destination may be
// the same buffer. Always MP_SUCCESS.
int32_t MP_calcPixelGradationLagrange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, Params* params);

// The same curve with its twelve point values squared in place first (row 0
// stays squared). The gain table lives in the scratch buffer. MP_OUTOFMEMORY,
// with the destination untouched, when the table or the weight buffer
// cannot be had.
int32_t MP_calcPixelLogGradationLagrange(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                         int32_t srcBpp, int32_t dstBpp, Params* params);

// Band workers (word 1: rows): plain, and with layer method, opacity and
// geometry mask.
void MP_MT_GradationLagrange(TaskFuncParams task);
void MP_MT_GradationLagrangeBlend(TaskFuncParams task);

// Points both band workers at a gain table of the caller's and, when not
// null, at pre-smoothing weights (three per pixel); for kernels that build
// their own luminance gain table and share these workers. Reset afterwards.
void MP_SetGradationJob(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, int32_t method,
                        float opacity, const float* table, const uint16_t* weights);
void MP_ResetGradationJob();
