#include "engine/kernels/mp_align_search.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <vector>

#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_align_frame.h"
#include "engine/mp_log.h"
#include "engine/mp_samplers.h"
#include "engine/mp_values.h"

using alignframe::Frame;
using alignframe::Offset;

void MP_UI_SetAlignQuality(int32_t quality) { MP_AlignSettings(quality); }

// ------------------------------------------------------------------ frame

namespace alignframe {

int32_t Begin(Frame& f, int32_t group, uint8_t* work, uint16_t* picture, int32_t w, int32_t h,
              const uint8_t* reference, bool equalLevelsTest, float* before)
{
    f.group = group;
    f.w = w;
    f.h = h;
    f.threads = std::max(1, MP_UI_GetThreadCount());
    f.picture = picture;
    f.reference = reference;
    const size_t n = size_t(w) * size_t(h);
    if (work) {
        f.bitmap = work;
        f.temp = work + n;
        f.rgb = reinterpret_cast<uint16_t*>(work + 2 * n);
    } else {
        f.ownBitmap.reset(new (std::nothrow) uint8_t[n]);
        f.ownTemp.reset(new (std::nothrow) uint8_t[n]);
        f.ownRgb.reset(new (std::nothrow) uint16_t[n * 3]);
        f.bitmap = f.ownBitmap.get();
        f.temp = f.ownTemp.get();
        f.rgb = f.ownRgb.get();
    }
    if (!reference || !f.bitmap || !f.temp || !f.rgb) return MP_ALIGN_NO_REFERENCE;

    MP_AlignBuildBitmap(group, picture, f.bitmap, w, h, &f.low, &f.middle, &f.high);
    if (f.high < 0.001f || f.low > 0.999f) return MP_ALIGN_NO_CONTRAST;
    if (equalLevelsTest && std::fabs(f.low - f.middle) < 0.0001f && std::fabs(f.high - f.middle) < 0.0001f)
        return MP_ALIGN_NO_CONTRAST;
    MP_AlignSmoothBitmap(group, 2, w, h, f.bitmap, f.temp);
    f.before = MP_AlignBitmapMatch(reference, f.bitmap, w, h);
    *before = f.before;
    if (f.before >= MP_def_pic_percentil_for_equal) return MP_ALIGN_ALREADY_EQUAL;
    return 1;
}

int32_t Finish(Frame& f, float* after)
{
    MP_AlignBuildBitmap(f.group, f.rgb, f.bitmap, f.w, f.h, nullptr, nullptr, nullptr);
    MP_AlignSmoothBitmap(f.group, 2, f.w, f.h, f.bitmap, f.temp);
    const float a = MP_AlignBitmapMatch(f.reference, f.bitmap, f.w, f.h);
    *after = a;
    if (a > f.before + MP_align_minimum_improvement && a >= MP_def_pic_min_equality) {
        MP_MT_AlignCopyRGB48(f.threads, f.group, f.w, f.h, f.rgb, f.picture);
        return MP_ALIGN_APPLIED;
    }
    return MP_ALIGN_NO_CHANGE;
}

}  // namespace alignframe

// ------------------------------------------------- copy, shift, warp, zoom

namespace {

MP_AlignGroupRecord* recordFor(int32_t group, MP_AlignGroupRecord& local)
{
    return MP_AlignGroupValid(group) ? &MP_AlignGroupJob[group] : &local;
}

void copyRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<MP_AlignGroupRecord>(t, 6);
    const size_t row = size_t(job->width) * 3;
    const int32_t first = MP_FirstRow(t), end = MP_EndRow(t);
    std::memcpy(static_cast<uint16_t*>(job->destination) + size_t(first) * row,
                static_cast<const uint16_t*>(job->source) + size_t(first) * row,
                size_t(end - first) * row * sizeof(uint16_t));
}

void shiftRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<MP_AlignGroupRecord>(t, 6);
    const int32_t w = job->width, h = job->height;
    const auto* src = static_cast<const uint16_t*>(job->source);
    auto* dst = static_cast<uint16_t*>(job->destination);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = src + size_t(std::clamp(y + job->dy, 0, h - 1)) * size_t(w) * 3;
        uint16_t* d = dst + size_t(y) * size_t(w) * 3;
        for (int32_t x = 0; x < w; ++x) {
            const uint16_t* p = s + size_t(std::clamp(x + job->dx, 0, w - 1)) * 3;
            d[3 * x] = p[0];
            d[3 * x + 1] = p[1];
            d[3 * x + 2] = p[2];
        }
    }
}

void warpRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<MP_AlignGroupRecord>(t, 6);
    MP_AlignWarpQuadRGB48(job->mode, job->width, job->height, MP_FirstRow(t), MP_EndRow(t), job->corners,
                          static_cast<uint16_t*>(job->destination), static_cast<const uint16_t*>(job->source));
}

// corners[0..3] = left, top, right, bottom of the source window.
void zoomRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<MP_AlignGroupRecord>(t, 6);
    const int32_t w = job->width, h = job->height;
    const float left = job->corners[0], top = job->corners[1], right = job->corners[2], bottom = job->corners[3];
    const float fw = float(w), fh = float(h);
    const float stepX = (right - left) / fw;
    const auto* src = static_cast<const uint16_t*>(job->source);
    auto* dst = static_cast<uint16_t*>(job->destination);
    const uint32_t* table = job->columnTable;
    bool allColumnsValid = true;
    if (table && job->mode >= 1)
        for (int32_t x = 0; x < w && allColumnsValid; ++x)
            allColumnsValid = table[size_t(x) * MP_ZOOM_COLUMN_ENTRY + 3] != 0;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const float sy = top + float(y) / fh * (bottom - top);
        const int32_t iy = int32_t(sy);
        if (iy < 0 || iy >= h) continue;  // keeps what the copy put there
        uint16_t* d = dst + size_t(y) * size_t(w) * 3;
        if (job->mode < 1) {
            const uint16_t* s = src + size_t(iy) * size_t(w) * 3;
            for (int32_t x = 0; x < w; ++x) {
                const int32_t ix = int32_t(left + float(x) * stepX);
                if (ix < 0 || ix >= w) continue;
                d[3 * x] = s[3 * ix];
                d[3 * x + 1] = s[3 * ix + 1];
                d[3 * x + 2] = s[3 * ix + 2];
            }
        } else if (table) {
            if (allColumnsValid)
                MP_getRowZoomTable16Indexed(sy, w, h, src, d, table);
            else
                MP_getRowZoomTable16IndexedSkip(sy, w, h, src, d, table);
        } else {
            const int32_t x0 = int32_t(left), x1 = int32_t(left + float(w - 1) * stepX);
            if (x0 >= 0 && x0 < w && x1 >= 0 && x1 < w)
                MP_getRowZoomTable16(left, stepX, sy, w, h, src, d);
            else
                MP_getRowZoomTable16Skip(left, stepX, sy, w, h, src, d);
        }
    }
}

}  // namespace

void MP_MT_AlignCopyRGB48(int32_t threads, int32_t group, int32_t w, int32_t h, const uint16_t* source,
                          uint16_t* destination)
{
    if (w <= 0 || h <= 0 || source == destination) return;
    if (!MP_AlignGroupValid(group)) {
        std::memcpy(destination, source, size_t(w) * size_t(h) * 3 * sizeof(uint16_t));
        return;
    }
    MP_AlignGroupRecord* job = &MP_AlignGroupJob[group];
    job->width = w;
    job->height = h;
    job->source = source;
    job->destination = destination;
    MP_AlignRunBands(group, copyRows, job, h, threads);
}

void MP_MT_AlignShiftRGB48(int32_t threads, int32_t group, int32_t w, int32_t h, int32_t dx, int32_t dy,
                           const uint16_t* source, uint16_t* destination)
{
    if (w <= 0 || h <= 0) return;
    MP_AlignGroupRecord local;
    MP_AlignGroupRecord* job = recordFor(group, local);
    job->width = w;
    job->height = h;
    job->dx = dx;
    job->dy = dy;
    job->source = source;
    job->destination = destination;
    MP_AlignRunBands(group, shiftRows, job, h, threads);
}

