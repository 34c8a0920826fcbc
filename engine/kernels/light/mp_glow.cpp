// The glow group's shared pieces (gradient picture, weight tables, slider
// decoding, buffers, nested kernel call, striped pass) and the Kirlian glow:
// every pixel of the smoothed picture sends a fading streak of light along
// its luminance gradient into a float glow buffer.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/light/mp_glow.h"
#include "engine/kernels/light/mp_glow_shared.h"
#include "engine/kernels/mp_edgeaware.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

float MP_GlowGradientWeights[2][2 * MP_GLOW_MAX_RADIUS + 1];
MP_GlowJob MP_GlowKernelJob;

namespace {
MP_GlowBuffer g_failing = MP_GlowBuffer::None;
}

void MP_SetGlowAllocFailure(MP_GlowBuffer which) { g_failing = which; }

TaskFuncParams MP_GlowTemplate(Params* params) { return mp_effectframe::MakeTemplate(params, &MP_GlowKernelJob); }

void MP_FillGlowGradientWeights(int32_t radius)
{
    radius = std::clamp(radius, 0, MP_GLOW_MAX_RADIUS);
    for (int32_t k = -radius; k <= radius; ++k) {
        const float s = MP_sign(float(k)) * float(radius) / float(std::abs(k) + 1);
        MP_GlowGradientWeights[0][MP_GLOW_MAX_RADIUS + k] = s;
        MP_GlowGradientWeights[1][MP_GLOW_MAX_RADIUS + k] = std::fabs(s);
    }
}

int32_t MP_GlowRadius(const Params& params)
{
    const float r = params.previewscalingfactor * 25.0f * params.unit_kernel_multiplier;
    // Compared as a float first: a huge multiplier must not wrap the cast.
    if (!(r < float(MP_GLOW_MAX_RADIUS))) return r > 0.0f ? MP_GLOW_MAX_RADIUS : 1;
    return std::max(1, int32_t(r));
}

int32_t MP_GlowBlurSize(const Params& params, float slider)
{
    return int32_t(std::sqrt(params.previewscalingfactor) * slider * 25.0f);
}

float MP_GlowDecay(const Params& params, float slider)
{
    return std::sqrt(slider) * std::sqrt(params.previewscalingfactor) * 0.01f + 0.989f;
}

float MP_GlowStartWeight(const Params& params, float slider)
{
    return slider / std::sqrt(params.previewscalingfactor) * 2.0f * 0.006f + 0.001f;
}

int32_t MP_GlowMaxSteps(float w0, float d, int32_t limit)
{
    if (w0 < 0.0001f) return 0;
    int32_t m = 0;
    float trial = w0;
    while (trial >= 0.0001f && m < limit) {
        trial *= d;
        ++m;
    }
    return m;
}

