#include "engine/imaging/mp_toolviews.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>

#include "engine/imaging/mp_preview.h"
#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_samplers.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

constexpr float kPi = 3.14159265358979f;

struct Vec3 {
    float x, y, z;
};

struct PanoramaJob {
    Vec3 e1, e2, e3;
    float zoom = 1.0f;
    int32_t ow = 0, oh = 0, orow = 0, pw = 0, ph = 0, block = 16;
    const uint16_t* panorama = nullptr;
    uint32_t* output = nullptr;
};

// Panorama position of output pixel (col, row).
void panoramaPos(const PanoramaJob& j, float col, float row, float& lx, float& ly)
{
    const float u = (-1.0f + 2.0f * col / float(j.ow)) / j.zoom;
    const float v = (-0.5f + row / float(j.oh)) / j.zoom;
    const Vec3 d = {u * j.e1.x + v * j.e2.x + 0.7f * j.e3.x, u * j.e1.y + v * j.e2.y + 0.7f * j.e3.y,
                    u * j.e1.z + v * j.e2.z + 0.7f * j.e3.z};
    const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Longitude measured from the forward axis: looking straight ahead meets
    // the panorama's centre column, and the left of the view its left.
    lx = (0.5f + std::atan2(d.x, d.z) / (2.0f * kPi)) * float(j.pw);
    ly = (0.5f - std::asin(std::clamp(d.y / len, -1.0f, 1.0f)) / kPi) * float(j.ph);
}

inline uint32_t packHigh(const uint16_t* px)
{
    return 0xFF000000u | (uint32_t(px[0] >> 8) << 16) | (uint32_t(px[1] >> 8) << 8) | uint32_t(px[2] >> 8);
}

void panoramaRows(TaskFuncParams t)
{
    const PanoramaJob& j = *MP_GetPtr<PanoramaJob>(t, 6);
    const int32_t B = j.block;
    const float fB = float(B);
    for (int32_t by = MP_FirstRow(t); by < MP_EndRow(t); by += B) {
        const int32_t bh = std::min(B, MP_EndRow(t) - by);
        for (int32_t bx = 0; bx < j.ow; bx += B) {
            const int32_t bw = std::min(B, j.ow - bx);
            float lx[4], ly[4];  // TL, TR, BL, BR
            panoramaPos(j, float(bx), float(by), lx[0], ly[0]);
            panoramaPos(j, float(bx + B), float(by), lx[1], ly[1]);
            panoramaPos(j, float(bx), float(by + B), lx[2], ly[2]);
            panoramaPos(j, float(bx + B), float(by + B), lx[3], ly[3]);
            const float lxMin = std::min({lx[0], lx[1], lx[2], lx[3]}), lxMax = std::max({lx[0], lx[1], lx[2], lx[3]});
            bool fast = lxMax - lxMin < float(j.pw) * 0.5f;
            for (float v : ly) fast = fast && v > 0.05f * float(j.ph) && v < 0.95f * float(j.ph);
            for (int32_t i = 0; i < bh; ++i) {
                uint32_t* out = j.output + int64_t(by + i) * j.orow + bx;
                if (fast) {
                    float x = lx[0] + (lx[2] - lx[0]) * float(i) / fB;
                    float y = ly[0] + (ly[2] - ly[0]) * float(i) / fB;
                    const float dx = (lx[1] - lx[0]) / fB, dy = (ly[1] - ly[0]) / fB;
                    for (int32_t k = 0; k < bw; ++k, x += dx, y += dy) {
                        // Interpolated positions may touch the seam or the
                        // last row: wrap the column, clamp the row.
                        int32_t c = int32_t(x) % j.pw;
                        if (c < 0) c += j.pw;
                        const int32_t r = std::clamp(int32_t(y), 0, j.ph - 1);
                        out[k] = packHigh(j.panorama + (int64_t(r) * j.pw + c) * 3);
                    }
                } else {
                    for (int32_t k = 0; k < bw; ++k) {
                        float x, y, s[3];
                        panoramaPos(j, float(bx + k), float(by + i), x, y);
                        MP_fetchPixel16Wrapped(s, x, y, j.pw, j.ph, j.panorama);
                        const uint32_t r = uint32_t(int32_t(s[0] * 65535.0f)) >> 8;
                        const uint32_t g = uint32_t(int32_t(s[1] * 65535.0f)) >> 8;
                        const uint32_t b = uint32_t(int32_t(s[2] * 65535.0f)) >> 8;
                        out[k] = 0xFF000000u | (r << 16) | (g << 8) | b;
                    }
                }
            }
        }
    }
}

