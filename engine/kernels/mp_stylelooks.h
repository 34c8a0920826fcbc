#pragma once
// Style looks and the aging look: each runs a fixed recipe of other kernels
// on a private work picture, one working copy of its record edited step by
// step, and mixes the result into dst with its own layer row and geometry.
//
// A step that fails ends the look with the step's result; dst keeps its
// contents (IndianSummer without finishing works on dst itself, so there dst
// holds what was done so far). After an abort no work picture reaches dst.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Rows: 0..2 sliders (strength, dynamics, grain), 3 colour, 4 layer, 5 geometry.
int32_t MP_calcPixelStyleButtercream(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params);
// Rows: 0..2 sliders, 3 position (x, y), 4 layer, 5 geometry.
int32_t MP_calcPixelStyleHolga(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
// Rows: 0..2 sliders, 3 layer, 4 geometry.
int32_t MP_calcPixelStyleOrton(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
// Rows: 0..2 sliders, 3 position (x, y), 4 layer, 5 geometry.
int32_t MP_calcPixelStyleLomo(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
// Rows: 0..3 sliders, 4 layer, 5 geometry.
int32_t MP_calcPixelStyleDragan(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
// Rows: 0..2 sliders, 3 colour, 4 layer, 5 geometry.
int32_t MP_calcPixelStyleLithPrint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
// Rows: 0..2 sliders, 3 layer, 4 geometry.
int32_t MP_calcPixelStyleInfrared(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
// Rows: 0..4 sliders, 5 layer, 6 geometry.
int32_t MP_calcPixelStyleHighKey(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
// Rows: 0..3 sliders, 4 layer, 5 geometry.
int32_t MP_calcPixelStyleLowKey(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
// Rows: 0..2 colour balance red, green, blue (0.5 neutral), 3 dynamics,
// 4 grain, 5 border light, 6 layer, 7 geometry.
int32_t MP_calcPixelStyleCross(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
// Rows: 0 hue-shift strength, 1 value shift, 2 saturation shift (0.5
// neutral), 3 grain, 4 bloom, 5 layer, 6 geometry. Without finishing the hue
// pass writes dst directly and no work picture is made.
int32_t MP_calcPixelStyleIndianSummer(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params);
// Rows: 0 strength, 1 grain randomness, 2 tint colour, 3 layer, 4 geometry.
int32_t MP_calcPixelAging(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params);

// Hue pass of IndianSummer: greens and yellows turn towards orange, rows of
// the style job's source into its destination.
void MP_MT_IndianSummerHueShift(TaskFuncParams task);
