#include "engine/mp_samplers.h"

#include <cmath>
#include <cstdint>

#include "engine/mp_values.h"

namespace {

constexpr float kInv65535 = 1.5259022e-5f;

// Neighbouring indices and the 14-bit weight of the second one on one axis.
struct Axis {
    int32_t i0;
    int32_t i1;
    int32_t w;
};

// trunc(c) and c - trunc(c). Coordinates beyond the 32-bit index range (and
// NaN) give an extreme index with fraction 0, which the edge rules then map
// onto the image.
inline void split(float c, int32_t& i, float& f)
{
    if (!(c > -2147483648.0f && c < 2147483648.0f)) {
        i = c > 0.0f ? INT32_MAX : INT32_MIN;
        f = 0.0f;
        return;
    }
    const float t = std::trunc(c);
    i = int32_t(t);
    f = c - t;
}

inline int32_t weight14(float f) { return int32_t(f * 16384.0f); }

inline int32_t zoomWeight(float f) { return MP_ZoomTable[int32_t(f * 255.0f) & 255]; }

inline Axis fastAxis(float c, int32_t n)
{
    int32_t i;
    float f;
    split(c, i, f);
    const uint32_t u0 = uint32_t(i);
    const uint32_t u1 = u0 + 1u;
    return {u0 >= uint32_t(n) ? n - 1 : int32_t(u0), u1 >= uint32_t(n) ? n - 1 : int32_t(u1), weight14(f)};
}

inline void clampIndex(int32_t i, int32_t n, Axis& a)
{
    if (i < 0) i = 0;
    if (i >= n) i = n - 1;
    a.i0 = i;
    a.i1 = i + 1 >= n ? n - 1 : i + 1;
}

inline Axis clampedAxis(float c, int32_t n)
{
    int32_t i;
    float f;
    split(c, i, f);
    Axis a;
    clampIndex(i, n, a);
    a.w = weight14(f);
    return a;
}

inline Axis zoomAxis(float c, int32_t n)
{
    int32_t i;
    float f;
    split(c, i, f);
    Axis a;
    clampIndex(i, n, a);
    a.w = zoomWeight(f);
    return a;
}

// Wrapped rule. False for an empty axis or a non-finite coordinate, where no
// index inside the image exists. Far-away coordinates are first reduced by
// the exact remainder, which gives the same position as adding n step by step
// but ends in a bounded number of steps.
inline bool wrappedAxis(float c, int32_t n, Axis& a)
{
    if (n <= 0 || !std::isfinite(c)) return false;
    const float fn = float(n);
    if (std::fabs(c) > 10.0f * fn) c = std::fmod(c, fn);
    while (c < 0.0f) c += fn;
    int32_t i;
    float f;
    split(c, i, f);
    while (i >= n) i -= n;
    a.i0 = i;
    a.i1 = i + 1 >= n ? i + 1 - n : i + 1;
    a.w = weight14(f);
    return true;
}

template <class T>
inline const T* rowOf(const T* image, int32_t w, int32_t y)
{
    return image + int64_t(y) * int64_t(w) * 3;
}

// One channel: vertical pass at both columns (shifted by `vShift`: 14 for
// 16-bit samples, 6 for 8-bit ones, which lifts them to 16-bit range), then
// the horizontal pass. Products are formed in 64 bits so that extrapolated
// positions cannot overflow.
template <int vShift, class T>
inline int32_t bilinear(const T* r0, const T* r1, const Axis& ax, int32_t wy, int ch)
{
    const int64_t c0 = int64_t(ax.i0) * 3 + ch;
    const int64_t c1 = int64_t(ax.i1) * 3 + ch;
    const int64_t left = (int64_t(r0[c0]) * (16384 - wy) + int64_t(r1[c0]) * wy) >> vShift;
    const int64_t right = (int64_t(r0[c1]) * (16384 - wy) + int64_t(r1[c1]) * wy) >> vShift;
    return int32_t((left * (16384 - ax.w) + right * ax.w) >> 14);
}

template <int vShift, class T>
inline int32_t sample(const T* image, int32_t w, const Axis& ax, const Axis& ay, int ch)
{
    return bilinear<vShift>(rowOf(image, w, ay.i0), rowOf(image, w, ay.i1), ax, ay.w, ch);
}

template <int vShift, class T>
inline void sample3(const T* image, int32_t w, const Axis& ax, const Axis& ay, int32_t v[3])
{
    const T* r0 = rowOf(image, w, ay.i0);
    const T* r1 = rowOf(image, w, ay.i1);
    v[0] = bilinear<vShift>(r0, r1, ax, ay.w, 0);
    v[1] = bilinear<vShift>(r0, r1, ax, ay.w, 1);
    v[2] = bilinear<vShift>(r0, r1, ax, ay.w, 2);
}

inline MP_Color toColor(const int32_t v[3])
{
    return {float(v[0]) * kInv65535, float(v[1]) * kInv65535, float(v[2]) * kInv65535};
}

// Vertical pass of the pair sampler in difference form.
inline int64_t pairVertical(const uint8_t* r0, const uint8_t* r1, int64_t idx, int32_t wy)
{
    const int32_t b0 = r0[idx];
    const int32_t b1 = r1[idx];
    return int64_t(b0) * 256 + ((int64_t(b1 - b0) * wy) >> 6);
}

inline uint32_t pairChannel(const uint8_t* image, int32_t w, const Axis& ax, const Axis& ay, int ch)
{
    const uint8_t* r0 = rowOf(image, w, ay.i0);
    const uint8_t* r1 = rowOf(image, w, ay.i1);
    const int64_t left = pairVertical(r0, r1, int64_t(ax.i0) * 3 + ch, ay.w);
    const int64_t right = pairVertical(r0, r1, int64_t(ax.i1) * 3 + ch, ay.w);
    return uint32_t(int32_t((left * (16384 - ax.w) + right * ax.w) >> 14));
}

inline void zoomPixel(const uint16_t* r0, const uint16_t* r1, const Axis& ax, int32_t wy, uint16_t* out)
{
    out[0] = uint16_t(bilinear<14>(r0, r1, ax, wy, 0));
    out[1] = uint16_t(bilinear<14>(r0, r1, ax, wy, 1));
    out[2] = uint16_t(bilinear<14>(r0, r1, ax, wy, 2));
}

}  // namespace

