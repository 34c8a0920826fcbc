// Relief kernels: the texture's red and blue channels are slopes, a light
// position gives the light direction and the cosine between the two shades
// the picture. Metal and wave also move the read point along the slopes and
// lift or lower the colour by a height; wave sways with the frame time.
#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_structure_surfaces.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr float kPi = 3.1415927f;

const MP_SurfaceJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_SurfaceJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

TaskFuncParams reliefTemplate(Params* params)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, static_cast<mp_colorunit::MP_JobContext*>(&MP_SurfaceJobRecord));
    return t;
}

enum class Relief { Metal, Wave, Puzzle };

// What a task computes once: the light term and the strength roots. A
// negative strength (wave at some frame times) takes its roots of 0.
struct TaskConsts {
    float lightNorm;  // ly^2 + lx^2 + 1
    float Dk;
    float rootK;
    float rootK04;
};

TaskConsts taskConsts(const MP_SurfaceJob& j)
{
    const float k = std::max(j.k, 0.0f);
    return {j.ly * j.ly + j.lx * j.lx + 1.0f, j.D * j.k, std::sqrt(k), std::sqrt(k / 0.4f)};
}

MP_Color metalWavePixel(const MP_SurfaceJob& j, const TaskConsts& c, Relief kind, int32_t x, int32_t y)
{
    float tx, ty;
    if (kind == Relief::Metal) {
        MP_TiledMap(j, x, y, false, &tx, &ty);
    } else {
        tx = float(x) * ((1.0f / float(j.width)) * float(j.texW));
        ty = float(y) * ((1.0f / float(j.height)) * float(j.texH));
    }
    const MP_Color t = MP_getPixelBilinear8FloatWrapped(tx, ty, j.texW, j.texH, j.texture8);
    const float nx = -(16.0f * t.r - 8.0f), ny = -(16.0f * t.b - 8.0f);
    const float dot = ny * j.ly + nx * j.lx + 1.0f;
    const float L = dot > 0.0f ? dot / std::sqrt((ny * ny + nx * nx + 1.0f) * c.lightNorm) : 0.0f;
    const MP_Color s = MP_getPixelBilinearFloat(float(x) - nx * c.Dk, float(y) + ny * c.Dk, j.width, j.height,
                                                j.source);
    const float h = kind == Relief::Metal ? 2.0f * t.g - 1.0f : (s.r + s.g + s.b) * 0.33333f * 2.0f - 1.0f;
    const float g = h * c.rootK;
    const float f = h * j.k + (1.0f - j.k) + L * L * c.rootK04;
    return {((1.0f - g) * s.r + g) * f, ((1.0f - g) * s.g + g) * f, ((1.0f - g) * s.b + g) * f};
}

// Shading factor of the puzzle at (x, y) from the shading table.
float puzzleFactor(const MP_SurfaceJob& j, float lightNorm, int32_t x, int32_t y)
{
    const float tx = float(x) * (1.0f / float(j.width)) * j.scale * float(j.texW);
    const float ty = float(y) * (1.0f / float(j.height)) * j.scale * float(j.texH);
    const MP_Color t = MP_getPixelBilinear8FloatWrapped(tx, ty, j.texW, j.texH, j.texture8);
    const float nx = t.r - 0.5f, ny = t.b - 0.5f;
    const float dot = ny * j.ly + nx * j.lx + 2.0f;
    const float L = dot > 0.0f ? dot / std::sqrt((ny * ny + nx * nx + 4.0f) * lightNorm) : 0.0f;
    return MP_TexturePowLUT[MP_WrapIndex(L * 65535.0f)];
}

template <Relief kind, bool blend>
void metalWaveRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_SurfaceJob& j = jobOf(task);
    const TaskConsts c = taskConsts(j);
    const int32_t row = kind == Relief::Metal ? 6 : 5;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        if constexpr (blend)
            mp_effectframe::BlendPixel(p, j, row, x, y, s, d,
                                       [&](MP_Color) { return metalWavePixel(j, c, kind, x, y); });
        else
            mp_effectframe::StorePlain(metalWavePixel(j, c, kind, x, y), d);
    });
}

struct ReliefSetup {
    int32_t base, count, layerRow, geometryRow;
    MP_TaskFunc blend, plain;
    mp_effectframe::CopyBack copyBack;
};

