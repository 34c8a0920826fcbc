#include "engine/kernels/structure/mp_textureframe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_polar.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_samplers.h"
#include "engine/mp_values.h"

const MP_TextureSlotSet MP_TextureSlotMap[] = {
    {"MP_calcPixelMoon", "nat_moon", 1, 0, MP_TEXEL_RGB8, 1000, 1000},
    {"MP_calcPixelStructureCloth", "2d_Fabric", 4, 6, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelStructureCrack", "2d_crack", 11, 6, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelStructurePaper", "2d_paper", 18, 6, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelStructureMetal", "2d_metal", 25, 6, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelSnow", "nat_snow", 32, 0, MP_TEXEL_RGB16, 576, 640},
    {"MP_calcPixelStructurePuzzle", "2d_puzzle", 33, 6, MP_TEXEL_RGB8, 1024, 768},
    {"MP_calcPixelStructureLinen", "2d_linen", 46, 6, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelStructureDust", "an_Staub", 61, 6, MP_TEXEL_RGB16, 512, 512},
    {"MP_calcPixelStructureLight", "an_light", 110, 29, MP_TEXEL_RGB16, 512, 512},
    {"MP_calcPixelStructureTone", "an_tone", 140, 31, MP_TEXEL_RGB16, 128, 128},
    {"MP_calcPixelStructureStone", "an_stone", 200, 27, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelStructureVignette", "an_vignette", 240, 20, MP_TEXEL_RGB8, 320, 320},
    {"MP_calcPixelStructureDouble", "an_double", 280, 11, MP_TEXEL_RGB8, 768, 768},
    {"MP_calcPixelStructureFilmframe", "an_frame", 300, 29, MP_TEXEL_RGB8, 1024, 1024},
    {"MP_calcPixelStructureProjection", "an_obscura", 340, 5, MP_TEXEL_RGB8, 1024, 1024},
    {"MP_calcPixelStructureWave", "2d_wave", 400, 3, MP_TEXEL_RGB8, 1024, 1024},
    {"MP_calcPixelPaintbrush", "2d_pbrush", 440, 31, MP_TEXEL_RGB16, 64, 64},
    {"MP_calcPixelChalkPaint", "2d_chalk", 510, 3, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelTiltFog", "nat_fog", 520, 7, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelStructureGlow", "li_glow", 600, 23, MP_TEXEL_RGB8, 1000, 1000},
    {"MP_calcPixelLightBorder", "li_border", 630, 23, MP_TEXEL_RGB8, 1000, 1000},
    {"MP_calcPixelFaultExposure", "li_lierr", 680, 9, MP_TEXEL_RGB8, 1024, 1024},
    {"MP_calcPixelStructureFirework", "li_firework", 720, 17, MP_TEXEL_RGB8, 512, 512},
    {"MP_calcPixelStructureSpot", "li_spot", 740, 23, MP_TEXEL_RGB8, 600, 600},
    {"MP_calcPixelAquaPaintbrush", "2d_Aquarell", 770, 15, MP_TEXEL_RGB16, 128, 128},
    {"MP_calcPixelLightWindow", "li_window", 790, 9, MP_TEXEL_RGB8, 1000, 1000},
    {"MP_calcPixelStructureLaser", "li_laser", 930, 11, MP_TEXEL_RGB8, 1000, 1000},
};
const int32_t MP_TextureSlotMapSize = int32_t(std::size(MP_TextureSlotMap));

MP_TextureJob MP_StructureJob;

namespace {

constexpr float kUnit = 1.5259022e-5f;

MP_TextureJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<MP_TextureJob*>(MP_GetPtr<mp_colorunit::MP_JobContext>(t, 6));
}

void tableRange(const TaskFuncParams& t, int32_t* first, int32_t* end)
{
    *first = std::max(0, MP_FirstRow(t));
    *end = std::min(MP_EndRow(t), MP_LUT_SIZE);
}

void splineRange(const Params& p, int32_t row, int32_t first, int32_t end)
{
    const float* r = p.p[row];
    MP_calcSplineLUT(first, end, MP_TextureWeightLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5],
                     r[7], r[9], r[11]);
}

MP_Color sample(const uint16_t* s) { return {s[0] * kUnit, s[1] * kUnit, s[2] * kUnit}; }

// Light overlay of one pixel: recolour, scale, weight, add. The firework
// pair weighs every pixel 1.
template <bool Weighted = true>
MP_Color lightOverlay(const Params& p, const MP_TextureJob& j, const uint16_t* s, const uint16_t* e)
{
    const MP_Color S = sample(s);
    MP_Color L = sample(e);
    if (L.r > 0.0f || L.g > 0.0f || L.b > 0.0f) L = MP_RecolourLight(L, j.hue, j.satAdd, true);
    const float k = j.strength;
    const float w = Weighted ? MP_TextureWeightLUT[MP_LuminanceIndex(p, S)] : 1.0f;
    return {MP_LightOverlayComponent(S.r, k * L.r, w), MP_LightOverlayComponent(S.g, k * L.g, w),
            MP_LightOverlayComponent(S.b, k * L.b, w)};
}

}  // namespace

