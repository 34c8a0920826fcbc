#include "gui/views/viewwindows.h"

#include <QCloseEvent>
#include <QMainWindow>

CCompareDockWidget::CCompareDockWidget(QMainWindow* pParent, Qt::WindowFlags flags)
    : QDockWidget(tr("Vergleichsfenster"), pParent, flags)
{
    setObjectName(QStringLiteral("compare_window"));
}

CCompareDockWidget::~CCompareDockWidget() = default;

bool CCompareDockWidget::UpdateIfVisible() { return !m_bUpdateLocked && isVisible(); }
void CCompareDockWidget::UpdateDockLayout(bool bAdjustSize)
{
    if (bAdjustSize) adjustSize();
}
void CCompareDockWidget::SetUpdateLocked(bool bLocked, bool bRefresh)
{
    m_bUpdateLocked = bLocked;
    if (!bLocked && bRefresh) UpdateIfVisible();
}
void CCompareDockWidget::Reset() { m_fSplitPosition = 0.5f; }

void CCompareDockWidget::closeEvent(QCloseEvent* e)
{
    QDockWidget::closeEvent(e);
    emit SigClosed();
}

CCropWindow::CCropWindow(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("crop_window"));
    setWindowTitle(tr("Zuschneiden"));
}

CCropWindow::~CCropWindow() = default;

void CCropWindow::Reset(bool bResetData, bool)
{
    if (bResetData) m_CropRect = QRectF(0.0, 0.0, 1.0, 1.0);
}

CGeometryPainter::CGeometryPainter(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("geometry_painter_window"));
}

CGeometryPainter::~CGeometryPainter() = default;
