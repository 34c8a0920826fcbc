// Tone and light structures: a texture stretched over the picture through a
// window, its colour carried to the picture's luminance (tone) or added as
// light and stretched to full range (light).
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_bwpoint.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;

const MP_TextureJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_TextureJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

MP_Color sample(const uint16_t* s) { return {s[0] * kUnit, s[1] * kUnit, s[2] * kUnit}; }

float lum(const Params& p, MP_Color c) { return p.lumr * c.r + p.lumg * c.g + p.lumb * c.b; }

MP_Color windowTexel(const MP_TextureJob& j, int32_t x, int32_t y)
{
    float tx, ty;
    MP_WindowMap(j, x, y, &tx, &ty);
    return MP_getPixelBilinearFloat(tx, ty, j.texW, j.texH, j.texture);
}

MP_Color tonePixel(const Params& p, const MP_TextureJob& j, MP_Color S, int32_t x, int32_t y)
{
    const MP_Color T = MP_RecolourLight(windowTexel(j, x, y), j.hue, j.satAdd, false);
    const float Y = lum(p, S);
    const MP_Color Q = {Y * T.r, Y * T.g, Y * T.b};
    const float Yq = lum(p, Q);
    const float k = j.strength;
    const float f = Yq > 0.0f ? Y / Yq * k : k;
    const MP_Color X = {(1.0f - k) * S.r + f * Q.r, (1.0f - k) * S.g + f * Q.g, (1.0f - k) * S.b + f * Q.b};
    const float Y2 = lum(p, X) + 0.001f;
    const float c = Y2 < 0.5f ? j.pullDark : j.pullBright;
    const float g = ((1.0f - c) * Y2 + c * 0.5f) * 0.999f / Y2;
    const float w = MP_TextureWeightLUT[MP_WrapIndex(Y * 65535.0f)];
    auto mix = [&](float xc, float sc) { return w * ((xc + 0.001f) * g) + (1.0f - w) * sc; };
    return {mix(X.r, S.r), mix(X.g, S.g), mix(X.b, S.b)};
}

MP_Color lightPixel(const Params& p, const MP_TextureJob& j, MP_Color S, int32_t x, int32_t y)
{
    const MP_Color T = MP_RecolourLight(windowTexel(j, x, y), j.hue, j.satAdd, true);
    const float w = MP_TextureWeightLUT[MP_LuminanceIndex(p, S)];
    const float a = w * j.strength;
    return {std::min(1.0f, S.r + a * T.r), std::min(1.0f, S.g + a * T.g), std::min(1.0f, S.b + a * T.b)};
}

MP_Color capOne(MP_Color c) { return {std::min(1.0f, c.r), std::min(1.0f, c.g), std::min(1.0f, c.b)}; }

bool badPictures(const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr;
}

}  // namespace

void MP_MT_CalcStructureSplineLUT(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (end <= first) return;
    const float* r = p.p[7];
    MP_calcSplineLUT(first, end, MP_TextureWeightLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                     r[9], r[11]);
}

void MP_MT_StructureToneBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 9, x, y, s, d, [&](MP_Color c0) { return capOne(tonePixel(p, j, c0, x, y)); });
    });
}

void MP_MT_StructureTone(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::StorePlain(tonePixel(p, j, sample(s), x, y), d);
    });
}

void MP_MT_StructureLightBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 7, x, y, s, d, [&](MP_Color c0) { return lightPixel(p, j, c0, x, y); });
    });
}

void MP_MT_StructureLight(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_TextureJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::StorePlain(lightPixel(p, j, sample(s), x, y), d);
    });
}

int32_t MP_calcPixelStructureTone(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (badPictures(src, dst, params)) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    Params& p = *params;
    const float a = 1.0f - p.p[2][0];
    const float z = 0.95f - (0.5f - std::fabs(0.5f - 4.0f * std::fmod(std::fabs(a - 0.5f), 0.25f))) * 0.85f;

    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], 140, 31), MP_TEXEL_RGB16, &tex)) return MP_OUTOFMEMORY;
    MP_TextureBuffers buf;
    buf.texture = MP_WidenTexture(tex);  // the slot itself is never written
    if (buf.texture == nullptr) return MP_OUTOFMEMORY;
    const int32_t rot = MP_RotateTexture(tex.width, tex.height, buf.texture, buf.texture, a);
    if (rot == MP_ABORTED) return MP_SUCCESS;
    if (rot != MP_SUCCESS) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 9, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_TextureJob& j = MP_StructureJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = dst;
    j.texture = buf.texture;
    j.texW = tex.width;
    j.texH = tex.height;
    j.z = z;
    j.wx = j.wy = 0.5f;
    j.hue = p.p[3][0] - 0.5f;
    j.satAdd = p.p[4][0] * 2.0f - 1.0f;
    j.strength = p.p[1][0];
    j.pullDark = p.p[5][0];
    j.pullBright = p.p[6][0];
    mp_effectframe::ReadLayerRow(p, 8, &j.method, &j.opacity);
    MP_TextureTablePass(MP_MT_CalcStructureSplineLUT, params);
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? MP_MT_StructureToneBlend : MP_MT_StructureTone, MP_TextureTemplate(params),
                             height, mp_colorunit::Progress::Mod4);
    return MP_SUCCESS;
}

int32_t MP_calcPixelStructureLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params)
{
    if (badPictures(src, dst, params)) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    Params& p = *params;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], 110, 29), MP_TEXEL_RGB16, &tex)) return MP_OUTOFMEMORY;
    // The black and white point runs on a copy: the caller's sliders stay.
    std::unique_ptr<Params> nested(new (std::nothrow) Params(p));
    if (!nested) return MP_OUTOFMEMORY;
    float savedGeometry[MP_MAX_PARAMETERSETS];
    std::memcpy(savedGeometry, p.p[7], sizeof(savedGeometry));
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_TextureJob& j = MP_StructureJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = dst;
    j.texture = static_cast<const uint16_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    j.z = 0.5f;
    j.wx = p.p[4][0];
    j.wy = p.p[4][1];
    j.hue = p.p[2][0] - 0.5f;
    j.satAdd = p.p[3][0] * 2.0f - 1.0f;
    j.strength = p.p[1][0];
    mp_effectframe::ReadLayerRow(p, 6, &j.method, &j.opacity);
    MP_TextureTablePass(MP_MT_CalcSplineLUTRow5, params);
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? MP_MT_StructureLightBlend : MP_MT_StructureLight, MP_TextureTemplate(params),
                             height, mp_colorunit::Progress::Mod4);

    Params& q = *nested;
    for (auto& row : q.p) std::fill(std::begin(row), std::end(row), 0.0f);
    q.p[0][0] = float(j.method);
    q.p[0][1] = j.opacity * 100.0f;
    std::memcpy(q.p[1], savedGeometry, sizeof(savedGeometry));
    q.geometry_needed = 0;
    MP_MT_GetLuminanceMinMax(float(width), float(height), dst, &q.lummin, &q.lummax);
    // The light is in dst by now: a stretch that cannot run leaves it there
    // unstretched, which is still the kernel's result.
    MP_calcPixelautomaticbwpoint(width, height, dst, dst, srcBpp, dstBpp, &q);
    return MP_SUCCESS;
}
