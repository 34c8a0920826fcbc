#pragma once
// Surface and relief kernels: an engine texture tiled or stretched over the
// picture that moves the point where the source is read and shades what is
// read (cloth, linen, crack, stone, paper), or that is read as a relief of
// slopes lit from a light position (metal, wave, puzzle). Each returns
// MP_SUCCESS, MP_OUTOFMEMORY (empty or wrongly formatted slot, missing
// buffer, failed rotation; dst untouched), MP_ZEROPOINTER (null picture or
// params) or MP_INVALIDPARAMETER (a picture that is the scratch buffer).
#include <cstdint>

#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_taskpool.h"

struct Params;

#define MP_SURFACE_ENTRY(name)                                                                               \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)

MP_SURFACE_ENTRY(MP_calcPixelStructureCloth);
MP_SURFACE_ENTRY(MP_calcPixelStructureLinen);
MP_SURFACE_ENTRY(MP_calcPixelStructureCrack);
MP_SURFACE_ENTRY(MP_calcPixelStructureStone);
MP_SURFACE_ENTRY(MP_calcPixelStructurePaper);
MP_SURFACE_ENTRY(MP_calcPixelStructureMetal);
MP_SURFACE_ENTRY(MP_calcPixelStructureWave);
MP_SURFACE_ENTRY(MP_calcPixelStructurePuzzle);

#undef MP_SURFACE_ENTRY

// Job record of the surface and relief workers (word 6 points at it).
struct MP_SurfaceJob : MP_TextureJob {
    const uint8_t* texture8 = nullptr;  // RGB8 slot texels
    float scale = 1.0f;
    float mix = 0.0f;
    float D = 0.0f;           // displacement length in pixels
    float ox = 0.0f, oy = 0.0f;  // tile offset in texture sizes (stone)
    float tint[3] = {1.0f, 1.0f, 1.0f};
    float lx = 0.0f, ly = 0.0f;  // light position about the centre
    float k = 0.0f;              // relief strength
    float q = 0.0f;              // puzzle shading exponent
};
extern MP_SurfaceJob MP_SurfaceJobRecord;

// Tiled mapping: the texture corner on the picture centre (moved by the
// offset), one tile min(width, height) / scale pixels wide; `half` halves s.
inline void MP_TiledMap(const MP_SurfaceJob& j, int32_t x, int32_t y, bool half, float* tx, float* ty)
{
    const float w = float(j.width), h = float(j.height);
    const float s = half ? j.scale / (2.0f * (w < h ? w : h)) : j.scale / (w < h ? w : h);
    const float fx = float(j.texW) * s, fy = float(j.texH) * s;
    *tx = float(x) * fx - (w * 0.5f * fx + j.ox * float(j.texW));
    *ty = float(y) * fy - (h * 0.5f * fy + j.oy * float(j.texH));
}

// Workers.
void MP_MT_StructureDisplaceBlend(TaskFuncParams task);
void MP_MT_StructureDisplace(TaskFuncParams task);
void MP_MT_LinenDisplace(TaskFuncParams task);
void MP_MT_StoneDisplaceBlend(TaskFuncParams task);
void MP_MT_StoneDisplace(TaskFuncParams task);
void MP_MT_PaperBlend(TaskFuncParams task);
void MP_MT_Paper(TaskFuncParams task);
void MP_MT_MetalReliefBlend(TaskFuncParams task);
void MP_MT_MetalRelief(TaskFuncParams task);
void MP_MT_WaveReliefBlend(TaskFuncParams task);
void MP_MT_WaveRelief(TaskFuncParams task);
void MP_MT_PuzzleReliefBlend(TaskFuncParams task);
void MP_MT_PuzzleRelief(TaskFuncParams task);
void MP_MT_FillPuzzleShadeTable(TaskFuncParams task);
