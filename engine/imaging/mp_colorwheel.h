#pragma once
// Colour wheel (and its inverse), colour-temperature bar and style colour
// field: the small colour pickers of the option and development windows.
// All run on the caller's thread and draw into caller-owned ARGB32 buffers
// whose row length is given in pixels.
#include <cstdint>

// Colour of the wheel at (x, y), both 0..1: hue around the centre (red
// straight up), white at the centre, black on and beyond the rim.
void MP_ColorWheelColorAt(float x, float y, float* r, float* g, float* b);

// Position on the wheel whose colour is nearest to (r, g, b).
void MP_ColorWheelPositionOf(float r, float g, float b, float* x, float* y);

int32_t MP_RenderColorWheelImage(uint32_t* output, int32_t width, int32_t height, int32_t rowLength);
int32_t MP_RenderColorWheelLuminanceImage(uint32_t* output, int32_t width, int32_t height, int32_t rowLength,
                                          float wr, float wg, float wb);

// Returns the temperature under the marker, or -2.0 for a null output.
float MP_RenderColorTemperatureBar(uint32_t* output, int32_t width, int32_t height, int32_t rowLength,
                                   float lowestKelvin, float highestKelvin, float marker);

// Returns the colour 0xRRGGBB under the marker (0x5F5F5F when the marker lies
// outside or the output is null).
uint32_t MP_RenderStyleColorField(uint32_t* output, int32_t width, int32_t height, int32_t rowLength,
                                  float markerX, float markerY, int32_t bright);
void MP_FindStyleColorFieldPosition(int32_t width, int32_t height, uint32_t color, int32_t bright, float* x,
                                    float* y);
