#include "engine/imaging/mp_freeimage.h"

#include <algorithm>
#include <cmath>

#include "engine/imaging/mp_imaging_internal.h"
#include "engine/mp_log.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

struct MP_ImagingJob {
    int32_t width, height;
    FIBITMAP* bitmap;
    BYTE* bits;
    uint64_t pitch;
    int32_t bytesPerPixel;
    const void* source;
    uint16_t* destination;
    float rangeMin, rangeMax, exponent;
    bool flat;  // no usable range: every sample maps to 0
    float gamma;
};

MP_ImagingJob g_job;

// The bitmap the conversion reads: the caller's, or a converted copy that
// the holder frees.
struct Readable {
    FIBITMAP* bitmap = nullptr;
    bool owned = false;
    ~Readable()
    {
        if (owned) FreeImage_Unload(bitmap);
    }
};

int32_t checkSize(int32_t width, int32_t height, FIBITMAP* bitmap)
{
    if (width < 1 || height < 1) return MP_INVALIDPARAMETER;
    if (FreeImage_GetWidth(bitmap) != unsigned(width) || FreeImage_GetHeight(bitmap) != unsigned(height))
        return MP_INVALIDPARAMETER;
    return MP_SUCCESS;
}

// Takes the bitmap when `accept` says its layout is read as it is, converts
// it when `convert` gives a function for it, refuses it otherwise.
template <class Accept, class Convert>
int32_t prepare(FIBITMAP* bitmap, Readable* out, Accept accept, Convert convert)
{
    if (accept(bitmap)) {
        out->bitmap = bitmap;
        return MP_SUCCESS;
    }
    FIBITMAP* (*fn)(FIBITMAP*) = convert(bitmap);
    if (!fn) {
        MP_Log("FreeImage bitmap refused: type %d, %u bits per pixel\r\n", int(FreeImage_GetImageType(bitmap)),
               FreeImage_GetBPP(bitmap));
        return MP_INVALIDPARAMETER;
    }
    FIBITMAP* converted = fn(bitmap);
    if (!converted) return MP_OUTOFMEMORY;
    out->bitmap = converted;
    out->owned = true;
    return accept(converted) ? MP_SUCCESS : MP_INVALIDPARAMETER;
}

void runBands(MP_TaskFunc worker, int32_t height, int32_t n)
{
    mp_imaging::RunJobBands(worker, &g_job, 0, height, n, mp_imaging::kLastBandExact);
}

int32_t bandCount() { return MP_BandsPerThread * std::max(1, MP_UI_GetThreadCount()); }

void setReader(int32_t width, int32_t height, FIBITMAP* bitmap, uint16_t* destination)
{
    g_job = MP_ImagingJob{};
    g_job.width = width;
    g_job.height = height;
    g_job.bitmap = bitmap;
    g_job.bits = FreeImage_GetBits(bitmap);
    g_job.pitch = FreeImage_GetPitch(bitmap);
    g_job.destination = destination;
}

// Bitmap row of engine row y: FreeImage keeps the bottom row first.
inline BYTE* bitmapRow(const MP_ImagingJob& j, int32_t y)
{
    return j.bits + uint64_t(j.height - 1 - y) * j.pitch;
}

bool isType(FIBITMAP* b, FREE_IMAGE_TYPE type) { return FreeImage_GetImageType(b) == type; }