void MP_AlignWarpQuadRGB48(int32_t mode, int32_t w, int32_t h, int32_t first, int32_t end, const float corners[8],
                           uint16_t* destination, const uint16_t* source)
{
    const float fw = float(w), fh = float(h);
    for (int32_t y = first; y < end; ++y) {
        const float t = float(y) / fh;
        const float x0 = corners[0] + t * (corners[4] - corners[0]);
        const float y0 = corners[1] + t * (corners[5] - corners[1]);
        const float x1 = corners[2] + t * (corners[6] - corners[2]);
        const float y1 = corners[3] + t * (corners[7] - corners[3]);
        const float dx = (x1 - x0) / fw, dy = (y1 - y0) / fw;
        uint16_t* d = destination + size_t(y) * size_t(w) * 3;
        for (int32_t x = 0; x < w; ++x) {
            const float sx = x0 + float(x) * dx, sy = y0 + float(x) * dy;
            const int32_t ix = int32_t(sx), iy = int32_t(sy);
            if (ix < 0 || ix >= w || iy < 0 || iy >= h) continue;
            uint16_t* p = d + size_t(x) * 3;
            if (mode < 1) {
                const uint16_t* s = source + (size_t(iy) * size_t(w) + size_t(ix)) * 3;
                p[0] = s[0];
                p[1] = s[1];
                p[2] = s[2];
            } else {
                MP_getPixelZoomTable16(sx, sy, w, h, source, &p[0], &p[1], &p[2]);
            }
        }
    }
}

void MP_MT_AlignWarpQuadRGB48(int32_t threads, int32_t group, int32_t mode, int32_t w, int32_t h,
                              const float corners[8], uint16_t* destination, const uint16_t* source)
{
    if (w <= 0 || h <= 0) return;
    MP_AlignGroupRecord local;
    MP_AlignGroupRecord* job = recordFor(group, local);
    job->width = w;
    job->height = h;
    job->mode = mode;
    std::copy(corners, corners + 8, job->corners);
    job->source = source;
    job->destination = destination;
    MP_AlignRunBands(group, warpRows, job, h, threads);
}

void MP_MT_AlignZoomRGB48(int32_t threads, int32_t group, int32_t mode, int32_t w, int32_t h, float left,
                          float top, float right, float bottom, const uint16_t* source, uint16_t* destination)
{
    if (w <= 0 || h <= 0) return;
    std::unique_ptr<uint32_t[]> table;
    if (mode >= 1) {
        table.reset(new (std::nothrow) uint32_t[size_t(w) * MP_ZOOM_COLUMN_ENTRY]);
        if (table) MP_calcZoomColumnTable(left, (right - left) / float(w), w, table.get());
    }
    MP_AlignGroupRecord local;
    MP_AlignGroupRecord* job = recordFor(group, local);
    job->width = w;
    job->height = h;
    job->mode = mode;
    job->corners[0] = left;
    job->corners[1] = top;
    job->corners[2] = right;
    job->corners[3] = bottom;
    job->columnTable = table.get();
    job->source = source;
    job->destination = destination;
    MP_AlignRunBands(group, zoomRows, job, h, threads);
    job->columnTable = nullptr;
}

// ------------------------------------------------------------ translation

namespace {

struct ScrollSearch {
    const uint8_t* a;
    const uint8_t* b;
    int32_t w, h, stepX, stepY;
    float best = 0.0f;
    int32_t bdx = 0, bdy = 0;

    void score(int32_t dx, int32_t dy)
    {
        const int32_t y0 = std::max(0, -dy), y1 = h - std::max(0, dy);
        const int32_t x0 = std::max(0, -dx), x1 = w - std::max(0, dx);
        if (y1 <= y0 || x1 <= x0) return;
        const int32_t nx = (x1 - x0 + stepX - 1) / stepX;
        const int32_t rows = (y1 - y0 + stepY - 1) / stepY;
        const int64_t n = int64_t(nx) * rows;
        const int64_t need = int64_t(float(n) * best);
        int64_t matches = 0;
        int32_t left = rows;
        for (int32_t y = y0; y < y1; y += stepY) {
            const uint8_t* ra = a + size_t(y) * size_t(w);
            const uint8_t* rb = b + size_t(y + dy) * size_t(w);
            for (int32_t x = x0; x < x1; x += stepX) matches += ra[x] == rb[x + dx];
            --left;
            if (matches + int64_t(nx) * left < need) return;
        }
        if (float(matches) > float(n) * best) {
            best = float(matches) / float(n);
            bdx = dx;
            bdy = dy;
        }
    }
};

// Visits index k of pass p (0: only d = 0, 1: negative d, 2: positive d).
inline bool inPass(int32_t k, int32_t pass)
{
    if (pass == 0) return k == 0;
    if (k == 0) return false;
    return pass == 1 ? (k & 1) != 0 : (k & 1) == 0;
}

void logLine(const char* name, const float* before, const float* after, double start)
{
    if (!MP_UI_GetLogOutput()) return;
    MP_Log("%s %f -> %f | Time:%9.2f ms \r\n", name, double(*before), double(*after), MP_TimerElapsedMs(start));
}

}  // namespace

