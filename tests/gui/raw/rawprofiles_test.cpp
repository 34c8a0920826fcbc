// Camera and user profiles: the folders, the automatic camera profile, the
// profile bar with its list, context menu, adds and button states.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "tests/gui/raw/raw_window_util.h"
#include "tests/common/test_util.h"

namespace rawprofiles_test {

namespace {

using R = SRawModuleData;
using rawtest::RawWindow;

// Read as the window reads profiles: inactive values from its defaults.
R ReadFile(const QString& path)
{
    R r;
    QSettings s(path, QSettings::IniFormat);
    R::Load(r, s, g_RawModule ? g_RawModule->m_sDefaultData : R());
    return r;
}

QStringList Files(const QString& folder)
{
    QStringList f = QDir(folder).entryList(QDir::Files);
    f.sort();
    return f;
}

TEST_F(RawWindow, CameraWithoutProfileGetsOneFromTheDefaultsOnce)
{
    const struct
    {
        QString make, model, name, key, shown;
    } rows[] = {
        {"Kavo", "K1", "Kavo K1", "Kavo_K1", "Kavo K1"},
        // The file keeps its name; the list says it in the user's language.
        {"", "", "Unknown", "Unknown", "Unbekannte Kamera"},
        {"Kavo", "K/2*", "Kavo K_2_", "Kavo_K_2_", "Kavo K_2_"},
    };
    for (const auto& row : rows) {
        QDir(GetProjectDataFolder()).removeRecursively();
        m_pSeries->m_pMaster->m_strMake = row.make;
        m_pSeries->m_pMaster->m_strModel = row.model;
        for (int pass = 0; pass < 2; ++pass) {
            testing::internal::CaptureStdout();
            Bar().LoadProfiles();
            const std::string log = testing::internal::GetCapturedStdout();
            EXPECT_EQ(log.find("SRawModuleData::Store()") != std::string::npos, pass == 0) << log;
        }
        EXPECT_EQ(Files(GetCameraProfilesFolder()), QStringList{row.name + ".prf"});
        const R stored = ReadFile(GetCameraProfilesFolder() + "/" + row.name + ".prf");
        EXPECT_EQ(stored.strName, row.name);
        EXPECT_EQ(stored.iType, 0);
        EXPECT_TRUE(R::IsValid(stored, CalcProfileHash(row.name + ".prf"), 0));
        EXPECT_TRUE(R::HasEqualValues(stored, W().m_sDefaultData));
        ASSERT_EQ(Bar().m_Profiles.size(), 1);
        EXPECT_EQ(GetProfileKey(Bar().m_Profiles[0]).strKeyName, row.key);
        EXPECT_EQ(Bar().m_iAutoProfileIndex, 0);
        EXPECT_EQ(Items(), QStringList{row.shown});
        EXPECT_EQ(Bar().m_pCaption->text(), "Profile (1):");
        EXPECT_FALSE(QDir(GetUserCameraProfilesFolder()).exists());
    }
}

TEST_F(RawWindow, APhotosCameraGetsItsProfileWhenTheWindowOpens)
{
    // A JPEG whose camera is written by the exiv2 tool, loaded as the
    // program loads photos.
    QTemporaryDir dir;
    const QString jpeg = dir.filePath("kamera.jpg");
    ASSERT_TRUE(QImage(rawtest::kPhoto).scaled(320, 213).save(jpeg, "JPG"));
    QProcess exiv2;
    exiv2.start("exiv2", {"-M", "set Exif.Image.Make Kavo", "-M", "set Exif.Image.Model K 7", "-M",
                          "set Exif.Photo.ISOSpeedRatings 200", "modify", jpeg});
    ASSERT_TRUE(exiv2.waitForFinished(testutil::kPatienceMs));
    ASSERT_EQ(exiv2.exitCode(), 0) << exiv2.readAllStandardError().toStdString();
    Doc::SSeriesHost host;
    rawtest::UseProgramLoader(host);
    std::unique_ptr<CExposureSeries> series = rawtest::OpenSeries(jpeg);
    rawtest::DropProgramLoader();
    ASSERT_EQ(series->m_vecExposures.size(), 1) << rawtest::g_strFreeImageMessages.toStdString();
    m_pSeries = std::move(series);
    g_pCurrentExposureSeries = m_pSeries.get();

    const QString camera = "Kavo K 7 - ISO 200";
    for (int pass = 0; pass < 2; ++pass)
        RunWindow([&] {
            EXPECT_EQ(List().currentText(), camera);
            EXPECT_EQ(GetProfileKey(Bar().m_SelectedProfile).strKeyName, "Kavo_K_7_-_ISO_200");
            Click(W().m_pLowerControls->m_pCloseButton);
        });
    EXPECT_EQ(Files(GetCameraProfilesFolder()), QStringList{camera + ".prf"});
    const R stored = ReadFile(GetCameraProfilesFolder() + "/" + camera + ".prf");
    EXPECT_EQ(stored.strName, camera);
    EXPECT_EQ(stored.iType, 0);
    EXPECT_TRUE(R::HasEqualValues(stored, W().m_sDefaultData));
}

TEST_F(RawWindow, AProfileFileWithAnUnderscoreMatchesACameraWithABlank)
{
    rawtest::WriteProfile("Kavo_K1", "Meine Kamera", 0, 0.7f);
    Bar().LoadProfiles();
    EXPECT_EQ(Files(GetCameraProfilesFolder()), QStringList{"Kavo_K1.prf"});
    EXPECT_EQ(Items(), QStringList{"Meine Kamera"});
    EXPECT_EQ(Bar().m_iAutoProfileIndex, 0);
}

TEST_F(RawWindow, InvalidProfileFilesAreSkippedWithTheirLines)
{
    rawtest::WriteProfile("UserProfile0", "Mein Profil", 1);
    ASSERT_TRUE(QDir().mkpath(GetCameraProfilesFolder()));
    ASSERT_TRUE(QFile::copy(GetUserCameraProfilesFolder() + "/UserProfile0.prf",
                            GetCameraProfilesFolder() + "/UserProfile0.prf"));
    ASSERT_TRUE(QFile::copy(GetUserCameraProfilesFolder() + "/UserProfile0.prf",
                            GetUserCameraProfilesFolder() + "/UserProfile7.prf"));
    testing::internal::CaptureStdout();
    Bar().LoadProfiles();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("iType isn't valid: 1 - Expected: 0\nProfile isn't valid: UserProfile0.prf\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("strHash isn't valid: " + CalcProfileHash("UserProfile0.prf").toStdString() +
                       "\nProfile isn't valid: UserProfile7.prf\n"),
              std::string::npos)
        << log;
    EXPECT_EQ(Items(), (QStringList{"Mein Profil", "-", Camera()}));
    EXPECT_EQ(Bar().m_pCaption->text(), "Profile (2):");
}

// Replaces the value of one key in a profile file.
void SetLine(const QString& path, const QString& key, const QString& value)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    f.close();
    bool bFound = false;
    for (QString& l : lines)
        if (l.startsWith(key + "=")) {
            l = key + "=" + value;
            bFound = true;
        }
    ASSERT_TRUE(bFound) << key.toStdString();
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join('\n').toUtf8());
}