// ---------------------------------------------------------------------------
// Shared pieces
// ---------------------------------------------------------------------------
namespace mp_glow {

void* Alloc(MP_GlowBuffer which, size_t bytes)
{
    if (g_failing == which) return nullptr;
    return std::malloc(bytes);
}

void* Scratch(MP_GlowBuffer which, size_t bytes)
{
    if (g_failing == which) return nullptr;
    return MP_GetScratchBuffer(int64_t(bytes));
}

bool RunNested(NestedKernel kernel, int32_t width, int32_t height, uint16_t* src, uint16_t* out, int32_t srcBpp,
               int32_t dstBpp, const Params& params, float radius, float value, int32_t widthsSize)
{
    auto copy = std::make_unique<Params>(params);
    copy->p[0][0] = radius;
    copy->p[1][0] = value;
    for (int32_t i = 0; i < 6; ++i) {
        copy->p[2][2 * i] = 0.2f * float(i);
        copy->p[2][2 * i + 1] = 1.0f;
    }
    copy->p[3][0] = 0.0f;
    copy->p[3][1] = 100.0f;
    std::fill(std::begin(copy->p[4]), std::end(copy->p[4]), 0.0f);
    if (widthsSize >= 0) MP_calcKernelWidths(widthsSize, copy.get());
    g_kernelProgressScale *= 0.1f;
    const int32_t r = kernel(width, height, src, out, srcBpp, dstBpp, copy.get());
    g_kernelProgressOffset += g_kernelProgressScale;
    g_kernelProgressScale *= 9.0f;
    return r == MP_SUCCESS;
}

void StripePass(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t lines, int32_t stripes, int32_t phases,
                int32_t phaseStep)
{
    if (lines <= 0) return;
    int32_t first = 0;
    for (int32_t q = 0; q < stripes; ++q) {
        const int32_t end = std::min(lines, int32_t(float(q + 1) / float(stripes) * float(lines)));
        if (end > first) {
            MP_SetRows(tmpl, first, end);
            for (int32_t t = 0; t < phases; ++t) {
                MP_SetPart(tmpl, t * phaseStep, phases * phaseStep);
                MP_AddTask(worker, &tmpl);
            }
            first = end;
        }
        MP_WaitAll();
        MP_ReportKernelProgress(float(end) / float(lines));
    }
}

void GradientPicture(TaskFuncParams tmpl, const uint16_t* source, float* plane, uint16_t* gradient, int32_t height)
{
    MP_GlowJob& j = MP_GlowKernelJob;
    j.source = source;
    j.floatPlane = plane;
    mp_effectframe::OnePackPass(MP_MT_CalcLuminanceFloat, tmpl, height);
    MP_FillGlowGradientWeights(j.R);
    j.gradient = gradient;
    mp_effectframe::BandPass(MP_MT_GlowGradient, tmpl, height, mp_colorunit::Progress::Never);
}

void Transpose(TaskFuncParams tmpl, const uint16_t* source, uint16_t* target, int32_t height)
{
    MP_GlowJob& j = MP_GlowKernelJob;
    j.source = source;
    j.destination = target;
    mp_effectframe::OnePackPass(MP_MT_TransposeRGB48, tmpl, height);
}

}  // namespace mp_glow

using mp_glow::kUnit;

// ---------------------------------------------------------------------------
// Workers shared by the group
// ---------------------------------------------------------------------------
void MP_MT_GlowGradient(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t w = j.width, h = j.height, R = std::min(j.R, MP_GLOW_MAX_RADIUS);
    const float* S = MP_GlowGradientWeights[0] + MP_GLOW_MAX_RADIUS;
    const float* D = MP_GlowGradientWeights[1] + MP_GLOW_MAX_RADIUS;
    const int32_t end = std::min(MP_EndRow(task), h);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = j.source + int64_t(y) * w * 3;
        uint16_t* g = j.gradient + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, s += 3, g += 3) {
            const float l0 = s[0] * kUnit * p->lumr + s[1] * kUnit * p->lumg + s[2] * kUnit * p->lumb;
            float sx = 0.0f, wx = 0.0f, sy = 0.0f, wy = 0.0f, et = 0.0f, ct = 0.0f;
            const int32_t ky0 = std::max(-R, -y), ky1 = std::min(R, h - 1 - y);
            for (int32_t ky = ky0; ky <= ky1; ++ky) {
                // The window never reaches past the weight tables, whatever lx holds.
                const int32_t hw = std::clamp(int32_t(p->lx[MP_GLOW_MAX_RADIUS + ky]), 0, R);
                const int32_t kx0 = std::max(-hw, -x), kx1 = std::min(hw, w - 1 - x);
                const float* lum = j.floatPlane + int64_t(y + ky) * w + x;
                float r = 0.0f, c = 0.0f;
                for (int32_t kx = kx0; kx <= kx1; ++kx) {
                    const float e = l0 - lum[kx];
                    sx += e * S[kx];
                    wx += D[kx];
                    r += e;
                    c += 1.0f;
                }
                sy += r * S[ky];
                wy += c * D[ky];
                et += r;
                ct += c;
            }
            const float gx = wx > 0.0f ? 10.0f * sx / wx : 0.0f;
            const float gy = wy > 0.0f ? 10.0f * sy / wy : 0.0f;
            const float q = ct > 0.0f ? et / (l0 + 0.001f) * (1.0f / ct) * 0.5f : 0.0f;
            g[0] = mp_colorunit::ToSample(gx + 0.5f);
            g[1] = mp_colorunit::ToSample(q + 0.5f);
            g[2] = mp_colorunit::ToSample(gy + 0.5f);
        }
    }
}

void MP_MT_TransposeRGB48(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const int64_t w = j.width, h = j.height;
    const int32_t end = std::min(MP_EndRow(task), j.height);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = j.source + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3) std::memcpy(j.destination + (x * h + y) * 3, s, 6);
    }
}

