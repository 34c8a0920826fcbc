#include "engine/kernels/selective/mp_sp_brush.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_maskrender.h"
#include "engine/kernels/selective/mp_sp_record.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"

using mp_selpaint::MP_SPJob;

namespace {

constexpr int32_t N = MP_BRUSH_WINDOW;
constexpr int32_t C = MP_BRUSH_CENTRE;
constexpr int64_t kPixels = int64_t(N) * N;
constexpr int32_t kQueue = 11312;

uint16_t g_stamp[kPixels];
uint16_t g_window[kPixels * 3];
uint16_t g_edge[kPixels];
uint8_t g_circle[kPixels];
uint16_t g_temp[kPixels * 3];
uint16_t g_falloff[65536];
float g_cachedEdge = -1.0f;
uint16_t g_queue[2][kQueue * 2];

float unit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }  // NaN -> 0

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

float edgePower(float edgeDetection)
{
    const float s = edgeDetection < 0.001f ? 0.0f : edgeDetection;
    return powf(s, 0.166f);
}

struct Clip {
    int32_t c0, c1, r0, r1;
    bool empty() const { return c1 <= c0 || r1 <= r0; }
};

// The part of the window that lies on the picture (64-bit: far-off points).
Clip clipWindow(int x, int y, int width, int height)
{
    auto lo = [](int64_t p) { return int32_t(std::clamp<int64_t>(C - p, 0, N)); };
    auto hi = [](int64_t p, int64_t size) {
        return int32_t(p + C > size ? std::clamp<int64_t>(size - p + C, 0, N) : N);
    };
    return {lo(x), hi(x, width), lo(y), hi(y, height)};
}

// Clipped rows r0..r1 in T parts, one task per non-empty part.
void runClipped(MP_TaskFunc worker, const Clip& clip)
{
    TaskFuncParams t = MP_SPTemplate();
    t.v[0] = uint64_t(uint32_t(clip.c0)) | (uint64_t(uint32_t(clip.c1)) << 32);
    const int32_t T = threads();
    int32_t start = clip.r0;
    for (int32_t k = 1; k <= T; ++k) {
        const int32_t end =
            std::min(clip.r1, int32_t(float(k) * float(clip.r1 - clip.r0) / float(T) + float(clip.r0)));
        if (end > start) {
            MP_SetRows(t, start, end);
            MP_AddTask(worker, &t);
            start = end;
        }
    }
    MP_WaitAll();
}

inline void raiseTo(uint16_t* p, uint16_t v)
{
    std::atomic_ref<uint16_t> a(*p);
    uint16_t cur = a.load(std::memory_order_relaxed);
    while (cur < v && !a.compare_exchange_weak(cur, v, std::memory_order_relaxed)) {
    }
}

void floodFill(int32_t R2, float opacity)
{
    std::memset(g_stamp, 0, sizeof(g_stamp));
    const int32_t threshold = MP_SPJob.edgeThreshold;
    g_circle[int64_t(C) * N + C] = 2;
    g_stamp[int64_t(C) * N + C] = uint16_t(opacity * 65535.0f);
    int32_t cur = 0, count = 1;
    g_queue[0][0] = uint16_t(C);
    g_queue[0][1] = uint16_t(C);
    const int32_t dcs[4] = {0, -1, 1, 0}, drs[4] = {-1, 0, 0, 1};
    for (int64_t step = 0; step < kPixels && count > 0; ++step) {
        uint16_t* next = g_queue[cur ^ 1];
        int32_t added = 0;
        for (int32_t i = 0; i < count; ++i) {
            const int32_t c = g_queue[cur][2 * i], r = g_queue[cur][2 * i + 1];
            for (int k = 0; k < 4; ++k) {
                const int32_t nc = c + dcs[k], nr = r + drs[k];
                const int64_t at = int64_t(nr) * N + nc;
                if (g_circle[at] != 0 || int32_t(g_edge[at]) >= threshold || added >= kQueue - 1) continue;
                g_circle[at] = 2;
                const int32_t dc = nc - C, dr = nr - C;
                g_stamp[at] = uint16_t(float(R2 - dc * dc - dr * dr) * opacity * 65535.0f / float(R2));
                next[2 * added] = uint16_t(nc);
                next[2 * added + 1] = uint16_t(nr);
                ++added;
            }
        }
        cur ^= 1;
        count = added;
    }
}

}  // namespace

int32_t MP_BrushEdgeThreshold(float edgeDetection)
{
    const float s = edgePower(unit(edgeDetection));
    if (s < 0.001f) return 65536;
    return int32_t(powf(1.0f - s, 1.0f) * 16384.0f + (1.0f - 0.99f * s) * 2048.0f);
}

uint16_t* MP_UI_GetBrushStampBuffer() { return g_stamp; }

