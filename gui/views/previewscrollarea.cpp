#include "gui/views/previewscrollarea.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>

#include "gui/widgets/customcursors.h"

_QScrollArea::_QScrollArea(QWidget* pParent) : QScrollArea(pParent) {}

void _QScrollArea::mousePressEvent(QMouseEvent* e)
{
    if (!m_bLocked) {
        setCursor(CustomCursor(eCURSOR_CLOSEDHAND));
        m_iDragDistance2 = 0;
        m_PressPos = e->position().toPoint();
        m_bLeftButton = e->button() == Qt::LeftButton;
        m_iPressH = horizontalScrollBar()->value();
        m_iPressV = verticalScrollBar()->value();
        if (!m_bPressed) {
            m_bPressed = true;
            if (widget()) widget()->update();
        }
    }
    if (e->button() == Qt::RightButton) emit SigSwapImage(true);
    QScrollArea::mousePressEvent(e);
}

void _QScrollArea::mouseReleaseEvent(QMouseEvent* e)
{
    if (!m_bLocked) {
        setCursor(CustomCursor(eCURSOR_OPENHAND));
        if (m_bPressed) {
            m_bPressed = false;
            if (widget()) widget()->update();
        }
    }
    if (e->button() == Qt::RightButton) emit SigSwapImage(false);
    QScrollArea::mouseReleaseEvent(e);
}

void _QScrollArea::mouseMoveEvent(QMouseEvent* e)
{
    // Moves without a press come from the label's mouse tracking.
    if (!m_bLocked && m_bPressed && !QApplication::overrideCursor()) {
        const QPoint d = m_PressPos - e->position().toPoint();
        m_iDragDistance2 = d.x() * d.x() + d.y() * d.y();
        emit cursorDrag(d.x(), d.y(), quint32(m_iPressH), quint32(m_iPressV));
    }
    QScrollArea::mouseMoveEvent(e);
}

void _QScrollArea::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (!m_bLocked && e->button() == Qt::LeftButton) emit doubleClick();
    QScrollArea::mouseDoubleClickEvent(e);
}

void _QScrollArea::resizeEvent(QResizeEvent* e)
{
    emit sizeUpdated();
    QScrollArea::resizeEvent(e);
}
