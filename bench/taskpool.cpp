// Task pool overhead per band, and a per-pixel loop over a 24 MP RGB48
// picture at one thread and at the machine's thread count.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

void emptyTask(TaskFuncParams) {}

void BM_TaskOverhead(benchmark::State& state)
{
    MP_InitValues(int(std::thread::hardware_concurrency()));
    TaskFuncParams t{};
    const int tasks = int(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < tasks; ++i) MP_AddTask(emptyTask, &t);
        MP_WaitAll();
    }
    state.SetItemsProcessed(state.iterations() * tasks);
}
BENCHMARK(BM_TaskOverhead)->Arg(8)->Arg(64)->Arg(300)->UseRealTime();

struct PixelJob {
    const uint16_t* src;
    uint16_t* dst;
    int width;
};

void pixelRows(TaskFuncParams t)
{
    auto* job = MP_GetPtr<PixelJob>(t, 6);
    for (int y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job->src + size_t(y) * job->width * 3;
        uint16_t* d = job->dst + size_t(y) * job->width * 3;
        for (int x = 0; x < job->width * 3; ++x) {
            const uint32_t v = s[x];
            d[x] = uint16_t((v * v) >> 16);
        }
    }
}

void BM_PixelLoop24MP(benchmark::State& state)
{
    const int threads = state.range(0) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
    MP_InitValues(threads);
    const int w = 6000, h = 4000;
    std::vector<uint16_t> src(size_t(w) * h * 3, 1234), dst(src.size());
    PixelJob job{src.data(), dst.data(), w};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    for (auto _ : state) {
        MP_RunRowBands(pixelRows, t, h, 0);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(src.size()) * 2);
    state.counters["threads"] = threads;
}
// Arg 0 = all threads; compare its time with Arg 1 for the speed-up.
BENCHMARK(BM_PixelLoop24MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
