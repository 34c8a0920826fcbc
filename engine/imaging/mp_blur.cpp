#include "engine/imaging/mp_blur.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

// Normalisation constants of one radius.
struct Norm {
    int32_t n16;   // 65536 / (2r + 1)
    uint64_t n48;  // 16777816 / (2r + 1)
    float inv;     // 1 / (2r + 1)
    float side;    // 2r + 1
};

Norm makeNorm(int32_t r)
{
    const int32_t d = 2 * r + 1;
    return Norm{65536 / d, uint64_t(16777816 / d), 1.0f / float(d), float(d)};
}

// Sample types with their running-sum type and the output of each direction.
struct Signed16 {
    using T = int16_t;
    using Acc = int32_t;
    static T h(Acc s, const Norm& n) { return T(((s >> 8) * n.n16) >> 8); }
    static T v(Acc s, const Norm& n) { return h(s, n); }
};
struct Unsigned16 {
    using T = uint16_t;
    using Acc = uint32_t;
    static T h(Acc s, const Norm& n) { return T(((s >> 8) * uint32_t(n.n16)) >> 8); }
    static T v(Acc s, const Norm& n) { return h(s, n); }
};
struct Rgb48 {
    using T = uint16_t;
    using Acc = uint32_t;
    static T h(Acc s, const Norm& n) { return T(std::min<uint64_t>(65535, (uint64_t(s) * n.n48) >> 24)); }
    static T v(Acc s, const Norm& n) { return h(s, n); }
};
struct FloatPlane {
    using T = float;
    using Acc = float;
    static T h(Acc s, const Norm& n) { return s * n.inv; }
    static T v(Acc s, const Norm& n) { return s * n.inv; }
};
// The horizontal pass keeps raw window sums; the vertical one divides twice.
struct FloatRGB {
    using T = float;
    using Acc = float;
    static T h(Acc s, const Norm&) { return s; }
    static T v(Acc s, const Norm& n) { return s * n.inv / n.side; }
};

inline int32_t wrapIndex(int32_t i, int32_t size)
{
    i %= size;
    return i < 0 ? i + size : i;
}

// The geometry of one pass: samples per pixel, the channels that are
// blurred (bit c for channel c), the radius and the edge rule.
struct Shape {
    int32_t width, height;
    int32_t stride;
    uint32_t mask;
    int32_t radius;
    bool wrap;
    Norm norm;
};

template <class K>
void blurRow(const typename K::T* s, typename K::T* d, const Shape& g)
{
    using Acc = typename K::Acc;
    const int32_t w = g.width, r = g.radius, st = g.stride;
    for (int32_t c = 0; c < st; ++c) {
        if (!(g.mask & (1u << c))) continue;
        auto v = [&](int32_t i) { return Acc(s[size_t(i) * st + c]); };
        Acc sum = Acc(0);
        if (!g.wrap) {
            sum = Acc(r) * v(0);
            for (int32_t k = 0; k < r; ++k) sum += v(k);
            for (int32_t x = 0; x < w; ++x) {
                sum += v(std::min(x + r, w - 1));
                d[size_t(x) * st + c] = K::h(sum, g.norm);
                sum -= v(std::max(x - r, 0));
            }
        } else {
            for (int32_t k = -r; k < r; ++k) sum += v(wrapIndex(k, w));
            for (int32_t x = 0; x < w; ++x) {
                sum += v(wrapIndex(x + r, w));
                d[size_t(x) * st + c] = K::h(sum, g.norm);
                sum -= v(wrapIndex(x - r, w));
            }
        }
    }
}

template <class K>
void blurRows(const typename K::T* in, typename K::T* out, const Shape& g, int32_t first, int32_t end)
{
    const size_t rowSamples = size_t(g.width) * g.stride;
    for (int32_t y = first; y < end; ++y) blurRow<K>(in + size_t(y) * rowSamples, out + size_t(y) * rowSamples, g);
}

