// The operator slider: divisor and field, reporting at the release, double
// press reset, fractions, quantum, step table, key limit and radius maximum.
#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "engine/mp_values.h"
#include "gui/foundation/gui_widgethooks.h"
#include "gui/foundation/hdrslider.h"
#include "tests/gui/foundation/widgets_test_util.h"

namespace hdrslider_test {

using widgettest::EngineFixture;

namespace {

class OperatorSlider : public EngineFixture
{
};

// Lets a test choose the double-press window instead of racing the clock.
class ProbeHDRSlider : public HDRSlider
{
public:
    using HDRSlider::HDRSlider;
    void SetDoublePressWindow(double dMs) { m_dDoubleClickInterval = dMs; }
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
    option.rect = pSlider->rect();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return pSlider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, pSlider);
}

void ClickHandle(QSlider* pSlider)
{
    const QPoint handle = HandleOf(pSlider).center();
    QTest::mousePress(pSlider, Qt::LeftButton, {}, handle);
    QTest::mouseRelease(pSlider, Qt::LeftButton, {}, handle);
}

struct Spies
{
    QSignalSpy value, updated, finished, raw;
    explicit Spies(HDRSlider* p)
        : value(p, &HDRSlider::valueUpdated),
          updated(p, &HDRSlider::controlUpdated),
          finished(p, &HDRSlider::controlFinished),
          raw(p, &QAbstractSlider::valueChanged)
    {
    }
    void Clear()
    {
        value.clear();
        updated.clear();
        finished.clear();
        raw.clear();
    }
};

}  // namespace