TEST_F(RawWindow, SerialisedValuesInAProfileAreLeftOut)
{
    // A serialised image where a number belongs, and a serialised text
    // ("hi") as the name: neither is read, the rest of the files are.
    const QString image = "@Variant(\\0\\0\\0\\x46\\0\\0\\0\\x1\\x89PNG\\r\\n\\x1a\\n)";
    rawtest::WriteProfile("UserProfile0", "Gut", 1, 0.7f);
    rawtest::WriteProfile("UserProfile1", "Bild im Wert", 1, 0.6f);
    SetLine(GetUserCameraProfilesFolder() + "/UserProfile1.prf", "eEXPOSE_EV", image);
    rawtest::WriteProfile("UserProfile2", "Name", 1, 0.4f);
    SetLine(GetUserCameraProfilesFolder() + "/UserProfile2.prf", "strName", "@Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0h\\0i)");
    testing::internal::CaptureStdout();
    Bar().LoadProfiles();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Profile isn't valid: UserProfile2.prf"), std::string::npos) << log;
    EXPECT_EQ(Items(), (QStringList{"Bild im Wert", "Gut", "-", Camera()}));
    const struct
    {
        const char* file;
        float ev;
    } rows[] = {{"UserProfile0", 0.7f}, {"UserProfile1", W().m_sDefaultData.GetFloat(R::eEXPOSE_EV)}};
    for (const auto& row : rows) {
        const int i = Bar().FindProfileEntry({row.file, 1});
        ASSERT_GE(i, 0) << row.file;
        EXPECT_FLOAT_EQ(Bar().m_Profiles[i].sData.GetFloat(R::eEXPOSE_EV), row.ev) << row.file;
    }
    EXPECT_NE(W().m_sDefaultData.GetFloat(R::eEXPOSE_EV), 0.6f);
}

