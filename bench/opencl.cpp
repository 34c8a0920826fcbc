// Kernels through the OpenCL executor on the OpenCL CPU device (PoCL) against
// their CPU twins on the task pool, on a 12 MP RGB48 picture; the OpenCL side
// includes the upload and the read-back of the whole image. Each CPU
// benchmark reports cpu_over_opencl: above 1 the OpenCL run is faster.
//
// - DeNoiseLumHD at quality 2 (patch radius 2, search radius 3) and strength
//   0.5, the compiled kernel against its CPU twin.
// - A 3 x 3 mean compiled from a benchmark source against the same loop on
//   the CPU: what the executor's copies cost around a kernel that does little.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "engine/dispatch/mp_dispatch.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/opencl/mp_opencl.h"

namespace {

constexpr uint32_t kWidth = 4000;
constexpr uint32_t kHeight = 3000;

const char* kBenchSource = R"CL(
__kernel void MP_calcPixelBenchMean(const uint sizex, const uint sizey, __global ushort* source,
                                    __global ushort* dest, __global struct Params* params)
{
    const int x = get_global_id(0);
    const int y = get_global_id(1);
    for (int c = 0; c < 3; ++c) {
        uint sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int xx = clamp(x + dx, 0, (int)sizex - 1);
                const int yy = clamp(y + dy, 0, (int)sizey - 1);
                sum += source[((size_t)yy * sizex + xx) * 3 + c];
            }
        dest[((size_t)y * sizex + x) * 3 + c] = (ushort)(sum / 9);
    }
}
)CL";

struct MeanJob {
    const uint16_t* src;
    uint16_t* dst;
    int32_t width;
    int32_t height;
};

void meanRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<MeanJob>(t, 6);
    const int32_t w = job->width;
    const int32_t h = job->height;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) {
                uint32_t sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int32_t xx = std::clamp(x + dx, 0, w - 1);
                        const int32_t yy = std::clamp(y + dy, 0, h - 1);
                        sum += job->src[(size_t(yy) * w + xx) * 3 + c];
                    }
                job->dst[(size_t(y) * w + x) * 3 + c] = uint16_t(sum / 9);
            }
}

struct Setup {
    bool ready = false;
    std::vector<uint16_t> src;
    std::vector<uint16_t> dst;
};

Setup& setup()
{
    static Setup s = [] {
        Setup r;
        MP_InitValues(int(std::thread::hardware_concurrency()));
        MP_UI_SetLogOutput(0);
        OpenCLManager* m = OpenCLManager::instance();
        if (!m->loadLibrary() || m->setMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU) != 0) return r;
        m->setExtraProgramSource(kBenchSource);
        if (m->init(MP_CALCMODE_OPENCL_CPU) != 0) return r;
        m->calcPixelPerKernelPack();
        MP_UI_SetUnitKernelMultiplier(0.01f);
        r.src.resize(size_t(kWidth) * kHeight * 3);
        uint32_t v = 1;
        for (uint16_t& x : r.src) {
            v = v * 1664525u + 1013904223u;
            x = uint16_t(v >> 16);
        }
        r.dst.resize(r.src.size());
        r.ready = true;
        return r;
    }();
    return s;
}

double g_openclMs = 0.0;
double g_openclDeNoiseMs = 0.0;

void deNoiseParams(Params& params)
{
    params = Params{};
    params.kernel_exponent = 2.0f;
    params.previewscalingfactor = 1.0f;
    params.lumr = 0.299f;
    params.lumg = 0.587f;
    params.lumb = 0.114f;
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.223f;  // q = 2
    for (int i = 0; i < 6; ++i) {
        params.p[2][2 * i] = 0.2f * float(i);
        params.p[2][2 * i + 1] = 1.0f;
    }
    params.p[3][1] = 100.0f;
}

void BM_OpenCLDeNoiseLumHD12MP(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ready) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    OpenCLManager* m = OpenCLManager::instance();
    Params params;
    double total = 0.0;
    for (auto _ : state) {
        deNoiseParams(params);
        const auto t0 = std::chrono::steady_clock::now();
        m->executeKernel("MP_calcPixelDeNoiseLumHD", kWidth, kHeight, s.src.data(), s.dst.data(), 6, 6, &params,
                         -1, 0.0f, 1.0f, true, true);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU) {
            state.SkipWithError("the executor did not run on OpenCL");
            return;
        }
    }
    g_openclDeNoiseMs = total / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_OpenCLDeNoiseLumHD12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CPUDeNoiseLumHD12MP(benchmark::State& state)
{
    Setup& s = setup();
    Params params;
    double total = 0.0;
    for (auto _ : state) {
        deNoiseParams(params);
        const auto t0 = std::chrono::steady_clock::now();
        MP_calcPixelByName("MP_calcPixelDeNoiseLumHD", int32_t(kWidth), int32_t(kHeight), s.src.data(),
                           s.dst.data(), 6, 6, &params, -1, 0.0f, 1.0f);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    const double cpuMs = total / double(state.iterations());
    if (g_openclDeNoiseMs > 0.0) state.counters["cpu_over_opencl"] = cpuMs / g_openclDeNoiseMs;
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_CPUDeNoiseLumHD12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenCLMean12MP(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ready) {
        state.SkipWithError("no OpenCL CPU device");
        return;
    }
    OpenCLManager* m = OpenCLManager::instance();
    Params params{};
    params.kernel_exponent = 2.0f;
    double total = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        m->executeKernel("MP_calcPixelBenchMean", kWidth, kHeight, s.src.data(), s.dst.data(), 6, 6, &params, -1,
                         0.0f, 1.0f, true, true);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (MP_UI_GetCalcMode() != MP_CALCMODE_OPENCL_CPU) {
            state.SkipWithError("the executor did not run on OpenCL");
            return;
        }
    }
    g_openclMs = total / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_OpenCLMean12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CPUMean12MP(benchmark::State& state)
{
    Setup& s = setup();
    MeanJob job{s.src.data(), s.dst.data(), int32_t(kWidth), int32_t(kHeight)};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    double total = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        MP_RunRowBands(meanRows, t, int32_t(kHeight), 0);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    const double cpuMs = total / double(state.iterations());
    if (g_openclMs > 0.0) state.counters["cpu_over_opencl"] = cpuMs / g_openclMs;
    state.SetItemsProcessed(state.iterations() * int64_t(kWidth) * kHeight);
}
BENCHMARK(BM_CPUMean12MP)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
