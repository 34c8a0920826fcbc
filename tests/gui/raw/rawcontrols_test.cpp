// The RAW controls panel: typed and layout controls, activation by image
// size, controls <-> record, group selection, group rows and the pickers,
// driven by real clicks, keys and drags.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QShortcut>
#include <QStandardItemModel>

#include "engine/mp_values.h"
#include "gui/foundation/modalseam.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/gui/raw/raw_panel_util.h"

namespace rawcontrols_test {

using rawtest::Panel;
using R = SRawModuleData;

namespace {

// Counts lines of the captured standard output that contain the text.
int CountLines(const std::string& out, const std::string& text)
{
    int n = 0;
    for (size_t pos = out.find(text); pos != std::string::npos; pos = out.find(text, pos + 1)) ++n;
    return n;
}

void ClickHeader(CRawModuleGroup* pGroup) { QTest::mouseClick(pGroup->m_pHeader, Qt::LeftButton); }

bool Marked(const QPushButton* p) { return p->styleSheet().contains("border: 2px solid"); }

class RawControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousModalMode = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unexpected question"; });
    }
    void TearDown() override
    {
        EXPECT_EQ(GUI::PendingModalAnswers(), 0);
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previousModalMode));
    }
    GUI::UnansweredHandler m_previousModalMode;
};

}  // namespace

TEST_F(RawControls, TypedControlsAreNumberedInOrderAndRegisterTheirItemsOnce)
{
    Panel p;
    const int n = CRawModuleControlBase::s_iControlCount;
    CRawModuleSlider* pSlider = p.panel->CreateSlider(0, 0);
    CRawModuleSpinBox* pSpin = p.panel->CreateSpinBox(1, 0);
    CRawModuleCheckBox* pCheck = p.panel->CreateCheckBox(83, 8);
    ASSERT_TRUE(pSlider && pSpin && pCheck);
    EXPECT_EQ(pSlider->m_iNumber, n);
    EXPECT_EQ(pSpin->m_iNumber, n + 1);
    EXPECT_EQ(pCheck->m_iNumber, n + 2);
    EXPECT_EQ(p.panel->CreateSlider(1, 0), nullptr);
    EXPECT_EQ(p.panel->CreateCheckBox(0, 0), nullptr);

    // The red box: 0..255, shows its minimum, default mark at 255.
    EXPECT_EQ(pSpin->minimum(), 0);
    EXPECT_EQ(pSpin->maximum(), 255);
    EXPECT_EQ(pSpin->GetValue(), 0);
    EXPECT_FALSE(pSpin->IsDefault());
    pSpin->SetValue(255, true);
    EXPECT_TRUE(pSpin->IsDefault());

    // Temperature: starts at 1000, marks 5700 as default.
    EXPECT_EQ(pSlider->GetValue(), 1000);
    EXPECT_FALSE(pSlider->IsDefault());
    pSlider->SetValue(5700, true);
    EXPECT_TRUE(pSlider->IsDefault());

    // The same item again: a new number, still one availability entry each.
    CRawModuleSlider* pAgain = p.panel->CreateSlider(0, 0);
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(pAgain->m_iNumber, n + 3);
    EXPECT_EQ(g_AvailableItems.count(0), 1);
    EXPECT_EQ(g_AvailableFloatValues.count(int(R::eWHITEBALANCE_TEMPERATURE)), 1);
    EXPECT_EQ(g_AvailableBoolValues.count(int(p.panel->m_checkBoxes.back()->m_desc.eValue)), 1);
}

TEST_F(RawControls, AnInactiveControlRefusesToShowWithOneLogLine)
{
    Panel p;
    CRawModuleSlider* pSlider = p.panel->CreateSlider(0, 0);
    ASSERT_NE(pSlider, nullptr);
    p.host.show();
    testing::internal::CaptureStdout();
    pSlider->setVisible(true);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(pSlider->isVisible());
    EXPECT_EQ(CountLines(out, "CRawModuleControl::setVisible() -> Hide control " + std::to_string(pSlider->m_iNumber) +
                                  " since it's not active."),
              1);
    pSlider->m_bActive = true;
    pSlider->setVisible(true);
    EXPECT_TRUE(pSlider->isVisible());
}

