#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <vector>

#include "engine/mp_values.h"
#include "gui/views/comparedock.h"
#include "gui/views/viewhost.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace compare_test {

namespace {

// A real photo as 16-bit RGB, optionally darkened (a second version).
struct SPicture
{
    int w = 0, h = 0;
    std::vector<quint16> pixels;
    SPicture(const QString& path, double scale)
    {
        QImage img(path);
        img = img.convertToFormat(QImage::Format_RGB888);
        w = img.width();
        h = img.height();
        pixels.resize(size_t(w) * h * 3);
        for (int y = 0; y < h; ++y) {
            const uchar* p = img.constScanLine(y);
            for (int x = 0; x < w * 3; ++x) pixels[size_t(y) * w * 3 + x] = quint16(std::lround(p[x] * 257 * scale));
        }
    }
    SViewHost::ImageFn Fn() const
    {
        return [this](int* pw, int* ph) -> const quint16* {
            *pw = w;
            *ph = h;
            return pixels.data();
        };
    }
};

const QString kPhoto = QStringLiteral("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
const QString kOtherPhoto = QStringLiteral("/usr/share/backgrounds/mate/nature/Storm.jpg");

const SPicture& Master()
{
    static SPicture s(kPhoto, 1.0);
    return s;
}
const SPicture& Result()
{
    static SPicture s(kPhoto, 0.6);
    return s;
}

void DragMove(QWidget* pWidget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(pWidget->mapToGlobal(pos)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pWidget, &move);
}

CBoundedRect Area(int l, int t, int r, int b)
{
    CBoundedRect a;
    a.SetHorizontalBounds(l, r);
    a.SetVerticalBounds(t, b);
    a.ExpandToBounds();
    return a;
}

class Compare : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_GT(Master().w, 0);
        SViewHost host;
        host.masterImage = Master().Fn();
        host.hdrImage = Result().Fn();
        host.postProcessedImage = Master().Fn();
        host.postProcessingActive = [this] { return m_bPost; };
        host.viewGamma = [this] { return m_bGamma; };
        SetViewHost(host);
        MP_UI_SetGamma(2.2f);
        QCursor::setPos(-5000, -5000);
    }
    void TearDown() override { SetViewHost(SViewHost()); }

    // The dock docked in a shown main window, rendered once.
    void ShowDock(QMainWindow& mw, CCompareDockWidget*& pDock)
    {
        pDock = new CCompareDockWidget(&mw);
        mw.addDockWidget(Qt::LeftDockWidgetArea, pDock);
        mw.resize(700, 500);
        mw.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mw, testutil::kPatienceMs));
        pDock->Refresh();
        ASSERT_FALSE(pDock->CompareLabel()->pixmap().isNull());
        ASSERT_FALSE(pDock->CompareLabel()->State()->area.IsEmpty());
    }

    bool m_bPost = false;
    bool m_bGamma = false;
};

}  // namespace

TEST(CompareSplit, LineStopsAtItsMarginAndSitsInTheMiddleOfShortTravels)
{
    struct SCase
    {
        const char* name;
        CBoundedRect area;
        int mode;
        float position;
        // Expected distance of the line from the point `from` (label pixels).
        QPointF from;
        double distance;
    } cases[] = {
        {"vertical past the right end", Area(0, 0, 200, 100), 1, 1.0f, {200, 50}, 10},
        {"vertical past the left end", Area(0, 0, 200, 100), 1, 0.0f, {0, 50}, 10},
        {"horizontal past the top", Area(0, 0, 200, 100), 2, 1.0f, {100, 0}, 10},
        {"horizontal past the bottom", Area(0, 0, 200, 100), 2, 0.0f, {100, 100}, 10},
        {"diagonal 1 towards the bottom right", Area(0, 0, 200, 100), 3, 1.0f, {200, 100}, 20},
        {"diagonal 1 towards the top left", Area(0, 0, 200, 100), 3, 0.0f, {0, 0}, 20},
        {"diagonal 2 towards the bottom left", Area(0, 0, 200, 100), 4, 1.0f, {0, 100}, 20},
        {"diagonal 2 towards the top right", Area(0, 0, 200, 100), 4, 0.0f, {200, 0}, 20},
        {"vertical travel of twice the margin", Area(0, 0, 20, 100), 1, 0.0f, {10, 50}, 0},
        {"horizontal travel below twice the margin", Area(0, 0, 100, 15), 2, 1.0f, {50, 7.5}, 0},
        {"diagonal travel below twice the margin", Area(0, 0, 25, 25), 3, 1.0f, {12.5, 12.5}, 0},
    };
    for (const SCase& c : cases) {
        SCompareSplitState s;
        s.area = c.area;
        s.mode = c.mode;
        s.position.SetValue(c.position);
        // The line spans the area from edge to edge and keeps its distance.
        const QLineF line = s.SplitLine();
        EXPECT_NEAR(std::fabs(s.Distance(c.from)), c.distance, 1.0) << c.name;
        for (QPointF p : {line.p1(), line.p2()}) {
            const bool onEdge = p.x() == c.area.Left() || p.x() == c.area.Right() || p.y() == c.area.Top() ||
                                p.y() == c.area.Bottom();
            EXPECT_TRUE(onEdge) << c.name << " end " << p.x() << "," << p.y();
        }
    }
    // No line without an area, and a point then is infinitely far away.
    SCompareSplitState empty;
    empty.mode = 1;
    EXPECT_GT(empty.Distance(QPointF(5, 5)), 1e37);
}