MP_AlignResult MP_AlignScroll(int32_t group, uint8_t* work, const void* second, uint16_t* picture, int32_t w,
                              int32_t h, float, float radiusFactor, float* before, float* after, int32_t* left,
                              int32_t* top, int32_t* right, int32_t* bottom, const uint8_t* reference)
{
    const double start = MP_TimerStart();
    if (!second || !picture || w < 1 || h < 1) return MP_ALIGN_NO_PICTURE;
    *left = 0;
    *top = 0;
    *right = w;
    *bottom = h;
    Frame f;
    int32_t result = alignframe::Begin(f, group, work, picture, w, h, reference, true, before);
    if (result == 1) {
        ScrollSearch s{reference, f.bitmap, w, h, std::max(1, w / std::max(1, MP_align_scroll_abtastrate)),
                       std::max(1, h / std::max(1, MP_align_scroll_abtastrate))};
        const int32_t radius = int32_t(float(w + h) * 0.5f * MP_align_scroll_radius * radiusFactor);
        const int32_t patience = MP_align_scroll_steps >> 1;
        const float equal = MP_def_pic_percentil_for_equal;
        bool done = false;
        for (int32_t py = 0; py < 3 && !done; ++py) {
            float previous = -1.0f;
            int32_t same = 0;
            for (int32_t ky = 0; ky <= 2 * radius && !done; ++ky) {
                if (!inPass(ky, py)) continue;
                if (s.best >= equal) {
                    done = true;
                    break;
                }
                const int32_t dy = Offset(ky);
                for (int32_t px = 0; px < 3 && !done; ++px)
                    for (int32_t kx = 0; kx <= 2 * radius; ++kx) {
                        if (!inPass(kx, px)) continue;
                        if (s.best >= equal) {
                            done = true;
                            break;
                        }
                        s.score(Offset(kx), dy);
                    }
                if (s.best == previous) {
                    if (++same >= patience) break;
                } else {
                    same = 0;
                    previous = s.best;
                }
            }
        }
        if (s.bdx == 0 && s.bdy == 0) {
            result = MP_ALIGN_NO_CHANGE;
        } else {
            MP_MT_AlignShiftRGB48(f.threads, group, w, h, s.bdx, s.bdy, picture, f.rgb);
            result = alignframe::Finish(f, after);
            if (result == MP_ALIGN_APPLIED) {
                *left = -s.bdx;
                *top = -s.bdy;
                *right = w - s.bdx;
                *bottom = h - s.bdy;
            }
        }
    }
    logLine("AlignScroll", before, after, start);
    return result;
}

// --------------------------------------------------------------- rotation

void MP_AlignRotatePoint(float px, float py, float cx, float cy, float angle, float* sx, float* sy)
{
    const float dx = px - cx, dy = py - cy;
    const float rho = std::sqrt(dx * dx + dy * dy);
    const float theta = std::atan2(dy, dx) + angle - float(M_PI) / 2.0f;
    *sx = cx - std::sin(theta) * rho;
    *sy = cy + std::cos(theta) * rho;
}

namespace {

inline bool isCentred(float cx, float cy, int32_t w, int32_t h)
{
    return std::fabs(cx - float(w) * 0.5f) < 0.001f && std::fabs(cy - float(h) * 0.5f) < 0.001f;
}

}  // namespace

