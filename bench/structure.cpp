// The glow and window light texture kernels on a 12 MP RGB48 picture with a
// synthetic 1000 x 1000 RGB8 light texture, on one thread and on the
// machine's thread count, each reported as a multiple of the fastest of three
// picture copies measured in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/structure/mp_structure.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using Kernel = int32_t (*)(int32_t, int32_t, uint16_t*, uint16_t*, int32_t, int32_t, Params*);

void plant(const char* key)
{
    const MP_TextureSlotSet* set = MP_FindTextureSet(key);
    if (set == nullptr || MP_AllocTextureSlot(set->base, set->width, set->height, set->bytesPerTexel, 0) != MP_SUCCESS)
        return;
    auto* t = static_cast<uint8_t*>(MP_GetTextureSlotData(set->base));
    for (int y = 0; y < set->height; ++y)
        for (int x = 0; x < set->width * 3; ++x) t[size_t(y) * set->width * 3 + x] = uint8_t((x / 3 + y) & 0xFF);
}

Params params(int splineRow, int layerRow)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    for (int r = 0; r < 10; ++r) p.p[r][0] = 0.5f;
    p.p[0][0] = 0.0f;
    p.p[6][1] = 0.5f;
    for (int i = 0; i < 6; ++i) {
        p.p[splineRow][2 * i] = 0.2f * float(i);
        p.p[splineRow][2 * i + 1] = 1.0f;
    }
    p.p[layerRow][0] = 0.0f;
    p.p[layerRow][1] = 100.0f;
    return p;
}

void run(benchmark::State& state, Kernel kernel, const char* key, int splineRow, int layerRow)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    plant(key);
    std::vector<uint16_t> img = bench::rampPicture<kW, kH>(), copy(img.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = params(splineRow, layerRow);
        const auto t0 = std::chrono::steady_clock::now();
        if (kernel(kW, kH, img.data(), img.data(), 6, 6, &p) != MP_SUCCESS) {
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

void BM_StructureGlow12MP(benchmark::State& s) { run(s, MP_calcPixelStructureGlow, "MP_calcPixelStructureGlow", 7, 8); }
void BM_LightWindow12MP(benchmark::State& s) { run(s, MP_calcPixelLightWindow, "MP_calcPixelLightWindow", 5, 6); }

BENCHMARK(BM_StructureGlow12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LightWindow12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
