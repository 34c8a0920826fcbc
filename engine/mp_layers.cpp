#include "engine/mp_layers.h"

#include <algorithm>
#include <cmath>

#include "engine/mp_geometry.h"
#include "engine/mp_params.h"

namespace {

inline float mixf(float c, float e, float w) { return c * (1.0f - w) + e * w; }

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

template <class F>
inline MP_Color perChannel(MP_Color c, MP_Color e, F f)
{
    return {f(c.r, e.r), f(c.g, e.g), f(c.b, e.b)};
}

inline float method19(float c, float e)
{
    return c <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * c + 0.001f) : e / ((1.0f - c) * 2.0f + 0.001f);
}

}  // namespace

MP_Color MP_calcLayerMethod(MP_Color c, MP_Color e, int32_t method)
{
    const float q0 = (c.r + c.g + c.b) * 0.333f;
    const float qe = (e.r + e.g + e.b) * 0.333f;
    switch (method) {
    case 1: return perChannel(c, e, [](float c, float e) { return std::max(c, e); });
    case 2: return perChannel(c, e, [](float c, float e) { return std::min(c, e); });
    case 3: return perChannel(c, e, [](float c, float e) { return c * e; });
    case 4: return perChannel(c, e, [](float c, float e) { return (c + e) * 0.5f; });
    case 5: return perChannel(c, e, [](float c, float e) { return sqrtf((e + c) * e * c * 0.5f); });
    case 6: return perChannel(c, e, [](float c, float e) { return (e - c) * 2.0f + c; });
    case 7: return perChannel(c, e, [](float c, float e) { return std::fabs(e - c); });
    case 8: return perChannel(c, e, [](float c, float e) { return 1.0f - std::fabs(1.0f - e - c); });
    case 9: return perChannel(c, e, [](float c, float e) { return 1.0f - (1.0f - c) * (1.0f - e); });
    case 10: return perChannel(c, e, [](float c, float e) { return e + c - 2.0f * c * e; });
    case 11:
        return perChannel(c, e, [](float c, float e) { return e > c ? c * c / (e + 0.001f) : e * e / (c + 0.001f); });
    case 12: {
        // Soft light. The device twin must take the same branches (e - e^2 for
        // c <= 0.5, sqrt(e) - e above) so both paths give one picture.
        const MP_Color ep{std::max(e.r, 0.0f), std::max(e.g, 0.0f), std::max(e.b, 0.0f)};
        return perChannel(c, ep, [](float c, float e) {
            return c <= 0.5f ? e + (2.0f * c - 1.0f) * (e - e * e) : e + (2.0f * c - 1.0f) * (sqrtf(e) - e);
        });
    }
    case 13:
        return perChannel(c, e, [](float c, float e) {
            return c <= 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
        });
    case 14: return perChannel(c, e, [](float c, float e) { return e / (1.0f - c + 0.001f); });
    case 15: return perChannel(c, e, [](float c, float e) { return 1.0f - (1.0f - e) / (c + 0.001f); });
    case 16: return perChannel(c, e, [](float c, float e) { return c + e; });
    case 17: return perChannel(c, e, [](float c, float e) { return c + e - 1.0f; });
    case 18: return perChannel(c, e, [](float c, float e) { return e + 2.0f * c - 1.0f; });
    case 19: return perChannel(c, e, method19);
    case 20:
        return perChannel(c, e, [](float c, float e) {
            if (2.0f * c - 1.0f > e) return 2.0f * c - 1.0f;
            if (e > 2.0f * c) return 2.0f * c;
            return e;
        });
    case 21:
        return perChannel(c, e, [](float c, float e) { return method19(c, e) < 0.5f ? 0.0f : 1.0f; });
    case 22: return perChannel(c, e, [](float c, float e) { return e * e / (1.0f - c + 0.001f); });
    case 23:
        return perChannel(c, e, [](float c, float e) { return c * c / (std::max(0.0f, 1.0f - e) + 0.001f); });
    case 24: return perChannel(c, e, [](float c, float e) { return std::min(c, e) - std::max(c, e) + 1.0f; });
    case 25: return perChannel(c, e, [](float c, float e) { return e / (c + 0.001f); });
    case 26: return perChannel(c, e, [](float c, float e) { return sqrtf(c * c * c + e * e * e); });
    case 27: return perChannel(c, e, [](float c, float e) { return sqrtf((e * e + c * c) * 0.5f); });
    case 28: return perChannel(c, e, [qe](float c, float e) { return e - (qe - c) * 0.5f; });
    case 29: return perChannel(c, e, [qe](float c, float e) { return e + (qe - c) * 0.5f; });
    case 30: {
        const float q = (e.r + e.g + e.b) * 0.33333f;
        return perChannel(c, e, [q](float c, float e) {
            return q < 0.5f ? 2.0f * c * e : 1.0f - 2.0f * (1.0f - c) * (1.0f - e);
        });
    }
    case 31: return perChannel(c, e, [](float c, float e) { return (1.0f - e) * e + c; });
    case 32: return MP_mixColor(c, e, 1.0f - q0);
    case 33: return MP_mixColor(c, e, 1.0f - std::fabs(0.5f - q0) * 2.0f);
    case 34: return MP_mixColor(c, e, q0);
    case 35:
    case 36: {
        const float r = (std::fabs(q0 - c.r) + std::fabs(q0 - c.g) + std::fabs(q0 - c.b)) * 0.333f;
        if (method == 36) return MP_mixColor(c, e, sqrtf(sqrtf(r)));
        const float v = 1.0f - r;
        return MP_mixColor(c, e, v * v * v * v);
    }
    case 37: return {e.r, c.g, c.b};
    case 38: return {c.r, e.g, c.b};
    case 39: return {c.r, c.g, e.b};
    case 40: return {c.r, e.g, e.b};
    case 41: return {e.r, c.g, e.b};
    case 42: return {e.r, e.g, c.b};
    case 43: return MP_mixColor(c, e, (1.0f - q0) * (1.0f - q0));
    case 44: return MP_mixColor(c, e, q0 * q0);
    case 45: return perChannel(c, e, [](float c, float e) { return std::min(1.0f, c + e); });
    case 46: return perChannel(c, e, [q0](float c, float e) { return std::min(1.0f, (1.0f - q0) * e + c); });
    case 47: return perChannel(c, e, [](float c, float e) { return std::min(1.0f, std::fabs(e - c) + e); });
    default: return e;
    }
}

