#pragma once
// Colour harmonics: a photo takes on the colour character of one of 30 small
// reference pictures (texture slots 950..979) through a 17 x 17 x 17 colour
// table built from the reference and refined by the colour table transform.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

constexpr int32_t MP_HARMONIC_FIRST_SLOT = 950;
constexpr int32_t MP_HARMONIC_SLOTS = 30;

// Builds the N^3 colour table of an RGB48 reference picture: each channel's
// tone curve follows the reference's quantiles (40 %) and the identity
// (60 %) under a gamma set by its median; in mode 2 hues the reference lacks
// are desaturated. 2 <= N <= 64. MP_SUCCESS; MP_INVALIDPARAMETER for bad
// arguments, MP_OUTOFMEMORY when the counters cannot be allocated (the table
// is then left as it was).
int32_t MP_calcImagetoLUT(const uint16_t* image, int32_t width, int32_t height, float* table, int32_t N,
                          int32_t mode);

// p[0][0] reference (slot 950 + trunc(29 p + 0.05)), p[1][0] strength,
// p[2][0] brightness, p[3][0] contrast, p[4][0] saturation, p[5][0] effect on
// sky, p[6][0] effect on skin, row 7 layer method and opacity, row 8
// geometry. An empty or non-RGB48 reference slot leaves the picture as it
// is (dst receives src). MP_SUCCESS, or MP_OUTOFMEMORY with dst untouched.
int32_t MP_calcPixelColorHarmonic(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);

// Effect rows: source blended with the table-mapped work picture.
void MP_MT_CalcColorHarmonicEffect(TaskFuncParams task);
