// Add-ons over real files: a package made in the test is imported, checked at
// the next start, listed, removed and cleaned up; plus the history helpers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <sstream>

#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/modal_test_util.h"

namespace window_addons_test {

namespace {

class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_stream.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    QString Text() const { return QString::fromStdString(m_stream.str()); }

private:
    std::ostringstream m_stream;
    std::streambuf* m_pOld;
};

bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// What a message box showed.
struct SBox
{
    QString m_strTitle;
    QString m_strText;
};

// Answer: note the box and press its only or its "Ja"/"Ok" button.
GUI::ModalAnswer Note(SBox* box, const QString& button = QStringLiteral("Ok"))
{
    return [box, button](GUI::SModalRequest& r) {
        ASSERT_NE(r.m_pDialog, nullptr);
        box->m_strTitle = r.m_pDialog->windowTitle();
        if (auto* m = qobject_cast<QMessageBox*>(r.m_pDialog)) box->m_strText = m->text();
        QAbstractButton* b = testutil::FindButton(r.m_pDialog, button);
        ASSERT_NE(b, nullptr) << "no button " << button.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    };
}

class AddonsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
        QDir().mkpath(Helper::GetUserFolder());
        QDir(Helper::GetUserFolder() + "Addons").removeRecursively();
        Restart();
    }
    void TearDown() override
    {
        QDir(Addons()).removeRecursively();
        {
            CoutCapture quiet;
            m_pWindow.reset();
        }
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    // A new window, as at the next start of the program; returns its log.
    QString Restart()
    {
        CoutCapture log;
        m_pWindow.reset();
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        return log.Text();
    }
    HDRMainWindow* W() { return m_pWindow.get(); }
    QString Addons() const { return Helper::GetUserFolder() + "Addons/"; }
    // Each package lies in its own folder.
    QString Pkg(const QString& file, const QString& name) const
    {
        return m_dir.filePath("pkg/" + QFileInfo(file).baseName() + "/" + name);
    }

    // A package: description, an operator file, two presets and a texture.
    QString MakePackage(const QString& file, const QString& name, QMap<QString, QVariant> keys = {})
    {
        QMap<QString, QVariant> all{{"name", name},          {"family", 16},       {"hash", HDRMainWindow::kAddonIdentifier},
                                    {"majorversion", 1},     {"minorversion", 16}, {"buildversion", 3734},
                                    {"ppxml", name + ".xml"}, {"xml", "xml"},      {"settings", "presets"},
                                    {"textures", "tex"},     {"presets", name}};
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            if (it.value().isNull())
                all.remove(it.key());
            else
                all[it.key()] = it.value();
        }
        EXPECT_TRUE(WriteBytes(Pkg(file, "xml/" + name + ".xml"), "<operators/>"));
        EXPECT_TRUE(WriteBytes(Pkg(file, "presets/" + name + "_a.ini"), "[General]\na=1\n"));
        EXPECT_TRUE(WriteBytes(Pkg(file, "presets/" + name + "_b.ini"), "[General]\nb=22\n"));
        EXPECT_TRUE(WriteBytes(Pkg(file, "tex/" + name + ".dat"), QByteArray(600, 'x')));
        QSettings s(Pkg(file, file), QSettings::IniFormat);
        s.beginGroup("Addon");
        for (auto it = all.begin(); it != all.end(); ++it) s.setValue(it.key(), it.value());
        s.endGroup();
        s.sync();
        return Pkg(file, file);
    }
    SBox Import(const QString& path)
    {
        SBox box;
        GUI::PushModalAnswer(Note(&box));
        W()->ImportAddon(path);
        return box;
    }
    SBox Remove(const QString& chosen)
    {
        SBox question, result;
        GUI::PushModalAnswer(testutil::ChooseFile(GUI::SModalRequest::eOPEN_FILE_NAME, chosen));
        GUI::PushModalAnswer(Note(&question, "Ja"));
        GUI::PushModalAnswer(Note(&result));
        W()->removeAddonClicked();
        EXPECT_EQ(question.m_strTitle, QString("Addon entfernen"));
        return result;
    }

    std::unique_ptr<HDRMainWindow> m_pWindow;
    QTemporaryDir m_dir;
    QString m_oldCurrent;
};

