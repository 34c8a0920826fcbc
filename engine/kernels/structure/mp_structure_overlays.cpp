// Picture overlays: one texture laid once over the whole picture. Double
// mixes in a recoloured second exposure (a texture or the picture itself),
// Filmframe multiplies a frame over it, Projection magnifies the picture by
// an obscura texture and Vignette darkens or lightens through a remapped
// vignette texture.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_artisticunit.h"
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

constexpr float kUnit = 1.5259022e-5f;

struct OverlayJob : MP_TextureJob {
    const uint8_t* texels = nullptr;  // RGB8 texture the workers sample
    float mix = 0.0f;
    float con = 1.0f;
    float sat = 0.0f;
    float px = 0.5f, py = 0.5f;
    float zoom = 0.0f;   // Projection: 1 - sqrt(0.9 p + 0.1)
    float halfTurn = 0.0f;
    float sigma = 0.0f;  // Vignette strength
};
OverlayJob g_job;

const OverlayJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const OverlayJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

MP_Color sample(const uint16_t* s) { return {s[0] * kUnit, s[1] * kUnit, s[2] * kUnit}; }

// Checks shared by the entries; MP_SUCCESS means "go on".
int32_t checkPictures(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params,
                      bool* empty)
{
    *empty = false;
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) {
        *empty = true;
        return MP_SUCCESS;
    }
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    return MP_SUCCESS;
}

uint16_t* scratchFor(int32_t width, int32_t height)
{
    return static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
}

// Common tail: fills the job, picks the worker, runs one band pass into the
// scratch and copies it to dst.
int32_t runOverlay(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, uint16_t* scratch,
                   Params* params, int32_t layerRow, MP_TaskFunc blend, MP_TaskFunc plain)
{
    OverlayJob& j = g_job;
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = scratch;
    mp_effectframe::ReadLayerRow(*params, layerRow, &j.method, &j.opacity);
    const bool useBlend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(useBlend ? blend : plain, mp_effectframe::MakeTemplate(params, &j), height,
                             mp_colorunit::Progress::Mod4);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    return MP_SUCCESS;
}

// ---- Double ---------------------------------------------------------------

MP_Color secondExposure(const OverlayJob& j, int32_t x, int32_t y)
{
    const float u = (float(x) * (0.5f / float(j.width)) + (1.0f - j.px) * 0.5f) * float(j.texW);
    const float v = ((float(y) / float(j.height)) * 0.5f + (1.0f - j.py) * 0.5f) * float(j.texH);
    MP_Color o = MP_getPixelBilinear8Float(u, v, j.texW, j.texH, j.texels);
    o = MP_RecolourLight(o, 0.0f, j.sat, false);
    return {(o.r - 0.5f) * j.con + 0.5f, (o.g - 0.5f) * j.con + 0.5f, (o.b - 0.5f) * j.con + 0.5f};
}

// ---- Vignette -------------------------------------------------------------

float signedPow(float b, float e) { return b >= 0.0f ? std::pow(b, e) : -std::pow(-b, e); }

float vignetteRowY(const OverlayJob& j, int32_t y)
{
    const float by = (float(y) / float(j.height) - 0.5f) * 2.0f;
    const float vy = signedPow(by, j.exponent);
    return ((vy * 0.5f + 0.5f) * 0.75f + (1.0f - j.py) * 0.25f) * float(j.texH);
}

float vignetteTexel(const OverlayJob& j, int32_t x, float ty)
{
    const float bx = (float(x) / float(j.width) - 0.5f) * 2.0f;
    const float vx = bx >= 0.0f ? MP_TexturePowLUT[MP_WrapIndex(bx * 65535.0f)]
                                : -MP_TexturePowLUT[MP_WrapIndex(-bx * 65535.0f)];
    const float tx = ((vx * 0.5f + 0.5f) * 0.75f + (1.0f - j.px) * 0.25f) * float(j.texW);
    return float(MP_getPixelBilinear8G(tx, ty, j.texW, j.texH, j.texels)) * kUnit;
}

float vignetteFactor(float sigma, float t)
{
    return sigma >= 0.0f ? t * sigma + 1.0f - sigma : (2.0f - t) * -sigma + 1.0f + sigma;
}

}  // namespace

// ---- Workers --------------------------------------------------------------

void MP_MT_DoubleExposureBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const OverlayJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 7, x, y, s, d, [&](MP_Color S) {
            const MP_Color o = secondExposure(j, x, y);
            const float w = MP_TextureWeightLUT[MP_LuminanceIndex(p, S)];
            auto mixc = [&](float sc, float oc) {
                return std::min(1.0f, (1.0f - w) * sc + w * ((1.0f - j.mix) * sc + j.mix * oc));
            };
            return MP_Color{mixc(S.r, o.r), mixc(S.g, o.g), mixc(S.b, o.b)};
        });
    });
}