// Vertical pass over pixel columns c0..c1-1 and all rows, keeping one row of
// column sums. False when the sums cannot be allocated.
template <class K>
bool blurColumns(const typename K::T* in, typename K::T* out, const Shape& g, int32_t c0, int32_t c1)
{
    using T = typename K::T;
    using Acc = typename K::Acc;
    const int32_t h = g.height, r = g.radius, st = g.stride;
    const size_t rowSamples = size_t(g.width) * st;
    const size_t count = size_t(c1 - c0) * st;
    Acc* q = new (std::nothrow) Acc[count]();
    if (!q) return false;
    const bool all = g.mask == (1u << st) - 1;
    auto row = [&](int32_t i) -> const T* {
        const int32_t y = g.wrap ? wrapIndex(i, h) : std::clamp(i, 0, h - 1);
        return in + size_t(y) * rowSamples + size_t(c0) * st;
    };
    auto used = [&](size_t k) { return all || (g.mask & (1u << (k % size_t(st)))); };
    for (int32_t i = -r; i <= r; ++i) {
        const T* p = row(i);
        for (size_t k = 0; k < count; ++k)
            if (used(k)) q[k] += Acc(p[k]);
    }
    for (int32_t y = 0; y < h; ++y) {
        T* d = out + size_t(y) * rowSamples + size_t(c0) * st;
        const T* add = row(y + r + 1);
        const T* sub = row(y - r);
        for (size_t k = 0; k < count; ++k) {
            if (!used(k)) continue;
            d[k] = K::v(q[k], g.norm);
            q[k] += Acc(add[k]) - Acc(sub[k]);
        }
    }
    delete[] q;
    return true;
}

// ---- the task pool side ----------------------------------------------------------

struct MP_ImagingJob {
    Shape shape;
    const void* in;
    void* out;
    std::atomic<int32_t> failed;
};

MP_ImagingJob g_job;

int32_t bandCount() { return MP_BandsPerThread * std::max(1, MP_UI_GetThreadCount()); }

template <class K>
void rowsWorker(TaskFuncParams t)
{
    MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    using T = typename K::T;
    const T* in = static_cast<const T*>(j.in);
    T* out = static_cast<T*>(j.out);
    if (in != out) {
        blurRows<K>(in, out, j.shape, MP_FirstRow(t), MP_EndRow(t));
        return;
    }
    // In place: each row is read from a copy of itself.
    const size_t rowSamples = size_t(j.shape.width) * j.shape.stride;
    T* copy = new (std::nothrow) T[rowSamples];
    if (!copy) {
        j.failed.store(1);
        return;
    }
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        T* rowPtr = out + size_t(y) * rowSamples;
        std::memcpy(copy, rowPtr, rowSamples * sizeof(T));
        blurRow<K>(copy, rowPtr, j.shape);
    }
    delete[] copy;
}

template <class K>
void columnsWorker(TaskFuncParams t)
{
    MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    using T = typename K::T;
    const int64_t w = j.shape.width, band = MP_PartIndex(t), n = MP_PartCount(t);
    const int32_t c0 = int32_t(std::max<int64_t>(0, band * w / n));
    const int32_t c1 = int32_t(std::min<int64_t>((band + 1) * w / n, w));
    if (c1 <= c0) return;
    if (!blurColumns<K>(static_cast<const T*>(j.in), static_cast<T*>(j.out), j.shape, c0, c1)) j.failed.store(1);
}

void setJob(const Shape& g, const void* in, void* out)
{
    g_job.shape = g;
    g_job.in = in;
    g_job.out = out;
}

template <class K>
void runRowBands(const Shape& g, const typename K::T* in, typename K::T* out)
{
    setJob(g, in, out);
    mp_imaging::RunJobBands(rowsWorker<K>, &g_job, 0, g.height, bandCount(), mp_imaging::kLastBandExact);
}

template <class K>
void runColumnBands(const Shape& g, const typename K::T* in, typename K::T* out)
{
    setJob(g, in, out);
    const int32_t n = bandCount();
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &g_job);
    for (int32_t band = 0; band < n; ++band) {
        if ((int64_t(band) + 1) * g.width / n <= int64_t(band) * g.width / n) continue;
        MP_SetPart(t, band, n);
        MP_AddTask(columnsWorker<K>, &t);
    }
    MP_WaitAll();
}

