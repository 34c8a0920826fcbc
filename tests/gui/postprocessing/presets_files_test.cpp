// Preset files and tiles: discovery order and log lines, the header check,
// new user preset names, the fatal start without system presets, and one
// tile with its sizes, flags and dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "engine/chain/mp_postprocessing.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/widgets/exposurelabel.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/helper.h"
#include "gui/postprocessing/postprocessingdocks.h"
#include "gui/postprocessing/presetsdock.h"
#include "tests/gui/postprocessing/presets_test_util.h"

namespace presets_files_test {

using namespace presettest;

namespace {

// Standard output of the process at the descriptor level.
class OutCapture
{
public:
    OutCapture() : m_strPath(QDir::tempPath() + QStringLiteral("/presets_out_%1.txt").arg(::getpid()))
    {
        std::fflush(stdout);
        m_iSaved = ::dup(1);
        FILE* f = std::fopen(QFile::encodeName(m_strPath).constData(), "w");
        ::dup2(fileno(f), 1);
        std::fclose(f);
    }
    ~OutCapture()
    {
        Text();
        QFile::remove(m_strPath);
    }
    QString Text()
    {
        std::fflush(stdout);
        if (m_iSaved >= 0) {
            ::dup2(m_iSaved, 1);
            ::close(m_iSaved);
            m_iSaved = -1;
        }
        QFile f(m_strPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

private:
    QString m_strPath;
    int m_iSaved = -1;
};

class PresetFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_pFolders = std::make_unique<CPresetFolders>();
    }
    void TearDown() override
    {
        m_pDock.reset();
        m_pPostProcessing.reset();
        m_pFolders.reset();
        MP_UI_Exit();
    }
    // As in the program, the post-processing dock comes first: presets are
    // checked against the operators it offers.
    void MakePostProcessingDock()
    {
        if (!m_pPostProcessing)
            m_pPostProcessing = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
    }
    void MakeDock()
    {
        MakePostProcessingDock();
        m_pDock = std::make_unique<HDRPresetsDockWidget>(QStringLiteral("Voreinstellungen"), nullptr);
    }
    std::unique_ptr<CPresetFolders> m_pFolders;
    std::unique_ptr<HDRPostProcessingDockWidget> m_pPostProcessing;
    std::unique_ptr<HDRPresetsDockWidget> m_pDock;
};

TEST_F(PresetFilesTest, DiscoveryTakesSystemThenUserPresetsByNameWithTheirLogLines)
{
    WritePreset(m_pFolders->System("brivexpp_v3_b.ini"), {{}, 1, "B", "natural"});
    WritePreset(m_pFolders->System("brivexpp_v3_A.ini"), {{}, 2, "A", "landscape"});
    WritePreset(m_pFolders->System("brivexpp_v2_old.ini"), {{}, 3, "Old", "natural"});
    WritePreset(m_pFolders->System(".brivexpp_v3_hidden.ini"), {{}, 4, "Hidden", "natural"});
    QDir().mkpath(m_pFolders->System("brivexpp_v3_folder.ini"));
    WritePreset(CPresetFolders::User("brivexpp_vu_000001.ini"), {{}, 5, "U1", "user"});
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 6, "U0", "user"});
    WritePreset(CPresetFolders::User("brivexpp_v3_copy.ini"), {{}, 7, "NotUser", "user"});

    OutCapture out;
    MakeDock();
    const QString log = out.Text();

    QStringList names;
    QList<bool> editable, user;
    for (HDRPresetGroupBox* p : m_pDock->m_PresetGroupBoxes) {
        names << p->m_pPostProcessing->getName();
        editable << p->m_bEditable;
        user << p->m_bUserPreset;
    }
    EXPECT_EQ(names, QStringList({"A", "B", "U0", "U1"}));
    EXPECT_EQ(editable, QList<bool>({false, false, true, true}));
    EXPECT_EQ(user, QList<bool>({false, false, true, true}));
    EXPECT_EQ(m_pDock->m_PresetGroupBoxes[0]->m_pSaveButton, nullptr);
    EXPECT_NE(m_pDock->m_PresetGroupBoxes[2]->m_pSaveButton, nullptr);
    EXPECT_EQ(g_PresetsDockWidget, m_pDock.get());

