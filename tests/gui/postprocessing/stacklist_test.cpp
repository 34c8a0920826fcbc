// The operator stack list: its context menu opened by a real right click,
// its actions, the order check and a real drag-free drop of rows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMimeData>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "gui/postprocessing/qlistwidget.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace stacklist_test {

namespace {

struct Stack
{
    _QListWidget list{nullptr};
    explicit Stack(int rows = 3)
    {
        for (int i = 0; i < rows; ++i) {
            auto* it = new QListWidgetItem(QStringLiteral("Operator %1").arg(i), &list);
            it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
            it->setCheckState(i == 1 ? Qt::Unchecked : Qt::Checked);
        }
        list.resize(240, 200);
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list, testutil::kPatienceMs));
    }
    QStringList Texts() const
    {
        QStringList t;
        for (int i = 0; i < list.count(); ++i) t << list.item(i)->text();
        return t;
    }
    QPoint RowPos(int row) const { return list.visualItemRect(list.item(row)).center(); }

    // Opens the context menu as a right click does; returns the texts of its
    // entries ("-" for a separator) and, if asked, triggers one of them.
    QStringList OpenMenu(QPoint pos, const QString& choose = QString(), const char* screen = nullptr)
    {
        QStringList seen;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                ADD_FAILURE() << "no menu open";
                return;
            }
            for (QAction* a : menu->actions()) seen << (a->isSeparator() ? QStringLiteral("-") : a->text());
            if (screen) testutil::SaveScreen(menu, screen);
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions())
                if (!choose.isEmpty() && a->text() == choose) chosen = a;
            if (chosen) {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                menu->close();
            }
        });
        QContextMenuEvent e(QContextMenuEvent::Mouse, pos, list.viewport()->mapToGlobal(pos));
        QApplication::sendEvent(list.viewport(), &e);
        return seen;
    }
};

TEST(StackList, MenuEntriesFollowTheRowUnderTheMouse)
{
    Stack s;
    EXPECT_EQ(s.OpenMenu(s.RowPos(0), {}, "stacklist_menu"),
              (QStringList{"deaktivieren", "-", "m_pFilterAllActivateAct", "m_pFilterAllToggleAct",
                           "m_pFilterAllSingleAct", "m_pFilterAllDeactivateAct", "-", "zurücksetzen"}));
    EXPECT_EQ(s.OpenMenu(s.RowPos(1)).first(), "aktivieren");
    EXPECT_EQ(s.OpenMenu(QPoint(100, 190)),
              (QStringList{"m_pFilterAllActivateAct", "m_pFilterAllDeactivateAct", "-"}));
    EXPECT_EQ(s.list.m_pContextItem, nullptr);
}

