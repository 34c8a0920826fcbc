// Painting and Oelbild: the picture cut into regions grown one after another
// from seeds taken in rings around the centre, every pixel painted with the
// mean colour of its region; Oelbild then lights the patches as wax relief.
// The growth runs on the caller's thread with an explicit stack that visits
// the pixels in exactly the order of the recursive rule.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_relieflight.h"
#include "engine/kernels/painting/mp_painting.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

MP_PaintJob MP_PaintingJob;

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr int32_t kMaxDepth = 1001;

enum Stage : int32_t { Test, Up, Left, Right, Down };

// (int)(p^1.2 x 1000 x scale^2 + 1), held to 1..1001: beyond it the growth
// depth would have no bound.
int32_t decodeMaxDepth(float p, float scale)
{
    const float v = std::pow(std::max(p, 0.0f), 1.2f) * 1000.0f * scale * scale + 1.0f;
    if (!(v < float(kMaxDepth))) return kMaxDepth;
    return std::max(1, int32_t(v));
}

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

// Ring scan around (w >> 1, h >> 1): ring k holds the pixels at Chebyshev
// distance k, row by row, left to right. `visit` sees every pixel once;
// `ringDone(k, K)` runs after each ring.
template <typename Visit, typename RingDone>
void ringScan(int32_t w, int32_t h, Visit&& visit, RingDone&& ringDone)
{
    const int32_t cx = w >> 1, cy = h >> 1;
    const int32_t K = std::max(w, h) >> 1;
    for (int32_t k = 0; k <= K; ++k) {
        const int32_t y0 = std::max(0, cy - k), y1 = std::min(h - 1, cy + k);
        const int32_t x0 = std::max(0, cx - k), x1 = std::min(w - 1, cx + k);
        for (int32_t y = y0; y <= y1; ++y) {
            if (y == cy - k || y == cy + k) {
                for (int32_t x = x0; x <= x1; ++x) visit(x, y);
            } else {
                if (cx - k >= 0) visit(cx - k, y);
                if (k > 0 && cx + k < w) visit(cx + k, y);
            }
        }
        ringDone(k, K);
    }
}

// ---- Painting growth -------------------------------------------------------

template <bool Wrap>
void growPaint(int32_t x, int32_t y, int32_t region, int32_t depth, int32_t maxDepth, float tol)
{
    MP_PaintJob& j = MP_PaintingJob;
    const int32_t w = j.width, h = j.height;
    int32_t* L = j.labels;
    const uint16_t* S = j.source;
    const int32_t s0 = j.seed[0], s1 = j.seed[1], s2 = j.seed[2];
    MP_GrowFrame* st = j.frames;
    int32_t top = 0;

    // A call of the routine: the entry tests, then a frame at the colour test.
    auto call = [&](int32_t cx, int32_t cy, int32_t d, float t) {
        if (Wrap) {
            if (cx < 0) cx += w;
            if (cx >= w) cx -= w;
            if (cy < 0 || cy >= h || d >= maxDepth || L[int64_t(cy) * w + cx] != -1) return;
        } else if (d >= maxDepth) {
            return;
        }
        MP_GrowFrame& f = st[top++];
        f.x = cx;
        f.y = cy;
        f.depth = d;
        f.tol = t;
        f.stage = Test;
    };
    // Callers of the plain routine test bounds and label; the wrapping one
    // tests on entry.
    auto child = [&](const MP_GrowFrame& f, int32_t cx, int32_t cy) {
        if (!Wrap && (cx < 0 || cx >= w || cy < 0 || cy >= h || L[int64_t(cy) * w + cx] != -1)) return;
        call(cx, cy, f.depth, f.tol);
    };

    call(x, y, depth, tol);
    while (top > 0) {
        MP_GrowFrame& f = st[top - 1];
        switch (f.stage) {
        case Test: {
            const int64_t i = int64_t(f.y) * w + f.x;
            const uint16_t* s = S + i * 3;
            const int32_t t = int32_t(f.tol);
            if (std::abs(s[0] - s0) > t || std::abs(s[1] - s1) > t || std::abs(s[2] - s2) > t) {
                --top;
                break;
            }
            f.depth += 1;
            f.tol *= 0.998f;
            L[i] = region;
            f.stage = Up;
            break;
        }
        case Up:
            f.stage = Left;
            child(f, f.x, f.y - 1);
            break;
        case Left:
            f.stage = Right;
            child(f, f.x - 1, f.y);
            break;
        case Right:
            f.stage = Down;
            child(f, f.x + 1, f.y);
            break;
        case Down:
            if (f.y + 1 >= h || L[int64_t(f.y + 1) * w + f.x] != -1 || f.depth >= maxDepth) {
                --top;
            } else {
                f.y += 1;
                f.stage = Test;
            }
            break;
        }
    }
}

