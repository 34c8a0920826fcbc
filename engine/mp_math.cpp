// Colour-space conversions (CPU twins of the kernel-source functions of the
// same names), vector normalisation and the 16-bit sorts.
#include "engine/mp_math.h"

#include <cmath>
#include <utility>

float* MP_Normalize3(float out[3], float v[3])
{
    out[0] = v[0];
    out[1] = v[1];
    out[2] = v[2];
    const float len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len > 0.0f && std::isfinite(len)) {
        const float inv = 1.0f / len;
        v[0] *= inv;
        v[1] *= inv;
        v[2] *= inv;
    } else {
        v[0] = v[1] = v[2] = 0.57735f;
    }
    return out;
}

void MP_RGBtoHSV(float r, float g, float b, float* h, float* s, float* v)
{
    float K = 0.0f;
    if (b > g) {
        std::swap(g, b);
        K = -1.0f;
    }
    if (g > r) {
        std::swap(r, g);
        K = -1.0f / 3.0f - K;
    }
    const float chroma = r - (g < b ? g : b);
    *h = std::fabs(K + (g - b) / (6.0f * chroma + 1e-20f));
    *s = chroma / (r + 1e-20f);
    *v = r;
}

void MP_HSVtoRGB(float h, float s, float v, float* r, float* g, float* b)
{
    if (s == 0.0f || !std::isfinite(h)) {
        *r = *g = *b = v;
        return;
    }
    if (!(h >= 0.0f && h < 1.0f)) {
        h -= std::floor(h);
        // A hue just below 0 can round up to exactly 1 when wrapped.
        if (h >= 1.0f) h = 0.0f;
    }
    const float h6 = 6.0f * h;
    int32_t i = static_cast<int32_t>(std::floor(h6));
    if (i > 5) i = 5;
    const float f = h6 - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - f * s);
    const float t = v * (1.0f - (1.0f - f) * s);
    switch (i) {
    case 0: *r = v; *g = t; *b = p; break;
    case 1: *r = q; *g = v; *b = p; break;
    case 2: *r = p; *g = v; *b = t; break;
    case 3: *r = p; *g = q; *b = v; break;
    case 4: *r = t; *g = p; *b = v; break;
    default: *r = v; *g = p; *b = q; break;
    }
}

void MP_RGBtoHSL(float r, float g, float b, float* h, float* s, float* l)
{
    float mx = r > g ? r : g;
    if (b > mx) mx = b;
    float mn = r < g ? r : g;
    if (b < mn) mn = b;
    *l = (mx + mn) / 2.0f;
    if (mx == mn) {
        *h = *s = 0.0f;
        return;
    }
    const float d = mx - mn;
    *s = *l > 0.5f ? d / (2.0f - mx - mn) : d / (mx + mn);
    float hue;
    if (r == mx) hue = (g - b) / d + (g < b ? 6.0f : 0.0f);
    else if (g == mx) hue = (b - r) / d + 2.0f;
    else hue = (r - g) / d + 4.0f;
    *h = hue / 6.0f;
}

float MP_hue2rgb(float p, float q, float t)
{
    if (t < 0.0f) t += 1.0f;
    if (t > 1.0f) t -= 1.0f;
    if (t < 1.0f / 6.0f) return p + (q - p) * 6.0f * t;
    if (t < 1.0f / 2.0f) return q;
    if (t < 2.0f / 3.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

void MP_HSLtoRGB(float h, float s, float l, float* r, float* g, float* b)
{
    if (s == 0.0f) {
        *r = *g = *b = l;
        return;
    }
    const float q = l < 0.5f ? l * (1.0f + s) : l + s - l * s;
    const float p = 2.0f * l - q;
    *r = MP_hue2rgb(p, q, h + 1.0f / 3.0f);
    *g = MP_hue2rgb(p, q, h);
    *b = MP_hue2rgb(p, q, h - 1.0f / 3.0f);
}

void MP_InsertionSortU16(uint16_t* values, int32_t first, int32_t end)
{
    for (int32_t i = first + 1; i < end; ++i) {
        const uint16_t v = values[i];
        int32_t j = i - 1;
        while (j >= first && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

void MP_QuickSortU16(uint16_t* values, int32_t first, int32_t last)
{
    int32_t lo = first;
    int32_t hi = last;
    if (lo == hi) return;
    // Short ranges are left to the insertion sort at the end.
    while (hi - lo >= 16) {
        const uint16_t pivot = values[lo + (hi - lo) / 2];
        int32_t i = lo;
        int32_t j = hi;
        do {
            while (values[i] < pivot) ++i;
            while (values[j] > pivot) --j;
            if (i > j) break;
            std::swap(values[i], values[j]);
            ++i;
            --j;
        } while (i <= j);
        if (lo < j) MP_QuickSortU16(values, lo, j);
        if (i >= hi) return;
        lo = i;
    }
    MP_InsertionSortU16(values, lo, hi + 1);
}
