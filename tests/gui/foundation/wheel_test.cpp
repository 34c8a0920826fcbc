// A wheel turned over an unfocused control scrolls the panel around it and
// leaves the value alone; once the user clicked into the control, the wheel
// changes its value.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <functional>

#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "tests/gui/foundation/widgets_test_util.h"

namespace wheel_test {

using widgettest::EngineFixture;

namespace {

class Wheel : public EngineFixture
{
};

struct Control
{
    const char* name;
    // Builds the control; returns the widget the wheel and the click go to.
    std::function<QWidget*(widgettest::ScrollPanel&)> build;
    std::function<int()> value;
    // Gives the control the focus the way a user does.
    std::function<void(QWidget*)> focus;
};

void ClickCentre(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

}  // namespace

TEST_F(Wheel, UnfocusedControlsPassTheWheelToTheScrollArea)
{
    GUI::CComboBox* pCombo = nullptr;
    GUI::CSpinBox* pSpin = nullptr;
    GUI::CSlider* pSlider = nullptr;
    HDRSlider* pOperator = nullptr;
    GUI::CSpinBoxExt* pField = nullptr;

    const Control controls[] = {
        {"combo box",
         [&](widgettest::ScrollPanel& panel) {
             pCombo = new GUI::CComboBox(nullptr, false);
             pCombo->addItems({"a", "b", "c", "d"});
             pCombo->setCurrentIndex(1);
             panel.Add(pCombo);
             return static_cast<QWidget*>(pCombo);
         },
         [&] { return pCombo->currentIndex(); },
         [&](QWidget* w) {
             ClickCentre(w);  // opens the list
             pCombo->hidePopup();
         }},
        {"spin box",
         [&](widgettest::ScrollPanel& panel) {
             pSpin = new GUI::CSpinBox(nullptr);
             pSpin->setRange(0, 100);
             pSpin->setValue(50);
             panel.Add(pSpin);
             return static_cast<QWidget*>(pSpin);
         },
         [&] { return pSpin->value(); }, ClickCentre},
        {"numeric field",
         [&](widgettest::ScrollPanel& panel) {
             pField = new GUI::CSpinBoxExt(nullptr, 0, 100);
             panel.Add(pField);
             return static_cast<QWidget*>(pField);
         },
         [&] { return pField->value(); }, ClickCentre},
        {"slider",
         [&](widgettest::ScrollPanel& panel) {
             pSlider = new GUI::CSlider(nullptr, "Stärke", "", "");
             panel.Add(pSlider);
             return static_cast<QWidget*>(pSlider->GetSlider());
         },
         [&] { return pSlider->GetValue(); }, ClickCentre},
        {"operator slider",
         [&](widgettest::ScrollPanel& panel) {
             pOperator = new HDRSlider(nullptr, "Radius", "", "", "px", 0, 100, false);
             pOperator->SetValueSilent(50);
             panel.Add(pOperator);
             return static_cast<QWidget*>(pOperator->GetSlider());
         },
         [&] { return pOperator->GetValue(); }, ClickCentre},
    };

    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        widgettest::ScrollPanel panel;
        // Something else of the panel has the focus, as after working there.
        auto* pElsewhere = new QLineEdit();
        panel.Add(pElsewhere);
        QWidget* pTarget = c.build(panel);
        panel.layout->addStretch();
        ASSERT_TRUE(widgettest::ShowActive(panel.area.get()));
        pElsewhere->setFocus();
        ASSERT_FALSE(pTarget->hasFocus());
        const int iBefore = c.value();
        EXPECT_EQ(panel.ScrollValue(), 0);

        QWidget* pTaker = widgettest::TurnWheel(pTarget, -120);
        EXPECT_EQ(c.value(), iBefore);
        EXPECT_GT(panel.ScrollValue(), 0);
        EXPECT_NE(pTaker, pTarget);

        panel.area->verticalScrollBar()->setValue(0);
        c.focus(pTarget);
        ASSERT_TRUE(pTarget->hasFocus());
        const int iFocused = c.value();
        pTaker = widgettest::TurnWheel(pTarget, -120);
        EXPECT_NE(c.value(), iFocused);
        EXPECT_EQ(panel.ScrollValue(), 0);
    }
}

TEST_F(Wheel, UnfocusedComboBoxLogsThatItIgnoredTheWheel)
{
    GUI::CComboBox box(nullptr, false);
    box.addItems({"a", "b"});
    testing::internal::CaptureStdout();
    widgettest::TurnWheel(&box, -120);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GUI::CComboBox::wheelEvent -> Ignored.\n");
    EXPECT_EQ(box.currentIndex(), 0);
}

}  // namespace wheel_test
