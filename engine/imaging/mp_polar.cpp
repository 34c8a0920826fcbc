#include "engine/imaging/mp_polar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

uint32_t g_NormalColorTable[MP_NORMAL_COLOR_TABLE_SIZE];

constexpr float kTwoPi = 6.28318530717958647692f;

// Per-call record of the remap, with its own sine table: remaps may run on
// the interface thread and in engine work at the same time.
struct RemapJob {
    int32_t width = 0, height = 0;
    float rotation = 0.0f, twist = 0.0f, step = 0.0f, cx = 0.0f, cy = 0.0f;
    int32_t wrap = 0;
    const uint16_t* source = nullptr;
    uint16_t* work = nullptr;
    const float* sine = nullptr;
};

void remapRows(TaskFuncParams t)
{
    const RemapJob& j = *MP_GetPtr<RemapJob>(t, 6);
    if (MP_UI_GetAbort()) return;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* out = j.work + int64_t(y) * j.width * 3;
        const float dy = float(y) - j.cy;
        for (int32_t x = 0; x < j.width; ++x, out += 3) {
            const float dx = float(x) - j.cx;
            const float r = std::sqrt(dx * dx + dy * dy) * j.step;
            const float phi = std::atan2(dy, dx) + j.rotation + r * j.twist;
            const uint32_t idx = uint32_t(int32_t(phi * 10430.378f));
            const float sn = j.sine[idx & 0xFFFFu], cs = j.sine[(idx + 16384u) & 0xFFFFu];
            const float sx = j.cx - r * sn, sy = j.cy + r * cs;
            MP_Color c;
            if (j.wrap) {
                c = MP_getPixelBilinearFloatWrapped(sx, sy, j.width, j.height, j.source);
            } else if (sx >= 0.0f && sx < float(j.width) && sy >= 0.0f && sy < float(j.height)) {
                c = MP_getPixelBilinearFloat(sx, sy, j.width, j.height, j.source);
            } else {
                out[0] = out[1] = out[2] = 0;
                continue;
            }
            out[0] = uint16_t(int32_t(c.r * 65535.0f));
            out[1] = uint16_t(int32_t(c.g * 65535.0f));
            out[2] = uint16_t(int32_t(c.b * 65535.0f));
        }
    }
}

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

void MP_FillSineTable(TaskFuncParams params)
{
    float* table = MP_GetPtr<float>(params, 6);
    if (!table) return;
    const int32_t first = std::max(0, MP_FirstRow(params)), end = std::min(65536, MP_EndRow(params));
    for (int32_t i = first; i < end; ++i) table[i] = std::sin(float(i) * (1.0f / 65535.0f) * kTwoPi);
}

int32_t MP_MT_RotateTwirlRGB48(int32_t width, int32_t height, const uint16_t* source, uint16_t* destination,
                               float a, float t, float z, float centerX, float centerY, int32_t wrap)
{
    if (!source || !destination) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    const size_t bytes = size_t(width) * size_t(height) * 3 * sizeof(uint16_t);
    auto* work = static_cast<uint16_t*>(std::malloc(bytes));
    auto* sine = static_cast<float*>(std::malloc(65536 * sizeof(float)));
    if (!work || !sine) {
        std::free(work);
        std::free(sine);
        return MP_OUTOFMEMORY;
    }
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 6, sine);
    MP_RunRangeParts(MP_FillSineTable, tmpl, 65536, threads);

    RemapJob job;
    job.width = width;
    job.height = height;
    job.rotation = (a - 0.75f) * kTwoPi;
    job.twist = (1.0f - t - 0.5f) * 0.01f;
    job.step = 0.9995f / (z + 1.0f);
    job.cx = centerX * float(width);
    job.cy = centerY * float(height);
    job.wrap = wrap;
    job.source = source;
    job.work = work;
    job.sine = sine;
    MP_SetPtr(tmpl, 6, &job);
    MP_RunRowBands(remapRows, tmpl, height, 0);

    // An abort leaves rows of the work picture unwritten: keep the destination.
    if (MP_UI_GetAbort()) {
        std::free(work);
        std::free(sine);
        return MP_ABORTED;
    }
    std::memcpy(destination, work, bytes);
    std::free(work);
    std::free(sine);
    return MP_SUCCESS;
}
