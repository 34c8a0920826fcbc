// The calculation side of the main window: edits in the docks turn into
// recalculations of the series and of the current post-processing stack, and
// the results are shown with their histograms.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QMutexLocker>
#include <QImage>

#include <cstring>
#include <iostream>

#include "document/exposureseries.h"
#include "document/rawmoduledata.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/imaging/mp_whitevalue.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/batch/info/infodocks.h"
#include "gui/foundation/dialog.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/presetpreviewpause.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/raw/hdrrawdevelopmentwindow.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"

namespace {

bool PreviewSize() { return CRuntimeState::instance()->m_bPreviewMode.load(); }
bool RealTime() { return CRuntimeState::instance()->m_bRealTimeMode.load(); }

QString ProgressTitle(const char* pszKey) { return QCoreApplication::translate("ProgressWindowTitle", pszKey); }

// The series' result the post-processing starts from: preview or full size.
struct SSourceImage
{
    const quint16* m_pBuffer = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
};

SSourceImage ChooseImage(const CExposureSeries* pSeries, bool bPreview)
{
    SSourceImage s;
    if (!pSeries) return s;
    if (bPreview) {
        s.m_pBuffer = pSeries->m_pPreviewBuffer;
        s.m_iWidth = pSeries->m_iPreviewWidth;
        s.m_iHeight = pSeries->m_iPreviewHeight;
    } else {
        s.m_pBuffer = pSeries->m_pBuffer;
        s.m_iWidth = pSeries->m_iWidth;
        s.m_iHeight = pSeries->m_iHeight;
    }
    if (s.m_iWidth < 1 || s.m_iHeight < 1) s.m_pBuffer = nullptr;
    return s;
}

// The post-processing slot as a pixmap (null when the slot is empty). The
// average colour of its border becomes the view's background, which the
// preview takes over with the picture.
QPixmap PostProcessingPixmap(bool bPreview)
{
    int w = 0, h = 0;
    CPostProcessing::GetImageSize(&w, &h, bPreview);
    const uint16_t* p = CPostProcessing::GetImage(bPreview);
    if (!p || w < 1 || h < 1) return QPixmap();
    const QPixmap pixmap = IExposure::BufferToPixmap(p, w, h, w, h);
    QImage image = pixmap.toImage();
    if (image.isNull()) return pixmap;
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    uint8_t r = 0, g = 0, b = 0;
    MP_GetBorderAverageColor(image.width(), image.height(), reinterpret_cast<const uint32_t*>(image.constBits()), &r,
                             &g, &b);
    QMutexLocker lock(&IExposure::s_DisplayMutex);
    IExposure::s_ucBorderRed = r;
    IExposure::s_ucBorderGreen = g;
    IExposure::s_ucBorderBlue = b;
    return pixmap;
}

void StartPostProcessingStep()
{
    DeclareProgressStep(ePS_POSTPROCESSING, false);
    SetProgressTitle(ProgressTitle("Tonemapping"));
    SendProgressMessage(ePS_POSTPROCESSING, HDRMainWindow::tr("Berechne Post Processing"), 0, 0.0f);
}

}  // namespace

bool HDRMainWindow::SetupExposureSeries()
{
    bool bResult = true;
    if (!m_pExposureSeries) {
        if (MP_UI_GetRAWDevelopmentActive() == 1 && m_pRAWDevelopmentWindow && m_pRAWDevelopmentWindow->IsAlwaysShown())
            bResult = m_pRAWDevelopmentWindow->m_bConfirmed;
        if (m_pHDROperatorDock) m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_pExposureSeries = new CExposureSeries();
    }
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strOperatorName = m_pHDROperatorDock->GetCurrentKernel();
        m_pHDROperatorDock->GetOperatorParameters(&m_pExposureSeries->m_fOperatorParams);
    }
    return bResult;
}

void HDRMainWindow::RecalculateSeries(bool bShowResult, bool bSecondPassOnly)
{
    if (!m_pExposureSeries) return;
    if (MP_UI_GetBufferLock()) {
        m_pExposureSeries->CalcHDR(true, bSecondPassOnly);
    } else {
        HDRProgressThread progress(1, GetProgressDelay());
        m_pExposureSeries->CalcHDR(true, bSecondPassOnly);
    }
    if (bShowResult) {
        updateExposureDisplay(false, true, false);
        SetWorkflowStep(1);
    }
}

