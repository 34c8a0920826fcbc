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

// Scaled preview of the source window (x0, y0)-(x1, y1) into the destination,
// with the engine's clipping view or a gamma curve (engine gamma) when
// `gamma` is non-zero. The source height is not read.
void MP_RenderPreviewARGB32(float destinationWidth, float destinationHeight, float destinationRowLength,
                            float sourceRowLength, float sourceHeight, float x0, float y0, float x1, float y1,
                            const uint16_t* source, uint32_t* destination, int32_t gamma);

// Grey preview of a weight plane corrected through the engine's signed
// correction table.
void MP_RenderWeightMapPreviewARGB32(float destinationWidth, float destinationHeight, float destinationRowLength,
                                     float sourceRowLength, float sourceHeight, float x0, float y0, float x1,
                                     float y1, const uint16_t* weight, const int16_t* correction,
                                     uint32_t* destination);

// Gamma table entry i = trunc((i / 65535)^gamma * 65535), 65536 entries.
void MP_FillGammaTable(int32_t* table, float gamma);
