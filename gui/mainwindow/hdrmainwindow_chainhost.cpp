// The operator chain's way into the main window: result bookkeeping, preview
// centring, gamma, usage statistics and the post-processing dock. The chain
// also runs on worker threads; everything that touches a widget is done on
// the GUI thread.
#include <QAction>
#include <QMetaObject>
#include <QThread>

#include <type_traits>

#include "document/exposureseries.h"
#include "engine/chain/pp_host.h"
#include "engine/mp_values.h"
#include "gui/foundation/gui_slider.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/views/hdrimagepreview.h"

namespace {

class CMainWindowChainHost final : public IPostProcessingHost
{
public:
    explicit CMainWindowChainHost(HDRMainWindow* pWindow) : m_pWindow(pWindow) {}

    void ApplyPendingPreviewReset() override
    {
        OnGuiThread([this]() { m_pWindow->CentrePreviewOnFirstPostProcessing(); });
    }

    void ResultChanged() override
    {
        OnGuiThread([this]() { CountResult(); });
    }

    void CalculationAborted() override
    {
        OnGuiThread([this]() {
            CountResult();
            if (m_pWindow->m_pImagePreview) m_pWindow->m_pImagePreview->SetCalculationAborted(true);
        });
    }

    void ApplyGammaToEngine() override
    {
        OnGuiThread([this]() {
            if (const HDROptionsWindow* pOptions = m_pWindow->m_pOptionsWindow) pOptions->ApplyGammaToEngine();
        });
    }

    // The statistics object has its own lock; no GUI-thread trip.
    void UpdateStatistic(const char* szKey, int32_t iValue) override
    {
        if (szKey && m_pWindow->m_pHDRStatistic) m_pWindow->m_pHDRStatistic->Update(QLatin1String(szKey), iValue);
    }

    bool HasPostProcessingDock() override { return m_pWindow->m_pPostProcessingDockWidget != nullptr; }

    // The dock's catalogue of loaded operator definitions.
    bool IsOperatorAvailable(const QString& kernel) override { return PP_CatalogOffers(kernel); }

    // The dock's film-type controls are widgets; its table is filled once.
    bool ReadFilmTypeControls(int32_t* pType, float* pStrength, float* pGraining) override
    {
        bool bRead = false;
        OnGuiThread([&]() { bRead = PP_ReadFilmTypeControls(pType, pStrength, pGraining); });
        return bRead;
    }
    bool GetFilmTypeRecord(int32_t iType, float* pValues) override { return PP_ReadFilmTypeRecord(iType, pValues); }

    void SetCurrentExposureSeries(CExposureSeries* pSeries) override { g_pCurrentExposureSeries = pSeries; }

    bool GetDepthMap(CExposureSeries* pSeries, int32_t* pWidth, int32_t* pHeight,
                     const uint16_t** ppPixels) override
    {
        if (!pSeries || !pSeries->m_pDepthMap || pSeries->m_iDepthMapWidth < 1 || pSeries->m_iDepthMapHeight < 1)
            return false;
        if (pWidth) *pWidth = pSeries->m_iDepthMapWidth;
        if (pHeight) *pHeight = pSeries->m_iDepthMapHeight;
        if (ppPixels) *ppPixels = pSeries->m_pDepthMap;
        return true;
    }

private:
    // A new result: the project can be saved, the preview counts it and the
    // title shows the change.
    void CountResult()
    {
        // The chain's run counts on its own besides the preview's result.
        m_pWindow->NoteNewResult();
        if (m_pWindow->m_pImagePreview) m_pWindow->m_pImagePreview->FinishCalculation(true);
        if (m_pWindow->saveProjectAct) m_pWindow->saveProjectAct->setEnabled(true);
        m_pWindow->UpdateWindowTitle();
    }

    // Runs f on the window's thread. A worker waits for it there, so the GUI
    // thread must not be waiting for that worker at the same time.
    template <class F>
    void OnGuiThread(F f)
    {
        if (QThread::currentThread() == m_pWindow->thread()) {
            f();
            return;
        }
        QMetaObject::invokeMethod(m_pWindow, f, Qt::BlockingQueuedConnection);
    }

    HDRMainWindow* m_pWindow;
};

}  // namespace

void HDRMainWindow::InstallChainHost()
{
    if (!m_pChainHost) m_pChainHost = new CMainWindowChainHost(this);
    PP_SetHost(m_pChainHost);
}

void HDRMainWindow::RemoveChainHost()
{
    if (!m_pChainHost) return;
    if (&PP_Host() == m_pChainHost) PP_SetHost(nullptr);
    delete m_pChainHost;
    m_pChainHost = nullptr;
}
