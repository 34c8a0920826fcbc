// FreeImage with QString paths, and the two simple writers.
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "engine/imaging/mp_imagefile.h"
#include "engine/imaging/mp_tiffread.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "imageio/imagefiles.h"
#include "imageio/orientation.h"
#include "imageio/progresssteps.h"

namespace {

QString Tr(const char* key) { return QCoreApplication::translate("HDRMainWindow", key); }

bool EndsWithNoCase(const QString& path, const char* ending)
{
    return path.toLower().endsWith(QLatin1String(ending));
}

// Sets the EXIF orientation to 1 (upright) once the pixels stand upright.
void MarkUpright(FIBITMAP* dib)
{
    FITAG* existing = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, dib, "Orientation", &existing) || !existing) return;
    FITAG* tag = FreeImage_CreateTag();
    if (!tag) return;
    const WORD one = 1;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof(one));
    FreeImage_SetTagValue(tag, &one);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, dib, "Orientation", tag);
    FreeImage_DeleteTag(tag);
}

// Copies `bytes`-byte pixels along one upright row: from `in`, one pixel
// `step` bytes after the other.
template <size_t bytes>
void CopyPixels(BYTE* out, const BYTE* in, ptrdiff_t step, unsigned count)
{
    for (unsigned x = 0; x < count; ++x, out += bytes, in += step) std::memcpy(out, in, bytes);
}

void CopyRow(BYTE* out, const BYTE* in, ptrdiff_t step, unsigned count, unsigned bytes)
{
    switch (bytes) {
    case 1: CopyPixels<1>(out, in, step, count); break;
    case 2: CopyPixels<2>(out, in, step, count); break;
    case 3: CopyPixels<3>(out, in, step, count); break;
    case 4: CopyPixels<4>(out, in, step, count); break;
    case 6: CopyPixels<6>(out, in, step, count); break;
    case 8: CopyPixels<8>(out, in, step, count); break;
    case 12: CopyPixels<12>(out, in, step, count); break;
    case 16: CopyPixels<16>(out, in, step, count); break;
    default:
        for (unsigned x = 0; x < count; ++x, out += bytes, in += step) std::memcpy(out, in, bytes);
        break;
    }
}

// The pixel's value in a row of 1 or 4 bits a pixel (the first pixel in
// the highest bits), and set in a cleared row.
unsigned PackedAt(const BYTE* line, unsigned x, unsigned bpp)
{
    const unsigned perByte = 8 / bpp, shift = (perByte - 1 - x % perByte) * bpp;
    return (line[x / perByte] >> shift) & ((1u << bpp) - 1);
}
void SetPacked(BYTE* line, unsigned x, unsigned bpp, unsigned value)
{
    const unsigned perByte = 8 / bpp, shift = (perByte - 1 - x % perByte) * bpp;
    line[x / perByte] = BYTE(line[x / perByte] | value << shift);
}

// The bitmap turned from `orientation` to upright in a new one of the same
// kind (every image type and depth, sample for sample), with the palette,
// transparency, background, colour profile and metadata; null without the
// memory for it. FreeImage's own rotation takes only some kinds.
FIBITMAP* Turned(FIBITMAP* dib, int orientation)
{
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib), bpp = FreeImage_GetBPP(dib);
    const bool swapped = orientation >= 5;
    const unsigned uw = swapped ? h : w, uh = swapped ? w : h;
    FIBITMAP* out = FreeImage_AllocateT(FreeImage_GetImageType(dib), int(uw), int(uh), int(bpp),
                                        FreeImage_GetRedMask(dib), FreeImage_GetGreenMask(dib),
                                        FreeImage_GetBlueMask(dib));
    if (!out) return nullptr;
    // Stored column and row (top-down) of the upright pixel (x, y).
    auto stored = [&](unsigned x, unsigned y, unsigned& sx, unsigned& sy) {
        sx = x, sy = y;
        switch (orientation) {
        case 2: sx = w - 1 - x; break;
        case 3: sx = w - 1 - x, sy = h - 1 - y; break;
        case 4: sy = h - 1 - y; break;
        case 5: sx = y, sy = x; break;
        case 6: sx = y, sy = h - 1 - x; break;
        case 7: sx = w - 1 - y, sy = h - 1 - x; break;
        case 8: sx = w - 1 - y, sy = x; break;
        default: break;
        }
    };
    // FreeImage keeps its rows bottom-up.
    auto storedLine = [&](unsigned sy) -> const BYTE* { return FreeImage_GetScanLine(dib, int(h - 1 - sy)); };
    const ptrdiff_t pitch = ptrdiff_t(FreeImage_GetPitch(dib));
    for (unsigned y = 0; y < uh; ++y) {
        BYTE* line = FreeImage_GetScanLine(out, int(uh - 1 - y));
        unsigned sx0, sy0, sx1, sy1;
        stored(0, y, sx0, sy0);
        if (bpp < 8) {
            std::memset(line, 0, FreeImage_GetLine(out));
            for (unsigned x = 0; x < uw; ++x) {
                stored(x, y, sx1, sy1);
                SetPacked(line, x, bpp, PackedAt(storedLine(sy1), sx1, bpp));
            }
            continue;
        }
        // From one upright pixel to the next the stored one moves by a fixed
        // number of bytes: a pixel along its row, or a row (rows go up in
        // memory as they go down the picture).
        const unsigned bytes = bpp / 8;
        ptrdiff_t step = 0;
        if (uw > 1) {
            stored(1, y, sx1, sy1);
            step = (ptrdiff_t(sx1) - ptrdiff_t(sx0)) * ptrdiff_t(bytes) - (ptrdiff_t(sy1) - ptrdiff_t(sy0)) * pitch;
        }
        CopyRow(line, storedLine(sy0) + size_t(sx0) * bytes, step, uw, bytes);
    }
    if (const unsigned colours = FreeImage_GetColorsUsed(dib); colours > 0 && FreeImage_GetPalette(out))
        std::memcpy(FreeImage_GetPalette(out), FreeImage_GetPalette(dib), colours * sizeof(RGBQUAD));
    if (const int count = FreeImage_GetTransparencyCount(dib); count > 0)
        FreeImage_SetTransparencyTable(out, FreeImage_GetTransparencyTable(dib), count);
    if (bpp <= 8) FreeImage_SetTransparent(out, FreeImage_IsTransparent(dib));
    RGBQUAD background;
    if (FreeImage_GetBackgroundColor(dib, &background)) FreeImage_SetBackgroundColor(out, &background);
    // The profile's flags say CMYK also without a profile.
    const FIICCPROFILE* icc = FreeImage_GetICCProfile(dib);
    if (icc->data && icc->size > 0) FreeImage_CreateICCProfile(out, icc->data, long(icc->size));
    FreeImage_GetICCProfile(out)->flags = icc->flags;
    FreeImage_CloneMetadata(out, dib);
    if (swapped) {
        FreeImage_SetDotsPerMeterX(out, FreeImage_GetDotsPerMeterY(dib));
        FreeImage_SetDotsPerMeterY(out, FreeImage_GetDotsPerMeterX(dib));
    }
    return out;
}