void HDRMainWindow::updateExposureDisplay(bool bKeep, bool bRefresh, bool bFlag)
{
    const double start = MP_TimerStart();
    const bool bEmpty = !m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty();
    QAction* const all[] = {saveResultImageAct,      sendResultImageToAct, saveResultVideoAct,
                            sendResultImageToKelvaraAct, printResultImageAct, clipboardResultImageAct,
                            postProcessingAct,       showExifAct,          showHistogramAct,
                            showHistogramMenuAct,    showFullscreenAct};
    auto enable = [](QAction* p, bool bOn) {
        if (p) p->setEnabled(bOn);
    };
    if (bEmpty) {
        if (m_pImagePreview) m_pImagePreview->ClearImage();
        if (m_pExposureSeriesDock) {
            m_pExposureSeriesDock->UpdateFromSeries(nullptr, bFlag);
            m_pExposureSeriesDock->resetLabelHighlights();
        }
        for (QAction* p : all) enable(p, false);
        if (showHistogramAct) showHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
    } else {
        const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
        if (bKeep && m_pDisplayedExposure) {
            if (bRefresh && m_pImagePreview) {
                if (m_bDisplayedColour) {
                    m_pImagePreview->SetImage(m_pDisplayedExposure->GetPixmap(-1, -1));
                } else {
                    m_pImagePreview->SetImage(m_pDisplayedExposure->GetWeightMapPixmap(-1, -1));
                    RenderHistogram(m_pDisplayedExposure, false, hist.width(), hist.height(), true);
                }
            }
        } else {
            if (bRefresh) {
                if (m_pImagePreview) m_pImagePreview->SetImage(m_pExposureSeries->GetPixmap(-1, -1));
                RenderHistogram(m_pExposureSeries, false, hist.width(), hist.height(), true);
            }
            m_pDisplayedExposure = nullptr;
            if (m_pExposureSeriesDock) m_pExposureSeriesDock->resetLabelHighlights();
        }
        if (m_pExposureSeriesDock) m_pExposureSeriesDock->UpdateFromSeries(m_pExposureSeries, bFlag);
        for (QAction* p : all) enable(p, true);
        enable(sendResultImageToKelvaraAct, false);
        enable(sendResultImageToAct, false);
        enable(saveResultVideoAct, m_bVideoLoaded);
    }
    std::cout << "updateExposureDisplay(): " << MP_TimerElapsedMs(start) << " ms" << std::endl;
}

void HDRMainWindow::RenderHistogram(IExposure* pImage, bool bPostProcessed, int iWidth, int iHeight,
                                    bool bShowInDock)
{
    bool b[5] = {true, true, true, true, false};
    if (m_pHistogramDock)
        for (int i = 0; i < 5; ++i) b[i] = m_pHistogramDock->IsChannelShown(i);
    QPixmap large, small;
    if (pImage) {
        large = pImage->GetHistogramPixmap(iWidth, iHeight, b[0], b[1], b[2], b[3], b[4]);
        small = pImage->GetHistogramPixmap(32, 28, b[0], b[1], b[2], b[3], b[4]);
    } else if (bPostProcessed) {
        int w = 0, h = 0;
        CPostProcessing::GetImageSize(&w, &h, false);
        const uint16_t* p = CPostProcessing::GetImage(false);
        if (p && w > 0 && h > 0) {
            large = RenderHistogramPixmap(p, w, h, iWidth, iHeight, b[0], b[1], b[2], b[3], b[4]);
            small = RenderHistogramPixmap(p, w, h, 32, 28, b[0], b[1], b[2], b[3], b[4]);
        }
    }
    if (!large.isNull()) {
        if (bShowInDock && m_pHistogramDock) {
            m_pHistogramDock->SetHistogramPixmap(large);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetImage(large);
            m_pImagePreview->SetHistogramShown(true);
        }
    }
    if (!small.isNull() && showHistogramAct) showHistogramAct->setIcon(QIcon(small));
}

void HDRMainWindow::SetWorkflowStep(int iStep)
{
    if (!m_pExposureSeriesDock || !m_pHDROperatorDock || !m_pPresetsDockWidget || !m_pPostProcessingDockWidget)
        return;
    HDRDockWidget* const docks[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                    m_pPostProcessingDockWidget};
    for (HDRDockWidget* p : docks) p->blockSignals(true);
    const bool bHDR = iStep == 1 || iStep == 2;
    const bool bPost = iStep == 3 || iStep == 4;
    m_pExposureSeriesDock->setVisible(bHDR);
    m_pHDROperatorDock->setVisible(bHDR);
    m_pPresetsDockWidget->setVisible(bPost);
    m_pPostProcessingDockWidget->setVisible(bPost);
    if (iStep == 2) m_pHDROperatorDock->raise();
    m_pPresetsDockWidget->SetActive(iStep == 3);
    m_pPostProcessingDockWidget->SetActive(iStep == 4);
    if (iStep == 3) m_pPresetsDockWidget->raise();
    if (iStep == 4) m_pPostProcessingDockWidget->raise();
    if (postProcessingAct) postProcessingAct->setChecked(bPost);
    for (HDRDockWidget* p : docks) p->blockSignals(false);
    m_pHDROperatorDock->UpdateDynamicRangeLabel();
}

