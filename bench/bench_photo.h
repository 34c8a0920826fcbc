// The benchmarks' real photo as RGB48 at a chosen size. Header-only, since
// every .cpp in bench/ is its own program.
#pragma once

#include <FreeImage.h>

#include <cstdint>

#include "engine/imaging/mp_freeimage.h"
#include "engine/mp_types.h"
#include "tools/sr_compare.h"

namespace bench {

constexpr const char* kPhoto = "/usr/share/backgrounds/mate/nature/Wood.jpg";

// The photo resized bicubically to w x h; empty when it cannot be read.
inline srtools::Picture PhotoRGB48(int32_t w, int32_t h)
{
    srtools::Picture out;
    if (FIBITMAP* bmp = FreeImage_Load(FIF_JPEG, kPhoto, 0)) {
        const int32_t sw = int32_t(FreeImage_GetWidth(bmp)), sh = int32_t(FreeImage_GetHeight(bmp));
        srtools::Picture src(size_t(sw) * size_t(sh) * 3);
        if (MP_MT_ConvertFIBitmap8ToRGB48(sw, sh, bmp, int32_t(FreeImage_GetPitch(bmp)), src.data()) == MP_SUCCESS)
            out = srtools::ResizeBicubic(src, sw, sh, w, h);
        FreeImage_Unload(bmp);
    }
    return out;
}

}  // namespace bench
