// DeNoiseHD on a 12 MP RGB48 picture at the default quality (q = 2: patch
// radius 2, search radius 3), on one thread and on all of them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/kernels/mp_nlm_rgb_denoise.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::vector<uint16_t> makePicture()
{
    std::vector<uint16_t> img(size_t(kWidth) * kHeight * 3);
    uint32_t state = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            for (int c = 0; c < 3; ++c) {
                state = state * 1664525u + 1013904223u;
                const int base = (x * 13 + y * 7 + c * 9000) & 0xFFFF;
                img[(size_t(y) * kWidth + x) * 3 + c] = uint16_t((base >> 1) + ((state >> 20) & 0x7FF) + 16000);
            }
    return img;
}

void BM_DeNoiseHD12MP(benchmark::State& state)
{
    const int threads = state.range(0) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
    MP_InitValues(threads);
    static const std::vector<uint16_t> src = makePicture();
    std::vector<uint16_t> dst(src.size());
    auto params = std::make_unique<Params>();
    std::memset(params.get(), 0, sizeof(Params));
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = 0.5f;    // strength
    params->p[1][0] = 0.223f;  // quality 2
    for (int i = 0; i < 6; ++i) {
        params->p[2][2 * i] = 0.2f * float(i);
        params->p[2][2 * i + 1] = 1.0f;
    }
    params->p[3][1] = 100.0f;
    for (auto _ : state) {
        const int32_t rc = MP_calcPixelDeNoiseHD(kWidth, kHeight, const_cast<uint16_t*>(src.data()), dst.data(),
                                                 6, 6, params.get());
        if (rc != 0) state.SkipWithError("de-noise failed");
        benchmark::DoNotOptimize(dst.data());
    }
    state.counters["threads"] = threads;
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_DeNoiseHD12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
