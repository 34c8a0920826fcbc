// The region and stroke painting kernels on a 12 MP RGB48 picture: the grown
// regions of Painting and Oelbild, Paintbrush with a synthetic 64 x 64 brush,
// ChalkPaint with a synthetic 512 x 512 chalk grain and its cone splat pass
// alone. One thread and the machine's thread count, each reported as a
// multiple of the fastest of three picture copies in the same run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/painting/mp_painting.h"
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
    const int bytes = set->bytesPerTexel == MP_TEXEL_RGB8 ? 1 : 2;
    auto* t = static_cast<uint8_t*>(MP_GetTextureSlotData(set->base));
    for (int y = 0; y < set->height; ++y)
        for (int x = 0; x < set->width * 3 * bytes; ++x)
            t[(size_t(y) * set->width * 3) * bytes + x] = uint8_t((x / (3 * bytes) * 7 + y * 5) & 0xFF);
}

Params params(const char* key)
{
    Params p;
    std::memset(&p, 0, sizeof(p));
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    for (int r = 0; r < 8; ++r) p.p[r][0] = 0.5f;
    if (std::strcmp(key, "MP_calcPixelPaintbrush") == 0) {
        p.p[0][0] = 0.0f;  // the planted slot
        p.p[1][0] = 0.1f;  // 14 passes
        p.p[2][0] = 0.1f;  // strokes of about 38 pixels
        p.p[7][1] = 100.0f;
    } else if (std::strcmp(key, "MP_calcPixelChalkPaint") == 0) {
        p.p[0][0] = 0.0f;
        p.p[6][1] = 100.0f;
    } else if (std::strcmp(key, "MP_calcPixelOelbild") == 0) {
        p.p[4][1] = 100.0f;
    } else {
        p.p[2][1] = 100.0f;
    }
    return p;
}

void run(benchmark::State& state, Kernel kernel, const char* key)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    plant(key);
    std::vector<uint16_t> img = bench::rampPicture<kW, kH>(), copy(img.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        Params p = params(key);
        const auto t0 = std::chrono::steady_clock::now();
        if (kernel(kW, kH, img.data(), img.data(), 48, 48, &p) != MP_SUCCESS) {
            state.SkipWithError("kernel failed");
            return;
        }
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(img, copy);
        img = bench::rampPicture<kW, kH>();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_FreeAllTextureSlots();
    MP_ClearBufferForced();
}

// The splat pass alone on an edge plane where one pixel in eight carries a
// strong edge: cones of radius up to 0.02 x 4000 = 80 pixels.
void BM_ChalkSplat12MP(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> edge(size_t(kW) * kH), stroke(edge.size());
    for (size_t i = 0; i < edge.size(); ++i) edge[i] = (i * 2654435761u >> 13) % 8 == 0 ? uint16_t(i * 40503u) >> 2 : 0;
    const std::vector<uint16_t>& img = bench::rampPicture<kW, kH>();
    std::vector<uint16_t> copy(img.size());
    Params p = params("MP_calcPixelChalkPaint");
    MP_PaintJob& j = MP_PaintingJob;
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        std::memset(stroke.data(), 0, stroke.size() * 2);
        j.width = kW;
        j.height = kH;
        j.edge = edge.data();
        j.stroke = stroke.data();
        j.coneScale = 80.0f;
        const auto t0 = std::chrono::steady_clock::now();
        mp_effectframe::BandPass(MP_ChalkSplatTask, mp_effectframe::MakeTemplate(&p, &j), kH,
                                 mp_effectframe::Progress::Never);
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(img, copy);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
}

void BM_Painting12MP(benchmark::State& s) { run(s, MP_calcPixelPainting, "MP_calcPixelPainting"); }
void BM_Oelbild12MP(benchmark::State& s) { run(s, MP_calcPixelOelbild, "MP_calcPixelOelbild"); }
void BM_Paintbrush12MP(benchmark::State& s) { run(s, MP_calcPixelPaintbrush, "MP_calcPixelPaintbrush"); }
void BM_ChalkPaint12MP(benchmark::State& s) { run(s, MP_calcPixelChalkPaint, "MP_calcPixelChalkPaint"); }

BENCHMARK(BM_Painting12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Oelbild12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Paintbrush12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ChalkPaint12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ChalkSplat12MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