const MP_TextureSlotSet* MP_FindTextureSet(const char* kernel)
{
    if (kernel == nullptr) return nullptr;
    for (const MP_TextureSlotSet& s : MP_TextureSlotMap)
        if (std::strcmp(s.kernel, kernel) == 0) return &s;
    return nullptr;
}

int32_t MP_ChooseTextureSlot(float slider, int32_t base, int32_t count)
{
    const float v = slider * float(count) + 0.05f;
    // A slider outside 0..1 would reach another kernel's set.
    int32_t offset = 0;
    if (v >= float(count)) offset = count;
    else if (v > 0.0f) offset = int32_t(v);
    return base + std::clamp(offset, 0, count);
}

bool MP_ReadTextureSlot(int32_t slot, int32_t bytesPerTexel, MP_SlotTexture* out)
{
    const MP_TextureSlot* s = MP_GetTextureSlot(slot);
    if (s == nullptr || s->data == nullptr || s->bytesPerPixel != bytesPerTexel) return false;
    if (s->width < 1 || s->height < 1) return false;
    out->data = s->data;
    out->width = s->width;
    out->height = s->height;
    out->bytesPerTexel = bytesPerTexel;
    return true;
}

uint16_t* MP_WidenTexture(const MP_SlotTexture& tex)
{
    const size_t n = size_t(tex.width) * size_t(tex.height) * 3;
    auto* out = static_cast<uint16_t*>(std::malloc(n * sizeof(uint16_t)));
    if (out == nullptr) return nullptr;
    if (tex.bytesPerTexel == MP_TEXEL_RGB8) {
        const auto* in = static_cast<const uint8_t*>(tex.data);
        for (size_t i = 0; i < n; ++i) out[i] = uint16_t(in[i] << 8);
    } else {
        std::memcpy(out, tex.data, n * sizeof(uint16_t));
    }
    return out;
}

int32_t MP_RotateTexture(int32_t texW, int32_t texH, const uint16_t* in, uint16_t* out, float a)
{
    const int32_t r = MP_MT_RotateTwirlRGB48(texW, texH, in, out, a, 0.5f, 0.0f, 0.5f, 0.5f, 0);
    if (r == MP_SUCCESS || r == MP_ABORTED) return r;
    return MP_OUTOFMEMORY;
}

TaskFuncParams MP_TextureTemplate(Params* params)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, static_cast<mp_colorunit::MP_JobContext*>(&MP_StructureJob));
    return t;
}

void MP_TextureTablePass(MP_TaskFunc worker, Params* params)
{
    mp_colorunit::TablePass(worker, MP_TextureTemplate(params), std::max(1, MP_UI_GetThreadCount()));
}

