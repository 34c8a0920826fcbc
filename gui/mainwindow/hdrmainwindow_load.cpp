// Opening images: the dialogs, the readability test and the common back end
// that videos, messages, drops and the image browser end in.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdlib>
#include <iostream>

#include "document/bitmapconvert.h"
#include "document/docservices.h"
#include "document/exposureseries.h"
#include "document/imageloader.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/window/batchwindow.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/progressthread.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/tools/toolwindows.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"

namespace {

const char* const kIgnoredSuffixes[] = {".ini",  ".txt", ".log",  ".xmp",  ".tmp", ".temp", ".exe",  ".dll",
                                        ".nfo",  ".info", ".xml", ".htm", ".html", ".doc", ".docx", ".xmlx"};

bool Checked(const QAbstractButton* p) { return p && p->isChecked(); }
bool Checked(const QGroupBox* p) { return p && p->isChecked(); }

void Count(HDRStatistic* pStatistic, const QString& strKey, int iValue)
{
    if (pStatistic) pStatistic->Update(strKey, iValue);
}

void Count(HDRStatistic* pStatistic, const char* szKey, int iValue)
{
    Count(pStatistic, QString::fromLatin1(szKey), iValue);
}

}  // namespace

QStringList HDRMainWindow::WithoutIgnoredSuffixes(const QStringList& files)
{
    QStringList kept;
    for (const QString& f : files) {
        bool bIgnored = false;
        for (const char* s : kIgnoredSuffixes)
            if (f.endsWith(QLatin1String(s), Qt::CaseInsensitive)) bIgnored = true;
        if (!bIgnored) kept << f;
    }
    return kept;
}

void HDRMainWindow::loadImage() { loadImage(QString(), true); }

void HDRMainWindow::loadImage(QString strPath, bool bAsk)
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return;
    }
    if (bAsk && m_pExposureSeries && !newProject()) return;
    if (strPath.isEmpty()) {
        const QString single = m_pOptionsWindow ? m_pOptionsWindow->GetSinglePath() : QString();
        QString folder = single.isEmpty() ? LoadLastPath(QStringLiteral("lastDialogPath")) : single;
        if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QString filter = LoadLastFileFilter();
        strPath = GUI::GetOpenFileName(this, tr("brivex kelvara Einzelbild laden"), folder, m_strImageFileFilter,
                                       &filter, 0);
        SaveLastFileFilter(filter);
        if (!strPath.isEmpty() && single.isEmpty()) SaveLastPath(strPath, QStringLiteral("lastDialogPath"), true);
    }
    if (strPath.isEmpty()) return;
    Count(m_pHDRStatistic, "m_iSingleImagesLoaded", 1);
    loadExposureLatitude(QStringList{strPath}, bAsk);
}

void HDRMainWindow::loadImageFromAction(QString strPath, bool bAsk)
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return;
    }
    loadImage(strPath, bAsk);
}

void HDRMainWindow::loadExposureLatitude() { loadExposureLatitude(QStringList(), true); }

void HDRMainWindow::loadExposureLatitude(QStringList files, bool bAsk)
{
    if (bAsk && m_pExposureSeries && !newProject()) return;
    if (files.isEmpty()) {
        // Dialog route: only here are the series counters updated.
        const QString series = m_pOptionsWindow ? m_pOptionsWindow->GetSeriesPath() : QString();
        QString folder = series.isEmpty() ? LoadLastPath(QStringLiteral("lastDialogPath")) : series;
        if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        QString filter = LoadLastFileFilter();
        files = GUI::GetOpenFileNames(this, tr("Bildsequenz laden"), folder, m_strImageFileFilter, &filter, 0);
        SaveLastFileFilter(filter);
        if (!files.isEmpty()) {
            if (series.isEmpty()) SaveLastPath(files.first(), QStringLiteral("lastDialogPath"), true);
            Count(m_pHDRStatistic, "m_iExposureSeriesLoaded", 1);
            Count(m_pHDRStatistic, "m_iExposureSeriesImagesLoaded", int(files.size()));
            Count(m_pHDRStatistic, "m_iSeriesHighestImageAmount", int(files.size()));
        }
    }
    if (files.isEmpty()) return;
    files = WithoutIgnoredSuffixes(files);

    VecSExp readable;
    {
        HDRProgressThread progress(1, 1000);
        CImageLoader loader;
        for (const QString& f : files) loader.AddFile(f, false);
        loader.Run();
        for (int i = 0; i < files.size() && i < loader.m_vecReadable.size(); ++i) {
            if (!loader.m_vecReadable[i]) continue;
            SExp e;
            e.m_strFilePath = files[i];
            readable.append(e);
        }
    }
    if (readable.isEmpty()) return;
    loadExposureLatitudeVecSExp(readable, bAsk);
}

