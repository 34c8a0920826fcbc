#pragma once
// Which vector paths the engine's hot loops take. The build targets plain
// x86-64 (SSE2); loops with an AVX2 variant pick it at run time when the
// processor has it. Both variants give the same results bit for bit.

// True when the AVX2 variants run: the processor has AVX2, the environment
// variable BRIVEX_NO_AVX2 was not set at the first call, and no caller turned
// them off.
bool MP_UseAVX2();

// Turns the AVX2 variants off (false) or back on where the processor has them
// (true); for comparing both paths on the same input.
void MP_SetUseAVX2(bool on);

// Whether the processor has AVX2, whatever the setting.
bool MP_CPUHasAVX2();

// MP_TARGET_AVX2 marks a function compiled for AVX2 (without FMA, so that
// products and sums round as in the plain code); call it only when
// MP_UseAVX2() is true.
#if defined(__x86_64__) && defined(__GNUC__)
#define MP_AVX2_PATHS 1
#define MP_TARGET_AVX2 __attribute__((target("avx2")))
#endif