void MP_MT_UntransposeRGB48(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const int64_t w = j.width, h = j.height;
    const int32_t end = std::min(MP_EndRow(task), j.height);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        uint16_t* d = j.destination + y * w * 3;
        for (int64_t x = 0; x < w; ++x, d += 3) std::memcpy(d, j.source + (x * h + y) * 3, 6);
    }
}

// ---------------------------------------------------------------------------
// Kirlian glow
// ---------------------------------------------------------------------------
void MP_MT_KirlianStreaks(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const int32_t w = j.width, h = j.height;
    const int32_t phase = MP_PartIndex(task), phases = std::max(1, MP_PartCount(task));
    const int32_t M = MP_GlowMaxSteps(j.w0, j.d, 5000);
    const bool bend = std::fabs(j.k) >= 0.001f, stir = j.u >= 0.001f;
    const float kc = j.k / 65535.0f, uc = j.u / 65535.0f;
    const int32_t end = std::min(MP_EndRow(task), h);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        for (int32_t x = phase; x < w; x += phases) {
            const int64_t i = int64_t(y) * w + x;
            const uint16_t* g = j.gradient + i * 3;
            float len = (std::fabs(g[1] / 65535.0f - 0.5f) * 2.0f - 0.005f) * j.Z * 5000.0f;
            if (!(len >= 1.0f)) continue;
            len = std::min(len, float(M));
            const int32_t n = int32_t(len);
            const float dx0 = (g[0] / 65535.0f - 0.5f) * j.b, dy0 = (g[2] / 65535.0f - 0.5f) * j.b;
            const uint16_t* a = j.smoothed + i * 3;
            float c[3] = {a[0] / 65535.0f, a[1] / 65535.0f, a[2] / 65535.0f};
            const float dc[3] = {(j.glow[0] - c[0]) / len, (j.glow[1] - c[1]) / len, (j.glow[2] - c[2]) / len};
            float wt = j.w0;
            float px = float(x), py = float(y), vx = dx0, vy = dy0;
            mp_glow::DepositRun<3> run(j.light);
            for (int32_t step = 0; step < n; ++step) {
                const int32_t cx = mp_glow::FloorCell(px), cy = mp_glow::FloorCell(py);
                if (cx < 0 || cx >= w || cy < 0 || cy >= h) break;
                const int64_t cell = int64_t(cy) * w + cx;
                const float v[3] = {c[0] * wt, c[1] * wt, c[2] * wt};
                run.add(cell, v);
                c[0] += dc[0];
                c[1] += dc[1];
                c[2] += dc[2];
                wt *= j.d;
                if (stir) {
                    const int16_t* nz = j.noise + cell * 2;
                    vx += float(nz[0]) * uc;
                    vy += float(nz[1]) * uc;
                }
                if (bend) {
                    const uint16_t* gc = j.gradient + cell * 3;
                    vx += float(int32_t(gc[0]) - 32767) * kc;
                    vy += float(int32_t(gc[2]) - 32767) * kc;
                }
                px += vx;
                py += vy;
            }
        }
    }
}

namespace {

MP_Color kirlianEffect(const MP_GlowJob& j, int64_t i)
{
    const uint16_t* a = j.smoothed + i * 3;
    const float* l = j.light + i * 3;
    return {std::min(1.0f, a[0] / 65535.0f * j.o + l[0]), std::min(1.0f, a[1] / 65535.0f * j.o + l[1]),
            std::min(1.0f, a[2] / 65535.0f * j.o + l[2])};
}

}  // namespace

void MP_MT_Kirlian(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::StorePlain(kirlianEffect(j, int64_t(y) * j.width + x), d);
    });
}

void MP_MT_KirlianBlend(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(*p, j, 9, x, y, s, d,
                                   [&](MP_Color) { return kirlianEffect(j, int64_t(y) * j.width + x); });
    });
}

