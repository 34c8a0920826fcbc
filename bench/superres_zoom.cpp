// MP_SR_Zoom x2 and x4 of a 1 MP picture at the panel's default settings on
// one and on all engine threads: time per zoom, peak resident memory during
// the zoom, the speed-up over one thread, and the ratio to a plain bicubic
// enlargement of the same picture measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/mp_startup.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_zoom.h"
#include "tools/sr_compare.h"
#include "tools/sr_defaults.h"

namespace {

constexpr int32_t W = 1152, H = 864;  // about 1 MP

const srtools::Picture& picture()
{
    static const srtools::Picture p = srtools::MakeChart(W, H);
    return p;
}

// Peak resident memory since the last reset, in MiB (Linux).
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
double peakMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

int32_t allThreads() { return int32_t(std::max(1u, std::thread::hardware_concurrency())); }

void initEngine()
{
    static const bool done = [] {
        MP_UI_Init("", allThreads(), 1920, 1080);
        MP_UI_SetLogOutput(0);
        return true;
    }();
    (void)done;
}

// Bicubic time per zoom factor, measured once.
double bicubicMs(int32_t zoom)
{
    static std::map<int32_t, double> ms;
    auto it = ms.find(zoom);
    if (it != ms.end()) return it->second;
    const auto t0 = std::chrono::steady_clock::now();
    const srtools::Picture out = srtools::ResizeBicubic(picture(), W, H, W * zoom, H * zoom);
    benchmark::DoNotOptimize(out.data());
    const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    return ms[zoom] = t;
}

std::map<int32_t, double> g_oneThreadMs;

void BM_Zoom(benchmark::State& state)
{
    initEngine();
    const int32_t zoom = int32_t(state.range(0));
    const int32_t threads = state.range(1) ? allThreads() : 1;
    MP_InitValues(threads);
    SRParams a = srtools::DefaultParams(float(zoom));
    a.image = picture().data();
    a.width = W;
    a.height = H;
    const double bicubic = bicubicMs(zoom);

    double total = 0.0, peak = 0.0;
    int64_t n = 0;
    for (auto _ : state) {
        resetPeak();
        const auto t0 = std::chrono::steady_clock::now();
        if (MP_SR_Zoom(a) != MP_SUCCESS) state.SkipWithError("zoom failed");
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        peak = std::max(peak, peakMiB());
        ++n;
    }
    const double ms = total / double(std::max<int64_t>(1, n));
    if (threads == 1) g_oneThreadMs[zoom] = ms;
    state.counters["threads"] = threads;
    state.counters["peak_MiB"] = peak;
    state.counters["x_bicubic"] = ms / bicubic;
    state.counters["bicubic_ms"] = bicubic;
    if (g_oneThreadMs.count(zoom)) state.counters["speedup"] = g_oneThreadMs[zoom] / ms;
    MP_SR_ReleaseBuffers();
}

// Arguments: zoom, all threads (0 = one thread). One-thread runs come first
// so the all-thread runs can report their speed-up.
BENCHMARK(BM_Zoom)
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({4, 0})
    ->Args({4, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
