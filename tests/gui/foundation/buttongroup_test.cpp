// Button group and colour element, driven by clicks and typed values.
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "gui/foundation/gui_buttongroup.h"
#include "gui/foundation/gui_slider.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/foundation/widgets_test_util.h"

namespace buttongroup_test {

namespace {

using widgettest::EngineFixture;

struct Group
{
    QWidget w;
    QPushButton* b[3];
    GUI::CButtonGroup group;
    explicit Group(bool bMayBeEmpty) : group(bMayBeEmpty)
    {
        auto* l = new QHBoxLayout(&w);
        const char* names[3] = {"Pinsel", "Radierer", "Verlauf"};
        for (int i = 0; i < 3; ++i) {
            b[i] = new QPushButton(names[i]);
            b[i]->setCheckable(true);
            l->addWidget(b[i]);
            group.AddButton(b[i], 10 + i);
        }
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
    }
    QList<bool> Checked() const { return {b[0]->isChecked(), b[1]->isChecked(), b[2]->isChecked()}; }
};

class ButtonGroup : public EngineFixture
{
};

TEST_F(ButtonGroup, ClicksKeepOneButtonChecked)
{
    Group g(false);
    QSignalSpy spy(&g.group, &GUI::CButtonGroup::SigButtonPressed);
    QTest::mouseClick(g.b[1], Qt::LeftButton);
    QTest::mouseClick(g.b[2], Qt::LeftButton);
    EXPECT_EQ(g.Checked(), (QList<bool>{false, false, true}));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].toInt(), 11);
    EXPECT_EQ(spy[1][0].toInt(), 12);

    // Clicking the checked button of a group that may not be empty.
    spy.clear();
    QTest::mouseClick(g.b[2], Qt::LeftButton);
    EXPECT_EQ(g.Checked(), (QList<bool>{false, false, true}));
    EXPECT_EQ(spy.count(), 0);
    testutil::SaveScreen(&g.w, "buttongroup");
}

TEST_F(ButtonGroup, GroupThatMayBeEmptyReportsMinusOne)
{
    Group g(true);
    QSignalSpy spy(&g.group, &GUI::CButtonGroup::SigButtonPressed);
    QTest::mouseClick(g.b[0], Qt::LeftButton);
    QTest::mouseClick(g.b[0], Qt::LeftButton);
    EXPECT_EQ(g.Checked(), (QList<bool>{false, false, false}));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[1][0].toInt(), -1);
}

TEST_F(ButtonGroup, SetCheckedIdAndDisabling)
{
    Group g(false);
    QSignalSpy spy(&g.group, &GUI::CButtonGroup::SigButtonPressed);
    g.group.SetCheckedId(11, true);
    EXPECT_EQ(g.Checked(), (QList<bool>{false, true, false}));
    EXPECT_EQ(spy.count(), 0);
    // An id no button has unchecks them all and, unless silent, is reported.
    g.group.SetCheckedId(99, false);
    EXPECT_EQ(g.Checked(), (QList<bool>{false, false, false}));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 99);
    EXPECT_EQ(g.group.GetIndexOfId(12), 2);
    EXPECT_EQ(g.group.GetIndexOfId(-1), -1);

    g.group.SetEnabled(false);
    spy.clear();
    QTest::mouseClick(g.b[0], Qt::LeftButton);
    EXPECT_FALSE(g.b[0]->isChecked());
    EXPECT_EQ(spy.count(), 0);
}

// ---- colour element -------------------------------------------------------------

QColor FieldColor(GUI::CColorElement& e)
{
    return e.m_pColorField->pixmap().toImage().pixelColor(0, 0);
}

// Types a value into a component field as a user would.
void Type(GUI::CSpinBoxExt* f, int v)
{
    f->setFocus();
    f->selectAll();
    QTest::keyClicks(f, QString::number(v));
    QTest::keyClick(f, Qt::Key_Return);
}

class ColorElement : public EngineFixture
{
};

TEST_F(ColorElement, FieldsFollowTheColourInRgbAndHsl)
{
    const QColor c(200, 120, 40);
    struct Case
    {
        int mode;
        int v[3];
    } cases[] = {{0, {200, 120, 40}}, {1, {c.hue(), c.saturation(), c.lightness()}}};
    for (const Case& k : cases) {
        GUI::CColorElement e(k.mode, true, nullptr);
        QSignalSpy spy(&e, &GUI::CColorElement::SigValueChanged);
        e.SetColor(c);
        e.SetColor(c);
        EXPECT_EQ(e.m_pComponent0->GetValue(), k.v[0]) << k.mode;
        EXPECT_EQ(e.m_pComponent1->GetValue(), k.v[1]) << k.mode;
        EXPECT_EQ(e.m_pComponent2->GetValue(), k.v[2]) << k.mode;
        EXPECT_EQ(FieldColor(e), c);
        EXPECT_EQ(spy.count(), 0) << "SetColor never emits";
    }
    // An achromatic colour's hue shows as 0.
    GUI::CColorElement hsl(1, false, nullptr);
    hsl.SetColor(QColor(90, 90, 90));
    EXPECT_EQ(hsl.m_pComponent0->GetValue(), 0);
    EXPECT_EQ(hsl.m_pColorField, nullptr);
}

TEST_F(ColorElement, TypedComponentChangesTheColourAndEmitsOnce)
{
    QWidget w;
    auto* e = new GUI::CColorElement(0, true, &w);
    (new QHBoxLayout(&w))->addWidget(e);
    ASSERT_TRUE(widgettest::ShowActive(&w));
    e->SetColor(QColor(10, 20, 30));
    QSignalSpy spy(e, &GUI::CColorElement::SigValueChanged);
    Type(e->m_pComponent1, 200);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(e->GetColor(), QColor(10, 200, 30));
    EXPECT_EQ(FieldColor(*e), QColor(10, 200, 30));

    // Read-only fields take no typing.
    e->SetReadOnly(true);
    Type(e->m_pComponent0, 99);
    EXPECT_EQ(e->GetColor(), QColor(10, 200, 30));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(ColorElement, DisabledFieldShowsBlackAndModeTwoWithoutSizeShowsNothing)
{
    GUI::CColorElement e(2, QSize(24, 16), nullptr);
    EXPECT_EQ(e.m_pComponent0, nullptr);
    e.SetColor(QColor(250, 200, 0));
    e.SetEnabled(false);
    EXPECT_EQ(FieldColor(e), QColor(Qt::black));
    e.SetEnabled(true);
    EXPECT_EQ(FieldColor(e), QColor(250, 200, 0));

    GUI::CColorElement none(2, QSize(0, 0), nullptr);
    EXPECT_EQ(none.m_pColorField, nullptr);
    EXPECT_EQ(none.m_pComponent0, nullptr);
    EXPECT_TRUE(none.findChildren<QWidget*>().isEmpty());
}

TEST_F(ColorElement, Screens)
{
    for (int mode = 0; mode < 3; ++mode) {
        QWidget w;
        w.setStyleSheet("background-color: #3a3a3a;");
        auto* l = new QHBoxLayout(&w);
        auto* e = new GUI::CColorElement(mode, true, &w);
        l->addWidget(e);
        e->SetColor(QColor(200, 120, 40));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, testutil::kPatienceMs));
        testutil::SaveScreen(&w, QStringLiteral("colorelement_mode%1").arg(mode));
    }
}

}  // namespace

}  // namespace buttongroup_test
