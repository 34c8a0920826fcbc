// Editing a real operator stack in the post-processing dock: rows and check
// states, the stack buttons, the category filter, the headers, the parameter
// controls and what reaches the main window's recalculation.
#include <gtest/gtest.h>

#include <QDialog>

#include <QApplication>
#include <QCheckBox>
#include <QButtonGroup>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/collapsible.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/hdrslider.h"
#include "gui/postprocessing/operatorlists.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/widgets/algorithmbrowser.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/postprocessing/browser_test_util.h"
#include "gui/postprocessing/qlistwidget.h"
#include "gui/widgets/positionpicker.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"

namespace ppstack_test {

namespace {

// Answers modal requests through the seam for the test's duration; a
// request without a queued answer fails the test and ends as cancelled.
class ModalAnswers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest& r) {
            ADD_FAILURE() << "unanswered modal request" << (r.m_pDialog ? " " + r.m_pDialog->windowTitle().toStdString() : "");
        });
    }
    void TearDown() override
    {
        EXPECT_EQ(GUI::PendingModalAnswers(), 0) << "a queued answer was never used";
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
    }
    GUI::UnansweredHandler m_previous;
};
class PPStack : public ModalAnswers
{
};
class PPParams : public ModalAnswers
{
};
class PPTools : public ModalAnswers
{
};

using Dock = HDRPostProcessingDockWidget;

// An operator as a preset carries it: parameters in kind order, each
// control's default.
SPPOperator MakeOperator(const Dock& d, const QString& name)
{
    int iOp = -1;
    for (int i = 0; i < d.m_vecOperatorItems.size(); ++i)
        if (d.m_vecOperatorItems[i]->text() == name) iOp = i;
    EXPECT_GE(iOp, 0) << name.toStdString();
    if (iOp < 0) return {};
    SPPOperator op = d.m_vecOperators[size_t(iOp)];
    op.bActive = true;
    const SPPOperatorPage& page = *d.m_vecPages[size_t(iOp)];
    auto add = [&op](int32_t type, int n, auto fill) {
        for (int i = 0; i < n; ++i) {
            SPPParameter p;
            p.eType = type;
            fill(i, p);
            op.Parameters.push_back(p);
        }
    };
    add(eSLIDER, page.sliders.size(), [&](int i, SPPParameter& p) { p.pfValues[0] = page.sliders[i]->GetDefaultValueRelative(); });
    add(ePOS, page.positionPickers.size(), [&](int i, SPPParameter& p) { page.positionPickers[i]->GetDefaultPositions(p.pfValues); });
    add(eLINE, page.linePickers.size(), [&](int i, SPPParameter& p) { page.linePickers[i]->GetDefaultPositions(p.pfValues); });
    add(eSPLINE, page.splinePickers.size(), [&](int i, SPPParameter& p) { page.splinePickers[i]->GetDefaultPositions(p.pfValues); });
    add(eCOLOR, page.colorPickers.size(), [&](int i, SPPParameter& p) { page.colorPickers[i]->GetDefaultPositions(p.pfValues); });
    add(eCOMBO, page.layerModeComboBoxes.size(), [](int, SPPParameter& p) { p.pfValues[1] = 100.0f; });
    add(eGEO, page.geometryPickers.size(), [](int, SPPParameter&) {});
    return op;
}

struct StackDock
{
    std::unique_ptr<Dock> dock;
    CPostProcessing stack;
    std::unique_ptr<QSignalSpy> recalcs;
    explicit StackDock(int screenWidth = 1920)
    {
        MP_UI_Exit();
        MP_UI_Init("", 2, screenWidth, 1080);
        dock = std::make_unique<Dock>(QStringLiteral("Expertenmodus"), nullptr);
        recalcs = std::make_unique<QSignalSpy>(dock.get(), &Dock::updateCurrentPostProcessing);
    }
    ~StackDock()
    {
        dock.reset();
        MP_UI_Exit();
    }
    void Set(const QStringList& names)
    {
        stack.Operators().clear();
        for (const QString& n : names) stack.Operators().push_back(MakeOperator(*dock, n));
    }
    QStringList Rows() const
    {
        QStringList t;
        for (int i = 0; i < dock->m_pStackList->count(); ++i) t << dock->m_pStackList->item(i)->text();
        return t;
    }
    QString Checks() const
    {
        QString s;
        for (int i = 0; i < dock->m_pStackList->count(); ++i)
            s += dock->m_pStackList->item(i)->checkState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('-');
        return s;
    }
    QString Active() const
    {
        QString s;
        for (const SPPOperator& op : stack.Operators()) s += op.bActive ? QLatin1Char('x') : QLatin1Char('-');
        return s;
    }
    void Show()
    {
        dock->resize(420, 1000);
        dock->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dock.get(), testutil::kPatienceMs));
    }
    QString Header() const { return dock->m_pChosenFilterGroupBox->title(); }
};

