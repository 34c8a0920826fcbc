#include "engine/kernels/mp_polygonize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_relieflight.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kGeometryRow = 9;
constexpr int32_t kMaxCorners = 44000;
constexpr int32_t kMaxTriangles = 88000;
constexpr uint32_t kSeed = 0x12345678u;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

template <typename T>
Owned<T> allocate(size_t count)
{
    return Owned<T>(static_cast<T*>(std::malloc(count * sizeof(T))));
}

// What the band workers read beside the artistic job's size (job.own).
struct Polygons {
    const uint16_t* picture = nullptr;
    uint16_t* polygon = nullptr;
    const int32_t* labels = nullptr;
    const uint16_t* means = nullptr;  // three samples a region
    float detail = 0.0f;
    uint32_t outlineA = 16384;
    uint32_t outlineB = 0;
    uint32_t outline[3] = {0, 0, 0};
};
Polygons g_poly;

int32_t truncClamp(float v, int32_t lo, int32_t hi)
{
    if (!(v > float(lo))) return lo;
    if (v >= float(hi)) return hi;
    return int32_t(v);
}

struct ProgressSlot {
    int32_t step = g_kernelProgressStep;
    float offset = g_kernelProgressOffset;
    float scale = g_kernelProgressScale;
    void at(float done) const { ReportProgress(step, offset + done * scale); }
};

void accumulate(const uint16_t* picture, const int32_t* labels, float* acc, size_t pixels)
{
    for (size_t i = 0; i < pixels; ++i) {
        float* a = acc + size_t(labels[i]) * 4;
        const uint16_t* s = picture + i * 3;
        a[0] += float(s[0]);
        a[1] += float(s[1]);
        a[2] += float(s[2]);
        a[3] += 1.0f;
    }
}

void means(const float* acc, uint16_t* mean, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        const float* a = acc + size_t(i) * 4;
        const float f = a[3] > 0.0f ? 1.0f / a[3] : 0.0f;
        for (int c = 0; c < 3; ++c) mean[size_t(i) * 3 + size_t(c)] = uint16_t(truncClamp(f * a[c], 0, 65535));
    }
}

// Fills one row span of a triangle with its region id.
void rasterise(const int32_t X[3], const int32_t Y[3], int32_t id, int32_t* labels, int32_t width, int32_t height)
{
    const int32_t y0 = std::clamp(std::min({Y[0], Y[1], Y[2]}), 0, height);
    const int32_t y1 = std::clamp(std::max({Y[0], Y[1], Y[2]}), 0, height);
    for (int32_t y = y0; y < y1; ++y) {
        int32_t xl = 100000000, xr = -100000000;
        for (int e = 0; e < 3; ++e) {
            int32_t xa = X[e], ya = Y[e], xb = X[(e + 1) % 3], yb = Y[(e + 1) % 3];
            if (ya == yb) continue;
            if (ya > yb) {
                std::swap(xa, xb);
                std::swap(ya, yb);
            }
            if (y < ya || y > yb) continue;
            const int32_t x = int32_t(float(y - ya) * float(xb - xa) / float(yb - ya) + float(xa));
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        xl = std::max(xl, 0);
        xr = std::min(xr, width);
        int32_t* row = labels + int64_t(y) * width;
        for (int32_t x = xl; x < xr; ++x) row[x] = id;
    }
}

}  // namespace

void MP_MT_PaintRegionMeans(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const Polygons& g = *static_cast<const Polygons*>(job.own);
    const int64_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const int32_t* l = g.labels + y * w;
        uint16_t* d = g.polygon + y * w * 3;
        for (int64_t x = 0; x < w; ++x, d += 3) {
            const uint16_t* m = g.means + size_t(l[x]) * 3;
            d[0] = m[0];
            d[1] = m[1];
            d[2] = m[2];
        }
    }
}

void MP_MT_PolygonDetail(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Polygons& g = *static_cast<const Polygons*>(job.own);
    const int64_t w = job.width;
    const float s5 = g.detail;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        uint16_t* d = g.polygon + y * w * 3;
        const uint16_t* o = g.picture + y * w * 3;
        for (int64_t x = 0; x < w; ++x, d += 3, o += 3) {
            const float Lp = p.lumr * float(d[0]) + p.lumg * float(d[1]) + p.lumb * float(d[2]);
            const float Lo = p.lumr * float(o[0]) + p.lumg * float(o[1]) + p.lumb * float(o[2]);
            const float target = Lo * s5 + (1.0f - s5) * Lp;
            const float k = target / (Lp <= 0.0f ? 0.001f : Lp);
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(truncClamp(float(d[c]) * k, 0, 65535));
        }
    }
}

