// The series analysis' region sharpness measure on a 24 MP picture (every
// fifth pixel in both directions), against the threaded average luminance of
// the same picture, a full read pass (the peer, measured in the same run).
// Prints measure / peer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_util.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/mainwindow/hdrmainwindow.h"

namespace {

constexpr int kW = 6000, kH = 4000;

const std::vector<uint16_t>& Detail()
{
    static const std::vector<uint16_t> d = [] {
        std::vector<uint16_t> v(size_t(kW) * kH);
        for (size_t i = 0; i < v.size(); ++i) v[i] = uint16_t(uint32_t(i) * 2654435761u >> 16);
        return v;
    }();
    return d;
}

void BM_RegionSharpness(benchmark::State& state)
{
    const auto& picture = bench::rampPicture<kW, kH>();
    const auto& detail = Detail();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            HDRMainWindow::MeasureRegionSharpness(picture.data(), detail.data(), kW, kH, 0, kW, 0, kH));
}

void BM_PeerAverageLuminance(benchmark::State& state)
{
    const auto& picture = bench::rampPicture<kW, kH>();
    for (auto _ : state) benchmark::DoNotOptimize(MP_MT_GetAverageLuminance(float(kW), float(kH), picture.data()));
}

BENCHMARK(BM_RegionSharpness)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PeerAverageLuminance)->Unit(benchmark::kMillisecond)->Iterations(5);

class RatioReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> m_Times;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) m_Times[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    MP_UI_Init("", 4, 1920, 1080);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double a = reporter.m_Times["BM_RegionSharpness/iterations:5"];
    const double b = reporter.m_Times["BM_PeerAverageLuminance/iterations:5"];
    if (a > 0 && b > 0) std::printf("region sharpness / threaded average luminance: %.2f\n", a / b);
    MP_UI_Exit();
    return 0;
}
