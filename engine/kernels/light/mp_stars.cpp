// Starry sky: a star field drawn with fixed seeds into a star image, mixed
// into the rows above the horizon where the source matches the sky colour.
// The star sizes pulse with the frame time.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/light/mp_lightjob.h"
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
constexpr int32_t kMaxStars = 10000;
constexpr float kPi = 3.14159265f;

float g_skyMatch[MP_LUT_SIZE];  // M

struct Twinkle {
    float phase;
    float speed;
};

int32_t wrap(int32_t v, int32_t n)
{
    v %= n;
    return v < 0 ? v + n : v;
}

// Effect colour of a pixel of row y from its source colour.
struct SkyMix {
    const MP_LightJob& j;
    float lr, lg, lb;
    float k[3];

    SkyMix(const MP_LightJob& job, const Params& p) : j(job), lr(p.lumr), lg(p.lumg), lb(p.lumb)
    {
        float v[3] = {j.sky[0] + 0.001f, j.sky[1] + 0.001f, j.sky[2] + 0.001f};
        float before[3];
        MP_Normalize3(before, v);
        std::copy(v, v + 3, k);
    }

    MP_Color operator()(MP_Color s, int32_t x, int32_t y) const
    {
        const float h = j.horizon;
        if (!(float(y) < h)) return s;
        float n[3] = {s.r + 0.001f, s.g + 0.001f, s.b + 0.001f};
        float before[3];
        MP_Normalize3(before, n);
        const float dist = (std::fabs(k[0] - n[0]) + std::fabs(k[1] - n[1]) + std::fabs(k[2] - n[2])) * 0.33333f;
        const float m = g_skyMatch[int32_t((1.0f - dist) * 65535.0f) & 0xFFFF];
        const float lum = lr * s.r + lg * s.g + lb * s.b;
        const float a = (h - float(y)) / h * m * (1.0f - lum * lum);
        const uint16_t* st = j.overlay + (int64_t(y) * j.width + x) * 3;
        return {(1.0f - a) * s.r + a * st[0] * kUnit, (1.0f - a) * s.g + a * st[1] * kUnit,
                (1.0f - a) * s.b + a * st[2] * kUnit};
    }
};

// Draws star after star on the caller's thread; the random draws fix the sky.
void drawStars(uint16_t* image, int32_t width, int32_t height, int32_t count, const Twinkle* twinkle, float z, float t)
{
    MP_SetRandomSeed(0x12345678);
    for (int32_t i = 0; i < count; ++i) {
        const float u1 = float(MP_Rand()) / 32767.0f;
        const float u2 = float(MP_Rand()) / 32767.0f;
        const float u3 = float(MP_Rand()) / 32767.0f;
        const float u4 = float(MP_Rand()) / 32767.0f;
        (void)MP_Rand();
        const int32_t k = MP_Rand() & 0x3FFF;
        const float pulse = (std::sin(t * twinkle[i].speed * 2.2f + twinkle[i].phase) + 1.0f) * 0.25f + 0.5f;
        const float r = float(k) * 6.1035156e-5f * z * pulse * 40.0f + 0.001f;
        float c = float(MP_Rand() & 0x3FFF) / 16383.0f * 2.0f;
        float tint[3] = {0.2f, 0.3f, 0.5f};
        if (c >= 1.0f) {
            c = 2.0f - c;
            tint[0] = 0.5f;
            tint[2] = 0.2f;
        }
        float peak[3];
        for (int ch = 0; ch < 3; ++ch) peak[ch] = std::min(65535.0f, ((1.0f - c) * tint[ch] + c) * 131070.0f);
        const int32_t cx = int32_t(float(width) * u1), cy = int32_t(float(height) * u2);
        const int32_t ri = int32_t(r + 1.0f);
        const float r2 = r * r;
        for (int32_t dy = -ri; dy < ri; ++dy) {
            const float oy = float(dy) + u4;
            uint16_t* row = image + int64_t(wrap(cy + dy, height)) * width * 3;
            for (int32_t dx = -ri; dx < ri; ++dx) {
                const float ox = float(dx) + u3;
                const float d2 = ox * ox + oy * oy;
                if (!(d2 < r2)) continue;
                const float f = 1.0f - std::sqrt(d2) / r;
                const float w = f * f * f;
                uint16_t* px = row + int64_t(wrap(cx + dx, width)) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    px[ch] = std::max<uint16_t>(px[ch], uint16_t(int32_t(w * peak[ch])));
            }
        }
    }
}

}  // namespace