void MP_MT_PolygonOutline(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const Polygons& g = *static_cast<const Polygons*>(job.own);
    const int32_t w = job.width, h = job.height;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const int32_t* row = g.labels + int64_t(y) * w;
        const int32_t* up = g.labels + int64_t(std::max(y - 1, 0)) * w;
        const int32_t* down = g.labels + int64_t(std::min(y + 1, h - 1)) * w;
        uint16_t* d = g.polygon + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, d += 3) {
            const int32_t l = row[x];
            if (l == up[x] && l == down[x] && l == row[std::max(x - 1, 0)] && l == row[std::min(x + 1, w - 1)])
                continue;
            for (int c = 0; c < 3; ++c) d[c] = uint16_t((uint32_t(d[c]) * g.outlineA + g.outline[c] * g.outlineB) >> 14);
        }
    }
}

int32_t MP_calcPixelPolygonize(int32_t width, int32_t height, uint16_t* /*src*/, uint16_t* dst, int32_t srcBpp,
                               int32_t dstBpp, Params* params)
{
    if (dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    // The corner placement divides by width - 1 and height - 1.
    if (width < 2 || height < 2) return MP_SUCCESS;
    const auto& p = params->p;
    const float psf = params->previewscalingfactor;
    const float ukm = params->unit_kernel_multiplier;
    const float s0 = p[0][0], s1 = p[1][0], s2 = p[2][0], s3 = p[3][0], s4 = p[4][0], s5 = p[5][0], s6 = p[6][0];
    // The slope tables end at 500.
    const int32_t r = truncClamp(s0 * 50.0f * psf * ukm, 1, MP_GRADIENT_KERNEL_RADIUS);
    const int32_t n = truncClamp(std::pow(s1, 2.0f) * 195.0f + 5.0f, 5, 200);
    const bool triangles = truncClamp(s3 + 3.01f, 0, 1000) == 3;
    const float o = psf * s4;
    const int32_t t = truncClamp(s6 * 16.0f * 256.0f, 0, 65536);
    const float longer = float(std::max(width, height));
    const int32_t nx = std::max(1, int32_t(float(width) / longer * float(n)));
    const int32_t ny = std::max(1, int32_t(float(height) / longer * float(n)));

    const size_t pixels = size_t(width) * size_t(height);
    Owned<uint16_t> poly = allocate<uint16_t>(pixels * 3);
    Owned<float> lum = allocate<float>(pixels);
    Owned<int32_t> labels = allocate<int32_t>(pixels);
    Owned<uint16_t> edges = allocate<uint16_t>(pixels);
    Owned<float> cx = allocate<float>(kMaxCorners);
    Owned<float> cy = allocate<float>(kMaxCorners);
    Owned<int32_t> tris = allocate<int32_t>(size_t(kMaxTriangles) * 3);
    Owned<int32_t> parent = allocate<int32_t>(kMaxTriangles);
    Owned<float> acc = allocate<float>(size_t(kMaxTriangles) * 4);
    Owned<uint16_t> mean = allocate<uint16_t>(size_t(kMaxTriangles) * 3);
    std::unique_ptr<Params> copy(new (std::nothrow) Params(*params));
    if (!poly || !lum || !labels || !edges || !cx || !cy || !tris || !parent || !acc || !mean || !copy)
        return MP_OUTOFMEMORY;
    std::memset(poly.get(), 0, pixels * 6);
    const ProgressSlot progress;
    const uint16_t* picture = dst;

    // Edge map of the picture.
    MP_KernelJob& job = MP_ArtisticJob;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &job);
    job.width = width;
    job.height = height;
    job.exponent = 0.5f;
    mp_filterunit::TableStep(MP_MT_FillEdgePowLUT, tmpl, mp_filterunit::TableTasks::PerThread);
    job.source = picture;
    job.floatPlane = lum.get();
    SingleRowPass(MP_MT_CalcLuminanceFloat, tmpl, height, BandCount());
    // The edge walk reaches the widest row of the kernel shape, which may be
    // wider than r: the weights go on by the same rule up to there.
    const int32_t reach = std::max(r, mp_filterunit::MaxRowHalfWidth(*params, r));
    for (int32_t k = -reach; k <= reach; ++k) {
        const float d = float(MP_sign(float(k))) * float(r) / (std::fabs(float(k)) + 1.0f);
        g_SharedSlopeWeights[MP_GRADIENT_KERNEL_RADIUS + k] = d;
        g_SharedSlopeWeightsAbs[MP_GRADIENT_KERNEL_RADIUS + k] = std::fabs(d);
    }
    job.radius = r;
    job.mask = edges.get();
    RowPasses(MP_MT_CalcGradientEdgeMap, tmpl, height, Progress::Never);
    job.mask = nullptr;
    job.floatPlane = nullptr;
    progress.at(0.25f);

    // Corner points: a jittered grid, each point moved to the strongest edge
    // of its window.
    MP_SetRandomSeed(int32_t(kSeed));
    const float wm = float(width - 1), hm = float(height - 1);
    const int32_t jx = std::max(1, int32_t(wm / float(nx) * 0.4f));
    const int32_t jy = std::max(1, int32_t(hm / float(ny) * 0.4f));
    const uint16_t* E = edges.get();
    int32_t corners = 0;
    auto window = [](int32_t i, int32_t cells, float span, int32_t size, int32_t& lo, int32_t& hi) {
        if (i == 0) lo = 0, hi = 1;
        else if (i == cells) lo = size - 1, hi = size;
        else {
            lo = int32_t((float(i) - 0.49f) / float(cells) * span);
            hi = int32_t((float(i) + 0.49f) / float(cells) * span);
        }
        lo = std::clamp(lo, 0, size);
        hi = std::clamp(hi, 0, size);
    };
    auto jitter = [](int32_t g, int32_t range) {
        const int32_t a = MP_Rand();
        return (a & 1) ? g + MP_Rand() % range : g - MP_Rand() % range;
    };
    for (int32_t iy = 0; iy <= ny; ++iy) {
        for (int32_t ix = 0; ix <= nx; ++ix) {
            const int32_t gx = std::clamp(int32_t(float(ix) / float(nx) * wm), 0, width - 1);
            const int32_t gy = std::clamp(int32_t(float(iy) / float(ny) * hm), 0, height - 1);
            uint16_t best = E[int64_t(gy) * width + gx];
            int32_t x0, x1, y0, y1;
            window(ix, nx, wm, width, x0, x1);
            window(iy, ny, hm, height, y0, y1);
            int32_t x = (ix > 0 && ix < nx) ? jitter(gx, jx) : gx;
            int32_t y = (iy > 0 && iy < ny) ? jitter(gy, jy) : gy;
            x = std::clamp(x, 0, width - 1);
            y = std::clamp(y, 0, height - 1);
            for (int32_t wy = y0; wy < y1; ++wy) {
                const uint16_t* row = E + int64_t(wy) * width;
                for (int32_t wx = x0; wx < x1; ++wx)
                    if (row[wx] > best) {
                        best = row[wx];
                        x = wx;
                        y = wy;
                    }
            }
            if (corners < kMaxCorners) {
                cx.get()[corners] = float(x) / wm;
                cy.get()[corners] = float(y) / hm;
                ++corners;
            }
        }
    }
    progress.at(0.3f);

    // Two triangles a grid cell.
    int32_t* T = tris.get();
    int32_t triCount = 0;
    for (int32_t iy = 0; iy < ny; ++iy)
        for (int32_t ix = 0; ix < nx && triCount < kMaxTriangles - 2; ++ix) {
            const int32_t k = iy * (nx + 1) + ix;
            const int32_t cell[6] = {k, k + 1, k + nx + 1, k + 1, k + nx + 2, k + nx + 1};
            std::copy(cell, cell + 6, T + size_t(triCount) * 3);
            triCount += 2;
        }

    // Region labels; later triangles overwrite earlier ones.
    int32_t* Lb = labels.get();
    std::memset(Lb, 0, pixels * sizeof(int32_t));
    float* A = acc.get();
    int32_t largest = 0;
    for (int32_t i = 0; i < triCount; ++i) {
        const int32_t id = triangles ? i : i >> 1;
        largest = std::max(largest, id);
        std::fill(A + size_t(i) * 4, A + size_t(i) * 4 + 4, 0.0f);
        const int32_t* c = T + size_t(i) * 3;
        if (std::max({c[0], c[1], c[2]}) >= corners) continue;
        int32_t X[3], Y[3];
        for (int v = 0; v < 3; ++v) {
            X[v] = int32_t(float(width) * cx.get()[c[v]]);
            Y[v] = int32_t(float(height) * cy.get()[c[v]]);
        }
        rasterise(X, Y, id, Lb, width, height);
    }
    progress.at(0.35f);

    accumulate(picture, Lb, A, pixels);
    progress.at(0.4f);
    uint16_t* M = mean.get();
    means(A, M, triCount);

    if (t > 0) {
        // Merging compares the first-pass means, not those of merged groups.
        int32_t* P = parent.get();
        for (int32_t i = 0; i <= largest; ++i) P[i] = i;
        for (int32_t i = 0; i <= largest; ++i) {
            if (P[i] != i) continue;
            const uint16_t* mi = M + size_t(i) * 3;
            for (int32_t j = i + 1; j <= largest; ++j) {
                if (P[j] != j) continue;
                const uint16_t* mj = M + size_t(j) * 3;
                if (std::abs(int32_t(mi[0]) - int32_t(mj[0])) < t && std::abs(int32_t(mi[1]) - int32_t(mj[1])) < t &&
                    std::abs(int32_t(mi[2]) - int32_t(mj[2])) < t)
                    P[j] = i;
            }
        }
        for (size_t i = 0; i < pixels; ++i) Lb[i] = P[Lb[i]];
        std::fill(A, A + size_t(largest + 1) * 4, 0.0f);
        accumulate(picture, Lb, A, pixels);
        means(A, M, largest + 1);
    }

    g_poly = Polygons{};
    g_poly.picture = picture;
    g_poly.polygon = poly.get();
    g_poly.labels = Lb;
    g_poly.means = M;
    g_poly.detail = s5;
    job.width = width;
    job.height = height;
    job.own = &g_poly;
    SingleRowPass(MP_MT_PaintRegionMeans, tmpl, height, BandCount());
    progress.at(0.43f);

    if (s5 > 0.0f) RowPasses(MP_MT_PolygonDetail, tmpl, height, Progress::Never);
    progress.at(0.47f);

    if (o > 0.0f) {
        // Opacities above 1 would turn the mix weights negative.
        const int32_t a = std::clamp(int32_t((1.0f - std::min(o, 1.0f)) * 16384.0f), 0, 16384);
        g_poly.outlineA = uint32_t(a);
        g_poly.outlineB = uint32_t(16384 - a);
        for (int c = 0; c < 3; ++c) g_poly.outline[c] = uint32_t(truncClamp(p[7][2 + c] * 65535.0f, 0, 65535));
        SingleRowPass(MP_MT_PolygonOutline, tmpl, height, BandCount());
    }
    job.own = nullptr;
    progress.at(0.5f);

    lum.reset();
    labels.reset();
    edges.reset();
    cx.reset();
    cy.reset();
    tris.reset();
    parent.reset();
    acc.reset();
    mean.reset();

    if (s2 > 0.0f) {
        Params& c = *copy;
        const float size = psf * 12.5f * ukm;
        MP_calcKernelWidths(size > 0.0f ? truncClamp(size, 0, 1000000) : 0, &c);
        c.p[0][0] = 0.25f;
        c.p[1][0] = s2;
        c.p[2][0] = 0.42f;
        c.p[2][1] = 0.42f;
        c.p[3][0] = 0.0f;
        c.p[3][1] = 100.0f;
        std::fill(c.p[4], c.p[4] + MP_MAX_PARAMETERSETS, 0.0f);
        const int32_t rc = MP_calcPixelWaxPaint(width, height, poly.get(), poly.get(), srcBpp, dstBpp, &c);
        // A relief that could not be made is an error, not a picture without it.
        if (rc != MP_SUCCESS) return rc;
    }
    progress.at(0.85f);

    // After an abort the polygon picture is unfinished: dst keeps its picture.
    if (MP_UI_GetAbort()) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(job, width, height, dst, dst, params, kGeometryRow, call)) return MP_OUTOFMEMORY;
    if (call.effect) {
        job.effect = poly.get();
        RowPasses(MP_MT_FinishLayerPass, call.tmpl, height, Progress::Never);
        job.effect = nullptr;
    } else {
        std::memcpy(dst, poly.get(), pixels * 6);
    }
    progress.at(1.0f);
    return MP_SUCCESS;
}
