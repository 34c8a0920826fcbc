#pragma once
// The selective painter's brush: a 1414 x 1414 Grey16 footprint around the
// brush point (edge-bounded rays, an edge-bounded flood fill, or drawn by the
// caller), its application to a mask (paint, erase, toward a value, smooth)
// and the paste of one Grey16 mask into another.
//
// Window pixel (c, r) is image pixel (x + c - 707, y + r - 707). Size,
// opacity, edge detection and softness are taken as 0..1 (NaN as 0).
#include <cstdint>

#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"

constexpr int32_t MP_BRUSH_WINDOW = 1414;
constexpr int32_t MP_BRUSH_CENTRE = 707;

// Shape 1: rays, 2: flood fill, anything else: the caller's footprint in the
// stamp buffer, only softened. `image` is RGB48 of width x height.
void MP_UI_CalcBrushStamp(int shape, int x, int y, int width, int height, const uint16_t* image, float size,
                          float opacity, float edgeDetection, float softness);
uint16_t* MP_UI_GetBrushStampBuffer();

// Direction 1 raises values below `target`, -1 lowers values above it; two
// passes. A null mask does nothing.
void MP_MT_ApplyBrushStamp(int x, int y, int width, int height, uint16_t* mask, uint16_t target, int direction);
void MP_UI_BrushPaintMask(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_BrushEraseMask(int x, int y, int width, int height, uint16_t* mask);
void MP_UI_BrushPaintMaskTo(int x, int y, int width, int height, uint16_t* mask, uint16_t value);
void MP_UI_BrushEraseMaskTo(int x, int y, int width, int height, uint16_t* mask, uint16_t value);
// Pulls the mask under the stamp toward its local box mean.
void MP_UI_BrushSmoothMask(int x, int y, int width, int height, uint16_t* mask);

// Mode 0 copies src into dst, 1 keeps the larger, 2 the smaller value, 3
// stores |src - dst|; other modes leave dst alone.
MP_Result MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t* src, uint16_t* dst);

// The brush edge threshold for an edge detection value (65536: no stops).
int32_t MP_BrushEdgeThreshold(float edgeDetection);

// Workers (word 1: first and end entry, row or ray; word 0: columns).
void MP_MT_CalcBrushEdgeFalloff(TaskFuncParams task);
void MP_MT_CopyBrushWindow(TaskFuncParams task);
void MP_MT_CalcBrushEdgeMap(TaskFuncParams task);
void MP_MT_CalcBrushCircleMap(TaskFuncParams task);
void MP_MT_CalcBrushRays(TaskFuncParams task);
void MP_MT_ApplyBrushStampRows(TaskFuncParams task);
void MP_MT_SmoothMaskByStamp(TaskFuncParams task);