// ------------------------------------------------------------ fast edges

void MP_getPixelNearest32Fast(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r,
                              uint32_t* g, uint32_t* b)
{
    const Axis ax = fastAxis(x, w);
    const Axis ay = fastAxis(y, h);
    const uint16_t* p = rowOf(image, w, ay.i0) + int64_t(ax.i0) * 3;
    *r = p[0];
    *g = p[1];
    *b = p[2];
}

void MP_getPixelBilinear32Fast(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r,
                               uint32_t* g, uint32_t* b)
{
    int32_t v[3];
    sample3<14>(image, w, fastAxis(x, w), fastAxis(y, h), v);
    *r = uint32_t(v[0]);
    *g = uint32_t(v[1]);
    *b = uint32_t(v[2]);
}

MP_Color MP_getPixelBilinearFloatFast(float x, float y, int32_t w, int32_t h, const uint16_t* image)
{
    int32_t v[3];
    sample3<14>(image, w, fastAxis(x, w), fastAxis(y, h), v);
    return toColor(v);
}

// ------------------------------------------------------------ clamped edges

MP_Color MP_getPixelBilinearFloat(float x, float y, int32_t w, int32_t h, const uint16_t* image)
{
    int32_t v[3];
    sample3<14>(image, w, clampedAxis(x, w), clampedAxis(y, h), v);
    return toColor(v);
}

float MP_getPixelBilinearFloatR(float x, float y, int32_t w, int32_t h, const uint16_t* image)
{
    return float(sample<14>(image, w, clampedAxis(x, w), clampedAxis(y, h), 0)) * kInv65535;
}

float MP_getPixelBilinearFloatG(float x, float y, int32_t w, int32_t h, const uint16_t* image)
{
    return float(sample<14>(image, w, clampedAxis(x, w), clampedAxis(y, h), 1)) * kInv65535;
}

float MP_getPixelBilinearFloatB(float x, float y, int32_t w, int32_t h, const uint16_t* image)
{
    return float(sample<14>(image, w, clampedAxis(x, w), clampedAxis(y, h), 2)) * kInv65535;
}

void MP_getPixelBilinear32(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r, uint32_t* g,
                           uint32_t* b)
{
    int32_t v[3];
    sample3<14>(image, w, clampedAxis(x, w), clampedAxis(y, h), v);
    *r = uint32_t(v[0]);
    *g = uint32_t(v[1]);
    *b = uint32_t(v[2]);
}

void MP_addPixelBilinear32(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r, uint32_t* g,
                           uint32_t* b)
{
    int32_t v[3];
    sample3<14>(image, w, clampedAxis(x, w), clampedAxis(y, h), v);
    *r += uint32_t(v[0]);
    *g += uint32_t(v[1]);
    *b += uint32_t(v[2]);
}

