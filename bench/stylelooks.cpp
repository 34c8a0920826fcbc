// StyleDragan, StyleHighKey and Polygonize on a 12 MP RGB48 picture, on one
// thread and on the machine's thread count. Each run also copies the picture
// three times and reports the kernel's time as a multiple of the fastest
// copy ("x_copy"), a peer measured in the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_polygonize.h"
#include "engine/kernels/mp_stylelooks.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

// Radii as in a preview of a tenth of the picture's size.
void preview(Params& p)
{
    p.previewscalingfactor = 0.1f;
    p.unit_kernel_multiplier = 1.0f;
    p.kernel_exponent = 2.0f;
}

void dragan(Params& p)
{
    preview(p);
    for (int r = 0; r < 4; ++r) p.p[r][0] = 0.5f;
    p.p[4][1] = 100.0f;
}

void highKey(Params& p)
{
    preview(p);
    for (int r = 0; r < 5; ++r) p.p[r][0] = 0.5f;
    p.p[5][1] = 100.0f;
}

void polygonize(Params& p)
{
    preview(p);
    p.p[0][0] = 0.3f;  // edge radius
    p.p[1][0] = 0.5f;  // about 50 cells along the longer side
    p.p[2][0] = 0.5f;  // relief
    p.p[4][0] = 0.5f;  // outlines
    p.p[5][0] = 0.3f;  // detail
    p.p[8][1] = 100.0f;
    MP_calcKernelWidths(int32_t(0.3f * 50.0f * p.previewscalingfactor), &p);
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
        dst = src;  // Polygonize takes its picture from dst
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

void BM_StyleDragan12MP(benchmark::State& s) { run12MP(s, MP_calcPixelStyleDragan, dragan); }
void BM_StyleHighKey12MP(benchmark::State& s) { run12MP(s, MP_calcPixelStyleHighKey, highKey); }
void BM_Polygonize12MP(benchmark::State& s) { run12MP(s, MP_calcPixelPolygonize, polygonize); }

BENCHMARK(BM_StyleDragan12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_StyleHighKey12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Polygonize12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
