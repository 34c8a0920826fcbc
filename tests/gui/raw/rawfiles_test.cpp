// Profile files: the record under "Header" and "Param", validation, the
// profile hash, and the RAW window's part of a project.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

#include "document/rawmoduledata.h"
#include "gui/foundation/collapsible.h"
#include "gui/raw/crawmodule.h"
#include "gui/raw/module/rawmoduleareas.h"
#include "gui/raw/module/rawmoduleprofile.h"
#include "gui/raw/module/rawmoduleprofilecontrols.h"
#include "tests/common/test_util.h"

namespace rawfiles_test {

namespace {

using R = SRawModuleData;

// The active value lists for one test.
struct ActiveLists
{
    QVector<int> oldFloats = g_ActiveFloatValues, oldBools = g_ActiveBoolValues;
    ActiveLists(QVector<int> floats, QVector<int> bools)
    {
        g_ActiveFloatValues = std::move(floats);
        g_ActiveBoolValues = std::move(bools);
    }
    ~ActiveLists()
    {
        g_ActiveFloatValues = oldFloats;
        g_ActiveBoolValues = oldBools;
    }
};

QVector<int> AllFloats()
{
    QVector<int> v;
    for (int i = 0; i < R::eVALUE_FLOAT_COUNT; ++i) v << i;
    return v;
}

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

void WriteText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

QByteArray Header(const QString& name, int type = 0)
{
    return "[Header]\niVersionMajor=1\niVersionMinor=0\nstrName=Test\nstrHash=" + CalcProfileHash(name).toLatin1() +
           "\niType=" + QByteArray::number(type) + "\n";
}

TEST(RawProfileFiles, RecordRoundTripsThroughAFile)
{
    ActiveLists all(AllFloats(), {0, 1});
    R a;
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) a.SetFloat(id, float(id % 17) / 16.0f + 1.0f / 3.0f * (id % 2));
    a.SetFloat(R::eEXPOSE_EV, 0.123456789f);
    a.SetBool(R::eDISTORTION_AUTOFIT, false);
    a.SetBool(R::ePANORAMA_MODE, true);
    a.strName = "Mein Profil";
    a.strHash = CalcProfileHash("UserProfile0.prf");
    a.iType = 1;
    a.iVersionMinor = 3;

    QTemporaryDir dir;
    const QString path = dir.filePath("UserProfile0.prf");
    {
        QSettings s(path, QSettings::IniFormat);
        R::Store(a, s);
    }
    R defaults;
    defaults.SetBool(R::eDISTORTION_AUTOFIT, true);
    R b;
    QSettings s(path, QSettings::IniFormat);
    R::Load(b, s, defaults);
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) EXPECT_EQ(b.GetFloat(id), R::ClampValue(a.GetFloat(id))) << id;
    EXPECT_FALSE(b.GetBool(R::eDISTORTION_AUTOFIT));
    EXPECT_TRUE(b.GetBool(R::ePANORAMA_MODE));
    EXPECT_EQ(b.strName, a.strName);
    EXPECT_EQ(b.strHash, a.strHash);
    EXPECT_EQ(b.iType, 1);
    EXPECT_EQ(b.iVersionMajor, 1);
    EXPECT_EQ(b.iVersionMinor, 3);
    EXPECT_TRUE(R::IsValid(b, CalcProfileHash("UserProfile0.prf"), 1));
    // The reserved words never reach the file.
    s.beginGroup("Param");
    EXPECT_EQ(s.childKeys().size(), R::eVALUE_FLOAT_COUNT + 2);
}

