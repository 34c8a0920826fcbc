#pragma once
// Common base of the labels that show an image and react to positions in it:
// a frame width, the image area inside that frame, relative positions (0..1
// per axis) and drawing in the interface style's colours.
#include <QColor>
#include <QLabel>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>

class QPainter;

namespace GUI {

class CBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit CBaseLabel(QWidget* pParent);
    ~CBaseLabel() override;

    // Values not greater than 0 (NaN included) store 0.
    void SetFrameWidth(float fWidth);
    float GetFrameWidth() const { return m_fFrameWidth; }
    // One-pixel frame along the contents rectangle in the style's border colour.
    void DrawFrame(QPainter* pPainter) const;
    QColor GetBackgroundColor() const;
    QColor GetBackgroundColor2() const;
    QRectF GetPixmapRectF() const;
    QRectF GetContentsRectF() const;
    // The contents rectangle shrunk by the frame width; empty when nothing is left.
    QRectF GetImageAreaF() const;
    QPointF GetRelativePositionF(QPointF pos) const;
    QPointF GetRelativePosition(QPoint pos) const;

protected:
    float m_fFrameWidth = 0.0f;
};

// Integer-frame variant of the selective painter.
class iCBaseLabel : public QLabel
{
    Q_OBJECT
public:
    explicit iCBaseLabel(QWidget* pParent);

    void SetFrameWidth(int iWidth) { m_iFrameWidth = iWidth < 0 ? 0 : iWidth; }
    int GetFrameWidth() const { return m_iFrameWidth; }
    QRect GetContentsRect() const;
    QRect GetImageArea() const;
    QPointF GetRelativePosition(QPoint pos) const;

protected:
    int m_iFrameWidth = 0;
};

// The colour of a bare style token ("STYLE_BACKGROUND" and the like) in the
// current interface style; false when the token does not resolve.
bool StyleTokenColor(const QString& strToken, QColor& color);

}  // namespace GUI
