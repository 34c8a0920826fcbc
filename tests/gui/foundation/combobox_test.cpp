// The combo box: list closing, right clicks in the open list, guarded index
// setter, arrow keys, current-entry colour and unselectable entries.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include "gui/foundation/gui_baselabel.h"
#include "gui/foundation/gui_combobox.h"
#include "tests/gui/foundation/widgets_test_util.h"

namespace combobox_test {

using widgettest::EngineFixture;

namespace {

class ComboBox : public EngineFixture
{
};

// Parent that records the keys reaching it.
class KeyRecorder : public QWidget
{
public:
    QList<int> m_keys;

protected:
    void keyPressEvent(QKeyEvent* e) override { m_keys.append(e->key()); }
};

void Fill(GUI::CComboBox& box)
{
    box.addItems({"Lanczos", "Bikubisch", "Bilinear", "Nächster Nachbar"});
}

}  // namespace

TEST_F(ComboBox, ListClosedOncePerClosing)
{
    GUI::CComboBox box(nullptr, false);
    Fill(box);
    ASSERT_TRUE(widgettest::ShowActive(&box));
    QSignalSpy closed(&box, &GUI::CComboBox::SigListClosed);

    box.hidePopup();  // no list open
    EXPECT_EQ(closed.count(), 0);

    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    ASSERT_TRUE(box.view()->isVisible());
    QTest::keyClick(box.view(), Qt::Key_Escape);
    EXPECT_FALSE(box.view()->isVisible());
    EXPECT_EQ(closed.count(), 1);

    // Choosing an entry in the list closes it once more.
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    ASSERT_TRUE(box.view()->isVisible());
    QTest::keyClick(box.view(), Qt::Key_Down);
    QTest::keyClick(box.view(), Qt::Key_Return);
    EXPECT_FALSE(box.view()->isVisible());
    EXPECT_EQ(box.currentIndex(), 1);
    EXPECT_EQ(closed.count(), 2);
}

TEST_F(ComboBox, RightClickInTheOpenListKeepsItOpen)
{
    GUI::CComboBox box(nullptr, false);
    Fill(box);
    ASSERT_TRUE(widgettest::ShowActive(&box));
    QSignalSpy closed(&box, &GUI::CComboBox::SigListClosed);
    QSignalSpy menu(&box, &GUI::CComboBox::SigContextMenu);
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    ASSERT_TRUE(box.view()->isVisible());

    const QRect entry = box.view()->visualRect(box.model()->index(3, 0));
    QTest::mouseClick(box.view()->viewport(), Qt::RightButton, {}, entry.center());
    EXPECT_TRUE(box.view()->isVisible());
    EXPECT_EQ(box.currentIndex(), 0);
    EXPECT_EQ(closed.count(), 0);

    // The context-menu request names the entry under the mouse.
    QContextMenuEvent request(QContextMenuEvent::Mouse, entry.center(),
                              box.view()->viewport()->mapToGlobal(entry.center()));
    QApplication::sendEvent(box.view()->viewport(), &request);
    ASSERT_EQ(menu.count(), 1);
    EXPECT_EQ(menu.at(0).at(0).toInt(), 3);
    EXPECT_EQ(menu.at(0).at(1).toPoint(), box.view()->viewport()->mapToGlobal(entry.center()));

    // Below the last entry there is nothing to ask about.
    box.OnContextMenu(entry.center() + QPoint(0, 10 * entry.height()));
    EXPECT_EQ(menu.count(), 1);
    box.hidePopup();
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(ComboBox, SetCurrentIndexGuardsTheIndexAndRestoresForeignBlocking)
{
    GUI::CComboBox box(nullptr, false);
    Fill(box);
    QSignalSpy changed(&box, &QComboBox::currentIndexChanged);
    for (int bad : {-1, 4, 100}) {
        box.SetCurrentIndex(bad, false);
        EXPECT_EQ(box.currentIndex(), 0) << bad;
    }
    EXPECT_EQ(changed.count(), 0);

    box.SetCurrentIndex(2, true);
    EXPECT_EQ(box.currentIndex(), 2);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());

    box.SetCurrentIndex(1, false);
    EXPECT_EQ(changed.count(), 1);

    // A blocking set by someone else is in force again afterwards; the call
    // itself reports as it was asked to.
    box.blockSignals(true);
    box.SetCurrentIndex(3, false);
    EXPECT_TRUE(box.signalsBlocked());
    EXPECT_EQ(box.currentIndex(), 3);
    EXPECT_EQ(changed.count(), 2);
    box.SetCurrentIndex(0, true);
    EXPECT_TRUE(box.signalsBlocked());
    EXPECT_EQ(changed.count(), 2);
    box.blockSignals(false);
}

TEST_F(ComboBox, ArrowKeysCanBeSwitchedOff)
{
    KeyRecorder parent;
    auto* pBox = new GUI::CComboBox(&parent, false);
    Fill(*pBox);
    pBox->SetArrowKeysEnabled(false);
    ASSERT_TRUE(widgettest::ShowActive(&parent));
    pBox->setFocus();
    pBox->SetCurrentIndex(1, true);

    QTest::keyClick(pBox, Qt::Key_Down);
    QTest::keyClick(pBox, Qt::Key_Up);
    EXPECT_EQ(pBox->currentIndex(), 1);
    EXPECT_TRUE(parent.m_keys.isEmpty());
    QTest::keyClick(pBox, Qt::Key_End);
    EXPECT_EQ(pBox->currentIndex(), 3);

    pBox->SetArrowKeysEnabled(true);
    QTest::keyClick(pBox, Qt::Key_Up);
    EXPECT_EQ(pBox->currentIndex(), 2);
}

TEST_F(ComboBox, CurrentEntryInTheSelectionColour)
{
    QColor select;
    ASSERT_TRUE(GUI::StyleTokenColor("STYLE_SELECTCOLOR", select));
    GUI::CComboBox box(nullptr, true);
    Fill(box);
    ASSERT_TRUE(widgettest::ShowActive(&box));
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Down);
    ASSERT_EQ(box.currentIndex(), 1);
    for (int i = 0; i < box.count(); ++i) {
        const QVariant v = box.itemData(i, Qt::ForegroundRole);
        if (i == 1)
            EXPECT_EQ(v.value<QColor>(), select);
        else
            EXPECT_FALSE(v.isValid()) << i;
    }
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_FALSE(box.itemData(1, Qt::ForegroundRole).isValid());
    EXPECT_EQ(box.itemData(2, Qt::ForegroundRole).value<QColor>(), select);

