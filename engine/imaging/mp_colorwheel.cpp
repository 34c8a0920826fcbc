#include "engine/imaging/mp_colorwheel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_types.h"

namespace {

constexpr float kPi = 3.14159265358979f;

inline uint32_t packColor(float r, float g, float b)
{
    return 0xFF000000u | (uint32_t(int32_t(r * 255.0f)) << 16) | (uint32_t(int32_t(g * 255.0f)) << 8) |
           uint32_t(int32_t(b * 255.0f));
}

inline uint32_t packGrey(int32_t v)
{
    return 0xFF000000u | uint32_t(v) * 0x010101u;
}

// Seven points of the hue circle in 1/256 units (red .. magenta .. red).
constexpr float kStylePoints[7][3] = {
    {100, 54, 54}, {100, 100, 54}, {54, 100, 54}, {54, 100, 100}, {54, 54, 100}, {100, 54, 100}, {100, 54, 54},
};

void styleFieldColor(int32_t x, int32_t y, int32_t width, int32_t height, int32_t bright, float c[3])
{
    const float s = float(x) / float(width) * 6.0f;
    int32_t k = int32_t(s);
    if (k > 5) k = 5;
    if (k < 0) k = 0;
    const float f = s - float(k);
    const float t = float(y) / float(height);
    for (int ch = 0; ch < 3; ++ch) {
        const float hue = (kStylePoints[k + 1][ch] * f + kStylePoints[k][ch] * (1.0f - f)) / 256.0f;
        float v = hue * (1.0f - t) + 0.4f * t;
        if (bright) v *= 1.9f;
        c[ch] = v;
    }
}

}  // namespace

void MP_ColorWheelColorAt(float x, float y, float* r, float* g, float* b)
{
    const float dx = (x - 0.5f) * 2.0f;
    const float dy = (y - 0.5f) * 2.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float v = 1.0f - d;
    float cr = 0.0f, cg = 0.0f, cb = 0.0f;
    if (v >= 0.0f) {
        float h = std::atan2(dy, dx) * 180.0f / kPi + 90.0f;
        if (h < 0.0f) h += 360.0f;
        if (h >= 360.0f) h -= 360.0f;
        const float s = d > 1.0f ? 1.0f : d;
        if (s == 0.0f) {
            cr = cg = cb = v;
        } else {
            const float hs = h / 60.0f;
            int32_t i = int32_t(std::floor(hs));
            const float f = hs - float(i);
            if (i > 5) i = 5;  // h just below 360 may round up to the sixth sector
            if (i < 0) i = 0;
            const float p = v * (1.0f - s);
            const float q = v * (1.0f - f * s);
            const float t = v * (1.0f - (1.0f - f) * s);
            switch (i) {
            case 0: cr = v; cg = t; cb = p; break;
            case 1: cr = q; cg = v; cb = p; break;
            case 2: cr = p; cg = v; cb = t; break;
            case 3: cr = p; cg = q; cb = v; break;
            case 4: cr = t; cg = p; cb = v; break;
            default: cr = v; cg = p; cb = q; break;
            }
        }
    }
    if (r) *r = cr;
    if (g) *g = cg;
    if (b) *b = cb;
}

void MP_ColorWheelPositionOf(float r, float g, float b, float* x, float* y)
{
    float best = 1e8f;
    int32_t bi = 128, bj = 128;  // (0.5, 0.5)
    auto probe = [&](int32_t i, int32_t j) {
        float cr, cg, cb;
        MP_ColorWheelColorAt(float(i) / 256.0f, float(j) / 256.0f, &cr, &cg, &cb);
        const float d = (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b);
        if (d < best) {
            best = d;
            bi = i;
            bj = j;
        }
    };
    for (int32_t j = 0; j < 256; j += 4)
        for (int32_t i = 0; i < 256; i += 4) probe(i, j);
    const int32_t ci = bi, cj = bj;
    const int32_t i0 = ci - 4 < 0 ? 0 : ci - 4, i1 = ci + 4 > 255 ? 255 : ci + 4;
    const int32_t j0 = cj - 4 < 0 ? 0 : cj - 4, j1 = cj + 4 > 255 ? 255 : cj + 4;
    for (int32_t j = j0; j <= j1; ++j)
        for (int32_t i = i0; i <= i1; ++i) probe(i, j);
    if (x) *x = float(bi) / 256.0f;
    if (y) *y = float(bj) / 256.0f;
}

