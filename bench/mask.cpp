// The detail and luminance mask operators on a 12 MP RGB48 picture, on one
// thread and on the machine's thread count, each reported as a multiple of
// the fastest of three picture copies measured in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/mask/mp_maskoperators.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

Params params()
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 0.5f;   // criterion
    p.p[1][0] = 0.1f;   // smoothing 5 px
    p.p[2][0] = 0.5f;   // no luminance add
    return p;
}

void run(benchmark::State& state, Kernel kernel)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> img = bench::rampPicture<kW, kH>(), copy(img.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        if (MP_AllocMaskBuffers(kW, kH) != MP_SUCCESS) {
            state.SkipWithError("no mask planes");
            return;
        }
        Params p = params();
        const auto t0 = std::chrono::steady_clock::now();
        kernel(kW, kH, img.data(), img.data(), 6, 6, &p);
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(img, copy);
        MP_FreeMaskBuffers();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_MaskDetail12MP(benchmark::State& s) { run(s, MP_calcPixelMaskDetail); }
void BM_MaskLuminance12MP(benchmark::State& s) { run(s, MP_calcPixelMaskLuminance); }

BENCHMARK(BM_MaskDetail12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MaskLuminance12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
