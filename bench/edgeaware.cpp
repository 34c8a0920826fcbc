// ImageBloom (radius slider 0.5), DeNoiseBanding and ChromaticAberration on
// a 12 MP RGB48 picture: on one thread, on the machine's thread count, and
// (the two with an OpenCL twin) through the executor on PoCL's CPU device.
// Each run also copies the picture three times and reports the kernel's time
// as a multiple of the fastest copy ("x_copy"), a peer measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/kernels/mp_edgeaware.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

void curve(float* row)
{
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = 0.2f * float(i);
        row[2 * i + 1] = 1.0f;
    }
}

// The record as the executor fills it: multipliers, lx for the radius.
void common(Params& p, int lxRadius)
{
    std::memset(&p, 0, sizeof(Params));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.loopstep = 1;
    p.cpu_loopstep_mulitplier = 17.5f;
    p.gpu_loopstep_mulitplier = 17.5f;
    p.kernel_exponent = 2.0f;
    MP_calcKernelWidths(lxRadius, &p);
}

void bloom(Params& p)
{
    common(p, 250);
    p.p[0][0] = 0.5f;
    p.p[1][0] = 0.6f;
    p.p[2][0] = 0.35f;
    curve(p.p[3]);
    p.p[4][1] = 100.0f;
}

void banding(Params& p)
{
    common(p, 10);
    p.p[0][0] = 10.0f / 500.0f;
    p.p[1][0] = 0.5f;
    curve(p.p[2]);
    p.p[3][1] = 100.0f;
}

void aberration(Params& p)
{
    common(p, 12);
    p.p[0][0] = 0.4f;
    p.p[1][0] = 0.5f;
    p.p[2][1] = 100.0f;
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
        fill(*p);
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

bool deviceReady()
{
    static const bool ready = [] {
        MP_UI_Init("", int(std::thread::hardware_concurrency()), 1920, 1080);
        MP_UI_SetLogOutput(0);
        OpenCLManager* m = OpenCLManager::instance();
        if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        if (m->init(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        m->calcPixelPerKernelPack();
        MP_UI_SetUnitKernelMultiplier(1.0f);
        return true;
    }();
    return ready;
}

void runOpenCL(benchmark::State& state, const char* name, void (*fill)(Params&))
{
    if (!deviceReady()) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    OpenCLManager* m = OpenCLManager::instance();
    std::vector<uint16_t> src = picture(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        auto p = std::make_unique<Params>();
        fill(*p);
        const auto t0 = std::chrono::steady_clock::now();
        m->executeKernel(name, kW, kH, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f, true, true);
        kernelMs += bench::msSince(t0);
        if (MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU) {
            state.SkipWithError("the executor did not run on OpenCL");
            return;
        }
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_ImageBloom12MP(benchmark::State& s) { run12MP(s, MP_calcPixelImageBloom, bloom); }
void BM_DeNoiseBanding12MP(benchmark::State& s) { run12MP(s, MP_calcPixelDeNoiseBanding, banding); }
void BM_ChromaticAberration12MP(benchmark::State& s) { run12MP(s, MP_calcPixelChromaticAberration, aberration); }
void BM_DeNoiseBandingPoCL12MP(benchmark::State& s) { runOpenCL(s, "MP_calcPixelDeNoiseBanding", banding); }
void BM_ChromaticAberrationPoCL12MP(benchmark::State& s)
{
    runOpenCL(s, "MP_calcPixelChromaticAberration", aberration);
}

BENCHMARK(BM_ImageBloom12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeNoiseBanding12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ChromaticAberration12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DeNoiseBandingPoCL12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ChromaticAberrationPoCL12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