TEST_F(Compare, SplitLineFollowsRealDragsAndJumpsToAPress)
{
    QMainWindow mw;
    CCompareDockWidget* pDock = nullptr;
    ShowDock(mw, pDock);
    CCompareLabel* pLabel = pDock->CompareLabel();
    SCompareSplitState* s = pLabel->State();
    const CBoundedRect& a = s->area;
    ASSERT_EQ(s->mode, 1);
    const int cy = (a.Top() + a.Bottom()) / 2;

    // Grab the line in the middle and drag it far past the right end.
    const QPoint mid = s->SplitLine().center().toPoint();
    testutil::HoverTo(pLabel, mid);
    ASSERT_TRUE(s->hover);
    QTest::mousePress(pLabel, Qt::LeftButton, Qt::NoModifier, mid);
    ASSERT_TRUE(s->dragging);
    DragMove(pLabel, QPoint(a.Right() + 200, cy));
    QTest::mouseRelease(pLabel, Qt::LeftButton, Qt::NoModifier, QPoint(a.Right() + 200, cy));
    EXPECT_FALSE(s->dragging);
    EXPECT_NEAR(s->SplitLine().x1(), a.Right() - 10, 1.0);

    // A press away from the line moves it there and drags on in the same press.
    const QPoint away(a.Left() + 40, cy);
    QTest::mousePress(pLabel, Qt::LeftButton, Qt::NoModifier, away);
    EXPECT_TRUE(s->dragging);
    EXPECT_NEAR(s->SplitLine().x1(), away.x(), 1.0);
    DragMove(pLabel, away + QPoint(25, 3));
    EXPECT_NEAR(s->SplitLine().x1(), away.x() + 25, 1.0);
    QTest::mouseRelease(pLabel, Qt::LeftButton, Qt::NoModifier, away + QPoint(25, 3));

    // A new orientation puts the line back in the middle.
    QTest::mouseClick(pDock->OrientationButton(2), Qt::LeftButton);
    EXPECT_EQ(s->mode, 3);
    EXPECT_NEAR(s->Distance(QPointF((a.Left() + a.Right()) / 2.0, (a.Top() + a.Bottom()) / 2.0)), 0.0, 1.0);
    EXPECT_FLOAT_EQ(s->position.GetValue(), 0.5f);
}

TEST_F(Compare, LuminanceMarkersKeepApartAndCycleTheirModes)
{
    QMainWindow mw;
    CCompareDockWidget* pDock = nullptr;
    ShowDock(mw, pDock);
    CLuminanceLabel* pBar = pDock->LuminanceLabel();
    EXPECT_FLOAT_EQ(pBar->Marker(0), 1.0f / 22.0f);
    EXPECT_FLOAT_EQ(pBar->Marker(1), 21.0f / 22.0f);
    EXPECT_FALSE(pBar->isEnabled());
    QTest::mouseClick(pDock->LuminanceToggle(), Qt::LeftButton);
    EXPECT_TRUE(pBar->isEnabled());
    EXPECT_TRUE(pDock->LuminanceModeButton()->isEnabled());
    ASSERT_FALSE(pBar->pixmap().isNull());

    const int y = pBar->height() / 2;
    struct SDrag
    {
        const char* name;
        int marker;
        int toX;  // far beyond either end
        float expected;
    } drags[] = {
        {"marker 0 to the right end", 0, 5000, 0.95f},
        {"marker 1 to the left end", 1, -5000, 0.05f},
    };
    for (const SDrag& d : drags) {
        pDock->Reset();
        QTest::mouseClick(pDock->LuminanceToggle(), Qt::LeftButton);
        const QPoint at(pBar->MarkerX(pBar->Marker(d.marker)), y);
        testutil::HoverTo(pBar, at);
        ASSERT_TRUE(pBar->MarkerState(d.marker)->hover) << d.name;
        QTest::mousePress(pBar, Qt::LeftButton, Qt::NoModifier, at);
        DragMove(pBar, QPoint(d.toX, y));
        QTest::mouseRelease(pBar, Qt::LeftButton, Qt::NoModifier, QPoint(d.toX, y));
        EXPECT_NEAR(pBar->Marker(d.marker), d.expected, 1e-6) << d.name;
        EXPECT_GE(pBar->Marker(1) - pBar->Marker(0), 0.05f - 1e-6f) << d.name;
    }
    pBar->SetMarker(0, 0.6f);
    pBar->SetMarker(1, 0.3f);
    EXPECT_FLOAT_EQ(pBar->Marker(1), 0.3f);
    EXPECT_LE(pBar->Marker(0), 0.25f + 1e-6f);

    // A double click on a hovered marker returns it to its default.
    const QPoint m1(pBar->MarkerX(pBar->Marker(1)), y);
    testutil::HoverTo(pBar, m1);
    QTest::mouseDClick(pBar, Qt::LeftButton, Qt::NoModifier, m1);
    EXPECT_FLOAT_EQ(pBar->Marker(1), 21.0f / 22.0f);

    for (int i = 0; i < 3; ++i) QTest::mouseClick(pDock->LuminanceModeButton(), Qt::LeftButton);
    EXPECT_EQ(pDock->LuminanceMode(), 0u);
    EXPECT_EQ(pDock->LuminanceModeIconName(), QStringLiteral("CompareLuminanceSelect1"));
}

