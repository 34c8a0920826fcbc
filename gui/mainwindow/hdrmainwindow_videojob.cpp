// Saving a video: every decoded frame goes through the document (master
// exposure, merge, post-processing) and the super-resolution engine, and the
// enlarged result goes back to the encoder. The document is put back as it
// was before the job.

// Before any Qt header: the engine header has a member named like a Qt macro.
#include "engine/superres/sr_patchmem.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/filedialog.h"
#include "gui/foundation/helper_buffers.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/video/videodockwidget.h"
#include "video/moviehandling.h"

namespace {

// Runs its function when the scope ends, on every path out.
class CJobRestore
{
public:
    explicit CJobRestore(std::function<void()> fn) : m_Fn(std::move(fn)) {}
    ~CJobRestore()
    {
        if (m_Fn) m_Fn();
    }
    CJobRestore(const CJobRestore&) = delete;
    CJobRestore& operator=(const CJobRestore&) = delete;

private:
    std::function<void()> m_Fn;
};

bool PreviewSizeMode() { return CRuntimeState::instance()->m_bPreviewMode.load(); }

// The memory box is shown once per program run.
bool g_bVideoMemoryInfoShown = false;

}  // namespace

QSize HDRMainWindow::NormalizeVideoResolution(const QSize& size)
{
    const int m = MP_UI_GetVideoResolutionModulo();
    if (m <= 1 || size.isEmpty()) return size;
    // A side below one step would become 0, which no encoder takes.
    auto down = [m](int v) { return v < m ? m : v - v % m; };
    return QSize(down(size.width()), down(size.height()));
}

void HDRMainWindow::SaveVideoTo(QString strPath)
{
    if (!m_bVideoLoaded || !m_pVideoDock) return;
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopPreviewCreation();
    if (strPath.isEmpty()) {
        QString strFolder = LoadLastPath(QStringLiteral("lastDialogPath"));
        if (strFolder.isEmpty() && m_pOptionsWindow) strFolder = m_pOptionsWindow->GetResultVideosPath();
        if (strFolder.isEmpty()) strFolder = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        const CMovieHandling::SJob job(m_pVideoDock->m_SrcDesc, m_pVideoDock->m_DstDesc);
        QString strExtension = CMovieHandling::GetDstFileExtension(job);
        const QString strFilter = QStringLiteral("*.%1").arg(strExtension);
        strPath = GUI::CFileDialog::GetSaveFileName(this, tr("Video speichern"), strFolder + "/" + tr("Mein Video"),
                                                    strFilter, &strExtension, job.m_SrcDesc.m_strPath);
        if (!strPath.isEmpty() && (!m_pOptionsWindow || m_pOptionsWindow->GetSinglePath().isEmpty()))
            SaveLastPath(strPath, QStringLiteral("lastDialogPath"), true);
    }
    if (strPath.isEmpty()) {
        m_pVideoDock->ResetSaveButton();
        return;
    }
    ProcessVideo(strPath);
}