MP_Color MP_RecolourLight(MP_Color l, float hue, float satAdd, bool mixBack)
{
    const float mx = std::max({l.r, l.g, l.b});
    const float mn = std::min({l.r, l.g, l.b});
    float d = mx - mn;
    if (!(d > 0.0f)) d = 0.001f;
    float h = 0.0f, s = 0.0f, v = 0.0f;
    if (mx != 0.0f) {
        s = d / mx;
        if (l.r == mx) h = 60.0f * ((l.g - l.b) / d);
        else if (l.g == mx) h = 60.0f * ((l.b - l.r) / d + 2.0f);
        else h = 60.0f * ((l.r - l.g) / d + 4.0f);
        if (h < 0.0f) h += 360.0f;
        v = std::clamp(mx, 0.0f, 1.0f);
    }
    s = std::clamp(s + satAdd, 0.001f, 1.0f);
    h += hue * 360.0f;
    if (h < 0.0f) h += 360.0f;
    if (h >= 360.0f) h -= 360.0f;
    if (!(h >= 0.0f && h < 360.0f)) h = 0.0f;  // a hue shift beyond one turn
    const float hs = h / 60.0f;
    const int32_t i = std::clamp(int32_t(std::floor(hs)), 0, 5);
    const float f = hs - float(i);
    const float u = v * (1.0f - s), q = v * (1.0f - f * s), t = v * (1.0f - (1.0f - f) * s);
    MP_Color c{};
    switch (i) {
    case 0: c = {v, t, u}; break;
    case 1: c = {q, v, u}; break;
    case 2: c = {u, v, t}; break;
    case 3: c = {u, q, v}; break;
    case 4: c = {t, u, v}; break;
    default: c = {v, u, q}; break;
    }
    if (mixBack && satAdd > 0.0f) {
        const float m = (l.r + l.g + l.b) * 0.33333f;
        c = {(1.0f - m) * c.r + m * l.r, (1.0f - m) * c.g + m * l.g, (1.0f - m) * c.b + m * l.b};
    }
    return c;
}

int32_t MP_LuminanceIndex(const Params& p, MP_Color s)
{
    return MP_WrapIndex((p.lumr * s.r + p.lumg * s.g + p.lumb * s.b) * 65535.0f);
}

void MP_SetTextureRect(MP_TextureJob& job, int32_t x0, int32_t x1, int32_t y0, int32_t y1)
{
    job.x0 = x0;
    job.x1 = x1;
    job.y0 = y0;
    job.y1 = y1;
    job.x0c = std::clamp(x0, 0, job.width);
    job.x1c = std::clamp(x1, 0, job.width);
}

void MP_DrawTextureRectPass(MP_TaskFunc worker, Params* params)
{
    MP_TextureJob& j = MP_StructureJob;
    const int32_t y0c = std::clamp(j.y0, 0, j.height);
    const int32_t y1c = std::clamp(j.y1, 0, j.height);
    if (y1c <= y0c || j.x1c <= j.x0c) return;
    TaskFuncParams t = MP_TextureTemplate(params);
    t.v[0] = uint64_t(uint32_t(j.x0c)) | (uint64_t(uint32_t(j.x1c)) << 32);
    const int32_t tasks = mp_effectframe::TaskCount();
    int32_t prev = y0c;
    for (int32_t k = 1; k <= tasks; ++k) {
        int32_t end = std::min(int32_t(float(k) * float(y1c - y0c) / float(tasks)) + y0c, j.height);
        if (k == tasks) end = y1c;
        if (end <= prev) continue;
        MP_SetRows(t, prev, end);
        MP_AddTask(worker, &t);
        prev = end;
    }
    MP_WaitAll();
}

MP_Result MP_RestoreGeometryRow(int32_t width, int32_t height, int32_t row, Params* params, const float* saved)
{
    std::memcpy(params->p[row], saved, sizeof(float) * MP_MAX_PARAMETERSETS);
    return MP_PrepareGeometryMasks(width, height, row, params);
}