// Turns the bitmap from `orientation` to upright into a new bitmap (the old
// one freed); false, and the bitmap as it was, without the memory for it.
bool Orient(FIBITMAP*& dib, int orientation)
{
    if (orientation < 2 || orientation > 8) return true;
    FIBITMAP* turned = Turned(dib, orientation);
    if (!turned) return false;
    FreeImage_Unload(dib);
    dib = turned;
    return true;
}

// Through the engine's progress sink, which the progress display installs.
std::atomic<bool (*)()> g_autoRotate{nullptr};

void ReportSaveError(const QString& text) { SendProgressMessage(ePS_SAVE_IMAGE, text.toUtf8().constData(), 2, -1.0f); }

}  // namespace

namespace ImageIO {

// FreeImage's wide-character calls exist only on Windows (elsewhere they do
// nothing), so the paths go to the plain calls in the file-system encoding.
FIBITMAP* FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags)
{
    return FiLoadU(fif, strPath, iFlags, nullptr);
}

FIBITMAP* FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags, MP_LoadReport* pReport)
{
    const QByteArray name = QFile::encodeName(strPath);
    MP_LoadReport report;
    FIBITMAP* dib = MP_FI_Load(fif, name.constData(), iFlags, &report);
    if (report.status != MP_LOAD_OK)
        MP_Log("Load: %s: %s\n", name.constData(), MP_LoadReportText(report).c_str());
    // FreeImage turns a JPEG by its tag but keeps the tag; a later turn by the
    // tag would turn it again.
    if (dib && fif == FIF_JPEG && (iFlags & JPEG_EXIFROTATE)) MarkUpright(dib);
    // A TIFF's orientation tells how its rows are stored, so it is part of
    // the picture: applied on every load, whatever the rotation switch says.
    if (dib && fif == FIF_TIFF && FreeImage_HasPixels(dib)) Orient(dib, TiffOrientationLeft(name.constData()));
    if (pReport) *pReport = report;
    return dib;
}

// FreeImage reports success on a failed write and writes onto the target:
// the checked save keeps the old file until the new one is complete.
int FiSaveU(FREE_IMAGE_FORMAT fif, FIBITMAP* pBitmap, const QString& strPath, int iFlags, std::string* pWhy)
{
    const QByteArray name = QFile::encodeName(strPath);
    std::string why;
    // An encoder that runs out of memory throws through FreeImage's C calls.
    try {
        if (MP_SaveFreeImageChecked(fif, pBitmap, name.constData(), iFlags, &why)) return 1;
    } catch (const std::bad_alloc&) {
        why = "not enough memory";
    }
    MP_Log("HDRMainWindow::FiSaveU() -> %s\n", why.c_str());
    if (pWhy) *pWhy = why;
    return 0;
}

