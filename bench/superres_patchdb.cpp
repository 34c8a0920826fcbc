// Building the patch database of one doubling pass over a 1 MP picture:
// the single-list build and the threaded build, at one thread and at the
// machine's thread count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "engine/mp_values.h"
#include "engine/superres/sr_args.h"
#include "engine/superres/sr_build.h"
#include "engine/superres/sr_memory.h"
#include "engine/superres/sr_patchmem.h"
#include "engine/superres/sr_state.h"
#include "engine/superres/sr_tables.h"

namespace {

constexpr int32_t kW = 1024, kH = 1024;

std::vector<uint16_t> makePicture()
{
    std::vector<uint16_t> px(size_t(kW) * kH * 3);
    uint32_t s = 12345;
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kW; ++x)
            for (int32_t c = 0; c < 3; ++c) {
                s = s * 1664525u + 1013904223u;
                int32_t v = ((x * (37 + 11 * c) + y * (23 + 7 * c)) * 97) % 50000 + 6000;
                if (((x / (5 + c)) + (y / 7)) % 3 == 0) v = 65535 - v;
                v += (int32_t(s >> 20) - 2048) * 3;
                px[(size_t(y) * kW + x) * 3 + c] = uint16_t(std::clamp(v, 0, 65535));
            }
    return px;
}

// Engine and module as a zoom leaves them before the build of pass 0:
// default parameters (20-bit keys, patch type 12: three symmetries, three
// blend steps), two pyramid levels, identity tables, patch memory.
bool prepare(int32_t threads)
{
    MP_InitValues(threads);
    MP_UI_SetLogOutput(0);
    MP_SR_ReleaseBuffers();
    MP_SR_SetParameters(SRParams{});
    MP_UI_SetLogOutput(0);
    SRpr = 0xF800;
    PatchSlotLength = 1 << 20;
    SRpgpd = 1;
    SRrefl = 0;
    SRpdn = 0.0f;
    MP_SR_BuildLookupTables(0);
    CurrentPatchMethodTable = PatchMethodTables[0];
    if (MP_SR_AllocPatchMemory() != MP_SUCCESS) return false;
    if (MP_SR_AllocThreadedPatchMemory() != MP_SUCCESS) return false;
    return MP_SR_ClearImageMemory(kW, kH, 0) == 1;
}

int32_t threadsOf(const benchmark::State& state)
{
    return state.range(0) == 0 ? int32_t(std::max(1u, std::thread::hardware_concurrency())) : int32_t(state.range(0));
}

void BM_BuildPatchlists1MP(benchmark::State& state)
{
    const std::vector<uint16_t> picture = makePicture();
    if (!prepare(threadsOf(state))) {
        state.SkipWithError("patch memory");
        return;
    }
    for (auto _ : state) MP_SR_BuildPatchlists(0, 3, 0, 3, kW, kH, 0, picture.data(), -1, 0.0f, 1.0f);
    state.counters["patches"] = patchcount;
    MP_SR_ReleaseBuffers();
}
BENCHMARK(BM_BuildPatchlists1MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildThreadedPatchlists1MP(benchmark::State& state)
{
    const std::vector<uint16_t> picture = makePicture();
    const int32_t threads = threadsOf(state);
    if (!prepare(threads)) {
        state.SkipWithError("patch memory");
        return;
    }
    if (!ThreadedPatchMemoryValid) {
        // One thread has no per-thread slots: the pass would take the single build.
        for (auto _ : state) MP_SR_BuildPatchlists(0, 3, 0, 3, kW, kH, 0, picture.data(), -1, 0.0f, 1.0f);
    } else {
        for (auto _ : state)
            MP_SR_MT_BuildThreadedPatchlists(0, 3, 0, 3, kW, kH, 0, picture.data(), -1, 0.0f, 1.0f);
    }
    state.counters["patches"] = patchcount;
    MP_SR_ReleaseBuffers();
}
BENCHMARK(BM_BuildThreadedPatchlists1MP)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
