#include "gui/views/viewwindows.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <iostream>

#include "gui/foundation/modalseam.h"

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
    if (bResetData) {
        m_CropRect = QRectF(0.0, 0.0, 1.0, 1.0);
        m_CropData = SCropData();
    }
}

SCropWindowResult CCropWindow::Show(int iWindowMode)
{
    m_iWindowMode = iWindowMode;
    std::cout << "CCropWindow::Show(): " << 0 << std::endl;
    SCropWindowResult result;
    const int code = GUI::ExecDialog(this);
    result.bCancelled = code == QDialog::Accepted ? 0 : 1;
    result.data = m_CropData;
    return result;
}

void CCropWindow::PaintCaption(QPainter* pPainter, const SCropData* pData)
{
    if (!pPainter || !pData || !pPainter->device()) return;
    const int w = pPainter->device()->width(), h = pPainter->device()->height();
    if (w < 1 || h < 1 || pData->iTextSize < 0 || pData->iTextSize > 2) return;
    static const int divisors[3] = {40, 30, 20};
    const double points = std::max(double(std::min(w, h)) / divisors[pData->iTextSize], 0.01);
    const int m = std::max(h / 20, 1);
    pPainter->save();
    QFont font(pData->strFontName);
    font.setPointSizeF(points);
    font.setStyleStrategy(QFont::NoAntialias);
    pPainter->setFont(font);
    pPainter->setPen(QColor(255, 255, 255, 255));
    pPainter->setCompositionMode(QPainter::CompositionMode_Source);
    const Qt::Alignment align = Qt::AlignHCenter | (pData->bTextBottom ? Qt::AlignBottom : Qt::AlignTop);
    pPainter->drawText(QRect(0, m, w, h - 2 * m), int(align), pData->strText);
    pPainter->restore();
}

