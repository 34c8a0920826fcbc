// Pencil, colour pencil and comic: strokes where the luminance around a
// pixel varies strongly, from one 16-bit luminance plane and tables of the
// powers, filled once per call.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/painting/mp_drawing.h"
#include "engine/kernels/painting/mp_drawing_util.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace mp_drawing {
float g_diff[2 * 65535 + 1];
float g_curve[65536];
float g_stroke[65536];
float g_poster[65536];
}  // namespace mp_drawing

namespace {

using mp_drawing::g_curve;
using mp_drawing::g_diff;
using mp_drawing::g_poster;
using mp_drawing::g_stroke;
using mp_drawing::HalfWidth;
using mp_drawing::MP_DRAW_DIFF_ZERO;

constexpr float kUnit = 1.5259022e-5f;

const MP_DrawJob& jobOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_DrawJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(task, 6));
}

// Sum of D[L(q) - l0] over the window of pixel (x, y) with the given row
// and column step, and the number of samples; `visit` sees every sampled
// pixel's offset into the picture.
template <typename Visit>
float windowDifferences(const MP_DrawJob& j, const Params& p, const mp_drawing::WrapColumns* wrap, int32_t x,
                        int32_t y, int32_t l0, int32_t step, int32_t* count, Visit&& visit)
{
    const int32_t w = j.width, h = j.height, r = j.radius;
    const int32_t y1 = std::max(-r, -y);
    const int32_t y2 = y + r >= h - 1 ? h - 1 - y : r;
    const float* diff = g_diff + MP_DRAW_DIFF_ZERO - l0;
    float sum = 0.0f;
    int32_t n = 0;
    for (int32_t ky = y1; ky <= y2; ky += step) {
        const int32_t lx = HalfWidth(p, ky);
        const int64_t rowStart = int64_t(y + ky) * w;
        const uint16_t* lum = j.luminance + rowStart;
        if (wrap != nullptr) {
            for (int32_t kx = -lx; kx <= lx; kx += step) {
                const int32_t c = (*wrap)(x + kx);
                sum += diff[lum[c]];
                visit(rowStart + c);
                ++n;
            }
        } else {
            const int32_t x1 = std::max(-lx, -x);
            const int32_t x2 = x + lx >= w - 1 ? w - 1 - x : lx;
            for (int32_t kx = x1; kx <= x2; kx += step) {
                sum += diff[lum[x + kx]];
                visit(rowStart + x + kx);
                ++n;
            }
        }
    }
    *count = n;
    return sum;
}

// ------------------------------------------------------------------ pencil

void pencilTables(int32_t first, int32_t end, const Params& p, float power, float stroke)
{
    for (int32_t i = first; i < end; ++i) {
        const float d = std::pow(float(i) * kUnit, power + 0.001f);
        g_diff[MP_DRAW_DIFF_ZERO + i] = d;
        g_diff[MP_DRAW_DIFF_ZERO - i] = d;
        g_stroke[i] = std::pow(float(i) * kUnit, stroke);
    }
    const float* s = p.p[2];
    MP_calcSplineLUT(first, end, g_curve, s[0], s[2], s[4], s[6], s[8], s[10], s[1], s[3], s[5], s[7], s[9], s[11]);
}

// The stroke value v of pixel (x, y): 0 in flat areas.
float pencilStroke(const MP_DrawJob& j, const Params& p, const mp_drawing::WrapColumns* wrap, int32_t x, int32_t y,
                   int32_t l0)
{
    int32_t n = 0;
    const float sum = windowDifferences(j, p, wrap, x, y, l0, 1, &n, [](int64_t) {});
    float v = (sum / float(n) - 0.4f) * 1.66666f;
    if (v < 0.0f) return 0.0f;
    const float fi = v * 65535.0f;
    return g_stroke[(fi >= 65535.0f ? 65535 : mp_drawing::TableIndex(fi)) & 0xFFFF];
}

