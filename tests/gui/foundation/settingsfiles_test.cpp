// The main window's small settings files under the test HOME: style and font,
// remembered paths and filters, add-on descriptions, paint textures, history.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRandomGenerator>
#include <QSettings>

#include <functional>

#include "gui/foundation/helper.h"
#include "gui/foundation/hdrmainwindowbase.h"
#include "gui/foundation/icontheme.h"

namespace settingsfiles_test {

namespace {

class SettingsFiles : public ::testing::Test
{
protected:
    void SetUp() override { QDir(Helper::GetUserFolder()).removeRecursively(); }
    void TearDown() override { QDir(Helper::GetUserFolder()).removeRecursively(); }
    static QString File(const char* name) { return Helper::GetUserFolder() + name; }
    static void WriteIni(const QString& path, std::initializer_list<std::pair<const char*, QVariant>> keys)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSettings s(path, QSettings::IniFormat);
        for (const auto& k : keys) s.setValue(k.first, k.second);
    }
};

TEST_F(SettingsFiles, StyleSettingsRoundTripAndDefaults)
{
    // Missing file: the custom style and its colour; never created by reading.
    SStyleSettings d = HDRMainWindowBase::LoadStyleSettings();
    EXPECT_EQ(d.m_iStyleCode, 99);
    EXPECT_EQ(d.m_iStyleColor, 0x63635B);
    EXPECT_FALSE(d.m_bStyleRound);
    EXPECT_EQ(d.m_iStyleFontSize, 2);
    EXPECT_FALSE(QFile::exists(File("stylecode.ini")));

    HDRMainWindowBase w;
    w.SaveStyleSettings(3, 0x102030, true, 4, "Arial");
    EXPECT_EQ(w.m_iStyleCode, 3);
    EXPECT_EQ(w.m_iStyleColor, 0x102030);
    EXPECT_TRUE(w.m_bStyleRound);
    EXPECT_EQ(w.m_iStyleFontSize, 4);
    EXPECT_EQ(w.m_strStyleFontFamily, "Arial");
    const SStyleSettings r = HDRMainWindowBase::LoadStyleSettings();
    EXPECT_EQ(r.m_iStyleCode, 3);
    EXPECT_EQ(r.m_iStyleColor, 0x102030);
    EXPECT_TRUE(r.m_bStyleRound);
    EXPECT_EQ(r.m_iStyleFontSize, 4);
    EXPECT_EQ(r.m_strStyleFontFamily, "Arial");
    QSettings raw(File("stylecode.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.value("styleborder").toString(), "true");

    // A file without a key reads 0 for it.
    QFile::remove(File("stylecode.ini"));
    WriteIni(File("stylecode.ini"), {{"stylefontfamily", "Serif"}});
    const SStyleSettings m = HDRMainWindowBase::LoadStyleSettings();
    EXPECT_EQ(m.m_iStyleCode, 0);
    EXPECT_EQ(m.m_iStyleColor, 0);
    EXPECT_EQ(m.m_strStyleFontFamily, "Serif");
}

TEST_F(SettingsFiles, FontMenuTitleAndFontSizeMarks)
{
    HDRMainWindowBase w;
    QMenu font, size;
    w.m_pFontMenu = &font;
    w.m_pFontSizeMenu = &size;
    for (int i = 0; i < 5; ++i) {
        w.m_apFontSizeActions[i] = size.addAction(QString::number(i));
        w.m_apFontSizeActions[i]->setCheckable(true);
    }
    w.m_strStyleFontFamily = "Arial";
    w.UpdateFontMenu();
    EXPECT_EQ(font.title(), "Font... (Arial)");
    w.m_strStyleFontFamily.clear();
    w.UpdateFontMenu();
    EXPECT_EQ(font.title(), "Font...");

    const QImage five = GUI::ThemeIcon("FontSize5").pixmap(16).toImage();
    ASSERT_FALSE(five.isNull());
    w.m_iStyleFontSize = 4;
    w.UpdateFontSizeIcon();
    EXPECT_EQ(size.icon().pixmap(16).toImage(), five);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.m_apFontSizeActions[i]->isChecked(), i == 4) << i;

    // Outside 0..4: the icon stays, no action is checked.
    w.m_iStyleFontSize = 7;
    w.UpdateFontSizeIcon();
    EXPECT_EQ(size.icon().pixmap(16).toImage(), five);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(w.m_apFontSizeActions[i]->isChecked()) << i;
}

TEST_F(SettingsFiles, LastPathKeepsTheFolderWithForwardSlashes)
{
    HDRMainWindowBase w;
    EXPECT_TRUE(w.LoadLastPath("lastDialogPath").isEmpty());
    EXPECT_TRUE(w.LoadLastFileFilter().isEmpty());
    EXPECT_TRUE(w.LoadLastVideoFileFilter().isEmpty());
    EXPECT_FALSE(QFile::exists(File("lastsaveformat.ini"))) << "loading must not create the file";
    EXPECT_FALSE(QFile::exists(File("lastfilefilter.ini")));

    struct Case
    {
        const char* path;
        bool folderOnly;
        const char* stored;
    } cases[] = {
        {"C:\\Users\\me\\Pictures\\a.jpg", true, "C:/Users/me/Pictures"},
        {"D:\\Export", false, "D:/Export"},
        {"a.jpg", true, "a.jpg"},
        {"/home/me/Bilder/Urlaub 2026/ä.tif", true, "/home/me/Bilder/Urlaub 2026"},
    };
    for (const Case& c : cases) {
        w.SaveLastPath(QString::fromUtf8(c.path), "lastDialogPath", c.folderOnly);
        EXPECT_EQ(w.LoadLastPath("lastDialogPath"), QString::fromUtf8(c.stored)) << c.path;
    }
    EXPECT_TRUE(w.LoadLastPath("otherKey").isEmpty());

    w.SaveLastFileFilter("JPEG (*.jpg)");
    w.SaveLastVideoFileFilter("Video (*.mp4)");
    EXPECT_EQ(w.LoadLastFileFilter(), "JPEG (*.jpg)");
    EXPECT_EQ(w.LoadLastVideoFileFilter(), "Video (*.mp4)");
}

TEST_F(SettingsFiles, SelectedExternalPicksTheStoredEntry)
{
    HDRMainWindowBase w;
    w.GetSelectedExternal();  // no combo box: nothing happens
    QComboBox box;
    box.addItems({"Alpha", "Beta", "Gamma", "Beta"});
    box.setCurrentIndex(0);
    w.m_pSelectedKelvaraComboBox = &box;
    w.GetSelectedExternal();  // no file
    EXPECT_EQ(box.currentIndex(), 0);

    WriteIni(File("selectedexternal.ini"), {{"Selected", "Delta"}});
    w.GetSelectedExternal();
    EXPECT_EQ(box.currentIndex(), 0);
    WriteIni(File("selectedexternal.ini"), {{"Selected", "Beta"}});
    w.GetSelectedExternal();
    EXPECT_EQ(box.currentIndex(), 3) << "the last equal entry wins";
}

TEST_F(SettingsFiles, AddonDescriptionAndTable)
{
    const QString path = Helper::GetUserFolder() + "addons/one/addon.ini";
    WriteIni(path, {{"Addon/name", "Nebel"}});
    SAddonInfo info;
    info.m_bLoaded = true;
    info.m_iRejected = 1;
    info.m_strPresets = "old";
    HDRMainWindowBase::ReadAddonInfo(path, info);
    EXPECT_EQ(info.m_strName, "Nebel");
    EXPECT_FALSE(info.m_bLoaded);
    EXPECT_EQ(info.m_iRejected, 0);
    EXPECT_FALSE(info.m_bTextures2D || info.m_bTextures3D || info.m_bTexturesAn || info.m_bTexturesLi ||
                 info.m_bTexturesNat || info.m_bTexturesCd0 || info.m_bTexturesCd2);
    EXPECT_TRUE(info.m_strPPXml.isEmpty() && info.m_strSettings.isEmpty() && info.m_strTextures.isEmpty() &&
                info.m_strXml.isEmpty() && info.m_strPresets.isEmpty());
    for (int v : {info.m_iAddonVersion, info.m_iFamily, info.m_iMajorVersion, info.m_iMinorVersion,
                  info.m_iBuildVersion})
        EXPECT_EQ(v, -1);
    EXPECT_EQ(info.m_iHash, 0);

    const QString full = Helper::GetUserFolder() + "addons/two/addon.ini";
    WriteIni(full, {{"Addon/name", "Papier"}, {"Addon/textures_an", true}, {"Addon/ppxml", "pp.xml"},
                    {"Addon/presets", "presets.xml"}, {"Addon/hash", 12345}, {"Addon/family", 16},
                    {"Addon/majorversion", 1}, {"Addon/buildversion", 300}});
    HDRMainWindowBase::ReadAddonInfo(full, info);
    EXPECT_TRUE(info.m_bTexturesAn);
    EXPECT_FALSE(info.m_bTexturesLi);
    EXPECT_EQ(info.m_strPPXml, "pp.xml");
    EXPECT_EQ(info.m_iHash, 12345);
    EXPECT_EQ(info.m_iFamily, 16);
    EXPECT_EQ(info.m_iMinorVersion, -1);
    EXPECT_EQ(info.m_iBuildVersion, 300);

    HDRMainWindowBase::ReadAddonInfo(Helper::GetUserFolder() + "missing.ini", info);
    EXPECT_TRUE(info.m_strName.isEmpty());
    EXPECT_EQ(info.m_iHash, 0);

    HDRMainWindowBase w;
    w.m_aAddonInfo[127].m_bLoaded = true;
    w.m_aAddonInfo[127].m_strPPXml = "pp.xml";
    w.m_aAddonInfo[127].m_strPresets = "presets.xml";
    EXPECT_TRUE(w.IsAddonLoaded(127));
    EXPECT_EQ(w.GetAddonPPXml(127), "pp.xml");
    EXPECT_EQ(w.GetAddonPresets(127), "presets.xml");
    for (int bad : {128, -1, 1 << 30}) {
        EXPECT_FALSE(w.IsAddonLoaded(bad)) << bad;
        EXPECT_TRUE(w.GetAddonPPXml(bad).isEmpty()) << bad;
        EXPECT_TRUE(w.GetAddonPresets(bad).isEmpty()) << bad;
    }
}

TEST_F(SettingsFiles, PaintTextureFiles)
{
    HDRMainWindowBase w;
    const QString folder = w.GetSettingsFolder() + "textures/";
    QDir().mkpath(folder);
    for (const char* name : {"sp_000.dat", "sp_005.dat", "sp_063.dat", "sp_064.dat", "other.dat"}) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("texture");
    }
    EXPECT_EQ(w.PaintTexturePath(805), folder + "sp_005.dat");
    EXPECT_TRUE(w.PaintTextureExists(805));
    EXPECT_FALSE(w.PaintTextureExists(806));
    for (int bad : {799, 864}) {
        EXPECT_FALSE(w.PaintTextureExists(bad)) << bad;
        EXPECT_EQ(w.RemovePaintTexture(bad), -10) << bad;
    }
    EXPECT_TRUE(QFile::exists(folder + "sp_064.dat"));

    EXPECT_EQ(w.RemovePaintTexture(805), 0);
    EXPECT_FALSE(QFile::exists(folder + "sp_005.dat"));
    EXPECT_EQ(w.RemovePaintTexture(805), 0) << "a missing file is no error";

    w.RemoveAllPaintTextures();
    EXPECT_FALSE(QFile::exists(folder + "sp_000.dat"));
    EXPECT_FALSE(QFile::exists(folder + "sp_063.dat"));
    EXPECT_TRUE(QFile::exists(folder + "sp_064.dat"));
    EXPECT_TRUE(QFile::exists(folder + "other.dat"));
}

TEST_F(SettingsFiles, HistoryEntries)
{
    HDRMainWindowBase w;
    EXPECT_EQ(w.GetHistoryFolder(), w.GetSettingsFolder() + "History/");
    EXPECT_TRUE(w.GetSettingsFolder().endsWith("/"));

    const QString full = w.GetHistoryFolder() + "entry1.ini";
    WriteIni(full, {{"Date", "14.12.2026"}, {"Time", "13:05"}, {"Images", 3}, {"NumberOfDay", 2},
                    {"CameraData", "Kamera X"}, {"Width", 6000}, {"Height", 4000}, {"ProjectPath", "/p/a.prj"}});
    EXPECT_EQ(HDRMainWindowBase::GetHistoryDateTime(full), "14.12.2026, 13:05");
    EXPECT_EQ(HDRMainWindowBase::GetHistoryImages(full), 3);
    EXPECT_EQ(HDRMainWindowBase::GetHistoryNumberOfDay(full), 2);
    EXPECT_EQ(HDRMainWindowBase::GetHistoryCameraData(full), "Kamera X");
    EXPECT_EQ(HDRMainWindowBase::GetHistoryWidth(full), 6000);
    EXPECT_EQ(HDRMainWindowBase::GetHistoryHeight(full), 4000);
    EXPECT_EQ(HDRMainWindowBase::GetHistoryProjectPath(full), "/p/a.prj");

    const QString dateOnly = w.GetHistoryFolder() + "entry2.ini";
    WriteIni(dateOnly, {{"Date", "1.1.2026"}});
    EXPECT_EQ(HDRMainWindowBase::GetHistoryDateTime(dateOnly), "1.1.2026, ");
    const QString bare = w.GetHistoryFolder() + "entry3.ini";
    WriteIni(bare, {{"Images", 2}});
    EXPECT_EQ(HDRMainWindowBase::GetHistoryDateTime(bare), ", ");

    const QString missing = w.GetHistoryFolder() + "none.ini";
    EXPECT_EQ(HDRMainWindowBase::GetHistoryDateTime(missing), ", ");
    EXPECT_EQ(HDRMainWindowBase::GetHistoryImages(missing), 1);
    EXPECT_EQ(HDRMainWindowBase::GetHistoryNumberOfDay(missing), 0x7ffffff);
    EXPECT_EQ(HDRMainWindowBase::GetHistoryWidth(missing), -1);
    EXPECT_EQ(HDRMainWindowBase::GetHistoryHeight(missing), -1);
    EXPECT_TRUE(HDRMainWindowBase::GetHistoryCameraData(missing).isEmpty());
    EXPECT_TRUE(HDRMainWindowBase::GetHistoryProjectPath(missing).isEmpty());
    EXPECT_FALSE(QFile::exists(missing));
}

// Random bytes where a settings file was (the user's file had 50 MB of them):
// read as if the file were missing, kept beside it as NAME.damaged, and the
// next value the program stores makes a small clean file again.
TEST_F(SettingsFiles, DamagedFilesReadAsDefaultsAndAreWrittenClean)
{
    QRandomGenerator random(11);
    QByteArray garbage(300000, '\0');
    for (char& c : garbage) c = char(random.bounded(256));
    auto plant = [&](const QString& path) {
        QDir().mkpath(Helper::GetUserFolder());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(garbage);
    };
    auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    HDRMainWindowBase w;
    QComboBox box;
    box.addItems({"Alpha", "Beta"});
    w.m_pSelectedKelvaraComboBox = &box;
    struct Case
    {
        const char* file;
        std::function<void()> readDefaults;
        std::function<void()> store;
        const char* key;
        const char* stored;
    };
    const Case cases[] = {
        {"lastsaveformat.ini", [&] { EXPECT_TRUE(w.LoadLastPath("lastDialogPath").isEmpty()); },
         [&] { w.SaveLastPath("/home/me/Bilder/a.jpg", "lastDialogPath", true); }, "lastDialogPath", "/home/me/Bilder"},
        {"lastfilefilter.ini", [&] { EXPECT_TRUE(w.LoadLastFileFilter().isEmpty()); },
         [&] { w.SaveLastFileFilter("TIFF (*.tif)"); }, "FileFilter", "TIFF (*.tif)"},
        {"lastvideofilefilter.ini", [&] { EXPECT_TRUE(w.LoadLastVideoFileFilter().isEmpty()); },
         [&] { w.SaveLastVideoFileFilter("Video (*.mp4)"); }, "FileFilter", "Video (*.mp4)"},
        {"stylecode.ini",
         [&] {
             // The defaults of a missing file, not the zeros of missing keys.
             const SStyleSettings style = HDRMainWindowBase::LoadStyleSettings();
             EXPECT_EQ(style.m_iStyleCode, 99);
             EXPECT_EQ(style.m_iStyleColor, 0x63635B);
         },
         [&] { w.SaveStyleSettings(3, 0x102030, true, 1, "Serif"); }, "stylecode", "3"},
        {"selectedexternal.ini",
         [&] {
             box.setCurrentIndex(1);
             w.GetSelectedExternal();
             EXPECT_EQ(box.currentIndex(), 1);
         },
         nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = File(c.file);
        plant(path);
        c.readDefaults();
        EXPECT_TRUE(bytes(path + ".damaged") == garbage) << "the old bytes are kept beside the file";
        if (!c.store) {
            EXPECT_FALSE(QFile::exists(path)) << "reading creates no file";
            continue;
        }
        c.store();
        const QByteArray clean = bytes(path);
        EXPECT_LT(clean.size(), 300) << clean.left(300).toStdString();
        EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(c.key).toString(), c.stored);
        EXPECT_TRUE(bytes(path + ".damaged") == garbage) << "the old bytes are kept beside the file";
    }

    // What the user may have written into a good file by hand is no damage.
    const QString hand = File("lastsaveformat.ini");
    QFile::remove(hand);
    QFile::remove(hand + ".damaged");
    {
        QFile f(hand);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("; Pfad von Hand gesetzt\nhier stand etwas\n[General]\nlastDialogPath=/srv/fotos\n");
    }
    EXPECT_EQ(w.LoadLastPath("lastDialogPath"), "/srv/fotos");
    w.SaveLastPath("/srv/fotos/neu", "otherKey", false);
    EXPECT_EQ(w.LoadLastPath("lastDialogPath"), "/srv/fotos");
    EXPECT_EQ(w.LoadLastPath("otherKey"), "/srv/fotos/neu");
    EXPECT_FALSE(QFile::exists(hand + ".damaged"));
    w.m_pSelectedKelvaraComboBox = nullptr;
}

}  // namespace

}  // namespace settingsfiles_test
