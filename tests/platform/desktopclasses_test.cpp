// File-type registration written as the desktop's own files, in temporary
// XDG folders.
#include <gtest/gtest.h>
#include <sys/time.h>

#include <QByteArray>
#include <QDir>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/pl_desktopclasses.h"

namespace desktopclasses_test {

namespace {

QString Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

bool Write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

class DesktopClassesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldData = qgetenv("XDG_DATA_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        m_oldDirs = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_DIRS", m_dir.filePath("system").toUtf8());
    }
    void TearDown() override
    {
        Restore("XDG_DATA_HOME", m_oldData);
        Restore("XDG_CONFIG_HOME", m_oldConfig);
        Restore("XDG_DATA_DIRS", m_oldDirs);
    }
    static void Restore(const char* name, const QByteArray& value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    bool Set(const std::string& key, const std::string& data, std::string* error = nullptr)
    {
        return platform::SetClassValue(key, data, "", error);
    }
    QString Data(const QString& rel) const { return m_dir.filePath("data/" + rel); }
    QString MimeApps() const { return m_dir.filePath("config/mimeapps.list"); }

    QTemporaryDir m_dir;
    QByteArray m_oldData, m_oldConfig, m_oldDirs;
};

TEST_F(DesktopClassesTest, ClassRowsBecomeMimeTypeDesktopEntryAndDefault)
{
    ASSERT_TRUE(Write(MimeApps(), "[Added Associations]\ntext/plain=editor.desktop;\n\n[Default Applications]\n"
                                  "image/png=viewer.desktop;\n"));
    ASSERT_TRUE(Set("Kavo Test.Project", "Kavo Projekt <1>"));
    ASSERT_TRUE(Set("Kavo Test.Project\\DefaultIcon", "\"/opt/my kavo/kavo\",1"));
    ASSERT_TRUE(Set("Kavo Test.Project\\shell\\Open\\command", "\"/opt/my kavo/kavo\" \"%1\""));
    ASSERT_TRUE(Set("Applications\\kavo\\shell\\Open\\command", "\"/opt/my kavo/kavo\" \"%1\""));
    ASSERT_TRUE(Set(".kavoProject", "Kavo Test.Project"));

    EXPECT_EQ(platform::MimeTypeForClass("Kavo Test.Project"), "application/x-kavo-test-project");
    const QString xml = Read(Data("mime/packages/kavo-test-project.xml"));
    EXPECT_TRUE(xml.contains("type=\"application/x-kavo-test-project\"")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<comment>Kavo Projekt &lt;1&gt;</comment>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("pattern=\"*.kavoProject\"")) << xml.toStdString();

    const QString desktop = Read(Data("applications/kavo-test-project.desktop"));
    EXPECT_TRUE(desktop.contains("\nExec=\"/opt/my kavo/kavo\" %f\n")) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("\nIcon=/opt/my kavo/kavo\n")) << desktop.toStdString();
    EXPECT_TRUE(desktop.contains("\nMimeType=application/x-kavo-test-project;\n")) << desktop.toStdString();

    const QString apps = Read(MimeApps());
    EXPECT_TRUE(apps.contains("[Added Associations]\ntext/plain=editor.desktop;\n")) << apps.toStdString();
    EXPECT_TRUE(apps.contains("[Default Applications]\napplication/x-kavo-test-project=kavo-test-project.desktop;\n"
                              "image/png=viewer.desktop;\n"))
        << apps.toStdString();
    // Writing again replaces the entry instead of adding one.
    ASSERT_TRUE(Set(".kavoProject", "Kavo Test.Project"));
    EXPECT_EQ(Read(MimeApps()).count("application/x-kavo-test-project="), 1);
}

TEST_F(DesktopClassesTest, ExecLineEscapesWhatTheDesktopWouldExpand)
{
    const struct
    {
        const char* m_pProgram;
        const char* m_pExec;
    } cases[] = {
        {"/usr/bin/kavo", "\"/usr/bin/kavo\" %f"},
        {"/home/a b/$HOME/kavo", "\"/home/a b/\\$HOME/kavo\" %f"},
        {"/x/100%/kavo", "\"/x/100%%/kavo\" %f"},
        {"/x/back`tick`/kavo", "\"/x/back\\`tick\\`/kavo\" %f"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Set("Esc.Project\\shell\\Open\\command", std::string("\"") + c.m_pProgram + "\" \"%1\""));
        const QString desktop = Read(Data("applications/esc-project.desktop"));
        EXPECT_TRUE(desktop.contains(QString("\nExec=") + c.m_pExec + "\n")) << desktop.toStdString();
    }
}