TEST_F(RawControls, SeparatorsAndHeadlinesListTheControlsThatFollowThem)
{
    CRawModule module(nullptr);
    CRawModuleGroupData groups(nullptr);
    groups.ClearDescriptions();
    auto add = [&](int g, int item, int h = -1, bool line = false, const QString& text = {}) {
        groups.AddGroupItem(g, SRawModuleGroupItem{item, h, line, text});
    };
    // Group 0: line separator, temperature, headline, hot pixel slider.
    add(0, 107, 10, true);
    add(0, 0);
    add(0, 108, -1, false, "Kopf");
    add(0, 11);
    // Group 1: blank band.
    add(1, 107, 15, false);
    add(1, 13);
    // Group 2: a separator before an unknown item only.
    add(2, 107, 10, true);
    add(2, 999);
    // Group 3: separator before two controls that need large images.
    add(3, 107, 5, false);
    add(3, 8);
    add(3, 9);
    SRawModulePanelHost h{&module.m_sCurrentData, &module.m_sDefaultData, &groups, module.m_pValueContainer, nullptr};
    QWidget host;
    auto* panel = new CRawModuleControls(&host, h);
    ASSERT_EQ(panel->m_seperators.size(), 4);
    ASSERT_EQ(panel->m_headlines.size(), 1);
    CRawModuleLayoutControlSeperator* s0 = panel->m_seperators[0];
    CRawModuleLayoutControlHeadline* h0 = panel->m_headlines[0];
    const int temp = panel->FindControlById(0)->m_iNumber, hot = panel->FindControlById(11)->m_iNumber;
    EXPECT_EQ(QList<int>(s0->m_controlNumbers.begin(), s0->m_controlNumbers.end()), QList<int>({temp, hot}));
    EXPECT_EQ(QList<int>(h0->m_controlNumbers.begin(), h0->m_controlNumbers.end()), QList<int>({hot}));
    EXPECT_EQ(h0->m_pLabel->text(), QString("Kopf"));

    host.resize(600, 900);
    host.show();
    panel->UpdateControls(true);
    for (CRawModuleGroup* g : panel->m_pGroups) g->SetExpanded(true);
    QApplication::processEvents();
    EXPECT_EQ(s0->height(), 17);
    EXPECT_NE(s0->findChild<GUI::CLine*>(), nullptr);
    EXPECT_EQ(panel->m_seperators[1]->height(), 15);
    EXPECT_EQ(panel->m_seperators[1]->findChild<GUI::CLine*>(), nullptr);
    EXPECT_TRUE(s0->isVisible());
    EXPECT_TRUE(h0->isVisible());
    EXPECT_TRUE(panel->m_seperators[2]->m_controlNumbers.isEmpty());
    EXPECT_FALSE(panel->m_seperators[2]->isVisible());

    // The large-image separator follows its controls' activity.
    struct Case
    {
        int side;
        bool separator, first, second;
    };
    for (const Case& c : {Case{100, false, false, false}, Case{300, true, true, false}, Case{600, true, true, true}}) {
        rawtest::CurrentSeries series(c.side, c.side);
        panel->Reset();
        panel->UpdateControls(true);
        panel->m_pGroups[3]->SetExpanded(true);
        EXPECT_EQ(panel->m_seperators[3]->isVisible(), c.separator) << c.side;
        EXPECT_EQ(panel->FindControlById(8)->Widget()->isVisible(), c.first) << c.side;
        EXPECT_EQ(panel->FindControlById(9)->Widget()->isVisible(), c.second) << c.side;
    }
}

TEST_F(RawControls, HeadlineFontGrowsWithTheScreenWidth)
{
    CRawModule module(nullptr);
    CRawModuleGroupData groups(nullptr);
    SRawModulePanelHost h{&module.m_sCurrentData, &module.m_sDefaultData, nullptr, module.m_pValueContainer, nullptr};
    QWidget host;
    auto* panel = new CRawModuleControls(&host, h);
    for (auto [width, pixels] : {std::pair{2559, 12}, std::pair{2560, 14}, std::pair{3840, 16}}) {
        rawtest::ScreenWidth screen(width);
        SRawModuleHeadlineDesc desc;
        desc.strText = "X";
        CRawModuleLayoutControlHeadline* pHead = panel->AddHeadline(0, desc);
        ASSERT_NE(pHead, nullptr);
        EXPECT_EQ(pHead->m_pLabel->font().pixelSize(), pixels) << width;
        EXPECT_TRUE(pHead->m_pLabel->font().bold());
    }
    EXPECT_EQ(panel->AddHeadline(11, SRawModuleHeadlineDesc()), nullptr);
}

