#pragma once
// Colour likelihoods of the mask kernels: how strongly a colour, given as
// hue, saturation and value in 0..1 (MP_RGBtoHSV), belongs to a class of
// picture content. The tolerance t in 0..1 widens the hue window and softens
// the result.

// Skin tones: a hue window around 0.113 (shifted by 0.03 so that reds just
// below 1 wrap into it), falling off with saturation away from 0.35 and with
// values below 0.6. Result in 0..1.
float MP_CalcSkinLikelihood(float h, float s, float v, float t);

// Sky colours: a hue window around 0.6, best near saturation 0.7 (nothing at
// full saturation) and rising with the value above 0.1.
float MP_CalcSkyLikelihood(float h, float s, float v, float t);

// Organic green: a hue window around 0.31, rising with saturation above
// 0.025 and value above 0.03.
float MP_CalcGrassLikelihood(float h, float s, float v, float t);