    const char* steps[] = {" ms - System getPresetsFromFolder", " ms - System CreatePresetGroupBoxes",
                           " ms - User getPresetsFromFolder",   " ms - User CreatePresetGroupBoxes",
                           " ms - Connect",                     " ms - FillFilterTagComboBoxFromPresets",
                           " ms - resetLabelHighlights",        " ms - EnableFilterButtons",
                           " ms - ActivateFirstPresetInCategory"};
    int from = 0;
    for (const char* step : steps) {
        const int at = log.indexOf(QString::fromLatin1(step), from);
        EXPECT_GE(at, 0) << step << "\n" << log.toStdString();
        if (at >= 0) from = at;
    }
}

TEST_F(PresetFilesTest, AddonPresetsComeBetweenSystemAndUserOncePerFile)
{
    WritePreset(m_pFolders->System("brivexpp_v3_a.ini"), {{}, 1, "System", "natural"});
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 2, "User", "user"});
    HDRMainWindowBase window;
    const QString addons = window.GetSettingsFolder() + "Addons/settings/";
    QDir().mkpath(addons);
    WritePreset(addons + "vint_pp_va_2.ini", {{}, 3, "Vintage 2", "artistic"});
    WritePreset(addons + "vint_pp_va_1.ini", {{}, 4, "Vintage 1", "artistic"});
    WritePreset(addons + "film_pp_va_1.ini", {{}, 5, "Film", "artistic"});
    struct SSlot
    {
        int m_iSlot;
        const char* m_szPresets;
        const char* m_szXml;
        bool m_bLoaded;
    };
    for (const SSlot& s : {SSlot{3, "vint", "vintage.xml", true}, SSlot{7, "vint_pp", "again.xml", true},
                           SSlot{9, "film", "film.xml", false}, SSlot{11, "", "empty.xml", true}}) {
        window.m_aAddonInfo[s.m_iSlot].m_strPresets = s.m_szPresets;
        window.m_aAddonInfo[s.m_iSlot].m_strPPXml = s.m_szXml;
        window.m_aAddonInfo[s.m_iSlot].m_bLoaded = s.m_bLoaded;
    }
    OutCapture out;
    MakeDock();
    const QString log = out.Text();
    QStringList names;
    for (HDRPresetGroupBox* p : m_pDock->m_PresetGroupBoxes) names << p->m_pPostProcessing->getName();
    EXPECT_EQ(names, QStringList({"System", "Vintage 1", "Vintage 2", "User"}));
    EXPECT_TRUE(m_pDock->m_PresetGroupBoxes[1]->m_bEditable);
    EXPECT_FALSE(m_pDock->m_PresetGroupBoxes[1]->m_bUserPreset);
    EXPECT_TRUE(log.contains(" ms - Addon vintage.xml CreatePresetGroupBoxes")) << log.toStdString();
    EXPECT_TRUE(log.contains(" ms - Addon again.xml CreatePresetGroupBoxes"));
    EXPECT_FALSE(log.contains("film.xml"));
    m_pDock.reset();
    QDir(window.GetSettingsFolder() + "Addons").removeRecursively();
}

