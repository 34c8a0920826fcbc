// LightTuner, WaxPaint, Warp and DirBlur on a 12 MP RGB48 picture, on one
// thread and on the machine's thread count; each reports its time as a
// multiple of the fastest picture copy ("x_copy") of the same run. Then the
// OpenCL twins of Plastics and Warp through the executor on the OpenCL CPU
// device (PoCL, upload and read-back included) against their CPU kernels:
// cpu_over_opencl above 1 means the device run is faster.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/kernels/mp_dirblur.h"
#include "engine/kernels/mp_relieflight.h"
#include "engine/kernels/mp_warp.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_dispatch.h"
#include "engine/dispatch/mp_kerneltable.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

void curve(Params& p, int row)
{
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = 0.2f * float(i);
        p.p[row][2 * i + 1] = 0.2f * float(i);
    }
}

// Radius 5 relief, light from the upper left.
void relief(Params& p)
{
    p.p[0][0] = 0.1f;
    p.p[1][0] = 0.5f;
    p.p[2][0] = 0.3f;
    p.p[2][1] = 0.3f;
    p.p[3][1] = 100.0f;
    MP_calcKernelWidths(5, &p);
}

void warp(Params& p)
{
    p.p[0][0] = 0.05f;
    p.p[1][0] = 0.3f;
    p.p[2][0] = 0.4f;
    p.p[2][1] = 0.6f;
    curve(p, 3);
    p.p[4][1] = 100.0f;
}

void dirBlur(Params& p)
{
    p.p[0][0] = 0.3f;
    p.p[1][0] = 0.45f;
    p.p[1][1] = 0.45f;
    p.p[1][2] = 0.55f;
    p.p[1][3] = 0.5f;
    curve(p, 2);
    p.p[3][1] = 100.0f;
}

std::unique_ptr<Params> record(void (*fill)(Params&))
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = 2.0f;
    fill(*p);
    return p;
}

void run12MP(benchmark::State& state, Kernel kernel, void (*fill)(Params&))
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        auto p = record(fill);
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

void BM_LightTuner12MP(benchmark::State& s) { run12MP(s, MP_calcPixelLightTuner, relief); }
void BM_WaxPaint12MP(benchmark::State& s) { run12MP(s, MP_calcPixelWaxPaint, relief); }
void BM_Warp12MP(benchmark::State& s) { run12MP(s, MP_calcPixelWarp, warp); }
void BM_DirBlur12MP(benchmark::State& s) { run12MP(s, MP_calcPixelDirBlur, dirBlur); }

BENCHMARK(BM_LightTuner12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_WaxPaint12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Warp12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_DirBlur12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// ---- the twins on the OpenCL CPU device ------------------------------------

// Engine values are set once here: setting them again would forget the
// device's allocation limit.
bool deviceReady()
{
    static const bool ready = [] {
        MP_InitValues(int(std::thread::hardware_concurrency()));
        MP_UI_SetLogOutput(0);
        OpenCLManager* m = OpenCLManager::instance();
        if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        if (m->init(MP_CALCMODE_OPENCL_CPU) != 0) return false;
        m->calcPixelPerKernelPack();
        return true;
    }();
    return ready;
}

void plastics(Params& p)
{
    relief(p);
}

// Device time of the last twin run, per key.
double g_deviceMs[2] = {0.0, 0.0};

void runTwin(benchmark::State& state, int slot, const char* name, void (*fill)(Params&), bool device)
{
    if (!deviceReady()) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    std::vector<uint16_t> src = picture(), dst(src.size());
    double total = 0.0;
    for (auto _ : state) {
        auto p = record(fill);
        const auto t0 = std::chrono::steady_clock::now();
        if (device) {
            OpenCLManager::instance()->executeKernel(name, kW, kH, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f,
                                                     1.0f, true, true);
            if (MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU) {
                state.SkipWithError("the executor did not run on OpenCL");
                return;
            }
        } else {
            MP_calcPixelByName(name, kW, kH, src.data(), dst.data(), 6, 6, p.get(), -1, 0.0f, 1.0f);
        }
        total += bench::msSince(t0);
    }
    const double ms = total / double(state.iterations());
    if (device) g_deviceMs[slot] = ms;
    else if (g_deviceMs[slot] > 0.0) state.counters["cpu_over_opencl"] = ms / g_deviceMs[slot];
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
}

void BM_OpenCLPlastics12MP(benchmark::State& s) { runTwin(s, 0, "MP_calcPixelPlastics", plastics, true); }
void BM_CPUPlastics12MP(benchmark::State& s) { runTwin(s, 0, "MP_calcPixelPlastics", plastics, false); }
void BM_OpenCLWarp12MP(benchmark::State& s) { runTwin(s, 1, "MP_calcPixelWarp", warp, true); }
void BM_CPUWarp12MP(benchmark::State& s) { runTwin(s, 1, "MP_calcPixelWarp", warp, false); }

BENCHMARK(BM_OpenCLPlastics12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CPUPlastics12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_OpenCLWarp12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_CPUWarp12MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
