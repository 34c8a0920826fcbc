#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_bwpoint.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_smoothglow.h"
#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;
using mp_filterunit::kUnit;

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;

float g_strength = 0.0f;

void auraBand(const TaskFuncParams& task, bool full)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float s = g_strength;
    ForEachBandPixel(task, job, [&](const uint16_t* src, uint16_t* d, int32_t x, int32_t y) {
        float a = 1.0f;
        if (full) {
            a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
            if (a <= 0.0f) {
                mp_filterunit::StoreSourceThroughUnit(src, d);
                return;
            }
        }
        const uint16_t* b = job.effect + (int64_t(y) * job.width + x) * 3;
        const float o[3] = {float(src[0]) * kUnit, float(src[1]) * kUnit, float(src[2]) * kUnit};
        float e[3];
        for (int c = 0; c < 3; ++c) {
            const int32_t index = full ? int32_t(o[c] * 65535.0f) : int32_t(src[c]);
            const float pc = MP_SharedFloatLUT[std::clamp(index, 0, 65535)];
            const float bc = float(b[c]) * kUnit;
            e[c] = std::clamp(pc + s * ((1.0f - (1.0f - pc) * (1.0f - bc)) - pc), 0.0f, 1.0f);
        }
        if (!full) {
            for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(e[c] * 65535.0f));
            return;
        }
        const MP_Color out = ApplyEffect({o[0], o[1], o[2]}, {e[0], e[1], e[2]}, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

}  // namespace

void MP_MT_GaussAuraFull(TaskFuncParams task) { auraBand(task, true); }
void MP_MT_GaussAuraPlain(TaskFuncParams task) { auraBand(task, false); }

namespace {

// `lentBlur` and `lentWork`: the caller's blurred copy and blur temporary, or
// null for the engine scratch buffer.
int32_t runAura(int32_t passes, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                int32_t dstBpp, Params* params, uint16_t* lentBlur, uint16_t* lentWork)
{
    const int32_t r = int32_t(std::min(float(width), float(height)) * std::pow(params->p[0][0], 1.3f) * 0.48f);
    const float strength = params->p[1][0];
    const float exponent = params->p[2][0] * 3.0f + 1.0f;
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    float geometry[MP_MAX_PARAMETERSETS];
    std::memcpy(geometry, params->p[kGeometryRow], sizeof(geometry));

    uint16_t* b = lentBlur;
    if (b == nullptr) {
        if (mp_filterunit::IsScratchBuffer(src) || mp_filterunit::IsScratchBuffer(dst)) return MP_OUTOFMEMORY;
        b = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(mp_filterunit::PictureBytes(width, height))));
        if (b == nullptr) return MP_OUTOFMEMORY;
    }
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const TaskFuncParams tmpl = MakeTemplate(params);
    MP_Job.exponent = exponent;
    mp_filterunit::TableStep(MP_MT_FillPowLUT, tmpl, mp_filterunit::TableTasks::UpTo16);
    // A blur that fails leaves B stale: report it rather than blend it in.
    const int32_t blurred =
        lentBlur ? MP_MT_BlurRGB48BufferKernelSizeWithBuffer(r, std::max(1, passes), width, height, src, b, 6, 6,
                                                             lentWork)
                 : MP_MT_BlurRGB48BufferKernelSize(r, std::max(1, passes), width, height, src, b, 6, 6);
    if (blurred != MP_SUCCESS) return MP_OUTOFMEMORY;

    g_strength = strength;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.effect = b;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    RowPasses(IsEffect(params, method, opacity) ? MP_MT_GaussAuraFull : MP_MT_GaussAuraPlain, tmpl, height,
              Progress::Mod4);
    MP_Job.effect = nullptr;

    // The record becomes the black/white point's: layer none at 100 %, the
    // operator's shapes in row 1, the range of the aura result.
    for (auto& row : params->p) std::fill(std::begin(row), std::end(row), 0.0f);
    params->p[0][0] = 0.0f;
    params->p[0][1] = 100.0f;
    std::memcpy(params->p[1], geometry, sizeof(geometry));
    MP_MT_GetLuminanceMinMax(float(width), float(height), dst, &params->lummin, &params->lummax);
    // The aura is in dst by now: a stretch that cannot run leaves it there
    // unstretched, which is still the kernel's result.
    MP_calcPixelautomaticbwpoint(width, height, dst, dst, srcBpp, dstBpp, params);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelGaussAura(int32_t passes, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                              int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    return runAura(passes, width, height, src, dst, srcBpp, dstBpp, params, nullptr, nullptr);
}

int32_t MP_IterTM_GaussAura(int32_t passes, int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                            int32_t srcBpp, int32_t dstBpp, Params* params, uint16_t* blur, uint16_t* work)
{
    if (blur == nullptr || work == nullptr || src == nullptr || dst == nullptr || params == nullptr)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return 0;
    return runAura(passes, width, height, src, dst, srcBpp, dstBpp, params, blur, work) == MP_SUCCESS ? 0 : -1;
}
