#include "engine/kernels/mp_rawgeometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_samplers.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kMaxBands = 64;  // one border-test count per band
constexpr float kPi = 3.1415927f;

struct Geometry {
    float w = 1.0f, h = 1.0f, m = 1.0f;
    bool lens = false;
    bool lensBelow = false;  // p[0][0] < 0.5: barrel
    float D = 10.0f, N = 1.0f;
    float kv = 0.0f, kh = 0.0f;
    float phi = 0.0f;
    float alpha = 0.0f, sx = 0.0f, sy = 0.0f;
    float cx = 0.0f, cy = 0.0f;
    float e0 = 0.0f, e1 = 0.0f, e2 = 0.0f, e3 = 0.0f;
    float z = 1.0f;
    int32_t* counts = nullptr;
};
Geometry g_geometry;
int32_t g_counts[kMaxBands];

Geometry makeGeometry(const Params& p, int32_t width, int32_t height)
{
    Geometry g;
    g.w = float(width);
    g.h = float(height);
    g.m = std::min(g.w, g.h);
    const float lens = p.p[0][0];
    g.lens = lens != 0.5f;
    g.lensBelow = lens < 0.5f;
    const float b = 2.0f * std::fabs(lens - 0.5f);
    g.D = 10.0f - 9.5f * powf(b, 1.0f / 8.0f);
    const float b4 = 0.4f * b * b * b * b;
    g.N = lens <= 0.5f ? 1.0f / (1.0f + b4) : 1.0f + b4;
    g.kv = (p.p[1][0] - 0.5f) / g.h;
    g.kh = (p.p[2][0] - 0.5f) / g.w;
    g.phi = 2.0f * kPi * (0.75f - (p.p[3][0] - 0.5f) / 9.0f);
    g.alpha = (p.p[5][0] - 0.5f) * 0.4f;
    g.sx = (p.p[6][0] - 0.5f) * 0.4f;
    g.sy = (p.p[6][1] - 0.5f) * 0.4f;
    g.cx = g.w * p.p[7][0];
    g.cy = g.h * p.p[7][1];
    g.e0 = (0.5f - p.p[9][0]) * 2.0f;
    g.e1 = (0.5f - p.p[9][1]) * 2.0f;
    g.e2 = (0.5f - p.p[9][2]) * 2.0f;
    g.e3 = (0.5f - p.p[9][3]) * 2.0f;
    return g;
}

// Source position of output pixel (x, y); false when it lies outside the
// sampled area (a position that is not a number fails the test too).
inline bool mapPixel(const Geometry& g, float x, float y, float& X, float& Y)
{
    const float w = g.w, h = g.h, cx = g.cx, cy = g.cy;
    float x1 = x, y1 = y;
    if (g.lens) {
        const float u = (x - cx) / g.m, v = (y - cy) / g.m;
        const float rho = std::sqrt(u * u + v * v + g.D * g.D);
        const float s = g.lensBelow ? (rho / g.D) * g.N : (g.D / rho) * g.N;
        x1 = (x - w / 2.0f) * s + w / 2.0f;
        y1 = (y - h / 2.0f) * s + h / 2.0f;
    }
    const float lambda = logf(1.0f + (y1 - cy) * g.kv);
    const float y2 = y1 - (y1 - cy) * lambda;
    const float x2 = x1 - (x1 - cx) * lambda;
    const float mu = logf(1.0f + (x2 - cx) * g.kh);
    const float x3 = x2 - (x2 - cx) * mu - cx;
    const float y3 = y2 - (y2 - cy) * mu - cy;
    const float r = std::sqrt(x3 * x3 + y3 * y3) * 0.9995f / g.z;
    const float theta = atan2f(y3, x3) + g.phi;
    X = cx - r * sinf(theta);
    Y = cy + r * cosf(theta);

    if (g.e0 < 0.0f) {
        const float v = -g.e0;
        Y = (2.0f / (2.0f - Y / h) - 1.0f) * v * h + (1.0f - v) * Y;
        const float q = (1.0f - Y / h) * (w / 4.0f) * v;
        X = (w - 2.0f * q) * X / w + q;
    } else if (g.e0 > 0.0f) {
        Y = (2.0f - 2.0f / (Y / h + 1.0f)) * g.e0 * h + (1.0f - g.e0) * Y;
        const float q = (w / 4.0f) * g.e0 * Y / h;
        X = (w - 2.0f * q) * X / w + q;
    }
    if (g.e1 < 0.0f) {
        const float v = -g.e1;
        X = (2.0f / (2.0f - X / w) - 1.0f) * v * w + (1.0f - v) * X;
        const float q = (1.0f - X / w) * (h / 4.0f) * v;
        Y = (h - 2.0f * q) * Y / h + q;
    } else if (g.e1 > 0.0f) {
        X = (2.0f - 2.0f / (X / w + 1.0f)) * g.e1 * w + (1.0f - g.e1) * X;
        const float q = (h / 4.0f) * g.e1 * X / w;
        Y = (h - 2.0f * q) * Y / h + q;
    }
    if (g.e2 < 0.0f)
        Y = h - (1.0f + g.e2 / 2.0f) * (h - Y);
    else if (g.e2 > 0.0f)
        Y = Y * (1.0f - g.e2 / 2.0f);
    if (g.e3 < 0.0f)
        X = w - (1.0f + g.e3 / 2.0f) * (w - X);
    else if (g.e3 > 0.0f)
        X = X * (1.0f - g.e3 / 2.0f);
    X = (X - cx) / (1.0f + g.alpha) + cx - w * g.sx;
    Y = (Y - cy) * (1.0f + g.alpha) + cy - h * g.sy;
    return X >= 0.0f && X < w - 1.0f && Y >= 0.0f && Y < h - 1.0f;
}

