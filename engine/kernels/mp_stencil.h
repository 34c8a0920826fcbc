#pragma once
// Stencil matching: clone-stamp corrections over RGB48 pictures. Positions are
// fractions 0..1 of width and height, radii fractions of the smaller side.
#include <cstdint>

// Samples per ray, inner and outer ring factor and ray density by quality
// level; unknown levels keep the current settings.
void MP_SetStencilMatchPreset(int32_t level);

// Sets every byte strictly inside the circle to 1. -2 for a null mask.
int32_t MP_DrawCircleMask8(float x, float y, float radius, int32_t width, int32_t height, uint8_t* mask);

// Best source centre for stamp `index` among `count` stamps; the other stamps'
// destinations (and its own) are excluded. 0 found, -1 out of memory, -2 a
// null array (outputs untouched), -3 (outputs -1) for an index outside
// 0..count-1, a stamp whose destination or radius is not finite, a
// destination outside 0..1 or no candidate found. A destination of 1.0 is
// taken as the last column or row.
int32_t MP_StencilFindBestMatch(float scale, int32_t count, int32_t index, const float* destX, const float* destY,
                                const float* radius, uint32_t width, uint32_t height, const uint16_t* picture,
                                float* outX, float* outY);

// Blends the source circle into the target circle with a soft rim.
int32_t MP_StencilCopyCircle(float destX, float destY, float radius, float srcX, float srcY, uint32_t width,
                             int32_t height, uint16_t* target, const uint16_t* source);

// Copies every stamp whose four coordinates lie in 0..1, in array order;
// non-finite coordinates count as outside.
void MP_StencilApply(int32_t count, const float* destX, const float* destY, const float* radius, const float* srcX,
                     const float* srcY, uint32_t width, uint32_t height, uint16_t* target, const uint16_t* source);

// Replaces the destination by its blend with the edge image of the source
// (strength 0..1; at 1 the destination becomes the edge image), then
// stretches it to the full range. Source and destination may be one buffer.
// Does nothing for a null picture or when the work plane cannot be had.
void MP_StencilCalcEdgeImage(float strength, uint32_t width, int32_t height, const uint16_t* source,
                             uint16_t* destination);
