// The benchmark window: the six kernels on the scene's tile (CPU and PoCL),
// the schedule by elapsed time, rates, score, stars, usage events, the
// settings a frame must give back, and the speedometer's needle.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <cmath>
#include <deque>

#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"
#include "gui/batch/info/benchmarkwindow.h"
#include "gui/foundation/gui_combobox.h"
#include "gui/foundation/modalseam.h"
#include "gui/foundation/windowhooks.h"
#include "tests/common/gui_test_util.h"
#include "tests/common/test_util.h"

namespace benchmarkwindow_test {

namespace {

QStringList g_events;
void Record(const QString& key) { g_events << key; }

// Scripted clock: each frame reads the elapsed time, then the kernel start
// and end; Frame() queues the three readings of a frame at t lasting f ms.
struct ScriptClock
{
    std::deque<double> readings;
    void Frame(double t, double f)
    {
        readings.push_back(t);
        readings.push_back(t);
        readings.push_back(t + f);
    }
    double Next()
    {
        if (readings.empty()) {
            ADD_FAILURE() << "clock read beyond the script";
            return 0.0;
        }
        const double v = readings.front();
        readings.pop_front();
        return v;
    }
};

class Benchmark : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { MP_UI_Init("", 4, 1920, 1080); }
    void SetUp() override
    {
        g_events.clear();
        GUI::Hooks::SetUsageEventHook(&Record);
        w = std::make_unique<HDRBenchmarkWindow>(nullptr);
        w->SetClock([this] { return clock.Next(); });
        w->m_dStartTime = 0.0;
        w->m_Scene = QImage(QStringLiteral(":/images/Benchmark1.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(w->m_Scene.size(), QSize(3840, 768));
    }
    void TearDown() override
    {
        GUI::Hooks::SetUsageEventHook(nullptr);
        w.reset();
    }
    ScriptClock clock;
    std::unique_ptr<HDRBenchmarkWindow> w;
};

QStringList KernelNames(const HDRBenchmarkWindow& w)
{
    QStringList names;
    for (const auto& k : w.m_LastKernels) names << k.first;
    return names;
}

TEST_F(Benchmark, ScheduleRunsTheSegmentsKernelOnTheTile)
{
    const struct
    {
        double t;
        QStringList kernels;
        float panTarget;
    } frames[] = {{2500, {"MP_calcPixelPlastics"}, 0.0f},
                  {5000, {}, 0.0f},
                  {7500, {"MP_calcPixelRotate"}, 768.0f},
                  {12500, {"MP_calcPixelLocalContrast"}, 1536.0f},
                  {17500, {"MP_calcPixelHueShift"}, 2304.0f},
                  {22500, {"MP_calcPixelPencilPaint"}, 3072.0f},
                  {26000, {"MP_calcPixelRotate", "MP_calcPixelWarp"}, -1.0f}};
    for (const auto& f : frames) {
        clock.Frame(f.t, 10.0);
        w->calcView();
        EXPECT_EQ(KernelNames(*w), f.kernels) << f.t;
        for (const auto& k : w->m_LastKernels) EXPECT_EQ(k.second, 0) << qPrintable(k.first) << " at " << f.t;
        if (f.panTarget >= 0.0f) {
            EXPECT_FLOAT_EQ(w->m_fPanTarget, f.panTarget) << f.t;
        }
    }
    // After the measured part the view swings; the offset is the target.
    const float swing = (0.5f + 0.5f * std::cos(0.000057f * 1000.0f)) * 3071.0f;
    EXPECT_FLOAT_EQ(w->m_fPanTarget, swing);
    EXPECT_FLOAT_EQ(w->m_fPanOffset, swing);
    EXPECT_FALSE(w->m_pSpeedometer->pixmap().isNull());
}

TEST_F(Benchmark, KernelsSucceedOnPoCL)
{
    OpenCLManager* m = OpenCLManager::instance();
    if (!m->cpu_program) {
        ASSERT_TRUE(m->loadLibrary());
        ASSERT_EQ(m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU), 0);
        ASSERT_EQ(m->init(MP_CALCMODE_OPENCL_CPU), 0);
        m->calcPixelPerKernelPack();
    }
    for (double t : {2500.0, 7500.0, 12500.0, 17500.0, 22500.0, 26000.0}) {
        clock.Frame(t, 10.0);
        w->calcView();
        ASSERT_FALSE(w->m_LastKernels.empty()) << t;
        for (const auto& k : w->m_LastKernels) EXPECT_EQ(k.second, 0) << qPrintable(k.first) << " at " << t;
    }
}

TEST_F(Benchmark, FramesCountInTheOpenSegmentsOnly)
{
    const double times[] = {0.0, 1.0, 4999.0, 5000.0, 5001.0, 25000.0, 25001.0};
    for (double t : times) {
        clock.Frame(t, 100.0);
        w->calcView();
    }
    EXPECT_FLOAT_EQ(w->m_afAccu[0][0], 2.0f);
    EXPECT_FLOAT_EQ(w->m_afAccu[0][1], 200.0f);
    EXPECT_FLOAT_EQ(w->m_afAccu[1][0], 1.0f);
    for (int c = 2; c < 5; ++c) EXPECT_FLOAT_EQ(w->m_afAccu[c][0], 0.0f);
}

TEST_F(Benchmark, ASceneOfAnotherSizeRunsNothing)
{
    w->m_Scene = w->m_Scene.copy(0, 0, 3000, 768);
    clock.readings = {2500.0};
    w->calcView();
    EXPECT_TRUE(w->m_LastKernels.empty());
    EXPECT_FLOAT_EQ(w->m_afAccu[0][0], 0.0f);
}

TEST_F(Benchmark, EngineSettingsComeBackAfterAFrame)
{
    MP_UI_SetUnitKernelMultiplier(0.7f);
    MP_UI_SetGlobalLoopstepFactor(0.6f);
    MP_UI_SetKernelExponent(2.5f);
    MP_UI_SetPreSmoothFlags(3);
    MP_UI_SetLogOutput(0);
    clock.Frame(2500.0, 5.0);
    w->calcView();
    EXPECT_FLOAT_EQ(MP_UI_GetUnitKernelMultiplier(), 0.7f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalLoopstepFactor(), 0.6f);
    EXPECT_FLOAT_EQ(MP_UI_GetKernelExponent(), 2.5f);
    EXPECT_EQ(MP_UI_GetPreSmoothFlags(), 3);
    // The log is switched on, whatever it was.
    EXPECT_EQ(MP_UI_GetLogOutput(), 1);
    MP_UI_SetPreSmoothFlags(0);
    MP_UI_SetKernelExponent(4.0f);
    MP_UI_SetGlobalLoopstepFactor(0.65f);
    MP_UI_SetUnitKernelMultiplier(0.5f);
}

TEST_F(Benchmark, ReportListsStartedCategoriesAndMarksTheRunningOne)
{
    clock.Frame(2500.0, 100.0);
    w->calcView();
    QString report = w->m_strReport;
    EXPECT_TRUE(report.contains("Strukturbeleuchtung"));
    EXPECT_FALSE(report.contains("Geometrie"));
    EXPECT_TRUE(report.contains("<font color=\"#4f0f0f\">" + QString::asprintf("%6.2f ", double(HDRBenchmarkWindow::Rate(1, 100)))));
    EXPECT_FALSE(report.contains("Ihr Ergebnis"));
    clock.Frame(7500.0, 100.0);
    w->calcView();
    report = w->m_strReport;
    const int geometry = int(report.indexOf("Geometrie"));
    ASSERT_GT(geometry, 0);
    // Only the running category carries the mark.
    EXPECT_EQ(report.count("#4f0f0f"), 1);
    EXPECT_GT(int(report.indexOf("#4f0f0f")), geometry);
    EXPECT_TRUE(g_events.isEmpty());
}

TEST_F(Benchmark, TenFramesOfAHundredMillisecondsPerCategory)
{
    for (int c = 0; c < 5; ++c) {
        w->m_afAccu[c][0] = 10.0f;
        w->m_afAccu[c][1] = 1000.0f;
    }
    w->m_dElapsed = 25100.0;
    w->UpdateReport();
    const QString report = w->m_strReport;
    EXPECT_EQ(report.count(" 15.10 Megapixel/Sekunde"), 5);
    EXPECT_TRUE(report.contains("  1047  VERSION_NAME_NEUTRAL BRIVEX-Marks")) << qPrintable(report);
    EXPECT_TRUE(report.contains("<img src=\":images/Star100.png\"><img src=\":images/Star025.png\">"
                                "<img src=\":images/Star000.png\"><img src=\":images/Star000.png\">"
                                "<img src=\":images/Star000.png\"> (1.25/5)"));
    EXPECT_EQ(g_events, QStringList({"0581_BenchmarkFinished", "0585_Benchmark_to01500pts"}));
    // A text-size change rebuilds the report larger and sends nothing more.
    w->m_pTextSizeComboBox->setCurrentIndex(3);
    EXPECT_TRUE(w->m_strReport.contains("<font size=\"7\"><b>Ihr Ergebnis"));
    EXPECT_EQ(g_events.size(), 2);
    // Exit after the result: no cancel event.
    w->exitClicked();
    EXPECT_EQ(g_events.size(), 2);
}

TEST_F(Benchmark, ScoreBinsAndStars)
{
    const struct
    {
        float score;
        const char* rating;
        const char* key;
    } cases[] = {{499.9f, " (1/5)", "0583_Benchmark_to00500pts"},  {500.0f, " (1/5)", "0583_Benchmark_to00500pts"},
                 {500.1f, " (1/5)", "0584_Benchmark_to01000pts"},  {999.9f, " (1/5)", "0584_Benchmark_to01000pts"},
                 {1000.0f, " (1.25/5)", "0584_Benchmark_to01000pts"}, {2200.0f, " (2/5)", "0587_Benchmark_to03000pts"},
                 {15999.0f, " (4.75/5)", "0594_Benchmark_to20000pts"}, {16000.0f, " (5/5)", "0594_Benchmark_to20000pts"},
                 {25000.0f, " (5/5)", "0595_Benchmark_to25000pts"},  {25001.0f, " (5/5)", "0596_Benchmark_MOREpts"}};
    for (const auto& c : cases) {
        QString rating;
        const QString stars = HDRBenchmarkWindow::StarsHtml(c.score, &rating);
        EXPECT_EQ(rating, QString::fromLatin1(c.rating)) << c.score;
        EXPECT_EQ(stars.count("<img"), 5) << c.score;
        EXPECT_EQ(HDRBenchmarkWindow::ScoreUsageKey(c.score), QString::fromLatin1(c.key)) << c.score;
    }
}

TEST_F(Benchmark, ExitBeforeTheResultIsACancel)
{
    clock.Frame(3000.0, 20.0);
    w->calcView();
    w->m_pSpeedometer->m_fAngle = 40.0f;
    QTest::mouseClick(w->m_pExitButton, Qt::LeftButton);
    EXPECT_EQ(g_events, QStringList({"0582_BenchmarkCancelled"}));
    EXPECT_FLOAT_EQ(w->m_pSpeedometer->m_fAngle, -120.0f);
}

TEST(BenchmarkNeedle, SettlesAtTheFrameRateAndColours)
{
    benchmarkQLabel label(nullptr);
    label.resize(768, 768);
    label.m_fFrameTime = 1000.0f;
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label, testutil::kPatienceMs));
    for (int i = 0; i < 400; ++i) label.repaint();
    EXPECT_NEAR(label.m_fAngle, -96.9f, 0.1f);
    EXPECT_EQ(benchmarkQLabel::NeedleColor(-120.0f), QColor(255, 0, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColor(0.0f), QColor(255, 255, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColor(120.0f), QColor(0, 255, 0));
    EXPECT_EQ(benchmarkQLabel::NeedleColor(-60.0f), QColor(255, 127, 0));
}

TEST(BenchmarkWindow, ScreenshotAfterTheResult)
{
    MP_UI_Init("", 4, 1920, 1080);
    HDRBenchmarkWindow w(nullptr);
    // Every frame reads the clock three times: elapsed, kernel start, kernel
    // end; the kernels take 40 ms.
    double now = 0.0;
    int reads = 0;
    w.SetClock([&] { return ++reads % 3 == 0 ? now + 40.0 : now; });
    GUI::UnansweredHandler previous = GUI::SetModalAnswerMode([](const GUI::SModalRequest&) {});
    GUI::PushModalAnswer([&](GUI::SModalRequest&) {
        // Measured frames in every segment, then the result.
        for (double t : {2500.0, 7500.0, 12500.0, 17500.0, 22500.0, 25100.0}) {
            now = t;
            w.calcView();
        }
        w.m_pSpeedometer->m_fFrameTime = 40.0f;
        for (int i = 0; i < 60; ++i) w.m_pSpeedometer->repaint();
        testutil::SaveScreen(&w, QStringLiteral("benchmark_window"));
        w.exitClicked();
    });
    GUI::ExecDialog(&w);
    GUI::SetModalAnswerMode(std::move(previous));
    EXPECT_TRUE(w.m_bFinished);
    EXPECT_FALSE(w.m_pReport->toPlainText().isEmpty());
}

}  // namespace

}  // namespace benchmarkwindow_test
