// Images written beside the main result: a batch item's 32-bit picture, the
// depth map, masks and textures.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>
#include <memory>
#include <new>

#include "document/exposureseries.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_progress.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"

namespace {

const char* const kSideSaveFilter = "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)";

std::unique_ptr<quint16[]> AllocatePicture(int iWidth, int iHeight)
{
    if (iWidth < 1 || iHeight < 1) return nullptr;
    return std::unique_ptr<quint16[]>(new (std::nothrow) quint16[size_t(int64_t(iWidth) * iHeight * 3)]);
}

struct SHdr32Format
{
    const char* m_pszEnding;
    FREE_IMAGE_FORMAT m_eFif;
    int m_iFlags;
    const char* m_pszText;
};

const SHdr32Format kHdr32Formats[] = {
    {".hdr", FIF_HDR, 0, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
    {".exr", FIF_EXR, EXR_NONE, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
    {".tif32", FIF_TIFF, TIFF_LZW, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
    {".pfm", FIF_PFM, 0, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
};

}  // namespace

QString HDRMainWindow::AskSideSaveName(const char* pszTitle, const QString& strProposed, const QString& strPreselected,
                                       bool bPluginFolder)
{
    QString strFolder = LoadLastPath(QStringLiteral("lastDialogPath"));
    const QString strResultFolder = m_pOptionsWindow ? m_pOptionsWindow->GetResultVideosPath() : QString();
    if (!strResultFolder.isEmpty()) strFolder = strResultFolder;
    if (bPluginFolder && !m_strSourcePath.isEmpty()) strFolder = m_strSourcePath;
    QString strSelected = strPreselected;
    const QString strName = GUI::GetSaveFileName(this, tr(pszTitle), strFolder + QStringLiteral("/") + strProposed,
                                                 QLatin1String(kSideSaveFilter), &strSelected, 0);
    if (!strName.isEmpty() && strResultFolder.isEmpty())
        SaveLastPath(strName, QStringLiteral("lastDialogPath"), true);
    return strName;
}

namespace {

QString SeriesName(const CExposureSeries* pSeries)
{
    QString s = pSeries ? pSeries->GetProposedResultName(30, false) : QString();
    if (s.isEmpty()) s = HDRMainWindow::tr("MyImage");
    return s;
}

}  // namespace

void HDRMainWindow::SaveDepthMap()
{
    // Nothing to write without a series that holds a depth map.
    CExposureSeries* series = m_pExposureSeries;
    if (!series || !series->m_pDepthMap || series->m_iDepthMapWidth < 1 || series->m_iDepthMapHeight < 1) return;
    const QString strName = AskSideSaveName(QT_TR_NOOP("Tiefenkarte speichern"), SeriesName(series) + "_depthmap",
                                            QStringLiteral("TIFF 16-Bit (*.tiff)"), false);
    if (strName.isEmpty()) return;
    const int w = series->m_iDepthMapWidth, h = series->m_iDepthMapHeight;
    HDRProgressThread progress(1, 0);
    DeclareProgressStep(ePS_SAVE_IMAGE, false);
    SendProgressText(ePS_SAVE_IMAGE, tr("Tiefenkarte wird gespeichert"), 0);
    SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Tiefenkarte speichern"));
    SendProgressValue(ePS_SAVE_IMAGE, 0.0f);
    std::unique_ptr<quint16[]> picture = AllocatePicture(w, h);
    if (!picture) {
        SendProgressText(ePS_SAVE_IMAGE, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    } else {
        const int64_t n = int64_t(w) * h;
        for (int64_t i = 0; i < n; ++i) {
            const quint16 v = series->m_pDepthMap[i * 3 + 1];
            picture[i * 3] = picture[i * 3 + 1] = picture[i * 3 + 2] = v;
        }
        SaveImageBuffer(strName, picture.get(), 100, false, nullptr, w, h, nullptr);
    }
    SendProgressValue(ePS_SAVE_IMAGE, 1.0f);
}

void HDRMainWindow::SaveMaskImage(int iWidth, int iHeight, const quint16* pMask)
{
    if (!pMask || iWidth < 1 || iHeight < 1) return;
    const QString strName = AskSideSaveName(QT_TR_NOOP("Maske speichern"), SeriesName(m_pExposureSeries) + "_mask",
                                            QStringLiteral("TIFF 16-Bit (*.tiff)"), true);
    if (strName.isEmpty()) return;
    HDRProgressThread progress(1, 0);
    DeclareProgressStep(ePS_SAVE_IMAGE, false);
    SendProgressText(ePS_SAVE_IMAGE, tr("Maske wird gespeichert"), 0);
    SetProgressTitle(QCoreApplication::translate("ProgressWindowTitle", "Maske speichern"));
    SendProgressValue(ePS_SAVE_IMAGE, 0.0f);
    std::unique_ptr<quint16[]> picture = AllocatePicture(iWidth, iHeight);
    if (!picture) {
        SendProgressText(ePS_SAVE_IMAGE, tr("Nicht genug RAM zum Speichern verfügbar."), 0);
    } else {
        const int64_t n = int64_t(iWidth) * iHeight;
        for (int64_t i = 0; i < n; ++i) picture[i * 3] = picture[i * 3 + 1] = picture[i * 3 + 2] = pMask[i];
        SaveImageBuffer(strName, picture.get(), 100, false, nullptr, iWidth, iHeight, nullptr);
    }
    SendProgressValue(ePS_SAVE_IMAGE, 1.0f);
}

int HDRMainWindow::SaveTextureAsImage(QString strPath, int iSlot)
{
    if (iSlot < 800 || iSlot > 863) return -10;
    if (strPath.isEmpty()) {
        strPath = AskSideSaveName(QT_TR_NOOP("Textur als Bilddatei speichern"),
                                  QString::asprintf("Texture_%03d", iSlot - 800), QStringLiteral("Jpeg 8-Bit (*.jpg)"),
                                  false);
        if (strPath.isEmpty()) return -8;
    }
    const auto* data = static_cast<const uchar*>(MP_GetTextureSlotData(iSlot));
    const int w = MP_GetTextureSlotWidth(iSlot), h = MP_GetTextureSlotHeight(iSlot);
    if (w < 1 || h < 1) return 0;
    std::unique_ptr<quint16[]> picture = AllocatePicture(w, h);
    if (!picture || !data) return 0;
    const int64_t n = int64_t(w) * h * 3;
    for (int64_t i = 0; i < n; ++i) picture[i] = quint16(data[i] << 8);
    SaveImageBuffer(strPath, picture.get(), 100, false, nullptr, w, h, nullptr);
    return 0;
}

void HDRMainWindow::SaveHDR32Result(const QString& strPath, int /*iWidth*/, int /*iHeight*/, FIBITMAP* pBitmap)
{
    const QString strCopy = strPath;
    MP_ClearBuffer();
    const QString lower = strCopy.toLower();
    const SHdr32Format* format = nullptr;
    for (const SHdr32Format& f : kHdr32Formats)
        if (lower.endsWith(QLatin1String(f.m_pszEnding))) format = &f;
    const QString strError = tr("Dateifehler:") + " " + strCopy + " " + tr("konnte nicht erstellt werden");
    if (!format) {
        SendProgressText(ePS_SAVE_IMAGE, strError, 2);
        return;
    }
    if (!pBitmap) {
        SendProgressMessage(ePS_SAVE_IMAGE, tr("Nicht genug Arbeitsspeicher zum Speichern verfügbar."), 2, 1.0f);
        return;
    }
    QString target = strCopy;
    if (format->m_eFif == FIF_TIFF) target = strCopy.left(strCopy.size() - 6) + QStringLiteral(".tif");
    MP_Log("Saving %s\n", target.toUtf8().constData());
    SendProgressMessage(ePS_SAVE_IMAGE, strCopy + " " + tr(format->m_pszText), 0, 0.5f);

    // FiSaveU keeps an existing file unless the new one is complete.
    const bool bSaved = FiSaveU(format->m_eFif, pBitmap, target, format->m_iFlags) != 0;
    if (bSaved)
        SendProgressMessage(ePS_SAVE_IMAGE, tr("Speichern erfolgreich"), 0, 1.0f);
    else
        SendProgressText(ePS_SAVE_IMAGE, strError, 2);
}
