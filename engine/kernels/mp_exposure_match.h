#pragma once
// Brightness matching of one exposure: a gamma-like curve or a gain searched
// on a small copy of the exposure's preview until the copy's average
// luminance comes as close as possible to a target, then applied to the full
// and the preview picture (RGB48, rows packed, both changed in place).
#include <cstdint>

struct Params;

// w x h full picture, w2 x h2 preview; current and target are average
// luminances 0..1. 0, or -1 when a buffer could not be allocated (or a
// picture is missing); nothing changes then.
int32_t MP_MatchLuminanceByGamma(int32_t w, int32_t h, int32_t w2, int32_t h2, float current, float target,
                                 uint16_t* full, void* unused0, uint16_t* preview, void* unused1);
int32_t MP_MatchLuminanceByExposure(int32_t w, int32_t h, int32_t w2, int32_t h2, float current, float target,
                                    uint16_t* full, void* unused0, uint16_t* preview, void* unused1);

// Curve with the exponent (1.5 - p[1][0])^1.3 / (1.5 - p[0][0])^1.3 on every
// sample; source and destination may be the same. -1 when the table could
// not be allocated (picture unchanged), else 0.
int32_t MP_ApplyGammaCurveRGB48(int32_t w, int32_t h, const uint16_t* source, uint16_t* destination,
                                int32_t srcBpp, int32_t dstBpp, const Params* params);
// Gain 1 + 10|k| (k >= 0) or 1 / (1 + 10|k|), k = (p[1][0] - 0.5) * 2, clipped
// at 65535. Returns 0.
int32_t MP_ApplyExposureGainRGB48(int32_t w, int32_t h, const uint16_t* source, uint16_t* destination,
                                  int32_t srcBpp, int32_t dstBpp, const Params* params);
// Average luminance 0..1 the picture would have after that gain.
float MP_GetAverageLuminanceWithGain(int32_t w, int32_t h, const uint16_t* picture, const Params* params);
