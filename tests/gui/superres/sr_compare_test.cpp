// The compare window: its size and bars, the display modes and their
// captions, settings across showings, the image view and its screenshot.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/modalseam.h"
#include "gui/superres/srcomparewindow.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace sr_compare_test {

namespace {

// Mouse input straight to the view, so no cursor warp of the platform adds
// moves of its own.
void Send(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}
void Drag(QWidget* w, const QPoint& from, const QPoint& to)
{
    Send(w, QEvent::MouseButtonPress, from, Qt::LeftButton);
    for (int i = 1; i <= 10; ++i) Send(w, QEvent::MouseMove, from + (to - from) * i / 10, Qt::LeftButton);
    Send(w, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

// An RGB48 picture: horizontal colour ramp over a vertical one, so every
// region differs from its neighbours.
std::vector<uint16_t> Ramp(int w, int h, int shift)
{
    std::vector<uint16_t> p(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t* q = &p[(size_t(y) * w + x) * 3];
            q[0] = uint16_t(65535 * x / std::max(1, w - 1));
            q[1] = uint16_t(65535 * y / std::max(1, h - 1));
            q[2] = uint16_t(((x / 16 + y / 16 + shift) & 1) ? 60000 : 8000);
        }
    return p;
}

class CompareWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_previousModalMode = GUI::SetModalAnswerMode([this](const GUI::SModalRequest&) { ++m_unanswered; });
        m_window = std::make_unique<CSRCompareWindow>(nullptr);
    }
    void TearDown() override
    {
        m_window.reset();
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
        MP_UI_Exit();
    }
    SCompareData Data(int ow, int oh, int pw, int ph)
    {
        m_original = Ramp(ow, oh, 0);
        m_processed = Ramp(pw, ph, 1);
        SCompareData d;
        d.m_strTitle = "Vergleich";
        d.m_pOriginal = m_original.data();
        d.m_iOriginalWidth = ow;
        d.m_iOriginalHeight = oh;
        d.m_pProcessed = m_processed.data();
        d.m_iProcessedWidth = pw;
        d.m_iProcessedHeight = ph;
        return d;
    }
    // Shows the window; fn runs on it while it is open, then it is accepted
    // unless fn closed it.
    int Show(const SCompareData& d, std::function<void(CSRCompareWindow*)> fn)
    {
        GUI::PushModalAnswer([this, fn](GUI::SModalRequest& r) {
            auto* w = static_cast<CSRCompareWindow*>(r.m_pDialog);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w, testutil::kPatienceMs));
            if (fn) fn(w);
            if (w->isVisible()) QTest::mouseClick(w->m_pPageControls->m_pAcceptButton, Qt::LeftButton);
        });
        return m_window->Show(d);
    }
    QAbstractButton* ModeButton(int id) { return m_window->m_pTopControls->m_pDisplayModeGroup->button(id); }
    std::unique_ptr<CSRCompareWindow> m_window;
    std::vector<uint16_t> m_original, m_processed;
    int m_unanswered = 0;
    GUI::UnansweredHandler m_previousModalMode;
};

TEST_F(CompareWindow, SizeAndResults)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(m_window->size(), QSize(int(screen.width() * 0.85f), int(screen.height() * 0.85f)));

    for (QPushButton* b : m_window->m_pTopControls->findChildren<QPushButton*>())
        EXPECT_FALSE(b->icon().isNull()) << b->toolTip().toStdString();

    const SCompareData d = Data(200, 150, 400, 300);
    EXPECT_EQ(Show(d, nullptr), 0);
    EXPECT_EQ(Show(d, [](CSRCompareWindow* w) {
                  QTest::mouseClick(w->m_pPageControls->m_pDiscardButton, Qt::LeftButton);
              }),
              1);
    EXPECT_EQ(Show(d, [](CSRCompareWindow* w) { w->close(); }), 1);  // the close box
    EXPECT_EQ(m_window->windowTitle(), "Vergleich");
    EXPECT_EQ(m_unanswered, 0);
}

TEST_F(CompareWindow, DisplayModesEmitUpdatesAndSwapCaptions)
{
    const SCompareData d = Data(200, 150, 400, 300);
    Show(d, [this](CSRCompareWindow* w) {
        CSuRe_TopControls* t = w->m_pTopControls;
        const QString original = w->m_pInfoArea->m_pLeftLabel->text();
        const QString processed = w->m_pInfoArea->m_pRightLabel->text();
        EXPECT_NE(original, processed);
        QSignalSpy spy(t, &CSuRe_TopControls::SigUpdate);
        const struct
        {
            int to;
            quint32 flags;
            bool originalLeft;
        } steps[] = {{0, 16, false}, {1, 16, true}, {2, 18, false}, {3, 16, true}, {1, 18, true}};
        for (const auto& s : steps) {
            SCOPED_TRACE(s.to);
            spy.clear();
            QTest::mouseClick(ModeButton(s.to), Qt::LeftButton);
            EXPECT_EQ(t->m_iDisplayMode, s.to);
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy.at(0).at(0).toUInt(), s.flags);
            EXPECT_EQ(w->m_pInfoArea->m_pLeftLabel->text(), s.originalLeft ? original : processed);
            EXPECT_EQ(w->m_pInfoArea->m_pRightLabel->text(), s.originalLeft ? processed : original);
            EXPECT_TRUE(ModeButton(s.to)->isChecked());
        }
    });
}

