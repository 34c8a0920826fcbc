// The position picker as the user meets it: its controls per mode, the mouse
// on its picture, the pick from a preview label, the curve tools and points
// files. Real widgets offscreen, QTest input, real photos.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/globalstate.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/widgets/positionpicker.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace positionpicker_widget_test {

namespace {

using SPoint = HDRPositionPicker::SPoint;
constexpr const char* kPhoto = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";

std::string ScreensDir()
{
    std::error_code ec;
    std::filesystem::path p = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
    while (!p.empty() && p != p.root_path() && !std::filesystem::exists(p / "CMakeCache.txt")) p = p.parent_path();
    if (p.empty() || p == p.root_path()) p = std::filesystem::temp_directory_path();
    p /= "screens";
    std::filesystem::create_directories(p, ec);
    return p.string();
}

// The label pixel of a relative position.
QPoint At(const QWidget* w, float fx, float fy)
{
    return QPoint(int(std::lround(fx * float(w->width()))), int(std::lround(fy * float(w->height()))));
}

// Stands in for the main preview's image label and notes what reaches it.
class CPreviewLabel : public QLabel
{
public:
    int m_iPresses = 0;
    int m_iReleases = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        ++m_iPresses;
        QLabel::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        ++m_iReleases;
        QLabel::mouseReleaseEvent(e);
    }
};

class PickerWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        QDir().mkpath(Helper::GetUserFolder());
        QFile::remove(Helper::GetUserFolder() + "spline.ini");
        m_iPickMode = -1;
        SPositionPickerHost host;
        host.previewLabel = [this]() -> QLabel* { return m_pPreview; };
        host.pPickMode = &m_iPickMode;
        host.loadCurveFile = [this] { return m_strDialogPath; };
        host.saveCurveFile = [this] { return m_strDialogPath; };
        // The open series, as the main window hands it over.
        host.currentSeries = [] {
            SPositionPickerHost::SSeries series;
            if (const CExposureSeries* p = g_pCurrentExposureSeries) {
                series.iWidth = p->m_iWidth;
                series.iHeight = p->m_iHeight;
                series.pPreview = p->m_pPreviewBuffer;
                series.iPreviewWidth = p->m_iPreviewWidth;
                series.iPreviewHeight = p->m_iPreviewHeight;
            }
            return series;
        };
        HDRPositionPicker::SetHost(std::move(host));
    }
    void TearDown() override
    {
        CGlobalState::Reset();
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        HDRPositionPicker::SetHost({});
        delete m_pPreviewWindow;
        MP_UI_Exit();
    }
    // A window whose label shows a real photo: a 400 x 300 label over an
    // 800 x 600 pixmap.
    void MakePreview()
    {
        m_pPreviewWindow = new QWidget;
        auto* pLayout = new QHBoxLayout(m_pPreviewWindow);
        m_pPreview = new CPreviewLabel;
        m_pPreview->setFixedSize(400, 300);
        m_pPreview->setScaledContents(true);
        m_pPreview->setPixmap(QPixmap(kPhoto).scaled(800, 600));
        ASSERT_FALSE(m_pPreview->pixmap().isNull());
        pLayout->addWidget(m_pPreview);
        m_pPreviewWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pPreviewWindow, testutil::kPatienceMs));
    }
    static void Show(QWidget& w)
    {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    }

    int m_iPickMode = -1;
    QString m_strDialogPath;
    QWidget* m_pPreviewWindow = nullptr;
    CPreviewLabel* m_pPreview = nullptr;
};

