// Colour vibrance, grey conversion and the 17^3 colour table on a 12 MP RGB48
// picture, on one thread and on the machine's thread count, each reported as
// a multiple of the fastest of three picture copies measured in the same run
// ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/kernels/mp_colortable.h"
#include "engine/kernels/mp_greyfilter.h"
#include "engine/kernels/mp_vibrance.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000, kN = 17;

const std::vector<uint16_t>& picture() { return bench::noisePicture<kW, kH>(); }

Params params()
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.p[0][0] = 0.8f;
    for (int i = 0; i < 6; ++i) {
        p.p[1][2 * i] = 0.2f * float(i);  // vibrance mask curve, all 1
        p.p[1][2 * i + 1] = 1.0f;
    }
    p.p[2][1] = 100.0f;
    p.p[6][1] = 100.0f;
    return p;
}

template <typename Run>
void measure(benchmark::State& state, Run run)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        run(src, dst);
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_Vibrance12MP(benchmark::State& s)
{
    measure(s, [](std::vector<uint16_t>& src, std::vector<uint16_t>& dst) {
        Params p = params();
        MP_calcPixelColorVibrance(kW, kH, src.data(), dst.data(), 6, 6, &p);
    });
}

void BM_Greyscale12MP(benchmark::State& s)
{
    measure(s, [](std::vector<uint16_t>& src, std::vector<uint16_t>& dst) {
        Params p = params();
        for (int i = 0; i < 6; ++i) p.p[i][0] = 0.3f + 0.1f * float(i);  // hue weights
        MP_calcPixelGreyscale(kW, kH, src.data(), dst.data(), 6, 6, &p);
    });
}

void BM_LUTtoImage12MP(benchmark::State& s)
{
    static std::vector<float> table = [] {
        std::vector<float> t(size_t(kN) * kN * kN * 3);
        for (size_t i = 0; i < t.size(); ++i) t[i] = float((i * 7919) % 1000) / 999.0f;
        return t;
    }();
    measure(s, [](std::vector<uint16_t>& src, std::vector<uint16_t>& dst) {
        std::memcpy(dst.data(), src.data(), src.size() * 2);  // the table maps in place
        MP_calcLUTtoImage(kW, kH, kN, table.data(), 0, dst.data());
    });
}

BENCHMARK(BM_Vibrance12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Greyscale12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LUTtoImage12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
