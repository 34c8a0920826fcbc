#include "gui/views/boundedrect.h"

#include <gtest/gtest.h>

namespace boundedrect_test {

TEST(BoundedRect, NewRectangleHoldsOnlyZero)
{
    CBoundedRect r;
    r.SetRect(5, -7, 100, 3);
    EXPECT_EQ(r.Values(), QRect(QPoint(0, 0), QPoint(0, 0)));
    EXPECT_TRUE(r.IsEmpty());
}

TEST(BoundedRect, BoundsInEitherOrderClamp)
{
    struct SCase
    {
        int a, b, v, want;
    } cases[] = {
        {10, 5, 12, 10}, {10, 5, 3, 5}, {10, 5, 7, 7}, {5, 10, 12, 10}, {5, 10, 3, 5}, {-4, -9, 0, -4},
    };
    for (const SCase& c : cases)
    {
        CBoundedRect r;
        r.SetHorizontalBounds(c.a, c.b);
        r.SetVerticalBounds(c.a, c.b);
        r.SetLeft(c.v);
        r.SetRight(c.v);
        r.SetTop(c.v);
        r.SetBottom(c.v);
        EXPECT_EQ(r.Left(), c.want) << c.a << "," << c.b << " <- " << c.v;
        EXPECT_EQ(r.Right(), c.want);
        EXPECT_EQ(r.Top(), c.want);
        EXPECT_EQ(r.Bottom(), c.want);
    }
}

TEST(BoundedRect, NewBoundsReclampAndExpand)
{
    CBoundedRect r;
    r.SetHorizontalBounds(0, 300);
    r.SetVerticalBounds(0, 200);
    r.SetRect(250, 150, 290, 190);
    r.SetHorizontalBounds(10, 100);
    EXPECT_EQ(r.Values(), QRect(QPoint(100, 150), QPoint(100, 190)));
    r.ExpandToBounds();
    EXPECT_EQ(r.Values(), QRect(QPoint(10, 0), QPoint(100, 200)));
    EXPECT_EQ(r.Width(), 90);
    EXPECT_EQ(r.Height(), 200);
}

TEST(BoundedRect, LimitToCurrentKeepsEdgesInside)
{
    CBoundedRect r;
    r.SetHorizontalBounds(0, 100);
    r.SetVerticalBounds(0, 100);
    r.SetRect(10, 10, 50, 40);
    r.LimitToCurrent();
    r.SetRight(80);
    r.SetLeft(0);
    r.SetTop(-5);
    r.SetBottom(99);
    EXPECT_EQ(r.Values(), QRect(QPoint(10, 10), QPoint(50, 40)));
    r.SetLeft(30);
    r.SetBottom(20);
    EXPECT_EQ(r.Values(), QRect(QPoint(30, 10), QPoint(50, 20)));

    CBoundedRect copy = r;
    copy.SetRight(5);
    EXPECT_EQ(copy.Right(), 10);  // bounds came along with the copy
}

TEST(BoundedRect, FromRelativeMapsIntoTheArea)
{
    CBoundedRect area;
    area.SetHorizontalBounds(0, 200);
    area.SetVerticalBounds(0, 100);
    area.ExpandToBounds();

    struct SCase
    {
        float x0, y0, x1, y1;
        QRect want;
    } cases[] = {
        {0.25f, 0.5f, 0.75f, 1.0f, QRect(QPoint(50, 50), QPoint(150, 100))},
        {0.0f, 0.0f, 1.0f, 1.0f, QRect(QPoint(0, 0), QPoint(200, 100))},
        {0.1f, 0.116f, 0.503f, 0.994f, QRect(QPoint(20, 12), QPoint(101, 99))},
    };
    for (const SCase& c : cases)
    {
        CBoundedValue4 rel(range01);
        rel.SetValues(c.x0, c.y0, c.x1, c.y1);
        const CBoundedRect out = CBoundedRect::FromRelative(area, rel);
        EXPECT_EQ(out.Values(), c.want) << c.x0 << " " << c.y0 << " " << c.x1 << " " << c.y1;
        // The result keeps the area's bounds.
        CBoundedRect moved = out;
        moved.SetRight(500);
        EXPECT_EQ(moved.Right(), 200);
    }

    // An offset area with an all-zero area as the degenerate case.
    CBoundedRect offset;
    offset.SetHorizontalBounds(20, 120);
    offset.SetVerticalBounds(10, 60);
    offset.ExpandToBounds();
    CBoundedValue4 half(range01);
    half.SetValues(0.5f, 0.5f, 1.0f, 1.0f);
    EXPECT_EQ(CBoundedRect::FromRelative(offset, half).Values(), QRect(QPoint(70, 35), QPoint(120, 60)));
    EXPECT_EQ(CBoundedRect::FromRelative(CBoundedRect(), half).Values(), QRect(QPoint(0, 0), QPoint(0, 0)));
}

}  // namespace boundedrect_test
