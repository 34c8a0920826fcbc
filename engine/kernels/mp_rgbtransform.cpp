#include "engine/kernels/mp_rgbtransform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_colorworkers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using mp_colorunit::MP_Job;
using mp_colorunit::Progress;

namespace {

constexpr float kUnit = 1.5259022e-5f;

struct TransformJob {
    int32_t width = 0;
    MP_RGBTransformValues v{};
    const uint16_t* source = nullptr;
    uint16_t* output = nullptr;
};
TransformJob g_transform;

struct StretchJob {
    int32_t width = 0;
    int32_t channel = 0;
    float low = 0.0f;
    float scale = 1.0f;
    const uint16_t* source = nullptr;
    uint16_t* effect = nullptr;
};
StretchJob g_stretch;

// One channel's counts at a time; a static table so the kernel needs no
// 256 KiB of stack (one kernel of the unit runs at a time).
uint32_t g_histogram[65536];

struct FreeBlock {
    void* p;
    ~FreeBlock() { std::free(p); }
};

void fillBlend(const uint16_t* src, const uint16_t* effect, uint16_t* dst, int32_t width, int32_t height,
               int32_t method, float opacity)
{
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.effect = effect;
    MP_Job.destination = dst;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
}

}  // namespace

MP_RGBTransformValues MP_calcRGBTransformValues(const Params& params)
{
    MP_RGBTransformValues v{};
    for (int32_t c = 0; c < 3; ++c) {
        float black = params.p[3 * c][0] * 0.999f;
        const float white = params.p[3 * c + 2][0] * 0.999f + 0.001f;
        if (black > white) black = white - 0.001f;
        const float k = (1.0f - params.p[3 * c + 1][0]) * 2.0f - 1.0f;
        v.black[c] = black;
        v.white[c] = white;
        v.exponent[c] = 1.0f + MP_sign(k) * std::pow(std::fabs(k), 1.5f) * 0.99f;
    }
    return v;
}

float MP_WeighedRGBShare(float strength) { return std::pow(strength, 1.5f) * 0.25f + 0.0001f; }

void MP_MT_RGBTransformPixels(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const TransformJob>(task, 6);
    float offset[3], inv[3];
    for (int32_t c = 0; c < 3; ++c) {
        offset[c] = job.v.black[c] * 0.975f;
        inv[c] = 1.0f / (job.v.white[c] - offset[c]);
    }
    const int64_t n = int64_t(job.width) * 3;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + y * n;
        uint16_t* d = job.output + y * n;
        for (int64_t i = 0; i < n; i += 3) {
            for (int32_t c = 0; c < 3; ++c) {
                const float t = std::clamp((float(s[i + c]) * kUnit - offset[c]) * inv[c], 0.0f, 1.0f);
                d[i + c] = mp_colorunit::ToSample(std::pow(t, job.v.exponent[c]));
            }
        }
    }
}

void MP_MT_StretchChannelBlackPoint(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const StretchJob>(task, 6);
    const int64_t n = int64_t(job.width) * 3;
    const int32_t c = job.channel;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + y * n;
        uint16_t* e = job.effect + y * n;
        for (int64_t i = c; i < n; i += 3)
            e[i] = mp_colorunit::ToSample(std::clamp((float(s[i]) * kUnit - job.low) * job.scale, 0.0f, 1.0f));
    }
}

int32_t MP_calcPixelRGBTransform(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const MP_RGBTransformValues v = MP_calcRGBTransformValues(*params);
    const int32_t method = int32_t(params->p[9][0]);
    const float opacity = params->p[9][1] * 0.01f;

    FreeBlock block{std::malloc(size_t(width) * size_t(height) * 6)};
    int32_t result = MP_OUTOFMEMORY;
    if (block.p != nullptr && MP_PrepareGeometryMasks(width, height, 10, params) != MP_OUTOFMEMORY) {
        auto* effect = static_cast<uint16_t*>(block.p);
        const bool blend = mp_colorunit::IsEffect(params, method, opacity);
        g_transform = {width, v, src, blend ? effect : dst};
        TaskFuncParams tmpl{};
        MP_SetPtr(tmpl, 5, params);
        MP_SetPtr(tmpl, 6, &g_transform);
        mp_colorunit::RowPasses(MP_MT_RGBTransformPixels, tmpl, height, Progress::Mod8);
        if (blend) {
            fillBlend(src, effect, dst, width, height, method, opacity);
            mp_colorunit::RowPasses(MP_MT_BlendEffectGeometry10, mp_colorunit::MakeTemplate(params), height,
                                    Progress::Never);
            MP_Job.effect = nullptr;
        }
        result = MP_SUCCESS;
    }
    MP_ReportKernelProgress(1.0f);
    return result;
}

int32_t MP_calcPixelWeighedRGB(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    float pct[3];
    for (int32_t c = 0; c < 3; ++c) pct[c] = MP_WeighedRGBShare(params->p[c][0]);
    const int32_t method = int32_t(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    FreeBlock block{std::malloc(bytes)};
    if (block.p == nullptr) return MP_OUTOFMEMORY;
    auto* effect = static_cast<uint16_t*>(block.p);

    const float nInv = 1.0f / (float(width) * float(height));
    const int64_t samples = int64_t(width) * height * 3;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    for (int32_t c = 0; c < 3; ++c) {
        std::memset(g_histogram, 0, sizeof g_histogram);
        for (int64_t i = c; i < samples; i += 3) ++g_histogram[src[i]];
        for (int32_t i = 1; i < 65536; ++i) g_histogram[i] += g_histogram[i - 1];
        float low = 0.0f;
        // The cumulative counts rise, so the sweep ends at the first level
        // above the share.
        for (int32_t i = 0; i < 65536 && pct[c] >= float(g_histogram[i]) * nInv; ++i) low = float(i) / 65535.0f;
        g_stretch = {width, c, low, 1.0f - low > 0.0f ? 1.0f / (1.0f - low) : 1.0f, src, effect};
        TaskFuncParams t{};
        MP_SetPtr(t, 5, params);
        MP_SetPtr(t, 6, &g_stretch);
        int32_t first = 0;
        for (int32_t k = 1; k <= threads; ++k) {
            const int32_t end = std::min(int32_t(float(k) * float(height) / float(threads)), height);
            MP_SetRows(t, first, std::max(first, end));
            MP_AddTask(MP_MT_StretchChannelBlackPoint, &t);
            first = std::max(first, end);
        }
        MP_WaitAll();
    }
    MP_ReportKernelProgress(0.5f);

    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    if (mp_colorunit::IsEffect(params, method, opacity)) {
        fillBlend(src, effect, dst, width, height, method, opacity);
        mp_colorunit::RowPasses(MP_MT_BlendEffectGeometry4, mp_colorunit::MakeTemplate(params), height,
                                Progress::Never);
        MP_Job.effect = nullptr;
    } else {
        std::memcpy(dst, effect, bytes);
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