TEST(RawProfileFiles, HandWrittenValuesAreClampedAndCleaned)
{
    ActiveLists all(AllFloats(), {0, 1});
    R defaults;
    defaults.SetFloat(R::eEXPOSE_EV, 0.5f);
    defaults.SetBool(R::ePANORAMA_MODE, true);
    const struct
    {
        QByteArray text;
        float expected;
    } rows[] = {
        {"1.7", 1.0f},   {"-0.2", 0.0f}, {"abc", 0.0f}, {"nan", 0.0f}, {"inf", 0.0f},
        {"-inf", 0.0f},  {"0.25", 0.25f},
        // A value serialised by an older settings library.
        {"@Variant(\\0\\0\\0\\x87>\\x80\\0\\0)", 0.25f},
    };
    QTemporaryDir dir;
    int k = 0;
    for (const auto& row : rows) {
        // A file of its own per row: the settings cache takes a rewrite of equal
        // size within the same second for the old file.
        const QString folder = dir.filePath(QString::number(k++));
        QDir().mkpath(folder);
        const QString path = folder + "/Cam.prf";
        WriteText(path, Header("Cam.prf") + "[Param]\neEXPOSE_EV=" + row.text + "\n");
        R r;
        QSettings s(path, QSettings::IniFormat);
        R::Load(r, s, defaults);
        EXPECT_EQ(r.GetFloat(R::eEXPOSE_EV), row.expected) << row.text.constData();
        // Missing keys take the default record's values.
        EXPECT_TRUE(r.GetBool(R::ePANORAMA_MODE));
        EXPECT_EQ(r.GetFloat(R::eEXPOSE_BRILLIANCE), 0.0f);
    }
}

TEST(RawProfileFiles, OnlyActiveValuesAreWrittenAndRead)
{
    ActiveLists some({R::eWHITEBALANCE_TEMPERATURE, R::eDENOISE_QUALITY}, {0, 1});
    QTemporaryDir dir;
    const QString path = dir.filePath("Cam.prf");
    // An inactive value already in the file stays as it is.
    WriteText(path, "[Param]\neEXPOSE_EV=0.3\n");
    R a;
    a.SetFloat(R::eWHITEBALANCE_TEMPERATURE, 0.4f);
    a.SetFloat(R::eDENOISE_QUALITY, 0.6f);
    a.SetFloat(R::eEXPOSE_EV, 0.9f);
    testing::internal::CaptureStdout();
    {
        QSettings s(path, QSettings::IniFormat);
        R::Store(a, s);
    }
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count(log, "  SRawModuleData::WriteToSettings() -> Skipping unused value '"), 99) << log;
    EXPECT_NE(log.find("  SRawModuleData::WriteToSettings() -> Skipping unused value 'eEXPOSE_EV'.\n"),
              std::string::npos);
    const size_t file = log.find("SRawModuleData::Store() -> File: " + path.toStdString() + "\n");
    ASSERT_NE(file, std::string::npos) << log;
    EXPECT_LT(file, log.find("Skipping"));

    QSettings s(path, QSettings::IniFormat);
    s.beginGroup("Param");
    QStringList keys = s.childKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"eDENOISE_QUALITY", "eDISTORTION_AUTOFIT", "eEXPOSE_EV", "ePANORAMA_MODE",
                                 "eWHITEBALANCE_TEMPERATURE"}));
    EXPECT_EQ(s.value("eEXPOSE_EV").toFloat(), 0.3f);
    s.endGroup();

    // Reading takes the inactive value from the defaults, not the file.
    R defaults;
    defaults.SetFloat(R::eEXPOSE_EV, 0.5f);
    R b;
    R::Load(b, s, defaults);
    EXPECT_EQ(b.GetFloat(R::eEXPOSE_EV), 0.5f);
    EXPECT_EQ(b.GetFloat(R::eDENOISE_QUALITY), 0.6f);
    EXPECT_EQ(b.GetFloat(R::eWHITEBALANCE_TEMPERATURE), 0.4f);

    // With only ids 0 and 4 in a fresh file, Param holds exactly those and
    // the switches.
    const QString fresh = dir.filePath("Fresh.prf");
    {
        QSettings f(fresh, QSettings::IniFormat);
        R::Store(a, f);
    }
    QSettings f(fresh, QSettings::IniFormat);
    f.beginGroup("Param");
    keys = f.childKeys();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{"eDENOISE_QUALITY", "eDISTORTION_AUTOFIT", "ePANORAMA_MODE",
                                 "eWHITEBALANCE_TEMPERATURE"}));
}

