// The panorama view: its camera arithmetic on plain inputs, and the real
// dialog on a two-to-one photo driven by mouse, wheel and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <vector>

#include "gui/foundation/modalseam.h"
#include "gui/tools/panoramaview.h"
#include "tests/common/gui_test_util.h"

namespace panoramaview_test {

namespace {

using namespace PanoramaMath;

TEST(PanoramaMath, ViewSizeIsTwoToOneAndFitsTheScreen)
{
    const struct
    {
        int w, h, vw, vh;
    } cases[] = {{1920, 1080, 1728, 864}, {1280, 1024, 1152, 576}, {5120, 1440, 2784, 1376}, {800, 800, 704, 352}};
    for (const auto& c : cases) EXPECT_EQ(ViewSize(c.w, c.h), QSize(c.vw, c.vh)) << c.w << " x " << c.h;
}

TEST(PanoramaMath, WheelAndDrag)
{
    EXPECT_FLOAT_EQ(WheelTarget(120, 1.0f), 1.48f);
    EXPECT_FLOAT_EQ(WheelTarget(-240, 1.0f), 0.5f);  // 0.04 clamped up
    EXPECT_FLOAT_EQ(WheelTarget(1200, 2.0f), 5.0f);
    EXPECT_FLOAT_EQ(Period(10.0f), 16.0f);

    // dx, dy are the press point minus the mouse: a mouse right of and below
    // the press gives negative values.
    const struct
    {
        bool invertH, invertV;
        float yawSign, pitchSign;
    } cases[] = {{false, false, -1, 1}, {true, false, 1, 1}, {false, true, -1, -1}, {true, true, 1, -1}};
    for (const auto& c : cases) {
        SPanoramaCamera cam;
        cam.m_fViewFactor = 4.0f;
        DragSpeeds(cam, -300, -150, c.invertH, c.invertV);
        EXPECT_FLOAT_EQ(cam.m_fYawSpeed, c.yawSign * 300.0f / 15000.0f / 2.0f);
        EXPECT_FLOAT_EQ(cam.m_fPitchSpeed, c.pitchSign * 150.0f / 7500.0f / 2.0f);
    }
}

TEST(PanoramaMath, StepDampsClampsAndRests)
{
    SPanoramaCamera c;
    c.m_bRedraw = false;
    c.m_fViewFactor = c.m_fViewFactorTarget = 1.0f;
    c.m_fPitch = 1.5f;
    c.m_fPitchSpeed = 0.2f;
    c.m_fYawSpeed = 0.01f;
    const float yaw = c.m_fYaw;
    ASSERT_TRUE(Step(c, 30.0f));
    EXPECT_FLOAT_EQ(c.m_fPitch, 1.5707963f);
    EXPECT_EQ(c.m_fPitchSpeed, 0.0f);
    EXPECT_FLOAT_EQ(c.m_fYaw, yaw + 0.01f);
    EXPECT_FLOAT_EQ(c.m_fYawSpeed, 0.01f * 0.95f);
    c.m_fPitchSpeed = -5.0f;
    Step(c, 30.0f);
    EXPECT_FLOAT_EQ(c.m_fPitch, -1.5707963f);
    EXPECT_EQ(c.m_fPitchSpeed, 0.0f);

    // The damping brings the camera to rest; then a step changes nothing.
    int steps = 0;
    while (Step(c, 30.0f)) ASSERT_LT(++steps, 1000);
    const SPanoramaCamera rest = c;
    EXPECT_FALSE(Step(c, 30.0f));
    EXPECT_EQ(c.m_fYaw, rest.m_fYaw);

    // The tour moves the camera even at rest and advances its counter; the
    // yaw is never wrapped.
    c.m_bAutomatic = true;
    ASSERT_TRUE(Step(c, 30.0f));
    EXPECT_EQ(c.m_iTourCounter, 2);
    EXPECT_LE(std::fabs(c.m_fPitch), 0.24f);
}

// ---------------------------------------------------------------- the dialog

struct TwoToOnePhoto
{
    int w = 1024, h = 512;
    std::vector<quint16> pixels;
    TwoToOnePhoto()
    {
        QImage img("/usr/share/backgrounds/mate/nature/GreenMeadow.jpg");
        if (img.isNull()) img = QImage("/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg");
        const QImage s = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
        pixels.resize(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 3; ++x) pixels[size_t(y) * size_t(w) * 3 + size_t(x)] = quint16(s.constScanLine(y)[x] * 257);
    }
};

class PanoramaView : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QFile::remove(HDRPanoramaView::SettingsPath());
        HDRPanoramaView::SetCurrentImageSource([this](int* pW, int* pH) -> const quint16* {
            *pW = m_photo.w;
            *pH = m_photo.h;
            return m_photo.pixels.data();
        });
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unanswered"; });
    }
    void TearDown() override
    {
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
        HDRPanoramaView::SetCurrentImageSource(nullptr);
    }
    void Run(HDRPanoramaView& v, const std::function<void()>& body)
    {
        GUI::PushModalAnswer([&](GUI::SModalRequest&) {
            body();
            QTest::mouseClick(v.m_pExitButton, Qt::LeftButton);
        });
        GUI::ExecDialog(&v);
        EXPECT_EQ(v.m_pTimer, nullptr);
    }
    static void Wheel(QWidget* w, int delta)
    {
        const QPointF pos(w->width() / 2.0, w->height() / 2.0);
        QWheelEvent e(pos, w->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    }
    TwoToOnePhoto m_photo;
    GUI::UnansweredHandler m_previous;
};

TEST_F(PanoramaView, ShowsTheViewAndRendersOnlyWhenSomethingMoves)
{
    HDRPanoramaView v(nullptr);
    EXPECT_EQ(v.m_iViewWidth, 704);  // offscreen screen 800 x 800
    EXPECT_EQ(v.m_iViewHeight, 352);
    Run(v, [&] {
        ASSERT_NE(v.m_pTimer, nullptr);
        EXPECT_TRUE(v.m_pTimer->isActive());
        EXPECT_GE(v.m_fPeriod, 1.0f);
        ASSERT_FALSE(v.m_pViewLabel->pixmap().isNull());
        // Let the initial drift and zoom settle.
        for (int i = 0; i < 2000 && PanoramaMath::Step(static_cast<SPanoramaCamera&>(v), 30.0f); ++i) {
        }
        v.m_bRedraw = true;
        v.calcView();
        testutil::SaveScreen(&v, QStringLiteral("panorama_view"));
        const qint64 key = v.m_pViewLabel->pixmap().cacheKey();
        const float yaw = v.m_fYaw;
        v.calcView();
        EXPECT_EQ(v.m_pViewLabel->pixmap().cacheKey(), key);
        EXPECT_EQ(v.m_fYaw, yaw);
        // The wheel sets a new target: the next step draws again.
        Wheel(v.m_pScrollArea->viewport(), 120);
        v.calcView();
        EXPECT_NE(v.m_pViewLabel->pixmap().cacheKey(), key);
    });
}

TEST_F(PanoramaView, DragAndWheelEndTheTour)
{
    HDRPanoramaView v(nullptr);
    Run(v, [&] {
        QTest::mouseClick(v.m_pAutoButton, Qt::LeftButton);
        ASSERT_TRUE(v.m_bAutomatic);
        EXPECT_EQ(v.m_fYawSpeed, 0.0f);
        Wheel(v.m_pScrollArea->viewport(), -240);
        EXPECT_FALSE(v.m_bAutomatic);
        EXPECT_FALSE(v.m_pAutoButton->isChecked());

        QTest::mouseClick(v.m_pAutoButton, Qt::LeftButton);
        ASSERT_TRUE(v.m_bAutomatic);
        QWidget* area = v.m_pScrollArea->viewport();
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(area, QPoint(160, 100));
        EXPECT_FALSE(v.m_bAutomatic);
        EXPECT_FALSE(v.m_pAutoButton->isChecked());
        EXPECT_LT(v.m_fYawSpeed, 0.0f);  // a drag to the right turns with negative speed
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(160, 100));

        // Inverted, the same drag turns the other way.
        QTest::mouseClick(v.m_pHorizontalInvertButton, Qt::LeftButton);
        QTest::mousePress(area, Qt::LeftButton, {}, QPoint(100, 100));
        QTest::mouseMove(area, QPoint(160, 100));
        EXPECT_GT(v.m_fYawSpeed, 0.0f);
        QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(160, 100));

        // Reset: the initial camera, the tour counter kept.
        v.m_iTourCounter = 40;
        QTest::mouseClick(v.m_pResetButton, Qt::LeftButton);
        EXPECT_FLOAT_EQ(v.m_fYaw, -1.57f);
        EXPECT_FLOAT_EQ(v.m_fViewFactor, 1.3f);
        EXPECT_EQ(v.m_iTourCounter, 40);
    });
}

