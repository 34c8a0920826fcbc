#include "gui/batch/batchwindows.h"


HDRBatchWindow::HDRBatchWindow(QWidget* pParent, HDROperatorDockWidget* pOperatorDock,
                               HDRPresetsDockWidget* pPresetsDock)
    : QDialog(pParent), m_pOperatorDock(pOperatorDock), m_pPresetsDock(pPresetsDock)
{
    setObjectName(QStringLiteral("batch_window"));
}
HDRBatchWindow::~HDRBatchWindow() = default;
void HDRBatchWindow::SetBrowserMode(bool bBrowser)
{
    m_bBrowserMode = bBrowser;
    setWindowTitle(bBrowser ? tr("Bilddaten-Browser") : QString());
}
