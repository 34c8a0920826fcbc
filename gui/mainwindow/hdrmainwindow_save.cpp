// The one routine that writes a result picture: crop, caption, conversion to
// the depth of the file's ending and the FreeImage save.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>
#include <QThread>

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "document/exposureseries.h"
#include "engine/imaging/mp_freeimage.h"
#include "engine/imaging/mp_imagefile.h"
#include "engine/kernels/mp_hdr_fusion32.h"
#include "engine/mp_buffers.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/views/viewwindows.h"
#include "workflow/resultcrop.h"

namespace {

enum EDepth { e8BIT, e16BIT, e32BIT };

struct SFormat
{
    const char* m_pszEnding;
    EDepth m_eDepth;
    FREE_IMAGE_FORMAT m_eFif;
    const char* m_pszReplacement;  // ending of the written file, null: the same
    bool m_bThumbnail;
    const char* m_pszText;
};

// Compared in this order on the lower-cased name; the first match decides.
const SFormat kFormats[] = {
    {".tif", e8BIT, FIF_TIFF, nullptr, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert.")},
    {".pn8", e8BIT, FIF_PNG, ".png", false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert.")},
    {".jpg", e8BIT, FIF_JPEG, nullptr, true, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert.")},
    {".tiff", e16BIT, FIF_TIFF, nullptr, true,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert.")},
    {".png", e16BIT, FIF_PNG, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert.")},
    {".jp2", e16BIT, FIF_JP2, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert.")},
    {".ppm", e16BIT, FIF_PPMRAW, nullptr, false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert.")},
    {".hdr", e32BIT, FIF_HDR, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", e32BIT, FIF_EXR, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", e32BIT, FIF_TIFF, ".tif", false,
     QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", e32BIT, FIF_PFM, nullptr, false, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

const SFormat* FindFormat(const QString& strPath)
{
    const QString lower = strPath.toLower();
    for (const SFormat& f : kFormats)
        if (lower.endsWith(QLatin1String(f.m_pszEnding))) return &f;
    return nullptr;
}

// The options window's save settings, read on the GUI thread.
struct SWriterOptions
{
    float m_fJpegQuality = 0.778f;
    bool m_bJpegOptimize = false;
    bool m_bJpegProgressive = false;
    int m_iTiffCompression = 0;
    int m_iPngCompression = 0;
    bool m_bPngInterlaced = false;
};

SWriterOptions ReadOptions(const HDROptionsWindow* p)
{
    SWriterOptions o;
    if (!p) return o;
    if (p->m_pJpegQualitySlider) o.m_fJpegQuality = p->m_pJpegQualitySlider->GetValueRelative();
    if (p->m_pJpegOptimizeCheckBox) o.m_bJpegOptimize = p->m_pJpegOptimizeCheckBox->isChecked();
    if (p->m_pJpegProgressiveCheckBox) o.m_bJpegProgressive = p->m_pJpegProgressiveCheckBox->isChecked();
    if (p->m_pTiffCompressionComboBox) o.m_iTiffCompression = p->m_pTiffCompressionComboBox->currentIndex();
    if (p->m_pPngCompressionComboBox) o.m_iPngCompression = p->m_pPngCompressionComboBox->currentIndex();
    if (p->m_pPngInterlacedCheckBox) o.m_bPngInterlaced = p->m_pPngInterlacedCheckBox->isChecked();
    return o;
}

// Widgets are read on the GUI thread only: another thread asks it and waits.
SWriterOptions SnapshotOptions(HDROptionsWindow* p)
{
    if (!p || QThread::currentThread() == p->thread()) return ReadOptions(p);
    SWriterOptions o;
    QMetaObject::invokeMethod(
        p, [&o, p]() { o = ReadOptions(p); }, Qt::BlockingQueuedConnection);
    return o;
}

int TiffFlags(int iIndex)
{
    switch (iIndex) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
    }
}

int PngFlags(int iIndex)
{
    switch (iIndex) {
    case 0: return PNG_Z_NO_COMPRESSION;
    case 1: return PNG_Z_BEST_SPEED;
    case 2: return PNG_Z_DEFAULT_COMPRESSION;
    case 3: return PNG_Z_BEST_COMPRESSION;
    default: return 0;
    }
}

int Flags(const SFormat& f, const SWriterOptions& o, int iQuality)
{
    const QLatin1String ending(f.m_pszEnding);
    if (ending == QLatin1String(".jpg")) {
        int q = iQuality;
        if (q < 1 || q > 99) {
            const float v = std::clamp(o.m_fJpegQuality * 90.0f + 10.0f, 1.0f, 100.0f);
            q = std::clamp(int(v), 1, 100);
        }
        return q | (o.m_bJpegOptimize ? JPEG_OPTIMIZE : 0) | (o.m_bJpegProgressive ? JPEG_PROGRESSIVE : 0);
    }
    if (ending == QLatin1String(".tif") || ending == QLatin1String(".tiff") || ending == QLatin1String(".tif32"))
        return TiffFlags(o.m_iTiffCompression);
    if (ending == QLatin1String(".pn8") && MP_UI_GetPreviewCreationMode() != 0) return PNG_Z_NO_COMPRESSION;
    if (ending == QLatin1String(".pn8") || ending == QLatin1String(".png"))
        return PngFlags(o.m_iPngCompression) | (o.m_bPngInterlaced ? PNG_INTERLACED : 0);
    if (ending == QLatin1String(".exr")) return EXR_NONE;
    return 0;
}

QString Tr(const char* pszText) { return HDRMainWindow::tr(pszText); }

// Buffers of the call, freed on every way out.
struct SFreeImageBitmap
{
    FIBITMAP* m_p = nullptr;
    ~SFreeImageBitmap()
    {
        if (m_p) FreeImage_Unload(m_p);
    }
};

void SendRowProgress(int r, int height)
{
    if (r % (height / 20 + 1) == 0) SendProgressValue(ePS_SAVE_IMAGE, float(r) / float(height) * 0.5f);
}

// The 16-bit TIFF compressions the direct writer makes: LZW with predictor
// (also FreeImage's default) and none; 0 for the others.
int DirectTiffCompression(int iFlags)
{
    if (iFlags == TIFF_LZW || iFlags == TIFF_DEFAULT) return MP_TIFF_LZW;
    if (iFlags == TIFF_NONE) return MP_TIFF_UNCOMPRESSED;
    return 0;
}

// An 8-bit thumbnail of at most 100 pixels on its longer side, each pixel the
// mean of up to 8 x 8 samples of its box in the picture.
std::vector<uint8_t> MakeThumbnailRGB(const quint16* pPicture, int width, int height, int& tw, int& th)
{
    const double scale = 100.0 / double(std::max(width, height));
    tw = std::max(1, int(std::lround(width * std::min(1.0, scale))));
    th = std::max(1, int(std::lround(height * std::min(1.0, scale))));
    std::vector<uint8_t> out(size_t(tw) * size_t(th) * 3);
    for (int ty = 0; ty < th; ++ty) {
        const int y0 = int(int64_t(ty) * height / th), y1 = std::max(y0 + 1, int(int64_t(ty + 1) * height / th));
        const int sy = std::max(1, (y1 - y0) / 8);
        for (int tx = 0; tx < tw; ++tx) {
            const int x0 = int(int64_t(tx) * width / tw), x1 = std::max(x0 + 1, int(int64_t(tx + 1) * width / tw));
            const int sx = std::max(1, (x1 - x0) / 8);
            uint64_t sum[3] = {0, 0, 0}, n = 0;
            for (int y = y0; y < y1; y += sy)
                for (int x = x0; x < x1; x += sx, ++n) {
                    const quint16* p = pPicture + (int64_t(y) * width + x) * 3;
                    sum[0] += p[0];
                    sum[1] += p[1];
                    sum[2] += p[2];
                }
            uint8_t* o = out.data() + (size_t(ty) * size_t(tw) + size_t(tx)) * 3;
            for (int c = 0; c < 3; ++c) o[c] = uint8_t((sum[c] / n) >> 8);
        }
    }
    return out;
}

// Paints the caption into a w x h canvas and turns it into the mask.
void PaintCaptionMask(const SCropData* pCropData, quint16* pMask, int cw, int ch)
{
    const double start = MP_TimerStart();
    int w = cw, h = ch, factor = 1;
    while (w > 32767 || h > 32767 || int64_t(w) * int64_t(w) > 536870911) {
        w /= 2;
        h /= 2;
        factor *= 2;
    }
    w = std::max(w, 1);
    h = std::max(h, 1);
    std::cout << "QImage scaling Faktor: " << factor << " - " << w << "," << h << std::endl;
    QImage canvas(w, h, QImage::Format_RGB32);
    if (!canvas.isNull()) {
        canvas.fill(0xff000000u);
        {
            QPainter painter(&canvas);
            CCropWindow::PaintCaption(&painter, pCropData);
        }
        const float fx = float(w) / float(cw), fy = float(h) / float(ch);
        for (int y = 0; y < ch; ++y) {
            const int sy = factor == 1 ? y : std::min(int(float(y) * fy), h - 1);
            const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(sy));
            quint16* out = pMask + int64_t(y) * cw * 3;
            for (int x = 0; x < cw; ++x) {
                const int sx = factor == 1 ? x : std::min(int(float(x) * fx), w - 1);
                if ((line[sx] & 0x00FFFFFFu) != 0) out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = 65535;
            }
        }
        std::cout << "CropData.strText=" << pCropData->strText.toLatin1().constData() << std::endl;
    }
    std::cout << MP_TimerElapsedMs(start) << " ms - Paint subtitle to QImage" << std::endl;
}

}  // namespace

bool HDRMainWindow::SaveImageBuffer(const QString& strPath, const quint16* pImage, int iQuality, bool bHdrSource,
                                    const float* pPreparedRGBF, int iWidth, int iHeight, const SCropData* pCropData)
{
    const QString strFileError = Tr("Dateifehler:") + " " + strPath + " " + Tr("konnte nicht erstellt werden");
    const SFormat* pFormat = FindFormat(strPath);
    if (!pFormat || !pImage || iWidth < 1 || iHeight < 1) {
        // Nothing is written; the caller's progress shows why.
        SendProgressText(ePS_SAVE_IMAGE, strFileError, 2);
        return false;
    }
    MP_ClearBuffer();

    // ---- crop and caption
    std::unique_ptr<quint16[]> crop;
    const quint16* pPicture = pImage;
    int width = iWidth, height = iHeight;
    if (!pCropData) {
        if (MP_UI_GetLogOutput()) std::cout << "CropData=NULL" << std::endl;
    } else {
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0, cw = 0, ch = 0;
        CalcCropRect(pCropData, iWidth, iHeight, &x0, &x1, &y0, &y1, &cw, &ch);
        if (cw >= 1 && ch >= 1) {
            const ResultWriter::SCropRect rect{x0, x1, y0, y1, cw, ch};
            crop = ResultWriter::CropWithCaption(pImage, iWidth, iHeight, rect, !pCropData->strText.isEmpty(),
                                                 pCropData->bTextBackground, [pCropData](quint16* pMask, int w, int h) {
                                                     PaintCaptionMask(pCropData, pMask, w, h);
                                                 });
            if (!crop) {
                SendProgressText(ePS_SAVE_IMAGE, Tr("Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar."), 0);
            } else {
                pPicture = crop.get();
                width = cw;
                height = ch;
            }
        }
    }

    // The result keeps the source photo's print resolution, so an enlargement
    // prints larger, not denser.
    const CExposure* pMaster = m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr;
    const int iDpi = pMaster ? pMaster->GetOutputDpi() : 0;

    const int flags = Flags(*pFormat, SnapshotOptions(m_pOptionsWindow), iQuality);
    QString target = strPath;
    if (pFormat->m_pszReplacement)
        target = strPath.left(strPath.size() - int(std::strlen(pFormat->m_pszEnding))) +
                 QLatin1String(pFormat->m_pszReplacement);

    // The 16-bit TIFF goes to the file straight from the picture, its strips
    // compressed in parallel.
    const int iDirectTiff =
        pFormat->m_eDepth == e16BIT && pFormat->m_eFif == FIF_TIFF ? DirectTiffCompression(flags) : 0;
    if (iDirectTiff) {
        SendProgressMessage(ePS_SAVE_IMAGE, strPath + " " + Tr(pFormat->m_pszText), 0, 0.5f);
        int tw = 0, th = 0;
        const std::vector<uint8_t> thumb = MakeThumbnailRGB(pPicture, width, height, tw, th);
        const MP_TiffThumbnail thumbnail{thumb.data(), tw, th};
        std::string why;
        const int32_t r = MP_WriteTIFFRGB48(QFile::encodeName(target).constData(), pPicture, width, height,
                                            iDirectTiff, &thumbnail, &why, iDpi > 0 ? float(iDpi) : 72.0f);
        if (r == MP_SUCCESS) {
            SendProgressMessage(ePS_SAVE_IMAGE, Tr("Speichern erfolgreich"), 0, 1.0f);
            return true;
        }
        std::cout << "HDRMainWindow::SaveImageBuffer() -> " << why << std::endl;
        if (r == MP_OUTOFMEMORY)
            SendProgressMessage(ePS_SAVE_IMAGE, Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        else
            SendProgressText(ePS_SAVE_IMAGE, strFileError, 2);
        return false;
    }

    // ---- conversion
    SFreeImageBitmap bitmap;
    if (pFormat->m_eDepth == e8BIT)
        bitmap.m_p = FreeImage_AllocateT(FIT_BITMAP, width, height, 24, 0, 0, 0);
    else if (pFormat->m_eDepth == e16BIT)
        bitmap.m_p = FreeImage_AllocateT(FIT_RGB16, width, height, 8, 0, 0, 0);
    else
        bitmap.m_p = FreeImage_AllocateT(FIT_RGBF, width, height, 8, 0, 0, 0);
    if (!bitmap.m_p) {
        SendProgressMessage(ePS_SAVE_IMAGE, Tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return false;
    }
    if (pFormat->m_eDepth == e8BIT) {
        for (int r = 0; r < height; ++r) {
            BYTE* line = FreeImage_GetScanLine(bitmap.m_p, r);
            const quint16* src = pPicture + int64_t(height - 1 - r) * width * 3;
            for (int x = 0; x < width; ++x, line += 3, src += 3) {
                line[FI_RGBA_RED] = BYTE(src[0] >> 8);
                line[FI_RGBA_GREEN] = BYTE(src[1] >> 8);
                line[FI_RGBA_BLUE] = BYTE(src[2] >> 8);
            }
            SendRowProgress(r, height);
        }
    } else if (pFormat->m_eDepth == e16BIT) {
        for (int r = 0; r < height; ++r) {
            auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(bitmap.m_p, r));
            const quint16* src = pPicture + int64_t(height - 1 - r) * width * 3;
            for (int x = 0; x < width; ++x, src += 3) {
                line[x].red = src[0];
                line[x].green = src[1];
                line[x].blue = src[2];
            }
            SendRowProgress(r, height);
        }
    } else {
        bool bDone = false;
        if (!pCropData && bHdrSource && pPreparedRGBF) {
            std::cout << "--> 32bit image from prepared buffer \r\n" << std::flush;
            bDone = MP_MT_GammaFloatRGBToFIBitmapRGBF(width, height, bitmap.m_p, pPreparedRGBF) == MP_SUCCESS;
        } else if (!pCropData && bHdrSource && m_pExposureSeries) {
            // Only a picture of the series' own size can come from its buffers.
            SMergeInput merge;
            const bool bPreview = CRuntimeState::instance()->m_bPreviewMode.load();
            m_pExposureSeries->FillMergeInput(merge, bPreview);
            if (merge.m_iWidth == width && merge.m_iHeight == height) {
                std::cout << "--> 32bit image from HDR fusion \r\n" << std::flush;
                merge.m_pOutputBitmap = bitmap.m_p;
                bDone = MP_CalcHDRFusion32(&merge, 0, merge.m_iHeight, ePS_SAVE_IMAGE) == MP_SUCCESS;
            }
        }
        if (!bDone) MP_MT_ConvertRGB48ToFIBitmapRGBF(width, height, bitmap.m_p, pPicture);
    }

    // ---- saving
    if (iDpi > 0) {
        const auto dotsPerMeter = unsigned(std::lround(iDpi / 0.0254));
        FreeImage_SetDotsPerMeterX(bitmap.m_p, dotsPerMeter);
        FreeImage_SetDotsPerMeterY(bitmap.m_p, dotsPerMeter);
    }
    SendProgressMessage(ePS_SAVE_IMAGE, strPath + " " + Tr(pFormat->m_pszText), 0, 0.5f);
    if (pFormat->m_bThumbnail) {
        if (FIBITMAP* thumb = FreeImage_MakeThumbnail(bitmap.m_p, 100, TRUE)) {
            FreeImage_SetThumbnail(bitmap.m_p, thumb);
            FreeImage_Unload(thumb);
        }
    }
    // FiSaveU replaces the file only by a complete new one.
    const bool bSaved = FiSaveU(pFormat->m_eFif, bitmap.m_p, target, flags) != 0;
    if (bSaved)
        SendProgressMessage(ePS_SAVE_IMAGE, Tr("Speichern erfolgreich"), 0, 1.0f);
    else
        SendProgressText(ePS_SAVE_IMAGE, strFileError, 2);
    return bSaved;
}