TEST_F(RawControls, ImageSizeDecidesWhichGroupsAndSelectorsAreActive)
{
    {
        rawtest::CurrentSeries series(4000, 3000);
        const int iOldLog = MP_UI_GetLogOutput();
        MP_UI_SetLogOutput(1);
        testing::internal::CaptureStdout();
        Panel p;
        p.Show();
        const std::string out = testing::internal::GetCapturedStdout();
        MP_UI_SetLogOutput(iOldLog);
        EXPECT_NE(out.find("Available items: 85/106"), std::string::npos) << out;
        EXPECT_NE(out.find("Available float-values: 80/101"), std::string::npos);
        for (int g = 0; g < 11; ++g) EXPECT_EQ(g_ActiveGroups.contains(g), g != 5 && g != 9) << g;
        ASSERT_EQ(p.selector->m_buttons.size(), 12);
        for (CRawModuleGroupButton* b : p.selector->m_buttons)
            EXPECT_EQ(b->isVisible(), b->m_iGroup != 5 && b->m_iGroup != 9) << b->m_iGroup;
        EXPECT_TRUE(p.panel->m_pGroups[4]->isVisible());
    }
    rawtest::CurrentSeries small(48, 36);
    Panel p;
    p.Show();
    EXPECT_FALSE(g_ActiveGroups.contains(4));
    EXPECT_FALSE(p.panel->m_pGroups[4]->isVisible());
    for (CRawModuleGroupButton* b : p.selector->m_buttons)
        if (b->m_iGroup == 4) {
            EXPECT_FALSE(b->isVisible());
        }
    EXPECT_TRUE(p.panel->m_pGroups[3]->isVisible());
}

TEST_F(RawControls, ControlChangesReachTheRecordWithOneUpdate)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p;
    p.Show();
    QSignalSpy spy(p.panel, &CRawModuleControls::SigUpdate);
    ClickHeader(p.panel->m_pGroups[3]);
    CRawModuleSlider* pEv = p.Slider(24);
    ASSERT_NE(pEv, nullptr);
    ASSERT_TRUE(pEv->isVisible());
    const float before = p.Value(R::eEXPOSE_EV);
    spy.clear();
    rawtest::DragHandle(pEv->GetSlider(), 40);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toUInt(), 7u);
    EXPECT_NE(p.Value(R::eEXPOSE_EV), before);
    EXPECT_FLOAT_EQ(p.Value(R::eEXPOSE_EV), pEv->GetRelativeValue());
    // Only that value moved.
    R expected = p.module.m_sDefaultData;
    expected.SetFloat(R::eEXPOSE_EV, p.Value(R::eEXPOSE_EV));
    EXPECT_TRUE(R::HasEqualValues(expected, p.module.m_sCurrentData));

    // A difference below the tolerance writes nothing and says nothing.
    spy.clear();
    const float now = p.Value(R::eEXPOSE_EV);
    EXPECT_FALSE(p.panel->SetValue(R::eEXPOSE_EV, now + 1e-7f));
    p.panel->OnControlUpdated();
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(p.Value(R::eEXPOSE_EV), now);

    // A check box toggle writes its bool.
    CRawModuleCheckBox* pCheck = p.panel->m_checkBoxes[0];
    const int iBool = int(pCheck->m_desc.eValue);
    const bool old = p.module.m_sCurrentData.GetBool(iBool);
    for (CRawModuleGroup* g : p.panel->m_pGroups)
        if (g->isVisible() && !g->IsExpanded()) g->SetExpanded(true);
    ASSERT_TRUE(pCheck->isVisible());
    testutil::ClickAsUser(pCheck);
    EXPECT_EQ(p.module.m_sCurrentData.GetBool(iBool), !old);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toUInt(), 7u);

    // A refresh puts the record into the controls without a word.
    spy.clear();
    p.module.m_sCurrentData.SetFloat(R::eEXPOSE_EV, 1.0f);
    p.panel->UpdateControls(true);
    EXPECT_EQ(pEv->GetValue(), 10);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(RawControls, GroupSelectionShowsOneBoxOrAllActiveOnes)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p;
    p.Show();
    QSignalSpy groupSpy(p.selector, &CRawModuleSelector::SigGroupSelected);
    auto button = [&](int g) {
        for (CRawModuleGroupButton* b : p.selector->m_buttons)
            if (b->m_iGroup == g) return b;
        return static_cast<CRawModuleGroupButton*>(nullptr);
    };
    // A value off its default in group 3.
    p.module.m_sCurrentData.SetFloat(R::eEXPOSE_EV, 0.75f);
    p.panel->UpdateControls(true);
    p.selector->UpdateMarks(p.panel);
    EXPECT_TRUE(Marked(button(3)));
    EXPECT_FALSE(Marked(button(-1)));
    EXPECT_FALSE(Marked(button(4)));

    QTest::mouseClick(button(3), Qt::LeftButton);
    ASSERT_EQ(groupSpy.count(), 1);
    EXPECT_EQ(groupSpy[0][0].toInt(), 3);
    for (int g = 0; g < 11; ++g) {
        EXPECT_EQ(p.panel->m_pGroups[g]->isVisible(), g == 3) << g;
        EXPECT_FALSE(p.panel->m_pGroupSpacers[g]->isVisible()) << g;
    }
    EXPECT_FALSE(p.panel->m_pGroups[3]->m_bCollapsible);
    EXPECT_TRUE(p.panel->m_pGroups[3]->IsExpanded());

    QTest::mouseClick(button(4), Qt::LeftButton);
    EXPECT_EQ(groupSpy.back()[0].toInt(), 4);
    EXPECT_TRUE(p.panel->m_pGroups[4]->isVisible());
    EXPECT_FALSE(p.panel->m_pGroups[3]->isVisible());

    QTest::mouseClick(button(-1), Qt::LeftButton);
    EXPECT_EQ(groupSpy.back()[0].toInt(), -2);
    for (int g = 0; g < 11; ++g) {
        const bool active = g != 5 && g != 9;
        EXPECT_EQ(p.panel->m_pGroups[g]->isVisible(), active) << g;
        EXPECT_EQ(p.panel->m_pGroups[g]->m_bCollapsible, active) << g;
        if (active) {
            EXPECT_EQ(p.panel->m_pGroups[g]->IsExpanded(), g == 3) << g;
        }
    }
    EXPECT_TRUE(Marked(button(3)));
    EXPECT_FALSE(Marked(button(-1)));
}

