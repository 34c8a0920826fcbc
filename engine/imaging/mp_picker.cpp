#include "engine/imaging/mp_picker.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_params.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr uint16_t kBackground = 11776;
constexpr uint16_t kLightGrid = 49151;
constexpr uint16_t kMarkerBorder = 16383;
constexpr uint16_t kGuide = 52000;
constexpr uint16_t kWhite = 65535;

inline void setPixel(uint16_t* image, int32_t width, int32_t height, int32_t x, int32_t y, uint16_t r, uint16_t g,
                     uint16_t b)
{
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint16_t* p = image + (int64_t(y) * width + x) * 3;
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// Float to int for pixel positions far outside any image: the cast must not
// overflow (a point that far out is clipped anyway).
inline int32_t truncPos(float v)
{
    return int32_t(std::clamp(v, -1.0e8f, 1.0e8f));
}

// Calls plot(x, y) for each point of the line.
template <class Plot>
void walkLine(float x0, float y0, float x1, float y1, Plot plot)
{
    const float dx = x1 - x0, dy = y1 - y0;
    float L = std::sqrt(dx * dx + dy * dy);
    if (L == 0.0f) L = 1.0f;
    const int32_t n = truncPos(L);
    for (int32_t i = 0; i < n; ++i) {
        plot(truncPos(x0 + (float(i) + 0.5f) * dx / L), truncPos(y0 + (float(i) + 0.5f) * dy / L));
    }
}

void drawMarker(int32_t cx, int32_t cy, int32_t width, int32_t height, int32_t rowLength, int32_t radius,
                uint16_t* image, int32_t alpha, bool blend)
{
    if (!image || width < 1 || height < 1) return;
    cx = std::max(1, std::min(cx, width - 2));
    cy = std::max(1, std::min(cy, height - 2));
    for (int32_t dy = -radius; dy <= radius; ++dy)
        for (int32_t dx = -radius; dx <= radius; ++dx) {
            const bool edgeX = dx == -radius || dx == radius, edgeY = dy == -radius || dy == radius;
            if (edgeX && edgeY) continue;
            const int32_t x = cx + dx, y = cy + dy;
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            const uint32_t v = (edgeX || edgeY) ? kMarkerBorder : kWhite;
            uint16_t* p = image + (int64_t(y) * rowLength + x) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = blend ? uint16_t((uint32_t(p[c]) * uint32_t(256 - alpha) + v * uint32_t(alpha)) >> 8)
                             : uint16_t(v);
        }
}

void scaleInto(const uint16_t* source, int32_t sw, int32_t sh, uint16_t* work, int32_t width, int32_t height)
{
    MP_ResizeRGB48Simple(float(width), float(height), float(width), float(sw), float(sh), 0.0f, 0.0f, float(sw),
                         float(sh), source, work);
}

void crossAndMarker(uint16_t* work, int32_t width, int32_t height, float cx, float cy)
{
    MP_DrawLineRGB48(work, width, height, cx, cy - 8.0f, cx, cy + 8.0f, kWhite, kWhite, kWhite);
    MP_DrawLineRGB48(work, width, height, cx - 8.0f, cy, cx + 8.0f, cy, kWhite, kWhite, kWhite);
    MP_DrawMarkerRGB48(truncPos(cx), truncPos(cy), width, height, width, MP_UI_GetMarkerRadius(), work);
}

void drawSpokes(uint16_t* work, int32_t width, int32_t height, float cx, float cy, int32_t count, float step,
                uint16_t r, uint16_t g, uint16_t b)
{
    for (int32_t i = 0; i < count; ++i) {
        const float ang = float(i) * step;
        const float ox = cx + float(int32_t(9.0f * std::sin(ang)));
        const float oy = cy + float(int32_t(9.0f * std::cos(ang)));
        MP_DrawLineRGB48(work, width, height, ox, oy, cx, cy, r, g, b);
    }
}

void drawCurveMode(uint16_t* work, int32_t width, int32_t height, const float* p, int32_t channelMode,
                   int32_t diagonal)
{
    // A private table: the renderer runs on the interface thread.
    float table[256];
    for (int32_t i = 0; i < 256; ++i)
        table[i] = MP_cubicSpline(float(i) / 255.0f, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9],
                                  p[11], 1);
    float lr, lg, lb;
    MP_GetLuminanceWeights(&lr, &lg, &lb);
    const uint32_t wr = uint32_t(int32_t(lr * 16384.0f)), wg = uint32_t(int32_t(lg * 16384.0f)),
                   wb = uint32_t(int32_t(lb * 16384.0f));
    for (int64_t i = 0, n = int64_t(width) * height; i < n; ++i) {
        uint16_t* px = work + i * 3;
        const uint32_t L = (px[0] * wr + px[1] * wg + px[2] * wb) >> 14;
        const float v = (table[std::min(L >> 8, 255u)] * 0.9f + float(L) / 65535.0f * 0.1f) * 32767.0f;
        px[0] = px[1] = px[2] = uint16_t(int32_t(v));
    }

    // Ramp of the channel's colour along the bottom.
    uint32_t c[3] = {255, 255, 255};
    switch (channelMode) {
    case 1:
    case 5: c[0] = 255, c[1] = 96, c[2] = 64; break;
    case 2:
    case 6: c[0] = 96, c[1] = 255, c[2] = 96; break;
    case 3:
    case 7: c[0] = 96, c[1] = 96, c[2] = 255; break;
    default: break;
    }
    const bool quadratic = channelMode > 3;
    const int32_t top = std::max(0, height - 12);
    for (int32_t x = 0; x < width; ++x) {
        const float f = float(x) / float(width);
        const uint32_t q = uint32_t(int32_t((quadratic ? f * f : f) * 65535.0f));
        const uint16_t separator = uint16_t((77823u - q) >> 1);
        bool tick = false;
        if (!quadratic)
            for (int32_t k = 1; k <= 10; ++k) tick = tick || x == int32_t(int64_t(k) * width / 11);
        for (int32_t y = top; y < height; ++y) {
            uint16_t* px = work + (int64_t(y) * width + x) * 3;
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = (y == top || tick) ? separator : uint16_t((q * c[ch]) >> 8);
        }
    }

    if (diagonal)
        MP_DrawLineBlendRGB48(work, width, height, 0.0f, float(height), float(width), 0.0f, kWhite, kWhite, kWhite,
                              0.4f);
    MP_RenderSplineCurveRGB48(work, width, height, width, p, channelMode);
}

}  // namespace

