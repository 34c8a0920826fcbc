// One pixel pass over a 1 MP picture (database built once from the same
// picture, cache off), for the identity, averaging, mirrored and permutation
// search, on one thread and on the machine's thread count. Packs and tasks
// per pack are cut as the pass launcher cuts them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_args.h"
#include "engine/superres/sr_build.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_pass.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_tables.h"

namespace {

constexpr int32_t kW = 1024, kH = 1024;

std::vector<uint16_t> makePicture()
{
    std::vector<uint16_t> px(size_t(kW) * kH * 3);
    uint32_t s = 4711;
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x)
            for (int32_t c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                int32_t v = ((x * (31 + 9 * c) + y * (19 + 5 * c)) * 89) % 48000 + 8000;
                if (((x / (6 + c)) + (y / 9)) % 3 == 0) v = 65535 - v;
                v += (int32_t(s >> 20) - 2048) * 3;
                px[(size_t(y) * kW + x) * 3 + c] = uint16_t(std::clamp(v, 0, 65535));
            }
    return px;
}

int32_t threadsOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? int32_t(std::max(1u, std::thread::hardware_concurrency())) : int32_t(state.range(0));
}

// Default zoom parameters, tables, patch memory and a database of pass 0.
bool prepare(int32_t threads, const std::vector<uint16_t>& picture)
{
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    MP_SR_ReleaseBuffers();
    MP_SR_SetParameters(SRParams{});
    MP_UI_SetLogOutput(0);
    SRpr = 0xF800;
    PatchSlotLength = 1 << 20;
    SRpdn = 0.0f;
    MP_SR_BuildLookupTables(0);
    CurrentPatchMethodTable = PatchMethodTables[0];
    if (MP_SR_AllocPatchMemory() != MP_SUCCESS) return false;
    if (MP_SR_ClearImageMemory(kW, kH, 1) != 1) return false;
    MP_SR_BuildPatchlists(0, 3, 0, 3, kW, kH, 0, picture.data(), -1, 0.0f, 1.0f);
    return patchcount > 0;
}

void runPass(MP_TaskFunc worker, const std::vector<uint16_t>& picture, int32_t threads)
{
    PixelJob = {2 * kW, 2 * kH, 0, 0, kW, kH, 0, 1, picture.data()};
    const int32_t packs = std::max(1, int32_t(float(PixelJob.dstHeight) / float(threads * 64)));
    int32_t tasks = threads;
    const int64_t pixels = int64_t(kW) * kH;
    for (int32_t k = 0; k < 6 && pixels > (int64_t(1000000) << k); ++k) tasks = threads << (k + 1);
    for (int32_t p = 0; p < packs; ++p) {
        const int32_t y0 = std::max(0, int32_t(float(p) / float(packs) * float(kH - 1)));
        const int32_t y1 = std::min(kH - 1, int32_t(float(p + 1) / float(packs) * float(kH - 1)));
        for (int32_t i = 0; i < tasks; ++i) {
            TaskFuncParams t = {};
            MP_SetRows(t, y0, y1);
            MP_SetPart(t, i, tasks);
            MP_SetPtr(t, 6, &PixelJob);
            MP_AddTask(worker, &t);
        }
        MP_WaitAll();
    }
}

void passBenchmark(benchmark::State& state, int32_t searchtype, int32_t deep)
{
    const std::vector<uint16_t> picture = makePicture();
    const int32_t threads = threadsOf(state);
    if (!prepare(threads, picture)) {
        state.SkipWithError("patch database");
        return;
    }
    SRpds = deep;
    const MP_TaskFunc worker = MP_SR_PixelPassWorker(searchtype, 0);
    for (auto _ : state) {
        runPass(worker, picture, threads);
        benchmark::DoNotOptimize(SRimage);
    }
    state.counters["threads"] = threads;
    state.counters["patches"] = patchcount;
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    SRpds = 0;
    MP_SR_ReleaseBuffers();
}

void BM_PixelPassSimple1MP(benchmark::State& state) { passBenchmark(state, 0, 0); }
void BM_PixelPassSimpleDeep1MP(benchmark::State& state) { passBenchmark(state, 0, 8); }
void BM_PixelPassMirror1MP(benchmark::State& state) { passBenchmark(state, 1, 0); }
void BM_PixelPassPermutation1MP(benchmark::State& state) { passBenchmark(state, 2, 0); }

BENCHMARK(BM_PixelPassSimple1MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixelPassSimpleDeep1MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixelPassMirror1MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PixelPassPermutation1MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
