// Rain: seeded grey streaks, slanted by a fixed number of columns a row,
// drawn in column groups so that tasks running together never share a pixel.
#include <cmath>
#include <cstdlib>

#include "engine/kernels/light/mp_strokemarks.h"
#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

MP_RainJob g_rainJob;

void freeDrops(MP_RainDrop& d)
{
    std::free(d.x);
    std::free(d.strength);
    std::free(d.length);
    std::free(d.group);
    d = MP_RainDrop{};
}

bool allocDrops(MP_RainDrop& d, int32_t n)
{
    d.count = n;
    if (n <= 0) return true;
    if (MP_WeatherAllocFails()) return false;
    const size_t bytes = size_t(n) * 4;
    d.x = static_cast<float*>(std::malloc(bytes));
    d.strength = static_cast<float*>(std::malloc(bytes));
    d.length = static_cast<float*>(std::malloc(bytes));
    d.group = static_cast<int32_t*>(std::malloc(bytes));
    return d.x != nullptr && d.strength != nullptr && d.length != nullptr && d.group != nullptr;
}

// Moves the sample 14-bit weight w of the way toward the rain grey.
inline void mixGrey(uint16_t* px, int32_t w)
{
    for (int c = 0; c < 3; ++c) px[c] = uint16_t((int32_t(px[c]) * (16384 - w) + w * 52428) >> 14);
}

// A true remainder into 0..width: slants of any size stay on the picture.
inline float wrapColumn(float x, int32_t width)
{
    const float w = float(width);
    x = std::fmod(x, w);
    if (x < 0.0f) x += w;
    if (!(x >= 0.0f && x < w)) x = 0.0f;
    return x;
}

}  // namespace

int32_t MP_RainDropGroup(float x, float length, float slant, int32_t width)
{
    if (!(std::fabs(slant) <= 1.0f)) return MP_RAIN_GROUP_REST;
    const int32_t xi = int32_t(x), li = int32_t(length);
    const int32_t left = xi - li - 1, right = xi + li + 1;
    const int32_t q1 = width / 4, q2 = (2 * width) / 4, q3 = (3 * width) / 4, half = width / 2;
    if (left >= 0 && right < q1) return 0;
    if (left >= q1 && right < q2) return 1;
    if (left >= q2 && right < q3) return 2;
    if (left >= q3 && right < width) return 3;
    if (left >= 0 && right < half) return 10;
    if (left >= half && right < width) return 11;
    return MP_RAIN_GROUP_REST;
}

void MP_MT_DrawRainDrops(TaskFuncParams task)
{
    const MP_RainJob& j = *MP_GetPtr<const MP_RainJob>(task, 6);
    const int32_t group = MP_PartIndex(task);
    const MP_RainDrop& d = j.drops;
    const int32_t w = j.width, h = j.height;
    if (d.count <= 0 || w < 1 || h < 1) return;
    const float k = j.slant;
    const bool steep = !(std::fabs(k) <= 1.0f);
    const float step = (1.0f / float(d.count)) * float(h);
    for (int32_t i = 0; i < d.count; ++i) {
        if (d.group[i] != group) continue;
        int32_t y = int32_t(float(i) * step);
        if (y < 0) y += h;
        if (y >= h) y -= h;
        const float length = d.length[i];
        const int32_t rows = int32_t(length);
        const float strength = d.strength[i] * 16384.0f;
        float x = d.x[i];
        const int32_t x0 = int32_t(x);
        const bool wrap = steep || y + rows >= h || x0 - rows - 1 < 0 || x0 + 1 + rows >= w;
        for (int32_t r = 0; r < rows; ++r) {
            const float f = MP_StrokeProfile(float(r) / length);
            if (wrap) x = wrapColumn(x, w);
            const int32_t xi = int32_t(x);
            const float c = 1.0f - (x - float(xi));
            const int32_t xn = (wrap && xi + 1 >= w) ? 0 : xi + 1;
            uint16_t* row = j.canvas + int64_t(y) * w * 3;
            mixGrey(row + int64_t(xi) * 3, int32_t(c * f * strength));
            if (xn < w) mixGrey(row + int64_t(xn) * 3, int32_t((1.0f - c) * f * strength));
            ++y;
            if (wrap && y >= h) y -= h;
            x += k;
        }
    }
}

int32_t MP_calcPixelRain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                         Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const float density = p.p[0][0] * 0.99f + 0.01f;
    const float maxLength = std::pow(float(height), 0.6f) * (p.p[1][0] * 0.99f + 0.01f);
    const float slant = (p.p[2][0] - 0.5f) * 2.0f;
    const float strengthScale = (1.0f - p.p[3][0]) * 1.2207031e-5f;
    int32_t method;
    float opacity;
    mp_effectframe::ReadLayerRow(p, 4, &method, &opacity);
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool blend = mp_effectframe::UseBlendWorker(params, method, opacity);

    const int32_t n = int32_t(float(width + height) * 50.0f * density);
    MP_RainDrop drops;
    if (!allocDrops(drops, n)) {
        freeDrops(drops);
        return MP_OUTOFMEMORY;
    }
    MP_MarkCanvas canvas;
    if (MP_OpenMarkCanvas(width, height, src, dst, blend, &canvas) != MP_SUCCESS) {
        freeDrops(drops);
        return MP_OUTOFMEMORY;
    }

    MP_SetRandomSeed(MP_WEATHER_SEED);
    const float xScale = float(width) * 3.0517578e-5f;
    for (int32_t i = 0; i < drops.count; ++i) {
        drops.x[i] = float(MP_Rand()) * xScale;
        drops.strength[i] = float(MP_Rand()) * strengthScale;
        float length = (float(MP_Rand()) * 3.0517578e-5f * 0.5f + 0.5f) * maxLength;
        if (length < 1.0f) length = 1.0f;
        drops.length[i] = length;
        drops.group[i] = MP_RainDropGroup(drops.x[i], length, slant, width);
    }

    MP_RainJob& j = g_rainJob;
    j.width = width;
    j.height = height;
    j.slant = slant;
    j.drops = drops;
    j.canvas = canvas.canvas;
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &j);
    MP_SetRows(t, 0, height);
    const int32_t phases[3][4] = {{0, 1, 2, 3}, {10, 11, -2, -2}, {MP_RAIN_GROUP_REST, -2, -2, -2}};
    for (const auto& phase : phases) {
        for (int32_t g : phase) {
            if (g == -2) continue;
            MP_SetPart(t, g, 0);
            MP_AddTask(MP_MT_DrawRainDrops, &t);
        }
        MP_WaitAll();
    }
    j.drops = MP_RainDrop{};
    freeDrops(drops);

    MP_BlendStrokeCanvas(canvas, width, height, method, opacity, params);
    return MP_SUCCESS;
}
