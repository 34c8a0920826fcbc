// Where other windows and threads find the open document's images, and how
// any thread gets a pixmap built on the GUI thread.
#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QScreen>
#include <QThread>

#include <iostream>

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/threadsafepixmap.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"

namespace {

// The image of the current size mode.
quint16* ByMode(const IExposure* pExposure)
{
    return pExposure ? reinterpret_cast<quint16*>(pExposure->CurrentBuffer()) : nullptr;
}

void SeriesSize(const IExposure* pSeries, int* pWidth, int* pHeight)
{
    *pWidth = pSeries->CurrentWidth();
    *pHeight = pSeries->CurrentHeight();
}

quint16* Nothing(int* pWidth, int* pHeight)
{
    *pWidth = 0;
    *pHeight = 0;
    return nullptr;
}

// The finished result lives in the full-size slot in both size modes (at
// preview size while preview mode is on); the preview slot holds only the
// last preset tile. An empty slot (its allocation failed) or one of another
// size than the series' (not yet recalculated) is no picture of it: the
// series' own image stands in.
quint16* PostProcessingBuffer(const IExposure* pSeries)
{
    int32_t w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h, false);
    quint16* p = reinterpret_cast<quint16*>(CPostProcessing::GetImage(false));
    if (!p || w != pSeries->CurrentWidth() || h != pSeries->CurrentHeight()) return ByMode(pSeries);
    return p;
}

}  // namespace

bool HDRMainWindow::IsPostProcessingStepShown() const
{
    return m_pExposureSeriesDock && !m_pExposureSeriesDock->isVisible();
}

quint16* HDRMainWindow::GetCurrentImage(int* pWidth, int* pHeight)
{
    if (!m_pExposureSeries) return Nothing(pWidth, pHeight);
    SeriesSize(m_pExposureSeries, pWidth, pHeight);
    if (IsPostProcessingStepShown()) return PostProcessingBuffer(m_pExposureSeries);
    return ByMode(m_pExposureSeries);
}

quint16* HDRMainWindow::GetHDRImage(int* pWidth, int* pHeight)
{
    if (!m_pExposureSeries) return Nothing(pWidth, pHeight);
    SeriesSize(m_pExposureSeries, pWidth, pHeight);
    return ByMode(m_pExposureSeries);
}

quint16* HDRMainWindow::GetMasterImage(int* pWidth, int* pHeight)
{
    if (!m_pExposureSeries) return Nothing(pWidth, pHeight);
    SeriesSize(m_pExposureSeries, pWidth, pHeight);
    return ByMode(m_pExposureSeries->m_pMaster);
}

quint16* HDRMainWindow::GetPostProcessedImage(int* pWidth, int* pHeight)
{
    if (!m_pExposureSeries || !IsPostProcessingStepShown() || !m_pCurrentPostProcessing)
        return Nothing(pWidth, pHeight);
    // The full-size slot holds the result in both size modes; the preview
    // slot only the last preset tile.
    int32_t w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h, false);
    quint16* p = reinterpret_cast<quint16*>(CPostProcessing::GetImage(false));
    if (!p) return Nothing(pWidth, pHeight);
    *pWidth = w;
    *pHeight = h;
    return p;
}

void HDRMainWindow::PixmapFromBuffer(QPixmap& pixmap, const quint16* pBuffer, int iWidth, int iHeight)
{
    if (!pBuffer || iWidth <= 0 || iHeight <= 0) return;
    pixmap = IExposure::BufferToPixmap(pBuffer, iWidth, iHeight, iWidth, iHeight);
}

