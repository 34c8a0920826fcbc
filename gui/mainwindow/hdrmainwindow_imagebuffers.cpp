// Picture files into caller-sized buffers and masks, the gradient masks and
// the file dialogs of the brush, texture and curve tools.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStandardPaths>

#include <FreeImage.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "document/bitmapconvert.h"
#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_types.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"

namespace {

QString LoadImageTitle()
{
    return QCoreApplication::translate("ProgressWindowTitle", "Bild einladen");
}

}  // namespace

int HDRMainWindow::LoadImageIntoBuffer(QString strPath, int iWidth, int iHeight, quint16* pRGB48, int* pFileWidth,
                                       int* pFileHeight, bool bShowProgress)
{
    if (!pRGB48) return MP_ZEROPOINTER;
    if (iWidth < 1 || iHeight < 1) return MP_NORESOLUTION;
    if (strPath.isEmpty()) return MP_NOPATH;
    std::unique_ptr<HDRProgressThread> progress;
    if (bShowProgress) {
        progress = std::make_unique<HDRProgressThread>(1, 0);
        DeclareProgressStep(ePS_GENERAL, true);
        SetProgressTitle(LoadImageTitle());
        SendProgressValue(ePS_GENERAL, 0.0f);
    }
    auto finish = [&](int iResult) {
        if (progress) {
            SendProgressValue(ePS_GENERAL, 1.0f);
            progress->Finish();
        }
        return iResult;
    };
    FIBITMAP* dib = LoadImageToFiBitmap(strPath, nullptr);
    if (bShowProgress) SendProgressValue(ePS_GENERAL, 0.7f);
    if (!dib) return finish(MP_OUTOFMEMORY);
    const int iFileWidth = int(FreeImage_GetWidth(dib));
    const int iFileHeight = int(FreeImage_GetHeight(dib));
    if (pFileWidth) *pFileWidth = iFileWidth;
    if (pFileHeight) *pFileHeight = iFileHeight;
    // A conversion without the memory for its copy leaves the buffer as it was.
    bool converted = false;
    if (iFileWidth == iWidth && iFileHeight == iHeight) {
        converted = ConvertFiBitmapToRGB48(dib, pRGB48, true);
    } else {
        FIBITMAP* scaled = FreeImage_Rescale(dib, iWidth, iHeight, FILTER_CATMULLROM);
        if (!scaled) {
            // Nothing was converted: the caller's buffer stays as it was.
            FreeImage_Unload(dib);
            return finish(MP_OUTOFMEMORY);
        }
        if (bShowProgress) SendProgressValue(ePS_GENERAL, 0.9f);
        converted = ConvertFiBitmapToRGB48(scaled, pRGB48, true);
        FreeImage_Unload(scaled);
    }
    if (bShowProgress) SendProgressValue(ePS_GENERAL, 0.99f);
    FreeImage_Unload(dib);
    return finish(converted ? MP_SUCCESS : MP_OUTOFMEMORY);
}

int HDRMainWindow::LoadImageIntoMask(QString strPath, int iWidth, int iHeight, quint16* pMask)
{
    if (!pMask) return MP_ZEROPOINTER;
    if (iWidth < 1 || iHeight < 1) return MP_NORESOLUTION;
    if (strPath.isEmpty()) return MP_NOPATH;
    const size_t pixels = size_t(iWidth) * size_t(iHeight);
    auto* pWork = static_cast<quint16*>(std::malloc(pixels * 6));
    HDRProgressThread progress(1, 0);
    DeclareProgressStep(ePS_GENERAL, true);
    SetProgressTitle(LoadImageTitle());
    SendProgressValue(ePS_GENERAL, 0.0f);
    FIBITMAP* dib = LoadImageToFiBitmap(strPath, nullptr);
    SendProgressValue(ePS_GENERAL, 0.7f);
    int iResult = MP_OUTOFMEMORY;
    if (dib && pWork) {
        FIBITMAP* scaled = FreeImage_Rescale(dib, iWidth, iHeight, FILTER_CATMULLROM);
        if (scaled) {
            SendProgressValue(ePS_GENERAL, 0.9f);
            const bool converted = ConvertFiBitmapToRGB48(scaled, pWork, true);
            SendProgressValue(ePS_GENERAL, 0.97f);
            FreeImage_Unload(scaled);
            if (converted) {
                for (size_t i = 0; i < pixels; ++i)
                    pMask[i] = quint16((uint32_t(pWork[i * 3]) + pWork[i * 3 + 1] + pWork[i * 3 + 2]) / 3);
                iResult = MP_SUCCESS;
            }
            SendProgressValue(ePS_GENERAL, 0.99f);
        }
    }
    if (dib) FreeImage_Unload(dib);
    SendProgressValue(ePS_GENERAL, 1.0f);
    progress.Finish();
    std::free(pWork);
    return iResult;
}

