// Lightning: a main streak that wanders from a start point towards an end
// point and forks at random, drawn as soft discs into a float light buffer,
// added to the picture, blurred into an aura that is added again, then mixed
// with the source by the layer method.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/light/mp_light.h"
#include "engine/kernels/light/mp_lightjob.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr int32_t kMaxDepth = 300;

// Adds one soft disc of radius r at pixel (px, py) to the light buffer.
void drawDisc(float* light, int32_t px, int32_t py, float r, float intensity, const float colour[3], int32_t width,
              int32_t height)
{
    const int32_t ri = int32_t(r);
    const float r2 = r * r;
    // Where the geometry opacity is 0 the streak passes without drawing.
    if (!(r2 > 0.0f)) return;
    const int32_t y0 = std::max(py - ri, 0), y1 = std::min(py + ri, height - 1);
    const int32_t x0 = std::max(px - ri, 0), x1 = std::min(px + ri, width - 1);
    for (int32_t y = y0; y <= y1; ++y) {
        float* l = light + (int64_t(y) * width + x0) * 3;
        const float oy = float(y - py);
        for (int32_t x = x0; x <= x1; ++x, l += 3) {
            const float ox = float(x - px);
            const float d = (ox * ox + oy * oy) / r2;
            if (d < 1.0f) {
                const float k = (1.0f - d) * (1.0f - d) * (1.0f - d) * (1.0f - d) * intensity;
                l[0] += k * colour[0];
                l[1] += k * colour[1];
                l[2] += k * colour[2];
            }
        }
    }
}

// Pixel index of a position; false when it is beyond any picture.
bool pixelOf(float v, float q, int32_t* out)
{
    const float f = v / q;
    if (!(f > -1.0e9f && f < 1.0e9f)) return false;
    *out = int32_t(f);
    return true;
}

}  // namespace

void MP_calcFlashStreak(float* light, int32_t main, float jitter, float radius, float energy, float energyStep,
                        float branchChance, float branchStep, float x, float y, float dx, float dy, float red,
                        float green, float blue, int32_t width, int32_t height, Params* params)
{
    MP_LightJob& j = MP_LightKernelJob;
    ++j.depth;
    const float q = std::sqrt(params->previewscalingfactor);
    const float e0 = energy, dx0 = dx, dy0 = dy, c0 = branchChance;
    const float colour[3] = {red, green, blue};
    float e = energy, c = branchChance;
    if (e >= 0.001f && radius > 0.0f) {
        do {
            int32_t px = 0, py = 0;
            const bool onGrid = pixelOf(x, q, &px) && pixelOf(y, q, &py);
            float g = 1.0f;
            if (onGrid && params->geometry_needed != 0 && px >= 0 && px < width && py >= 0 && py < height)
                g = MP_calcGeometryMethodOpacity(px, py, width, height, 9, params);
            const float r = g * radius;
            float intensity = e;
            if (main != 0 && e > 0.95f * e0) intensity = (e0 - e) * e / (0.05f * e0);
            if (onGrid && (int32_t(r) >= 1 || radius < 1.0f)) drawDisc(light, px, py, r, intensity, colour, width, height);

            x += dx;
            y += dy;
            const float a = 0.5f * e + 0.5f;
            dx = (dx + float(MP_Rand() - 16384) / 16384.0f * 0.5f * a * jitter * q) * 0.875f + dx0 * 0.125f;
            dy = (dy + float(MP_Rand() - 16384) / 16384.0f * 0.5f * a * jitter * q) * 0.875f + dy0 * 0.125f;
            e -= energyStep;
            c += branchStep;
            if (j.depth < kMaxDepth && MP_Rand() < int32_t(c * 32767.0f)) {
                const float u = float(MP_Rand()) / 32767.0f;
                MP_calcFlashStreak(light, 0, jitter, radius * (0.5f + 0.25f * u), e * (0.5f + 0.25f * u), 0.001f, c0,
                                   branchStep, x, y, (dx0 + dx) / 2.0f, (dy0 + dy) / 2.0f, red, green, blue, width,
                                   height, params);
            }
        } while (e >= 0.001f);
    }
    --j.depth;
}

void MP_MT_AddLightBuffer(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    const int64_t n = int64_t(j.width) * 3;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = j.source + y * n;
        const float* l = j.light + y * n;
        uint16_t* d = j.destination + y * n;
        for (int64_t i = 0; i < n; ++i) {
            float v = float(s[i]) * kUnit + j.gain * l[i];
            if (v > 1.0f) v = 1.0f;
            d[i] = uint16_t(int32_t(v * 65535.0f));
        }
    }
}