void HDRMainWindow::ProcessVideo(QString strPath)
{
    std::cout << "MP: HDRMainWindow::ProcessVideo(" << strPath.toStdString() << ")" << std::endl;
    if (!m_pVideoDock || !m_pMovieHandling) return;
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible()) m_pPresetsDockWidget->StopPreviewCreation();

    const bool bPreviewBefore = PreviewSizeMode();
    auto togglePreview = [this] {
        if (m_pImagePreview && m_pImagePreview->m_pPreviewModeButton)
            m_pImagePreview->m_pPreviewModeButton->toggle();
        else
            previewModeToggled(!PreviewSizeMode());
    };
    if (bPreviewBefore) togglePreview();

    const int32_t iFrameNrBefore = MP_UI_GetFrameNr();
    MP_UI_SetFrameNr(0);
    QCoreApplication::processEvents();

    // The working image and its backup. RGB48, so that an edited frame comes
    // back exactly as it was.
    CExposure* pMaster = m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr;
    const int w = pMaster ? pMaster->CurrentWidth() : 0;
    const int h = pMaster ? pMaster->CurrentHeight() : 0;
    quint16* pWorking = pMaster ? pMaster->CurrentBuffer() : nullptr;
    const qint64 iSamples = qint64(std::max(w, 0)) * std::max(h, 0) * 3;
    quint16* pBackup = nullptr;
    if (pWorking && iSamples > 0) {
        pBackup = static_cast<quint16*>(std::malloc(size_t(iSamples) * sizeof(quint16)));
        if (pBackup) std::memcpy(pBackup, pWorking, size_t(iSamples) * sizeof(quint16));
    }
    std::cout << "MP: MasterBuffer: " << static_cast<const void*>(pWorking)
              << " - FrameBufferRGB48: " << static_cast<const void*>(pBackup) << std::endl;

    m_iVideoFrameCounter = 0;
    m_dLastVideoDisplayTime = MP_TimerStart();
    m_iLastDisplayedVideoFrame = -99999999;
    const int32_t iDelayBefore = MP_UI_GetProgressBarUpdateDelayTime();
    MP_UI_SetProgressBarUpdateDelayTime(1000);
    MP_ClearBufferForced();
    float fTotal = 0.0f, fAvailable = 0.0f;
    MP_GetPhysicalMemoryMB(&fTotal, &fAvailable);
    if (MP_UI_GetLogOutput()) std::printf("MP: RAM Available %8.2f MB of %8.2f MB \r\n", fAvailable, fTotal);

    const int32_t iLogBefore = MP_UI_GetLogOutput();
    const int32_t iLockBefore = MP_UI_GetBufferLock();
    const bool bEnabledBefore = isEnabled();
    MP_UI_SetLogOutput(0);
    MP_UI_SetBufferLock(1);

    // Everything set above goes back on every way out, also when the job
    // fails or throws.
    CJobRestore restore([&] {
        setEnabled(bEnabledBefore);
        MP_UI_SetBufferLock(iLockBefore);
        MP_UI_SetProgressBarUpdateDelayTime(iDelayBefore);
        MP_UI_SetFrameNr(iFrameNrBefore);
        QCoreApplication::processEvents();
        CExposure* pNowMaster = m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr;
        if (pBackup && pNowMaster == pMaster && pMaster && pMaster->CurrentBuffer() == pWorking) {
            std::cout << "MP: Recover Original Frame" << std::endl;
            std::memcpy(pWorking, pBackup, size_t(iSamples) * sizeof(quint16));
            m_pExposureSeries->UpdateSyntheticExposures();
            m_pExposureSeries->UpdatePreviewBuffers();
            RecalculateSeries(false, false);
            if (IsPostProcessingStepShown() && m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->RequestRecalculation(true, true);
        }
        std::free(pBackup);
        QCoreApplication::processEvents();
        MP_UI_SetLogOutput(iLogBefore);
        MP_SR_ReleaseBuffers();
        if (PreviewSizeMode() != bPreviewBefore) togglePreview();
        if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible()) m_pPresetsDockWidget->RecalculatePreviews(true);
    });

    m_pVideoDock->m_SrcDesc.m_strPath = m_strVideoFilePath;
    m_pVideoDock->m_DstDesc.m_strPath = CMovieHandling::StripFileExtension(strPath);

    const float fZoom = m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->GetSRZoomFromDestWidth(w) : 1.0f;
    const int W = int(std::trunc(float(w) * fZoom + 0.5f));
    const int H = int(std::trunc(float(h) * fZoom + 0.5f));
    const int m = std::max(1, int(MP_UI_GetVideoResolutionModulo()));
    const int W2 = W - W % m, H2 = H - H % m;
    std::printf("MP: DstDesc.SetResolution(%d,%d) by Modulo %d to (%d,%d)\n", W, H, m, W2, H2);
    std::fflush(stdout);
    m_pVideoDock->m_DstDesc.SetResolution(QSize(W2, H2));

    MP_SR_AllocThreadedPatchMemory();
    MP_SR_AllocPatchMemory();
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->GetSRPatchCacheMemoryFlushButtonActive())
        MP_SR_FreePatchCacheMemory();

    const QSize dst = m_pVideoDock->m_DstDesc.m_iResolution;
    std::cout << "RESOLUTION: " << dst.width() << "/" << dst.height() << std::endl;

    const bool bInfoBoxes = m_pOptionsWindow && m_pOptionsWindow->IsAutoInfoBox();
    if (!g_bVideoMemoryInfoShown && bInfoBoxes && qint64(dst.width()) * dst.height() > 8294400) {
        g_bVideoMemoryInfoShown = true;
        HDRMessageBox box(this, QMessageBox::Warning, tr("Speicher Information"),
                          tr("Für hohe Videoauflösungen wird eine große Menge Arbeitsspeicher benötigt."), QString(),
                          tr("Ok"));
        box.setStyleSheet(MP_UI_GetScreenWidth() >= 3840 ? QStringLiteral("QPushButton{min-width:80px; min-height: 30px}")
                                                         : QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        GUI::ExecDialog(&box);
    }

    setEnabled(false);
    const CMovieHandling::SJob job = m_pMovieHandling->OpenJob(m_pVideoDock->m_SrcDesc, m_pVideoDock->m_DstDesc);
    // The job closes on every way out as well.
    CJobRestore close([&] {
        if (m_pVideoDock) m_pVideoDock->Update();
        m_pMovieHandling->CloseJob(job);
    });
    m_iVideoFrameOffset = 0;
    const float fDuration = m_pMovieHandling->GetDuration(job);
    float fFPS = m_pMovieHandling->GetSrcFPSDefault(job);
    if (fDuration > 0.0f && fFPS > 0.0f) {
        const float r = std::clamp(m_pVideoDock->m_SrcDesc.m_fPosRangeMinRel, 0.0f, 1.0f);
        m_iVideoFrameOffset = std::max(0, int(std::trunc(fFPS * fDuration * r)));
    }
    if (!(fFPS > 0.0f)) fFPS = 30.0f;
    MP_UI_SetVideoFPS(fFPS);
    m_pMovieHandling->ProcessJob(job);
}

