// Film grain, fractal grain and the aura glow on a 12 MP RGB48 picture, on
// one thread and on the machine's thread count, each reported as a multiple
// of the fastest of three picture copies measured in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <memory>
#include <vector>

#include "engine/kernels/mp_grain.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// The operators' default sliders, a flat curve at 1 in `splineRow`, no layer effect.
std::unique_ptr<Params> params(int splineRow, int layerRow, float s0, float s1, float s2)
{
    auto p = std::make_unique<Params>();
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = s0;
    p->p[1][0] = s1;
    p->p[2][0] = s2;
    if (splineRow >= 0)
        for (int i = 0; i < 6; ++i) {
            p->p[splineRow][2 * i] = 0.2f * float(i);
            p->p[splineRow][2 * i + 1] = 1.0f;
        }
    p->p[layerRow][1] = 100.0f;
    return p;
}

int32_t aura4(int32_t w, int32_t h, uint16_t* s, uint16_t* d, int32_t sb, int32_t db, Params* p)
{
    return MP_calcPixelGaussAura(4, w, h, s, d, sb, db, p);
}

void run(benchmark::State& state, Kernel kernel, int splineRow, int layerRow, float s0, float s1, float s2)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        auto p = params(splineRow, layerRow, s0, s1, s2);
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

void BM_AddGrain12MP(benchmark::State& s) { run(s, MP_calcPixelAddGrain, 2, 3, 0.5f, 0.1f, 0.0f); }
void BM_FractalGrain12MP(benchmark::State& s) { run(s, MP_calcPixelFractalGrain, 3, 4, 0.125f, 0.5f, 0.5125f); }
void BM_GaussAura12MP(benchmark::State& s) { run(s, aura4, -1, 3, 0.3f, 0.6f, 0.3f); }

BENCHMARK(BM_AddGrain12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FractalGrain12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GaussAura12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
