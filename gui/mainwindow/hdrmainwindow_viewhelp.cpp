// The main window's view and help commands: tool and information windows,
// docks, web pages and the manual.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <iostream>

#include "document/exposureseries.h"
#include "document/project.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/widgets/algorithmbrowser.h"
#include "gui/batch/info/benchmarkwindow.h"
#include "gui/batch/info/infodocks.h"
#include "gui/batch/info/smallwindows.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/presetpreviewpause.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/runtimestate.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/mainwindow/hdrstatisticwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "gui/options/hdroptionswindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/raw/crawmodule.h"
#include "gui/shortcuts/hdrshortcutwindow.h"
#include "gui/tools/toolwindows.h"
#include "gui/video/videodockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"

namespace {

QByteArray FileBytes(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void HDRMainWindow::CountUse(const char* pszKey)
{
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QLatin1String(pszKey), 1);
}

bool HDRMainWindow::PostProcessingShown() const { return postProcessingAct && postProcessingAct->isChecked(); }

void HDRMainWindow::RunToolWindow(QDialog* pWindow)
{
    if (!pWindow) return;
    if (PostProcessingShown() && m_pPresetsDockWidget) m_pPresetsDockWidget->StopPreviewCreation();
    GUI::ExecDialog(pWindow);
    if (PostProcessingShown() && m_pPresetsDockWidget) m_pPresetsDockWidget->RecalculatePreviews(true);
}

// ---- tool and information windows ---------------------------------------------
void HDRMainWindow::about()
{
    CountUse("m_iAboutOpened");
    if (m_pAboutWindow) GUI::ExecDialog(m_pAboutWindow);
}

void HDRMainWindow::shortcut()
{
    if (m_pShortcutWindow) GUI::ExecDialog(m_pShortcutWindow);
}

void HDRMainWindow::statistic()
{
    if (m_pStatisticWindow) GUI::ExecDialog(m_pStatisticWindow);
}

void HDRMainWindow::benchmark()
{
    CountUse("m_iBenchmarkOpened");
    std::cout << "IsPostProcessingModeActive(): " << (PostProcessingShown() ? 1 : 0) << std::endl;
    RunToolWindow(m_pBenchmarkWindow);
}

void HDRMainWindow::sequencePlayer()
{
    CountUse("m_iSequencePlayerOpened");
    RunToolWindow(m_pSequencePlayer);
}

void HDRMainWindow::panoramaView()
{
    CountUse("m_iPanoramaViewerOpened");
    RunToolWindow(m_pPanoramaView);
}

void HDRMainWindow::presetCombineClicked()
{
    const CPresetPreviewPause pause;
    if (m_pPresetCombineWindow) GUI::ExecDialog(m_pPresetCombineWindow);
}

void HDRMainWindow::properties()
{
    CountUse("m_iOptionsOpened");
    if (!m_pOptionsWindow) return;
    if (m_pExposureSeries && PostProcessingShown() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopPreviewCreation();
    // The options window writes its file only when the user applies; a
    // changed file is the sign that its settings were saved.
    const QString strOptions = HDROptionsWindow::OptionsFilePath();
    const QByteArray before = FileBytes(strOptions);
    GUI::ExecDialog(m_pOptionsWindow);
    const bool bSaved = FileBytes(strOptions) != before;
    if (m_pExposureSeries && bSaved) {
        CheckUndoDiskSpace(false);
        {
            HDRProgressThread progress(1, GetProgressDelay());
            m_pExposureSeries->NeedsRecalculation(true);
            m_pExposureSeries->CalcHDR(false, true);
        }
        if (m_pExposureSeriesDock && m_pExposureSeriesDock->isHidden()) {
            if (m_pCurrentPostProcessing) m_pCurrentPostProcessing->m_bForceRecalculation = true;
            updateCurrentPostProcessing();
            if (m_pCurrentPostProcessing) m_pCurrentPostProcessing->m_bForceRecalculation = false;
            if (m_pImagePreview) m_pImagePreview->FinishCalculation(false);
        } else {
            updateExposureDisplay(true, true, false);
        }
    }
    if (m_pExposureSeries && PostProcessingShown() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->RecalculatePreviews(true);
}

void HDRMainWindow::rawModule()
{
    // A shortcut reaches here without a picture too; there is nothing to develop then.
    if (!m_pExposureSeries || m_pExposureSeries->m_vecExposures.isEmpty()) return;
    if (m_pOptionsWindow && m_pOptionsWindow->IsAutoUndoRAW()) {
        SaveUndoLevel();
        CheckUndoDiskSpace(true);
    }
    CountUse("m_iRawWindowOpened");
    MP_ClearBuffer();
    if (m_pImagePreview) m_pImagePreview->StoreViewState();
    if (PostProcessingShown() && m_pPresetsDockWidget) m_pPresetsDockWidget->StopPreviewCreation();
    const bool bAccepted = m_pRawModule && m_pRawModule->Show();
    if (m_bVideoLoaded && bAccepted) geometryClicked();
    if (m_pImagePreview) m_pImagePreview->RestoreViewState();
    if (PostProcessingShown() && m_pPresetsDockWidget) m_pPresetsDockWidget->RecalculatePreviews(true);
}

void HDRMainWindow::showWelcomeWindow()
{
    if (m_bWelcomeShown) return;
    m_bWelcomeShown = true;
    if (!m_pWelcomeWindow) return;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}

void HDRMainWindow::OnWelcomeWindowAct()
{
    m_bWelcomeShown = true;
    if (!m_pWelcomeWindow) return;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
    m_pWelcomeWindow->raise();
    m_pWelcomeWindow->activateWindow();
}

void HDRMainWindow::updateCheckOnMenu()
{
    // "Current version" only on information that really arrived; a notice of
    // a newer version stays true whenever it was fetched.
    if (m_strUpdateInformation.isEmpty() && !m_bUpdateCheckDone) {
        ShowUpdateBox(QStringLiteral("<center><p><font size=\"5\">") + tr("Die Prüfung auf Updates war nicht möglich.") +
                          QStringLiteral("</font></center>"),
                      false);
        return;
    }
    ShowUpdateInformation(true);
}

void HDRMainWindow::historyShow()
{
    if (IsFilterPluginMode()) ShowPluginModeMessage(3);
}

// ---- docks and view -------------------------------------------------------------
void HDRMainWindow::showInfoClicked()
{
    if (m_pInfoDockWidget && infoAct) m_pInfoDockWidget->setVisible(infoAct->isEnabled() && infoAct->isChecked());
}

void HDRMainWindow::showInfoClickedExternal(bool bShow)
{
    if (infoAct) infoAct->setChecked(bShow);
}

void HDRMainWindow::infoDockClosed()
{
    if (infoAct) infoAct->setChecked(false);
}

void HDRMainWindow::showExifClicked()
{
    if (!showExifAct) return;
    if (showExifAct->isChecked()) CountUse("m_iExifViewed");
    if (m_pExifDock) m_pExifDock->setVisible(showExifAct->isChecked());
}

void HDRMainWindow::exifDockClosed()
{
    if (showExifAct) showExifAct->setChecked(false);
}

void HDRMainWindow::showHistogramClicked()
{
    QObject* pSender = sender();
    if (pSender && (pSender == showHistogramAct || pSender == showHistogramMenuAct)) {
        auto* pFrom = static_cast<QAction*>(pSender);
        QAction* pOther = pFrom == showHistogramAct ? showHistogramMenuAct : showHistogramAct;
        if (pOther) pOther->setChecked(pFrom->isChecked());
        if (m_pHistogramDock) m_pHistogramDock->setVisible(pFrom->isChecked());
    }
    if (m_pHistogramDock && m_pHistogramDock->isVisible()) CountUse("m_iHistogramViewed");
}

void HDRMainWindow::histogramDockClosed()
{
    if (showHistogramAct) showHistogramAct->setChecked(false);
    if (showHistogramMenuAct) showHistogramMenuAct->setChecked(false);
}

void HDRMainWindow::OnCompareWindowAct()
{
    if (!m_pCompareDock || !compareWindowAct) return;
    const bool bWasVisible = m_pCompareDock->isVisible();
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (!bWasVisible && m_pCompareDock->isVisible()) CountUse("m_iCompareWindowViewed");
}

void HDRMainWindow::OnCompareWindowClosed()
{
    if (compareWindowAct) compareWindowAct->setChecked(false);
}

void HDRMainWindow::OnTimelineWindowClosed()
{
    if (timelineAct) timelineAct->setChecked(false);
}

void HDRMainWindow::ResetVideoDock()
{
    if (!m_pVideoDock) return;
    m_pVideoDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
}

void HDRMainWindow::ShowVideoDock(bool bShow)
{
    if (!m_pVideoDock) return;
    m_pVideoDock->setVisible(bShow);
    if (bShow) m_pVideoDock->raise();
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    if (g_bProjectLoading) return;
    if (PostProcessingShown()) SetWorkflowStep(3);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (g_bProjectLoading) return;
    if (m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible()) SetWorkflowStep(4);
}

// The preview's alignment and weight-painting signals need no answer here.
void HDRMainWindow::alignScrollClicked() {}
void HDRMainWindow::alignRotateClicked() {}
void HDRMainWindow::alignZoomClicked() {}
void HDRMainWindow::alignDetailClicked() {}
void HDRMainWindow::alignMikroClicked() {}
void HDRMainWindow::weightDrawQuit() {}

// ---- web pages and the manual -------------------------------------------------------
void HDRMainWindow::homepage() { OpenHomepage(); }

void HDRMainWindow::OpenHomepage()
{
    CountUse("m_iHomepageOpened");
    QString strUrl = tr("Homepage URL");
    strUrl.replace(QStringLiteral("CODE_HOMEPAGEURL"), m_strHomepageURL, Qt::CaseInsensitive);
    GUI::OpenUrl(QUrl(strUrl));
}

void HDRMainWindow::orderpage()
{
    QString strUrl = tr("Orderpage URL");
    strUrl.replace(QStringLiteral("CODE_ORDERPAGEURL"), m_strOrderpageURL, Qt::CaseInsensitive);
    GUI::OpenUrl(QUrl(strUrl));
}

QString HDRMainWindow::HelpFilePath()
{
    return QDir::currentPath() + QStringLiteral("/help/") + QStringLiteral("brivex") +
           QStringLiteral("help%1_").arg(3) + CRuntimeState::instance()->m_strLocale + QStringLiteral(".pdf");
}

void HDRMainWindow::help()
{
    CountUse("m_iHelpOpened");
    const QString strPath = HelpFilePath();
    if (MP_UI_GetLogOutput()) std::cout << "Öffne: " << strPath.toStdString() << std::endl;
    GUI::OpenUrl(QUrl::fromLocalFile(strPath));
}

void HDRMainWindow::ostradaLogo()
{
    if (m_strNewsText.isEmpty()) {
        GUI::OpenUrl(QUrl(m_strHomepageURL));
        return;
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Neuigkeiten"), m_strNewsText, QString(), tr("Ok"));
    box.setTextFormat(Qt::PlainText);
    const bool bWide = MP_UI_GetScreenWidth() >= 3840;
    box.setStyleSheet(GUI::GreyBoxStyleSheet(bWide ? 80 : 50, bWide ? 30 : 20));
    GUI::ExecDialog(&box);
}