TEST_F(RawWindow, WithAVideoOnlyTheVideoProfileIsListed)
{
    m_bVideo = true;
    rawtest::WriteProfile("UserProfile0", "Mein Profil", 1);
    Bar().LoadProfiles();
    EXPECT_EQ(Items(), QStringList{"Video Profile"});
    EXPECT_EQ(Bar().m_iAutoProfileIndex, 0);
    EXPECT_FALSE(QDir(GetCameraProfilesFolder()).exists());
    EXPECT_TRUE(Bar().isHidden());
    EXPECT_EQ(Bar().m_VideoProfile.sData.strHash, CalcProfileHash("Video Profile.prf"));
    EXPECT_TRUE(R::HasEqualValues(Bar().m_VideoReference.sData, W().m_sDefaultData));
}

TEST_F(RawWindow, ListSortsUsersFirstAndAddsTakeTheFirstFreeFileName)
{
    rawtest::WriteProfile("UserProfile0", "b", 1);
    rawtest::WriteProfile("UserProfile1", "A", 1);
    rawtest::WriteProfile("UserProfile2", "c", 1);
    rawtest::WriteProfile("Zeta", "Zeta", 0);
    const bool accepted = RunWindow([&] {
        EXPECT_EQ(Items(), (QStringList{"A", "b", "c", "-", Camera(), "Zeta"}));
        EXPECT_EQ(Bar().m_pCaption->text(), "Profile (5):");
        EXPECT_EQ(List().currentText(), Camera());
        EXPECT_EQ(Bar().m_strNextUserProfileFile, "UserProfile3.prf");

        // Add from the defaults: the typed name, the next file, selected.
        QString title, initial;
        GUI::PushModalAnswer(rawtest::EnterText("Neu", &title, &initial));
        Click(Bar().m_pAddButton);
        EXPECT_EQ(title, "User Profil hinzufügen");
        EXPECT_EQ(initial, "Mein Profil");
        const R added = ReadFile(GetUserCameraProfilesFolder() + "/UserProfile3.prf");
        EXPECT_EQ(added.strName, "Neu");
        EXPECT_EQ(added.iType, 1);
        EXPECT_TRUE(R::IsValid(added, CalcProfileHash("UserProfile3.prf"), 1));
        EXPECT_TRUE(R::HasEqualValues(added, W().m_sDefaultData));
        EXPECT_EQ(List().currentText(), "Neu");
        EXPECT_EQ(Bar().m_strNextUserProfileFile, "UserProfile4.prf");

        Click(W().m_pLowerControls->m_pCloseButton);
    });
    EXPECT_FALSE(accepted);
}

