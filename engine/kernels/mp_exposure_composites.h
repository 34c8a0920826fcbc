#pragma once
// Exposure looks that chain other kernels on a private work picture and then
// finish it against the source with their own layer row and geometry: fog
// reduction, flat-area luminance, the automatic RGB transformation,
// highlight/shadow correction, tone calibration, the polarising-filter and
// pastel looks; and the white balance from a picked colour.
//
// Each step runs on a private copy of the caller's record. A step that fails
// ends the call with its result: no further step, no finishing, dst keeps
// its contents. After an abort dst keeps its contents as well.
#include <cstdint>

struct Params;

// Row 0 "Stärke" x, row 1 layer, row 2 geometry: WeighedBW at spread x / 4
// mixed in by sqrt(x), LightShadow darkening the highlights, LocalContrast
// on the mid-tones (from x = 0.001 on).
int32_t MP_calcPixelReduceFog(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
// Row 0 strength s, 1 smoothing, 2 tone, 3 reference colour, 4 layer,
// 5 geometry: a muted copy (ColorIntensity, SoftDetail, a power curve) where
// the picture is flat and its grey lies near the reference luminance. s = 0
// returns the source exactly.
int32_t MP_calcPixelFlattenLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
// Row 0 target median "Helligkeit", row 1 "Iterationen" (5..11 steps),
// row 2 layer, row 3 geometry: per-channel levels from the histograms and a
// gamma bisection, each step one RGBTransform of the source.
int32_t MP_calcPixelAutoRGBTransform(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
// Row 0 the picked colour (p[0][2..4]), row 1 layer, row 2 geometry: every
// channel scaled by (mean + 1 - c)^2. MP_OUTOFMEMORY only when the masks
// cannot be made.
int32_t MP_calcPixelWhitebalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
// Rows 0..3 highlight level and red/green/blue balance, 4..7 the same for the
// shadows (0.5 neutral), 8 layer, 9 geometry: channel and luminance curves
// placed around the median luminance.
int32_t MP_calcPixelBWcorrection(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
// Rows 0..3 red, green, blue and luminance strengths (0.5 neutral), 4 spread
// of the outer points, 5 draw the curves (>= 0.5), 6 reference colour, 7
// layer, 8 geometry.
int32_t MP_calcPixelToneCalibrate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
// Row 0 strength, 1 highlights and darkening, 2 colour light and shadow,
// 3 layer, 4 geometry; ends with an automatic black and white point.
int32_t MP_calcPixelPolfilter(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
// Row 0 amount, 1 contrast, 2 smoothing, 3 layer, 4 geometry: a brightening,
// desaturating HSV step, then SoftContrast.
int32_t MP_calcPixelPastell(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);

// The six points (x1, y1 .. x6, y6) of a ToneCalibrate curve for pivot c,
// strength a (-1..1) and outer factor f.
void MP_ToneCalibrateCurve(float c, float a, float f, float out[12]);
