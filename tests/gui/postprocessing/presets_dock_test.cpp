// The presets dock driven by real clicks: applying a preset, copying,
// deleting and moving presets, the category filter, the tile grid docked and
// floating, the project keys, and screenshots with pictures of a real photo.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "document/exposureseries.h"
#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/helper.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"
#include "tests/gui/postprocessing/presets_test_util.h"

namespace presets_dock_test {

using namespace presettest;

namespace {

class PresetsDockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_pFolders = std::make_unique<CPresetFolders>();
        // Ten system presets over three categories and one that fails to load.
        const char* categories[] = {"natural", "landscape", "natural", "monochrome", "landscape",
                                    "natural", "artistic",  "natural", "landscape",  "natural"};
        for (int i = 0; i < 10; ++i)
            WritePreset(m_pFolders->System(QString::asprintf("brivexpp_v3_%02d.ini", i)),
                        {{}, 1000 + i, QStringLiteral("System %1").arg(i), categories[i]});
        SPreset broken{{}, 2000, "Broken", "surreal"};
        broken.m_strKernel = "MP_calcPixelNoSuchEffect";
        WritePreset(m_pFolders->System("brivexpp_v3_99.ini"), broken);
    }
    void TearDown() override
    {
        m_pHost.reset();
        m_pPostProcessing.reset();
        m_pFolders.reset();
        MP_UI_Exit();
    }
    // A fresh dock as at program start, docked in a shown window.
    HDRPresetsDockWidget* MakeDock()
    {
        m_pHost.reset();
        g_bPresetsFirstVisibilityPass = true;
        m_pHost = std::make_unique<CApplyHost>();
        m_pHost->resize(900, 900);
        // As in the program, the post-processing dock comes first: presets
        // are checked against the operators it offers.
        if (!m_pPostProcessing)
            m_pPostProcessing = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
        m_pDock = new HDRPresetsDockWidget(QStringLiteral("Voreinstellungen"), m_pHost.get());
        m_pHost->addDockWidget(Qt::RightDockWidgetArea, m_pDock);
        m_pHost->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(m_pHost.get(), testutil::kPatienceMs));
        m_pDock->ArrangePresetGroupBoxes();
        return m_pDock;
    }
    QVector<HDRPresetGroupBox*>& Tiles() { return m_pDock->m_PresetGroupBoxes; }
    QList<int> Highlighted()
    {
        QList<int> out;
        for (int i = 0; i < Tiles().size(); ++i)
            if (Tiles()[i]->m_pImageLabel->m_bHighlighted) out << i;
        return out;
    }
    QList<int> Visible()
    {
        QList<int> out;
        for (int i = 0; i < Tiles().size(); ++i)
            if (Tiles()[i]->m_bVisible && Tiles()[i]->isVisible()) out << i;
        return out;
    }
    int Checked()
    {
        int n = -1;
        for (int i = 0; i < m_pDock->m_FilterButtons.size(); ++i)
            if (m_pDock->m_FilterButtons[i]->isChecked()) n = (n == -1) ? i : -2;
        return n;
    }
    void Click(int i) { QTest::mouseClick(Tiles()[i]->m_pImageLabel, Qt::LeftButton); }
    // The tile's copy through its dialog, accepted with the name.
    void Copy(int i, const QString& strName)
    {
        AnswerInput(strName);
        Tiles()[i]->copyClicked();
    }

    std::unique_ptr<CPresetFolders> m_pFolders;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pPostProcessing;
    std::unique_ptr<CApplyHost> m_pHost;
    HDRPresetsDockWidget* m_pDock = nullptr;
};

