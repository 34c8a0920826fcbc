// Opacity slider, spin boxes and the composite slider, driven by real mouse
// and key input; signal counts are the behaviour under test.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include "gui/foundation/gui_opacityslider.h"
#include "gui/foundation/gui_slider.h"
#include "tests/gui/foundation/widgets_test_util.h"

namespace sliders_test {

using widgettest::EngineFixture;

namespace {

class Sliders : public EngineFixture
{
};

// Reaches the key timer and the handle geometry of the slider.
class ProbeSlider : public GUI::COpacitySlider
{
public:
    using GUI::COpacitySlider::COpacitySlider;
    using GUI::COpacitySlider::HandleRect;
    using GUI::COpacitySlider::m_pKeyTimer;
};

QRect HandleOf(const QSlider* pSlider)
{
    QStyleOptionSlider option;
    option.initFrom(pSlider);
    option.orientation = pSlider->orientation();
    option.minimum = pSlider->minimum();
    option.maximum = pSlider->maximum();
    option.sliderPosition = pSlider->sliderPosition();
    option.sliderValue = pSlider->value();
    option.upsideDown = pSlider->invertedAppearance();
    option.direction = pSlider->layoutDirection();
    option.rect = pSlider->rect();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return pSlider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, pSlider);
}

// Red pixels of the grabbed widget (the marking colour is pure red).
int RedPixels(QWidget* pWidget)
{
    const QImage image = pWidget->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++n;
        }
    return n;
}

// Drags the handle by dx pixels in steps; returns the signal counts seen
// before the release through the callback.
void DragHandle(QSlider* pSlider, int dx, const std::function<void()>& beforeRelease)
{
    const QPoint start = HandleOf(pSlider).center();
    QTest::mousePress(pSlider, Qt::LeftButton, {}, start);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) QTest::mouseMove(pSlider, start + QPoint(dx * i / steps, 0));
    beforeRelease();
    QTest::mouseRelease(pSlider, Qt::LeftButton, {}, start + QPoint(dx, 0));
}

}  // namespace

// ---------------------------------------------------------- opacity slider

TEST_F(Sliders, OpacitySliderJumpsToAGrooveClickWithOneSignal)
{
    GUI::COpacitySlider slider(0, 100, nullptr);
    slider.resize(300, 24);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    slider.SetValue(10, true);
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, QPoint(225, 12));
    EXPECT_NEAR(slider.value(), 75, 4);
    EXPECT_EQ(changed.count(), 1);
    // A click where the handle now is stays put.
    QTest::mouseClick(&slider, Qt::LeftButton, {}, HandleOf(&slider).center());
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Sliders, OpacitySliderGrooveNoWiderThanTheHandleJumpsToTheMinimum)
{
    GUI::COpacitySlider slider(10, 90, nullptr);
    slider.setFixedSize(6, 40);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    const QRect handle = HandleOf(&slider);
    ASSERT_GE(handle.width(), slider.width());
    // A release above the handle: no room to move, so the minimum.
    const QPoint above(3, 1);
    ASSERT_FALSE(handle.contains(above));
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);
    QTest::mouseClick(&slider, Qt::LeftButton, {}, above);
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Sliders, OpacitySliderDoubleClickResetsOnTheHandleAndMovesOnceOnTheGroove)
{
    GUI::COpacitySlider slider(0, 100, nullptr);
    slider.resize(300, 24);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    slider.SetResetValue(20);
    slider.SetValue(80, true);
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);

    const QPoint handle = HandleOf(&slider).center();
    QTest::mouseDClick(&slider, Qt::LeftButton, {}, handle);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, handle);
    EXPECT_EQ(slider.value(), 20);
    EXPECT_EQ(changed.count(), 1);

    changed.clear();
    QTest::mouseDClick(&slider, Qt::LeftButton, {}, QPoint(270, 12));
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(270, 12));
    EXPECT_NEAR(slider.value(), 90, 4);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(Sliders, OpacitySliderQuantisedStepFromTheMinimum)
{
    GUI::COpacitySlider slider(1, 100, nullptr);
    slider.setSingleStep(5);
    slider.SetQuantise(true);
    slider.SetValue(1, true);
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);
    QTest::keyClick(&slider, Qt::Key_Up);
    EXPECT_EQ(slider.value(), 5);
    QTest::keyClick(&slider, Qt::Key_Up);
    EXPECT_EQ(slider.value(), 10);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.value(), 5);
    EXPECT_EQ(changed.count(), 3);
    slider.SetValue(100, true);
    QTest::keyClick(&slider, Qt::Key_Right);  // at the maximum: nothing
    EXPECT_EQ(changed.count(), 3);

    // Without quantising the step starts from the minimum as it is.
    GUI::COpacitySlider plain(1, 100, nullptr);
    plain.setSingleStep(5);
    plain.SetValue(1, true);
    QTest::keyClick(&plain, Qt::Key_Up);
    EXPECT_EQ(plain.value(), 6);
}

