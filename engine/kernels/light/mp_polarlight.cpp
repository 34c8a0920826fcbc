// Polar light: an aurora curtain of vertical light strokes hanging along a
// base line, its waves set by seeded frequencies.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/light/mp_strokemarks.h"
#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

const int32_t MP_AuroraProfile[13] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1};

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kFrequencyBase[9] = {2.97f, 5.77f, 1.79f, 7.53f, 5.34f, 13.97f, 37.33f, 3.75f, 11.11f};

struct AuroraJob : mp_effectframe::MP_KernelJob {
    float brightness = 0.0f;  // B
    float curtain = 0.0f;     // Hc
    float wave = 0.0f;        // omega
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f;
    float samples = 1.0f;     // N
    float colour[3] = {0.0f, 0.0f, 0.0f};
    float f[9] = {};
    uint16_t* canvas = nullptr;
};
AuroraJob g_auroraJob;

// Column of the stroke of sample i (phase s, position t along the line).
float strokeColumn(const AuroraJob& j, float s, float t)
{
    return std::sin(s * j.f[0]) * j.dx * 0.05f + std::sin(s * j.f[1]) * j.dx * 0.03f + t * j.dx + j.x1;
}

// Rows of the stroke of sample i: top and height (at least 1).
void strokeRows(const AuroraJob& j, float s, float t, int32_t* top, int32_t* hs)
{
    const float h = float(j.height);
    const int32_t yb = int32_t(t * j.dy + j.y1);
    int32_t rows = int32_t((std::sin(s * j.f[3]) * 0.05f + std::sin(s * j.f[2]) * 0.1f + 0.7f) * h * j.curtain *
                           (1.0f - float(yb) * (1.0f / h) * 0.8f));
    if (rows < 1) rows = 1;
    const int32_t yo = int32_t((std::sin(s * j.f[7]) * j.dy * 0.05f + std::sin(s * j.f[8]) * j.dy * 0.03f) * 0.5f * j.wave);
    *top = yb + yo - (rows >> 1);
    *hs = rows;
}

inline void addLight(uint16_t* px, int64_t v, const int64_t w[3])
{
    for (int c = 0; c < 3; ++c) px[c] = uint16_t(std::min<int64_t>(px[c] + ((v * w[c]) >> 16), 65535));
}

}  // namespace

void MP_MT_DrawAuroraCurtain(TaskFuncParams task)
{
    const AuroraJob& j = *static_cast<const AuroraJob*>(MP_GetPtr<const mp_effectframe::MP_KernelJob>(task, 6));
    const int32_t y0 = MP_FirstRow(task), y1 = MP_EndRow(task);
    const int32_t width = j.width;
    const float n = j.samples;
    float prev = j.dx > 0.0f ? -1e9f : (j.dx < 0.0f ? 1e9f : 0.0f);
    for (int32_t i = 0; float(i) < n; ++i) {
        const float t = float(i) / n;
        const float s = t * kPi * j.wave;
        const float xs = strokeColumn(j, s, t);
        const bool onward = (j.dx > 0.0f && xs > prev) || (j.dx < 0.0f && xs < prev) || j.dx == 0.0f;
        // xs >= 1 and xs < width - 1 keep both columns inside, as 0 < (int)xs < width - 1.
        if (!onward || !(xs >= 1.0f && xs < float(width - 1))) continue;
        prev = xs;
        const int32_t xi = int32_t(xs);
        const float e = std::fabs(n * 0.5f - float(i)) * (1.0f / (n * 0.5f));
        const float q = (std::sin(s * j.f[4]) * 0.15f + std::sin(s * j.f[5]) * 0.1f + std::sin(s * j.f[6]) * 0.05f +
                         0.4f) *
                        (1.0f - e * e);
        if (!(q * j.brightness > 0.05f)) continue;
        int32_t top, hs;
        strokeRows(j, s, t, &top, &hs);
        const int32_t bottom = top + hs;
        const float phi = xs - float(xi);
        int64_t left[3], right[3];
        for (int c = 0; c < 3; ++c) {
            const float wc = j.colour[c] * j.brightness * q * 256.0f;
            left[c] = int64_t((1.0f - phi) * wc);
            right[c] = int64_t(phi * wc);
        }
        const int32_t kFirst = std::max(0, y0 - top);
        const int32_t kEnd = bottom >= y1 ? hs - (bottom - y1) : hs;
        const float step = (1.0f / float(hs)) * 12.0f;
        for (int32_t k = kFirst; k < kEnd; ++k) {
            const float ps = float(k) * step;
            const int32_t jj = std::min(int32_t(ps), 11);
            const int32_t fr = int32_t((ps - float(jj)) * 256.0f);
            const int64_t v = int64_t(MP_AuroraProfile[jj]) * (256 - fr) + int64_t(MP_AuroraProfile[jj + 1]) * fr;
            uint16_t* px = j.canvas + (int64_t(top + k) * width + xi) * 3;
            addLight(px, v, left);
            addLight(px + 3, v, right);
        }
    }
}