TEST_F(PickerWidgetTest, ControlsFollowTheMode)
{
    struct SCase
    {
        int mode;
        bool title, stacked, pipette, position;
        int spinBoxes;  // shown
        const char* firstLabel;
        bool combo, curveTools, picture;
    } cases[] = {
        {0, true, true, false, true, 2, " X:", false, false, true},
        {1, true, false, false, false, 0, nullptr, false, false, true},
        {2, true, false, false, false, 0, nullptr, false, false, true},
        {3, true, true, false, false, 0, nullptr, true, true, true},
        {4, true, true, true, false, 3, " ", false, false, true},
    };
    for (const SCase& c : cases) {
        QWidget host;
        auto* pLayout = new QHBoxLayout(&host);
        auto* p = new HDRPositionPicker(c.mode, "Parameter", &host);
        pLayout->addWidget(p);
        Show(host);
        const std::string m = "mode " + std::to_string(c.mode);
        EXPECT_EQ(p->m_pTitleLabel && p->m_pTitleLabel->isVisible(), c.title) << m;
        EXPECT_EQ(p->m_pStackedWidget->isVisible(), c.stacked) << m;
        EXPECT_EQ(p->m_pPipetteButton && p->m_pPipetteButton->isVisible(), c.pipette) << m;
        EXPECT_EQ(p->m_pPositionButton && p->m_pPositionButton->isVisible(), c.position) << m;
        int shown = 0;
        for (GUI::CSpinBox* s : p->m_apSpinBoxes) shown += s && s->isVisible();
        EXPECT_EQ(shown, c.spinBoxes) << m;
        if (c.firstLabel) {
            EXPECT_EQ(p->m_apSpinLabels[0]->text(), c.firstLabel) << m;
        }
        if (c.mode == 0) {
            EXPECT_EQ(p->m_apSpinLabels[1]->text(), " Y:");
        }
        if (c.mode == 4) {
            EXPECT_FALSE(p->m_apSpinLabels[1]->isVisible());
            EXPECT_GE(p->m_pSpinBoxPage->minimumWidth(), 180);
            // Framed in their channels' colours, in the shades that show a field's edge.
            EXPECT_TRUE(p->m_apSpinBoxes[0]->styleSheet().contains("border-color: " +
                                                                   GUI::FieldEdge(QColor(Qt::red)).name()));
            EXPECT_TRUE(p->m_apSpinBoxes[2]->styleSheet().contains("border-color: " +
                                                                   GUI::FieldEdge(QColor(Qt::blue)).name()));
        }
        EXPECT_EQ(p->PresetComboBox(0) && p->PresetComboBox(0)->isVisible(), c.combo) << m;
        for (QPushButton* b : {p->m_pToClipboardButton, p->m_pFromClipboardButton, p->m_pHorMirrorButton,
                               p->m_pVerMirrorButton, p->m_pSaveButton, p->m_pLoadButton})
            EXPECT_EQ(b && b->isVisible(), c.curveTools) << m;
        EXPECT_EQ(p->m_pPickerLabel && p->m_pPickerLabel->isVisible(), c.picture) << m;
    }
    // Geometry: nothing to see.
    HDRPositionPicker geo(5, "Geometrie", nullptr);
    EXPECT_EQ(geo.m_pTitleLabel, nullptr);
    EXPECT_EQ(geo.m_pPickerLabel, nullptr);
    EXPECT_EQ(geo.m_pPipetteButton, nullptr);
    EXPECT_TRUE(geo.isHidden());
}

TEST_F(PickerWidgetTest, PictureGrowsWithTheScreen)
{
    const struct
    {
        int screen, side;
    } cases[] = {{1920, 283}, {2559, 283}, {2560, 333}, {3839, 333}, {3840, 383}};
    // The screen size is the process's: later tests of other windows (the
    // variant browser's button heights) get the fixture's back.
    struct SScreenBack
    {
        int32_t w = MP_UI_GetScreenWidth(), h = MP_UI_GetScreenHeight();
        ~SScreenBack() { MP_UI_Init("", 2, w, h); }
    } back;
    for (const auto& c : cases) {
        MP_UI_Init("", 2, c.screen, 1080);
        for (int mode : {0, 3, 4}) {
            HDRPositionPicker p(mode, "t", nullptr);
            EXPECT_EQ(p.m_pPickerLabel->size(), QSize(c.side, c.side)) << c.screen << " mode " << mode;
        }
    }
}

