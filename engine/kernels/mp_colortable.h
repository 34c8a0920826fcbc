#pragma once
// Three-dimensional colour tables: N x N x N nodes of three floats (red,
// green, blue; 0..1), node (i0, i1, i2) at float index ((i2 N + i1) N + i0) x 3
// standing for the colour (i0, i1, i2) / (N - 1).
#include <cstdint>

#include "engine/mp_taskpool.h"

// Maps every RGB48 pixel of `image` in place through `table` by trilinear
// interpolation. mode 0 replaces the pixel by the table colour; mode > 0
// blends pixel and table colour with that layer method. With the log flag
// set the time taken is printed.
void MP_calcLUTtoImage(int32_t width, int32_t height, int32_t N, const float* table, int32_t mode,
                       uint16_t* image);

// Band workers (word 1: rows, word 6: the call's job record).
void MP_MT_CalcLUTtoImage(TaskFuncParams task);
void MP_MT_CalcLUTtoImageLayer(TaskFuncParams task);

// Computes tableOut from tableIn (both N^3 nodes, distinct): each node's own
// colour is moved toward the input entry by a0, then runs through the chain
// of adjustments a1..a48 (brightness, contrast, saturation, lightness pull,
// levels, shadow and midtone gain, balance, temperature and hue rotation
// globally, in the shadows and in the highlights, six hue ranges whose colour
// model a24 picks: nonzero HSV, 0 HSL) and is pulled back toward its own
// colour by the protections a49..a55 (highlights, midtones, shadows,
// saturated colours, skin, sky, foliage). A step whose value lies within
// 0.001 of its neutral value is skipped. With the log flag set the time
// taken is printed.
void MP_calcLUTtoLUTCalc(int32_t N, const float* tableIn, float* tableOut, float a0, float a1, float a2, float a3,
                         float a4, float a5, float a6, float a7, float a8, float a9, float a10, float a11, float a12,
                         float a13, float a14, float a15, float a16, float a17, float a18, float a19, float a20,
                         float a21, float a22, float a23, int32_t a24, float a25, float a26, float a27, float a28,
                         float a29, float a30, float a31, float a32, float a33, float a34, float a35, float a36,
                         float a37, float a38, float a39, float a40, float a41, float a42, float a43, float a44,
                         float a45, float a46, float a47, float a48, float a49, float a50, float a51, float a52,
                         float a53, float a54, float a55);

// Task over channel-2 planes [first, end) (word 1), word 6 the call's job.
void MP_MT_CalcLUTtoLUT(TaskFuncParams task);
