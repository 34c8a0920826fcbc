#include "workflow/resultcrop.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <new>

#include "engine/imaging/mp_overlay.h"
#include "engine/mp_values.h"

namespace ResultWriter {

namespace {

std::unique_ptr<uint16_t[]> Allocate(int64_t iSamples)
{
    return std::unique_ptr<uint16_t[]>(new (std::nothrow) uint16_t[size_t(iSamples)]);
}

// Darkens a soft-edged box behind the text rectangle, four passes.
void PaintTextBackground(uint16_t* pSource, int iWidth, int minX, int maxX, int minY, int maxY, int x0, int x1, int y0,
                         int y1)
{
    const int g = std::max(int(std::pow(float(maxY - minY) / 6.0f, 0.8f)) + 1, 2);
    int left = minX - g, right = maxX + g, top = minY - g, bottom = maxY + g;
    for (int pass = 0; pass < 4; ++pass) {
        left = std::max(left, x0);
        top = std::max(top, y0);
        right = std::min(right, x1 - 1);
        bottom = std::min(bottom, y1 - 1);
        for (int y = top; y < bottom; ++y) {
            uint16_t* row = pSource + int64_t(y) * iWidth * 3;
            for (int x = left; x < right; ++x)
                for (int c = 0; c < 3; ++c) row[3 * x + c] = uint16_t((uint32_t(row[3 * x + c]) * 240u) >> 8);
        }
        --left;
        --top;
        ++right;
        ++bottom;
    }
}

}  // namespace

std::unique_ptr<uint16_t[]> CropWithCaption(const uint16_t* pImage, int iWidth, int iHeight, const SCropRect& rect,
                                            bool bText, bool bTextBackground, const PaintMask& paintMask)
{
    const int x0 = rect.m_iX0, x1 = rect.m_iX1, y0 = rect.m_iY0, y1 = rect.m_iY1;
    const int cw = rect.m_iWidth, ch = rect.m_iHeight;
    std::unique_ptr<uint16_t[]> crop = Allocate(int64_t(cw) * ch * 3);
    std::unique_ptr<uint16_t[]> source = crop ? Allocate(int64_t(iWidth) * iHeight * 3) : nullptr;
    if (!crop || !source) return nullptr;
    std::memset(crop.get(), 0, size_t(cw) * size_t(ch) * 6);
    std::memcpy(source.get(), pImage, size_t(iWidth) * size_t(iHeight) * 6);
    if (bText && paintMask) paintMask(crop.get(), cw, ch);
    std::cout << "Crop Dimension: " << iWidth << "," << iHeight << " to " << cw << "," << ch << std::endl;
    if (bText) {
        double t = MP_TimerStart();
        int minX = x1, maxX = x0, minY = y1, maxY = y0;
        for (int y = y0; y < y1; ++y) {
            const uint16_t* m = crop.get() + int64_t(y - y0) * cw * 3;
            for (int x = x0; x < x1; ++x) {
                if (m[3 * (x - x0)] == 0) continue;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
        std::cout << MP_TimerElapsedMs(t) << " ms - Find minimum rectangle of Text (" << minX << "," << minY << ")-("
                  << maxX << "," << maxY << ")" << std::endl;
        t = MP_TimerStart();
        MP_MT_PaintTextShadows(source.get(), crop.get(), iWidth, cw, ch, minX, maxX, minY, maxY, x0, x1, y0, y1);
        std::cout << MP_TimerElapsedMs(t) << " ms - Paint Text Shadows" << std::endl;
        if (bTextBackground) {
            t = MP_TimerStart();
            PaintTextBackground(source.get(), iWidth, minX, maxX, minY, maxY, x0, x1, y0, y1);
            std::cout << MP_TimerElapsedMs(t) << " ms - Paint Text Background" << std::endl;
        }
    }
    const double t = MP_TimerStart();
    for (int y = y0; y < y1; ++y) {
        const uint16_t* src = source.get() + (int64_t(y) * iWidth + x0) * 3;
        uint16_t* dst = crop.get() + int64_t(y - y0) * cw * 3;
        for (int x = 0; x < cw; ++x, src += 3, dst += 3) {
            if (bText && dst[0] != 0) {
                for (int c = 0; c < 3; ++c) dst[c] = uint16_t((uint32_t(src[c]) * 76u + uint32_t(dst[c]) * 180u) >> 8);
            } else {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
            }
        }
    }
    std::cout << MP_TimerElapsedMs(t) << " ms - Copy Text to Image" << std::endl;
    return crop;
}

}  // namespace ResultWriter
