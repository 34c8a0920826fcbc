// The options file: defaults of a first start, read rules, getters and the
// engine values a write passes on.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "engine/mp_values.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/gui_slider.h"
#include "gui/foundation/windowhooks.h"
#include "gui/foundation/lineedit.h"
#include "gui/foundation/runtimestate.h"
#include "tests/common/modal_test_util.h"
#include "tests/gui/options/options_test_util.h"

namespace options_file_test {

namespace {

const bool g_modalMode = testutil::InstallModalAnswerMode();

class OptionsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        optionstest::RemoveUserFiles();
        MP_UI_SetCalcForceMode(0);
    }
    void TearDown() override
    {
        m_pWindow.reset();
        MP_UI_SetCalcForceMode(0);
    }
    HDROptionsWindow* Open()
    {
        m_pWindow = std::make_unique<HDROptionsWindow>(nullptr);
        return m_pWindow.get();
    }
    std::unique_ptr<HDROptionsWindow> m_pWindow;
};

TEST_F(OptionsFileTest, FirstStartWritesAllKeysWithDefaults)
{
    HDROptionsWindow* w = Open();
    EXPECT_EQ(g_OptionsWindow, w);
    const QStringList keys = optionstest::StoredKeys();
    EXPECT_EQ(keys.size(), 53) << keys.join(' ').toStdString();

    const struct
    {
        const char* m_pKey;
        QVariant m_Value;
    } expected[] = {
        {"external/exportsuffix", "Brivex"},
        {"external/exportprefix", ""},
        {"ProgressBar/m_pProgressBarComboBox", 3},
        {"external/saveformat", 2},
        {"external/useoriginalpath", true},
        {"external/index", 0},
        {"external/editorname", "Bildbearbeiter"},
        {"external/editorname_lr4", "Bildbearbeiter LR4"},
        {"external/editorname12", "---"},
        {"external/editor_ele11", ""},
        {"gamma/value", 2.2},
        {"gamma/view", false},
        {"OpenCL/activated", 2},
        {"compression/undosave", true},
        {"compression/undoamountindex", 5},
        {"ToolTips/enabled", 2},
        {"paths/results", ""},
        {"automatics/m_pAutoFirstImageComboBox", 1},
        {"automatics/m_pAutoSafeBoxCheckBox", true},
        {"automatics/m_pAutoInfoBoxCheckBox", true},
        {"automatics/m_pAutoUndoRAWCheckBox", false},
        {"automatics/m_pAutoRawDevOnImportCheckBox", true},
        {"automatics/m_pVideoSettingsResetCheckBox", true},
        {"automatics/m_pVideoTimelineReducedCheckBox", false},
    };
    for (const auto& e : expected) {
        ASSERT_TRUE(keys.contains(e.m_pKey)) << e.m_pKey;
        const QVariant v = optionstest::Stored(e.m_pKey);
        if (e.m_Value.typeId() == QMetaType::Double)
            EXPECT_NEAR(v.toDouble(), e.m_Value.toDouble(), 1e-6) << e.m_pKey;
        else
            EXPECT_EQ(v.toString(), e.m_Value.toString()) << e.m_pKey;
    }
    EXPECT_EQ(w->GetMaxUndoLevels(), 134217727);
    EXPECT_NEAR(MP_UI_GetGamma(), 2.2f, 1e-5);
}

TEST_F(OptionsFileTest, OpenCLSettingFollowsAvailability)
{
    // With OpenCL usable a stored 0 does not force the CPU; without it the
    // box is off and every write keeps the CPU forced.
    const struct
    {
        int m_iForceMode;
        bool m_bEnabled;
        bool m_bChecked;
        int m_iStored;
    } cases[] = {{0, true, true, 2}, {1, false, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_iForceMode);
        optionstest::RemoveUserFiles();
        optionstest::Store({{"OpenCL/activated", 0}});
        MP_UI_SetCalcForceMode(c.m_iForceMode);
        HDROptionsWindow* w = Open();
        EXPECT_EQ(w->m_pOpenCLCheckBox->isEnabled(), c.m_bEnabled);
        EXPECT_EQ(w->m_pOpenCLCheckBox->isChecked(), c.m_bChecked);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), c.m_iForceMode);
        EXPECT_EQ(optionstest::Stored("OpenCL/activated").toInt(), c.m_iStored);
        m_pWindow.reset();
    }
}

