// The HDR merge operations on a 12 MP exposure: the 32-bit fusion, the
// weight-normalised transfer as one band and as eight concurrent row bands on
// the task pool. Each reports its ratio to a plain copy of the same RGB48
// picture measured in the same run (x_copy).
#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <chrono>
#include <cstring>
#include <vector>

#include "engine/kernels/mp_hdr_fusion32.h"
#include "engine/kernels/mp_hdr_weightmaps.h"
#include "engine/mp_powtables.h"
#include "engine/mp_startup.h"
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

}  // namespace

BENCHMARK(BM_Fusion32)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalizeExposureWeights)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