const QStringList kFive = {"Tonemapping Color Constancy", "Tonemapping Retinex", "Drehung", "Tonemapping Color Constancy",
                           "Tonemapping Retinex"};

// Opens a list's context menu as a right click does and chooses an entry.
void ChooseFromMenu(QListWidget* list, QPoint pos, const QString& choose)
{
    bool chosen = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (a->text() == choose) {
                menu->setActiveAction(a);
                QTest::keyClick(menu, Qt::Key_Return);
                chosen = true;
                return;
            }
        menu->close();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &e);
    QApplication::processEvents();
    EXPECT_TRUE(chosen) << choose.toStdString();
}

QPoint RowPos(QListWidget* list, int row) { return list->visualItemRect(list->item(row)).center(); }

TEST_F(PPStack, SetPostProcessingMakesRowsWithoutRecalculating)
{
    StackDock s;
    s.Set({"Tonemapping Color Constancy", "Tonemapping Retinex", "Drehung"});
    s.stack.Operators()[1].bActive = false;
    s.stack.Operators()[0].Parameters[1].pfValues[0] = 0.8f;  // "Intensität"
    s.stack.Operators()[0].Label = QStringLiteral("old name");
    s.dock->SetPostProcessing(&s.stack);
    EXPECT_EQ(s.Rows(), QStringList({"Tonemapping Color Constancy", "Tonemapping Retinex", "Drehung"}));
    EXPECT_EQ(s.Checks(), QStringLiteral("x-x"));
    EXPECT_EQ(s.recalcs->size(), 0);
    EXPECT_FALSE(s.stack.m_bModified);
    EXPECT_EQ(s.dock->m_pStackList->currentRow(), 0);
    EXPECT_EQ(s.stack.Operators()[0].Label, QStringLiteral("Tonemapping Color Constancy"));
    const int iPage = s.dock->FindOperatorIndex(s.stack.Operators()[0].uiHash);
    EXPECT_EQ(s.dock->m_pParameterPages->currentIndex(), iPage);
    EXPECT_NEAR(s.dock->m_vecPages[size_t(iPage)]->sliders[1]->GetValueRelative(), 0.8f, 0.011f);
    EXPECT_TRUE(s.Header().endsWith(QStringLiteral("(2/3)"))) << s.Header().toStdString();
    EXPECT_EQ(s.dock->m_vecCheckStates, QVector<bool>({true, false, true}));
}

TEST_F(PPStack, StackListHeightFollowsTheRowCount)
{
    struct
    {
        int screen, rows, height;
    } const cases[] = {{1920, 0, 19}, {1920, 29, 539}, {1920, 40, 539}, {1920, 3, 73}, {2560, 0, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.rows);
        StackDock s(c.screen);
        QStringList names;
        for (int i = 0; i < c.rows; ++i) names << kFive[i % 5];
        s.Set(names);
        s.dock->SetPostProcessing(&s.stack);
        EXPECT_EQ(s.dock->m_pStackList->height(), c.height);
        EXPECT_TRUE(s.Header().endsWith(QStringLiteral("(%1/%1)").arg(c.rows))) << s.Header().toStdString();
    }
}

TEST_F(PPStack, EmptyStackInExpertModeHidesThePages)
{
    StackDock s;
    s.Show();
    QTest::mouseClick(s.dock->m_pExpertButton, Qt::LeftButton);
    ASSERT_TRUE(s.dock->m_pExpertButton->isChecked());
    s.Set({"Drehung"});
    s.dock->SetPostProcessing(&s.stack);
    EXPECT_TRUE(s.dock->m_pParameterPages->isVisible());
    CPostProcessing empty;
    s.dock->SetPostProcessing(&empty);
    EXPECT_EQ(s.dock->m_pStackList->count(), 0);
    EXPECT_FALSE(s.dock->m_pParameterPages->isVisible());
    EXPECT_TRUE(s.Header().endsWith(QStringLiteral("(0/0)")));
}

