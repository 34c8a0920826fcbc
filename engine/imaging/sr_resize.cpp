#include "engine/imaging/sr_resize.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

struct ResizeJob {
    float dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1;
    const uint16_t* src;
    uint16_t* dst;
};

ResizeJob job;

void storeJob(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0, float y0, float x1,
              float y1, const uint16_t* src, uint16_t* dst)
{
    job = ResizeJob{dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst};
}

bool jobUsable() { return job.src && job.dst && job.dstW > 0.0f && job.dstH > 0.0f; }

// Band split over the destination rows: task i ends at trunc(i * n / parts).
void runBands(MP_TaskFunc function, int32_t rows, int32_t parts)
{
    TaskFuncParams t{};
    MP_RunRangeParts(function, t, rows, std::max(1, parts));
}

// Sample index and 14-bit fraction of a position, limited to 0..limit-1.
struct Tap {
    int32_t a, b, f;
};

Tap tapAt(float s, float limit)
{
    const int32_t last = int32_t(limit) - 1;
    Tap t;
    t.a = int32_t(s);
    if (float(t.a) >= limit) t.a = last;
    t.b = t.a + 1;
    if (float(t.b) >= limit) t.b = last;
    t.f = int32_t((s - float(int32_t(s))) * 16384.0f);
    return t;
}

void interpolateRows(TaskFuncParams t)
{
    if (!jobUsable()) return;
    const int32_t w = int32_t(job.dstW);
    Tap* cols = new (std::nothrow) Tap[size_t(std::max(w, 1))];
    if (!cols) return;
    const float spanX = job.x1 - job.x0;
    const float spanY = job.y1 - job.y0;
    for (int32_t c = 0; c < w; ++c) cols[c] = tapAt(float(c) * spanX / job.dstW + job.x0, job.srcStride);

    const size_t srcRow = size_t(int32_t(job.srcStride)) * 3;
    const size_t dstRow = size_t(int32_t(job.dstStride)) * 3;
    for (int32_t r = MP_FirstRow(t); r < MP_EndRow(t); ++r) {
        const Tap ty = tapAt(float(r) * spanY / job.dstH + job.y0, job.srcH);
        const uint16_t* ra = job.src + size_t(ty.a) * srcRow;
        const uint16_t* rb = job.src + size_t(ty.b) * srcRow;
        uint16_t* out = job.dst + size_t(r) * dstRow;
        const int32_t fy = ty.f;
        for (int32_t c = 0; c < w; ++c) {
            const Tap& tx = cols[c];
            for (int ch = 0; ch < 3; ++ch) {
                const int32_t left = ((16384 - fy) * ra[tx.a * 3 + ch] + fy * rb[tx.a * 3 + ch]) >> 14;
                const int32_t right = ((16384 - fy) * ra[tx.b * 3 + ch] + fy * rb[tx.b * 3 + ch]) >> 14;
                out[c * 3 + ch] = uint16_t(((16384 - tx.f) * left + tx.f * right) >> 14);
            }
        }
    }
    delete[] cols;
}

// Weight of source index i within the span [f0, f1] covering a..b.
inline float spanWeight(int32_t i, int32_t a, int32_t b, float f0, float f1)
{
    if (i == a) return float(a + 1) - f0;
    if (i == b) return f1 - float(b);
    return 1.0f;
}

void areaRows(TaskFuncParams t)
{
    if (!jobUsable()) return;
    const int32_t w = int32_t(job.dstW);
    const float sy = (job.y1 - job.y0) / job.dstH;
    const float sx = (job.x1 - job.x0) / job.dstW;
    const int32_t lastRow = int32_t(job.srcH) - 1;
    const int32_t lastCol = int32_t(job.srcStride) - 1;
    const size_t srcRow = size_t(int32_t(job.srcStride)) * 3;
    const size_t dstRow = size_t(int32_t(job.dstStride)) * 3;
    for (int32_t r = MP_FirstRow(t); r < MP_EndRow(t); ++r) {
        const float fy0 = float(r) * sy + job.y0;
        const float fy1 = float(r + 1) * sy + job.y0;
        const int32_t ra = std::max(int32_t(fy0), 0);
        const int32_t rb = std::min(int32_t(fy1), lastRow);
        uint16_t* out = job.dst + size_t(r) * dstRow;
        for (int32_t c = 0; c < w; ++c) {
            const float fx0 = float(c) * sx + job.x0;
            const float fx1 = float(c + 1) * sx + job.x0;
            const int32_t ca = std::max(int32_t(fx0), 0);
            const int32_t cb = std::min(int32_t(fx1), lastCol);
            float wsum = 0.0f, s0 = 0.0f, s1 = 0.0f, s2 = 0.0f;
            for (int32_t y = ra; y <= rb; ++y) {
                const float wy = spanWeight(y, ra, rb, fy0, fy1);
                const uint16_t* row = job.src + size_t(y) * srcRow;
                for (int32_t x = ca; x <= cb; ++x) {
                    const float wx = spanWeight(x, ca, cb, fx0, fx1);
                    const uint16_t* p = row + size_t(x) * 3;
                    wsum += wx * wy;
                    s0 += float(p[0]) * wx * wy;
                    s1 += float(p[1]) * wx * wy;
                    s2 += float(p[2]) * wx * wy;
                }
            }
            const float inv = 1.0f / wsum;
            out[c * 3 + 0] = uint16_t(s0 * inv);
            out[c * 3 + 1] = uint16_t(s1 * inv);
            out[c * 3 + 2] = uint16_t(s2 * inv);
        }
    }
}