    // Without the connection the colours stay untouched.
    GUI::CComboBox quiet(nullptr, false);
    Fill(quiet);
    quiet.SetCurrentIndex(2, false);
    EXPECT_FALSE(quiet.itemData(2, Qt::ForegroundRole).isValid());
}

TEST_F(ComboBox, UnselectableEntriesAreItalic)
{
    GUI::CComboBox box(nullptr, false);
    Fill(box);
    box.SetItemSelectable(2, false);
    box.SetItemSelectable(9, false);  // no such entry
    for (int i = 0; i < box.count(); ++i) {
        const QVariant font = box.itemData(i, Qt::FontRole);
        if (i == 2) {
            ASSERT_TRUE(font.isValid());
            EXPECT_TRUE(font.value<QFont>().italic());
        } else {
            EXPECT_FALSE(font.isValid()) << i;
        }
    }
    auto* pModel = qobject_cast<QStandardItemModel*>(box.model());
    ASSERT_NE(pModel, nullptr);
    EXPECT_FALSE(pModel->item(2)->isSelectable());
    box.SetItemSelectable(2, true);
    EXPECT_FALSE(box.itemData(2, Qt::FontRole).isValid());
}

TEST_F(ComboBox, MinimumWidthFromTheHint)
{
    GUI::CComboBox box(nullptr, false);
    Fill(box);
    box.SetMinimumWidthFromHint(true);
    box.show();
    EXPECT_EQ(box.minimumWidth(), box.minimumSizeHint().width() + 10);
    EXPECT_EQ(box.height(), box.minimumHeight());
}

}  // namespace combobox_test
