#include "gui/superres/srcomparewindow.h"

double g_dSRCompareCentreX = 0.5;
double g_dSRCompareCentreY = 0.5;

CSRCompareWindow::CSRCompareWindow(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("super_resolution_compare_window"));
}
CSRCompareWindow::~CSRCompareWindow() = default;

void CSRCompareWindow::ResetSettings()
{
    m_iDisplayMode = 1;
    m_bQualityMode = false;
    m_iZoomMode = 0;
    m_bRadar = true;
    m_iZoomStrength = 4;
    m_bZoom = false;
}
