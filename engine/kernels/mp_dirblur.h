#pragma once
// Directional blurs: a motion blur along a drawn line (DirBlur) and its
// inverse (DirSharpen), box blurs along one axis with the radius from the
// same line (HorBlur, VerBlur), and a rotation blur about the picture centre
// (RadialBlur). Each mixes its smear into the source by a gradation curve of
// the pixel's luminance (not RadialBlur) and adds a glow term (the blurs).
#include <cstdint>

struct Params;

// Rows: 0 glow (DirSharpen: strength), 1 line x1, y1, x2, y2 as fractions of
// the picture, 2 gradation curve over the luminance, 3 layer method and
// opacity, 4 geometry. -1 when the scratch buffer cannot be had.
int32_t MP_calcPixelDirBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
int32_t MP_calcPixelHorBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
int32_t MP_calcPixelVerBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
int32_t MP_calcPixelDirSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);

// Rows: 0 arc length, 1 arc angle (0.5 none), 2 layer method and opacity, 3
// geometry. A preview scaling factor at or below 0 (or not finite) counts
// as 1.
int32_t MP_calcPixelRadialBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
