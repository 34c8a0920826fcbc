// Fire glow and smoke. Both take their gradient picture from a
// contrast-reduced copy of the source and keep their light (fire) or density
// (smoke) in transposed order, pixel (x, y) at x x height + y, so that the
// mostly upward paths run along memory. Fire's streaks start in the pixel's
// colour and fade into the glow colour; the summed light is normalised,
// blurred into a halo and added to the source. Smoke's paths are stirred by
// a seeded wave field and leave a density that lays the smoke colour over
// the source.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/light/mp_glow.h"
#include "engine/kernels/light/mp_glow_shared.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_localcontrast.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using mp_glow::kUnit;

// ---------------------------------------------------------------------------
// Fire
// ---------------------------------------------------------------------------
void MP_MT_FireStreaks(TaskFuncParams task)
{
    // Rows of the task are picture columns, its column phase picks picture rows.
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t w = j.width, h = j.height;
    const int32_t phase = MP_PartIndex(task), phases = std::max(1, MP_PartCount(task));
    const int32_t M = MP_GlowMaxSteps(j.w0, j.d, w);
    const float kc = j.k / 65535.0f;
    const int32_t end = std::min(MP_EndRow(task), w);
    for (int32_t x = MP_FirstRow(task); x < end; ++x) {
        for (int32_t y = phase; y < h; y += phases) {
            const uint16_t* g = j.gradient + (int64_t(x) * h + y) * 3;
            const float gamma = mp_colorunit::MaskOpacity(*p, x, y, w, h, 9);
            float len = (std::fabs(g[1] / 65535.0f - 0.5f) * 2.0f - 0.005f) * j.Z * float(w) * gamma;
            if (!(len >= 1.0f)) continue;
            len = std::min(len, float(M));
            const int32_t n = int32_t(len);
            const uint16_t* s = j.source + (int64_t(y) * w + x) * 3;
            float c[3] = {s[0] / 65535.0f, s[1] / 65535.0f, s[2] / 65535.0f};
            const float dc[3] = {(j.glow[0] - c[0]) / len, (j.glow[1] - c[1]) / len, (j.glow[2] - c[2]) / len};
            float wt = j.w0;
            float px = float(x), py = float(y);
            float vx = (g[0] / 65535.0f - 0.5f) + j.b, vy = -0.8f;
            mp_glow::DepositRun<3> run(j.light);
            for (int32_t step = 0; step < n; ++step) {
                const int32_t cx = mp_glow::FloorCell(px), cy = mp_glow::FloorCell(py);
                if (cx < 0 || cx >= w || cy < 0 || cy >= h) break;
                const int64_t cell = int64_t(cx) * h + cy;
                const float v[3] = {c[0] * wt, c[1] * wt, c[2] * wt};
                run.add(cell, v);
                c[0] += dc[0];
                c[1] += dc[1];
                c[2] += dc[2];
                wt *= j.d;
                const uint16_t* gc = j.gradient + cell * 3;
                vx += float(int32_t(gc[0]) - 32767) * kc;
                vy += float(int32_t(gc[2]) - 32767) * kc;
                px += vx;
                py += vy;
            }
        }
    }
}