// One pass: horizontal from `in` into `tmp`, vertical from `tmp` into `out`.
template <class K>
bool pass(bool threaded, const Shape& g, const typename K::T* in, typename K::T* tmp, typename K::T* out)
{
    if (!threaded) {
        blurRows<K>(in, tmp, g, 0, g.height);
        return blurColumns<K>(tmp, out, g, 0, g.width);
    }
    g_job.failed.store(0);
    runRowBands<K>(g, in, tmp);
    runColumnBands<K>(g, tmp, out);
    return g_job.failed.load() == 0;
}

Shape makeShape(int32_t width, int32_t height, int32_t stride, uint32_t mask, int32_t radius, bool wrap)
{
    const int32_t r = std::min(radius, width - 1);
    return Shape{width, height, stride, mask, r, wrap, makeNorm(r)};
}

template <class T>
T* allocPicture(int32_t width, int32_t height, int32_t stride)
{
    return new (std::nothrow) T[size_t(width) * size_t(height) * size_t(stride)];
}

// P passes of radius r, each reading `source`, through `tmp` (or an own
// temporary when null).
template <class K>
int32_t blurFromSource(bool threaded, int32_t width, int32_t height, int32_t stride, uint32_t mask, bool wrap,
                       int32_t r, int32_t passes, const typename K::T* source, typename K::T* destination,
                       typename K::T* tmp)
{
    using T = typename K::T;
    if (!source || !destination) return MP_ZEROPOINTER;
    if (width < 1 || height < 1 || r < 1 || passes < 1) return MP_SUCCESS;
    T* own = nullptr;
    if (!tmp) {
        own = allocPicture<T>(width, height, stride);
        if (!own) return MP_OUTOFMEMORY;
        tmp = own;
    }
    const Shape g = makeShape(width, height, stride, mask, r, wrap);
    int32_t result = MP_SUCCESS;
    for (int32_t p = 0; p < passes && result == MP_SUCCESS; ++p)
        if (!pass<K>(threaded, g, source, tmp, destination)) result = MP_OUTOFMEMORY;
    delete[] own;
    return result;
}

// Radius and pass count of the single-threaded record members.
void recordRadius(const Params* record, float* total, int32_t* passes)
{
    *total = record->p[0][0];
    *passes = int32_t(record->p[1][0]);
}

int32_t rgb48Blur(int32_t kernelSize, int32_t passes, int32_t width, int32_t height, uint16_t* source,
                  uint16_t* destination, uint16_t* tmp)
{
    if (passes < 1) return MP_SUCCESS;
    const int32_t r = kernelSize / passes;
    if (r < 1) {
        if (source != destination)
            std::memcpy(destination, source, size_t(width) * size_t(height) * 6);
        return MP_SUCCESS;
    }
    uint16_t* own = nullptr;
    if (!tmp) {
        own = allocPicture<uint16_t>(width, height, 3);
        if (!own) return MP_OUTOFMEMORY;
        tmp = own;
    }
    const Shape g = makeShape(width, height, 3, 7u, r, false);
    int32_t result = MP_SUCCESS;
    for (int32_t p = 0; p < passes && result == MP_SUCCESS; ++p)
        if (!pass<Rgb48>(true, g, p == 0 ? source : destination, tmp, destination)) result = MP_OUTOFMEMORY;
    delete[] own;
    return result;
}

// Unsigned grey: up to `passes` passes of radius `step` each (the last one
// what remains of `total`), every pass reading `source` again.
int32_t grey16Steps(bool threaded, bool panorama, int32_t total, int32_t step, int32_t passes, int32_t width,
                    int32_t height, const uint16_t* source, uint16_t* destination)
{
    uint16_t* tmp = allocPicture<uint16_t>(width, height, 1);
    if (!tmp) return MP_OUTOFMEMORY;
    int32_t remaining = total;
    int32_t result = MP_SUCCESS;
    for (int32_t p = 0; p < passes && remaining > 0 && result == MP_SUCCESS; ++p) {
        const int32_t r = std::min(remaining, step);
        remaining -= r;
        if (!pass<Unsigned16>(threaded, makeShape(width, height, 1, 1u, r, panorama), source, tmp, destination))
            result = MP_OUTOFMEMORY;
    }
    delete[] tmp;
    return result;
}

}  // namespace

