// Grid overlay and rotation picking of the RAW image view, with the panel's
// grid control and rotation picker, driven by real mouse input.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>
#include <set>

#include "tests/common/test_util.h"
#include "tests/gui/raw/raw_panel_util.h"

namespace rawrotation_test {

using rawtest::Panel;
using R = SRawModuleData;

namespace {

int CountLines(const std::string& out, const std::string& text)
{
    int n = 0;
    for (size_t pos = out.find(text); pos != std::string::npos; pos = out.find(text, pos + 1)) ++n;
    return n;
}

const char* kOutOfBounds = "CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.";

// A real photo as the view's picture.
struct Photo
{
    rawtest::Picture pic{640, 480, qRgb(0, 0, 0)};
    Photo()
    {
        const QImage img = QImage(rawtest::kPhoto).scaled(640, 480).convertToFormat(QImage::Format_RGB888);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640 * 3; ++x) pic.px[size_t(y) * 640 * 3 + size_t(x)] = uint16_t(img.constScanLine(y)[x] * 257);
    }
};

bool White(QRgb c) { return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255; }

// Starts rotation picking with a real click on the picker's button.
CRawModuleRotatePicker* StartPicking(Panel& p)
{
    auto* pPicker = p.Custom<CRawModuleRotatePicker>(72);
    EXPECT_NE(pPicker, nullptr);
    if (!pPicker) return nullptr;
    p.panel->m_pGroups[pPicker->m_iGroup]->SetExpanded(true);
    QTest::mouseClick(pPicker->m_pPickButton, Qt::LeftButton);
    EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
    return pPicker;
}

void DrawLine(QWidget* pView, QPoint from, QPoint to)
{
    QTest::mousePress(pView, Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(pView, from + (to - from) * i / 4);
    QTest::mouseRelease(pView, Qt::LeftButton, {}, to);
}

}  // namespace

TEST(RawRotation, CalcRotationLevelsTheNearestAxis)
{
    CRawModuleImage view(nullptr);
    struct Case
    {
        double angle;
        int start, result, axis;
    };
    for (const Case& c : {Case{5.0, 0, 300, 0}, Case{357.0, 0, -180, 0}, Case{50.0, 0, -2400, 1},
                          Case{95.0, 0, 300, 1}, Case{180.0, 600, 600, 2}, Case{3.3384, 1100, 1300, 0}}) {
        view.m_iStartRotation = c.start;
        EXPECT_EQ(view.CalcRotation(QLineF::fromPolar(100.0, c.angle)), c.result) << c.angle;
        EXPECT_EQ(view.m_iAxis, c.axis) << c.angle;
    }
    for (auto [length, radius] : {std::pair{49.9, 0}, std::pair{50.0, 50}, std::pair{100.0, 60}})
        EXPECT_EQ(CRawModuleImage::SectorRadius(length), radius) << length;
}

TEST(RawRotation, GridSpacingGrowsWithTheSizeSetting)
{
    for (auto [size, spacing] : {std::pair{0.5f, 70}, std::pair{0.0f, 19}, std::pair{1.0f, 180}})
        EXPECT_EQ(CRawModuleImage::GridSpacing(900, size), spacing) << size;
    EXPECT_EQ(CRawModuleImage::GridSpacing(10, 1.0f), 3);
}

TEST(RawRotation, ADragRisingFiveDegreesStoresTheRotation)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p(true);
    p.Show();
    Photo photo;
    p.view->SetImage(photo.pic.Ref());
    CRawModuleRotatePicker* pPicker = StartPicking(p);
    ASSERT_NE(pPicker, nullptr);
    EXPECT_TRUE(p.module.m_bInputLocked);
    EXPECT_EQ(p.view->m_iMaxRotation, 1200);

