#include "engine/superres/sr_finalize.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/mp_log.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

constexpr uint32_t kUnassigned = 0xFFFFFFFFu;

struct FinalizeJob {
    int32_t shift;
    int32_t maxPerClass;
};
FinalizeJob finalizeJob;

// floor(sum x 256 / (count x 2^shift)); the invariants keep it below 65536.
inline uint16_t averaged(uint16_t sum, int32_t count, int32_t shift)
{
    const uint64_t divisor = uint64_t(uint32_t(count)) << shift;
    return uint16_t(std::min<uint64_t>(uint64_t(sum) * 256u / divisor, 0xFFFF));
}

// Column tasks of the solid compaction. Each walks the solid indices upwards,
// so its in-place writes (m <= k) never overtake its reads.
enum SolidColumns : uint32_t {
    kClassValues = 1u << 0,
    kKey0 = 1u << 1,
    kKey1 = 1u << 2,
    kKey2 = 1u << 3,
    kKey3 = 1u << 4,
    kData0 = 1u << 5,
    kData1 = 1u << 6,
    kData2 = 1u << 7,
    kData3 = 1u << 8,
};

void solidColumnsTask(TaskFuncParams p)
{
    const uint32_t columns = uint32_t(p.v[0]);
    const int32_t shift = finalizeJob.shift;
    const int32_t n = patchcount;
    for (int32_t m = 0; m < n; ++m) {
        const uint32_t k = SolidPatchIndex[m];
        if (columns & kClassValues) PatchClassValue[m] = PatchClassValue[k];
        for (int j = 0; j < 4; ++j) {
            if (columns & (kKey0 << j)) PatchKey[m].v[j] = uint16_t(PatchKey[k].v[j] >> 8);
            if (columns & (kData0 << j)) PatchData[m].v[j] = averaged(PatchData[k].v[j], PatchCount[k], shift);
        }
    }
}

// Class lists of the classes [first, end): every solid patch in order.
void classListTask(TaskFuncParams p)
{
    const int32_t first = MP_FirstRow(p), end = MP_EndRow(p);
    const int32_t maxPerClass = finalizeJob.maxPerClass;
    const int32_t n = patchcount;
    for (int32_t m = 0; m < n; ++m) {
        const uint32_t c = PatchClassValue[m] / 4;
        if (c >= uint32_t(SR_PATCH_CLASSES) || int32_t(c) < first || int32_t(c) >= end) continue;
        if (PatchClassCount[c] < maxPerClass - 1) {
            PatchClassList[int64_t(c) * maxPerClass + PatchClassCount[c]] = uint32_t(m);
            ++PatchClassCount[c];
        }
    }
}

// New numbers of the listed patches of the classes [first, end).
void newIndexTask(TaskFuncParams p)
{
    const int32_t end = MP_EndRow(p);
    for (int32_t c = MP_FirstRow(p); c < end; ++c) {
        const uint32_t base = PatchClassFirst[c];
        const uint32_t* list = PatchClassList + PatchClassStart[c];
        for (int32_t i = 0; i < PatchClassCount[c]; ++i) PatchNewIndex[list[i]] = base + uint32_t(i);
    }
}

void renumberListTask(TaskFuncParams p)
{
    const int32_t end = MP_EndRow(p);
    for (int32_t c = MP_FirstRow(p); c < end; ++c) {
        uint32_t* list = PatchClassList + PatchClassStart[c];
        for (int32_t i = 0; i < PatchClassCount[c]; ++i) list[i] = PatchClassFirst[c] + uint32_t(i);
    }
}

// Copies the listed patches of the solid indices [first, end) to their new
// places in the scratch arrays.
void reorderTask(TaskFuncParams p)
{
    const int32_t end = MP_EndRow(p);
    for (int32_t m = MP_FirstRow(p); m < end; ++m) {
        const uint32_t to = PatchNewIndex[m];
        if (to == kUnassigned) continue;
        PatchKeyScratch[to] = PatchKey[m];
        PatchDataScratch[to] = PatchData[m];
    }
}