TEST_F(RawControls, GroupRowsResetOneGroupAfterTheQuestion)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p;
    p.Show();
    ASSERT_EQ(p.panel->m_groupDefaultButtons.size(), 10);
    ASSERT_EQ(p.panel->m_groupPresetSelectors.size(), 10);
    for (GUI::CComboBox* c : p.panel->m_groupPresetSelectors) EXPECT_NE(c->GetId(), 10);
    for (QObject* o : p.panel->m_pGroups[10]->children())
        EXPECT_EQ(qobject_cast<GUI::CComboBox*>(o), nullptr);

    // Off default in groups 0 and 3.
    p.module.m_sCurrentData.SetFloat(R::eEXPOSE_EV, 0.75f);
    p.module.m_sCurrentData.SetFloat(R::eWHITEBALANCE_TEMPERATURE, 0.9f);
    p.panel->UpdateControls(true);
    GUI::CPushButton* pDefaults3 = p.panel->m_groupDefaultButtons[3];
    GUI::CComboBox* pPresets3 = p.panel->m_groupPresetSelectors[3];
    EXPECT_TRUE(pDefaults3->isEnabled());
    EXPECT_FALSE(p.panel->m_groupDefaultButtons[1]->isEnabled());
    EXPECT_EQ(pPresets3->currentText(), QString("User"));
    EXPECT_EQ(p.panel->m_groupPresetSelectors[1]->currentText(), QString("Defaults"));
    p.panel->m_pGroups[3]->SetExpanded(true);
    ASSERT_TRUE(pDefaults3->isVisible());

    QSignalSpy spy(p.panel, &CRawModuleControls::SigUpdate);
    GUI::PushModalAnswer(testutil::ClickButton("Nein"));
    QTest::mouseClick(pDefaults3, Qt::LeftButton);
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FLOAT_EQ(p.Value(R::eEXPOSE_EV), 0.75f);

    QString title;
    GUI::PushModalAnswer(testutil::ClickButton("Ja", &title));
    QTest::mouseClick(pDefaults3, Qt::LeftButton);
    EXPECT_EQ(title, QString("Bereich zurücksetzen"));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toUInt(), 7u);
    EXPECT_EQ(p.Value(R::eEXPOSE_EV), R::ClampValue(p.module.m_sDefaultData.GetFloat(R::eEXPOSE_EV)));
    EXPECT_FLOAT_EQ(p.Value(R::eWHITEBALANCE_TEMPERATURE), 0.9f);
    EXPECT_FALSE(pDefaults3->isEnabled());
    EXPECT_EQ(pPresets3->currentText(), QString("Defaults"));

    // The state entries only show; arrow keys move nothing.
    auto* pModel = qobject_cast<QStandardItemModel*>(pPresets3->model());
    ASSERT_NE(pModel, nullptr);
    for (int i = 0; i < pPresets3->count(); ++i)
        EXPECT_FALSE(pModel->item(i)->flags() & Qt::ItemIsSelectable) << i;
    pPresets3->setFocus();
    QTest::keyClick(pPresets3, Qt::Key_Down);
    QTest::keyClick(pPresets3, Qt::Key_Up);
    EXPECT_EQ(pPresets3->currentText(), QString("Defaults"));
    EXPECT_EQ(spy.count(), 1);
}

