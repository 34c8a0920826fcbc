#include "engine/mp_taskpool.h"

#include <QFuture>
#include <QUnhandledException>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace {

struct TaskList {
    TaskList() { futures.reserve(256); }
    std::vector<QFuture<void>> futures;
};

TaskList g_lists[MP_TASK_LISTS];

inline bool validList(int32_t list) { return list >= 0 && list < MP_TASK_LISTS; }

void addTask(MP_TaskFunc function, const TaskFuncParams* params, int32_t list)
{
    if (!function || !params || !validList(list)) return;
    if (MP_UI_GetAbort()) return;
    const TaskFuncParams copy = *params;
    g_lists[list].futures.push_back(
        QtConcurrent::run(QThreadPool::globalInstance(), [function, copy]() { function(copy); }));
}

void waitList(int32_t list)
{
    if (!validList(list)) return;
    auto& futures = g_lists[list].futures;
    std::exception_ptr first;
    // The count is read again after each wait; a failing task must not leave
    // the others running on buffers the caller is about to free.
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
    futures.clear();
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

int32_t MP_TaskListCount(int32_t list)
{
    return validList(list) ? int32_t(g_lists[list].futures.size()) : 0;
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
