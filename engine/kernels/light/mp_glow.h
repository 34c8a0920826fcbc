#pragma once
// Glow streak kernels: Kirlian glow, the two streamline smears, fire and
// smoke. They share the gradient picture of the luminance (red = horizontal
// slope, green = relative contrast, blue = vertical slope, each around
// 32767), its distance weight tables and one job record. Each entry returns
// MP_SUCCESS, MP_OUTOFMEMORY when a buffer, the geometry masks or the nested
// kernel's buffers cannot be had (dst untouched), or MP_INVALIDPARAMETER
// for a picture that is the engine scratch buffer. src is never written.
#include <cstdint>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_taskpool.h"

struct Params;

#define MP_GLOW_ENTRY(name)                                                                                  \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)

MP_GLOW_ENTRY(MP_calcPixelKirlian);
MP_GLOW_ENTRY(MP_calcPixelSoftKirlian);
MP_GLOW_ENTRY(MP_calcPixelFluidKirlian);
MP_GLOW_ENTRY(MP_calcPixelFire);
MP_GLOW_ENTRY(MP_calcPixelSmoke);

#undef MP_GLOW_ENTRY

// Largest gradient radius: the extent of the weight tables and of lx.
constexpr int32_t MP_GLOW_MAX_RADIUS = 500;

// Distance weight tables, entry k at 500 + k: row 0 signed sign(k) R / (|k|
// + 1), row 1 its magnitude (0 at k = 0). Rewritten by every glow kernel.
extern float MP_GlowGradientWeights[2][2 * MP_GLOW_MAX_RADIUS + 1];
void MP_FillGlowGradientWeights(int32_t radius);

// Gradient radius max(1, trunc(previewscalingfactor x 25 x
// unit_kernel_multiplier)), held to MP_GLOW_MAX_RADIUS.
int32_t MP_GlowRadius(const Params& params);

// The common slider decoding: blur size, decay and start weight.
int32_t MP_GlowBlurSize(const Params& params, float slider);
float MP_GlowDecay(const Params& params, float slider);
float MP_GlowStartWeight(const Params& params, float slider);
// Steps before w0 x d^M falls below 0.0001, at most `limit` (0 for w0 below
// 0.0001).
int32_t MP_GlowMaxSteps(float w0, float d, int32_t limit);

struct MP_GlowJob : mp_colorunit::MP_JobContext {
    int32_t R = 1;
    float glow[3] = {1.0f, 1.0f, 1.0f};  // glow or smoke colour
    float d = 0.99f;                     // decay
    float w0 = 0.001f;                   // start weight
    float k = 0.0f;                      // gradient coupling
    float o = 1.0f;                      // "Original" / glow factor
    float b = 0.0f;                      // basis or sideways drift
    float u = 0.0f;                      // unrest
    float Z = 1.0f;                      // picture scale
    float f = 1.0f;                      // fire: glow factor of the blend
    float a = 0.0f;                      // smoke: gradient force
    int32_t L = 1;                       // trace length
    uint16_t* gradient = nullptr;        // gradient picture (transposed where the kernel says)
    const int16_t* noise = nullptr;      // two values per pixel
    const uint16_t* smoothed = nullptr;  // Kirlian: the smoothed picture
    const uint16_t* trSource = nullptr;  // fluid: transposed source
    float* light = nullptr;              // glow, trace or density buffer
    const float* wave = nullptr;         // smoke: four floats per pixel, transposed
};

extern MP_GlowJob MP_GlowKernelJob;

// Word 5 = params, word 6 = the glow job record.
TaskFuncParams MP_GlowTemplate(Params* params);

// The glow kernels' work buffers, for the allocation test hook.
enum class MP_GlowBuffer {
    None,
    Smoothed,    // Kirlian's smoothed or Fire's and Smoke's contrast-reduced copy
    Luminance,   // float luminance plane (scratch)
    Gradient,    // gradient picture
    Light,       // glow, trace or density buffer
    Transposed,  // transposed source or gradient picture
    Noise,       // Kirlian's noise plane (scratch)
    Wave,        // Smoke's wave field (scratch)
    WaveTable,   // Smoke's wave table (no failure: the field is computed directly)
};

// Test hook: while set, that buffer of the glow kernels counts as
// unavailable.
void MP_SetGlowAllocFailure(MP_GlowBuffer which);

// Workers.
void MP_MT_GlowGradient(TaskFuncParams task);
void MP_MT_KirlianStreaks(TaskFuncParams task);
void MP_MT_KirlianBlend(TaskFuncParams task);
void MP_MT_Kirlian(TaskFuncParams task);
void MP_MT_TraceStreamline(TaskFuncParams task);
void MP_MT_SoftKirlianBlend(TaskFuncParams task);
void MP_MT_TraceRisingStreamline(TaskFuncParams task);
void MP_MT_FluidKirlianBlend(TaskFuncParams task);
// Picture rows of the task: source (width x height) into destination in
// transposed order (pixel (x, y) at x x height + y), and back.
void MP_MT_TransposeRGB48(TaskFuncParams task);
void MP_MT_UntransposeRGB48(TaskFuncParams task);
void MP_MT_FireStreaks(TaskFuncParams task);
void MP_MT_FireBlend(TaskFuncParams task);
void MP_MT_SmokeStreaks(TaskFuncParams task);
void MP_MT_SmokeBlend(TaskFuncParams task);
