// Quarter turns, mirror and the resizers of the super-resolution module on a
// 4000 x 3000 RGB48 picture.
#include <benchmark/benchmark.h>

#include <thread>
#include <vector>

#include "engine/mp_values.h"
#include "engine/imaging/sr_resize.h"
#include "engine/superres/sr_scaledimage.h"
#include "engine/superres/sr_stack.h"
#include "engine/superres/sr_state.h"

namespace {

constexpr int W = 4000, H = 3000;

std::vector<uint16_t>& picture()
{
    static std::vector<uint16_t> p = [] {
        std::vector<uint16_t> v(size_t(W) * H * 3);
        uint32_t s = 12345;
        for (auto& x : v) {
            s = s * 1664525u + 1013904223u;
            x = uint16_t(s >> 16);
        }
        return v;
    }();
    return p;
}

void setUp()
{
    MP_InitValues(int(std::thread::hardware_concurrency()));
    MP_UI_SetLogOutput(0);
    SRpdn = 0.0f;
}

void BM_RotateLeftRight(benchmark::State& state)
{
    setUp();
    auto img = picture();
    for (auto _ : state) {
        MP_SR_RotateLeftImage(img.data(), W, H);
        MP_SR_RotateRightImage(img.data(), H, W);
    }
    state.SetItemsProcessed(state.iterations() * 2 * int64_t(W) * H);
}
BENCHMARK(BM_RotateLeftRight)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rotate180(benchmark::State& state)
{
    setUp();
    auto img = picture();
    for (auto _ : state) MP_SR_MT_Rotate180Image(img.data(), W, H);
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_Rotate180)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Mirror(benchmark::State& state)
{
    setUp();
    auto img = picture();
    for (auto _ : state) MP_SR_MT_MirrorImage(img.data(), W, H);
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_Mirror)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ZoomUpscaled(benchmark::State& state)
{
    // 1.5x of the picture, as after a doubling step with a zoom of 1.5.
    setUp();
    const auto& src = picture();
    const int dw = W * 3 / 4 * 2, dh = H * 3 / 4 * 2;
    std::vector<uint16_t> dst(size_t(dw) * dh * 3);
    for (auto _ : state)
        MP_SR_MT_zoomUpscaledPicture(dw, dh, dw, W, H, 0, 0, W, H, src.data(), dst.data());
    state.SetItemsProcessed(state.iterations() * int64_t(dw) * dh);
}
BENCHMARK(BM_ZoomUpscaled)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AreaHalf(benchmark::State& state)
{
    setUp();
    const auto& src = picture();
    std::vector<uint16_t> dst(size_t(W / 2) * (H / 2) * 3);
    for (auto _ : state)
        MP_SR_MT_zoomDownscaledPicture(W / 2, H / 2, W / 2, W, H, 0, 0, W, H, src.data(), dst.data());
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_AreaHalf)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BoxHalf(benchmark::State& state)
{
    setUp();
    const auto& src = picture();
    std::vector<uint16_t> dst(size_t(W / 2) * (H / 2) * 3);
    for (auto _ : state)
        MP_SR_MT_CreateScaledImage(W / 2, H / 2, W / 2, W, H, 0, 0, W, H, src.data(), dst.data());
    state.SetItemsProcessed(state.iterations() * int64_t(W) * H);
}
BENCHMARK(BM_BoxHalf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
