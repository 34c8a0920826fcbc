#pragma once
// Create mask at a position: every pixel that resembles the clicked one by
// colour, luminance or local detail becomes mask weight, with a linear
// fall-off to the end of the accepted range. The comparison reads a prepared,
// blurred RGB48 copy of the photograph that the engine keeps between calls
// while size and kind stay the same (MP_CreateMaskBuffer).
#include <cstdint>

#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"

constexpr int32_t MP_CREATEMASK_BADTYPE = -99;

// Type 1 colour, 2 luminance, 3 detail; add 1 keeps the larger value, any
// other add value replaces the mask.
int32_t MP_UI_CreateMaskAtPos(int type, int add, int x, int y, int width, int height, uint16_t* mask,
                              const uint16_t* image, float tolerance);
MP_Result MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, uint16_t* mask,
                                         const uint16_t* image, float tolerance);
MP_Result MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, uint16_t* mask,
                                             const uint16_t* image, float tolerance);
MP_Result MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, uint16_t* mask,
                                          const uint16_t* image, float tolerance);

// Kind 0 copy, 1 chroma direction, 2 local detail; blurred. Null when it
// cannot be allocated (or there is no picture).
uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* image, int kind);

// Integer channel means over the (2 radius + 1)^2 box round (x, y), positions
// clamped into the picture. A null buffer gives 0; null outputs are skipped.
void MP_CalcBoxMeanRGB48(int x, int y, int width, int height, const uint16_t* buffer, int radius, int* r, int* g,
                         int* b);

// The accepted range n of a comparison type (1..3) for a tolerance.
int32_t MP_CreateMaskRange(int type, float tolerance);

// Row workers (rows in word 1).
void MP_MT_CalcCreateMaskChroma(TaskFuncParams task);
void MP_MT_CalcCreateMaskDetail(TaskFuncParams task);
void MP_MT_CreateMaskFromColor(TaskFuncParams task);
void MP_MT_AddMaskFromColor(TaskFuncParams task);
void MP_MT_CreateMaskFromLuminance(TaskFuncParams task);
void MP_MT_AddMaskFromLuminance(TaskFuncParams task);
void MP_MT_CreateMaskFromDetail(TaskFuncParams task);
void MP_MT_AddMaskFromDetail(TaskFuncParams task);