TEST(RawProfileFiles, ValidationChecksInOrderWithOneLine)
{
    QTemporaryDir dir;
    R good;
    good.strName = "Kavo K1";
    good.strHash = CalcProfileHash("Kavo K1.prf");
    good.iType = 0;
    ASSERT_TRUE(R::IsValid(good, CalcProfileHash("Kavo K1.prf"), 0));

    // A valid file copied under another name no longer validates.
    {
        QSettings s(dir.filePath("Kavo K1.prf"), QSettings::IniFormat);
        R::Store(good, s);
    }
    ASSERT_TRUE(QFile::copy(dir.filePath("Kavo K1.prf"), dir.filePath("Kavo K2.prf")));
    R copied;
    {
        QSettings s(dir.filePath("Kavo K2.prf"), QSettings::IniFormat);
        R::Load(copied, s, R());
    }
    R noHash = good, user = good, oldVersion = good, emptyName = good;
    noHash.strHash.clear();
    emptyName.strName.clear();
    user.iType = 1;
    user.iVersionMajor = 0;  // the type is checked first
    oldVersion.iVersionMajor = 0;
    R noHeader;
    {
        WriteText(dir.filePath("Bare.prf"), "[Param]\neEXPOSE_EV=0.5\n");
        QSettings s(dir.filePath("Bare.prf"), QSettings::IniFormat);
        R::Load(noHeader, s, R());
    }
    const struct
    {
        const R* record;
        QString hash;
        std::string line;
    } rows[] = {
        {&noHash, CalcProfileHash("Kavo K1.prf"), "strName isn't valid: Kavo K1\n"},
        {&emptyName, CalcProfileHash("Kavo K1.prf"), "strName isn't valid: \n"},
        {&noHeader, CalcProfileHash("Bare.prf"), "strName isn't valid: \n"},
        {&user, CalcProfileHash("Kavo K1.prf"), "iType isn't valid: 1 - Expected: 0\n"},
        {&copied, CalcProfileHash("Kavo K2.prf"), "strHash isn't valid: " + good.strHash.toStdString() + "\n"},
        {&oldVersion, CalcProfileHash("Kavo K1.prf"), "iVersionMajor isn't valid: 0\n"},
    };
    for (const auto& row : rows) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(R::IsValid(*row.record, row.hash, 0));
        EXPECT_EQ(testing::internal::GetCapturedStdout(), row.line);
    }
    EXPECT_EQ(noHeader.iVersionMajor, 0);
}

TEST(RawProfileFiles, HashIsTheMd5OfNameAndTag)
{
    const QString tag = ProfileHashTag();
    ASSERT_EQ(tag.size(), 8);
    for (const QString& name : {QString("Video Profile.prf"), QString("Kavo K-1 (II).prf"), QString("UserProfile3.prf"),
                                QString::fromUtf8("Kamera Größe.prf")}) {
        QProcess md5;
        md5.start("md5sum", {"-"});
        ASSERT_TRUE(md5.waitForStarted(testutil::kPatienceMs));
        md5.write((name + tag).toUtf8());
        md5.closeWriteChannel();
        ASSERT_TRUE(md5.waitForFinished(testutil::kPatienceMs));
        const QString expected = QString::fromLatin1(md5.readAllStandardOutput()).section(' ', 0, 0);
        EXPECT_EQ(CalcProfileHash(name), expected) << name.toStdString();
        EXPECT_EQ(expected.size(), 32);
    }
}

