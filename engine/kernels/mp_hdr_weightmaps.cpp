#include "engine/kernels/mp_hdr_weightmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/imaging/mp_blur.h"
#include "engine/mp_params.h"
#include "engine/mp_powtables.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_values.h"

namespace {

// Brush positions and radii come from mouse input and from de-ghosting; values
// beyond this cannot describe a picture and would overflow the integer maths.
constexpr float kMaxCoordinate = 1.0e8f;

bool usableCoordinate(float v) { return std::isfinite(v) && std::fabs(v) < kMaxCoordinate; }

int32_t effectiveWeight(uint16_t weight, int16_t correction)
{
    return int32_t(weight) + 2 * int32_t(MP_WeightCorrectionLUT[int32_t(correction) + 32768]);
}

}  // namespace

void MP_PaintWeightMapCircle(int32_t w, int32_t h, float cx, float cy, int16_t* map, float radius, float strength)
{
    if (!map || w < 1 || h < 1) return;
    if (!usableCoordinate(cx) || !usableCoordinate(cy) || !usableCoordinate(radius) || std::isnan(strength))
        return;
    const float s = std::clamp(strength, -1.0f, 1.0f);
    const int64_t ci = int64_t(cx), cj = int64_t(cy), r = int64_t(radius);
    if (ci + r < 0 || cj + r < 0 || ci - r >= w || cj - r >= h) return;
    const float k = radius > 0.0f ? s / (radius * radius) * 32767.0f : s * 32767.0f;

    const int64_t yEnd = std::min<int64_t>(cj + r, h - 1);
    for (int64_t y = std::max<int64_t>(cj - r, 0); y <= yEnd; ++y) {
        const int64_t dy = y - cj;
        const int64_t q = r * r - dy * dy;
        const int64_t hw = int64_t(std::sqrt(float(q)));
        if (ci - hw >= w || ci + hw < 0) continue;
        int16_t* row = map + size_t(y) * size_t(w);
        const int64_t xEnd = std::min<int64_t>(ci + hw, w - 1);
        for (int64_t x = std::max<int64_t>(ci - hw, 0); x <= xEnd; ++x) {
            const int64_t dx = x - ci;
            const int32_t a = int32_t(float(q - dx * dx) * k);
            const int32_t index = std::clamp(int32_t(row[x]) + a + 65536, 0, 131071);
            row[x] = MP_MWClampTable[index];
        }
    }
}

void MP_SmoothWeightMapCircle(int32_t w, int32_t h, float cx, float cy, int16_t* map, float radius)
{
    if (!map || w < 1 || h < 1) return;
    if (!usableCoordinate(cx) || !usableCoordinate(cy) || !usableCoordinate(radius)) return;
    const int64_t r = int64_t(radius);
    // Radius 0 or less blends nothing (every range is empty).
    if (r < 1) return;
    const int64_t ci = int64_t(cx), cj = int64_t(cy);
    const int64_t n = 2 * r + 70;
    const int64_t x0 = ci - r - 35, y0 = cj - r - 35;
    std::unique_ptr<int16_t[]> window(new (std::nothrow) int16_t[size_t(n) * size_t(n)]);
    if (!window) return;

    const bool wrap = MP_UI_GetSeriesPanoramaMode() == 1;
    for (int64_t v = 0; v < n; ++v) {
        const int64_t Y = std::clamp<int64_t>(y0 + v, 0, h - 1);
        const int16_t* src = map + size_t(Y) * size_t(w);
        int16_t* dst = window.get() + size_t(v) * size_t(n);
        for (int64_t u = 0; u < n; ++u) {
            int64_t X = x0 + u;
            X = wrap ? ((X % w) + w) % w : std::clamp<int64_t>(X, 0, w - 1);
            dst[u] = src[X];
        }
    }

    Params blur{};
    blur.p[0][0] = 35.0f;
    blur.p[1][0] = 1.0f;
    MP_BlurGrey16(int32_t(n), int32_t(n), window.get(), window.get(), 2, 2, &blur);

    const float inv = 1.0f / (radius * radius);
    const int64_t yEnd = std::clamp<int64_t>(cj + r, 0, h - 1);
    for (int64_t y = std::clamp<int64_t>(cj - r, 0, h - 1); y < yEnd; ++y) {
        const int64_t dy = y - cj;
        const int64_t q = r * r - dy * dy;
        const int64_t hw = int64_t(std::sqrt(float(q)));
        int16_t* row = map + size_t(y) * size_t(w);
        const int16_t* win = window.get() + size_t(y - cj + r + 35) * size_t(n);
        const int64_t xEnd = std::clamp<int64_t>(ci + hw, 0, w - 1);
        for (int64_t x = std::clamp<int64_t>(ci - hw, 0, w - 1); x < xEnd; ++x) {
            const int64_t dx = x - ci;
            const float a = float(q - dx * dx) * inv;
            const float B = float(win[x - ci + r + 35]);
            row[x] = int16_t((1.0f - a) * float(row[x]) + a * B);
        }
    }
}