void MP_MT_DoubleExposure(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const OverlayJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color S = sample(s);
        const MP_Color o = secondExposure(j, x, y);
        const float w = MP_TextureWeightLUT[MP_LuminanceIndex(p, S)];
        auto mixc = [&](float sc, float oc) {
            const float q = std::clamp((1.0f - j.mix) * sc + j.mix * oc, 0.0f, 1.0f);
            return (1.0f - w) * sc + w * q;
        };
        mp_effectframe::StorePlain({mixc(S.r, o.r), mixc(S.g, o.g), mixc(S.b, o.b)}, d);
    });
}

void MP_MT_FilmframeBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const OverlayJob& j = jobOf(task);
    const float xs = (1.0f / float(j.width)) * float(j.texW);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 3, x, y, s, d, [&](MP_Color S) {
            const MP_Color o =
                MP_getPixelBilinear8Float(float(x) * xs, float(y) / float(j.height) * float(j.texH), j.texW, j.texH,
                                          j.texels);
            const float m = j.mix;
            return MP_Color{o.r * S.r * m + (1.0f - m) * S.r, o.g * S.g * m + (1.0f - m) * S.g,
                            o.b * S.b * m + (1.0f - m) * S.b};
        });
    });
}

void MP_MT_Filmframe(TaskFuncParams task)
{
    const OverlayJob& j = jobOf(task);
    const float xs = (1.0f / float(j.width)) * float(j.texW);
    const float m = MP_fclamp(j.mix, 0.0f, 1.0f);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color S = sample(s);
        const MP_Color o = MP_getPixelBilinear8Float(float(x) * xs, float(y) / float(j.height) * float(j.texH),
                                                     j.texW, j.texH, j.texels);
        mp_effectframe::StorePlain({o.r * S.r * m + (1.0f - m) * S.r, o.g * S.g * m + (1.0f - m) * S.g,
                                    o.b * S.b * m + (1.0f - m) * S.b},
                                   d);
    });
}

namespace {

MP_Color projectionPixel(const OverlayJob& j, int32_t x, int32_t y)
{
    const float u = float(x) * (1.0f / float(j.width)), v = float(y) / float(j.height);
    const MP_Float2 t = MP_getPixelBilinear8Float2(u * float(j.texW), v * float(j.texH), j.texW, j.texH, j.texels);
    const float k = 1.0f / (j.zoom + 1.0f + t.b);
    float u2 = (u - 0.5f) * k + 0.5f, v2 = (v - 0.5f) * k + 0.5f;
    if (j.halfTurn > 0.5f) {
        u2 = 1.0f - u2;
        v2 = 1.0f - v2;
    }
    MP_Color c{0.0f, 0.0f, 0.0f};
    if (u2 >= 0.0f && u2 < 1.0f && v2 >= 0.0f && v2 < 1.0f)
        c = MP_getPixelBilinearFloat(float(j.width) * u2, float(j.height) * v2, j.width, j.height, j.source);
    const float a = (1.0f - j.mix) * t.a;
    const float f = (1.0f - t.b) * 0.5f + 0.5f;
    return {(j.mix * c.r + a) * f, (j.mix * c.g + a) * f, (j.mix * c.b + a) * f};
}

}  // namespace

void MP_MT_ProjectionBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const OverlayJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 5, x, y, s, d, [&](MP_Color) { return projectionPixel(j, x, y); });
    });
}

void MP_MT_Projection(TaskFuncParams task)
{
    const OverlayJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::StorePlain(projectionPixel(j, x, y), d);
    });
}

void MP_MT_FillVignettePowTable(TaskFuncParams task)
{
    const OverlayJob& j = jobOf(task);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) MP_TexturePowLUT[i] = std::pow(float(i) * kUnit, j.exponent);
}

void MP_MT_VignetteBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const OverlayJob& j = jobOf(task);
    int32_t rowY = -1;
    float ty = 0.0f;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        if (y != rowY) {
            rowY = y;
            ty = vignetteRowY(j, y);
        }
        mp_effectframe::BlendPixel(p, j, 5, x, y, s, d, [&](MP_Color S) {
            const float f = vignetteFactor(j.sigma, vignetteTexel(j, x, ty));
            if (j.sigma >= 0.0f)
                return MP_Color{std::max(0.0f, f * S.r), std::max(0.0f, f * S.g), std::max(0.0f, f * S.b)};
            return MP_Color{std::min(1.0f, f * S.r), std::min(1.0f, f * S.g), std::min(1.0f, f * S.b)};
        });
    });
}

void MP_MT_Vignette(TaskFuncParams task)
{
    const OverlayJob& j = jobOf(task);
    int32_t rowY = -1;
    float ty = 0.0f;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        if (y != rowY) {
            rowY = y;
            ty = vignetteRowY(j, y);
        }
        const float f = vignetteFactor(j.sigma, vignetteTexel(j, x, ty));
        for (int c = 0; c < 3; ++c) {
            const float v = f * float(s[c]);
            d[c] = !(v > 0.0f) ? 0 : (v >= 65535.0f ? 65535 : uint16_t(int32_t(v)));
        }
    });
}

