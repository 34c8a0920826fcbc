#pragma once
// Mouse input as a user gives it. Header-only: only widget test programs
// include it.
//
// Hover moves that always arrive. Without a button held, QTest::mouseMove
// moves the platform cursor, and a cursor that already rests at the target
// (left there by an earlier step or an earlier test of the same process)
// sends no event at all.
//
// Clicks where a user clicks. A check box or radio button answers a click on
// its indicator or its text only, a checkable group box one on its check box:
// a layout stretches them beyond both, so the middle of such a widget may lie
// beside them, and whether it does depends on how wide the font sets the text.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QModelIndex>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QStyleOptionToolButton>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QWidget>

namespace testutil {

// Moves the mouse, no button held, over the widget to pos (QTest's meaning:
// (0, 0) is the widget's centre), by way of a pixel beside it, so the widget
// sees a move to pos wherever the pointer rested before.
inline void HoverTo(QWidget* widget, QPoint pos)
{
    if (pos.isNull()) pos = widget->rect().center();
    QPoint aside = pos + QPoint(pos.x() + 1 < widget->width() ? 1 : -1, 0);
    if (aside.isNull()) aside = QPoint(0, 1);
    QTest::mouseMove(widget, aside);
    QTest::mouseMove(widget, pos);
}

namespace mouse_detail {

// The style options a widget paints with come from its protected
// initStyleOption; a member pointer named through a subclass reaches it.
struct SCheckBox : QCheckBox
{
    using QCheckBox::initStyleOption;
};
struct SRadioButton : QRadioButton
{
    using QRadioButton::initStyleOption;
};
struct SPushButton : QPushButton
{
    using QPushButton::initStyleOption;
};
struct SToolButton : QToolButton
{
    using QToolButton::initStyleOption;
};
struct SGroupBox : QGroupBox
{
    using QGroupBox::initStyleOption;
};
struct SItemView : QAbstractItemView
{
    using QAbstractItemView::initViewItemOption;
};
struct SItemDelegate : QStyledItemDelegate
{
    using QStyledItemDelegate::initStyleOption;
};

}  // namespace mouse_detail

// Where a user clicks the widget, in its own coordinates: a check box's or
// radio button's indicator (its text when the style shows no indicator), the
// label of a push button, the button part of a tool button (beside its menu
// arrow), the check box of a checkable group box; the middle of any other.
inline QPoint ClickPoint(const QWidget* widget)
{
    QStyle* style = widget->style();
    if (auto* box = qobject_cast<const QCheckBox*>(widget)) {
        QStyleOptionButton option;
        (box->*&mouse_detail::SCheckBox::initStyleOption)(&option);
        const QRect indicator = style->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        if (!indicator.isEmpty()) return indicator.center();
        return style->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box).center();
    }
    if (auto* radio = qobject_cast<const QRadioButton*>(widget)) {
        QStyleOptionButton option;
        (radio->*&mouse_detail::SRadioButton::initStyleOption)(&option);
        const QRect indicator = style->subElementRect(QStyle::SE_RadioButtonIndicator, &option, radio);
        if (!indicator.isEmpty()) return indicator.center();
        return style->subElementRect(QStyle::SE_RadioButtonClickRect, &option, radio).center();
    }
    if (auto* push = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        (push->*&mouse_detail::SPushButton::initStyleOption)(&option);
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, push).center();
    }
    if (auto* tool = qobject_cast<const QToolButton*>(widget)) {
        QStyleOptionToolButton option;
        (tool->*&mouse_detail::SToolButton::initStyleOption)(&option);
        return style->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool).center();
    }
    if (auto* group = qobject_cast<const QGroupBox*>(widget); group && group->isCheckable()) {
        QStyleOptionGroupBox option;
        (group->*&mouse_detail::SGroupBox::initStyleOption)(&option);
        return style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group).center();
    }
    return widget->rect().center();
}

// The middle of the bar's tab `index`.
inline QPoint TabPoint(const QTabBar* bar, int index)
{
    return bar->tabRect(index).center();
}

// The check indicator of the view's item at `index`, in the coordinates of
// the view's viewport (where the clicks go), as its delegate lays it out.
inline QPoint CheckIndicatorPoint(const QAbstractItemView* view, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    (view->*&mouse_detail::SItemView::initViewItemOption)(&option);
    option.rect = view->visualRect(index);
    if (auto* delegate = qobject_cast<const QStyledItemDelegate*>(view->itemDelegateForIndex(index)))
        (delegate->*&mouse_detail::SItemDelegate::initStyleOption)(&option, index);
    else {
        option.index = index;
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
    }
    return view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view).center();
}

// A click where a user clicks the widget (ClickPoint).
inline void ClickAsUser(QWidget* widget, Qt::MouseButton button = Qt::LeftButton,
                        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(widget, button, modifiers, ClickPoint(widget));
}

}  // namespace testutil
