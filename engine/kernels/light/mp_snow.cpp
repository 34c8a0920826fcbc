// Snow: ten layers of seeded flakes, each flake three shape tiles of the
// snow texture cut by three mask tiles and added as light.
#include <algorithm>
#include <cstdlib>

#include "engine/kernels/light/mp_strokemarks.h"
#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/mp_colorworkers.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kLayers = 10;
constexpr int32_t kTile = 64;

MP_SnowJob g_snowJob;
mp_effectframe::MP_KernelJob g_snowBlendJob;

// Row band [y0, y1) meets the rows [a, b) of a flake, either where they lie
// or, for the rows past the bottom, at the top of the picture.
inline bool meetsBand(int32_t a, int32_t b, int32_t y0, int32_t y1, int32_t height)
{
    return (a < y1 && b > y0) || (a < y1 + height && b > y0 + height);
}

}  // namespace

void MP_MT_DrawSnowFlakes(TaskFuncParams task)
{
    const MP_SnowJob& j = *MP_GetPtr<const MP_SnowJob>(task, 6);
    const int32_t y0 = MP_FirstRow(task), y1 = MP_EndRow(task);
    const int32_t w = j.width, h = j.height;
    const int64_t tw = j.texWidth;
    const int64_t total = int64_t(j.perLayer) * kLayers;
    for (int64_t n = 0; n < total; ++n) {
        const MP_SnowFlake& f = j.flakes[n];
        const int32_t s = std::clamp(3 * f.level, 0, 31);
        if (!meetsBand(f.y + s, f.y + kTile - s, y0, y1, h)) continue;
        const uint16_t* shape[3];
        const uint16_t* mask[3];
        for (int k = 0; k < 3; ++k) {
            shape[k] = j.texture + (int64_t(kTile) * f.level * tw + int64_t(kTile) * f.tile[k]) * 3 + 1;
            mask[k] = j.texture + (int64_t(kTile) * f.mask[k] * tw + 512) * 3 + 1;
        }
        for (int32_t r = s; r < kTile - s; ++r) {
            int32_t py = f.y + r;
            if (py >= h) py -= h;
            if (py < y0 || py >= y1) continue;
            uint16_t* row = j.canvas + int64_t(py) * w * 3;
            const int64_t texRow = int64_t(r) * tw * 3;
            for (int32_t c = s; c < kTile - s; ++c) {
                int32_t px = f.x + c;
                if (px >= w) px -= w;
                if (px >= w) continue;
                int64_t v = 0;
                for (int k = 0; k < 3; ++k) {
                    const int32_t a = shape[k][texRow + int64_t(c) * 3] >> 1;
                    const int32_t b = mask[k][texRow + int64_t(c) * 3] >> 1;
                    v += ((int64_t((a * b) >> 14)) * f.weight[k]) >> 14;
                }
                uint16_t* d = row + int64_t(px) * 3;
                for (int ch = 0; ch < 3; ++ch) d[ch] = uint16_t(std::min<int64_t>(d[ch] + v, 65535));
            }
        }
    }
}

int32_t MP_calcPixelSnow(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                         Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const float scaling = p.previewscalingfactor;
    const float n = (p.p[0][0] * 0.99f + 0.01f) * 40000.0f * scaling;
    // Keeps the count in 32 bits; a buffer that large cannot be had anyway.
    const int32_t perLayer = n > 0.0f ? int32_t(std::min(n, 40000000.0f)) : 0;
    const float z = p.p[1][0] * 0.99f + 0.01f;
    const float q = p.p[2][0] * 5.065918e-6f;
    int32_t method;
    float opacity;
    mp_effectframe::ReadLayerRow(p, 3, &method, &opacity);

    // A slot that is not an RGB16 tile grid of full size counts as empty.
    MP_SlotTexture tex;
    const bool haveTexture = MP_ReadTextureSlot(MP_SNOW_SLOT, MP_TEXEL_RGB16, &tex) &&
                             tex.width >= MP_SNOW_TEXTURE_WIDTH && tex.height >= MP_SNOW_TEXTURE_HEIGHT;
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool blend = mp_effectframe::UseBlendWorker(params, method, opacity);

    const size_t records = size_t(perLayer) * kLayers;
    MP_SnowFlake* flakes = nullptr;
    if (records > 0) {
        flakes = MP_WeatherAllocFails() ? nullptr
                                        : static_cast<MP_SnowFlake*>(std::malloc(records * sizeof(MP_SnowFlake)));
        if (flakes == nullptr) return MP_OUTOFMEMORY;
    }
    MP_MarkCanvas canvas;
    if (MP_OpenMarkCanvas(width, height, src, dst, blend, &canvas) != MP_SUCCESS) {
        std::free(flakes);
        return MP_OUTOFMEMORY;
    }

    MP_SetRandomSeed(MP_WEATHER_SEED);
    if (haveTexture && flakes != nullptr) {
        const float xScale = float(width) * 3.0517578e-5f, yScale = float(height) * 3.0517578e-5f;
        for (int32_t l = 0; l < kLayers; ++l) {
            const float reach = float(l) * scaling;
            for (int32_t i = 0; i < perLayer; ++i) {
                MP_SnowFlake& f = flakes[size_t(l) * perLayer + i];
                f.level = std::min(9, MP_imax(0, 9 - int32_t(float(MP_Rand()) * reach * 3.0517578e-5f * z)));
                for (int k = 0; k < 3; ++k) f.tile[k] = MP_Rand() & 7;
                for (int k = 0; k < 3; ++k) f.mask[k] = MP_Rand() % 10;
                for (int k = 0; k < 3; ++k) f.weight[k] = int32_t(float(MP_Rand()) * q * 16384.0f);
                f.x = int32_t(float(MP_Rand()) * xScale);
                f.y = int32_t(float(MP_Rand()) * yScale);
            }
        }
        MP_SnowJob& j = g_snowJob;
        j.width = width;
        j.height = height;
        j.flakes = flakes;
        j.perLayer = perLayer;
        j.texture = static_cast<const uint16_t*>(tex.data);
        j.texWidth = tex.width;
        j.canvas = canvas.canvas;
        TaskFuncParams t{};
        MP_SetPtr(t, 5, params);
        MP_SetPtr(t, 6, &j);
        mp_effectframe::OnePackPass(MP_MT_DrawSnowFlakes, t, height);
        j.flakes = nullptr;
    }
    std::free(flakes);

    if (canvas.original != nullptr) {
        mp_effectframe::MP_KernelJob& b = g_snowBlendJob;
        b.width = width;
        b.height = height;
        b.source = canvas.original;
        b.effect = canvas.canvas;
        b.destination = canvas.canvas;
        b.method = method;
        b.opacity = opacity;
        mp_effectframe::OnePackPass(MP_MT_BlendEffectGeometry4, mp_effectframe::MakeTemplate(params, &b), height);
    }
    return MP_SUCCESS;
}
