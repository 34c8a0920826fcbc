#pragma once
// Luminance non-local-means kernels: de-noise (HD, UHD, U2HD, iterative),
// the masked de-noise variants (detail mask, 8 x 8 block-artefact mask) and
// the luminance HD sharpen kernels. Patch similarity is measured on the
// luminance alone and the candidate's whole colour is averaged with that one
// weight, so the channels are never weighted apart.
//
// The kernels share the HD job record g_NLMJob and the tables of the
// non-local-means core: one HD kernel runs at a time.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Radius limits of the luminance workers; the patch weight grid is 11 x 11.
constexpr int32_t MP_NLM_LUM_MAX_K = 5;
constexpr int32_t MP_NLM_LUM_MAX_L = 100;
// Filter width constant of the luminance kernels (the RGB ones use 0.27).
constexpr float MP_NLM_LUM_FILTER_CONSTANT = 0.09f;
// The sharpen effect is c0 + (1 + this) x (c0 - nlm).
constexpr float MP_NLM_LUM_SHARPEN_BOOST = 0.2f;

// ---- Tasks ------------------------------------------------------------------
// Every task reads word 5 (Params) and word 6 (the job, g_NLMJob).

// Table task: entries first..end-1 (word 1) of both tables, the spline from
// row `splineRow` of the job.
void MP_MT_CalcNLMLumExpLUT(TaskFuncParams task);
// The same with the spline of row 7.
void MP_MT_CalcNLMExpLUTRow7(TaskFuncParams task);

// Conversion task: rows first..end-1 of `src` into the work image of four
// floats a pixel (R, G, B, luminance).
void MP_NLMLumSourceToFloat4(TaskFuncParams task);

// Non-local-means workers by patch radius. Word 0: column phase j (low half)
// and width (high half); word 1: rows; word 2, high half: column step T. A
// worker writes the pixels (x, y) of `dst` with x = j, j + T, ... of its rows.
// Mixed workers apply the geometry opacity and the layer method.
void MP_NLMLumWorkerK1Mixed(TaskFuncParams task);
void MP_NLMLumWorkerK2Mixed(TaskFuncParams task);
void MP_NLMLumWorkerK3Mixed(TaskFuncParams task);
void MP_NLMLumWorkerK1(TaskFuncParams task);
void MP_NLMLumWorkerK2(TaskFuncParams task);
void MP_NLMLumWorkerK3(TaskFuncParams task);
// Their sharpening twins: c0 + 1.2 x (c0 - nlm) in place of nlm.
void MP_NLMLumSharpenWorkerK1Mixed(TaskFuncParams task);
void MP_NLMLumSharpenWorkerK2Mixed(TaskFuncParams task);
void MP_NLMLumSharpenWorkerK3Mixed(TaskFuncParams task);
void MP_NLMLumSharpenWorkerK1(TaskFuncParams task);
void MP_NLMLumSharpenWorkerK2(TaskFuncParams task);
void MP_NLMLumSharpenWorkerK3(TaskFuncParams task);

// Rows first..end-1: dst = src + (result - src) x mask x gain in 14-bit fixed
// point (k = (int)(gain x 256), m = (mask x k) >> 10), clamped to 0..65535.
void MP_MaskBlend16Worker(TaskFuncParams task);

// ---- Kernels ----------------------------------------------------------------
// Common CPU kernel signature; the bytes-per-pixel arguments are RGB48 (6).
// Source and destination may be one buffer. MP_SUCCESS (also after an
// abort) or MP_OUTOFMEMORY.

int32_t MP_calcPixelDeNoiseLumHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                 int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseLumUHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseLumU2HD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelDeNoiseLumIterHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);

int32_t MP_calcPixelMaskDeNoiseLumHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelMaskDeNoiseArtifactsLumHD(int32_t width, int32_t height, uint16_t* src,
                                              uint16_t* dst, int32_t srcBpp, int32_t dstBpp,
                                              Params* params);

int32_t MP_calcPixelHDLumSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                 int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelUHDLumSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                  int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelU2HDLumSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                   int32_t srcBpp, int32_t dstBpp, Params* params);
int32_t MP_calcPixelMaskHDLumSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                     int32_t srcBpp, int32_t dstBpp, Params* params);

// ---- Driver (shared by the kernel files) -----------------------------------

// What one luminance non-local-means pass needs beyond the picture.
struct MP_NLMLumPass {
    int32_t K = 1;
    int32_t L = 1;
    float h = 1e-6f;
    int32_t splineRow = 2;
    int32_t layertype = 0;
    float layeropa = 1.0f;
    bool wideGroups = false;  // UHD and U2HD: more row groups for wide searches
    bool sharpen = false;
    MP_TaskFunc tableTask = nullptr;  // null: MP_MT_CalcNLMLumExpLUT
};

// Runs the table pass, the conversion into `work` (width x height x 16
// bytes), and the row groups of the non-local-means pass into `dst`,
// reporting kernel progress after every group. The geometry sets must be
// prepared. MP_OUTOFMEMORY when a task could not get its search buffer (the
// remaining groups are skipped), else MP_SUCCESS.
int32_t MP_NLMLumRunPass(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, float* work,
                         Params* params, const MP_NLMLumPass& pass);

// The worker of radius K (1..3) and kind; null for any other K.
MP_TaskFunc MP_NLMLumSelectWorker(int32_t K, bool mixed, bool sharpen);

// Row groups of the pass: max(1, (int)(sqrt(width x height) / (threads x 64))),
// times max(1, L / 8) with wideGroups.
int32_t MP_NLMLumGroupCount(int32_t width, int32_t height, int32_t L, bool wideGroups);
