// Light textures laid over the picture in two passes, the second with the
// light picture blurred: glow, light border, fault exposure, window light
// and laser.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;

const MP_TextureJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_TextureJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

MP_Color sample(const uint16_t* s) { return {s[0] * kUnit, s[1] * kUnit, s[2] * kUnit}; }

// One light texture kernel, decoded.
struct LightKernel {
    const char* key;
    float s;          // size of the light
    bool keepAspect;  // glow: width s x the longer side; else s x the picture
    float cx, cy;     // rectangle centre, relative
    float a;          // rotation argument
    float k1, gamma, k2;
    float gamma2;     // window light's Q
    float hue, satAdd;
    int32_t layerRow, geometryRow;
    int32_t blurRadius, blurPasses;
    bool opacity2IsLayer;  // glow: pass 2 mixes with the layer opacity
    MP_TaskFunc table, draw, blend, plain;
};

int32_t runLightKernel(const LightKernel& k, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                       Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const MP_TextureSlotSet* set = MP_FindTextureSet(k.key);
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, p.p[k.geometryRow], sizeof(savedGeometry));

    MP_SlotTexture tex;
    if (set == nullptr || !MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], set->base, set->count),
                                              set->bytesPerTexel, &tex))
        return MP_OUTOFMEMORY;
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    MP_TextureBuffers buf;
    buf.light = static_cast<uint16_t*>(std::calloc(bytes, 1));
    buf.texture = MP_WidenTexture(tex);
    if (scratch == nullptr || buf.light == nullptr || buf.texture == nullptr) return MP_OUTOFMEMORY;
    const int32_t rot = MP_RotateTexture(tex.width, tex.height, buf.texture, buf.texture, k.a);
    if (rot == MP_ABORTED) return MP_SUCCESS;
    if (rot != MP_SUCCESS) return MP_OUTOFMEMORY;

    MP_TextureJob& j = MP_StructureJob;
    j.width = width;
    j.height = height;
    j.texture = buf.texture;
    j.texW = tex.width;
    j.texH = tex.height;
    j.light = buf.light;
    j.effect = buf.light;
    j.exponent = k.gamma;
    j.gamma2 = k.gamma2;
    j.hue = k.hue;
    j.satAdd = k.satAdd;
    MP_TextureTablePass(k.table, params);

    const float cx = float(width) * k.cx, cy = float(height) * k.cy;
    float hx, hy;
    if (k.keepAspect) {
        const float f = float(MP_imax(width, height)) * k.s / float(tex.width);
        hx = float(tex.width) * 0.5f * f;
        hy = float(tex.height) * 0.5f * f;
    } else {
        hx = float(tex.width) * 0.5f * (float(width) * k.s / float(tex.width));
        hy = float(tex.height) * 0.5f * (float(height) * k.s / float(tex.height));
    }
    MP_SetTextureRect(j, int32_t(cx - hx), int32_t(hx + cx), int32_t(cy - hy), int32_t(hy + cy));
    MP_DrawTextureRectPass(k.draw, params);
    MP_ReportKernelProgress(0.25f);

    MP_GlowPlan plan{};
    plan.geometryRow = k.geometryRow;
    plan.savedGeometry = savedGeometry;
    plan.blend = k.blend;
    plan.plain = k.plain;
    plan.k1 = k.k1;
    plan.k2 = k.k2;
    mp_effectframe::ReadLayerRow(p, k.layerRow, &plan.method, &plan.opacity);
    plan.opacity2 = k.opacity2IsLayer ? plan.opacity : 1.0f;
    plan.blurRadius = k.blurRadius;
    plan.blurPasses = k.blurPasses;
    return MP_RunTwoPassGlow(plan, width, height, src, dst, scratch, params);
}

// Border-like kernels: centred, stretched to s times the picture.
LightKernel stretched(const char* key, const Params& p, float s, float k2, int32_t width, int32_t height)
{
    LightKernel k{};
    k.key = key;
    k.s = s;
    k.keepAspect = false;
    k.cx = k.cy = 0.5f;
    k.a = 1.0f - (p.p[2][0] + 0.5f);
    k.k1 = p.p[3][0];
    k.gamma = p.p[3][0] * 1.2f + 1.0f;
    k.gamma2 = 1.0f;
    k.k2 = k2;
    k.blurRadius = int32_t(MP_fmin(float(width), float(height)) * 0.3f * 0.5f * k2);
    k.blurPasses = 4;
    k.opacity2IsLayer = false;
    k.layerRow = 8;
    k.geometryRow = 9;
    k.table = MP_MT_CalcLightOverlayLUTs;
    k.draw = MP_MT_DrawTextureRect;
    k.blend = MP_MT_LightOverlayBlend;
    k.plain = MP_MT_LightOverlay;
    return k;
}

