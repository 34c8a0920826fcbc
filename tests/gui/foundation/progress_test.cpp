// Progress guard: display switch, weighted totals, step list, buffer lock,
// the one current guard, showing after the delay, the error prompt, and
// reports from other threads while the guard ends.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "gui/foundation/progressthread.h"
#include "gui/foundation/windowhooks.h"
#include "tests/common/test_util.h"

namespace progress_test {

namespace {

int g_option = GUI::Hooks::ePROGRESS_NO_OPTIONS;
int OptionHook() { return g_option; }

class Progress : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 4, 1920, 1080);
        g_option = GUI::Hooks::ePROGRESS_NO_OPTIONS;
        GUI::Hooks::SetProgressBarOption(nullptr);
        MP_UI_SetBufferLock(0);
        MP_UI_ResetProgress();
    }
    void TearDown() override
    {
        GUI::Hooks::SetProgressBarOption(nullptr);
        MP_UI_SetBufferLock(0);
        ASSERT_EQ(g_pCurrentProgressThread, nullptr);
        MP_UI_Exit();
    }
    static void SetOption(int option)
    {
        g_option = option;
        GUI::Hooks::SetProgressBarOption(&OptionHook);
    }
    static float StepFraction(HDRProgressThread& g, uint id)
    {
        QMutexLocker lock(&g.m_Mutex);
        SProgressStep* s = g.FindStep(id);
        return s ? s->m_fProgress : -2.0f;
    }
};

// Records whether a widget was ever shown.
class ShowSpy : public QObject
{
public:
    bool m_bShown = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show) m_bShown = true;
        return false;
    }
};

TEST_F(Progress, DisplayOffOnlyMovesTheEngineFraction)
{
    SetOption(0);
    HDRProgressThread guard(1, 0);
    EXPECT_FALSE(guard.IsCurrent());
    EXPECT_EQ(guard.m_pWindow, nullptr);
    EXPECT_FALSE(guard.isRunning());
    EXPECT_EQ(g_pCurrentProgressThread, nullptr);
    DeclareProgressStep(5, false);
    ReportProgress(5, 0.3f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.3f);
    EXPECT_TRUE(guard.m_vSteps.isEmpty());
}

