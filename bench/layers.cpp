// Layer blending and geometry masks over a 24 MP RGB48 picture at one thread
// and at the machine's thread count: the per-pixel tail every CPU kernel runs.
#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

constexpr int kW = 6000, kH = 4000;
constexpr int kGeometryRow = 9;

struct BlendJob {
    const uint16_t* src;
    uint16_t* dst;
    int width;
    int height;
    int method;
    float opacity;
    const Params* params;
};

// Effect = inverted source, then layer method, opacity and geometry as a
// kernel worker does it.
void blendRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<const BlendJob>(t, 6);
    const bool geometry = job->params->geometry_needed != 0;
    const float inv = 1.0f / 65535.0f;
    for (int y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job->src + size_t(y) * job->width * 3;
        uint16_t* d = job->dst + size_t(y) * job->width * 3;
        for (int x = 0; x < job->width; ++x, s += 3, d += 3) {
            float o = 1.0f;
            if (geometry) {
                o = MP_calcGeometryMethodOpacity(x, y, job->width, job->height, kGeometryRow, job->params);
                if (o <= 0.0f) {
                    d[0] = s[0], d[1] = s[1], d[2] = s[2];
                    continue;
                }
            }
            const MP_Color c{s[0] * inv, s[1] * inv, s[2] * inv};
            MP_Color e{1.0f - c.r, 1.0f - c.g, 1.0f - c.b};
            e = MP_calcLayerMethodOpacity(c, e, job->method, job->opacity);
            if (geometry) e = MP_calcGeometryMethodBlend(c, e, o);
            d[0] = uint16_t(e.r * 65535.0f);
            d[1] = uint16_t(e.g * 65535.0f);
            d[2] = uint16_t(e.b * 65535.0f);
        }
    }
}

int threadsOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? int(std::thread::hardware_concurrency()) : int(state.range(0));
}

void fillGeometry(Params& p, int sets)
{
    for (int s = 0; s < sets; ++s) {
        float* v = p.p[kGeometryRow] + s * 8;
        v[0] = (s % 4 == 3) ? 2.0f : 1.0f;
        v[1] = 0.1f + 0.02f * s;
        v[2] = 0.15f;
        v[3] = 0.3f;
        v[4] = 0.1f * (s % 10);
        v[5] = 0.9f;
        v[6] = 0.1f + 0.8f * float(s) / float(sets);
        v[7] = 0.3f + 0.4f * float(s % 3) / 2.0f;
    }
}

struct Picture {
    std::vector<uint16_t> src, dst;
    Picture() : src(size_t(kW) * kH * 3), dst(src.size())
    {
        for (size_t i = 0; i < src.size(); ++i) src[i] = uint16_t(i * 2654435761u >> 16);
    }
};

Picture& picture()
{
    static Picture p;
    return p;
}

// Arg 0: threads (0 = all); arg 1: layer method; arg 2: geometry sets.
void BM_LayerBlend24MP(benchmark::State& state)
{
    const int threads = threadsOf(state);
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    auto params = std::make_unique<Params>();
    const int sets = int(state.range(2));
    fillGeometry(*params, sets);
    MP_MT_CalcGeometrySets(kW, kH, kGeometryRow, params.get());
    Picture& pic = picture();
    BlendJob job{pic.src.data(), pic.dst.data(), kW, kH, int(state.range(1)), 0.8f, params.get()};
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params.get());
    MP_SetPtr(t, 6, &job);
    for (auto _ : state) {
        MP_RunRowBands(blendRows, t, kH, 0);
        benchmark::DoNotOptimize(pic.dst.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_LayerBlend24MP)
    ->ArgNames({"threads", "method", "sets"})
    ->Args({1, 13, 0})
    ->Args({0, 13, 0})
    ->Args({1, 35, 0})
    ->Args({0, 35, 0})
    ->Args({1, 13, 4})
    ->Args({0, 13, 4})
    ->Args({0, 13, 32})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Preparing the geometry sets of a row (tables, fall-off, row lists). The
// fall-off tables are cached per set, so only the first run rebuilds them.
void BM_GeometrySets24MP(benchmark::State& state)
{
    const int threads = threadsOf(state);
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    const int sets = int(state.range(1));
    auto params = std::make_unique<Params>();
    fillGeometry(*params, sets);
    auto work = std::make_unique<Params>();
    for (auto _ : state) {
        *work = *params;
        MP_MT_CalcGeometrySets(kW, kH, kGeometryRow, work.get());
        benchmark::DoNotOptimize(work.get());
    }
    state.counters["threads"] = threads;
}
BENCHMARK(BM_GeometrySets24MP)
    ->ArgNames({"threads", "sets"})
    ->Args({1, 4})
    ->Args({0, 4})
    ->Args({1, 32})
    ->Args({0, 32})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The opacity alone over every pixel.
struct MaskJob {
    const Params* params;
    float* out;
};
void maskRows(TaskFuncParams t)
{
    const auto* job = MP_GetPtr<const MaskJob>(t, 6);
    float sum = 0.0f;
    for (int y = MP_FirstRow(t); y < MP_EndRow(t); ++y)
        for (int x = 0; x < kW; ++x) sum += MP_calcGeometryMethodOpacity(x, y, kW, kH, kGeometryRow, job->params);
    job->out[MP_FirstRow(t)] = sum;
}

void BM_GeometryMask24MP(benchmark::State& state)
{
    const int threads = threadsOf(state);
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    auto params = std::make_unique<Params>();
    fillGeometry(*params, int(state.range(1)));
    MP_MT_CalcGeometrySets(kW, kH, kGeometryRow, params.get());
    std::vector<float> sums(kH);
    MaskJob job{params.get(), sums.data()};
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &job);
    for (auto _ : state) {
        MP_RunRowBands(maskRows, t, kH, 0);
        benchmark::DoNotOptimize(sums.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(kW) * kH);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_GeometryMask24MP)
    ->ArgNames({"threads", "sets"})
    ->Args({1, 4})
    ->Args({0, 4})
    ->Args({1, 32})
    ->Args({0, 32})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