void MP_getPixelBilinear16(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* r, uint16_t* g,
                           uint16_t* b)
{
    int32_t v[3];
    sample3<14>(image, w, clampedAxis(x, w), clampedAxis(y, h), v);
    *r = uint16_t(v[0]);
    *g = uint16_t(v[1]);
    *b = uint16_t(v[2]);
}

void MP_getPixelBilinear16x2(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* r,
                             uint16_t* g)
{
    const Axis ax = clampedAxis(x, w);
    const Axis ay = clampedAxis(y, h);
    *r = uint16_t(sample<14>(image, w, ax, ay, 0));
    *g = uint16_t(sample<14>(image, w, ax, ay, 1));
}

int32_t MP_getPixelBilinear16G(float x, float y, int32_t w, int32_t h, const uint16_t* image)
{
    return sample<14>(image, w, clampedAxis(x, w), clampedAxis(y, h), 1);
}

MP_Color MP_getPixelBilinear8Float(float x, float y, int32_t w, int32_t h, const uint8_t* image)
{
    int32_t v[3];
    sample3<6>(image, w, clampedAxis(x, w), clampedAxis(y, h), v);
    return toColor(v);
}

MP_Float2 MP_getPixelBilinear8Float2(float x, float y, int32_t w, int32_t h, const uint8_t* image)
{
    const Axis ax = clampedAxis(x, w);
    const Axis ay = clampedAxis(y, h);
    return {float(sample<6>(image, w, ax, ay, 0)) * kInv65535, float(sample<6>(image, w, ax, ay, 1)) * kInv65535};
}

int32_t MP_getPixelBilinear8G(float x, float y, int32_t w, int32_t h, const uint8_t* image)
{
    return sample<6>(image, w, clampedAxis(x, w), clampedAxis(y, h), 1);
}

// ------------------------------------------------------------ wrapped edges

MP_Color MP_getPixelBilinearFloatWrapped(float x, float y, int32_t w, int32_t h, const uint16_t* image)
{
    Axis ax, ay;
    if (!wrappedAxis(x, w, ax) || !wrappedAxis(y, h, ay)) return {0.0f, 0.0f, 0.0f};
    int32_t v[3];
    sample3<14>(image, w, ax, ay, v);
    return toColor(v);
}

void MP_getPixelBilinear32Wrapped(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint32_t* r,
                                  uint32_t* g, uint32_t* b)
{
    Axis ax, ay;
    int32_t v[3] = {0, 0, 0};
    if (wrappedAxis(x, w, ax) && wrappedAxis(y, h, ay)) sample3<14>(image, w, ax, ay, v);
    *r = uint32_t(v[0]);
    *g = uint32_t(v[1]);
    *b = uint32_t(v[2]);
}

float MP_getPixelBilinearFloatGWrapped(float x, float y, int32_t w, int32_t h, const uint16_t* image)
{
    Axis ax, ay;
    if (!wrappedAxis(x, w, ax) || !wrappedAxis(y, h, ay)) return 0.0f;
    return float(sample<14>(image, w, ax, ay, 1)) * kInv65535;
}

MP_Color MP_getPixelBilinear8FloatWrapped(float x, float y, int32_t w, int32_t h, const uint8_t* image)
{
    Axis ax, ay;
    if (!wrappedAxis(x, w, ax) || !wrappedAxis(y, h, ay)) return {0.0f, 0.0f, 0.0f};
    int32_t v[3];
    sample3<6>(image, w, ax, ay, v);
    return toColor(v);
}

float MP_getPixelBilinear8GFloatWrapped(float x, float y, int32_t w, int32_t h, const uint8_t* image)
{
    Axis ax, ay;
    if (!wrappedAxis(x, w, ax) || !wrappedAxis(y, h, ay)) return 0.0f;
    return float(sample<6>(image, w, ax, ay, 1)) * kInv65535;
}

int32_t MP_getPixelBilinear8GWrapped(float x, float y, int32_t w, int32_t h, const uint8_t* image)
{
    Axis ax, ay;
    if (!wrappedAxis(x, w, ax) || !wrappedAxis(y, h, ay)) return 0;
    return sample<6>(image, w, ax, ay, 1);
}