void MP_MT_FlashBlend(TaskFuncParams task)
{
    const MP_LightJob& j = MP_LightJobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t* e = j.effect + (int64_t(y) * j.width + x) * 3;
        const MP_Color c0{s[0] * kUnit, s[1] * kUnit, s[2] * kUnit};
        const MP_Color r = MP_calcLayerMethodOpacity(c0, {e[0] * kUnit, e[1] * kUnit, e[2] * kUnit}, j.method, j.opacity);
        d[0] = uint16_t(int32_t(r.r * 65535.0f));
        d[1] = uint16_t(int32_t(r.g * 65535.0f));
        d[2] = uint16_t(int32_t(r.b * 65535.0f));
    });
}

int32_t MP_calcPixelFlash(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                          Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const float s = p.previewscalingfactor;
    const float q = std::sqrt(s);
    int32_t method = 0;
    float opacity = 1.0f;
    mp_effectframe::ReadLayerRow(p, 8, &method, &opacity);
    const int32_t blurSize = int32_t(float(std::min(width, height)) * 0.45f * p.p[3][0] * s);

    const size_t pixels = size_t(width) * size_t(height);
    auto* light = static_cast<float*>(MP_GetScratchBuffer(int64_t(pixels * 12)));
    auto* effect = light != nullptr ? static_cast<uint16_t*>(std::malloc(pixels * 6)) : nullptr;
    int32_t result = MP_OUTOFMEMORY;
    if (effect != nullptr && MP_PrepareGeometryMasks(width, height, 9, params) != MP_OUTOFMEMORY) {
        double timer = MP_TimerStart();
        std::memset(light, 0, pixels * 12);
        MP_Log("%8.2f ms Clear Buffer\r\n", MP_TimerElapsedMs(timer));
        timer = MP_TimerStart();

        MP_SetRandomSeed(0x12345678);
        const int32_t variation = int32_t(p.p[5][0] * 1000.0f);
        for (int32_t i = 0; i < variation; ++i) {
            const int32_t r1 = MP_Rand();
            const int32_t r2 = MP_Rand();
            MP_SetRandomSeed((r1 << 16) + r2);
        }
        const float x1 = p.p[6][0] * 1.04f - 0.02f, y1 = p.p[6][1] * 1.04f - 0.02f;
        const float x2 = p.p[6][2] * 1.04f - 0.02f, y2 = p.p[6][3] * 1.04f - 0.02f;
        const float sx = x1 * q * float(width), sy = y1 * q * float(height);
        const float ddx = (x2 - x1) * q * float(width), ddy = (y2 - y1) * q * float(height);
        const float len = std::sqrt(ddx * ddx + ddy * ddy);
        MP_LightKernelJob.depth = 0;
        // Coincident points give no direction to walk: no streak.
        if (len > 0.0f && std::isfinite(len)) {
            const float step = q / std::sqrt(2.0f) / len;
            MP_calcFlashStreak(light, 1, 2.0f * p.p[4][0], s * (15.0f * p.p[0][0] + 1.0f), p.p[1][0], 0.5f * q / len,
                               0.0f, 7e-5f * std::pow(p.p[2][0], 1.5f), sx, sy, ddx * step, ddy * step, p.p[7][2],
                               p.p[7][3], p.p[7][4], width, height, params);
        }
        MP_Log("%8.2f ms Calc Streaks\r\n", MP_TimerElapsedMs(timer));
        MP_ReportKernelProgress(0.1f);

        MP_LightJob& j = MP_LightKernelJob;
        j.width = width;
        j.height = height;
        j.light = light;
        j.method = method;
        j.opacity = opacity;
        const TaskFuncParams tmpl = MP_LightTemplate(params);
        timer = MP_TimerStart();
        j.source = src;
        j.destination = effect;
        j.gain = 1.0f;
        mp_effectframe::BandPass(MP_MT_AddLightBuffer, tmpl, height, mp_colorunit::Progress::Never);
        MP_Log("%8.2f ms Add Streaks to Image\r\n", MP_TimerElapsedMs(timer));
        MP_ReportKernelProgress(0.2f);

        const bool full = mp_effectframe::UseBlendWorker(params, method, opacity);
        timer = MP_TimerStart();
        MP_MT_BlurFloatRGBBufferKernelSize(blurSize, 5, width, height, light, light, 12, 12);
        MP_Log("%8.2f ms gauss-soften Aura\r\n", MP_TimerElapsedMs(timer));

        timer = MP_TimerStart();
        j.source = effect;
        j.destination = full ? effect : dst;
        j.gain = 16.0f * p.p[3][0];
        mp_effectframe::BandPass(MP_MT_AddLightBuffer, tmpl, height, mp_colorunit::Progress::Never);
        MP_Log("%8.2f ms Add Aura to Image\r\n", MP_TimerElapsedMs(timer));
        MP_ReportKernelProgress(0.9f);

        if (full) {
            j.source = src;
            j.effect = effect;
            j.destination = dst;
            mp_effectframe::BandPass(MP_MT_FlashBlend, tmpl, height, mp_colorunit::Progress::Never);
        }
        result = MP_SUCCESS;
    }
    std::free(effect);
    MP_ReportKernelProgress(1.0f);
    return result;
}
