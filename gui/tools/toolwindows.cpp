#include "gui/tools/toolwindows.h"

#include <QCloseEvent>

CStencilPainter::CStencilPainter(QWidget* pParent) : QDialog(pParent)
{
    setObjectName(QStringLiteral("stencil_painter_window"));
}
CStencilPainter::~CStencilPainter() = default;
void CStencilPainter::Reset() { m_iStencilCount = 0; }



