#include "engine/imaging/mp_preview.h"

#include <algorithm>

namespace {

inline void put(float* p, float v)
{
    if (p) *p = v;
}

}  // namespace

int32_t MP_CalcCenteredFitRect(int32_t widgetWidth, int32_t widgetHeight, int32_t pictureWidth,
                               int32_t pictureHeight, float* x0, float* y0, float* x1, float* y1)
{
    const int32_t W = widgetWidth, H = widgetHeight;
    int32_t rx0 = 0, ry0 = 0, rx1 = W, ry1 = H;
    // An empty picture or widget has nothing to fit: report the whole widget
    // instead of dividing by zero.
    if (pictureWidth > 0 && pictureHeight > 0 && W > 0 && H > 0) {
        const int32_t fw = int32_t(float(pictureWidth) * float(H) / float(pictureHeight));
        const int32_t fh = int32_t(float(W) * float(pictureHeight) / float(pictureWidth));
        if (fw <= W) {
            rx0 = (W - fw) / 2;
            rx1 = rx0 + fw;
            if (rx0 < 0) rx0 = 0;
            ry0 = 0;
            ry1 = H;
        } else {
            ry0 = (H - fh) / 2;
            ry1 = ry0 + fh;
            rx0 = 0;
            rx1 = W;
        }
        rx0 = std::min(rx0, W);
        rx1 = std::clamp(rx1, 0, W);
        ry0 = std::clamp(ry0, 0, H);
        ry1 = std::clamp(ry1, 0, H);
    }
    const float fW = W > 0 ? float(W) : 1.0f, fH = H > 0 ? float(H) : 1.0f;
    put(x0, float(rx0) / fW);
    put(y0, float(ry0) / fH);
    put(x1, float(rx1) / fW);
    put(y1, float(ry1) / fH);
    return 1;
}

int32_t MP_CalcCenteredFitRectF(int32_t widgetWidth, int32_t widgetHeight, int32_t pictureWidth,
                                int32_t pictureHeight, float* x0, float* y0, float* x1, float* y1)
{
    const float W = float(widgetWidth), H = float(widgetHeight);
    float rx0 = 0.0f, ry0 = 0.0f, rx1 = W, ry1 = H;
    if (pictureWidth > 0 && pictureHeight > 0 && widgetWidth > 0 && widgetHeight > 0) {
        const float fw = float(pictureWidth) * H / float(pictureHeight);
        const float fh = W * float(pictureHeight) / float(pictureWidth);
        if (W >= fw) {
            rx0 = (W - fw) * 0.5f;
            rx1 = rx0 + fw;
        } else {
            ry0 = (H - fh) * 0.5f;
            ry1 = ry0 + fh;
        }
        rx0 = std::clamp(rx0, 0.0f, W);
        rx1 = std::clamp(rx1, 0.0f, W);
        ry0 = std::clamp(ry0, 0.0f, H);
        ry1 = std::clamp(ry1, 0.0f, H);
    }
    const float fW = widgetWidth > 0 ? W : 1.0f, fH = widgetHeight > 0 ? H : 1.0f;
    put(x0, rx0 / fW);
    put(y0, ry0 / fH);
    put(x1, rx1 / fW);
    put(y1, ry1 / fH);
    return 1;
}

void MP_RenderMagnifierARGB32(int32_t outputWidth, int32_t outputHeight, int32_t cellsAcross, int32_t cellsDown,
                              const uint32_t* source, uint32_t* destination)
{
    if (!source || !destination || cellsAcross < 1 || cellsDown < 1 || outputWidth < 1 || outputHeight < 1) return;
    const int32_t cw = outputWidth / cellsAcross, ch = outputHeight / cellsDown;
    if (cw < 1 || ch < 1) return;
    const int32_t centreX = cellsAcross / 2, centreY = cellsDown / 2;
    constexpr uint32_t grey = 0xFF2E2E2Eu, white = 0xFFFFFFFFu;
    for (int32_t cy = 0; cy < cellsDown; ++cy)
        for (int32_t cx = 0; cx < cellsAcross; ++cx) {
            const uint32_t colour = 0xFF000000u | (source[cy * cellsAcross + cx] & 0x00FFFFFFu);
            const bool centre = cx == centreX && cy == centreY;
            for (int32_t py = 0; py < ch; ++py) {
                const int32_t y = cy * ch + py;
                uint32_t* row = destination + int64_t(y) * outputWidth;
                for (int32_t px = 0; px < cw; ++px) {
                    const int32_t x = cx * cw + px;
                    const bool line = px == 0 || py == 0 || px == cw - 1 || py == ch - 1;
                    uint32_t v = line ? (centre ? white : grey) : colour;
                    if (x == 0 || y == 0 || x == outputWidth - 1 || y == outputHeight - 1) v = white;
                    row[x] = v;
                }
            }
        }
}

