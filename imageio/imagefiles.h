#pragma once
// Image files through FreeImage with QString paths. The functions keep no
// state and run on any thread.
#include <QString>
#include <cstdint>
#include <string>

#include <FreeImage.h>

struct MP_LoadReport;

namespace ImageIO {

// Loading refuses (null) a file whose declared size needs more memory than a
// load may take (MP_FI_Load) and a file that ends before the picture its
// header declares, and returns what could be read of a file the decoder
// found damaged; the report, when asked for, says which. A TIFF comes back
// turned upright by its orientation tag, whatever AutoRotate() says.
FIBITMAP* FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags);
FIBITMAP* FiLoadU(FREE_IMAGE_FORMAT fif, const QString& strPath, int iFlags, MP_LoadReport* pReport);
// Writes a temporary file beside the target, checks every write and renames
// it over the target only when complete; non-zero on success, and on failure
// the old file stays and `pWhy`, when given, gets the cause.
int FiSaveU(FREE_IMAGE_FORMAT fif, FIBITMAP* pBitmap, const QString& strPath, int iFlags,
            std::string* pWhy = nullptr);
FREE_IMAGE_FORMAT FiGetFileTypeU(const QString& strPath, int iSize);
FREE_IMAGE_FORMAT FiGetFIFFromFilenameU(const QString& strPath);

// Whether pictures are turned upright by their EXIF orientation: the RAW
// window's "automatische Drehung", which registers its answer (off until then).
void SetAutoRotateQuery(bool (*pfn)());
bool AutoRotate();
// Turns the bitmap upright by its EXIF orientation, any of the eight (while
// AutoRotate() is on), and sets the tag to 1; returns the bitmap to use.
FIBITMAP* ApplyExifOrientation(FIBITMAP* pBitmap);

// RGB48 (rows top-down) as a 24-bit JPEG; only for paths ending ".jpg".
// Returns whether the file was written.
bool SaveJpeg(const QString& strPath, const uint16_t* pRGB48, int iFlags, uint uiWidth, uint uiHeight);
// RGB48 plus alpha (unsigned + signed plane, clamped) as uncompressed RGBA
// TIFF: ".tif" 8 bits, ".tiff" 16 bits per channel. Errors go to the progress
// log, and the cause to `pWhy` when given. Returns whether the file was
// written.
bool SaveTiff(const QString& strPath, const uint16_t* pRGB48, const uint16_t* pAlphaU16, const int16_t* pAlphaS16,
              uint uiWidth, uint uiHeight, bool bWithAlpha, std::string* pWhy = nullptr);

}  // namespace ImageIO
