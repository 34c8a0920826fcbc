#include "engine/kernels/mp_exposure_match.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

#include "engine/imaging/mp_luminance.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kEntries = 65536;
constexpr float kInv65535 = 1.5259022e-5f;

using Table = std::unique_ptr<uint16_t[]>;

Table newTable() { return Table(new (std::nothrow) uint16_t[kEntries]); }

void fillGammaTable(float p0, float p1, uint16_t* table)
{
    const float e = powf(1.5f - p1, 1.3f) / powf(1.5f - p0, 1.3f);
    for (int32_t i = 0; i < kEntries; ++i) table[i] = uint16_t(int32_t(powf(float(i) * kInv65535, e) * 65535.0f));
}

inline float gainOf(float p1)
{
    const float k = (p1 - 0.5f) * 2.0f;
    const float a = 1.0f + 10.0f * std::fabs(k);
    return k >= 0.0f ? a : 1.0f / a;
}

inline uint16_t gained(int32_t i, float g) { return uint16_t(int32_t(std::min(float(i) * g, 65535.0f))); }

void fillGainTable(float p1, uint16_t* table)
{
    const float g = gainOf(p1);
    for (int32_t i = 0; i < kEntries; ++i) table[i] = gained(i, g);
}

void applyTable(int32_t w, int32_t h, const uint16_t* src, uint16_t* dst, const uint16_t* table)
{
    const size_t n = size_t(std::max(0, w)) * size_t(std::max(0, h)) * 3;
    for (size_t i = 0; i < n; ++i) dst[i] = table[src[i]];
}

// Search copy of the preview: a sixteenth of its area, at least 2 x 2.
struct SearchCopy {
    int32_t w = 0, h = 0;
    std::unique_ptr<uint16_t[]> px;
    bool make(int32_t w2, int32_t h2, const uint16_t* preview)
    {
        w = std::max(w2 / 4, 2);
        h = std::max(h2 / 4, 2);
        px.reset(new (std::nothrow) uint16_t[size_t(w) * size_t(h) * 3]);
        if (!px) return false;
        MP_ResizeRGB48Simple(float(w), float(h), float(w), float(w2), float(h2), 0.0f, 0.0f, float(w2), float(h2),
                             preview, px.get());
        return true;
    }
};

bool usable(int32_t w, int32_t h, int32_t w2, int32_t h2, const uint16_t* full, const uint16_t* preview)
{
    return full && preview && w > 0 && h > 0 && w2 > 0 && h2 > 0;
}

}  // namespace

int32_t MP_ApplyGammaCurveRGB48(int32_t w, int32_t h, const uint16_t* source, uint16_t* destination, int32_t,
                                int32_t, const Params* params)
{
    Table table = newTable();
    if (!table) return -1;
    fillGammaTable(params->p[0][0], params->p[1][0], table.get());
    applyTable(w, h, source, destination, table.get());
    return 0;
}

int32_t MP_ApplyExposureGainRGB48(int32_t w, int32_t h, const uint16_t* source, uint16_t* destination, int32_t,
                                  int32_t, const Params* params)
{
    Table table = newTable();
    if (table) {
        fillGainTable(params->p[1][0], table.get());
        applyTable(w, h, source, destination, table.get());
        return 0;
    }
    // Without a table the same values, computed per sample.
    const float g = gainOf(params->p[1][0]);
    const size_t n = size_t(std::max(0, w)) * size_t(std::max(0, h)) * 3;
    for (size_t i = 0; i < n; ++i) destination[i] = gained(source[i], g);
    return 0;
}

