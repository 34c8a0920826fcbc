#pragma once
// Picks a tile of the variant browser as a user does: the tiles grow in, the
// mouse points at one, a double click takes it. The events go to the view
// itself, whose window the dialog's parent dock does not show.
#include <QApplication>
#include <QMouseEvent>

#include "gui/widgets/algorithmbrowser.h"

namespace testutil {

inline void PickBrowserTile(HDRAlgorithmBrowser& b, int iTile)
{
    for (int i = 0; i < 60; ++i) b.calcView();
    const QPoint c = b.TileRect(iTile).center();
    QWidget* pViewport = b.m_pView->viewport();
    QMouseEvent move(QEvent::MouseMove, c, pViewport->mapToGlobal(c), Qt::NoButton, Qt::NoButton, {});
    QApplication::sendEvent(pViewport, &move);
    b.calcView();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, c, pViewport->mapToGlobal(c), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(pViewport, &dbl);
}

}  // namespace testutil
