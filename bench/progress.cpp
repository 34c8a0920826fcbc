// Cost of one ReportProgress call: without a progress guard (the engine's
// fast path) and with a current guard whose window waits for its delay.
// Prints the ratio of the two, measured in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/mp_progress.h"
#include "engine/dispatch/mp_startup.h"
#include "gui/foundation/progressthread.h"

namespace {

void BM_ReportProgressNoGuard(benchmark::State& state)
{
    float f = 0.0f;
    for (auto _ : state) {
        ReportProgress(ePS_POSTPROCESSING, f);
        f = f >= 1.0f ? 0.0f : f + 1e-6f;
    }
}
BENCHMARK(BM_ReportProgressNoGuard);

void BM_ReportProgressWithGuard(benchmark::State& state)
{
    HDRProgressThread guard(1, 600000);
    DeclareProgressStep(ePS_POSTPROCESSING, false);
    float f = 0.0f;
    for (auto _ : state) {
        ReportProgress(ePS_POSTPROCESSING, f);
        f = f >= 1.0f ? 0.0f : f + 1e-6f;
    }
}
BENCHMARK(BM_ReportProgressWithGuard);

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
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    MP_UI_Init("", 4, 1920, 1080);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double a = reporter.m_Times["BM_ReportProgressNoGuard"];
    const double b = reporter.m_Times["BM_ReportProgressWithGuard"];
    if (a > 0 && b > 0) std::printf("with guard / without guard: %.1f\n", b / a);
    MP_UI_Exit();
    return 0;
}
