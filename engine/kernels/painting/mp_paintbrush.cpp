// Paintbrush and AquaPaintbrush: textured brush marks on a grid, shifted by
// a seeded jitter table, each in the mean source colour under its texture.
// Every stamp task walks the whole grid in order and writes only its own
// rows, so the picture does not depend on the thread count.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/kernels/mask/mp_masklib.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_detail_luminance.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_relieflight.h"
#include "engine/kernels/painting/mp_painting.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kJitter = 65536;
// The canvas is RGB48 whatever bytes per pixel the caller names.
constexpr size_t kCanvasPixelBytes = 3 * sizeof(uint16_t);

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

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

void warmUp(float variation)
{
    MP_SetRandomSeed(0x12345678);
    const int32_t steps = int32_t(variation * 1000.0f);
    for (int32_t i = 0; i < steps; ++i) {
        const int32_t r1 = MP_Rand() & 0x7FFF;
        const int32_t r2 = MP_Rand() & 0x7FFF;
        MP_SetRandomSeed((r1 << 16) + r2);
    }
}

// One stroke: centre (cx, cy), half size `half`, texels mapped nearest.
// The colour is taken over the whole stroke; the stamp covers rows [y0, y1).
void stampStroke(const MP_PaintJob& j, int32_t cx, int32_t cy, int32_t half, int32_t y0, int32_t y1, int32_t* rowIdx,
                 int32_t* colIdx)
{
    const int32_t w = j.width, h = j.height;
    const int32_t sy0 = std::max(cy - half, 0), sy1 = std::min(cy + half, h);
    const int32_t sx0 = std::max(cx - half, 0), sx1 = std::min(cx + half, w);
    if (sy1 <= y0 || sy0 >= y1 || sx1 <= sx0 || sy1 <= sy0) return;
    const float inv = 1.0f / float(2 * half);
    const float fy = float(j.texH) * inv, fx = float(j.texW) * inv;
    for (int32_t y = sy0; y < sy1; ++y) rowIdx[y] = std::min(int32_t(float(y - cy + half) * fy), j.texH - 1);
    for (int32_t x = sx0; x < sx1; ++x) colIdx[x] = std::min(int32_t(float(x - cx + half) * fx), j.texW - 1);

    const uint16_t* tex = j.texture;
    const int64_t tw = j.texW;
    auto cover = [&](int32_t x, int32_t y) { return int32_t(tex[(rowIdx[y] * tw + colIdx[x]) * 3 + 1] >> 8); };
    int64_t sum[3] = {0, 0, 0};
    int64_t m = 0;
    for (int32_t y = sy0; y < sy1; ++y) {
        const uint16_t* s = j.source + int64_t(y) * w * 3;
        for (int32_t x = sx0; x < sx1; ++x) {
            if (cover(x, y) < 4) continue;
            const uint16_t* px = s + int64_t(x) * 3;
            sum[0] += px[0] >> 3;
            sum[1] += px[1] >> 3;
            sum[2] += px[2] >> 3;
            ++m;
        }
    }
    if (m == 0) return;
    const int64_t W = j.weight;
    const int64_t q[3] = {sum[0] / m * 8 * W, sum[1] / m * 8 * W, sum[2] / m * 8 * W};
    const int32_t ya = std::max(sy0, y0), yb = std::min(sy1, y1);
    for (int32_t y = ya; y < yb; ++y) {
        uint16_t* d = j.canvas + int64_t(y) * w * 3;
        for (int32_t x = sx0; x < sx1; ++x) {
            const int64_t a = cover(x, y);
            if (a < 4) continue;
            uint16_t* px = d + int64_t(x) * 3;
            for (int c = 0; c < 3; ++c) {
                const int64_t v = px[c];
                px[c] = uint16_t(((((v * (16384 - W) + q[c]) >> 14) * a) + v * (256 - a)) >> 8);
            }
        }
    }
}

