// The HDR merge operations on a 12 MP exposure: the 32-bit fusion, the
// weight-normalised transfer as one band and as eight concurrent row bands on
// the task pool, and the de-ghosting of one exposure on its 1600 x 1200
// preview. Each reports its ratio to a plain copy of the 12 MP RGB48 picture
// measured in the same run (x_copy).
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/kernels/mp_hdr_deghost.h"
#include "engine/kernels/mp_hdr_fusion32.h"
#include "engine/kernels/mp_hdr_weightmaps.h"
#include "engine/mp_powtables.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;  // 12 MP

struct Exposure {
    std::vector<uint16_t> pixels, weight, out;
    std::vector<int16_t> mw;
    SMergeInput rec{};
    Exposure() : pixels(size_t(kW) * kH * 3), weight(size_t(kW) * kH), out(size_t(kW) * kH * 3), mw(size_t(kW) * kH)
    {
        uint32_t s = 1;
        for (auto& v : pixels) v = uint16_t((s = s * 1664525u + 1013904223u) >> 16);
        for (auto& v : weight) v = uint16_t((s = s * 1664525u + 1013904223u) >> 16);
        for (auto& v : mw) v = int16_t((s = s * 1664525u + 1013904223u) >> 20);
        rec.m_iWidth = kW;
        rec.m_iHeight = kH;
        rec.m_pBuffer[0] = pixels.data();
        rec.m_pWeightMap[0] = weight.data();
        rec.m_pMWMap[0] = mw.data();
        rec.m_pResult = out.data();
    }
};

Exposure& exposure()
{
    static Exposure e;
    return e;
}

double copyMs()
{
    Exposure& e = exposure();
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(e.out.data(), e.pixels.data(), e.pixels.size() * sizeof(uint16_t));
        benchmark::DoNotOptimize(e.out.data());
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

template <class F>
void timed(benchmark::State& state, F&& run)
{
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        run();
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["x_copy"] = total / double(state.iterations()) / copyMs();
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
}

void BM_Fusion32(benchmark::State& state)
{
    MP_InitValues(8);
    MP_MT_CalcSignedPowLUT(0.5f);
    Exposure& e = exposure();
    FIBITMAP* bmp = FreeImage_AllocateT(FIT_RGBF, kW, kH);
    e.rec.m_pOutputBitmap = bmp;
    timed(state, [&] { MP_CalcHDRFusion32(&e.rec, 0, kH, -1); });
    e.rec.m_pOutputBitmap = nullptr;
    FreeImage_Unload(bmp);
}

void normaliseBand(TaskFuncParams t)
{
    MP_NormalizeExposureWeights(MP_GetPtr<const SMergeInput>(t, 6), MP_FirstRow(t), MP_EndRow(t));
}

void BM_NormalizeExposureWeights(benchmark::State& state)
{
    MP_InitValues(8);
    MP_MT_CalcSignedPowLUT(0.5f);
    Exposure& e = exposure();
    const int bands = int(state.range(0));
    timed(state, [&] {
        if (bands == 1) {
            MP_NormalizeExposureWeights(&e.rec, 0, kH);
            return;
        }
        TaskFuncParams t{};
        MP_SetPtr(t, 6, &e.rec);
        MP_RunRangeParts(normaliseBand, t, kH, bands);
    });
}

void BM_DeGhostPreview(benchmark::State& state)
{
    MP_InitValues(8);
    MP_UI_SetDeGhostLocalMTB(1);
    MP_SetDeGhostLocalMethod(0);
    MP_UI_SetPreviewScalingFactor(0.4f);
    constexpr int w = 1600, h = 1200;
    // A textured preview; the exposure has a 200 x 200 patch moved by 300 pixels.
    std::vector<uint16_t> reference(size_t(w) * h * 3), exposure;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                reference[(size_t(y) * w + x) * 3 + c] =
                    uint16_t(20000 + 15000 * std::sin(x * 0.05 + c) * std::cos(y * 0.037) + ((x * 7 + y * 13) % 97) * 40);
    exposure = reference;
    for (int y = 500; y < 700; ++y)
        std::memcpy(&exposure[(size_t(y) * w + 600) * 3], &reference[(size_t(y) * w + 900) * 3], 200 * 6);
    std::vector<uint8_t> bitmap(size_t(w) * h);
    MP_DeGhostBuildLocalBitmap(reference.data(), bitmap.data(), w, h, nullptr, nullptr);
    std::vector<int16_t> mw(size_t(w) * h), full(size_t(kW) * kH);
    timed(state, [&] { MP_DeGhost(w, h, kW, kH, exposure.data(), bitmap.data(), mw.data(), full.data(), 1.0f); });
}

}  // namespace

BENCHMARK(BM_DeGhostPreview)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fusion32)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalizeExposureWeights)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
