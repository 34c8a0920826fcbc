// Single video frames in the document: a frame file chosen in the video dock
// replaces the master exposure's picture, de-noised, mirrored and exposed
// like the master.
#include <algorithm>
#include <cmath>

#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"

namespace {

// Strength rows of the artefact reduction, levels 1 to 4.
const float kArtefactRows[4][3] = {
    {0.15f, 0.001f, 0.80f},
    {0.25f, 0.112f, 0.85f},
    {0.35f, 0.223f, 0.90f},
    {0.45f, 0.334f, 0.95f},
};

}  // namespace

void HDRMainWindow::ReduceVideoFrameArtefacts(quint16* pImage, int iWidth, int iHeight, bool bFlipX, bool bFlipY,
                                              int iLevel)
{
    if (iLevel > 0 && pImage && iWidth >= 1 && iHeight >= 1) {
        const int row = std::min(iLevel, 4) - 1;
        Params p{};
        p.p[0][0] = kArtefactRows[row][0];
        p.p[1][0] = kArtefactRows[row][1];
        p.p[2][0] = kArtefactRows[row][2];
        p.p[4][0] = 0.5f;
        for (int i = 0; i < 6; ++i) {
            p.p[7][2 * i] = 0.2f * float(i);
            p.p[7][2 * i + 1] = 1.0f;
        }
        p.p[8][1] = 100.0f;
        p.loopstep = MP_UI_GetLoopstep();
        MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
        p.kernel_exponent = MP_UI_GetKernelExponent();
        const int fullW = m_pExposureSeries ? m_pExposureSeries->m_iWidth : iWidth;
        const int fullH = m_pExposureSeries ? m_pExposureSeries->m_iHeight : iHeight;
        p.previewscalingfactor = MP_UI_CalcPreviewScalingFactor(fullW, fullH, iWidth, iHeight);
        Doc::ExecuteKernel("MP_calcPixelMaskDeNoiseArtifactsLumHD", iWidth, iHeight, pImage, pImage, &p);
    }
    if (!pImage || iWidth < 1 || iHeight < 1) return;
    if (bFlipY) MP_MT_MirrorRGB48Vertical(pImage, iWidth, iHeight);
    if (bFlipX) MP_MT_MirrorRGB48Horizontal(pImage, iWidth, iHeight);
}

void HDRMainWindow::ApplyMasterExposureToFrame(int iWidth, int iHeight, quint16* pImage)
{
    if (!pImage || iWidth < 1 || iHeight < 1 || !m_pExposureSeries || !m_pExposureSeries->m_pMaster) return;
    const float ev = m_pExposureSeries->m_pMaster->m_fExposureValue;
    if (!(std::fabs(0.5f - ev) > 0.001f)) return;
    Params p{};
    p.p[0][0] = 0.5f;
    p.p[1][0] = ev;
    Doc::ExecuteKernel("MP_calcPixelReExposePicture", iWidth, iHeight, pImage, pImage, &p);
}

void HDRMainWindow::LoadVideoFrameAsImage(QString strImagePath, bool bFlipX, bool bFlipY, int iArtefactLevel)
{
    if (!m_pExposureSeries) return;
    const bool bPresetsShown = m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible();
    if (bPresetsShown) m_pPresetsDockWidget->StopPreviewCreation();
    CExposure* pMaster = m_pExposureSeries->m_pMaster;
    const int w = m_pExposureSeries->m_iWidth;
    const int h = m_pExposureSeries->m_iHeight;
    if (pMaster && pMaster->m_pBuffer) {
        LoadImageIntoBuffer(strImagePath, w, h, pMaster->m_pBuffer, nullptr, nullptr, false);
        ReduceVideoFrameArtefacts(pMaster->m_pBuffer, w, h, bFlipX, bFlipY, iArtefactLevel);
    }
    if (!m_pExposureSeries) return;
    if (pMaster) ApplyMasterExposureToFrame(w, h, pMaster->m_pBuffer);
    m_pExposureSeries->UpdatePreviewBuffers();
    m_pExposureSeries->UpdateSyntheticExposures();
    RecalculateSeries(m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible(), false);
    if (IsPostProcessingStepShown() && m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->RequestRecalculation(true, true);
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible()) m_pPresetsDockWidget->RecalculatePreviews(true);
}