// ---- exposure slots -----------------------------------------------------------

namespace {

// Real time: merge again when something changed; otherwise only mark the
// result as changed. Returns whether it calculated.
bool RecalculateAfterEdit(CExposureSeries* pSeries, HDRImagePreview* pPreview, uint uiDelay)
{
    if (!RealTime()) {
        if (pPreview) pPreview->FinishCalculation(true);
        return false;
    }
    HDRProgressThread progress(1, uiDelay);
    return pSeries->CalcHDR(false, true);
}

}  // namespace

void HDRMainWindow::activateExposure(CExposure* pExposure, bool bOn)
{
    if (pExposure && m_pExposureSeries) {
        m_pExposureSeries->StoreCalcState();
        pExposure->m_bActive = bOn;
        if (RecalculateAfterEdit(m_pExposureSeries, m_pImagePreview, GetProgressDelay()))
            updateExposureDisplay(false, true, false);
    }
    SetWorkflowStep(1);
}

void HDRMainWindow::globalWeightChanged(CExposure* pExposure, float fWeight)
{
    if (pExposure && m_pExposureSeries) {
        m_pExposureSeries->StoreCalcState();
        if (pExposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock) m_pExposureSeriesDock->ResetPresetToIndex(0);
        pExposure->m_fGlobalWeight = fWeight;
        if (m_pExposureSeries->NeedsRecalculation(false) &&
            RecalculateAfterEdit(m_pExposureSeries, m_pImagePreview, GetProgressDelay()))
            updateExposureDisplay(true, true, true);
    }
    SetWorkflowStep(1);
}

void HDRMainWindow::synExposureValueChanged(CExposure* pExposure, float fValue)
{
    if (!pExposure || !m_pExposureSeries || pExposure->m_fExposureValue == fValue) {
        SetWorkflowStep(1);
        return;
    }
    m_pExposureSeries->StoreCalcState();
    bool bCalculated = false;
    {
        HDRProgressThread progress(1, GetProgressDelay());
        if (pExposure->m_bSynthetic && m_pExposureSeries->m_pMaster) {
            pExposure->ReExpose(m_pExposureSeries->m_pMaster, fValue);
        } else {
            pExposure->ChangeExposureValue(fValue);
            if (pExposure == m_pExposureSeries->m_pMaster) m_pExposureSeries->UpdateSyntheticExposures();
        }
        if (RealTime()) bCalculated = m_pExposureSeries->CalcHDR(false, true);
    }
    if (!RealTime() && m_pImagePreview) m_pImagePreview->FinishCalculation(true);
    if (bCalculated || !RealTime()) updateExposureDisplay(true, true, true);
    if (m_pDisplayedExposure) updateHistogram();
    SetWorkflowStep(1);
}

void HDRMainWindow::deleteExposure(CExposure* pExposure)
{
    if (pExposure && m_pExposureSeries) {
        HDRProgressThread progress(1, GetProgressDelay());
        if (pExposure == m_pDisplayedExposure) m_pDisplayedExposure = nullptr;
        m_pExposureSeries->RemoveExposure(pExposure, true, false);
    }
    updateExposureDisplay(false, true, false);
    if (m_pImagePreview) m_pImagePreview->FinishCalculation(false);
    SetWorkflowStep(1);
}