int32_t MP_BlurGrey16(int32_t width, int32_t height, int16_t* source, int16_t* destination, int32_t, int32_t,
                      const Params* record)
{
    if (!record) return MP_ZEROPOINTER;
    float total;
    int32_t passes;
    recordRadius(record, &total, &passes);
    if (passes < 1) return MP_SUCCESS;
    const int32_t r = int32_t(total / record->p[1][0]);
    return blurFromSource<Signed16>(false, width, height, 1, 1u, false, r, passes, source, destination, nullptr);
}

int32_t MP_BlurGrey16Panorama(int32_t width, int32_t height, int16_t* source, int16_t* destination, int32_t,
                              int32_t, const Params* record)
{
    if (!record) return MP_ZEROPOINTER;
    float total;
    int32_t passes;
    recordRadius(record, &total, &passes);
    if (passes < 1) return MP_SUCCESS;
    const int32_t r = int32_t(total / record->p[1][0]);
    return blurFromSource<Signed16>(false, width, height, 1, 1u, true, r, passes, source, destination, nullptr);
}

int32_t MP_MT_BlurShortBufferKernelSize(int32_t kernelSize, int32_t passes, int32_t width, int32_t height,
                                        int16_t* source, int16_t* destination, int32_t, int32_t)
{
    if (passes < 1) return MP_SUCCESS;
    return blurFromSource<Signed16>(true, width, height, 1, 1u, false, kernelSize / passes, passes, source,
                                    destination, nullptr);
}

int32_t MP_MT_BlurShortBufferKernelSizeWithBuffer(int32_t kernelSize, int32_t passes, int32_t width,
                                                  int32_t height, int16_t* source, int16_t* destination, int32_t,
                                                  int32_t, int16_t* temporary)
{
    if (!temporary) return MP_OUTOFMEMORY;
    if (passes < 1) return MP_SUCCESS;
    return blurFromSource<Signed16>(true, width, height, 1, 1u, false, kernelSize / passes, passes, source,
                                    destination, temporary);
}

int32_t MP_BlurUnsignedShortPanorama(int32_t width, int32_t height, uint16_t* source, uint16_t* destination,
                                     int32_t, int32_t, const Params* record)
{
    if (!record) return MP_ZEROPOINTER;
    if (!source || !destination) return MP_ZEROPOINTER;
    float total;
    int32_t passes;
    recordRadius(record, &total, &passes);
    int32_t remaining = int32_t(total);
    if (remaining < 1 || passes < 1 || width < 1 || height < 1) return MP_SUCCESS;
    const int32_t step = (remaining + 1) / passes;
    if (step < 1) return MP_SUCCESS;
    return grey16Steps(false, true, remaining, step, passes, width, height, source, destination);
}

int32_t MP_MT_BlurUnsignedShortBufferKernelSize(int32_t kernelSize, int32_t passes, int32_t width, int32_t height,
                                                uint16_t* source, uint16_t* destination, int32_t, int32_t)
{
    if (!source || !destination) return MP_ZEROPOINTER;
    if (kernelSize < 1 || passes < 1 || width < 1 || height < 1) return MP_SUCCESS;
    const int32_t step = (kernelSize + passes - 1) / passes;
    return grey16Steps(true, false, kernelSize, step, passes, width, height, source, destination);
}

int32_t MP_MT_BlurUnsignedShortBufferKernelSizeWithBuffer(int32_t kernelSize, int32_t passes, int32_t width,
                                                          int32_t height, uint16_t* source, uint16_t* destination,
                                                          int32_t, int32_t, uint16_t* temporary)
{
    if (!temporary) return MP_OUTOFMEMORY;
    if (passes < 1) return MP_SUCCESS;
    return blurFromSource<Unsigned16>(true, width, height, 1, 1u, false, kernelSize / passes, passes, source,
                                      destination, temporary);
}