TEST_F(AddonsTest, ImportCopiesTheFilesAndWritesTheFileList)
{
    const QString film = MakePackage("film.praddon", "Film");
    const SBox box = Import(film);
    EXPECT_EQ(box.m_strTitle, QString("Addon importiert"));
    EXPECT_TRUE(box.m_strText.startsWith("Das Addon wurde erfolgtreich importiert."));

    QSettings list(Addons() + "film.ini", QSettings::IniFormat);
    ASSERT_EQ(list.value("Amount").toInt(), 5);
    EXPECT_EQ(list.value("name0").toString(), Addons() + "film.praddon");
    EXPECT_EQ(list.value("name1").toString(), Addons() + "xml/Film.xml");
    QStringList presets{list.value("name2").toString(), list.value("name3").toString()};
    presets.sort();
    EXPECT_EQ(presets, QStringList({Addons() + "settings/Film_a.ini", Addons() + "settings/Film_b.ini"}));
    EXPECT_EQ(list.value("name4").toString(), Addons() + "textures/Film.dat");
    for (int i = 0; i < 5; ++i) {
        const QString name = list.value(QString("name%1").arg(i)).toString();
        EXPECT_TRUE(QFile::exists(name)) << name.toStdString();
        EXPECT_EQ(list.value(QString("size%1").arg(i)).toLongLong(), QFileInfo(name).size()) << i;
        EXPECT_EQ(list.value(QString("remove%1").arg(i)).toBool(), i < 2) << i;
        EXPECT_EQ(list.value(QString("checksize%1").arg(i)).toBool(), i != 2 && i != 3) << i;
    }
    EXPECT_EQ(QFileInfo(Addons() + "textures/Film.dat").size(), 600);

    // A second import overwrites and keeps the name once, last.
    Import(MakePackage("other.praddon", "Other"));
    Import(film);
    EXPECT_EQ(W()->m_AddonImports, QStringList({"other.praddon", "film.praddon"}));
}

TEST_F(AddonsTest, NextStartAcceptsAnAddOnUntilASizeCheckedFileChanges)
{
    Import(MakePackage("film.praddon", "Film"));
    QString log = Restart();
    EXPECT_TRUE(log.contains("Loading Addons...")) << log.toStdString();
    EXPECT_TRUE(log.contains(" Addon 'Film' accepted")) << log.toStdString();
    EXPECT_TRUE(W()->IsAddonLoaded(0));
    EXPECT_EQ(W()->GetAddonPresets(0), QString("Film"));

    // A preset may change size; a texture may not.
    ASSERT_TRUE(WriteBytes(Addons() + "settings/Film_a.ini", "[General]\nlonger=123456\n"));
    log = Restart();
    EXPECT_TRUE(W()->IsAddonLoaded(0)) << log.toStdString();
    ASSERT_TRUE(WriteBytes(Addons() + "textures/Film.dat", QByteArray(601, 'y')));
    log = Restart();
    EXPECT_FALSE(W()->IsAddonLoaded(0));
    EXPECT_EQ(W()->m_aAddonInfo[0].m_iRejected, 2);
    EXPECT_TRUE(log.contains(" Addon File " + Addons() + "textures/Film.dat -> wrong size: 600/601")) << log.toStdString();
    EXPECT_TRUE(log.contains(" Addon 'Film' rejected"));

    // The information box names it in red with the reason.
    SBox info;
    GUI::PushModalAnswer(Note(&info));
    W()->infoAddonClicked();
    EXPECT_TRUE(info.m_strText.contains("#bf5f5f")) << info.m_strText.toStdString();
    EXPECT_TRUE(info.m_strText.contains("veränderte Dateien wurden festgestellt."));
}

