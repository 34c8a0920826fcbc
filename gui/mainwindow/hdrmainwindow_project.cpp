// Discarding the open document: every window back to its starting state.
#include <QAction>
#include <QPushButton>
#include <QString>
#include <QToolBar>
#include <QWidgetAction>

#include <iostream>

#include "document/exposureseries.h"
#include "engine/mp_buffers.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/info/infodocks.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/runtimestate.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "gui/raw/crawmodule.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/superres/srcomparewindow.h"
#include "gui/tools/toolwindows.h"
#include "gui/video/videodockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"

namespace {

const char* const kDashes = "--------------------------------------------------";

// The stage lines of a reset, written while the engine's log flag is set.
class CStageLog
{
public:
    CStageLog() : m_bOn(MP_UI_GetLogOutput() != 0), m_dStart(MP_TimerStart()) {}
    void Line(const char* pszText) const
    {
        if (m_bOn) std::cout << pszText << "\r\n";
    }
    void Stage(const char* pszStage)
    {
        if (!m_bOn) return;
        std::cout << QString::asprintf(" %11.4f ms - %s \r\n", MP_TimerElapsedMs(m_dStart), pszStage).toStdString();
        m_dStart = MP_TimerStart();
    }

private:
    bool m_bOn;
    double m_dStart;
};

void RejectIfVisible(QDialog* pDialog)
{
    if (pDialog && pDialog->isVisible()) pDialog->reject();
}

void CloseIfVisible(QWidget* pWindow)
{
    if (pWindow && pWindow->isVisible()) pWindow->close();
}

// Acts only on a visible dialog.
void CloseControlled(GUI::CDialog* pDialog)
{
    if (pDialog) pDialog->CloseControlled();
}

}  // namespace

