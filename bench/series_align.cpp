// Alignment and automatic de-ghosting of a three-exposure 12 MP series cut
// from a real photo (two exposures shifted against the master, one with a
// moved square), on one thread and on the machine's thread count. Each run
// also times the copy that restores the series' pixels between iterations and
// reports the operation's time as a multiple of it ("x_copy").
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/bench_util.h"
#include "document/exposureseries.h"
#include "engine/imaging/mp_resize.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace {

constexpr int kW = 4000, kH = 3000, kPW = 1000, kPH = 750;

struct Pictures {
    alignphoto::Picture exposures[3];
};

const Pictures& Shared()
{
    static Pictures* p = [] {
        auto* s = new Pictures;
        const auto big = alignphoto::Load(alignphoto::kMeadow, kW + 20, kH + 20);
        s->exposures[0] = alignphoto::Cut(big, 10, 10, kW, kH);
        s->exposures[1] = alignphoto::Cut(big, 7, 12, kW, kH);
        s->exposures[2] = alignphoto::Cut(big, 12, 9, kW, kH);
        // A square that moved: a ghost for the de-ghosting.
        for (int y = 400; y < 700; ++y)
            for (int x = 600; x < 900; ++x)
                for (int c = 0; c < 3; ++c) s->exposures[2].px[(size_t(y) * kW + size_t(x)) * 3 + size_t(c)] = 65535;
        return s;
    }();
    return *p;
}

// A batch-row series of the three pictures, the first one the master.
std::unique_ptr<CExposureSeries> MakeSeries()
{
    auto series = std::make_unique<CExposureSeries>(true);
    for (int i = 0; i < 3; ++i) {
        auto* e = new CExposure();
        e->m_iWidth = kW;
        e->m_iHeight = kH;
        e->m_iPreviewWidth = kPW;
        e->m_iPreviewHeight = kPH;
        e->AllocateBuffers();
        e->m_strFileName = QString("exposure%1.jpg").arg(i);
        e->m_bMaster = i == 0;
        e->m_fAvgLuminance = 0.1f * float(i);
        series->AddBatchExposure(e);
    }
    return series;
}

// Restores every exposure's pixels and preview; returns the milliseconds.
double Restore(CExposureSeries& series)
{
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        CExposure* e = series.m_vecExposures[i];
        std::memcpy(e->m_pBuffer, Shared().exposures[i].data(), size_t(kW) * kH * 6);
        MP_ResizeRGB48Simple(float(kPW), float(kPH), float(kPW), float(kW), float(kH), 0.0f, 0.0f, float(kW),
                             float(kH), e->m_pBuffer, e->m_pPreviewBuffer);
    }
    return bench::msSince(t0);
}

void Setup(int threads)
{
    MP_InitValues(threads);
    MP_UI_SetMultiThreading(threads > 1 ? 1 : 0);
    MP_UI_SetLogOutput(0);
    MP_UI_SetPreviewScalingFactor(float(kPW) / float(kW));
}

void BM_AlignExposures(benchmark::State& state)
{
    Setup(bench::threadsOf(state));
    Shared();
    auto series = MakeSeries();
    double opMs = 0, copyMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyMs += Restore(*series);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        series->AlignExposures(1, true, true, true, false, false, 0.5f, 0.5f, false, 1, false, nullptr);
        opMs += bench::msSince(t0);
    }
    state.counters["x_copy"] = copyMs > 0 ? opMs / copyMs : 0.0;
}

void BM_AutoDeGhost(benchmark::State& state)
{
    Setup(bench::threadsOf(state));
    Shared();
    auto series = MakeSeries();
    double opMs = 0, copyMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyMs += Restore(*series);
        series->ClearMWMaps();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        series->AutoDeGhost(0.5f);
        opMs += bench::msSince(t0);
    }
    state.counters["x_copy"] = copyMs > 0 ? opMs / copyMs : 0.0;
}

BENCHMARK(BM_AlignExposures)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_AutoDeGhost)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MP_UI_Init("", 4, 1920, 1080);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