float MP_AlignRotateMatch(const uint8_t* a, const uint8_t* b, int32_t w, int32_t h, float angle, float cx,
                          float cy, float threshold)
{
    float p00x, p00y, p10x, p10y, p01x, p01y;
    MP_AlignRotatePoint(0.0f, 0.0f, cx, cy, angle, &p00x, &p00y);
    MP_AlignRotatePoint(float(w), 0.0f, cx, cy, angle, &p10x, &p10y);
    MP_AlignRotatePoint(0.0f, float(h), cx, cy, angle, &p01x, &p01y);
    const int32_t rate = std::max(1, isCentred(cx, cy, w, h) ? MP_align_rotate_centerabtastrate
                                                              : MP_align_rotate_abtastrate);
    const int32_t stepX = std::max(1, w / rate), stepY = std::max(1, h / rate);
    const int32_t cols = (w + stepX - 1) / stepX, rows = (h + stepY - 1) / stepY;
    const int64_t n = int64_t(rows) * cols;
    const int64_t need = threshold > 0.0f ? int64_t(float(n) * threshold) : 0;
    const float fw = float(w), fh = float(h);
    int64_t matches = 0;
    int32_t left = rows;
    for (int32_t y = 0; y < h; y += stepY) {
        const float t = float(y) / fh;
        const float rx = p00x + t * (p01x - p00x), ry = p00y + t * (p01y - p00y);
        const uint8_t* ra = a + size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; x += stepX) {
            const float u = float(x) / fw;
            const int32_t sx = int32_t(rx + u * (p10x - p00x));
            const int32_t sy = int32_t(ry + u * (p10y - p00y));
            if (sx < 0 || sx >= w || sy < 0 || sy >= h) continue;
            matches += ra[x] == b[size_t(sy) * size_t(w) + size_t(sx)];
        }
        --left;
        if (matches + int64_t(cols) * (left + 2) < need) break;
    }
    return float(matches) / float(std::max<int64_t>(1, n));
}

namespace {

// Centre of index (a, b) of the centre grid.
void centreOf(int32_t a, int32_t b, int32_t steps, float span, int32_t w, int32_t h, float* cx, float* cy)
{
    *cy = float(h) / 2.0f + float(Offset(a)) / float(steps + 1) * float(h) * (span * 0.5f);
    *cx = float(w) / 2.0f + float(Offset(b)) / float(steps + 1) * float(w) * (span * 0.5f);
}

}  // namespace

MP_AlignResult MP_AlignRotate(int32_t, int32_t group, uint8_t* work, const void* second, uint16_t* picture,
                              int32_t w, int32_t h, int32_t mode, float, float, float, float* before, float* after,
                              int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                              const uint8_t* reference)
{
    const double start = MP_TimerStart();
    if (!second || !picture || w < 1 || h < 1) return MP_ALIGN_NO_PICTURE;
    Frame f;
    int32_t result = alignframe::Begin(f, group, work, picture, w, h, reference, false, before);
    if (result == 1) {
        const uint8_t* a = reference;
        const uint8_t* b = f.bitmap;
        float cx0 = float(w) / 2.0f, cy0 = float(h) / 2.0f;
        const float best0 = MP_AlignRotateMatch(a, b, w, h, 0.0f, cx0, cy0, 0.0f);
        float best = best0, bestAngle = 0.0f, bestCx = cx0, bestCy = cy0;
        const int32_t steps = std::max(1, MP_align_rotate_anglesteps);
        const int32_t s = std::max(1, int32_t(powf(float(steps), 1.0f / 3.0f) + 0.5f));
        const float unit = MP_align_rotate_maxangle / 180.0f * float(M_PI);
        auto angleOf = [&](int32_t k, float sigma) {
            return sigma * powf(float(k) / float(steps), 2.0f) * unit;
        };
        const int32_t cs = MP_align_rotate_centersteps;
        for (int32_t ca = 0; ca <= 2 * cs; ++ca)
            for (int32_t cb = 0; cb <= 2 * cs; ++cb) {
                float cx, cy;
                centreOf(ca, cb, cs, MP_align_rotate_centerspan, w, h, &cx, &cy);
                for (float sigma : {-1.0f, 1.0f}) {
                    float pb = best0, previous = best0;
                    int32_t kb = 0, declines = 0;
                    for (int32_t k = s; k <= steps; k += s) {
                        const float angle = angleOf(k, sigma);
                        const float r = MP_AlignRotateMatch(a, b, w, h, angle, cx, cy, best);
                        if (r > best) {
                            best = r;
                            bestAngle = angle;
                            bestCx = cx;
                            bestCy = cy;
                        }
                        if (r > pb) {
                            pb = r;
                            kb = k;
                        }
                        if (previous > r)
                            ++declines;
                        else
                            declines = 0;
                        previous = r;
                        if (declines >= 3 && best0 * 0.95f > r) break;
                    }
                    for (int32_t k = std::max(1, kb - s + 1); k <= std::min(kb + s - 1, steps); ++k) {
                        if (k % s == 0) continue;
                        const float angle = angleOf(k, sigma);
                        const float r = MP_AlignRotateMatch(a, b, w, h, angle, cx, cy, best);
                        if (r > best) {
                            best = r;
                            bestAngle = angle;
                            bestCx = cx;
                            bestCy = cy;
                        }
                    }
                }
            }
        if (std::fabs(bestAngle) * 180.0f / float(M_PI) <= 0.0001f) {
            result = MP_ALIGN_NO_CHANGE;
        } else {
            float c[8];
            MP_AlignRotatePoint(0.0f, 0.0f, bestCx, bestCy, bestAngle, &c[0], &c[1]);
            MP_AlignRotatePoint(float(w), 0.0f, bestCx, bestCy, bestAngle, &c[2], &c[3]);
            MP_AlignRotatePoint(0.0f, float(h), bestCx, bestCy, bestAngle, &c[4], &c[5]);
            MP_AlignRotatePoint(float(w), float(h), bestCx, bestCy, bestAngle, &c[6], &c[7]);
            MP_MT_AlignCopyRGB48(f.threads, group, w, h, picture, f.rgb);
            MP_MT_AlignWarpQuadRGB48(f.threads, group, mode, w, h, c, f.rgb, picture);
            result = alignframe::Finish(f, after);
            if (result == MP_ALIGN_APPLIED) {
                *left = std::max(0, int32_t(std::max(c[0], c[4])));
                *top = std::max(0, int32_t(std::max(c[1], c[3])));
                *right = std::min(w, int32_t(std::min(c[2], c[6])));
                *bottom = std::min(h, int32_t(std::min(c[5], c[7])));
            }
        }
    }
    logLine("AlignRotate", before, after, start);
    return result;
}

