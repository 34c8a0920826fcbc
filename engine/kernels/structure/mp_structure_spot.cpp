// Spot light: a spot texture in a chosen colour, turned on a fixed canvas and
// placed as a square at a chosen point, added to the picture in one pass.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr int32_t kCanvas = 1174;
constexpr int32_t kCanvasFit = 1099;  // the texture ends on canvas row and column 1098

const MP_TextureJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_TextureJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

int32_t* spotTable() { return reinterpret_cast<int32_t*>(MP_LUT_U32); }

}  // namespace

void MP_MT_FillPowLUT16(TaskFuncParams task)
{
    const MP_TextureJob& j = jobOf(task);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) spotTable()[i] = int32_t(std::pow(float(i) * kUnit, j.exponent) * 65535.0f);
}

void MP_MT_StructureSpotBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * j.width + x) * 3;
        mp_effectframe::BlendPixel(p, j, 8, x, y, s, d, [&](MP_Color c0) {
            const float k = j.strength;
            return MP_Color{std::min(1.0f, c0.r + e[0] * kUnit * j.colour[0] * k),
                            std::min(1.0f, c0.g + e[1] * kUnit * j.colour[1] * k),
                            std::min(1.0f, c0.b + e[2] * kUnit * j.colour[2] * k)};
        });
    });
}

void MP_MT_StructureSpot(TaskFuncParams task)
{
    const MP_TextureJob& j = jobOf(task);
    const int64_t s = int64_t(j.strength * 32767.0f);
    int64_t q[3];
    for (int c = 0; c < 3; ++c) q[c] = int64_t(j.colour[c] * 32767.0f);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * j.width + x) * 3;
        // 64 bits and a clamp: colour factors outside 0..1 cannot wrap.
        for (int c = 0; c < 3; ++c)
            d[c] = uint16_t(std::clamp<int64_t>(src[c] + ((((e[c] * q[c]) >> 15) * s) >> 15), 0, 65535));
    });
}

int32_t MP_calcPixelStructureSpot(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const float h = float(MP_imax(width, height)) * (p.p[1][0] * 2.99f + 0.01f) / float(kCanvas) * 587.0f;
    const float a = 1.0f - ((1.0f - p.p[2][0]) + 0.125f);
    const float k = std::pow(p.p[3][0], 0.8f);
    const float gamma = std::pow(p.p[4][0], 0.75f) * 3.0f + 1.0f;

    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], 740, 23), MP_TEXEL_RGB8, &tex)) return MP_OUTOFMEMORY;
    // A larger texture would begin before the canvas.
    if (tex.width > kCanvasFit || tex.height > kCanvasFit) return MP_OUTOFMEMORY;
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    MP_TextureBuffers buf;
    buf.light = static_cast<uint16_t*>(std::calloc(bytes, 1));
    buf.texture = static_cast<uint16_t*>(std::calloc(size_t(kCanvas) * kCanvas * 3, sizeof(uint16_t)));
    if (scratch == nullptr || buf.light == nullptr || buf.texture == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 8, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_TextureJob& j = MP_StructureJob;
    j.width = width;
    j.height = height;
    j.exponent = gamma;
    MP_TextureTablePass(MP_MT_FillPowLUT16, params);
    const auto* in = static_cast<const uint8_t*>(tex.data);
    for (int32_t y = 0; y < tex.height; ++y) {
        uint16_t* row = buf.texture + (int64_t(kCanvasFit - tex.height + y) * kCanvas + (kCanvasFit - tex.width)) * 3;
        const uint8_t* t = in + int64_t(y) * tex.width * 3;
        for (int32_t i = 0; i < tex.width * 3; ++i) row[i] = uint16_t(spotTable()[t[i] * 256]);
    }
    const int32_t rot = MP_RotateTexture(kCanvas, kCanvas, buf.texture, buf.texture, a);
    if (rot == MP_ABORTED) return MP_SUCCESS;
    if (rot != MP_SUCCESS) return MP_OUTOFMEMORY;

    j.texture = buf.texture;
    j.texW = j.texH = kCanvas;
    j.light = buf.light;
    const float cx = float(width) * p.p[5][0], cy = float(height) * p.p[5][1];
    MP_SetTextureRect(j, int32_t(cx - h), int32_t(cx + h), int32_t(cy - h), int32_t(cy + h));
    MP_DrawTextureRectPass(MP_MT_DrawTextureRect, params);
    MP_ReportKernelProgress(0.4f);

    j.source = src;
    j.destination = scratch;
    j.effect = buf.light;
    j.strength = k;
    for (int c = 0; c < 3; ++c) j.colour[c] = p.p[6][2 + c];
    mp_effectframe::ReadLayerRow(p, 7, &j.method, &j.opacity);
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? MP_MT_StructureSpotBlend : MP_MT_StructureSpot, MP_TextureTemplate(params), height,
                             mp_colorunit::Progress::Never);
    MP_ReportKernelProgress(0.9f);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}

