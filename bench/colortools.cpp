// Hue shift, RGB transform and the eight-part histogram worker on a 12 MP
// RGB48 picture, on one thread and on the machine's thread count, each
// reported as a multiple of the fastest of three picture copies measured in
// the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_colorworkers.h"
#include "engine/kernels/mp_huetools.h"
#include "engine/kernels/mp_rgbtransform.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

Params params(int layerRow)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    for (int r = 0; r < layerRow; ++r) p.p[r][0] = 0.5f;
    p.p[0][0] = 0.7f;
    p.p[1][0] = 0.3f;
    p.p[layerRow][1] = 100.0f;
    return p;
}

void runCPU(benchmark::State& state, Kernel kernel, int layerRow)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = params(layerRow);
        const auto t0 = std::chrono::steady_clock::now();
        kernel(kW, kH, src.data(), dst.data(), 6, 6, &p);
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_HueShift12MP(benchmark::State& s) { runCPU(s, MP_calcPixelHueShift, 6); }
void BM_RGBTransform12MP(benchmark::State& s) { runCPU(s, MP_calcPixelRGBTransform, 9); }

// Eight histogram tasks over the picture's rows, as their callers run them.
void BM_HistogramParts12MP(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    std::vector<uint32_t> block(size_t(8) * 65536);
    Params p = params(1);
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto& job = mp_colorunit::MP_Job;
        job.width = kW;
        job.source = src.data();
        job.own = block.data();
        TaskFuncParams t = mp_colorunit::MakeTemplate(&p);
        int first = 0;
        for (int n = 0; n < 8; ++n) {
            const int end = std::min(int(float(n + 1) * 0.125f * kH), kH);
            MP_SetRows(t, first, end);
            MP_SetPart(t, n, 8);
            MP_AddTask(MP_MT_CalcHistogramPart, &t);
            first = end;
        }
        MP_WaitAll();
        job.own = nullptr;
        benchmark::DoNotOptimize(block.data());
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
}

BENCHMARK(BM_HueShift12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGBTransform12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HistogramParts12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
