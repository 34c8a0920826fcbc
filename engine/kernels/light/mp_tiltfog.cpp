// Tilt fog: a textured band of coloured fog along a line, densest on the
// line and thinning to both sides.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;

struct FogJob : mp_effectframe::MP_KernelJob {
    float k = 0.0f;        // band factor
    float density = 0.0f;  // Dn
    float protect = 0.0f;  // Pr
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    float colour[3] = {0.0f, 0.0f, 0.0f};
    const uint8_t* texture = nullptr;
    int32_t texW = 0, texH = 0;
};
FogJob g_fogJob;

const FogJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const FogJob*>(MP_GetPtr<const mp_effectframe::MP_KernelJob>(t, 6));
}

// Normalised distance of (x, y) from the line, 0 on it, 1 at the band's edge.
float bandDistance(const FogJob& j, int32_t x, int32_t y)
{
    const float u = float(x) * (1.0f / float(j.width)), v = float(y) / float(j.height);
    const float lx = j.x2 - j.x1, ly = j.y2 - j.y1;
    float l2 = lx * lx + ly * ly;
    if (!(l2 > 0.0f)) l2 = 0.001f;
    const float lambda = ((u - j.x1) * lx + (v - j.y1) * ly) / l2;
    const float fx = u - (j.x1 + lambda * lx), fy = v - (j.y1 + lambda * ly);
    return std::sqrt(fx * fx + fy * fy) * 2.0f * j.k;
}

MP_Color fogColour(const Params& p, const FogJob& j, int32_t x, int32_t y, float d, MP_Color s)
{
    const float tau = MP_getPixelBilinear8GFloatWrapped(float(x) * (float(j.texW - 1) * (1.0f / float(j.width))),
                                                        float(y) * (float(j.texH - 1) * (1.0f / float(j.height))),
                                                        j.texW, j.texH, j.texture);
    const float lum = p.lumr * s.r + p.lumg * s.g + p.lumb * s.b;
    const float alpha = tau * (1.0f - lum * j.protect) * ((1.0f - d * d) * j.density);
    return MP_Color{(1.0f - alpha) * s.r + alpha * j.colour[0], (1.0f - alpha) * s.g + alpha * j.colour[1],
                    (1.0f - alpha) * s.b + alpha * j.colour[2]};
}

}  // namespace

void MP_MT_TiltFog(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const FogJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float dist = bandDistance(j, x, y);
        if (!(dist < 1.0f)) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        const MP_Color c = {s[0] * kUnit, s[1] * kUnit, s[2] * kUnit};
        mp_effectframe::StorePlain(fogColour(p, j, x, y, dist, c), d);
    });
}

void MP_MT_TiltFogBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const FogJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 7, x, y, s, d, [&](MP_Color c0) {
            return fogColour(p, j, x, y, std::min(bandDistance(j, x, y), 1.0f), c0);
        });
    });
}

int32_t MP_calcPixelTiltFog(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    Params& p = *params;
    FogJob& j = g_fogJob;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], MP_FOG_FIRST_SLOT, MP_FOG_SLOT_STEPS), MP_TEXEL_RGB8,
                            &tex)) {
        // No fog to lay: the picture passes unchanged.
        if (src != dst) std::memcpy(dst, src, mp_filterunit::PictureBytes(width, height));
        return MP_SUCCESS;
    }
    j.k = 4.0f - p.p[1][0] * 4.0f;
    j.density = p.p[2][0];
    j.protect = p.p[3][0];
    j.x1 = p.p[4][0];
    j.y1 = p.p[4][1];
    j.x2 = p.p[4][2];
    j.y2 = p.p[4][3];
    for (int c = 0; c < 3; ++c) j.colour[c] = p.p[5][2 + c];
    j.texture = static_cast<const uint8_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    mp_effectframe::ReadLayerRow(p, 6, &j.method, &j.opacity);
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = dst;
    mp_effectframe::BandPass(blend ? MP_MT_TiltFogBlend : MP_MT_TiltFog, mp_effectframe::MakeTemplate(params, &j),
                             height, mp_effectframe::Progress::Mod8);
    return MP_SUCCESS;
}
