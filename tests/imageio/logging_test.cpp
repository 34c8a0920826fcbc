#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "engine/mp_log.h"
#include "engine/mp_values.h"
#include "imageio/helper.h"
#include "tests/common/test_util.h"

namespace logging_test {

namespace {

QString ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// Catches what std::cout gets while alive.
class CoutCapture
{
public:
    CoutCapture() : m_pOld(std::cout.rdbuf(m_Buffer.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(m_pOld); }
    std::string Text() const { return m_Buffer.str(); }

private:
    std::ostringstream m_Buffer;
    std::streambuf* m_pOld;
};

}  // namespace

TEST(HelperLogging, RedirectsCoutAndEngineLinesIntoTheUserFolder)
{
    const QString folder = QString::fromStdString(testutil::TestHome()) + "/Brivex Kavo/";
    QDir(folder).removeRecursively();
    std::streambuf* const before = std::cout.rdbuf();
    const int logWas = MP_UI_GetLogOutput();
    MP_UI_SetLogOutput(1);

    Helper::StartLogging("MovieHandling");
    EXPECT_EQ(Helper::GetUserFolder(), folder);
    std::cout << "first cout line" << std::endl;
    MP_Log("engine line %d\n", 42);
    std::cout << "second cout line" << std::endl;
    std::printf("plain stdio line\n");
    Helper::StopLogging(true);
    MP_UI_SetLogOutput(logWas);

    EXPECT_EQ(std::cout.rdbuf(), before);
    const QString log = ReadAll(folder + "MovieHandling.log");
    EXPECT_EQ(log,
              "first cout line\nengine line 42\nsecond cout line\nplain stdio line\nHelper::StopLogging()\n");

    // Output is back where it was: nothing more reaches the file.
    std::cout << "after stop" << std::endl;
    std::printf("after stop stdio\n");
    std::fflush(stdout);
    EXPECT_EQ(ReadAll(folder + "MovieHandling.log"), log);
}

TEST(HelperLogging, SecondStartSwitchesFilesAndEmptyNameEnds)
{
    const QString folder = Helper::GetUserFolder();
    std::streambuf* const before = std::cout.rdbuf();
    Helper::StartLogging("first");
    std::cout << "one" << std::endl;
    Helper::StartLogging("second");
    std::cout << "two" << std::endl;
    Helper::StartLogging("");
    EXPECT_EQ(std::cout.rdbuf(), before);
    EXPECT_EQ(ReadAll(folder + "first.log"), "one\nHelper::StartLogging() -> second\n");
    EXPECT_EQ(ReadAll(folder + "second.log"), "two\nHelper::StartLogging() -> \n");

    // With no redirection active an empty name only writes its line.
    CoutCapture cap;
    Helper::StartLogging("");
    EXPECT_EQ(cap.Text(), "Helper::StartLogging() -> \n");
}

TEST(HelperLogging, KeepAwakePairLogsOnlyAfterDisabling)
{
    CoutCapture cap;
    Helper::RestoreOSSleepState();
    EXPECT_EQ(cap.Text(), "");
    Helper::DiableOSSleep();
    Helper::RestoreOSSleepState();
    Helper::RestoreOSSleepState();
    EXPECT_EQ(cap.Text(), "Helper::DiableOSSleep() -> Sleep disabled.\n"
                          "Helper::RestoreOSSleepState() -> Sleep state restored.\n");
}

TEST(HelperFiles, RemoveFileListAndFilters)
{
    const QString dir = QString::fromStdString(testutil::MakeTempDir("remove"));
    for (const char* name : {"a.tmp", "b.tmp", "c.txt", "d.dat"}) {
        QFile f(dir + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QDir().mkpath(dir + "/sub.tmp");

    CoutCapture cap;
    EXPECT_EQ(Helper::RemoveFileList(QDir(dir), {"missing.tmp", "nothing"}), 0);
    EXPECT_EQ(cap.Text(), "");
    EXPECT_EQ(Helper::RemoveFileList(QDir(dir + "/none"), {"a.tmp"}), 0);
    EXPECT_EQ(Helper::RemoveFiles(QDir(dir), {}), 0);

    // The folder matching the filter is not a file and stays.
    EXPECT_EQ(Helper::RemoveFiles(QDir(dir), {"*.tmp", "*.dat"}), 3);
    EXPECT_EQ(cap.Text(), "Helper::RemoveFileList() -> 3 File(s) deleted.\n");
    EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"c.txt"});
    EXPECT_TRUE(QDir(dir + "/sub.tmp").exists());
    EXPECT_EQ(Helper::RemoveFileList(QDir(dir), {"c.txt"}), 1);
}

TEST(HelperLogging, NonAsciiNameGivesTheUtf8FileName)
{
    Helper::StartLogging(QString::fromUtf8("Größe"));
    std::cout << "x" << std::endl;
    Helper::StopLogging(false);
    EXPECT_EQ(ReadAll(Helper::GetUserFolder() + QString::fromUtf8("Größe.log")), "x\n");
}

TEST(HelperWaiting, SleepProcessesEventsOnlyWhenAsked)
{
    int runs = 0;
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&runs] { ++runs; }, Qt::QueuedConnection);
    Helper::Sleep(1, false);
    EXPECT_EQ(runs, 0);
    Helper::Sleep(1, true);
    EXPECT_EQ(runs, 1);

    QMetaObject::invokeMethod(QCoreApplication::instance(), [&runs] { ++runs; }, Qt::QueuedConnection);
    Helper::ProcessPendingEvents();
    EXPECT_EQ(runs, 2);
    Helper::ProcessPendingEvents();  // nothing pending: returns at once
    EXPECT_EQ(runs, 2);
}

}  // namespace logging_test