TEST_F(PPStack, CheckBoxTogglesReachTheStackAndRecalculate)
{
    StackDock s;
    s.Set(kFive.mid(0, 3));
    s.dock->SetPostProcessing(&s.stack);
    s.Show();
    _QListWidget* list = s.dock->m_pStackList;
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);  // the current row's check box
    EXPECT_EQ(s.Active(), QStringLiteral("-xx"));
    EXPECT_EQ(s.recalcs->size(), 1);
    EXPECT_TRUE(s.stack.m_bModified);
    EXPECT_TRUE(s.Header().endsWith(QStringLiteral("(2/3)")));
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(s.Active(), QStringLiteral("xxx"));
    EXPECT_EQ(s.recalcs->size(), 2);
    // A change signal with the state the row already had requests nothing.
    emit list->itemChanged(list->item(1));
    EXPECT_EQ(s.recalcs->size(), 2);
}

TEST_F(PPStack, StackButtonsSwitchRowsAndOperators)
{
    struct
    {
        const char* action;
        int selected;  // -1: none
        const char* checks;
    } const cases[] = {{"m_pFilterAllToggleAct", 2, "xxx--"}, {"m_pFilterAllToggleAct", -1, "x----"},
                       {"m_pFilterAllSingleAct", 3, "---x-"}, {"m_pFilterAllDeactivateAct", 1, "-----"},
                       {"m_pFilterAllActivateAct", 1, "xxxxx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        StackDock s;
        s.Set(kFive);
        s.stack.Operators()[4].bActive = false;
        s.dock->SetPostProcessing(&s.stack);
        s.Show();
        _QListWidget* list = s.dock->m_pStackList;
        if (c.selected >= 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPos(list, c.selected));
        else
            list->clearSelection();
        const qsizetype before = s.recalcs->size();
        ChooseFromMenu(list, RowPos(list, 0), QString::fromLatin1(c.action));
        EXPECT_EQ(s.Checks(), QString::fromLatin1(c.checks));
        EXPECT_EQ(s.Active(), QString::fromLatin1(c.checks));
        EXPECT_EQ(s.recalcs->size(), before + 1);
    }
}

TEST_F(PPStack, CategoryFilterKeepsPanoramaAndItsRule)
{
    StackDock s;
    Dock& d = *s.dock;
    HDRPostProcessListWidget* list = d.m_pPostProcessList;
    QListWidgetItem* pRotate = nullptr;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == QStringLiteral("Drehung")) pRotate = list->item(i);
    ASSERT_NE(pRotate, nullptr);
    list->setParent(nullptr);
    list->setFixedHeight(1200);
    list->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list, testutil::kPatienceMs));
    const int n = list->count();
    auto shown = [list] {
        int k = 0;
        for (int i = 0; i < list->count(); ++i) k += list->item(i)->isHidden() ? 0 : 1;
        return k;
    };
    ChooseFromMenu(list, RowPos(list, 0), QStringLiteral("m_pFilterGeometryAct"));
    EXPECT_TRUE(pRotate->isHidden());
    ChooseFromMenu(list, RowPos(list, 0), QStringLiteral("m_pFilterNoneAct"));
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(d.m_pPostProcessGroupBox->m_pTitleLabel->text().endsWith(QStringLiteral("(0/%1)").arg(n)));
    d.m_pFilterPanoramaButton->click();
    ASSERT_TRUE(d.m_pFilterPanoramaButton->isChecked());
    QPoint empty(20, 5);
    ChooseFromMenu(list, empty, QStringLiteral("m_pFilterAllAct"));
    EXPECT_TRUE(d.m_pFilterPanoramaButton->isChecked());
    EXPECT_TRUE(d.m_pFilterGeometryButton->isChecked());
    EXPECT_TRUE(pRotate->isHidden());
    EXPECT_GT(shown(), 0);
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden()) {
            EXPECT_TRUE(d.m_vecOperators[size_t(d.FindOperatorIndex(list->item(i)->data(Qt::UserRole).toUInt()))].bPano);
        }
    ChooseFromMenu(list, empty, QStringLiteral("m_pFilterNoneAct"));
    EXPECT_TRUE(d.m_pFilterPanoramaButton->isChecked());
    d.m_pFilterPanoramaButton->click();
    ChooseFromMenu(list, empty, QStringLiteral("m_pFilterAllAct"));
    EXPECT_FALSE(pRotate->isHidden());
    EXPECT_EQ(shown(), n);
    list->setParent(&d);
}

