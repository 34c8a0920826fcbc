#include "engine/mp_taskpool.h"
#include "engine/mp_tasklimit.h"

#include <QFuture>
#include <QUnhandledException>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace {

// Several threads may queue on one list at once (an alignment worker on its
// group while a kernel uses list 0); each entry remembers who queued it, and a
// wait covers only the waiting thread's own tasks.
struct Entry {
    QFuture<void> future;
    std::thread::id owner;
};

struct TaskList {
    TaskList() { entries.reserve(256); }
    std::mutex lock;
    std::vector<Entry> entries;
};

TaskList g_lists[MP_TASK_LISTS];

inline bool validList(int32_t list) { return list >= 0 && list < MP_TASK_LISTS; }

// The task cap: a count of running tasks, 0 when there is no cap.
struct TaskGate {
    std::mutex lock;
    std::condition_variable freed;
    int32_t limit = 0;
    int32_t running = 0;
};
TaskGate g_gate;

void enterGate()
{
    std::unique_lock<std::mutex> guard(g_gate.lock);
    g_gate.freed.wait(guard, [] { return g_gate.limit <= 0 || g_gate.running < g_gate.limit; });
    ++g_gate.running;
}

void leaveGate()
{
    {
        const std::lock_guard<std::mutex> guard(g_gate.lock);
        --g_gate.running;
    }
    g_gate.freed.notify_one();
}

// Without a cap a task passes no lock.
std::atomic<bool> g_capped{false};

void runTask(MP_TaskFunc function, const TaskFuncParams& params)
{
    if (!g_capped.load(std::memory_order_relaxed)) {
        function(params);
        return;
    }
    enterGate();
    try {
        function(params);
    } catch (...) {
        leaveGate();
        throw;
    }
    leaveGate();
}

void addTask(MP_TaskFunc function, const TaskFuncParams* params, int32_t list)
{
    if (!function || !params || !validList(list)) return;
    if (MP_UI_GetAbort()) return;
    const TaskFuncParams copy = *params;
    QFuture<void> future = QtConcurrent::run(QThreadPool::globalInstance(), [function, copy]() { runTask(function, copy); });
    TaskList& l = g_lists[list];
    const std::lock_guard<std::mutex> guard(l.lock);
    l.entries.push_back(Entry{std::move(future), std::this_thread::get_id()});
}

// Takes the calling thread's entries out of the list, in the order queued.
std::vector<QFuture<void>> takeOwn(TaskList& l)
{
    const std::thread::id self = std::this_thread::get_id();
    std::vector<QFuture<void>> own;
    const std::lock_guard<std::mutex> guard(l.lock);
    auto keep = l.entries.begin();
    for (auto it = l.entries.begin(); it != l.entries.end(); ++it) {
        if (it->owner == self) {
            own.push_back(std::move(it->future));
        } else {
            if (keep != it) *keep = std::move(*it);
            ++keep;
        }
    }
    l.entries.erase(keep, l.entries.end());
    return own;
}

void waitList(int32_t list)
{
    if (!validList(list)) return;
    std::vector<QFuture<void>> futures = takeOwn(g_lists[list]);
    std::exception_ptr first;
    // A failing task must not leave the others running on buffers the caller
    // is about to free.
    for (size_t i = 0; i < futures.size(); ++i) {
        try {
            futures[i].waitForFinished();
        } catch (const QUnhandledException& e) {
            // Qt 6 wraps a task's own exception; hand the caller the original.
            if (!first) first = e.exception() ? e.exception() : std::current_exception();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace

void MP_AddTask(MP_TaskFunc function, const TaskFuncParams* params) { addTask(function, params, 0); }

void MP_AddTaskToList(MP_TaskFunc function, const TaskFuncParams* params, int32_t list)
{
    addTask(function, params, list);
}

void MP_WaitAll() { waitList(0); }

void MP_WaitAllOfList(int32_t list) { waitList(list); }

void MP_SetTaskThreadLimit(int32_t threads)
{
    threads = std::clamp(threads, 0, 64);
    {
        const std::lock_guard<std::mutex> guard(g_gate.lock);
        g_gate.limit = threads;
    }
    g_capped.store(threads > 0);
    g_gate.freed.notify_all();
    QThreadPool::globalInstance()->setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
}

int32_t MP_GetTaskThreadLimit()
{
    const std::lock_guard<std::mutex> guard(g_gate.lock);
    return g_gate.limit;
}

int32_t MP_TaskListCount(int32_t list)
{
    if (!validList(list)) return 0;
    TaskList& l = g_lists[list];
    const std::lock_guard<std::mutex> guard(l.lock);
    return int32_t(l.entries.size());
}

int32_t MP_CalcRowPasses(int32_t height)
{
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    return std::max(1, height / (threads * 64));
}

void MP_RunRowBands(MP_TaskFunc function, TaskFuncParams tmpl, int32_t height, int32_t progressEvery)
{
    if (height <= 0) return;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t passes = MP_CalcRowPasses(height);
    const int32_t bands = MP_BandsPerThread * threads;
    const float fh = float(height);
    int32_t start = 0;
    for (int32_t p = 0; p < passes; ++p) {
        const float passBase = float(p) * fh / float(passes);
        for (int32_t k = 1; k <= bands; ++k) {
            int32_t end = int32_t(float(k) * fh / (float(bands) * float(passes)) + passBase);
            // Float rounding must not drop the last row of the image.
            if (p == passes - 1 && k == bands) end = height;
            end = std::min(end, height);
            if (end <= start) continue;
            MP_SetRows(tmpl, start, end);
            MP_AddTask(function, &tmpl);
            start = end;
        }
        MP_WaitAll();
        if (progressEvery > 0 && p % progressEvery == 0)
            MP_ReportKernelProgress(float(start) / fh);
    }
}

void MP_RunRangeParts(MP_TaskFunc function, TaskFuncParams tmpl, int32_t count, int32_t parts)
{
    if (count <= 0) return;
    parts = std::max(1, parts);
    int32_t start = 0;
    for (int32_t k = 1; k <= parts; ++k) {
        int32_t end = std::min(int32_t(int64_t(k) * count / parts), count);
        if (end <= start) continue;
        MP_SetRows(tmpl, start, end);
        MP_AddTask(function, &tmpl);
        start = end;
    }
    MP_WaitAll();
}
