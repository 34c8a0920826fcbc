// A click at testutil::ClickPoint switches a control that a layout stretched
// far beyond its indicator and text, where a click in its middle, or at a
// guessed spot near its left edge, switches nothing.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <optional>

#include "tests/common/gui_test_util.h"
#include "tests/common/mouse_test_util.h"

namespace click_point_test {

namespace {

TEST(ClickPoint, StretchedControlsSwitchAtTheirIndicatorAndNowhereElse)
{
    struct SCase
    {
        const char* name;
        Qt::LayoutDirection direction;
        // Puts the control into the window's layout and returns it.
        std::function<QWidget*(QVBoxLayout*)> make;
        std::function<bool(QWidget*)> checked;
        // A spot beside the indicator and text that a test might have guessed.
        std::optional<QPoint> guess;
    };
    const auto checkBox = [](QVBoxLayout* l) {
        auto* b = new QCheckBox(QStringLiteral("A"));
        l->addWidget(b);
        return b;
    };
    const auto boxChecked = [](QWidget* w) { return static_cast<QAbstractButton*>(w)->isChecked(); };
    const SCase cases[] = {
        {"check box", Qt::LeftToRight, checkBox, boxChecked, std::nullopt},
        // The indicator comes last: a click near the left edge misses it.
        {"check box, right to left", Qt::RightToLeft, checkBox, boxChecked, QPoint(5, 10)},
        {"check box, indicator moved by its sheet", Qt::LeftToRight,
         [](QVBoxLayout* l) {
             auto* b = new QCheckBox(QStringLiteral("A"));
             b->setStyleSheet(QStringLiteral("QCheckBox { padding-left: 40px; }"));
             l->addWidget(b);
             return b;
         },
         boxChecked, QPoint(5, 10)},
        {"radio button", Qt::LeftToRight,
         [](QVBoxLayout* l) {
             auto* b = new QRadioButton(QStringLiteral("A"));
             l->addWidget(b);
             return b;
         },
         boxChecked, std::nullopt},
        {"group box", Qt::LeftToRight,
         [](QVBoxLayout* l) {
             auto* g = new QGroupBox(QStringLiteral("A"));
             g->setCheckable(true);
             g->setChecked(false);
             auto* inner = new QVBoxLayout(g);
             inner->addWidget(new QLabel(QStringLiteral("B")));
             l->addWidget(g);
             return g;
         },
         [](QWidget* w) { return static_cast<QGroupBox*>(w)->isChecked(); }, std::nullopt},
    };
    for (const SCase& c : cases) {
        QWidget window;
        window.setLayoutDirection(c.direction);
        auto* layout = new QVBoxLayout(&window);
        QWidget* control = c.make(layout);
        window.resize(600, 120);
        window.show();
        ASSERT_TRUE(testutil::WaitExposed(&window)) << c.name;
        ASSERT_GT(control->width(), 4 * control->sizeHint().width()) << c.name << ": the layout must stretch it";

        QTest::mouseClick(control, Qt::LeftButton);
        EXPECT_FALSE(c.checked(control)) << c.name << ": its middle lies beside indicator and text";
        if (c.guess) {
            QTest::mouseClick(control, Qt::LeftButton, {}, *c.guess);
            EXPECT_FALSE(c.checked(control)) << c.name << ": the guessed spot lies beside indicator and text";
        }
        testutil::ClickAsUser(control);
        EXPECT_TRUE(c.checked(control)) << c.name;
    }
}

// An item's check switches on a click on its indicator, not on a click on
// the row, which only makes it current.
TEST(ClickPoint, ListItemSwitchesAtItsCheckIndicator)
{
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QListWidget list;
        list.setLayoutDirection(direction);
        auto* item = new QListWidgetItem(QStringLiteral("A"), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        list.resize(600, 120);
        list.show();
        ASSERT_TRUE(testutil::WaitExposed(&list));
        const QModelIndex index = list.model()->index(0, 0);

        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(index).center());
        EXPECT_EQ(item->checkState(), Qt::Unchecked) << "the middle of the row lies beside the indicator";
        EXPECT_EQ(list.currentRow(), 0);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, testutil::CheckIndicatorPoint(&list, index));
        EXPECT_EQ(item->checkState(), Qt::Checked) << (direction == Qt::RightToLeft ? "right to left" : "");
    }
}

}  // namespace

}  // namespace click_point_test
