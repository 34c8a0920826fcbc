#pragma once
// Picture overlays (double exposure, film frame, projection, vignette), dust
// particles and micro-structure detail. Each returns MP_SUCCESS,
// MP_OUTOFMEMORY (empty or wrongly formatted slot, missing buffer; dst
// untouched), MP_ZEROPOINTER or MP_INVALIDPARAMETER (a picture that is the
// scratch buffer).
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

#define MP_OVERLAY_ENTRY(name)                                                                               \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)

MP_OVERLAY_ENTRY(MP_calcPixelStructureDouble);
MP_OVERLAY_ENTRY(MP_calcPixelStructureFilmframe);
MP_OVERLAY_ENTRY(MP_calcPixelStructureProjection);
MP_OVERLAY_ENTRY(MP_calcPixelStructureVignette);
MP_OVERLAY_ENTRY(MP_calcPixelStructureDust);
MP_OVERLAY_ENTRY(MP_calcPixelAddMicroStructure);

#undef MP_OVERLAY_ENTRY

void MP_MT_DoubleExposureBlend(TaskFuncParams task);
void MP_MT_DoubleExposure(TaskFuncParams task);
void MP_MT_FilmframeBlend(TaskFuncParams task);
void MP_MT_Filmframe(TaskFuncParams task);
void MP_MT_ProjectionBlend(TaskFuncParams task);
void MP_MT_Projection(TaskFuncParams task);
void MP_MT_FillVignettePowTable(TaskFuncParams task);
void MP_MT_VignetteBlend(TaskFuncParams task);
void MP_MT_Vignette(TaskFuncParams task);
void MP_MT_StampDustParticles(TaskFuncParams task);
void MP_MT_AddMicroStructureBlend(TaskFuncParams task);
void MP_MT_AddMicroStructure(TaskFuncParams task);
