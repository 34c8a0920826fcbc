// What a test leaves of the mouse is gone before the next test of the same
// process starts (testutil::ResetPointer, called before every test by the
// window test mains): a hover after it reaches the widget under it as a
// hover, with no button held.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <functional>
#include <vector>

#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"

namespace pointer_reset_test {

namespace {

// Notes every mouse move that reaches it, with the buttons it reports held.
class CMouseLog : public QWidget
{
public:
    struct SMove
    {
        QPoint pos;
        Qt::MouseButtons buttons;
    };
    std::vector<SMove> moves;

protected:
    void mouseMoveEvent(QMouseEvent* e) override { moves.push_back({e->position().toPoint(), e->buttons()}); }
};

TEST(PointerReset, AHoverAfterTheResetIsAHoverWhateverTheLastTestLeft)
{
    struct SCase
    {
        const char* leftover;
        // Leaves the pointer so, on the given widget of the earlier test.
        std::function<void(QWidget*)> leave;
    } cases[] = {
        // QTest's double click on a widget never lets its button go.
        {"double click", [](QWidget* w) { QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(10, 10)); }},
        {"press without release", [](QWidget* w) { QTest::mousePress(w, Qt::RightButton, {}, QPoint(10, 10)); }},
        {"mouse grab", [](QWidget* w) { w->grabMouse(); }},
        {"cursor over a window", [](QWidget* w) { testutil::HoverTo(w, QPoint(150, 120)); }},
        {"open popup",
         [](QWidget* w) {
             auto* menu = new QMenu(w);
             menu->setAttribute(Qt::WA_DeleteOnClose);
             menu->addAction(QStringLiteral("x"));
             menu->popup(w->mapToGlobal(QPoint(10, 10)));
             ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, testutil::kPatienceMs));
         }},
    };
    // Where the pointer rests at the start of every test.
    const QPoint rest = QCursor::pos();
    for (const SCase& c : cases) {
        // A window of the earlier test that lives on (a fixture's, the main window).
        QWidget earlier;
        earlier.setGeometry(0, 0, 200, 200);
        earlier.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&earlier, testutil::kPatienceMs));
        c.leave(&earlier);
        testutil::ResetPointer();
        EXPECT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton) << c.leftover;
        EXPECT_EQ(QCursor::pos(), rest) << c.leftover;
        // An open popup takes every mouse event of the windows that stay.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.leftover;
        CMouseLog log;
        log.setMouseTracking(true);
        log.setGeometry(300, 0, 200, 200);
        log.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&log, testutil::kPatienceMs));
        testutil::HoverTo(&log, QPoint(50, 60));
        ASSERT_FALSE(log.moves.empty()) << c.leftover << ": no move reached the widget";
        EXPECT_EQ(log.moves.back().pos, QPoint(50, 60)) << c.leftover;
        EXPECT_EQ(log.moves.back().buttons, Qt::NoButton) << c.leftover;
    }
}

}  // namespace

}  // namespace pointer_reset_test
