// One selective-painting stroke step on a 12 MP picture: brush stamp by rays
// and by flood fill with edge stops, paint (two passes), smoothing and a
// windowed Expose, reported as a multiple of the fastest of three copies of
// the brush window's RGB48 pixels measured in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/selective/mp_sp_brush.h"
#include "engine/kernels/selective/mp_sp_effects.h"
#include "engine/kernels/selective/mp_sp_record.h"
#include "engine/mp_buffers.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;

void stroke(benchmark::State& state, int shape)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    const std::vector<uint16_t>& img = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> result = img, mask(size_t(kW) * kH, 0);
    std::vector<int32_t> cmap(kW);
    std::vector<uint32_t> rmap(kH);
    MP_CalcSPColumnMap(kW, kW, cmap.data());
    MP_CalcSPRowMap(kH, kH, rmap.data());
    MP_SPEffectParams rec{};
    rec.x = kW / 2;
    rec.y = kH / 2;
    rec.brush_size = 0.3f;
    rec.width = rec.mask_width = kW;
    rec.height = rec.mask_height = kH;
    rec.result = rec.source = result.data();
    rec.effect_mask[2] = mask.data();
    rec.effect_active[2] = 1;
    rec.effect_strength[2] = 0.8f;
    const MP_SPWorkWindow win = MP_CalcSPWorkWindow(rec);
    // The peer: the brush window's pixels copied row by row.
    const int side = win.x1 - win.x0, rows = win.y1 - win.y0;
    std::vector<uint16_t> window(size_t(side) * rows * 3), windowCopy(window.size());
    for (int r = 0; r < rows; ++r)
        std::memcpy(&window[size_t(r) * side * 3], &img[(size_t(win.y0 + r) * kW + win.x0) * 3], size_t(side) * 6);
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_UI_CalcBrushStamp(shape, rec.x, rec.y, kW, kH, img.data(), rec.brush_size, 0.9f, 0.5f, 0.3f);
        MP_UI_BrushPaintMask(rec.x, rec.y, kW, kH, mask.data());
        MP_UI_BrushSmoothMask(rec.x, rec.y, kW, kH, mask.data());
        MP_CalcSPEffects_Expose(&rec, 2, win.x0, win.y0, win.x1, win.y1, cmap.data(), rmap.data(), 0);
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(window, windowCopy);
    }
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_StrokeRays12MP(benchmark::State& s) { stroke(s, 1); }
void BM_StrokeFloodFill12MP(benchmark::State& s) { stroke(s, 2); }

BENCHMARK(BM_StrokeRays12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StrokeFloodFill12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
