#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_resize.h"
#include "engine/kernels/mp_grain.h"
#include "engine/kernels/mp_grain_blend.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kLayerRow = 4;
constexpr int32_t kGeometryRow = 5;
constexpr int32_t kBands = 8;
constexpr int32_t kDiscardedDraws = 17351;
constexpr int32_t kZero = 32639;  // 0x7F7F: every byte 0x7F

// Octave amplitude, band seeds and the grain plane of the running call.
int32_t g_a8 = 0;
int32_t g_bandSeeds[kBands] = {};
const uint16_t* g_grain = nullptr;

enum class Space { RGB, HSV, HSL };

void fractalBlend(const TaskFuncParams& task, bool full, Space space)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const uint16_t* grain = g_grain;
    const int64_t w = job.width;
    if (space == Space::RGB) {
        mp_grain::RGBGrainBand(task, full, kGeometryRow, [&](int32_t x, int32_t y, int32_t n[3]) {
            n[0] = n[1] = n[2] = int32_t(grain[int64_t(y) * w + x]) - kZero;
        });
        return;
    }
    const float k[3] = {1.0f, 1.0f, 1.0f};
    mp_grain::SpaceGrainBand(task, full, space == Space::HSL, kGeometryRow, k, [&](int32_t x, int32_t y, float v) {
        const int32_t d = int32_t(grain[int64_t(y) * w + x]) - kZero;
        return std::clamp(float(d) * 0.5f * 3.0518509e-05f + v, 0.0f, 1.0f);
    });
}

int32_t fractalGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, MP_TaskFunc full,
                     MP_TaskFunc plain)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t amplitude = std::min(int32_t(std::pow(params->p[0][0], 0.75f) * 32766.0f + 1.0f), 32767);
    const int32_t steps = int32_t(params->p[1][0] * 1000.0f);
    const int32_t octaves = std::max(0, int32_t(params->p[2][0] * 50.0f));
    const int32_t a8 = int32_t(float(amplitude) / (std::pow(float(octaves), 0.5f) + 1.0f));
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    MP_SeedGrainGenerator(kDiscardedDraws);
    for (int32_t i = 0; i < kBands; ++i) {
        const int32_t hi = MP_Rand() & 0x7FFF;
        const int32_t lo = MP_Rand() & 0x7FFF;
        MP_SetRandomSeedIndexed(i, (hi << 16) + lo);
        int32_t seed = (hi << 16) + lo;
        for (int32_t j = 0; j < steps; ++j) {
            const int32_t h2 = MP_RandIndexed(i) & 0x7FFF;
            const int32_t l2 = MP_RandIndexed(i) & 0x7FFF;
            seed = (h2 << 16) + l2;
            MP_SetRandomSeedIndexed(i, seed);
        }
        g_bandSeeds[i] = seed;
    }

    const size_t plane = mp_filterunit::PlaneBytes(width, height);
    auto* noise = static_cast<int16_t*>(std::malloc(plane));
    auto* resized = static_cast<uint16_t*>(std::malloc(plane * 3));
    auto* grain = static_cast<uint16_t*>(std::malloc(plane));
    auto freeAll = [&] {
        std::free(noise);
        std::free(resized);
        std::free(grain);
    };
    if (noise == nullptr || resized == nullptr || grain == nullptr ||
        MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        freeAll();
        return MP_OUTOFMEMORY;
    }
    const TaskFuncParams tmpl = MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcGrainSplineLUTRow3, tmpl, mp_filterunit::TableTasks::PerThread);
    std::memset(grain, 0x7F, plane);

    g_a8 = a8;
    MP_Job.mask = reinterpret_cast<uint16_t*>(noise);
    MP_Job.luminance = grain;
    for (int32_t o = 0; o <= octaves; ++o) {
        const int32_t k = octaves - o;
        const int32_t lw = width / std::max(1, k + 1), lh = height / std::max(1, k + 1);
        const int32_t nW = width / std::max(1, k), nH = height / std::max(1, k);
        if (lw >= 16 && lh >= 16 && nW >= 16 && nH >= 16) {
            MP_Job.width = lw;
            MP_Job.height = lh;
            TaskFuncParams t = tmpl;
            for (int32_t i = 0; i < kBands; ++i) {
                const int32_t first = std::max(0, int32_t(float(i) * 0.125f * float(lh)));
                const int32_t end = std::min(int32_t(float(i + 1) * 0.125f * float(lh)), lh);
                MP_SetRows(t, first, end);
                MP_SetPart(t, i, kBands);
                MP_AddTask(MP_MT_FillLCGNoise16, &t);
            }
            MP_WaitAll();
            RowPasses(MP_MT_AddNoisePlane16, tmpl, lh, Progress::Never);
            if (o < octaves) {
                MP_MT_ResizeGrey16Bilinear(float(nW), float(nH), float(nW), float(lw), float(lh), 0.0f, 0.0f,
                                           float(lw), float(lh), grain, resized);
                std::memcpy(grain, resized, size_t(nW) * size_t(nH) * 2);
            }
        }
        if (o == octaves) MP_ReportKernelProgress(1.0f);
    }

    g_grain = grain;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    RowPasses(IsEffect(params, method, opacity) ? full : plain, tmpl, height, Progress::Mod8);
    g_grain = nullptr;
    MP_Job.mask = nullptr;
    MP_Job.luminance = nullptr;
    freeAll();
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_FillLCGNoise16(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t band = MP_PartIndex(task);
    if (band < 0 || band >= kBands) return;
    auto* plane = reinterpret_cast<int16_t*>(job.mask);
    const int32_t a8 = g_a8;
    uint32_t s = uint32_t(g_bandSeeds[band]);
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        int16_t* row = plane + int64_t(y) * job.width;
        for (int32_t x = 0; x < job.width; ++x) {
            s = s * 214013u + 2531011u;
            const int32_t r = int32_t((s >> 16) & 0x7FFFu);
            row[x] = int16_t(((r * a8) >> 14) - a8);
        }
    }
}

