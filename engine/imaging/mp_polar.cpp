#include "engine/imaging/mp_polar.h"

#include <algorithm>
#include <cmath>

namespace {

uint32_t g_NormalColorTable[MP_NORMAL_COLOR_TABLE_SIZE];

}  // namespace

void MP_InitNormalColorTable()
{
    for (int32_t i = 0; i < 32; ++i)
        for (int32_t j = 0; j < 32; ++j)
            for (int32_t k = 0; k < 32; ++k) {
                const float a = float(i) / 32.0f, b = float(j) / 32.0f, c = float(k) / 32.0f;
                const float m = 1.0f / (std::sqrt(a * a + b * b + c * c) + 0.001f);
                const uint32_t r = uint32_t(int32_t(a * m * 255.0f));
                const uint32_t g = uint32_t(int32_t(b * m * 255.0f));
                const uint32_t bl = uint32_t(int32_t(c * m * 255.0f));
                g_NormalColorTable[(i * 32 + j) * 32 + k] = (r << 16) | (g << 8) | bl;
            }
}

const uint32_t* MP_GetNormalColorTable() { return g_NormalColorTable; }

void MP_StencilGreyPlane(TaskFuncParams params)
{
    const MP_StencilJob* j = MP_GetPtr<MP_StencilJob>(params, 6);
    if (!j || !j->picture || !j->grey) return;
    for (int32_t y = MP_FirstRow(params); y < MP_EndRow(params); ++y) {
        const uint16_t* src = j->picture + int64_t(y) * j->width * 3;
        uint16_t* dst = j->grey + int64_t(y) * j->width;
        for (int32_t x = 0; x < j->width; ++x)
            dst[x] = uint16_t((uint32_t(src[x * 3]) + 2u * src[x * 3 + 1] + src[x * 3 + 2]) >> 3);
    }
}

void MP_StencilPowerCurve(TaskFuncParams params)
{
    const MP_StencilJob* j = MP_GetPtr<MP_StencilJob>(params, 6);
    if (!j || !j->table) return;
    const int32_t first = std::max(0, MP_FirstRow(params)), end = std::min(65536, MP_EndRow(params));
    const float e2 = 2.0f * j->exponent;
    for (int32_t i = first; i < end; ++i)
        j->table[i] = std::pow(float(i) * (1.0f / 65535.0f), e2) * 65535.0f;
}

void MP_StencilEdgeBlend(TaskFuncParams params)
{
    const MP_StencilJob* j = MP_GetPtr<MP_StencilJob>(params, 6);
    if (!j || !j->picture || !j->grey || !j->table) return;
    const int32_t w = j->width, h = j->height;
    const int32_t a = int32_t(j->opacity * 256.0f);
    for (int32_t y = MP_FirstRow(params); y < MP_EndRow(params); ++y) {
        const int32_t ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
        uint16_t* px = j->picture + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            const float g = float(j->grey[int64_t(y) * w + x]);
            float d = 0.0f;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) {
                    if (dx == 1 && dy == 1) continue;
                    const float diff = g - float(j->grey[int64_t(ys[dy]) * w + xs[dx]]);
                    d += diff * diff;
                }
            const float e = std::sqrt(d * 1.1642243e-10f);
            int32_t idx = int32_t(e * 65535.0f);
            idx = std::min(std::max(idx, 0), 65535);
            const int32_t v = int32_t(j->table[idx]) * a;
            for (int c = 0; c < 3; ++c)
                px[x * 3 + c] = uint16_t((int32_t(px[x * 3 + c]) * (256 - a) + v) >> 8);
        }
    }
}
