// The options window as the user meets it: tabs, warnings, the default
// button, Escape and the button row.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <algorithm>
#include <memory>

#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/hdrslider.h"
#include "gui/foundation/runtimestate.h"
#include "gui/foundation/windowhooks.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/modal_test_util.h"
#include "tests/common/mouse_test_util.h"
#include "tests/common/test_util.h"
#include "tests/common/translation_util.h"
#include "tests/gui/options/options_test_util.h"

namespace options_window_test {

namespace {

// Answer of a warning box: remembers its text, then clicks "Ok".
GUI::ModalAnswer AcknowledgeWarning(QStringList* texts)
{
    return [texts](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        texts->append(box->text());
        QAbstractButton* ok = testutil::FindButton(box, "Ok");
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    };
}

class OptionsWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        optionstest::RemoveUserFiles();
        MP_UI_SetCalcForceMode(0);
        CRuntimeState::release();
    }
    void TearDown() override
    {
        m_pWindow.reset();
        CRuntimeState::release();
        if (!m_strOldCurrent.isEmpty()) QDir::setCurrent(m_strOldCurrent);
    }
    HDROptionsWindow* Open()
    {
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
        return m_pWindow.get();
    }
    void Show()
    {
        m_pWindow->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get(), testutil::kPatienceMs));
    }
    void ClickTab(int index)
    {
        QTabBar* bar = m_pWindow->m_pTabWidget->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, testutil::TabPoint(bar, index));
        ASSERT_EQ(m_pWindow->m_pTabWidget->currentIndex(), index);
    }
    // German and English translations in a fresh current directory.
    void WithTwoLanguages()
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strOldCurrent = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        const QString folder = CRuntimeState::TranslationFolder();
        ASSERT_TRUE(testutil::MakeTranslation(folder, "de_DE", "Brivex Kavo", {{"Deutsch", "Deutsch"}}));
        ASSERT_TRUE(testutil::MakeTranslation(folder, "en_GB", "Brivex Kavo", {{"Deutsch", "German"}}));
        CRuntimeState::instance()->SetLocale("de_DE");
    }
    std::unique_ptr<HDROptionsWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_strOldCurrent;
};

TEST_F(OptionsWindowTest, ShowingStartsOnProgramTabWithApplyDisabled)
{
    HDROptionsWindow* w = Open();
    w->m_pTabWidget->setCurrentIndex(1);
    w->m_pToolTipsCheckBox->setChecked(false);  // an edit enables apply
    EXPECT_TRUE(w->m_pApplyButton->isEnabled());
    w->m_bSettingsApplied = true;
    Show();
    EXPECT_EQ(w->m_pTabWidget->currentIndex(), 0);
    EXPECT_EQ(w->m_pTabWidget->tabText(0), QString("Programm  "));
    EXPECT_EQ(w->m_pTabWidget->tabText(1), QString("Automatiken  "));
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    EXPECT_FALSE(w->m_bSettingsApplied);
    // Only the result folder row of the default folders is offered.
    EXPECT_TRUE(w->m_pPathLineEdit[3]->isVisible());
    for (int i : {0, 1, 2, 4}) EXPECT_FALSE(w->m_pPathLineEdit[i]->isVisible()) << i;
    EXPECT_FALSE(w->m_pGammaSpinBox->isVisible());
    EXPECT_FALSE(w->m_pProgressBarComboBox->isVisible());
    EXPECT_TRUE(w->m_pOpenCLCheckBox->isVisible());
    testutil::SaveScreen(w, "options_window_program");
    ClickTab(1);
    EXPECT_TRUE(w->m_pAutoSafeBoxCheckBox->isVisible());
    EXPECT_FALSE(w->m_pAutoUndoRAWCheckBox->isVisible());
    testutil::SaveScreen(w, "options_window_automatics");
}

TEST_F(OptionsWindowTest, WithoutOpenCLTheGpuGroupIsNotShown)
{
    MP_UI_SetCalcForceMode(1);
    HDROptionsWindow* w = Open();
    Show();
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isVisible());
    EXPECT_FALSE(w->m_pOpenCLCheckBox->isChecked());
    MP_UI_SetCalcForceMode(0);
}

TEST_F(OptionsWindowTest, LanguageChangeWarnsOfRestartAndCancelPutsItBack)
{
    WithTwoLanguages();
    HDROptionsWindow* w = Open();
    ASSERT_EQ(w->m_pLanguageComboBox->count(), 2);
    EXPECT_EQ(w->m_pLanguageComboBox->currentData().toString(), QString("de_DE"));
    Show();

    QStringList warnings;
    GUI::PushModalAnswer(AcknowledgeWarning(&warnings));
    w->m_pLanguageComboBox->setFocus();
    QTest::keyClick(w->m_pLanguageComboBox, Qt::Key_Down);
    EXPECT_EQ(w->m_pLanguageComboBox->currentData().toString(), QString("en_GB"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], QString("Messagebox Erfordert einen Neustart des Programms."));
    EXPECT_TRUE(w->m_pApplyButton->isEnabled());

    // Cancelling sets the stored language back, which warns once more.
    GUI::PushModalAnswer(AcknowledgeWarning(&warnings));
    QTest::mouseClick(w->m_pCancelButton, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->m_pLanguageComboBox->currentData().toString(), QString("de_DE"));
    EXPECT_EQ(warnings.size(), 2);
    EXPECT_EQ(CRuntimeState::instance()->m_strLocale, QString("de_DE"));
}