TEST_F(RawWindow, ContextMenuRenamesDeletesAndSelects)
{
    rawtest::WriteProfile("UserProfile0", "b", 1, 0.6f);
    rawtest::WriteProfile("UserProfile1", "A", 1, 0.4f);
    rawtest::WriteProfile("UserProfile2", "c", 1, 0.3f);
    RunWindow([&] {
        // Only renaming is offered for the current entry.
        const auto current = RightClick(List().currentIndex());
        EXPECT_EQ(current, (QVector<std::pair<QString, bool>>{{"Auswählen", false}, {"Umbennen", true}, {"Löschen", false}}));

        // "Auswählen" on another entry selects it and takes its values.
        RightClick(ItemOf("c"), "Auswählen");
        WaitIdle();
        EXPECT_EQ(List().currentText(), "c");
        EXPECT_FLOAT_EQ(W().m_sCurrentData.GetFloat(R::eEXPOSE_EV), 0.3f);

        // An unsaved edit, then renaming another profile: only its name
        // changes, and "c" is selected again with its stored values.
        CRawModuleSlider* ev = EvSlider();
        ASSERT_NE(ev, nullptr);
        DragTo(ev, ev->GetValue() + 2);
        EXPECT_NE(W().m_sCurrentData.GetFloat(R::eEXPOSE_EV), 0.3f);
        QString title, initial;
        GUI::PushModalAnswer(rawtest::EnterText("bb", &title, &initial));
        RightClick(ItemOf("b"), "Umbennen");
        WaitIdle();
        EXPECT_EQ(title, "Profil umbennen");
        EXPECT_EQ(initial, "b");
        EXPECT_EQ(Items(), (QStringList{"A", "bb", "c", "-", Camera()}));
        EXPECT_EQ(List().currentText(), "c");
        EXPECT_FLOAT_EQ(W().m_sCurrentData.GetFloat(R::eEXPOSE_EV), 0.3f);
        EXPECT_EQ(Files(GetUserCameraProfilesFolder()),
                  (QStringList{"UserProfile0.prf", "UserProfile1.prf", "UserProfile2.prf"}));
        const R renamed = ReadFile(GetUserCameraProfilesFolder() + "/UserProfile0.prf");
        EXPECT_EQ(renamed.strName, "bb");
        EXPECT_EQ(renamed.strHash, CalcProfileHash("UserProfile0.prf"));
        EXPECT_FLOAT_EQ(renamed.GetFloat(R::eEXPOSE_EV), 0.6f);

        // Deleting "A" (UserProfile1): "Nein" keeps it, "Ja" removes it and
        // its number is the next free one.
        GUI::PushModalAnswer(testutil::ClickButton("Nein"));
        RightClick(ItemOf("A"), "Löschen");
        EXPECT_TRUE(QFile::exists(GetUserCameraProfilesFolder() + "/UserProfile1.prf"));
        QString deleteTitle;
        GUI::PushModalAnswer(testutil::ClickButton("Ja", &deleteTitle));
        RightClick(ItemOf("A"), "Löschen");
        WaitIdle();
        EXPECT_EQ(deleteTitle, "Profil löschen");
        EXPECT_FALSE(QFile::exists(GetUserCameraProfilesFolder() + "/UserProfile1.prf"));
        EXPECT_EQ(Items(), (QStringList{"bb", "c", "-", Camera()}));
        EXPECT_EQ(List().currentText(), "c");
        EXPECT_EQ(Bar().m_strNextUserProfileFile, "UserProfile1.prf");

        // Add from the current values takes that number.
        DragTo(ev, ev->GetValue() + 1);
        const float edited = W().m_sCurrentData.GetFloat(R::eEXPOSE_EV);
        GUI::PushModalAnswer(rawtest::EnterText("Aus aktuell"));
        Click(Bar().m_pAddExtButton);
        const R added = ReadFile(GetUserCameraProfilesFolder() + "/UserProfile1.prf");
        EXPECT_EQ(added.strName, "Aus aktuell");
        EXPECT_FLOAT_EQ(added.GetFloat(R::eEXPOSE_EV), edited);
        EXPECT_EQ(List().currentText(), "Aus aktuell");
        Click(W().m_pLowerControls->m_pCloseButton);
    });
}

