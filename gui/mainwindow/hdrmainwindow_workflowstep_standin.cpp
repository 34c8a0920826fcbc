// Stand-in for the workflow steps until the processing flow takes them over:
// only step 0 (no step) is carried out.
#include <QAction>

#include "gui/batch/infodocks.h"
#include "gui/hdr/hdroperatordockwidget.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/postprocessing/postprocessingdocks.h"

void HDRMainWindow::SetWorkflowStep(int iStep)
{
    if (iStep != 0) return;
    for (QDockWidget* pDock : {static_cast<QDockWidget*>(m_pExposureSeriesDock),
                               static_cast<QDockWidget*>(m_pHDROperatorDock),
                               static_cast<QDockWidget*>(m_pPresetsDockWidget),
                               static_cast<QDockWidget*>(m_pPostProcessingDockWidget)})
        if (pDock) pDock->hide();
    if (postProcessingAct) postProcessingAct->setChecked(false);
}