int32_t checkWriter(int32_t width, int32_t height, FIBITMAP* bitmap, const void* source)
{
    if (!bitmap || !source) return MP_ZEROPOINTER;
    if (const int32_t r = checkSize(width, height, bitmap)) return r;
    if (!isType(bitmap, FIT_RGBF) || FreeImage_GetBPP(bitmap) != 96) return MP_INVALIDPARAMETER;
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_MT_ConvertFIBitmapRGB16ToRGB48(int32_t width, int32_t height, FIBITMAP* bitmap, int32_t /*pitch*/,
                                          uint16_t* destination)
{
    if (!bitmap || !destination) return MP_ZEROPOINTER;
    if (const int32_t r = checkSize(width, height, bitmap)) return r;
    Readable in;
    const int32_t r = prepare(
        bitmap, &in, [](FIBITMAP* b) { return isType(b, FIT_RGB16) && FreeImage_GetBPP(b) == 48; },
        [](FIBITMAP* b) -> FIBITMAP* (*)(FIBITMAP*) {
            const FREE_IMAGE_TYPE t = FreeImage_GetImageType(b);
            return t == FIT_RGBA16 || t == FIT_UINT16 ? FreeImage_ConvertToRGB16 : nullptr;
        });
    if (r != MP_SUCCESS) return r;
    setReader(width, height, in.bitmap, destination);
    runBands(MP_ConvertFIBitmapRGB16ToRGB48Rows, height, std::max(1, MP_UI_GetThreadCount()));
    return MP_SUCCESS;
}

int32_t MP_MT_ConvertFIBitmap8ToRGB48(int32_t width, int32_t height, FIBITMAP* bitmap, int32_t /*pitch*/,
                                      uint16_t* destination)
{
    if (!bitmap || !destination) return MP_ZEROPOINTER;
    if (const int32_t r = checkSize(width, height, bitmap)) return r;
    Readable in;
    const int32_t r = prepare(
        bitmap, &in,
        [](FIBITMAP* b) {
            return isType(b, FIT_BITMAP) && (FreeImage_GetBPP(b) == 24 || FreeImage_GetBPP(b) == 32);
        },
        [](FIBITMAP* b) -> FIBITMAP* (*)(FIBITMAP*) {
            return isType(b, FIT_BITMAP) ? FreeImage_ConvertTo24Bits : nullptr;
        });
    if (r != MP_SUCCESS) return r;
    setReader(width, height, in.bitmap, destination);
    g_job.bytesPerPixel = int32_t(FreeImage_GetLine(in.bitmap) / FreeImage_GetWidth(in.bitmap));
    runBands(MP_ConvertFIBitmap8ToRGB48Rows, height, bandCount());
    return MP_SUCCESS;
}

int32_t MP_MT_ConvertFIBitmapRGBFToRGB48(int32_t width, int32_t height, FIBITMAP* bitmap, int32_t /*pitch*/,
                                         uint16_t* destination)
{
    if (!bitmap || !destination) return MP_ZEROPOINTER;
    if (const int32_t r = checkSize(width, height, bitmap)) return r;
    Readable in;
    const int32_t r = prepare(
        bitmap, &in, [](FIBITMAP* b) { return isType(b, FIT_RGBF) && FreeImage_GetBPP(b) == 96; },
        [](FIBITMAP* b) -> FIBITMAP* (*)(FIBITMAP*) {
            const FREE_IMAGE_TYPE t = FreeImage_GetImageType(b);
            return t == FIT_RGBAF || t == FIT_FLOAT ? FreeImage_ConvertToRGBF : nullptr;
        });
    if (r != MP_SUCCESS) return r;
    setReader(width, height, in.bitmap, destination);

    // The value range, on this thread before any task starts. Negative
    // samples are cut to 0 in the bitmap; samples that are not finite do not
    // stretch the range.
    float lo = 1e8f, hi = 0.0f;
    for (int32_t y = 0; y < height; ++y) {
        float* row = reinterpret_cast<float*>(g_job.bits + uint64_t(y) * g_job.pitch);
        for (size_t i = 0; i < size_t(width) * 3; ++i) {
            if (row[i] < 0.0f) row[i] = 0.0f;
            const float v = row[i];
            if (!std::isfinite(v)) continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    if (!(lo < hi)) hi = lo + 0.001f;
    const float add = hi - lo > 1.0f ? float(std::log(std::log(double(hi - lo)) + 1.0)) : 0.0f;
    MP_Log("EMin: %f | Max: %f -> add: %f\r\n", double(lo), double(hi), double(add));
    g_job.rangeMin = lo;
    g_job.rangeMax = hi;
    g_job.flat = !(hi - lo > 0.0f);
    g_job.exponent = 1.0f / (MP_UI_GetGamma() + add);
    runBands(MP_ConvertFIBitmapRGBFToRGB48Rows, height, bandCount());
    return MP_SUCCESS;
}

int32_t MP_MT_ConvertRGB48ToFIBitmapRGBF(int32_t width, int32_t height, FIBITMAP* bitmap, const uint16_t* source)
{
    if (const int32_t r = checkWriter(width, height, bitmap, source)) return r;
    setReader(width, height, bitmap, nullptr);
    g_job.source = source;
    g_job.gamma = MP_UI_GetGamma();
    runBands(MP_ConvertRGB48ToFIBitmapRGBFRows, height, bandCount());
    return MP_SUCCESS;
}

int32_t MP_MT_GammaFloatRGBToFIBitmapRGBF(int32_t width, int32_t height, FIBITMAP* bitmap, const float* source)
{
    if (const int32_t r = checkWriter(width, height, bitmap, source)) return r;
    setReader(width, height, bitmap, nullptr);
    g_job.source = source;
    g_job.gamma = MP_UI_GetGamma();
    runBands(MP_GammaFloatRGBToFIBitmapRGBFRows, height, bandCount());
    return MP_SUCCESS;
}

void MP_ConvertFIBitmapRGB16ToRGB48Rows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const size_t rowSamples = size_t(j.width) * 3;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const auto* s = reinterpret_cast<const FIRGB16*>(bitmapRow(j, y));
        uint16_t* d = j.destination + size_t(y) * rowSamples;
        for (int32_t x = 0; x < j.width; ++x, d += 3) {
            d[0] = s[x].red;
            d[1] = s[x].green;
            d[2] = s[x].blue;
        }
    }
}

void MP_ConvertFIBitmap8ToRGB48Rows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const size_t rowSamples = size_t(j.width) * 3;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const BYTE* s = FreeImage_GetScanLine(j.bitmap, j.height - 1 - y);
        uint16_t* d = j.destination + size_t(y) * rowSamples;
        for (int32_t x = 0; x < j.width; ++x, s += j.bytesPerPixel, d += 3) {
            d[0] = uint16_t(s[FI_RGBA_RED] << 8);
            d[1] = uint16_t(s[FI_RGBA_GREEN] << 8);
            d[2] = uint16_t(s[FI_RGBA_BLUE] << 8);
        }
    }
}