void MP_RenderBrushImage(int32_t w, int32_t h, int32_t r, int32_t g, int32_t b, float scale)
{
    MP_BrushImageCacheRecord& c = MP_BrushImageCache;
    if (c.pixels && c.width == w && c.height == h && c.r == r && c.g == g && c.b == b && c.scale == scale) return;
    MP_FreeBrushImageCache();
    if (w < 1 || h < 1) return;
    auto* pixels = static_cast<uint32_t*>(std::calloc(size_t(w) * size_t(h), sizeof(uint32_t)));
    if (!pixels) return;
    c.pixels = pixels;
    c.width = w;
    c.height = h;
    c.r = r;
    c.g = g;
    c.b = b;
    c.scale = scale;

    const uint32_t rgb = (uint32_t(std::clamp(r, 0, 255)) << 16) | (uint32_t(std::clamp(g, 0, 255)) << 8) |
                         uint32_t(std::clamp(b, 0, 255));
    const float R = float(std::max(w, h)) * 0.5f;
    const float R2 = R * R;
    const float invR2 = 1.0f / R2;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const float dx = float(w) * 0.5f - float(x);
            const float dy = float(h) * 0.5f - float(y);
            const float d2 = dx * dx + dy * dy;
            if (d2 >= R2) continue;
            const int32_t t = int32_t((1.0f - (R2 - d2) * invR2) * 255.0f);
            const int32_t level = std::max((255 - t) >> 3, 1);
            const float alpha = std::clamp(float(level) * scale, 0.0f, 255.0f);
            pixels[size_t(y) * size_t(w) + size_t(x)] = (uint32_t(int32_t(alpha)) << 24) | rgb;
        }
}

void MP_ResizeMap16(float dstW, float dstH, float dstStride, float srcW, float srcH, float x0, float y0, float x1,
                    float y1, const int16_t* source, int16_t* destination)
{
    if (!source || !destination || !(dstW > 0.0f) || !(dstH > 0.0f)) return;
    for (float v : {dstW, dstH, dstStride, srcW, srcH, x0, y0, x1, y1})
        if (!usableCoordinate(v)) return;
    const float sx = (x1 - x0) / dstW, sy = (y1 - y0) / dstH;
    const int32_t hx = int32_t(sx * 0.5f), hy = int32_t(sy * 0.5f);
    const int32_t X0 = int32_t(x0), Y0 = int32_t(y0);
    const int32_t SW = int32_t(srcW), SH = int32_t(srcH);
    const int32_t DW = int32_t(dstW), DH = int32_t(dstH), stride = int32_t(dstStride);
    if (SW < 1 || SH < 1 || stride < DW) return;

    for (int32_t j = 0; j < DH; ++j) {
        const int32_t cy = int32_t(float(j) * sy);
        const int32_t ya = std::max(Y0 - hy + cy, 0);
        const int32_t yb = std::min(Y0 + cy + hy, SH - 1);
        int16_t* out = destination + size_t(j) * size_t(stride);
        for (int32_t i = 0; i < DW; ++i) {
            const int32_t cx = int32_t(float(i) * sx);
            const int32_t xa = std::max(X0 - hx + cx, 0);
            const int32_t xb = std::min(X0 + cx + hx, SW - 1);
            // A box that misses the source is left as it is.
            if (xb < xa || yb < ya) continue;
            int64_t sum = 0;
            for (int32_t y = ya; y <= yb; ++y) {
                const int16_t* row = source + size_t(y) * size_t(SW);
                for (int32_t x = xa; x <= xb; ++x) sum += row[x];
            }
            const float count = float((xb - xa + 1) * (yb - ya + 1));
            out[i] = int16_t(uint16_t(int32_t((1.0f / count) * float(sum))));
        }
    }
}

void MP_NormalizeExposureWeights(const SMergeInput* record, int32_t firstRow, int32_t endRow)
{
    if (!record || !record->m_pResult) return;
    int32_t slots[SMergeInput::kSlots];
    int32_t n = 0;
    for (int32_t k = 0; k < SMergeInput::kSlots; ++k)
        if (MP_MergeSlotWeighted(*record, k)) slots[n++] = k;
    if (n == 0) return;
    const int32_t w = record->m_iWidth;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, record->m_iHeight);
    if (w < 1) return;

    for (int32_t y = firstRow; y < endRow; ++y) {
        const size_t row = size_t(y) * size_t(w);
        uint16_t* out = record->m_pResult + row * 3;
        for (int32_t x = 0; x < w; ++x) {
            int32_t weights[SMergeInput::kSlots];
            uint32_t sum = 0;
            for (int32_t i = 0; i < n; ++i) {
                const int32_t k = slots[i];
                weights[i] = std::max(effectiveWeight(record->m_pWeightMap[k][row + x], record->m_pMWMap[k][row + x]),
                                      32);
                sum += uint32_t(weights[i]);
            }
            const uint32_t inv = uint32_t(0x80000000u / sum);
            uint64_t acc[3] = {0, 0, 0};
            for (int32_t i = 0; i < n; ++i) {
                const uint64_t f = uint64_t(uint32_t(weights[i]) * inv);
                const uint16_t* p = record->m_pBuffer[slots[i]] + (row + x) * 3;
                acc[0] += p[0] * f;
                acc[1] += p[1] * f;
                acc[2] += p[2] * f;
            }
            for (int c = 0; c < 3; ++c) out[x * 3 + c] = uint16_t(std::min<uint64_t>(acc[c] >> 31, 65535));
        }
    }
}

void MP_CalcEffectiveWeightMap(const SMergeInput* record, int32_t firstRow, int32_t endRow, int32_t invert)
{
    if (!record || !record->m_pResult || !record->m_pOutputMap || !MP_MergeSlotWeighted(*record, 0)) return;
    const int32_t w = record->m_iWidth;
    firstRow = std::max(firstRow, 0);
    endRow = std::min(endRow, record->m_iHeight);
    if (w < 1 || firstRow >= endRow) return;
    const uint16_t* weight = record->m_pWeightMap[0];
    const int16_t* mw = record->m_pMWMap[0];
    for (int32_t y = firstRow; y < endRow; ++y) {
        const size_t row = size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            const int32_t e = std::clamp(int32_t(weight[row + x]) + 2 * int32_t(mw[row + x]), 0, 65535);
            record->m_pOutputMap[row + x] = uint16_t(invert ? 65535 - e : e);
        }
    }
}
