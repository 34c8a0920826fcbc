// Oil paint: a pixel whose sampled neighbourhood is clearly lighter or
// clearly darker than itself takes the neighbourhood's average colour.
#include <algorithm>
#include <atomic>
#include <cstdint>

#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/painting/mp_drawing.h"
#include "engine/kernels/painting/mp_drawing_util.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

MP_DrawJob MP_DrawKernelJob;

namespace {

std::atomic<bool> g_drawAllocFailure{false};

using mp_drawing::HalfWidth;

struct Window {
    int64_t sum[3] = {0, 0, 0};
    int32_t n = 0;
    int32_t darker = 0;
};

// Samples the window of pixel (x, y) on the loop-step grid; s0 is the
// centre's brightness r + g + b.
Window sampleWindow(const MP_DrawJob& j, const Params& p, const mp_drawing::WrapColumns* wrap, int32_t x,
                    int32_t y, int32_t s0)
{
    const int32_t w = j.width, h = j.height, ks = j.radius, s = j.step;
    int32_t y1 = -ks;
    if (wrap != nullptr) {
        if (y - ks < 0) y1 = -y;
    } else if (y + y1 < 0) {
        y1 += ((-y1 - y + s - 1) / s) * s;
    }
    const int32_t y2 = y + ks >= h - 1 ? h - 1 - y : ks;
    Window win;
    for (int32_t ky = y1; ky <= y2; ky += s) {
        const int32_t lx = HalfWidth(p, ky);
        const uint16_t* row = j.source + int64_t(y + ky) * w * 3;
        int32_t x1 = -lx, x2 = lx;
        if (wrap == nullptr) {
            if (x + x1 < 0) x1 += ((-x1 - x + s - 1) / s) * s;
            if (x + lx >= w - 1) x2 = w - 1 - x;
        }
        for (int32_t kx = x1; kx <= x2; kx += s) {
            const uint16_t* q = row + int64_t(wrap != nullptr ? (*wrap)(x + kx) : x + kx) * 3;
            ++win.n;
            win.sum[0] += q[0];
            win.sum[1] += q[1];
            win.sum[2] += q[2];
            if (int32_t(q[0]) + q[1] + q[2] < s0) ++win.darker;
        }
    }
    return win;
}

// Both counts are signed integers: (3n) >> 2 and n >> 2.
inline bool takesAverage(const Window& win)
{
    return win.n > 0 && (win.darker >= (3 * win.n) >> 2 || win.darker <= win.n >> 2);
}

template <bool Blend>
void oilpaintRows(TaskFuncParams task)
{
    const MP_DrawJob& j = *static_cast<const MP_DrawJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(task, 6));
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    mp_drawing::WrapColumns table;
    const bool pano = MP_UI_GetPanoramaMode() != 0;
    if (pano) table.build(j.width);
    const mp_drawing::WrapColumns* wrap = pano ? &table : nullptr;
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        if constexpr (Blend) {
            mp_effectframe::BlendPixel(p, j, 2, x, y, s, d, [&](MP_Color c0) {
                const int32_t s0 = int32_t((c0.r + c0.g + c0.b) * 65535.0f);
                const Window win = sampleWindow(j, p, wrap, x, y, s0);
                if (!takesAverage(win)) return c0;
                const float f = 1.5259022e-5f / float(win.n);
                return MP_Color{float(win.sum[0]) * f, float(win.sum[1]) * f, float(win.sum[2]) * f};
            });
        } else {
            const Window win = sampleWindow(j, p, wrap, x, y, int32_t(s[0]) + s[1] + s[2]);
            if (!takesAverage(win)) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
                return;
            }
            const float f = 1.0f / float(win.n);
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(std::min(int32_t(float(win.sum[c]) * f), 65535));
        }
    });
}

}  // namespace

void MP_SetDrawingAllocFailure(bool fail) { g_drawAllocFailure = fail; }
bool MP_DrawingAllocFails() { return g_drawAllocFailure; }

int32_t MP_calcPixelOilpaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    int32_t ks = mp_drawing::RadiusOf(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier);
    // A step of 0 would divide by zero and never advance.
    const int32_t s = std::max(1, MP_calcLoopstep(p.loopstep, ks, params));
    ks = std::max(1, ks - ks % s);
    if (ks > MP_DRAW_MAX_RADIUS) ks = std::max(1, MP_DRAW_MAX_RADIUS - MP_DRAW_MAX_RADIUS % s);

    auto* scratch = MP_DrawingAllocFails() ? nullptr
                                           : static_cast<uint16_t*>(MP_GetScratchBuffer(
                                                 int64_t(mp_filterunit::PictureBytes(width, height))));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 2, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_DrawJob& j = MP_DrawKernelJob;
    j.width = width;
    j.height = height;
    j.radius = ks;
    j.step = s;
    mp_effectframe::ReadLayerRow(p, 1, &j.method, &j.opacity);
    j.source = src;
    j.destination = scratch;
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(blend ? oilpaintRows<true> : oilpaintRows<false>, mp_effectframe::MakeTemplate(params, &j),
                             height, mp_effectframe::Progress::EveryPass);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    return MP_SUCCESS;
}
