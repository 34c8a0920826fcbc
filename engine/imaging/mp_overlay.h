#pragma once
// Caption overlays: a soft halo around rendered text on RGB48 pictures, and
// the shadow and brightening of a text mask on RGB24 video frames.
#include <cstdint>

// Darkens the destination around the text (halo radius 5). The text picture's
// pixel (0, 0) lies on destination pixel (clipX0, clipY0); a text pixel counts
// as text when its first sample is non-zero. Text pixels themselves are left
// for the caller's copy of the text.
void MP_MT_PaintTextShadows(uint16_t* destination, const uint16_t* text, int32_t destinationWidth,
                            int32_t textWidth, int32_t textHeight, int32_t textX0, int32_t textX1,
                            int32_t textY0, int32_t textY1, int32_t clipX0, int32_t clipX1, int32_t clipY0,
                            int32_t clipY1);

// The text mask is an RGB24 picture of the frame's size; its first byte per
// pixel is the text coverage, and a row takes part only when its column-0
// byte is 255. Columns [firstColumn, endColumn) are processed.
void MP_MT_DrawTextShadowRGB24(int32_t width, int32_t height, int32_t firstColumn, int32_t endColumn,
                               const uint8_t* mask, uint8_t* frame);
void MP_MT_DrawTextMaskRGB24(int32_t width, int32_t height, int32_t firstColumn, int32_t endColumn,
                             const uint8_t* mask, uint8_t* frame);