TEST_F(PickerWidgetTest, LineModeGrabsByHoverAndRefusesAMergeOfItsEnds)
{
    HDRPositionPicker p(1, "Linie", nullptr);
    Show(p);
    QWidget* pLabel = p.m_pPickerLabel;
    // Both ends so close that their hit boxes overlap: point 0 wins.
    p.SetPosition(0.5f, 0.5f, 0);
    p.SetPosition(0.51f, 0.5f, 1);
    testutil::HoverTo(pLabel, At(pLabel, 0.505f, 0.5f));
    EXPECT_EQ(p.GrabbedPoint(), 0);
    testutil::HoverTo(pLabel, At(pLabel, 0.1f, 0.9f));
    EXPECT_EQ(p.GrabbedPoint(), -1);

    p.SetPosition(0.2f, 0.2f, 0);
    p.SetPosition(0.8f, 0.8f, 1);
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    testutil::HoverTo(pLabel, At(pLabel, 0.8f, 0.8f));
    ASSERT_EQ(p.GrabbedPoint(), 1);
    QTest::mousePress(pLabel, Qt::LeftButton, {}, At(pLabel, 0.8f, 0.8f));
    EXPECT_FLOAT_EQ(p.Point(1).x, 0.8f);  // a press does not move a line end
    QTest::mouseMove(pLabel, At(pLabel, 0.22f, 0.22f));
    EXPECT_FLOAT_EQ(p.Point(1).x, 0.8f);
    EXPECT_FLOAT_EQ(p.Point(1).y, 0.8f);
    QTest::mouseMove(pLabel, At(pLabel, 0.6f, 0.3f));
    EXPECT_NEAR(p.Point(1).x, 0.6f, 0.004f);
    EXPECT_NEAR(p.Point(1).y, 0.3f, 0.004f);
    EXPECT_EQ(spy.count(), 0);  // a drag emits nothing
    QTest::mouseRelease(pLabel, Qt::LeftButton, {}, At(pLabel, 0.6f, 0.3f));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(p.Point(0).x, 0.2f);
}

TEST_F(PickerWidgetTest, CurvePointZeroOnlyChangesItsHeight)
{
    HDRPositionPicker p(3, "Kurve", nullptr, 0);
    p.SetCurveCategory(0, 1);
    Show(p);
    QWidget* pLabel = p.m_pPickerLabel;
    ASSERT_EQ(p.PresetComboBox(0)->currentIndex(), 1);
    // Point 0 is (0, 0): drawn at the bottom left.
    testutil::HoverTo(pLabel, QPoint(1, pLabel->height() - 2));
    ASSERT_EQ(p.GrabbedPoint(), 0);
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    QTest::mousePress(pLabel, Qt::LeftButton, {}, QPoint(1, pLabel->height() - 2));
    QTest::mouseMove(pLabel, QPoint(90, 70));
    EXPECT_EQ(p.Point(0).x, 0.0f);
    EXPECT_NEAR(p.Point(0).y, 1.0f - 70.0f / float(pLabel->height()), 1e-6f);
    EXPECT_EQ(p.PresetComboBox(0)->currentIndex(), 0);  // no longer a preset
    QTest::mouseRelease(pLabel, Qt::LeftButton, {}, QPoint(90, 70));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(p.Point(1).y, 0.2f);
}

