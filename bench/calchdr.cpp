// The result calculation of a 24 MP series (one exposure cut from a real
// photo) in full mode: the preview pass with its sharpening and the full
// pass with the copy of the base exposure. On one thread and on the
// machine's thread count (after one calculation that allocates the result
// buffers); each run also times a plain copy of the full
// picture and reports the calculation as a multiple of it ("x_copy").
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "bench/bench_util.h"
#include "document/docservices.h"
#include "document/exposureseries.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace {

constexpr int kW = 6000, kH = 4000, kPW = 1500, kPH = 1000;

const alignphoto::Picture& Photo()
{
    static const alignphoto::Picture p = alignphoto::Load(alignphoto::kMeadow, kW, kH);
    return p;
}

void BM_CalcHDR(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    Doc::SetPreviewSizeMode(false);
    CExposureSeries series(true);
    auto* e = new CExposure();
    e->m_iWidth = series.m_iWidth = kW;
    e->m_iHeight = series.m_iHeight = kH;
    e->m_iPreviewWidth = series.m_iPreviewWidth = kPW;
    e->m_iPreviewHeight = series.m_iPreviewHeight = kPH;
    if (!e->AllocateBuffers() || Photo().px.size() != size_t(kW) * kH * 3) {
        delete e;
        state.SkipWithError("no photo or no memory");
        return;
    }
    std::copy(Photo().px.begin(), Photo().px.end(), e->m_pBuffer);
    series.m_vecExposures.append(e);
    series.UpdatePreviewBuffers();
    e->m_fAvgLuminance = 0.4f;
    series.UpdateMaster();

    // The first calculation allocates and first touches the result buffers.
    series.CalcHDR(true, false);

    std::vector<uint16_t> source = Photo().px, destination(source.size());
    double calcMs = 0, copyMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyMs += bench::copyMs(source, destination);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        series.CalcHDR(true, false);
        calcMs += bench::msSince(t0);
        benchmark::DoNotOptimize(series.m_pBuffer);
    }
    state.counters["x_copy"] = copyMs > 0 ? calcMs / copyMs : 0.0;
}

BENCHMARK(BM_CalcHDR)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