TEST_F(PPStack, SingleOperatorEditsAndRemoveAllQuestion)
{
    StackDock s;
    s.Set(kFive.mid(0, 3));
    s.dock->SetPostProcessing(&s.stack);
    s.Show();
    _QListWidget* list = s.dock->m_pStackList;
    // Double clicks on the lists and the stack's copy entry change nothing.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, RowPos(list, 1));
    emit list->itemContextCopyClicked(list->item(1));
    emit list->itemContextRemoveClicked(list->item(2));
    EXPECT_EQ(s.dock->addNewOperator(s.dock->m_pTonemappingList->item(0)), nullptr);
    EXPECT_EQ(s.stack.Operators().size(), 3u);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(s.recalcs->size(), 0);
    EXPECT_FALSE(s.stack.m_bModified);

    GUI::PushModalAnswer(testutil::ClickButton(QStringLiteral("Nein")));
    emit list->itemContextRemoveAllClicked();
    EXPECT_EQ(s.stack.Operators().size(), 3u);
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(s.recalcs->size(), 0);

    QString title;
    GUI::PushModalAnswer(testutil::ClickButton(QStringLiteral("Ja"), &title));
    emit list->itemContextRemoveAllClicked();
    EXPECT_EQ(title, QStringLiteral("Alle Operatoren entfernen"));
    EXPECT_TRUE(s.stack.Operators().empty());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(s.recalcs->size(), 1);
    EXPECT_TRUE(s.Header().endsWith(QStringLiteral("(0/0)")));
}

// ---- parameter controls ------------------------------------------------------

size_t ComboIndex(const SPPOperator& op)
{
    for (size_t i = 0; i < op.Parameters.size(); ++i)
        if (op.Parameters[i].eType == eCOMBO) return i;
    ADD_FAILURE() << "no layer parameter";
    return 0;
}

const SPPOperatorPage& PageOf(const StackDock& s, int row)
{
    return *s.dock->m_vecPages[size_t(s.dock->FindOperatorIndex(s.stack.Operators()[size_t(row)].uiHash))];
}

TEST_F(PPParams, SliderChangesStoreAndRecalculateByRowState)
{
    struct
    {
        bool checked;
        float offset;  // stored value minus the slider's shown value
        int key;       // 0: the slider sends its unchanged value
        int recalcs;
        bool modified;
    } const cases[] = {{true, 0.0001f, 0, 1, false}, {false, 0.0001f, 0, 0, false},
                       {true, 0.0f, Qt::Key_Right, 1, true}, {false, 0.0f, Qt::Key_Right, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.checked << " " << c.key);
        StackDock s;
        s.Set({"Tonemapping Color Constancy"});
        s.stack.Operators()[0].bActive = c.checked;
        s.stack.Operators()[0].Parameters[1].pfValues[0] = 0.40f + c.offset;
        s.dock->SetPostProcessing(&s.stack);
        s.Show();
        HDRSlider* slider = PageOf(s, 0).sliders[1];
        if (c.key)
            QTest::keyClick(slider->GetSlider(), Qt::Key(c.key));
        else
            emit slider->valueUpdated();
        EXPECT_FLOAT_EQ(s.stack.Operators()[0].Parameters[1].pfValues[0], slider->GetValueRelative());
        EXPECT_NEAR(slider->GetValueRelative(), c.key ? 0.45f : 0.40f, 1e-5f);  // one step is 5 of 100
        EXPECT_EQ(s.recalcs->size(), c.recalcs);
        EXPECT_EQ(s.stack.m_bModified, c.modified);
    }
}

TEST_F(PPParams, ControlsBeyondAPresetsParametersWriteNothing)
{
    StackDock s;
    s.Set({"Tonemapping Color Constancy"});
    SPPOperator& op = s.stack.Operators()[0];
    op.Parameters.resize(1);  // written for a page with one slider
    s.dock->SetPostProcessing(&s.stack);
    s.Show();
    const SPPOperatorPage& page = PageOf(s, 0);
    QTest::keyClick(page.sliders[2]->GetSlider(), Qt::Key_Right);
    page.layerModeComboBoxes[0]->setCurrentIndex(3);
    EXPECT_EQ(op.Parameters.size(), 1u);
    EXPECT_EQ(s.recalcs->size(), 0);
    EXPECT_FALSE(s.stack.m_bModified);
    // A parameter of another kind at the control's index is not written either.
    op.Parameters.resize(4);
    op.Parameters[3].eType = ePOS;
    op.Parameters[3].pfValues[0] = 0.25f;
    QTest::keyClick(page.sliders[3]->GetSlider(), Qt::Key_Right);
    EXPECT_EQ(op.Parameters[3].pfValues[0], 0.25f);
    EXPECT_EQ(s.recalcs->size(), 0);
}

