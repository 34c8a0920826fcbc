// Soft contrast, soft contour and highlight recovery at their defaults on a
// 12 MP RGB48 picture, on one thread and on the machine's thread count,
// reported as a multiple of the fastest of three picture copies measured in
// the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_highlightrecover.h"
#include "engine/kernels/mp_softcontour.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

std::unique_ptr<Params> defaults(float p0, float p1)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = p0;
    p->p[1][0] = p1;
    p->p[2][0] = 1.0f;
    for (int i = 0; i < 6; ++i) {
        p->p[2][2 * i] = 0.2f * float(i);
        p->p[2][2 * i + 1] = 1.0f;
    }
    p->p[3][1] = 100.0f;
    return p;
}

void runKernel(benchmark::State& state, Kernel kernel, float p0, float p1)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    const std::vector<uint16_t>& src = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> img(src.size()), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        img = src;  // the in-place kernels read the destination
        auto p = defaults(p0, p1);
        const auto t0 = std::chrono::steady_clock::now();
        kernel(kW, kH, img.data(), img.data(), 6, 6, p.get());
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_SoftContrast12MP(benchmark::State& state) { runKernel(state, MP_calcPixelSoftContrast, 0.75f, 0.375f); }
void BM_SoftContour12MP(benchmark::State& state) { runKernel(state, MP_calcPixelSoftContour, 0.5f, 0.75f); }
void BM_HighlightRecover12MP(benchmark::State& state)
{
    runKernel(state, MP_calcPixelHighlightRecover, 0.5f, 0.5f);
}

BENCHMARK(BM_SoftContrast12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SoftContour12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HighlightRecover12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