MP_Color MP_calcLayerMethodOpacity(MP_Color color0, MP_Color colore, int32_t method, float opacity)
{
    if (method > 0) colore = MP_calcLayerMethod(color0, colore, method);
    if (opacity < 1.0f) colore = MP_mixColor(color0, colore, opacity);
    return {clamp01(colore.r), clamp01(colore.g), clamp01(colore.b)};
}

void MP_MT_ApplyMaskWeighted(TaskFuncParams task)
{
    const auto* job = MP_GetPtr<const MP_MaskWeightedJob>(task, 6);
    const auto* params = MP_GetPtr<const Params>(task, 5);
    if (!job || !params || !job->image || !job->index || !job->mask || !job->curve) return;
    const int32_t w = job->width;
    const int32_t s = job->strength;
    const bool geometry = params->geometry_needed != 0;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const size_t row = size_t(y) * size_t(w);
        uint16_t* px = job->image + row * 3;
        for (int32_t x = 0; x < w; ++x, px += 3) {
            float o = 1.0f;
            if (geometry) {
                o = MP_calcGeometryMethodOpacity(x, y, w, job->height, job->geometryRow, params);
                if (o <= 0.0f) continue;
            }
            const int32_t t = (int32_t(job->curve[job->index[row + x]] * 16383.0f) * int32_t(job->mask[row + x])) >> 14;
            for (int ch = 0; ch < 3; ++ch) {
                const float c = float(px[ch]) / 65535.0f;
                const float v = float((int32_t(px[ch]) * (16384 - s) + t * s) >> 14) / 65535.0f;
                px[ch] = uint16_t(int32_t(mixf(c, v, o) * 65535.0f));
            }
        }
    }
}
