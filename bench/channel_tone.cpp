// Sepia, ColorPalette and ColorSpaceConversion on a 12 MP RGB48 picture, on
// one thread and on the machine's thread count. Each run also copies the
// picture three times and reports the kernel's time as a multiple of the
// fastest copy ("x_copy"), a peer measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/kernels/mp_channelcolor.h"
#include "engine/kernels/mp_huepalette.h"
#include "engine/kernels/mp_tonekernels.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

void sepia(Params& p)
{
    const float y[6] = {0.2f, 0.5f, 0.7f, 0.8f, 0.6f, 0.3f};
    for (int i = 0; i < 6; ++i) {
        p.p[0][2 * i] = 0.2f * float(i);
        p.p[0][2 * i + 1] = y[i];
    }
    p.p[1][2] = 0.8f;
    p.p[1][3] = 0.6f;
    p.p[1][4] = 0.3f;
    p.p[2][1] = 100.0f;
}

void palette(Params& p)
{
    const float s[8] = {0.8f, 0.4f, 0.6f, 0.2f, 0.7f, 0.3f, 0.5f, 0.9f};
    for (int k = 0; k < 8; ++k) p.p[k][0] = s[k];
    p.p[8][1] = 100.0f;
}

void colourSpace(Params& p)
{
    const float m1[9] = {0.4124f, 0.3576f, 0.1805f, 0.2126f, 0.7152f, 0.0722f, 0.0193f, 0.1192f, 0.9505f};
    const float m2[9] = {3.2406f, -1.5372f, -0.4986f, -0.9689f, 1.8758f, 0.0415f, 0.0557f, -0.2040f, 1.0570f};
    std::memcpy(p.p[3], m1, sizeof(m1));
    std::memcpy(p.p[4], m2, sizeof(m2));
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
        std::memset(p.get(), 0, sizeof(Params));
        MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
        fill(*p);
        const auto t0 = std::chrono::steady_clock::now();
        kernel(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_Sepia12MP(benchmark::State& s) { run12MP(s, MP_calcPixelSepia, sepia); }
void BM_ColorPalette12MP(benchmark::State& s) { run12MP(s, MP_calcPixelColorPalette, palette); }
void BM_ColorSpaceConversion12MP(benchmark::State& s) { run12MP(s, MP_calcPixelColorSpaceConversion, colourSpace); }

BENCHMARK(BM_Sepia12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorPalette12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorSpaceConversion12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