TEST_F(PresetsDockTest, StartShowsEveryLoadedPresetUnderAlle)
{
    MakeDock();
    ASSERT_EQ(Tiles().size(), 11);
    EXPECT_TRUE(Tiles()[10]->m_bInvalid);
    EXPECT_EQ(Checked(), 0);
    EXPECT_EQ(Visible(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(Highlighted().isEmpty());
    EXPECT_TRUE(m_pHost->m_Calls.isEmpty());

    struct SCase
    {
        int m_iButton;
        const char* m_szText;
        bool m_bEnabled;
    };
    const SCase cases[] = {{0, "Alle: 10", true},      {1, "Benutzer", false},        {2, "Natürlich: 5", true},
                           {3, "Surreal", false},      {4, "Landschaft: 3", true},    {5, "Architektur", false},
                           {6, "Monochrom: 1", true},  {7, "Künstlerisch: 1", true}};
    for (const SCase& c : cases) {
        EXPECT_EQ(m_pDock->m_FilterButtons[c.m_iButton]->text(), QString::fromUtf8(c.m_szText));
        EXPECT_EQ(m_pDock->m_FilterButtons[c.m_iButton]->isEnabled(), c.m_bEnabled) << c.m_szText;
        EXPECT_TRUE(m_pDock->m_FilterButtons[c.m_iButton]->isHidden());
    }
    EXPECT_FALSE(m_pDock->m_pPresetBrowserButton->isHidden());
}

TEST_F(PresetsDockTest, ClickAppliesTheTilesPresetOnceAndHighlightsOnlyIt)
{
    MakeDock();
    for (int i : {3, 5, 5}) {
        m_pHost->m_Calls.clear();
        Click(i);
        ASSERT_EQ(m_pHost->m_Calls.size(), 1);
        EXPECT_EQ(m_pHost->m_Calls[0].m_pTile, Tiles()[i]);
        EXPECT_EQ(m_pHost->m_Calls[0].m_pStack, Tiles()[i]->m_pPostProcessing);
        EXPECT_EQ(Highlighted(), QList<int>({i}));
        EXPECT_EQ(m_pDock->GetSelectedPresetGroupBox(), Tiles()[i]);
        EXPECT_TRUE(Tiles()[i]->m_bCalculated);
    }
}

TEST_F(PresetsDockTest, FilterShowsOneCategoryAndActivatesItsFirstPreset)
{
    MakeDock();
    Click(1);  // landscape
    m_pHost->m_Calls.clear();
    m_pDock->m_FilterButtons[2]->click();  // natural
    EXPECT_EQ(Checked(), 2);
    EXPECT_EQ(Visible(), QList<int>({0, 2, 5, 7, 9}));
    EXPECT_EQ(Highlighted(), QList<int>({0}));
    ASSERT_EQ(m_pHost->m_Calls.size(), 1);
    EXPECT_EQ(m_pHost->m_Calls[0].m_pTile, Tiles()[0]);

    // The selected tile stays shown: nothing is applied.
    Click(7);
    m_pHost->m_Calls.clear();
    m_pDock->m_FilterButtons[0]->click();
    EXPECT_EQ(Checked(), 0);
    EXPECT_TRUE(m_pHost->m_Calls.isEmpty());
    EXPECT_EQ(Highlighted(), QList<int>({7}));

    // Without auto-activation a hidden selection applies nothing.
    m_pDock->m_bAutoActivate = false;
    m_pDock->m_FilterButtons[6]->click();
    EXPECT_EQ(Visible(), QList<int>({3}));
    EXPECT_TRUE(m_pHost->m_Calls.isEmpty());
}

TEST_F(PresetsDockTest, CopyOfASystemPresetBecomesTheSelectedLastUserPreset)
{
    MakeDock();
    m_pDock->m_FilterButtons[4]->click();  // landscape
    const qint64 sourceStamp = Tiles()[1]->m_pPostProcessing->getTimeStamp();
    m_pHost->m_Calls.clear();
    Copy(1, "Meine Weite");

    ASSERT_EQ(Tiles().size(), 12);
    HDRPresetGroupBox* copy = Tiles().last();
    const QString path = CPresetFolders::User("brivexpp_vu_000000.ini");
    EXPECT_EQ(copy->m_pPostProcessing->getFileName(), path);
    EXPECT_EQ(ReadKey(path, "DisplayName"), "Meine Weite");
    EXPECT_EQ(ReadKey(path, "Category"), "user");
    EXPECT_FALSE(QFile::exists(CPresetFolders::User("temp.ini")));
    EXPECT_TRUE(copy->m_bUserPreset && copy->m_bEditable);
    // Only the copy carries the new stamp.
    EXPECT_EQ(Tiles()[1]->m_pPostProcessing->getTimeStamp(), sourceStamp);
    EXPECT_EQ(ReadKey(Tiles()[1]->m_pPostProcessing->getFileName(), "TimeStamp").toLongLong(), sourceStamp);
    EXPECT_NE(copy->m_pPostProcessing->getTimeStamp(), sourceStamp);

    EXPECT_EQ(Checked(), 1);
    EXPECT_EQ(m_pDock->m_FilterButtons[1]->text(), "Benutzer: 1");
    EXPECT_EQ(Visible(), QList<int>({11}));
    EXPECT_EQ(Highlighted(), QList<int>({11}));
    ASSERT_EQ(m_pHost->m_Calls.size(), 1);
    EXPECT_EQ(m_pHost->m_Calls[0].m_pTile, copy);

    // With "Alle" checked the filter stays and the copy is placed last.
    m_pDock->m_FilterButtons[0]->click();
    Copy(3, "Grau");
    EXPECT_EQ(Checked(), 0);
    EXPECT_EQ(Tiles().size(), 13);
    EXPECT_EQ(Tiles().last()->m_pPostProcessing->getFileName(), CPresetFolders::User("brivexpp_vu_000001.ini"));
    EXPECT_EQ(Highlighted(), QList<int>({12}));
    EXPECT_EQ(Visible().last(), 12);
}

TEST_F(PresetsDockTest, FailedCopyIsReportedAndMakesNoTile)
{
    MakeDock();
    Click(2);
    // A folder in the way of the temporary file.
    QDir().mkpath(CPresetFolders::User("temp.ini"));
    WritePreset(CPresetFolders::User("brivexpp_vu_000004.ini"), {{}, 9, "Other", "user"});
    const QByteArray other = [] {
        QFile f(CPresetFolders::User("brivexpp_vu_000004.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QString reported;
    GUI::PushModalAnswer([&reported](GUI::SModalRequest& r) {
        reported = r.m_pDialog->windowTitle();
        r.m_pDialog->reject();
    });
    m_pHost->m_Calls.clear();
    Copy(2, "Kopie");
    EXPECT_EQ(reported, "Voreinstellung kopieren");
    EXPECT_EQ(Tiles().size(), 11);
    EXPECT_TRUE(m_pHost->m_Calls.isEmpty());
    EXPECT_FALSE(QFile::exists(CPresetFolders::User("brivexpp_vu_000005.ini")));
    QFile f(CPresetFolders::User("brivexpp_vu_000004.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), other);
    EXPECT_EQ(Highlighted(), QList<int>({2}));
}

TEST_F(PresetsDockTest, DeletingTheOnlyUserPresetWhileUserIsCheckedSwitchesToAlle)
{
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 500, "Mein", "user"});
    MakeDock();
    m_pDock->m_FilterButtons[1]->click();
    EXPECT_EQ(Highlighted(), QList<int>({11}));
    m_pHost->m_Calls.clear();
    AnswerQuestion(true);
    Tiles()[11]->deleteClicked();
    QCoreApplication::processEvents();

    EXPECT_FALSE(QFile::exists(CPresetFolders::User("brivexpp_vu_000000.ini")));
    EXPECT_EQ(Tiles().size(), 11);
    EXPECT_EQ(Checked(), 0);
    EXPECT_FALSE(m_pDock->m_FilterButtons[1]->isEnabled());
    EXPECT_EQ(m_pDock->m_FilterButtons[1]->text(), "Benutzer");
    EXPECT_EQ(Highlighted(), QList<int>({0}));
    ASSERT_EQ(m_pHost->m_Calls.size(), 1);
    EXPECT_EQ(m_pHost->m_Calls[0].m_pTile, Tiles()[0]);
}

TEST_F(PresetsDockTest, DeletingATileThatIsNotSelectedKeepsTheSelection)
{
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 500, "Eins", "user"});
    WritePreset(CPresetFolders::User("brivexpp_vu_000001.ini"), {{}, 501, "Zwei", "user"});
    MakeDock();
    Click(4);
    m_pHost->m_Calls.clear();
    AnswerQuestion(true);
    Tiles()[12]->deleteClicked();
    EXPECT_EQ(Tiles().size(), 12);
    EXPECT_TRUE(m_pHost->m_Calls.isEmpty());
    EXPECT_EQ(Highlighted(), QList<int>({4}));
    EXPECT_TRUE(QFile::exists(CPresetFolders::User("brivexpp_vu_000000.ini")));
}

TEST_F(PresetsDockTest, MovingSwapsPresetFilesOfOneFolderAndTheOrderSurvives)
{
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 500, "Eins", "user"});
    WritePreset(CPresetFolders::User("brivexpp_vu_000001.ini"), {{}, 501, "Zwei", "user"});
    MakeDock();
    auto names = [this] {
        QStringList out;
        for (HDRPresetGroupBox* p : Tiles()) out << p->m_pPostProcessing->getName();
        return out.mid(9);
    };

    // The first user preset has no user preset before it.
    Tiles()[11]->moveUpClicked();
    EXPECT_EQ(names(), QStringList({"System 9", "Broken", "Eins", "Zwei"}));
    EXPECT_EQ(ReadKey(CPresetFolders::User("brivexpp_vu_000000.ini"), "DisplayName"), "Eins");

    Tiles()[12]->moveUpClicked();
    EXPECT_EQ(names(), QStringList({"System 9", "Broken", "Zwei", "Eins"}));
    EXPECT_EQ(ReadKey(CPresetFolders::User("brivexpp_vu_000000.ini"), "DisplayName"), "Zwei");
    EXPECT_EQ(ReadKey(CPresetFolders::User("brivexpp_vu_000001.ini"), "DisplayName"), "Eins");
    EXPECT_EQ(Tiles()[11]->m_pPostProcessing->getFileName(), CPresetFolders::User("brivexpp_vu_000000.ini"));
    QStringList leftovers = QDir(Helper::GetUserFolder()).entryList(QDir::Files | QDir::Hidden);
    leftovers.removeIf([](const QString& s) { return !s.contains("swap"); });
    EXPECT_TRUE(leftovers.isEmpty());

    MakeDock();
    EXPECT_EQ(names(), QStringList({"System 9", "Broken", "Zwei", "Eins"}));

    // A system preset moved down next to a user preset: different folders,
    // nothing changes (a later tile shares its category).
    WritePreset(CPresetFolders::User("brivexpp_vu_000002.ini"), {{}, 502, "Natur", "natural"});
    MakeDock();
    const QString systemFile = Tiles()[10]->m_pPostProcessing->getFileName();
    Tiles()[10]->moveDownClicked();
    EXPECT_EQ(Tiles()[10]->m_pPostProcessing->getFileName(), systemFile);
    EXPECT_EQ(Tiles()[10]->m_pPostProcessing->getName(), "Broken");
    EXPECT_EQ(ReadKey(CPresetFolders::User("brivexpp_vu_000000.ini"), "DisplayName"), "Zwei");

    // Inside the system folder a move swaps with the direct neighbour.
    Tiles()[0]->moveDownClicked();
    EXPECT_EQ(Tiles()[0]->m_pPostProcessing->getName(), "System 1");
    EXPECT_EQ(ReadKey(m_pFolders->System("brivexpp_v3_00.ini"), "DisplayName"), "System 1");
    EXPECT_EQ(ReadKey(m_pFolders->System("brivexpp_v3_01.ini"), "DisplayName"), "System 0");
}

TEST_F(PresetsDockTest, DockedOneColumnFloatingByWidth)
{
    MakeDock();
    QGridLayout* grid = m_pDock->m_pPresetGridLayout;
    int row = -1, col = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(Tiles()[9]), &row, &col, &rs, &cs);
    EXPECT_EQ(row, 9);
    EXPECT_EQ(col, 0);
    EXPECT_EQ(grid->indexOf(Tiles()[10]), -1);  // not loaded, not placed

    for (HDRPresetGroupBox* p : Tiles()) p->setFixedSize(300, 240);
    m_pDock->setFloating(true);
    struct SCase
    {
        int m_iWidth;
        int m_iColumns;
    };
    for (const SCase& c : {SCase{1000, 3}, SCase{924, 3}, SCase{923, 2}, SCase{200, 1}}) {
        m_pDock->setMinimumWidth(0);
        m_pDock->resize(c.m_iWidth, 800);
        QCoreApplication::processEvents();
        ASSERT_EQ(m_pDock->width(), c.m_iWidth);
        m_pDock->ArrangePresetGroupBoxes();
        int maxCol = 0;
        for (int i = 0; i < 10; ++i) {
            grid->getItemPosition(grid->indexOf(Tiles()[i]), &row, &col, &rs, &cs);
            EXPECT_EQ(row, i / c.m_iColumns) << c.m_iWidth;
            maxCol = qMax(maxCol, col);
        }
        EXPECT_EQ(maxCol + 1, c.m_iColumns) << c.m_iWidth;
    }
}

