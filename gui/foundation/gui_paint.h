#pragma once
// Drawing primitives for overlays on images, the colour wheel, and the rules
// by which sizes and texts adapt to the screen the engine was started with.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QLine>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTextOption>

class QPainter;

namespace GUI {

// Shadows are drawn one pixel right and down in this colour first.
inline constexpr unsigned int kShadowColor = 0x2E2E2E;

void DrawRect(QPainter* p, const QRect& r, const QColor& c);
void Draw3DRect(QPainter* p, const QRect& r, const QColor& cTopLeft, const QColor& cBottomRight);
void DrawPolygon(QPainter* p, const QPoint* pts, uint n);
void DrawCircle(QPainter* p, const QPoint& c, int r);
void DrawCircleF(QPainter* p, const QPointF& c, float r);
void DrawArcAroundPoint(QPainter* p, const QPoint& c, int r, int iStart, int iSpan);
void DrawArc(QPainter* p, const QPointF& c, float r, float fStart, float fSpan);
void DrawCross(QPainter* p, const QPointF& pt, float fSize);
void DrawShadowedText(QPainter* p, int x, int y, const QString& s);
// Text in the painter's font and pen whose strokes show the pen's full ink:
// the thin strokes of small text cover few pixels, or none, wholly (in many
// fonts at 9 to 13 px), so antialiased their ink shows only in part. The
// text's coverage is drawn first and raised until the cores of its strokes
// (from four fifths of what its strokes reach across their width on) are
// opaque; its edges stay soft. The painter's opacity applies.
void DrawTextInFullInk(QPainter* p, const QRectF& r, const QString& s, const QTextOption& option);
// iPenWidth > 0 sets the shadow pen's width; the shape uses the painter's pen.
void DrawShadowedLine(QPainter* p, const QLine& l, int iPenWidth = 0);
void DrawShadowedArc(QPainter* p, const QRect& r, int iStart, int iSpan, int iPenWidth = 0);
void DrawShadowedArcAroundPoint(QPainter* p, const QPoint& c, int r, int iStart, int iSpan, int iPenWidth = 0);
void DrawShadowedCross(QPainter* p, const QPointF& pt, float fSize, int iPenWidth = 0);
void DrawShadowedCircle(QPainter* p, const QPoint& c, int r, int iPenWidth = 0);

// HSV wheel: red straight above the centre, hue growing clockwise.
bool DrawColorWheel(QImage& image, float fMargin, float fInnerRadius, float fRimSaturation,
                    float fInnerSaturation, float fValue, bool bClear, bool bOpaque);

// Size classes: below 2560, from 2560, from 3840 pixels of screen width.
int ScaleToScreen(int iSize, float fFactor = 1.0f);
int ScaleInt(int iSize);
float MinZoomFactor();
float MaxZoomFactor();
QSize GetMaxScreenSize();

QString ElideMiddle(const QString& strText, const QString& strEllipsis, int iMaxChars);
QString ElideMiddleToWidth(const QString& strText, const QString& strEllipsis, const QFont& font, int iWidth);

bool IsValidPixmap(const QPixmap* p);
bool IsLeftButton(Qt::MouseButton b);
bool IsRightButton(Qt::MouseButton b);
bool IsLeftButtonDown(Qt::MouseButtons b);

}  // namespace GUI