enum class FitPath { Simple, Area, Interpolate };

FitPath fitPicture(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0, float y0,
                   float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (dstW == x1 - x0 && dstH == y1 - y0) {
        MP_SR_zoomPreviewPictureSimple(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst);
        return FitPath::Simple;
    }
    if ((x1 - x0) / dstW >= 2.0f && (y1 - y0) / dstH >= 2.0f) {
        MP_SR_MT_zoomPreviewPictureAreaQuantize(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst);
        return FitPath::Area;
    }
    MP_SR_MT_zoomPreviewPictureInterpolate(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst);
    return FitPath::Interpolate;
}

void logFit(const char* entry, FitPath path, double ms)
{
    switch (path) {
    case FitPath::Simple:
        MP_Log("%s - MP_SR_zoomPreviewPictureSimple: %6.3f ms \r\n", entry, ms);
        break;
    case FitPath::Area:
        MP_Log("%s - MP_SR_MT_zoomPreviewPictureAreaQuantize: %6.3f ms \r\n", entry, ms);
        break;
    case FitPath::Interpolate:
        MP_Log("%s - MP_SR_MT_zoomPreviewPictureInterpolate: %6.3f ms \r\n", entry, ms);
        break;
    }
}

}  // namespace

void MP_SR_zoomPreviewPictureSimple(float dstW, float dstH, float dstStride, float srcStride, float /*srcH*/,
                                    float x0, float y0, float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!src || !dst || !(dstW > 0.0f) || !(dstH > 0.0f)) return;
    if (dstW != x1 - x0 || dstH != y1 - y0) return;
    const int32_t rows = int32_t(dstH);
    if (rows <= 0) return;
    const size_t rowBytes = size_t(int32_t(dstW)) * 6;
    const size_t srcRow = size_t(int32_t(srcStride)) * 3;
    const size_t dstRow = size_t(int32_t(dstStride)) * 3;
    const uint16_t* s = src + size_t(int32_t(y0)) * srcRow + size_t(int32_t(x0)) * 3;
    for (int32_t r = 0; r < rows; ++r, s += srcRow, dst += dstRow) std::memcpy(dst, s, rowBytes);
}

void MP_SR_MT_zoomPreviewPictureInterpolate(float dstW, float dstH, float dstStride, float srcStride, float srcH,
                                            float x0, float y0, float x1, float y1, const uint16_t* src,
                                            uint16_t* dst)
{
    storeJob(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst);
    if (!(dstH > 0.0f)) return;
    runBands(interpolateRows, int32_t(dstH), MP_UI_GetThreadCount());
}

void MP_SR_MT_zoomPreviewPictureAreaQuantize(float dstW, float dstH, float dstStride, float srcStride, float srcH,
                                             float x0, float y0, float x1, float y1, const uint16_t* src,
                                             uint16_t* dst)
{
    storeJob(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst);
    if (!(dstH > 0.0f)) return;
    runBands(areaRows, int32_t(dstH), MP_UI_GetThreadCount());
}

void MP_SR_MT_zoomUpscaledPicture(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0,
                                  float y0, float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    const double start = MP_TimerStart();
    const FitPath path = fitPicture(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst);
    logFit("MP_SR_MT_zoomUpscaledPicture", path, MP_TimerElapsedMs(start));
}

void MP_SR_MT_zoomDownscaledPicture(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0,
                                    float y0, float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    const double start = MP_TimerStart();
    const FitPath path = fitPicture(dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst);
    logFit("MP_SR_MT_zoomDownscaledPicture", path, MP_TimerElapsedMs(start));
}
