// Pen hatching: seeded short strokes of one slant, each in the colour the
// picture has at its midpoint. Strokes are made in chunks and drawn by up to
// four row-band tasks and one task for the strokes that cross a band border,
// so the picture depends on the number of bands.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/kernels/light/mp_strokemarks.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/painting/mp_drawing.h"
#include "engine/kernels/painting/mp_drawing_util.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace {

// One chunk of strokes.
struct HatchLines {
    float y[MP_HATCH_CHUNK];
    float x[MP_HATCH_CHUNK];
    float a[MP_HATCH_CHUNK];
    float L[MP_HATCH_CHUNK];
    uint32_t drawn[MP_HATCH_CHUNK];
};

HatchLines g_lines;

constexpr uint32_t kToDraw = 65535;

inline float randomUnit() { return float(MP_Rand() & 0x7FFF) * 3.0517578e-5f; }

// Mixes the 14-bit weight q of the stroke colour into the pixel.
inline void mixStroke(uint16_t* px, int32_t q, const uint16_t* colour)
{
    for (int c = 0; c < 3; ++c) px[c] = uint16_t((int32_t(px[c]) * (16383 - q) + q * int32_t(colour[c])) >> 14);
}

void drawStroke(const MP_DrawJob& j, int32_t i, int32_t ys, int32_t n)
{
    const int32_t w = j.width, h = j.height;
    const float x = g_lines.x[i], y = g_lines.y[i], a = g_lines.a[i], L2 = g_lines.L[i] * 2.0f;
    const int32_t mx = int32_t(std::clamp(L2 * j.slant * 0.5f + x, -1.0f, float(w)));
    const int32_t my = int32_t(std::clamp(L2 * 0.5f + y, -1.0f, float(h)));
    uint16_t colour[3];
    const uint16_t* mid = j.canvas + (int64_t(std::clamp(my, 0, h - 1)) * w + std::clamp(mx, 0, w - 1)) * 3;
    std::copy(mid, mid + 3, colour);
    const float inv = 1.0f / L2;
    const int32_t end = std::min(ys + n, h - 1);
    float xf = x;
    for (int32_t row = ys; row < end; ++row, xf += j.slant) {
        // (int)xf lies in 0..w-1 exactly when xf is above -1 and below w.
        if (row < 0 || !(xf > -1.0f) || !(xf < float(w))) continue;
        const int32_t xi = int32_t(xf);
        const float f = MP_StrokeProfile(float(row - ys) * inv);
        const float wgt = (1.0f - (xf - float(xi))) * a * f;
        uint16_t* px = j.canvas + (int64_t(row) * w + xi) * 3;
        mixStroke(px, int32_t(wgt * 16383.0f), colour);
        if (xi + 1 < w) mixStroke(px + 3, int32_t((1.0f - wgt) * a * f * 16383.0f), colour);
    }
}

}  // namespace

void MP_HatchLinesTask(TaskFuncParams task)
{
    const MP_DrawJob& j = *static_cast<const MP_DrawJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(task, 6));
    const int32_t r0 = MP_FirstRow(task), r1 = MP_EndRow(task);
    for (int32_t i = 0; i < j.strokes; ++i) {
        // Whether a stroke is this task's own is decided from its rows alone,
        // before its mark is read: another task may be marking its own.
        const int32_t ys = int32_t(g_lines.y[i]);
        const int32_t n = int32_t(g_lines.L[i] * 2.0f);
        if (ys < r0 || int64_t(ys) + n >= r1) continue;
        if (g_lines.drawn[i] != kToDraw) continue;
        g_lines.drawn[i] = 0;
        if (ys >= j.height || int64_t(ys) + n < 0) continue;
        drawStroke(j, i, ys, n);
    }
}

int32_t MP_calcPixelHatching(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    Params& p = *params;
    const float density = p.p[0][0] * 0.99f + 0.01f;
    const float total = float(height + width) * 250.0f * density;
    const int32_t count = !(total > 0.0f) ? 0 : total >= 2.0e9f ? 2000000000 : int32_t(total);
    const float maxLength = std::pow(float(height), 0.6f) * (p.p[1][0] * 0.99f + 0.01f) * std::sqrt(p.previewscalingfactor);
    const float opacity = 0.4f * p.p[3][0];
    const int32_t bands = MP_imin(4, std::max(1, MP_UI_GetThreadCount()));
    MP_DrawJob& j = MP_DrawKernelJob;
    j.width = width;
    j.height = height;
    j.slant = (p.p[2][0] - 0.5f) * 4.0f;
    int32_t method;
    float layerOpacity;
    mp_effectframe::ReadLayerRow(p, 4, &method, &layerOpacity);
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool blend = mp_effectframe::UseBlendWorker(params, method, layerOpacity);

    // The strokes go into dst; in place with a blend, the untouched source
    // is kept in the scratch buffer, and without it nothing is drawn.
    MP_MarkCanvas canvas;
    if (MP_OpenMarkCanvas(width, height, src, dst, blend, &canvas) != MP_SUCCESS) return MP_OUTOFMEMORY;
    j.canvas = canvas.canvas;

    MP_SetRandomSeed(0x12345678);
    TaskFuncParams t = mp_effectframe::MakeTemplate(params, &j);
    for (int32_t c = 0; c < count && MP_UI_GetAbort() == 0; c += MP_HATCH_CHUNK) {
        const int32_t e = std::min(c + MP_HATCH_CHUNK, count - 1);
        const int32_t strokes = std::max(0, e - c);
        const float cnt = float(e - c + 1);
        for (int32_t i = 0; i < strokes; ++i) {
            g_lines.y[i] = (float(i) / cnt * 1.4f - 0.2f) * float(height);
            g_lines.x[i] = (randomUnit() * 1.2f - 0.1f) * float(width);
            g_lines.a[i] = randomUnit() * opacity;
            const float L = (randomUnit() * 0.5f + 0.5f) * maxLength;
            g_lines.L[i] = L < 1.0f ? 1.0f : L;
            g_lines.drawn[i] = kToDraw;
        }
        j.strokes = strokes;
        for (int32_t b = 0; b < bands; ++b) {
            const int32_t r0 = std::max(int32_t(float(b) * float(height) / float(bands)), 0);
            const int32_t r1 = std::min(int32_t(float(b + 1) * float(height) / float(bands)), height);
            MP_SetRows(t, r0, r1);
            MP_AddTask(MP_HatchLinesTask, &t);
        }
        MP_WaitAll();
        MP_SetRows(t, -height, 2 * height);
        MP_AddTask(MP_HatchLinesTask, &t);
        MP_WaitAll();
        MP_ReportKernelProgress(float(c) / float(count));
    }
    j.strokes = 0;
    MP_BlendStrokeCanvas(canvas, width, height, method, layerOpacity, params);
    return MP_SUCCESS;
}