void MP_ConvertFIBitmapRGBFToRGB48Rows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const size_t rowSamples = size_t(j.width) * 3;
    const float range = j.rangeMax - j.rangeMin;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const auto* s = reinterpret_cast<const float*>(bitmapRow(j, y));
        uint16_t* d = j.destination + size_t(y) * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i) {
            if (j.flat) {
                d[i] = 0;
                continue;
            }
            const float v = std::pow((s[i] - j.rangeMin) / range, j.exponent) * 65535.0f;
            // NaN fails both tests and maps to 0.
            d[i] = v >= 65535.0f ? uint16_t(65535) : (v > 0.0f ? uint16_t(v) : uint16_t(0));
        }
    }
}

void MP_ConvertRGB48ToFIBitmapRGBFRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const auto* src = static_cast<const uint16_t*>(j.source);
    const size_t rowSamples = size_t(j.width) * 3;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        auto* d = reinterpret_cast<float*>(FreeImage_GetScanLine(j.bitmap, j.height - 1 - y));
        const uint16_t* s = src + size_t(y) * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i) d[i] = std::pow(float(s[i]) * 1.5259022e-5f, j.gamma);
    }
}

void MP_GammaFloatRGBToFIBitmapRGBFRows(TaskFuncParams t)
{
    const MP_ImagingJob& j = *MP_GetPtr<MP_ImagingJob>(t, 6);
    const auto* src = static_cast<const float*>(j.source);
    const size_t rowSamples = size_t(j.width) * 3;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        auto* d = reinterpret_cast<float*>(FreeImage_GetScanLine(j.bitmap, j.height - 1 - y));
        const float* s = src + size_t(y) * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i) d[i] = std::pow(s[i], j.gamma);
    }
}