// ---- Entries --------------------------------------------------------------

int32_t MP_calcPixelStructureDouble(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                    Params* params)
{
    bool empty = false;
    const int32_t check = checkPictures(width, height, src, dst, params, &empty);
    if (check != MP_SUCCESS || empty) return check;
    Params& p = *params;
    const int32_t slot = MP_ChooseTextureSlot(p.p[0][0], 280, 11);
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(slot, MP_TEXEL_RGB8, &tex)) return MP_OUTOFMEMORY;
    MP_TextureBuffers buf;
    const size_t texels = size_t(tex.width) * size_t(tex.height) * 3;
    if (slot == 280) {
        // The picture itself as the second exposure: downsized into a buffer
        // of the slot's size, never into the shared slot.
        buf.texture = static_cast<uint16_t*>(std::malloc(texels * sizeof(uint16_t)));
        buf.extra = static_cast<uint16_t*>(std::malloc(texels));
        if (buf.texture == nullptr || buf.extra == nullptr) return MP_OUTOFMEMORY;
    }
    uint16_t* scratch = scratchFor(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    OverlayJob& j = g_job;
    j.texels = static_cast<const uint8_t*>(tex.data);
    if (slot == 280) {
        MP_ResizeRGB48(float(tex.width), float(tex.height), float(tex.width), float(width), float(height), 0.0f,
                       0.0f, float(width), float(height), src, buf.texture);
        auto* own = reinterpret_cast<uint8_t*>(buf.extra);
        for (size_t i = 0; i < texels; ++i) own[i] = uint8_t(buf.texture[i] >> 8);
        j.texels = own;
    }
    j.texW = tex.width;
    j.texH = tex.height;
    j.mix = 0.75f * p.p[1][0];
    j.con = 2.0f * p.p[2][0];
    j.sat = 2.0f * p.p[3][0] - 1.0f;
    j.px = p.p[4][0];
    j.py = p.p[4][1];
    mp_colorunit::TablePass(MP_MT_CalcSplineLUTRow5, mp_effectframe::MakeTemplate(params, &j),
                            std::max(1, MP_UI_GetThreadCount()));
    return runOverlay(width, height, src, dst, scratch, params, 6, MP_MT_DoubleExposureBlend, MP_MT_DoubleExposure);
}

int32_t MP_calcPixelStructureFilmframe(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                       int32_t, Params* params)
{
    bool empty = false;
    const int32_t check = checkPictures(width, height, src, dst, params, &empty);
    if (check != MP_SUCCESS || empty) return check;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(params->p[0][0], 300, 29), MP_TEXEL_RGB8, &tex))
        return MP_OUTOFMEMORY;
    uint16_t* scratch = scratchFor(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 3, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    OverlayJob& j = g_job;
    j.texels = static_cast<const uint8_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    j.mix = params->p[1][0];
    return runOverlay(width, height, src, dst, scratch, params, 2, MP_MT_FilmframeBlend, MP_MT_Filmframe);
}

int32_t MP_calcPixelStructureProjection(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                        int32_t, Params* params)
{
    bool empty = false;
    const int32_t check = checkPictures(width, height, src, dst, params, &empty);
    if (check != MP_SUCCESS || empty) return check;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(params->p[0][0], 340, 5), MP_TEXEL_RGB8, &tex))
        return MP_OUTOFMEMORY;
    uint16_t* scratch = scratchFor(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const Params& p = *params;
    OverlayJob& j = g_job;
    j.texels = static_cast<const uint8_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    j.mix = 0.8f * p.p[1][0] + 0.1f;
    j.zoom = 1.0f - std::sqrt(0.9f * p.p[2][0] + 0.1f);
    j.halfTurn = p.p[3][0];
    return runOverlay(width, height, src, dst, scratch, params, 4, MP_MT_ProjectionBlend, MP_MT_Projection);
}

int32_t MP_calcPixelStructureVignette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                      int32_t, Params* params)
{
    bool empty = false;
    const int32_t check = checkPictures(width, height, src, dst, params, &empty);
    if (check != MP_SUCCESS || empty) return check;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(params->p[0][0], 240, 20), MP_TEXEL_RGB8, &tex))
        return MP_OUTOFMEMORY;
    uint16_t* scratch = scratchFor(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const Params& p = *params;
    OverlayJob& j = g_job;
    j.texels = static_cast<const uint8_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    j.sigma = 4.0f * p.p[1][0] - 2.0f;
    j.exponent = p.p[2][0] + 1.0f;
    j.px = p.p[3][0];
    j.py = p.p[3][1];
    mp_colorunit::TablePass(MP_MT_FillVignettePowTable, mp_effectframe::MakeTemplate(params, &j),
                            std::max(1, MP_UI_GetThreadCount()));
    return runOverlay(width, height, src, dst, scratch, params, 4, MP_MT_VignetteBlend, MP_MT_Vignette);
}