TEST(StackList, MenuChoicesActOnTheClickedRowOrSignal)
{
    Stack s;
    QSignalSpy changed(&s.list, &QListWidget::itemChanged);
    s.OpenMenu(s.RowPos(1), "aktivieren");
    EXPECT_EQ(s.list.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(s.list.item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(changed.count(), 1);
    s.OpenMenu(s.RowPos(0), "deaktivieren");
    EXPECT_EQ(s.list.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(s.list.item(2)->checkState(), Qt::Checked);

    QSignalSpy reset(&s.list, &_QListWidget::itemContextResetClicked);
    s.OpenMenu(s.RowPos(2), "zurücksetzen");
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset[0][0].value<QListWidgetItem*>(), s.list.item(2));

    // Group entries carry no row and come from empty space as well.
    QSignalSpy all(&s.list, &_QListWidget::contextFilterAllActivate);
    QSignalSpy none(&s.list, &_QListWidget::contextFilterAllDeactivate);
    QSignalSpy single(&s.list, &_QListWidget::contextFilterAllSingle);
    s.OpenMenu(QPoint(100, 190), "m_pFilterAllActivateAct");
    s.OpenMenu(QPoint(100, 190), "m_pFilterAllDeactivateAct");
    s.OpenMenu(s.RowPos(0), "m_pFilterAllSingleAct");
    EXPECT_EQ(all.count(), 1);
    EXPECT_EQ(none.count(), 1);
    EXPECT_EQ(single.count(), 1);
}

TEST(StackList, TriggeredActionsWithoutARowDoNothing)
{
    Stack s;
    s.OpenMenu(QPoint(100, 190));  // empty space: no row remembered
    QSignalSpy copy(&s.list, &_QListWidget::itemContextCopyClicked);
    QSignalSpy remove(&s.list, &_QListWidget::itemContextRemoveClicked);
    QSignalSpy reset(&s.list, &_QListWidget::itemContextResetClicked);
    QSignalSpy order(&s.list, &_QListWidget::orderChanged);
    QSignalSpy removeAll(&s.list, &_QListWidget::itemContextRemoveAllClicked);
    for (QAction* a : {s.list.m_pActivateAct, s.list.m_pDeactivateAct, s.list.m_pCopyAct, s.list.m_pResetAct,
                       s.list.m_pTopAct, s.list.m_pBottomAct, s.list.m_pRemoveAct})
        a->trigger();
    EXPECT_EQ(copy.count() + remove.count() + reset.count() + order.count(), 0);
    EXPECT_EQ(s.Texts(), (QStringList{"Operator 0", "Operator 1", "Operator 2"}));
    EXPECT_EQ(s.list.item(1)->checkState(), Qt::Unchecked);
    s.list.m_pRemoveAllAct->trigger();
    EXPECT_EQ(removeAll.count(), 1);
}

TEST(StackList, MovesToTopAndBottomRecordTheOrder)
{
    struct Case
    {
        int row;
        bool top;
        QStringList texts;
        QVector<int> order;
        int signals_;
        int current;
    } cases[] = {
        {2, true, {"Operator 2", "Operator 0", "Operator 1"}, {2, 0, 1}, 1, 0},
        {0, true, {"Operator 0", "Operator 1", "Operator 2"}, {0, 1, 2}, 0, 0},
        {0, false, {"Operator 1", "Operator 2", "Operator 0"}, {1, 2, 0}, 1, 2},
        {2, false, {"Operator 0", "Operator 1", "Operator 2"}, {0, 1, 2}, 0, 2},
    };
    for (const Case& c : cases) {
        Stack s;
        QSignalSpy order(&s.list, &_QListWidget::orderChanged);
        QSignalSpy current(&s.list, &QListWidget::currentRowChanged);
        QListWidgetItem* moved = s.list.item(c.row);
        s.OpenMenu(s.RowPos(c.row));  // remembers the row
        (c.top ? s.list.m_pTopAct : s.list.m_pBottomAct)->trigger();
        EXPECT_EQ(s.Texts(), c.texts) << c.row << c.top;
        EXPECT_EQ(_QListWidget::GetItemOrder(), c.order) << c.row << c.top;
        EXPECT_EQ(order.count(), c.signals_) << c.row << c.top;
        EXPECT_EQ(s.list.currentRow(), c.current);
        EXPECT_EQ(s.list.m_pContextItem, moved);
        EXPECT_EQ(current.count(), 0) << "moving runs with the list's signals blocked";
    }
}

TEST(StackList, DropOfANewRowReportsTheOrderOfTheOldRows)
{
    Stack s;
    s.list.setDragDropMode(QAbstractItemView::DropOnly);
    s.list.setAcceptDrops(true);
    QListWidget other;
    other.addItem("Vignette");
    std::unique_ptr<QMimeData> mime(other.model()->mimeData({other.model()->index(0, 0)}));
    ASSERT_TRUE(mime);
    QSignalSpy order(&s.list, &_QListWidget::orderChanged);

    // Dropped on the upper half of the first row: the new row goes on top.
    const QRect r0 = s.list.visualItemRect(s.list.item(0));
    const QPointF pos(r0.center().x(), r0.top() + 2);
    QDragEnterEvent enter(pos.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.list.viewport(), &enter);
    QDragMoveEvent move(pos.toPoint(), Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.list.viewport(), &move);
    QDropEvent drop(pos, Qt::CopyAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.list.viewport(), &drop);

    EXPECT_EQ(s.Texts(), (QStringList{"Vignette", "Operator 0", "Operator 1", "Operator 2"}));
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(_QListWidget::GetItemOrder(), (QVector<int>{0, 1, 2})) << "the new row has no old row";
}

TEST(StackList, CheckItemOrderOnAnUnchangedList)
{
    Stack s;
    QSignalSpy order(&s.list, &_QListWidget::orderChanged);
    s.list.CheckItemOrder(s.list.GetItems());
    EXPECT_EQ(_QListWidget::GetItemOrder(), (QVector<int>{0, 1, 2}));
    EXPECT_EQ(order.count(), 0);

    Stack empty(0);
    EXPECT_TRUE(empty.list.GetItems().isEmpty());
    empty.list.CheckItemOrder({});
    EXPECT_TRUE(_QListWidget::GetItemOrder().isEmpty());
}

}  // namespace

}  // namespace stacklist_test
