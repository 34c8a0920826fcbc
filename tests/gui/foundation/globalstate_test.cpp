// The application-wide pick mode, driven by real clicks and keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "gui/foundation/globalstate.h"
#include "tests/common/test_util.h"

namespace globalstate_test {

namespace {

// Records what it is offered; the answer per event comes from a function.
class Receiver : public IGlobalStateReceiver
{
public:
    std::function<bool(QObject*, QEvent*)> answer = [](QObject*, QEvent*) { return false; };
    QList<QEvent::Type> seen;
    int starts = 0;
    int ends = 0;

    void StartGlobalState() override { ++starts; }
    void EndGlobalState() override { ++ends; }
    bool GlobalEventFilter(QObject* w, QEvent* e) override
    {
        // Events reach the filter once per receiving object; keep the widget's.
        if (w->isWidgetType()) seen.push_back(e->type());
        return answer(w, e);
    }
};

// Counts mouse moves and wheel turns that reach it.
class Pad : public QWidget
{
public:
    int moves = 0;
    int wheels = 0;
    Pad() { setMouseTracking(true); setFixedSize(80, 40); }

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++moves; }
    void wheelEvent(QWheelEvent* e) override { ++wheels; e->accept(); }
};

struct Window
{
    QWidget w;
    QPushButton* button = new QPushButton("Knopf");
    QLineEdit* edit = new QLineEdit;
    Pad* pad = new Pad;
    Window()
    {
        auto* l = new QVBoxLayout(&w);
        l->addWidget(button);
        l->addWidget(edit);
        l->addWidget(pad);
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, testutil::kPatienceMs));
        edit->setFocus();
    }
};

class GlobalState : public ::testing::Test
{
protected:
    void TearDown() override { CGlobalState::Reset(); }
};

TEST_F(GlobalState, ConsumedPressNeverReachesTheButtonAndTheReleaseIsOfferedAgain)
{
    Window win;
    Receiver r;
    CGlobalState::SetReceiver(&r);
    EXPECT_EQ(r.starts, 1);
    QSignalSpy pressed(win.button, &QPushButton::pressed);
    QSignalSpy clicked(win.button, &QPushButton::clicked);

    QTest::mouseClick(win.button, Qt::LeftButton);
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_TRUE(r.seen.contains(QEvent::MouseButtonPress));
    EXPECT_TRUE(r.seen.contains(QEvent::MouseButtonRelease));
    EXPECT_EQ(r.ends, 0);

    // Keys are swallowed too while the mode lasts.
    QTest::keyClicks(win.edit, "ab");
    EXPECT_TRUE(win.edit->text().isEmpty());
}

TEST_F(GlobalState, TrueEndsTheModeAndThatEventStillArrives)
{
    Window win;
    Receiver r;
    r.answer = [](QObject*, QEvent* e) { return e->type() == QEvent::KeyPress; };
    CGlobalState::SetReceiver(&r);

    QTest::keyClick(win.edit, Qt::Key_X);
    EXPECT_EQ(win.edit->text(), "x");
    EXPECT_EQ(r.ends, 1);

    // The mode is over: nothing more is offered and the button clicks.
    const int offered = r.seen.size();
    QSignalSpy clicked(win.button, &QPushButton::clicked);
    QTest::mouseClick(win.button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(r.seen.size(), offered);
    EXPECT_EQ(r.ends, 1);
}

TEST_F(GlobalState, MovesAndWheelPassUntouched)
{
    Window win;
    Receiver r;
    CGlobalState::SetReceiver(&r);

    QTest::mouseMove(win.pad, QPoint(10, 10));
    QTest::mouseMove(win.pad, QPoint(30, 20));
    QWheelEvent wheel(QPointF(10, 10), QPointF(win.pad->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(win.pad, &wheel);

    EXPECT_GE(win.pad->moves, 1);
    EXPECT_EQ(win.pad->wheels, 1);
    EXPECT_FALSE(r.seen.contains(QEvent::MouseMove));
    EXPECT_FALSE(r.seen.contains(QEvent::Wheel));
    EXPECT_EQ(r.ends, 0);
}

TEST_F(GlobalState, SecondModeReplacesTheFirstWithoutEndingIt)
{
    Window win;
    Receiver first, second;
    second.answer = [](QObject*, QEvent*) { return true; };
    CGlobalState::SetReceiver(&first);
    CGlobalState::SetReceiver(&second);
    EXPECT_EQ(first.ends, 0);
    EXPECT_EQ(second.starts, 1);

    QSignalSpy clicked(win.button, &QPushButton::clicked);
    QTest::mouseClick(win.button, Qt::LeftButton);
    EXPECT_TRUE(first.seen.isEmpty()) << "the replaced filter still sees events";
    EXPECT_EQ(second.ends, 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(first.ends, 0);
}

TEST_F(GlobalState, ResetEndsFilteringAndIsHarmlessTwice)
{
    CGlobalState::Reset();  // none yet
    Window win;
    Receiver r;
    CGlobalState::SetReceiver(&r);
    CGlobalState::Reset();
    CGlobalState::Reset();
    QSignalSpy clicked(win.button, &QPushButton::clicked);
    QTest::mouseClick(win.button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(r.seen.isEmpty());
    EXPECT_EQ(r.ends, 0);
}

}  // namespace

}  // namespace globalstate_test