TEST(RawProfileFiles, FileNamesAndKeys)
{
    const struct
    {
        QString in, stripped, key;
    } rows[] = {
        {"Kavo K1.prf", "Kavo K1", "Kavo_K1.prf"},
        {"UserProfile12.prf", "UserProfile12", "UserProfile12.prf"},
        {".prf", ".prf", ".prf"},
        {"", "", ""},
        {"a.b.prf", "a.b", "a.b.prf"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(StripProfileExtension(row.in), row.stripped) << row.in.toStdString();
        EXPECT_EQ(ToProfileKeyName(row.in), row.key);
    }
    EXPECT_EQ(GetUserProfileFileName(249), "UserProfile249.prf");
    EXPECT_EQ(GetCameraProfilesFolder(), QDir::homePath() + "/ProjectData/Camera Profiles");
    EXPECT_EQ(GetUserCameraProfilesFolder(), QDir::homePath() + "/ProjectData/User Camera Profiles");
}

// ---- the window's part of a project ------------------------------------------

class RawModuleProject : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QSettings project{dir.filePath("project.ini"), QSettings::IniFormat};
    ActiveLists restore{g_ActiveFloatValues, g_ActiveBoolValues};
    // Building a window collects the active values for the current image
    // (none here); the tests want every value in the files.
    static void AllActive()
    {
        g_ActiveFloatValues = AllFloats();
        g_ActiveBoolValues = {0, 1};
    }
    QString Folder() const { return dir.path() + "/RawModule"; }
};

TEST_F(RawModuleProject, SavingTwiceLeavesTheIniAndTheVideoProfile)
{
    CRawModule module(nullptr);
    AllActive();
    ASSERT_TRUE(QDir(dir.path()).mkdir("RawModule"));
    WriteText(Folder() + "/UserProfile0.prf", "stale");
    WriteText(dir.filePath("beside.txt"), "kept");
    module.m_pHistogrammAera->SetExpanded(true);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(module.SaveProject(project, dir.path()));
    EXPECT_TRUE(module.SaveProject(project, dir.path()));
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Count(log, "CRawModule::SaveProject() -> " + dir.path().toStdString() + "\n"), 2);
    EXPECT_EQ(Count(log, "CRawModule::SaveProject() -> Saving data version  V1.0\n"), 2);

    QStringList files = QDir(Folder()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, (QStringList{"RawModule.ini", "Video Profile.prf"}));
    EXPECT_TRUE(QFile::exists(dir.filePath("beside.txt")));

    QSettings ini(CRawModule::GetProjectIniPath(Folder()), QSettings::IniFormat);
    EXPECT_EQ(ini.value("VersionMajor").toInt(), 1);
    EXPECT_EQ(ini.value("VersionMinor").toInt(), 0);
    EXPECT_EQ(ini.value("OptionesAera/HDRCollapsible::IsOpened()").toBool(), true);
    EXPECT_EQ(ini.value("HistogrammAera/HDRCollapsible::IsOpened()").toBool(), true);
    EXPECT_EQ(ini.value("InformationAera/HDRCollapsible::IsOpened()").toBool(), false);

    R video;
    QSettings prf(Folder() + "/Video Profile.prf", QSettings::IniFormat);
    R::Load(video, prf, R());
    EXPECT_TRUE(R::IsValid(video, CalcProfileHash("Video Profile.prf"), 0));
    EXPECT_EQ(video.strName, "Video Profile");
    EXPECT_TRUE(R::HasEqualValues(video, module.m_sDefaultData));
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id)
        EXPECT_EQ(video.GetFloat(id), R::ClampValue(module.m_sDefaultData.GetFloat(id))) << id;
    for (int id = 0; id < R::eVALUE_BOOL_COUNT; ++id) EXPECT_EQ(video.GetBool(id), module.m_sDefaultData.GetBool(id)) << id;
}

