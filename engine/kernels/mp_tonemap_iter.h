#pragma once
// Iterative tone mapping: instead of one strong local tone mapping, a short
// chain of gentle steps (a base tone mapping and a detail or soft-contrast
// pass, optionally detail, local contrast, vibrance, gradation, light and
// shadow, balance and aura) runs N times over a working image, which is then
// blended back over the source by the operator's gradation spline, layer
// effect and geometry.
//
// The building blocks below are only called by the chain. Each takes its
// large work buffers from the caller, may run in place (source and
// destination the same picture) and returns 0, or -1 as stated.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// ---- Building blocks ------------------------------------------------------

// Base tone mapping: every pixel is pulled towards the target brightness s =
// p[1][0] x 0.999 + 0.001 by the gain T(m) of its edge-preserving local mean
// m. Rows as the local-mean operators (0 radius, 1 strength, 2 light
// compression, 5 gradation, 6 layer, 7 geometry). `luminance` is a w x h
// Grey16 plane and `presmooth` a w x h RGB48 copy, both the caller's; -1 when
// either is missing or the geometry masks cannot be made (destination
// untouched). No progress reports.
int32_t MP_calcPixelTMiterBase(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params, uint16_t* luminance, uint16_t* presmooth);

// The Retinex operators with the caller's result buffer (and pre-smoothing
// copy): -1 when one is missing, nothing allocated, no final progress report.
int32_t MP_IterTM_Retinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params, uint16_t* result);
int32_t MP_IterTM_LumRetinex(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params, uint16_t* result, uint16_t* presmooth);

// Light and shadow without the two clips: rows 2 and 3 the highlight and
// shadow curves, row 4 layer, row 5 geometry. One pass, one progress report.
// A missing buffer returns 0 and does nothing; -1 when the geometry masks
// cannot be made (destination untouched).
int32_t MP_IterTM_LightShadow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params, uint16_t* plane, uint16_t* presmooth);

// The aura kernel with the blurred copy in the caller's `blur` buffer, made
// in `passes` blur passes with the caller's `work` buffer. -1 when either
// buffer is missing (destination and Params untouched).
int32_t MP_IterTM_GaussAura(int32_t passes, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                            int32_t srcBpp, int32_t dstBpp, Params* params, uint16_t* blur, uint16_t* work);

// Local contrast with the caller's Grey16 detail mask and RGB48 de-noise
// copy; no progress of its own (the de-noise pass reports over the whole
// current span). -1 when the mask or the copy is missing or its luminance
// plane cannot be allocated.
int32_t MP_IterTM_LocalContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params, uint16_t* mask, uint16_t* presmooth,
                                uint16_t* denoised);

// Table worker of the base operator (word 1: entries): the difference
// weights, the gradation of row 5 and the gain table.
void MP_MT_IterTMBaseLUTs(TaskFuncParams task);
// T(0) = 1 - s, T(i) = (x / s)^(1/16) x s^2 / x + (1 - s) with x = i / 65535.
extern float MP_TMIterGainLUT[65536];

// ---- The chain ------------------------------------------------------------

// The iteration settings (engine values, constant while the program runs).
struct MP_IterTMSettings {
    int32_t iterations = 4;
    float smoothing = 3.0f;     // r
    float rampExponent = 1.0f;  // e
    float detail = 0.0f;
    float localContrast = 0.0f;
    float gradation = 0.0f;
    float lightShadow = 0.0f;
    float shadow = 0.0f;
    float light = 0.0f;
    float shadowBalance = 0.0f;
    float lightBalance = 0.0f;
    float aura = 0.0f;
    float vibrance = 0.0f;
};
MP_IterTMSettings MP_IterTM_LoadDefaults();

// The two kernel entries ("Iter Tonemapping Kontrast" and "Brillanz").
int32_t MP_calcPixelTMitercontrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelTMiterbrillance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                    int32_t srcBpp, int32_t dstBpp, Params* params);

// baseMode 0 runs the base operator as the base step, 1 the luminance
// Retinex, 2 the Retinex. 0 on success; -1 when a work buffer cannot be had or
// a step fails (destination untouched); -2 for a missing picture or Params.
int32_t MP_calcIterativeTonemapping(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params, int32_t brilliance, int32_t contrast,
                                    int32_t baseMode);

// Final gradation blend in place on `work`: each channel moves back towards
// the source by 1 - G(Y), Y the source luminance, G the spline of row 5.
// Nothing happens when all six y values of that spline exceed 0.999.
void MP_IterTM_ApplyGradation(int32_t width, int32_t height, const uint16_t* src, uint16_t* work,
                              Params* params);
void MP_MT_IterTMGradationLUT(TaskFuncParams task);
void MP_MT_IterTMGradationBlend(TaskFuncParams task);

// Layer-and-geometry blend of a result over its source with the geometry
// sets of row 7 (the texture kernels' blend worker).
void MP_MT_LayerGeometryBlend(TaskFuncParams task);

// ---- Test seams -------------------------------------------------------------

// Sees every step of the chain before it runs: the step's kernel name, its
// Params copy and the picture it reads. A result other than 0 fails the step
// with that result and the kernel does not run. Null removes it.
using MP_IterTMStepRecorder = int32_t (*)(const char* kernel, const Params& copy, const uint16_t* source,
                                          void* user);
void MP_IterTM_SetStepRecorder(MP_IterTMStepRecorder recorder, void* user);
// Replaces the engine's iteration settings; null restores them.
void MP_IterTM_OverrideSettings(const MP_IterTMSettings* settings);