TEST_F(PanoramaView, InversionsAreStoredAndReadAtTheNextShow)
{
    {
        HDRPanoramaView v(nullptr);
        Run(v, [&] { QTest::mouseClick(v.m_pVerticalInvertButton, Qt::LeftButton); });
        EXPECT_TRUE(v.m_bInvertVertical);
    }
    {
        const QSettings s(HDRPanoramaView::SettingsPath(), QSettings::IniFormat);
        EXPECT_TRUE(s.value("mousevertikalinvert").toBool());
        EXPECT_FALSE(s.value("mousehorizontalinvert", true).toBool());
    }
    HDRPanoramaView next(nullptr);
    EXPECT_FALSE(next.m_bInvertVertical);
    Run(next, [&] {
        EXPECT_TRUE(next.m_bInvertVertical);
        EXPECT_TRUE(next.m_pVerticalInvertButton->isChecked());
        EXPECT_FALSE(next.m_bInvertHorizontal);
    });

    // Without the file the flags stay as they are.
    QFile::remove(HDRPanoramaView::SettingsPath());
    next.m_bInvertHorizontal = true;
    Run(next, [&] {
        EXPECT_TRUE(next.m_bInvertHorizontal);
        EXPECT_TRUE(next.m_bInvertVertical);
    });
}

}  // namespace

}  // namespace panoramaview_test