template <bool Blend>
void pencilRows(TaskFuncParams task)
{
    const MP_DrawJob& j = jobOf(task);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    mp_drawing::WrapColumns table;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    if (pano) table.build(j.width);
    const mp_drawing::WrapColumns* wrap = pano ? &table : nullptr;
    const bool colored = j.colored;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const int32_t l0 = j.luminance[int64_t(y) * j.width + x];
        if constexpr (Blend) {
            mp_effectframe::BlendPixel(p, j, 4, x, y, s, d, [&](MP_Color c0) {
                const float v = pencilStroke(j, p, wrap, x, y, l0);
                const float g = g_curve[l0];
                MP_Color e = {1.0f - v, 1.0f - v, 1.0f - v};
                if (colored) e = {c0.r * v + (1.0f - v), c0.g * v + (1.0f - v), c0.b * v + (1.0f - v)};
                return MP_Color{e.r * g + c0.r * (1.0f - g), e.g * g + c0.g * (1.0f - g), e.b * g + c0.b * (1.0f - g)};
            });
        } else {
            const float v = pencilStroke(j, p, wrap, x, y, l0);
            const float g = g_curve[l0];
            if (colored) {
                const MP_Color c0 = {s[0] * kUnit, s[1] * kUnit, s[2] * kUnit};
                const MP_Color e = {c0.r * v + (1.0f - v), c0.g * v + (1.0f - v), c0.b * v + (1.0f - v)};
                mp_effectframe::StorePlain(
                    MP_Color{e.r * g + c0.r * (1.0f - g), e.g * g + c0.g * (1.0f - g), e.b * g + c0.b * (1.0f - g)}, d);
            } else {
                const float paper = (1.0f - v) * 65535.0f * g;
                for (int c = 0; c < 3; ++c) {
                    const float out = float(s[c]) * (1.0f - g) + paper;
                    d[c] = !(out > 0.0f) ? 0 : out >= 65535.0f ? 65535 : uint16_t(int32_t(out));
                }
            }
        }
    });
}

int32_t pencil(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, bool colored)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    MP_DrawJob& j = MP_DrawKernelJob;
    j.power = 1.0f - (p.p[0][0] * 0.16f + 0.74f);
    j.stroke = (1.0f - p.p[1][0]) * 0.5f + 0.4f;
    j.radius = std::clamp(mp_drawing::RadiusOf(p.previewscalingfactor * 25.0f * p.unit_kernel_multiplier), 2,
                          MP_DRAW_MAX_RADIUS);
    auto* plane = MP_DrawingAllocFails()
                      ? nullptr
                      : static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 2));
    if (plane == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    j.width = width;
    j.height = height;
    j.colored = colored;
    mp_effectframe::ReadLayerRow(p, 3, &j.method, &j.opacity);
    j.source = src;
    j.destination = dst;
    j.luminance = plane;
    const TaskFuncParams tmpl = mp_effectframe::MakeTemplate(params, &j);
    mp_effectframe::OnePackPass(MP_MT_CalcLuminancePlane16, tmpl, height);
    mp_colorunit::TablePass(MP_PencilTableTask, tmpl, mp_effectframe::TaskCount());
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    // Each pixel reads only its own source pixel and the plane: dst may be src.
    mp_effectframe::BandPass(blend ? pencilRows<true> : pencilRows<false>, tmpl, height,
                             mp_effectframe::Progress::EveryPass);
    j.luminance = nullptr;
    return MP_SUCCESS;
}

// ------------------------------------------------------------------- comic

void comicTables(int32_t first, int32_t end, float power, float solarize, float bands)
{
    for (int32_t i = first; i < end; ++i) {
        const float x = float(i) * kUnit;
        const float d = std::pow(x, power + 0.001f);
        g_diff[MP_DRAW_DIFF_ZERO + i] = d;
        g_diff[MP_DRAW_DIFF_ZERO - i] = d;
        g_curve[i] = std::log(x + 1.0f) * (1.0f / 0.6931472f);
        const float v = std::fmod(x * solarize, 2.0f);
        g_stroke[i] = v <= 1.0f ? v : 2.0f - v;
        g_poster[i] = std::fmax(0.001f, x - std::fmod(x, bands)) / std::fmax(0.001f, x);
    }
}