TEST_F(DesktopClassesTest, OwnerIsAForeignPackageBeforeTheStoredClass)
{
    EXPECT_EQ(platform::QueryExtensionOwner(".kavoProject"), "");
    ASSERT_TRUE(Set("Kavo Test.Project", "Projekt"));
    ASSERT_TRUE(Set(".kavoProject", "Kavo Test.Project"));
    EXPECT_EQ(platform::QueryExtensionOwner(".kavoProject"), "Kavo Test.Project");

    const QByteArray foreign =
        "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
        "<mime-type type=\"application/x-other\"><comment>Other</comment><glob pattern=\"*.KAVOPROJECT\"/>"
        "</mime-type></mime-info>\n";
    for (const QString& where : {m_dir.filePath("system/mime/packages/other.xml"), Data("mime/packages/other.xml")}) {
        ASSERT_TRUE(Write(where, foreign));
        EXPECT_EQ(platform::QueryExtensionOwner(".kavoProject"), "application/x-other") << where.toStdString();
        QFile::remove(where);
    }
}

TEST_F(DesktopClassesTest, WritesThatFailOrHaveNoCounterpartAreRefused)
{
    std::string error;
    EXPECT_FALSE(platform::SetClassValue(".kavoProject\\ShellNew", "", "NullFile", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Set("Kavo.Project\\shell\\Print\\command", "x", &error));

    // The applications folder is a file: the open command cannot be written.
    ASSERT_TRUE(Write(Data("applications"), "not a folder"));
    error.clear();
    EXPECT_FALSE(Set("Kavo.Project\\shell\\Open\\command", "\"/k\" \"%1\"", &error));
    EXPECT_NE(error.find("applications"), std::string::npos) << error;
    EXPECT_TRUE(Set("Kavo.Project", "Projekt")) << "the MIME type alone still writes";
}

TEST_F(DesktopClassesTest, RegisteringAgainRewritesNothingAndRefreshesOnlyStaleCaches)
{
    // scripts/install-deps.sh installs both tools.
    for (const char* tool : {"update-mime-database", "update-desktop-database"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) << tool << " is not installed";
    auto registerAll = [this](const char* description) {
        ASSERT_TRUE(Set("Kavo Test.Project", description));
        ASSERT_TRUE(Set("Kavo Test.Project\\DefaultIcon", "\"/opt/kavo\",1"));
        ASSERT_TRUE(Set("Kavo Test.Project\\shell\\Open\\command", "\"/opt/kavo\" \"%1\""));
        ASSERT_TRUE(Set(".kavoProject", "Kavo Test.Project"));
        platform::RefreshDesktopDatabases();
    };
    const QString files[] = {Data("mime/packages/kavo-test-project.xml"), Data("mime/packages/.brivex-classes.ini"),
                             Data("applications/kavo-test-project.desktop"), MimeApps()};
    const QString caches[] = {Data("mime/mime.cache"), Data("applications/mimeinfo.cache")};
    registerAll("Projekt");
    for (const QString& c : caches) ASSERT_TRUE(QFileInfo(c).isFile()) << c.toStdString();

    // Marked old, so that any write or refresh below shows as a new time.
    const QDateTime old = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 2 * 86400);
    const QDateTime older = old.addDays(-1);
    auto stamp = [](const QString& path, const QDateTime& t) {
        const timeval times[2] = {{time_t(t.toSecsSinceEpoch()), 0}, {time_t(t.toSecsSinceEpoch()), 0}};
        ASSERT_EQ(utimes(QFile::encodeName(path).constData(), times), 0) << path.toStdString();
    };
    for (const QString& f : files) stamp(f, older);
    for (const QString& c : caches) stamp(c, old);
    for (const QString& d : {Data("mime/packages"), Data("applications")}) stamp(d, older);

    registerAll("Projekt");
    for (const QString& f : files) EXPECT_EQ(QFileInfo(f).lastModified(), older) << f.toStdString();
    for (const QString& c : caches) EXPECT_EQ(QFileInfo(c).lastModified(), old) << c.toStdString();

    // A new description changes the package and the entry: both caches are built again.
    registerAll("Projektdatei");
    EXPECT_TRUE(Read(files[0]).contains("<comment>Projektdatei</comment>"));
    for (const QString& c : caches) EXPECT_GT(QFileInfo(c).lastModified(), old) << c.toStdString();

    // A cache that is missing is built whatever the times say.
    ASSERT_TRUE(QFile::remove(caches[1]));
    platform::RefreshDesktopDatabases();
    EXPECT_TRUE(QFileInfo(caches[1]).isFile());
}

}  // namespace

}  // namespace desktopclasses_test
