#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_grain.h"
#include "engine/kernels/mp_grain_blend.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;

// Amplitude and hash seed of the running call.
int32_t g_amplitude = 1;
int32_t g_seed = MP_GRAIN_SEED;

}  // namespace

namespace mp_grain {

void SplineRowTables(TaskFuncParams task, int32_t row)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (end <= first) return;
    const float* r = p->p[row];
    MP_calcSplineLUT(first, end, MP_SharedFloatLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                     r[11]);
    for (int32_t i = first; i < end; ++i) MP_SharedIntLUT[i] = uint32_t(int32_t(MP_SharedFloatLUT[i] * 16384.0f));
}

}  // namespace mp_grain

void MP_MT_CalcGrainSplineLUTRow2(TaskFuncParams task) { mp_grain::SplineRowTables(task, 2); }
void MP_MT_CalcGrainSplineLUTRow3(TaskFuncParams task) { mp_grain::SplineRowTables(task, 3); }
void MP_MT_CalcGrainSplineLUTRow4(TaskFuncParams task) { mp_grain::SplineRowTables(task, 4); }

int32_t MP_SeedGrainGenerator(int32_t discard)
{
    MP_SetRandomSeed(MP_GRAIN_SEED);
    for (int32_t i = 0; i < discard; ++i) MP_Rand();
    int32_t seed = MP_GRAIN_SEED;
    const int32_t frame = int32_t(MP_UI_GetVideoFPS() * MP_UI_GetFrameTime());
    for (int32_t f = 0; f < frame; ++f) {
        const int32_t hi = MP_Rand() & 0x7FFF;
        const int32_t lo = MP_Rand() & 0x7FFF;
        seed = (hi << 16) + lo;
        MP_SetRandomSeed(seed);
    }
    return seed;
}

void MP_MT_CalcHashNoise16(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    auto* plane = reinterpret_cast<int16_t*>(job.mask);
    const int32_t a = g_amplitude;
    const int32_t s = g_seed;
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        int16_t* row = plane + int64_t(y) * job.width;
        for (int32_t x = 0; x < job.width; ++x) row[x] = int16_t(((MP_GrainHash(x, y, s) * 2 * a) >> 15) - a);
    }
}

namespace {

void addGrain(const TaskFuncParams& task, bool full)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* plane = reinterpret_cast<const int16_t*>(job.mask);
    const int64_t w = job.width;
    mp_grain::RGBGrainBand(task, full, kGeometryRow, [&](int32_t x, int32_t y, int32_t n[3]) {
        n[0] = n[1] = n[2] = plane[int64_t(y) * w + x];
    });
}

}  // namespace

void MP_MT_AddGrainFull(TaskFuncParams task) { addGrain(task, true); }
void MP_MT_AddGrainPlain(TaskFuncParams task) { addGrain(task, false); }

int32_t MP_calcPixelAddGrain(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                             int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const float m = std::max(float(width), float(height));
    const int32_t amplitude = int32_t(std::min(m * (params->p[0][0] * 32766.0f) / 4000.0f + 1.0f, 32767.0f));
    const float radius = std::max(m * (params->p[1][0] * 0.05f) * 0.48f - 1.0f, 1.0f);
    const int32_t passes = radius >= 3.0f ? 3 : radius >= 2.0f ? 2 : 1;
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    const int32_t seed = MP_SeedGrainGenerator(0);
    auto* noise = static_cast<int16_t*>(std::malloc(mp_filterunit::PlaneBytes(width, height)));
    if (noise == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(noise);
        return MP_OUTOFMEMORY;
    }
    const TaskFuncParams tmpl = MakeTemplate(params);
    mp_filterunit::TableStep(MP_MT_CalcGrainSplineLUTRow2, tmpl, mp_filterunit::TableTasks::PerThread);

    g_amplitude = std::max(amplitude, 1);
    g_seed = seed;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.mask = reinterpret_cast<uint16_t*>(noise);
    RowPasses(MP_MT_CalcHashNoise16, tmpl, height, Progress::Never);

    if (MP_UI_GetPanoramaMode() != 0) {
        auto rec = std::make_unique<Params>();
        rec->p[0][0] = radius;
        rec->p[1][0] = float(passes);
        MP_BlurGrey16Panorama(width, height, noise, noise, 2, 2, rec.get());
    } else {
        MP_MT_BlurShortBufferKernelSize(int32_t(radius), passes, width, height, noise, noise, 2, 2);
    }

    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    const bool full = IsEffect(params, method, opacity);
    RowPasses(full ? MP_MT_AddGrainFull : MP_MT_AddGrainPlain, tmpl, height, Progress::Mod8);
    MP_Job.mask = nullptr;
    std::free(noise);
    return MP_SUCCESS;
}