void MP_MT_AddNoisePlane16(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* noise = reinterpret_cast<const int16_t*>(job.mask);
    uint16_t* acc = job.luminance;
    const int64_t w = job.width;
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int64_t i = std::max(0, MP_FirstRow(task)) * w; i < end * w; ++i)
        acc[i] = uint16_t(std::clamp(int32_t(acc[i]) + int32_t(noise[i]), 0, 65535));
}

void MP_MT_FractalGrainFull(TaskFuncParams task) { fractalBlend(task, true, Space::RGB); }
void MP_MT_FractalGrainPlain(TaskFuncParams task) { fractalBlend(task, false, Space::RGB); }
void MP_MT_FractalHSVGrainFull(TaskFuncParams task) { fractalBlend(task, true, Space::HSV); }
void MP_MT_FractalHSVGrainPlain(TaskFuncParams task) { fractalBlend(task, false, Space::HSV); }
void MP_MT_FractalHSLGrainFull(TaskFuncParams task) { fractalBlend(task, true, Space::HSL); }
void MP_MT_FractalHSLGrainPlain(TaskFuncParams task) { fractalBlend(task, false, Space::HSL); }

int32_t MP_calcPixelFractalGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    return fractalGrain(width, height, src, dst, params, MP_MT_FractalGrainFull, MP_MT_FractalGrainPlain);
}

int32_t MP_calcPixelFractalHSVGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                    Params* params)
{
    return fractalGrain(width, height, src, dst, params, MP_MT_FractalHSVGrainFull, MP_MT_FractalHSVGrainPlain);
}

int32_t MP_calcPixelFractalHSLGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                    Params* params)
{
    return fractalGrain(width, height, src, dst, params, MP_MT_FractalHSLGrainFull, MP_MT_FractalHSLGrainPlain);
}