TEST_F(PPParams, LayerRowShowsMethodsAndSetsTheRowIcon)
{
    StackDock s;
    s.Set({"Tonemapping Color Constancy", "Tonemapping Retinex", "Drehung"});
    // The second row's preset has no layer parameter.
    auto& pars = s.stack.Operators()[1].Parameters;
    pars.erase(std::remove_if(pars.begin(), pars.end(), [](const SPPParameter& p) { return p.eType == eCOMBO; }),
               pars.end());
    s.stack.Operators()[2].Parameters[ComboIndex(s.stack.Operators()[2])].pfValues[0] = 99.0f;  // no row has it
    s.dock->SetPostProcessing(&s.stack);
    s.Show();
    _QListWidget* list = s.dock->m_pStackList;
    auto icon = [list](int row) { return list->item(row)->data(Qt::UserRole + 1).toString(); };
    EXPECT_EQ(icon(0), QStringLiteral("Layer_00_normal"));
    EXPECT_EQ(icon(1), QStringLiteral("Layer_xx_impossible"));
    EXPECT_TRUE(list->item(1)->toolTip().contains(QStringLiteral("nicht verfügbar")));

    GUI::CComboBox* combo = PageOf(s, 0).layerModeComboBoxes[0];
    const int iRed = combo->findText(QStringLiteral("Blendmode Rotkanal"));
    ASSERT_GE(iRed, 0);
    combo->setCurrentIndex(iRed);
    EXPECT_EQ(icon(0), QStringLiteral("Layer_02_lighten"));
    EXPECT_TRUE(list->item(0)->toolTip().contains(QStringLiteral("aktiv")));
    EXPECT_EQ(s.recalcs->size(), 1);
    EXPECT_TRUE(s.stack.m_bModified);
    EXPECT_EQ(s.stack.Operators()[0].Parameters[ComboIndex(s.stack.Operators()[0])].pfValues[0], 37.0f);

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPos(list, 2));
    GUI::CComboBox* rotate = PageOf(s, 2).layerModeComboBoxes[0];
    EXPECT_EQ(rotate->currentText(), QStringLiteral("Blendmode kein Blaukanal"));
    EXPECT_EQ(rotate->currentIndex(), rotate->count() - 1);
}

TEST_F(PPParams, ResetGivesTheDefaultsBack)
{
    StackDock s;
    s.Set({"Tonemapping Color Constancy"});
    SPPOperator& op = s.stack.Operators()[0];
    const SPPOperatorPage& page = PageOf(s, 0);
    const size_t iCombo = ComboIndex(op);
    op.Parameters[1].pfValues[0] = 0.9f;
    op.Parameters[iCombo].pfValues[0] = 37.0f;
    op.Parameters[iCombo].pfValues[1] = 50.0f;
    s.dock->SetPostProcessing(&s.stack);
    s.Show();
    EXPECT_EQ(page.layerModeComboBoxes[0]->currentText(), QStringLiteral("Blendmode Rotkanal"));
    EXPECT_EQ(page.opacitySpinBoxes[0]->value(), 50.0);
    ChooseFromMenu(s.dock->m_pStackList, RowPos(s.dock->m_pStackList, 0), QStringLiteral("zurücksetzen"));
    EXPECT_FLOAT_EQ(op.Parameters[1].pfValues[0], 0.35f);
    EXPECT_NEAR(page.sliders[1]->GetValueRelative(), 0.35f, 1e-5f);
    EXPECT_EQ(op.Parameters[iCombo].pfValues[0], 0.0f);
    EXPECT_EQ(op.Parameters[iCombo].pfValues[1], 100.0f);
    EXPECT_EQ(page.layerModeComboBoxes[0]->currentText(), QStringLiteral("Blendmode Normal"));
    EXPECT_EQ(page.opacitySpinBoxes[0]->value(), 100.0);
    EXPECT_EQ(s.recalcs->size(), 1);
    EXPECT_EQ(s.dock->m_pStackList->item(0)->data(Qt::UserRole + 1).toString(), QStringLiteral("Layer_00_normal"));
}

