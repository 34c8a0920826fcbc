// The RAW adjust window run for a series: automatic profile, live
// development, apply and close, video profile, shortcuts and the lock.
#include <gtest/gtest.h>

#include <QShortcut>
#include <QTemporaryDir>

#include <cstring>

#include "gui/foundation/shortcutsettings.h"
#include "gui/raw/module/rawmoduleareas.h"
#include "tests/gui/raw/raw_window_util.h"
#include "tests/common/test_util.h"

namespace rawwindow_test {

namespace {

using R = SRawModuleData;
using rawtest::RawWindow;

TEST_F(RawWindow, ShowWithoutASeriesReturnsFalse)
{
    g_pCurrentExposureSeries = nullptr;
    EXPECT_FALSE(W().Show());
    CExposureSeries empty;
    g_pCurrentExposureSeries = &empty;
    EXPECT_FALSE(W().Show());
    EXPECT_FALSE(W().isVisible());
    EXPECT_FALSE(QDir(GetProjectDataFolder()).exists());
}

TEST_F(RawWindow, PhotoDevelopsAndAcceptHandsOverTheCurrentBlock)
{
    // Two exposures: the strip shows its thumbnails from two on.
    rawtest::AddExposure(*m_pSeries, rawtest::PhotoExposure(480, 320));
    bool thumbnailBeforeView = false;
    int viewDeveloped = 0;
    QObject::connect(W().m_pImage, &CRawModuleLabel::SigUpdate, [&] {
        if (++viewDeveloped > 1) return;
        for (CRawModuleExposure* e : W().m_pExposureSeries->m_Entries)
            if (e->m_pThumbnail->m_iShownImage == 2) thumbnailBeforeView = true;
    });
    const bool accepted = RunWindow([&] {
        EXPECT_EQ(List().currentText(), Camera());
        EXPECT_EQ(List().currentIndex(), Bar().m_iAutoProfileIndex);
        EXPECT_TRUE(W().m_pInformationAera->isVisible());
        WaitIdle();
        EXPECT_GE(viewDeveloped, 1);
        EXPECT_FALSE(thumbnailBeforeView);
        EXPECT_NE(W().m_pImage->m_Result.pPixels, nullptr);
        ASSERT_EQ(W().m_pExposureSeries->m_Entries.size(), 2);
        EXPECT_TRUE(W().m_pExposureSeries->isVisible());
        for (CRawModuleExposure* entry : W().m_pExposureSeries->m_Entries)
            EXPECT_TRUE(QTest::qWaitFor([&] { return entry->m_pThumbnail->m_iShownImage == 2; }, testutil::kPatienceMs));

        // "Anwenden" only off the defaults.
        QPushButton* apply = W().m_pLowerControls->m_pApplyButton;
        EXPECT_EQ(apply->text(), "Anwenden");
        EXPECT_FALSE(apply->isEnabled());
        CRawModuleSlider* ev = EvSlider();
        ASSERT_NE(ev, nullptr);
        const int start = ev->GetValue();
        DragTo(ev, start + 1);
        EXPECT_TRUE(apply->isEnabled());
        DragTo(ev, start);
        EXPECT_FALSE(apply->isEnabled());
        DragTo(ev, start + 1);

        QString title;
        GUI::PushModalAnswer(testutil::ClickButton("Nein", &title));
        Click(apply);
        EXPECT_EQ(title, "Profil speichern");
    });
    EXPECT_TRUE(accepted);
    ASSERT_EQ(m_iApplied, 1);
    EXPECT_EQ(std::memcmp(m_Applied, W().m_sCurrentData.m_uValues, 424), 0);
    EXPECT_FALSE(R::HasEqualValues(W().m_sCurrentData, W().m_sDefaultData));
    // "Nein": the camera profile keeps the defaults.
    EXPECT_TRUE(W().m_pExposureSeries->m_Entries.isEmpty());

    // Opening again shows the automatic profile; the edit is gone.
    RunWindow([&] {
        EXPECT_TRUE(R::HasEqualValues(W().m_sCurrentData, W().m_sDefaultData));
        Click(W().m_pLowerControls->m_pCloseButton);
    });
    EXPECT_EQ(m_iApplied, 1);
}

TEST_F(RawWindow, WithAVideoTheValuesGoToTheVideoProfile)
{
    m_bVideo = true;
    float edited = 0.0f;
    const bool accepted = RunWindow([&] {
        EXPECT_FALSE(Bar().isVisible());
        EXPECT_FALSE(W().m_pInformationAera->isVisible());
        EXPECT_EQ(Items(), QStringList{"Video Profile"});
        EXPECT_EQ(List().currentIndex(), 0);
        QPushButton* apply = W().m_pLowerControls->m_pApplyButton;
        EXPECT_FALSE(apply->isEnabled());
        CRawModuleSlider* ev = EvSlider();
        ASSERT_NE(ev, nullptr);
        DragTo(ev, ev->GetValue() + 1);
        EXPECT_TRUE(apply->isEnabled());
        edited = W().m_sCurrentData.GetFloat(R::eEXPOSE_EV);
        Click(apply);  // no question
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(m_iApplied, 0);
    EXPECT_EQ(Bar().m_VideoProfile.sData.GetFloat(R::eEXPOSE_EV), edited);
    EXPECT_EQ(Bar().m_VideoProfile.sData.strHash, CalcProfileHash("Video Profile.prf"));
    EXPECT_FALSE(QDir(GetProjectDataFolder()).exists());

    // The next opening compares with the video's values as they are now.
    RunWindow([&] {
        EXPECT_EQ(W().m_sCurrentData.GetFloat(R::eEXPOSE_EV), edited);
        EXPECT_FALSE(W().m_pLowerControls->m_pApplyButton->isEnabled());
        Click(W().m_pLowerControls->m_pCloseButton);
    });
}

TEST_F(RawWindow, RejectWhileCalculatingIsIgnoredAndPlainUpdatesStartNothing)
{
    RunWindow([&] {
        WaitIdle();
        W().OnUpdate(1);
        ASSERT_TRUE(W().m_bInputLocked);
        W().reject();
        EXPECT_TRUE(W().isVisible());
        WaitIdle();

        W().OnUpdate(0);
        EXPECT_FALSE(W().m_bInputLocked);
        EXPECT_EQ(g_RawModuleCalcThread, nullptr);
        EXPECT_FALSE(W().m_pImage->m_bBusy);

        W().m_sCurrentData.SetFloat(R::eEXPOSE_EV, 0.9f);
        W().OnProfileDataSet(false, false);
        EXPECT_FALSE(W().m_bInputLocked);
        EXPECT_EQ(g_RawModuleCalcThread, nullptr);
        EXPECT_TRUE(R::HasEqualValues(W().m_sCurrentData, Bar().m_SelectedProfile.sData));
        Click(W().m_pLowerControls->m_pCloseButton);
    });
}

TEST_F(RawWindow, ShortcutsComeFromTheRawModuleGroup)
{
    W().CreateShortcuts(nullptr);
    EXPECT_TRUE(W().m_pImage->findChildren<QShortcut*>().isEmpty());
    QTemporaryDir dir;
    const QString ini = dir.filePath("shortcuts.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Other]\nzoomIn=Ctrl+Q\n[RawModule]\nzoomIn=Qt::Key_Plus\nzoomOut=Qt::Key_Minus\n");
    }
    CShortcutSettings settings(ini);
    W().CreateShortcuts(&settings);
    QStringList keys;
    for (QShortcut* s : W().m_pImage->findChildren<QShortcut*>()) keys << s->key().toString();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"+", "-"}));
}

TEST_F(RawWindow, ClearResetsValuesAreasAndProfiles)
{
    Bar().LoadProfiles();
    W().m_sCurrentData.SetFloat(R::eEXPOSE_EV, 0.9f);
    W().m_pHistogrammAera->SetExpanded(true);
    W().m_pOptionsAera->SetExpanded(false);
    W().Clear();
    EXPECT_TRUE(R::HasEqualValues(W().m_sCurrentData, W().m_sDefaultData));
    EXPECT_TRUE(W().m_pOptionsAera->IsExpanded());
    EXPECT_FALSE(W().m_pHistogrammAera->IsExpanded());
    EXPECT_FALSE(W().m_pInformationAera->IsExpanded());
    EXPECT_TRUE(Bar().m_Profiles.isEmpty());
    EXPECT_TRUE(Bar().m_SelectedProfile.strName.isEmpty());
}

}  // namespace

}  // namespace rawwindow_test
