// Synthetic exposure, re-exposure and the black/white point on a 12 MP RGB48
// picture, on one thread and on the machine's thread count, each reported as
// a multiple of the fastest of three picture copies measured in the same run
// ("x_copy"); and the synthetic exposure on the PoCL device as a multiple of
// the CPU kernel measured in the same run ("x_cpu").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/kernels/mp_bwpoint.h"
#include "engine/kernels/mp_exposure_synth.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

const std::vector<uint16_t>& picture() { return bench::noisePicture<kW, kH>(); }

Params params()
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.8f;  // exposure value, old value of the re-exposure
    p.p[1][0] = 0.3f;  // new value of the re-exposure
    p.lummin = 0.1f;
    p.lummax = 0.85f;
    return p;
}

void runCPU(benchmark::State& state, Kernel kernel)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = params();
        const auto t0 = std::chrono::steady_clock::now();
        kernel(kW, kH, src.data(), dst.data(), 6, 6, &p);
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_SyntheticExpose12MP(benchmark::State& s) { runCPU(s, MP_calcPixelSyntheticExposePicture); }
void BM_ReExpose12MP(benchmark::State& s) { runCPU(s, MP_calcPixelReExposePicture); }
void BM_BWPoint12MP(benchmark::State& s) { runCPU(s, MP_calcPixelbwpoint); }

BENCHMARK(BM_SyntheticExpose12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReExpose12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BWPoint12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PoCLSyntheticExpose12MP(benchmark::State& state)
{
    MP_UI_Init("", int(std::thread::hardware_concurrency()), 1920, 1080);
    MP_UI_SetLogOutput(0);
    OpenCLManager* m = OpenCLManager::instance();
    if (!m->cpu_program &&
        (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0 ||
         m->init(MP_CALCMODE_OPENCL_CPU) != 0)) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    m->calcPixelPerKernelPack();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    double deviceMs = 0.0, cpuMs = 0.0;
    for (auto _ : state) {
        Params p = params();
        auto t0 = std::chrono::steady_clock::now();
        m->executeKernel("MP_calcPixelSyntheticExposePicture", kW, kH, src.data(), dst.data(), 6, 6, &p, -1, 0.0f,
                         1.0f, true, true);
        deviceMs += bench::msSince(t0);
        if (MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU) {
            state.SkipWithError("the executor did not run on OpenCL");
            return;
        }
        p = params();
        t0 = std::chrono::steady_clock::now();
        MP_calcPixelSyntheticExposePicture(kW, kH, src.data(), dst.data(), 6, 6, &p);
        cpuMs += bench::msSince(t0);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["x_cpu"] = cpuMs > 0.0 ? deviceMs / cpuMs : 0.0;
}
BENCHMARK(BM_PoCLSyntheticExpose12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
