// The zoom's in-place overdrive, de-blur and colour normalisation (against
// the photo at half size) on a 3 MP photo, on one engine thread capped to one
// core, on the SSE2 path and on the AVX2 path in turn:
// CPU time per call and, after the runs, the ratio of the two paths (the
// plain path is the peer), medians of the runs. The paths give the same pictures; the finishing
// tests check that.
#include <FreeImage.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "bench/bench_photo.h"
#include "bench/bench_util.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/imaging/mp_freeimage.h"
#include "engine/mp_params.h"
#include "engine/mp_simd.h"
#include "engine/mp_tasklimit.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_colornorm.h"
#include "engine/superres/sr_deblur.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_overdrive.h"
#include "engine/superres/sr_state.h"
#include "tools/sr_compare.h"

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

// The photo at half size: the reference of the colour normalisation.
const srtools::Picture& halfPhoto()
{
    static const srtools::Picture p =
        photo().empty() ? srtools::Picture{} : srtools::ResizeBicubic(photo(), W, H, W / 2, H / 2);
    return p;
}

// The rows the zoom gives the overdrive (sharpen 0.5, normal) and the de-blur
// of its first doubling pass.
Params overdriveParams()
{
    Params p{};
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 0.95f;
    const float spline[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    std::copy(std::begin(spline), std::end(spline), p.p[2]);
    p.p[3][1] = 100.0f;
    return p;
}

Params deblurParams()
{
    Params p{};
    MP_GetLuminanceWeights(&p.lumr, &p.lumg, &p.lumb);
    p.previewscalingfactor = 1.0f;
    p.p[0][0] = 0.25f;
    p.p[2][0] = 0.35f;
    p.p[3][0] = 0.5f;
    p.p[4][0] = 0.5f;
    p.p[5][0] = 0.87f;
    p.p[6][0] = 0.5f;
    p.p[7][0] = 33.0f;
    p.p[7][1] = 100.0f;
    return p;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

std::map<std::pair<int, bool>, std::vector<double>> g_ms;

// Arguments: stage (0 overdrive, 1 de-blur, 2 colour normalisation), AVX2 (1)
// or SSE2 (0).
void BM_Finishing(benchmark::State& state)
{
    static const bool init = [] {
        MP_UI_Init("", 1, 1920, 1080);
        MP_UI_SetLogOutput(0);
        return true;
    }();
    (void)init;
    if (photo().empty()) {
        state.SkipWithError("cannot read the photo");
        return;
    }
    const int stage = int(state.range(0));
    const bool avx2 = state.range(1) != 0;
    if (avx2 && !MP_CPUHasAVX2()) {
        state.SkipWithError("no AVX2 on this processor");
        return;
    }
    MP_InitValues(1);
    MP_SetTaskThreadLimit(1);
    MP_SetUseAVX2(avx2);
    for (auto _ : state) {
        state.PauseTiming();
        srtools::Picture img = photo();
        Params p = stage == 0 ? overdriveParams() : deblurParams();
        if (stage == 2) {
            if (!MP_SR_ClearImageMemory(W / 2, H / 2, 0)) {
                state.SkipWithError("no memory");
                break;
            }
            std::copy(img.begin(), img.end(), SRimage);
        }
        state.ResumeTiming();
        const double c0 = cpuMs();
        int32_t r = MP_SUCCESS;
        if (stage == 0)
            r = MP_SR_HDSharpenInPlace(W, H, img.data(), &p);
        else if (stage == 1)
            r = MP_SR_DeblurInPlace(W, H, img.data(), &p);
        else
            MP_SR_MT_ColorNormalization(halfPhoto().data(), W / 2, H / 2, -1, 0.0f, 0.0f);
        if (r != MP_SUCCESS) state.SkipWithError("stage failed");
        g_ms[{stage, avx2}].push_back(cpuMs() - c0);
    }
    MP_SetUseAVX2(true);
    MP_SetTaskThreadLimit(0);
}

// --benchmark_repetitions=N --benchmark_enable_random_interleaving=true
// interleaves the runs of both paths.
BENCHMARK(BM_Finishing)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::printf("\n%d x %d, one thread, CPU ms per call (median); load %s\n", W, H, bench::loadAverage().c_str());
    const char* names[3] = {"overdrive", "de-blur", "colour"};
    for (int s = 0; s < 3; ++s) {
        const double plain = bench::median(g_ms[{s, false}]), avx2 = bench::median(g_ms[{s, true}]);
        if (plain > 0.0 && avx2 > 0.0)
            std::printf("%-10s SSE2 %8.1f  AVX2 %8.1f  SSE2 / AVX2 %.2f\n", names[s], plain, avx2, plain / avx2);
    }
    MP_SR_ReleaseBuffers();
    benchmark::Shutdown();
    return 0;
}