int32_t MP_RunTwoPassGlow(const MP_GlowPlan& plan, int32_t width, int32_t height, const uint16_t* src,
                          uint16_t* dst, uint16_t* scratch, Params* params)
{
    MP_TextureJob& j = MP_StructureJob;
    if (MP_RestoreGeometryRow(width, height, plan.geometryRow, params, plan.savedGeometry) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    // Chosen once: pass 2 blends exactly when pass 1 does.
    const bool blend = mp_effectframe::UseBlendWorker(params, plan.method, plan.opacity);
    const MP_TaskFunc worker = blend ? plan.blend : plan.plain;
    const TaskFuncParams t = MP_TextureTemplate(params);

    j.source = src;
    j.destination = scratch;
    j.strength = plan.k1;
    j.method = plan.method;
    j.opacity = plan.opacity;
    mp_effectframe::BandPass(worker, t, height, mp_colorunit::Progress::Never);
    MP_ReportKernelProgress(0.5f);

    if (MP_MT_BlurRGB48BufferKernelSize(plan.blurRadius, plan.blurPasses, width, height, j.light, j.light, 6, 6) !=
        MP_SUCCESS)
        return MP_OUTOFMEMORY;
    MP_ReportKernelProgress(0.75f);

    if (MP_RestoreGeometryRow(width, height, plan.geometryRow, params, plan.savedGeometry) == MP_OUTOFMEMORY)
        return MP_OUTOFMEMORY;
    j.source = scratch;
    j.destination = scratch;
    j.strength = plan.k2;
    j.method = 0;
    j.opacity = plan.opacity2;
    mp_effectframe::BandPass(worker, t, height, mp_colorunit::Progress::Never);
    MP_ReportKernelProgress(1.0f);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    return MP_SUCCESS;
}

MP_TextureBuffers::~MP_TextureBuffers()
{
    std::free(texture);
    std::free(light);
    std::free(extra);
}

// ---- Workers --------------------------------------------------------------

void MP_MT_BlendStructureEffect(TaskFuncParams task) { MP_FinishLayerRows(task, 7); }

void MP_MT_CalcLightOverlayLUTs(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    int32_t first, end;
    tableRange(task, &first, &end);
    if (end <= first) return;
    splineRange(p, 7, first, end);
    for (int32_t i = first; i < end; ++i) MP_TexturePowLUT[i] = std::pow(float(i) * kUnit, j.exponent);
}

void MP_MT_CalcSplineLUTRow5(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    int32_t first, end;
    tableRange(task, &first, &end);
    if (end > first) splineRange(p, 5, first, end);
}

void MP_MT_LightOverlayBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    const int64_t w = j.width;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * w + x) * 3;
        mp_effectframe::BlendPixel(p, j, 9, x, y, s, d, [&](MP_Color) { return lightOverlay(p, j, s, e); });
    });
}

void MP_MT_LightOverlay(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    const int64_t w = j.width;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * w + x) * 3;
        mp_effectframe::StorePlain(lightOverlay(p, j, s, e), d);
    });
}

void MP_MT_DrawTextureRect(TaskFuncParams task)
{
    const MP_TextureJob& j = jobOf(task);
    const float xs = (1.0f / float(j.x1 - j.x0)) * float(j.texW);
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const float ty = float(y - j.y0) / float(j.y1 - j.y0) * float(j.texH);
        if (!(ty >= 0.0f && ty < float(j.texH - 1))) continue;
        uint16_t* row = j.light + int64_t(y) * j.width * 3;
        for (int32_t x = j.x0c; x < j.x1c; ++x) {
            const float tx = float(x - j.x0) * xs;
            if (!(tx > 0.0f && tx < float(j.texW - 1))) continue;
            uint16_t* d = row + int64_t(x) * 3;
            MP_getPixelBilinear16(tx, ty, j.texW, j.texH, j.texture, d, d + 1, d + 2);
        }
    }
}

void MP_MT_DrawTextureRectClamped(TaskFuncParams task)
{
    const MP_TextureJob& j = jobOf(task);
    const float xs = (1.0f / float(j.x1 - j.x0)) * float(j.texW);
    const int32_t c0 = mp_effectframe::FirstColumn(task), c1 = mp_effectframe::EndColumn(task);
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const float ty = float(y - j.y0) / float(j.y1 - j.y0) * float(j.texH);
        if (!(ty >= 0.0f && ty < float(j.texH - 1))) continue;
        uint16_t* row = j.light + int64_t(y) * j.width * 3;
        for (int32_t x = c0; x < c1; ++x) {
            uint16_t* d = row + int64_t(x) * 3;
            MP_getPixelBilinear16(float(x - j.x0) * xs, ty, j.texW, j.texH, j.texture, d, d + 1, d + 2);
        }
    }
}

void MP_MT_FireworkOverlayBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    const int64_t w = j.width;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * w + x) * 3;
        mp_effectframe::BlendPixel(p, j, 9, x, y, s, d, [&](MP_Color) { return lightOverlay<false>(p, j, s, e); });
    });
}

void MP_MT_FireworkOverlay(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    const int64_t w = j.width;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * w + x) * 3;
        mp_effectframe::StorePlain(lightOverlay<false>(p, j, s, e), d);
    });
}