template <bool Aqua>
void stampRows(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    const int32_t w = j.width, h = j.height;
    const int32_t y0 = MP_FirstRow(task), y1 = MP_EndRow(task);
    if (j.indexBuffer == nullptr) return;
    int32_t* rowIdx = j.indexBuffer + int64_t(MP_PartIndex(task)) * j.indexStride;
    int32_t* colIdx = rowIdx + h;
    const int32_t half = j.half;
    const int32_t step = Aqua ? std::max(1, half / 2) : 2 * half;
    const int32_t start = -half;
    const int32_t* J = j.jitter;
    for (int32_t gy = start; gy < h + half; gy += step) {
        for (int32_t gx = start; gx < w + half; gx += step) {
            if (Aqua) {
                const int32_t mx = std::min(std::max(gx, 0), w - 1), my = std::min(std::max(gy, 0), h - 1);
                const int32_t v = j.strokeMask[int64_t(my) * w + mx];
                if (v < j.lo || v >= j.hi) continue;
            }
            const int32_t k = int32_t(float(gx) * 0.1415926f * 17.0f + (float(gy) * 0.71281826f * 31.0f)) & 0xFFFF;
            stampStroke(j, gx + J[k], gy + J[65535 - k], half, y0, y1, rowIdx, colIdx);
        }
    }
}

// One pack of one task per engine thread; -1 when the index arrays of the
// tasks cannot be had.
int32_t stampPass(MP_TaskFunc worker, Params* params, int32_t width, int32_t height)
{
    MP_PaintJob& j = MP_PaintingJob;
    const int32_t n = threads();
    j.indexStride = width + height;
    HeapPtr<int32_t> index = heapArray<int32_t>(int64_t(n) * j.indexStride);
    if (!index) return MP_OUTOFMEMORY;
    j.indexBuffer = index.get();
    TaskFuncParams t = mp_effectframe::MakeTemplate(params, &j);
    int32_t prev = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t end = std::min(int32_t(float(i) / float(n) * float(height)), height);
        if (end <= prev) continue;
        MP_SetRows(t, prev, end);
        MP_SetPart(t, i - 1, n);
        MP_AddTask(worker, &t);
        prev = end;
    }
    MP_WaitAll();
    j.indexBuffer = nullptr;
    return MP_SUCCESS;
}

// Canvas into dst: the blend pass against the source, or a plain copy.
void finish(Params* params, int32_t width, int32_t height, const uint16_t* src, uint16_t* dst,
            const uint16_t* canvas)
{
    MP_PaintJob& j = MP_PaintingJob;
    j.source = src;
    j.effect = canvas;
    j.destination = dst;
    mp_effectframe::ReadLayerRow(*params, 7, &j.method, &j.opacity);
    if (mp_effectframe::UseBlendWorker(params, j.method, j.opacity))
        mp_effectframe::BandPass(MP_BrushBlendTask, mp_effectframe::MakeTemplate(params, &j), height,
                                 mp_effectframe::Progress::Never);
    else
        std::memcpy(dst, canvas, size_t(width) * size_t(height) * kCanvasPixelBytes);
}

bool badPictures(const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr;
}

}  // namespace

void MP_PaintbrushStampTask(TaskFuncParams task) { stampRows<false>(task); }
void MP_AquaPaintbrushStampTask(TaskFuncParams task) { stampRows<true>(task); }
void MP_BrushBlendTask(TaskFuncParams task) { MP_FinishLayerRows(task, 8); }

int32_t MP_calcPixelPaintbrush(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params)
{
    if (badPictures(src, dst, params)) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    const Params& p = *params;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], 440, 31), MP_TEXEL_RGB16, &tex)) return MP_OUTOFMEMORY;
    const int32_t N = std::max(1, int32_t(std::pow(p.p[1][0], 1.0f) * 95.0f + 5.0f));
    const float base = float(tex.width) * (p.p[2][0] * p.previewscalingfactor) * 3.0f;
    const size_t bytes = size_t(width) * size_t(height) * kCanvasPixelBytes;
    HeapPtr<uint16_t> canvas(static_cast<uint16_t*>(std::malloc(bytes)));
    HeapPtr<int32_t> jitter = heapArray<int32_t>(kJitter);
    std::unique_ptr<Params> relief(new (std::nothrow) Params(p));
    if (!canvas || !jitter || !relief) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 8, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    std::memcpy(canvas.get(), src, bytes);
    warmUp(p.p[4][0]);

    MP_PaintJob& j = MP_PaintingJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.canvas = canvas.get();
    j.texture = static_cast<const uint16_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    j.weight = int32_t(p.p[3][0] * 16384.0f);
    j.jitter = jitter.get();
    for (int32_t i = 0; i < N; ++i) {
        const int32_t A = std::max(1, int32_t((1.0f - float(i) / float(N) * 0.8f) * base));
        for (int32_t k = 0; k < kJitter; ++k) jitter.get()[k] = MP_Rand() % (2 * A) - A;
        j.half = A;
        if (stampPass(MP_PaintbrushStampTask, params, width, height) != MP_SUCCESS) return MP_OUTOFMEMORY;
        if (i % 4 == 0) MP_ReportKernelProgress(float(i + 1) / float(N) * 0.9f);
    }
    finish(params, width, height, src, dst, canvas.get());
    if (!(p.p[5][0] > 0.01f)) return MP_SUCCESS;

    Params& q = *relief;
    q.p[0][0] = 0.1f;
    q.p[1][0] = 0.5f;
    q.p[2][0] = p.p[6][0];
    q.p[2][1] = p.p[6][1];
    q.p[3][0] = 0.0f;
    q.p[3][1] = p.p[5][0] * 100.0f;
    std::memcpy(q.p[4], q.p[8], sizeof(q.p[4]));
    // A relief that cannot run leaves the strokes, which are the result: a
    // failure code would tell the caller that dst was left alone.
    MP_calcPixelWaxPaint(width, height, dst, dst, srcBpp, dstBpp, &q);
    return MP_SUCCESS;
}