void HDRMainWindow::loadExposureLatitudeFromAction(QStringList files, bool bAsk)
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return;
    }
    loadExposureLatitude(files, bAsk);
}

void HDRMainWindow::loadExposureLatitudeVecSExp(VecSExp& files, bool bAsk)
{
    if (!SetupExposureSeries()) {
        newProject();
        // A series made for the declined load has nothing in it to keep.
        if (m_pExposureSeries && m_pExposureSeries->m_vecExposures.isEmpty()) {
            delete m_pExposureSeries;
            m_pExposureSeries = nullptr;
        }
        return;
    }
    int iSteps = 3;
    if (HDRRAWDevelopmentWindow* w = m_pRAWDevelopmentWindow) {
        if (Checked(w->m_pAlignmentGroupBox) &&
            (Checked(w->m_pAlignmentDisplacementCheckBox) || Checked(w->m_pAlignmentDetailCheckBox) ||
             Checked(w->m_pAlignmentMicroDetailsCheckBox)))
            ++iSteps;
        if (Checked(w->m_pOptimizeGroupBox)) ++iSteps;
        if (Checked(w->m_pDeGhostGroupBox)) ++iSteps;
    }
    {
        HDRProgressThread progress(iSteps, 0);
        m_pExposureSeries->StoreCalcState();
        m_pExposureSeries->LoadImages(files);
    }
    // A damaged file shows what could be read of it, but never silently.
    if (!m_pExposureSeries->m_listLoadProblems.isEmpty())
        GUI::Information(this, tr("Bilder laden"),
                         tr("Nicht alle Bilddateien konnten vollständig gelesen werden:") + "\n\n" +
                             m_pExposureSeries->m_listLoadProblems.join(QLatin1Char('\n')),
                         tr("Ok"));
    if (!m_pExposureSeries->m_vecExposures.isEmpty()) {
        const int iType = m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->GetImageType() : 0;
        Count(m_pHDRStatistic, QStringLiteral("m_iRawDevMotiv%1").arg(iType), 1);
        SetupAfterLoad(false, false, bAsk);
    } else {
        delete m_pExposureSeries;
        m_pExposureSeries = nullptr;
        m_pDisplayedExposure = nullptr;
    }
}

void HDRMainWindow::SetupAfterLoad(bool bFromProject, bool bSavedInPostProcessing, bool)
{
    const bool bHdr = bFromProject && !bSavedInPostProcessing;
    MP_UI_SetPaintMode(0);
    updateExposureDisplay(false, true, false);
    if (m_pExifDock && m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty())
        m_pExifDock->SetExposure(m_pExposureSeries->m_vecExposures.first());
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->setVisible(bHdr);
    if (m_pInfoDockWidget) m_pInfoDockWidget->SetFixedSizeMode(true);
    if (m_pHDROperatorDock) m_pHDROperatorDock->setVisible(bHdr);
    if (m_pExifDock && showExifAct) m_pExifDock->setVisible(showExifAct->isChecked());
    if (m_pHistogramDock && showHistogramAct) m_pHistogramDock->setVisible(showHistogramAct->isChecked());
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->setVisible(!bHdr);
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->setVisible(!bHdr);
    m_pCurrentPostProcessing = nullptr;
    if (m_pImagePreview) {
        m_pImagePreview->setVisible(true);
        m_pImagePreview->HidePreviewModeButton();
        if (m_pExposureSeries && m_pExposureSeries->NeedsRecalculation(true)) m_pImagePreview->FinishCalculation(false);
    }
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->ScrollToTop();
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->SetFixedSizeMode(true);
        if (infoAct && infoAct->isChecked()) m_pInfoDockWidget->show();
    }
    if (infoAct) infoAct->setEnabled(true);
    if (m_pInfoDockWidgetStart) m_pInfoDockWidgetStart->hide();
    for (QAction* p : {saveProjectAsAct, frameColorAct, setUndoAct, timelineAct, rawModuleAct})
        if (p) p->setEnabled(true);
    RebuildToolBar(true);
    EnsureTexturesLoaded();
    if (bHdr)
        SetWorkflowStep(1);
    else
        postProcessing();
    if (m_pCompareDock && compareWindowAct) m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (m_pTimelineDock && timelineAct) m_pTimelineDock->setVisible(timelineAct->isChecked());
}