void MP_MT_FireBlend(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float* l = j.light + (int64_t(x) * j.height + y) * 3;
        const MP_Color c0{s[0] * kUnit, s[1] * kUnit, s[2] * kUnit};
        const float e[3] = {j.f * l[0], j.f * l[1], j.f * l[2]};
        const float ratio = (e[0] + e[1] + e[2] + 1.0f) / (c0.r + c0.g + c0.b + 1.0f);
        const MP_Color r{c0.r + e[0] * ratio, c0.g + e[1] * ratio, c0.b + e[2] * ratio};
        const MP_Color out = MP_calcLayerMethodOpacity(c0, r, j.method, j.opacity);
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

namespace {

// The contrast-reduced copy of src, its gradient picture and the geometry
// masks of row 9. MP_SUCCESS with the gradient picture (and `extra` bytes
// per pixel of `extraWhich` when asked); otherwise every buffer is released.
int32_t contrastGradient(int32_t width, int32_t height, uint16_t* src, int32_t srcBpp, int32_t dstBpp,
                         Params* params, size_t extraBytes, uint16_t** gradientOut, float** extraOut)
{
    const size_t pixels = size_t(width) * size_t(height);
    auto* reduced = static_cast<uint16_t*>(mp_glow::Alloc(MP_GlowBuffer::Smoothed, pixels * 6));
    if (reduced == nullptr) return MP_OUTOFMEMORY;
    if (!mp_glow::RunNested(MP_calcPixelLocalContrast, width, height, src, reduced, srcBpp, dstBpp, *params, 0.2f,
                            0.0f, -1)) {
        std::free(reduced);
        return MP_OUTOFMEMORY;
    }
    auto* plane = static_cast<float*>(mp_glow::Scratch(MP_GlowBuffer::Luminance, pixels * 4));
    auto* gradient = plane ? static_cast<uint16_t*>(mp_glow::Alloc(MP_GlowBuffer::Gradient, pixels * 6)) : nullptr;
    auto* extra = gradient ? static_cast<float*>(mp_glow::Alloc(MP_GlowBuffer::Light, pixels * extraBytes)) : nullptr;
    if (extra == nullptr || MP_PrepareGeometryMasks(width, height, 9, params) == MP_OUTOFMEMORY) {
        std::free(extra);
        std::free(gradient);
        std::free(reduced);
        return MP_OUTOFMEMORY;
    }
    MP_GlowJob& j = MP_GlowKernelJob;
    j.width = width;
    j.height = height;
    j.R = MP_GlowRadius(*params);
    mp_glow::GradientPicture(MP_GlowTemplate(params), reduced, plane, gradient, height);
    std::free(reduced);
    *gradientOut = gradient;
    *extraOut = extra;
    return MP_SUCCESS;
}

void readColour(const Params& p, bool normalise, float out[3])
{
    out[0] = p.p[7][2];
    out[1] = p.p[7][3];
    out[2] = p.p[7][4];
    if (!normalise) return;
    const float n = std::sqrt(std::max(out[0] * out[0] + out[1] * out[1] + out[2] * out[2], 0.001f));
    for (int i = 0; i < 3; ++i) out[i] /= n;
}

}  // namespace

int32_t MP_calcPixelFire(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp,
                         Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const float pvs = p.previewscalingfactor;
    const int32_t blur = MP_GlowBlurSize(p, p.p[0][0]);
    const float peak = p.p[2][0] * p.p[2][0] * 10.0f * (pvs + 1.0f) + 0.25f;
    const int32_t halo = int32_t(std::sqrt(pvs) * float(int64_t(width) + height) * 0.2f);
    int32_t method = 0;
    float opacity = 1.0f;
    mp_effectframe::ReadLayerRow(p, 8, &method, &opacity);

    const size_t pixels = size_t(width) * size_t(height);
    uint16_t* gradient = nullptr;
    float* light = nullptr;
    const int32_t prepared = contrastGradient(width, height, src, srcBpp, dstBpp, params, 12, &gradient, &light);
    if (prepared != MP_SUCCESS) return prepared;
    if (blur > 0) MP_MT_BlurRGB48Fast(5 * blur, 5, width, height, gradient, gradient, 6, 6);
    auto* transposed = static_cast<uint16_t*>(mp_glow::Alloc(MP_GlowBuffer::Transposed, pixels * 6));
    if (transposed == nullptr) {
        std::free(gradient);
        std::free(light);
        return MP_OUTOFMEMORY;
    }
    MP_GlowJob& j = MP_GlowKernelJob;
    const TaskFuncParams tmpl = MP_GlowTemplate(params);
    mp_glow::Transpose(tmpl, gradient, transposed, height);
    std::free(gradient);

    j.d = MP_GlowDecay(p, p.p[1][0]);
    j.w0 = MP_GlowStartWeight(p, p.p[2][0]);
    j.o = p.p[3][0];
    j.b = (p.p[4][0] * 2.0f - 1.0f) * 1.5f;
    j.k = (p.p[5][0] + 0.1f) * 0.1f;
    j.Z = std::sqrt(std::sqrt(float(width) * float(height)));
    readColour(p, true, j.glow);
    j.method = method;
    j.opacity = opacity;
    j.gradient = transposed;
    j.light = light;
    j.source = src;
    std::memset(light, 0, pixels * 12);
    const int32_t n = MP_UI_GetThreadCount();
    mp_glow::StripePass(MP_MT_FireStreaks, tmpl, width, std::max(1, int32_t(float(width) / float(8 * n))),
                        mp_effectframe::TaskCount(), 1);
    std::free(transposed);
    j.gradient = nullptr;

    float m = 0.0f;
    for (size_t i = 0; i < pixels * 3; ++i) m = std::max(m, light[i]);
    if (m > 0.0f) {
        const float scale = peak / m;
        for (size_t i = 0; i < pixels * 3; ++i) light[i] *= scale;
    }
    if (halo > 0) {
        MP_MT_BlurFloatRGBBufferKernelSize(halo, 5, height, width, light, light, 12, 12);
        j.f = 2.0f * j.o;
    } else {
        j.f = 1.0f - j.o * 0.5f;
    }
    j.destination = dst;
    mp_effectframe::OnePackPass(MP_MT_FireBlend, tmpl, height);
    std::free(light);
    j.light = nullptr;
    return MP_SUCCESS;
}

// ---------------------------------------------------------------------------
// Smoke
// ---------------------------------------------------------------------------
void MP_MT_SmokeStreaks(TaskFuncParams task)
{
    // Rows of the task are picture columns, its column phase picks every
    // second picture row. Emitters sit on the even columns whatever the
    // stripe bounds, so the thread count does not move the smoke.
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t w = j.width, h = j.height;
    const int32_t phase = MP_PartIndex(task), phases = std::max(1, MP_PartCount(task));
    const int32_t M = MP_GlowMaxSteps(j.w0, j.d, w);
    const float fw = float(w), fh = float(h);
    const int32_t end = std::min(MP_EndRow(task), w);
    const int32_t first = MP_FirstRow(task);
    for (int32_t x = first + (first & 1); x < end; x += 2) {
        for (int32_t y = phase; y < h; y += phases) {
            const uint16_t* g = j.gradient + (int64_t(y) * w + x) * 3;
            const float gamma = mp_colorunit::MaskOpacity(*p, x, y, w, h, 9);
            float len = (std::fabs(g[1] / 65535.0f - 0.5f) * 2.0f - 0.001f) * j.Z * fw * gamma;
            if (!(len >= 1.0f)) continue;
            len = std::min(len, float(M));
            const int32_t n = int32_t(len);
            float px = float(x) + 0.5f, py = float(y) + 0.5f;
            float t = 0.0f, wt = j.w0;
            const float dt = 1.0f / len;
            float vx = (g[0] / 65535.0f - 0.5f) + j.b, vy = -0.8f;
            mp_glow::DepositRun<1> run(j.light);
            for (int32_t step = 0; step < n; ++step) {
                if (!(px >= 0.0f && px < fw && py >= 0.0f && py < fh)) break;
                const int64_t cell = int64_t(int32_t(px)) * h + int32_t(py);
                const float v = t * wt;
                run.add(cell, &v);
                wt *= j.d;
                const float t2 = t * t, t4 = t2 * t2;
                const float* f = j.wave + cell * 4;
                vx = 0.998f * (vx + f[0] + t4 * f[2]);
                vy = 0.998f * (vy + f[1] + t4 * f[3]) - 0.008f * (1.0f - t2);
                px += vx;
                py += vy;
                t += dt;
            }
        }
    }
}

void MP_MT_SmokeBlend(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        // A blurred plane can come out a hair below 0; the root needs 0 or more.
        const float delta = std::max(0.0f, j.light[int64_t(x) * j.height + y]);
        const float alpha = std::max(0.0f, 1.0f - std::sqrt(3.0f * delta));
        const MP_Color c0{s[0] * kUnit, s[1] * kUnit, s[2] * kUnit};
        const MP_Color e{(1.0f - alpha) * j.glow[0] + alpha * c0.r, (1.0f - alpha) * j.glow[1] + alpha * c0.g,
                         (1.0f - alpha) * j.glow[2] + alpha * c0.b};
        const MP_Color out = MP_calcLayerMethodOpacity(c0, e, j.method, j.opacity);
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

namespace {

// The six wave terms at index i: -sin(i f1), cos(i f2), sin(i f3), cos(i f4),
// sin(i f5), cos(i f6).
void waveTerms(const float f[6], int64_t i, float out[6])
{
    const float v = float(i);
    out[0] = -std::sin(v * f[0]);
    out[1] = std::cos(v * f[1]);
    out[2] = std::sin(v * f[2]);
    out[3] = std::cos(v * f[3]);
    out[4] = std::sin(v * f[4]);
    out[5] = std::cos(v * f[5]);
}

void fillWaveField(float* wave, const uint16_t* gradient, int32_t width, int32_t height, const float f[6], float a,
                   float beta)
{
    const int64_t terms = int64_t(width) + height;
    auto* table = static_cast<float*>(mp_glow::Alloc(MP_GlowBuffer::WaveTable, size_t(terms) * 6 * sizeof(float)));
    if (table != nullptr)
        for (int64_t i = 0; i < terms; ++i) waveTerms(f, i, table + i * 6);
    const float sb = beta * 1.4f;
    float tu[6], tv[6];
    for (int32_t y = 0; y < height; ++y) {
        const uint16_t* g = gradient + int64_t(y) * width * 3;
        for (int32_t x = 0; x < width; ++x, g += 3) {
            const int64_t u = int64_t(x) - y + height, v = int64_t(x) + y;
            const float* U = tu;
            const float* V = tv;
            if (table != nullptr) {
                U = table + u * 6;
                V = table + v * 6;
            } else {
                waveTerms(f, u, tu);
                waveTerms(f, v, tv);
            }
            float* o = wave + (int64_t(x) * height + y) * 4;
            o[0] = (g[0] / 65535.0f - 0.5f) * a;
            o[1] = (g[2] / 65535.0f - 0.5f) * a;
            o[2] = (V[0] + U[1] + U[2]) * 0.333f * sb;
            o[3] = ((U[3] + V[4] + V[5]) * 0.333f - 0.2f) * sb;
        }
    }
    std::free(table);
}

}  // namespace

int32_t MP_calcPixelSmoke(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const float pvs = p.previewscalingfactor;
    const int32_t blur = MP_GlowBlurSize(p, p.p[0][0]);
    const float ws = 1.2f * p.p[2][0];
    const float w0 = ws * ws / std::sqrt(pvs) * 2.0f * 0.006f + 0.001f;
    const float beta = p.p[5][0] + 0.1f;
    const float stirs = p.p[6][0] * 100.0f + 9.0f;
    int32_t method = 0;
    float opacity = 1.0f;
    mp_effectframe::ReadLayerRow(p, 8, &method, &opacity);

    const size_t pixels = size_t(width) * size_t(height);
    uint16_t* gradient = nullptr;
    float* density = nullptr;
    const int32_t prepared = contrastGradient(width, height, src, srcBpp, dstBpp, params, 4, &gradient, &density);
    if (prepared != MP_SUCCESS) return prepared;
    auto* wave = static_cast<float*>(mp_glow::Scratch(MP_GlowBuffer::Wave, pixels * 16));
    if (wave == nullptr) {
        std::free(gradient);
        std::free(density);
        return MP_OUTOFMEMORY;
    }
    if (blur > 0) MP_MT_BlurRGB48Fast(5 * blur, 5, width, height, gradient, gradient, 6, 6);

    const float omega = std::numbers::pi_v<float> / float(int64_t(width) + height) * beta;
    MP_SetRandomSeed(0x12345678);
    const int32_t stir = stirs < 1.0e6f ? int32_t(stirs) : 1000000;
    for (int32_t i = 0; i < stir; ++i) {
        const int32_t hi = MP_Rand() & 32767;
        const int32_t lo = MP_Rand() & 32767;
        MP_SetRandomSeed(hi * 65536 + lo);
    }
    constexpr float kFactors[6] = {5.71f, 3.64f, 9.43f, 9.93f, 5.37f, 21.43f};
    float f[6];
    for (int32_t k = 0; k < 6; ++k) {
        const int32_t r = MP_Rand() % 32767;
        f[k] = (float(r) / 32767.0f + 1.5f) * kFactors[k] * omega;
    }
    const float a = (p.p[4][0] + 0.1f) * 0.2f;
    fillWaveField(wave, gradient, width, height, f, a, beta);

    MP_GlowJob& j = MP_GlowKernelJob;
    j.d = std::sqrt(0.5f) * std::sqrt(pvs) * 0.01f + 0.989f;
    j.w0 = w0;
    j.b = (p.p[3][0] * 2.0f - 1.0f) * 1.5f;
    j.a = a;
    j.Z = std::sqrt(std::sqrt(float(width) * float(height)));
    readColour(p, false, j.glow);
    j.method = method;
    j.opacity = opacity;
    j.gradient = gradient;
    j.wave = wave;
    j.light = density;
    std::memset(density, 0, pixels * 4);
    const TaskFuncParams tmpl = MP_GlowTemplate(params);
    const int32_t n = MP_UI_GetThreadCount();
    mp_glow::StripePass(MP_MT_SmokeStreaks, tmpl, width, std::max(1, int32_t(float(width) / float(8 * n))),
                        mp_effectframe::TaskCount(), 2);
    std::free(gradient);
    j.gradient = nullptr;
    j.wave = nullptr;

    MP_BlurFloatPlane(2 * blur + 6, 3, height, width, density, density, 4, 4);
    j.source = src;
    j.destination = dst;
    mp_effectframe::OnePackPass(MP_MT_SmokeBlend, tmpl, height);
    std::free(density);
    j.light = nullptr;
    return MP_SUCCESS;
}