TEST_F(OptionsWindowTest, SecurityWarningOnlyWhileVisible)
{
    HDROptionsWindow* w = Open();
    // Hidden (as while reading the file): no box; an unanswered box would fail.
    w->m_pAutoSafeBoxCheckBox->setChecked(false);
    w->m_pAutoSafeBoxCheckBox->setChecked(true);

    Show();
    ClickTab(1);
    QStringList warnings;
    GUI::PushModalAnswer(AcknowledgeWarning(&warnings));
    testutil::ClickAsUser(w->m_pAutoSafeBoxCheckBox);
    EXPECT_FALSE(w->m_pAutoSafeBoxCheckBox->isChecked());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_EQ(warnings[0], QString("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    // Checking it again says nothing.
    testutil::ClickAsUser(w->m_pAutoSafeBoxCheckBox);
    EXPECT_EQ(warnings.size(), 1);
}

TEST_F(OptionsWindowTest, DefaultButtonResetsOnlyTheCurrentTab)
{
    HDROptionsWindow* w = Open();
    Show();
    testutil::ClickAsUser(w->m_pToolTipsCheckBox);
    ASSERT_FALSE(w->m_pToolTipsCheckBox->isChecked());
    w->m_pGammaSpinBox->setValue(3.0);  // hidden control of the program page
    ClickTab(1);
    testutil::ClickAsUser(w->m_pVideoTimelineReducedCheckBox);
    testutil::ClickAsUser(w->m_pAutoInfoBoxCheckBox);
    w->m_pLuminancePresetsComboBox->setCurrentIndex(2);  // a page never shown

    QTest::mouseClick(w->m_pDefaultButton, Qt::LeftButton);
    EXPECT_FALSE(w->m_pVideoTimelineReducedCheckBox->isChecked());
    EXPECT_TRUE(w->m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_FALSE(w->m_pToolTipsCheckBox->isChecked());
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 2);

    testutil::ClickAsUser(w->m_pVideoTimelineReducedCheckBox);
    ClickTab(0);
    QTest::mouseClick(w->m_pDefaultButton, Qt::LeftButton);
    EXPECT_TRUE(w->m_pToolTipsCheckBox->isChecked());
    EXPECT_NEAR(w->m_pGammaSpinBox->value(), 2.2, 1e-9);
    EXPECT_TRUE(w->m_pVideoTimelineReducedCheckBox->isChecked());
    EXPECT_EQ(w->m_pLuminancePresetsComboBox->currentIndex(), 2);
}

TEST_F(OptionsWindowTest, EscapeAndCloseButtonDropTheEdits)
{
    HDROptionsWindow* w = Open();
    for (int way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "Escape" : "close button");
        Show();
        testutil::ClickAsUser(w->m_pToolTipsCheckBox);
        w->m_pGammaSpinBox->setValue(4.0);
        ASSERT_FALSE(w->m_pToolTipsCheckBox->isChecked());
        if (way == 0)
            QTest::keyClick(w, Qt::Key_Escape);
        else
            w->close();
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(w->m_pToolTipsCheckBox->isChecked());
        EXPECT_NEAR(w->m_pGammaSpinBox->value(), 2.2, 1e-9);
        EXPECT_EQ(optionstest::Stored("ToolTips/enabled").toInt(), 2);
        EXPECT_FALSE(w->m_bSettingsApplied);
    }
}

TEST_F(OptionsWindowTest, OkWritesAndCloses)
{
    HDROptionsWindow* w = Open();
    Show();
    ClickTab(1);
    testutil::ClickAsUser(w->m_pVideoTimelineReducedCheckBox);
    QTest::mouseClick(w->m_pOkButton, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->m_bSettingsApplied);
    EXPECT_TRUE(w->m_pVideoTimelineReducedCheckBox->isChecked());
    EXPECT_TRUE(optionstest::Stored("automatics/m_pVideoTimelineReducedCheckBox").toBool());
}

TEST_F(OptionsWindowTest, ApplyWritesAndStaysOpen)
{
    HDROptionsWindow* w = Open();
    Show();
    testutil::ClickAsUser(w->m_pToolTipsCheckBox);
    ASSERT_TRUE(w->m_pApplyButton->isEnabled());
    QTest::mouseClick(w->m_pApplyButton, Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    EXPECT_EQ(optionstest::Stored("ToolTips/enabled").toInt(), 0);
    w->hide();
}

}  // namespace

namespace {

QString g_dockText;
QString DockHtml() { return g_dockText; }
void SetDockText(const QString& text) { g_dockText = text; }
void HideDock() {}

TEST_F(OptionsWindowTest, HelpTextWhileShownAndTheDockTextBackAfterwards)
{
    GUI::Hooks::SetInfoDockHooks(&DockHtml, &SetDockText, &HideDock);
    g_dockText = "start page";
    HDROptionsWindow* w = Open();
    Show();
    EXPECT_EQ(g_dockText, QString("HDROptionsWindow Programm MAC brivexHDROptionsWindow ToolTips"));
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(g_dockText, QString("start page"));
    // A hidden dialog leaves the dock alone.
    g_dockText = "other page";
    w->cancelClicked();
    EXPECT_EQ(g_dockText, QString("other page"));
    GUI::Hooks::SetInfoDockHooks(nullptr, nullptr, nullptr);
}

// The help column's separator, a 2-pixel black line, is drawn with its
// column only: with the column hidden nothing dark runs down the window's
// right edge; shown, the line stands between the settings and the help.
TEST_F(OptionsWindowTest, HelpSeparatorOnlyWithItsColumn)
{
    // The darkest pixel rows of a column: how many of the window's rows are near-black there.
    const auto blackRows = [](const QImage& shot, int x) {
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            if (qGray(shot.pixel(x, y)) < 16) ++n;
        return n;
    };
    HDROptionsWindow* w = Open();
    Show();
    ASSERT_NE(w->m_pHelpText, nullptr);
    ASSERT_FALSE(w->m_pHelpText->isVisible());
    QImage shot = w->grab().toImage();
    testutil::SaveScreen(shot, "options_window_right_edge");
    for (int x = shot.width() - 12; x < shot.width(); ++x)
        EXPECT_LT(blackRows(shot, x), shot.height() / 2) << "column " << x << " of " << shot.width();

    // The information button asks for the column.
    w->m_pInfoButton->setChecked(true);
    w->infoButtonClicked();
    ASSERT_TRUE(w->m_pHelpText->isVisible());
    QCoreApplication::processEvents();
    shot = w->grab().toImage();
    const int left = w->m_pHelpText->mapTo(w, QPoint(0, 0)).x();
    int best = 0;
    for (int x = std::max(0, left - 12); x < left; ++x) best = std::max(best, blackRows(shot, x));
    EXPECT_GE(best, w->m_pHelpText->height() / 2) << "the line left of the help column";
}

TEST_F(OptionsWindowTest, ControlsThatActAtOnce)
{
    HDROptionsWindow* w = Open();
    // Compression and tone-mapping levels reach the engine with the slider.
    const struct
    {
        int m_iSlider;
        int m_iLevel;
    } compression[] = {{5, 5}, {0, 0}, {3, 3}};
    for (const auto& c : compression) {
        w->m_pCompressionSlider->GetSlider()->setValue(c.m_iSlider);
        EXPECT_EQ(MP_UI_GetCompressionLevel(), c.m_iLevel) << c.m_iSlider;
    }
    w->m_pTM3dRSlider->GetSlider()->setValue(20);
    EXPECT_EQ(MP_UI_GetTM3dLevel(), 20);
    w->m_pTM3dRSlider->GetSlider()->setValue(7);
    EXPECT_EQ(MP_UI_GetTM3dLevel(), 7);

    // The undo flag stays off whatever the box says.
    MP_UI_SetSaveUndoWithProject(1);
    w->m_pUndoSaveCheckBox->click();
    EXPECT_EQ(MP_UI_GetSaveUndoWithProject(), 0);

    // Preview size: the two toggles exclude each other and lock the field.
    w->m_pPreviewOneToOneButton->click();
    EXPECT_FALSE(w->m_pPreviewSizeSpinBox->isEnabled());
    w->m_pPreviewFastButton->click();
    EXPECT_FALSE(w->m_pPreviewOneToOneButton->isChecked());
    EXPECT_FALSE(w->m_pPreviewSizeSpinBox->isEnabled());
    w->m_pPreviewFastButton->click();
    EXPECT_TRUE(w->m_pPreviewSizeSpinBox->isEnabled());

    // Sample density: exactly the clicked entry; the two highest warn.
    QStringList warnings;
    GUI::PushModalAnswer(AcknowledgeWarning(&warnings));
    w->m_pSampleRateButton[4]->click();
    GUI::PushModalAnswer(AcknowledgeWarning(&warnings));
    w->m_pSampleRateButton[5]->click();
    w->m_pSampleRateButton[2]->click();
    w->m_pSampleRateButton[2]->click();
    for (int i = 0; i < HDROptionsWindow::kSampleRateCount; ++i)
        EXPECT_EQ(w->m_pSampleRateButton[i]->isChecked(), i == 2) << i;
    EXPECT_EQ(warnings, QStringList({"Achtung: Abtastdichte Stufe 5", "Achtung: Abtastdichte Stufe 6"}));
}

}  // namespace

}  // namespace options_window_test
