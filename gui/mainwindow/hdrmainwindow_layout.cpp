// The tool bars, the default layout, "window.ini", the docks of an empty
// document and the hidden interface.
#include <QAction>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QWidgetAction>

#include <iterator>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/info/infodocks.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrwelcomewindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/tools/toolwindows.h"
#include "gui/video/videodockwidget.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"
#include "platform/pl_settingsfile.h"

namespace {

// Width and height as right - left + 1 and bottom - top + 1.
int GeometryWidth(const QWidget* p) { return p->geometry().right() - p->geometry().left() + 1; }
int GeometryHeight(const QWidget* p) { return p->geometry().bottom() - p->geometry().top() + 1; }

}  // namespace

void HDRMainWindow::createToolBars()
{
    const int iconSize = MP_UI_GetScreenWidth() >= 3840 ? 46 : 38;
    auto make = [this, iconSize](const char* pszName, const QString& title) {
        auto* pBar = new QToolBar(this);
        pBar->setObjectName(QLatin1String(pszName));
        pBar->setOrientation(Qt::Horizontal);
        pBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        pBar->setIconSize(QSize(iconSize, iconSize));
        pBar->toggleViewAction()->setEnabled(false);
        pBar->setWindowTitle(title);
        pBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
        return pBar;
    };
    m_pToolBar = make("toolBar", tr("Werkzeugleiste"));
    m_pToolBarImage = make("toolBarImage", tr("Bildfunktionen"));
    // The logo button lives in one action, so clearing the bar keeps it.
    if (m_pLogoButton) {
        m_pLogoAction = new QWidgetAction(this);
        m_pLogoAction->setDefaultWidget(m_pLogoButton);
    }
    RebuildToolBar(false);
}

