// Lens flare and lens glow: glows, discs and rings strung along the axis
// from the light position through the picture centre (flare), or only the
// central glow at the light position (glow), added to the picture.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/light/mp_lightjob.h"
#include "engine/kernels/mp_colorworkers.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;

struct MP_LensFlareElement {
    float position;
    float size;
    int32_t type;
    float rays;
    float red, green, blue;
};

constexpr MP_LensFlareElement kFlare[20] = {
    {-0.72f, 0.11f, 3, 0.5f, 0.12f, 0.12f, 0.26f}, {-0.55f, 0.04f, 2, 0.2f, 0.12f, 0.28f, 0.16f},
    {-0.30f, 0.15f, 1, 0.2f, 0.16f, 0.15f, 0.10f}, {0.00f, 2.00f, 2, 1.0f, 0.80f, 0.80f, 0.80f},
    {0.00f, 2.00f, 5, 0.0f, 0.80f, 0.80f, 0.80f},  {0.00f, 0.43f, 4, 0.3f, 0.08f, 0.04f, 0.04f},
    {0.55f, 0.10f, 3, 0.5f, 0.10f, 0.10f, 0.26f},  {0.60f, 0.20f, 3, 0.5f, 0.12f, 0.12f, 0.26f},
    {0.65f, 0.13f, 3, 0.5f, 0.15f, 0.20f, 0.25f},  {0.90f, 0.11f, 3, 0.5f, 0.18f, 0.17f, 0.12f},
    {1.05f, 0.01f, 2, 0.2f, 0.10f, 0.30f, 0.10f},  {1.20f, 0.02f, 2, 0.2f, 0.10f, 0.20f, 0.10f},
    {1.38f, 0.12f, 3, 0.5f, 0.18f, 0.17f, 0.12f},  {1.53f, 0.17f, 3, 0.5f, 0.18f, 0.17f, 0.12f},
    {1.58f, 0.08f, 3, 0.5f, 0.18f, 0.17f, 0.12f},  {1.82f, 0.09f, 3, 0.5f, 0.08f, 0.14f, 0.06f},
    {1.85f, 0.04f, 2, 0.2f, 0.06f, 0.08f, 0.16f},  {2.30f, 0.28f, 3, 0.5f, 0.19f, 0.17f, 0.04f},
    {2.70f, 0.50f, 4, 0.3f, 0.10f, 0.10f, 0.10f},  {3.30f, 0.90f, 4, 0.3f, 0.09f, 0.05f, 0.03f},
};

constexpr MP_LensFlareElement kGlow[2] = {
    {0.0f, 2.0f, 2, 1.0f, 1.0f, 1.0f, 1.0f},
    {0.0f, 2.0f, 5, 0.0f, 1.0f, 1.0f, 1.0f},
};

// One element placed on the picture.
struct Placed {
    float x, y;
    float radius;
    float outer, inner, q;
    int32_t type;
    float rays;
    float colour[3];
    int32_t col0, col1;
};

int32_t placeElements(const MP_LightJob& j, const MP_LensFlareElement* table, int32_t count, bool flare,
                      Placed* out)
{
    const MP_LensSliders& s = j.lens;
    const float w = float(j.width), h = float(j.height);
    const float cx = w * s.px, cy = h * s.py;
    const float dx = w * 0.5f - cx, dy = h * 0.5f - cy;
    for (int32_t k = 0; k < count; ++k) {
        Placed& e = out[k];
        e.x = cx + table[k].position * dx;
        e.y = cy + table[k].position * dy;
        e.radius = 0.5f * std::min(w, h) * table[k].size * (s.size * 2.0f);
        e.outer = std::pow(e.radius, s.exponent);
        e.inner = flare && table[k].type == 4 ? std::pow(0.85f * e.radius, s.exponent) : 0.0f;
        e.q = e.outer > 0.0f ? 1.0f / e.outer : 1.0f;
        e.type = table[k].type;
        e.rays = table[k].rays;
        e.colour[0] = table[k].red * s.factor[0];
        e.colour[1] = table[k].green * s.factor[1];
        e.colour[2] = table[k].blue * s.factor[2];
        // Columns far outside any picture are held to a range an int holds.
        e.col0 = int32_t(std::clamp(e.x - e.radius, -2.0e9f, 2.0e9f));
        e.col1 = int32_t(std::clamp(e.x + e.radius, -2.0e9f, 2.0e9f));
    }
    return count;
}

inline float shapeWeight(int32_t type, float v, bool* adds)
{
    *adds = true;
    switch (type) {
    case 1: {
        const float u = 1.0f - v;
        return u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
    }
    case 2: return v * v;
    case 3: {
        const float u = 1.0f - std::sqrt(std::sqrt(v * v * v));
        return u < 0.9f ? u / 0.9f : 1.0f - (u - 0.9f) * 10.0f;
    }
    case 4: {
        const float u = 1.0f - v;
        if (u < 0.9f) {
            *adds = false;
            return 0.0f;
        }
        return u < 0.95f ? (u - 0.9f) * 20.0f : 1.0f - (u - 0.95f) * 20.0f;
    }
    default: return v * v * v * v;
    }
}

// Adds the contribution of one element at horizontal distance dxk.
inline void addElement(const Placed& e, const MP_LensSliders& s, float dxk, float dyk, float d, float rgb[3])
{
    const float phi = std::atan2(dyk, dxk);
    const float m = (std::sin(phi * s.rays) * s.amplitude * 0.5f + 0.5f) * e.rays + (1.0f - e.rays);
    const float v = m * (1.0f - std::sqrt(d * e.q));
    bool adds = true;
    const float q = shapeWeight(e.type, v, &adds);
    if (!adds) return;
    rgb[0] += q * e.colour[0];
    rgb[1] += q * e.colour[1];
    rgb[2] += q * e.colour[2];
}