    QSignalSpy spy(p.panel, &CRawModuleControls::SigUpdate);
    const QPoint a = p.view->rect().center() - QPoint(80, 0);
    // 14 / 160 is tan 5.004 degrees.
    DrawLine(p.view, a, a + QPoint(160, -14));
    EXPECT_FLOAT_EQ(p.Value(R::eDISTORTION_ROTATE), 0.625f);
    EXPECT_EQ(p.Slider(71)->GetValue(), 300);
    EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(pPicker->m_pPickButton->isChecked());
    EXPECT_FALSE(p.module.m_bInputLocked);
    EXPECT_EQ(std::count_if(spy.begin(), spy.end(), [](const QList<QVariant>& v) { return v[0].toUInt() == 7u; }), 1);
}

TEST(RawRotation, OutOfBoundsPicksChangeNothing)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p(true);
    p.Show();
    Photo photo;
    p.view->SetImage(photo.pic.Ref());
    const QPoint a = p.view->rect().center() - QPoint(60, 0);

    // A click without movement never computed a rotation.
    StartPicking(p);
    const float before = p.Value(R::eDISTORTION_ROTATE);
    testing::internal::CaptureStdout();
    QTest::mouseClick(p.view, Qt::LeftButton, {}, a);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountLines(out, kOutOfBounds), 1);
    EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_EQ(p.Value(R::eDISTORTION_ROTATE), before);

    // From 1100 a correction of +200 would pass the end of the range.
    p.Slider(71)->SetValue(1100, true);
    p.panel->OnControlUpdated();
    const float at1100 = p.Value(R::eDISTORTION_ROTATE);
    StartPicking(p);
    EXPECT_EQ(p.view->m_iStartRotation, 1100);
    testing::internal::CaptureStdout();
    DrawLine(p.view, a, a + QPoint(120, -7));
    out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(CountLines(out, kOutOfBounds), 1);
    EXPECT_EQ(p.view->m_iPickedRotation, 1300);
    EXPECT_EQ(p.Value(R::eDISTORTION_ROTATE), at1100);
    EXPECT_FALSE(p.module.m_bInputLocked);
}

TEST(RawRotation, PickingGivesBackOnlyALockItTook)
{
    Panel p(true);
    p.Show();
    QObject other;
    ASSERT_TRUE(p.module.LockInput(&other));
    p.view->OnPickRotate(true);
    EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_PICK_ROTATE);
    p.view->OnPickRotate(false);
    EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_TRUE(p.module.m_bInputLocked);
    p.module.UnlockInput();
}

TEST(RawRotation, GridLinesAndCentreCrossOnScreen)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p;
    p.Show();
    auto* pGrid = p.Custom<CRawModuleGridControl>(68);
    ASSERT_NE(pGrid, nullptr);
    p.panel->m_pGroups[pGrid->m_iGroup]->SetExpanded(true);
    QTest::mouseClick(pGrid->m_pEnableButton, Qt::LeftButton);
    ASSERT_TRUE(p.panel->IsGridVisible());
    pGrid->m_fOpacity = 1.0f;

    CRawModuleImage view(nullptr);
    view.m_pControls = p.panel;
    view.resize(1000, 700);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, testutil::kPatienceMs));
    view.resize(1000, 900 + view.height() - view.contentsRect().height());
    rawtest::Picture black(400, 300, qRgb(0, 0, 0));
    view.SetImage(black.Ref());
    view.m_Result = black.Ref();
    view.repaint();
    ASSERT_EQ(std::min(view.contentsRect().width(), view.contentsRect().height()), 900);
    EXPECT_TRUE(view.IsGridShown());

    const QImage shot = view.grab().toImage();
    const QRect c = view.contentsRect();
    const int cx = (c.left() + c.right() + 1) / 2, cy = (c.top() + c.bottom() + 1) / 2;
    // Columns of white on a row between horizontal lines, away from the centre.
    std::vector<int> columns;
    for (int x = c.left(); x <= c.right(); ++x)
        if (std::abs(x - cx) > 2 && White(shot.pixel(x, cy + 17))) columns.push_back(x);
    ASSERT_GE(columns.size(), 8u);
    for (size_t i = 1; i < columns.size(); ++i) EXPECT_EQ(columns[i] - columns[i - 1], 70) << i;
    EXPECT_EQ(columns.front() % 70, columns.back() % 70);

    // The dotted centre cross only at the smallest zoom.
    const std::set<int> gridColumns(columns.begin(), columns.end());
    auto crossPixels = [&](const QImage& img) {
        int n = 0;
        for (int x = c.left() + 5; x < c.right() - 5; ++x)
            if (!gridColumns.count(x) && White(img.pixel(x, cy))) ++n;
        return n;
    };
    EXPECT_GT(crossPixels(shot), 100);
    EXPECT_TRUE(shot.save(QString::fromStdString(rawtest::ScreensDir()) + "/raw-view-grid-black.png"));
    view.SetZoom(view.MinZoom() * 2.0f);
    view.repaint();
    EXPECT_EQ(crossPixels(view.grab().toImage()), 0);

    // Switched off: nothing drawn.
    QTest::mouseClick(pGrid->m_pEnableButton, Qt::LeftButton);
    view.repaint();
    EXPECT_FALSE(view.IsGridShown());
}