TEST_F(PresetFilesTest, HeaderCheckResults)
{
    WritePreset(m_pFolders->System("brivexpp_v3_sys.ini"), {{}, 100, "System", "natural"});
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 200, "Mine", "user"});
    MakeDock();
    const QString dir = QDir::tempPath() + "/presets_check_" + QString::number(::getpid()) + "/";
    QDir().mkpath(dir);

    struct SCase
    {
        const char* m_szName;
        const char* m_szFile;
        QStringList m_Keys;  // key=value lines of the header
        int m_iExpected;
    };
    const QStringList version = {"VersionFamily=16", "VersionMajor=1", "VersionMinor=16", "VersionBuild=3734"};
    const QStringList identity = {"TimeStamp=300", "DisplayName=Neu", "Category=natural"};
    const SCase cases[] = {
        {"complete", "a.ini", identity + version, eVALID},
        {"no version keys", "b.ini", identity, eVALID},
        {"no category", "c.ini", {"TimeStamp=1", "DisplayName=x"}, eNO_CATEGORY},
        {"category only", "d.ini", {"Category=natural"}, eNO_DISPLAYNAME},
        {"no time stamp", "e.ini", {"DisplayName=x", "Category=natural"}, eNO_TIMESTAMP},
        {"build 3735", "f.ini",
         identity + QStringList{"VersionFamily=16", "VersionMajor=1", "VersionMinor=16", "VersionBuild=3735"},
         eINCOMPATIBLE},
        {"minor 17", "g.ini",
         identity + QStringList{"VersionFamily=16", "VersionMajor=1", "VersionMinor=17", "VersionBuild=0"},
         eINCOMPATIBLE},
        {"family 15", "h.ini",
         identity + QStringList{"VersionFamily=15", "VersionMajor=1", "VersionMinor=2", "VersionBuild=0"},
         eINCOMPATIBLE},
        {"family 15 without category", "i.ini",
         QStringList{"TimeStamp=1", "DisplayName=x", "VersionFamily=15", "VersionMajor=1", "VersionMinor=2",
                     "VersionBuild=0"},
         eINCOMPATIBLE},
        {"only build missing: no version test", "j.ini",
         identity + QStringList{"VersionFamily=15", "VersionMajor=9", "VersionMinor=99"}, eVALID},
        {"add-on preset", "x_pp_va_1.ini", identity + version, eADDON_PRESET},
        {"add-on preset with a key missing", "y_pp_va_1.ini", {"TimeStamp=1", "DisplayName=x"}, eNO_CATEGORY},
        {"add-on preset like an installed one", "z_pp_va_1.ini",
         {"TimeStamp=200", "DisplayName=Mine", "Category=user"}, eADDON_PRESET},
        {"same identity as a user preset", "k.ini", {"TimeStamp=200", "DisplayName=Mine", "Category=user"},
         eALREADY_PRESENT},
        {"same identity as a system preset", "l.ini", {"TimeStamp=100", "DisplayName=System", "Category=natural"},
         eALREADY_PRESENT},
        {"missing file", "missing.ini", {}, eNO_CATEGORY},
    };
    for (const SCase& c : cases) {
        const QString path = dir + c.m_szFile;
        if (!c.m_Keys.isEmpty()) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(("[General]\n" + c.m_Keys.join('\n') + "\n[Operator_000000]\nKernel=MP_calcPixelColorVibrance\n")
                        .toUtf8());
        }
        EXPECT_EQ(m_pDock->CheckPresetFile(path), c.m_iExpected) << c.m_szName;
    }
    QDir(dir).removeRecursively();
}

TEST_F(PresetFilesTest, NewUserPresetNamesFollowTheGreatestAndAreNeverTaken)
{
    WritePreset(m_pFolders->System("brivexpp_v3_sys.ini"), {{}, 100, "System", "natural"});
    MakeDock();
    // The per-user folder is made when it is missing.
    QDir(Helper::GetUserFolder()).removeRecursively();
    EXPECT_EQ(m_pDock->createNewPresetFilePath(), CPresetFolders::User("brivexpp_vu_000000.ini"));
    EXPECT_TRUE(QDir(Helper::GetUserFolder()).exists());

    struct SCase
    {
        const char* m_szName;
        QStringList m_Files;
        const char* m_szExpected;
    };
    const SCase cases[] = {
        {"gaps below the greatest", {"brivexpp_vu_000002.ini", "brivexpp_vu_000007.ini"}, "brivexpp_vu_000008.ini"},
        {"other files ignored", {"brivexpp_vu_000003.ini", "brivexpp_v3_000009.ini", "temp.ini"},
         "brivexpp_vu_000004.ini"},
        {"a name that is no number leads back to a used one",
         {"brivexpp_vu_000001.ini", "brivexpp_vu_000002.ini", "brivexpp_vu_zz.ini"}, "brivexpp_vu_000003.ini"},
    };
    for (const SCase& c : cases) {
        ClearUserPresets();
        for (const QString& name : c.m_Files) WritePreset(CPresetFolders::User(name), {{}, 1, name, "user"});
        const QString path = m_pDock->createNewPresetFilePath();
        EXPECT_EQ(path, CPresetFolders::User(c.m_szExpected)) << c.m_szName;
        EXPECT_FALSE(QFile::exists(path)) << c.m_szName;
    }
}

