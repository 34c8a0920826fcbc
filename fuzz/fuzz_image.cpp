// Image files as the loader threads read them: the format by content, else
// by the ending, the memory budget, the decode with its complaints, the
// conversion to RGB48.
//
// The first byte of an input picks the file's ending, the rest is the
// file: formats FreeImage knows only by their ending (PICT, Koala, TGA,
// WBMP, CUT, Photo CD, DDS without its mark, ...) are reached too.
#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/bitmapconvert.h"
#include "engine/imaging/mp_imagefile.h"
#include "fuzz/fuzz_util.h"
#include "imageio/imagefiles.h"

namespace {

// Every ending the program and the tools take: the program's list, then
// those of the formats FreeImage reads. tests/hostile/make_corpus.py reads
// this table to give each image seed the byte of its own ending and to
// write a found input back as a plain file: keep it one quoted ending after
// another, at most 256.
constexpr const char* kEndings[] = {
    // The program's
    ".ppm", ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png", ".psd", ".pcx",
    ".tga", ".exr", ".hdr", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".dng", ".kdc", ".dcr", ".mrw", ".nef", ".nrw",
    ".nrf", ".orf", ".rw2", ".raw", ".rwl", ".pef", ".srw", ".sr2", ".srf", ".arw", ".pcd", ".koa", ".iff", ".lbm",
    ".pict", ".pct", ".pic", ".sgi", ".jp2", ".jxr", ".hdp", ".wdp", ".iiq", ".x3f", ".cr3",
    // FreeImage's others
    ".ico", ".jng", ".mng", ".pbm", ".pgm", ".ras", ".targa", ".wap", ".wbmp", ".wbm", ".psb", ".cut", ".xbm",
    ".xpm", ".dds", ".gif", ".g3", ".rgb", ".rgba", ".bw", ".j2k", ".j2c", ".webp", ".bay", ".bmq", ".cap",
    ".cine", ".cs1", ".dc2", ".drf", ".dsc", ".erf", ".ia", ".k25", ".kc2", ".mdc", ".mef", ".mos", ".ptx",
    ".pxn", ".qtk", ".rdc", ".rwz", ".sti",
};
constexpr size_t kEndingCount = sizeof(kEndings) / sizeof(kEndings[0]);
static_assert(kEndingCount <= 256, "one byte picks the ending");

bool Listed(const std::string& ending)
{
    for (const char* e : kEndings)
        if (ending == e) return true;
    return false;
}

// A FreeImage of another version may read more: the table must name every
// ending it reads, or those formats go unfuzzed without a word.
void CheckFreeImageEndings()
{
    bool complete = true;
    for (int i = 0; i < FreeImage_GetFIFCount(); ++i) {
        const auto fif = static_cast<FREE_IMAGE_FORMAT>(i);
        if (!FreeImage_FIFSupportsReading(fif)) continue;
        const std::string list = FreeImage_GetFIFExtensionList(fif) ? FreeImage_GetFIFExtensionList(fif) : "";
        for (size_t at = 0; at <= list.size();) {
            const size_t comma = std::min(list.find(',', at), list.size());
            const std::string ending = "." + list.substr(at, comma - at);
            if (ending.size() > 1 && !Listed(ending)) {
                std::fprintf(stderr, "fuzz_image: FreeImage reads %s (%s), which the ending table lacks\n",
                             ending.c_str(), FreeImage_GetFormatFromFIF(fif));
                complete = false;
            }
            at = comma + 1;
        }
    }
    if (!complete) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The harness runs under a 4 GB limit: the budget takes it as the machine.
    static const bool init = [] {
        CheckFreeImageEndings();
        MP_ImageLoadSetMemory(uint64_t(4) << 30);
        return true;
    }();
    (void)init;
    if (size == 0) return 0;
    const fuzzutil::UniqueFile file(kEndings[data[0] % kEndingCount] + 1, data + 1, size - 1);
    const QString& path = file.Path();
    // As document/imageloader.cpp chooses the format.
    FREE_IMAGE_FORMAT fif = ImageIO::FiGetFileTypeU(path, 0);
    if (fif == FIF_UNKNOWN) fif = ImageIO::FiGetFIFFromFilenameU(path);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return 0;
    MP_LoadReport report;
    FIBITMAP* dib = ImageIO::FiLoadU(fif, path, fif == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : 0, &report);
    // A bitmap comes only with a good or a damaged load, never a refused one.
    if (dib && report.status != MP_LOAD_OK && report.status != MP_LOAD_DAMAGED) __builtin_trap();
    dib = ImageIO::ApplyExifOrientation(dib);
    if (!dib) return 0;
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
    if (MP_ImageLoadBytes(w, h, FreeImage_GetBPP(dib)) > MP_ImageLoadBudget()) __builtin_trap();
    std::vector<uint16_t> pixels(size_t(w) * h * 3);
    ConvertFiBitmapToRGB48(dib, pixels.data(), false);
    FreeImage_Unload(dib);
    return 0;
}
