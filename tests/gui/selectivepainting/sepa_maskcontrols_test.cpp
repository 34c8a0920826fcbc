// The painter window's control column over a real photo of the main window:
// type and sub-type lists, their order, names and context menu, commands on
// the selected mask, the removal question and the parameter pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <vector>

#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/modalseam.h"
#include "gui/selectivepainting/sepacontainer.h"
#include "gui/selectivepainting/sepamaskcontrols.h"
#include "gui/selectivepainting/sepawindow.h"
#include "tests/common/modal_test_util.h"
#include "tests/gui/selectivepainting/sepa_painterwindow_util.h"

namespace sepa_maskcontrols_test {

namespace {

GUI::ModalAnswer Click(const QString& text)
{
    return [text](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, text);
        ASSERT_NE(b, nullptr) << "no button " << text.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

GUI::ModalAnswer Type(const QString& text)
{
    return [text](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        QLineEdit* edit = r.m_pDialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->selectAll();
        edit->del();
        QTest::keyClicks(edit, text);
        QTest::mouseClick(testutil::FindButton(r.m_pDialog, QStringLiteral("OK")), Qt::LeftButton);
    };
}

QStringList Entries(const CSePa_MaskControls* c)
{
    QStringList out;
    for (int i = 0; i < c->GetSubTypeSelector()->count(); ++i) out << c->GetSubTypeSelector()->itemText(i);
    return out;
}

// Drags the slider's handle by dx pixels and lets go.
void DragHandle(GUI::CSlider* s, int dx)
{
    QSlider* slider = s->GetSlider();
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    const QPoint at =
        slider->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    QTest::mouseMove(slider, at + QPoint(dx / 2, 0));
    QTest::mouseMove(slider, at + QPoint(dx, 0));
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at + QPoint(dx, 0));
}

class SePaMaskControls : public sepatest::PainterWindowTest
{
protected:
    CSePa_MaskControls* C() { return m_pPainter->GetMaskControls(); }
    CSePa_MaskContainer* Box() { return m_pPainter->GetMaskContainer(); }
};

TEST_F(SePaMaskControls, OrderShiftsAndMovesOnlyInsideTheList)
{
    CSePa_MaskControls* c = C();
    const std::vector<int> identity = c->GetOrder(1);
    ASSERT_EQ(identity.size(), 8u);
    struct SRow
    {
        const char* m_pszName;
        int m_iFrom, m_iArg;
        bool m_bShift;
    };
    const SRow unchanged[] = {{"+1 on the last", 7, +1, true},  {"-1 on the first", 0, -1, true},
                              {"direction 0", 3, 0, true},       {"position outside", 8, -1, true},
                              {"from = to", 4, 4, false},        {"to outside", 2, 8, false},
                              {"from outside", -1, 2, false}};
    for (const SRow& r : unchanged) {
        SCOPED_TRACE(r.m_pszName);
        if (r.m_bShift)
            c->ShiftSubTypeItem(1, r.m_iFrom, r.m_iArg);
        else
            c->SetSubTypeItemPos(1, r.m_iFrom, r.m_iArg);
        EXPECT_EQ(c->GetOrder(1), identity);
    }
    c->ShiftSubTypeItem(1, 2, +1);
    EXPECT_EQ(c->GetOrder(1), (std::vector<int>{0, 1, 3, 2, 4, 5, 6, 7}));
    c->ShiftSubTypeItem(1, 3, -1);
    EXPECT_EQ(c->GetOrder(1), identity);
    c->SetSubTypeItemPos(1, 0, 7);
    EXPECT_EQ(c->GetOrder(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(c->GetOrderedSlot(1, 0), 1);
    EXPECT_EQ(c->GetOrderedSlot(1, 8), -1);
    EXPECT_EQ(c->GetOrderedSlot(6, 0), -1);
    // The list shows the new order.
    c->OnTypeSelected(1, true);
    EXPECT_EQ(Entries(c).first(), c->GetSubTypeName(1, 1));
    EXPECT_EQ(Entries(c).last(), c->GetSubTypeName(1, 0));
    EXPECT_EQ(c->GetSubTypeName(7, 0), QStringLiteral("___UNKNOWN___"));
}

TEST_F(SePaMaskControls, RenameKeepsTheNameOnAnEmptyAnswer)
{
    CSePa_MaskControls* c = C();
    const QString old = c->GetSubTypeName(2, 3);
    GUI::PushModalAnswer(Type(QString()));
    c->RenameSubItem(2, 3);
    EXPECT_EQ(c->GetSubTypeName(2, 3), old);
    GUI::PushModalAnswer(Type(QStringLiteral("Holz")));
    c->RenameSubItem(2, 3);
    EXPECT_EQ(c->GetSubTypeName(2, 3), QStringLiteral("Holz"));
    // The name follows its slot, not its position.
    c->SetSubTypeItemPos(2, 3, 0);
    GUI::PushModalAnswer(Click(QStringLiteral("Abbrechen")));
    c->RenameSubItem(2, 0);
    EXPECT_EQ(c->GetSubTypeName(2, 3), QStringLiteral("Holz"));
}

TEST_F(SePaMaskControls, ContextMenuOnlyForCompositeAndTextureEntries)
{
    CSePa_MaskControls* c = C();
    struct SSeen
    {
        bool m_bOpened = false;
        QList<bool> m_Enabled;
    };
    // Opens the menu of entry 0 of a type; chooses action `choose` (or closes it).
    auto probe = [c](int type, int entry, int choose) {
        auto seen = std::make_shared<SSeen>();
        c->OnTypeSelected(type, true);
        QTimer::singleShot(0, [c, seen, choose] {
            QMenu* m = c->GetContextMenu();
            if (!m) return;
            seen->m_bOpened = true;
            for (QAction* a : m->actions()) seen->m_Enabled << a->isEnabled();
            if (choose >= 0)
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(m->actions().at(choose)).center());
            else
                m->close();
        });
        c->OnSubTypeContextMenu(entry, QPoint(300, 400));
        QCoreApplication::processEvents();
        return *seen;
    };
    for (int type : {0, 3, 4}) EXPECT_FALSE(probe(type, 0, -1).m_bOpened) << type;
    for (int type : {1, 2}) {
        const SSeen s = probe(type, 0, -1);
        ASSERT_TRUE(s.m_bOpened) << type;
        EXPECT_EQ(s.m_Enabled, (QList<bool>{false, false, true, true, true})) << type;
    }
    const SSeen last = probe(2, 15, -1);
    EXPECT_EQ(last.m_Enabled, (QList<bool>{true, true, false, false, true}));
    // "Position Ende" on the first entry: entry 1 becomes the first.
    const QString second = Entries(c).at(1);
    QSignalSpy update(c, &CSePa_MaskControls::SigUpdate);
    probe(2, 0, 3);
    EXPECT_EQ(Entries(c).first(), second);
    EXPECT_EQ(c->GetOrder(2).back(), 0);
    ASSERT_FALSE(update.isEmpty());
    EXPECT_EQ(update.last().at(0).toUInt(), 16u);
}

TEST_F(SePaMaskControls, ATypeWithoutMasksSelectsNothing)
{
    CSePa_MaskControls* c = C();
    c->OnTypeSelected(0, true);
    ASSERT_TRUE(Box()->IsSelectedValid());
    QSignalSpy selected(c, &CSePa_MaskControls::SigSelected);
    c->OnTypeSelected(3, false);
    EXPECT_EQ(c->GetSubTypeSelector()->count(), 0);
    EXPECT_FALSE(Box()->IsSelectedValid());
    ASSERT_EQ(selected.size(), 1);
    EXPECT_FALSE(selected.at(0).at(0).value<CSePa_MaskDescription>().IsValid());
    // Not forced, the same type again does nothing.
    c->OnTypeSelected(3, false);
    EXPECT_EQ(selected.size(), 1);
    // The intensity slider is not shown for type 3.
    EXPECT_TRUE(c->GetIntensitySlider()->isHidden());
    c->OnTypeSelected(1, false);
    EXPECT_EQ(c->GetSubTypeSelector()->count(), 8);
    EXPECT_TRUE(Box()->IsSelectedValid());
    EXPECT_FALSE(c->GetIntensitySlider()->isHidden());
}

TEST_F(SePaMaskControls, PasteOfAnUnknownModeSnapshotsButPastesNothing)
{
    CSePa_MaskControls* c = C();
    c->OnTypeSelected(0, true);
    ASSERT_TRUE(Box()->FillSelectedMask(30000));
    Box()->CopyToClipboard();
    CSePa_Mask& m = Box()->GetSelectedMask();
    const std::vector<quint16> before(m.GetData(), m.GetData() + m.Count());
    const int undo = Box()->UndoCount();
    QSignalSpy update(c, &CSePa_MaskControls::SigUpdate);
    c->OnPaste(4);
    ASSERT_EQ(update.size(), 1);
    EXPECT_EQ(update.at(0).at(0).toUInt(), 0u);
    EXPECT_EQ(Box()->UndoCount(), undo + 1);
    EXPECT_EQ(std::vector<quint16>(m.GetData(), m.GetData() + m.Count()), before);
    // A known mode pastes and recalculates.
    c->OnPaste(0);
    EXPECT_EQ(update.last().at(0).toUInt(), 1u);
}

TEST_F(SePaMaskControls, RemovingAMainMaskResetsItsRecordOnYesOnly)
{
    CSePa_MaskControls* c = C();
    c->OnTypeSelected(2, true);
    ASSERT_TRUE(Box()->IsSelectedValid());
    ASSERT_TRUE(Box()->GetSelectedMask().m_pState->m_bMain);
    CSePa_MaskParam& p = Box()->GetParam(Box()->GetSelected());
    ASSERT_TRUE(Box()->FillSelectedMask(40000));
    Box()->ClearUndoRedo(true);
    p.m_iTextureSlot = 805;
    p.m_Values[CSePa_MaskParam::eSCALE] = 0.7f;
    p.m_strImageFile = QStringLiteral("x.jpg");

    GUI::PushModalAnswer(Click(QStringLiteral("Nein")));
    QTest::mouseClick(c->GetCommandButton(CSePa_MaskControls::eREMOVE), Qt::LeftButton);
    EXPECT_EQ(p.m_iTextureSlot, 805);
    EXPECT_TRUE(Box()->GetSelectedMask().m_pState->m_bHasContent);

    QString title;
    GUI::PushModalAnswer([&title](GUI::SModalRequest& r) {
        title = r.m_pDialog->windowTitle();
        QTest::mouseClick(testutil::FindButton(r.m_pDialog, QStringLiteral("Ja")), Qt::LeftButton);
    });
    QTest::mouseClick(c->GetCommandButton(CSePa_MaskControls::eREMOVE), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Maske Löschen"));
    CSePa_MaskParam fresh;
    fresh.FullReset();
    EXPECT_FALSE(p.DiffersFrom(fresh));
    EXPECT_EQ(p.m_iTextureSlot, -1);
    EXPECT_TRUE(p.m_strImageFile.isEmpty());
    CSePa_Mask& m = Box()->GetSelectedMask();
    EXPECT_FALSE(m.m_pState->m_bHasContent);
    EXPECT_FALSE(m.m_pState->m_bActive);
    EXPECT_EQ(*std::max_element(m.GetData(), m.GetData() + m.Count()), 0);
    EXPECT_EQ(Box()->UndoCount(), 0);
    EXPECT_EQ(Box()->RedoCount(), 0);
}

TEST_F(SePaMaskControls, TextureSliderReleaseStoresAndRecalculatesOnce)
{
    CSePa_MaskControls* c = C();
    c->OnTypeSelected(2, true);
    QTest::mouseClick(c->GetCommandButton(CSePa_MaskControls::eACTIVATE), Qt::LeftButton);
    c->TXT_OnSelect(803);
    CSePa_MaskParam& p = Box()->GetParam(Box()->GetSelected());
    ASSERT_EQ(p.m_iTextureSlot, 803);
    ASSERT_EQ(c->GetPageStack()->currentIndex(), 3);
    GUI::CSlider* scale = c->GetTxtSlider(0);
    ASSERT_TRUE(scale->GetSlider()->isEnabled());
    EXPECT_FALSE(c->GetDefaultsButton(1)->isEnabled());

    QSignalSpy update(c, &CSePa_MaskControls::SigUpdate);
    const float before = p.m_Values[CSePa_MaskParam::eSCALE];
    c->ensureWidgetVisible(scale);
    DragHandle(scale, 60);
    ASSERT_EQ(update.size(), 1);
    EXPECT_EQ(update.at(0).at(0).toUInt(), 1u);
    EXPECT_NE(p.m_Values[CSePa_MaskParam::eSCALE], before);
    EXPECT_FLOAT_EQ(p.m_Values[CSePa_MaskParam::eSCALE], scale->GetRelativeValue());
    // The defaults button follows whether the record differs.
    EXPECT_TRUE(c->GetDefaultsButton(1)->isEnabled());
    GUI::PushModalAnswer(Click(QStringLiteral("Ja")));
    QTest::mouseClick(c->GetDefaultsButton(1), Qt::LeftButton);
    EXPECT_FLOAT_EQ(p.m_Values[CSePa_MaskParam::eSCALE], 0.0f);
    EXPECT_EQ(p.m_iTextureSlot, 803);
    EXPECT_FALSE(c->GetDefaultsButton(1)->isEnabled());
    EXPECT_FLOAT_EQ(scale->GetRelativeValue(), 0.0f);
}

}  // namespace

}  // namespace sepa_maskcontrols_test
