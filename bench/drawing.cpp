// The drawing kernels on a 12 MP RGB48 picture: oil paint at the largest
// size, the pencil drawing on the CPU and through the kernel executor on
// PoCL's CPU device, and the pen hatching; on one thread and on the
// machine's thread count, each reported as a multiple of the fastest of
// three picture copies measured in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/kernels/painting/mp_drawing.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

Params params(float size, float scale, int radius)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = scale;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 3.0f;
    p.gpu_loopstep_mulitplier = 3.0f;
    p.loopstep = 1;
    p.kernel_exponent = 2.0f;
    p.width = kW;
    p.height = kH;
    for (int r = 0; r < 10; ++r) p.p[r][0] = 0.5f;
    p.p[0][0] = size;
    for (int i = 0; i < 6; ++i) {
        p.p[2][2 * i] = 0.2f * float(i);
        p.p[2][2 * i + 1] = 0.8f;
    }
    MP_calcSplineCoefficients(0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, &p);
    for (int row : {1, 3, 4}) p.p[row][1] = 100.0f;  // the layer rows of the three kernels
    MP_calcKernelWidths(radius, &p);
    return p;
}

void report(benchmark::State& state, int threads, double kernelMs, double peerMs)
{
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
}

void run(benchmark::State& state, Kernel kernel, float size, float scale, int radius)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    const std::vector<uint16_t>& ramp = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> img(ramp.size()), copy(ramp.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = params(size, scale, radius);
        const auto t0 = std::chrono::steady_clock::now();
        if (kernel(kW, kH, const_cast<uint16_t*>(ramp.data()), img.data(), 6, 6, &p) != MP_SUCCESS) {
            state.SkipWithError("kernel failed");
            return;
        }
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(img, copy);
    }
    report(state, threads, kernelMs, peerMs);
    MP_ClearBufferForced();
}

void BM_Oilpaint12MP(benchmark::State& s) { run(s, MP_calcPixelOilpaint, 1.0f, 1.0f, 500); }
void BM_PencilPaint12MP(benchmark::State& s) { run(s, MP_calcPixelPencilPaint, 0.5f, 0.2f, 5); }
void BM_Hatching12MP(benchmark::State& s) { run(s, MP_calcPixelHatching, 0.5f, 1.0f, 1); }

// The pencil drawing through the executor on PoCL's CPU device.
void BM_PencilPaintPoCL12MP(benchmark::State& state)
{
    static const bool ready = [] {
        MP_InitValues(int(std::thread::hardware_concurrency()));
        MP_UI_SetLogOutput(0);
        OpenCLManager* m = OpenCLManager::instance();
        if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        if (m->init(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        m->calcPixelPerKernelPack();
        MP_UI_SetUnitKernelMultiplier(1.0f);
        return true;
    }();
    if (!ready) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    OpenCLManager* m = OpenCLManager::instance();
    const std::vector<uint16_t>& ramp = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> img(ramp.size()), copy(ramp.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = params(0.5f, 0.2f, 5);
        const auto t0 = std::chrono::steady_clock::now();
        const int32_t r = m->executeKernel("MP_calcPixelPencilPaint", kW, kH, const_cast<uint16_t*>(ramp.data()),
                                           img.data(), 6, 6, &p, -1, 0.0f, 1.0f, true, true);
        kernelMs += bench::msSince(t0);
        if (r != 0 || MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU) {
            state.SkipWithError("the executor did not run on OpenCL");
            return;
        }
        peerMs += bench::copyMs(img, copy);
    }
    report(state, int(std::thread::hardware_concurrency()), kernelMs, peerMs);
}

BENCHMARK(BM_Oilpaint12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PencilPaint12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PencilPaintPoCL12MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Hatching12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
