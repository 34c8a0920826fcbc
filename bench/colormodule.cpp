// The colour module: a three-layer calculation on a 12 MP RGB48 photo-like
// picture, one RGB selection table, and a stencil search on a 2 MP picture;
// on one thread and on the machine's thread count, each reported as a
// multiple of the fastest of three copies of the 12 MP picture measured in
// the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/colormodule/mp_colormodule_layers.h"
#include "engine/kernels/colormodule/mp_colormodule_tables.h"
#include "engine/kernels/mp_stencil.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
constexpr int kSearchW = 1600, kSearchH = 1250;

template <typename Run>
void measure(benchmark::State& state, Run run)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        run(src, dst);
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_ThreeLayers12MP(benchmark::State& s)
{
    measure(s, [](std::vector<uint16_t>& src, std::vector<uint16_t>& dst) {
        MP_CMParams p;
        std::memset(&p, 0, sizeof(p));
        p.width = kW;
        p.height = kH;
        p.src = src.data();
        p.dst = dst.data();
        const float ranges[3][2] = {{0.9f, 0.1f}, {0.2f, 0.45f}, {0.5f, 0.75f}};
        for (int i = 0; i < 3; ++i) {
            p.active[i] = 1;
            p.srcHueMin[i] = ranges[i][0];
            p.srcHueMax[i] = ranges[i][1];
            p.srcSatMin[i] = 0.1f;
            p.srcSatMax[i] = 0.9f;
            p.srcVal[i] = 0.3f;
            p.srcSoftness[i] = 0.6f;
            p.dstHue[i] = 0.1f * float(i + 1);
            p.dstSat[i] = 0.6f;
            p.dstVal[i] = 0.4f;
            p.dstSatContrast[i] = 0.6f;
            p.dstValContrast[i] = 0.5f;
        }
        MP_UI_CalcCMEffects(&p);
    });
    s.SetItemsProcessed(s.iterations() * int64_t(kW) * kH);
}

void BM_RGBTable(benchmark::State& s)
{
    measure(s, [](std::vector<uint16_t>&, std::vector<uint16_t>&) {
        MP_CM_CreateValueLUT(0.3f);
        MP_CM_CreateRGBTable(0.9f, 0.1f, 0.1f, 0.9f, 0.3f, 0.6f, 0);
        benchmark::DoNotOptimize(MP_CM_RGBTable[12345]);
    });
    s.SetItemsProcessed(s.iterations() * int64_t(MP_CM_HSV_CELLS));
}

void BM_StencilSearch2MP(benchmark::State& s)
{
    static const std::vector<uint16_t> pic = [] {
        // The top-left 2 MP of the 12 MP picture.
        const std::vector<uint16_t>& full = bench::rampPicture<kW, kH>();
        std::vector<uint16_t> p(size_t(kSearchW) * kSearchH * 3);
        for (int y = 0; y < kSearchH; ++y)
            std::memcpy(&p[size_t(y) * kSearchW * 3], &full[size_t(y) * kW * 3], size_t(kSearchW) * 6);
        return p;
    }();
    measure(s, [](std::vector<uint16_t>&, std::vector<uint16_t>&) {
        const float dx[] = {0.3f, 0.7f}, dy[] = {0.4f, 0.6f}, rad[] = {0.01f, 0.01f};
        float ox = 0.0f, oy = 0.0f;
        MP_StencilFindBestMatch(1.0f, 2, 0, dx, dy, rad, kSearchW, kSearchH, pic.data(), &ox, &oy);
        benchmark::DoNotOptimize(ox);
    });
    s.SetItemsProcessed(s.iterations() * int64_t(kSearchW) * kSearchH);
}

BENCHMARK(BM_ThreeLayers12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RGBTable)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StencilSearch2MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
