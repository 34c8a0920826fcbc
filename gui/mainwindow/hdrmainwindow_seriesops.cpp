// Operations on the open series as a whole: order, active selection,
// de-ghosting and the geometric transforms of every image.
#include <QAction>
#include <QCoreApplication>
#include <QPushButton>

#include <algorithm>

#include "document/exposureseries.h"
#include "engine/mp_progress.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/progressthread.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"

void HDRMainWindow::RefreshAfterSeriesChange()
{
    geometryClicked();
    updateExposureDisplay(false, true, false);
    SetWorkflowStep(1);
}

void HDRMainWindow::ReverseExposureOrder()
{
    if (!m_pExposureSeries) return;
    const int n = int(m_pExposureSeries->m_vecExposures.size());
    for (int i = 0; i < n / 2; ++i)
        if (i != n - 1 - i) m_pExposureSeries->SwapExposures(i, n - 1 - i);
    RefreshAfterSeriesChange();
}

void HDRMainWindow::SelectEveryNthExposure(int n)
{
    if (!m_pExposureSeries) return;
    const int step = std::max(1, n);
    for (int i = 0; i < m_pExposureSeries->m_vecExposures.size(); ++i)
        m_pExposureSeries->m_vecExposures[i]->m_bActive = i % step == 0;
    RefreshAfterSeriesChange();
}

void HDRMainWindow::SelectAllExposures()
{
    if (!m_pExposureSeries) return;
    for (CExposure* e : m_pExposureSeries->m_vecExposures) e->m_bActive = true;
    RefreshAfterSeriesChange();
}

void HDRMainWindow::RunAutomaticDeGhosting(bool bRecalculate)
{
    if (!m_pExposureSeries) return;
    {
        HDRProgressThread progress(1, 0);
        m_pExposureSeries->ClearMWMaps();
        float fStrength = 0.5f;
        if (m_pRAWDevelopmentWindow) fStrength = m_pRAWDevelopmentWindow->GetDeGhostStrength();
        m_pExposureSeries->AutoDeGhost(fStrength);
    }
    if (bRecalculate) operatorUpdatedForced();
}

void HDRMainWindow::ClearDeGhostMasks(bool bRecalculate)
{
    if (!m_pExposureSeries) return;
    m_pExposureSeries->ClearMWMaps();
    if (bRecalculate) operatorUpdatedForced();
}

void HDRMainWindow::ForceOperatorUpdate()
{
    if (m_pExposureSeries) operatorUpdatedForced();
}

namespace {

enum { eMIRROR, eFLIP, eROTATE_LEFT, eROTATE_RIGHT };

struct STransform
{
    unsigned m_uiStep;
    const char* m_pszTitle;
    const char* m_pszCounter;
};

const STransform kTransforms[] = {
    {ePS_MIRROR, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iHMirrorClicked"},
    {ePS_MIRROR, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"), "m_iVMirrorClicked"},
    {ePS_ROTATE, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateLeftClicked"},
    {ePS_ROTATE, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht"), "m_iRotateRightClicked"},
};

}  // namespace

void HDRMainWindow::TransformSeries(int iKind)
{
    const bool bRotation = iKind == eROTATE_LEFT || iKind == eROTATE_RIGHT;
    if (bRotation && IsFilterPluginMode()) {
        ShowPluginModeMessage(0);
        return;
    }
    if (postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopPreviewCreation();
    const STransform& t = kTransforms[iKind];
    {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(t.m_uiStep, false);
        SetProgressTitle(tr(t.m_pszTitle));
        SendProgressValue(t.m_uiStep, 0.01f);
        if (m_pHDRStatistic) m_pHDRStatistic->Update(QLatin1String(t.m_pszCounter), 1);
        if (m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty()) {
            int iResult = 0;
            switch (iKind) {
                case eMIRROR: iResult = m_pExposureSeries->Mirror(); break;
                case eFLIP: iResult = m_pExposureSeries->Flip(); break;
                case eROTATE_LEFT: iResult = m_pExposureSeries->RotateLeft(); break;
                default: iResult = m_pExposureSeries->RotateRight(); break;
            }
            if (iResult != 0)
                SendProgressText(t.m_uiStep, tr("Zu wenig Arbeitsspeicher: die Bilddaten bleiben unverändert."), 2);
        }
        SendProgressValue(t.m_uiStep, 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::Mirror() { TransformSeries(eMIRROR); }
void HDRMainWindow::Flip() { TransformSeries(eFLIP); }
void HDRMainWindow::RotateLeft() { TransformSeries(eROTATE_LEFT); }
void HDRMainWindow::RotateRight() { TransformSeries(eROTATE_RIGHT); }
