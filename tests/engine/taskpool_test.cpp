#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/mp_progress.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "tests/common/test_util.h"

namespace taskpool_test {

namespace {

std::atomic<int> g_runs{0};
void countTask(TaskFuncParams) { g_runs.fetch_add(1); }

struct BandJob {
    std::vector<std::atomic<int>>* hits;
};
void markRows(TaskFuncParams t)
{
    auto* job = MP_GetPtr<BandJob>(t, 6);
    for (int y = MP_FirstRow(t); y < MP_EndRow(t); ++y) (*job->hits)[y].fetch_add(1);
}

void throwingTask(TaskFuncParams t)
{
    if (t.v[0] == 3) throw std::runtime_error("band failed");
    g_runs.fetch_add(1);
}

class TaskPool : public ::testing::Test {
protected:
    void SetUp() override
    {
        MP_InitValues(8);
        g_runs = 0;
    }
    void TearDown() override { MP_UI_SetAbort(0); }
};

TEST_F(TaskPool, ManyTasksThenOneWait)
{
    TaskFuncParams t{};
    for (int i = 0; i < 300; ++i) MP_AddTask(countTask, &t);
    MP_WaitAll();
    EXPECT_EQ(g_runs.load(), 300);
    EXPECT_EQ(MP_TaskListCount(0), 0);
    MP_WaitAll();  // empty list returns at once
}

TEST_F(TaskPool, AbortStopsNewTasks)
{
    MP_UI_SetAbort(1);
    TaskFuncParams t{};
    for (int i = 0; i < 10; ++i) MP_AddTask(countTask, &t);
    EXPECT_EQ(MP_TaskListCount(0), 0);
    MP_WaitAll();
    EXPECT_EQ(g_runs.load(), 0);
}

TEST_F(TaskPool, IndexedListsWaitOnlyForTheirOwn)
{
    TaskFuncParams t{};
    MP_AddTaskToList(countTask, &t, 5);
    MP_AddTaskToList(countTask, &t, 5);
    MP_AddTask(countTask, &t);
    EXPECT_EQ(MP_TaskListCount(5), 2);
    MP_WaitAllOfList(5);
    EXPECT_EQ(MP_TaskListCount(5), 0);
    EXPECT_EQ(MP_TaskListCount(0), 1);
    MP_WaitAll();
    EXPECT_EQ(g_runs.load(), 3);
    // Out-of-range lists are refused rather than written past the table.
    MP_AddTaskToList(countTask, &t, 64);
    MP_AddTaskToList(countTask, &t, -1);
    MP_WaitAllOfList(64);
    EXPECT_EQ(g_runs.load(), 3);
}

TEST_F(TaskPool, ExceptionIsRethrownAfterAllTasksFinished)
{
    TaskFuncParams t{};
    for (int i = 0; i < 8; ++i) {
        t.v[0] = uint64_t(i);
        MP_AddTask(throwingTask, &t);
    }
    EXPECT_THROW(MP_WaitAll(), std::runtime_error);
    EXPECT_EQ(g_runs.load(), 7);
    EXPECT_EQ(MP_TaskListCount(0), 0);
}

TEST_F(TaskPool, WordHelpersRoundTripSignedRows)
{
    TaskFuncParams t{};
    MP_SetRows(t, -5, 70000);
    EXPECT_EQ(MP_FirstRow(t), -5);
    EXPECT_EQ(MP_EndRow(t), 70000);
    MP_SetPart(t, 3, 16);
    EXPECT_EQ(MP_PartIndex(t), 3);
    EXPECT_EQ(MP_PartCount(t), 16);
}

TEST_F(TaskPool, PassCountFollowsThreadCount)
{
    EXPECT_EQ(MP_CalcRowPasses(10000), 19);  // trunc(10000 / 512)
    EXPECT_EQ(MP_CalcRowPasses(1), 1);
    MP_InitValues(1);
    EXPECT_EQ(MP_CalcRowPasses(10000), 156);
}

TEST_F(TaskPool, BandsCoverEveryRowExactlyOnce)
{
    for (int height : {1, 7, 63, 512, 10000, 10007}) {
        for (int threads : {1, 3, 8, 64}) {
            MP_InitValues(threads);
            std::vector<std::atomic<int>> hits(height);
            BandJob job{&hits};
            TaskFuncParams t{};
            MP_SetPtr(t, 6, &job);
            MP_RunRowBands(markRows, t, height);
            for (int y = 0; y < height; ++y)
                ASSERT_EQ(hits[y].load(), 1) << "height " << height << " threads " << threads << " row " << y;
        }
    }
}

TEST_F(TaskPool, RowBandsReportMonotonicProgress)
{
    MP_UI_ResetProgress();
    g_kernelProgressStep = -1;
    g_kernelProgressOffset = 0.0f;
    g_kernelProgressScale = 1.0f;
    std::vector<std::atomic<int>> hits(3000);
    BandJob job{&hits};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    MP_RunRowBands(markRows, t, 3000);
    EXPECT_FLOAT_EQ(MP_UI_GetProgress(), 1.0f);
}

TEST_F(TaskPool, RangePartsSplitATable)
{
    std::vector<std::atomic<int>> hits(65536);
    BandJob job{&hits};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    MP_RunRangeParts(markRows, t, 65536, 16);
    for (int i = 0; i < 65536; ++i) ASSERT_EQ(hits[i].load(), 1);
}

struct OwnJob {
    std::atomic<int>* done;
};
void markDone(TaskFuncParams t)
{
    auto* job = MP_GetPtr<OwnJob>(t, 6);
    job->done[t.v[0]].store(1);
}

TEST_F(TaskPool, EightThreadsQueueAndWaitAtOnce)
{
    // Eight threads share list 0 and also use a list each; after its wait a
    // thread finds every one of its own tasks finished.
    constexpr int kThreads = 8, kTasks = 400, kRounds = 20;
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int k = 0; k < kThreads; ++k) {
        threads.emplace_back([k, &failures] {
            for (int round = 0; round < kRounds; ++round) {
                const int list = (round % 2 == 0) ? 0 : 1 + k;
                std::vector<std::atomic<int>> done(kTasks);
                OwnJob job{done.data()};
                TaskFuncParams t{};
                MP_SetPtr(t, 6, &job);
                for (int i = 0; i < kTasks; ++i) {
                    t.v[0] = uint64_t(i);
                    MP_AddTaskToList(markDone, &t, list);
                }
                MP_WaitAllOfList(list);
                for (int i = 0; i < kTasks; ++i)
                    if (!done[size_t(i)].load()) failures.fetch_add(1);
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
    for (int list = 0; list <= kThreads; ++list) EXPECT_EQ(MP_TaskListCount(list), 0) << list;
}

TEST_F(TaskPool, WaitCoversOnlyTheCallersTasks)
{
    // Thread A's task on list 0 can finish only after thread B's wait on the
    // same list returned; were B to wait for A's task too, nobody would ever
    // release it.
    std::mutex m;
    std::condition_variable cv;
    bool released = false;
    bool releasedInTime = false;
    std::atomic<bool> started{false};
    struct Blocker {
        std::mutex* m;
        std::condition_variable* cv;
        bool* released;
        bool* inTime;
        std::atomic<bool>* started;
    } blocker{&m, &cv, &released, &releasedInTime, &started};
    auto block = [](TaskFuncParams t) {
        auto* b = MP_GetPtr<Blocker>(t, 6);
        std::unique_lock<std::mutex> lock(*b->m);
        b->started->store(true);
        b->cv->notify_all();
        *b->inTime = b->cv->wait_for(lock, std::chrono::milliseconds(testutil::kPatienceMs), [b] { return *b->released; });
    };
    std::thread a([&] {
        TaskFuncParams t{};
        MP_SetPtr(t, 6, &blocker);
        MP_AddTask(block, &t);
        MP_WaitAll();
    });
    {
        std::unique_lock<std::mutex> lock(m);
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::milliseconds(testutil::kPatienceMs), [&] { return started.load(); }));
    }
    TaskFuncParams t{};
    for (int i = 0; i < 50; ++i) MP_AddTask(countTask, &t);
    MP_WaitAll();
    EXPECT_EQ(g_runs.load(), 50);
    {
        const std::lock_guard<std::mutex> lock(m);
        released = true;
    }
    cv.notify_all();
    a.join();
    EXPECT_TRUE(releasedInTime);
    EXPECT_EQ(MP_TaskListCount(0), 0);
}

}  // namespace

}  // namespace taskpool_test
