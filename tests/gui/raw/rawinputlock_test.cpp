// The RAW window's input lock, driven by real events on real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "gui/raw/crawmodule.h"

namespace rawinputlock_test {

namespace {

// Records the event types it receives; OnAbort counts aborts.
class Recorder : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
    QList<QEvent::Type> seen;
    int aborts = 0;
    bool Saw(QEvent::Type t) const { return seen.contains(t); }

public slots:
    void OnAbort() { ++aborts; }

protected:
    bool event(QEvent* e) override
    {
        seen.append(e->type());
        return QWidget::event(e);
    }
};

struct Window
{
    QWidget top;
    QLineEdit* edit;
    Recorder* receiver;
    Recorder* other;
    Window()
    {
        auto* l = new QVBoxLayout(&top);
        edit = new QLineEdit(&top);
        receiver = new Recorder(&top);
        other = new Recorder(&top);
        receiver->setMinimumSize(100, 100);
        other->setMinimumSize(100, 100);
        receiver->setMouseTracking(true);
        other->setMouseTracking(true);
        l->addWidget(edit);
        l->addWidget(receiver);
        l->addWidget(other);
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top, testutil::kPatienceMs));
    }
};

void SendWheel(QWidget* w)
{
    QWheelEvent e(QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

void SendMove(QWidget* w)
{
    QMouseEvent e(QEvent::MouseMove, QPointF(20, 20), w->mapToGlobal(QPointF(20, 20)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(RawInputLock, OnlyMouseButtonsAndMovesReachTheReceiver)
{
    CRawModule module(nullptr);
    Window win;
    ASSERT_TRUE(module.LockInput(win.receiver));
    EXPECT_TRUE(module.m_bInputLocked);
    EXPECT_EQ(module.m_pLockReceiver, win.receiver);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);

    // A second lock fails and changes nothing.
    EXPECT_FALSE(module.LockInput(nullptr));
    EXPECT_EQ(module.m_pLockReceiver, win.receiver);

    win.receiver->seen.clear();
    win.other->seen.clear();
    QTest::keyClicks(win.edit, "abc");
    EXPECT_TRUE(win.edit->text().isEmpty());
    QTest::keyClick(win.receiver, Qt::Key_A);
    SendWheel(win.receiver);
    QTest::mouseDClick(win.receiver, Qt::LeftButton);
    QTest::mouseClick(win.receiver, Qt::LeftButton);
    SendMove(win.receiver);
    SendMove(win.other);
    QTest::mouseClick(win.other, Qt::LeftButton);

    for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease, QEvent::Wheel, QEvent::MouseButtonDblClick})
        EXPECT_FALSE(win.receiver->Saw(t)) << t;
    EXPECT_TRUE(win.receiver->Saw(QEvent::MouseButtonPress));
    EXPECT_TRUE(win.receiver->Saw(QEvent::MouseButtonRelease));
    EXPECT_TRUE(win.receiver->Saw(QEvent::MouseMove));
    for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        EXPECT_FALSE(win.other->Saw(t)) << t;

    // The abort signal reaches the receiver only while it holds the lock.
    emit module.SigAbort();
    EXPECT_EQ(win.receiver->aborts, 1);

    module.UnlockInput();
    EXPECT_FALSE(module.m_bInputLocked);
    EXPECT_EQ(module.m_pLockReceiver, nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    emit module.SigAbort();
    EXPECT_EQ(win.receiver->aborts, 1);

    // Input works again.
    QTest::keyClicks(win.edit, "abc");
    EXPECT_EQ(win.edit->text(), "abc");
    SendMove(win.other);
    EXPECT_TRUE(win.other->Saw(QEvent::MouseMove));
}

TEST(RawInputLock, WithoutReceiverEveryMouseEventIsSwallowed)
{
    CRawModule module(nullptr);
    Window win;
    ASSERT_TRUE(module.LockInput(nullptr));
    win.receiver->seen.clear();
    QTest::mouseClick(win.receiver, Qt::LeftButton);
    SendMove(win.receiver);
    EXPECT_FALSE(win.receiver->Saw(QEvent::MouseButtonPress));
    EXPECT_FALSE(win.receiver->Saw(QEvent::MouseMove));
    module.UnlockInput();
    QTest::mouseClick(win.receiver, Qt::LeftButton);
    EXPECT_TRUE(win.receiver->Saw(QEvent::MouseButtonPress));
}

TEST(RawInputLock, UnlockWithoutLockLeavesOthersAlone)
{
    CRawModule module(nullptr);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    module.UnlockInput();
    module.UnlockInput();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // A window closed while locked gives its cursor back.
    {
        CRawModule locked(nullptr);
        ASSERT_TRUE(locked.LockInput(nullptr));
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace

}  // namespace rawinputlock_test


#include "rawinputlock_test.moc"
#include "tests/common/test_util.h"
