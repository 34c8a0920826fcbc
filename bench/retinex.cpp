// "Tonemapping Retinex" with five scales on a 12 MP RGB48 picture, on one
// thread and on the machine's thread count. The driver's progress report after
// every blur step times each scale: the smallest (sigma 2) and the largest
// (sigma 127) are printed side by side, with their ratio, since the recursive
// Gaussian should cost the same at any sigma. The whole run is also reported
// as a multiple of the fastest of three copies of the picture ("x_copy"), a
// peer measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/kernels/mp_retinex.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000, kScales = 5;

using Clock = std::chrono::steady_clock;
std::vector<Clock::time_point> g_reports;
const MP_ProgressSink kSink{[](int32_t, float) { g_reports.push_back(Clock::now()); }, nullptr};

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

double ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

void BM_Retinex5Scales12MP(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->p[0][0] = 1.0f;  // five scales
    p->p[1][0] = 0.3f;
    p->p[2][0] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p->p[5][2 * i] = 0.2f * float(i);
        p->p[5][2 * i + 1] = 1.0f;
    }
    p->p[6][1] = 100.0f;
    double kernelMs = 0.0, peerMs = 0.0, smallMs = 0.0, largeMs = 0.0;
    MP_SetProgressSink(&kSink);
    g_kernelProgressStep = 0;
    g_kernelProgressOffset = 0.0f;
    g_kernelProgressScale = 1.0f;
    for (auto _ : state) {
        g_reports.clear();
        const auto t0 = Clock::now();
        MP_calcPixelRetinex(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += ms(t0, Clock::now());
        // Reports 0..14 follow the blur steps, channel by channel; a channel's
        // first step also converts the channel, so the smallest scale is timed
        // from its second and third channel only.
        if (g_reports.size() >= size_t(3 * kScales)) {
            for (int c = 1; c < 3; ++c) {
                const int first = c * kScales;
                smallMs += ms(g_reports[first - 1], g_reports[first]) / 2.0;
                largeMs += ms(g_reports[first + kScales - 2], g_reports[first + kScales - 1]) / 2.0;
            }
        }
        peerMs += bench::copyMs(src, dst);
    }
    MP_SetProgressSink(nullptr);
    g_kernelProgressStep = -1;
    const double n = double(state.iterations());
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["ms_sigma2"] = smallMs / n;
    state.counters["ms_sigma127"] = largeMs / n;
    state.counters["large_vs_small"] = smallMs > 0.0 ? largeMs / smallMs : 0.0;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

BENCHMARK(BM_Retinex5Scales12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
