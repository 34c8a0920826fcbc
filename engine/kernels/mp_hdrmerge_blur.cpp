// Iterated running-sum box blur of a one-channel 16-bit plane, on the
// caller's thread.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_hdrmerge.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

// q stays above 0 and 2r sums of 65535 fit 32 bits.
constexpr int32_t kMaxBlurRadius = 32768;

inline int32_t truncOr0(float v, int32_t hi)
{
    if (!(v > 0.0f)) return 0;
    return v >= float(hi) ? hi : int32_t(v);
}

inline uint16_t boxMean(uint32_t sum, uint32_t q) { return uint16_t(((sum >> 8) * q) >> 8); }

// Output i averages positions i - r + 1 .. i + r; positions outside the row
// repeat its end samples.
void blurRowClamped(const uint16_t* in, uint16_t* out, int32_t w, int32_t r, uint32_t q)
{
    auto at = [&](int32_t i) { return uint32_t(in[std::clamp(i, 0, w - 1)]); };
    uint32_t sum = 0;
    for (int32_t k = -r; k < r; ++k) sum += at(k);
    for (int32_t x = 0; x < w; ++x) {
        sum += at(x + r);
        sum -= at(x - r);
        out[x] = boxMean(sum, q);
    }
}

// The same window with positions wrapped around the row (r < w).
void blurRowWrapped(const uint16_t* in, uint16_t* out, int32_t w, int32_t r, uint32_t q)
{
    auto at = [&](int32_t i) {
        if (i < 0) i += w;
        if (i >= w) i -= w;
        return uint32_t(in[i]);
    };
    uint32_t sum = 0;
    for (int32_t k = -r; k < r; ++k) sum += at(k);
    for (int32_t x = 0; x < w; ++x) {
        sum += at(x + r);
        sum -= at(x - r);
        out[x] = boxMean(sum, q);
    }
}

// Columns: a row of running sums over rows y - r + 1 .. y + r (clamped,
// never wrapped).
void blurColumns(const uint16_t* in, uint16_t* out, int32_t w, int32_t h, int32_t r, uint32_t q, uint32_t* sums)
{
    auto row = [&](int32_t y) { return in + int64_t(std::clamp(y, 0, h - 1)) * w; };
    for (int32_t x = 0; x < w; ++x) sums[x] = uint32_t(r) * in[x];
    for (int32_t k = 0; k < r; ++k) {
        const uint16_t* s = row(k);
        for (int32_t x = 0; x < w; ++x) sums[x] += s[x];
    }
    for (int32_t y = 0; y < h; ++y) {
        const uint16_t* add = row(y + r);
        const uint16_t* sub = row(y - r);
        uint16_t* d = out + int64_t(y) * w;
        for (int32_t x = 0; x < w; ++x) {
            sums[x] += add[x];
            sums[x] -= sub[x];
            d[x] = boxMean(sums[x], q);
        }
    }
}

}  // namespace

int32_t MP_calcPixelHDRlinBlurHorVer(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                     Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const size_t values = size_t(width) * size_t(height);
    const int32_t n = truncOr0(params->p[1][0], 1 << 20);
    int32_t r = n >= 1 ? truncOr0(params->p[0][0] / params->p[1][0], kMaxBlurRadius) : 0;
    r = std::min(r, width - 1);
    if (n < 1 || r < 1) {
        // Nothing to blur: the result is the source itself.
        if (src != dst) std::memmove(dst, src, values * sizeof(uint16_t));
        return MP_SUCCESS;
    }
    auto* sums = static_cast<uint32_t*>(std::malloc(size_t(width) * sizeof(uint32_t)));
    auto* tmp = static_cast<uint16_t*>(std::malloc(values * sizeof(uint16_t)));
    if (sums == nullptr || tmp == nullptr) {
        std::free(sums);
        std::free(tmp);
        return MP_OUTOFMEMORY;
    }
    const uint32_t q = uint32_t(65536 / (2 * r));
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    for (int32_t rep = 0; rep < n; ++rep) {
        // Every repetition starts from src: in place that is the previous result.
        for (int32_t y = 0; y < height; ++y) {
            const uint16_t* in = src + int64_t(y) * width;
            uint16_t* out = tmp + int64_t(y) * width;
            if (panorama)
                blurRowWrapped(in, out, width, r, q);
            else
                blurRowClamped(in, out, width, r, q);
        }
        blurColumns(tmp, dst, width, height, r, q, sums);
        if (src != dst && rep + 1 < n) {
            // With distinct planes every repetition gives the same result.
            break;
        }
    }
    std::free(sums);
    std::free(tmp);
    return MP_SUCCESS;
}
