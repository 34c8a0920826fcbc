#include "engine/imaging/mp_resize.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_values.h"
#include "engine/imaging/sr_resize.h"

namespace {

// The job record of this unit: filled by a driver before it queues its bands,
// read by the row workers through the last word of their TaskFuncParams.
struct MP_ImagingJob {
    int32_t dstW, dstH, dstStride, srcW, srcH;
    float x0, y0, x1, y1, sx, sy;
    const uint16_t* src;
    uint16_t* dst;
    int32_t width, height;  // copy, mirror and flip
    uint16_t* picture;
};

MP_ImagingJob g_job;

MP_ImagingJob makeJob(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                      float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    MP_ImagingJob j{};
    j.dstW = int32_t(dstW);
    j.dstH = int32_t(dstH);
    j.dstStride = int32_t(dstStride);
    j.srcW = int32_t(srcW);
    j.srcH = int32_t(srcH);
    j.x0 = x0;
    j.y0 = y0;
    j.x1 = x1;
    j.y1 = y1;
    j.sx = (x1 - x0) / dstW;
    j.sy = (y1 - y0) / dstH;
    j.src = src;
    j.dst = dst;
    return j;
}

bool resizeArgsValid(float dstW, float dstH, const uint16_t* src, const uint16_t* dst)
{
    return src && dst && dstW > 0.0f && dstH > 0.0f;
}

void runBands(MP_TaskFunc worker, int32_t size, int32_t n)
{
    mp_imaging::RunJobBands(worker, &g_job, 0, size, n, mp_imaging::kLastBandExact);
}

int32_t threadCount() { return std::max(1, MP_UI_GetThreadCount()); }

// Mirror and flip: `rows` bands of work on the picture itself.
void runInPlace(MP_TaskFunc worker, uint16_t* picture, int32_t width, int32_t height, int32_t rows)
{
    g_job = MP_ImagingJob{};
    g_job.picture = picture;
    g_job.width = width;
    g_job.height = height;
    runBands(worker, rows, threadCount());
}

// ---- area average ------------------------------------------------------------

void areaRows(const MP_ImagingJob& j, int32_t first, int32_t end)
{
    for (int32_t r = first; r < end; ++r) {
        const float fy0 = j.y0 + float(r) * j.sy;
        const float fy1 = j.y0 + float(r + 1) * j.sy;
        const int32_t iy0 = std::max(0, int32_t(fy0));
        const int32_t iy1 = std::min(j.srcH - 1, int32_t(fy1));
        uint16_t* out = j.dst + (size_t(r) * size_t(j.dstStride)) * 3;
        for (int32_t c = 0; c < j.dstW; ++c) {
            const float fx0 = j.x0 + float(c) * j.sx;
            const float fx1 = j.x0 + float(c + 1) * j.sx;
            const int32_t ix0 = std::max(0, int32_t(fx0));
            const int32_t ix1 = std::min(j.srcW - 1, int32_t(fx1));
            float sr = 0.0f, sg = 0.0f, sb = 0.0f, wsum = 0.0f;
            for (int32_t iy = iy0; iy <= iy1; ++iy) {
                const float wy = iy == iy0 ? float(iy0 + 1) - fy0 : (iy == iy1 ? fy1 - float(iy1) : 1.0f);
                const uint16_t* row = j.src + size_t(iy) * size_t(j.srcW) * 3;
                for (int32_t ix = ix0; ix <= ix1; ++ix) {
                    const float wx = ix == ix0 ? float(ix0 + 1) - fx0 : (ix == ix1 ? fx1 - float(ix1) : 1.0f);
                    const float w = wy * wx;
                    const uint16_t* p = row + size_t(ix) * 3;
                    wsum += w;
                    sr += w * float(p[0]);
                    sg += w * float(p[1]);
                    sb += w * float(p[2]);
                }
            }
            uint16_t* d = out + size_t(c) * 3;
            // A window outside the source has no weight: black, not a quotient by zero.
            if (!(wsum > 0.0f)) {
                d[0] = d[1] = d[2] = 0;
                continue;
            }
            const float inv = 1.0f / wsum;
            d[0] = uint16_t(std::min(65535, int32_t(sr * inv)));
            d[1] = uint16_t(std::min(65535, int32_t(sg * inv)));
            d[2] = uint16_t(std::min(65535, int32_t(sb * inv)));
        }
    }
}

// ---- bilinear ------------------------------------------------------------------

struct Tap {
    int32_t i, i1, w, wInv;
};

Tap makeTap(float pos, int32_t size)
{
    Tap t;
    t.i = std::max(0, int32_t(pos));
    if (t.i >= size) t.i = size - 1;
    t.i1 = t.i + 1;
    if (t.i1 >= size) t.i1 = size - 1;
    t.w = int32_t((pos - float(int32_t(pos))) * 16384.0f);
    t.wInv = 16384 - t.w;
    return t;
}

Tap* makeColumnTable(const MP_ImagingJob& j)
{
    Tap* table = new (std::nothrow) Tap[size_t(j.dstW)];
    if (!table) return nullptr;
    for (int32_t c = 0; c < j.dstW; ++c) table[c] = makeTap(j.x0 + float(c) * j.sx, j.srcW);
    return table;
}

void bilinearRows(const MP_ImagingJob& j, const Tap* cols, int32_t first, int32_t end)
{
    for (int32_t r = first; r < end; ++r) {
        const Tap ty = makeTap(j.y0 + float(r) * j.sy, j.srcH);
        const uint16_t* row0 = j.src + size_t(ty.i) * size_t(j.srcW) * 3;
        const uint16_t* row1 = j.src + size_t(ty.i1) * size_t(j.srcW) * 3;
        uint16_t* out = j.dst + size_t(r) * size_t(j.dstStride) * 3;
        for (int32_t c = 0; c < j.dstW; ++c) {
            const Tap& tx = cols[c];
            const uint16_t* p00 = row0 + size_t(tx.i) * 3;
            const uint16_t* p10 = row0 + size_t(tx.i1) * 3;
            const uint16_t* p01 = row1 + size_t(tx.i) * 3;
            const uint16_t* p11 = row1 + size_t(tx.i1) * 3;
            for (int ch = 0; ch < 3; ++ch) {
                const int32_t left = (int32_t(p00[ch]) * ty.wInv + int32_t(p01[ch]) * ty.w) >> 14;
                const int32_t right = (int32_t(p10[ch]) * ty.wInv + int32_t(p11[ch]) * ty.w) >> 14;
                out[size_t(c) * 3 + ch] = uint16_t((left * tx.wInv + right * tx.w) >> 14);
            }
        }
    }
}

void grey16Rows(const MP_ImagingJob& j, const Tap* cols, int32_t first, int32_t end)
{
    for (int32_t r = first; r < end; ++r) {
        const Tap ty = makeTap(j.y0 + float(r) * j.sy, j.srcH);
        const uint16_t* row0 = j.src + size_t(ty.i) * size_t(j.srcW);
        const uint16_t* row1 = j.src + size_t(ty.i1) * size_t(j.srcW);
        uint16_t* out = j.dst + size_t(r) * size_t(j.dstStride);
        for (int32_t c = 0; c < j.dstW; ++c) {
            const Tap& tx = cols[c];
            const int32_t left = (int32_t(row0[tx.i]) * ty.wInv + int32_t(row1[tx.i]) * ty.w) >> 14;
            const int32_t right = (int32_t(row0[tx.i1]) * ty.wInv + int32_t(row1[tx.i1]) * ty.w) >> 14;
            out[c] = uint16_t((left * tx.wInv + right * tx.w) >> 14);
        }
    }
}

void resizeChoice(bool threaded, float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                  float y0, float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (dstW == x1 - x0 && dstH == y1 - y0) {
        MP_ResizeRGB48Copy(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    } else if ((x1 - x0) / dstW >= 2.0f && (y1 - y0) / dstH >= 2.0f) {
        (threaded ? MP_MT_ResizeRGB48Area
                  : MP_ResizeRGB48Area)(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    } else {
        (threaded ? MP_MT_ResizeRGB48Interpolate
                  : MP_ResizeRGB48Bilinear)(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    }
}

}  // namespace

// ---- drivers -------------------------------------------------------------------

void MP_ResizeRGB48(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                    float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!resizeArgsValid(dstW, dstH, src, dst)) return;
    // Pictures above 715,827,882 pixels (4 GB at 6 bytes) go to the
    // super-resolution downscaler.
    constexpr uint64_t kLargestPicture = 0x2AAAAAAAu;
    auto pixels = [](float w, float h) -> uint64_t {
        return w >= 1.0f && h >= 1.0f ? uint64_t(int64_t(w)) * uint64_t(int64_t(h)) : 0;
    };
    if (pixels(dstW, dstH) > kLargestPicture || pixels(srcW, srcH) > kLargestPicture) {
        MP_SR_MT_zoomDownscaledPicture(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
        return;
    }
    resizeChoice(true, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
}

void MP_ResizeRGB48Simple(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                          float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!resizeArgsValid(dstW, dstH, src, dst)) return;
    resizeChoice(false, dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
}

void MP_ResizeRGB48Copy(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                        float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!resizeArgsValid(dstW, dstH, src, dst)) return;
    const MP_ImagingJob j = makeJob(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    if (dstW == x1 - x0 && dstH == y1 - y0) {
        const size_t rowBytes = size_t(j.dstW) * 6;
        const int32_t sx0 = int32_t(x0), sy0 = int32_t(y0);
        for (int32_t r = 0; r < j.dstH; ++r) {
            const uint16_t* s = src + (size_t(sy0 + r) * size_t(j.srcW) + size_t(sx0)) * 3;
            uint16_t* d = dst + size_t(r) * size_t(j.dstStride) * 3;
            if (s != d) std::memmove(d, s, rowBytes);
        }
        return;
    }
    for (int32_t r = 0; r < j.dstH; ++r) {
        const int32_t sy = int32_t(y0 + float(r) * j.sy);
        const uint16_t* row = src + size_t(sy) * size_t(j.srcW) * 3;
        uint16_t* d = dst + size_t(r) * size_t(j.dstStride) * 3;
        for (int32_t c = 0; c < j.dstW; ++c) {
            const uint16_t* p = row + size_t(int32_t(x0 + float(c) * j.sx)) * 3;
            d[size_t(c) * 3 + 0] = p[0];
            d[size_t(c) * 3 + 1] = p[1];
            d[size_t(c) * 3 + 2] = p[2];
        }
    }
}

void MP_ResizeRGB48Area(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                        float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!resizeArgsValid(dstW, dstH, src, dst)) return;
    const MP_ImagingJob j = makeJob(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    areaRows(j, 0, j.dstH);
}

void MP_ResizeRGB48Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                            float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!resizeArgsValid(dstW, dstH, src, dst)) return;
    const MP_ImagingJob j = makeJob(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    if (j.dstW < 1 || j.srcW < 1 || j.srcH < 1) return;
    Tap* cols = makeColumnTable(j);
    if (!cols) return;
    bilinearRows(j, cols, 0, j.dstH);
    delete[] cols;
}

void MP_MT_ResizeRGB48Area(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0,
                           float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!resizeArgsValid(dstW, dstH, src, dst)) return;
    g_job = makeJob(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    runBands(MP_ResizeRGB48AreaRows, g_job.dstH, threadCount());
}

void MP_MT_ResizeRGB48Interpolate(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                  float y0, float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!resizeArgsValid(dstW, dstH, src, dst)) return;
    g_job = makeJob(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    if (g_job.dstW < 1 || g_job.srcW < 1 || g_job.srcH < 1) return;
    runBands(MP_ResizeRGB48InterpolateRows, g_job.dstH, threadCount());
}

void MP_MT_ResizeGrey16Bilinear(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0,
                                float y0, float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!resizeArgsValid(dstW, dstH, src, dst)) return;
    g_job = makeJob(dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1, src, dst);
    if (g_job.dstW < 1 || g_job.srcW < 1 || g_job.srcH < 1) return;
    runBands(MP_ResizeGrey16BilinearRows, g_job.dstH, threadCount());
}

void MP_MT_CopyRGB48(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height)
{
    if (!src || !dst || width < 1 || height < 1 || src == dst) return;
    int32_t tasks = threadCount();
    const int64_t pixels = int64_t(width) * height;
    // Small pictures gain nothing from more bands than they have work for.
    if (tasks > 8 && pixels < 250000) tasks = 8;
    else if (tasks > 12 && pixels < 500000) tasks = 12;
    else if (tasks > 16 && pixels < 1000000) tasks = 16;
    else if (tasks > 32 && pixels < 1500000) tasks = 32;
    g_job = MP_ImagingJob{};
    g_job.src = src;
    g_job.dst = dst;
    g_job.width = width;
    g_job.height = height;
    runBands(MP_CopyRGB48Rows, height, tasks);
}

void MP_MT_MirrorRGB48Horizontal(uint16_t* picture, int32_t width, int32_t height)
{
    if (!picture || width < 2 || height < 1) return;
    runInPlace(MP_MirrorRGB48Rows, picture, width, height, height);
}

void MP_MT_MirrorRGB48Vertical(uint16_t* picture, int32_t width, int32_t height)
{
    if (!picture || width < 1 || height < 2) return;
    runInPlace(MP_FlipRGB48Rows, picture, width, height, height / 2);
}

// ---- workers -------------------------------------------------------------------

void MP_ResizeRGB48AreaRows(TaskFuncParams t)
{
    areaRows(*MP_GetPtr<MP_ImagingJob>(t, 6), MP_FirstRow(t), MP_EndRow(t));
}

void MP_ResizeRGB48InterpolateRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    Tap* cols = makeColumnTable(j);
    if (!cols) return;
    bilinearRows(j, cols, MP_FirstRow(t), MP_EndRow(t));
    delete[] cols;
}

void MP_ResizeGrey16BilinearRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    Tap* cols = makeColumnTable(j);
    if (!cols) return;
    grey16Rows(j, cols, MP_FirstRow(t), MP_EndRow(t));
    delete[] cols;
}

void MP_CopyRGB48Rows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const size_t rowSamples = size_t(j.width) * 3;
    const int32_t first = MP_FirstRow(t), end = MP_EndRow(t);
    std::memcpy(j.dst + size_t(first) * rowSamples, j.src + size_t(first) * rowSamples,
                size_t(end - first) * rowSamples * sizeof(uint16_t));
}

void MP_MirrorRGB48Rows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* row = j.picture + size_t(y) * size_t(j.width) * 3;
        for (int32_t x = 0; x < j.width / 2; ++x)
            std::swap_ranges(row + size_t(x) * 3, row + size_t(x) * 3 + 3, row + size_t(j.width - 1 - x) * 3);
    }
}

void MP_FlipRGB48Rows(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const size_t rowSamples = size_t(j.width) * 3;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        uint16_t* a = j.picture + size_t(y) * rowSamples;
        uint16_t* b = j.picture + size_t(j.height - 1 - y) * rowSamples;
        std::swap_ranges(a, a + rowSamples, b);
    }
}
