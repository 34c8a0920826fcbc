#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;
using mp_filterunit::kUnit;

namespace {

constexpr int32_t kLayerRow = 4;
constexpr int32_t kGeometryRow = 5;

struct NeonJob {
    float k = 0.0f;
    float colour[3] = {0.0f, 0.0f, 0.0f};
};
NeonJob g_neon;

void neonBand(const TaskFuncParams& task, bool full)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* mask = reinterpret_cast<const int16_t*>(job.mask);
    const NeonJob n = g_neon;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        float a = 1.0f;
        if (full) {
            a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
            if (a <= 0.0f) {
                mp_filterunit::StoreSourceThroughUnit(s, d);
                return;
            }
        }
        const float h = float(mask[int64_t(y) * job.width + x]) * n.k;
        const float o[3] = {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        float e[3];
        for (int c = 0; c < 3; ++c) {
            const int32_t index = full ? int32_t(o[c] * 65535.0f) : int32_t(s[c]);
            e[c] = std::min(1.0f, h * n.colour[c] + MP_SharedFloatLUT[std::clamp(index, 0, 65535)]);
        }
        if (!full) {
            for (int c = 0; c < 3; ++c) d[c] = ToSample(e[c]);
            return;
        }
        const MP_Color out = ApplyEffect({o[0], o[1], o[2]}, {e[0], e[1], e[2]}, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

}  // namespace

void MP_MT_FillNeonPowLUT(TaskFuncParams task) { MP_MT_FillPowLUT(task); }

void MP_MT_CalcNeonColorMask(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    auto* mask = reinterpret_cast<int16_t*>(job.mask);
    float nv[3] = {g_neon.colour[0] + 0.001f, g_neon.colour[1] + 0.001f, g_neon.colour[2] + 0.001f};
    float before[3];
    MP_Normalize3(before, nv);
    const float* n = nv;
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* s = job.source + int64_t(y) * job.width * 3;
        int16_t* m = mask + int64_t(y) * job.width;
        for (int32_t x = 0; x < job.width; ++x, s += 3) {
            float u[3] = {float(s[0]) * kUnit + 0.001f, float(s[1]) * kUnit + 0.001f, float(s[2]) * kUnit + 0.001f};
            const float inv = 1.0f / std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
            for (float& c : u) c *= inv;
            const float dist = std::max({std::fabs(n[0] - u[0]), std::fabs(n[1] - u[1]), std::fabs(n[2] - u[2])});
            const float t = std::max(0.0f, 1.0f - dist - 0.4f) / 0.6f;
            const float t4 = t * t * t * t;
            m[x] = int16_t(int32_t(std::min(t4, 1.0f) * 32767.0f));
        }
    }
}

void MP_MT_NeonLightFull(TaskFuncParams task) { neonBand(task, true); }
void MP_MT_NeonLightPlain(TaskFuncParams task) { neonBand(task, false); }

int32_t MP_calcPixelNeonLight(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const float k = (params->p[0][0] * 5.0f) * 3.0518509e-05f;
    const float radius =
        std::max(std::max(float(width), float(height)) * (params->p[1][0] * 0.1f + 0.025f) * 0.48f - 1.0f, 2.0f);
    const float exponent = std::pow(params->p[2][0], 2.0f) * 10.0f + 1.0f;
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_OUTOFMEMORY;
    auto* mask = static_cast<int16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
    if (mask == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const TaskFuncParams tmpl = MakeTemplate(params);
    MP_Job.exponent = exponent;
    mp_filterunit::TableStep(MP_MT_FillNeonPowLUT, tmpl, mp_filterunit::TableTasks::PerThread);

    g_neon.k = k;
    g_neon.colour[0] = params->p[3][2];
    g_neon.colour[1] = params->p[3][3];
    g_neon.colour[2] = params->p[3][4];
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.mask = reinterpret_cast<uint16_t*>(mask);
    RowPasses(MP_MT_CalcNeonColorMask, tmpl, height, Progress::Never);
    // A failing halo blur leaves the mark unblurred.
    if (MP_UI_GetPanoramaMode() != 0) {
        auto rec = std::make_unique<Params>();
        rec->p[0][0] = radius;
        rec->p[1][0] = 2.0f;
        MP_BlurGrey16Panorama(width, height, mask, mask, 2, 2, rec.get());
    } else {
        MP_MT_BlurShortBufferKernelSize(int32_t(radius), 2, width, height, mask, mask, 2, 2);
    }

    MP_Job.destination = dst;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    RowPasses(IsEffect(params, method, opacity) ? MP_MT_NeonLightFull : MP_MT_NeonLightPlain, tmpl, height,
              Progress::Mod8);
    MP_Job.mask = nullptr;
    return MP_SUCCESS;
}
