#include "engine/kernels/mp_hdr_falsecolor.h"

#include <algorithm>
#include <cmath>

#include "engine/mp_types.h"
#include "engine/mp_values.h"

void MP_BuildFalseColorRamp(MP_FalseColorRamp& ramp)
{
    static constexpr float keys[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    for (int32_t i = 0; i < 256; ++i) {
        const float t = float(i) * (1.0f / 256.0f) * 5.0f;
        const int32_t k = int32_t(std::floor(t));
        const float f = t - float(k);
        for (int c = 0; c < 3; ++c)
            ramp[i][c] = uint16_t(int32_t((f * keys[k + 1][c] + (1.0f - f) * keys[k][c]) * 65535.0f));
    }
}

void MP_FalseColorRGB48(const SMergeInput* record, int32_t firstRow, int32_t endRow)
{
    if (!record || !record->m_pResult) return;
    const uint16_t* slots[SMergeInput::kSlots];
    int32_t n = 0;
    for (int32_t k = 0; k < SMergeInput::kSlots; ++k)
        if (record->m_pBuffer[k]) slots[n++] = record->m_pBuffer[k];
    if (n == 0) return;
    const int32_t w = record->m_iWidth;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, record->m_iHeight);
    if (w < 1 || firstRow >= endRow) return;

    MP_FalseColorRamp ramp;
    MP_BuildFalseColorRamp(ramp);
    const int32_t divisor = 65536 / n;
    for (int32_t y = firstRow; y < endRow; ++y) {
        const size_t row = size_t(y) * size_t(w) * 3;
        uint16_t* out = record->m_pResult + row;
        for (int32_t x = 0; x < w; ++x) {
            int32_t sum = 0;
            for (int32_t i = 0; i < n; ++i) {
                const uint16_t* p = slots[i] + row + size_t(x) * 3;
                sum += int32_t(p[0]) + int32_t(p[1]) + int32_t(p[2]);
            }
            const int32_t index = std::clamp((((sum / 3) >> 8) * divisor) >> 16, 0, 255);
            out[x * 3 + 0] = ramp[index][0];
            out[x * 3 + 1] = ramp[index][1];
            out[x * 3 + 2] = ramp[index][2];
        }
    }
}

int32_t MP_RenderSigmoidCurveImage(uint32_t* pixels, int32_t w, int32_t h, int32_t stride, float v)
{
    if (!pixels) return MP_ZEROPOINTER;
    if (w < 1 || h < 1 || stride < w) return MP_SUCCESS;
    // The slider gives 0..1; outside it the curve's factor would turn negative.
    v = std::isnan(v) ? 0.5f : std::clamp(v, 0.0f, 1.0f);
    const float a = 1.732f - 1.722f * v;
    const float s = std::fabs(v - 0.5f) * 2.0f * 0.7f + 0.1f;
    const float lo = 1.0f / (std::exp(5.0f * s) * a + 1.0f);
    const float hi = 1.0f / (std::exp(-5.0f * s) * a + 1.0f);
    auto at = [&](int32_t x, int32_t y) -> uint32_t& { return pixels[size_t(y) * size_t(stride) + size_t(x)]; };

    const uint32_t background = 0xFF000000u | (MP_UI_GetBackgroundColor() & 0xFFFFFFu);
    for (int32_t y = 0; y < h; ++y) std::fill(&at(0, y), &at(0, y) + w, background);

    constexpr uint32_t grid = 0xFF808080u;
    for (int32_t k = 0; k <= 4; ++k) {
        const int32_t gy = int32_t(float(h - 1) - float(k) * float(h - 1) * 0.25f);
        if (gy >= 0 && gy < h)
            for (int32_t x = 0; x < w; x += 2) at(x, gy) = grid;
        const int32_t gx = int32_t(float(k) * float(w - 1) * 0.25f);
        if (gx >= 0 && gx < w)
            for (int32_t y = 0; y < h; y += 2) at(gx, y) = grid;
    }

    for (int32_t x = 0; x < w; ++x) {
        const float t = w > 1 ? float(x) / float(w - 1) * 10.0f : 0.0f;
        const float y = 1.0f / (a * std::exp(-(t - 5.0f) * s) + 1.0f);
        const int32_t top = std::max(h - int32_t((y - lo) / (hi - lo) * float(h)), 0);
        if (top >= h) continue;
        const uint32_t g = uint32_t(int32_t(float(x) / float(w) * 255.0f));
        const uint32_t grey = g * 0x010101u + 0xFF000000u;
        for (int32_t row = top; row < h; ++row) at(x, row) = grey;
    }
    return MP_SUCCESS;
}

int32_t MP_DrawSigmoidCurve(uint32_t* pixels, int32_t w, int32_t h, int32_t stride, float v)
{
    return MP_RenderSigmoidCurveImage(pixels, w, h, stride, v);
}