TEST_F(AddonsTest, ImportRefusesForeignOrUnsafeDescriptionsAndCopiesNothing)
{
    const struct
    {
        QMap<QString, QVariant> m_keys;
        const char* m_pTitle;
        const char* m_pText;  // part of the box text
    } cases[] = {
        {{{"family", QVariant()}}, "Warnung", "Dieses Addon ist nicht kompatibel zu"},
        {{{"family", 12}}, "Warnung", "Dieses Addon ist nicht kompatibel zu"},
        {{{"hash", HDRMainWindow::kAddonIdentifier + 1}}, "Warnung", "Dieses Addon ist nicht kompatibel zu"},
        {{{"minorversion", 17}, {"buildversion", 4000}}, "Warnung", "mindestens die Programmversion V1.17.4000"},
        {{{"buildversion", 3735}}, "Warnung", "Ihre Programmversion ist V1.16.03734"},
        {{{"ppxml", "../x"}}, "Warnung", "nicht kompatibel"},
        {{{"xml", "/tmp"}}, "Warnung", "nicht kompatibel"},
        {{{"textures", "a/b"}}, "Warnung", "nicht kompatibel"},
        {{{"settings", ".."}}, "Warnung", "nicht kompatibel"},
        // No version keys: a negative version number fits.
        {{{"majorversion", QVariant()}, {"minorversion", QVariant()}, {"buildversion", QVariant()}},
         "Addon importiert", "erfolgtreich importiert"},
    };
    int n = 0;
    for (const auto& c : cases) {
        QDir(Addons()).removeRecursively();
        const QString file = QString("case%1.praddon").arg(n++);
        const SBox box = Import(MakePackage(file, "Case", c.m_keys));
        EXPECT_EQ(box.m_strTitle, QString(c.m_pTitle)) << file.toStdString();
        EXPECT_TRUE(box.m_strText.contains(QString::fromUtf8(c.m_pText))) << box.m_strText.toStdString();
        EXPECT_EQ(QFile::exists(Addons() + file), QString(c.m_pTitle) != "Warnung") << file.toStdString();
    }
}

TEST_F(AddonsTest, AnInstalledDescriptionWithAPathKeyIsRejectedAtStart)
{
    Import(MakePackage("film.praddon", "Film"));
    QSettings s(Addons() + "film.praddon", QSettings::IniFormat);
    s.setValue("Addon/ppxml", "../../escape.xml");
    s.sync();
    const QString log = Restart();
    EXPECT_FALSE(W()->IsAddonLoaded(0));
    EXPECT_TRUE(log.contains(" Addon 'Film' rejected")) << log.toStdString();
}

TEST_F(AddonsTest, RemovalListsBothRunListsAndTheNextStartCleansUp)
{
    Import(MakePackage("film.praddon", "Film"));
    Restart();
    Import(MakePackage("paper.praddon", "Paper"));
    const SBox removed = Remove(Addons() + "film.praddon");
    EXPECT_EQ(removed.m_strTitle, QString("Addon entfernt"));
    EXPECT_FALSE(QFile::exists(Addons() + "film.praddon"));
    EXPECT_FALSE(QFile::exists(Addons() + "xml/Film.xml"));
    EXPECT_FALSE(QFile::exists(Addons() + "film.ini"));
    EXPECT_TRUE(QFile::exists(Addons() + "textures/Film.dat")) << "stays until the next start";
    EXPECT_EQ(W()->m_AddonRemovals, QStringList({"film.praddon"}));

    SBox info;
    GUI::PushModalAnswer([&info](GUI::SModalRequest& r) {
        auto* m = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(m, nullptr);
        info.m_strTitle = m->windowTitle();
        info.m_strText = m->text();
        m->adjustSize();
        QDir().mkpath(QStringLiteral(BRIVEX_BIN_DIR "/../screens"));
        m->grab().save(QStringLiteral(BRIVEX_BIN_DIR "/../screens/addon_information.png"));
        QTest::mouseClick(testutil::FindButton(m, "Ok"), Qt::LeftButton);
    });
    W()->infoAddonClicked();
    EXPECT_EQ(info.m_strTitle, QString("Addon Information"));
    EXPECT_TRUE(info.m_strText.contains("Addon -> Film -  aktiv")) << info.m_strText.toStdString();
    EXPECT_TRUE(info.m_strText.contains("NEUSTART erforderlich"));
    EXPECT_TRUE(info.m_strText.contains("paper.praddon - Aktivierung"));
    EXPECT_TRUE(info.m_strText.contains("film.praddon - Deaktivierung"));

    const QString log = Restart();
    EXPECT_TRUE(log.contains(" Removing: " + Addons() + "textures/Film.dat")) << log.toStdString();
    EXPECT_FALSE(QFile::exists(Addons() + "textures/Film.dat"));
    EXPECT_FALSE(QFile::exists(Addons() + "settings/Film_a.ini"));
    EXPECT_TRUE(QFile::exists(Addons() + "textures/Paper.dat"));
    EXPECT_TRUE(QFile::exists(Addons() + "settings/Paper_b.ini"));
    EXPECT_TRUE(W()->IsAddonLoaded(0));
    EXPECT_EQ(W()->m_aAddonInfo[0].m_strName, QString("Paper"));
}