void HDRMainWindow::exposureSeriesBrowse()
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(3);
        return;
    }
    if (m_pExposureSeries && !newProject()) return;
    Count(m_pHDRStatistic, "m_iImageBrowserOpened", 1);
    if (!m_pBatchWindow) return;
    m_pBatchWindow->SetBrowserMode(true);
    m_pBatchWindow->SetHDR32Mode(false);
    m_pBatchWindow->m_ChosenExposures.clear();
    m_pBatchWindow->m_ChosenFiles.clear();
    GUI::ExecDialog(m_pBatchWindow);
    MP_ClearBuffer();
    // "Open as project" hands back a checked list, other choices plain paths.
    VecSExp exposures = m_pBatchWindow->m_ChosenExposures;
    const QStringList chosen = m_pBatchWindow->m_ChosenFiles;
    if (!exposures.isEmpty()) {
        loadExposureLatitudeVecSExp(exposures, true);
    } else if (!chosen.isEmpty()) {
        loadExposureLatitude(chosen, true);
    } else {
        if (saveProjectAct) saveProjectAct->setEnabled(false);
        newProject();
    }
}

void HDRMainWindow::loadAndStackImages()
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return;
    }
    if (m_pExposureSeries && !newProject()) return;
    const int32_t iBlock = MP_UI_GetAlignMTBSize();
    const QString result = StackImages();
    MP_UI_SetAlignMTBSize(iBlock);
    if (result.isEmpty()) return;
    HDRMessageBox box(this, QMessageBox::Question, tr("Gestapeltes Bild einladen"),
                      tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), tr("Ja"), tr("Nein"));
    box.SetYesDefault();
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 20px}")
                                                   : QStringLiteral("QPushButton{min-width:110px; min-height: 30px}"));
    GUI::ExecDialog(&box);
    if (box.IsYesClicked()) loadImage(result, true);
}

FIBITMAP* HDRMainWindow::LoadImageToFiBitmap(QString strPath, float* pPreviewLuminance)
{
    float fLum = -1.0f;
    FREE_IMAGE_FORMAT fif = FiGetFileTypeU(strPath, 0);
    if (fif == FIF_UNKNOWN) fif = FiGetFIFFromFilenameU(strPath);
    if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif)) {
        if (pPreviewLuminance) *pPreviewLuminance = -1.0f;
        return nullptr;
    }
    FIBITMAP* dib = nullptr;
    if (fif == FIF_JPEG) {
        dib = FiLoadU(fif, strPath, JPEG_ACCURATE | JPEG_EXIFROTATE);
    } else if (fif == FIF_RAW) {
        // Worker threads read the mirror of "Kameradislay Anpassung", never the box.
        if (pPreviewLuminance && Doc::CameraPreviewLuminance()) {
            if (FIBITMAP* preview = FiLoadU(FIF_RAW, strPath, RAW_PREVIEW)) {
                const int w = int(FreeImage_GetWidth(preview));
                const int h = int(FreeImage_GetHeight(preview));
                auto* pixels = static_cast<uint16_t*>(std::malloc(size_t(int64_t(w) * h * 3 * 2)));
                if (pixels && w > 0 && h > 0 && ConvertFiBitmapToRGB48(preview, pixels, false))
                    fLum = MP_UI_GetAverageLuminance(float(w), float(h), pixels);
                std::free(pixels);
                FreeImage_Unload(preview);
            }
        }
        dib = FiLoadU(fif, strPath, 0);
    } else {
        dib = FiLoadU(fif, strPath, 0);
    }
    if (pPreviewLuminance) *pPreviewLuminance = fLum;
    return dib;
}