void MP_MT_CalcBrushEdgeFalloff(TaskFuncParams task)
{
    const float s = MP_SPJob.edge;
    const float e = 1.0f - 0.25f * s;
    for (int32_t i = MP_FirstRow(task); i < MP_EndRow(task); ++i) {
        const float v = powf(float(i) / 65535.0f, e) * s * 65535.0f;
        g_falloff[i] = uint16_t(std::min(65535, int32_t(v)));
    }
}

void MP_MT_CopyBrushWindow(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const mp_selpaint::MP_JobContext>(task, 6);
    const int64_t w = job.width, h = job.height;
    for (int32_t r = MP_FirstRow(task); r < MP_EndRow(task); ++r) {
        uint16_t* d = g_window + int64_t(r) * N * 3;
        const int64_t iy = std::clamp<int64_t>(int64_t(job.brushY) + r - C, 0, h - 1);
        const uint16_t* row = job.source + iy * w * 3;
        for (int32_t c = 0; c < N; ++c, d += 3) {
            const int64_t ix = std::clamp<int64_t>(int64_t(job.brushX) + c - C, 0, w - 1);
            std::memcpy(d, row + ix * 3, 6);
        }
    }
}

void MP_MT_CalcBrushEdgeMap(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const mp_selpaint::MP_JobContext>(task, 6);
    const int32_t r2 = std::max(1, int32_t(job.size * 704.0f));
    for (int32_t r = MP_FirstRow(task); r < MP_EndRow(task); ++r) {
        const int32_t dy = r - C;
        const int32_t hw = std::abs(dy) <= r2 ? int32_t(std::sqrt(float(r2 * r2 - dy * dy))) : 0;
        uint16_t* e = g_edge + int64_t(r) * N;
        for (int32_t c = 0; c < N; ++c) e[c] = 65535;
        for (int32_t c = C - hw; c < C + hw; ++c) {
            const uint16_t* p = g_window + (int64_t(r) * N + c) * 3;
            int32_t best = 0;
            for (int32_t dr = -2; dr <= 2; ++dr) {
                const int32_t nr = std::clamp(r + dr, 0, N - 1);
                for (int32_t dc = -2; dc <= 2; ++dc) {
                    if ((dr == 0 && dc == 0) || std::abs(dr) + std::abs(dc) > 2) continue;
                    const uint16_t* q = g_window + (int64_t(nr) * N + c + dc) * 3;
                    for (int k = 0; k < 3; ++k) best = std::max(best, std::abs(int32_t(p[k]) - int32_t(q[k])));
                }
            }
            e[c] = uint16_t(best);
        }
    }
}

void MP_MT_CalcBrushCircleMap(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const mp_selpaint::MP_JobContext>(task, 6);
    for (int32_t r = MP_FirstRow(task); r < MP_EndRow(task); ++r) {
        const int32_t dr = r - C;
        uint8_t* m = g_circle + int64_t(r) * N;
        for (int32_t c = 0; c < N; ++c) {
            const int32_t dc = c - C;
            m[c] = dc * dc + dr * dr > job.radius2 ? 1 : 0;
        }
    }
}

void MP_MT_CalcBrushRays(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const mp_selpaint::MP_JobContext>(task, 6);
    const int32_t R = std::max(1, int32_t(job.size * 705.0f));
    const int32_t n = job.rayCount;
    const int32_t peak = int32_t(job.opacity * 16384.0f);
    const int32_t threshold = job.edgeThreshold;
    for (int32_t k = MP_FirstRow(task); k < MP_EndRow(task); ++k) {
        const float a = float(k) / float(n) * 3.1415927f * 2.0f;
        const int32_t ex = -int32_t(sinf(a) * float(R)), ey = -int32_t(cosf(a) * float(R));
        const float L = std::sqrt(float(ex * ex + ey * ey));
        int32_t sx = 0, sy = 0, loss = 65536;
        if (L > 0.0f) {
            sx = int32_t(float(ex) / L * 65536.0f);
            sy = int32_t(float(ey) / L * 65536.0f);
            loss = int32_t(65536.0f / L);
        }
        int32_t px = C << 16, py = C << 16, energy = 65535;
        while (energy > 0) {
            const int32_t c = px >> 16, r = py >> 16;
            // Rounding can carry a ray a few steps past its radius: stop at
            // the window's edge.
            if (c < 1 || r < 1 || c >= N - 1 || r >= N - 1) break;
            const uint16_t v = uint16_t((int64_t(energy) * peak) >> 14);
            uint16_t* s = g_stamp + int64_t(r) * N + c;
            raiseTo(s, v);
            raiseTo(s - N, v);
            raiseTo(s - 1, v);
            raiseTo(s + 1, v);
            raiseTo(s + N, v);
            const int32_t e = g_edge[int64_t(r) * N + c];
            if (e > threshold) energy -= g_falloff[e - threshold];
            energy -= loss;
            px += sx;
            py += sy;
        }
    }
}

