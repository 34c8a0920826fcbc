// The family registration file: which executable is registered and what the
// file keeps from an earlier start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "platform/pl_family.h"

namespace family_test {

namespace {

void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(FamilyRegistration, ChoosesTheLastQualifyingExecutableInNameOrder)
{
    const struct
    {
        QStringList m_files;
        const char* m_pOwn;
        const char* m_pChosen;
    } cases[] = {
        {{"kavo", "OpenCLCheck", "OpenCLCheck.exe", "unins000.exe"}, "kavo", "kavo"},
        {{"Kavo.exe", "OpenCLCheck.exe", "unins000.exe"}, "Kavo.exe", "Kavo.exe"},
        {{"alpha.exe", "beta.exe"}, "", "beta.exe"},
        {{"kavo", "zulu.exe"}, "kavo", "zulu.exe"},
        {{"kavo", "Alpha.exe"}, "kavo", "kavo"},
        {{"myopencltool.exe", "UNINS001.EXE"}, "", ""},
        {{"kavo"}, "other", ""},  // the own name only counts when that file is there
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        for (const QString& f : c.m_files) Touch(dir.filePath(f));
        QDir().mkpath(dir.filePath("folder.exe"));  // folders never count
        EXPECT_EQ(platform::ChooseFamilyExecutable(dir.path().toStdString(), c.m_pOwn), std::string(c.m_pChosen))
            << c.m_files.join(",").toStdString();
    }
}

TEST(FamilyRegistration, WritesAllKeysAndKeepsTheProgramWhenNoneQualifies)
{
    QTemporaryDir home, program;
    Touch(program.filePath("kavo"));
    Touch(program.filePath("OpenCLCheck.exe"));
    const QString ini = home.filePath("ProjectData/Brivex Kavo.ini");
    platform::FamilyRegistration reg{program.path().toStdString(), "kavo", 16, 3, 1, 16, 3734};
    ASSERT_TRUE(platform::WriteFamilyRegistration(ini.toStdString(), reg));
    {
        QSettings s(ini, QSettings::IniFormat);
        EXPECT_EQ(s.value("Path").toString(), program.path());
        EXPECT_EQ(s.value("Display_Name").toString(), QString("kavo"));
        EXPECT_EQ(s.value("Application").toString(), program.path() + "/kavo");
        EXPECT_EQ(s.value("Version_Family").toInt(), 16);
        EXPECT_EQ(s.value("Version_Version").toInt(), 3);
        EXPECT_EQ(s.value("Version_Major").toInt(), 1);
        EXPECT_EQ(s.value("Version_Minor").toInt(), 16);
        EXPECT_EQ(s.value("Version_Build").toInt(), 3734);
    }
    // ".exe" leaves the display name in any case.
    QTemporaryDir windows;
    Touch(windows.filePath("Tool.EXE"));
    reg.programDir = windows.path().toStdString();
    reg.ownExecutable.clear();
    ASSERT_TRUE(platform::WriteFamilyRegistration(ini.toStdString(), reg));
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("Display_Name").toString(), QString("Tool"));

    // A folder without a qualifying program keeps the last registered one.
    QTemporaryDir empty;
    reg.programDir = empty.path().toStdString();
    ASSERT_TRUE(platform::WriteFamilyRegistration(ini.toStdString(), reg));
    QSettings s(ini, QSettings::IniFormat);
    EXPECT_EQ(s.value("Path").toString(), empty.path());
    EXPECT_EQ(s.value("Application").toString(), windows.path() + "/Tool.EXE");
}

}  // namespace

}  // namespace family_test