TEST_F(RawControls, APresetChangesOnlyItsGroupAndAsksOverUserValues)
{
    rawtest::CurrentSeries series(4000, 3000);
    CRawModule module(nullptr);
    module.Clear();
    CRawModuleGroupData groups(nullptr);
    SRawModuleGroupPreset bright;
    bright.values = module.m_sDefaultData;
    bright.values.SetFloat(R::eEXPOSE_EV, 0.8f);
    bright.values.SetFloat(R::eWHITEBALANCE_TEMPERATURE, 0.1f);  // another group: ignored
    bright.strPresetName = "Hell";
    groups.AddPreset(3, bright);
    SRawModulePanelHost h{&module.m_sCurrentData, &module.m_sDefaultData, &groups, module.m_pValueContainer, nullptr};
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    auto* panel = new CRawModuleControls(&host, h);
    pLayout->addWidget(panel);
    QObject::connect(panel, &CRawModuleControls::SigUpdate, panel,
                     [panel](quint32 bits) { panel->UpdateControls((bits & 4) != 0); });
    host.show();
    panel->OnGroupSelected(-1);
    GUI::CComboBox* pSel = panel->m_groupPresetSelectors[3];
    const int iHell = CRawModuleControls::FindPresetEntry(pSel, 0);
    ASSERT_GE(iHell, 0);
    EXPECT_EQ(pSel->itemText(iHell), QString("Hell"));
    EXPECT_EQ(pSel->currentText(), QString("Defaults"));

    QSignalSpy spy(panel, &CRawModuleControls::SigUpdate);
    pSel->setCurrentIndex(iHell);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toUInt(), 7u);
    EXPECT_FLOAT_EQ(module.m_sCurrentData.GetFloat(R::eEXPOSE_EV), 0.8f);
    EXPECT_EQ(module.m_sCurrentData.GetFloat(R::eWHITEBALANCE_TEMPERATURE),
              module.m_sDefaultData.GetFloat(R::eWHITEBALANCE_TEMPERATURE));
    EXPECT_EQ(pSel->currentText(), QString("Hell"));

    // Own values, then the preset again: "Nein" keeps them and shows "User".
    module.m_sCurrentData.SetFloat(R::eEXPOSE_EV, 0.3f);
    panel->UpdateControls(true);
    EXPECT_EQ(pSel->currentText(), QString("User"));
    spy.clear();
    GUI::PushModalAnswer(testutil::ClickButton("Nein"));
    pSel->setCurrentIndex(iHell);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toUInt(), 4u);
    EXPECT_FLOAT_EQ(module.m_sCurrentData.GetFloat(R::eEXPOSE_EV), 0.3f);
    EXPECT_EQ(pSel->currentText(), QString("User"));

    // Exact group comparison against the tolerant whole-record one.
    R other = module.m_sCurrentData;
    other.SetFloat(R::eEXPOSE_EV, 0.3f + 1e-7f);
    ASSERT_NE(other.GetFloat(R::eEXPOSE_EV), module.m_sCurrentData.GetFloat(R::eEXPOSE_EV));
    EXPECT_FALSE(panel->IsGroupDataEqual(3, other));
    EXPECT_TRUE(panel->IsGroupDataEqual(1, other));
    EXPECT_TRUE(panel->IsGroupDataEqual(42, other));
    EXPECT_TRUE(R::HasEqualValues(module.m_sCurrentData, other));
}

