#pragma once
// Helpers shared by the kernel tests: real photos in, PNG screenshots out,
// and the largest sample difference between two RGB48 pictures.
#include <FreeImage.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/imaging/mp_freeimage.h"
#include "engine/mp_types.h"

namespace kerneltest {

// A JPEG as RGB48, top row first; empty when it cannot be read.
inline std::vector<uint16_t> loadPhoto(const char* path, int* w, int* h)
{
    FIBITMAP* raw = FreeImage_Load(FIF_JPEG, path, 0);
    if (!raw) return {};
    FIBITMAP* bmp = FreeImage_ConvertTo24Bits(raw);
    FreeImage_Unload(raw);
    *w = int(FreeImage_GetWidth(bmp));
    *h = int(FreeImage_GetHeight(bmp));
    std::vector<uint16_t> img(size_t(*w) * *h * 3);
    const int32_t r = MP_MT_ConvertFIBitmap8ToRGB48(*w, *h, bmp, int32_t(FreeImage_GetPitch(bmp)), img.data());
    FreeImage_Unload(bmp);
    return r == MP_SUCCESS ? img : std::vector<uint16_t>{};
}

// Writes an RGB48 picture (top row first) as a 16-bit PNG.
inline bool savePNG(const std::string& path, const std::vector<uint16_t>& img, int w, int h)
{
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGB16, w, h);
    if (!bmp) return false;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bmp, h - 1 - y));
        for (int x = 0; x < w; ++x) {
            const uint16_t* px = &img[(size_t(y) * w + x) * 3];
            line[x] = {px[0], px[1], px[2]};
        }
    }
    const bool ok = FreeImage_Save(FIF_PNG, bmp, path.c_str(), 0) != 0;
    FreeImage_Unload(bmp);
    return ok;
}

// Largest sample difference, and the first index where it occurs.
inline int maxDiff(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b, size_t* where = nullptr)
{
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        const int d = std::abs(int(a[i]) - int(b[i]));
        if (d > worst) {
            worst = d;
            if (where) *where = i;
        }
    }
    return worst;
}

}  // namespace kerneltest