void HDRMainWindow::syntheticExposure(CExposure* pExposure)
{
    if (!m_pExposureSeries) {
        SetWorkflowStep(1);
        return;
    }
    const int count = int(m_pExposureSeries->m_vecExposures.size());
    const bool bPrepare = pExposure && pExposure->m_bSynthetic && !pExposure->GetFileName().isEmpty();
    int steps = 1;
    uint delay = GetProgressDelay();
    if (bPrepare) {
        steps = 2;
        const HDRRAWDevelopmentWindow* r = m_pRAWDevelopmentWindow;
        if (r) {
            if (r->m_pAlignmentGroupBox && r->m_pAlignmentGroupBox->isChecked() &&
                ((r->m_pAlignmentDisplacementCheckBox && r->m_pAlignmentDisplacementCheckBox->isChecked()) ||
                 (r->m_pAlignmentRotateCheckBox && r->m_pAlignmentRotateCheckBox->isChecked()) ||
                 (r->m_pAlignmentMicroDetailsCheckBox && r->m_pAlignmentMicroDetailsCheckBox->isChecked())))
                steps = 3;
            if (r->m_pOptimizeGroupBox && r->m_pOptimizeGroupBox->isChecked()) ++steps;
            if (r->m_pDeGhostGroupBox && r->m_pDeGhostGroupBox->isChecked()) ++steps;
        }
        delay = 0;
    }
    {
        HDRProgressThread progress(steps, delay);
        m_pExposureSeries->AddSyntheticExposure(pExposure, -1.0f, true, true);
        if (bPrepare) {
            m_pExposureSeries->PrepareExposures(pExposure);
            m_pExposureSeries->CalcHDR(false, true);
        }
    }
    const bool bChanged = int(m_pExposureSeries->m_vecExposures.size()) != count;
    updateExposureDisplay(!bChanged, true, false);
    if (!RealTime() && bChanged && m_pImagePreview) m_pImagePreview->FinishCalculation(true);
    SetWorkflowStep(1);
}

void HDRMainWindow::displayExposureColour(CExposure* pExposure)
{
    if (pExposure) {
        if (pExposure == m_pDisplayedExposure && m_bDisplayedColour) {
            showResultImage();
        } else {
            if (m_pImagePreview) m_pImagePreview->SetImage(pExposure->GetPixmap(-1, -1));
            const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
            RenderHistogram(pExposure, false, hist.width(), hist.height(), true);
            m_pDisplayedExposure = pExposure;
            m_bDisplayedColour = true;
            if (m_pExifDock) m_pExifDock->SetExposure(pExposure);
        }
    }
    SetWorkflowStep(1);
}

void HDRMainWindow::displayExposureWeightmap(CExposure* pExposure)
{
    if (pExposure) {
        if (pExposure == m_pDisplayedExposure && !m_bDisplayedColour) {
            showResultImage();
        } else {
            if (m_pImagePreview) m_pImagePreview->SetImage(pExposure->GetWeightMapPixmap(-1, -1));
            const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
            RenderHistogram(pExposure, false, hist.width(), hist.height(), true);
            m_pDisplayedExposure = pExposure;
            m_bDisplayedColour = false;
            if (m_pExifDock) m_pExifDock->SetExposure(pExposure);
        }
    }
    SetWorkflowStep(1);
}

void HDRMainWindow::weightSliderUpdated() { showResultImage(); }

// ---- operator slots -----------------------------------------------------------

void HDRMainWindow::operatorUpdated()
{
    if (m_pExposureSeries) {
        m_pExposureSeries->StoreCalcState();
        SetupExposureSeries();
        if (m_pExposureSeries->NeedsRecalculation(false)) {
            if (RealTime()) {
                bool bCalculated = false;
                {
                    HDRProgressThread progress(1, GetProgressDelay());
                    bCalculated = m_pExposureSeries->CalcHDR(false, true);
                }
                if (bCalculated) updateExposureDisplay(!m_bDisplayedColour, true, true);
            } else if (m_pImagePreview) {
                m_pImagePreview->FinishCalculation(true);
            }
        }
    }
    SetWorkflowStep(2);
}

void HDRMainWindow::operatorUpdatedForced()
{
    if (m_pExposureSeries) {
        m_pExposureSeries->StoreCalcState();
        SetupExposureSeries();
        if (RealTime()) {
            bool bCalculated = false;
            {
                HDRProgressThread progress(1, GetProgressDelay());
                bCalculated = m_pExposureSeries->CalcHDR(true, true);
            }
            if (bCalculated) updateExposureDisplay(!m_bDisplayedColour, true, true);
        } else if (m_pImagePreview) {
            m_pImagePreview->FinishCalculation(true);
        }
    }
    SetWorkflowStep(2);
}

// ---- preview switches ---------------------------------------------------------

