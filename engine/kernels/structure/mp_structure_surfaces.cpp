// Surface kernels: a tiled texture moves the point where the source is read
// and scales the brightness of what is read, so the picture looks pressed
// into cloth, linen, cracks, stone or paper.
#include <algorithm>
#include <cstdlib>

#include "engine/imaging/mp_polar.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_structure_surfaces.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"

MP_SurfaceJob MP_SurfaceJobRecord;

namespace {

const MP_SurfaceJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_SurfaceJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

TaskFuncParams surfaceTemplate(Params* params)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, static_cast<mp_colorunit::MP_JobContext*>(&MP_SurfaceJobRecord));
    return t;
}

MP_Color scaled(MP_Color c, float r, float g, float b) { return {c.r * r, c.g * g, c.b * b}; }

// Cloth, linen and crack: green texel t moves the read point diagonally and
// scales by t x 1.8 x mix + (1 - mix).
MP_Color displacePixel(const MP_SurfaceJob& j, int32_t x, int32_t y)
{
    float tx, ty;
    MP_TiledMap(j, x, y, false, &tx, &ty);
    const float t = MP_getPixelBilinear8GFloatWrapped(tx, ty, j.texW, j.texH, j.texture8);
    const float d = (2.0f * t - 1.0f) * j.D;
    const MP_Color c = MP_getPixelBilinearFloat(float(x) - d, float(y) + d, j.width, j.height, j.source);
    const float m = t * 1.8f * j.mix + (1.0f - j.mix);
    return scaled(c, m, m, m);
}

MP_Color stonePixel(const MP_SurfaceJob& j, int32_t x, int32_t y)
{
    float tx, ty;
    MP_TiledMap(j, x, y, true, &tx, &ty);
    const float t = MP_getPixelBilinearFloatGWrapped(tx, ty, j.texW, j.texH, j.texture);
    const float d = (2.0f * t - 1.0f) * j.D;
    const MP_Color c = MP_getPixelBilinearFloat(float(x) - d, float(y) + d, j.width, j.height, j.source);
    const float m = t * 2.5f * j.mix + (1.0f - j.mix);
    return scaled(c, m, m, m);
}

struct PaperTint {
    float k[3];
};

PaperTint paperTint(const MP_SurfaceJob& j)
{
    const float r = std::max(j.tint[0], 0.001f), g = std::max(j.tint[1], 0.001f), b = std::max(j.tint[2], 0.001f);
    const float mx = std::max(std::max(r, g), b);
    return {{r / mx + 0.5f, g / mx + 0.5f, b / mx + 0.5f}};
}

MP_Color paperPixel(const MP_SurfaceJob& j, const PaperTint& tint, int32_t x, int32_t y)
{
    float tx, ty;
    MP_TiledMap(j, x, y, false, &tx, &ty);
    const MP_Color t = MP_getPixelBilinear8FloatWrapped(tx, ty, j.texW, j.texH, j.texture8);
    const MP_Color c = MP_getPixelBilinearFloat(float(x) + (2.0f * t.r - 1.0f) * j.D,
                                                float(y) - (2.0f * t.b - 1.0f) * j.D, j.width, j.height, j.source);
    const float keep = 1.0f - j.mix;
    return scaled(c, t.g * tint.k[0] * j.mix + keep, t.g * tint.k[1] * j.mix + keep, t.g * tint.k[2] * j.mix + keep);
}

template <typename EffectFn>
void blendRows(TaskFuncParams task, int32_t geometryRow, EffectFn&& effect)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_SurfaceJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, geometryRow, x, y, s, d, [&](MP_Color) { return effect(j, x, y); });
    });
}

template <typename EffectFn>
void plainRows(TaskFuncParams task, EffectFn&& effect)
{
    const MP_SurfaceJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::StorePlain(effect(j, x, y), d);
    });
}

enum class Surface { Cloth, Linen, Crack, Stone, Paper };

struct Common {
    int32_t base, count;
    int32_t layerRow, geometryRow;
    MP_TaskFunc blend, plain;
    mp_effectframe::CopyBack copyBack;
};

Common commonOf(Surface s)
{
    using mp_effectframe::CopyBack;
    switch (s) {
    case Surface::Cloth:
        return {4, 6, 4, 5, MP_MT_StructureDisplaceBlend, MP_MT_StructureDisplace, CopyBack::Threaded};
    case Surface::Linen:
        return {46, 6, 4, 5, MP_MT_StructureDisplaceBlend, MP_MT_LinenDisplace, CopyBack::Memory};
    case Surface::Crack:
        return {11, 6, 4, 5, MP_MT_StructureDisplaceBlend, MP_MT_StructureDisplace, CopyBack::Memory};
    case Surface::Stone:
        return {200, 27, 6, 7, MP_MT_StoneDisplaceBlend, MP_MT_StoneDisplace, CopyBack::Memory};
    case Surface::Paper:
        break;
    }
    return {18, 6, 4, 5, MP_MT_PaperBlend, MP_MT_Paper, CopyBack::Memory};
}