void HDRMainWindow::RebuildToolBar(bool bWithDocument)
{
    if (!m_pToolBar) return;
    m_pToolBar->clear();
    if (bWithDocument) {
        m_pToolBar->addAction(newProjectAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(postProcessingAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(saveResultImageAct);
        if (saveResultVideoAct && saveResultVideoAct->isEnabled()) m_pToolBar->addAction(saveResultVideoAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(sendResultImageToAct);
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(showHistogramAct);
    } else {
        if (m_pLogoAction) {
            m_pToolBar->addAction(m_pLogoAction);
            m_pLogoButton->setVisible(true);
        }
        m_pToolBar->addSeparator();
        m_pToolBar->addAction(loadVideoAct);
    }
    setFocus(Qt::OtherFocusReason);
}

void HDRMainWindow::restoreDefaultWindowState()
{
    if (m_pHDRStatistic) m_pHDRStatistic->Update(QStringLiteral("m_iWindowsResetted"), 1);
    if (m_pToolBar) {
        m_pToolBar->show();
        addToolBar(Qt::TopToolBarArea, m_pToolBar);
    }
    if (m_pToolBarImage) addToolBar(Qt::TopToolBarArea, m_pToolBarImage);

    for (QDockWidget* pDock : {static_cast<QDockWidget*>(m_pHDROperatorDock),
                               static_cast<QDockWidget*>(m_pExposureSeriesDock),
                               static_cast<QDockWidget*>(m_pPresetsDockWidget)}) {
        addDockWidget(Qt::LeftDockWidgetArea, pDock);
        pDock->setFloating(false);
    }
    addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);
    m_pPostProcessingDockWidget->setFloating(false);

    addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
    m_pExifDock->setFloating(true);
    m_pExifDock->setVisible(showExifAct && showExifAct->isChecked());
    m_pExifDock->resize(0, 0);

    addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
    m_pHistogramDock->setFloating(true);
    m_pHistogramDock->setVisible(showHistogramAct && showHistogramAct->isChecked());

    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    m_pInfoDockWidget->setFloating(false);
    if (infoAct) infoAct->setChecked(false);
    m_pInfoDockWidget->hide();
    m_pInfoDockWidget->SetFixedSizeMode(m_pExposureSeries != nullptr);

    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    m_pInfoDockWidgetStart->setFloating(false);
    m_pInfoDockWidgetStart->setVisible(!infoAct || !infoAct->isEnabled());

    if (frameColorAct && frameColorAct->isChecked()) frameColorAct->toggle();

    const QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect screen = pScreen ? pScreen->geometry() : QRect(0, 0, 1920, 1080);
    resize(int(float(screen.width()) * 0.8f), int(float(screen.height()) * 0.8f));
    const QRect available = pScreen ? pScreen->availableGeometry() : screen;
    QRect frame = frameGeometry();
    frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
    move(frame.topLeft());

    m_pExifDock->move(x() + width() - GeometryWidth(m_pExifDock) - 40, y() + 120);
    m_pHistogramDock->move(x() + width() - GeometryWidth(m_pHistogramDock) - 40,
                           y() + GeometryHeight(m_pExifDock) + 170);

    addDockWidget(Qt::LeftDockWidgetArea, m_pCompareDock);
    m_pCompareDock->setFloating(true);
    m_pCompareDock->setVisible(compareWindowAct && compareWindowAct->isChecked());
    m_pCompareDock->move(x() + 40, y() + 120);
    m_pCompareDock->ApplySizeLimits(true);

    addDockWidget(Qt::BottomDockWidgetArea, m_pVideoDock);
    m_pVideoDock->setFloating(false);

    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    m_pTimelineDock->setFloating(false);
    m_pTimelineDock->setVisible(timelineAct && timelineAct->isEnabled() && timelineAct->isChecked());
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow) m_pWelcomeWindow->ResetShowAlways();
}

void HDRMainWindow::SaveRestoreWindowState(bool bSave)
{
    platform::CSettingsFile settings(m_strSettingsFolder + QStringLiteral("window.ini"));
    auto checked = [](const QAction* p) { return p && p->isChecked(); };
    if (bSave) {
        settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
        settings.setValue(QStringLiteral("window/state"), saveState(0));
        settings.setValue(QStringLiteral("presetsdock/width"), GeometryWidth(m_pPresetsDockWidget));
        settings.setValue(QStringLiteral("presetsdock/height"), GeometryHeight(m_pPresetsDockWidget));
        settings.setValue(QStringLiteral("infoact/checked"), checked(infoAct));
        settings.setValue(QStringLiteral("infodock/width"), GeometryWidth(m_pInfoDockWidget));
        settings.setValue(QStringLiteral("infodock/height"), GeometryHeight(m_pInfoDockWidget));
        settings.setValue(QStringLiteral("exifact/checked"), checked(showExifAct));
        settings.setValue(QStringLiteral("histogramact/checked"), checked(showHistogramAct));
        settings.setValue(QStringLiteral("framecoloract/checked"), checked(frameColorAct));
        settings.setValue(QStringLiteral("comparewindowact/checked"), checked(compareWindowAct));
        settings.setValue(QStringLiteral("timelinewindowact/checked"), checked(timelineAct));
        settings.sync();
        return;
    }

    auto has = [&settings](const char* pszKey) { return settings.contains(QLatin1String(pszKey)); };
    auto value = [&settings](const char* pszKey) { return settings.value(QLatin1String(pszKey)); };
    auto setChecked = [](QAction* p, bool b) {
        if (p) p->setChecked(b);
    };
    if (has("window/geometry")) restoreGeometry(value("window/geometry").toByteArray());
    if (has("window/state")) restoreState(value("window/state").toByteArray(), 0);
    if (has("presetsdock/width") && has("presetsdock/height"))
        m_pPresetsDockWidget->resize(value("presetsdock/width").toInt(), value("presetsdock/height").toInt());
    if (has("infoact/checked")) setChecked(infoAct, value("infoact/checked").toBool());
    if (has("infodock/width") && has("infodock/height"))
        m_pInfoDockWidget->resize(value("infodock/width").toInt(), value("infodock/height").toInt());
    if (has("exifact/checked")) setChecked(showExifAct, value("exifact/checked").toBool());
    if (has("histogramact/checked")) {
        const bool b = value("histogramact/checked").toBool();
        setChecked(showHistogramAct, b);
        setChecked(showHistogramMenuAct, b);
    }
    // Toggled only on a change, so the preview hears of real changes only.
    if (has("framecoloract/checked") && frameColorAct &&
        frameColorAct->isChecked() != value("framecoloract/checked").toBool())
        frameColorAct->toggle();
    const bool bInfoEnabled = infoAct && infoAct->isEnabled();
    m_pInfoDockWidget->setVisible(bInfoEnabled && infoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!bInfoEnabled);
    if (has("comparewindowact/checked")) setChecked(compareWindowAct, value("comparewindowact/checked").toBool());
    if (has("timelinewindowact/checked")) setChecked(timelineAct, value("timelinewindowact/checked").toBool());
    // The dock follows its action only while there is a document.
    m_pTimelineDock->setVisible(timelineAct && timelineAct->isEnabled() && timelineAct->isChecked());
}

void HDRMainWindow::hideAllSubWindows()
{
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pHDROperatorDock->hide();
    const bool bBlocked = m_pHDROperatorDock->blockSignals(true);
    m_pHDROperatorDock->ResetAllOperators();
    m_pHDROperatorDock->blockSignals(bBlocked);
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    m_pCurrentPostProcessing = nullptr;
    m_pExifDock->hide();
    m_pHistogramDock->hide();
    if (m_pImagePreview) m_pImagePreview->hide();
    if (m_pToolBarImage) m_pToolBarImage->hide();
    m_pCompareDock->hide();
    m_pTimelineDock->hide();
    m_pVideoDock->hide();
}

void HDRMainWindow::SetInfoActionChecked(bool bChecked)
{
    if (!infoAct) return;
    const bool bBlocked = infoAct->blockSignals(true);
    infoAct->setChecked(bChecked);
    infoAct->blockSignals(bBlocked);
    m_pInfoDockWidget->setVisible(infoAct->isEnabled() && infoAct->isChecked());
}

void HDRMainWindow::dockVisibilityChanged(bool bVisible)
{
    if (!bVisible) return;
    const QObject* pSender = sender();
    if (!pSender) return;
    if (pSender == m_pExposureSeriesDock)
        SetWorkflowStep(1);
    else if (pSender == m_pHDROperatorDock)
        SetWorkflowStep(2);
    else if (pSender == m_pPresetsDockWidget)
        SetWorkflowStep(3);
    else if (pSender == m_pPostProcessingDockWidget)
        SetWorkflowStep(4);
}

void HDRMainWindow::showFullscreenClicked()
{
    QWidget* const widgets[] = {m_pExposureSeriesDock, m_pHDROperatorDock, m_pPresetsDockWidget,
                                m_pPostProcessingDockWidget, m_pHistogramDock, m_pExifDock,
                                m_pInfoDockWidget, m_pToolBar};
    bool* const remembered[] = {&m_bExposureDockVisible, &m_bHDROperatorDockVisible, &m_bPresetsDockVisible,
                                &m_bPostProcessingDockVisible, &m_bHistogramDockVisible, &m_bExifDockVisible,
                                &m_bInfoDockVisible, &m_bToolBarVisible};
    QAction* const actions[] = {postProcessingAct, infoAct, showExifAct, showHistogramAct, showHistogramMenuAct,
                                restoreDefaultWindowStateAct};
    const bool bHide = showFullscreenAct && showFullscreenAct->isChecked();
    if (bHide) {
        m_NormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview && !m_pImagePreview->m_pFitToScreenButton->isChecked())
            m_pImagePreview->m_pFitToScreenButton->click();
        for (size_t i = 0; i < std::size(widgets); ++i) {
            if (!widgets[i]) continue;
            *remembered[i] = widgets[i]->isVisible();
            widgets[i]->hide();
        }
    } else {
        if (m_bWasMaximized) {
            showMaximized();
        } else {
            showNormal();
            setGeometry(m_NormalGeometry);
        }
        if (m_pImagePreview) m_pImagePreview->m_pActualSizeButton->click();
        for (size_t i = 0; i < std::size(widgets); ++i)
            if (widgets[i]) widgets[i]->setVisible(*remembered[i]);
    }
    for (QAction* pAction : actions)
        if (pAction) pAction->setEnabled(!bHide);
}