void HDRMainWindow::previewModeToggled(bool bOn)
{
    const CPresetPreviewPause pause;
    CRuntimeState::instance()->m_bPreviewMode = bOn;
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty()) return;
    const bool bPost = m_pCurrentPostProcessing && m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden();
    {
        HDRProgressThread progress(bPost ? 2 : 1, GetProgressDelay());
        m_pExposureSeries->NeedsRecalculation(true);
        m_pExposureSeries->CalcHDR(false, true);
        if (bPost) {
            StartPostProcessingStep();
            const SSourceImage image = ChooseImage(m_pExposureSeries, bOn);
            if (image.m_pBuffer) RunFullSize(m_pCurrentPostProcessing, image.m_pBuffer, image.m_iWidth, image.m_iHeight);
            RefreshCompareDock();
            if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->ResetSRZoomPreset();
        }
    }
    if (bPost) {
        ShowPostProcessingResult(false);
        const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
        RenderHistogram(nullptr, true, hist.width(), hist.height(), true);
    } else {
        updateExposureDisplay(true, true, true);
    }
    if (m_pImagePreview) {
        m_pImagePreview->FinishCalculation(false);
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock) m_pHDROperatorDock->UpdateDynamicRangeLabel();
    TellChainFailure();
}

void HDRMainWindow::realTimeModeToggled(bool bOn)
{
    CRuntimeState::instance()->m_bRealTimeMode = bOn;
    if (bOn)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->FinishCalculation(false);
}

void HDRMainWindow::refreshClicked()
{
    if (m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden()) {
        CRuntimeState* state = CRuntimeState::instance();
        const bool bRealTime = state->m_bRealTimeMode.load();
        state->m_bRealTimeMode = true;
        if (m_pCurrentPostProcessing) m_pCurrentPostProcessing->m_bForceRecalculation = true;
        // The flags go back also when the recalculation throws.
        struct SRestore
        {
            CRuntimeState* m_pState;
            bool m_bRealTime;
            CPostProcessing* m_pStack;
            ~SRestore()
            {
                m_pState->m_bRealTimeMode = m_bRealTime;
                if (m_pStack) m_pStack->m_bForceRecalculation = false;
            }
        } restore{state, bRealTime, m_pCurrentPostProcessing};
        updateCurrentPostProcessing();
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetCalculationAborted(false);
        m_pImagePreview->FinishCalculation(false);
    }
}

void HDRMainWindow::ForcedRefreshOfPostProcessing()
{
    if (m_pCurrentPostProcessing) {
        m_pCurrentPostProcessing->m_bForceRecalculation = true;
        updateCurrentPostProcessing();
        m_pCurrentPostProcessing->m_bForceRecalculation = false;
    }
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->RecalculatePreviews(true);
    if (m_pImagePreview) m_pImagePreview->FinishCalculation(false);
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries) return;
    const bool bHDRStep = m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
    updateExposureDisplay(true, bHDRStep, false);
    if (!bHDRStep) ForcedRefreshOfPostProcessing();
}

void HDRMainWindow::showHeatmapClicked()
{
    if (!m_pExposureSeries) return;
    HDRProgressThread progress(1, GetProgressDelay() / 2);
    m_pExposureSeries->NeedsRecalculation(true);
    m_pExposureSeries->CalcHDR(false, true);
    const bool bHDRStep = m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
    updateExposureDisplay(true, bHDRStep || (showFullscreenAct && showFullscreenAct->isChecked()), true);
}

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries) return;
    if (m_pCropWindow) m_pCropWindow->Reset(true, false);
    {
        HDRProgressThread progress(1, GetProgressDelay());
        m_pExposureSeries->NeedsRecalculation(true);
        m_pExposureSeries->CalcHDR(true, false);
    }
    const bool bHDRStep = m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden();
    updateExposureDisplay(true, bHDRStep, true);
    if (!bHDRStep) ForcedRefreshOfPostProcessing();
}

void HDRMainWindow::editExposureLatitude()
{
    const bool bFromPost = m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden();
    MP_UI_SetPaintMode(1);
    if (m_pImagePreview) m_pImagePreview->HideShowLimitsButton();
    updateExposureDisplay(false, true, false);
    if (bFromPost) showResultImage();
    m_pCurrentPostProcessing = nullptr;
    SetWorkflowStep(1);
    RefreshCompareDock();
}

void HDRMainWindow::editWeightMaps(bool)
{
    MP_UI_SetPaintMode(1);
    if (m_pImagePreview) m_pImagePreview->HideShowLimitsButton();
    updateExposureDisplay(false, true, false);
    RefreshCompareDock();
}

