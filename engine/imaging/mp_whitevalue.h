#pragma once
// White factors, preview size and border colour.
#include <cstdint>

// White factors of a colour temperature in kelvin, each 0..1 (squared);
// null outputs are skipped.
void MP_GetWhiteValueFromTemperature(float t, float* r, float* g, float* b);
// Average colour of an RGB48 picture, each channel 0..1, from every fourth
// pixel of every fourth row. Writes 0, 0, 0 for a missing picture or one
// with no sample.
void MP_GetWhiteValueFromPicture(float w, float h, const uint16_t* image, float* r, float* g, float* b);
// The largest preview of the picture within `megapixels`; sets the engine
// preview scaling factor. `scale` may be null.
void MP_UI_CalcPreviewSize(float width, float height, float megapixels, float* previewWidth,
                           float* previewHeight, float* scale);
// Average colour of the border strips of an ARGB32 picture; null outputs
// are skipped. A picture without border samples gives black.
void MP_GetBorderAverageColor(int32_t width, int32_t height, const uint32_t* pixels, uint8_t* r, uint8_t* g,
                              uint8_t* b);