int32_t MP_DrawLineRGB48(uint16_t* image, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                         uint16_t r, uint16_t g, uint16_t b)
{
    if (!image) return MP_ZEROPOINTER;
    walkLine(x0, y0, x1, y1, [&](int32_t x, int32_t y) { setPixel(image, width, height, x, y, r, g, b); });
    return MP_SUCCESS;
}

int32_t MP_DrawLineBlendRGB48(uint16_t* image, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                              uint16_t r, uint16_t g, uint16_t b, float opacity)
{
    if (!image) return MP_ZEROPOINTER;
    const float col[3] = {float(r), float(g), float(b)};
    walkLine(x0, y0, x1, y1, [&](int32_t x, int32_t y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint16_t* p = image + (int64_t(y) * width + x) * 3;
        for (int c = 0; c < 3; ++c) p[c] = uint16_t(int32_t(float(p[c]) * (1.0f - opacity) + col[c] * opacity));
    });
    return MP_SUCCESS;
}

int32_t MP_DrawThickLineRGB48(uint16_t* image, int32_t width, int32_t height, float x0, float y0, float x1, float y1,
                              uint16_t r, uint16_t g, uint16_t b)
{
    if (!image) return MP_ZEROPOINTER;
    walkLine(x0, y0, x1, y1, [&](int32_t x, int32_t y) {
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) setPixel(image, width, height, x + dx, y + dy, r, g, b);
    });
    return MP_SUCCESS;
}

void MP_DrawMarkerRGB48(int32_t centerX, int32_t centerY, int32_t width, int32_t height, int32_t rowLength,
                        int32_t radius, uint16_t* image)
{
    drawMarker(centerX, centerY, width, height, rowLength, radius, image, 256, false);
}

