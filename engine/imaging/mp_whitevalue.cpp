#include "engine/imaging/mp_whitevalue.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/mp_values.h"

namespace {

// Clamped to 0..255 (a NaN of a temperature at or below 0 counts as 0),
// then to 0..1 and squared.
float whiteFactor(float v)
{
    v = v > 0.0f ? v : 0.0f;
    v = v < 255.0f ? v : 255.0f;
    v /= 255.0f;
    return v * v;
}

}  // namespace

void MP_GetWhiteValueFromTemperature(float t, float* r, float* g, float* b)
{
    const float p = std::pow(t, -1.5f);
    const float l = std::log(t);
    const float first = t >= 800.0f ? 5.61e7f * p + 148.0f : 36.09f * l - 2204.0f;
    const float second = t > 6500.0f ? 3.52e7f * p + 184.0f : 100.04f * l - 623.6f;
    const float third = 194.18f * l - 1448.6f;
    if (r) *r = whiteFactor(first);
    if (g) *g = whiteFactor(second);
    if (b) *b = whiteFactor(third);
}

void MP_GetWhiteValueFromPicture(float w, float h, const uint16_t* image, float* r, float* g, float* b)
{
    float ar = 0.0f, ag = 0.0f, ab = 0.0f;
    if (image) {
        const int32_t width = int32_t(w), height = int32_t(h);
        float tr = 0.0f, tg = 0.0f, tb = 0.0f;
        int64_t count = 0;
        for (int32_t y = 0; y < height; y += 4) {
            const uint16_t* row = image + size_t(y) * size_t(width) * 3;
            uint64_t sr = 0, sg = 0, sb = 0;
            for (int32_t x = 0; x < width - 4; x += 4, ++count) {
                const uint16_t* p = row + size_t(x) * 3;
                sr += p[0];
                sg += p[1];
                sb += p[2];
            }
            tr += float(sr);
            tg += float(sg);
            tb += float(sb);
        }
        if (count > 0) {
            ar = tr * 1.5259022e-5f / float(count);
            ag = tg * 1.5259022e-5f / float(count);
            ab = tb * 1.5259022e-5f / float(count);
        }
    }
    // Written whether or not engine logging is on: white balance reports go
    // to the log file in every session.
    std::printf("MP_GetWhiteValueFromPicture: %f - %f - %f \r\n", double(ar), double(ag), double(ab));
    std::fflush(stdout);
    if (r) *r = ar;
    if (g) *g = ag;
    if (b) *b = ab;
}

void MP_UI_CalcPreviewSize(float width, float height, float megapixels, float* previewWidth,
                           float* previewHeight, float* scale)
{
    const float budget = megapixels * 1000000.0f;
    float s = 1.0f;
    float pw = width, ph = height;
    if (width * height > budget) {
        do {
            if (s < 0.0002f) break;
            pw = s * width;
            ph = s * height;
            s = s - 0.0001f;
        } while (pw * ph > budget);
    }
    if (previewWidth) *previewWidth = float(int32_t(pw));
    if (previewHeight) *previewHeight = float(int32_t(ph));
    // A picture without width keeps the full-size factor.
    const float factor = width > 0.0f ? pw / width : 1.0f;
    if (scale) *scale = factor;
    MP_UI_SetPreviewScalingFactor(std::clamp(factor, 0.0f, 1.0f));
}

void MP_GetBorderAverageColor(int32_t width, int32_t height, const uint32_t* pixels, uint8_t* r, uint8_t* g,
                              uint8_t* b)
{
    uint64_t sr = 0, sg = 0, sb = 0, count = 0;
    auto add = [&](int32_t x, int32_t y) {
        const uint32_t v = pixels[size_t(y) * size_t(width) + size_t(x)];
        sr += (v >> 16) & 0xFF;
        sg += (v >> 8) & 0xFF;
        sb += v & 0xFF;
        ++count;
    };
    if (pixels && width > 0 && height > 0) {
        const int32_t bw = std::clamp(width / 25, 0, 10);
        const int32_t bh = std::clamp(height / 25, 0, 10);
        for (int32_t i = 0; i < bh; ++i) {
            for (int32_t x = 0; x < width; x += 4) {
                add(x, i);
                add(x, height - 1 - i);
            }
        }
        for (int32_t i = 0; i < bw; ++i) {
            for (int32_t y = 0; y < height; y += 4) {
                add(i, y);
                add(width - 1 - i, y);
            }
        }
    }
    const uint8_t cr = count ? uint8_t(sr / count) : 0;
    const uint8_t cg = count ? uint8_t(sg / count) : 0;
    const uint8_t cb = count ? uint8_t(sb / count) : 0;
    if (r) *r = cr;
    if (g) *g = cg;
    if (b) *b = cb;
}
