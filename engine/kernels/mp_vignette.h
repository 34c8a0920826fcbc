#pragma once
// Vignette: the borders darkened or lightened by a power of the viewing
// angle's cosine, optionally tinted with a colour.
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

// Strength s (-1.95..1.95) and hardness k ((p[1][0] x 5 + 1)^2) of a record.
struct MP_VignetteValues {
    float s;
    float k;
};
MP_VignetteValues MP_calcVignetteValues(const Params& params);

// MP_SharedFloatLUT[i] = powf(i / 65535, 3k), k from the job record.
void MP_MT_FillVignetteFalloffLUT(TaskFuncParams task);
void MP_MT_VignetteFull(TaskFuncParams task);
void MP_MT_VignettePlain(TaskFuncParams task);

int32_t MP_calcPixelVignette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params);