TEST_F(Progress, WeightedTotals)
{
    struct Report { uint id; float fraction; };
    struct Case {
        const char* name;
        int expected;
        std::vector<uint> declared;
        std::vector<Report> reports;
        float total;
    } cases[] = {
        {"one of three announced", 3, {1}, {{1, 0.5f}}, 0.5f / 3.0f},
        {"weights 0.5 and 1.0", 2, {3, 4}, {{3, 1.0f}, {4, 0.0f}}, 1.0f / 3.0f},
        {"a smaller report keeps the larger", 1, {1}, {{1, 0.6f}, {1, 0.4f}}, 0.6f},
        {"a text leaves the fraction", 1, {1}, {{1, 0.6f}, {1, -1.0f}}, 0.6f},
        {"undeclared steps do not count", 1, {2}, {{2, 0.5f}, {7, 1.0f}}, 0.5f},
        {"more steps than announced", 1, {1, 2}, {{1, 1.0f}}, 0.5f},
        {"video weights", 2, {39, 40}, {{39, 1.0f}, {40, 0.5f}}, (0.1f + 0.5f) / 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDRProgressThread guard(c.expected, 60000);
        ASSERT_TRUE(guard.IsCurrent());
        for (uint id : c.declared) DeclareProgressStep(id, false);
        for (const Report& r : c.reports) {
            if (r.fraction < 0)
                SendProgressText(r.id, "text", 0);
            else
                ReportProgress(int(r.id), r.fraction);
        }
        EXPECT_NEAR(guard.GetTotal(), c.total, 1e-6);
    }
}

TEST_F(Progress, ClosedStepListAddsNothing)
{
    HDRProgressThread guard(1, 60000);
    DeclareProgressStep(ePS_CREATE_SERIES, true);
    DeclareProgressStep(ePS_LOAD_IMAGES, false);
    ASSERT_EQ(guard.m_vSteps.size(), 1);
    EXPECT_EQ(guard.m_vSteps[0].m_uiStepID, uint(ePS_CREATE_SERIES));
    ReportProgress(ePS_LOAD_IMAGES, 1.0f);
    EXPECT_FLOAT_EQ(guard.GetTotal(), 0.0f);
    ReportProgress(ePS_CREATE_SERIES, 0.25f);
    EXPECT_FLOAT_EQ(guard.GetTotal(), 0.25f);
}

TEST_F(Progress, OnlyDeclaredTextsReachTheLog)
{
    HDRProgressThread guard(1, 60000);
    DeclareProgressStep(ePS_LOAD_IMAGES, false);
    SendProgressText(ePS_SAVE_IMAGE, "nicht deklariert", 0);
    SendProgressText(ePS_LOAD_IMAGES, "Bild.jpg: geladen", 1);
    SendProgressMessage(uint(ePS_GENERAL), QString("allgemein"), 0u, 0.5f);
    QCoreApplication::processEvents();
    const QString log = guard.m_pWindow->m_pLog->toPlainText();
    EXPECT_TRUE(log.contains("Bild.jpg: geladen"));
    EXPECT_FALSE(log.contains("nicht deklariert"));
    EXPECT_FALSE(log.contains("allgemein"));
    EXPECT_EQ(guard.m_pWindow->m_uiHighestType, 1u);
}

TEST_F(Progress, BufferLockPassesOnlyVideoSteps)
{
    HDRProgressThread guard(2, 60000);
    DeclareProgressStep(ePS_POSTPROCESSING, false);
    DeclareProgressStep(ePS_VIDEO_FRAMES, false);
    MP_UI_SetBufferLock(1);
    // Every sending path: engine value, engine message, GUI text and message.
    SendProgressValue(ePS_POSTPROCESSING, 0.5f);
    SendProgressValue(ePS_VIDEO_FRAMES, 0.5f);
    SendProgressMessage(int32_t(ePS_POSTPROCESSING), "engine", 2, 0.7f);
    SendProgressMessage(uint(ePS_POSTPROCESSING), QString("gui"), 2u, 0.8f);
    SendProgressText(ePS_POSTPROCESSING, "text", 2);
    ReportProgress(ePS_POSTPROCESSING, 0.9f);
    SendProgressMessage(uint(ePS_VIDEO_FRAMES), QString("Frame 12"), 0u, 0.6f);
    EXPECT_FLOAT_EQ(StepFraction(guard, ePS_POSTPROCESSING), 0.0f);
    EXPECT_FLOAT_EQ(StepFraction(guard, ePS_VIDEO_FRAMES), 0.6f);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 0.9f);  // the engine's own value is not locked
    QCoreApplication::processEvents();
    EXPECT_EQ(guard.m_pWindow->m_uiHighestType, 0u);
    MP_UI_SetBufferLock(0);
    SendProgressValue(ePS_POSTPROCESSING, 0.5f);
    EXPECT_FLOAT_EQ(StepFraction(guard, ePS_POSTPROCESSING), 0.5f);
}

TEST_F(Progress, SecondGuardIsInert)
{
    HDRProgressThread outer(1, 0);
    ASSERT_TRUE(outer.m_pWindow->isVisible());
    {
        HDRProgressThread inner(1, 0);
        EXPECT_FALSE(inner.IsCurrent());
        EXPECT_EQ(inner.m_pWindow, nullptr);
        EXPECT_FALSE(inner.isRunning());
        DeclareProgressStep(ePS_SAVE_IMAGE, false);  // goes to the outer guard
    }
    EXPECT_EQ(g_pCurrentProgressThread, &outer);
    EXPECT_TRUE(outer.m_pWindow->isVisible());
    EXPECT_NE(outer.FindStep(ePS_SAVE_IMAGE), nullptr);
}