FREE_IMAGE_FORMAT FiGetFileTypeU(const QString& strPath, int iSize)
{
    const QByteArray name = QFile::encodeName(strPath);
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), iSize);
    // FreeImage asks the camera raw decoder about every TIFF, and it takes a
    // plain one with a maker's name for raw data (then developed): such a
    // TIFF stays a TIFF unless its name has a raw ending.
    if (fif == FIF_RAW && FiGetFIFFromFilenameU(strPath) != FIF_RAW && MP_TiffHoldsPlainPicture(name.constData()))
        return FIF_TIFF;
    return fif;
}

FREE_IMAGE_FORMAT FiGetFIFFromFilenameU(const QString& strPath)
{
    // FreeImage splits each format's list of endings with strtok, whose
    // place in the string is shared by every thread: the loader's threads
    // got each other's endings (a wrong format, or a read of a freed list).
    static std::mutex lock;
    const QByteArray name = QFile::encodeName(strPath);
    const std::lock_guard<std::mutex> guard(lock);
    return FreeImage_GetFIFFromFilename(name.constData());
}

void SetAutoRotateQuery(bool (*pfn)()) { g_autoRotate = pfn; }
bool AutoRotate()
{
    auto f = g_autoRotate.load();
    return f ? f() : false;
}

FIBITMAP* ApplyExifOrientation(FIBITMAP* pBitmap)
{
    if (!AutoRotate() || !pBitmap || !FreeImage_HasPixels(pBitmap)) return pBitmap;
    const int orientation = ExifOrientationTag(pBitmap);
    if (orientation != 1 && Orient(pBitmap, orientation)) MarkUpright(pBitmap);
    return pBitmap;
}

bool SaveJpeg(const QString& strPath, const uint16_t* pRGB48, int iFlags, uint uiWidth,
                                 uint uiHeight)
{
    MP_ClearBuffer();
    if (!EndsWithNoCase(strPath, ".jpg") || !pRGB48 || uiWidth == 0 || uiHeight == 0) return false;
    FIBITMAP* dib = FreeImage_Allocate(int(uiWidth), int(uiHeight), 24);
    if (!dib) return false;
    for (uint y = 0; y < uiHeight; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, int(uiHeight - 1 - y));
        const uint16_t* src = pRGB48 + size_t(y) * uiWidth * 3;
        for (uint x = 0; x < uiWidth; ++x, src += 3, line += 3) {
            line[FI_RGBA_RED] = BYTE(src[0] >> 8);
            line[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
            line[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
        }
    }
    const int ok = FiSaveU(FIF_JPEG, dib, strPath, iFlags);
    FreeImage_Unload(dib);
    return ok != 0;
}

bool SaveTiff(const QString& strPath, const uint16_t* pRGB48, const uint16_t* pAlphaU16,
                                 const int16_t* pAlphaS16, uint uiWidth, uint uiHeight, bool bWithAlpha,
                                 std::string* pWhy)
{
    MP_ClearBuffer();
    const bool b8 = EndsWithNoCase(strPath, ".tif");
    const bool b16 = EndsWithNoCase(strPath, ".tiff");
    const QString strFileError = Tr("Dateifehler:") + " " + strPath + " " + Tr("konnte nicht erstellt werden");
    if ((!b8 && !b16) || !pRGB48 || uiWidth == 0 || uiHeight == 0) {
        ReportSaveError(strFileError);
        if (pWhy) *pWhy = "no picture, or a name that does not end in .tif or .tiff";
        return false;
    }
    auto alphaAt = [&](size_t i) -> uint16_t {
        if (!bWithAlpha) return 65535;
        const int a = (pAlphaU16 ? int(pAlphaU16[i]) : 0) + (pAlphaS16 ? int(pAlphaS16[i]) : 0);
        return uint16_t(std::clamp(a, 0, 65535));
    };

    FIBITMAP* dib = b8 ? FreeImage_Allocate(int(uiWidth), int(uiHeight), 32)
                       : FreeImage_AllocateT(FIT_RGBA16, int(uiWidth), int(uiHeight));
    if (!dib) {
        ReportSaveError(Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."));
        if (pWhy) *pWhy = "not enough memory to write it";
        return false;
    }
    for (uint y = 0; y < uiHeight; ++y) {
        BYTE* line = FreeImage_GetScanLine(dib, int(uiHeight - 1 - y));
        const size_t row = size_t(y) * uiWidth;
        const uint16_t* src = pRGB48 + row * 3;
        for (uint x = 0; x < uiWidth; ++x, src += 3) {
            const uint16_t a = alphaAt(row + x);
            if (b8) {
                BYTE* px = line + size_t(x) * 4;
                px[FI_RGBA_RED] = BYTE(src[0] >> 8);
                px[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
                px[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
                px[FI_RGBA_ALPHA] = BYTE(a >> 8);
            } else {
                FIRGBA16* px = reinterpret_cast<FIRGBA16*>(line) + x;
                px->red = src[0];
                px->green = src[1];
                px->blue = src[2];
                px->alpha = a;
            }
        }
    }
    const int ok = FiSaveU(FIF_TIFF, dib, strPath, TIFF_NONE, pWhy);
    FreeImage_Unload(dib);
    if (!ok) ReportSaveError(strFileError);
    return ok != 0;
}

}  // namespace ImageIO
