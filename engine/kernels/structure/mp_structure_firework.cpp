// Firework: a firework texture drawn with a repeatable per-texel jitter and
// added three times, sharp and then twice more blurred.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

void MP_MT_DrawTextureRectDisplaced(TaskFuncParams task)
{
    const auto& j = *static_cast<const MP_TextureJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(task, 6));
    const float xs = (1.0f / float(j.x1 - j.x0)) * float(j.texW);
    const float ys = (1.0f / float(j.y1 - j.y0)) * float(j.texH);
    const float tw = float(j.texW - 1), th = float(j.texH - 1);
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const float ty = float(y - j.y0) * ys;
        uint16_t* row = j.light + int64_t(y) * j.width * 3;
        for (int32_t x = j.x0c; x < j.x1c; ++x) {
            const float tx = float(x - j.x0) * xs;
            if (!(tx > 0.0f && tx < tw && ty > 0.0f && ty < th)) continue;
            uint16_t dx = 0, dy = 0;
            MP_getPixelBilinear16x2(tx, ty, j.texW, j.texH, j.jitter, &dx, &dy);
            const float tx2 = tx + float(dx) * 3.051851e-5f * 10.0f - 5.0f;
            const float ty2 = ty + float(dy) * 3.051851e-5f * 10.0f - 5.0f;
            if (!(tx2 > 0.0f && tx2 < tw && ty2 > 0.0f && ty2 < th)) continue;
            uint16_t* d = row + int64_t(x) * 3;
            MP_getPixelBilinear16(tx2, ty2, j.texW, j.texH, j.texture, d, d + 1, d + 2);
        }
    }
}

int32_t MP_calcPixelStructureFirework(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                      int32_t, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, p.p[9], sizeof(savedGeometry));
    const float a = 1.0f - p.p[2][0];
    const float k = p.p[3][0] * 1.9f;
    const int32_t A = int32_t(p.p[6][0] * 1000.0f);

    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], 720, 17), MP_TEXEL_RGB8, &tex)) return MP_OUTOFMEMORY;
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    MP_TextureBuffers buf;
    buf.light = static_cast<uint16_t*>(std::calloc(bytes, 1));
    buf.texture = MP_WidenTexture(tex);
    const size_t texels = size_t(tex.width) * size_t(tex.height);
    buf.extra = static_cast<uint16_t*>(std::calloc(texels * 3, sizeof(uint16_t)));
    if (scratch == nullptr || buf.light == nullptr || buf.texture == nullptr || buf.extra == nullptr)
        return MP_OUTOFMEMORY;
    const int32_t rot = MP_RotateTexture(tex.width, tex.height, buf.texture, buf.texture, a);
    if (rot == MP_ABORTED) return MP_SUCCESS;
    if (rot != MP_SUCCESS) return MP_OUTOFMEMORY;

    MP_TextureJob& j = MP_StructureJob;
    j.width = width;
    j.height = height;
    j.exponent = k * 1.2f + 1.0f;
    MP_TextureTablePass(MP_MT_FillPowLUT, params);

    MP_SetRandomSeed(0x12345678);
    for (int32_t i = 0; i < A; ++i) {
        const int32_t r1 = MP_Rand();
        const int32_t r2 = MP_Rand();
        MP_SetRandomSeed((r1 << 15) + r2);
    }
    for (size_t t = 0; t < texels; ++t)
        for (int c = 0; c < 2; ++c) {
            const int32_t m = MP_Rand() & 0x3FFF;
            int16_t delta = int16_t((m * A) / 1000);
            if (MP_Rand() & 1) delta = int16_t(-delta);
            buf.extra[t * 3 + c] = uint16_t(delta + 16384);
        }

    j.texture = buf.texture;
    j.texW = tex.width;
    j.texH = tex.height;
    j.light = buf.light;
    j.effect = buf.light;
    j.jitter = buf.extra;
    j.hue = p.p[4][0] - 0.5f;
    j.satAdd = p.p[5][0] * 2.0f - 1.0f;
    j.strength = k;
    const float f = float(MP_imax(width, height)) * (p.p[1][0] * 0.39f + 0.01f) / float(tex.width);
    const float cx = float(width) * p.p[7][0], cy = float(height) * p.p[7][1];
    const float hx = float(tex.width) * 0.5f * f, hy = float(tex.height) * 0.5f * f;
    MP_SetTextureRect(j, int32_t(cx - hx), int32_t(cx + hx), int32_t(cy - hy), int32_t(cy + hy));
    MP_DrawTextureRectPass(MP_MT_DrawTextureRectDisplaced, params);
    MP_ReportKernelProgress(0.25f);

    int32_t method = 0;
    float opacity = 1.0f;
    mp_effectframe::ReadLayerRow(p, 8, &method, &opacity);
    int32_t band0 = std::clamp(j.y0, 0, height), band1 = std::clamp(j.y1, 0, height);
    bool blend = false;
    const TaskFuncParams tmpl = MP_TextureTemplate(params);
    for (int32_t q = 0; q < 3; ++q) {
        if (MP_RestoreGeometryRow(width, height, 9, params, savedGeometry) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
        if (q == 0) blend = mp_effectframe::UseBlendWorker(params, method, opacity);
        j.source = q == 0 ? src : scratch;
        j.destination = scratch;
        j.method = q == 0 ? method : 0;
        j.opacity = opacity;
        mp_effectframe::BandPass(blend ? MP_MT_FireworkOverlayBlend : MP_MT_FireworkOverlay, tmpl, height,
                                 mp_colorunit::Progress::Never);
        if (q == 2) break;
        // The blur grows the band of lit rows; a band of no rows has nothing to blur.
        const int32_t r = int32_t(MP_fmin(float(width), float(height)) * (q == 0 ? 0.02f : 0.06f));
        band0 = std::max(band0 - r, 0);
        band1 = std::min(band1 + r, height);
        if (band1 > band0 &&
            MP_MT_BlurRGB48BufferKernelSize(r, 3, width, band1 - band0, buf.light + int64_t(band0) * width * 3,
                                            buf.light + int64_t(band0) * width * 3, 6, 6) != MP_SUCCESS)
            return MP_OUTOFMEMORY;
        MP_ReportKernelProgress(q == 0 ? 0.5f : 0.75f);
    }
    MP_ReportKernelProgress(1.0f);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    return MP_SUCCESS;
}