void MP_addPixelBilinear8PairWrapped(float x, float y, int32_t w, int32_t h, const uint8_t* image1,
                                     const uint8_t* image2, uint32_t* acc0, uint32_t* acc1, uint32_t* acc2,
                                     uint32_t* acc3, uint32_t* acc4)
{
    Axis ax, ay;
    if (!wrappedAxis(x, w, ax) || !wrappedAxis(y, h, ay)) return;
    *acc0 += pairChannel(image1, w, ax, ay, 0);
    *acc1 += pairChannel(image1, w, ax, ay, 1);
    *acc2 += pairChannel(image1, w, ax, ay, 2);
    *acc3 += pairChannel(image2, w, ax, ay, 0);
    *acc4 += pairChannel(image2, w, ax, ay, 2);
}

// ------------------------------------------------------------ zoom table

void MP_getPixelZoomTable16(float x, float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* r,
                            uint16_t* g, uint16_t* b)
{
    const Axis ay = zoomAxis(y, h);
    uint16_t out[3];
    zoomPixel(rowOf(image, w, ay.i0), rowOf(image, w, ay.i1), zoomAxis(x, w), ay.w, out);
    *r = out[0];
    *g = out[1];
    *b = out[2];
}

void MP_getRowZoomTable16(float x0, float dx, float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* row)
{
    const Axis ay = zoomAxis(y, h);
    const uint16_t* r0 = rowOf(image, w, ay.i0);
    const uint16_t* r1 = rowOf(image, w, ay.i1);
    float x = x0;
    for (int32_t i = 0; i < w; ++i, x += dx) zoomPixel(r0, r1, zoomAxis(x, w), ay.w, row + int64_t(i) * 3);
}

void MP_getRowZoomTable16Skip(float x0, float dx, float y, int32_t w, int32_t h, const uint16_t* image,
                              uint16_t* row)
{
    const Axis ay = zoomAxis(y, h);
    const uint16_t* r0 = rowOf(image, w, ay.i0);
    const uint16_t* r1 = rowOf(image, w, ay.i1);
    float x = x0;
    for (int32_t i = 0; i < w; ++i, x += dx) {
        int32_t k;
        float f;
        split(x, k, f);
        if (k < 0 || k >= w) continue;
        const Axis ax{k, k + 1 >= w ? w - 1 : k + 1, zoomWeight(f)};
        zoomPixel(r0, r1, ax, ay.w, row + int64_t(i) * 3);
    }
}

void MP_calcZoomColumnTable(float x0, float dx, int32_t w, uint32_t* table)
{
    float x = x0;
    for (int32_t i = 0; i < w; ++i, x += dx) {
        uint32_t* e = table + int64_t(i) * MP_ZOOM_COLUMN_ENTRY;
        int32_t k;
        float f;
        split(x, k, f);
        if (k < 0 || k >= w) {
            e[3] = 0;
            continue;
        }
        e[0] = uint32_t(k) * 3;
        e[1] = uint32_t(k + 1 >= w ? w - 1 : k + 1) * 3;
        e[2] = uint32_t(zoomWeight(f));
        e[3] = 1;
    }
}

namespace {

template <bool onlyValid>
void indexedRow(float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* row, const uint32_t* table)
{
    const Axis ay = zoomAxis(y, h);
    const uint16_t* r0 = rowOf(image, w, ay.i0);
    const uint16_t* r1 = rowOf(image, w, ay.i1);
    const int32_t wy = ay.w;
    for (int32_t i = 0; i < w; ++i) {
        const uint32_t* e = table + int64_t(i) * MP_ZOOM_COLUMN_ENTRY;
        if (onlyValid && e[3] != 1) continue;
        const int32_t wx = int32_t(e[2]);
        uint16_t* out = row + int64_t(i) * 3;
        for (uint32_t ch = 0; ch < 3; ++ch) {
            const int64_t left = (int64_t(r0[e[0] + ch]) * (16384 - wy) + int64_t(r1[e[0] + ch]) * wy) >> 14;
            const int64_t right = (int64_t(r0[e[1] + ch]) * (16384 - wy) + int64_t(r1[e[1] + ch]) * wy) >> 14;
            out[ch] = uint16_t((left * (16384 - wx) + right * wx) >> 14);
        }
    }
}

}  // namespace

void MP_getRowZoomTable16Indexed(float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* row,
                                 const uint32_t* table)
{
    indexedRow<false>(y, w, h, image, row, table);
}

void MP_getRowZoomTable16IndexedSkip(float y, int32_t w, int32_t h, const uint16_t* image, uint16_t* row,
                                     const uint32_t* table)
{
    indexedRow<true>(y, w, h, image, row, table);
}
