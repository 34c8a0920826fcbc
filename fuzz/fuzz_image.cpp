// Image files as the program reads them: the format by content, else by
// the ending, the memory budget, the decode in the loader thread with its
// complaints, the orientation, the loading rescale and the conversion to
// RGB48 - so the memory of everything after the decode is fuzzed too.
//
// The first byte of an input picks the file's ending (its low 7 bits) and
// the kind of load (its top bit: the header-only read the frame-stack
// memory report and the metadata take, then the metadata walk); the rest is
// the file. Formats FreeImage knows only by their ending (PICT, Koala, TGA,
// WBMP, CUT, Photo CD, DDS without its mark, ...) are reached too.
#include <FreeImage.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "document/bitmapconvert.h"
#include "document/docservices.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imageloader.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/mp_values.h"
#include "fuzz/fuzz_util.h"
#include "imageio/imagefiles.h"

namespace {

// Every ending the program and the tools take: the program's list, then
// those of the formats FreeImage reads. tests/hostile/make_corpus.py reads
// this table to give each image seed the byte of its own ending and to
// write a found input back as a plain file: keep it one quoted ending after
// another, at most 128 (the top bit of the byte is the kind of load).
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
static_assert(kEndingCount <= 128, "seven bits pick the ending");
constexpr uint8_t kHeaderOnlyBit = 0x80;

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

// A small machine: its budget refuses large pictures from the header, so
// the sanitizers' slow decode of one never passes for a slow input.
constexpr uint64_t kMachineBytes = uint64_t(1) << 30;

// The header-only read and the metadata walked as the exposure's info panel
// walks it. A format that cannot read its header alone decodes the whole
// picture here, which must keep to the budget as well.
void HeaderOnly(FREE_IMAGE_FORMAT fif, const QString& path)
{
    MP_LoadReport report;
    FIBITMAP* dib = ImageIO::FiLoadU(fif, path, FIF_LOAD_NOPIXELS, &report);
    if (dib && report.status != MP_LOAD_OK && report.status != MP_LOAD_DAMAGED) __builtin_trap();
    if (!dib) return;
    if (FreeImage_HasPixels(dib) &&
        MP_ImageLoadBytes(FreeImage_GetWidth(dib), FreeImage_GetHeight(dib), FreeImage_GetBPP(dib)) >
            MP_ImageLoadBudget())
        __builtin_trap();
    static CExposure exposure;
    exposure.ReadMetadata(dib);
    exposure.LoadCaptureTime(dib);
    FreeImage_Unload(dib);
}

// The whole load: the loader thread (decode, a camera file's preview,
// orientation), the rescale every picture of a series goes through, the
// conversion into the exposure's buffer.
void WholeLoad(const QString& path)
{
    CImageLoader loader;
    loader.AddFile(path, true);
    loader.Run();
    if (loader.m_vecBitmaps.size() != 1) __builtin_trap();
    FIBITMAP* dib = loader.m_vecBitmaps[0];
    if (!dib) return;
    // A bitmap comes only with a good or a damaged load, never a refused one.
    if (!loader.m_listProblems.isEmpty() && !loader.m_listProblems[0].contains(QStringLiteral("nur ein Teil")))
        __builtin_trap();
    if (!FreeImage_HasPixels(dib)) __builtin_trap();
    if (MP_ImageLoadBytes(FreeImage_GetWidth(dib), FreeImage_GetHeight(dib), FreeImage_GetBPP(dib)) >
        MP_ImageLoadBudget())
        __builtin_trap();
    dib = CExposureSeries::RescaleBitmap(dib, -1.0f, -1, -1);
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
    if (double(w) * double(h) > MP_kLoadMaxWorkingPixels) __builtin_trap();
    std::vector<uint16_t> pixels(size_t(w) * h * 3);
    // The loader gives only bitmaps the preparation converts.
    if (!ConvertFiBitmapToRGB48(dib, pixels.data(), true)) __builtin_trap();
    FreeImage_Unload(dib);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool init = [] {
        CheckFreeImageEndings();
        MP_ImageLoadSetMemory(kMachineBytes);
        // Two threads: the conversion runs its bands on the pool as in the
        // program, without taking the cores of parallel fuzz jobs.
        MP_InitValues(2);
        MP_UI_SetLogOutput(0);
        ImageIO::SetAutoRotateQuery([] { return true; });
        Doc::SetCameraPreviewLuminance(true);
        return true;
    }();
    (void)init;
    if (size == 0) return 0;
    const fuzzutil::UniqueFile file(kEndings[(data[0] & ~kHeaderOnlyBit) % kEndingCount] + 1, data + 1, size - 1);
    const QString& path = file.Path();
    // As document/imageloader.cpp chooses the format.
    FREE_IMAGE_FORMAT fif = ImageIO::FiGetFileTypeU(path, 0);
    if (fif == FIF_UNKNOWN) fif = ImageIO::FiGetFIFFromFilenameU(path);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) return 0;
    if (data[0] & kHeaderOnlyBit)
        HeaderOnly(fif, path);
    else
        WholeLoad(path);
    return 0;
}
