// The row's pictures: the post-processed preview on the GUI thread and the
// full-size and 32-bit results on the batch thread.
#include <QCoreApplication>

#include <cstring>

#include "document/exposure.h"
#include "document/imageloader.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/kernels/mp_hdr_fusion32.h"
#include "engine/mp_types.h"
#include "gui/batch/window/batchrow.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/postprocessing/presetsdock.h"

namespace {

// Preview-size mode for the length of a run; the earlier mode comes back on
// every way out.
class CPreviewModeScope
{
public:
    explicit CPreviewModeScope(bool bOn) : m_bWas(CRuntimeState::instance()->m_bPreviewMode.exchange(bOn)) {}
    ~CPreviewModeScope() { CRuntimeState::instance()->m_bPreviewMode = m_bWas; }

private:
    bool m_bWas;
};

// The chain of the presets dock's tile g_BatchPresetIndex, or null.
CPostProcessing* BatchPresetChain()
{
    HDRPresetsDockWidget* pDock = g_PresetsDockWidget;
    if (!pDock || g_BatchPresetIndex < 0 || g_BatchPresetIndex >= pDock->m_PresetGroupBoxes.size()) return nullptr;
    HDRPresetGroupBox* pTile = pDock->GetPresetGroupBox(g_BatchPresetIndex);
    return pTile ? pTile->m_pPostProcessing : nullptr;
}

// The series' merged image of the size mode through the chain into the
// post-processing's slot of that mode. The chain is not given the series:
// that would make a row's series the current one.
bool RunChain(CPostProcessing* pChain, const CExposureSeries& series, bool bPreview)
{
    const uint16_t* pSource = bPreview ? series.m_pPreviewBuffer : series.m_pBuffer;
    const int w = bPreview ? series.m_iPreviewWidth : series.m_iWidth;
    const int h = bPreview ? series.m_iPreviewHeight : series.m_iHeight;
    if (CPostProcessing::SetImage(pSource, w, h, w, h, bPreview) != MP_SUCCESS) return false;
    if (!pChain) return true;
    return pChain->Process(series.m_iWidth, series.m_iHeight, bPreview) == MP_SUCCESS;
}

}  // namespace

void HDRBatchExposureWidget::ApplyBatchPreset()
{
    if (!m_pSeries) return;
    RunChain(BatchPresetChain(), *m_pSeries, CRuntimeState::instance()->m_bPreviewMode);
}

void HDRBatchExposureWidget::CalculatePreview(bool bRecomputeHDR)
{
    if (!m_pSeries || m_pSeries->m_vecExposures.isEmpty() || !isVisible()) return;
    if (bRecomputeHDR) ApplyHDROperator();
    const bool bPreview = CRuntimeState::instance()->m_bPreviewMode;
    if (!RunChain(BatchPresetChain(), *m_pSeries, bPreview)) return;
    int w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h, bPreview);
    const QPixmap pm = IExposure::BufferToPixmap(CPostProcessing::GetImage(bPreview), w, h, w, h);
    if (!pm.isNull()) m_pPreviewLabel->setPixmap(pm);
}

void HDRBatchExposureWidget::PrepareRun()
{
    UpdateFileList();
    m_RunFiles = m_Files;
    m_strRunTitle = title();
    m_strRunKernel.clear();
    std::memset(m_fRunParams, 0, sizeof(m_fRunParams));
    if (g_pHDROperatorDock) {
        m_strRunKernel = g_pHDROperatorDock->GetCurrentKernel();
        g_pHDROperatorDock->GetOperatorParameters(&m_fRunParams);
    }
    const CPostProcessing* pChain = BatchPresetChain();
    m_pRunChain.reset(pChain ? new CPostProcessing(*pChain) : nullptr);
}