void MP_DrawMarkerBlendRGB48(int32_t centerX, int32_t centerY, int32_t width, int32_t height, int32_t rowLength,
                             int32_t radius, uint16_t* image, float opacity)
{
    drawMarker(centerX, centerY, width, height, rowLength, radius, image, int32_t(opacity * 256.0f), true);
}

void MP_DrawGridRGB48(uint16_t* image, int32_t width, int32_t height, int32_t rowLength, int32_t divisions)
{
    if (!image || width < 1 || height < 1 || divisions < 1) return;
    auto change = [&](int32_t x, int32_t y, bool outer) {
        uint16_t* p = image + (int64_t(y) * rowLength + x) * 3;
        for (int c = 0; c < 3; ++c) p[c] = outer ? kLightGrid : uint16_t(int32_t(float(p[c]) * 0.5f + 24575.625f));
    };
    for (int32_t k = 0; k <= divisions; ++k) {
        const int32_t y = int32_t(float(height - 1) - float(k) * float(height - 1) / float(divisions));
        if (y >= 0 && y < height)
            for (int32_t x = 0; x < width; x += 2) change(x, y, y == 0 || y == height - 1);
        const int32_t x = int32_t(float(k) * float(width - 1) / float(divisions));
        if (x >= 0 && x < width)
            for (int32_t yy = 0; yy < height; yy += 2) change(x, yy, x == 0 || x == width - 1);
    }
}

int32_t MP_RenderSplineCurveRGB48(uint16_t* image, int32_t width, int32_t height, int32_t rowLength,
                                  const float* points, int32_t channelMode)
{
    if (!image || !points) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    const float* p = points;
    MP_DrawGridRGB48(image, width, height, rowLength, 5);
    const int32_t steps = 3 * width;
    for (int32_t i = 0; i < steps; ++i) {
        const float t = float(i) / float(steps);
        const int32_t col = std::clamp(i / 3, 0, width - 1);
        const float y = MP_cubicSpline(t, p[0], p[2], p[4], p[6], p[8], p[10], p[1], p[3], p[5], p[7], p[9], p[11], 0);
        uint32_t c[3];
        if (y < 0.0f) {
            c[0] = 16000, c[1] = 16000, c[2] = 52000;
        } else if (y > 1.0f) {
            c[0] = 52000, c[1] = 22000, c[2] = 16000;
        } else {
            c[0] = c[1] = c[2] = kGuide;
        }
        switch (channelMode) {
        case 1:
        case 5: c[1] >>= 1, c[2] >>= 1; break;
        case 2:
        case 6: c[0] >>= 1, c[2] >>= 1; break;
        case 3:
        case 7: c[0] >>= 1, c[1] >>= 1; break;
        default: break;
        }
        const int32_t r = std::clamp(height - truncPos(float(height) * y), 0, height - 1);
        for (int32_t dr = -1; dr <= 1; ++dr) {
            const int32_t row = std::clamp(r + dr, 0, height - 1);
            uint16_t* px = image + (int64_t(row) * rowLength + col) * 3;
            px[0] = uint16_t(c[0]);
            px[1] = uint16_t(c[1]);
            px[2] = uint16_t(c[2]);
        }
    }
    const int32_t radius = MP_UI_GetMarkerRadius();
    for (int32_t k = 0; k < 6; ++k)
        MP_DrawMarkerBlendRGB48(truncPos(float(width) * p[2 * k]), height - truncPos(float(height) * p[2 * k + 1]),
                                width, height, rowLength, radius, image, 0.5f);
    return MP_SUCCESS;
}