#include <cmath>
#include <memory>
#include <new>

#include "engine/mp_powtables.h"
#include "engine/mp_values.h"

void MP_FillGammaTable(int32_t* table, float gamma)
{
    for (int32_t i = 0; i < 65536; ++i)
        table[i] = int32_t(std::pow(float(i) / 65535.0f, gamma) * 65535.0f);
}

namespace {

// The fixed-point walk shared by both previews: calls pixel(sourceIndex) for
// every output pixel and writes what it returns.
template <class Pixel>
void walkPreview(float dw, float dh, float drow, float srow, float x0, float y0, float x1, float y1,
                 uint32_t* destination, Pixel pixel)
{
    const int32_t w = int32_t(dw), h = int32_t(dh);
    const float stepX = (x1 - x0) / dw, stepY = (y1 - y0) / dh;
    const int32_t fx0 = int32_t(x0 * 16384.0f), fstep = int32_t(stepX * 16384.0f);
    const int64_t rowLen = int32_t(srow), outLen = int32_t(drow);
    uint32_t* out = destination;
    for (int32_t r = 0; r < h; ++r, out += outLen) {
        const int64_t sy = int32_t(float(r) * stepY + y0);
        const int64_t base = sy * rowLen;
        int32_t fx = fx0;
        for (int32_t c = 0; c < w; ++c, fx += fstep) out[c] = pixel(base + (fx >> 14));
    }
}

}  // namespace

void MP_RenderPreviewARGB32(float destinationWidth, float destinationHeight, float destinationRowLength,
                            float sourceRowLength, float /*sourceHeight*/, float x0, float y0, float x1, float y1,
                            const uint16_t* source, uint32_t* destination, int32_t gamma)
{
    if (!source || !destination || !(destinationWidth > 0.0f) || !(destinationHeight > 0.0f)) return;
    const bool clipping = MP_UI_GetShowBorderPixels() != 0;
    // A private gamma table: this runs on the interface thread while engine
    // work may be using the engine's shared tables.
    std::unique_ptr<int32_t[]> table;
    if (gamma && !clipping) {
        table.reset(new (std::nothrow) int32_t[65536]);
        if (!table) return;
        MP_FillGammaTable(table.get(), MP_UI_GetGamma());
    }
    const int32_t* lut = table.get();
    walkPreview(destinationWidth, destinationHeight, destinationRowLength, sourceRowLength, x0, y0, x1, y1,
                destination, [&](int64_t i) -> uint32_t {
                    const uint16_t* px = source + i * 3;
                    uint32_t r, g, b;
                    if (clipping) {
                        const uint32_t L = (uint32_t(px[0]) + 2u * px[1] + px[2]) >> 2;
                        if (L >= 57344) {
                            r = 255;
                            g = 255 - ((L - 57344) >> 5);
                            b = 0;
                        } else if (L >= 8192) {
                            r = g = b = L >> 8;
                        } else {
                            r = L >> 5;
                            g = 0;
                            b = 255;
                        }
                    } else if (lut) {
                        r = uint32_t(lut[px[0]]) >> 8;
                        g = uint32_t(lut[px[1]]) >> 8;
                        b = uint32_t(lut[px[2]]) >> 8;
                    } else {
                        r = px[0] >> 8;
                        g = px[1] >> 8;
                        b = px[2] >> 8;
                    }
                    return 0xFF000000u | (r << 16) | (g << 8) | b;
                });
}

void MP_RenderWeightMapPreviewARGB32(float destinationWidth, float destinationHeight, float destinationRowLength,
                                     float sourceRowLength, float /*sourceHeight*/, float x0, float y0, float x1,
                                     float y1, const uint16_t* weight, const int16_t* correction,
                                     uint32_t* destination)
{
    if (!weight || !correction || !destination || !(destinationWidth > 0.0f) || !(destinationHeight > 0.0f))
        return;
    walkPreview(destinationWidth, destinationHeight, destinationRowLength, sourceRowLength, x0, y0, x1, y1,
                destination, [&](int64_t i) -> uint32_t {
                    // The correction is a signed index; the table's entry 32768 stands for 0.
                    const int32_t c = MP_WeightCorrectionLUT[int32_t(correction[i]) + 32768];
                    const int32_t v = std::clamp((int32_t(weight[i]) + 2 * c) >> 8, 0, 255);
                    return 0xFF000000u + uint32_t(v) * 0x010101u;
                });
}