void HDRMainWindow::OnVideoFrame(Helper::CRGB24Buffer& src, Helper::CRGB24Buffer& dst)
{
    const QSize s = src.m_Size, d = dst.m_Size;
    if (!src.m_pData || s.width() < 1 || s.height() < 1 || !dst.m_pData || d.width() < 1 || d.height() < 1) return;
    // Both buffers must hold a whole frame.
    if (qint64(src.m_uiSize) < qint64(s.width()) * s.height() * 3) return;
    if (qint64(dst.m_uiSize) < qint64(d.width()) * d.height() * 3) return;
    ProcessVideoFrame(src.m_pData, s.width(), s.height(), dst.m_pData, d.width(), d.height());
}

void HDRMainWindow::ProcessVideoFrame(const quint8* pSrc, int iSrcW, int iSrcH, quint8* pDst, int iDstW, int iDstH)
{
    CExposure* pMaster = m_pExposureSeries ? m_pExposureSeries->m_pMaster : nullptr;
    if (!pMaster || !m_pVideoDock) return;
    const int w = pMaster->CurrentWidth(), h = pMaster->CurrentHeight();
    quint16* pWorking = pMaster->CurrentBuffer();
    MP_UI_SetFrameNr(m_iVideoFrameOffset + m_iVideoFrameCounter);

    const CMovieHandling::SDstDesc& desc = m_pVideoDock->m_DstDesc;
    if (pSrc && pWorking && w >= 1 && h >= 1) {
        const int level = int(desc.m_eArtefact);
        const int mirror = level <= 0 && desc.m_bFlipX ? 1 : 0;
        const int flip = level <= 0 && desc.m_bFlipY ? 1 : 0;
        if (iSrcW == w && iSrcH == h) {
            MP_ConvertRGB24ToRGB48(w, h, pWorking, pSrc, mirror, flip);
        } else if (auto* pTemp = static_cast<quint16*>(std::malloc(size_t(iSrcW) * size_t(iSrcH) * 6))) {
            MP_ConvertRGB24ToRGB48(iSrcW, iSrcH, pTemp, pSrc, mirror, flip);
            MP_ResizeRGB48Simple(float(w), float(h), float(w), float(iSrcW), float(iSrcH), 0.0f, 0.0f, float(iSrcW),
                                 float(iSrcH), pTemp, pWorking);
            std::free(pTemp);
        }
        if (level > 0) ReduceVideoFrameArtefacts(pWorking, w, h, desc.m_bFlipX, desc.m_bFlipY, level);
    }
    ApplyMasterExposureToFrame(w, h, pWorking);
    m_pExposureSeries->UpdateSyntheticExposures();

    const bool bShow = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible() &&
                       (m_iVideoFrameCounter % 1000 == 0 || MP_TimerElapsedMs(m_dLastVideoDisplayTime) >= 3000.0);
    RecalculateSeries(bShow, true);
    if (bShow) {
        m_dLastVideoDisplayTime = MP_TimerStart();
        m_iLastDisplayedVideoFrame = m_iVideoFrameCounter;
    }
    if (m_pPostProcessingDockWidget && IsPostProcessingStepShown())
        m_pPostProcessingDockWidget->RequestRecalculation(true, true);

    if (pDst && m_pPostProcessingDockWidget && m_pExposureSeries) {
        const int sw = m_pExposureSeries->CurrentWidth(), sh = m_pExposureSeries->CurrentHeight();
        const quint16* pSource = m_pExposureSeries->CurrentBuffer();
        if (IsPostProcessingStepShown())
            if (const quint16* pPost = CPostProcessing::GetImage(false)) pSource = pPost;
        SRParams args = m_pPostProcessingDockWidget->GetSRParams(HDRPostProcessingDockWidget::ESRRun::VideoFrame,
                                                                 pSource, sw, sh, double(MP_UI_GetVideoFPS()),
                                                                 m_iVideoFrameCounter == 0);
        args.zoom = m_pPostProcessingDockWidget->GetSRZoomFromDestWidth(iSrcW);
        int32_t rw = 0, rh = 0;
        const quint16* pResult = nullptr;
        // A failed zoom leaves the destination frame as it is.
        if (pSource && MP_SR_Zoom(args) == MP_SUCCESS) pResult = MP_SR_GetResultImage(&rw, &rh);
        if (pResult && rw > 0 && rh > 0) {
            const int m = std::max(1, int(MP_UI_GetVideoResolutionModulo()));
            if (rw - m < iDstW && iDstW <= rw && rh - m < iDstH && iDstH <= rh) {
                MP_ConvertRGB48ToRGB24(iDstW, iDstH, rw, rh, pResult, pDst);
            } else if (auto* pTemp = static_cast<quint16*>(std::malloc(size_t(iDstW) * size_t(iDstH) * 6))) {
                MP_ResizeRGB48Simple(float(iDstW), float(iDstH), float(iDstW), float(rw), float(rh), 0.0f, 0.0f,
                                     float(rw), float(rh), pResult, pTemp);
                MP_ConvertRGB48ToRGB24(iDstW, iDstH, iDstW, iDstH, pTemp, pDst);
                std::free(pTemp);
            }
        }
    }
    if (qint64(iDstW) * iDstH > 33177600) {
        std::cout << "MP_ClearBufferForced()" << std::endl;
        MP_ClearBufferForced();
    }
    ++m_iVideoFrameCounter;
}