int32_t runRelief(Relief kind, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    using mp_effectframe::CopyBack;
    const Params& p = *params;
    const float pvs = p.previewscalingfactor;
    ReliefSetup r{};
    MP_SurfaceJob& j = MP_SurfaceJobRecord;
    j = MP_SurfaceJob{};
    switch (kind) {
    case Relief::Metal:
        r = {25, 6, 5, 6, MP_MT_MetalReliefBlend, MP_MT_MetalRelief, CopyBack::Memory};
        j.scale = 1.0f + 1.5f * p.p[1][0];
        j.k = 0.4f * p.p[2][0];
        j.D = 16.0f * p.p[3][0] * pvs;
        j.lx = p.p[4][0] - 0.5f;
        j.ly = p.p[4][1] - 0.5f;
        break;
    case Relief::Wave: {
        r = {400, 3, 4, 5, MP_MT_WaveReliefBlend, MP_MT_WaveRelief, CopyBack::Threaded};
        const float tau = MP_UI_GetFrameTime();
        j.k = 0.4f * p.p[1][0] + std::sin(0.31f * kPi * tau) * 0.05f * 0.4f;
        j.D = 256.0f * p.p[2][0] * pvs + std::sin(0.37f * kPi * tau) * 0.05f * 256.0f * pvs;
        j.lx = p.p[3][0] - 0.5f;
        j.ly = p.p[3][1] - 0.5f;
        break;
    }
    case Relief::Puzzle:
        r = {33, 6, 4, 5, MP_MT_PuzzleReliefBlend, MP_MT_PuzzleRelief, CopyBack::Memory};
        j.scale = 1.0f + 3.0f * p.p[1][0];
        j.q = p.p[2][0];
        j.lx = p.p[3][0] - 0.5f;
        j.ly = p.p[3][1] - 0.5f;
        break;
    }

    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], r.base, r.count), MP_TEXEL_RGB8, &tex))
        return MP_OUTOFMEMORY;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, r.geometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = scratch;
    j.texture8 = static_cast<const uint8_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    mp_effectframe::ReadLayerRow(p, r.layerRow, &j.method, &j.opacity);
    if (kind == Relief::Puzzle)
        mp_colorunit::TablePass(MP_MT_FillPuzzleShadeTable, reliefTemplate(params), std::max(1, MP_UI_GetThreadCount()));
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? r.blend : r.plain, reliefTemplate(params), height, mp_colorunit::Progress::Mod4);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, r.copyBack);
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_MetalReliefBlend(TaskFuncParams task) { metalWaveRows<Relief::Metal, true>(task); }
void MP_MT_MetalRelief(TaskFuncParams task) { metalWaveRows<Relief::Metal, false>(task); }
void MP_MT_WaveReliefBlend(TaskFuncParams task) { metalWaveRows<Relief::Wave, true>(task); }
void MP_MT_WaveRelief(TaskFuncParams task) { metalWaveRows<Relief::Wave, false>(task); }

void MP_MT_FillPuzzleShadeTable(TaskFuncParams task)
{
    const MP_SurfaceJob& j = jobOf(task);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    const float e = 4.0f * j.q;
    for (int32_t i = first; i < end; ++i) MP_TexturePowLUT[i] = 1.2f * std::pow(float(i) * kUnit, e);
}

void MP_MT_PuzzleReliefBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_SurfaceJob& j = jobOf(task);
    const float lightNorm = j.ly * j.ly + j.lx * j.lx + 1.0f;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 5, x, y, s, d, [&](MP_Color c0) {
            const float f = puzzleFactor(j, lightNorm, x, y);
            return MP_Color{c0.r * f, c0.g * f, c0.b * f};
        });
    });
}

void MP_MT_PuzzleRelief(TaskFuncParams task)
{
    const MP_SurfaceJob& j = jobOf(task);
    const float lightNorm = j.ly * j.ly + j.lx * j.lx + 1.0f;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float f = puzzleFactor(j, lightNorm, x, y);
        // Factors are at least 0 (table of powers times 1.2); clamp the top.
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(std::min(65535.0f, float(s[c]) * f));
    });
}

int32_t MP_calcPixelStructureMetal(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    return runRelief(Relief::Metal, width, height, src, dst, params);
}

int32_t MP_calcPixelStructureWave(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    return runRelief(Relief::Wave, width, height, src, dst, params);
}

int32_t MP_calcPixelStructurePuzzle(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                    Params* params)
{
    return runRelief(Relief::Puzzle, width, height, src, dst, params);
}