TEST_F(RawModuleProject, EditedVideoValuesLoadAsCurrent)
{
    {
        CRawModule saved(nullptr);
        AllActive();
        saved.m_pProfileControls->m_VideoProfile.sData.SetFloat(R::eEXPOSE_EV, 0.8f);
        saved.m_pInformationAera->SetExpanded(true);
        saved.m_pOptionsAera->SetExpanded(false);
        EXPECT_TRUE(saved.SaveProject(project, dir.path()));
    }
    // Edited by hand after saving.
    {
        QSettings prf(Folder() + "/Video Profile.prf", QSettings::IniFormat);
        prf.setValue("Param/eEXPOSE_BRILLIANCE", 0.7f);
    }
    CRawModule module(nullptr);
    AllActive();
    module.m_sCurrentData.SetFloat(R::eCOLOR_DYNAMIC, 0.1f);
    EXPECT_TRUE(module.LoadProject(project, dir.path()));
    EXPECT_FLOAT_EQ(module.m_sCurrentData.GetFloat(R::eEXPOSE_EV), 0.8f);
    EXPECT_FLOAT_EQ(module.m_sCurrentData.GetFloat(R::eEXPOSE_BRILLIANCE), 0.7f);
    EXPECT_EQ(module.m_sCurrentData.GetFloat(R::eCOLOR_DYNAMIC), module.m_sDefaultData.GetFloat(R::eCOLOR_DYNAMIC));
    EXPECT_FALSE(module.m_pOptionsAera->IsExpanded());
    EXPECT_TRUE(module.m_pInformationAera->IsExpanded());
    EXPECT_FALSE(module.m_pHistogrammAera->IsExpanded());
    EXPECT_EQ(module.m_pProfileControls->m_VideoProfile.strName, "Video Profile");
    EXPECT_FLOAT_EQ(module.m_pProfileControls->m_VideoProfile.sData.GetFloat(R::eEXPOSE_EV), 0.8f);
}

TEST_F(RawModuleProject, OtherVersionsAndMissingFilesLeaveTheClearedState)
{
    {
        CRawModule saved(nullptr);
        AllActive();
        saved.m_pProfileControls->m_VideoProfile.sData.SetFloat(R::eEXPOSE_EV, 0.8f);
        saved.m_pHistogrammAera->SetExpanded(true);
        EXPECT_TRUE(saved.SaveProject(project, dir.path()));
    }
    CRawModule module(nullptr);
    AllActive();
    auto expectCleared = [&](const char* what) {
        EXPECT_TRUE(R::HasEqualValues(module.m_sCurrentData, module.m_sDefaultData)) << what;
        EXPECT_TRUE(module.m_pOptionsAera->IsExpanded()) << what;
        EXPECT_FALSE(module.m_pHistogrammAera->IsExpanded()) << what;
    };

    {
        QSettings ini(CRawModule::GetProjectIniPath(Folder()), QSettings::IniFormat);
        ini.setValue("VersionMajor", 2);
    }
    module.m_sCurrentData.SetFloat(R::eEXPOSE_EV, 0.1f);
    testing::internal::CaptureStdout();
    EXPECT_TRUE(module.LoadProject(project, dir.path()));
    EXPECT_NE(testing::internal::GetCapturedStdout().find("CRawModule::LoadProject() -> Found data version  V2.0\n"),
              std::string::npos);
    expectCleared("version 2");

    // Version 1 without a valid video profile keeps the defaults.
    {
        QSettings ini(CRawModule::GetProjectIniPath(Folder()), QSettings::IniFormat);
        ini.setValue("VersionMajor", 1);
    }
    ASSERT_TRUE(QFile::rename(Folder() + "/Video Profile.prf", Folder() + "/Other.prf"));
    EXPECT_TRUE(module.LoadProject(project, dir.path()));
    EXPECT_TRUE(R::HasEqualValues(module.m_sCurrentData, module.m_sDefaultData));
    EXPECT_TRUE(module.m_pHistogrammAera->IsExpanded());

    ASSERT_TRUE(QFile::remove(CRawModule::GetProjectIniPath(Folder())));
    EXPECT_TRUE(module.LoadProject(project, dir.path()));
    expectCleared("no ini");
    ASSERT_TRUE(QDir(Folder()).removeRecursively());
    EXPECT_TRUE(module.LoadProject(project, dir.path()));
    expectCleared("no folder");
}

}  // namespace

}  // namespace rawfiles_test
