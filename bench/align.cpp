// Exposure alignment on a 6000 x 4000 exposure cut from a real photo and
// shifted against the reference: translation, rotation, zoom and the fine
// grid search, on one engine thread and on the machine's thread count. Each
// run also times a full-picture copy on the same task group and reports the
// search time as a multiple of it ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/kernels/mp_align_bitmap.h"
#include "engine/kernels/mp_align_search.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace {

constexpr int kW = 6000, kH = 4000;

struct Pictures {
    alignphoto::Picture reference, exposure;
    std::vector<uint8_t> refBits;
};

const Pictures& Shared()
{
    static Pictures* p = [] {
        auto* s = new Pictures;
        const auto big = alignphoto::Load(alignphoto::kHopper, kW + 10, kH + 10);
        s->reference = alignphoto::Cut(big, 5, 5, kW, kH);
        s->exposure = alignphoto::Cut(big, 2, 7, kW, kH);
        s->refBits.resize(size_t(kW) * kH);
        std::vector<uint8_t> temp(s->refBits.size());
        MP_AlignBuildBitmap(0, s->reference.data(), s->refBits.data(), kW, kH, nullptr, nullptr, nullptr);
        MP_AlignSmoothBitmap(0, 2, kW, kH, s->refBits.data(), temp.data());
        return s;
    }();
    return *p;
}

double CopyMs(const alignphoto::Picture& src, alignphoto::Picture& dst)
{
    const auto t0 = std::chrono::steady_clock::now();
    MP_MT_AlignCopyRGB48(MP_UI_GetThreadCount(), 0, kW, kH, src.data(), dst.data());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

enum Kind { Scroll, Rotate, Zoom, Mikro };

void BM_Align(benchmark::State& state, Kind kind)
{
    const int threads = bench::threadsOf(state);
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    MP_UI_SetAlignQuality(1);
    const Pictures& pics = Shared();
    alignphoto::Picture work = pics.exposure;
    std::vector<uint8_t> buffer(size_t(kW) * kH * 8);
    double searchMs = 0, copyMs = 0;
    int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyMs += CopyMs(pics.exposure, work);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        float before = 0, after = 0;
        int l, t, r, b, dummy = 0;
        int result = 0;
        switch (kind) {
        case Scroll:
            result = MP_AlignScroll(0, buffer.data(), &dummy, work.data(), kW, kH, 0, 1.0f, &before, &after, &l, &t,
                                    &r, &b, pics.refBits.data());
            break;
        case Rotate:
            result = MP_AlignRotate(0, 0, buffer.data(), &dummy, work.data(), kW, kH, 1, 0, 0, 0, &before, &after,
                                    &l, &t, &r, &b, pics.refBits.data());
            break;
        case Zoom:
            result = MP_AlignZoom(0, 0, buffer.data(), &dummy, work.data(), kW, kH, 1, 0, 0, 0, &before, &after, &l,
                                  &t, &r, &b, pics.refBits.data());
            break;
        case Mikro:
            result = MP_AlignMikro(0, buffer.data(), &dummy, work.data(), kW, kH, 1, &before, &after,
                                   pics.refBits.data());
            break;
        }
        searchMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        benchmark::DoNotOptimize(result);
        ++runs;
    }
    state.counters["x_copy"] = copyMs > 0 ? searchMs / copyMs : 0.0;
    state.SetItemsProcessed(runs * int64_t(kW) * kH);
}

BENCHMARK_CAPTURE(BM_Align, scroll, Scroll)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Align, rotate, Rotate)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Align, zoom, Zoom)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Align, mikro, Mikro)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
