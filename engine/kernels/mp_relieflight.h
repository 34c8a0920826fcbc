#pragma once
// Relief lighting: kernels that read the luminance as a height field, take
// its slope around every pixel over the round kernel footprint (Params.lx)
// and light that slope from a movable direction. LightTuner, SoftRelief and
// AddReflector run on the filter job, WaxPaint and Plastics on the artistic
// job; all share the slope scan, the slope weight tables and the scaled
// power table.
//
// Radii are limited to 500 (the slope tables and lx end there). In panorama
// mode columns wrap round by modulo, so half-widths wider than the picture
// are safe.
#include <cstdint>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_gradient_localcontrast.h"
#include "engine/mp_taskpool.h"

struct Params;

// The shared slope weights: signed weight of offset d at [500 + d], and its
// magnitude.
inline float (&g_SharedSlopeWeights)[2 * MP_GRADIENT_KERNEL_RADIUS + 1] = MP_GradientKernelTable[0];
inline float (&g_SharedSlopeWeightsAbs)[2 * MP_GRADIENT_KERNEL_RADIUS + 1] = MP_GradientKernelTable[1];

// Float luminance plane worker: ((R wr + G wg + B wb) >> 14) / 65535 from the
// job's source into its floatPlane.
inline constexpr MP_TaskFunc MP_MT_CalcLuminancePlane = MP_MT_CalcLuminanceFloat;

// Edge map of the gradient kernels: the power curve (i / 65535)^e of the job
// exponent into MP_SharedFloatLUT, and the Grey16 map of the slope strength
// from the job's source, floatPlane and radius into its mask plane.
inline constexpr MP_TaskFunc MP_MT_FillEdgePowLUT = MP_MT_FillPowLUT;
inline constexpr MP_TaskFunc MP_MT_CalcGradientEdgeMap = MP_MT_CalcGradientMask16;

// MP_SharedFloatLUT[i] = powf(i x 1.5259022e-5, e) x (e x 0.5 + 1), e the
// job exponent, entries first..end-1.
void MP_MT_FillScaledPowLUT(TaskFuncParams task);

// Rows: 0 size (radius p x 50 x preview x unit multiplier, 1..500), 1 light
// exponent, 2 light position, 3 layer method and opacity, 4 geometry. -1
// when the luminance plane (scratch buffer) cannot be had.
int32_t MP_calcPixelLightTuner(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);

// Same rows as LightTuner. WaxPaint multiplies the colour by the light,
// Plastics lifts every channel to at least the light. Source and
// destination may be one buffer.
int32_t MP_calcPixelWaxPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
int32_t MP_calcPixelPlastics(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);

// Rows: 0 relief size, 1 light exponent, 2 softness, 3 reflector mix, 4
// light position, 5 reflector colour (r, g, b at [2..4]), 6 layer, 7
// geometry. -1 when the scratch plane or the grey plane cannot be had.
int32_t MP_calcPixelSoftRelief(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);

// Rows: 0 light position, 1 reflector colour (r, g, b at [2..4]), 2 layer,
// 3 geometry. Radius preview x 25 x unit multiplier.
int32_t MP_calcPixelAddReflector(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
