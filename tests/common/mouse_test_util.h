#pragma once
// Hover moves that always arrive. Without a button held, QTest::mouseMove
// moves the platform cursor, and a cursor that already rests at the target
// (left there by an earlier step or an earlier test of the same process)
// sends no event at all. Header-only: only widget test programs include it.
#include <QPoint>
#include <QTest>
#include <QWidget>

namespace testutil {

// Moves the mouse, no button held, over the widget to pos (QTest's meaning:
// (0, 0) is the widget's centre), by way of a pixel beside it, so the widget
// sees a move to pos wherever the pointer rested before.
inline void HoverTo(QWidget* widget, QPoint pos)
{
    if (pos.isNull()) pos = widget->rect().center();
    QPoint aside = pos + QPoint(pos.x() + 1 < widget->width() ? 1 : -1, 0);
    if (aside.isNull()) aside = QPoint(0, 1);
    QTest::mouseMove(widget, aside);
    QTest::mouseMove(widget, pos);
}

}  // namespace testutil
