// Rainbow: a coloured arc around a centre below a chosen point, its light
// added to the picture.
#include <algorithm>
#include <cmath>

#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

float MP_RainbowPowTable[65536];

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr float kPi = 3.14159265f;

// Inner edge of the band (0) to its outer edge (22), in 1/256.
constexpr float kRed[23] = {0, 135, 125, 69, 18, 8, 4, 5, 9, 27, 70, 135, 196, 235, 250, 253, 254, 254, 253, 253, 250,
                            176, 0};
constexpr float kGreen[23] = {0, 2, 6, 21, 57, 118, 183, 229, 248, 253, 254, 254, 252, 247, 234, 209, 172, 126, 83,
                              49, 26, 12, 0};
constexpr float kBlue[23] = {0, 127, 182, 228, 244, 249, 238, 203, 143, 78, 31, 10, 5, 4, 4, 4, 5, 11, 19, 25, 21,
                             12, 0};

struct RainbowJob : mp_effectframe::MP_KernelJob {
    float intensity = 0.0f;
    float inner = 0.0f, outer = 0.0f;  // ri, ro
    float a0 = 0.0f, m1 = 0.0f;        // arc ends
    float cx = 0.0f, cy = 0.0f;
    float rin2 = 0.0f, rout2 = 0.0f;
    float qo = 1.0f, qb = 1.0f;
};
RainbowJob g_rainbowJob;

// Light added at (x, y); false where the arc does not reach.
bool rainbowLight(const RainbowJob& j, int32_t x, int32_t y, MP_Color* add)
{
    const float dx = j.cx - float(x), dy = j.cy - float(y);
    const float d = dx * dx + dy * dy;
    if (!(d > j.rin2 && d < j.rout2)) return false;
    const float a = std::atan2(dy, dx) / kPi;
    if (!(a >= j.a0 && a <= 1.0f - j.m1)) return false;
    const float t0 = (std::sqrt(d * j.qo) * j.outer - j.inner) * j.qb;
    const float k = (std::sin(a * 6.35f * kPi) + std::cos(a * 5.39f * kPi)) * 0.03f + 1.0f;
    const float t = t0 - 0.5f > 0.0f ? std::pow((t0 - 0.5f) * 2.0f, k) * 0.5f + 0.5f
                                     : 0.5f - std::pow(std::max(0.0f, 0.5f - t0) * 2.0f, k) * 0.5f;
    const float u = t * 22.0f;
    float b = MP_RainbowPowTable[int32_t((1.0f - std::fabs(u - 11.0f) * 0.0909091f) * 65535.0f) & 0xFFFF];
    // Held below 22 so that the upper neighbour stays inside the table.
    const int32_t i = std::clamp(int32_t(u), 0, 21);
    const float f = u - float(i);
    const float v[3] = {((1.0f - f) * kRed[i] + f * kRed[i + 1]) / 256.0f,
                        ((1.0f - f) * kGreen[i] + f * kGreen[i + 1]) / 256.0f,
                        ((1.0f - f) * kBlue[i] + f * kBlue[i + 1]) / 256.0f};
    if (a < j.a0 + 0.1f) b *= std::pow(std::max(0.0f, (a - j.a0) * 10.0f), 0.75f);
    if (a > 0.9f - j.m1) b *= std::pow(std::max(0.0f, 1.0f - (a - (0.9f - j.m1)) * 10.0f), 0.75f);
    const float m = ((std::sin(a * 7.31f * kPi) + std::cos(a * 5.73f * kPi)) * 0.5f * 0.29f + 0.3f) * b;
    add->r = ((1.0f - m) * v[0] + m * 0.5f) * b * j.intensity;
    add->g = ((1.0f - m) * v[1] + m * 0.5f) * b * j.intensity;
    add->b = ((1.0f - m) * v[2] + m * 0.5f) * b * j.intensity;
    return true;
}

inline uint16_t addLight(uint16_t s, float a)
{
    return uint16_t(std::min<int64_t>(int64_t(s) + int64_t(a * 65535.0f), 65535));
}

}  // namespace

void MP_MT_FillRainbowPowTable(TaskFuncParams task)
{
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), 65536);
    for (int32_t i = first; i < end; ++i) MP_RainbowPowTable[i] = std::pow(float(i) * kUnit, 0.85f);
}

void MP_MT_Rainbow(TaskFuncParams task)
{
    const RainbowJob& j = *static_cast<const RainbowJob*>(MP_GetPtr<const mp_effectframe::MP_KernelJob>(task, 6));
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        MP_Color add;
        if (!rainbowLight(j, x, y, &add)) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        d[0] = addLight(s[0], add.r);
        d[1] = addLight(s[1], add.g);
        d[2] = addLight(s[2], add.b);
    });
}

void MP_MT_RainbowBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const RainbowJob& j = *static_cast<const RainbowJob*>(MP_GetPtr<const mp_effectframe::MP_KernelJob>(task, 6));
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 7, x, y, s, d, [&](MP_Color c0) {
            MP_Color add;
            if (!rainbowLight(j, x, y, &add)) return c0;
            return MP_Color{std::min(c0.r + add.r, 1.0f), std::min(c0.g + add.g, 1.0f), std::min(c0.b + add.b, 1.0f)};
        });
    });
}

int32_t MP_calcPixelRegenbogen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    Params& p = *params;
    RainbowJob& j = g_rainbowJob;
    j.intensity = p.p[0][0];
    const float radius = p.p[1][0];
    j.inner = 1.0f - (p.p[2][0] * 0.24f + 0.01f);
    j.outer = 2.0f - j.inner;
    j.a0 = p.p[3][0] * 0.4f;
    j.m1 = 0.5f - (p.p[4][0] * 0.4f + 0.1f);
    j.cx = float(width) * p.p[5][0];
    j.cy = float(height) * (p.p[5][1] + 0.3f);
    mp_effectframe::ReadLayerRow(p, 6, &j.method, &j.opacity);
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    const float half = float(std::max(width, height)) * 0.5f;
    const float rout = j.outer * half * (radius * 2.0f);
    const float rin = j.inner * half * (radius * 2.0f);
    j.rout2 = rout * rout;
    j.rin2 = rin * rin;
    j.qo = j.rout2 > 0.0f ? 1.0f / j.rout2 : 1.0f;
    j.qb = j.outer - j.inner > 0.0f ? 1.0f / (j.outer - j.inner) : 1.0f;
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = dst;

    const TaskFuncParams t = mp_effectframe::MakeTemplate(params, &j);
    mp_colorunit::TablePass(MP_MT_FillRainbowPowTable, t, std::max(1, MP_UI_GetThreadCount()));
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? MP_MT_RainbowBlend : MP_MT_Rainbow, t, height, mp_effectframe::Progress::Mod8);
    return MP_SUCCESS;
}