// ---- Oelbild growth --------------------------------------------------------

template <bool Wrap>
void growOelbild(int32_t x, int32_t y, int32_t depth, int32_t ref)
{
    MP_PaintJob& j = MP_PaintingJob;
    const int32_t w = j.width, h = j.height;
    int32_t* L = j.labels;
    const uint16_t* G = j.grey;
    const int32_t tol = j.tol, maxDepth = j.maxDepth, region = j.region;
    MP_GrowFrame* st = j.frames;
    int32_t top = 0;

    auto enter = [&](int32_t cx, int32_t cy, int32_t d, int32_t r) {
        if (Wrap) {
            if (cx < 0) cx += w;
            if (cx >= w) cx -= w;
        }
        if (cx < 0 || cx >= w || cy < 0 || cy >= h || d >= maxDepth) return;
        const int64_t i = int64_t(cy) * w + cx;
        if (L[i] != -1 || std::abs(r - int32_t(G[i])) > tol - d) return;
        L[i] = region;
        MP_GrowFrame& f = st[top++];
        f.x = cx;
        f.y = cy;
        f.depth = d;
        f.ref = G[i];
        f.next = 0;
        f.count = 0;
        int32_t g[8];
        static constexpr int32_t kDx[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
        static constexpr int32_t kDy[8] = {-1, -1, -1, 0, 0, 1, 1, 1};
        for (int32_t n = 0; n < 8; ++n) {
            int32_t nx = cx + kDx[n];
            const int32_t ny = cy + kDy[n];
            if (ny < 0 || ny >= h) continue;
            if (Wrap) {
                if (nx < 0) nx += w;
                if (nx >= w) nx -= w;
            }
            if (nx < 0 || nx >= w) continue;
            const int64_t ni = int64_t(ny) * w + nx;
            if (L[ni] != -1) continue;
            // Insertion by grey value, smallest first; equal values keep
            // their direction order.
            int32_t at = f.count++;
            const int32_t gv = G[ni];
            while (at > 0 && g[at - 1] > gv) {
                g[at] = g[at - 1];
                f.nx[at] = f.nx[at - 1];
                f.ny[at] = f.ny[at - 1];
                --at;
            }
            g[at] = gv;
            f.nx[at] = nx;
            f.ny[at] = ny;
        }
    };

    enter(x, y, depth, ref);
    while (top > 0) {
        MP_GrowFrame& f = st[top - 1];
        if (f.next >= f.count) {
            --top;
            continue;
        }
        const int32_t n = f.next++;
        enter(f.nx[n], f.ny[n], f.depth + 1, f.ref);
    }
}

// ---- Region means ----------------------------------------------------------

void accumulate(const uint16_t* src, const int32_t* labels, int64_t pixels, int64_t* sums, uint32_t* counts,
                int32_t regions)
{
    std::memset(sums, 0, size_t(regions) * 3 * sizeof(int64_t));
    std::memset(counts, 0, size_t(regions) * sizeof(uint32_t));
    for (int64_t i = 0; i < pixels; ++i) {
        int64_t* s = sums + int64_t(labels[i]) * 3;
        const uint16_t* p = src + i * 3;
        s[0] += p[0];
        s[1] += p[1];
        s[2] += p[2];
        counts[labels[i]] += 1;
    }
}

const MP_PaintJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const MP_PaintJob*>(MP_GetPtr<const mp_colorunit::MP_JobContext>(t, 6));
}

void meanRows(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        const int32_t r = j.labels[int64_t(y) * j.width + x];
        const int64_t* s = j.sums + int64_t(r) * 3;
        const int64_t n = j.counts[r];
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(s[c] / n);
    });
}

void meanBlendRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_PaintJob& j = jobOf(task);
    mp_colorunit::ForEachBandPixel(task, j, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        mp_effectframe::BlendPixel(p, j, j.geometryRow, x, y, s, d, [&](MP_Color) {
            const int32_t r = j.labels[int64_t(y) * j.width + x];
            const int64_t* sum = j.sums + int64_t(r) * 3;
            const double n = double(j.counts[r]);
            return MP_Color{float(double(sum[0]) / n) * kUnit, float(double(sum[1]) / n) * kUnit,
                            float(double(sum[2]) / n) * kUnit};
        });
    });
}

// Buffers of one region kernel call, freed on every path.
struct RegionBuffers {
    HeapPtr<int32_t> labels;
    HeapPtr<uint32_t> counts;
    HeapPtr<int64_t> sums;
    HeapPtr<MP_GrowFrame> frames;
    HeapPtr<uint16_t> grey;
};

// Region means into dst by the frame's worker choice; -1 when the sums
// cannot be had (dst untouched).
int32_t paintRegions(RegionBuffers& b, int32_t regions, int32_t width, int32_t height, const uint16_t* src,
                     uint16_t* dst, Params* params, int32_t layerRow, int32_t geometryRow, MP_TaskFunc plain,
                     MP_TaskFunc blend)
{
    b.sums = heapArray<int64_t>(int64_t(regions) * 3);
    if (!b.sums) return MP_OUTOFMEMORY;
    accumulate(src, b.labels.get(), int64_t(width) * height, b.sums.get(), b.counts.get(), regions);

    MP_PaintJob& j = MP_PaintingJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = dst;
    j.labels = b.labels.get();
    j.sums = b.sums.get();
    j.counts = b.counts.get();
    j.geometryRow = geometryRow;
    mp_effectframe::ReadLayerRow(*params, layerRow, &j.method, &j.opacity);
    const bool useBlend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    mp_effectframe::BandPass(useBlend ? blend : plain, mp_effectframe::MakeTemplate(params, &j), height,
                             mp_effectframe::Progress::Never);
    return MP_SUCCESS;
}

bool badPictures(const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr;
}

}  // namespace

void MP_GrowPaintRegion(int32_t x, int32_t y, int32_t region, int32_t depth, int32_t maxDepth, float tol)
{
    growPaint<false>(x, y, region, depth, maxDepth, tol);
}

void MP_GrowPaintRegionWrap(int32_t x, int32_t y, int32_t region, int32_t depth, int32_t maxDepth, float tol)
{
    growPaint<true>(x, y, region, depth, maxDepth, tol);
}

void MP_GrowOelbildRegion(int32_t x, int32_t y, int32_t depth, int32_t ref) { growOelbild<false>(x, y, depth, ref); }

void MP_GrowOelbildRegionWrap(int32_t x, int32_t y, int32_t depth, int32_t ref)
{
    growOelbild<true>(x, y, depth, ref);
}

void MP_PaintingMeanTask(TaskFuncParams task) { meanRows(task); }
void MP_PaintingMeanBlendTask(TaskFuncParams task) { meanBlendRows(task); }
void MP_OelbildMeanTask(TaskFuncParams task) { meanRows(task); }
void MP_OelbildMeanBlendTask(TaskFuncParams task) { meanBlendRows(task); }

void MP_OelbildGreyTask(TaskFuncParams task)
{
    const MP_PaintJob& j = jobOf(task);
    const int64_t w = j.width;
    uint16_t* grey = const_cast<uint16_t*>(j.grey);
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* g = grey + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) g[x] = uint16_t((s[0] + 2 * s[1] + s[2]) >> 2);
    }
}

