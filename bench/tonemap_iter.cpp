// Iterative tone mapping ("MP_calcPixelTMitercontrast") on a 12 MP RGB48
// picture at the operator's default sliders, on one thread and on the
// machine's thread count. Each run also copies the picture three times and
// reports the kernel's time as a multiple of the fastest copy ("x_copy"), a
// peer measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;

std::unique_ptr<Params> params()
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->loopstep = 1;
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = MP_getLoopstepFactor("MP_calcPixelTMitercontrast") * 0.65f * 17.5f;
    p->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    p->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    p->p[0][0] = 0.0f;  // hidden radius: the 3 x 3 base step
    p->p[1][0] = 0.501f;
    p->p[2][0] = 0.25f;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    MP_calcKernelWidths(1, p.get());
    return p;
}

void BM_TMitercontrast12MP(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), dst(src.size());
    auto p = params();
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_calcPixelTMitercontrast(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

BENCHMARK(BM_TMitercontrast12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
