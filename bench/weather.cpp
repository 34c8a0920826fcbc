// The rain, snow and reflection kernels on a 12 MP RGB48 picture (snow with
// a synthetic 576 x 640 flake texture), on one thread and on the machine's
// thread count, each reported as a multiple of the fastest of three picture
// copies measured in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/light/mp_weather.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

// Round flakes in the green samples, sized to the window of their tile row.
void plantSnow()
{
    if (MP_AllocTextureSlot(MP_SNOW_SLOT, 576, 640, 6, 0) != MP_SUCCESS) return;
    auto* t = static_cast<uint16_t*>(MP_GetTextureSlotData(MP_SNOW_SLOT));
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 576; ++x) {
            const float r = 32.0f - 3.0f * float(y / 64);
            const float dx = (x % 64 - 31.5f) / r, dy = (y % 64 - 31.5f) / r;
            const float d = dx * dx + dy * dy;
            uint16_t* px = t + (size_t(y) * 576 + x) * 3;
            px[0] = px[2] = 0;
            px[1] = x >= 512 ? 60000 : (d < 1.0f ? uint16_t((1.0f - d) * 65535.0f) : 0);
        }
}

Params params(int layerRow)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    for (int r = 0; r < 10; ++r) p.p[r][0] = 0.5f;
    p.p[3][1] = 0.5f;  // the reflection's horizon
    p.p[layerRow][0] = 0.0f;
    p.p[layerRow][1] = 100.0f;
    return p;
}

void run(benchmark::State& state, Kernel kernel, int layerRow)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    plantSnow();
    const std::vector<uint16_t>& ramp = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> img(ramp.size()), copy(ramp.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = params(layerRow);
        const auto t0 = std::chrono::steady_clock::now();
        if (kernel(kW, kH, const_cast<uint16_t*>(ramp.data()), img.data(), 6, 6, &p) != MP_SUCCESS) {
            state.SkipWithError("kernel failed");
            return;
        }
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(img, copy);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_FreeAllTextureSlots();
    MP_ClearBufferForced();
}

void BM_Rain12MP(benchmark::State& s) { run(s, MP_calcPixelRain, 4); }
void BM_Snow12MP(benchmark::State& s) { run(s, MP_calcPixelSnow, 3); }
void BM_Reflection12MP(benchmark::State& s) { run(s, MP_calcPixelReflection, 4); }

BENCHMARK(BM_Rain12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Snow12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Reflection12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
