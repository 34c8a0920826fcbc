// Daytime, starry sky and lens flare on a 12 MP RGB48 picture, on one thread
// and on the machine's thread count, and the lightning at full branching;
// each reported as a multiple of the fastest of three picture copies
// measured in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/kernels/light/mp_light.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

Params baseParams()
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    return p;
}

void daytime(Params& p)
{
    p.p[0][0] = 0.3f;
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * float(i);
        p.p[1][2 * i + 1] = 1.0f;
    }
    p.p[2][1] = 100.0f;
}

void stars(Params& p)
{
    p.p[0][0] = 0.15f;
    p.p[1][0] = 0.35f;
    p.p[2][0] = 0.5f;
    p.p[3][1] = 0.6f;
    p.p[4][2] = 0.2f;
    p.p[4][3] = 0.3f;
    p.p[4][4] = 0.5f;
    p.p[5][1] = 100.0f;
}

void lensFlare(Params& p)
{
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.4f;
    p.p[2][0] = 0.5f;
    p.p[3][0] = 0.3f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.3f;
    p.p[5][1] = 0.3f;
    p.p[6][2] = p.p[6][3] = p.p[6][4] = 1.0f;
    p.p[7][1] = 100.0f;
}

void flash(Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 1.0f;
    p.p[2][0] = 1.0f;  // full branching
    p.p[3][0] = 0.3f;
    p.p[4][0] = 0.5f;
    p.p[6][0] = 0.3f;
    p.p[6][2] = 0.6f;
    p.p[6][3] = 1.0f;
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
    p.p[8][1] = 100.0f;
}

void run(benchmark::State& state, Kernel kernel, void (*sliders)(Params&))
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> img = bench::rampPicture<kW, kH>(), copy(img.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = baseParams();
        sliders(p);
        const auto t0 = std::chrono::steady_clock::now();
        if (kernel(kW, kH, img.data(), img.data(), 6, 6, &p) != MP_SUCCESS) {
            state.SkipWithError("kernel failed");
            return;
        }
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(img, copy);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_Daytime12MP(benchmark::State& s) { run(s, MP_calcPixelDaytime, daytime); }
void BM_Stars12MP(benchmark::State& s) { run(s, MP_calcPixelStars, stars); }
void BM_LensFlare12MP(benchmark::State& s) { run(s, MP_calcPixelLensFlare, lensFlare); }
void BM_FlashFullBranching12MP(benchmark::State& s) { run(s, MP_calcPixelFlash, flash); }

BENCHMARK(BM_Daytime12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Stars12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LensFlare12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FlashFullBranching12MP)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
