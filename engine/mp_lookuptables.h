#pragma once
// The global lookup tables and the settings of other parts that start-up
// (MP_UI_Init in engine/dispatch/mp_startup.h) fills and fixes. Read-only
// for the kernels once start-up has run.
#include <cstdint>

// ---- Global lookup tables, filled once by MP_UI_Init, read-only afterwards ----

// exp(-i / 65535).
extern float MP_ExpLUT[65536];
extern float (&MP_ExpTable)[65536];
// sqrt(i / 65535).
extern float MP_SqrtLUT[65536];
extern float (&MP_SqrtTable16)[65536];
// sqrt(sqrt(i / 65535)).
extern float MP_FourthRootLUT[65536];
// log2(1 + i / 65535); entry 0 holds 0.001.
extern float MP_Log2Table[65536];
// 1 / max(sqrt(i x 3 / 196607), 1e-8): inverse length of an RGB vector from
// its squared length x 65535.
constexpr int32_t MP_INVSQRT_ENTRIES = 0x30000;
extern float MP_InvSqrtLUT[MP_INVSQRT_ENTRIES];
// min(1, 2 x (i / 262143)^0.2) x 65535.
constexpr int32_t MP_EDGEPOW_ENTRIES = 0x40000;
extern float g_EdgePowLUT[MP_EDGEPOW_ENTRIES];
// Index i stands for v = i - 65536; entry = clamp(v, -32767, 32767).
extern int16_t MP_MWClampTable[131072];

// 80 x 80 RGB48 colour wheel and the 250 x 250 RGB48 start picture.
constexpr int32_t MP_COLORWHEEL_SIZE = 80;
constexpr int32_t MP_STARTPICTURE_SIZE = 250;
extern uint16_t MP_ColorWheelTable[MP_COLORWHEEL_SIZE * MP_COLORWHEEL_SIZE * 3];
extern uint16_t MP_StartPicture[MP_STARTPICTURE_SIZE * MP_STARTPICTURE_SIZE * 3];

// ---- Settings of other parts that start-up fixes (no accessors) ----

// Largest de-blur kernel radius (kernel arrays of (2 x 50 + 1)^2 entries) and
// the divisor of the shorter side that gives the de-blur sample step.
extern int32_t MP_DEBLUR_MAX_RADIUS;
extern int32_t MP_DEBLUR_STEP_DIVISOR;
// Stencil matcher: samples per ray, inner and outer ring factor, ray density.
extern int32_t MP_StencilMatchSamples;
extern float MP_StencilMatchInner;
extern float MP_StencilMatchOuter;
extern float MP_StencilMatchDensity;
// Detail refinement of the alignment's local grid search.
extern int32_t MP_AlignDetailRefine;
// Brush mode of the weight-map brushes and de-ghosting.
extern int32_t MP_WeightMapBrushMode;

// The iteration settings of the iterative tone mapping, in this order:
// iteration count, smoothing factor, ramp exponent, then the detail, local
// contrast, gradation, light-against-shadow, shadow, light, shadow balance,
// light balance, aura and vibrance strengths. Null targets are skipped.
void MP_GetIterativeTonemappingDefaults(int32_t* iterations, float* smoothing, float* rampExponent,
                                        float* detail, float* localContrast, float* gradation,
                                        float* lightShadow, float* shadow, float* light,
                                        float* shadowBalance, float* lightBalance, float* aura,
                                        float* vibrance);