TEST_F(CompareWindow, SecondShowingStartsWithoutMagnifier)
{
    const SCompareData d = Data(200, 150, 400, 300);
    Show(d, [this](CSRCompareWindow* w) {
        CSuRe_TopControls* t = w->m_pTopControls;
        QTest::mouseClick(ModeButton(3), Qt::LeftButton);
        QTest::mouseClick(t->m_pQualityButton, Qt::LeftButton);
        QTest::mouseClick(t->m_pZoomButton, Qt::LeftButton);
        EXPECT_TRUE(t->m_pZoomStrengthComboBox->isEnabled());
        t->m_pZoomStrengthComboBox->setCurrentIndex(t->FindZoomStrengthIndex(7));
        QTest::mouseClick(t->m_pZoomModeGroup->button(1), Qt::LeftButton);
        EXPECT_TRUE(t->m_bZoom);
    });
    Show(d, [this](CSRCompareWindow* w) {
        CSuRe_TopControls* t = w->m_pTopControls;
        EXPECT_FALSE(t->m_bZoom);
        EXPECT_FALSE(t->m_pZoomButton->isChecked());
        EXPECT_FALSE(t->m_pZoomStrengthComboBox->isEnabled());
        EXPECT_EQ(t->m_iDisplayMode, 3);
        EXPECT_TRUE(ModeButton(3)->isChecked());
        EXPECT_EQ(t->m_iQualityMode, 1);
        EXPECT_EQ(t->m_iZoomStrength, 7);
        EXPECT_EQ(t->m_iZoomMode, 1);
        EXPECT_TRUE(t->m_bRadar);
    });
    m_window->ResetSettings();
    EXPECT_EQ(m_window->m_pTopControls->m_iDisplayMode, 1);
    EXPECT_EQ(m_window->m_pTopControls->m_iZoomStrength, 4);
}

TEST_F(CompareWindow, SmallPictureIsCentredWithoutRadar)
{
    const SCompareData d = Data(100, 60, 200, 120);
    Show(d, [](CSRCompareWindow* w) {
        CSuRe_Image* v = w->m_pImage;
        EXPECT_FALSE(v->m_bRadarAvailable);
        EXPECT_FALSE(w->m_pTopControls->m_pRadarButton->isEnabled());
        const QImage shot = v->grab().toImage();
        // The processed picture (right of the centre) sits in the middle
        // with equal margins left and right.
        const int left = (v->m_rcView.width() - 200) / 2 + 6;
        const int top = (v->m_rcView.height() - 120) / 2 + 6;
        EXPECT_EQ(v->m_rcVisible.size(), QSize(200, 120));
        const QColor inside = shot.pixelColor(left + 150, top + 60);
        const QColor outside = shot.pixelColor(left - 3, top + 60);
        EXPECT_NE(inside, outside);
        const int rightMargin = v->width() - (left + 200);
        EXPECT_LE(std::abs(rightMargin - left), 1);
    });
}

TEST_F(CompareWindow, BigPictureHasRadarAndDragStaysInside)
{
    const SCompareData d = Data(1500, 1000, 3000, 2000);
    Show(d, [](CSRCompareWindow* w) {
        CSuRe_Image* v = w->m_pImage;
        EXPECT_TRUE(v->m_bRadarAvailable);
        EXPECT_TRUE(w->m_pTopControls->m_pRadarButton->isEnabled());
        EXPECT_NEAR(v->m_ptfCenter.x(), 0.5, 0.01);
        // Drag far to the left and up: the view ends at the right and bottom edge.
        const QPoint start = v->rect().center();
        const QPointF before = v->m_ptfCenter;
        Drag(v, start, start - QPoint(100, 50));
        EXPECT_NEAR(v->m_ptfCenter.x() - before.x(), 100.0 / 3000.0, 1e-3);
        EXPECT_NEAR(v->m_ptfCenter.y() - before.y(), 50.0 / 2000.0, 1e-3);
        for (int i = 0; i < 20; ++i) Drag(v, start, start - QPoint(300, 300));
        EXPECT_NEAR(v->m_rcfView.right(), 1.0, 1e-9);
        EXPECT_NEAR(v->m_rcfView.bottom(), 1.0, 1e-9);
        EXPECT_GE(v->m_rcfView.left(), 0.0);
        // A double click goes back to the middle.
        Send(v, QEvent::MouseButtonDblClick, start, Qt::LeftButton);
        EXPECT_NEAR(v->m_ptfCenter.x(), 0.5, 0.01);
        EXPECT_NEAR(v->m_ptfCenter.y(), 0.5, 0.01);
    });
}

TEST_F(CompareWindow, ScreenshotShowsBothImages)
{
    const SCompareData d = Data(700, 450, 1400, 900);
    Show(d, [](CSRCompareWindow* w) {
        QTest::mouseClick(w->m_pTopControls->m_pZoomButton, Qt::LeftButton);
        Send(w->m_pImage, QEvent::MouseMove, w->m_pImage->rect().center() + QPoint(120, -40), Qt::NoButton);
        EXPECT_TRUE(w->m_pImage->m_bMagnifierVisible);
        EXPECT_FALSE(testutil::SaveScreen(w, "compare_window_synthetic").isEmpty());
        QTest::mouseClick(w->m_pTopControls->m_pZoomButton, Qt::LeftButton);
    });
}

}  // namespace

}  // namespace sr_compare_test
