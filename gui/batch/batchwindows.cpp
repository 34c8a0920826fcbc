#include "gui/batch/batchwindows.h"

HDRAlgorithmBrowser::HDRAlgorithmBrowser(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("HDRalgorithmbrowser"));
}
HDRAlgorithmBrowser::~HDRAlgorithmBrowser() = default;
void HDRAlgorithmBrowser::CancelSelection()
{
    m_iSelectedVariant = -1;
    reject();
}

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("benchmark_window"));
}
HDRBenchmarkWindow::~HDRBenchmarkWindow() = default;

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
