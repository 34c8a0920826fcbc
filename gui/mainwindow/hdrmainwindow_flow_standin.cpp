// Temporary forms of four services the window-layout work provides; this
// file goes when that work is merged.
#include <QAction>

#include <iostream>

#include "document/exposureseries.h"
#include "engine/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/batch/infodocks.h"
#include "gui/foundation/basedialogs.h"
#include "gui/foundation/modalseam.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/views/hdrimagepreview.h"
#include "gui/views/viewwindows.h"

uint HDRMainWindow::GetProgressDelay() { return m_pExposureSeries ? 500u : 0u; }

void HDRMainWindow::RefreshCompareDock()
{
    const bool bDocks = (m_pHDROperatorDock && !m_pHDROperatorDock->isHidden()) ||
                        (m_pPostProcessingDockWidget && !m_pPostProcessingDockWidget->isHidden());
    if (!bDocks || !m_pCompareDock) return;
    m_pCompareDock->UpdateIfVisible();
    std::cout << "m_pCompareDock->Refresh()" << std::endl;
}

void HDRMainWindow::showResultImage()
{
    if (!m_pExposureSeries) return;
    if (m_pImagePreview) m_pImagePreview->SetImage(m_pExposureSeries->GetPixmap(-1, -1));
    if (m_pExifDock) m_pExifDock->SetExposure(m_pExposureSeries->m_pMaster);
    const QSize hist = m_pHistogramDock ? m_pHistogramDock->HistogramSize() : QSize(256, 128);
    RenderHistogram(m_pExposureSeries, false, hist.width(), hist.height(), true);
    m_pDisplayedExposure = nullptr;
    if (m_pExposureSeriesDock) m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::ShowPluginModeMessage(int iKind)
{
    if (iKind != 0) return;
    HDRMessageBox box(this, QMessageBox::Information, tr("Info"),
                      tr("Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden."),
                      QString(), tr("Ok"));
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? QStringLiteral("QPushButton{min-width:50px; min-height: 20px}")
                                                    : QStringLiteral("QPushButton{min-width:80px; min-height: 30px}"));
    GUI::ExecDialog(&box);
}
