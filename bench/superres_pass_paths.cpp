// The zoom's stacked pixel pass (panel defaults: eight gamma exposures,
// identity search, colour shortcuts) over a 3 MP photo, its database built
// once, on one engine thread capped to one core, on the SSE2 path and on the
// AVX2 path in turn: CPU time per pass and, after the runs, the ratio of the
// two paths (the plain path is the peer), medians of the runs. Both paths
// give the same pictures; the golden zoom tests check that.
//
// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true
// interleaves the runs of both paths.
#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <map>
#include <vector>

#include "bench/bench_photo.h"
#include "bench/bench_util.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_freeimage.h"
#include "engine/mp_simd.h"
#include "engine/mp_tasklimit.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_driver.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_tables.h"
#include "tools/sr_compare.h"
#include "tools/sr_defaults.h"

namespace {

constexpr int32_t W = 2000, H = 1500;

const srtools::Picture& photo()
{
    static const srtools::Picture p = [] {
        FreeImage_Initialise(FALSE);
        return bench::PhotoRGB48(W, H);
    }();
    return p;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// The zoom's settings, tables, patch memory and the database of the first
// doubling step, made once.
bool prepared()
{
    static const bool ok = [] {
        MP_UI_Init("", 1, 1920, 1080);
        MP_UI_SetLogOutput(0);
        if (photo().empty()) return false;
        MP_InitValues(1);
        const SRParams a = srtools::DefaultParams(2.0f);
        MP_SR_SetParameters(a);
        MP_UI_SetLogOutput(0);
        MP_SR_BuildLookupTables(a.multiexp);
        if (MP_SR_AllocPatchMemory() != MP_SUCCESS) return false;
        if (!MP_SR_ClearImageMemory(W, H, 1)) return false;
        CalcSuperResolution_doCalc(0, 1, 1, const_cast<uint16_t*>(photo().data()), W, H, a.searchtype, patchtype, 0,
                                   -1, 0.0f, 1.0f);
        return patchcount > 0;
    }();
    return ok;
}

std::map<bool, std::vector<double>> g_ms;

// Argument: AVX2 (1) or SSE2 (0).
void BM_StackedPass(benchmark::State& state)
{
    if (!prepared()) {
        state.SkipWithError("cannot read the photo or build the database");
        return;
    }
    const bool avx2 = state.range(0) != 0;
    if (avx2 && !MP_CPUHasAVX2()) {
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    MP_InitValues(1);
    MP_SetTaskThreadLimit(1);
    MP_SetUseAVX2(avx2);
    for (auto _ : state) {
        const double c0 = cpuMs();
        CalcSuperResolution_doCalc(0, 1, 0, const_cast<uint16_t*>(photo().data()), W, H, 0, patchtype, 0, -1, 0.0f,
                                   1.0f);
        g_ms[avx2].push_back(cpuMs() - c0);
    }
    MP_SetUseAVX2(true);
    MP_SetTaskThreadLimit(0);
}

BENCHMARK(BM_StackedPass)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    const double plain = bench::median(g_ms[false]), avx2 = bench::median(g_ms[true]);
    std::printf("\n%d x %d, %d gamma exposures, one thread, CPU ms per pass (median); load %s\n", W, H, gammaalias,
                bench::loadAverage().c_str());
    if (plain > 0.0 && avx2 > 0.0)
        std::printf("pixel pass SSE2 %8.1f  AVX2 %8.1f  SSE2 / AVX2 %.2f\n", plain, avx2, plain / avx2);
    MP_SR_ReleaseBuffers();
    benchmark::Shutdown();
    return 0;
}