int32_t MP_MT_BlurRGB48BufferKernelSize(int32_t kernelSize, int32_t passes, int32_t width, int32_t height,
                                        uint16_t* source, uint16_t* destination, int32_t, int32_t)
{
    if (width < 1 || height < 1) return MP_BLUR_EMPTY;
    if (!source || !destination) return MP_ZEROPOINTER;
    return rgb48Blur(kernelSize, passes, width, height, source, destination, nullptr);
}

int32_t MP_MT_BlurRGB48BufferKernelSizeWithBuffer(int32_t kernelSize, int32_t passes, int32_t width,
                                                  int32_t height, uint16_t* source, uint16_t* destination, int32_t,
                                                  int32_t, uint16_t* temporary)
{
    if (width < 1 || height < 1) return MP_BLUR_EMPTY;
    if (!temporary) return MP_OUTOFMEMORY;
    if (!source || !destination) return MP_ZEROPOINTER;
    return rgb48Blur(kernelSize, passes, width, height, source, destination, temporary);
}

int32_t MP_MT_BlurRGB48Horizontal(int32_t radius, int32_t width, int32_t height, uint16_t* source,
                                  uint16_t* destination)
{
    if (width < 1 || height < 1) return MP_BLUR_EMPTY;
    if (!source || !destination) return MP_ZEROPOINTER;
    if (radius < 1) return MP_SUCCESS;
    g_job.failed.store(0);
    runRowBands<Rgb48>(makeShape(width, height, 3, 7u, radius, false), source, destination);
    return g_job.failed.load() ? MP_OUTOFMEMORY : MP_SUCCESS;
}

int32_t MP_MT_BlurRGB48Vertical(int32_t radius, int32_t width, int32_t height, uint16_t* source,
                                uint16_t* destination)
{
    if (width < 1 || height < 1) return MP_BLUR_EMPTY;
    if (!source || !destination) return MP_ZEROPOINTER;
    if (radius < 1) return MP_SUCCESS;
    // The running column sums read rows already passed, so an in-place call
    // works from a copy of the picture.
    uint16_t* copy = nullptr;
    const uint16_t* in = source;
    if (source == destination) {
        copy = allocPicture<uint16_t>(width, height, 3);
        if (!copy) return MP_OUTOFMEMORY;
        std::memcpy(copy, source, size_t(width) * size_t(height) * 6);
        in = copy;
    }
    g_job.failed.store(0);
    runColumnBands<Rgb48>(makeShape(width, height, 3, 7u, radius, false), in, destination);
    delete[] copy;
    return g_job.failed.load() ? MP_OUTOFMEMORY : MP_SUCCESS;
}

int32_t MP_MT_BlurRGB48Fast(int32_t kernelSize, int32_t passes, int32_t width, int32_t height, uint16_t* source,
                            uint16_t* destination, int32_t, int32_t)
{
    if (passes < 1) return MP_SUCCESS;
    return blurFromSource<Unsigned16>(true, width, height, 3, 5u, false, kernelSize / passes, passes, source,
                                      destination, nullptr);
}

int32_t MP_BlurFloatPlane(int32_t kernelSize, int32_t passes, int32_t width, int32_t height, float* source,
                          float* destination, int32_t, int32_t)
{
    if (passes < 1) return MP_SUCCESS;
    return blurFromSource<FloatPlane>(false, width, height, 1, 1u, false, kernelSize / passes, passes, source,
                                      destination, nullptr);
}

int32_t MP_MT_BlurFloatRGBBufferKernelSize(int32_t kernelSize, int32_t passes, int32_t width, int32_t height,
                                           float* source, float* destination, int32_t, int32_t)
{
    if (passes < 1) return MP_SUCCESS;
    return blurFromSource<FloatRGB>(true, width, height, 3, 7u, false, kernelSize / passes, passes, source,
                                    destination, nullptr);
}
