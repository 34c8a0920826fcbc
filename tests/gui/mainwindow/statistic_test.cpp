// The usage counters and their file "statistic.ini".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>

#include <climits>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "gui/foundation/helper.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "gui/mainwindow/hdrstatistic.h"
#include "tests/common/quiet_stdout.h"

namespace statistic_test {

namespace {

class StatisticTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_strFolder = m_dir.path() + "/";
    }
    QString File() const { return m_strFolder + "statistic.ini"; }
    QVariant Stored(const QString& key) const { return QSettings(File(), QSettings::IniFormat).value(key); }
    void Write(const char* text) const
    {
        QFile f(File());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QTemporaryDir m_dir;
    QString m_strFolder;
};

TEST_F(StatisticTest, ConstructionWritesHeaderAndEveryCounter)
{
    HDRStatistic s(m_strFolder);
    ASSERT_EQ(HDRStatistic::CounterCount(), 104);
    ASSERT_TRUE(QFile::exists(File()));
    QSettings stored(File(), QSettings::IniFormat);
    EXPECT_EQ(stored.allKeys().size(), 110);
    EXPECT_EQ(stored.value("Title").toString(), QString("This values are generated for support and debug purposes."));
    EXPECT_EQ(stored.value("VERSION_FAMILY").toString(), QString("Brivex kelvara"));
    EXPECT_EQ(stored.value("VERSION").toInt(), 300);
    EXPECT_EQ(stored.value("VERSION_MAJOR").toInt(), 1);
    EXPECT_EQ(stored.value("VERSION_MINOR").toInt(), 16);
    EXPECT_EQ(stored.value("VERSION_BUILD").toInt(), 3734);
    QSet<QString> keys;
    for (int i = 0; i < HDRStatistic::CounterCount(); ++i) {
        const QString key = HDRStatistic::CounterKey(i);
        EXPECT_TRUE(stored.contains(key)) << key.toStdString();
        EXPECT_EQ(stored.value(key).toInt(), 0);
        keys << key;
    }
    EXPECT_EQ(keys.size(), 104);
    for (const char* key : {"m_iProgramStarted", "m_iSCPZoom1000", "m_iSCPQuality7", "m_iRawDevMotiv9",
                            "m_iAlignMikroDetailClicked", "m_iHDRstyleSaved"})
        EXPECT_TRUE(keys.contains(key)) << key;
    EXPECT_EQ(HDRStatistic::CounterKey(0), QString("m_iProgramStarted"));
    EXPECT_EQ(HDRStatistic::CounterKey(103), QString("m_iHDRstyleSaved"));
}

TEST_F(StatisticTest, AddAndMaximumRulesAndWhenTheFileIsWritten)
{
    HDRStatistic s(m_strFolder);
    const struct
    {
        const char* m_pKey;
        int m_iValue;
        int m_iExpected;
        bool m_bWritten;
    } steps[] = {
        {"m_iLargestImageLoaded", 8000000, 8000000, true},
        {"m_iLargestImageLoaded", 6000000, 8000000, false},
        {"m_iLargestImageLoaded", 8000000, 8000000, false},
        {"m_iLargestImageLoaded", 9000000, 9000000, true},
        {"m_iSeriesHighestImageAmount", 3, 3, true},
        {"m_iSeriesHighestImageAmount", 2, 3, false},
        {"m_iHighestPPCalcTime", 1200, 1200, true},
        {"m_iVideosLoaded", 1, 1, true},
        {"m_iVideosLoaded", 1, 2, true},
        {"m_iWindowsResetted", -1, -1, true},
        // Letter case matters: nothing changes, the file is written.
        {"m_ivideosloaded", 5, 2, true},
        {"m_iNoSuchCounter", 5, 0, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.m_pKey) + " " + std::to_string(step.m_iValue));
        ASSERT_TRUE(QFile::remove(File()));
        s.Update(step.m_pKey, step.m_iValue);
        EXPECT_EQ(QFile::exists(File()), step.m_bWritten);
        const QString exact = QString(step.m_pKey).compare("m_ivideosloaded") == 0 ? "m_iVideosLoaded" : step.m_pKey;
        const int32_t* counter = s.Counter(exact);
        if (counter) {
            EXPECT_EQ(*counter, step.m_iExpected);
            if (step.m_bWritten) {
                EXPECT_EQ(Stored(exact).toInt(), step.m_iExpected);
            }
        } else {
            EXPECT_EQ(step.m_iExpected, 0);
        }
        if (!QFile::exists(File())) s.Save();
    }
}