TEST_F(AddonsTest, RemovalDeletesNothingOutsideTheAddOnFolderAndSaysWhatFailed)
{
    Import(MakePackage("film.praddon", "Film"));
    Restart();
    const QString outside = m_dir.filePath("precious.txt");
    ASSERT_TRUE(WriteBytes(outside, "keep"));
    {
        QSettings list(Addons() + "film.ini", QSettings::IniFormat);
        list.setValue("name1", outside);
    }
    SBox box = Remove(Addons() + "film.praddon");
    EXPECT_EQ(box.m_strTitle, QString("Warnung"));
    EXPECT_TRUE(box.m_strText.contains(outside)) << box.m_strText.toStdString();
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(W()->m_AddonRemovals.isEmpty());

    // A description without a file list of its name: nothing deleted, a warning.
    Import(MakePackage("paper.praddon", "Paper"));
    box = Remove(m_dir.filePath("pkg/unknown/unknown.praddon"));
    EXPECT_EQ(box.m_strTitle, QString("Warnung"));
    EXPECT_TRUE(box.m_strText.contains("unknown.ini")) << box.m_strText.toStdString();
    EXPECT_TRUE(W()->m_AddonRemovals.isEmpty());
}

TEST_F(AddonsTest, StartUpNeverFollowsLinksOutOfTheAddOnFolder)
{
    Import(MakePackage("film.praddon", "Film"));
    // The texture folder replaced by a link to a folder outside.
    const QString outside = m_dir.filePath("elsewhere/");
    ASSERT_TRUE(WriteBytes(outside + "Film.dat", QByteArray(600, 'z')));
    ASSERT_TRUE(WriteBytes(outside + "unlisted.dat", "keep"));
    QDir(Addons() + "textures").removeRecursively();
    ASSERT_TRUE(QFile::link(QDir::cleanPath(outside), Addons() + "textures"));
    const QString log = Restart();
    EXPECT_TRUE(QFile::exists(outside + "unlisted.dat")) << log.toStdString();
    EXPECT_FALSE(W()->IsAddonLoaded(0)) << "a size read through a link does not count";
    EXPECT_TRUE(log.contains("wrong size: 600/0")) << log.toStdString();
}

TEST_F(AddonsTest, RemovalWithoutAnAddOnAtStartWarns)
{
    Import(MakePackage("film.praddon", "Film"));
    SBox box;
    GUI::PushModalAnswer(Note(&box));
    W()->removeAddonClicked();
    EXPECT_EQ(box.m_strTitle, QString("Warnung"));
    EXPECT_EQ(box.m_strText, QString("Es konnten keine importierten Addons gefunden werden."));
}

TEST_F(AddonsTest, HistoryListReadsItsIndexedPathsAndClearEmptiesTheFolder)
{
    const QString ini = m_dir.filePath("hist1.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("Images", 3);
        s.setValue("ImagePath_00000", "/a.jpg");
        s.setValue("ImagePath_00002", "/c.jpg");
        s.setValue("ImagePath_00003", "/not counted.jpg");
    }
    EXPECT_EQ(W()->ReadHistoryImageList(ini), QStringList({"/a.jpg", "", "/c.jpg"}));
    EXPECT_TRUE(W()->ReadHistoryImageList(m_dir.filePath("missing.ini")).isEmpty());

    const QString folder = W()->GetHistoryFolder();
    ASSERT_TRUE(WriteBytes(folder + "hist1.ini", "x"));
    ASSERT_TRUE(WriteBytes(folder + "image1.png", "x"));
    W()->ClearHistoryFolder();
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty());
}

}  // namespace

}  // namespace window_addons_test
