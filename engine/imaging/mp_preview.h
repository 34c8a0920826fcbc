#pragma once
// Preview renderers of the main view: the letterbox rectangle of a picture
// in a widget and the pixel loupe. They run on the caller's thread, write
// into caller-owned ARGB32 buffers and allocate nothing.
#include <cstdint>

// Relative (0..1) letterbox rectangle of a picture centred in a widget,
// integer pixel arithmetic. Each output pointer may be null. Returns 1.
int32_t MP_CalcCenteredFitRect(int32_t widgetWidth, int32_t widgetHeight, int32_t pictureWidth,
                               int32_t pictureHeight, float* x0, float* y0, float* x1, float* y1);
// The same without truncation.
int32_t MP_CalcCenteredFitRectF(int32_t widgetWidth, int32_t widgetHeight, int32_t pictureWidth,
                                int32_t pictureHeight, float* x0, float* y0, float* x1, float* y1);

// Enlarged loupe: each source pixel of the cellsAcross x cellsDown patch fills
// one cell with a grid line round it (white round the centre cell).
void MP_RenderMagnifierARGB32(int32_t outputWidth, int32_t outputHeight, int32_t cellsAcross, int32_t cellsDown,
                              const uint32_t* source, uint32_t* destination);
