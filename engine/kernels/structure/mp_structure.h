#pragma once
// Texture overlay kernels: a texture of the engine's slots laid over the
// picture as tint or light. Each returns MP_SUCCESS, MP_OUTOFMEMORY (empty or
// wrongly formatted slot, missing buffer, failed rotation or blur; dst
// untouched) or MP_INVALIDPARAMETER (a picture that is the scratch buffer).
#include <cstdint>

#include "engine/mp_taskpool.h"

struct Params;

#define MP_STRUCTURE_ENTRY(name)                                                                             \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)

MP_STRUCTURE_ENTRY(MP_calcPixelStructureTone);
MP_STRUCTURE_ENTRY(MP_calcPixelStructureLight);
MP_STRUCTURE_ENTRY(MP_calcPixelStructureGlow);
MP_STRUCTURE_ENTRY(MP_calcPixelLightBorder);
MP_STRUCTURE_ENTRY(MP_calcPixelFaultExposure);
MP_STRUCTURE_ENTRY(MP_calcPixelStructureSpot);
MP_STRUCTURE_ENTRY(MP_calcPixelStructureFirework);
MP_STRUCTURE_ENTRY(MP_calcPixelLightWindow);
MP_STRUCTURE_ENTRY(MP_calcPixelStructureLaser);

#undef MP_STRUCTURE_ENTRY

// Workers of the kernels above.
void MP_MT_CalcStructureSplineLUT(TaskFuncParams task);
void MP_MT_StructureToneBlend(TaskFuncParams task);
void MP_MT_StructureTone(TaskFuncParams task);
void MP_MT_StructureLightBlend(TaskFuncParams task);
void MP_MT_StructureLight(TaskFuncParams task);
void MP_MT_FaultExposureOverlayBlend(TaskFuncParams task);
void MP_MT_FaultExposureOverlay(TaskFuncParams task);
void MP_MT_FillPowLUT16(TaskFuncParams task);
void MP_MT_StructureSpotBlend(TaskFuncParams task);
void MP_MT_StructureSpot(TaskFuncParams task);
void MP_MT_DrawTextureRectDisplaced(TaskFuncParams task);
void MP_MT_FireworkOverlayBlend(TaskFuncParams task);
void MP_MT_FireworkOverlay(TaskFuncParams task);
void MP_MT_CalcWindowLightLUTs(TaskFuncParams task);
void MP_MT_WindowLightOverlayBlend(TaskFuncParams task);
void MP_MT_WindowLightOverlay(TaskFuncParams task);
