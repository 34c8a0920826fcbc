// Luminance-range sharpening, Doppler at radius 10 and the Floyd-Steinberg
// dither scan on a 12 MP RGB48 picture, on one thread and on the machine's
// thread count, reported as a multiple of the fastest of three picture
// copies measured in the same run ("x_copy"). The dither scan runs on the
// calling thread whatever the thread count.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_ditherfs.h"
#include "engine/kernels/mp_doppler.h"
#include "engine/kernels/mp_rangesharpen.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;

using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// p0 in row 0, a flat curve of 1 in curveRow, full opacity in layerRow.
std::unique_ptr<Params> record(float p0, float p1, int curveRow, int layerRow)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->p[0][0] = p0;
    p->p[1][0] = p1;
    if (curveRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[curveRow][2 * i] = 0.2f * float(i);
            p->p[curveRow][2 * i + 1] = 1.0f;
        }
    p->p[layerRow][1] = 100.0f;
    return p;
}

void runKernel(benchmark::State& state, Kernel kernel, float p0, float p1, int curveRow, int layerRow)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    const std::vector<uint16_t>& src = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> img(src.size()), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        img = src;  // the dither reads and writes the destination
        auto p = record(p0, p1, curveRow, layerRow);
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

void BM_Sharpen12MP(benchmark::State& state) { runKernel(state, MP_calcPixelSharpen, 0.8f, 0.0f, 1, 2); }
void BM_DopplerR10_12MP(benchmark::State& state) { runKernel(state, MP_calcPixelDoppler, 1.0f, 0.5f, 2, 3); }
void BM_DitherFS12MP(benchmark::State& state) { runKernel(state, MP_calcPixelDitherFS, 0.5f, 0.0f, -1, 1); }

BENCHMARK(BM_Sharpen12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DopplerR10_12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DitherFS12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