TEST_F(StatisticTest, AddCountersSaturateAtTheIntegerLimits)
{
    HDRStatistic s(m_strFolder);
    s.Update("m_iImagesSaved", INT_MAX - 1);
    s.Update("m_iImagesSaved", 5);
    EXPECT_EQ(s.m_iImagesSaved, INT_MAX);
    s.Update("m_iUndoSaved", INT_MIN + 1);
    s.Update("m_iUndoSaved", -5);
    EXPECT_EQ(s.m_iUndoSaved, INT_MIN);
}

TEST_F(StatisticTest, LoadingKeepsMissingKeysAndReadsWordsAsZero)
{
    Write("[General]\nm_iProgramStarted=41\nm_iVideosLoaded=abc\nm_iLargestImageLoaded=12000000\n"
          "m_iForeignKey=77\n");
    {
        HDRStatistic s(m_strFolder);
        EXPECT_EQ(s.m_iProgramStarted, 41);
        EXPECT_EQ(s.m_iVideosLoaded, 0);
        EXPECT_EQ(s.m_iLargestImageLoaded, 12000000);
        EXPECT_EQ(s.m_iImagesSaved, 0);
        s.Update("m_iProgramStarted", 1);
    }
    EXPECT_EQ(Stored("m_iProgramStarted").toInt(), 42);
    EXPECT_EQ(Stored("m_iVideosLoaded").toInt(), 0);
    EXPECT_EQ(Stored("m_iImagesSaved").toInt(), 0);
    EXPECT_EQ(Stored("m_iForeignKey").toInt(), 77);
}

TEST_F(StatisticTest, EightThreadsUpdatingOneCounterLoseNoCount)
{
    HDRStatistic s(m_strFolder);
    constexpr int kThreads = 8;
    constexpr int kEach = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&s, t]() {
            for (int i = 0; i < kEach; ++i) {
                s.Update("m_iHDRDynamicHighUsed", 1);
                s.Update("m_iHighestPPCalcTime", t * 1000 + i);
            }
        });
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(s.m_iHDRDynamicHighUsed, kThreads * kEach);
    EXPECT_EQ(s.m_iHighestPPCalcTime, (kThreads - 1) * 1000 + kEach - 1);
    EXPECT_EQ(Stored("m_iHDRDynamicHighUsed").toInt(), kThreads * kEach);
}

using Quiet = testutil::QuietStdout;

TEST(StatisticWindow, EveryStartIsCountedButNotItsLayoutReset)
{
    MP_UI_Init("", 2, 1920, 1080);
    const QString old = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(BRIVEX_BIN_DIR));
    const QString folder = Helper::GetUserFolder();
    QDir().mkpath(folder);
    QFile::remove(folder + "statistic.ini");
    for (int start = 1; start <= 2; ++start) {
        Quiet quiet;
        auto w = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
        QSettings stored(folder + "statistic.ini", QSettings::IniFormat);
        EXPECT_EQ(stored.value("m_iProgramStarted").toInt(), start);
        EXPECT_EQ(stored.value("m_iWindowsResetted").toInt(), 0);
        EXPECT_EQ(stored.allKeys().size(), 110);
    }
    QDir::setCurrent(old);
    MP_UI_Exit();
}

}  // namespace

}  // namespace statistic_test