TEST_F(PickerWidgetTest, PositionPressMovesAtOnceAndEmitsAtTheRelease)
{
    HDRPositionPicker p(0, "Position", nullptr);
    Show(p);
    QWidget* pLabel = p.m_pPickerLabel;
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    const QPoint at(100, 50);
    QTest::mousePress(pLabel, Qt::LeftButton, {}, at);
    EXPECT_FLOAT_EQ(p.Point(0).x, 100.0f / float(pLabel->width()));
    EXPECT_FLOAT_EQ(p.Point(0).y, 50.0f / float(pLabel->height()));
    EXPECT_EQ(p.m_apSpinBoxes[0]->value(), int(256.0f * p.Point(0).x));
    EXPECT_EQ(spy.count(), 0);
    QTest::mouseRelease(pLabel, Qt::LeftButton, {}, at);
    EXPECT_EQ(spy.count(), 1);
    // A release with nothing grabbed stays quiet.
    testutil::HoverTo(pLabel, QPoint(250, 250));
    QTest::mouseRelease(pLabel, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PickerWidgetTest, ColourPressOutsideTheWheelLandsOnTheRim)
{
    HDRPositionPicker p(4, "Farbe", nullptr);
    Show(p);
    QWidget* pLabel = p.m_pPickerLabel;
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    const QPoint corner(pLabel->width() - 1, pLabel->height() - 1);
    QTest::mouseClick(pLabel, Qt::LeftButton, {}, corner);
    const float rim = 0.5f + 0.5f / std::sqrt(2.0f);
    EXPECT_NEAR(p.Point(0).x, rim, 1e-6f);
    EXPECT_NEAR(p.Point(0).y, rim, 1e-6f);
    EXPECT_EQ(spy.count(), 1);
    // The boxes show the wheel's colour there.
    EXPECT_FLOAT_EQ(float(p.m_apSpinBoxes[0]->value()) / 255.0f, p.Point(1).x);
    EXPECT_FLOAT_EQ(float(p.m_apSpinBoxes[2]->value()) / 255.0f, p.Point(2).x);
}

TEST_F(PickerWidgetTest, ColourByNumberShowsInTheBoxesAndTypingSetsIt)
{
    HDRPositionPicker p(4, "Farbe", nullptr);
    p.SetDefaultColorF(1.0f, 0.0f, 0.0f);
    p.ResetPositions(false);
    EXPECT_EQ(p.m_apSpinBoxes[0]->value(), 255);
    EXPECT_EQ(p.m_apSpinBoxes[1]->value(), 0);
    EXPECT_EQ(p.m_apSpinBoxes[2]->value(), 0);
    EXPECT_EQ(p.Point(1).x, 1.0f);
    EXPECT_EQ(p.Point(1).y, 0.0f);
    EXPECT_EQ(p.Point(2).x, 0.0f);

    Show(p);
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    QSpinBox* pGreen = p.m_apSpinBoxes[1];
    pGreen->setFocus();
    pGreen->selectAll();
    QTest::keyClicks(pGreen, "128");
    QTest::keyClick(pGreen, Qt::Key_Return);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(p.Point(1).y, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(p.Point(1).x, 1.0f);
}

TEST_F(PickerWidgetTest, PositionPickOnThePreview)
{
    MakePreview();
    HDRPositionPicker p(0, "Position", nullptr);
    Show(p);
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(p.m_pPositionButton, Qt::LeftButton);
    ASSERT_TRUE(p.m_pPositionButton->isChecked());
    EXPECT_EQ(m_iPickMode, 0);
    EXPECT_EQ(HDRPositionPicker::PickMode(), 0);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    QTest::mouseClick(m_pPreview, Qt::LeftButton, {}, QPoint(100, 75));
    EXPECT_FLOAT_EQ(p.Point(0).x, 0.25f);
    EXPECT_FLOAT_EQ(p.Point(0).y, 0.25f);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(m_pPreview->m_iPresses, 0);  // press and release both swallowed
    EXPECT_EQ(m_pPreview->m_iReleases, 0);

    // The pick goes on until something else happens.
    QTest::mouseClick(m_pPreview, Qt::LeftButton, {}, QPoint(300, 150));
    EXPECT_FLOAT_EQ(p.Point(0).x, 0.75f);
    EXPECT_EQ(spy.count(), 2);

    QTest::keyClick(m_pPreview, Qt::Key_Escape);
    EXPECT_FALSE(p.m_pPositionButton->isChecked());
    EXPECT_EQ(m_iPickMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseClick(m_pPreview, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FLOAT_EQ(p.Point(0).x, 0.75f);
    EXPECT_EQ(m_pPreview->m_iPresses, 1);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(PickerWidgetTest, ColourPickReadsThePixmapAndThePipetteEndsIt)
{
    MakePreview();
    HDRPositionPicker p(4, "Farbe", nullptr);
    Show(p);
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(p.m_pPipetteButton, Qt::LeftButton);
    ASSERT_TRUE(p.m_pPipetteButton->isChecked());
    EXPECT_EQ(m_iPickMode, 4);

    // The label is half the pixmap's size: (120, 80) reads pixel (240, 160);
    // the last column reads the pixmap's last pixel, never past it.
    const QImage image = m_pPreview->pixmap().toImage();
    const struct
    {
        QPoint at, pixel;
    } cases[] = {{{120, 80}, {240, 160}}, {{399, 299}, {798, 598}}};
    int emitted = 0;
    for (const auto& c : cases) {
        QTest::mouseClick(m_pPreview, Qt::LeftButton, {}, c.at);
        const QRgb want = image.pixel(c.pixel);
        EXPECT_EQ(p.m_apSpinBoxes[0]->value(), qRed(want));
        EXPECT_EQ(p.m_apSpinBoxes[1]->value(), qGreen(want));
        EXPECT_EQ(p.m_apSpinBoxes[2]->value(), qBlue(want));
        EXPECT_FLOAT_EQ(p.Point(1).x, float(qRed(want)) / 255.0f);
        EXPECT_EQ(spy.count(), ++emitted);
    }

    // A click on the pipette ends the pick and starts none.
    QTest::mouseClick(p.m_pPipetteButton, Qt::LeftButton);
    EXPECT_FALSE(p.m_pPipetteButton->isChecked());
    EXPECT_EQ(m_iPickMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The next click starts a new one.
    QTest::mouseClick(p.m_pPipetteButton, Qt::LeftButton);
    EXPECT_TRUE(p.m_pPipetteButton->isChecked());
    EXPECT_EQ(m_iPickMode, 4);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
}

// The real program's input reaches the filter at the window first.
TEST_F(PickerWidgetTest, PickThroughTheWindowDecidesByTheWidgetUnderThePress)
{
    MakePreview();
    HDRPositionPicker p(0, "Position", nullptr);
    Show(p);
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    QWindow* pPreviewWindow = m_pPreviewWindow->windowHandle();
    const QPoint origin = m_pPreview->mapTo(m_pPreviewWindow, QPoint(0, 0));

    QTest::mouseClick(p.windowHandle(), Qt::LeftButton, {}, p.m_pPositionButton->mapTo(&p, QPoint(5, 5)));
    ASSERT_TRUE(p.m_pPositionButton->isChecked());
    QTest::mouseClick(pPreviewWindow, Qt::LeftButton, {}, origin + QPoint(200, 60));
    EXPECT_FLOAT_EQ(p.Point(0).x, 0.5f);
    EXPECT_FLOAT_EQ(p.Point(0).y, 0.2f);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(m_pPreview->m_iPresses, 0);
    EXPECT_EQ(m_pPreview->m_iReleases, 0);

    // The position button ends the pick and starts none.
    QTest::mouseClick(p.windowHandle(), Qt::LeftButton, {}, p.m_pPositionButton->mapTo(&p, QPoint(5, 5)));
    EXPECT_FALSE(p.m_pPositionButton->isChecked());
    EXPECT_EQ(m_iPickMode, -1);
    QTest::mouseClick(pPreviewWindow, Qt::LeftButton, {}, origin + QPoint(20, 20));
    EXPECT_FLOAT_EQ(p.Point(0).x, 0.5f);
    EXPECT_EQ(m_pPreview->m_iPresses, 1);
}

TEST_F(PickerWidgetTest, PickOnAZeroSizeLabelChangesNothing)
{
    MakePreview();
    m_pPreview->setFixedSize(0, 0);
    HDRPositionPicker p(0, "Position", nullptr);
    p.SetPosition(0.3f, 0.4f, 0);
    Show(p);
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(p.m_pPositionButton, Qt::LeftButton);
    QTest::mouseClick(m_pPreview, Qt::LeftButton, {}, QPoint(0, 0));
    EXPECT_FLOAT_EQ(p.Point(0).x, 0.3f);
    EXPECT_FLOAT_EQ(p.Point(0).y, 0.4f);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(m_pPreview->m_iPresses, 0);
    EXPECT_TRUE(p.m_pPositionButton->isChecked());  // still picking
}

TEST_F(PickerWidgetTest, HorizontalMirrorOfLinearIsTheInvertedPreset)
{
    HDRPositionPicker p(3, "Kurve", nullptr, 0);
    p.SetCurveCategory(0, 1);
    Show(p);
    QSignalSpy spy(&p, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(p.m_pHorMirrorButton, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(p.PresetComboBox(0)->currentIndex(), 0);
    for (int i = 0; i < 6; ++i) {
        const SPoint q = HDRPositionPicker::PresetPoint(0, 10, i);
        EXPECT_NEAR(p.Point(i).x, q.x, 1e-6f) << i;
        EXPECT_NEAR(p.Point(i).y, q.y, 1e-6f) << i;
    }
    p.SelectMatchingCurvePreset();
    EXPECT_EQ(p.PresetComboBox(0)->currentIndex(), 11);

    // The vertical mirror of the inverted curve is linear again.
    QTest::mouseClick(p.m_pVerMirrorButton, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2);
    p.SelectMatchingCurvePreset();
    EXPECT_EQ(p.PresetComboBox(0)->currentIndex(), 1);
}

TEST_F(PickerWidgetTest, SavingWritesTwelveKeysAndSixLogLines)
{
    QTemporaryDir dir;
    HDRPositionPicker p(3, "Kurve", nullptr, 0);
    p.SetCurveCategory(0, 8);
    Show(p);
    m_strDialogPath = dir.filePath("curve.ini");
    testing::internal::CaptureStdout();
    QTest::mouseClick(p.m_pSaveButton, Qt::LeftButton);
    const std::string log = testing::internal::GetCapturedStdout();
    const QStringList lines = QString::fromStdString(log).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6) << log;
    EXPECT_EQ(lines[0], "x1: 0 - y1: 0");
    EXPECT_EQ(lines[3], "x4: 0.6 - y4: 0.65");
    QSettings settings(m_strDialogPath, QSettings::IniFormat);
    QStringList keys = settings.allKeys();
    keys.sort();
    EXPECT_EQ(keys, QStringList({"x1", "x2", "x3", "x4", "x5", "x6", "y1", "y2", "y3", "y4", "y5", "y6"}));
    EXPECT_FLOAT_EQ(settings.value("y5").toFloat(), 0.88f);

    // Loading it into another picker gives the same curve and tells the page.
    HDRPositionPicker q(3, "Kurve", nullptr, 0);
    q.SetCurveCategory(0, 1);
    Show(q);
    QSignalSpy spy(&q, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(q.m_pLoadButton, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(q.Point(i).y, p.Point(i).y) << i;
    q.SelectMatchingCurvePreset();
    EXPECT_EQ(q.PresetComboBox(0)->currentIndex(), 8);

    // A cancelled dialog does nothing.
    m_strDialogPath.clear();
    QTest::mouseClick(q.m_pLoadButton, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(PickerWidgetTest, PointsFilesAreReadKeyPairByKeyPair)
{
    QTemporaryDir dir;
    const struct
    {
        const char* what;
        const char* text;
        int point;           // the one point that may change
        float wantX, wantY;  // its value afterwards
    } cases[] = {
        {"only point 3", "[General]\nx3=0.45\ny3=0.3\n", 2, 0.45f, 0.3f},
        {"x2 not a number", "[General]\nx2=nan\ny2=0.9\n", 1, 0.2f, 0.2f},
        {"x2 infinite", "[General]\nx2=inf\ny2=0.9\n", 1, 0.2f, 0.2f},
        {"a key without its pair", "[General]\nx2=0.1\n", 1, 0.2f, 0.2f},
        {"y4 beyond the square", "[General]\nx4=0.6\ny4=7\n", 3, 0.6f, 1.0f},
        {"negative", "[General]\nx5=-3\ny5=0.5\n", 4, 0.0f, 0.5f},
        {"text", "[General]\nx6=abc\ny6=0.5\n", 5, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath("points.ini");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text);
        f.close();
        HDRPositionPicker p(3, "Kurve", nullptr, 0);
        p.SetCurveCategory(0, 1);
        p.LoadPointsFromFile(path);
        for (int i = 0; i < 6; ++i) {
            const SPoint want = i == c.point ? SPoint{c.wantX, c.wantY} : HDRPositionPicker::PresetPoint(0, 0, i);
            EXPECT_FLOAT_EQ(p.Point(i).x, want.x) << c.what << " point " << i;
            EXPECT_FLOAT_EQ(p.Point(i).y, want.y) << c.what << " point " << i;
        }
        EXPECT_EQ(p.PresetComboBox(0)->currentIndex(), 0) << c.what;
    }

    // A file above 64 KiB is not read.
    const QString big = dir.filePath("big.ini");
    QFile f(big);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[General]\nx3=0.45\ny3=0.3\n");
    f.write(QByteArray(70000, ';'));
    f.close();
    HDRPositionPicker p(3, "Kurve", nullptr, 0);
    p.SetCurveCategory(0, 1);
    p.LoadPointsFromFile(big);
    EXPECT_FLOAT_EQ(p.Point(2).y, 0.4f);
}

TEST_F(PickerWidgetTest, ClipboardCarriesACurveAcrossCategories)
{
    HDRPositionPicker effect(3, "Effekt", nullptr, 1);
    effect.SetCurveCategory(1, 3);
    Show(effect);

    // Nothing copied yet: no point moves, but the page hears of it.
    QSignalSpy spy(&effect, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(effect.m_pFromClipboardButton, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(effect.PresetComboBox(1)->currentIndex(), 0);
    EXPECT_FLOAT_EQ(effect.Point(2).y, 0.85f);

    HDRPositionPicker gradation(3, "Gradation", nullptr, 0);
    gradation.SetCurveCategory(0, 3);
    Show(gradation);
    QSignalSpy quiet(&gradation, &HDRPositionPicker::valueUpdated);
    QTest::mouseClick(gradation.m_pToClipboardButton, Qt::LeftButton);
    EXPECT_EQ(quiet.count(), 0);
    EXPECT_TRUE(QFileInfo::exists(Helper::GetUserFolder() + "spline.ini"));

    QTest::mouseClick(effect.m_pFromClipboardButton, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 2);
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(effect.Point(i).x, gradation.Point(i).x) << i;
        EXPECT_FLOAT_EQ(effect.Point(i).y, gradation.Point(i).y) << i;
    }
}

TEST_F(PickerWidgetTest, SizeAndPictureFollowTheSeries)
{
    HDRPositionPicker position(0, "Position", nullptr);
    HDRPositionPicker curve(3, "Kurve", nullptr, 0);
    HDRPositionPicker colour(4, "Farbe", nullptr);
    position.SetPosition(0.5f, 0.5f, 0);
    position.UpdateDisplay();
    colour.UpdateDisplay();
    const QImage plain = position.m_pPickerLabel->pixmap().toImage();
    const QImage plainWheel = colour.m_pPickerLabel->pixmap().toImage();

    // Without a series, or with an empty one, nothing changes.
    position.UpdateSize();
    EXPECT_EQ(position.m_pPickerLabel->height(), 283);
    EXPECT_EQ(position.m_apSpinBoxes[0]->maximum(), 255);
    CExposureSeries series;
    ASSERT_EQ(g_pCurrentExposureSeries, &series);
    series.m_iWidth = 0;
    series.m_iHeight = 3000;
    position.UpdateSize();
    EXPECT_EQ(position.m_pPickerLabel->height(), 283);

    const struct
    {
        int w, h, label;
    } cases[] = {{4000, 3000, 212}, {3000, 4000, 283}, {4000, 1000, 212}, {2000, 1800, 254}};
    for (const auto& c : cases) {
        series.m_iWidth = c.w;
        series.m_iHeight = c.h;
        for (HDRPositionPicker* p : {&position, &curve}) {
            p->UpdateSize();
            EXPECT_EQ(p->m_pPickerLabel->height(), c.label) << c.w << "x" << c.h;
            EXPECT_EQ(p->m_pPickerLabel->width(), 283);
        }
        EXPECT_EQ(position.m_apSpinBoxes[0]->maximum(), c.w);
        EXPECT_EQ(position.m_apSpinBoxes[1]->maximum(), c.h);
    }
    HDRPositionPicker colourRange(4, "Farbe", nullptr);
    colourRange.UpdateSize();
    EXPECT_EQ(colourRange.m_apSpinBoxes[0]->maximum(), 255);

    // The series preview (a real photo) is the background of the position
    // picker; the colour wheel does not use it.
    const QImage photo = QImage(kPhoto).scaled(400, 300).convertToFormat(QImage::Format_RGB888);
    ASSERT_FALSE(photo.isNull());
    series.m_iPreviewWidth = 400;
    series.m_iPreviewHeight = 300;
    series.m_pPreviewBuffer = static_cast<uint16_t*>(std::malloc(size_t(400) * 300 * 3 * sizeof(uint16_t)));
    ASSERT_NE(series.m_pPreviewBuffer, nullptr);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb c = photo.pixel(x, y);
            uint16_t* px = series.m_pPreviewBuffer + (size_t(y) * 400 + size_t(x)) * 3;
            px[0] = uint16_t(qRed(c) * 257);
            px[1] = uint16_t(qGreen(c) * 257);
            px[2] = uint16_t(qBlue(c) * 257);
        }
    series.m_iWidth = 4000;
    series.m_iHeight = 3000;
    position.UpdateSize();
    position.UpdateDisplay();
    colour.UpdateDisplay();
    const QImage shown = position.m_pPickerLabel->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(283, 212));
    int differing = 0;
    for (int y = 0; y < 200; y += 10)
        for (int x = 0; x < 280; x += 10) differing += shown.pixel(x, y) != plain.pixel(x, y);
    EXPECT_GT(differing, 400);
    const QImage wheel = colour.m_pPickerLabel->pixmap().toImage();
    ASSERT_EQ(wheel.size(), plainWheel.size());
    int wheelDiffs = 0;
    for (int y = 0; y < wheel.height(); ++y)
        for (int x = 0; x < wheel.width(); ++x) wheelDiffs += wheel.pixel(x, y) != plainWheel.pixel(x, y);
    EXPECT_EQ(wheelDiffs, 0) << wheel.format() << " " << plainWheel.format();
}

TEST_F(PickerWidgetTest, ScreenshotOfACurveAColourAndAPositionPicker)
{
    QWidget host;
    auto* pLayout = new QHBoxLayout(&host);
    auto* pCurve = new HDRPositionPicker(3, "Gradationskurve", &host, 0);
    pCurve->SetCurveCategory(0, 2);
    auto* pColour = new HDRPositionPicker(4, "Farbe", &host);
    pColour->SetDefaultColor(230, 120, 40);
    pColour->ResetPositions(true);
    auto* pPosition = new HDRPositionPicker(0, "Zentrum", &host);
    pPosition->SetDefaultPosition(0.35f, 0.6f, 0);
    pPosition->ResetPositions(true);
    for (HDRPositionPicker* p : {pCurve, pColour, pPosition}) pLayout->addWidget(p);
    Show(host);
    pCurve->UpdateDisplay();
    const QImage shot = host.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // The pictures are drawn, not left empty.
    const QImage curve = pCurve->m_pPickerLabel->pixmap().toImage();
    ASSERT_EQ(curve.size(), QSize(283, 283));
    EXPECT_NE(curve.pixel(10, 10), curve.pixel(141, 141));
    const QImage wheel = pColour->m_pPickerLabel->pixmap().toImage();
    EXPECT_NE(wheel.pixel(141, 30), wheel.pixel(141, 250));
    EXPECT_TRUE(shot.save(QString::fromStdString(ScreensDir()) + "/position_pickers.png"));
}

}  // namespace

}  // namespace positionpicker_widget_test
