// Dust: up to 128 particles, each a cell of a 4 x 4 dust atlas, stamped at
// repeatable pseudo-random positions as dark or light specks. The pattern
// depends only on the sliders and the picture size.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_structure_overlays.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kCells = 16;
constexpr int32_t kCell = 128;
constexpr int32_t kSpeck = 65000;  // green samples below this belong to a speck

struct DustJob : MP_TextureJob {
    int32_t count = 0;  // particles
    int32_t edge = 0;   // particle edge d in pixels
    int32_t xs[256] = {};
    int32_t ys[256] = {};
    int32_t rowFlags[kCells][kCell] = {};
};
DustJob g_job;

// Float to int with out-of-range values held inside (NaN gives 0).
int32_t toInt(float v, float lo, float hi)
{
    if (!(v >= lo)) return int32_t(lo);
    if (v > hi) return int32_t(hi);
    return int32_t(v);
}

int32_t texelGreen(const DustJob& j, int32_t x, int32_t y)
{
    x = std::min(x, j.texW - 1);
    y = std::min(y, j.texH - 1);
    return j.texture[(int64_t(y) * j.texW + x) * 3 + 1];
}

void fillRowFlags(DustJob& j)
{
    bool rowHas[kCells][kCell];
    for (int32_t k = 0; k < kCells; ++k)
        for (int32_t r = 0; r < kCell; ++r) {
            bool any = false;
            const int32_t ty = (k / 4) * kCell + r, tx = (k % 4) * kCell;
            for (int32_t c = 0; c < kCell && !any; ++c) any = texelGreen(j, tx + c, ty) < kSpeck;
            rowHas[k][r] = any;
        }
    for (int32_t k = 0; k < kCells; ++k)
        for (int32_t r = 0; r < kCell; ++r)
            j.rowFlags[k][r] = (rowHas[k][r] || (r < kCell - 1 && rowHas[k][r + 1])) ? 1 : 0;
}

}  // namespace

void MP_MT_StampDustParticles(TaskFuncParams task)
{
    const DustJob& j = *static_cast<const DustJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(task, 6));
    const int32_t first = MP_FirstRow(task), end = MP_EndRow(task);
    const int32_t d = j.edge;
    if (d < 1) return;
    const int32_t h = d >> 1;
    const float s = 128.0f / float(d);
    const float strength = j.strength;
    for (int32_t i = 0; i < j.count; ++i) {
        const int32_t k = i & 15;
        for (int32_t r = 0; r < d; ++r) {
            const int32_t y = j.ys[i] - h + r;
            if (y < first || y >= end) continue;
            if (j.rowFlags[k][std::min(int32_t(float(r) * s), kCell - 1)] == 0) continue;
            uint16_t* row = j.destination + int64_t(y) * j.width * 3;
            const float ty = float(r) / float(d) * 128.0f + float((k / 4) * kCell);
            for (int32_t c = 0; c < d; ++c) {
                const int32_t x = j.xs[i] - h + c;
                if (x < 0 || x >= j.width) continue;
                const int32_t g = MP_getPixelBilinear16G(float(c) * s + float((k % 4) * kCell), ty, j.texW, j.texH,
                                                         j.texture);
                if (g >= kSpeck) continue;
                uint16_t* px = row + int64_t(x) * 3;
                for (int ch = 0; ch < 3; ++ch) {
                    const int32_t v = px[ch];
                    int32_t out;
                    if (strength < 0.0f) {
                        const int32_t a = int32_t(-strength * 1024.0f);
                        const int32_t e = kSpeck - g;
                        out = std::min((((v + e) * a) >> 10) + (((1024 - a) * v) >> 10), 65535);
                    } else {
                        const int32_t a = int32_t(strength * 1024.0f);
                        const int32_t f = ((g * a) >> 16) - a + 1024;
                        out = (v * f) >> 10;
                    }
                    px[ch] = uint16_t(std::clamp(out, 0, 65535));
                }
            }
        }
    }
}

int32_t MP_calcPixelStructureDust(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], 61, 6), MP_TEXEL_RGB16, &tex)) return MP_OUTOFMEMORY;
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    auto* stamp = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    if (stamp == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    DustJob& j = g_job;
    j.width = width;
    j.height = height;
    j.texture = static_cast<const uint16_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    // The position arrays hold 256; the amount slider gives 1..128.
    j.count = std::clamp(toInt(p.p[1][0] * 127.0f + 1.0f, 1.0f, 128.0f), 1, 128);
    const float size = float(MP_imax(width, height)) * p.p[2][0] / 640.0f;
    j.edge = toInt(size * 128.0f, 0.0f, 65535.0f);
    j.strength = p.p[3][0] * 2.0f - 1.0f;
    const int32_t reseeds = toInt(p.p[4][0] * 1000.0f, 0.0f, 1000000.0f);
    mp_effectframe::ReadLayerRow(p, 6, &j.method, &j.opacity);
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);

    std::memcpy(stamp, src, bytes);
    MP_SetRandomSeed(0x12345678);
    for (int32_t i = 0; i < reseeds; ++i) {
        const int32_t a = MP_Rand(), b = MP_Rand();
        MP_SetRandomSeed(((a & 0x7FFF) << 16) + (b & 0x7FFF));
    }
    fillRowFlags(j);
    for (int32_t i = 0; i < j.count; ++i) {
        int32_t x = toInt(float(MP_Rand() & 0x7FFF) / 32767.0f * float(width) + float(width) * p.p[5][0], -1.0e9f,
                          1.0e9f);
        if (x >= width) x -= width;
        int32_t y = toInt(float(MP_Rand() & 0x7FFF) / 32767.0f * float(height) + float(height) * p.p[5][1],
                          -1.0e9f, 1.0e9f);
        if (y >= height) y -= height;
        j.xs[i] = x;
        j.ys[i] = y;
    }

    // The specks go into the stamp copy; dst is written only at the end.
    j.source = src;
    j.destination = stamp;
    const TaskFuncParams t = mp_effectframe::MakeTemplate(params, &j);
    mp_effectframe::BandPass(MP_MT_StampDustParticles, t, height, mp_colorunit::Progress::Never);
    if (!blend) {
        mp_effectframe::CopyScratch(stamp, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
        return MP_SUCCESS;
    }
    // Each task reads its rows of src before it writes them, so src may be dst.
    j.effect = stamp;
    j.destination = dst;
    mp_effectframe::BandPass(MP_MT_BlendStructureEffect, t, height, mp_colorunit::Progress::Never);
    return MP_SUCCESS;
}
