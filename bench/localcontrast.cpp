// Local contrast at its operator defaults (radius 0.5, strength 0.5, flat
// curve) on a 12 MP RGB48 picture, on one thread and on the machine's thread
// count, reported as a multiple of the fastest of three picture copies
// measured in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_localcontrast.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;

std::unique_ptr<Params> defaults()
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->loopstep = MP_UI_GetLoopstep();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * float(i);
        p->p[2][2 * i + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    MP_calcKernelWidths(int(p->p[0][0] * 500.0f), p.get());
    return p;
}

void BM_LocalContrast12MP(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        auto p = defaults();
        const auto t0 = std::chrono::steady_clock::now();
        MP_calcPixelLocalContrast(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

BENCHMARK(BM_LocalContrast12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