void MP_UI_CalcBrushStamp(int shape, int x, int y, int width, int height, const uint16_t* image, float size,
                          float opacity, float edgeDetection, float softness)
{
    size = unit(size);
    opacity = unit(opacity);
    edgeDetection = unit(edgeDetection);
    softness = unit(softness);
    const int32_t R = std::max(1, int32_t(size * 705.0f));
    const int32_t R2 = std::max(1, R * R);
    const float s = edgePower(edgeDetection);
    auto& job = MP_SPJob;
    job.size = size;
    job.opacity = opacity;
    job.radius2 = R2;
    job.edgeThreshold = MP_BrushEdgeThreshold(edgeDetection);
    job.edge = s;
    const int32_t T = threads();
    if (s != g_cachedEdge) {
        g_cachedEdge = s;
        MP_RunSPRangesAll(MP_MT_CalcBrushEdgeFalloff, MP_SPTemplate(), 65536, T);
    }
    if (shape == 1 || shape == 2) {
        if (image && width > 0 && height > 0) {
            job.brushX = x;
            job.brushY = y;
            job.width = width;
            job.height = height;
            job.source = image;
            MP_RunSPRangesAll(MP_MT_CopyBrushWindow, MP_SPTemplate(), N, T);
        } else {
            // Without a photograph there is nothing to stop the brush.
            std::memset(g_window, 0, sizeof(g_window));
        }
        const int32_t s0 = std::min(709 - R, C);
        if (N - 2 * s0 > 0) {
            uint16_t* rows = g_window + int64_t(s0) * N * 3;
            MP_MT_BlurRGB48BufferKernelSizeWithBuffer(4, 1, N, N - 2 * s0, rows, rows, 6, 6, g_temp);
        }
        MP_RunSPRangesAll(MP_MT_CalcBrushEdgeMap, MP_SPTemplate(), N, T);
        if (shape == 2) {
            MP_RunSPRangesAll(MP_MT_CalcBrushCircleMap, MP_SPTemplate(), N, T);
            floodFill(R2, opacity);
        } else {
            std::memset(g_stamp, 0, sizeof(g_stamp));
            job.rayCount = int32_t(float(R) * 6.2831855f);
            MP_RunSPRangesAll(MP_MT_CalcBrushRays, MP_SPTemplate(), job.rayCount, T);
        }
    }
    const int32_t sb = int32_t(powf(softness, 1.5f) * float(R) * 0.1f);
    if (sb >= 2) MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(sb, 2, N, N, g_stamp, g_stamp, 2, 2, g_temp);
    else if (sb == 1) MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(1, 1, N, N, g_stamp, g_stamp, 2, 2, g_temp);
}

void MP_MT_ApplyBrushStampRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const mp_selpaint::MP_JobContext>(task, 6);
    const int32_t c0 = int32_t(uint32_t(task.v[0])), c1 = int32_t(uint32_t(task.v[0] >> 32));
    const int32_t target = job.target;
    const int64_t w = job.width;
    for (int32_t r = MP_FirstRow(task); r < MP_EndRow(task); ++r) {
        const uint16_t* st = g_stamp + int64_t(r) * N;
        uint16_t* m = job.mask + (int64_t(job.brushY) + r - C) * w;
        const int64_t dx = int64_t(job.brushX) - C;
        for (int32_t c = c0; c < c1; ++c) {
            const int32_t v = m[dx + c];
            const int32_t wt = st[c] >> 3;
            if ((job.direction == 1 && v < target) || (job.direction == -1 && v > target))
                m[dx + c] = uint16_t(((16384 - wt) * v + wt * target) >> 14);
        }
    }
}

void MP_MT_ApplyBrushStamp(int x, int y, int width, int height, uint16_t* mask, uint16_t target, int direction)
{
    if (!mask || width < 1 || height < 1) return;
    const Clip clip = clipWindow(x, y, width, height);
    if (clip.empty()) return;
    auto& job = MP_SPJob;
    job.brushX = x;
    job.brushY = y;
    job.width = width;
    job.height = height;
    job.mask = mask;
    job.target = target;
    job.direction = direction;
    runClipped(MP_MT_ApplyBrushStampRows, clip);
    runClipped(MP_MT_ApplyBrushStampRows, clip);
}

void MP_UI_BrushPaintMask(int x, int y, int width, int height, uint16_t* mask)
{
    MP_MT_ApplyBrushStamp(x, y, width, height, mask, 65535, 1);
}

void MP_UI_BrushEraseMask(int x, int y, int width, int height, uint16_t* mask)
{
    MP_MT_ApplyBrushStamp(x, y, width, height, mask, 0, -1);
}