TEST_F(Progress, DelayFollowsTheOption)
{
    struct Case { int option; uint caller; uint delay; } cases[] = {
        {GUI::Hooks::ePROGRESS_NO_OPTIONS, 700, 700},
        {GUI::Hooks::ePROGRESS_NO_COMBO, 0, 500},
        {1, 0, 500},
        {2, 0, 1000},
        {3, 700, 700},
        {3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        SetOption(c.option);
        HDRProgressThread guard(1, c.caller);
        EXPECT_EQ(guard.m_uiDelay, c.delay);
    }
}

TEST_F(Progress, AlwaysWithoutDelayIsVisibleAtOnce)
{
    for (int option : {3, int(GUI::Hooks::ePROGRESS_NO_OPTIONS)}) {
        SCOPED_TRACE(option);
        SetOption(option);
        HDRProgressThread guard(1, 0);
        ASSERT_NE(guard.m_pWindow, nullptr);
        EXPECT_TRUE(guard.m_pWindow->isVisible());
        EXPECT_EQ(guard.m_pWindow->windowTitle(), "Fortschritt");
        SetProgressTitle("Projekt laden");
        QCoreApplication::processEvents();
        EXPECT_EQ(guard.m_pWindow->windowTitle(), "Fortschritt Projekt laden");
    }
}

TEST_F(Progress, OperationEndingWithinTheDelayNeverShows)
{
    for (uint delay : {60000u, 500u}) {
        SCOPED_TRACE(delay);
        ShowSpy spy;
        {
            HDRProgressThread guard(1, delay);
            guard.m_pWindow->installEventFilter(&spy);
            DeclareProgressStep(ePS_LOAD_IMAGES, false);
            ReportProgress(ePS_LOAD_IMAGES, 1.0f);
            SendProgressText(ePS_LOAD_IMAGES, "Warnung", 1);
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(spy.m_bShown);
    }
}

// Ends the guard after an error and clicks "continue" once the prompt shows;
// returns whether the destructor returned only after that click.
struct PromptRun {
    bool clicked = false;
    bool windowVisibleAtClick = false;
    QString logAtClick;
    bool returnedAfterClick = false;
};

void ClickContinueWhenShown(HDRProgressThread* guard, PromptRun* run,
                            QDeadlineTimer deadline = QDeadlineTimer(testutil::kPatienceMs))
{
    QPointer<HDRProgressWindow> w = guard->m_pWindow;
    QTimer::singleShot(20, [guard, run, w, deadline] {
        if (!w) return;
        if (w->isVisible() && w->m_pContinueButton->isVisible()) {
            run->windowVisibleAtClick = true;
            run->logAtClick = w->m_pLog->toPlainText();
            run->clicked = true;
            QTest::mouseClick(w->m_pContinueButton, Qt::LeftButton);
        } else if (!deadline.hasExpired()) {
            ClickContinueWhenShown(guard, run, deadline);
        } else {
            ADD_FAILURE() << "continue button never shown";
            guard->continueClicked();
        }
    });
}

TEST_F(Progress, ErrorPromptWaitsForContinue)
{
    struct Case { const char* name; uint delay; bool fromWorker; } cases[] = {
        {"window shown", 0, false},
        {"ended within the delay", 60000, false},
        {"error from a worker, not yet delivered", 60000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromptRun run;
        {
            HDRProgressThread guard(1, c.delay);
            DeclareProgressStep(ePS_SAVE_IMAGE, false);
            if (c.fromWorker) {
                std::thread t([] { SendProgressMessage(int32_t(ePS_SAVE_IMAGE), "Dateifehler", 2, -1.0f); });
                t.join();
            } else {
                SendProgressText(ePS_SAVE_IMAGE, "Dateifehler", 2);
            }
            ClickContinueWhenShown(&guard, &run);
        }
        run.returnedAfterClick = run.clicked;
        EXPECT_TRUE(run.returnedAfterClick);
        EXPECT_TRUE(run.windowVisibleAtClick);
        EXPECT_TRUE(run.logAtClick.contains("Dateifehler"));
        EXPECT_TRUE(run.logAtClick.contains("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"));
    }
}

TEST_F(Progress, FinishProgressThenDestructorPromptsOnce)
{
    PromptRun run;
    {
        HDRProgressThread guard(1, 0);
        DeclareProgressStep(ePS_SAVE_IMAGE, false);
        SendProgressText(ePS_SAVE_IMAGE, "Fehler", 2);
        ClickContinueWhenShown(&guard, &run);
        FinishProgress();
        EXPECT_TRUE(run.clicked);
        EXPECT_FALSE(guard.isRunning());
        EXPECT_EQ(guard.m_pWindow->m_pLog->toPlainText().count("Es ist ein Fehler aufgetreten"), 1);
    }
}

// Keeps each reporter thread at most a batch ahead of the GUI thread: a
// batch ends with a marker posted behind its messages, and the reporter goes
// on once the GUI thread has taken it. Reporters far faster than the GUI
// would only grow its event queue.
class CPace
{
public:
    // On a reporter thread, after a batch of reports.
    void EndBatch()
    {
        auto taken = std::make_shared<bool>(false);
        QMetaObject::invokeMethod(
            &m_Context,
            [this, taken] {
                std::lock_guard<std::mutex> lock(m_Mutex);
                *taken = true;
                m_Changed.notify_all();
            },
            Qt::QueuedConnection);
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Changed.wait(lock, [&] { return *taken || m_bStopped; });
    }
    // Lets every reporter go, for its end.
    void Stop()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bStopped = true;
        m_Changed.notify_all();
    }

private:
    QObject m_Context;  // on the GUI thread; takes its markers along when it goes
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_bStopped = false;
};

// A row task of the engine's pool that reports per row.
void ReportingRows(TaskFuncParams t)
{
    for (int y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        ReportProgress(ePS_POSTPROCESSING, float(y) / 512.0f);
        if (y % 128 == 0) SendProgressMessage(int32_t(ePS_LOAD_IMAGES), "Zeile", 0, -1.0f);
    }
}

TEST_F(Progress, WorkerReportsWhileTheGuardEnds)
{
    std::atomic<bool> stop{false};
    CPace pace;
    std::vector<std::thread> workers;
    // Engine pool threads, driven from a thread of their own.
    workers.emplace_back([&stop, &pace] {
        TaskFuncParams t{};
        g_kernelProgressStep = ePS_POSTPROCESSING;
        while (!stop.load()) {
            MP_RunRowBands(&ReportingRows, t, 512, 1);
            pace.EndBatch();
        }
        g_kernelProgressStep = -1;
    });
    for (int i = 0; i < 6; ++i)
        workers.emplace_back([&stop, &pace, i] {
            float f = 0.0f;
            for (int n = 0; !stop.load(); ++n) {
                f = f >= 1.0f ? 0.0f : f + 0.001f;
                ReportProgress(ePS_POSTPROCESSING, f);
                SendProgressMessage(int32_t(ePS_POSTPROCESSING), "", i % 2, f);
                if (n % 64 == 0) SendProgressText(ePS_LOAD_IMAGES, QString("Bild %1").arg(i), 0);
                if (n % 16 == 15) pace.EndBatch();
            }
        });
    int reached = 0;
    for (int round = 0; round < 40; ++round) {
        std::atomic<int> delivered{0};
        {
            HDRProgressThread guard(2, round % 2 ? 0 : 60000);
            ASSERT_EQ(g_pCurrentProgressThread, &guard);
            QObject::connect(
                &guard, &HDRProgressThread::sendMessage, &guard, [&delivered](SMessage, f32) { ++delivered; },
                Qt::DirectConnection);
            DeclareProgressStep(ePS_POSTPROCESSING, false);
            DeclareProgressStep(ePS_LOAD_IMAGES, false);
            for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
            // The reporters reach the guard of this round while it lives.
            if (QTest::qWaitFor([&delivered] { return delivered.load() > 0; }, testutil::kPatienceMs)) ++reached;
        }
        // Ended with reporters still running: no guard is left for them.
        EXPECT_EQ(g_pCurrentProgressThread, nullptr) << round;
        const int atEnd = delivered.load();
        for (int k = 0; k < 5; ++k) QCoreApplication::processEvents();
        EXPECT_EQ(delivered.load(), atEnd) << round;
    }
    EXPECT_EQ(reached, 40);
    stop = true;
    pace.Stop();
    for (std::thread& t : workers) t.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(g_pCurrentProgressThread, nullptr);
}

}  // namespace

}  // namespace progress_test
