#include "gui/views/boundedrect.h"

#include <algorithm>

#include "gui/foundation/helper.h"

void CBoundedRect::SCoord::Set(int v)
{
    // Bounds may come in either order.
    iValue = std::clamp(v, std::min(iMin, iMax), std::max(iMin, iMax));
}

void CBoundedRect::SCoord::SetBounds(int a, int b)
{
    iMin = a;
    iMax = b;
    Set(iValue);
}

void CBoundedRect::SetRect(int iLeft, int iTop, int iRight, int iBottom)
{
    SetLeft(iLeft);
    SetTop(iTop);
    SetRight(iRight);
    SetBottom(iBottom);
}

void CBoundedRect::SetHorizontalBounds(int iMin, int iMax)
{
    m_aCoords[0].SetBounds(iMin, iMax);
    m_aCoords[2].SetBounds(iMin, iMax);
}

void CBoundedRect::SetVerticalBounds(int iMin, int iMax)
{
    m_aCoords[1].SetBounds(iMin, iMax);
    m_aCoords[3].SetBounds(iMin, iMax);
}

void CBoundedRect::ExpandToBounds()
{
    SetRect(m_aCoords[0].iMin, m_aCoords[1].iMin, m_aCoords[2].iMax, m_aCoords[3].iMax);
}

void CBoundedRect::LimitToCurrent()
{
    const int l = Left(), t = Top(), r = Right(), b = Bottom();
    SetHorizontalBounds(l, r);
    SetVerticalBounds(t, b);
}

CBoundedRect CBoundedRect::FromRelative(const CBoundedRect& area, const CBoundedValue4& rel)
{
    CBoundedRect out;
    out.SetHorizontalBounds(area.m_aCoords[0].iMin, area.m_aCoords[0].iMax);
    out.SetVerticalBounds(area.m_aCoords[1].iMin, area.m_aCoords[1].iMax);
    const int w = std::max(area.Right() - area.Left(), 0);
    const int h = std::max(area.Bottom() - area.Top(), 0);
    out.SetRect(area.Left() + Helper::RoundToInt(double(w) * rel.GetValue(0)),
                area.Top() + Helper::RoundToInt(double(h) * rel.GetValue(1)),
                area.Left() + Helper::RoundToInt(double(w) * rel.GetValue(2)),
                area.Top() + Helper::RoundToInt(double(h) * rel.GetValue(3)));
    return out;
}