TEST_F(PPParams, ExpertScreenshotWithAStackOfFive)
{
    StackDock s;
    s.Set(kFive);
    s.stack.Operators()[3].bActive = false;
    s.stack.setName(QStringLiteral("Fünf Operatoren"));
    s.dock->SetPostProcessing(&s.stack);
    s.Show();
    QTest::mouseClick(s.dock->m_pExpertButton, Qt::LeftButton);
    QTest::mouseClick(s.dock->m_pStackList->viewport(), Qt::LeftButton, {}, RowPos(s.dock->m_pStackList, 0));
    EXPECT_TRUE(s.dock->m_pParameterPages->isVisible());
    EXPECT_FALSE(testutil::SaveScreen(s.dock.get(), QStringLiteral("pp_dock_expert")).isEmpty());
}

// ---- page tools --------------------------------------------------------------

QPushButton* BrowserButton(QWidget* page)
{
    for (QPushButton* b : page->findChildren<QPushButton*>())
        if (b->toolTip().contains(QStringLiteral("Tooltip LayerMode Browser Button"))) return b;
    return nullptr;
}

TEST_F(PPTools, BlendBrowserRendersEveryMethodAndAppliesTheChoice)
{
    struct
    {
        const char* name;
        std::function<void(HDRAlgorithmBrowser&)> answer;
        const char* method;
    } const cases[] = {
        {"tile 42",
         [](HDRAlgorithmBrowser& b) { testutil::PickBrowserTile(b, 42); },
         "Blendmode Rotkanal"},
        {"closed", [](HDRAlgorithmBrowser& b) { b.reject(); }, "Blendmode Normal"},
        {"reset", [](HDRAlgorithmBrowser& b) { b.CancelSelection(); }, "Blendmode Normal"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StackDock s;
        s.Set({"Tonemapping Color Constancy"});
        s.dock->SetPostProcessing(&s.stack);
        s.Show();
        QTest::mouseClick(s.dock->m_pExpertButton, Qt::LeftButton);
        // The main window's side: a preview mode switch and the shown image,
        // whose red channel tells the method the stack holds.
        bool bPreviewSize = false;
        int toggles = 0, restored = 0;
        std::vector<quint16> image(8 * 6 * 3);
        s.dock->m_PPHost.previewSize = [&] { return bPreviewSize; };
        s.dock->m_PPHost.togglePreviewMode = [&] { bPreviewSize = !bPreviewSize, ++toggles; };
        s.dock->m_PPHost.restoreView = [&] { ++restored; };
        s.dock->m_PPHost.currentImage = [&](int* w, int* h) {
            const float m = s.stack.Operators()[0].Parameters[ComboIndex(s.stack.Operators()[0])].pfValues[0];
            for (size_t k = 0; k < image.size(); k += 3) image[k] = quint16(m * 256.0f);
            *w = 8, *h = 6;
            return image.data();
        };
        const int iPage = s.dock->FindOperatorIndex(s.stack.Operators()[0].uiHash);
        QPushButton* pBrowser = BrowserButton(s.dock->m_pParameterPages->widget(iPage));
        ASSERT_NE(pBrowser, nullptr);
        ASSERT_TRUE(pBrowser->isVisible());
        HDRAlgorithmBrowser* pSeen = nullptr;
        int tiles = 0, method42 = -1;
        QString caption42;
        GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
            pSeen = qobject_cast<HDRAlgorithmBrowser*>(r.m_pDialog);
            ASSERT_NE(pSeen, nullptr);
            tiles = pSeen->m_iNumVariants;
            caption42 = pSeen->m_Names.value(42);
            method42 = pSeen->m_pImages[42] ? pSeen->m_pImages[42][0] : -1;
            EXPECT_EQ(pSeen->m_iCurrent, 0);
            c.answer(*pSeen);
        });
        const qsizetype before = s.recalcs->size();
        QTest::mouseClick(pBrowser, Qt::LeftButton);
        EXPECT_EQ(tiles, 48);
        EXPECT_EQ(caption42, QStringLiteral("Blendmode Rotkanal"));
        EXPECT_EQ(method42, 37);  // the tile shows the image made with method 37
        GUI::CComboBox* combo = PageOf(s, 0).layerModeComboBoxes[0];
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.method));
        EXPECT_EQ(s.stack.Operators()[0].Parameters[ComboIndex(s.stack.Operators()[0])].pfValues[0],
                  combo->currentData().toFloat());
        EXPECT_FALSE(bPreviewSize);
        EXPECT_EQ(toggles, 2);
        EXPECT_EQ(restored, 1);
        EXPECT_EQ(MP_UI_GetPreviewCreationMode(), 0);
        EXPECT_GE(s.recalcs->size(), before + 48);
    }
}