int32_t MP_RenderPositionPickerImage(int32_t previewWidth, int32_t previewHeight, const uint16_t* preview,
                                     int32_t width, int32_t height, uint32_t* output, const float* points,
                                     uint16_t backgroundR, uint16_t backgroundG, uint16_t backgroundB,
                                     int32_t fillBackground, int32_t showPreview, int32_t position, int32_t line,
                                     int32_t triangle, int32_t curve, int32_t colour, int32_t positionStyle,
                                     int32_t channelMode, int32_t diagonal)
{
    if (!output) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    // The picker draws on the interface thread while engine work may hold the
    // engine's scratch buffer: it works in its own image.
    const int64_t pixels = int64_t(width) * height;
    auto* work = static_cast<uint16_t*>(std::calloc(size_t(pixels) * 3, sizeof(uint16_t)));
    if (!work) return MP_ZEROPOINTER;

    if (fillBackground)
        for (int64_t i = 0; i < pixels; ++i) {
            work[i * 3] = backgroundR;
            work[i * 3 + 1] = backgroundG;
            work[i * 3 + 2] = backgroundB;
        }
    if (showPreview && preview && previewWidth > 0 && previewHeight > 0)
        scaleInto(preview, previewWidth, previewHeight, work, width, height);

    const float* p = points;
    const float W = float(width), H = float(height);
    const int32_t radius = MP_UI_GetMarkerRadius();
    if (p && position) {
        const float cx = W * p[0], cy = H * p[1];
        MP_DrawGridRGB48(work, width, height, width, 4);
        switch (positionStyle) {
        case 0: crossAndMarker(work, width, height, cx, cy); break;
        case 1:
            drawSpokes(work, width, height, cx, cy, 64, kPi / 32.0f, 0, 0, 0);
            drawSpokes(work, width, height, cx, cy, 16, kPi / 8.0f, 65535, 65535, 0);
            break;
        case 2:
            scaleInto(MP_StartPicture, MP_STARTPICTURE_SIZE, MP_STARTPICTURE_SIZE, work, width, height);
            crossAndMarker(work, width, height, cx, cy);
            break;
        case 3:
            MP_DrawThickLineRGB48(work, width, height, 0.0f, cy, W, cy, kGuide, kGuide, kGuide);
            crossAndMarker(work, width, height, cx, cy);
            break;
        default: break;
        }
    }
    if (p && line) {
        MP_DrawGridRGB48(work, width, height, width, 4);
        const float x0 = W * p[0], y0 = H * p[1], x1 = W * p[2], y1 = H * p[3];
        const float dx = x1 - x0, dy = y1 - y0;
        float len = std::sqrt(dx * dx + dy * dy);
        if (len == 0.0f) len = 1.0f;
        const float k = 1000.0f / len;
        MP_DrawThickLineRGB48(work, width, height, x0 - k * dx, y0 - k * dy, x1 + k * dx, y1 + k * dy, kGuide, kGuide,
                              kGuide);
        MP_DrawMarkerRGB48(truncPos(x0), truncPos(y0), width, height, width, radius, work);
        MP_DrawMarkerRGB48(truncPos(x1), truncPos(y1), width, height, width, radius, work);
    }
    if (p && triangle) {
        const float x[3] = {W * p[0], W * p[2], W * p[4]}, y[3] = {H * p[1], H * p[3], H * p[5]};
        for (int k = 0; k < 3; ++k)
            MP_DrawLineRGB48(work, width, height, x[k], y[k], x[(k + 1) % 3], y[(k + 1) % 3], kGuide, kGuide, kGuide);
        for (int k = 0; k < 3; ++k)
            MP_DrawMarkerRGB48(truncPos(x[k]), truncPos(y[k]), width, height, width, radius, work);
    }
    if (p && curve) drawCurveMode(work, width, height, p, channelMode, diagonal);
    if (p && colour) {
        scaleInto(MP_ColorWheelTable, MP_COLORWHEEL_SIZE, MP_COLORWHEEL_SIZE, work, width, height);
        const uint16_t c[3] = {uint16_t(int32_t(std::clamp(p[2], 0.0f, 1.0f) * 65535.0f)),
                               uint16_t(int32_t(std::clamp(p[3], 0.0f, 1.0f) * 65535.0f)),
                               uint16_t(int32_t(std::clamp(p[4], 0.0f, 1.0f) * 65535.0f))};
        const int32_t corners[4][2] = {{0, 0}, {width - 1, 0}, {0, height - 1}, {width - 1, height - 1}};
        for (const auto& corner : corners)
            for (int32_t dy = -30; dy <= 30; ++dy)
                for (int32_t dx = -30; dx <= 30; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= 30)
                        setPixel(work, width, height, corner[0] + dx, corner[1] + dy, c[0], c[1], c[2]);
        crossAndMarker(work, width, height, W * p[0], H * p[1]);
    }

    MP_ConvertRGB48ToARGB32(width, height, work, output);
    std::free(work);
    return MP_SUCCESS;
}