TEST_F(RawControls, SetGroupDataCopiesOnlyWhenTheRecordsDiffer)
{
    Panel p;
    R target = p.module.m_sDefaultData;
    R source = p.module.m_sDefaultData;
    EXPECT_FALSE(p.panel->SetGroupData(3, target, source, false));
    source.SetFloat(R::eWHITEBALANCE_TEMPERATURE, 0.9f);
    source.SetFloat(R::eEXPOSE_EV, 0.6f);
    EXPECT_TRUE(p.panel->SetGroupData(3, target, source, false));
    EXPECT_FLOAT_EQ(target.GetFloat(R::eEXPOSE_EV), 0.6f);
    EXPECT_EQ(target.GetFloat(R::eWHITEBALANCE_TEMPERATURE), p.module.m_sDefaultData.GetFloat(R::eWHITEBALANCE_TEMPERATURE));
    EXPECT_FALSE(p.panel->SetGroupData(11, target, source, false));
}

TEST_F(RawControls, ColourPickingRoundTrip)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p(true);
    p.Show();
    rawtest::Picture pic(64, 48, qRgb(10, 200, 30));
    p.view->SetImage(pic.Ref());
    auto* pPicker = p.Custom<CRawModuleColorPicker>(4);
    ASSERT_NE(pPicker, nullptr);
    p.panel->m_pGroups[0]->SetExpanded(true);
    ASSERT_TRUE(pPicker->m_pPickButton->isVisible());

    QSignalSpy pickSpy(pPicker, &CRawModuleColorPicker::SigPickColor);
    QSignalSpy updSpy(p.panel, &CRawModuleControls::SigUpdate);
    QSignalSpy ctlSpy(pPicker, &CRawModuleColorPicker::SigControlUpdate);
    QTest::mouseClick(pPicker->m_pPickButton, Qt::LeftButton);
    EXPECT_EQ(pickSpy.count(), 1);  // the echo through the panel adds nothing
    EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    EXPECT_TRUE(p.module.m_bInputLocked);
    EXPECT_TRUE(pPicker->m_pPickButton->isChecked());

    QSignalSpy boxSpy(pPicker->m_pSpinBoxes[0], &GUI::CSpinBoxExt::SigValueChanged);
    QTest::mouseClick(p.view, Qt::LeftButton, {}, p.view->rect().center());
    EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(pPicker->m_pPickButton->isChecked());
    EXPECT_EQ(boxSpy.count(), 0);
    EXPECT_EQ(ctlSpy.count(), 1);
    EXPECT_EQ(pPicker->m_pSpinBoxes[0]->GetValue(), 10);
    EXPECT_EQ(pPicker->m_pSpinBoxes[1]->GetValue(), 200);
    EXPECT_EQ(pPicker->m_pSpinBoxes[2]->GetValue(), 30);
    EXPECT_EQ(std::count_if(updSpy.begin(), updSpy.end(), [](const QList<QVariant>& a) { return a[0].toUInt() == 7u; }),
              1);
    ASSERT_FALSE(p.lockedAtRecalc.isEmpty());
    EXPECT_FALSE(p.lockedAtRecalc.back());
    EXPECT_NEAR(p.Value(R::eWHITEBALANCE_GREEN), 200.0f / 255.0f, 1e-6f);
    EXPECT_TRUE(pPicker->m_pResetButton->isEnabled());

    // Reset: all three at 255, the button off, the swatch white.
    QTest::mouseClick(pPicker->m_pResetButton, Qt::LeftButton);
    for (CRawModuleSpinBox* b : pPicker->m_pSpinBoxes) EXPECT_EQ(b->GetValue(), 255);
    EXPECT_FALSE(pPicker->m_pResetButton->isEnabled());
    EXPECT_EQ(pPicker->m_Color, QColor(Qt::white));
    EXPECT_EQ(pPicker->m_pSwatch->pixmap().toImage().pixel(1, 1), qRgb(255, 255, 255));
}