void MP_UI_BrushPaintMaskTo(int x, int y, int width, int height, uint16_t* mask, uint16_t value)
{
    MP_MT_ApplyBrushStamp(x, y, width, height, mask, value, 1);
}

void MP_UI_BrushEraseMaskTo(int x, int y, int width, int height, uint16_t* mask, uint16_t value)
{
    MP_MT_ApplyBrushStamp(x, y, width, height, mask, value, -1);
}

void MP_MT_SmoothMaskByStamp(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const mp_selpaint::MP_JobContext>(task, 6);
    const int32_t c0 = int32_t(uint32_t(task.v[0])), c1 = int32_t(uint32_t(task.v[0] >> 32));
    const int64_t w = job.width, h = job.height;
    const int32_t b = job.boxRadius;
    for (int32_t r = MP_FirstRow(task); r < MP_EndRow(task); ++r) {
        const uint16_t* st = g_stamp + int64_t(r) * N;
        const int64_t py = int64_t(job.brushY) + r - C;
        const int64_t ya = std::max<int64_t>(0, py - b), yb = std::min<int64_t>(h - 1, py + b);
        for (int32_t c = c0; c < c1; ++c) {
            const int32_t wt = st[c] >> 3;
            if (wt <= 0) continue;
            const int64_t px = int64_t(job.brushX) + c - C;
            const int64_t xa = std::max<int64_t>(0, px - b), xb = std::min<int64_t>(w - 1, px + b);
            int64_t sum = 0;
            for (int64_t yy = ya; yy <= yb; ++yy) {
                const uint16_t* s = job.source + yy * w;
                for (int64_t xx = xa; xx <= xb; ++xx) sum += s[xx];
            }
            const int32_t mean = int32_t(sum / ((yb - ya + 1) * (xb - xa + 1)));
            uint16_t& m = job.mask[py * w + px];
            m = uint16_t((mean * wt + (16384 - wt) * int32_t(m)) >> 14);
        }
    }
}

void MP_UI_BrushSmoothMask(int x, int y, int width, int height, uint16_t* mask)
{
    if (!mask || width < 1 || height < 1) return;
    const Clip clip = clipWindow(x, y, width, height);
    if (clip.empty()) return;
    const double mp = double(width) * double(height) / 1000000.0;
    const int32_t b = mp < 8.0 ? 4 : (mp < 33.0 ? 5 : 6);
    auto* copy = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * height * 2));
    if (!copy) return;
    const int64_t w = width;
    const int64_t xa = std::max<int64_t>(0, int64_t(x) - C + clip.c0 - b);
    const int64_t xb = std::min<int64_t>(w, int64_t(x) - C + clip.c1 + b);
    const int64_t ya = std::max<int64_t>(0, int64_t(y) - C + clip.r0 - b);
    const int64_t yb = std::min<int64_t>(height, int64_t(y) - C + clip.r1 + b);
    for (int64_t yy = ya; yy < yb; ++yy) std::memcpy(copy + yy * w + xa, mask + yy * w + xa, size_t(xb - xa) * 2);
    auto& job = MP_SPJob;
    job.brushX = x;
    job.brushY = y;
    job.width = width;
    job.height = height;
    job.mask = mask;
    job.source = copy;
    job.boxRadius = b;
    runClipped(MP_MT_SmoothMaskByStamp, clip);
}

MP_Result MP_MT_CalcSPGrey16PasteBoolean(int mode, int width, int height, const uint16_t* src, uint16_t* dst)
{
    const auto t0 = std::chrono::steady_clock::now();
    MP_Result result = MP_SUCCESS;
    if (!src || !dst) result = MP_ZEROPOINTER;
    else if (width <= 0 || height <= 0) result = MP_NORESOLUTION;
    else {
        MP_TaskFunc worker = nullptr;
        switch (mode) {
        case 0: worker = MP_CopyGrey16Worker; break;
        case 1: worker = MP_MaxGrey16Worker; break;
        case 2: worker = MP_MinGrey16Worker; break;
        case 3: worker = MP_AbsDiffGrey16Worker; break;
        default: break;
        }
        if (worker) {
            MP_Grey16Job pj{width, height, src, dst};
            TaskFuncParams t{};
            MP_SetPtr(t, 6, &pj);
            const int32_t T = threads();
            int32_t start = 0;
            for (int32_t k = 1; k <= T; ++k) {
                const int32_t end = std::min(height, int32_t(float(k) * float(height) / float(T)));
                if (end > start) {
                    MP_SetRows(t, start, end);
                    MP_AddTask(worker, &t);
                    start = end;
                }
            }
            MP_WaitAll();
        }
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    MP_Log("%11.4f ms MP_MT_CalcSPGrey16PasteBoolean \r\n", ms);
    return result;
}