inline void storeClamped(const float rgb[3], uint16_t* d)
{
    for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(MP_fclamp(rgb[c], 0.0f, 1.0f) * 65535.0f));
}

}  // namespace

void MP_DecodeLensSliders(const Params& p, bool flare, MP_LensSliders* out)
{
    MP_LensSliders& s = *out;
    s.intensity = flare ? p.p[0][0] * 2.0f : p.p[0][0];
    s.size = p.p[1][0];
    if (flare && MP_UI_GetBufferLock() != 0) {
        const float t = MP_UI_GetFrameTime();
        s.size = MP_fclamp(p.p[1][0] * (1.0f + 0.005f * std::cos(0.83f * t) + 0.005f * std::sin(0.97f * t)), 0.0f,
                           2.0f);
    }
    s.exponent = ((p.p[2][0] - 0.5f) * 0.8f + 0.5f) * 4.0f;
    if (flare && std::fabs(s.exponent - 2.0f) < 0.001f) s.exponent = 2.0f;
    s.rays = flare ? float(int32_t((p.p[3][0] + 0.01f) * 47.0f) + 3) : p.p[3][0] * 47.0f + 3.0f;
    s.amplitude = p.p[4][0];
    s.px = p.p[5][0];
    s.py = p.p[5][1];
    const float r = p.p[6][2] + 0.001f, g = p.p[6][3] + 0.001f, b = p.p[6][4] + 0.001f;
    const float len = std::sqrt(r * r + g * g + b * b);
    s.factor[0] = r / len * s.intensity;
    s.factor[1] = g / len * s.intensity;
    s.factor[2] = b / len * s.intensity;
}

void MP_MT_LensFlare(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const MP_LensSliders& s = j.lens;
    Placed el[20];
    placeElements(j, kFlare, 20, true, el);
    const bool square = s.exponent == 2.0f;
    int32_t active[20];
    float dyRow[20];
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        int32_t n = 0;
        for (int32_t k = 0; k < 20; ++k) {
            if (el[k].y - el[k].radius <= float(y) && float(y) <= el[k].y + el[k].radius) {
                active[n++] = k;
                dyRow[k] = std::pow(std::fabs(el[k].y - float(y)), s.exponent);
            }
        }
        const uint16_t* src = j.source + int64_t(y) * j.width * 3;
        uint16_t* d = j.destination + int64_t(y) * j.width * 3;
        for (int32_t x = 0; x < j.width; ++x, src += 3, d += 3) {
            float rgb[3] = {src[0] * kUnit, src[1] * kUnit, src[2] * kUnit};
            for (int32_t a = 0; a < n; ++a) {
                const Placed& e = el[active[a]];
                if (x < e.col0 || x > e.col1) continue;
                const float dxk = e.x - float(x), dyk = e.y - float(y);
                const float d2 = (square ? dxk * dxk : std::pow(std::fabs(dxk), s.exponent)) + dyRow[active[a]];
                if (d2 < e.outer && d2 > e.inner) addElement(e, s, dxk, dyk, d2, rgb);
            }
            storeClamped(rgb, d);
        }
    }
}

void MP_MT_LensGlow(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const MP_LensSliders& s = j.lens;
    Placed el[2];
    placeElements(j, kGlow, 2, false, el);
    const int32_t first = MP_FirstRow(task), end = MP_EndRow(task);
    int32_t active[2];
    int32_t n = 0;
    for (int32_t k = 0; k < 2; ++k)
        if (!(el[k].y + el[k].radius < float(first) || el[k].y - el[k].radius >= float(end))) active[n++] = k;
    for (int32_t y = first; y < end; ++y) {
        const uint16_t* src = j.source + int64_t(y) * j.width * 3;
        uint16_t* d = j.destination + int64_t(y) * j.width * 3;
        for (int32_t x = 0; x < j.width; ++x, src += 3, d += 3) {
            float rgb[3] = {src[0] * kUnit, src[1] * kUnit, src[2] * kUnit};
            for (int32_t a = 0; a < n; ++a) {
                const Placed& e = el[active[a]];
                const float dxk = e.x - float(x), dyk = e.y - float(y);
                const float d2 = std::pow(std::fabs(dxk), s.exponent) + std::pow(std::fabs(dyk), s.exponent);
                if (d2 < e.outer) addElement(e, s, dxk, dyk, d2, rgb);
            }
            storeClamped(rgb, d);
        }
    }
}

namespace {

int32_t runLens(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, bool flare)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    MP_LightJob& j = MP_LightKernelJob;
    MP_DecodeLensSliders(p, flare, &j.lens);
    mp_effectframe::ReadLayerRow(p, 7, &j.method, &j.opacity);
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    auto* copy = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    if (copy == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 8, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    if (blend || !flare) std::memcpy(copy, src, bytes);

    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = dst;
    const TaskFuncParams tmpl = MP_LightTemplate(params);
    mp_effectframe::BandPass(flare ? MP_MT_LensFlare : MP_MT_LensGlow, tmpl, height,
                             mp_colorunit::Progress::EveryPass);
    if (!blend) return MP_SUCCESS;
    j.source = copy;
    j.effect = dst;
    j.destination = dst;
    mp_effectframe::BandPass(MP_MT_BlendEffectGeometry8, tmpl, height, mp_colorunit::Progress::Never);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelLensFlare(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    return runLens(width, height, src, dst, params, true);
}

int32_t MP_calcPixelLensGlow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    return runLens(width, height, src, dst, params, false);
}