struct CropJob {
    int32_t W = 0, x0 = 0, y0 = 0, fw = 0, fh = 0, pw = 0, ph = 0;
    int32_t cl = 0, ct = 0, cr = 0, cb = 0;
    const uint16_t* picture = nullptr;
    uint32_t* output = nullptr;
};

void cropRows(TaskFuncParams t)
{
    const CropJob& j = *MP_GetPtr<CropJob>(t, 6);
    for (int32_t r = MP_FirstRow(t); r < MP_EndRow(t); ++r) {
        const int32_t sy = std::min(int32_t(float(r - j.y0) / float(j.fh) * float(j.ph)), j.ph - 1);
        uint32_t* out = j.output + int64_t(r) * j.W;
        for (int32_t x = j.x0; x < j.x0 + j.fw; ++x) {
            const int32_t sx = std::min(int32_t(float(x - j.x0) / float(j.fw) * float(j.pw)), j.pw - 1);
            const uint16_t* px = j.picture + (int64_t(sy) * j.pw + sx) * 3;
            uint32_t R = px[0] >> 8, G = px[1] >> 8, B = px[2] >> 8;
            if (!(j.cl < x && x < j.cr && j.ct < r && r < j.cb)) R = G = B = (((R + 2 * G + B) >> 2) + 32) >> 1;
            out[x] = 0xFF000000u | (R << 16) | (G << 8) | B;
        }
    }
}

inline int32_t roundHalfAway(float v) { return v >= 0.0f ? int32_t(v + 0.5f) : int32_t(v - 0.5f); }

void runBands(MP_TaskFunc fn, TaskFuncParams t, int32_t first, int32_t end)
{
    mp_imaging::RunBands(fn, t, first, end, std::max(1, MP_UI_GetThreadCount()));
}

// The integer fit rectangle of a picture in a W x H widget, in pixels.
struct FitRect {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int32_t width() const { return x1 - x0; }
    int32_t height() const { return y1 - y0; }
};

FitRect fitRectPixels(int32_t W, int32_t H, int32_t pictureWidth, int32_t pictureHeight)
{
    float rx0, ry0, rx1, ry1;
    MP_CalcCenteredFitRect(W, H, pictureWidth, pictureHeight, &rx0, &ry0, &rx1, &ry1);
    // The relative values are exact quotients of integers: round back.
    FitRect f;
    f.x0 = int32_t(std::lround(rx0 * float(W)));
    f.y0 = int32_t(std::lround(ry0 * float(H)));
    f.x1 = int32_t(std::lround(rx1 * float(W)));
    f.y1 = int32_t(std::lround(ry1 * float(H)));
    return f;
}

// Paints everything of the W x H output outside the fit rectangle.
void paintMargins(uint32_t* output, int32_t W, int32_t H, const FitRect& f)
{
    const uint32_t bg = 0xFF000000u | (MP_UI_GetBackgroundColor() & 0xFFFFFFu);
    for (int32_t y = 0; y < H; ++y) {
        uint32_t* row = output + int64_t(y) * W;
        if (y < f.y0 || y >= f.y1) {
            std::fill_n(row, W, bg);
        } else {
            std::fill_n(row, f.x0, bg);
            std::fill(row + f.x1, row + W, bg);
        }
    }
}

struct GeometryJob {
    int32_t W = 0;
    FitRect fit;
    int32_t pw = 0, ph = 0;
    int32_t a = 0;
    int32_t mode = 0;  // 0 no list, 1 list without sets, 2 mask shown
    const uint16_t* picture = nullptr;
    uint32_t* output = nullptr;
    const Params* params = nullptr;
};

void geometryRows(TaskFuncParams t)
{
    const GeometryJob& j = *MP_GetPtr<GeometryJob>(t, 6);
    const int32_t fw = j.fit.width(), fh = j.fit.height();
    for (int32_t r = MP_FirstRow(t); r < MP_EndRow(t); ++r) {
        uint32_t* out = j.output + int64_t(r) * j.W;
        const float sy = float(r - j.fit.y0) * float(j.ph) / float(fh + 1);
        for (int32_t x = j.fit.x0; x < j.fit.x1; ++x) {
            const float sx = float(x - j.fit.x0) * float(j.pw) / float(fw + 1);
            uint32_t c[3];
            MP_getPixelBilinear32(sx, sy, j.pw, j.ph, j.picture, &c[0], &c[1], &c[2]);
            if (j.mode == 0) {
                for (uint32_t& v : c) v >>= 8;
            } else {
                uint32_t m = 0;
                if (j.mode == 2)
                    m = uint32_t(int32_t(MP_calcGeometryMethodOpacity(x - j.fit.x0, r - j.fit.y0, fw, fh, 0, j.params) *
                                         65535.0f));
                for (uint32_t& v : c) v = (uint32_t(256 - j.a) * v + uint32_t(j.a) * m) >> 17;
            }
            out[x] = 0xFF000000u | (c[0] << 16) | (c[1] << 8) | c[2];
        }
    }
}