void MP_MT_CalcStarsSkyLUT(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t v = std::max(0, MP_FirstRow(task)); v < end; ++v)
        g_skyMatch[v] = std::pow(float(v) * kUnit, j.exponent);
}

void MP_MT_Stars(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const SkyMix mix(j, *MP_GetPtr<const Params>(task, 5));
    const int64_t n = int64_t(j.width) * 3;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = j.source + y * n;
        uint16_t* d = j.destination + y * n;
        if (!(float(y) < j.horizon)) {
            if (s != d) std::memcpy(d, s, size_t(n) * sizeof(uint16_t));
            continue;
        }
        for (int32_t x = 0; x < j.width; ++x, s += 3, d += 3)
            mp_effectframe::StorePlain(mix({s[0] * kUnit, s[1] * kUnit, s[2] * kUnit}, x, y), d);
    }
}

void MP_MT_StarsBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_LightJob& j = MP_LightJobOf(task);
    const SkyMix mix(j, p);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, 6, x, y, s, d, [&](MP_Color c0) { return mix(c0, x, y); });
    });
}

int32_t MP_calcPixelStars(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    // More stars than the table holds are not drawn.
    const float stars = std::min(p.p[0][0] * p.p[0][0] * 10000.0f, float(kMaxStars));
    const float z = p.p[1][0] * p.previewscalingfactor;
    // A horizon below the picture would clear rows past the star image.
    const float horizon = std::clamp(p.p[3][1], 0.0f, 1.0f);
    const float t = MP_UI_GetFrameTime();
    MP_LightJob& j = MP_LightKernelJob;
    mp_effectframe::ReadLayerRow(p, 5, &j.method, &j.opacity);

    std::unique_ptr<Twinkle, decltype(&std::free)> twinkle(
        static_cast<Twinkle*>(std::malloc(sizeof(Twinkle) * kMaxStars)), &std::free);
    auto* image = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    if (!twinkle || image == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 6, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    j.width = width;
    j.height = height;
    j.exponent = 46.0f * p.p[2][0] + 1.0f;
    const TaskFuncParams tmpl = MP_LightTemplate(params);
    mp_colorunit::TablePass(MP_MT_CalcStarsSkyLUT, tmpl, std::max(1, MP_UI_GetThreadCount()));

    int32_t count = 0;
    while (count < kMaxStars && float(count) < stars) ++count;
    MP_SetRandomSeed(0x56781234);
    for (int32_t i = 0; i < count; ++i) {
        twinkle.get()[i].phase = float(MP_Rand()) / 32767.0f * kPi * 2.0f;
        twinkle.get()[i].speed = float(MP_Rand()) / 32767.0f;
    }
    const float h = horizon * float(height);
    for (int32_t y = 0; y < height && float(y) < h; ++y)
        std::memset(image + int64_t(y) * width * 3, 0, size_t(width) * 6);
    drawStars(image, width, height, count, twinkle.get(), z, t);

    j.source = src;
    j.destination = dst;
    j.overlay = image;
    j.horizon = h;
    for (int c = 0; c < 3; ++c) j.sky[c] = p.p[4][2 + c];
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? MP_MT_StarsBlend : MP_MT_Stars, tmpl, height, mp_colorunit::Progress::Mod8);
    return MP_SUCCESS;
}