QPixmap HDRMainWindow::GetOriginalPixmap()
{
    QPixmap pixmap;
    if (m_bVideoLoaded && m_pExposureSeries) {
        const quint16* pBuffer = ByMode(m_pExposureSeries->m_pMaster);
        const int w = m_pExposureSeries->CurrentWidth();
        const int h = m_pExposureSeries->CurrentHeight();
        if (pBuffer && w >= 1 && h >= 1) pixmap = IExposure::BufferToPixmap(pBuffer, w, h, w, h);
        return pixmap;
    }
    if (!m_pExposureSeries) return pixmap;
    const int w = m_pExposureSeries->CurrentWidth();
    const int h = m_pExposureSeries->CurrentHeight();
    if (postProcessingAct && postProcessingAct->isChecked())
        PixmapFromBuffer(pixmap, ByMode(m_pExposureSeries), w, h);
    else
        PixmapFromBuffer(pixmap, ByMode(m_pExposureSeries->m_pMaster), w, h);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultPixmap()
{
    QPixmap pixmap;
    if (!postProcessingAct || !postProcessingAct->isChecked()) {
        if (m_pDisplayedExposure) {
            return m_bDisplayedColour ? m_pDisplayedExposure->GetPixmap(-1, -1)
                                      : m_pDisplayedExposure->GetWeightMapPixmap(-1, -1);
        }
        if (g_pCurrentExposureSeries && m_pExposureSeriesDock)
            PixmapFromBuffer(pixmap, ByMode(g_pCurrentExposureSeries), g_pCurrentExposureSeries->CurrentWidth(),
                             g_pCurrentExposureSeries->CurrentHeight());
        return pixmap;
    }
    if (m_pExposureSeries && IsPostProcessingStepShown() && m_pCurrentPostProcessing) {
        int w = 0, h = 0;
        const quint16* pBuffer = GetPostProcessedImage(&w, &h);
        if (pBuffer && w >= 1 && h >= 1) pixmap = IExposure::BufferToPixmap(pBuffer, w, h, w, h);
    }
    return pixmap;
}

// ---- pixmaps for any thread ------------------------------------------------------
void HDRMainWindow::CreatePixmapThreadSafe(CThreadSafePixmap* pRequest)
{
    if (!pRequest) return;
    if (!pRequest->m_pImage) {
        pRequest->m_Pixmap = QPixmap();
        return;
    }
    if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
        // Built here without the request slot: a worker's pending request
        // may occupy it while the GUI thread draws.
        pRequest->m_Pixmap = QPixmap::fromImage(*pRequest->m_pImage);
        return;
    }
    // The slot holds one request: workers take turns for the whole exchange.
    QMutexLocker serial(&m_PixmapSerialMutex);
    QMutexLocker lock(&m_PixmapMutex);
    m_pPixmapRequest = pRequest;
    m_bPixmapDone = false;
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapDone) m_PixmapCondition.wait(&m_PixmapMutex, 5);
    m_pPixmapRequest = nullptr;
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    QMutexLocker lock(&m_PixmapMutex);
    CThreadSafePixmap* pRequest = m_pPixmapRequest;
    if (!pRequest || m_bPixmapDone) return;
    pRequest->m_Pixmap = pRequest->m_pImage ? QPixmap::fromImage(*pRequest->m_pImage) : QPixmap();
    m_bPixmapDone = true;
    m_PixmapCondition.wakeAll();
}

// ---- display refreshes ------------------------------------------------------------
void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        if (m_pImagePreview) m_pImagePreview->SetImage(m_pExposureSeries->GetPixmap(-1, -1));
        if (m_pExifDock) m_pExifDock->SetExposure(m_pExposureSeries->m_pMaster);
        const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
        RenderHistogram(m_pExposureSeries, false, hist.width(), hist.height(), true);
        m_pDisplayedExposure = nullptr;
    }
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible()) m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries || !m_pImagePreview) return;
    if (m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible()) {
        IExposure* pSource = m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure)
                                                  : static_cast<IExposure*>(m_pExposureSeries);
        RenderHistogram(pSource, false, -1, -1, false);
        return;
    }
    if (!m_pCurrentPostProcessing) return;
    RenderHistogram(nullptr, true, -1, -1, false);
}

void HDRMainWindow::RefreshCompareDock()
{
    const bool bOperatorVisible = m_pHDROperatorDock && m_pHDROperatorDock->isVisible();
    const bool bPostVisible = m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible();
    if ((!bOperatorVisible && !bPostVisible) || !m_pCompareDock) return;
    if (m_pCompareDock->Refresh()) std::cout << "m_pCompareDock->Refresh()" << std::endl;
}

void HDRMainWindow::UpdateExposureDock()
{
    if (!m_pExposureSeriesDock || !m_pExposureSeries) return;
    m_pExposureSeriesDock->ResetExposureDisplay(m_pExposureSeries);
}

void HDRMainWindow::ThirdScreenSize(int iScreenWidth, int* pWidth, int* pHeight)
{
    *pWidth = iScreenWidth / 3;
    *pHeight = *pWidth * 3 / 4;
}

void HDRMainWindow::GetThirdScreenSize(int* pWidth, int* pHeight)
{
    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect();
    ThirdScreenSize(screen.right() - screen.left() + 1, pWidth, pHeight);
}

void HDRMainWindow::CentrePreviewOnFirstPostProcessing()
{
    if (MP_UI_GetBatchMode() != 0 || !m_bFirstPostProcessing || !m_pImagePreview) return;
    m_pImagePreview->CenterView();
    m_bFirstPostProcessing = false;
}
