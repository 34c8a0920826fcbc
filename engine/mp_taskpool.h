#pragma once
// The engine task pool: every parallel piece of engine work is a plain
// function started with one TaskFuncParams record on the process thread pool.
#include <cstdint>

// Seven 64-bit words copied into each task. Word 1 holds the band's first row
// (low 32 bits) and end row (high 32 bits); word 2 a part index and part count;
// word 5 the Params pointer; word 6 the job record; 0, 3, 4 are free.
struct TaskFuncParams {
    uint64_t v[7];
};
static_assert(sizeof(TaskFuncParams) == 56, "TaskFuncParams is seven 64-bit words");

typedef void (*MP_TaskFunc)(TaskFuncParams);

constexpr int MP_TASK_LISTS = 64;

// Start one task in list 0 (or `list`, 0..63). Does nothing while the abort
// flag is set.
void MP_AddTask(MP_TaskFunc function, const TaskFuncParams* params);
void MP_AddTaskToList(MP_TaskFunc function, const TaskFuncParams* params, int32_t list);

// Wait for every task that the calling thread queued on list 0 (or `list`),
// in the order they were added, and take them off the list; tasks other
// threads queued on the same list are theirs to wait for. Queueing and
// waiting are safe from several threads at once. A task that threw has its
// exception rethrown here, after the caller's other tasks have finished.
void MP_WaitAll();
void MP_WaitAllOfList(int32_t list);

// Number of tasks waiting in a list (for tests and diagnostics).
int32_t MP_TaskListCount(int32_t list);

// Word helpers.
inline void MP_SetRows(TaskFuncParams& t, int32_t first, int32_t end)
{
    t.v[1] = uint64_t(uint32_t(first)) | (uint64_t(uint32_t(end)) << 32);
}
inline int32_t MP_FirstRow(const TaskFuncParams& t) { return int32_t(uint32_t(t.v[1])); }
inline int32_t MP_EndRow(const TaskFuncParams& t) { return int32_t(uint32_t(t.v[1] >> 32)); }
inline void MP_SetPart(TaskFuncParams& t, int32_t index, int32_t count)
{
    t.v[2] = uint64_t(uint32_t(index)) | (uint64_t(uint32_t(count)) << 32);
}
inline int32_t MP_PartIndex(const TaskFuncParams& t) { return int32_t(uint32_t(t.v[2])); }
inline int32_t MP_PartCount(const TaskFuncParams& t) { return int32_t(uint32_t(t.v[2] >> 32)); }
template <class T>
inline void MP_SetPtr(TaskFuncParams& t, int word, T* p) { t.v[word] = uint64_t(reinterpret_cast<uintptr_t>(p)); }
template <class T>
inline T* MP_GetPtr(const TaskFuncParams& t, int word) { return reinterpret_cast<T*>(uintptr_t(t.v[word])); }

// The shared band convention: row passes of thread count x 64 rows, each
// cut into MP_BandsPerThread x thread count bands, one task per non-empty
// band, a wait after each pass. `tmpl` is the caller's template (words 0 and
// 2..6 filled); word 1 is set per band. After pass p, when `progressEvery` > 0
// and p % progressEvery == 0, progress is reported through ReportProgress with
// the kernel progress step, scale and offset.
int32_t MP_CalcRowPasses(int32_t height);
void MP_RunRowBands(MP_TaskFunc function, TaskFuncParams tmpl, int32_t height, int32_t progressEvery = 1);

// Splits 0..count into `parts` ranges (end of part k = min(trunc(k*count/parts),
// count)) and runs one task per non-empty range, then waits.
void MP_RunRangeParts(MP_TaskFunc function, TaskFuncParams tmpl, int32_t count, int32_t parts);
