// Local-mean tone mapping (TMmeandiff and TMsigmoid) on a 12 MP RGB48
// picture at radius 0.5, on one thread and on the machine's thread count.
// Each run also copies the picture three times and reports the kernel's time as a
// multiple of the fastest copy ("x_copy"), a peer measured in the
// same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/kernels/mp_tonemap.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

std::unique_ptr<Params> params(const char* name)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->loopstep = 1;
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = MP_getLoopstepFactor(name) * 0.65f * 17.5f;
    p->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExp();
    p->tmedgeprotectmul = MP_UI_GetTMEdgeProtectMul();
    p->p[0][0] = 0.5f;
    p->p[1][0] = 0.6f;
    p->p[2][0] = 0.4f;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    MP_calcKernelWidths(250, p.get());
    return p;
}

template <int32_t (*Kernel)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*)>
void BM_ToneMap12MP(benchmark::State& state, const char* name)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    MP_UI_SetTMEdgeProtect(0.3f);
    std::vector<uint16_t> src = picture(), dst(src.size());
    auto p = params(name);
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Kernel(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_TMmeandiff12MP(benchmark::State& state) { BM_ToneMap12MP<MP_calcPixelTMmeandiff>(state, "MP_calcPixelTMmeandiff"); }
void BM_TMsigmoid12MP(benchmark::State& state) { BM_ToneMap12MP<MP_calcPixelTMsigmoid>(state, "MP_calcPixelTMsigmoid"); }

BENCHMARK(BM_TMmeandiff12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_TMsigmoid12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