void HDRMainWindow::postProcessing()
{
    if (sender() == postProcessingAct && postProcessingAct && !postProcessingAct->isChecked()) {
        // Clicked while in the post-processing step: stay there.
        SetWorkflowStep(3);
        postProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetPaintMode(0);
    if (m_pImagePreview) m_pImagePreview->ShowShowLimitsButton();
    if (!RealTime() && m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden()) refreshClicked();
    HDRProgressThread progress(1, GetProgressDelay());
    StartPostProcessingStep();
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->RecalculatePreviews(true);
    if (m_pImagePreview) m_pImagePreview->FinishCalculation(false);
    if (m_pExifDock && m_pExposureSeries) m_pExifDock->SetExposure(m_pExposureSeries->m_pMaster);
    SetWorkflowStep(3);
    RefreshCompareDock();
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries) return;
    const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->isHidden()) {
        IExposure* p = m_pDisplayedExposure ? static_cast<IExposure*>(m_pDisplayedExposure) : m_pExposureSeries;
        RenderHistogram(p, false, hist.width(), hist.height(), true);
    } else if (m_pCurrentPostProcessing) {
        RenderHistogram(nullptr, true, hist.width(), hist.height(), true);
    }
    if (m_pImagePreview && m_pImagePreview->IsHistogramShown()) showHistogram();
}

// ---- post-processing ----------------------------------------------------------

bool HDRMainWindow::RunPostProcessing(CPostProcessing* pStack, const quint16* pImage, int iWidth, int iHeight,
                                      int iTargetWidth, int iTargetHeight, bool bPreview)
{
    pStack->SetExposureSeries(m_pExposureSeries);
    const int32_t iFilled =
        CPostProcessing::SetImage(pImage, iWidth, iHeight, iTargetWidth, iTargetHeight, bPreview);
    if (iFilled != MP_SUCCESS) {
        std::cout << "HDRMainWindow::RunPostProcessing() -> the picture was not taken (" << iFilled << ")"
                  << std::endl;
        NoteChainFailure(pStack, iFilled, kChainStepSlot);
        return false;
    }
    const int32_t iStatus = pStack->Process(m_pExposureSeries->m_iWidth, m_pExposureSeries->m_iHeight, bPreview);
    // Escape stops a run on purpose; the preview marks it aborted.
    if (iStatus == MP_SUCCESS || iStatus == MP_ABORTED) {
        if (iStatus == MP_SUCCESS && !bPreview) m_strToldChainFailure.clear();
        return true;
    }
    std::cout << "HDRMainWindow::RunPostProcessing() -> step " << pStack->GetFailedStep() << " failed (" << iStatus
              << ")" << std::endl;
    NoteChainFailure(pStack, iStatus, pStack->GetFailedStep());
    return false;
}

bool HDRMainWindow::RunFullSize(CPostProcessing* pStack, const quint16* pImage, int iWidth, int iHeight)
{
    return RunPostProcessing(pStack, pImage, iWidth, iHeight, iWidth, iHeight, false);
}

void HDRMainWindow::ShowPostProcessingResult(bool bPreview)
{
    if (!m_pImagePreview) return;
    const QPixmap pixmap = PostProcessingPixmap(bPreview);
    if (!pixmap.isNull()) {
        m_pImagePreview->SetImage(pixmap);
    } else if (m_pExposureSeries && !m_pExposureSeries->m_vecExposures.isEmpty()) {
        // The slot could not be filled: the picture as it is, never the
        // result of an earlier stack.
        m_pImagePreview->SetImage(m_pExposureSeries->GetPixmap(-1, -1));
    }
}

void HDRMainWindow::NoteChainFailure(const CPostProcessing* pStack, int32_t iStatus, int32_t iStep)
{
    // The first failure of a calculation is the one the user hears of.
    if (!m_strPendingChainFailure.isEmpty()) return;
    const QString strMemory =
        QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    if (iStep == kChainStepSlot || iStep == CPostProcessing::PP_STEP_INPUT ||
        (iStep == CPostProcessing::PP_STEP_NONE && iStatus == MP_OUTOFMEMORY)) {
        m_strPendingChainFailure = QStringLiteral("memory");
        m_strPendingChainTitle = QCoreApplication::translate("IExposure", "Kritischer Fehler");
        m_strPendingChainText = strMemory;
        return;
    }
    const QString strReason = iStatus == MP_OUTOFMEMORY ? strMemory : tr("Fehlercode %1.").arg(iStatus);
    m_strPendingChainTitle = tr("Berechnung unvollständig");
    if (iStep == CPostProcessing::PP_STEP_FILMTYPE) {
        QString strName;
        if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->m_pFilmTypComboBox)
            strName = m_pPostProcessingDockWidget->m_pFilmTypComboBox->currentText();
        m_strPendingChainFailure = QStringLiteral("filmtype:%1:%2").arg(strName).arg(iStatus);
        m_strPendingChainText =
            tr("Der Filmtyp „%1“ konnte nicht berechnet werden: %2\n\nDas Bild zeigt das Ergebnis der Schritte davor; "
               "die Schritte danach wurden nicht ausgeführt.")
                .arg(strName, strReason);
        return;
    }
    QString strName, strKernel;
    if (pStack && iStep >= 0 && size_t(iStep) < pStack->Operators().size()) {
        const SPPOperator& op = pStack->Operators()[size_t(iStep)];
        strKernel = op.Kernel;
        strName = op.Label;
        if (strName.isEmpty() && m_pPostProcessingDockWidget) {
            const int i = m_pPostProcessingDockWidget->FindOperatorIndex(OperatorHash(op.Kernel));
            if (i >= 0 && size_t(i) < m_pPostProcessingDockWidget->m_vecOperators.size())
                strName = m_pPostProcessingDockWidget->m_vecOperators[size_t(i)].Label;
        }
        if (strName.isEmpty()) strName = QString(op.Kernel).remove(QStringLiteral("MP_calcPixel"));
    }
    m_strPendingChainFailure = QStringLiteral("operator:%1:%2").arg(strKernel).arg(iStatus);
    m_strPendingChainText =
        tr("Der Effekt „%1“ konnte nicht berechnet werden: %2\n\nDas Bild zeigt das Ergebnis der Schritte davor; "
           "die Schritte danach wurden nicht ausgeführt.")
            .arg(strName, strReason);
}

