#include "gui/foundation/gui_paint.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"

namespace GUI {

namespace {

QRect CircleRect(const QPoint& c, int r) { return QRect(QPoint(c.x() - r, c.y() - r), QPoint(c.x() + r, c.y() + r)); }

// Switches the painter to the shadow pen until destroyed.
class CShadowPen
{
public:
    CShadowPen(QPainter* p, int iPenWidth) : m_p(p)
    {
        m_p->save();
        QPen pen = m_p->pen();
        pen.setColor(QColor(kShadowColor));
        if (iPenWidth > 0) pen.setWidth(iPenWidth);
        m_p->setPen(pen);
    }
    ~CShadowPen() { m_p->restore(); }

private:
    QPainter* m_p;
};

}  // namespace

void DrawRect(QPainter* p, const QRect& r, const QColor& c)
{
    if (!p || !r.isValid()) return;
    p->save();
    p->setPen(c);
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
    p->restore();
}

void Draw3DRect(QPainter* p, const QRect& r, const QColor& cTopLeft, const QColor& cBottomRight)
{
    if (!p || !r.isValid()) return;
    p->save();
    p->setPen(cBottomRight);
    p->drawLine(r.right(), r.top(), r.right(), r.bottom());
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p->setPen(cTopLeft);
    p->drawLine(r.left(), r.top(), r.right(), r.top());
    p->drawLine(r.left(), r.top(), r.left(), r.bottom());
    p->restore();
}

void DrawPolygon(QPainter* p, const QPoint* pts, uint n)
{
    if (!p || !pts || n == 0) return;
    p->drawPolygon(pts, int(n), Qt::OddEvenFill);
}

void DrawCircle(QPainter* p, const QPoint& c, int r)
{
    if (!p || r <= 0) return;
    p->drawEllipse(CircleRect(c, r));
}

void DrawCircleF(QPainter* p, const QPointF& c, float r)
{
    if (!p || !(r > 0.0f)) return;
    p->drawEllipse(QRectF(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r));
}

void DrawArcAroundPoint(QPainter* p, const QPoint& c, int r, int iStart, int iSpan)
{
    if (!p || r <= 0) return;
    p->drawArc(CircleRect(c, r), iStart * 16, iSpan * 16);
}

void DrawArc(QPainter* p, const QPointF& c, float r, float fStart, float fSpan)
{
    if (!p || !(r > 0.0f)) return;
    p->drawArc(QRectF(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r), Helper::RoundToInt(fStart * 16.0f),
               Helper::RoundToInt(fSpan * 16.0f));
}

void DrawCross(QPainter* p, const QPointF& pt, float fSize)
{
    if (!p) return;
    const double x = Helper::RoundToInt(pt.x()), y = Helper::RoundToInt(pt.y());
    const double h = fSize / 2.0f;
    p->drawLine(QLineF(x - h, y - h, x + h, y + h));
    p->drawLine(QLineF(x + h, y - h, x - h, y + h));
}

void DrawShadowedText(QPainter* p, int x, int y, const QString& s)
{
    if (!p) return;
    {
        CShadowPen shadow(p, 0);
        p->drawText(x + 1, y + 1, s);
    }
    p->drawText(x, y, s);
}

void DrawTextInFullInk(QPainter* p, const QRectF& r, const QString& s, const QTextOption& option)
{
    if (!p || !p->device() || s.isEmpty()) return;
    const QRect box = r.toAlignedRect();
    if (box.isEmpty()) return;
    // The coverage in the device's pixels and at its resolution: a font in
    // points has the same size there.
    const QPaintDevice* device = p->device();
    const qreal dpr = device->devicePixelRatioF();
    QImage mask((QSizeF(box.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    mask.setDevicePixelRatio(dpr);
    mask.setDotsPerMeterX(qRound(device->logicalDpiX() / 0.0254));
    mask.setDotsPerMeterY(qRound(device->logicalDpiY() / 0.0254));
    mask.fill(Qt::transparent);
    {
        QPainter m(&mask);
        m.setFont(p->font());
        m.setPen(Qt::white);
        m.drawText(r.translated(-box.topLeft()), s, option);
    }
    // The coverage of the strokes' cores: what a stroke reaches across its
    // width, row by row and column by column, the middle of those, so that
    // one pixel a stroke happens to cover whole (where two meet) does not
    // leave the rest of the text faint. Of rows and columns the lower, as
    // vertical strokes show in the rows and horizontal ones in the columns.
    std::vector<int> rowPeaks, columnPeaks(size_t(mask.width()), 0);
    int iPeak = 0;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        int iRow = 0;
        for (int x = 0; x < mask.width(); ++x) {
            const int a = qAlpha(line[x]);
            iRow = std::max(iRow, a);
            columnPeaks[size_t(x)] = std::max(columnPeaks[size_t(x)], a);
        }
        if (iRow > 0) rowPeaks.push_back(iRow);
        iPeak = std::max(iPeak, iRow);
    }
    if (iPeak == 0) return;
    std::erase(columnPeaks, 0);
    const auto middle = [](std::vector<int>& v) {
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    // Never so low that an antialiased fringe counts as a stroke.
    const int iCore = std::max(std::min(middle(rowPeaks), middle(columnPeaks)), iPeak / 3);
    constexpr double kCore = 0.8;
    const double fRaise = 255.0 / (kCore * iCore);
    const QColor ink = p->pen().color();
    const double fInkAlpha = ink.alphaF();
    for (int y = 0; y < mask.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(mask.scanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const int a = qAlpha(line[x]);
            if (a == 0) continue;
            const int raised = int(std::lround(std::min(255.0, a * fRaise) * fInkAlpha));
            line[x] = qPremultiply(qRgba(ink.red(), ink.green(), ink.blue(), raised));
        }
    }
    p->drawImage(box.topLeft(), mask);
}

void DrawShadowedLine(QPainter* p, const QLine& l, int iPenWidth)
{
    if (!p) return;
    {
        CShadowPen shadow(p, iPenWidth);
        p->drawLine(l.translated(1, 1));
    }
    p->drawLine(l);
}

void DrawShadowedArc(QPainter* p, const QRect& r, int iStart, int iSpan, int iPenWidth)
{
    if (!p) return;
    {
        CShadowPen shadow(p, iPenWidth);
        p->drawArc(r.translated(1, 1), iStart * 16, iSpan * 16);
    }
    p->drawArc(r, iStart * 16, iSpan * 16);
}

void DrawShadowedArcAroundPoint(QPainter* p, const QPoint& c, int r, int iStart, int iSpan, int iPenWidth)
{
    if (!p) return;
    {
        CShadowPen shadow(p, iPenWidth);
        DrawArcAroundPoint(p, c + QPoint(1, 1), r, iStart, iSpan);
    }
    DrawArcAroundPoint(p, c, r, iStart, iSpan);
}

void DrawShadowedCross(QPainter* p, const QPointF& pt, float fSize, int iPenWidth)
{
    if (!p) return;
    {
        CShadowPen shadow(p, iPenWidth);
        DrawCross(p, pt + QPointF(1.0, 1.0), fSize);
    }
    DrawCross(p, pt, fSize);
}

void DrawShadowedCircle(QPainter* p, const QPoint& c, int r, int iPenWidth)
{
    if (!p || r <= 0) return;
    {
        CShadowPen shadow(p, iPenWidth);
        DrawCircle(p, c + QPoint(1, 1), r);
    }
    DrawCircle(p, c, r);
}

bool DrawColorWheel(QImage& image, float fMargin, float fInnerRadius, float fRimSaturation, float fInnerSaturation,
                    float fValue, bool bClear, bool bOpaque)
{
    fInnerRadius = fInnerRadius > 0.0f ? fInnerRadius : 0.0f;
    fMargin = fMargin > 0.0f ? fMargin : 0.0f;
    fRimSaturation = std::clamp(fRimSaturation, 0.0f, 1.0f);
    fInnerSaturation = std::clamp(fInnerSaturation, 0.0f, 1.0f);
    if (image.isNull()) return false;

    const int w = image.width(), h = image.height();
    const float R = float(Helper::RoundToInt(std::min(w, h) * 0.5f)) - fMargin;
    if (!(R > 0.0f) || !(R >= fInnerRadius)) return false;
    const int cx = Helper::RoundToInt(w / 2.0f), cy = Helper::RoundToInt(h / 2.0f);

    if (image.depth() != 32) image = image.convertToFormat(QImage::Format_ARGB32);
    if (bClear) image.fill(QColor(0, 0, 0, bOpaque ? 255 : 0));

    const float span = R - fInnerRadius;
    const float value = std::clamp(fValue, 0.0f, 1.0f);
    for (int y = 0; y < h; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float dx = float(x - cx), dy = float(y - cy);
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < fInnerRadius || d > R) continue;
            const float t = span > 0.0f ? std::clamp((d - fInnerRadius) / span, 0.0f, 1.0f) : 1.0f;
            float sat = fInnerSaturation + (fRimSaturation - fInnerSaturation) * t;
            sat = std::clamp(sat, std::min(fInnerSaturation, fRimSaturation), std::max(fInnerSaturation, fRimSaturation));
            const float a = (dx == 0.0f && dy == 0.0f) ? 0.0f
                                                       : Helper::NormalizeAngle(float(std::atan2(dy, -dx)) * 57.2957763671875f);
            float hue = std::clamp(Helper::NormalizeAngle(360.0f - a - 90.0f) / 360.0f, 0.0f, 1.0f);
            if (hue >= 1.0f) hue = 0.0f;  // 360 degrees is red again
            line[x] = QColor::fromHsvF(hue, sat, value, 1.0f).rgba();
        }
    }
    return true;
}

int ScaleToScreen(int iSize, float fFactor)
{
    const int w = MP_UI_GetScreenWidth();
    float extra = 0.0f;
    if (w >= 3840)
        extra = iSize * 0.25f;
    else if (w >= 2560)
        extra = iSize / 12.0f;
    return Helper::RoundToInt(float(iSize) + extra * fFactor);
}

int ScaleInt(int iSize) { return iSize; }

float MinZoomFactor() { return 1.0f; }

float MaxZoomFactor()
{
    const int w = MP_UI_GetScreenWidth();
    if (w >= 3840) return 20.0f;
    if (w < 2560) return 10.0f;
    return 15.0f;
}

QSize GetMaxScreenSize()
{
    int w = 0, h = 0;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        for (const QScreen* s : QGuiApplication::screens()) {
            w = std::max(w, s->geometry().width());
            h = std::max(h, s->geometry().height());
        }
    return QSize(w, h);
}

QString ElideMiddle(const QString& strText, const QString& strEllipsis, int iMaxChars)
{
    if (strText.size() <= iMaxChars) return strText;
    if (iMaxChars < 2) return QString();
    return strText.left(iMaxChars / 2) + strEllipsis + strText.right(iMaxChars - iMaxChars / 2);
}

QString ElideMiddleToWidth(const QString& strText, const QString& strEllipsis, const QFont& font, int iWidth)
{
    const QFontMetrics fm(font);
    QString result;
    const int available = iWidth - 2 * fm.averageCharWidth();
    if (available < 1) return result;
    for (int n = int(strText.size()); n >= 0; --n) {
        result = ElideMiddle(strText, strEllipsis, n);
        if (fm.horizontalAdvance(result) <= available) break;
    }
    return result;
}

bool IsValidPixmap(const QPixmap* p) { return p && !p->isNull(); }
bool IsLeftButton(Qt::MouseButton b) { return b == Qt::LeftButton; }
bool IsRightButton(Qt::MouseButton b) { return b == Qt::RightButton; }
bool IsLeftButtonDown(Qt::MouseButtons b) { return b.testFlag(Qt::LeftButton); }

}  // namespace GUI