void resampleRows(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Geometry& g = *static_cast<const Geometry*>(job.own);
    const int32_t w = job.width, h = job.height;
    const int32_t end = std::min(MP_EndRow(task), h);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        uint16_t* d = job.destination + int64_t(y) * w * 3;
        for (int32_t x = 0; x < w; ++x, d += 3) {
            float X, Y;
            if (!mapPixel(g, float(x), float(y), X, Y)) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            const MP_Color c = MP_getPixelBilinearFloat(X, Y, w, h, job.source);
            d[0] = ToSample(c.r);
            d[1] = ToSample(c.g);
            d[2] = ToSample(c.b);
        }
    }
}

// Counts the border pixels of the band's rows that would be black; stops at
// the first row that has one.
void borderTestRows(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Geometry& g = *static_cast<const Geometry*>(job.own);
    int32_t& count = g.counts[std::clamp(MP_PartIndex(task), 0, kMaxBands - 1)];
    const int32_t w = job.width, h = job.height;
    const int32_t end = std::min(MP_EndRow(task), h);
    auto test = [&](int32_t x, int32_t y) {
        float X, Y;
        if (!mapPixel(g, float(x), float(y), X, Y)) ++count;
    };
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end && count == 0; ++y) {
        if (y == 0 || y == h - 1) {
            for (int32_t x = 0; x < w; ++x) test(x, y);
        } else {
            test(0, y);
            if (w > 1) test(w - 1, y);
        }
    }
}

// The engine's row passes with at most 64 bands, the band number in word 2.
// `stop` is asked after every pass; true skips the remaining passes.
template <typename Stop>
void bandPasses(MP_TaskFunc worker, TaskFuncParams tmpl, int32_t height, bool progress, Stop&& stop)
{
    const int32_t passes = MP_CalcRowPasses(height);
    const int32_t bands = std::min(BandCount(), kMaxBands);
    const float H = float(height);
    int32_t first = 0;
    for (int32_t k = 0; k < passes; ++k) {
        for (int32_t i = 1; i <= bands; ++i) {
            int32_t end =
                int32_t(float(i) * H / (float(bands) * float(passes)) + (float(k) / float(passes)) * H);
            if (k == passes - 1 && i == bands) end = height;
            end = std::min(end, height);
            if (end <= first) continue;
            MP_SetRows(tmpl, first, end);
            MP_SetPart(tmpl, i - 1, bands);
            MP_AddTask(worker, &tmpl);
            first = end;
        }
        MP_WaitAll();
        if (progress) MP_ReportKernelProgress(float(first) / H);
        if (stop()) break;
    }
}

// Smallest tried magnification at which no border pixel falls outside the
// source: a halving search from 5.01 in twenty steps.
float fitMagnification(Geometry& g, const TaskFuncParams& tmpl, int32_t height)
{
    float z = 5.01f, delta = 5.0f, best = 5.01f;
    for (int32_t it = 0; it < 20; ++it) {
        g.z = z;
        std::fill(std::begin(g_counts), std::end(g_counts), 0);
        int32_t outside = 0;
        bandPasses(borderTestRows, tmpl, height, false, [&] {
            outside = 0;
            for (int32_t c : g_counts) outside += c;
            return outside != 0;
        });
        if (outside == 0) {
            best = z;
            delta = -std::fabs(delta);
        } else {
            delta = std::fabs(delta);
        }
        z += delta;
        delta /= 2.0f;
    }
    return best;
}

}  // namespace

bool MP_RAWGeometryMapPixel(const Params* params, int32_t width, int32_t height, float z, float x, float y, float* X,
                            float* Y)
{
    Geometry g = makeGeometry(*params, width, height);
    g.z = z;
    float a, b;
    const bool inside = mapPixel(g, x, y, a, b);
    *X = a;
    *Y = b;
    return inside;
}

int32_t MP_calcPixelRAWGeometry(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int64_t bytes = int64_t(width) * height * 6;
    auto* out = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
    if (out == nullptr) return MP_OUTOFMEMORY;

    Geometry& g = g_geometry;
    g = makeGeometry(*params, width, height);
    g.counts = g_counts;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = out;
    MP_Job.own = &g;
    TaskFuncParams tmpl = MakeTemplate(params);

    const float offset = params->p[4][0];
    const bool autofit = std::fabs(params->p[8][0]) >= 1.0f;
    g.z = offset + (autofit ? fitMagnification(g, tmpl, height) : 1.0f);
    bandPasses(resampleRows, tmpl, height, true, [] { return false; });

    std::memcpy(dst, out, size_t(bytes));
    return MP_SUCCESS;
}