int32_t MP_calcPixelKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const float pvs = p.previewscalingfactor;
    const int32_t blur = MP_GlowBlurSize(p, p.p[0][0]);
    const float basis = (1.0f - p.p[4][0]) * 2.0f - 1.0f;
    const float sign = MP_sign(basis);
    float colour[3] = {p.p[7][2], p.p[7][3], p.p[7][4]};
    const float norm = std::sqrt(std::max(colour[0] * colour[0] + colour[1] * colour[1] + colour[2] * colour[2], 0.001f));
    for (float& c : colour) c /= norm;
    int32_t method = 0;
    float opacity = 1.0f;
    mp_effectframe::ReadLayerRow(p, 8, &method, &opacity);

    const size_t pixels = size_t(width) * size_t(height);
    auto* smoothed = static_cast<uint16_t*>(mp_glow::Alloc(MP_GlowBuffer::Smoothed, pixels * 6));
    if (smoothed == nullptr) return MP_OUTOFMEMORY;
    const float size = pvs * 50.0f * p.unit_kernel_multiplier;
    const int32_t widths = size < float(MP_MAX_KERNEL_HEIGHT + 1) ? std::max(0, int32_t(size)) : MP_MAX_KERNEL_HEIGHT + 1;
    if (!mp_glow::RunNested(MP_calcPixelImageSmooth, width, height, src, smoothed, srcBpp, dstBpp, p, 0.1f, p.p[0][0],
                            widths)) {
        std::free(smoothed);
        return MP_OUTOFMEMORY;
    }

    auto* plane = static_cast<float*>(mp_glow::Scratch(MP_GlowBuffer::Luminance, pixels * 4));
    auto* gradient = plane ? static_cast<uint16_t*>(mp_glow::Alloc(MP_GlowBuffer::Gradient, pixels * 6)) : nullptr;
    auto* light = gradient ? static_cast<float*>(mp_glow::Alloc(MP_GlowBuffer::Light, pixels * 12)) : nullptr;
    int32_t result = MP_OUTOFMEMORY;
    if (light != nullptr && MP_PrepareGeometryMasks(width, height, 9, params) != MP_OUTOFMEMORY) {
        MP_GlowJob& j = MP_GlowKernelJob;
        j.width = width;
        j.height = height;
        j.R = MP_GlowRadius(p);
        j.d = MP_GlowDecay(p, p.p[1][0]);
        j.w0 = MP_GlowStartWeight(p, p.p[2][0]);
        j.o = p.p[3][0];
        j.b = basis * 5.0f;
        j.k = sign * (p.p[5][0] * 2.0f - 1.0f) * -0.01f * 5.0f;
        j.u = p.p[6][0] * 0.02f;
        j.Z = std::sqrt(std::sqrt(float(width) * float(height))) * 0.5f;
        std::copy(colour, colour + 3, j.glow);
        j.method = method;
        j.opacity = opacity;
        j.smoothed = smoothed;
        j.light = light;
        const TaskFuncParams tmpl = MP_GlowTemplate(params);
        mp_glow::GradientPicture(tmpl, smoothed, plane, gradient, height);
        if (blur > 0) MP_MT_BlurRGB48Fast(5 * blur, 5, width, height, gradient, gradient, 6, 6);

        // The luminance plane is done with: the noise takes the scratch buffer.
        auto* noise = static_cast<int16_t*>(mp_glow::Scratch(MP_GlowBuffer::Noise, pixels * 4));
        if (noise != nullptr) {
            MP_SetRandomSeed(0x12345678);
            for (size_t i = 0; i < pixels * 2; ++i) noise[i] = int16_t((MP_Rand() & 32767) * 2 - 32767);
            j.noise = noise;
            std::memset(light, 0, pixels * 12);
            const int32_t n = MP_UI_GetThreadCount();
            const int32_t stripes = std::max(1, int32_t(float(height) / float(2 * n)));
            mp_glow::StripePass(MP_MT_KirlianStreaks, tmpl, height, stripes, mp_effectframe::TaskCount(), 1);
            std::free(gradient);
            gradient = nullptr;
            j.source = src;
            j.destination = dst;
            const bool blend = mp_effectframe::UseBlendWorker(params, method, opacity);
            mp_effectframe::OnePackPass(blend ? MP_MT_KirlianBlend : MP_MT_Kirlian, tmpl, height);
            result = MP_SUCCESS;
        }
        j.noise = nullptr;
        j.smoothed = nullptr;
        j.light = nullptr;
        j.gradient = nullptr;
    }
    std::free(gradient);
    std::free(light);
    std::free(smoothed);
    return result;
}
