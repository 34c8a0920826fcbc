#include "engine/kernels/mp_hdr_deghost.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <vector>

#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_hdr_weightmaps.h"
#include "engine/mp_values.h"

namespace {

struct LocalMethod {
    int32_t radius;
    int32_t (*measure)(const uint16_t* px, const int32_t* weights);
};

int32_t measureLuminance(const uint16_t* px, const int32_t* wk)
{
    return (int32_t(px[0]) * wk[0] + int32_t(px[1]) * wk[1] + int32_t(px[2]) * wk[2]) >> 22;
}
int32_t measureWeightedSum(const uint16_t* px, const int32_t*)
{
    return (int32_t(px[0]) + 2 * int32_t(px[1]) + int32_t(px[2])) >> 10;
}
int32_t measureMax(const uint16_t* px, const int32_t*) { return std::max({px[0], px[1], px[2]}) >> 8; }
int32_t measureSpread(const uint16_t* px, const int32_t*)
{
    return (std::max({px[0], px[1], px[2]}) - std::min({px[0], px[1], px[2]})) >> 8;
}

constexpr LocalMethod kLocalMethods[4] = {
    {4, measureLuminance}, {6, measureWeightedSum}, {5, measureMax}, {4, measureSpread}};

int32_t localMethodIndex()
{
    const int32_t m = MP_GetDeGhostLocalMethod();
    return m >= 0 && m <= 3 ? m : 0;
}

}  // namespace

void MP_DeGhostBuildBitmap(const uint16_t* picture, uint8_t* bitmap, int32_t w, int32_t h, float* level45,
                           float* level55)
{
    float l45 = 0.0f, l55 = 1.0f;
    if (picture && bitmap && w > 0 && h > 0) {
        int32_t wk[3];
        MP_AlignIntegerWeights(wk);
        std::vector<uint32_t> histogram(MP_ALIGN_LUM_BINS, 0);
        const int32_t stepX = std::max(1, w / 400), stepY = std::max(1, h / 400);
        int64_t n = 0;
        for (int32_t y = 0; y < h; y += stepY)
            for (int32_t x = 0; x < w; x += stepX, ++n)
                ++histogram[MP_AlignLuminanceIndex(picture + (size_t(y) * size_t(w) + size_t(x)) * 3, wk)];
        const int64_t t45 = n * 45 / 100, t55 = n * 55 / 100;
        int64_t before = histogram[0];
        bool found45 = false, found55 = false;
        for (int32_t c = 1; c < MP_ALIGN_LUM_BINS; ++c) {
            const int64_t through = before + histogram[c];
            if (!found45 && before < t45 && through >= t45) {
                l45 = float(c - 1) / 16383.0f;
                found45 = true;
            }
            if (!found55 && before < t55 && through >= t55) {
                l55 = float(c - 1) / 16383.0f;
                found55 = true;
            }
            before = through;
        }
        const int32_t b45 = int32_t(l45 * 16383.0f), b55 = int32_t(l55 * 16383.0f);
        const size_t count = size_t(w) * size_t(h);
        for (size_t i = 0; i < count; ++i) {
            const int32_t v = MP_AlignLuminanceIndex(picture + i * 3, wk);
            bitmap[i] = v < b45 ? 0 : (v > b55 ? 1 : 2);
        }
    }
    if (level45) *level45 = l45;
    if (level55) *level55 = l55;
}

void MP_DeGhostBuildLocalBitmap(const uint16_t* picture, uint8_t* bitmap, int32_t w, int32_t h, float* level45,
                                float* level55)
{
    if (level45) *level45 = 0.45f;
    if (level55) *level55 = 0.55f;
    if (!picture || !bitmap || w < 1 || h < 1) return;
    const int32_t methodIndex = localMethodIndex();
    const LocalMethod& method = kLocalMethods[methodIndex];
    const int32_t r = method.radius;
    int32_t wk[3];
    MP_AlignIntegerWeights(wk);

    const size_t count = size_t(w) * size_t(h);
    std::unique_ptr<uint16_t[]> values(new (std::nothrow) uint16_t[count]);
    if (values)
        for (size_t i = 0; i < count; ++i) values[i] = uint16_t(method.measure(picture + i * 3, wk));
    auto valueAt = [&](int32_t x, int32_t y) -> int32_t {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        return values ? values[i] : method.measure(picture + i * 3, wk);
    };

    uint8_t window[13 * 13];
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            int32_t n = 0;
            for (int32_t dy = -r; dy <= r; ++dy) {
                const int32_t yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                const int32_t reach = r - std::abs(dy);
                const int32_t xa = std::max(x - reach, 0), xb = std::min(x + reach, w - 1);
                for (int32_t xx = xa; xx <= xb; ++xx) window[n++] = uint8_t(valueAt(xx, yy));
            }
            // The first value whose cumulative count exceeds t is the t-th smallest.
            const int32_t t45 = n * 45 / 100, t55 = n * 55 / 100;
            std::nth_element(window, window + t45, window + n);
            const int32_t p45 = window[t45];
            std::nth_element(window + t45, window + t55, window + n);
            const int32_t p55 = window[t55];
            const int32_t v = valueAt(x, y);
            uint8_t c = 2;
            if (methodIndex == 0) {
                if (v < p45 && v >= 9) c = 0;
                else if (v > p55 && v < 248) c = 1;
            } else {
                if (v < p45) c = 0;
                else if (v > p55) c = 1;
            }
            bitmap[size_t(y) * size_t(w) + size_t(x)] = c;
        }
}

