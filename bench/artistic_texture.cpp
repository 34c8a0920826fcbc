// FotoMosaik and Ornament on a 12 MP RGB48 picture, on one thread and on the
// machine's thread count. Each run also copies the picture three times and
// reports the kernel's time as a multiple of the fastest copy ("x_copy"), a
// peer measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_artistic_texture.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// Sliders at their middle, method 0 at full opacity; `tweak` sets the rest.
std::unique_ptr<Params> params(int layerRow, void (*tweak)(Params&))
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    for (int r = 0; r < layerRow; ++r) p->p[r][0] = 0.5f;
    p->p[layerRow][1] = 100.0f;
    if (tweak) tweak(*p);
    return p;
}

void ornamentColour(Params& p)
{
    p.p[7][2] = 1.0f;
    p.p[7][3] = 0.7f;
    p.p[7][4] = 0.2f;
}

void run12MP(benchmark::State& state, Kernel kernel, int layerRow, void (*tweak)(Params&))
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        auto p = params(layerRow, tweak);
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

void BM_FotoMosaik12MP(benchmark::State& s) { run12MP(s, MP_calcPixelFotoMosaik, 3, nullptr); }
void BM_Ornament12MP(benchmark::State& s) { run12MP(s, MP_calcPixelOrnament, 8, ornamentColour); }

BENCHMARK(BM_FotoMosaik12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Ornament12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
