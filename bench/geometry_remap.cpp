// Rotate, WaveDistort, Dissolve and Kaleidoskop on a 12 MP RGB48 picture, on one thread
// and on the machine's thread count. Each run also copies the picture three
// times and reports the kernel's time as a multiple of the fastest copy
// ("x_copy"), a peer measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_geometry_remap.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

void rotate(Params& p)
{
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.45f;
    p.p[2][0] = 0.2f;
    p.p[3][0] = p.p[3][1] = 0.5f;
    p.p[4][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void wave(Params& p)
{
    for (int r = 0; r < 4; ++r) p.p[r][0] = 0.3f;
    for (int i = 0; i < 6; ++i) {
        p.p[5][2 * i] = 0.2f * float(i);
        p.p[5][2 * i + 1] = 0.2f * float(i);
    }
    p.p[6][1] = 100.0f;
}

void dissolve(Params& p)
{
    p.p[0][0] = 0.1f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.25f;
    p.p[3][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void kaleidoskop(Params& p)
{
    p.p[0][0] = 0.25f;  // six segments
    p.p[1][0] = 0.45f;
    p.p[2][0] = 0.2f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = p.p[4][1] = 0.5f;
    p.p[5][1] = 100.0f;
    p.previewscalingfactor = 1.0f;
}

void run12MP(benchmark::State& state, Kernel kernel, void (*fill)(Params&))
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        auto p = std::make_unique<Params>();
        std::memset(p.get(), 0, sizeof(Params));
        MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
        fill(*p);
        const auto t0 = std::chrono::steady_clock::now();
        kernel(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_Rotate12MP(benchmark::State& s) { run12MP(s, MP_calcPixelRotate, rotate); }
void BM_WaveDistort12MP(benchmark::State& s) { run12MP(s, MP_calcPixelWaveDistort, wave); }
void BM_Dissolve12MP(benchmark::State& s) { run12MP(s, MP_calcPixelDissolve, dissolve); }
void BM_Kaleidoskop12MP(benchmark::State& s) { run12MP(s, MP_calcPixelKaleidoskop, kaleidoskop); }

BENCHMARK(BM_Rotate12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WaveDistort12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Dissolve12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Kaleidoskop12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
