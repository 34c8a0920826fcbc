// The history view with the real main window: clearing asks first and
// empties only the history folder through the window; the usage events and
// the benchmark's system line reach the window.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include "engine/dispatch/mp_startup.h"
#include "gui/batch/info/benchmarkwindow.h"
#include "gui/batch/info/historyview.h"
#include "gui/foundation/helper.h"
#include "gui/foundation/modalseam.h"
#include "gui/mainwindow/hdrmainwindow.h"
#include "tests/common/modal_test_util.h"

namespace window_historyview_test {

namespace {

const QString kBin = QStringLiteral(BRIVEX_BIN_DIR);

class HistoryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 2, 1920, 1080);
        m_oldCurrent = QDir::currentPath();
        QDir::setCurrent(kBin);
        QDir().mkpath(Helper::GetUserFolder());
        m_previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) { ADD_FAILURE() << "unanswered request"; });
        m_pWindow = std::make_unique<HDRMainWindow>(-1, QString(), QStringLiteral("Linux (x64 Client)"));
    }
    void TearDown() override
    {
        m_pWindow.reset();
        GUI::ClearModalAnswers();
        GUI::SetModalAnswerMode(std::move(m_previous));
        QDir::setCurrent(m_oldCurrent);
        MP_UI_Exit();
    }
    static void Write(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    std::unique_ptr<HDRMainWindow> m_pWindow;
    GUI::UnansweredHandler m_previous;
    QString m_oldCurrent;
};

QPushButton* ClearButton(HDRHistoryView& v)
{
    for (QPushButton* b : v.findChildren<QPushButton*>())
        if (b->text() == QString::fromUtf8("History löschen")) return b;
    return nullptr;
}

TEST_F(HistoryWindowTest, NoKeepsTheHistoryYesEmptiesOnlyIt)
{
    const QString history = m_pWindow->GetHistoryFolder();
    ASSERT_TRUE(QDir().mkpath(history));
    Write(history + "hist00001.ini");
    Write(history + "image00001.png");
    const QString beside = m_pWindow->GetSettingsFolder() + "beside_history.ini";
    Write(beside);

    HDRHistoryView v(m_pWindow.get());
    v.m_AllImages = {history + "hist00001.ini"};
    v.show();
    ASSERT_NE(ClearButton(v), nullptr);
    GUI::PushModalAnswer(testutil::ClickButton(QStringLiteral("Nein")));
    QTest::mouseClick(ClearButton(v), Qt::LeftButton);
    EXPECT_EQ(QDir(history).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(v.isVisible());

    GUI::PushModalAnswer(testutil::ClickButton(QStringLiteral("Ja")));
    QTest::mouseClick(ClearButton(v), Qt::LeftButton);
    EXPECT_TRUE(QDir(history).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QFile::exists(beside));
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(GUI::PendingModalAnswers(), 0);
}

TEST_F(HistoryWindowTest, BenchmarkReportShowsTheWindowsSystemText)
{
    HDRBenchmarkWindow* w = m_pWindow->m_pBenchmarkWindow;
    ASSERT_NE(w, nullptr);
    w->UpdateReport();
    EXPECT_TRUE(w->m_strReport.contains("Linux (x64 Client) - ")) << qPrintable(w->m_strReport);
}

}  // namespace

}  // namespace window_historyview_test