TEST_F(RawControls, EscapeEndsPickingOnlyWhilePicking)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p(true);
    p.Show();
    rawtest::Picture pic(64, 48, qRgb(10, 200, 30));
    p.view->SetImage(pic.Ref());
    QSignalSpy pickSpy(p.panel, &CRawModuleControls::SigPickColor);
    QSignalSpy rotSpy(p.panel, &CRawModuleControls::SigPickRotate);
    p.panel->activateWindow();
    QTest::keyClick(p.panel, Qt::Key_Escape);
    EXPECT_EQ(pickSpy.count() + rotSpy.count(), 0);

    auto* pPicker = p.Custom<CRawModuleColorPicker>(4);
    p.panel->m_pGroups[0]->SetExpanded(true);
    QTest::mouseClick(pPicker->m_pPickButton, Qt::LeftButton);
    ASSERT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_PICK_COLOR);
    // The lock lets only the view's mouse through, so the shortcut is fired
    // as the application would fire it.
    p.module.UnlockInput();
    QTest::keyClick(p.panel, Qt::Key_Escape);
    EXPECT_EQ(p.view->m_eMode, CRawModuleImage::eMODE_NONE);
    EXPECT_FALSE(pPicker->m_pPickButton->isChecked());
    EXPECT_FALSE(p.panel->m_pAbortShortcut->isEnabled());
}

TEST_F(RawControls, GridSlidersFollowTheGridAndRepaintWithoutCalculation)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p(true);
    p.Show();
    auto* pGrid = p.Custom<CRawModuleGridControl>(68);
    ASSERT_NE(pGrid, nullptr);
    CRawModuleGroup* pBox = p.panel->m_pGroups[pGrid->m_iGroup];
    pBox->SetExpanded(true);
    p.panel->UpdateControls(true);
    EXPECT_FALSE(pGrid->m_pSizeSlider->GetSlider()->isEnabled());
    EXPECT_FALSE(p.panel->IsGridVisible());

    QSignalSpy spy(p.panel, &CRawModuleControls::SigUpdate);
    QTest::mouseClick(pGrid->m_pEnableButton, Qt::LeftButton);
    EXPECT_TRUE(pGrid->m_bEnabled);
    EXPECT_TRUE(pGrid->m_pSizeSlider->GetSlider()->isEnabled());
    EXPECT_TRUE(p.panel->IsGridVisible());
    EXPECT_TRUE(p.view->IsGridShown());
    rawtest::DragHandle(pGrid->m_pOpacitySlider->GetSlider(), 30);
    EXPECT_GT(pGrid->m_fOpacity, 0.5f);
    for (const auto& args : spy) EXPECT_EQ(args[0].toUInt() & 1u, 0u);
    EXPECT_TRUE(p.lockedAtRecalc.isEmpty());

    // Collapsing the grid's box redraws without it; other boxes say nothing.
    spy.clear();
    ClickHeader(p.panel->m_pGroups[0]);
    EXPECT_EQ(spy.count(), 0);
    ClickHeader(pBox);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toUInt(), 0u);
    EXPECT_FALSE(p.view->IsGridShown());
}

TEST_F(RawControls, ScreenshotOfThePanel)
{
    rawtest::CurrentSeries series(4000, 3000);
    Panel p;
    p.Show();
    p.module.m_sCurrentData.SetFloat(R::eEXPOSE_EV, 0.7f);
    p.module.m_sCurrentData.SetFloat(R::eEXPOSE_CONTRAST, 0.65f);
    p.module.m_sCurrentData.SetFloat(R::eWHITEBALANCE_TEMPERATURE, 0.4f);
    p.panel->OnGroupSelected(-1);
    QApplication::processEvents();
    const QString path = QString::fromStdString(rawtest::ScreensDir()) + "/raw-controls-panel.png";
    QWidget* pColumn = p.panel->parentWidget();
    EXPECT_TRUE(pColumn->grab(QRect(p.selector->mapTo(pColumn, QPoint(0, 0)),
                                    QSize(p.panel->width(), p.panel->geometry().bottom() - p.selector->y())))
                    .save(path));
    EXPECT_TRUE(p.panel->m_pGroups[3]->IsExpanded());
    EXPECT_TRUE(p.panel->m_pGroups[0]->IsExpanded());
    EXPECT_FALSE(p.panel->m_pGroups[1]->IsExpanded());
}

}  // namespace rawcontrols_test
