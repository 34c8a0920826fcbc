// Streamline smear: every pixel becomes the mean source colour along a
// streamline of the luminance gradient field. The fluid form doubles the
// horizontal coupling and lifts the line, and walks on transposed copies of
// the source and the gradient picture so that its mostly vertical lines read
// memory in order.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/light/mp_glow.h"
#include "engine/kernels/light/mp_glow_shared.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using mp_glow::kUnit;

namespace {

// One streamline from (x, y), picture coordinates; `transposed` picks the
// layout of the source, the gradient picture and the trace buffer.
template <bool transposed>
void traceOne(const MP_GlowJob& j, const Params& p, int32_t x, int32_t y, float kx, float ky, float lift)
{
    const int32_t w = j.width, h = j.height;
    auto index = [&](int32_t cx, int32_t cy) {
        return transposed ? int64_t(cx) * h + cy : int64_t(cy) * w + cx;
    };
    const uint16_t* source = transposed ? j.trSource : j.source;
    const float g = mp_colorunit::MaskOpacity(p, x, y, w, h, 4);
    const int32_t n = std::max(1, int32_t(float(j.L) * g));
    float px = float(x) + 0.5f, py = float(y) + 0.5f, vx = 0.0f, vy = 0.0f;
    int64_t sum[3] = {0, 0, 0};
    int32_t count = 0;
    for (int32_t step = 0; step < n; ++step) {
        const int32_t cx = mp_glow::FloorCell(px), cy = mp_glow::FloorCell(py);
        if (cx < 0 || cx >= w || cy < 0 || cy >= h) break;
        const int64_t i = index(cx, cy);
        const uint16_t* s = source + i * 3;
        sum[0] += s[0];
        sum[1] += s[1];
        sum[2] += s[2];
        ++count;
        const uint16_t* gc = j.gradient + i * 3;
        vx += float(int32_t(gc[0]) - 32767) * kx;
        vy += float(int32_t(gc[2]) - 32767) * ky - lift;
        px += vx;
        py += vy;
    }
    float* t = j.light + index(x, y) * 3;
    const float c = float(std::max(1, count));
    t[0] = float(sum[0]) / c;
    t[1] = float(sum[1]) / c;
    t[2] = float(sum[2]) / c;
}

}  // namespace

void MP_MT_TraceStreamline(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t phase = MP_PartIndex(task), phases = std::max(1, MP_PartCount(task));
    const float kc = j.k / 65535.0f;
    const int32_t end = std::min(MP_EndRow(task), j.height);
    for (int32_t y = MP_FirstRow(task); y < end; ++y)
        for (int32_t x = phase; x < j.width; x += phases) traceOne<false>(j, *p, x, y, kc, kc, 0.0f);
}

void MP_MT_TraceRisingStreamline(TaskFuncParams task)
{
    // Rows of the task are picture columns, its column phase picks picture rows.
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t phase = MP_PartIndex(task), phases = std::max(1, MP_PartCount(task));
    const float kc = j.k / 65535.0f;
    const int32_t end = std::min(MP_EndRow(task), j.width);
    for (int32_t x = MP_FirstRow(task); x < end; ++x)
        for (int32_t y = phase; y < j.height; y += phases) traceOne<true>(j, *p, x, y, 2.0f * kc, kc, 0.15f);
}

void MP_MT_SoftKirlianBlend(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float* t = j.light + (int64_t(y) * j.width + x) * 3;
        const MP_Color c0{s[0] * kUnit, s[1] * kUnit, s[2] * kUnit};
        const MP_Color r = MP_calcLayerMethodOpacity(c0, {t[0] * kUnit, t[1] * kUnit, t[2] * kUnit}, j.method, j.opacity);
        d[0] = uint16_t(int32_t(r.r * 65535.0f));
        d[1] = uint16_t(int32_t(r.g * 65535.0f));
        d[2] = uint16_t(int32_t(r.b * 65535.0f));
    });
}

void MP_MT_FluidKirlianBlend(TaskFuncParams task)
{
    const MP_GlowJob& j = mp_glow::JobOf(task);
    const auto* p = MP_GetPtr<const Params>(task, 5);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(*p, j, 4, x, y, s, d, [&](MP_Color) {
            const float* t = j.light + (int64_t(x) * j.height + y) * 3;
            return MP_Color{t[0] * kUnit, t[1] * kUnit, t[2] * kUnit};
        });
    });
}