TEST_F(OperatorSlider, DragWithDivisorShowsTheFieldAndReportsOnceAtTheRelease)
{
    HDRSlider slider(nullptr, "Schwelle", "fein", "grob", "", 1, 3000, 1, 1, false, " ", false, 100000);
    slider.resize(400, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    EXPECT_EQ(slider.minimum(), 100000);
    EXPECT_EQ(slider.maximum(), 300000000);
    slider.SetValueSilent(150000000);
    EXPECT_EQ(slider.GetSpinBox()->value(), 1500);
    Spies spies(&slider);

    _QSlider* pInner = slider.GetSlider();
    const QPoint start = HandleOf(pInner).center();
    QTest::mousePress(pInner, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 5; ++i) {
        QTest::mouseMove(pInner, start + QPoint(12 * i, 0));
        // The field follows the handle, rounded to displayed units.
        EXPECT_EQ(slider.GetSpinBox()->value(), (pInner->value() + 50000) / 100000);
    }
    EXPECT_EQ(spies.value.count(), 0);
    EXPECT_EQ(spies.finished.count(), 0);
    EXPECT_EQ(slider.GetValue(), 150000000);  // the model waits for the release
    QTest::mouseRelease(pInner, Qt::LeftButton, {}, start + QPoint(60, 0));
    EXPECT_GT(slider.GetValue(), 150000000);
    EXPECT_EQ(slider.GetValue(), pInner->value());
    EXPECT_EQ(spies.value.count(), 1);
    EXPECT_EQ(spies.finished.count(), 1);
    EXPECT_EQ(spies.updated.count(), 0);
    EXPECT_EQ(spies.raw.count(), 0);
}

TEST_F(OperatorSlider, DragWithTrackingReportsWhileMoving)
{
    HDRSlider slider(nullptr, "Menge", "", "", "%", 0, 100, 1, 1, true, " ", true, 1);
    slider.resize(400, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    slider.SetValueSilent(20);
    Spies spies(&slider);
    _QSlider* pInner = slider.GetSlider();
    const QPoint start = HandleOf(pInner).center();
    QTest::mousePress(pInner, Qt::LeftButton, {}, start);
    for (int i = 1; i <= 4; ++i) QTest::mouseMove(pInner, start + QPoint(20 * i, 0));
    EXPECT_GE(spies.value.count(), 3);
    EXPECT_GE(spies.updated.count(), 3);
    EXPECT_EQ(spies.finished.count(), 0);
    EXPECT_EQ(slider.GetValue(), pInner->value());
    const int iMoves = spies.value.count();
    QTest::mouseRelease(pInner, Qt::LeftButton, {}, start + QPoint(80, 0));
    EXPECT_EQ(spies.value.count(), iMoves);
    EXPECT_EQ(spies.finished.count(), 1);
}

TEST_F(OperatorSlider, DoublePressResetsAndTheReleaseReportsIt)
{
    ProbeHDRSlider slider(nullptr, "Radius", "", "", "px", 0, 200, false);
    slider.resize(400, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    slider.SetDefaultValue(40);
    slider.SetValueSilent(150);
    slider.SetDoublePressWindow(1e12);  // every second press counts as double
    Spies spies(&slider);

    ClickHandle(slider.GetSlider());  // first press: nothing to reset
    EXPECT_EQ(slider.GetValue(), 150);
    spies.Clear();
    ClickHandle(slider.GetSlider());
    EXPECT_EQ(slider.GetValue(), 40);
    EXPECT_EQ(slider.GetSpinBox()->value(), 40);
    EXPECT_EQ(spies.value.count(), 1);
    EXPECT_EQ(spies.finished.count(), 1);

    // A third press soon after resets again (and reports again).
    slider.SetValueSilent(90);
    spies.Clear();
    ClickHandle(slider.GetSlider());
    EXPECT_EQ(slider.GetValue(), 40);
    EXPECT_EQ(spies.value.count(), 1);

    // Presses too far apart, or with the reset off, keep the value.
    slider.SetDoublePressWindow(-1.0);
    slider.SetValueSilent(90);
    ClickHandle(slider.GetSlider());
    EXPECT_EQ(slider.GetValue(), 90);
    slider.SetDoublePressWindow(1e12);
    slider.SetDoubleClickReset(false);
    ClickHandle(slider.GetSlider());
    EXPECT_EQ(slider.GetValue(), 90);
}

TEST_F(OperatorSlider, RelativeValuesCoverTheWholeRange)
{
    HDRSlider slider(nullptr, "T", "", "", "", 10, 110, false);
    struct Case
    {
        float t;
        int value;
    };
    const Case cases[] = {{1.0f, 110}, {0.0f, 10}, {1.5f, 110}, {-0.5f, 10}, {0.5f, 60}, {0.999f, 110}};
    for (const Case& c : cases) {
        slider.SetValueRelative(c.t);
        EXPECT_EQ(slider.GetValue(), c.value) << c.t;
        EXPECT_EQ(slider.GetSlider()->value(), c.value) << c.t;
    }
    slider.SetValueRelative(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider.GetValue(), 10);
    slider.SetValueRelativeRounded(0.26f);
    EXPECT_EQ(slider.GetValue(), 36);
    EXPECT_FLOAT_EQ(slider.GetValueRelative(), 0.26f);
    slider.SetDefaultValueRelative(0.25f);
    EXPECT_EQ(slider.GetDefaultValue(), 35);
    EXPECT_FLOAT_EQ(slider.GetDefaultValueRelative(), 0.25f);
    slider.SetDefaultValue(500);
    EXPECT_EQ(slider.GetDefaultValue(), 110);

    // An empty range has no position in it.
    HDRSlider empty(nullptr, "E", "", "", "", 5, 5, false);
    EXPECT_EQ(empty.GetValueRelative(), 0.0f);
    EXPECT_EQ(empty.GetValueRelativeF(), 0.0f);
    EXPECT_EQ(empty.GetDefaultValueRelative(), 0.0f);
}

TEST_F(OperatorSlider, QuantumRoundsToTheNearestMultiple)
{
    HDRSlider slider(nullptr, "Q", "", "", "", -100, 100, 1, 5, false, " ", false, 1);
    struct Case
    {
        int in, out;
    };
    for (const Case& c : {Case{7, 5}, Case{8, 10}, Case{-7, -5}, Case{-8, -10}, Case{-3, -5}, Case{2, 0},
                          Case{98, 100}, Case{100, 100}}) {
        slider.SetValueSilent(c.in);
        EXPECT_EQ(slider.GetValue(), c.out) << c.in;
        EXPECT_EQ(slider.GetSpinBox()->value(), c.out) << c.in;
    }
}

TEST_F(OperatorSlider, InitValueRelativeCountsAsReported)
{
    HDRSlider slider(nullptr, "I", "", "", "", 0, 100, false);
    slider.resize(400, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    Spies spies(&slider);
    slider.InitValueRelative(0.25f);
    EXPECT_EQ(slider.GetValue(), 25);
    ClickHandle(slider.GetSlider());
    EXPECT_EQ(spies.value.count(), 0);
    EXPECT_EQ(spies.finished.count(), 1);

    // SetValueSilent emits nothing at all.
    spies.Clear();
    slider.SetValueSilent(70);
    slider.ResetValue();
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(spies.value.count() + spies.finished.count() + spies.updated.count() + spies.raw.count(), 0);
    // After ResetValue the next release reports the value again.
    ClickHandle(slider.GetSlider());
    EXPECT_EQ(spies.value.count(), 1);
}

TEST_F(OperatorSlider, TypedValueTimesTheDivisor)
{
    HDRSlider slider(nullptr, "Div", "", "", "", 0, 50, 1, 1, false, " ", false, 10);
    slider.resize(400, 60);
    ASSERT_TRUE(widgettest::ShowActive(&slider));
    Spies spies(&slider);
    GUI::CSpinBox* pField = slider.GetSpinBox();
    QTest::mouseClick(pField, Qt::LeftButton, {}, pField->rect().center());
    QTest::keyClick(pField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(pField, "12");
    QTest::keyClick(pField, Qt::Key_Return);
    EXPECT_EQ(slider.GetValue(), 120);
    EXPECT_EQ(slider.GetSlider()->value(), 120);
    EXPECT_EQ(spies.value.count(), 1);
    EXPECT_EQ(spies.finished.count(), 1);
}

TEST_F(OperatorSlider, StepModeFiveChoosesARoundStep)
{
    struct Case
    {
        int max, divisor, step;
    };
    const Case cases[] = {{20, 1, 1},        {30, 1, 1},        {40, 1, 2},        {100, 1, 5},
                          {140, 1, 5},       {160, 1, 10},      {300, 1, 10},      {320, 1, 25},
                          {1000, 1, 50},     {2000, 1, 100},    {5000, 1, 250},    {10000, 1, 500},
                          {20000, 1, 1000},  {40000, 1, 2000},  {80000, 1, 4000},  {200000, 1, 8000},
                          {100, 10, 50},     {3000, 1000, 100000}};
    for (const Case& c : cases) {
        HDRSlider slider(nullptr, "S", "", "", "", 0, c.max, 5, 1, false, " ", false, c.divisor);
        _QSlider* pInner = slider.GetSlider();
        pInner->m_dKeyInterval = 0.0;
        const int start = slider.GetValue();
        QTest::keyClick(pInner, Qt::Key_Right);
        EXPECT_EQ(slider.GetValue() - start, c.step) << "0.." << c.max << " / " << c.divisor;
    }
    // Other modes are the step itself in displayed units.
    HDRSlider three(nullptr, "S", "", "", "", 0, 100, 3, 1, false, " ", false, 10);
    EXPECT_EQ(three.singleStep(), 30);
}

TEST_F(OperatorSlider, HeldKeyStepsAtMostOncePerInterval)
{
    HDRSlider slider(nullptr, "K", "", "", "", 0, 100, 1, 1, false, " ", false, 1);
    _QSlider* pInner = slider.GetSlider();
    slider.SetValueSilent(50);
    Spies spies(&slider);
    pInner->m_dKeyInterval = 1e12;  // a very slow repeat limit
    QTest::keyClick(pInner, Qt::Key_Right);
    QTest::keyClick(pInner, Qt::Key_Right);
    QTest::keyClick(pInner, Qt::Key_Right);
    EXPECT_EQ(slider.GetValue(), 51);
    EXPECT_EQ(spies.value.count(), 1);
    pInner->m_dKeyInterval = 0.0;
    QTest::keyClick(pInner, Qt::Key_Right);
    QTest::keyClick(pInner, Qt::Key_Right);
    EXPECT_EQ(slider.GetValue(), 53);
}

TEST_F(OperatorSlider, RadiusMaximumFollowsTheKernelUnitKeepingTheRelativeValue)
{
    HDRSlider slider(nullptr, "Radius", "", "", "px", 0, 100, false);
    slider.resize(400, 60);
    QStringList titles;
    GUI::Hooks::SetSliderTitleHook([&](const QString& s) { titles.append(s); });
    slider.SetIsRadius(true);
    slider.SetValueSilent(25);
    Spies spies(&slider);

    MP_UI_SetUnitKernelMultiplier(1.0f);
    slider.grab();
    EXPECT_EQ(slider.maximum(), 200);
    EXPECT_EQ(slider.GetSlider()->maximum(), 200);
    EXPECT_EQ(slider.GetSpinBox()->maximum(), 200);
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(slider.GetDefaultValue(), 100);
    EXPECT_FLOAT_EQ(slider.GetValueRelative(), 0.25f);

    MP_UI_SetUnitKernelMultiplier(0.25f);
    slider.grab();
    EXPECT_EQ(slider.maximum(), 50);
    EXPECT_EQ(slider.GetValue(), 12);
    EXPECT_EQ(slider.GetDefaultValue(), 25);
    EXPECT_EQ(spies.value.count() + spies.finished.count() + spies.raw.count(), 0);
    EXPECT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.last(), "Radius");

    MP_UI_SetUnitKernelMultiplier(0.5f);
    GUI::Hooks::SetSliderTitleHook(nullptr);
    slider.grab();  // no hook: nothing happens
    EXPECT_EQ(slider.maximum(), 100);

    // Sliders that are no radius keep their range.
    HDRSlider plain(nullptr, "Menge", "", "", "%", 0, 100, false);
    MP_UI_SetUnitKernelMultiplier(1.0f);
    plain.grab();
    EXPECT_EQ(plain.maximum(), 100);
    MP_UI_SetUnitKernelMultiplier(0.5f);
}

TEST_F(OperatorSlider, ShortConstructorsAndTheirTexts)
{
    HDRSlider bare(nullptr, "links", "rechts");
    bare.resize(300, 40);
    bare.show();
    EXPECT_FALSE(bare.GetSpinBox()->isVisible());
    QStringList visibleTexts;
    for (QLabel* pLabel : bare.findChildren<QLabel*>())
        if (pLabel->isVisible()) visibleTexts.append(pLabel->text());
    visibleTexts.sort();
    EXPECT_EQ(visibleTexts, QStringList({"links", "rechts"}));
    EXPECT_EQ(bare.GetTitle(), "UNDEFINED");
    EXPECT_EQ(bare.minimum(), 0);
    EXPECT_EQ(bare.maximum(), 100);

    HDRSlider percent(nullptr, "Deckkraft", "0", "100", true);
    percent.show();
    EXPECT_TRUE(percent.GetSpinBox()->isVisible());
    EXPECT_EQ(percent.GetUnit(), "%");
    EXPECT_EQ(percent.GetDefaultValue(), 50);
    percent.SetSpinBoxVisible(false);
    EXPECT_FALSE(percent.GetSpinBox()->isVisible());
    percent.SetTitle("Neu");
    EXPECT_EQ(percent.GetTitle(), "Neu");

    // Fonts are applied at the first show.
    HDRSlider sized(nullptr, "F", "a", "b", "u", 0, 10, false);
    sized.SetFontSizes(20, 0, -1, 11);
    sized.show();
    QStringList sheets;
    for (QLabel* pLabel : sized.findChildren<QLabel*>()) sheets.append(pLabel->styleSheet());
    EXPECT_TRUE(sheets.contains("font: 20px;"));
    EXPECT_TRUE(sheets.contains("font: 10px;"));
    EXPECT_TRUE(sheets.contains("font: 9px;"));
    EXPECT_TRUE(sheets.contains("font: 11px;"));
}

TEST_F(OperatorSlider, SilentDisablingHidesTheNumber)
{
    HDRSlider slider(nullptr, "D", "", "", "", 0, 100, false);
    slider.SetEnabledSilent(false);
    EXPECT_FALSE(slider.isEnabled());
    EXPECT_FALSE(slider.GetSlider()->isEnabled());
    EXPECT_TRUE(slider.GetSpinBox()->styleSheet().contains("QSpinBox { color : rgba("));
    slider.SetEnabledSilent(true);
    EXPECT_TRUE(slider.isEnabled());
    EXPECT_FALSE(slider.GetSpinBox()->styleSheet().contains("color"));
}

}  // namespace hdrslider_test