int32_t MP_RenderColorWheelImage(uint32_t* output, int32_t width, int32_t height, int32_t rowLength)
{
    if (!output) return MP_ZEROPOINTER;
    for (int32_t row = 0; row < height; ++row) {
        uint32_t* line = output + int64_t(row) * rowLength;
        for (int32_t col = 0; col < width; ++col) {
            float r, g, b;
            MP_ColorWheelColorAt(float(col) / float(width), float(row) / float(height), &r, &g, &b);
            line[col] = packColor(r, g, b);
        }
    }
    return MP_SUCCESS;
}

int32_t MP_RenderColorWheelLuminanceImage(uint32_t* output, int32_t width, int32_t height, int32_t rowLength,
                                          float wr, float wg, float wb)
{
    if (!output) return MP_ZEROPOINTER;
    for (int32_t row = 0; row < height; ++row) {
        uint32_t* line = output + int64_t(row) * rowLength;
        for (int32_t col = 0; col < width; ++col) {
            float r, g, b;
            MP_ColorWheelColorAt(float(col) / float(width), float(row) / float(height), &r, &g, &b);
            int32_t v = int32_t((r * wr + g * wg + b * wb) * 255.0f);
            v = v < 0 ? 0 : (v > 255 ? 255 : v);  // weights that do not sum to 1 must not spill into alpha
            line[col] = packGrey(v);
        }
    }
    return MP_SUCCESS;
}

float MP_RenderColorTemperatureBar(uint32_t* output, int32_t width, int32_t height, int32_t rowLength,
                                   float lowestKelvin, float highestKelvin, float marker)
{
    if (!output) return -2.0f;
    const float span = highestKelvin - lowestKelvin;
    const float result = span * marker + lowestKelvin;
    if (width < 1 || height < 1) return result;
    const int32_t m = std::min(width - 1, int32_t(float(width) * marker));
    // One row is computed and repeated: every row of the bar is the same.
    uint32_t* first = output;
    for (int32_t x = 0; x < width; ++x) {
        float c[3];
        MP_GetWhiteValueFromTemperature(float(x) / float(width) * span + lowestKelvin, &c[0], &c[1], &c[2]);
        const int32_t d = x - m;
        for (float& v : c) {
            if (d == 0)
                v = 1.0f - v;
            else if (d == -2 || d == -1)
                v = (v + 0.7f) * 0.5f;
            else if (d == 1 || d == 2)
                v = (v + 0.3f) * 0.5f;
        }
        first[x] = packColor(c[0], c[1], c[2]);
    }
    for (int32_t y = 1; y < height; ++y) std::copy_n(first, width, output + int64_t(y) * rowLength);
    return result;
}

uint32_t MP_RenderStyleColorField(uint32_t* output, int32_t width, int32_t height, int32_t rowLength,
                                  float markerX, float markerY, int32_t bright)
{
    if (!output) return 0x5F5F5Fu;
    const int32_t mx = int32_t(float(width) * markerX);
    const int32_t my = int32_t(float(height) * markerY);
    uint32_t result = 0x5F5F5Fu;
    for (int32_t y = 0; y < height; ++y) {
        uint32_t* line = output + int64_t(y) * rowLength;
        for (int32_t x = 0; x < width; ++x) {
            float c[3];
            styleFieldColor(x, y, width, height, bright, c);
            if (x == mx && y == my)
                result = (uint32_t(int32_t(c[0] * 255.0f)) << 16) | (uint32_t(int32_t(c[1] * 255.0f)) << 8) |
                         uint32_t(int32_t(c[2] * 255.0f));
            const int32_t ax = std::abs(x - mx), ay = std::abs(y - my);
            if (ax < 4 && ay < 4) {
                const float grey = (ax == 3 || ay == 3) ? 0.1f : 0.9f;
                line[x] = packColor(grey, grey, grey);
            } else {
                line[x] = packColor(c[0], c[1], c[2]);
            }
        }
    }
    return result;
}

void MP_FindStyleColorFieldPosition(int32_t width, int32_t height, uint32_t color, int32_t bright, float* x,
                                    float* y)
{
    float bx = 0.5f, by = 0.5f;
    if (width > 0 && height > 0) {
        const float target[3] = {float((color >> 16) & 0xFF) / 256.0f, float((color >> 8) & 0xFF) / 256.0f,
                                 float(color & 0xFF) / 256.0f};
        float best = 100.0f;
        for (int32_t yy = 0; yy < height; ++yy) {
            for (int32_t xx = 0; xx < width; ++xx) {
                float c[3];
                styleFieldColor(xx, yy, width, height, bright, c);
                const float d = std::fabs(c[0] - target[0]) + std::fabs(c[1] - target[1]) + std::fabs(c[2] - target[2]);
                if (d < best) {
                    best = d;
                    bx = float(xx) / float(width);
                    by = float(yy) / float(height);
                }
            }
        }
    }
    if (x) *x = bx;
    if (y) *y = by;
}
