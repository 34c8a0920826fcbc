#pragma once
// Which way a loaded picture still has to be turned to stand upright, for the
// program's loader and for the tools, which link no Qt. Orientations are
// those of EXIF and TIFF (1 plain, 2 mirrored, 3 turned half round, 4 upside
// down, 5 to 8 with rows and columns swapped). Header only: FreeImage and
// the engine's TIFF reader are all it needs.
#include <FreeImage.h>

#include "engine/imaging/mp_tiffread.h"

namespace ImageIO {

// The bitmap's EXIF orientation tag; 1 when it has none or a value out of range.
inline int ExifOrientationTag(FIBITMAP* pBitmap)
{
    FITAG* tag = nullptr;
    if (!pBitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, pBitmap, "Orientation", &tag) || !tag) return 1;
    // A value is only there when its length is its count of its type.
    if (FreeImage_GetTagType(tag) != FIDT_SHORT || FreeImage_GetTagCount(tag) < 1 ||
        FreeImage_GetTagLength(tag) != 2 * FreeImage_GetTagCount(tag) || !FreeImage_GetTagValue(tag))
        return 1;
    const int value = *static_cast<const WORD*>(FreeImage_GetTagValue(tag));
    return value >= 1 && value <= 8 ? value : 1;
}

// The orientation the loader leaves to be applied to the first picture of
// a TIFF (MP_TiffOrientationLeft): FreeImage reads the rows as stored and
// keeps no orientation tag, but reads YCbCr pictures through libtiff's RGBA
// reader, which has already undone the flips and takes 5 to 8 for 1 to 4,
// leaving a swap of rows and columns. 1 for a file libtiff cannot open.
inline int TiffOrientationLeft(const char* path) { return MP_TiffOrientationLeft(path); }

}  // namespace ImageIO