TEST(RawRotation, ScreenshotOfTheGridOverAPhoto)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p(true);
    p.Show();
    Photo photo;
    p.view->SetImage(photo.pic.Ref());
    p.view->m_Result = photo.pic.Ref();
    auto* pGrid = p.Custom<CRawModuleGridControl>(68);
    ASSERT_NE(pGrid, nullptr);
    p.panel->m_pGroups[pGrid->m_iGroup]->SetExpanded(true);
    QTest::mouseClick(pGrid->m_pEnableButton, Qt::LeftButton);
    p.view->repaint();
    EXPECT_TRUE(p.view->IsGridShown());
    EXPECT_TRUE(p.host.grab().save(QString::fromStdString(rawtest::ScreensDir()) + "/raw-view-grid.png"));
}

TEST(RawRotation, TargetSectorAppearsFromFiftyPixelsOn)
{
    Panel p(true);
    p.Show();
    rawtest::Picture black(400, 300, qRgb(0, 0, 0));
    p.view->SetImage(black.Ref());
    auto brightest = [&](QPoint at) {
        const QImage img = p.view->grab().toImage();
        int best = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) best = std::max(best, qGray(img.pixel(at + QPoint(dx, dy))));
        return best;
    };
    // A point of the arc 10 degrees above the line, at radius r.
    auto onArc = [](QPoint centre, double r) {
        const double a = 10.0 * M_PI / 180.0;
        return centre + QPoint(int(std::lround(r * std::cos(a))), -int(std::lround(r * std::sin(a))));
    };
    const QPoint a = p.view->rect().center() - QPoint(50, 0);
    struct Case
    {
        int length;
        bool circle;
        int radius;
        bool drawn;
    };
    for (const Case& c : {Case{100, true, 60, true}, Case{40, true, 50, false}, Case{100, false, 60, false}}) {
        CRawModuleRotatePicker* pPicker = StartPicking(p);
        ASSERT_NE(pPicker, nullptr);
        pPicker->m_bCircle = c.circle;
        QTest::mousePress(p.view, Qt::LeftButton, {}, a);
        QTest::mouseMove(p.view, a + QPoint(c.length / 2, 0));
        QTest::mouseMove(p.view, a + QPoint(c.length, 0));
        ASSERT_EQ(p.view->m_iRotationState, 2);
        p.view->repaint();
        EXPECT_EQ(brightest(onArc(a, c.radius)) > 120, c.drawn) << c.length << " " << c.circle;
        EXPECT_GT(brightest(a + QPoint(c.length / 2, 0)), 120) << "the pick line";
        QTest::mouseRelease(p.view, Qt::LeftButton, {}, a + QPoint(c.length, 0));
        EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_NONE);
    }
}

}  // namespace rawrotation_test
