// Image files as the loader threads read them: format by content, the
// memory budget, the decode with its complaints, the conversion to RGB48.
#include <FreeImage.h>

#include <vector>

#include "document/bitmapconvert.h"
#include "engine/imaging/mp_imagefile.h"
#include "fuzz/fuzz_util.h"
#include "gui/foundation/hdrmainwindowbase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The harness runs under a 4 GB limit: the budget takes it as the machine.
    static const bool init = [] {
        MP_ImageLoadSetMemory(uint64_t(4) << 30);
        return true;
    }();
    (void)init;
    const QString path = fuzzutil::Write("input.img", data, size);
    FREE_IMAGE_FORMAT fif = HDRMainWindowBase::FiGetFileTypeU(path, 0);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return 0;
    MP_LoadReport report;
    FIBITMAP* dib =
        HDRMainWindowBase::FiLoadU(fif, path, fif == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : 0, &report);
    // A bitmap comes only with a good or a damaged load, never a refused one.
    if (dib && report.status != MP_LOAD_OK && report.status != MP_LOAD_DAMAGED) __builtin_trap();
    dib = HDRMainWindowBase::ApplyExifOrientation(dib);
    if (!dib) return 0;
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
    if (MP_ImageLoadBytes(w, h, FreeImage_GetBPP(dib)) > MP_ImageLoadBudget()) __builtin_trap();
    std::vector<uint16_t> pixels(size_t(w) * h * 3);
    ConvertFiBitmapToRGB48(dib, pixels.data(), false);
    FreeImage_Unload(dib);
    return 0;
}