struct SlotJob {
    int32_t W = 0;
    FitRect fit;
    const MP_TextureSlot* slot = nullptr;
    uint32_t* output = nullptr;
};

void slotRows(TaskFuncParams t)
{
    const SlotJob& j = *MP_GetPtr<SlotJob>(t, 6);
    const MP_TextureSlot& s = *j.slot;
    const int32_t fw = j.fit.width(), fh = j.fit.height();
    const bool bytes = s.bytesPerPixel == 3;
    const auto* data8 = static_cast<const uint8_t*>(s.data);
    const auto* data16 = static_cast<const uint16_t*>(s.data);
    for (int32_t r = MP_FirstRow(t); r < MP_EndRow(t); ++r) {
        uint32_t* out = j.output + int64_t(r) * j.W;
        const float sy = float(r - j.fit.y0) * float(s.height) / float(fh + 1);
        for (int32_t x = j.fit.x0; x < j.fit.x1; ++x) {
            const float sx = float(x - j.fit.x0) * float(s.width) / float(fw + 1);
            uint32_t R = 0, G = 0, B = 0;
            if (s.kind == 0)
                G = uint32_t(bytes ? MP_getPixelBilinear8G(sx, sy, s.width, s.height, data8)
                                   : MP_getPixelBilinear16G(sx, sy, s.width, s.height, data16));
            else if (bytes)
                MP_fetchPixel8Clamped(sx, sy, s.width, s.height, data8, &R, &G, &B);
            else
                MP_fetchPixel16Clamped(sx, sy, s.width, s.height, data16, &R, &G, &B);
            switch (s.kind) {
            case 0: R = G = B = G >> 8; break;
            case 1:
                if (R >= 65280 && G == 0 && B >= 65280) {
                    // The transparency colour shows as a checkerboard.
                    R = G = B = ((x & 8) == (r & 8)) ? 47u : 79u;
                } else {
                    R >>= 8;
                    G >>= 8;
                    B >>= 8;
                }
                break;
            case 2:
                R = (R + 32767) >> 9;
                G = (G + 32767) >> 9;
                B = (B + 32767) >> 9;
                break;
            case 3: R = G = B = (R + G) >> 9; break;
            default: continue;
            }
            out[x] = 0xFF000000u | (R << 16) | (G << 8) | B;
        }
    }
}

}  // namespace

void MP_MT_RenderPanoramaView(float yaw, float pitch, float zoom, int32_t outputWidth, int32_t outputHeight,
                              int32_t outputRowLength, int32_t panoramaWidth, int32_t panoramaHeight,
                              const uint16_t* panorama, uint32_t* output)
{
    if (!panorama || !output || outputWidth < 1 || outputHeight < 1 || panoramaWidth < 1 || panoramaHeight < 1 ||
        zoom == 0.0f)
        return;
    PanoramaJob job;
    const float sy = std::sin(yaw), cy = std::cos(yaw), sp = std::sin(pitch), cp = std::cos(pitch);
    job.e1 = {cy, 0.0f, sy};
    job.e2 = {sy * sp, -cp, -cy * sp};
    job.e3 = {-sy * cp, -sp, cy * cp};
    job.zoom = zoom;
    job.ow = outputWidth;
    job.oh = outputHeight;
    job.orow = outputRowLength;
    job.pw = panoramaWidth;
    job.ph = panoramaHeight;
    job.block = outputWidth < 1600 ? 16 : 32;
    job.panorama = panorama;
    job.output = output;
    const int32_t n = std::max(1, MP_UI_GetThreadCount());
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    int32_t start = 0;
    for (int32_t k = 1; k <= n; ++k) {
        const int32_t end = std::min(int32_t(float(k) * float(outputHeight) / float(n)), outputHeight) & ~31;
        if (end <= start) continue;
        MP_SetRows(t, start, end);
        MP_AddTask(panoramaRows, &t);
        start = end;
    }
    MP_WaitAll();
}

