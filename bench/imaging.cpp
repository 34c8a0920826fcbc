// RGB24 <-> RGB48 video-frame conversions for a 1080p and a 4K frame, and the
// area resize of a 24 MP picture to a quarter, at one thread and at the
// machine's thread count (argument 0).
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "engine/imaging/mp_convert.h"
#include "engine/imaging/mp_resize.h"
#include "engine/mp_values.h"

namespace {

int threadsOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
}

void frameSize(const benchmark::State& state, int* w, int* h)
{
    *w = state.range(1) == 4 ? 3840 : 1920;
    *h = state.range(1) == 4 ? 2160 : 1080;
}

void BM_RGB24ToRGB48(benchmark::State& state)
{
    MP_InitValues(threadsOf(state));
    int w, h;
    frameSize(state, &w, &h);
    std::vector<uint8_t> src(size_t(w) * h * 3, 77);
    std::vector<uint16_t> dst(src.size());
    for (auto _ : state) {
        MP_ConvertRGB24ToRGB48(w, h, dst.data(), src.data(), 0, 0);
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
}

void BM_RGB48ToRGB24(benchmark::State& state)
{
    MP_InitValues(threadsOf(state));
    int w, h;
    frameSize(state, &w, &h);
    std::vector<uint16_t> src(size_t(w) * h * 3, 40000);
    std::vector<uint8_t> dst(src.size());
    for (auto _ : state) {
        MP_ConvertRGB48ToRGB24(w, h, w, h, src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
}

void BM_ResizeArea24MP(benchmark::State& state)
{
    MP_InitValues(threadsOf(state));
    const int sw = 6000, sh = 4000, dw = 3000, dh = 2000;
    std::vector<uint16_t> src(size_t(sw) * sh * 3);
    for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 2654435761u >> 16);
    std::vector<uint16_t> dst(size_t(dw) * dh * 3);
    for (auto _ : state) {
        MP_ResizeRGB48(dw, dh, dw, sw, sh, 0, 0, sw, sh, src.data(), dst.data());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(sw) * sh);
}

}  // namespace

BENCHMARK(BM_RGB24ToRGB48)->ArgsProduct({{1, 0}, {1, 4}})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RGB48ToRGB24)->ArgsProduct({{1, 0}, {1, 4}})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResizeArea24MP)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
