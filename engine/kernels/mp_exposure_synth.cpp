#include "engine/kernels/mp_exposure_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

bool badArgs(int32_t width, int32_t height, const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0;
}

template <bool Brighten>
void exposeRows(TaskFuncParams task)
{
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t w = job.width;
    const float e = job.exposure;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* d = job.destination + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3, d += 3) {
            const float r = float(s[0]) * kUnit, g = float(s[1]) * kUnit, b = float(s[2]) * kUnit;
            const float l = g * p.lumg + r * p.lumr + b * p.lumb + 0.001f;
            const float t = MP_LUT_C[std::clamp(int32_t(l * 65535.0f), 0, MP_LUT_SIZE - 1)];
            if constexpr (Brighten) {
                d[0] = ToSample(std::min(t * r + e * 0.5f, 1.0f));
                d[1] = ToSample(std::min(t * g + e * 0.5f, 1.0f));
                d[2] = ToSample(std::min(t * b + e * 0.5f, 1.0f));
            } else {
                d[0] = ToSample(std::max(t * r - e * 0.125f, 0.0f));
                d[1] = ToSample(std::max(t * g - e * 0.125f, 0.0f));
                d[2] = ToSample(std::max(t * b - e * 0.125f, 0.0f));
            }
        }
    }
}

}  // namespace

void MP_MT_SyntheticExposeLUT(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float exponent = job.gamma - 1.0f;
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i)
        MP_LUT_C[i] = std::pow(float(i) * kUnit, exponent);
}

void MP_MT_SyntheticExposeBrighten(TaskFuncParams task) { exposeRows<true>(task); }
void MP_MT_SyntheticExposeDarken(TaskFuncParams task) { exposeRows<false>(task); }

int32_t MP_calcPixelSyntheticExposePicture(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                           int32_t srcBpp, int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const float s = params->p[0][0];
    const bool brighten = s > 0.5f;
    const float e = brighten ? (s - 0.5f) * 2.0f : (0.5f - s) * 2.0f;
    const float g = brighten ? 1.0f / (2.0f * e + 1.0f) : 2.0f * e + 1.0f;
    MP_Job.gamma = g;
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_SyntheticExposeLUT, tmpl, threads);
    MP_Job.exposure = e;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    SingleRowPass(brighten ? MP_MT_SyntheticExposeBrighten : MP_MT_SyntheticExposeDarken, tmpl, height,
                  BandCount());
    return MP_SUCCESS;
}

void MP_MT_ReExposeLUT(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    auto* table = static_cast<uint16_t*>(job.own);
    const float exponent = job.reB * job.reA;
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i)
        table[i] = ToSample(std::pow(float(i) * kUnit, exponent));
}

void MP_MT_ReExposeRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* table = static_cast<const uint16_t*>(job.own);
    const int64_t n = int64_t(job.width) * 3;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = job.source + y * n;
        uint16_t* d = job.destination + y * n;
        for (int64_t i = 0; i < n; ++i) d[i] = table[s[i]];
    }
}

int32_t MP_calcPixelReExposePicture(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (badArgs(width, height, src, dst, params)) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const float u = params->p[0][0];
    const float v = params->p[1][0];
    auto* table = static_cast<uint16_t*>(std::malloc(size_t(MP_LUT_SIZE) * 2));
    if (table == nullptr) return MP_OUTOFMEMORY;
    MP_Job.reA = 1.0f / std::pow(1.5f - u, 1.3f);
    MP_Job.reB = std::pow(1.5f - v, 1.3f);
    MP_Job.own = table;
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_ReExposeLUT, tmpl, threads);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    SingleRowPass(MP_MT_ReExposeRows, tmpl, height, BandCount(), true);
    std::free(table);
    return MP_SUCCESS;
}
