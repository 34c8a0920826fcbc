// Kirlian glow, fire and smoke on a 12 MP RGB48 picture, on one thread and
// on the machine's thread count; each reported as a multiple of the fastest
// of three picture copies measured in the same run ("x_copy"). The streak
// walks are the hot loop, so one iteration is enough.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/light/mp_glow.h"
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
    p.unit_kernel_multiplier = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 1000.0f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(25, &p);
    p.p[7][2] = 1.0f;
    p.p[7][3] = 0.6f;
    p.p[7][4] = 0.3f;
    p.p[8][1] = 100.0f;
    return p;
}

void kirlian(Params& p)
{
    const float s[] = {0.4f, 0.5f, 0.35f, 1.0f, 1.0f, 0.7f, 0.2f};
    for (int r = 0; r < 7; ++r) p.p[r][0] = s[r];
}

void fire(Params& p)
{
    const float s[] = {0.1f, 0.5f, 0.35f, 0.5f, 0.5f, 0.5f};
    for (int r = 0; r < 6; ++r) p.p[r][0] = s[r];
}

void smoke(Params& p)
{
    const float s[] = {0.1f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f};
    for (int r = 0; r < 7; ++r) p.p[r][0] = s[r];
}

void run(benchmark::State& state, Kernel kernel, void (*sliders)(Params&))
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    const std::vector<uint16_t>& img = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> out(img.size()), copy(img.size());
    std::vector<uint16_t> src = img;
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = baseParams();
        sliders(p);
        const auto t0 = std::chrono::steady_clock::now();
        if (kernel(kW, kH, src.data(), out.data(), 6, 6, &p) != MP_SUCCESS) {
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

void BM_Kirlian12MP(benchmark::State& s) { run(s, MP_calcPixelKirlian, kirlian); }
void BM_Fire12MP(benchmark::State& s) { run(s, MP_calcPixelFire, fire); }
void BM_Smoke12MP(benchmark::State& s) { run(s, MP_calcPixelSmoke, smoke); }

BENCHMARK(BM_Kirlian12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Fire12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Smoke12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
