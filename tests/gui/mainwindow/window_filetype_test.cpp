// The project file type registered for the user: desktop files in temporary
// XDG folders, the foreign-owner rule, the warning on a failed write.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/windowsregistryhelper.h"
#include "platform/pl_desktopclasses.h"
#include "tests/common/modal_test_util.h"

namespace window_filetype_test {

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

class FileTypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldData = qgetenv("XDG_DATA_HOME");
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", m_dir.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", m_dir.filePath("config").toUtf8());
    }
    void TearDown() override
    {
        for (auto [name, value] : {std::pair{"XDG_DATA_HOME", m_oldData}, std::pair{"XDG_CONFIG_HOME", m_oldConfig}}) {
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    QString Data(const QString& rel) const { return m_dir.filePath("data/" + rel); }
    QString Package() const { return Data("mime/packages/brivex-kelvara-project.xml"); }
    QString Entry() const { return Data("applications/brivex-kelvara-project.desktop"); }
    QString MimeApps() const { return m_dir.filePath("config/mimeapps.list"); }
    static QString Exec()
    {
        return "Exec=\"" + QCoreApplication::applicationFilePath() + "\" %f";
    }

    QTemporaryDir m_dir;
    QByteArray m_oldData, m_oldConfig;
};

TEST_F(FileTypeTest, RegistersTypeEntryAndDefaultAndFollowsAMovedProgram)
{
    // An earlier start from another folder.
    ASSERT_TRUE(platform::SetClassValue("Brivex Kelvara.Project\\shell\\Open\\command", "\"/old/place/kavo\" \"%1\"",
                                        "", nullptr));
    RegisterProjectFileTypeForUser();
    const QString xml = Read(Package());
    EXPECT_TRUE(xml.contains("<comment>Brivex Kelvara Projektdatei</comment>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("pattern=\"*.brivexProject\"")) << xml.toStdString();
    const QString entry = Read(Entry());
    EXPECT_TRUE(entry.contains(Exec() + "\n")) << entry.toStdString();
    EXPECT_FALSE(entry.contains("/old/place"));
    EXPECT_TRUE(Read(MimeApps()).contains("application/x-brivex-kelvara-project=brivex-kelvara-project.desktop;"));
}

TEST_F(FileTypeTest, AnExtensionOwnedByAnotherTypeIsLeftAlone)
{
    ASSERT_TRUE(Write(Data("mime/packages/other.xml"),
                      "<?xml version=\"1.0\"?>\n<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">"
                      "<mime-type type=\"application/x-other\"><glob pattern=\"*.brivexProject\"/></mime-type>"
                      "</mime-info>\n"));
    RegisterProjectFileTypeForUser();
    EXPECT_TRUE(Read(Entry()).contains(Exec())) << "the program's own rows are written";
    EXPECT_FALSE(Read(Package()).contains("*.brivexProject"));
    EXPECT_FALSE(Read(MimeApps()).contains("brivex-kelvara-project"));
}

TEST_F(FileTypeTest, AFailedWriteWarnsAndStopsTheRegistration)
{
    ASSERT_TRUE(Write(Data("applications"), "not a folder"));
    QString title, text;
    GUI::PushModalAnswer([&](GUI::SModalRequest& r) {
        auto* box = qobject_cast<QMessageBox*>(r.m_pDialog);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    RegisterProjectFileTypeForUser();
    EXPECT_EQ(title, QString("Error in setting Registry values"));
    EXPECT_TRUE(text.startsWith("registration database update failed for key "
                                "'Software\\Classes\\Brivex Kelvara.Project\\shell\\Open\\command'."))
        << text.toStdString();
    EXPECT_TRUE(QFile::exists(Package())) << "the row written before stays";
    EXPECT_FALSE(QFile::exists(MimeApps())) << "the extension is not claimed after a failure";
}

}  // namespace

}  // namespace window_filetype_test
