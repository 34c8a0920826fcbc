// Light and shadow, exposure value, normalisation and colour temperature on
// a 12 MP RGB48 picture, on one thread and on the machine's thread count.
// Each run also copies the picture three times and reports the kernel's
// time as a multiple of the fastest copy ("x_copy"), a peer measured in the
// same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include "engine/kernels/mp_balance.h"
#include "engine/kernels/mp_color_tone.h"
#include "engine/kernels/mp_exposure_value.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

const std::vector<uint16_t>& picture() { return bench::rampPicture<kW, kH>(); }

// Sliders away from neutral, a flat mask curve in row 1, method 0 at full
// opacity in the kernel's layer row.
std::unique_ptr<Params> params(int layerRow)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->previewscalingfactor = 1.0f;
    for (int r = 0; r < layerRow; ++r) p->p[r][0] = 0.3f;
    if (layerRow == 2)
        for (int i = 0; i < 6; ++i) {
            p->p[1][2 * i] = 0.2f * float(i);
            p->p[1][2 * i + 1] = 1.0f;
        }
    p->p[layerRow][1] = 100.0f;
    return p;
}

void run12MP(benchmark::State& state, Kernel kernel, int layerRow)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = picture(), dst(src.size());
    auto p = params(layerRow);
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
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

void BM_LightShadow12MP(benchmark::State& s) { run12MP(s, MP_calcPixelLightShadow, 4); }
void BM_ExposureValue12MP(benchmark::State& s) { run12MP(s, MP_calcPixelExposureValue, 2); }
void BM_BalanceShadowLight12MP(benchmark::State& s) { run12MP(s, MP_calcPixelBalanceShadowLight, 2); }
void BM_ColorTemperature12MP(benchmark::State& s) { run12MP(s, MP_calcPixelColorTemperature, 2); }

BENCHMARK(BM_LightShadow12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ExposureValue12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_BalanceShadowLight12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_ColorTemperature12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