bool HDRMainWindow::resetProject()
{
    CStageLog log;
    log.Line(kDashes);
    log.Line("----------------- newProject() -------------------");
    log.Line(kDashes);

    // 1. Tool windows.
    RejectIfVisible(m_pAboutWindow);
    RejectIfVisible(m_pShortcutWindow);
    RejectIfVisible(m_pTMStyleWindow);
    RejectIfVisible(m_pGrainDefaultWindow);
    RejectIfVisible(m_pGradientWindow);
    CloseIfVisible(m_pOptionsWindow);
    if (m_pAlgorithmBrowser && m_pAlgorithmBrowser->isVisible()) m_pAlgorithmBrowser->CancelSelection();
    // Closed under control, their Show() tells the caller that the program
    // ended them; a plain close counts as the user's normal end.
    CloseControlled(m_pRawModule);
    CloseControlled(m_pSequencePlayer);
    CloseControlled(m_pCropWindow);
    CloseControlled(m_pStencilPainter);
    CloseControlled(m_pGeometryPainter);
    if (showFullscreenAct && showFullscreenAct->isChecked()) showFullscreenAct->trigger();
    log.Stage("CloseControlled()");

    // 2. Nothing open: nothing else changes.
    if (!m_pExposureSeries) return true;

    // 3, 4.
    if (m_pOptionsWindow) m_pOptionsWindow->ApplyGammaToEngine();
    MP_UI_SetPaintMode(0);
    log.Stage("endPaintMode()");
    if (m_pHDROperatorDock) m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    log.Stage("SetDeGhostValuesFromRAWDevelopment()");

    // 5. The user may keep unsaved work.
    if (MP_UI_GetAskDiscardWork() != 0 && saveProjectAct && saveProjectAct->isEnabled() &&
        AskDiscardCurrentWork(1) == -1)
        return false;

    // 6 - 8.
    m_bVideoLoaded = false;
    m_strVideoFilePath.clear();
    MP_UI_SetFrameNr(0);
    m_pVideoDock->hide();
    if (postProcessingAct && postProcessingAct->isChecked()) m_pPresetsDockWidget->StopPreviewCreation();
    m_bExampleProject = false;
    SetImportApplication(QStringLiteral("none"), QString());
    m_strPluginMode.clear();
    m_strSourcePath.clear();
    m_strExportImage.clear();
    m_strImportPath.clear();
    m_strExportPath.clear();
    log.Stage("Reset Areas");

    // 9, 10.
    m_bFirstPostProcessing = true;
    log.Stage("FreeAllTextures()");
    m_bPresetPreviewsPending = true;
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->ResetExposureDisplay(m_pExposureSeries);
    log.Stage("ClearAllSelectedExposureDockStates()");

    // 11 - 14.
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    m_pDisplayedExposure = nullptr;
    log.Stage("SAFE_DELETE(m_pExposureSeries)");
    editExposureLatitude();
    log.Stage("editExposureLatitude()");
    hideAllSubWindows();
    log.Stage("hideAllSubWindows()");
    MP_ClearBuffer();
    log.Stage("MP_ClearBuffer()");
    MP_ClearAutoAdaptBuffer();
    log.Stage("MP_ClearAutoAdaptBuffer()");
    MP_FreePreSmoothBuffers();
    log.Stage("MP_free_TMcalcColmap()");

    // 15 - 20.
    CRuntimeState::instance()->SelectLanguage();
    // The preview-mode button follows the mode just reset.
    if (m_pImagePreview) m_pImagePreview->ResetButtons();
    log.Stage("g_Options.init()");
    if (frameColorAct) frameColorAct->setEnabled(false);
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->ReloadAllPresets();
    log.Stage("ResetAllPresets()");
    if (m_pPresetsDockWidget) m_pPresetsDockWidget->ClearPreviews();
    log.Stage("ClearAllPreviews()");
    // The dock's project loading expects every category shown.
    if (m_pPostProcessingDockWidget) m_pPostProcessingDockWidget->ShowAllFilters();
    log.Stage("ResetRadar, POI, SelectivePainter");
    if (m_pHDROperatorDock) m_pHDROperatorDock->SelectDefaultPreset();
    log.Stage("m_pHDROperatorDock->ResetPreset()");
    if (m_pHDROperatorDock) m_pHDROperatorDock->ResetDepthMap();
    log.Stage("Reset DepthMap");
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->ResetPresetToIndex(1);

    // 21. Sub-windows.
    if (m_pExifDock) m_pExifDock->ResetSections();
    if (m_pPanoramaView) m_pPanoramaView->resetClicked();
    if (m_pCropWindow) m_pCropWindow->Reset(true, false);
    if (m_pCompareDock) m_pCompareDock->Reset();
    if (m_pTimelineDock) m_pTimelineDock->Clear();
    if (m_pStencilPainter) m_pStencilPainter->Reset();
    if (m_pSequencePlayer) m_pSequencePlayer->Reset();
    if (m_pRawModule) m_pRawModule->Clear();
    if (m_pSRCompareWindow) m_pSRCompareWindow->ResetSettings();
    log.Stage("Reset SubWindows");

    // 22, 23.
    for (QAction* pAction : {saveProjectAct, saveProjectAsAct}) if (pAction) pAction->setEnabled(false);
    m_strProjectPath.clear();
    SetUndoLevel(-1);
    m_iPostProcessingRuns = 0;
    for (QAction* pAction : {setUndoAct, getUndoAct, timelineAct}) if (pAction) pAction->setEnabled(false);
    RebuildToolBar(false);
    setFocus(Qt::OtherFocusReason);

    // 24.
    SetWorkflowStep(0);
    log.Stage("updateDockWidgets(eNONE)");

    // 25, 26.
    m_pInfoDockWidget->SetFixedSizeMode(false);
    m_pInfoDockWidget->hide();
    m_pInfoDockWidget->SetInfoText(m_strStartPageText);
    if (infoAct) infoAct->setEnabled(false);
    m_pInfoDockWidgetStart->SetInfoText(m_strStartPageText);
    m_pInfoDockWidgetStart->show();
    UpdateWindowTitle();
    log.Line(kDashes);
    return true;
}

bool HDRMainWindow::newProject()
{
    if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(true, false);
    const bool bReset = resetProject();
    if (m_pCompareDock) m_pCompareDock->SetUpdateLocked(false, false);
    return bReset;
}

bool HDRMainWindow::newProjectFromAction()
{
    if (IsFilterPluginMode()) {
        ShowPluginModeMessage(1);
        return false;
    }
    return newProject();
}