TEST_F(Sliders, OpacitySliderShiftStepsTenTimesWhenEnabled)
{
    GUI::COpacitySlider slider(0, 100, nullptr);
    slider.setSingleStep(2);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    slider.setFocus();
    slider.SetValue(50, true);
    QTest::keyClick(&slider, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(slider.value(), 52);  // not enabled: one step
    slider.SetShiftStep(true);
    QTest::keyClick(&slider, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(slider.value(), 72);
    QTest::keyClick(&slider, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(slider.value(), 52);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.value(), 50);
}

TEST_F(Sliders, OpacitySliderHeldPageKeyActsOncePerInterval)
{
    ProbeSlider slider(0, 100, nullptr);
    slider.setPageStep(10);
    slider.SetValue(50, true);
    QTest::keyClick(&slider, Qt::Key_PageUp);
    EXPECT_EQ(slider.value(), 60);
    QTest::keyClick(&slider, Qt::Key_PageUp);  // the interval has not run out
    EXPECT_EQ(slider.value(), 60);
    slider.m_pKeyTimer->stop();  // the interval ran out
    QTest::keyClick(&slider, Qt::Key_PageUp);
    EXPECT_EQ(slider.value(), 70);
    // The arrow keys are not limited.
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_EQ(slider.value(), 72);
}

TEST_F(Sliders, OpacitySliderHandleCarriesTheMarkingColourWhileOffDefault)
{
    GUI::COpacitySlider slider(0, 100, nullptr);
    slider.resize(200, 24);
    slider.SetDefaultValue(50);
    slider.SetMarkChanged(true);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    EXPECT_EQ(RedPixels(&slider), 0);
    QTest::keyClick(&slider, Qt::Key_Right);
    EXPECT_GT(RedPixels(&slider), 20);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(RedPixels(&slider), 0);
    EXPECT_EQ(slider.styleSheet(), "");
}

TEST_F(Sliders, OpacitySliderSettersReportOnlyNewValues)
{
    GUI::COpacitySlider slider(0, 10, nullptr);
    QSignalSpy changed(&slider, &GUI::COpacitySlider::SigValueChanged);
    EXPECT_FALSE(slider.SetValue(5, false));  // already 5
    EXPECT_TRUE(slider.SetValue(99, false));  // clamped to 10
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(slider.SetValue(3, true));
    EXPECT_EQ(changed.count(), 1);
    // 3 counts as reported: after a blocked detour, coming back says nothing.
    slider.blockSignals(true);
    slider.setValue(7);
    slider.blockSignals(false);
    slider.setValue(3);
    EXPECT_EQ(changed.count(), 1);
    slider.setValue(4);
    EXPECT_EQ(changed.count(), 2);

    slider.SetResetValue(50);
    slider.SetDefaultValue(-5);
    EXPECT_EQ(slider.GetResetValue(), 10);
    EXPECT_EQ(slider.GetDefaultValue(), 0);
}

// --------------------------------------------------------------- CSlider

TEST_F(Sliders, SliderDragWithoutTrackingReportsOnlyAtTheRelease)
{
    GUI::CSlider slider(nullptr, "Stärke", "", "", "%", 0, 100, 0);
    slider.resize(300, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
    DragHandle(slider.GetSlider(), 80, [&] {
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(finished.count(), 0);
        // The field already follows the handle.
        EXPECT_EQ(slider.GetSpinBox()->value(), slider.GetSlider()->value());
    });
    EXPECT_GT(slider.GetValue(), 50);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(slider.GetSpinBox()->value(), slider.GetValue());
}

TEST_F(Sliders, SliderDragWithTrackingReportsEveryValueAndFinishesOnce)
{
    GUI::CSlider slider(nullptr, "Stärke", "", "", "%", 0, 100, 0);
    slider.SetTracking(true);
    slider.resize(300, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
    QList<int> seen;
    QObject::connect(&slider, &GUI::CSlider::SigValueChanged, [&] { seen.append(slider.GetValue()); });
    int iBeforeRelease = 0;
    DragHandle(slider.GetSlider(), 90, [&] {
        iBeforeRelease = changed.count();
        EXPECT_EQ(finished.count(), 0);
    });
    EXPECT_GE(iBeforeRelease, 3);
    EXPECT_EQ(changed.count(), iBeforeRelease);
    EXPECT_EQ(finished.count(), 1);
    for (int i = 1; i < seen.size(); ++i) EXPECT_NE(seen[i], seen[i - 1]);
}

TEST_F(Sliders, SliderTypedValueAndReturnMoveTheSliderAndTheFocus)
{
    GUI::CSlider slider(nullptr, "Radius", "", "", "px", 0, 200, 40);
    slider.resize(300, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
    GUI::CSpinBoxExt* pField = slider.GetSpinBox();
    QTest::mouseClick(pField, Qt::LeftButton, {}, pField->rect().center());
    ASSERT_TRUE(pField->hasFocus());
    QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pField, "137");
    EXPECT_EQ(changed.count(), 0);  // no keyboard tracking
    QTest::keyClick(pField, Qt::Key_Return);
    EXPECT_EQ(slider.GetValue(), 137);
    EXPECT_EQ(slider.GetSlider()->value(), 137);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(slider.GetSlider()->hasFocus());
}

TEST_F(Sliders, SliderSilentValueThenReleaseAtItSaysNothing)
{
    GUI::CSlider slider(nullptr, "Menge", "", "", "%", 0, 100, 0);
    slider.resize(300, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    QSignalSpy changed(&slider, &GUI::CSlider::SigValueChanged);
    QSignalSpy finished(&slider, &GUI::CSlider::SigControlFinished);
    slider.SetValue(30, true);
    EXPECT_EQ(slider.GetSlider()->value(), 30);
    EXPECT_EQ(slider.GetSpinBox()->value(), 30);
    const QPoint handle = HandleOf(slider.GetSlider()).center();
    QTest::mousePress(slider.GetSlider(), Qt::LeftButton, {}, handle);
    QTest::mouseRelease(slider.GetSlider(), Qt::LeftButton, {}, handle);
    EXPECT_EQ(slider.GetValue(), 30);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);

    slider.SetValue(40, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    slider.SetRelativeValue(0.4f, false);  // same value again
    EXPECT_EQ(changed.count(), 1);
    EXPECT_FLOAT_EQ(slider.GetRelativeValue(), 0.4f);
}

TEST_F(Sliders, SliderQuantisesToItsGrid)
{
    GUI::CSlider slider(nullptr, "Raster", "", "", "", 3, 103, 0);
    slider.SetStep(10);
    struct Case
    {
        int in, out;
    };
    for (const Case& c : {Case{17, 13}, Case{18, 23}, Case{3, 3}, Case{200, 103}, Case{-50, 3}, Case{97, 93}}) {
        slider.SetValue(c.in, true);
        EXPECT_EQ(slider.GetValue(), c.out) << c.in;
    }
}

TEST_F(Sliders, SliderWithAFieldStaysOpaque)
{
    GUI::CSlider withField(nullptr, "A", "", "", "%", 0, 100, 0);
    withField.SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(withField.GetSlider()->GetOpacity(), 1.0f);

    GUI::CSlider plain(nullptr, "B", "klein", "groß");
    plain.SetOpacity(0.5f);
    EXPECT_FLOAT_EQ(plain.GetSlider()->GetOpacity(), 0.5f);
    plain.SetOpacity(0.5f);
    plain.SetOpacity(1.0f);
    EXPECT_FLOAT_EQ(plain.GetSlider()->GetOpacity(), 1.0f);
}

TEST_F(Sliders, SliderSingleStepFollowsTheRangeWidth)
{
    struct Case
    {
        int max, step;
    };
    const Case cases[] = {{20, 1},    {30, 2},     {59, 2},      {60, 5},      {149, 5},     {150, 10},
                          {300, 25},  {750, 50},   {1500, 100},  {3000, 250},  {7500, 500},  {15000, 1000},
                          {80000, 1000}};
    for (const Case& c : cases) {
        GUI::CSlider slider(nullptr, "S", "", "", "", 0, c.max, 0);
        const int start = slider.GetValue();
        QTest::keyClick(slider.GetSlider(), Qt::Key_Right);
        EXPECT_EQ(slider.GetValue() - start, c.step) << "range 0.." << c.max;
        slider.SingleStepMinus();
        EXPECT_EQ(slider.GetValue(), start);
    }
}

TEST_F(Sliders, SpinBoxExtResetAndMarking)
{
    GUI::CSpinBoxExt field(nullptr, 0, 100);
    EXPECT_EQ(field.GetValue(), 50);
    QSignalSpy changed(&field, &GUI::CSpinBoxExt::SigValueChanged);
    field.SetResetValue(20);
    field.SetValue(20, true);
    field.ResetValue(false);  // already at the reset value
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(field.IsResetValue());
    field.SetValue(70, false);
    field.ResetValue(false);
    EXPECT_EQ(field.GetValue(), 20);
    EXPECT_EQ(changed.count(), 2);

    field.SetDefaultValue(500);  // clamped
    field.SetDefaultMarkerEnabled(true);
    field.SetDefaultColor(QColor(0, 0, 255));
    field.show();
    EXPECT_TRUE(field.styleSheet().contains("QSpinBox { color: #0000ff; }"));
    field.SetValue(100, true);
    EXPECT_TRUE(field.IsDefault());
    EXPECT_FALSE(field.styleSheet().contains("color"));
}

TEST_F(Sliders, DoubleSpinBoxSetValueUnblocksEvenAForeignBlocking)
{
    GUI::CDoubleSpinBox box(nullptr);
    box.setRange(0.0, 10.0);
    QSignalSpy changed(&box, &QDoubleSpinBox::valueChanged);
    EXPECT_TRUE(box.SetValue(2.5, true));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(box.signalsBlocked());
    box.blockSignals(true);
    box.SetValue(3.5, false);
    EXPECT_FALSE(box.signalsBlocked());
    EXPECT_DOUBLE_EQ(box.value(), 3.5);
    box.SetValue(4.5, false);
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace sliders_test