// o = (1 - w) s + w (l P[s] + (1 - l) Q[s] + l): unlit parts follow Q.
MP_Color windowPixel(const Params& p, const MP_TextureJob& j, const uint16_t* s, const uint16_t* e)
{
    const MP_Color S = sample(s);
    MP_Color L = sample(e);
    if (L.r > 0.0f || L.g > 0.0f || L.b > 0.0f) L = MP_RecolourLight(L, 0.0f, 0.0f, true);
    const float w = MP_TextureWeightLUT[MP_LuminanceIndex(p, S)];
    auto o = [&](float sc, float l) {
        l *= j.strength;
        const int32_t i = int32_t(sc * 65535.0f);
        const float v = (1.0f - w) * sc + w * (l * MP_TexturePowLUT[i] + (1.0f - l) * MP_TexturePowLUT2[i] + l);
        return v > 1.0f ? 1.0f : v;
    };
    return {o(S.r, L.r), o(S.g, L.g), o(S.b, L.b)};
}

}  // namespace

void MP_MT_FaultExposureOverlayBlend(TaskFuncParams task) { MP_MT_LightOverlayBlend(task); }
void MP_MT_FaultExposureOverlay(TaskFuncParams task) { MP_MT_LightOverlay(task); }

void MP_MT_CalcWindowLightLUTs(TaskFuncParams task)
{
    MP_MT_CalcSplineLUTRow5(task);
    const MP_TextureJob& j = jobOf(task);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) {
        MP_TexturePowLUT[i] = std::pow(float(i) * kUnit, j.exponent);
        MP_TexturePowLUT2[i] = std::pow(float(i) * kUnit, j.gamma2);
    }
}

void MP_MT_WindowLightOverlayBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * j.width + x) * 3;
        mp_effectframe::BlendPixel(p, j, 7, x, y, s, d, [&](MP_Color) { return windowPixel(p, j, s, e); });
    });
}

void MP_MT_WindowLightOverlay(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * j.width + x) * 3;
        mp_effectframe::StorePlain(windowPixel(p, j, s, e), d);
    });
}

int32_t MP_calcPixelStructureGlow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    const Params& p = *params;
    LightKernel k = stretched("MP_calcPixelStructureGlow", p, p.p[1][0] * 2.49f + 0.01f, p.p[3][0], width, height);
    k.keepAspect = true;
    k.cx = p.p[6][0];
    k.cy = p.p[6][1];
    k.a = 1.0f - p.p[2][0];
    k.hue = p.p[4][0] - 0.5f;
    k.satAdd = p.p[5][0] * 2.0f - 1.0f;
    k.blurRadius = int32_t(MP_fmin(float(width), float(height)) * 0.48f);
    k.blurPasses = 3;
    k.opacity2IsLayer = true;
    return runLightKernel(k, width, height, src, dst, params);
}

int32_t MP_calcPixelLightBorder(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    const Params& p = *params;
    LightKernel k = stretched("MP_calcPixelLightBorder", p, p.p[1][0] * 0.5f + 1.0f, p.p[4][0] * 3.0f, width, height);
    k.hue = p.p[5][0] - 0.5f;
    k.satAdd = p.p[6][0] * 2.0f - 1.0f;
    return runLightKernel(k, width, height, src, dst, params);
}

int32_t MP_calcPixelFaultExposure(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    const Params& p = *params;
    LightKernel k = stretched("MP_calcPixelFaultExposure", p, MP_fclamp(p.p[1][0] * 0.5f + 1.0f, 1.0f, 1.5f),
                              p.p[4][0] * 3.0f, width, height);
    k.hue = p.p[5][0] - 0.5f;
    k.satAdd = p.p[6][0] * 2.0f - 1.0f;
    k.draw = MP_MT_DrawTextureRectClamped;
    k.blend = MP_MT_FaultExposureOverlayBlend;
    k.plain = MP_MT_FaultExposureOverlay;
    return runLightKernel(k, width, height, src, dst, params);
}

int32_t MP_calcPixelLightWindow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    const Params& p = *params;
    LightKernel k = stretched("MP_calcPixelLightWindow", p, p.p[1][0] + 1.0f, 0.25f * p.p[4][0], width, height);
    k.gamma2 = 0.8f * p.p[3][0] + 1.0f;
    k.hue = 0.0f;
    k.satAdd = 0.0f;
    k.layerRow = 6;
    k.geometryRow = 7;
    k.table = MP_MT_CalcWindowLightLUTs;
    k.blend = MP_MT_WindowLightOverlayBlend;
    k.plain = MP_MT_WindowLightOverlay;
    return runLightKernel(k, width, height, src, dst, params);
}

int32_t MP_calcPixelStructureLaser(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                   Params* params)
{
    if (params == nullptr) return MP_ZEROPOINTER;
    const Params& p = *params;
    LightKernel k = stretched("MP_calcPixelStructureLaser", p, 0.999f * p.p[1][0] + 1.0f, 3.0f * p.p[4][0], width,
                              height);
    k.hue = p.p[5][0] - 0.5f;
    k.satAdd = 2.0f * p.p[6][0] - 1.0f;
    return runLightKernel(k, width, height, src, dst, params);
}