namespace {

int32_t smear(bool fluid, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    const int32_t blur = MP_GlowBlurSize(p, p.p[0][0]);
    const float trace = std::sqrt(p.previewscalingfactor) * p.p[1][0] * 100.0f;
    int32_t method = 0;
    float opacity = 1.0f;
    mp_effectframe::ReadLayerRow(p, 3, &method, &opacity);

    const size_t pixels = size_t(width) * size_t(height);
    auto* plane = static_cast<float*>(mp_glow::Scratch(MP_GlowBuffer::Luminance, pixels * 4));
    auto* gradient = plane ? static_cast<uint16_t*>(mp_glow::Alloc(MP_GlowBuffer::Gradient, pixels * 6)) : nullptr;
    if (gradient == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) {
        std::free(gradient);
        return MP_OUTOFMEMORY;
    }
    MP_GlowJob& j = MP_GlowKernelJob;
    j.width = width;
    j.height = height;
    j.R = MP_GlowRadius(p);
    j.L = trace < 1.0e6f ? std::max(1, int32_t(trace)) : 1000000;
    j.k = (p.p[2][0] - 0.5f) * 2.0f;
    j.method = method;
    j.opacity = opacity;
    const TaskFuncParams tmpl = MP_GlowTemplate(params);
    mp_glow::GradientPicture(tmpl, src, plane, gradient, height);
    if (blur > 0) MP_MT_BlurRGB48Fast(5 * blur, 5, width, height, gradient, gradient, 6, 6);

    const int32_t n = MP_UI_GetThreadCount();
    const int32_t tasks = mp_effectframe::TaskCount();
    int32_t result = MP_OUTOFMEMORY;
    float* light = nullptr;
    uint16_t* transposed = nullptr;
    if (!fluid) {
        light = static_cast<float*>(mp_glow::Alloc(MP_GlowBuffer::Light, pixels * 12));
        if (light != nullptr) {
            j.source = src;
            j.gradient = gradient;
            j.light = light;
            mp_glow::StripePass(MP_MT_TraceStreamline, tmpl, height, std::max(1, int32_t(float(height) / float(8 * n))),
                                tasks, 1);
            result = MP_SUCCESS;
        }
    } else {
        // The source stays as the caller gave it: its transposed form and the
        // transposed gradient picture get buffers of their own.
        transposed = static_cast<uint16_t*>(mp_glow::Alloc(MP_GlowBuffer::Transposed, pixels * 6));
        auto* trGradient =
            transposed ? static_cast<uint16_t*>(mp_glow::Alloc(MP_GlowBuffer::Transposed, pixels * 6)) : nullptr;
        if (trGradient != nullptr) {
            mp_glow::Transpose(tmpl, src, transposed, height);
            mp_glow::Transpose(tmpl, gradient, trGradient, height);
            std::free(gradient);
            gradient = trGradient;
            light = static_cast<float*>(mp_glow::Alloc(MP_GlowBuffer::Light, pixels * 12));
        }
        if (light != nullptr) {
            std::memset(light, 0, pixels * 12);
            j.trSource = transposed;
            j.gradient = gradient;
            j.light = light;
            mp_glow::StripePass(MP_MT_TraceRisingStreamline, tmpl, width,
                                std::max(1, int32_t(float(width) / float(32 * n))), tasks, 1);
            result = MP_SUCCESS;
        }
    }
    std::free(gradient);
    std::free(transposed);
    if (result == MP_SUCCESS) {
        j.source = src;
        j.destination = dst;
        mp_effectframe::OnePackPass(fluid ? MP_MT_FluidKirlianBlend : MP_MT_SoftKirlianBlend, tmpl, height);
    }
    std::free(light);
    j.gradient = nullptr;
    j.light = nullptr;
    j.trSource = nullptr;
    return result;
}

}  // namespace

int32_t MP_calcPixelSoftKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    return smear(false, width, height, src, dst, params);
}

int32_t MP_calcPixelFluidKirlian(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    return smear(true, width, height, src, dst, params);
}