TEST_F(OptionsFileTest, ReadRulesForMissingAndPresentKeys)
{
    optionstest::Store({{"automatics/m_pAutoSafeBoxCheckBox", false},
                        {"automatics/m_pAutoUndoRAWCheckBox", true},
                        {"compression/undoamountindex", 0},
                        {"ProgressBar/m_pProgressBarComboBox", 1},
                        {"external/exportsuffix", "Mine"},
                        {"gamma/value", 1.84},
                        {"ToolTips/enabled", 0},
                        {"unknown/key", 17}});
    HDROptionsWindow* w = Open();
    // Missing keys: the info box is checked, the gamma view box unchecked.
    EXPECT_TRUE(w->m_pAutoInfoBoxCheckBox->isChecked());
    EXPECT_FALSE(w->m_pGammaViewCheckBox->isChecked());
    EXPECT_FALSE(w->m_pAutoSafeBoxCheckBox->isChecked());
    EXPECT_TRUE(w->m_pAutoUndoRAWCheckBox->isChecked());
    EXPECT_FALSE(w->m_pToolTipsCheckBox->isChecked());
    EXPECT_EQ(w->GetMaxUndoLevels(), 1);
    EXPECT_EQ(w->m_pProgressBarComboBox->currentIndex(), 1);
    EXPECT_EQ(w->GetExportSuffix(), QString("Mine"));
    EXPECT_NEAR(w->m_pGammaSpinBox->value(), 1.8, 1e-9);  // one decimal
    // The foundation's questions follow the read values.
    EXPECT_FALSE(GUI::Hooks::AutoSafeBoxChecked());
    EXPECT_TRUE(GUI::Hooks::AutoInfoBoxChecked());
    EXPECT_EQ(GUI::Hooks::ProgressBarOption(), 1);
    // The write at start drops what the program does not know.
    const QStringList keys = optionstest::StoredKeys();
    EXPECT_FALSE(keys.contains("unknown/key"));
    EXPECT_EQ(keys.size(), 53);
    EXPECT_EQ(optionstest::Stored("automatics/m_pAutoInfoBoxCheckBox").toBool(), true);
}

TEST_F(OptionsFileTest, UndoLevelsByIndex)
{
    HDROptionsWindow* w = Open();
    const int levels[] = {1, 5, 10, 20, 50, 134217727};
    for (int i = 0; i < 6; ++i) {
        w->m_pUndoMaxAmount->setCurrentIndex(i);
        EXPECT_EQ(w->GetMaxUndoLevels(), levels[i]) << i;
    }
}

TEST_F(OptionsFileTest, DefaultFoldersThatDoNotExistGiveTheCurrentDirectory)
{
    QTemporaryDir gone;
    const QString gonePath = gone.path();
    gone.remove();
    QTemporaryDir there;
    optionstest::Store({{"paths/results", gonePath}, {"paths/projects", there.path()}});
    HDROptionsWindow* w = Open();
    EXPECT_EQ(w->GetResultVideosPath(), QDir::currentPath());
    EXPECT_EQ(w->m_pPathLineEdit[3]->text(), gonePath);
    EXPECT_EQ(optionstest::Stored("paths/results").toString(), gonePath);
    EXPECT_EQ(w->GetProjectFolder(), there.path());
    EXPECT_EQ(w->GetSeriesPath(), QString());
    EXPECT_EQ(w->GetDefaultPath(5), QString());
}

TEST_F(OptionsFileTest, StoredExternalSlotComesBackBounded)
{
    const struct
    {
        QVariant m_Stored;
        int m_iSlot;
    } cases[] = {{7, 7}, {11, 11}, {12, 0}, {-1, 0}, {"abc", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Stored.toString().toStdString());
        optionstest::RemoveUserFiles();
        optionstest::Store({{"external/index", c.m_Stored}});
        HDROptionsWindow* w = Open();
        EXPECT_EQ(w->m_iExternalIndex, c.m_iSlot);
        int checked = 0;
        for (int i = 0; i < HDROptionsWindow::kExternalCount; ++i)
            if (w->m_pExternalCheckBox[i]->isChecked()) {
                ++checked;
                EXPECT_EQ(i, c.m_iSlot);
            }
        EXPECT_EQ(checked, 1);
        EXPECT_EQ(optionstest::Stored("external/index").toInt(), c.m_iSlot);
        m_pWindow.reset();
    }
}

TEST_F(OptionsFileTest, WriteStoresLocaleAndEngineValues)
{
    HDROptionsWindow* w = Open();
    EXPECT_EQ(CRuntimeState::instance()->m_strLocale, QString("en_GB"));
    w->m_pGammaSpinBox->setValue(1.5);
    w->m_pOpenCLCheckBox->setChecked(false);
    w->applyClicked();
    EXPECT_TRUE(w->m_bSettingsApplied);
    EXPECT_FALSE(w->m_pApplyButton->isEnabled());
    EXPECT_NEAR(MP_UI_GetGamma(), 1.5f, 1e-5);
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
    EXPECT_EQ(optionstest::Stored("OpenCL/activated").toInt(), 0);
    EXPECT_NEAR(optionstest::Stored("gamma/value").toDouble(), 1.5, 1e-9);
}

}  // namespace

}  // namespace options_file_test
