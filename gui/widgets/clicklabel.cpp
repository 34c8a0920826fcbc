#include "gui/widgets/clicklabel.h"

#include <QMouseEvent>

_QLabel::_QLabel(QWidget* pParent) : QLabel(pParent) {}

void _QLabel::mousePressEvent(QMouseEvent* e)
{
    QLabel::mousePressEvent(e);
    emit clicked();
}