int32_t MP_DeGhost(int32_t w, int32_t h, int32_t w2, int32_t h2, const uint16_t* preview, const uint8_t* reference,
                   int16_t* mwPreview, int16_t* mwFull, float strength)
{
    if (!preview || !reference || w < 1 || h < 1) return 0;
    const size_t count = size_t(w) * size_t(h);
    std::unique_ptr<uint8_t[]> bitmap(new (std::nothrow) uint8_t[count]);
    std::unique_ptr<uint8_t[]> spare(new (std::nothrow) uint8_t[count]);
    if (!bitmap || !spare) return -1;

    const bool local = MP_UI_GetDeGhostLocalMTB() != 0;
    float level45 = 0.0f, level55 = 1.0f;
    if (local)
        MP_DeGhostBuildLocalBitmap(preview, bitmap.get(), w, h, &level45, &level55);
    else
        MP_DeGhostBuildBitmap(preview, bitmap.get(), w, h, &level45, &level55);
    const float base = local ? 0.18f : 0.14f;
    const float minError = base - strength * 0.06f;
    std::printf("DeGhost MinError: %f - mtb45: %f / mtb55: %f \r\n", double(minError), double(level45),
                double(level55));
    std::fflush(stdout);
    if (level45 <= 0.02f || level45 >= 0.98f || level55 <= 0.02f || level55 >= 0.98f) return 0;

    const int32_t method = MP_GetDeGhostLocalMethod();
    const int32_t sizes = method >= 0 && method <= 2 ? 7 : (method == 3 ? 9 : 0);
    const bool panorama = MP_UI_GetSeriesPanoramaMode() == 1;
    const float f = MP_UI_GetPreviewScalingFactor();
    const bool full = mwFull && w2 > 0 && h2 > 0 && std::isfinite(f) && f > 0.0f;
    bool painted = false;

    for (int32_t s = 0; s < sizes; ++s) {
        const int32_t b = MP_DeGhostBlockSizes[s];
        const float rho = std::pow(float(b) * 0.0625f, 0.8f) * 66.0f;
        for (int32_t y0 = 0; y0 < h; y0 += b)
            for (int32_t x0 = 0; x0 < w; x0 += b) {
                const int32_t x1 = std::min(x0 + b, w), y1 = std::min(y0 + b, h);
                int32_t n = 0, d = 0, e = 0;
                for (int32_t y = y0; y < y1; ++y)
                    for (int32_t x = x0; x < x1; ++x) {
                        const size_t i = size_t(y) * size_t(w) + size_t(x);
                        const uint8_t own = bitmap[i], ref = reference[i];
                        ++n;
                        if (own == 2 || ref == 2)
                            ++e;
                        else if (own != ref)
                            ++d;
                    }
                if (n == 0) continue;
                const float dn = float(d) / float(n);
                if (!(dn > minError && float(e) / float(n) < 0.65f)) continue;

                for (int32_t y = y0; y < y1; ++y)
                    std::fill(bitmap.get() + size_t(y) * size_t(w) + size_t(x0),
                              bitmap.get() + size_t(y) * size_t(w) + size_t(x1), uint8_t(2));
                const float stroke = -std::sqrt(std::sqrt(dn)) * strength;
                const float cx = float(x0 + b / 2), cy = float(y0 + b / 2);
                if (mwPreview) {
                    MP_PaintWeightMapCircle(w, h, cx, cy, mwPreview, rho, stroke);
                    if (panorama) {
                        MP_PaintWeightMapCircle(w, h, cx + float(w), cy, mwPreview, rho, stroke);
                        MP_PaintWeightMapCircle(w, h, cx - float(w), cy, mwPreview, rho, stroke);
                    }
                }
                if (full) {
                    const float fx = cx / f, fy = cy / f, fr = rho / f;
                    MP_PaintWeightMapCircle(w2, h2, fx, fy, mwFull, fr, stroke);
                    if (panorama) {
                        MP_PaintWeightMapCircle(w2, h2, fx + float(w2), fy, mwFull, fr, stroke);
                        MP_PaintWeightMapCircle(w2, h2, fx - float(w2), fy, mwFull, fr, stroke);
                    }
                }
                painted = true;
            }
    }
    return painted ? 1 : 0;
}