float MP_GetAverageLuminanceWithGain(int32_t w, int32_t h, const uint16_t* picture, const Params* params)
{
    const float g = gainOf(params->p[1][0]);
    uint16_t table[kEntries];
    for (int32_t i = 0; i < kEntries; ++i) table[i] = gained(i, g);
    float lw[3];
    MP_GetLuminanceWeights(&lw[0], &lw[1], &lw[2]);
    const uint32_t w0 = uint32_t(lw[0] * 4096.0f), w1 = uint32_t(lw[1] * 4096.0f), w2 = uint32_t(lw[2] * 4096.0f);
    const size_t n = size_t(std::max(0, w)) * size_t(std::max(0, h));
    float total = 0.0f;
    size_t i = 0;
    // Integer sums of up to four pixels fit 32 bits; the total is a float.
    for (; i < n; i += 4) {
        uint32_t sum = 0;
        const size_t end = std::min(n, i + 4);
        for (size_t k = i; k < end; ++k) {
            const uint16_t* p = picture + k * 3;
            sum += uint32_t(table[p[0]]) * w0 + uint32_t(table[p[1]]) * w1 + uint32_t(table[p[2]]) * w2;
        }
        total += float(sum);
    }
    return total / float(n) * kInv65535 * 0.00024414063f;
}

int32_t MP_MatchLuminanceByGamma(int32_t w, int32_t h, int32_t w2, int32_t h2, float current, float target,
                                 uint16_t* full, void*, uint16_t* preview, void*)
{
    if (!usable(w, h, w2, h2, full, preview)) return -1;
    SearchCopy copy;
    if (!copy.make(w2, h2, preview)) return -1;
    const size_t samples = size_t(copy.w) * size_t(copy.h) * 3;
    std::unique_ptr<uint16_t[]> trial(new (std::nothrow) uint16_t[samples]);
    Table table = newTable();
    if (!trial || !table) return -1;

    float bestL = current, bestP1 = 0.5f;
    float d = std::fabs(current - target);
    int32_t position = 512, step = 512;
    while (d > 0.0001f && step != 0) {
        const float p1 = target > current ? 0.5f + float(position) * 0.5f / 512.0f
                                          : 0.5f - float(position) * 0.5f / 512.0f;
        fillGammaTable(0.5f, p1, table.get());
        applyTable(copy.w, copy.h, copy.px.get(), trial.get(), table.get());
        const float l = MP_GetAverageLuminanceExact(float(copy.w), float(copy.h), trial.get());
        d = std::fabs(l - target);
        if (std::fabs(bestL - target) > std::fabs(l - target)) {
            bestL = l;
            bestP1 = p1;
        }
        const int32_t half = std::abs(step) != 1 ? std::abs(step) / 2 : 0;
        step = l >= target ? -half : half;
        position = target < current ? position - step : position + step;
    }
    if (bestP1 != 0.5f) {
        // The final table exists before either picture changes.
        fillGammaTable(0.5f, bestP1, table.get());
        applyTable(w, h, full, full, table.get());
        applyTable(w2, h2, preview, preview, table.get());
    }
    return 0;
}

int32_t MP_MatchLuminanceByExposure(int32_t w, int32_t h, int32_t w2, int32_t h2, float current, float target,
                                    uint16_t* full, void*, uint16_t* preview, void*)
{
    if (!usable(w, h, w2, h2, full, preview)) return -1;
    SearchCopy copy;
    if (!copy.make(w2, h2, preview)) return -1;
    if (std::fabs(current - target) <= 0.001f) return 0;

    Params prm{};
    float bestP = 0.5f, bestD = 1.0f;
    int32_t bestI = 1000;
    auto tryIndex = [&](int32_t i) {
        const float p1 = std::clamp(float(i) / 10000.0f, 0.0f, 1.0f);
        prm.p[1][0] = p1;
        const float l = MP_GetAverageLuminanceWithGain(copy.w, copy.h, copy.px.get(), &prm);
        if (std::fabs(l - target) < bestD) {
            bestD = std::fabs(l - target);
            bestP = p1;
            bestI = i;
        }
    };
    for (int32_t i = 0; i <= 10000; i += 1000) tryIndex(i);
    for (int32_t span : {900, 90, 9}) {
        const int32_t centre = bestI, stride = span / 9;
        for (int32_t i = std::max(centre - span, 0); i <= std::min(centre + span, 10000); i += stride) tryIndex(i);
    }
    if (bestP != 0.5f) {
        prm.p[1][0] = bestP;
        MP_ApplyExposureGainRGB48(w, h, full, full, 6, 6, &prm);
        MP_ApplyExposureGainRGB48(w2, h2, preview, preview, 6, 6, &prm);
    }
    return 0;
}
