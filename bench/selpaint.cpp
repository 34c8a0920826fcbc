// The selective painter's result calculation on a 12 MP RGB48 picture with
// one live slot of each kind (Expose, Beauty, a composite, a texture), over
// the whole picture and over a brush window, each reported as a multiple of
// the fastest picture copy ("x_copy") of the same run.
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/selective/mp_sp_driver.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000, kMW = 2000, kMH = 1500;
constexpr int kTextureSlot = 800;

struct Setup {
    std::vector<uint16_t> reference, result, mask, composite;
    std::unique_ptr<MP_SPEffectParams> rec = std::make_unique<MP_SPEffectParams>();

    explicit Setup(bool brush)
        : reference(size_t(kW) * kH * 3, 20000), result(size_t(kW) * kH * 3), mask(size_t(kMW) * kMH, 50000),
          composite(bench::rampPicture<kMW, kMH>())
    {
        MP_SPEffectParams& r = *rec;
        r = MP_SPEffectParams{};
        r.x = brush ? kMW / 2 : -1;
        r.y = brush ? kMH / 2 : -1;
        r.brush_size = 0.1f;  // 140 mask pixels across
        r.width = kW;
        r.height = kH;
        r.mask_width = kMW;
        r.mask_height = kMH;
        r.reference = reference.data();
        r.source = const_cast<uint16_t*>(bench::rampPicture<kW, kH>().data());
        r.result = result.data();
        for (int id : {2, 13}) {
            r.effect_mask[id] = mask.data();
            r.effect_active[id] = 1;
            r.effect_strength[id] = 0.8f;
        }
        r.composite_mask[0] = mask.data();
        r.composite_image[0] = composite.data();
        r.composite_active[0] = 1;
        r.composite_strength[0] = 0.7f;
        r.composite_zoom[0] = r.composite_luminance[0] = r.composite_aspect[0] = 1.0f;
        r.composite_contrast[0] = r.composite_saturation[0] = 0.5f;
        for (int i = 0; i < MP_SP_TEXTURE_SLOTS; ++i) r.texture_slot[i] = -1;
        r.texture_mask[0] = mask.data();
        r.texture_active[0] = 1;
        r.texture_strength[0] = 0.9f;
        r.texture_slot[0] = kTextureSlot;
        r.texture_scale[0] = 2.0f;
        r.texture_luminance[0] = 1.0f;
        r.texture_gamma_r[0] = r.texture_gamma_g[0] = r.texture_gamma_b[0] = 0.5f;
        r.texture_specularity[0] = 40.0f;
        r.texture_image_structure[0] = 1.0f;
    }
};

void plantTexture()
{
    MP_AllocTextureSlot(kTextureSlot, 512, 512, 3, 0);
    auto* t = static_cast<uint8_t*>(MP_GetTextureSlotData(kTextureSlot));
    for (int i = 0; i < 512 * 512 * 3; ++i) t[i] = uint8_t((i * 2654435761u) >> 24);
}

// Argument 0: 0 = whole picture, 1 = brush window; argument 1: threads (0 =
// the machine's).
void BM_SelectivePaint12MP(benchmark::State& state)
{
    const int threads = state.range(1) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(1));
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    plantTexture();
    Setup s(state.range(0) == 1);
    std::vector<uint16_t> dst(s.result.size());
    const std::vector<uint16_t>& src = bench::rampPicture<kW, kH>();
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_UI_CalcSPEffects(s.rec.get(), MP_SP_PASS_EFFECTS | MP_SP_PASS_COMPOSITES | MP_SP_PASS_TEXTURES);
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_FreeTextureSlot(kTextureSlot);
    MP_ClearBufferForced();
}

BENCHMARK(BM_SelectivePaint12MP)
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
