#include "document/bitmapconvert.h"

#include <cmath>
#include <cstdio>

#include "document/docservices.h"
#include "engine/imaging/mp_freeimage.h"
#include "engine/mp_values.h"

namespace {

uint16_t ToSample(float v)
{
    // NaN fails both comparisons and ends as 0.
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return static_cast<uint16_t>(v);
}

// Negative and non-finite samples become 0 in the bitmap itself; returns the
// value range of the first `channels` floats of each pixel.
void FloatRange(FIBITMAP* dib, int w, int h, int stride, int channels, float* pMin, float* pMax)
{
    float lo = 1.0e8f;
    float hi = 0.0f;
    for (int y = 0; y < h; ++y) {
        float* row = reinterpret_cast<float*>(FreeImage_GetScanLine(dib, y));
        for (int x = 0; x < w; ++x) {
            for (int c = 0; c < channels; ++c) {
                float& v = row[x * stride + c];
                if (!std::isfinite(v) || v < 0.0f) v = 0.0f;
                if (v < lo) lo = v;
                if (v > hi) hi = v;
            }
        }
    }
    *pMin = lo;
    *pMax = hi;
}

}  // namespace

float FloatNormalisationAdd(float fRange, float fGamma)
{
    const float inner = std::log(fRange) + 1.0f;
    if (!(inner > 0.0f)) return 0.0f;
    const float add = std::log(inner);
    if (!(fGamma + add > 0.0f)) return 0.0f;
    return add;
}

bool ConvertFiBitmapToRGB48(FIBITMAP* pBitmap, uint16_t* pDestination, bool bMultithreaded)
{
    if (!pBitmap || !pDestination || !FreeImage_HasPixels(pBitmap)) return false;
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(pBitmap);
    switch (type) {
    case FIT_BITMAP:
    case FIT_UINT16:
    case FIT_FLOAT:
    case FIT_RGB16:
    case FIT_RGBA16:
    case FIT_RGBF:
    case FIT_RGBAF:
        break;
    default:
        return false;
    }

    FIBITMAP* dib = pBitmap;
    FIBITMAP* temp = nullptr;
    if (type == FIT_BITMAP) {
        const FREE_IMAGE_COLOR_TYPE ct = FreeImage_GetColorType(pBitmap);
        const unsigned bpp = FreeImage_GetBPP(pBitmap);
        // 16-bit bitmaps report FIC_RGB but are not laid out as 8-bit channels.
        if ((ct != FIC_RGB && ct != FIC_RGBALPHA) || (bpp != 24 && bpp != 32)) {
            temp = FreeImage_ConvertTo24Bits(pBitmap);
            if (!temp) return false;
            dib = temp;
        }
    }

    const int w = static_cast<int>(FreeImage_GetWidth(dib));
    const int h = static_cast<int>(FreeImage_GetHeight(dib));
    const int pitch = static_cast<int>(FreeImage_GetPitch(dib));
    auto destRow = [&](int y) { return pDestination + static_cast<int64_t>(h - 1 - y) * w * 3; };
    // The threaded conversions refuse what they cannot read (or copy).
    bool ok = true;

    switch (type) {
    case FIT_BITMAP:
        if (bMultithreaded) {
            ok = MP_MT_ConvertFIBitmap8ToRGB48(w, h, dib, pitch, pDestination) == MP_SUCCESS;
        } else {
            const int bytesPerPixel = static_cast<int>(FreeImage_GetLine(dib)) / (w > 0 ? w : 1);
            for (int y = 0; y < h; ++y) {
                const BYTE* src = FreeImage_GetScanLine(dib, y);
                uint16_t* d = destRow(y);
                for (int x = 0; x < w; ++x, src += bytesPerPixel, d += 3) {
                    d[0] = static_cast<uint16_t>(src[FI_RGBA_RED] << 8);
                    d[1] = static_cast<uint16_t>(src[FI_RGBA_GREEN] << 8);
                    d[2] = static_cast<uint16_t>(src[FI_RGBA_BLUE] << 8);
                }
            }
        }
        break;
    case FIT_UINT16:
        for (int y = 0; y < h; ++y) {
            const uint16_t* src = reinterpret_cast<const uint16_t*>(FreeImage_GetScanLine(dib, y));
            uint16_t* d = destRow(y);
            for (int x = 0; x < w; ++x, d += 3) d[0] = d[1] = d[2] = src[x];
        }
        break;
    case FIT_RGB16:
        if (bMultithreaded) {
            ok = MP_MT_ConvertFIBitmapRGB16ToRGB48(w, h, dib, pitch, pDestination) == MP_SUCCESS;
        } else {
            for (int y = 0; y < h; ++y) {
                const FIRGB16* src = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(dib, y));
                uint16_t* d = destRow(y);
                for (int x = 0; x < w; ++x, d += 3) {
                    d[0] = src[x].red;
                    d[1] = src[x].green;
                    d[2] = src[x].blue;
                }
            }
        }
        break;
    case FIT_RGBA16:
        for (int y = 0; y < h; ++y) {
            const FIRGBA16* src = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(dib, y));
            uint16_t* d = destRow(y);
            for (int x = 0; x < w; ++x, d += 3) {
                d[0] = src[x].red;
                d[1] = src[x].green;
                d[2] = src[x].blue;
            }
        }
        break;
    case FIT_RGBF:
        if (bMultithreaded) {
            ok = MP_MT_ConvertFIBitmapRGBFToRGB48(w, h, dib, pitch, pDestination) == MP_SUCCESS;
        } else {
            const float exponent = 1.0f / MP_UI_GetGamma();
            for (int y = 0; y < h; ++y) {
                const FIRGBF* src = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(dib, y));
                uint16_t* d = destRow(y);
                for (int x = 0; x < w; ++x, d += 3) {
                    d[0] = ToSample(std::pow(src[x].red, exponent) * 65535.0f);
                    d[1] = ToSample(std::pow(src[x].green, exponent) * 65535.0f);
                    d[2] = ToSample(std::pow(src[x].blue, exponent) * 65535.0f);
                }
            }
        }
        break;
    case FIT_FLOAT:
    case FIT_RGBAF: {
        const int stride = type == FIT_FLOAT ? 1 : 4;
        const int channels = type == FIT_FLOAT ? 1 : 3;
        float lo = 0.0f;
        float hi = 0.0f;
        FloatRange(dib, w, h, stride, channels, &lo, &hi);
        if (lo >= hi) hi = lo + 0.001f;
        const float range = hi - lo;
        const float gamma = MP_UI_GetGamma();
        const float add = FloatNormalisationAdd(range, gamma);
        std::printf("Min: %f | Max: %f -> add: %f\r\n", lo, hi, add);
        const float exponent = 1.0f / (gamma + add);
        for (int y = 0; y < h; ++y) {
            const float* src = reinterpret_cast<const float*>(FreeImage_GetScanLine(dib, y));
            uint16_t* d = destRow(y);
            for (int x = 0; x < w; ++x, d += 3) {
                const float* px = src + x * stride;
                if (type == FIT_FLOAT) {
                    d[0] = d[1] = d[2] = ToSample(std::pow((px[0] - lo) / range, exponent) * 65535.0f);
                } else {
                    for (int c = 0; c < 3; ++c) d[c] = ToSample(std::pow((px[c] - lo) / range, exponent) * 65535.0f);
                }
            }
        }
        break;
    }
    default:
        break;
    }

    if (temp) FreeImage_Unload(temp);
    if (!ok) return false;
    Doc::ApplyLuminanceWeights();
    return true;
}