TEST_F(Compare, PostProcessedPictureNeverGetsTheViewGamma)
{
    QMainWindow mw;
    CCompareDockWidget* pDock = nullptr;
    ShowDock(mw, pDock);
    CCompareLabel* pLabel = pDock->CompareLabel();
    const CBoundedRect a = pLabel->State()->area;
    auto render = [&](bool bGamma) {
        m_bGamma = bGamma;
        pDock->Refresh();
        return pLabel->pixmap().toImage();
    };
    // Pixels changed by the gamma switch left and right of the middle line.
    auto changed = [&](const QImage& off, const QImage& on, int x0, int x1) {
        int n = 0;
        for (int y = a.Top() + 2; y < a.Bottom() - 2; y += 3)
            for (int x = x0; x < x1; x += 3) n += off.pixel(x, y) != on.pixel(x, y);
        return n;
    };
    const int cx = (a.Left() + a.Right()) / 2;
    struct SCase
    {
        bool post;
        bool flip;
    } cases[] = {{false, false}, {true, false}, {true, true}};
    for (const SCase& c : cases) {
        m_bPost = c.post;
        if (pDock->FlipButton()->isChecked() != c.flip) QTest::mouseClick(pDock->FlipButton(), Qt::LeftButton);
        const QImage off = render(false), on = render(true);
        const int left = changed(off, on, a.Left() + 3, cx - 5), right = changed(off, on, cx + 5, a.Right() - 3);
        if (!c.post) {
            EXPECT_GT(left, 100);
            EXPECT_GT(right, 100);
        } else {
            // One side is the post-processed picture: untouched.
            EXPECT_TRUE((left == 0) != (right == 0)) << left << " " << right << " flip " << c.flip;
        }
    }
}

TEST_F(Compare, PicturesOfDifferentSizesKeepTheLastViewAndTinyAreasDisableButtons)
{
    QMainWindow mw;
    CCompareDockWidget* pDock = nullptr;
    ShowDock(mw, pDock);
    CCompareLabel* pLabel = pDock->CompareLabel();
    const QImage before = pLabel->pixmap().toImage();
    EXPECT_TRUE(pDock->OrientationButton(0)->isEnabled());

    // A second picture of another size: nothing is rendered.
    static SPicture other(kOtherPhoto, 1.0);
    ASSERT_GT(other.w, 0);
    ASSERT_NE(other.w, Master().w);
    SViewHost host = ViewHost();
    host.hdrImage = other.Fn();
    SetViewHost(host);
    pDock->OnLuminanceEnable(true);
    EXPECT_EQ(pLabel->pixmap().toImage(), before);

    // A picture so thin that its area is below 10 pixels high.
    static SPicture strip = [] {
        SPicture p(kPhoto, 1.0);
        p.h = 2;
        p.pixels.resize(size_t(p.w) * 2 * 3);
        return p;
    }();
    host.hdrImage = strip.Fn();
    host.masterImage = strip.Fn();
    SetViewHost(host);
    pDock->Refresh();
    EXPECT_TRUE(pLabel->State()->area.IsEmpty());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(pDock->OrientationButton(i)->isEnabled()) << i;
    EXPECT_FALSE(pDock->FlipButton()->isEnabled());
}

TEST_F(Compare, ScreenshotsOfEachOrientation)
{
    QMainWindow mw;
    CCompareDockWidget* pDock = nullptr;
    ShowDock(mw, pDock);
    QTest::mouseClick(pDock->LuminanceToggle(), Qt::LeftButton);
    const char* names[4] = {"compare_dock_vertical", "compare_dock_horizontal", "compare_dock", "compare_dock_diagonal2"};
    for (int i = 0; i < 4; ++i) {
        QTest::mouseClick(pDock->OrientationButton(i), Qt::LeftButton);
        EXPECT_EQ(pDock->CompareLabel()->State()->mode, i + 1);
        EXPECT_FALSE(testutil::SaveScreen(pDock, QLatin1String(names[i])).isEmpty());
    }
}

}  // namespace compare_test
