// The RAW adjustment chain on a 12 MP picture cut from a real photo with the
// built steps (luminance denoising, colour intensity, luminance sharpening),
// on one thread and on the machine's thread count. Each run also times the
// source-to-destination copy the chain starts with and reports the chain's
// time as a multiple of it ("x_copy").
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstring>
#include <vector>

#include "bench/bench_util.h"
#include "document/exposure.h"
#include "document/rawadjust.h"
#include "engine/dispatch/mp_startup.h"
#include "engine/mp_values.h"
#include "tests/engine/kernels/align_photo.h"

namespace {

constexpr int kW = 4000, kH = 3000;
using R = SRawModuleData;

const alignphoto::Picture& Photo()
{
    static const alignphoto::Picture p = alignphoto::Load(alignphoto::kMeadow, kW, kH);
    return p;
}

// Neutral everywhere but the three built steps.
R Values()
{
    R d;
    for (int id = 0; id < R::eVALUE_FLOAT_COUNT; ++id) d.SetFloat(id, 0.5f);
    for (int id : {R::eDENOISE_COLOR, R::eDENOISE_COLORCLOUDS, R::eDENOISE_BANDING, R::eDENOISE_SMOOTH,
                   R::eDENOISE_HOTPIXEL, R::eCOLOR_ABERRATION, R::eEXPOSE_BRILLIANCE, R::eEXPOSE_BALANCE_SHADOWS,
                   R::eEXPOSE_BALANCE_LIGHTS, R::eEXPOSE_BLACKPOINT, R::eCOLOR_GAMMA_RED, R::eCOLOR_GAMMA_GREEN,
                   R::eCOLOR_GAMMA_BLUE, R::eCOLOR_PASTELL, R::eCOLOR_BLEACHBYPASS})
        d.SetFloat(id, 0.0f);
    for (int id = R::eCOLORFILTER_RED; id <= R::eCOLORFILTER_PURPLE; ++id) d.SetFloat(id, 0.0f);
    d.SetFloat(R::eEXPOSE_WHITEPOINT, 1.0f);
    d.SetFloat(R::eDETAIL_CLARITY, 0.25f);
    d.SetFloat(R::eDETAIL_MICRODETAIL, 0.25f);
    d.SetFloat(R::eWHITEBALANCE_TEMPERATURE, 0.34814814f);
    d.SetFloat(R::eDENOISE_NOISE, 0.4f);
    d.SetFloat(R::eCOLOR_INTENSITY, 0.7f);
    d.SetFloat(R::eDENOISE_SHARPEN, 0.4f);
    return d;
}

void BM_CalcRAWAdjustOnBuffer(benchmark::State& state)
{
    const int threads = bench::threadsOf(state);
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    MP_UI_SetCalcForceMode(1);
    const R values = Values();
    CExposure reference;
    reference.m_iWidth = kW;
    reference.m_iHeight = kH;
    std::vector<uint16_t> source = Photo().px, destination(source.size());
    double chainMs = 0, copyMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        copyMs += bench::copyMs(source, destination);
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        CalcRAWAdjustOnBuffer(&reference, values.m_uValues, kW, kH, source.data(), destination.data(), -1, 0.0f,
                              1.0f, 1.0f);
        chainMs += bench::msSince(t0);
        benchmark::DoNotOptimize(destination.data());
    }
    state.counters["x_copy"] = copyMs > 0 ? chainMs / copyMs : 0.0;
}

BENCHMARK(BM_CalcRAWAdjustOnBuffer)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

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