std::unique_ptr<CExposureSeries> HDRBatchExposureWidget::LoadRunSeries()
{
    auto pSeries = std::make_unique<CExposureSeries>(true);
    pSeries->m_strOperatorName = m_strRunKernel;
    std::memcpy(pSeries->m_fOperatorParams, m_fRunParams, sizeof(m_fRunParams));
    SendProgressText(ePS_BATCH, tr("Bildvorbereitung") + ": " + m_strRunTitle, 0);
    // Every image of the row, grown into the series as the scan grew the
    // preview's; loading through the document's path would keep only one.
    CImageLoader loader;
    for (const SExp& file : m_RunFiles) loader.AddFile(file.m_strFilePath, true);
    loader.Run();
    for (qsizetype k = 0; k < loader.m_vecBitmaps.size() && k < m_RunFiles.size(); ++k) {
        FIBITMAP* pBitmap = loader.m_vecBitmaps[k];
        loader.m_vecBitmaps[k] = nullptr;
        if (!pBitmap) continue;
        pBitmap = CExposureSeries::RescaleBitmap(pBitmap, -1.0f, -1, -1);
        // An image that no longer has the row's size would be merged out of bounds.
        const bool bFits = pSeries->m_vecExposures.isEmpty() || (int(FreeImage_GetWidth(pBitmap)) == pSeries->m_iWidth &&
                                                                 int(FreeImage_GetHeight(pBitmap)) == pSeries->m_iHeight);
        auto* pExposure = new CExposureBatch();
        if (!bFits || !pExposure->LoadFromFile(m_RunFiles[k].m_strFilePath, pBitmap) ||
            !pExposure->Prepare(pBitmap, loader.m_vecPreviewLuminance.value(k, -1.0f)) ||
            !pSeries->AddBatchExposure(pExposure))
            delete pExposure;
        FreeImage_Unload(pBitmap);
    }
    if (!pSeries->m_vecExposures.isEmpty()) pSeries->CalcHDR(false, true);
    m_iRunWidth = pSeries->m_iWidth;
    m_iRunHeight = pSeries->m_iHeight;
    if (pSeries->m_vecExposures.isEmpty() || !pSeries->m_pBuffer) {
        SendProgressText(ePS_BATCH, tr("Belichtungsreihe konnte nicht geladen werden."), 1);
        return nullptr;
    }
    return pSeries;
}

uint16_t* HDRBatchExposureWidget::CalculateResult()
{
    const CPreviewModeScope fullSize(false);
    std::unique_ptr<CExposureSeries> pSeries = LoadRunSeries();
    if (!pSeries) return nullptr;
    SendProgressText(ePS_BATCH, tr("Post Processing") + ": " + m_strRunTitle, 0);
    if (!RunChain(m_pRunChain.get(), *pSeries, false)) return nullptr;
    return CPostProcessing::GetImage(false);
}

int HDRBatchExposureWidget::FillFusionInput(const CExposureSeries& series, FIBITMAP* pBitmap, SMergeInput& merge)
{
    std::memset(&merge, 0, sizeof(merge));
    merge.m_iWidth = series.m_iWidth;
    merge.m_iHeight = series.m_iHeight;
    merge.m_pOutputBitmap = pBitmap;
    int k = 0;
    for (const CExposure* pExposure : series.m_vecExposures) {
        if (!pExposure || !pExposure->m_bActive) continue;
        if (k >= SMergeInput::kSlots) break;
        merge.m_pBuffer[k] = pExposure->m_pBuffer;
        merge.m_pWeightMap[k] = pExposure->m_pWeightMap;
        merge.m_pMWMap[k] = pExposure->m_pMWMap;
        ++k;
    }
    return k;
}

FIBITMAP* HDRBatchExposureWidget::CalculateHDR32Result()
{
    const CPreviewModeScope fullSize(false);
    std::unique_ptr<CExposureSeries> pSeries = LoadRunSeries();
    if (!pSeries) return nullptr;
    FIBITMAP* pBitmap = FreeImage_AllocateT(FIT_RGBF, pSeries->m_iWidth, pSeries->m_iHeight);
    if (!pBitmap) return nullptr;
    SMergeInput merge;
    FillFusionInput(*pSeries, pBitmap, merge);
    if (MP_CalcHDRFusion32(&merge, 0, pSeries->m_iHeight, 4) != MP_SUCCESS) {
        FreeImage_Unload(pBitmap);
        return nullptr;
    }
    return pBitmap;
}