void HDRMainWindow::TellChainFailure()
{
    if (m_strPendingChainFailure.isEmpty() || QThread::currentThread() != thread()) return;
    // Not over the progress window: once it has gone.
    if (g_pCurrentProgressThread) {
        QTimer::singleShot(50, this, &HDRMainWindow::TellChainFailure);
        return;
    }
    const QString strKey = m_strPendingChainFailure;
    m_strPendingChainFailure.clear();
    // Live recalculation repeats an unchanged failure with every step of a
    // slider: it is told once, and again only after a full-size run has
    // succeeded or when something else fails.
    if (strKey == m_strToldChainFailure) return;
    m_strToldChainFailure = strKey;
    GUI::CriticalError(this, m_strPendingChainTitle, m_strPendingChainText, tr("Ok"));
}

void HDRMainWindow::RecalculateTile(CPostProcessing* pStack, HDRPresetGroupBox* pTile, const quint16* pImage,
                                    int iWidth, int iHeight)
{
    if (!pTile || !pImage) return;
    const QSize label = pTile->m_pImageLabel->size();
    RunPostProcessing(pStack, pImage, iWidth, iHeight, label.width(), label.height(), true);
    pTile->UpdatePreviewImage();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pStack, HDRPresetGroupBox* pTile, bool bTileOnly)
{
    const CPresetPreviewPause pause;
    if (pStack && m_pExposureSeries) {
        const SSourceImage image = ChooseImage(m_pExposureSeries, PreviewSize() || bTileOnly);
        bool bSkip = false;
        if (bTileOnly || pStack->m_bForceRecalculation) {
            RecalculateTile(pStack, pTile, image.m_pBuffer, image.m_iWidth, image.m_iHeight);
            bSkip = bTileOnly && !pStack->m_bForceRecalculation;
        }
        if (!bSkip) {
            if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->SetPostProcessing(pStack);
            if ((pStack != m_pCurrentPostProcessing || pStack->m_bForceRecalculation) && image.m_pBuffer) {
                RunPostProcessing(pStack, image.m_pBuffer, image.m_iWidth, image.m_iHeight, image.m_iWidth,
                                  image.m_iHeight, bTileOnly);
                ShowPostProcessingResult(bTileOnly);
                const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
                RenderHistogram(nullptr, true, hist.width(), hist.height(), true);
            }
            if (m_pPresetsDockWidget) m_pPresetsDockWidget->resetCalculatedStates();
            if (pTile) pTile->m_bCalculated = true;
            m_pCurrentPostProcessing = pStack;
            if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->ResetSRZoomPreset();
        }
        RefreshCompareDock();
        if (!bTileOnly && m_pImagePreview && m_pImagePreview->IsHistogramShown()) ShowPostProcessingResult(false);
        pStack->m_bForceRecalculation = false;
    }
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->resetLabelHighlights();
    TellChainFailure();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing* pStack, HDRPresetGroupBox* pTile)
{
    const CPresetPreviewPause pause;
    SetWorkflowStep(3);
    if (m_pImagePreview) m_pImagePreview->FinishCalculation(false);
    if (!pStack) {
        updatePostProcessing(pStack, pTile, false);
        return;
    }
    {
        HDRProgressThread progress(1, GetProgressDelay());
        StartPostProcessingStep();
        if (!RealTime()) pStack->m_bForceRecalculation = true;
        updatePostProcessing(pStack, pTile, false);
    }
    TellChainFailure();
}