int32_t runSurface(Surface kind, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const Params& p = *params;
    const Common c = commonOf(kind);

    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], c.base, c.count), MP_TEXEL_RGB8, &tex))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    MP_TextureBuffers buf;
    if (kind == Surface::Stone) {
        buf.texture = MP_WidenTexture(tex);
        buf.extra = static_cast<uint16_t*>(std::malloc(size_t(tex.width) * size_t(tex.height) * 6));
        if (buf.texture == nullptr || buf.extra == nullptr) return MP_OUTOFMEMORY;
    }
    if (scratch == nullptr) return MP_OUTOFMEMORY;

    MP_SurfaceJob& j = MP_SurfaceJobRecord;
    j = MP_SurfaceJob{};
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = scratch;
    j.texture8 = static_cast<const uint8_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    const float pvs = p.previewscalingfactor;
    if (kind == Surface::Stone) {
        // Wrapped turn: texels leaving one side come back on the other.
        const float a = 0.5f * p.p[4][0] + 0.5f;
        const int32_t rot = MP_MT_RotateTwirlRGB48(tex.width, tex.height, buf.texture, buf.extra, a, 0.5f, 0.0f,
                                                   0.5f, 0.5f, 1);
        if (rot == MP_ABORTED) return MP_SUCCESS;
        if (rot != MP_SUCCESS) return MP_OUTOFMEMORY;
        j.texture = buf.extra;
        j.scale = 1.0f + 3.0f * p.p[1][0];
        j.mix = p.p[2][0];
        j.D = 20.0f * p.p[3][0] * pvs;
        j.ox = p.p[5][0] - 0.5f;
        j.oy = p.p[5][1] - 0.5f;
    } else if (kind == Surface::Paper) {
        j.scale = 1.0f + 5.0f * p.p[1][0];
        j.mix = p.p[2][0];
        j.D = 30.0f * p.p[2][0] * pvs;
        for (int i = 0; i < 3; ++i) j.tint[i] = p.p[3][2 + i];
    } else {
        j.scale = 1.0f + 5.0f * p.p[1][0];
        j.mix = p.p[2][0];
        j.D = 20.0f * p.p[3][0] * pvs;
    }
    if (MP_PrepareGeometryMasks(width, height, c.geometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    mp_effectframe::ReadLayerRow(p, c.layerRow, &j.method, &j.opacity);
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? c.blend : c.plain, surfaceTemplate(params), height,
                             mp_colorunit::Progress::Mod4);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, c.copyBack);
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_StructureDisplaceBlend(TaskFuncParams task) { blendRows(task, 5, displacePixel); }
void MP_MT_StructureDisplace(TaskFuncParams task) { plainRows(task, displacePixel); }
void MP_MT_LinenDisplace(TaskFuncParams task) { plainRows(task, displacePixel); }
void MP_MT_StoneDisplaceBlend(TaskFuncParams task) { blendRows(task, 7, stonePixel); }
void MP_MT_StoneDisplace(TaskFuncParams task) { plainRows(task, stonePixel); }

void MP_MT_PaperBlend(TaskFuncParams task)
{
    const PaperTint tint = paperTint(jobOf(task));
    blendRows(task, 5, [&](const MP_SurfaceJob& j, int32_t x, int32_t y) { return paperPixel(j, tint, x, y); });
}

void MP_MT_Paper(TaskFuncParams task)
{
    const PaperTint tint = paperTint(jobOf(task));
    plainRows(task, [&](const MP_SurfaceJob& j, int32_t x, int32_t y) { return paperPixel(j, tint, x, y); });
}

int32_t MP_calcPixelStructureCloth(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return runSurface(Surface::Cloth, width, height, src, dst, params);
}

int32_t MP_calcPixelStructureLinen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return runSurface(Surface::Linen, width, height, src, dst, params);
}

int32_t MP_calcPixelStructureCrack(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return runSurface(Surface::Crack, width, height, src, dst, params);
}

int32_t MP_calcPixelStructureStone(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return runSurface(Surface::Stone, width, height, src, dst, params);
}

int32_t MP_calcPixelStructurePaper(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return runSurface(Surface::Paper, width, height, src, dst, params);
}