int32_t MP_calcPixelPolarLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    AuroraJob& j = g_auroraJob;
    j.brightness = p.p[0][0] * 5.0f * 5.0f;
    j.curtain = p.p[1][0];
    j.wave = p.p[2][0] * 0.7f;
    j.x1 = float(width) * p.p[4][0];
    j.y1 = float(height) * p.p[4][1];
    j.dx = float(width) * p.p[4][2] - j.x1;
    j.dy = float(height) * p.p[4][3] - j.y1;
    j.samples = std::max(1.0f, 10.0f * std::sqrt(j.dx * j.dx + j.dy * j.dy));
    for (int c = 0; c < 3; ++c) j.colour[c] = p.p[5][2 + c];
    mp_effectframe::ReadLayerRow(p, 6, &j.method, &j.opacity);
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    MP_MarkCanvas canvas;
    if (MP_OpenMarkCanvas(width, height, src, dst, blend, &canvas) != MP_SUCCESS) return MP_OUTOFMEMORY;

    MP_SetRandomSeed(MP_WEATHER_SEED);
    const float variation = 100.0f * p.p[3][0];
    for (int32_t steps = 0; variation > float(steps); ++steps) {
        const int32_t r1 = MP_Rand();
        const int32_t r2 = MP_Rand();
        MP_SetRandomSeed((r1 << 15) + r2);
    }
    for (int k = 0; k < 9; ++k) j.f[k] = (float(MP_Rand() & 0x7fff) / 26384.0f + 1.0f) * kFrequencyBase[k];
    j.width = width;
    j.height = height;
    j.canvas = canvas.canvas;

    // Rows any stroke can reach.
    int32_t first = height, end = 0;
    for (int32_t i = 0; float(i) < j.samples; ++i) {
        const float t = float(i) / j.samples;
        const float s = t * kPi * j.wave;
        const float xs = strokeColumn(j, s, t);
        if (!(xs > -1.0f && xs < float(width))) continue;
        int32_t top, hs;
        strokeRows(j, s, t, &top, &hs);
        first = std::min(first, top);
        end = std::max(end, top + hs);
    }
    first = std::max(first, 0);
    end = std::min(end, height);
    TaskFuncParams t = mp_effectframe::MakeTemplate(params, &j);
    if (end > first) {
        const int32_t tasks = mp_effectframe::TaskCount();
        int32_t row = first;
        for (int32_t k = 1; k <= tasks; ++k) {
            const int32_t e = std::min(int32_t(int64_t(k) * (end - first) / tasks) + first, end);
            if (e <= row) continue;
            MP_SetRows(t, row, e);
            MP_AddTask(MP_MT_DrawAuroraCurtain, &t);
            row = e;
        }
        MP_WaitAll();
    }
    if (canvas.original != nullptr) {
        j.source = canvas.original;
        j.effect = canvas.canvas;
        j.destination = canvas.canvas;
        mp_effectframe::BandPass(MP_MT_BlendStructureEffect, t, height, mp_effectframe::Progress::Never);
    }
    return MP_SUCCESS;
}
