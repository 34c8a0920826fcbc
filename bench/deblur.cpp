// Kernel sharpen and the super-resolution de-blur pass on a 12 MP RGB48
// picture, at one thread and at the machine's thread count.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <thread>
#include <vector>

#include "engine/kernels/mp_deblur_sr.h"
#include "engine/kernels/mp_kernelsharpen.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::vector<uint16_t> picture()
{
    std::vector<uint16_t> p(size_t(kWidth) * kHeight * 3);
    uint32_t state = 1;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            const uint32_t base = uint32_t((x * 13 + y * 7) % 40000) + 8000u;
            const uint32_t noise = (state >> 20) & 0x7FF;
            uint16_t* q = &p[(size_t(y) * kWidth + x) * 3];
            q[0] = uint16_t(base + noise);
            q[1] = uint16_t(base * 9 / 10 + noise);
            q[2] = uint16_t(base * 8 / 10 + noise);
        }
    return p;
}

int threadsOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
}

Params* shakeParams(float size, float sharpen, float fine, int32_t method)
{
    static Params params{};
    params = Params{};
    params.lumr = 0.3333f;
    params.lumg = 0.3334f;
    params.lumb = 0.3333f;
    params.previewscalingfactor = 1.0f;
    params.p[0][0] = size;
    params.p[2][0] = sharpen;
    params.p[3][0] = fine;
    params.p[4][0] = 0.5f;
    params.p[5][0] = 0.87f;
    params.p[6][0] = 0.5f;
    params.p[7][0] = float(method);
    params.p[7][1] = 100.0f;
    return &params;
}

void BM_KernelSharpen12MP(benchmark::State& state)
{
    MP_UI_Init("", threadsOf(state), 1920, 1080);
    const std::vector<uint16_t> src = picture();
    std::vector<uint16_t> work = src;
    Params* params = shakeParams(0.25f, 0.5f, 0.499f, 0);
    for (auto _ : state) {
        state.PauseTiming();
        work = src;
        state.ResumeTiming();
        MP_calcPixelKernelSharpen(kWidth, kHeight, work.data(), work.data(), 6, 6, params);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_KernelSharpen12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_SuperResolutionDeblur12MP(benchmark::State& state)
{
    MP_UI_Init("", threadsOf(state), 1920, 1080);
    const std::vector<uint16_t> src = picture();
    std::vector<uint16_t> work = src;
    // The first doubling pass of the driver: sizes 13, 6, 3 per channel.
    Params* params = shakeParams(0.25f, 0.5f, 0.5f, 33);
    for (auto _ : state) {
        state.PauseTiming();
        work = src;
        state.ResumeTiming();
        MP_SR_calcKernelRGBSharpen(kWidth, kHeight, work.data(), work.data(), 6, 6, params);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_SuperResolutionDeblur12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