int32_t MP_MT_RenderCropPreview(int32_t W, int32_t H, uint32_t* output, int32_t pictureWidth, int32_t pictureHeight,
                                const uint16_t* picture, float cropLeft, float cropTop, float cropRight,
                                float cropBottom, float* x0, float* y0, float* x1, float* y1)
{
    auto report = [&](float a, float b, float c, float d) {
        if (x0) *x0 = a;
        if (y0) *y0 = b;
        if (x1) *x1 = c;
        if (y1) *y1 = d;
    };
    if (!output || !picture || W < 1 || H < 1 || pictureWidth < 1 || pictureHeight < 1) {
        report(-1.0f, -1.0f, -1.0f, -1.0f);
        return 0;
    }
    float rx0, ry0, rx1, ry1;
    MP_CalcCenteredFitRect(W, H, pictureWidth, pictureHeight, &rx0, &ry0, &rx1, &ry1);
    CropJob job;
    job.W = W;
    job.x0 = int32_t(std::lround(rx0 * float(W)));
    job.y0 = int32_t(std::lround(ry0 * float(H)));
    const int32_t fx1 = int32_t(std::lround(rx1 * float(W))), fy1 = int32_t(std::lround(ry1 * float(H)));
    job.fw = fx1 - job.x0;
    job.fh = fy1 - job.y0;
    job.pw = pictureWidth;
    job.ph = pictureHeight;
    job.picture = picture;
    job.output = output;
    job.cl = roundHalfAway(float(job.fw - 1) * cropLeft) + job.x0 - (cropLeft >= 0.5f ? 1 : 0);
    job.ct = roundHalfAway(float(job.fh - 1) * cropTop) + job.y0 - (cropTop >= 0.5f ? 1 : 0);
    job.cr = roundHalfAway(float(job.fw - 1) * cropRight) + job.x0 + (cropRight <= 0.5f ? 1 : 0);
    job.cb = roundHalfAway(float(job.fh - 1) * cropBottom) + job.y0 + (cropBottom <= 0.5f ? 1 : 0);
    if (!x0 || !y0 || !x1) {
        const uint32_t bg = 0xFF000000u | (MP_UI_GetBackgroundColor() & 0xFFFFFFu);
        std::fill_n(output, int64_t(W) * H, bg);
        if (job.fw > 0 && job.fh > 0) {
            TaskFuncParams t{};
            MP_SetPtr(t, 6, &job);
            runBands(cropRows, t, job.y0, fy1);
        }
    }
    report(rx0, ry0, rx1, ry1);
    return 1;
}

int32_t MP_MT_RenderGeometryPreview(int32_t W, int32_t H, uint32_t* output, int32_t pictureWidth,
                                    int32_t pictureHeight, const uint16_t* picture, const float* geometry,
                                    int32_t count, float opacity)
{
    // A running calculation may be using the geometry tables.
    if (MP_UI_GetCalculationActive() || !output || !picture) return 0;
    if (W < 1 || H < 1 || pictureWidth < 1 || pictureHeight < 1) return 0;
    GeometryJob job;
    job.W = W;
    job.fit = fitRectPixels(W, H, pictureWidth, pictureHeight);
    paintMargins(output, W, H, job.fit);
    const int32_t fw = job.fit.width(), fh = job.fit.height();
    if (fw < 1 || fh < 1) return 1;

    // A private Params record for this call only.
    std::unique_ptr<Params> params(new (std::nothrow) Params{});
    if (!params) return 0;
    const bool list = geometry != nullptr;
    if (list && count > 0) {
        const int32_t n = std::min(count, MP_MAX_PARAMETERSETS);
        std::memcpy(params->p[0], geometry, size_t(n) * sizeof(float));
    }
    if (MP_MT_CalcGeometrySets(fw, fh, 0, params.get()) != MP_SUCCESS) params->geometry_needed = 0;

    job.pw = pictureWidth;
    job.ph = pictureHeight;
    job.a = int32_t(std::clamp(opacity, 0.0f, 1.0f) * 256.0f);
    job.mode = !list ? 0 : (params->geometry_needed ? 2 : 1);
    job.picture = picture;
    job.output = output;
    job.params = params.get();
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params.get());
    MP_SetPtr(t, 6, &job);
    runBands(geometryRows, t, job.fit.y0, job.fit.y1);
    return 1;
}

int32_t MP_MT_RenderTextureSlotImage(int32_t W, int32_t H, uint32_t* output, int32_t slotNumber)
{
    const MP_TextureSlot* slot = MP_GetTextureSlot(slotNumber);
    if (!output || !slot || !slot->data || slot->width < 1 || slot->height < 1 || W < 1 || H < 1) return 0;
    SlotJob job;
    job.W = W;
    job.fit = fitRectPixels(W, H, slot->width, slot->height);
    job.slot = slot;
    job.output = output;
    paintMargins(output, W, H, job.fit);
    if (job.fit.width() < 1 || job.fit.height() < 1) return 1;
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    runBands(slotRows, t, job.fit.y0, job.fit.y1);
    return 1;
}