void HDRMainWindow::updateCurrentPostProcessing()
{
    const CPresetPreviewPause pause;
    CPostProcessing* pStack = m_pCurrentPostProcessing;
    if (!pStack || !m_pExposureSeries || !m_pImagePreview) return;
    const SSourceImage image = ChooseImage(m_pExposureSeries, PreviewSize());
    if (!image.m_pBuffer) return;
    const bool bLock = MP_UI_GetBufferLock() != 0;
    if (!bLock) SetWorkflowStep(4);
    HDRPresetGroupBox* pTile = m_pPresetsDockWidget ? m_pPresetsDockWidget->GetSelectedPresetGroupBox() : nullptr;
    auto enableTileButtons = [pTile]() {
        if (!pTile) return;
        pTile->m_pResetButton->setEnabled(true);
        if (pTile->m_pSaveButton) pTile->m_pSaveButton->setEnabled(true);
    };
    if (!RealTime()) {
        m_pImagePreview->FinishCalculation(true);
        if (!pStack->m_bSkipTileButtons) enableTileButtons();
        return;
    }
    const bool bChanged = pStack->m_bModified || pStack->m_bForceRecalculation;
    if (MP_UI_GetAnimMode() == 0 && pTile) {
        if (bChanged && !bLock) {
            const SSourceImage tileImage = ChooseImage(m_pExposureSeries, true);
            RecalculateTile(pStack, pTile, tileImage.m_pBuffer, tileImage.m_iWidth, tileImage.m_iHeight);
        }
        if (pStack->m_bModified && !pStack->m_bSkipTileButtons) enableTileButtons();
    }
    if (bChanged) {
        if (bLock) {
            RunFullSize(pStack, image.m_pBuffer, image.m_iWidth, image.m_iHeight);
        } else {
            HDRProgressThread progress(1, GetProgressDelay());
            StartPostProcessingStep();
            RunFullSize(pStack, image.m_pBuffer, image.m_iWidth, image.m_iHeight);
        }
        // Told before the picture changes, which then shows what the run left.
        TellChainFailure();
    }
    bool bShow = !bLock;
    if (bLock && (m_iVideoFrameCounter - m_iLastDisplayedVideoFrame > 1000 ||
                  MP_TimerElapsedMs(m_dLastVideoDisplayTime) >= 3000.0))
        bShow = true;
    if (bShow) {
        ShowPostProcessingResult(false);
        m_dLastVideoDisplayTime = MP_TimerStart();
        m_iLastDisplayedVideoFrame = m_iVideoFrameCounter;
    }
    if (!bLock) {
        const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
        RenderHistogram(nullptr, true, hist.width(), hist.height(), true);
        RefreshCompareDock();
        if (m_pGeometryPainter) m_pGeometryPainter->UpdateIfVisible();
    }
    pStack->m_bSkipTileButtons = false;
    TellChainFailure();
}

void HDRMainWindow::ApplyRawDevelopment(const uint32_t* pValueBlock)
{
    if (!m_pExposureSeries || !pValueBlock) return;
    {
        HDRProgressThread progress(1, 0);
        DeclareProgressStep(ePS_RAW_DEVELOPMENT, false);
        SetProgressTitle(ProgressTitle("RAW-Entwicklung"));
        SendProgressValue(ePS_RAW_DEVELOPMENT, 0.0f);
        uint32_t copy[SRawModuleData::eVALUE_WORDS];
        std::memcpy(copy, pValueBlock, sizeof(copy));
        m_pExposureSeries->ApplyRAWAdjust(copy);
        SendProgressValue(ePS_RAW_DEVELOPMENT, 1.0f);
    }
    geometryClicked();
}

bool HDRMainWindow::eventFilter(QObject* pObject, QEvent* e)
{
    switch (e->type()) {
    case QEvent::ToolTip:
        if (!m_pOptionsWindow || !m_pOptionsWindow->IsToolTipsShown())
            return true;
        break;
    case QEvent::Wheel:
        // A wheel over a combo box would change its value while the user
        // scrolls a dock; the program's own combo box decides by its focus.
        if (qobject_cast<QComboBox*>(pObject) && !qobject_cast<GUI::CComboBox*>(pObject)) {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && showFullscreenAct &&
            showFullscreenAct->isChecked()) {
            showFullscreenAct->setChecked(false);
            showFullscreenClicked();
            return true;
        }
        break;
    default:
        break;
    }
    return HDRMainWindowBase::eventFilter(pObject, e);
}
