#include "gui/foundation/gui_baselabel.h"

#include <QPainter>
#include <QPen>
#include <algorithm>

#include "gui/foundation/gui_paint.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"

namespace GUI {

bool StyleTokenColor(const QString& strToken, QColor& color)
{
    bool bOk = false;
    const uint uiRgb = GUI::PrepareStyleSheet(strToken).toUInt(&bOk, 16);
    if (!bOk) return false;
    color = QColor::fromRgb(QRgb(uiRgb & 0xFFFFFFu));
    return true;
}

// -------------------------------------------------------------- CBaseLabel

CBaseLabel::CBaseLabel(QWidget* pParent) : QLabel(pParent, Qt::WindowFlags()) {}

CBaseLabel::~CBaseLabel() = default;

void CBaseLabel::SetFrameWidth(float fWidth) { m_fFrameWidth = (fWidth > 0.0f) ? fWidth : 0.0f; }

void CBaseLabel::DrawFrame(QPainter* pPainter) const
{
    if (!pPainter) return;
    pPainter->save();
    const QRect c = contentsRect();
    QColor border;
    if (c.left() <= c.right() && c.top() <= c.bottom() && StyleTokenColor("STYLE_BORDERCOLOR", border)) {
        pPainter->setPen(QPen(border, 1, Qt::SolidLine));
        const int l = c.left(), t = c.top(), r = c.right(), b = c.bottom();
        pPainter->drawLine(r, b, l, b);
        pPainter->drawLine(r, b, r, t);
        pPainter->drawLine(l, t, r, t);
        pPainter->drawLine(l, t, l, b);
    }
    pPainter->restore();
}

QColor CBaseLabel::GetBackgroundColor() const
{
    QColor color = Qt::black;
    StyleTokenColor("STYLE_BACKGROUND", color);
    return color;
}

QColor CBaseLabel::GetBackgroundColor2() const
{
    QColor color = Qt::black;
    StyleTokenColor("STYLE_BACKGROUND+2", color);
    return color;
}

QRectF CBaseLabel::GetPixmapRectF() const
{
    const QPixmap pixmap = this->pixmap();
    if (!GUI::IsValidPixmap(&pixmap)) return QRectF(0, 0, 0, 0);
    return QRectF(QPointF(0, 0), QSizeF(pixmap.size()));
}

QRectF CBaseLabel::GetContentsRectF() const { return QRectF(contentsRect()); }

QRectF CBaseLabel::GetImageAreaF() const
{
    const double f = m_fFrameWidth;
    const QRectF c = GetContentsRectF();
    if (c.width() > 2.0 * f && c.height() > 2.0 * f)
        return QRectF(c.x() + f, c.y() + f, c.width() - 2.0 * f, c.height() - 2.0 * f);
    return QRectF(0, 0, 0, 0);
}

QPointF CBaseLabel::GetRelativePositionF(QPointF pos) const
{
    // The point is taken as it is, not shifted by the contents origin.
    const QRectF c = GetContentsRectF();
    if (c.width() > 0.0 && c.height() > 0.0)
        return QPointF(std::clamp(pos.x() / c.width(), 0.0, 1.0), std::clamp(pos.y() / c.height(), 0.0, 1.0));
    return QPointF(0.0, 0.0);
}

QPointF CBaseLabel::GetRelativePosition(QPoint pos) const { return GetRelativePositionF(QPointF(pos)); }

// ------------------------------------------------------------- iCBaseLabel

iCBaseLabel::iCBaseLabel(QWidget* pParent) : QLabel(pParent, Qt::WindowFlags()) {}

QRect iCBaseLabel::GetContentsRect() const { return contentsRect(); }

QRect iCBaseLabel::GetImageArea() const
{
    const int f = m_iFrameWidth;
    const QRect c = contentsRect();
    if (Helper::IsRectLargerThan(c, QSize(2 * f, 2 * f))) return c.adjusted(f, f, -f, -f);
    return QRect();
}

QPointF iCBaseLabel::GetRelativePosition(QPoint pos) const
{
    const QRect c = contentsRect();
    if (!c.isValid()) return QPointF(0.0, 0.0);
    const float w = float(c.right() - c.left() + 1);
    const float h = float(c.bottom() - c.top() + 1);
    if (!(w > 0.0f && h > 0.0f)) return QPointF(0.0, 0.0);
    return QPointF(std::clamp(float(pos.x()) / w, 0.0f, 1.0f), std::clamp(float(pos.y()) / h, 0.0f, 1.0f));
}

}  // namespace GUI