TEST(PresetDiscoveryDeathTest, NoSystemPresetEndsTheProgram)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MP_UI_Init("", 2, 1920, 1080);
    CPresetFolders folders;
    WritePreset(CPresetFolders::User("brivexpp_vu_000000.ini"), {{}, 1, "U", "user"});
    QString shown;
    EXPECT_EXIT(
        {
            GUI::PushModalAnswer([](GUI::SModalRequest& r) {
                std::fprintf(stderr, "box: %s / %s\n", qPrintable(r.m_pDialog->windowTitle()),
                             qPrintable(static_cast<QMessageBox*>(r.m_pDialog)->text()));
                r.m_pDialog->reject();
            });
            HDRPresetsDockWidget dock(QStringLiteral("Voreinstellungen"), nullptr);
            std::fprintf(stderr, "dock made\n");
        },
        ::testing::ExitedWithCode(255), "box: Critical error / No post-processing presets found! Please reinstall");
    MP_UI_Exit();
}

// ---- one tile ---------------------------------------------------------------------

TEST_F(PresetFilesTest, TilePictureSizeFollowsTheScreenWidth)
{
    struct SCase
    {
        int m_iScreen;
        QSize m_Size;
    };
    for (const SCase& c : {SCase{1920, {284, 207}}, SCase{2559, {284, 207}}, SCase{2560, {334, 245}},
                           SCase{3839, {334, 245}}, SCase{3840, {384, 282}}}) {
        MP_UI_Init("", 2, c.m_iScreen, 1080);
        HDRPresetGroupBox tile(nullptr, true);
        EXPECT_EQ(tile.m_pImageLabel->size(), c.m_Size) << c.m_iScreen;
        EXPECT_EQ(tile.m_pImageLabel->m_iBorderWidth, 3);
        EXPECT_TRUE(tile.m_pImageLabel->m_bKeepHighlight);
    }
}

TEST_F(PresetFilesTest, TileMarksUserPresetsAndInvalidOnes)
{
    MakePostProcessingDock();
    const QString dir = QDir::tempPath() + "/presets_tile_" + QString::number(::getpid());
    struct SCase
    {
        QString m_strPath;
        QString m_strKernel;
        bool m_bUser;
        bool m_bInvalid;
    };
    const SCase cases[] = {
        {dir + "/brivexpp_vu_000001.ini", "MP_calcPixelColorVibrance", true, false},
        {dir + "/a_vu_b/preset.ini", "MP_calcPixelColorVibrance", true, false},
        {dir + "/brivexpp_VU_000001.ini", "MP_calcPixelColorVibrance", false, false},
        {dir + "/brivexpp_v3_x.ini", "MP_calcPixelNoSuchEffect", false, true},
    };
    for (const SCase& c : cases) {
        QDir().mkpath(QFileInfo(c.m_strPath).absolutePath());
        SPreset p{{}, 5, "Name", "natural"};
        p.m_strKernel = c.m_strKernel;
        WritePreset(c.m_strPath, p);
        HDRPresetGroupBox tile(nullptr, false);
        tile.LoadPresetFile(c.m_strPath);
        EXPECT_EQ(tile.m_bUserPreset, c.m_bUser) << c.m_strPath.toStdString();
        EXPECT_EQ(tile.m_bInvalid, c.m_bInvalid) << c.m_strPath.toStdString();
        EXPECT_EQ(tile.title(), tile.m_pPostProcessing->getFullName());
        EXPECT_FALSE(tile.m_pResetButton->isEnabled());
    }
    QDir(dir).removeRecursively();
}

