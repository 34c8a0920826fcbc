// Windowed kernels on 12 MP RGB48: Enhance at radius 50 and the focus weight
// map (rgb measure, radius 50), on one thread and on the machine's thread
// count, each against the fastest of three picture copies ("x_copy"). The
// focus map also runs beside a naive window mean (every window summed pixel
// by pixel, no block or running sums) on a 3 MP picture: "x_naive" is the
// naive time over the kernel's.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_enhance.h"
#include "engine/kernels/mp_hdrmerge.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;

std::unique_ptr<Params> params(float size, int reach)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    p->loopstep = 1;
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    p->cpu_loopstep_mulitplier = 17.5f;
    p->p[0][0] = size;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.5f;
    p->p[3][0] = 0.1f;
    for (int i = 0; i < 6; ++i) {
        p->p[3][2 * i] = 0.2f * float(i);
        p->p[3][2 * i + 1] = 1.0f;
    }
    p->p[4][1] = 100.0f;
    MP_calcKernelWidths(reach, p.get());
    return p;
}

void BM_Enhance12MP(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), dst(src.size()), copy(src.size());
    auto p = params(0.1f, 50);  // r = 50 lowered to the loop step
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_calcPixelEnhance(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, copy);
    }
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_FocusWeightMap12MP(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), map(size_t(kW) * kH), copy(src.size());
    auto p = params(1.0f, 50);
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_calcPixelHDRfocusstackrgb(kW, kH, src.data(), map.data(), 6, 2, p.get());
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, copy);
    }
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

// The window mean of a float plane summed pixel by pixel over the same
// window rows, one thread.
void naiveWindowMean(const std::vector<float>& m, int w, int h, int R, const Params& p, std::vector<uint16_t>& out)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0.0f;
            int count = 0;
            for (int dy = std::max(-R, -y); dy <= std::min(R, h - 1 - y); ++dy) {
                const int lx = p.lx[500 + dy];
                const int a = std::max(0, x - lx), b = std::min(w - 1, x + lx);
                const float* row = m.data() + size_t(y + dy) * w;
                for (int i = a; i <= b; ++i) sum += row[i];
                count += b - a + 1;
            }
            out[size_t(y) * w + x] = uint16_t(std::clamp(sum / float(count), 0.0f, 1.0f) * 65534.0f + 1.0f);
        }
}

void BM_FocusWindowVersusNaive3MP(benchmark::State& state)
{
    constexpr int w = 2000, h = 1500;
    MP_UI_Init("", 1, 1920, 1080);
    MP_UI_SetLogOutput(0);
    const std::vector<uint16_t>& full = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> src(size_t(w) * h * 3), map(size_t(w) * h), naive(map.size());
    for (int y = 0; y < h; ++y) std::memcpy(&src[size_t(y) * w * 3], &full[size_t(y) * kW * 3], size_t(w) * 6);
    auto p = params(0.4f, 20);  // R = 20 lowered to the loop step
    const MP_FocusStackValues v = MP_CalcFocusStackValues(3, w, h, p.get());
    std::vector<float> plane(size_t(w) * h);
    for (size_t i = 0; i < plane.size(); ++i) plane[i] = float(src[3 * i] % 512) / 65535.0f;
    double kernelMs = 0.0, naiveMs = 0.0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        MP_calcPixelHDRfocusstackrgb(w, h, src.data(), map.data(), 6, 2, p.get());
        kernelMs += bench::msSince(t0);
        t0 = std::chrono::steady_clock::now();
        naiveWindowMean(plane, w, h, v.radius, *p, naive);
        benchmark::DoNotOptimize(naive.data());
        naiveMs += bench::msSince(t0);
    }
    state.counters["x_naive"] = kernelMs > 0.0 ? naiveMs / kernelMs : 0.0;
    MP_ClearBufferForced();
}

BENCHMARK(BM_Enhance12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_FocusWeightMap12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_FocusWindowVersusNaive3MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