// ------------------------------------------------------------------- zoom

namespace {

struct Window {
    float left, top, right, bottom;
};

Window windowOf(float scale, float cx, float cy, int32_t w, int32_t h)
{
    return Window{(0.0f - cx) * scale + cx, (0.0f - cy) * scale + cy, (float(w) - cx) * scale + cx,
                  (float(h) - cy) * scale + cy};
}

}  // namespace

float MP_AlignZoomMatch(int32_t* columnTable, const uint8_t* a, const uint8_t* b, int32_t w, int32_t h,
                        float scale, float cx, float cy, float threshold)
{
    const Window win = windowOf(scale, cx, cy, w, h);
    const int32_t rate =
        std::max(1, isCentred(cx, cy, w, h) ? MP_align_zoom_centerabtastrate : MP_align_zoom_abtastrate);
    const int32_t stepX = std::max(1, w / rate), stepY = std::max(1, h / rate);
    const float fw = float(w), fh = float(h);
    const float sw = win.right - win.left, sh = win.bottom - win.top;
    if (columnTable && w < MP_ALIGN_ZOOM_TABLE && h < MP_ALIGN_ZOOM_TABLE) {
        // Column table: pairs of (sampled column, source column).
        int32_t cols = 0;
        for (int32_t x = 0; x < w; x += stepX) {
            const int32_t sx = int32_t(win.left + float(x) * sw / fw);
            if (sx < 0) {
                if (cols == 0) continue;
                break;
            }
            if (sx >= w) break;
            columnTable[2 * cols] = x;
            columnTable[2 * cols + 1] = sx;
            ++cols;
        }
        int32_t validRows = 0;
        for (int32_t y = 0; y < h; y += stepY) {
            const int32_t sy = int32_t(win.top + float(y) * sh / fh);
            if (sy >= 0 && sy < h) ++validRows;
        }
        const int64_t n = int64_t(validRows) * cols;
        if (n == 0) return 0.0f;
        const int64_t allowed = threshold > 0.0f ? int64_t((1.0f - threshold) * float(n)) : n;
        int64_t matches = 0, misses = 0;
        for (int32_t y = 0; y < h; y += stepY) {
            const int32_t sy = int32_t(win.top + float(y) * sh / fh);
            if (sy < 0 || sy >= h) continue;
            const uint8_t* ra = a + size_t(y) * size_t(w);
            const uint8_t* rb = b + size_t(sy) * size_t(w);
            int32_t rowMatches = 0;
            for (int32_t c = 0; c < cols; ++c) rowMatches += ra[columnTable[2 * c]] == rb[columnTable[2 * c + 1]];
            matches += rowMatches;
            misses += cols - rowMatches;
            if (misses > allowed) break;
        }
        return float(matches) / float(n);
    }
    int64_t matches = 0, compared = 0;
    for (int32_t y = 0; y < h; y += stepY) {
        const int32_t sy = int32_t(win.top + float(y) * sh / fh);
        if (sy < 0 || sy >= h) continue;
        for (int32_t x = 0; x < w; x += stepX) {
            const int32_t sx = int32_t(win.left + float(x) * sw / fw);
            if (sx < 0 || sx >= w) continue;
            matches += a[size_t(y) * size_t(w) + size_t(x)] == b[size_t(sy) * size_t(w) + size_t(sx)];
            ++compared;
        }
    }
    return compared ? float(matches) / float(compared) : 0.0f;
}

