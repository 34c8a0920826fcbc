#pragma once
// Integer pixel rectangle whose four edges each keep their own bounds, so every
// assignment is clamped at once.
#include <QRect>

#include "gui/foundation/boundedvalue.h"

class CBoundedRect
{
public:
    struct SCoord
    {
        int iValue = 0;
        int iMin = 0;
        int iMax = 0;
        void Set(int v);
        void SetBounds(int a, int b);
    };

    void SetRect(int iLeft, int iTop, int iRight, int iBottom);
    void SetLeft(int v) { m_aCoords[0].Set(v); }
    void SetTop(int v) { m_aCoords[1].Set(v); }
    void SetRight(int v) { m_aCoords[2].Set(v); }
    void SetBottom(int v) { m_aCoords[3].Set(v); }
    void SetHorizontalBounds(int iMin, int iMax);
    void SetVerticalBounds(int iMin, int iMax);
    void ExpandToBounds();
    void LimitToCurrent();
    static CBoundedRect FromRelative(const CBoundedRect& area, const CBoundedValue4& rel);

    int Left() const { return m_aCoords[0].iValue; }
    int Top() const { return m_aCoords[1].iValue; }
    int Right() const { return m_aCoords[2].iValue; }
    int Bottom() const { return m_aCoords[3].iValue; }
    int Width() const { return Right() - Left(); }
    int Height() const { return Bottom() - Top(); }
    bool IsEmpty() const { return Width() < 1 || Height() < 1; }
    const SCoord& Coord(int i) const { return m_aCoords[i & 3]; }
    QRect Values() const { return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom())); }

private:
    // left, top, right, bottom
    SCoord m_aCoords[4];
};
