#pragma once
// Small stateless helpers shared by the CPU kernels: scalar math with fixed
// tie and NaN behaviour, RGB <-> HSV/HSL (hue as a fraction of the circle),
// 3-vector normalisation, 16-bit sorts and nearest-texel fetches. All of them
// may be called from any number of band tasks at once.
#include <cmath>
#include <cstdint>

// ---- Scalar math (32-bit float unless the name says otherwise) ----

inline float MP_fabs(float x) { return std::fabs(x); }
// Natural logarithm and exponential are computed in double precision.
inline float MP_log(float x) { return static_cast<float>(std::log(static_cast<double>(x))); }
inline float MP_exp(float x) { return static_cast<float>(std::exp(static_cast<double>(x))); }
inline float MP_log2(float x) { return std::log(x) / std::log(2.0f); }
// Logarithm of x to base b.
inline float MP_logb(float x, float b) { return std::log(x) / std::log(b); }
inline float MP_sqrt(float x) { return std::sqrt(x); }
inline float MP_pow(float x, float y) { return std::pow(x, y); }
// The comparison order fixes the NaN result: fmin(1, NaN) is NaN, fmax(NaN, 1) is 1.
inline float MP_fmin(float a, float b) { return b >= a ? a : b; }
inline float MP_fmax(float a, float b) { return a >= b ? a : b; }
inline int32_t MP_imin(int32_t a, int32_t b) { return a < b ? a : b; }
inline int32_t MP_imax(int32_t a, int32_t b) { return a > b ? a : b; }
// 0 for +-0, 1 for positive, -1 for everything else (NaN included).
inline float MP_sign(float x)
{
    if (x == 0.0f) return 0.0f;
    return x > 0.0f ? 1.0f : -1.0f;
}
inline float MP_fclamp(float x, float lo, float hi) { return lo > x ? lo : (x > hi ? hi : x); }
inline int32_t MP_iclamp(int32_t x, int32_t lo, int32_t hi) { return x < lo ? lo : (x < hi ? x : hi); }

// ---- Vectors and colour spaces ----

// Scales v in place to unit length (a zero or non-finite length gives
// 0.57735 in each component); out receives v as it was before, and is returned.
float* MP_Normalize3(float out[3], float v[3]);

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v);
// Hues outside [0, 1) are wrapped into it; a non-finite hue gives grey (v, v, v).
void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b);
void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l);
void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b);
// Channel function of MP_HSLtoRGB.
float MP_hue2rgb(float p, float q, float t);

// ---- Sorts ----

// Sorts values[first..last] (inclusive) ascending in place.
void MP_QuickSortU16(uint16_t* values, int32_t first, int32_t last);
// Sorts values[first..end-1] ascending in place.
void MP_InsertionSortU16(uint16_t* values, int32_t first, int32_t end);

// ---- Nearest-texel fetches on interleaved RGB images ----
// Coordinates are truncated towards zero. A non-finite coordinate reads
// row/column 0 (clamped fetches clamp an infinite one to the nearer edge); an
// empty image gives black.

namespace mp_detail {
// trunc(c) clamped to 0..n-1, done in float so no out-of-range value is cast.
inline int32_t clampedTexel(float c, int32_t n)
{
    if (!(c > 0.0f)) return 0;
    const float last = static_cast<float>(n - 1);
    if (c >= last) return n - 1;
    const int32_t i = static_cast<int32_t>(c);
    return i < n - 1 ? i : n - 1;
}
// trunc(c) wrapped into 0..n-1 (the size added or subtracted until inside).
inline int32_t wrappedTexel(float c, int32_t n)
{
    if (!std::isfinite(c)) return 0;
    const double m = std::fmod(std::trunc(static_cast<double>(c)), static_cast<double>(n));
    int32_t i = static_cast<int32_t>(m);
    if (i < 0) i += n;
    return i;
}
inline int64_t texelIndex(int32_t x, int32_t y, int32_t width)
{
    return (static_cast<int64_t>(y) * width + x) * 3;
}
}  // namespace mp_detail

// Each output is the 8-bit sample shifted left by 8.
inline void MP_fetchPixel8Clamped(float x, float y, int32_t width, int32_t height, const uint8_t* image,
                                  uint32_t* r, uint32_t* g, uint32_t* b)
{
    if (width <= 0 || height <= 0 || image == nullptr) {
        *r = *g = *b = 0;
        return;
    }
    const uint8_t* px = image + mp_detail::texelIndex(mp_detail::clampedTexel(x, width),
                                                      mp_detail::clampedTexel(y, height), width);
    *r = static_cast<uint32_t>(px[0]) << 8;
    *g = static_cast<uint32_t>(px[1]) << 8;
    *b = static_cast<uint32_t>(px[2]) << 8;
}

inline void MP_fetchPixel16Clamped(float x, float y, int32_t width, int32_t height, const uint16_t* image,
                                   uint32_t* r, uint32_t* g, uint32_t* b)
{
    if (width <= 0 || height <= 0 || image == nullptr) {
        *r = *g = *b = 0;
        return;
    }
    const uint16_t* px = image + mp_detail::texelIndex(mp_detail::clampedTexel(x, width),
                                                       mp_detail::clampedTexel(y, height), width);
    *r = px[0];
    *g = px[1];
    *b = px[2];
}

// Output channels are the samples / 65535.
inline void MP_fetchPixel16Wrapped(float out[3], float x, float y, int32_t width, int32_t height,
                                   const uint16_t* image)
{
    if (width <= 0 || height <= 0 || image == nullptr) {
        out[0] = out[1] = out[2] = 0.0f;
        return;
    }
    const uint16_t* px = image + mp_detail::texelIndex(mp_detail::wrappedTexel(x, width),
                                                       mp_detail::wrappedTexel(y, height), width);
    out[0] = static_cast<float>(px[0]) / 65535.0f;
    out[1] = static_cast<float>(px[1]) / 65535.0f;
    out[2] = static_cast<float>(px[2]) / 65535.0f;
}