// Class ranges of T tasks over the 16384 classes; task t owns
// [t x 16384 / T, (t + 1) x 16384 / T).
void runClassTasks(MP_TaskFunc task, int32_t tasks)
{
    for (int32_t t = 0; t < tasks; ++t) {
        const int32_t first = std::clamp(t * SR_PATCH_CLASSES / tasks, 0, SR_PATCH_CLASSES);
        const int32_t end = std::clamp((t + 1) * SR_PATCH_CLASSES / tasks, 0, SR_PATCH_CLASSES);
        if (end <= first) continue;
        TaskFuncParams p{};
        MP_SetRows(p, first, end);
        MP_SetPart(p, t, tasks);
        MP_AddTask(task, &p);
    }
    MP_WaitAll();
}

// Every class task scans all solid patches, so their number follows the
// solid-patch count.
int32_t classTaskCount(int32_t threads, int32_t solid)
{
    int32_t cap = threads;
    if (solid < 120000)
        cap = 16;
    else if (solid < 240000)
        cap = 32;
    else if (solid < 360000)
        cap = 48;
    return std::max(1, std::min(threads, cap));
}

// An abort stops the task steps half way; an empty database is what the
// passes may then see, never a half-converted one.
bool abortedToEmpty()
{
    if (!MP_UI_GetAbort()) return false;
    patchcount = 0;
    std::memset(PatchClassCount, 0, sizeof(PatchClassCount));
    std::memset(PatchClassStart, 0, sizeof(PatchClassStart));
    return true;
}

double stageDone(double start, SRStage stage)
{
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[stage] += ms;
    return ms;
}

}  // namespace