TEST_F(PresetsDockTest, ProjectKeysRoundTrip)
{
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 500, "Eins", "user"});
    MakeDock();
    m_pHost->resize(900, 600);
    QCoreApplication::processEvents();
    Click(7);
    QScrollBar* bar = m_pDock->m_pPresetScrollArea->verticalScrollBar();
    ASSERT_GE(bar->maximum(), 400);
    bar->setValue(400);
    m_pDock->m_FilterButtons[2]->setChecked(true);
    // Edited presets travel with the project.
    Tiles()[11]->m_pPostProcessing->setName("Eins bearbeitet");
    Tiles()[11]->SetResetEnabled(true);
    Tiles()[3]->m_pPostProcessing->setName("System 3 bearbeitet");
    Tiles()[3]->SetResetEnabled(true);

    QTemporaryDir project;
    const QString data = project.path() + "/data";
    QDir().mkpath(data);
    WritePreset(data + "/brivexpp_v3_stale.ini", {{}, 1, "Stale", "natural"});
    {
        QSettings settings(project.path() + "/p.ini", QSettings::IniFormat);
        ASSERT_TRUE(m_pDock->SaveProject(settings, data));
    }
    EXPECT_FALSE(QFile::exists(data + "/brivexpp_v3_stale.ini"));
    EXPECT_TRUE(QFile::exists(data + "/brivexpp_v3_03.ini"));
    EXPECT_TRUE(QFile::exists(data + "/brivexpp_vu_000000.ini"));
    EXPECT_EQ(ReadKey(CPresetFolders::User("brivexpp_vu_000000.ini"), "DisplayName"), "Eins");

    MakeDock();
    {
        QSettings settings(project.path() + "/p.ini", QSettings::IniFormat);
        EXPECT_EQ(settings.value("PresetsDock/Selected").toInt(), 7);
        ASSERT_TRUE(m_pDock->LoadProject(settings, data));
    }
    for (int i = 0; i < Tiles().size(); ++i) EXPECT_EQ(Tiles()[i]->m_bCalculated, i == 7) << i;
    EXPECT_TRUE(Highlighted().isEmpty());
    EXPECT_EQ(m_pDock->m_iSavedScrollVer, 400);
    EXPECT_EQ(m_pDock->m_iSavedScrollHor, 0);
    EXPECT_EQ(Tiles()[11]->m_pPostProcessing->getName(), "Eins bearbeitet");
    EXPECT_EQ(Tiles()[11]->m_pPostProcessing->getFileName(), CPresetFolders::User("brivexpp_vu_000000.ini"));
    EXPECT_TRUE(Tiles()[11]->m_pResetButton->isEnabled());
    EXPECT_TRUE(Tiles()[11]->m_pSaveButton->isEnabled());
    EXPECT_EQ(Tiles()[3]->m_pPostProcessing->getName(), "System 3 bearbeitet");
    EXPECT_FALSE(Tiles()[4]->m_pResetButton->isEnabled());
    // Alle and natural were checked.
    EXPECT_TRUE(m_pDock->m_FilterButtons[0]->isChecked());
    EXPECT_TRUE(m_pDock->m_FilterButtons[2]->isChecked());
    EXPECT_EQ(Visible().size(), 11);

    // A project without filter keys shows no tile.
    {
        QSettings bare(project.path() + "/bare.ini", QSettings::IniFormat);
        bare.setValue("PresetsDock/Selected", 2);
        m_pDock->LoadProject(bare, project.path() + "/none");
    }
    EXPECT_EQ(Checked(), -1);
    EXPECT_TRUE(Visible().isEmpty());
    EXPECT_EQ(m_pDock->m_iSavedScrollVer, 0);
}

