// ChalkPaint: the smoothed picture's colours as chalk, laid over paper made
// of the source and a paper colour along strokes that grow from the edges
// as cones and are roughened by a chalk texture.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/painting/mp_painting.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;
std::atomic<bool> g_failSmoothing{false};

struct Free {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using HeapPtr = std::unique_ptr<T, Free>;

template <typename T>
HeapPtr<T> heapArray(int64_t count)
{
    return HeapPtr<T>(static_cast<T*>(std::malloc(size_t(std::max<int64_t>(count, 1)) * sizeof(T))));
}

const MP_PaintJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_PaintJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

float* const kEdgeCurve = MP_LUT_A;

template <typename RowFn>
void forRows(const TaskFuncParams& task, RowFn&& row)
{
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) row(y);
}

// Raises a stroke value to v; other tasks' cones may reach the same pixel.
inline void raise(uint16_t* at, uint16_t v)
{
    std::atomic_ref<uint16_t> cell(*at);
    uint16_t old = cell.load(std::memory_order_relaxed);
    while (old < v && !cell.compare_exchange_weak(old, v, std::memory_order_relaxed)) {
    }
}

}  // namespace

void MP_SetChalkSmoothingFailure(bool fail) { g_failSmoothing = fail; }

void MP_ChalkColourTask(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    const int64_t w = j.width;
    const int32_t W = j.weight;
    uint16_t* out = const_cast<uint16_t*>(j.chalk);
    forRows(task, [&](int32_t y) {
        const uint16_t* s = j.smooth + y * w * 3;
        uint16_t* d = out + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3, d += 3) {
            float f[3];
            for (int c = 0; c < 3; ++c)
                f[c] = float(((int32_t(s[c]) * (16384 - W) + W * 65535) >> 14) + 1) * kUnit;
            const float inv = 1.0f / std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
            const float q[3] = {f[0] * inv, f[1] * inv, f[2] * inv};
            float m = q[0];
            if (q[1] > m) m = q[1];
            if (q[2] > m) m = q[2];
            const float k = 65535.0f / m;
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(std::min(65535, int32_t(q[c] * k)));
        }
    });
}

void MP_ChalkCurveTableTask(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i)
        kEdgeCurve[i] = std::max(0.0f, std::pow(float(i) * kUnit, j.edgeExponent) - 0.2f) / 0.8f * 65535.0f;
}

void MP_ChalkEdgeTask(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    const int32_t w = j.width, h = j.height;
    uint16_t* out = const_cast<uint16_t*>(j.edge);
    auto sum = [&](int32_t x, int32_t y) {
        const uint16_t* p = j.smooth + (int64_t(y) * w + x) * 3;
        return int32_t(p[0]) + p[1] + p[2];
    };
    forRows(task, [&](int32_t y) {
        const int32_t ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, h - 1)};
        for (int32_t x = 0; x < w; ++x) {
            const int32_t xs[3] = {std::max(x - 1, 0), x, std::min(x + 1, w - 1)};
            const int32_t s = sum(x, y);
            int32_t D = 0;
            for (int a = 0; a < 3; ++a)
                for (int b = 0; b < 3; ++b)
                    if (a != 1 || b != 1) D += std::abs(s - sum(xs[b], ys[a]));
            out[int64_t(y) * w + x] = uint16_t(int32_t(kEdgeCurve[(D >> 3) / 3]));
        }
    });
}

void MP_ChalkSplatTask(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    const int32_t w = j.width, h = j.height;
    forRows(task, [&](int32_t y) {
        const uint16_t* e = j.edge + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t v = e[x];
            const int32_t r = int32_t(float(v) * kUnit * j.coneScale);
            if (r <= 0) continue;
            const float inv = 1.0f / float(r * r);
            for (int32_t dy = -r; dy <= r; ++dy) {
                const int32_t yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                uint16_t* row = j.stroke + int64_t(yy) * w;
                for (int32_t dx = -r; dx <= r; ++dx) {
                    const int32_t xx = x + dx;
                    const int32_t d2 = dx * dx + dy * dy;
                    if (xx < 0 || xx >= w || d2 >= r * r) continue;
                    const int32_t c = int32_t((1.0f - float(d2) * inv) * float(v));
                    if (c > 0) raise(row + xx, uint16_t(c));
                }
            }
        }
    });
}

void MP_ChalkTextureTask(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    const int32_t w = j.width;
    const float M = float(std::max(j.width, j.height));
    const float texW = float(j.texW), texH = float(j.texH);
    const float du = (1.0f / M) * texW * j.texScale;
    forRows(task, [&](int32_t y) {
        const float tv = (float(y) / M - 0.5f) * texH * j.texScale;
        float tu = -0.5f * texW * j.texScale;
        uint16_t* s = j.stroke + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x, tu += du) {
            const int32_t t = MP_getPixelBilinear8GWrapped(tu, tv, j.texW, j.texH, j.chalkTexture);
            s[x] = uint16_t(((t >> 2) * int32_t(s[x])) >> 14);
        }
    });
}