TEST_F(RawWindow, AllUserProfileNamesInUseShowTheInformation)
{
    for (int n = 0; n < 250; ++n)
        rawtest::WriteProfile(QString("UserProfile%1").arg(n), QString("P%1").arg(n, 3, 10, QChar('0')), 1);
    RunWindow([&] {
        EXPECT_TRUE(Bar().m_strNextUserProfileFile.isEmpty());
        EXPECT_EQ(Bar().m_pCaption->text(), "Profile (251):");
        QString title;
        GUI::PushModalAnswer(testutil::ClickButton("Ok", &title));
        Click(Bar().m_pAddButton);
        EXPECT_EQ(title, "Information");
        EXPECT_EQ(Files(GetUserCameraProfilesFolder()).size(), 250);
        Click(W().m_pLowerControls->m_pCloseButton);
    });
}

TEST_F(RawWindow, ButtonStatesFollowTheValues)
{
    rawtest::WriteProfile("UserProfile0", "Hell", 1, 0.8f);
    RunWindow([&] {
        auto states = [&] {
            return QVector<bool>{Bar().m_pResetDefaultsButton->isEnabled(), Bar().m_pAddExtButton->isEnabled(),
                                 Bar().m_pResetProfileButton->isEnabled(), Bar().m_pSaveButton->isEnabled(),
                                 Bar().m_pAutoProfileButton->isEnabled(), Bar().m_pAddButton->isEnabled(),
                                 W().m_pLowerControls->m_pApplyButton->isEnabled()};
        };
        // The camera profile holds the defaults.
        EXPECT_EQ(List().currentText(), Camera());
        EXPECT_EQ(states(), (QVector<bool>{false, false, false, false, false, true, false}));

        CRawModuleSlider* ev = EvSlider();
        ASSERT_NE(ev, nullptr);
        const int start = ev->GetValue();
        DragTo(ev, start + 1);
        EXPECT_EQ(states(), (QVector<bool>{true, true, true, true, false, true, true}));
        DragTo(ev, start);
        EXPECT_EQ(states(), (QVector<bool>{false, false, false, false, false, true, false}));

        // Another profile: its values are not the defaults, the automatic
        // profile can be chosen again.
        List().setCurrentIndex(ItemOf("Hell"));
        WaitIdle();
        EXPECT_FLOAT_EQ(W().m_sCurrentData.GetFloat(R::eEXPOSE_EV), 0.8f);
        EXPECT_EQ(states(), (QVector<bool>{true, true, false, false, true, true, true}));

        // Save after an edit: the file takes the values, no new development.
        DragTo(ev, ev->GetValue() - 1);
        const float edited = W().m_sCurrentData.GetFloat(R::eEXPOSE_EV);
        GUI::PushModalAnswer(testutil::ClickButton("Ja"));
        Click(Bar().m_pSaveButton);
        EXPECT_FALSE(W().m_pImage->m_bBusy);
        EXPECT_FLOAT_EQ(ReadFile(GetUserCameraProfilesFolder() + "/UserProfile0.prf").GetFloat(R::eEXPOSE_EV), edited);
        EXPECT_FALSE(Bar().m_pSaveButton->isEnabled());

        // Back to the defaults behind the question.
        GUI::PushModalAnswer(testutil::ClickButton("Nein"));
        Click(Bar().m_pResetDefaultsButton);
        EXPECT_FLOAT_EQ(W().m_sCurrentData.GetFloat(R::eEXPOSE_EV), edited);
        GUI::PushModalAnswer(testutil::ClickButton("Ja"));
        Click(Bar().m_pResetDefaultsButton);
        EXPECT_TRUE(R::HasEqualValues(W().m_sCurrentData, W().m_sDefaultData));
        EXPECT_EQ(states(), (QVector<bool>{false, false, true, true, true, true, false}));

        // Reset to the profile, then the automatic profile.
        GUI::PushModalAnswer(testutil::ClickButton("Ja"));
        Click(Bar().m_pResetProfileButton);
        WaitIdle();
        EXPECT_FLOAT_EQ(W().m_sCurrentData.GetFloat(R::eEXPOSE_EV), edited);
        Click(Bar().m_pAutoProfileButton);
        WaitIdle();
        EXPECT_EQ(List().currentText(), Camera());
        Click(W().m_pLowerControls->m_pCloseButton);
    });
}

}  // namespace

}  // namespace rawprofiles_test
