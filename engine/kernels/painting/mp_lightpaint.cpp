// Light painting: the edges of the picture, in their own colours, glow by
// repeated small blurs added with falling weights, over a share of the
// source picture.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/painting/mp_drawing.h"
#include "engine/kernels/painting/mp_drawing_util.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;

const MP_DrawJob& jobOf(const TaskFuncParams& task)
{
    return *static_cast<const MP_DrawJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(task, 6));
}

inline float lumOf(const uint16_t* q) { return float(int32_t(q[0]) + q[1] + q[2]) * kUnit / 3.0f; }

// Edges with a 1-3-1 gradient; E = source x the edge strength.
void MP_MT_LightPaintEdges(TaskFuncParams task)
{
    const MP_DrawJob& j = jobOf(task);
    const int32_t w = j.width, h = j.height;
    const float t = j.threshold;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* up = j.source + int64_t(std::max(0, y - 1)) * w * 3;
        const uint16_t* mid = j.source + int64_t(y) * w * 3;
        const uint16_t* down = j.source + int64_t(std::min(h - 1, y + 1)) * w * 3;
        uint16_t* e = j.edges + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x) {
            const int64_t l = int64_t(std::max(0, x - 1)) * 3, c = int64_t(x) * 3,
                          r = int64_t(std::min(w - 1, x + 1)) * 3;
            const float gx = lumOf(up + l) + lumOf(mid + l) * 3.0f + lumOf(down + l) - lumOf(up + r) -
                             lumOf(mid + r) * 3.0f - lumOf(down + r);
            const float gy = lumOf(up + l) + lumOf(up + c) * 3.0f + lumOf(up + r) - lumOf(down + l) -
                             lumOf(down + c) * 3.0f - lumOf(down + r);
            float mag = (std::sqrt(gx * gx + gy * gy) - t) / (1.0f - t);
            mag = !(mag > 0.0f) ? 0.0f : std::min(mag, 1.0f);
            for (int k = 0; k < 3; ++k) e[c + k] = uint16_t(int32_t(float(mid[c + k]) * mag));
        }
    }
}

void MP_MT_LightPaintAccumulate(TaskFuncParams task)
{
    const MP_DrawJob& j = jobOf(task);
    const int64_t first = int64_t(MP_FirstRow(task)) * j.width * 3, end = int64_t(MP_EndRow(task)) * j.width * 3;
    const float f = j.glow;
    for (int64_t i = first; i < end; ++i) {
        const float v = float(j.edges[i]) * f + float(j.accumulator[i]);
        j.accumulator[i] = uint16_t(!(v > 0.0f) ? 0 : v >= 65535.0f ? 65535 : int32_t(v));
    }
}

// Final pass: the tasks of a pack share its rows by interleaved columns.
void MP_MT_LightPaintFinal(TaskFuncParams task)
{
    const MP_DrawJob& j = jobOf(task);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t phase = MP_PartIndex(task), phases = std::max(1, MP_PartCount(task));
    const float sat = j.sat, k = j.k, m = j.m;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* srow = j.source + int64_t(y) * j.width * 3;
        uint16_t* arow = j.accumulator + int64_t(y) * j.width * 3;
        for (int32_t x = phase; x < j.width; x += phases) {
            const uint16_t* s = srow + int64_t(x) * 3;
            uint16_t* a = arow + int64_t(x) * 3;
            const MP_Color c0 = {s[0] * kUnit, s[1] * kUnit, s[2] * kUnit};
            const float g = p.geometry_needed != 0 ? MP_calcGeometryMethodOpacity(x, y, j.width, j.height, 6, &p) : 1.0f;
            MP_Color out = c0;
            if (g > 0.0f) {
                const float G[3] = {a[0] * kUnit, a[1] * kUnit, a[2] * kUnit};
                const float mu = (G[0] + G[1] + G[2]) * 0.3333f * sat;
                const float c0v[3] = {c0.r, c0.g, c0.b};
                float v[3];
                for (int c = 0; c < 3; ++c) {
                    const float glow = (1.0f - sat) * G[c] + mu;
                    v[c] = std::min(1.0f, (1.0f - g) * c0v[c] + g * (glow * k + c0v[c] * m));
                }
                out = MP_calcLayerMethodOpacity(c0, MP_Color{v[0], v[1], v[2]}, j.method, j.opacity);
                if (g < 1.0f) out = MP_calcGeometryMethodBlend(c0, out, g);
            }
            a[0] = mp_colorunit::ToSample(out.r);
            a[1] = mp_colorunit::ToSample(out.g);
            a[2] = mp_colorunit::ToSample(out.b);
        }
    }
}

}  // namespace

int32_t MP_calcPixelLightPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    Params& p = *params;
    const float psf = p.previewscalingfactor;
    MP_DrawJob& j = MP_DrawKernelJob;
    j.k = (1.0f - psf * 0.3f) * p.p[0][0] * 6.0f;
    j.threshold = p.p[1][0] * 0.95f;
    j.sat = (1.0f - p.p[2][0]) * 2.0f - 1.0f;
    // Sliders beyond 0..1 must not ask for thousands of blurs.
    const int32_t iterations = std::clamp(mp_drawing::RadiusOf(p.p[3][0] * 9.0f + 1.0f), 1, 10);
    j.m = p.p[4][0];
    mp_effectframe::ReadLayerRow(p, 5, &j.method, &j.opacity);

    const size_t bytes = size_t(width) * size_t(height) * 6;
    const bool fail = MP_DrawingAllocFails();
    auto* edges = fail ? nullptr : static_cast<uint16_t*>(std::malloc(bytes));
    auto* acc = fail ? nullptr : static_cast<uint16_t*>(std::malloc(bytes));
    if (edges == nullptr || acc == nullptr || MP_PrepareGeometryMasks(width, height, 6, params) == MP_OUTOFMEMORY) {
        std::free(edges);
        std::free(acc);
        return MP_OUTOFMEMORY;
    }

    j.width = width;
    j.height = height;
    j.source = src;
    j.edges = edges;
    j.accumulator = acc;
    const TaskFuncParams tmpl = mp_effectframe::MakeTemplate(params, &j);
    mp_effectframe::BandPass(MP_MT_LightPaintEdges, tmpl, height, mp_effectframe::Progress::Never);
    MP_ReportKernelProgress(0.25f);
    std::memset(acc, 0, bytes);
    const float scale = std::pow(psf, 0.85f);
    const int32_t blur = mp_drawing::RadiusOf(psf * 30.0f);
    for (int32_t i = 0; i < iterations; ++i) {
        j.glow = scale * (0.3f - float(i) * 0.01f);
        mp_effectframe::BandPass(MP_MT_LightPaintAccumulate, tmpl, height, mp_effectframe::Progress::Never);
        // A blur that cannot get its buffer leaves E as it is.
        if (i < iterations - 1) MP_MT_BlurRGB48BufferKernelSize(blur, 2, width, height, edges, edges, 6, 6);
        MP_ReportKernelProgress(0.25f + 0.5f * float(i + 1) / float(iterations));
    }
    mp_effectframe::ColumnPhasePass(MP_MT_LightPaintFinal, tmpl, height, mp_effectframe::TaskCount());
    MP_ReportKernelProgress(1.0f);
    if (MP_UI_GetAbort() == 0) std::memcpy(dst, acc, bytes);
    j.edges = j.accumulator = nullptr;
    std::free(edges);
    std::free(acc);
    return MP_SUCCESS;
}