MP_AlignResult MP_AlignZoom(int32_t, int32_t group, uint8_t* work, const void* second, uint16_t* picture,
                            int32_t w, int32_t h, int32_t mode, float, float, float, float* before, float* after,
                            int32_t* left, int32_t* top, int32_t* right, int32_t* bottom,
                            const uint8_t* reference)
{
    const double start = MP_TimerStart();
    if (!second || !picture || w < 1 || h < 1) return MP_ALIGN_NO_PICTURE;
    Frame f;
    int32_t result = alignframe::Begin(f, group, work, picture, w, h, reference, false, before);
    std::vector<int32_t> table;
    if (result == 1) {
        try {
            table.resize(2 * size_t(MP_ALIGN_ZOOM_TABLE));
        } catch (const std::bad_alloc&) {
            result = MP_ALIGN_NO_REFERENCE;
        }
    }
    if (result == 1) {
        const uint8_t* a = reference;
        const uint8_t* b = f.bitmap;
        int32_t* t = table.data();
        const float cx0 = float(w) / 2.0f, cy0 = float(h) / 2.0f;
        float best = MP_AlignZoomMatch(t, a, b, w, h, 1.0f, cx0, cy0, 0.0f);
        float bestScale = 1.0f, bestCx = cx0, bestCy = cy0;
        const int32_t steps = std::max(1, MP_align_zoom_steps);
        const float percent = MP_align_zoom_percent;
        const int32_t cs = MP_align_zoom_centersteps;
        for (int32_t ca = 0; ca <= 2 * cs; ++ca)
            for (int32_t cb = 0; cb <= 2 * cs; ++cb) {
                float cx, cy;
                centreOf(ca, cb, cs, MP_align_zoom_centerspan, w, h, &cx, &cy);
                for (int32_t k = 0; k <= 2 * steps; ++k) {
                    const int32_t d = Offset(k);
                    if (d == 0) continue;
                    const float scale = 1.0f - float(d) * percent / float(steps);
                    const float r = MP_AlignZoomMatch(t, a, b, w, h, scale, cx, cy, best);
                    if (r > best) {
                        best = r;
                        bestScale = scale;
                        bestCx = cx;
                        bestCy = cy;
                    }
                }
            }
        const float s0 = bestScale;
        for (int32_t k = 0; k <= 2 * steps - 2; ++k) {
            const int32_t d = Offset(k);
            if (d == 0) continue;
            const float scale = s0 - float(d) * percent / float(steps) / float(steps);
            const float r = MP_AlignZoomMatch(t, a, b, w, h, scale, bestCx, bestCy, best);
            if (r > best) {
                best = r;
                bestScale = scale;
            }
        }
        if (std::fabs(bestScale - 1.0f) <= 0.0001f) {
            result = MP_ALIGN_NO_CHANGE;
        } else {
            const Window win = windowOf(bestScale, bestCx, bestCy, w, h);
            if (bestScale > 1.0f) MP_MT_AlignCopyRGB48(f.threads, group, w, h, picture, f.rgb);
            MP_MT_AlignZoomRGB48(f.threads, group, mode, w, h, win.left, win.top, win.right, win.bottom, picture,
                                 f.rgb);
            result = alignframe::Finish(f, after);
            if (result == MP_ALIGN_APPLIED && bestScale > 1.0f) {
                *left = int32_t(-win.left);
                *top = int32_t(-win.top);
                *right = w - int32_t(win.right - float(w));
                *bottom = h - int32_t(win.bottom - float(h));
            }
        }
    }
    logLine("AlignZoom  ", before, after, start);
    return result;
}