int32_t MP_calcPixelPainting(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    if (badPictures(src, dst, params)) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    const Params& p = *params;
    const int32_t maxDepth = decodeMaxDepth(p.p[0][0], p.previewscalingfactor);
    const float tol = p.p[1][0] * 0.6f * 65535.0f;
    const int64_t pixels = int64_t(width) * height;

    RegionBuffers b;
    b.labels = heapArray<int32_t>(pixels);
    b.counts = heapArray<uint32_t>(pixels);
    b.frames = heapArray<MP_GrowFrame>(maxDepth + 2);
    if (!b.labels || !b.counts || !b.frames) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 3, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    std::fill(b.labels.get(), b.labels.get() + pixels, -1);

    MP_PaintJob& j = MP_PaintingJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.labels = b.labels.get();
    j.frames = b.frames.get();
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    int32_t regions = 0;
    ringScan(
        width, height,
        [&](int32_t x, int32_t y) {
            if (j.labels[int64_t(y) * width + x] != -1) return;
            const uint16_t* s = src + (int64_t(y) * width + x) * 3;
            std::copy(s, s + 3, j.seed);
            if (wrap)
                MP_GrowPaintRegionWrap(x, y, regions, 0, maxDepth, tol);
            else
                MP_GrowPaintRegion(x, y, regions, 0, maxDepth, tol);
            ++regions;
        },
        [](int32_t k, int32_t K) {
            if (k % 511 == 0) MP_ReportKernelProgress(float(k) / float(K + 1));
        });
    return paintRegions(b, regions, width, height, src, dst, params, 2, 3, MP_PaintingMeanTask,
                        MP_PaintingMeanBlendTask);
}

int32_t MP_calcPixelOelbild(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params)
{
    if (badPictures(src, dst, params)) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    const Params& p = *params;
    const int32_t maxDepth = decodeMaxDepth(p.p[1][0], p.previewscalingfactor);
    const int32_t tol = int32_t(p.p[2][0] * 0.04f * 3.0f * 65535.0f);
    const int64_t pixels = int64_t(width) * height;

    RegionBuffers b;
    b.labels = heapArray<int32_t>(pixels);
    b.counts = heapArray<uint32_t>(pixels);
    b.grey = heapArray<uint16_t>(pixels);
    b.frames = heapArray<MP_GrowFrame>(maxDepth + 2);
    // The relief converts its geometry sets itself: it gets them unconverted.
    std::unique_ptr<Params> relief(new (std::nothrow) Params(p));
    if (!b.labels || !b.counts || !b.grey || !b.frames || !relief) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_PaintJob& j = MP_PaintingJob;
    j.width = width;
    j.height = height;
    j.source = src;
    j.grey = b.grey.get();
    mp_effectframe::OnePackPass(MP_OelbildGreyTask, mp_effectframe::MakeTemplate(params, &j), height);
    std::fill(b.labels.get(), b.labels.get() + pixels, -1);

    j.labels = b.labels.get();
    j.frames = b.frames.get();
    j.tol = tol;
    j.maxDepth = maxDepth;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    int32_t regions = 0;
    ringScan(
        width, height,
        [&](int32_t x, int32_t y) {
            const int64_t i = int64_t(y) * width + x;
            if (j.labels[i] != -1) return;
            j.region = regions;
            if (wrap)
                MP_GrowOelbildRegionWrap(x, y, 0, j.grey[i]);
            else
                MP_GrowOelbildRegion(x, y, 0, j.grey[i]);
            ++regions;
        },
        [](int32_t k, int32_t K) {
            if (k % 511 == 0) MP_ReportKernelProgress(float(k) / float(K + 1) * 0.5f);
        });
    const int32_t r = paintRegions(b, regions, width, height, src, dst, params, 4, 5, MP_OelbildMeanTask,
                                   MP_OelbildMeanBlendTask);
    if (r != MP_SUCCESS) return r;
    MP_ReportKernelProgress(0.75f);

    Params& q = *relief;
    q.p[0][0] = p.p[0][0];
    q.p[1][0] = 0.5f;
    q.p[2][0] = p.p[3][0] * 0.3f + 0.35f;
    q.p[2][1] = p.p[3][1] * 0.3f + 0.35f;
    q.p[3][0] = float(j.method);
    q.p[3][1] = j.opacity * 100.0f;
    std::memcpy(q.p[4], q.p[5], sizeof(q.p[4]));
    // A relief that cannot run leaves the region picture, which is the result:
    // a failure code would tell the caller that dst was left alone.
    MP_calcPixelWaxPaint(width, height, dst, dst, srcBpp, dstBpp, &q);
    return MP_SUCCESS;
}