TEST_F(PPTools, GeometryCopyPasteAndDelete)
{
    StackDock s;
    s.Set({"Tonemapping Color Constancy", "Tonemapping Retinex"});
    s.dock->SetPostProcessing(&s.stack);
    s.Show();
    QTest::mouseClick(s.dock->m_pExpertButton, Qt::LeftButton);
    const SPPOperatorPage& first = PageOf(s, 0);
    const SPPOperatorPage& second = PageOf(s, 1);
    ASSERT_FALSE(first.geometryCopyButtons.isEmpty());
    ASSERT_NE(first.geometryCopyButtons[0], nullptr);
    EXPECT_TRUE(first.geometryCopyButtons[0]->isVisible());
    for (const SPPOperatorPage* p : {&first, &second}) EXPECT_FALSE(p->geometryPasteButtons[0]->isEnabled());

    first.geometryPickers[0]->SetPositionGroup(0.1f, 0.2f, 0.3f, 0.4f, 1.0f, 0.0f, 0.0f, 0.0f, 0);
    QTest::mouseClick(first.geometryCopyButtons[0], Qt::LeftButton);
    for (const SPPOperatorPage* p : {&first, &second}) EXPECT_TRUE(p->geometryPasteButtons[0]->isEnabled());

    _QListWidget* list = s.dock->m_pStackList;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowPos(list, 1));
    const size_t iGeo = s.stack.Operators()[1].Parameters.size() - 1;
    ASSERT_EQ(s.stack.Operators()[1].Parameters[iGeo].eType, eGEO);
    struct
    {
        QPushButton* button;
        const char* answer;
        float x0;  // stored first value afterwards
        int recalcs;
    } const steps[] = {{second.geometryPasteButtons[0], "Nein", 0.0f, 0},
                       {second.geometryPasteButtons[0], "Ja", 0.1f, 1},
                       {second.geometryPasteButtons[0], "Ja", 0.1f, 1},  // same shapes: stored again
                       {second.geometryDeleteButtons[0], "Nein", 0.1f, 0},
                       {second.geometryDeleteButtons[0], "Ja", 0.0f, 1}};
    for (const auto& st : steps) {
        SCOPED_TRACE(st.answer);
        const qsizetype before = s.recalcs->size();
        GUI::PushModalAnswer(testutil::ClickButton(QString::fromUtf8(st.answer)));
        QTest::mouseClick(st.button, Qt::LeftButton);
        EXPECT_FLOAT_EQ(s.stack.Operators()[1].Parameters[iGeo].pfValues[0], st.x0);
        EXPECT_EQ(s.recalcs->size() - before, st.recalcs);
    }
}

TEST_F(PPTools, PanoramaAndRadiusSwitchesSetTheEngineAndRecalculate)
{
    StackDock s;
    s.Set({"Drehung"});
    s.dock->SetPostProcessing(&s.stack);
    s.Show();
    int hdr = 0;
    s.dock->m_PPHost.calcSeriesHDR = [&] { ++hdr; };
    QCheckBox* pPano = s.dock->m_pPanoramaCheckBox;
    QPushButton* pRadius = s.dock->m_pRadiusDisplayButton;
    pPano->show();
    pRadius->show();
    testutil::ClickAsUser(pPano);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(hdr, 1);
    EXPECT_EQ(s.recalcs->size(), 1);
    EXPECT_TRUE(s.stack.m_bModified && s.stack.m_bSkipTileButtons);
    testutil::ClickAsUser(pPano);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    QTest::mouseClick(pRadius, Qt::LeftButton);
    EXPECT_TRUE(pRadius->isChecked());
    QTest::mouseClick(pRadius, Qt::LeftButton);
    EXPECT_FALSE(pRadius->isChecked());
    EXPECT_EQ(s.recalcs->size(), 4);
    EXPECT_EQ(hdr, 2);
}

}  // namespace

}  // namespace ppstack_test
