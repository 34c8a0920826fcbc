// Image files as the loader threads read them: format by content, then by
// name, the header check, the decode, the conversion to RGB48.
#include <FreeImage.h>

#include <vector>

#include "document/bitmapconvert.h"
#include "fuzz/fuzz_util.h"
#include "gui/foundation/hdrmainwindowbase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzzutil::Write("input.img", data, size);
    FREE_IMAGE_FORMAT fif = HDRMainWindowBase::FiGetFileTypeU(path, 0);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return 0;
    FIBITMAP* dib = HDRMainWindowBase::FiLoadU(fif, path, fif == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : 0);
    dib = HDRMainWindowBase::ApplyExifOrientation(dib);
    if (!dib) return 0;
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
    if (!HDRMainWindowBase::FiSizeAllowed(w, h)) __builtin_trap();
    // The cap lets through what the program can make; the harness converts
    // only what fits its own memory limit.
    if (double(w) * h <= 16.0 * 1024 * 1024) {
        std::vector<uint16_t> pixels(size_t(w) * h * 3);
        ConvertFiBitmapToRGB48(dib, pixels.data(), false);
    }
    FreeImage_Unload(dib);
    return 0;
}
