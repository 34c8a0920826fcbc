#pragma once
// Grain kernels: film grain from a position hash, fractal grain from octaves
// of generator noise, analog grain from stamped grain textures. All three
// families seed the engine generators themselves, so a still picture always
// gets the same grain and a video frame gets the grain of its frame number.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

constexpr int32_t MP_GRAIN_SEED = 0x12345678;
constexpr int32_t MP_ANALOG_GRAIN_FIRST_SLOT = 900;
constexpr int32_t MP_ANALOG_GRAIN_LAST_SLOT = 917;

// Seeds the engine generator with MP_GRAIN_SEED, discards `discard` draws,
// then reseeds once per video frame number. Returns the final seed.
int32_t MP_SeedGrainGenerator(int32_t discard);

int32_t MP_calcPixelAddGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
int32_t MP_calcPixelFractalGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params);
int32_t MP_calcPixelFractalHSVGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params);
int32_t MP_calcPixelFractalHSLGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params);
int32_t MP_calcPixelAnalogGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
int32_t MP_calcPixelAnalogHSVGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelAnalogHSLGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);

// Curve of parameter row 2 (3, 4) into MP_SharedFloatLUT and, as 14-bit
// weights, MP_SharedIntLUT, entries first..end-1.
void MP_MT_CalcGrainSplineLUTRow2(TaskFuncParams task);
void MP_MT_CalcGrainSplineLUTRow3(TaskFuncParams task);
void MP_MT_CalcGrainSplineLUTRow4(TaskFuncParams task);

// Film grain: signed hash noise of amplitude A keyed by the seed, rows
// first..end-1 of the job's noise plane.
void MP_MT_CalcHashNoise16(TaskFuncParams task);
void MP_MT_AddGrainFull(TaskFuncParams task);
void MP_MT_AddGrainPlain(TaskFuncParams task);

// Hash value h (0..32767) of pixel (x, y) under seed s.
inline int32_t MP_GrainHash(int32_t x, int32_t y, int32_t s)
{
    const uint32_t ux = uint32_t(x), uy = uint32_t(y);
    const uint32_t a = 7u * uy + 236u + ux * (uy + 17u);
    const uint32_t b = 13u * uy + 246u + ux * (uy + 11u);
    const uint32_t v = a * b * 51379u - uint32_t(s) * 12727479u;
    return int32_t((v >> 16) & 0x7FFFu);
}

// Fractal grain: octave noise of band i (word 2) with generator i, the
// clamped octave sum, and the blends.
void MP_MT_FillLCGNoise16(TaskFuncParams task);
void MP_MT_AddNoisePlane16(TaskFuncParams task);
void MP_MT_FractalGrainFull(TaskFuncParams task);
void MP_MT_FractalGrainPlain(TaskFuncParams task);
void MP_MT_FractalHSVGrainFull(TaskFuncParams task);
void MP_MT_FractalHSVGrainPlain(TaskFuncParams task);
void MP_MT_FractalHSLGrainFull(TaskFuncParams task);
void MP_MT_FractalHSLGrainPlain(TaskFuncParams task);

// Analog grain: layer j (word 2, low half) of the grain plane, and the blends.
void MP_MT_RenderAnalogGrainLayer(TaskFuncParams task);
void MP_MT_AnalogGrainFull(TaskFuncParams task);
void MP_MT_AnalogGrainPlain(TaskFuncParams task);
void MP_MT_AnalogHSVGrainFull(TaskFuncParams task);
void MP_MT_AnalogHSVGrainPlain(TaskFuncParams task);
void MP_MT_AnalogHSLGrainFull(TaskFuncParams task);
void MP_MT_AnalogHSLGrainPlain(TaskFuncParams task);
