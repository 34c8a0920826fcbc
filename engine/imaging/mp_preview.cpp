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
