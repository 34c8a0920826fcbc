// Reflection: the picture above a horizon row mirrored into the part below
// it, as on water, with ripples. Column bands, so each task may sample any
// source row; the result goes to the scratch buffer, then to dst.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/light/mp_strokemarks.h"
#include "engine/kernels/light/mp_weather.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_samplers.h"
#include "engine/mp_values.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr float kPi = 3.14159265f;

struct ReflectionJob : mp_effectframe::MP_KernelJob {
    float intensity = 0.0f;  // I
    float stretch = 0.0f;    // F - 1
    float ripple = 0.0f;     // beta
    float horizon = 0.0f;    // Hr
};
ReflectionJob g_reflectionJob;

const ReflectionJob& jobOf(const TaskFuncParams& t)
{
    return *static_cast<const ReflectionJob*>(MP_GetPtr<const mp_effectframe::MP_KernelJob>(t, 6));
}

// Calls pixel(x, y, S, result) for the task's columns over all rows; rows
// above the horizon give result = S.
template <typename PixelFn>
void reflectColumns(const TaskFuncParams& task, bool moving, PixelFn&& pixel)
{
    const ReflectionJob& j = jobOf(task);
    const int32_t w = j.width, h = j.height;
    const int32_t c0 = std::max(0, mp_effectframe::FirstColumn(task));
    const int32_t c1 = std::min(w, mp_effectframe::EndColumn(task));
    const float hf = float(h);
    const float F = j.stretch + 1.0f;
    const float tf = moving ? MP_UI_GetFrameTime() : 0.0f;
    const float amp = moving ? 0.1f : 0.05f;
    for (int32_t y = 0; y < h; ++y) {
        const uint16_t* srow = j.source + int64_t(y) * w * 3;
        const bool below = !(float(y) < j.horizon);
        float ys = 0.0f, g = 0.0f;
        if (below) {
            const float base = (float(y) - j.horizon) / hf;
            g = (1.0f - std::sqrt(base)) * j.intensity;
            const float theta = float(y) / hf * kPi;
            const float sn = moving ? std::sin(theta * 67.73521f * j.ripple + tf * 0.89f)
                                    : std::sin(theta * 67.73521f * j.ripple);
            const float cs = moving ? std::cos(theta * 91.56325f * j.ripple - tf * 1.07f)
                                    : std::cos(theta * 91.56325f * j.ripple);
            ys = j.horizon - ((sn + cs) * amp * hf * (std::fabs(j.horizon - float(y)) / hf) * j.ripple *
                                  (base * 3.0f) / hf +
                              base) *
                                 F * hf;
            ys = std::clamp(ys, 0.0f, hf - 1.0f);
        }
        for (int32_t x = c0; x < c1; ++x) {
            const uint16_t* s = srow + int64_t(x) * 3;
            const MP_Color S = {s[0] * kUnit, s[1] * kUnit, s[2] * kUnit};
            if (!below) {
                pixel(x, y, s, S);
                continue;
            }
            const MP_Color R = MP_getPixelBilinearFloat(float(x), ys, w, h, j.source);
            pixel(x, y, s,
                  MP_Color{S.r * (1.0f - j.intensity) + R.r * g, S.g * (1.0f - j.intensity) + R.g * g,
                           S.b * (1.0f - j.intensity) + R.b * g});
        }
    }
}

// Column bands in the packs of the band pass, progress after every eighth.
void columnPass(MP_TaskFunc worker, TaskFuncParams t, int32_t width, int32_t height)
{
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t tasks = mp_effectframe::TaskCount();
    const int32_t packs = std::max(1, int32_t(float(height) / float(threads * 64)));
    const int64_t all = int64_t(tasks) * packs;
    int32_t column = 0;
    for (int32_t p = 0; p < packs; ++p) {
        for (int32_t k = 1; k <= tasks; ++k) {
            const int32_t e = int32_t(std::min<int64_t>((int64_t(p) * tasks + k) * width / all, width));
            if (e <= column) continue;
            t.v[0] = uint64_t(uint32_t(column)) | (uint64_t(uint32_t(e)) << 32);
            MP_AddTask(worker, &t);
            column = e;
        }
        MP_WaitAll();
        if (p % 8 == 0) MP_ReportKernelProgress(float(column) / float(width));
    }
}

}  // namespace

void MP_MT_Reflection(TaskFuncParams task)
{
    const ReflectionJob& j = jobOf(task);
    const int64_t w = j.width;
    reflectColumns(task, true, [&](int32_t x, int32_t y, const uint16_t*, MP_Color c) {
        mp_effectframe::StorePlain(c, j.destination + (int64_t(y) * w + x) * 3);
    });
}

void MP_MT_ReflectionBlend(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const ReflectionJob& j = jobOf(task);
    const int64_t w = j.width;
    reflectColumns(task, false, [&](int32_t x, int32_t y, const uint16_t* s, MP_Color c) {
        mp_effectframe::BlendPixel(p, j, 5, x, y, s, j.destination + (int64_t(y) * w + x) * 3,
                                   [&](MP_Color) { return c; });
    });
}

int32_t MP_calcPixelReflection(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_SUCCESS;
    if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    Params& p = *params;
    ReflectionJob& j = g_reflectionJob;
    j.intensity = p.p[0][0];
    j.stretch = p.p[1][0] * 2.0f - 0.5f;
    j.ripple = p.p[2][0];
    j.horizon = float(height) * p.p[3][1];
    mp_effectframe::ReadLayerRow(p, 4, &j.method, &j.opacity);
    const size_t bytes = mp_filterunit::PictureBytes(width, height);
    auto* scratch = MP_WeatherAllocFails() ? nullptr : static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(bytes)));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 5, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    std::memcpy(scratch, src, bytes);
    j.width = width;
    j.height = height;
    j.source = src;
    j.destination = scratch;
    const bool blend = mp_effectframe::UseBlendWorker(params, j.method, j.opacity);
    columnPass(blend ? MP_MT_ReflectionBlend : MP_MT_Reflection, mp_effectframe::MakeTemplate(params, &j), width,
               height);
    mp_effectframe::CopyScratch(scratch, dst, width, height, 6, mp_effectframe::CopyBack::Memory);
    return MP_SUCCESS;
}
