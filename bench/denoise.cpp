// Median, min-max and variance de-noise (ks = 10) on a 12 MP RGB48 picture,
// on one thread and on the machine's thread count, each reported as a
// multiple of the fastest of three picture copies measured in the same run
// ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <memory>
#include <vector>

#include "engine/kernels/mp_denoise_median.h"
#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/kernels/mp_denoise_variance.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// Strength slider 0.5 (variance: 0.2, ks = 10), a flat gradation at 1 in
// `splineRow`, no layer effect.
std::unique_ptr<Params> params(int splineRow, int layerRow, float strength)
{
    auto p = std::make_unique<Params>();
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 4.0f;
    p->p[0][0] = strength;
    p->p[1][0] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p->p[splineRow][2 * i] = 0.2f * float(i);
        p->p[splineRow][2 * i + 1] = 1.0f;
    }
    p->p[layerRow][0] = 0.0f;
    p->p[layerRow][1] = 100.0f;
    MP_calcKernelWidths(10, p.get());
    return p;
}

void run(benchmark::State& state, Kernel kernel, int splineRow, int layerRow, float strength)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        auto p = params(splineRow, layerRow, strength);
        const auto t0 = std::chrono::steady_clock::now();
        kernel(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_DeNoiseMedian12MP(benchmark::State& s) { run(s, MP_calcPixelDeNoiseMedian, 1, 2, 1.0f); }
void BM_DeNoiseMinMax12MP(benchmark::State& s) { run(s, MP_calcPixelDeNoiseMinMax, 1, 2, 0.5f); }
void BM_DeNoiseVarianceKs10_12MP(benchmark::State& s) { run(s, MP_calcPixelDeNoiseVariance, 2, 3, 0.2f); }

BENCHMARK(BM_DeNoiseMedian12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseMinMax12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeNoiseVarianceKs10_12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