void MP_ChalkComposeTask(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    const int64_t w = j.width;
    const float k = j.paperShare;
    const float paper[3] = {(1.0f - k) * j.paper[0] * 65535.0f, (1.0f - k) * j.paper[1] * 65535.0f,
                            (1.0f - k) * j.paper[2] * 65535.0f};
    forRows(task, [&](int32_t y) {
        const uint16_t* s = j.source + y * w * 3;
        const uint16_t* c = j.chalk + y * w * 3;
        const uint16_t* st = j.stroke + y * w;
        uint16_t* d = j.smooth + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3, c += 3, d += 3) {
            const float a = float(st[x]) * kUnit;
            for (int i = 0; i < 3; ++i) {
                const float pc = float(s[i]) * k + paper[i];
                d[i] = uint16_t(std::clamp(int32_t(pc * (1.0f - a) + float(c[i]) * a), 0, 65535));
            }
        }
    });
}

int32_t MP_calcPixelChalkPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    const Params& p = *params;
    const int32_t slot = MP_ChooseTextureSlot(p.p[0][0], 510, 3);
    const int32_t s = slot - 510;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(slot, MP_TEXEL_RGB8, &tex)) return MP_OUTOFMEMORY;
    const int64_t pixels = int64_t(width) * height;
    HeapPtr<uint16_t> smooth = heapArray<uint16_t>(pixels * 3);
    HeapPtr<uint16_t> chalk = heapArray<uint16_t>(pixels * 3);
    HeapPtr<uint16_t> edge = heapArray<uint16_t>(pixels);
    HeapPtr<uint16_t> stroke = heapArray<uint16_t>(pixels);
    std::unique_ptr<Params> copy(new (std::nothrow) Params(p));
    if (!smooth || !chalk || !edge || !stroke || !copy) return MP_OUTOFMEMORY;

    // Full-strength smoothing with a flat gradation, no blend and no shapes.
    Params& q = *copy;
    q.p[0][0] = 1.0f;
    for (int i = 0; i < 6; ++i) {
        q.p[1][2 * i] = 0.2f * float(i);
        q.p[1][2 * i + 1] = 1.0f;
    }
    q.p[2][0] = 0.0f;
    q.p[2][1] = 100.0f;
    std::fill(std::begin(q.p[3]), std::end(q.p[3]), 0.0f);
    if (g_failSmoothing) return MP_OUTOFMEMORY;
    // Without the smoothed picture nothing below has a source.
    const int32_t smoothed = MP_calcPixelDeNoiseMinMax(width, height, src, smooth.get(), srcBpp, dstBpp, &q);
    if (smoothed != MP_SUCCESS) return smoothed;

    const float e = (1.0f - std::pow(p.p[1][0], 0.5f)) * 0.65f + 0.25f;
    const float Rp = std::max(7.0f, float(std::max(width, height)) * 0.02f) * ((1.0f - p.p[2][0]) * 0.5f + 0.5f);
    float ts = p.p[2][0] * 20.0f + 2.0f;
    if (s == 1 || s == 2) ts *= 0.4f;

    MP_PaintJob& j = MP_PaintingJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.smooth = smooth.get();
    j.chalk = chalk.get();
    j.edge = edge.get();
    j.stroke = stroke.get();
    j.weight = int32_t(p.p[3][0] * 16384.0f);
    j.edgeExponent = e;
    j.coneScale = Rp;
    j.texScale = ts;
    j.chalkTexture = static_cast<const uint8_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    j.paperShare = p.p[4][0];
    for (int c = 0; c < 3; ++c) j.paper[c] = p.p[5][2 + c];
    const TaskFuncParams tmpl = mp_effectframe::MakeTemplate(params, &j);
    const auto never = mp_effectframe::Progress::Never;

    mp_effectframe::BandPass(MP_ChalkColourTask, tmpl, height, never);
    mp_colorunit::TablePass(MP_ChalkCurveTableTask, tmpl, std::max(1, MP_UI_GetThreadCount()));
    mp_effectframe::BandPass(MP_ChalkEdgeTask, tmpl, height, never);
    std::memset(stroke.get(), 0, size_t(pixels) * sizeof(uint16_t));
    mp_effectframe::BandPass(MP_ChalkSplatTask, tmpl, height, mp_effectframe::Progress::EveryPass);
    mp_effectframe::BandPass(MP_ChalkTextureTask, tmpl, height, never);

    uint16_t* st = stroke.get();
    const int32_t m = pixels > 0 ? *std::max_element(st, st + pixels) : 0;
    float f = float(m) * kUnit;
    if (!(f > 0.0f)) f = 0.001f;
    const float inv = 1.0f / f;
    for (int64_t i = 0; i < pixels; ++i) st[i] = uint16_t(std::min(65535, int32_t(float(st[i]) * inv)));

    mp_effectframe::BandPass(MP_ChalkComposeTask, tmpl, height, never);
    if (MP_PrepareGeometryMasks(width, height, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    j.effect = smooth.get();
    j.destination = dst;
    mp_effectframe::ReadLayerRow(p, 6, &j.method, &j.opacity);
    if (mp_effectframe::UseBlendWorker(params, j.method, j.opacity))
        mp_effectframe::BandPass(MP_MT_BlendStructureEffect, tmpl, height, never);
    else
        std::memcpy(dst, smooth.get(), size_t(pixels) * 3 * sizeof(uint16_t));
    return MP_SUCCESS;
}
