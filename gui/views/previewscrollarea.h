#pragma once
// The central preview's view: drags the picture with the mouse, reports
// double clicks and resizes, and asks for the unprocessed source while the
// right button is held.
#include <QPoint>
#include <QScrollArea>

class _QScrollArea : public QScrollArea
{
    Q_OBJECT
public:
    explicit _QScrollArea(QWidget* pParent = nullptr);

    QPoint m_PressPos;
    int m_iPressH = 0;
    int m_iPressV = 0;
    // Suppresses dragging and the cursor change; nothing sets it.
    bool m_bLocked = false;
    bool m_bPressed = false;
    // Squared distance of the drag from the press position.
    qint32 m_iDragDistance2 = 0;
    bool m_bLeftButton = false;

signals:
    void cursorDrag(qint32 dx, qint32 dy, quint32 hStart, quint32 vStart);
    void sizeUpdated();
    void drawQuit();
    void doubleClick();
    void SigSwapImage(bool bOriginal);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};
