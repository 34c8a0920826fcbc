#pragma once
// Geometric remap kernels: every destination pixel takes a bilinear sample
// of the source at a computed position (black outside the picture), then
// the per-pixel finishing. The workers write the scratch buffer and dst is
// written only by the final copy, so src and dst may be the same buffer.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Band worker: entries first..end-1 of the shared float table (word 6) get
// sin(i x 2 pi / 65535).
void MP_MT_FillRotateSineLUT(TaskFuncParams task);

int32_t MP_calcPixelRotate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);
int32_t MP_calcPixelHorizon(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
int32_t MP_calcPixelTwirl(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params);
int32_t MP_calcPixelLensCorrection(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params);
int32_t MP_calcPixelChromaticMove(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params);
int32_t MP_calcPixelWaveDistort(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);

// One scatter iteration of Dissolve for the band in word 2 (of 16 fixed
// bands), each with its own generator state.
void MP_MT_DissolveScatter(TaskFuncParams task);
int32_t MP_calcPixelDissolve(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);

// Planar remaps: keystones, perspective bend, shear, stretch, a shrinking
// black frame and a cyclic shift.
int32_t MP_calcPixelTrapez(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);
int32_t MP_calcPixelPerspective(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
int32_t MP_calcPixelScissor(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
int32_t MP_calcPixelStretch(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params);
int32_t MP_calcPixelAddFrame(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
int32_t MP_calcPixelOffset(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);

// Radial displacement, glass structure and mirrors.
constexpr int32_t kGlassTextureSlot = 2;  // RGB48 relief texture of GlasStruct
// Band worker: entries first..end-1 of the table in word 6 get the Airbag
// power curve of the running call.
void MP_MT_FillAirbagLUT(TaskFuncParams task);
int32_t MP_calcPixelMagnet(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);
int32_t MP_calcPixelAirbag(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                           int32_t dstBpp, Params* params);
int32_t MP_calcPixelGlasStruct(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params);
int32_t MP_calcPixelHorMirror(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);
int32_t MP_calcPixelVerMirror(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params);

// Kaleidoscope: n - 1 passes, each taking per channel the larger of the
// pixel and the picture turned by one segment (with twist and zoom), then a
// WeighedBW contrast stretch and the finishing against the source.
// Band worker of one pass: job (word 6) source = the pass's input, its
// destination = the output, `own` the kernel values.
void MP_MT_KaleidoskopPass(TaskFuncParams task);
int32_t MP_calcPixelKaleidoskop(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params);