TEST_F(PresetsDockTest, SettersReachEveryPreset)
{
    MakeDock();
    m_pDock->SetFilmTypeForAllPresets(7);
    for (HDRPresetGroupBox* p : Tiles()) EXPECT_EQ(p->m_pPostProcessing->getFilmType(), 7);
}

// Pictures of a real photo in every tile, docked and floating.
TEST_F(PresetsDockTest, Screenshots)
{
    // The program's own presets in place of the test's.
    QDir settings(m_pFolders->System(QString()));
    for (const QString& name : settings.entryList(QDir::Files)) settings.remove(name);
    const QString starter = QStringLiteral(BRIVEX_SOURCE_DIR "/resources/settings/");
    for (const QString& name : QDir(starter).entryList({"brivexpp_v3_*.ini"}, QDir::Files))
        QFile::copy(starter + name, m_pFolders->System(name));
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 500, "Mein Grün", "user"});

    auto series = std::make_unique<CExposureSeries>();
    VecSExp files;
    SExp e;
    e.m_strFilePath = QStringLiteral("/usr/share/backgrounds/mate/nature/FreshFlower.jpg");
    if (!QFile::exists(e.m_strFilePath)) e.m_strFilePath = "/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg";
    files.append(e);
    series->LoadImages(files);
    ASSERT_NE(series->m_pPreviewBuffer, nullptr);
    g_pCurrentExposureSeries = series.get();

    MakeDock();
    m_pHost->resize(700, 1000);
    QCoreApplication::processEvents();
    for (HDRPresetGroupBox* p : Tiles()) p->CalculatePreviewImage();
    ASSERT_FALSE(Tiles()[0]->m_pImageLabel->pixmap().isNull());
    Click(0);
    EXPECT_FALSE(testutil::SaveScreen(m_pDock, "presets_dock").isEmpty());

    m_pDock->setFloating(true);
    m_pDock->resize(1000, 560);
    QCoreApplication::processEvents();
    m_pDock->ArrangePresetGroupBoxes();
    EXPECT_FALSE(testutil::SaveScreen(m_pDock, "presets_dock_floating").isEmpty());
    m_pHost.reset();
    g_pCurrentExposureSeries = nullptr;
}

}  // namespace

}  // namespace presets_dock_test