void MP_SR_FinalizePatches(int32_t shift)
{
    if (!PatchKey) return;
    const int32_t threads = MP_UI_GetThreadCount();
    // The key range, within what the memory was allocated for (P = 16 x L).
    const int32_t L = int32_t(std::clamp<int64_t>(PatchSlotLength, 0, PatchMemoryEntries / 16));
    const bool haveMain = PatchData && PatchCount && PatchClassValue && PatchClassList;
    finalizeJob.shift = std::clamp(shift, 0, 32);
    finalizeJob.maxPerClass = int32_t(std::min<int64_t>(PatchMemoryEntries / SR_PATCH_CLASSES, INT32_MAX));

    // Step 1: solid patches, in key order. With the main marks complete
    // only marked keys can hold a count.
    const bool marked = PatchTouchedMainValid && PatchTouchedMain && PatchTouchedMainWords >= MP_SR_TouchedWords(L);
    const auto forEachKey = [&](auto&& f) {
        if (!marked) {
            for (int32_t k = 0; k < L; ++k) f(k);
            return;
        }
        const int32_t words = MP_SR_TouchedWords(L);
        for (int32_t w = 0; w < words; ++w)
            for (uint64_t bits = PatchTouchedMain[w]; bits; bits &= bits - 1) {
                const int32_t k = w * 64 + __builtin_ctzll(bits);
                if (k < L) f(k);
            }
    };
    if (haveMain && SolidPatchIndex) {
        const double start = MP_TimerStart();
        if (threads <= 1) {
            int32_t m = 0;
            forEachKey([&](int32_t k) {
                if (PatchCount[k] <= 0) return;
                PatchClassValue[m] = PatchClassValue[k];
                for (int j = 0; j < 4; ++j) {
                    PatchKey[m].v[j] = uint16_t(PatchKey[k].v[j] >> 8);
                    PatchData[m].v[j] = averaged(PatchData[k].v[j], PatchCount[k], finalizeJob.shift);
                }
                ++m;
            });
            patchcount = m;
        } else {
            int32_t m = 0;
            forEachKey([&](int32_t k) {
                if (PatchCount[k] > 0) SolidPatchIndex[m++] = uint32_t(k);
            });
            patchcount = m;
            static const uint32_t two[] = {kClassValues | kKey0 | kKey1 | kKey2 | kKey3,
                                           kData0 | kData1 | kData2 | kData3};
            static const uint32_t five[] = {kClassValues, kKey0 | kKey1, kKey2 | kKey3, kData0 | kData1,
                                            kData2 | kData3};
            static const uint32_t nine[] = {kClassValues, kKey0, kKey1, kKey2, kKey3, kData0, kData1, kData2, kData3};
            const uint32_t* columns = threads >= 8 ? nine : threads >= 4 ? five : two;
            const int32_t tasks = threads >= 8 ? 9 : threads >= 4 ? 5 : 2;
            for (int32_t t = 0; t < tasks; ++t) {
                TaskFuncParams p{};
                p.v[0] = columns[t];
                MP_SetPart(p, t, tasks);
                MP_AddTask(solidColumnsTask, &p);
            }
            MP_WaitAll();
        }
        MP_Log("%11.4f ms Solid Patches - %d/%d\r\n", stageDone(start, SR_STAGE_SOLID_PATCHES), patchcount, L);
    }
    if (abortedToEmpty()) return;

    // Step 2: patch classes.
    if (haveMain) {
        const double start = MP_TimerStart();
        std::memset(PatchClassCount, 0, sizeof(PatchClassCount));
        const int32_t tasks = threads <= 1 ? 1 : classTaskCount(threads, patchcount);
        if (threads <= 1) {
            TaskFuncParams p{};
            MP_SetRows(p, 0, SR_PATCH_CLASSES);
            classListTask(p);
        } else {
            runClassTasks(classListTask, tasks);
        }
        MP_Log("%11.4f ms Create Patchclasses (patchcount: %d - maxperclass: %d - thr: %d) \r\n",
               stageDone(start, SR_STAGE_CREATE_PATCH_CLASSES), patchcount, finalizeJob.maxPerClass, tasks);
    }
    if (abortedToEmpty()) return;

    // Step 3: one contiguous list sorted by class. A region never moves
    // forward: position <= c x maxperclass.
    if (haveMain) {
        const double start = MP_TimerStart();
        int64_t position = 0;
        for (int32_t c = 0; c < SR_PATCH_CLASSES; ++c) {
            PatchClassStart[c] = int32_t(position);
            const uint32_t* from = PatchClassList + int64_t(c) * finalizeJob.maxPerClass;
            std::memmove(PatchClassList + position, from, size_t(PatchClassCount[c]) * sizeof(uint32_t));
            position += PatchClassCount[c];
        }
        MP_Log("%11.4f ms Solid Patchclass List\r\n", stageDone(start, SR_STAGE_SOLID_PATCH_CLASSES));
    }

    // Step 4: listed patches get the numbers of their list positions.
    const double start = MP_TimerStart();
    if (haveMain && PatchKeyScratch && PatchDataScratch && PatchNewIndex && PatchClassFirst) {
        uint32_t listed = 0;
        for (int32_t c = 0; c < SR_PATCH_CLASSES; ++c) {
            PatchClassFirst[c] = listed;
            listed += uint32_t(PatchClassCount[c]);
        }
        // Patches that stay unlisted keep no number and are not copied.
        std::fill(PatchNewIndex, PatchNewIndex + patchcount, kUnassigned);
        if (threads <= 1) {
            TaskFuncParams p{};
            MP_SetRows(p, 0, SR_PATCH_CLASSES);
            newIndexTask(p);
            renumberListTask(p);
            MP_SetRows(p, 0, patchcount);
            reorderTask(p);
        } else {
            const int32_t classTasks = std::min(16, threads);
            runClassTasks(newIndexTask, classTasks);
            runClassTasks(renumberListTask, classTasks);
            const int32_t tasks = classTaskCount(threads, patchcount);
            int32_t first = 0;
            for (int32_t t = 0; t < tasks; ++t) {
                // The last task ends at patchcount whatever the float rounding.
                const int32_t end = t == tasks - 1 ? patchcount
                                                   : std::min(int32_t(std::trunc(float(t + 1) * float(patchcount) /
                                                                                 float(tasks))),
                                                              patchcount);
                if (end <= first) continue;
                TaskFuncParams p{};
                MP_SetRows(p, first, end);
                MP_AddTask(reorderTask, &p);
                first = end;
            }
            MP_WaitAll();
        }
        if (abortedToEmpty()) return;
        // Positions listed .. patchcount - 1 belong to no class and are never
        // read; copying only the listed records keeps the result free of
        // scratch content left from an earlier build.
        std::memcpy(PatchKey, PatchKeyScratch, size_t(listed) * sizeof(SRPatchQuad));
        std::memcpy(PatchData, PatchDataScratch, size_t(listed) * sizeof(SRPatchQuad));
    }
    MP_Log("%11.4f ms Linearize Patchclass List\r\n", stageDone(start, SR_STAGE_LINEARIZE_PATCHCLASS_LIST));
}
