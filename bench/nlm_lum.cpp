// Luminance non-local-means de-noise on a 12 MP RGB48 picture at quality 2
// (patch radius 2, search radius 3), on one thread and on the machine's
// thread count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "engine/kernels/mp_nlm_lum.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

namespace {

void BM_DeNoiseLumHD12MP(benchmark::State& state)
{
    const int threads = state.range(0) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
    MP_InitValues(threads);
    const int w = 4000, h = 3000;
    std::vector<uint16_t> src(size_t(w) * h * 3), dst(src.size());
    std::mt19937 rng(42);
    std::normal_distribution<float> noise(0.0f, 2000.0f);
    for (size_t i = 0; i < src.size(); ++i) {
        const float base = 20000.0f + 20000.0f * float((i / 3) % size_t(w)) / float(w);
        src[i] = uint16_t(std::clamp(base + noise(rng), 0.0f, 65535.0f));
    }
    auto params = std::make_unique<Params>();
    params->lumr = 0.3333f;
    params->lumg = 0.3334f;
    params->lumb = 0.3333f;
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = 0.5f;
    params->p[1][0] = 0.223f;  // quality index 2
    for (int i = 0; i < 6; ++i) {
        params->p[2][2 * i] = 0.2f * float(i);
        params->p[2][2 * i + 1] = 1.0f;
    }
    params->p[3][1] = 100.0f;
    for (auto _ : state) {
        MP_calcPixelDeNoiseLumHD(w, h, src.data(), dst.data(), 6, 6, params.get());
        benchmark::DoNotOptimize(dst.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(w) * h);
    MP_ClearBufferForced();
}
BENCHMARK(BM_DeNoiseLumHD12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