MP_Color comicColor(const MP_DrawJob& j, const Params& p, const mp_drawing::WrapColumns* wrap, int32_t x, int32_t y,
                    int32_t i0, float lum0)
{
    int64_t sum[3] = {0, 0, 0};
    int32_t n = 0;
    float e = windowDifferences(j, p, wrap, x, y, i0, 2, &n, [&](int64_t at) {
        const uint16_t* q = j.source + at * 3;
        sum[0] += q[0];
        sum[1] += q[1];
        sum[2] += q[2];
    });
    e /= float(n);
    const float f = kUnit / float(n);
    float a[3] = {float(sum[0]) * f, float(sum[1]) * f, float(sum[2]) * f};
    const float sigma = g_stroke[i0];
    if (sigma > 0.0f && lum0 > 0.0f) {
        float copy[3];
        MP_Normalize3(copy, a);
        const float top = std::max(a[0], std::max(a[1], a[2]));
        for (float& c : a) c = c * sigma / top;
    }
    e = (e - 0.5f) * 2.0f;
    e = e < 0.0f ? 0.0f : std::sqrt(std::sqrt(e));
    const float omega = (1.0f - e) * (1.0f - e);
    const float q = g_poster[i0];
    float out[3];
    for (int c = 0; c < 3; ++c)
        out[c] = (omega * g_curve[mp_drawing::TableIndex(a[c] * 65535.0f)] + (1.0f - omega) * j.line[c]) * q;
    return MP_Color{out[0], out[1], out[2]};
}

template <bool Blend>
void comicRows(TaskFuncParams task)
{
    const MP_DrawJob& j = jobOf(task);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    mp_drawing::WrapColumns table;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    if (pano) table.build(j.width);
    const mp_drawing::WrapColumns* wrap = pano ? &table : nullptr;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        if constexpr (Blend) {
            mp_effectframe::BlendPixel(p, j, 6, x, y, s, d, [&](MP_Color c0) {
                const float lum0 = c0.r * p.lumr + c0.g * p.lumg + c0.b * p.lumb;
                // Weights summing above 1 would index past the tables.
                return comicColor(j, p, wrap, x, y, mp_drawing::TableIndex(lum0 * 65535.0f), lum0);
            });
        } else {
            const int32_t i0 = j.luminance[int64_t(y) * j.width + x];
            mp_effectframe::StorePlain(comicColor(j, p, wrap, x, y, i0, float(i0) * kUnit), d);
        }
    });
}

}  // namespace

void MP_PencilTableTask(TaskFuncParams task)
{
    const MP_DrawJob& j = jobOf(task);
    pencilTables(MP_FirstRow(task), std::min(MP_EndRow(task), 65536), *MP_GetPtr<const Params>(task, 5), j.power,
                 j.stroke);
}

void MP_ComicTableTask(TaskFuncParams task)
{
    const MP_DrawJob& j = jobOf(task);
    comicTables(MP_FirstRow(task), std::min(MP_EndRow(task), 65536), j.power, j.solarize, j.bands);
}

int32_t MP_calcPixelPencilPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    return pencil(width, height, src, dst, params, false);
}

int32_t MP_calcPixelColorPencilPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     Params* params)
{
    return pencil(width, height, src, dst, params, true);
}

int32_t MP_calcPixelComicPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    MP_DrawJob& j = MP_DrawKernelJob;
    j.radius = std::clamp(
        mp_drawing::RadiusOf(p.p[0][0] * 50.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 1,
        MP_DRAW_MAX_RADIUS);
    j.power = 1.0f - (p.p[1][0] * 0.08f + 0.82f);
    j.solarize = p.p[2][0] * 2.0f + 1.0f;
    j.bands = (0.3f - p.p[3][0] * 0.3f) * 0.99f + 0.005f;
    j.line[0] = p.p[4][2];
    j.line[1] = p.p[4][3];
    j.line[2] = p.p[4][4];

    const bool fail = MP_DrawingAllocFails();
    auto* plane = fail ? nullptr : static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 2));
    auto* scratch = fail ? nullptr
                         : static_cast<uint16_t*>(MP_GetScratchBuffer(
                               int64_t(mp_filterunit::PictureBytes(width, height))));
    if (plane == nullptr || scratch == nullptr || MP_PrepareGeometryMasks(width, height, 6, params) == MP_OUTOFMEMORY) {
        std::free(plane);
        return MP_OUTOFMEMORY;
    }

    j.width = width;
    j.height = height;
    mp_effectframe::ReadLayerRow(p, 5, &j.method, &j.opacity);
    j.source = src;
    j.destination = scratch;
    j.luminance = plane;
    const TaskFuncParams tmpl = mp_effectframe::MakeTemplate(params, &j);
    mp_effectframe::OnePackPass(MP_MT_CalcLuminancePlane16, tmpl, height);
    mp_colorunit::TablePass(MP_ComicTableTask, tmpl, mp_effectframe::TaskCount());
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? comicRows<true> : comicRows<false>, tmpl, height,
                             mp_effectframe::Progress::EveryPass);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    j.luminance = nullptr;
    std::free(plane);
    return MP_SUCCESS;
}
