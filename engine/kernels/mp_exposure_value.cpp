#include "engine/kernels/mp_exposure_value.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

struct ExposureJob {
    float x = 0.0f;  // combined exposure -1..1
    float g = 1.0f;  // curve exponent
    float m = 1.0f;  // gain
    float q = 0.0f;  // stretch weight
    float lo = 0.0f;
    float hi = 1.0f;
    float* work = nullptr;  // float RGB work image
};
ExposureJob g_ev;

const ExposureJob& evOf(TaskFuncParams task)
{
    return *static_cast<const ExposureJob*>(MP_GetPtr<const MP_JobContext>(task, 6)->own);
}

inline float stretch(const ExposureJob& ev, float f) { return (1.0f - ev.q) * f + ev.q * (f - ev.lo) / (ev.hi - ev.lo); }

}  // namespace

void MP_MT_CalcExposureValueLUT(TaskFuncParams task)
{
    const ExposureJob& ev = evOf(task);
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i) {
        const float v = float(i) * kUnit;
        MP_LUT_C[i] = std::pow(ev.x >= 0.0f ? v * ev.m : v / ev.m, ev.g);
    }
}

void MP_MT_ExposureValueToFloat(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const ExposureJob& ev = evOf(task);
    const int64_t n = int64_t(job.width) * 3;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = job.source + y * n;
        float* f = ev.work + y * n;
        for (int64_t i = 0; i < n; ++i) f[i] = MP_LUT_C[s[i]];
    }
}

void MP_MT_ExposureValuePlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const ExposureJob& ev = evOf(task);
    const int64_t n = int64_t(job.width) * 3;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const float* f = ev.work + y * n;
        uint16_t* d = job.destination + y * n;
        for (int64_t i = 0; i < n; ++i) d[i] = ToSample(stretch(ev, f[i]));
    }
}

void MP_MT_ExposureValueEffect(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const ExposureJob& ev = evOf(task);
    const int32_t w = job.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const int64_t row = int64_t(y) * w * 3;
        const uint16_t* s = job.source + row;
        const float* f = ev.work + row;
        uint16_t* d = job.destination + row;
        for (int32_t x = 0; x < w; ++x, s += 3, f += 3, d += 3) {
            const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
            const MP_Color e{stretch(ev, f[0]), stretch(ev, f[1]), stretch(ev, f[2])};
            const float a = MaskOpacity(p, x, y, w, job.height, 3);
            const MP_Color out = a > 0.0f ? ApplyEffect(c0, e, job.method, job.opacity, a) : c0;
            d[0] = ToSample(out.r);
            d[1] = ToSample(out.g);
            d[2] = ToSample(out.b);
        }
    }
}

int32_t MP_calcPixelExposureValue(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const float ev = (params->p[0][0] - 0.5f) * 2.0f;
    const float j = (params->p[1][0] - 0.5f) * 2.0f;
    const int32_t method = int32_t(params->p[2][0]);
    const float opacity = params->p[2][1] * 0.01f;
    const int64_t count = int64_t(width) * height * 3;
    auto* work = static_cast<float*>(MP_GetScratchBuffer(count * int64_t(sizeof(float))));
    if (work == nullptr) return MP_OUTOFMEMORY;

    const float x = (0.1f * j + ev) / 1.1f;
    const float sgn = x > 0.0f ? 1.0f : (x < 0.0f ? -1.0f : 0.0f);
    g_ev = ExposureJob{};
    g_ev.x = x;
    g_ev.g = 1.0f / (1.0f + 0.5f * sgn * x * x);
    g_ev.m = 1.0f + (x >= 0.0f ? 5.5f : 3.75f) * std::fabs(x);
    g_ev.work = work;

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.own = &g_ev;
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_CalcExposureValueLUT, tmpl, std::max(1, MP_UI_GetThreadCount()));
    RowPasses(MP_MT_ExposureValueToFloat, tmpl, height, Progress::Mod8);

    if (x < 0.0f) {
        g_ev.q = 0.1f * std::fabs(x);
        float lo = 1e9f, hi = 0.0f;
        for (int64_t i = 0; i < count; i += 3) {
            const float s = work[i] + work[i + 1] + work[i + 2];
            lo = std::min(lo, s);
            hi = std::max(hi, s);
        }
        lo = std::max(lo / 3.0f, 0.0f);
        hi = std::min(hi / 3.0f, 1.0f);
        if (lo >= hi) hi = lo + 0.001f;
        g_ev.lo = lo;
        g_ev.hi = hi;
    }

    if (MP_PrepareGeometryMasks(width, height, 3, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool effect = IsEffect(params, method, opacity);
    RowPasses(effect ? MP_MT_ExposureValueEffect : MP_MT_ExposureValuePlain, tmpl, height, Progress::Never);
    return MP_SUCCESS;
}
