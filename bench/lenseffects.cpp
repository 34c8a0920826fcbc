// Focus (radius slider 0.5), tilt-shift (radius 0.5, horizontal band) and
// bokeh blur (a synthetic 63-pixel hexagon aperture, size 0.5) on a 12 MP
// RGB48 picture, on one thread and on the machine's thread count, reported
// as a multiple of the fastest of three picture copies measured in the same
// run ("x_copy").
#include <benchmark/benchmark.h>

#include "bench/bench_util.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/kernels/mp_bokeh.h"
#include "engine/kernels/mp_focus.h"
#include "engine/kernels/mp_tilt.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 4000, kH = 3000;

std::unique_ptr<Params> defaults(int layerRow)
{
    auto p = std::make_unique<Params>();
    std::memset(p.get(), 0, sizeof(Params));
    MP_GetLuminanceWeights(&p->lumr, &p->lumg, &p->lumb);
    p->loopstep = MP_UI_GetLoopstep();
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->cpu_loopstep_mulitplier = 17.5f;
    p->kernel_exponent = MP_UI_GetKernelExponent();
    for (int r = 0; r < layerRow; ++r) p->p[r][0] = 0.5f;
    p->p[layerRow][1] = 100.0f;
    MP_calcKernelWidths(250, p.get());
    return p;
}

std::unique_ptr<Params> focus()
{
    auto p = defaults(3);
    p->p[2][1] = 0.5f;
    return p;
}

std::unique_ptr<Params> tiltShift()
{
    auto p = defaults(4);
    p->p[3][0] = 0.0f;
    p->p[3][1] = 0.5f;
    p->p[3][2] = 1.0f;
    p->p[3][3] = 0.5f;
    return p;
}

std::unique_ptr<Params> bokeh()
{
    auto p = defaults(6);
    p->p[0][0] = 0.0f;
    const int n = 63;
    std::vector<uint16_t> tex(size_t(n) * n * 3, 0);
    const double c = (n - 1) / 2.0, r = n / 2.0 - 0.5;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const double dx = std::fabs(x - c), dy = std::fabs(y - c);
            if (dy <= r * 0.866 && dx + dy * 0.57735 <= r) tex[(size_t(y) * n + x) * 3 + 1] = 65535;
        }
    if (MP_GetTextureSlotData(MP_BOKEH_FIRST_SLOT) == nullptr &&
        MP_AllocTextureSlot(MP_BOKEH_FIRST_SLOT, n, n, 6, 0) == MP_SUCCESS)
        std::copy(tex.begin(), tex.end(), static_cast<uint16_t*>(MP_GetTextureSlotData(MP_BOKEH_FIRST_SLOT)));
    return p;
}

template <typename Kernel, typename MakeParams>
void run(benchmark::State& state, Kernel kernel, MakeParams make)
{
    const int threads = bench::threadsOf(state);
    MP_UI_Init("", threads, 1920, 1080);
    MP_UI_SetLogOutput(0);
    std::vector<uint16_t> src = bench::rampPicture<kW, kH>(), dst(src.size());
    double kernelMs = 0.0, peerMs = 0.0;
    for (auto _ : state) {
        auto p = make();
        const auto t0 = std::chrono::steady_clock::now();
        kernel(kW, kH, src.data(), dst.data(), 6, 6, p.get());
        kernelMs += bench::msSince(t0);
        peerMs += bench::copyMs(src, dst);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
    state.counters["x_copy"] = peerMs > 0.0 ? kernelMs / peerMs : 0.0;
    MP_ClearBufferForced();
}

void BM_Focus12MP(benchmark::State& state) { run(state, MP_calcPixelFocus, focus); }
void BM_TiltShift12MP(benchmark::State& state) { run(state, MP_calcPixelTiltShift, tiltShift); }
void BM_BokehBlur12MP(benchmark::State& state) { run(state, MP_calcPixelBokehBlur, bokeh); }

BENCHMARK(BM_Focus12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TiltShift12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BokehBlur12MP)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