TEST_F(PresetFilesTest, TileDialogs)
{
    const QString path = CPresetFolders::User("brivexpp_vu_000003.ini");
    WritePreset(path, {{}, 77, "Abend", "user"});
    HDRPresetGroupBox tile(nullptr, true);
    tile.LoadPresetFile(path);
    QSignalSpy copies(&tile, &HDRPresetGroupBox::copyPresetClicked);
    QSignalSpy deletes(&tile, &HDRPresetGroupBox::deletePresetClicked);
    QSignalSpy applies(&tile, qOverload<HDRPresetGroupBox*>(&HDRPresetGroupBox::labelClicked));

    // Copy: the proposed name, the entered one handed on.
    QString shown;
    AnswerInput(QString(), &shown);
    tile.copyClicked();
    EXPECT_EQ(shown, "Abend (Kopie)");
    ASSERT_EQ(copies.count(), 1);
    EXPECT_EQ(copies[0][1].toString(), "Abend (Kopie)");

    // Rename: saved at once, title follows, buttons off.
    tile.m_pResetButton->setEnabled(true);
    tile.m_pSaveButton->setEnabled(true);
    AnswerInput("Morgen");
    tile.renameClicked();
    EXPECT_EQ(ReadKey(path, "DisplayName"), "Morgen");
    EXPECT_EQ(ReadKey(path, "TimeStamp"), "77");
    EXPECT_EQ(tile.title(), tile.m_pPostProcessing->getFullName());
    EXPECT_TRUE(tile.title().endsWith("Morgen"));
    EXPECT_FALSE(tile.m_pResetButton->isEnabled());
    EXPECT_FALSE(tile.m_pSaveButton->isEnabled());

    // Delete: "Nein" keeps it, "Ja" hands it to the dock.
    QString question;
    AnswerQuestion(false, &question);
    tile.deleteClicked();
    EXPECT_EQ(deletes.count(), 0);
    EXPECT_EQ(question, QString::fromUtf8("Soll die Voreinstellung \"Morgen\" wirklich gelöscht werden?"));
    AnswerQuestion(true);
    tile.deleteClicked();
    EXPECT_EQ(deletes.count(), 1);

    // Reset: reads the file again, asks first, applies and highlights.
    tile.m_pPostProcessing->setName("Edited");
    AnswerQuestion(false);
    tile.reloadButtonClicked();
    EXPECT_EQ(tile.m_pPostProcessing->getName(), "Edited");
    EXPECT_EQ(applies.count(), 0);
    AnswerQuestion(true);
    tile.reloadButtonClicked();
    EXPECT_EQ(tile.m_pPostProcessing->getName(), "Morgen");
    EXPECT_TRUE(tile.m_pPostProcessing->m_bForceRecalculation);
    EXPECT_EQ(applies.count(), 1);
    EXPECT_TRUE(tile.m_pImageLabel->m_bHighlighted);
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
    EXPECT_TRUE(m_pFolders->m_Unanswered.isEmpty());
}

TEST_F(PresetFilesTest, TileWithoutOpenDocumentKeepsItsPicture)
{
    const QString path = m_pFolders->System("brivexpp_v3_a.ini");
    WritePreset(path, {{}, 1, "A", "natural"});
    HDRPresetGroupBox tile(nullptr, false);
    tile.LoadPresetFile(path);
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::red);
    tile.m_pImageLabel->setPixmap(pixmap);
    tile.CalculatePreviewImage();
    EXPECT_EQ(tile.m_pImageLabel->pixmap().toImage().pixel(5, 5), QColor(Qt::red).rgb());
}

}  // namespace

}  // namespace presets_files_test