int32_t MP_calcPixelAquaPaintbrush(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t, Params* params)
{
    if (badPictures(src, dst, params)) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    const Params& p = *params;
    MP_SlotTexture tex;
    if (!MP_ReadTextureSlot(MP_ChooseTextureSlot(p.p[0][0], 770, 15), MP_TEXEL_RGB16, &tex)) return MP_OUTOFMEMORY;
    const int32_t N = std::max(1, int32_t(std::pow(p.p[1][0], 1.0f) * 19.0f + 2.0f));
    const float o = float(N) * 0.25f * (1.0f - p.p[5][0] * 0.9f);
    const int64_t pixels = int64_t(width) * height;
    const size_t bytes = size_t(pixels) * kCanvasPixelBytes;
    HeapPtr<uint16_t> canvas(static_cast<uint16_t*>(std::malloc(bytes)));
    HeapPtr<uint16_t> grey = heapArray<uint16_t>(pixels);
    HeapPtr<uint16_t> mask = heapArray<uint16_t>(pixels);
    HeapPtr<int32_t> jitter = heapArray<int32_t>(kJitter);
    if (!canvas || !grey || !mask || !jitter) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 8, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_DetailLuminanceJob lum{width, height, src, grey.get(), nullptr};
    TaskFuncParams lt{};
    MP_SetPtr(lt, 5, params);
    MP_SetPtr(lt, 6, &lum);
    mp_colorunit::SingleRowPass(MP_MT_CalcDetailLuminance16, lt, height, mp_effectframe::TaskCount());
    MP_MT_CalcDetailMask16(p.p[3][0], 0.0f, 1.0f, 1, mp_effectframe::TaskCount(), width, height, grey.get(),
                           mask.get(), params);
    MP_MT_NormalizeMask16KeepConstant(mask.get(), width, height, params);
    std::memset(canvas.get(), 255, bytes);
    warmUp(p.p[6][0]);

    MP_PaintJob& j = MP_PaintingJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.canvas = canvas.get();
    j.texture = static_cast<const uint16_t*>(tex.data);
    j.texW = tex.width;
    j.texH = tex.height;
    j.weight = int32_t((p.p[2][0] * 0.99f + 0.01f) * 16384.0f);
    j.jitter = jitter.get();
    j.strokeMask = mask.get();
    const float base = float(tex.width) * p.previewscalingfactor;
    for (int32_t i = 0; i < N; ++i) {
        const float shrink = std::pow(1.0f - float(i) / float(N) * 0.99f, p.p[4][0] + 1.0f);
        const int32_t S = std::max(2, int32_t(shrink * base));
        for (int32_t k = 0; k < kJitter; ++k) jitter.get()[k] = MP_Rand() % (S / 2) - S / 4;
        j.half = S;
        j.lo = int32_t((float(i) - o) / float(N) * 65535.0f);
        j.hi = int32_t((float(i) + 1.0f + o) / float(N) * 65535.0f);
        if (stampPass(MP_AquaPaintbrushStampTask, params, width, height) != MP_SUCCESS) return MP_OUTOFMEMORY;
        if (i % 4 == 0) MP_ReportKernelProgress(float(i + 1) / float(N) * 0.9f);
    }
    finish(params, width, height, src, dst, canvas.get());
    return MP_SUCCESS;
}