void HDRMainWindow::LoadGradientTexture(int iIndex, quint16* pMask, int iWidth, int iHeight, int iMode)
{
    if (!pMask || iIndex < 1 || iIndex > 56 || iWidth < 1 || iHeight < 1) return;
    const QIcon icon = QIcon::fromTheme(QStringLiteral("Gradient%1").arg(iIndex, 2, 10, QLatin1Char('0')));
    const QImage image =
        icon.pixmap(QSize(80, 80), QIcon::Normal, QIcon::Off).toImage().convertToFormat(QImage::Format_ARGB32);
    if (image.width() < 80 || image.height() < 80) return;
    const size_t pixels = size_t(iWidth) * size_t(iHeight);
    auto* pSmall = static_cast<quint16*>(std::malloc(80 * 80 * 6));
    auto* pWork = static_cast<quint16*>(std::malloc(pixels * 6));
    if (!pSmall || !pWork) {
        std::free(pSmall);
        std::free(pWork);
        return;
    }
    for (int y = 0; y < 80; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < 80; ++x) {
            quint16* p = pSmall + (size_t(y) * 80 + size_t(x)) * 3;
            p[0] = quint16(qRed(row[x]) << 8);
            p[1] = quint16(qGreen(row[x]) << 8);
            p[2] = quint16(qBlue(row[x]) << 8);
        }
    }
    MP_ResizeRGB48(float(iWidth), float(iHeight), float(iWidth), 80.0f, 80.0f, 0.0f, 0.0f, 80.0f, 80.0f, pSmall, pWork);
    const int iRadius = int(float(std::max(iWidth, iHeight)) / 20.0f) + 1;
    MP_MT_BlurRGB48BufferKernelSize(iRadius, 2, iWidth, iHeight, pWork, pWork, 6, 6);
    for (size_t i = 0; i < pixels; ++i) {
        const quint16 g = pWork[i * 3 + 1];
        if (iMode == 0)
            pMask[i] = g;
        else if (iMode == 1)
            pMask[i] = std::max(pMask[i], g);
        else if (iMode == 2)
            pMask[i] = std::min(pMask[i], g);
    }
    std::free(pSmall);
    std::free(pWork);
}

QString HDRMainWindow::GetOpenImageFileName()
{
    QString strFolder = LoadLastPath(QStringLiteral("lastDialogPath"));
    const QString strSingle = m_pOptionsWindow ? m_pOptionsWindow->GetSinglePath() : QString();
    if (!strSingle.isEmpty()) strFolder = strSingle;
    if (strFolder.isEmpty()) strFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!m_strSourcePath.isEmpty()) strFolder = m_strSourcePath;
    const QString strFile =
        GUI::GetOpenFileName(this, tr("Bild einladen"), strFolder, m_strImageFileFilter, nullptr, 0);
    if (!strFile.isEmpty() && strSingle.isEmpty())
        SaveLastPath(strFile, QStringLiteral("lastDialogPath"), true);
    return strFile;
}

QString HDRMainWindow::LoadCurveFile()
{
    const QString strPresets = m_pOptionsWindow ? m_pOptionsWindow->GetPresetsPath() : QString();
    QString strFolder = LoadLastPath(QStringLiteral("lastDialogPath"));
    if (!strPresets.isEmpty()) strFolder = strPresets;
    if (strFolder.isEmpty()) strFolder = GetSettingsFolder();
    const QString strFile = GUI::GetOpenFileName(this, tr("Kurvendatei einladen"), strFolder,
                                                 tr("Kuvendatei") + QStringLiteral(" (*.ini)"), nullptr, 0);
    if (!strFile.isEmpty() && strPresets.isEmpty())
        SaveLastPath(strFile, QStringLiteral("lastDialogPath"), true);
    return strFile;
}

QString HDRMainWindow::SaveCurveFile()
{
    const QString strPresets = m_pOptionsWindow ? m_pOptionsWindow->GetPresetsPath() : QString();
    QString strFolder = LoadLastPath(QStringLiteral("lastDialogPath"));
    if (!strPresets.isEmpty()) strFolder = strPresets;
    if (strFolder.isEmpty()) strFolder = GetSettingsFolder();
    const QString strFile =
        GUI::GetSaveFileName(this, tr("Kurvendatei speichern"), strFolder + QStringLiteral("/") + tr("My Curve"),
                             tr("Kuvendatei") + QStringLiteral(" (*.ini)"), nullptr, 0);
    if (!strFile.isEmpty() && strPresets.isEmpty())
        SaveLastPath(strFile, QStringLiteral("lastDialogPath"), true);
    return strFile;
}
