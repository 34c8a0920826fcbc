// Saving and loading the map files of a 24 MP exposure (a real photo): the
// pixel transform, compression and the files, with the pieces written in
// parallel (one per thread) or one after the other. Each run also times a
// plain copy of the pixels and reports the operation as a multiple of it
// ("x_copy").
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <vector>

#include "bench/bench_util.h"
#include "document/dcttransform.h"
#include "document/exposure.h"
#include "document/mapfiles.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace {

constexpr int kW = 6000, kH = 4000;

const alignphoto::Picture& Photo()
{
    static const alignphoto::Picture p = alignphoto::Load(alignphoto::kMeadow, kW, kH);
    return p;
}

struct SExposureFixture
{
    CExposure e;
    bool ok = false;
    SExposureFixture()
    {
        e.m_iWidth = kW;
        e.m_iHeight = kH;
        e.m_iPreviewWidth = kW / 4;
        e.m_iPreviewHeight = kH / 4;
        ok = e.AllocateBuffers() && Photo().px.size() == size_t(kW) * kH * 3;
        if (ok) std::copy(Photo().px.begin(), Photo().px.end(), e.m_pBuffer);
        if (ok) std::fill(e.m_pMWMap, e.m_pMWMap + size_t(kW) * kH, int16_t(0));
    }
};

// Arguments: parallel pieces (1) or sequential (0); load (1) or save (0).
void BM_MapFiles(benchmark::State& state)
{
    const bool parallel = state.range(0) != 0, load = state.range(1) != 0;
    QTemporaryDir dir;
    SExposureFixture fx;
    if (!fx.ok || !dir.isValid()) {
        state.SkipWithError("no photo, memory or folder");
        return;
    }
    const QString map = dir.path() + "/CMap0000.dat", weight = dir.path() + "/MWMap0000.dat";
    auto write = [&](CExposure* e) {
        const uint32_t bytes = MapFileBytes(kW, kH, 6);
        MP_DCTCompressRGB48(e->m_pBuffer, kW, kH, 8);
        int r = WriteBufferToFiles(e->m_pBuffer, bytes, map, parallel, MP_UI_GetThreadCount());
        MP_DCTDecompressRGB48(e->m_pBuffer, kW, kH, 8);
        return r | WriteBufferToFiles(e->m_pMWMap, MapFileBytes(kW, kH, 2), weight, parallel, MP_UI_GetThreadCount());
    };
    if (load && write(&fx.e) != 0) {
        state.SkipWithError("could not write");
        return;
    }
    std::vector<uint16_t> source = Photo().px, destination(source.size());
    double opMs = 0, copyMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyMs += bench::copyMs(source, destination);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        const bool ok = load ? LoadExposureMaps(&fx.e, map, weight, 8) : write(&fx.e) == 0;
        opMs += bench::msSince(t0);
        if (!ok) state.SkipWithError("map files failed");
    }
    state.counters["x_copy"] = copyMs > 0 ? opMs / copyMs : 0.0;
}

BENCHMARK(BM_MapFiles)
    ->ArgNames({"parallel", "load"})
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    MP_UI_Init("", 4, 1920, 1080);
    MP_UI_SetCompression(1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
