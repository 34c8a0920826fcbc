#include "engine/kernels/mp_highlightrecover.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// The job's strength weight sw travels in its radius field.
int32_t strengthWeight(const MP_JobContext& job) { return job.radius; }

}  // namespace

int32_t MP_HighlightRecoverRadius(int32_t width, int32_t height, const Params& params)
{
    const float g = params.p[1][0];
    return 2 * int32_t(std::max(float(width), float(height)) * (g * g * 0.15f + 0.001f) * 0.5f);
}

void MP_MT_CalcHighlightRecoverLUTs(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) {
        const float v = float(i) * kUnit;
        MP_SharedIntLUT[i] = uint32_t(int32_t(std::pow(v, job.exponent) * 65535.0f));
        MP_SharedIntLUT2[i] = uint32_t(int32_t(std::pow(v, 2.0f) * 65535.0f));
    }
}

void MP_MT_CalcHighlightWeight16(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const uint32_t wr = uint32_t(int32_t(p.lumr * 16384.0f));
    const uint32_t wg = uint32_t(int32_t(p.lumg * 16384.0f));
    const uint32_t wb = uint32_t(int32_t(p.lumb * 16384.0f));
    const uint16_t* q = MP_UI_GetPreSmoothFlags() > 0 ? job.presmooth : nullptr;
    const int32_t w = job.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const size_t row = size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            const uint16_t* s = job.source + (row + size_t(x)) * 3;
            uint32_t L;
            if (q != nullptr) {
                const uint16_t* c = q + (row + size_t(x)) * 3;
                L = (uint32_t(s[0]) * c[0] + uint32_t(s[1]) * c[1] + uint32_t(s[2]) * c[2]) >> 15;
            } else {
                L = (uint32_t(s[0]) * wr + uint32_t(s[1]) * wg + uint32_t(s[2]) * wb) >> 14;
            }
            job.mask[row + size_t(x)] = uint16_t(MP_SharedIntLUT[std::min<uint32_t>(L, 65535)]);
        }
    }
}

void MP_MT_HighlightRecoverStep(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t sw = strengthWeight(job);
    const int32_t w = job.width;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const size_t row = size_t(y) * size_t(w);
        for (int32_t x = 0; x < w; ++x) {
            const size_t i = row + size_t(x);
            const uint16_t* s = job.source + i * 3;
            uint16_t* d = job.destination + i * 3;
            const int32_t wv = (int32_t(job.mask[i]) * sw) >> 16;
            const int32_t q = int32_t(MP_SqrtLUT[(int32_t(s[0]) + 2 * int32_t(s[1]) + int32_t(s[2])) >> 2] * 16384.0f);
            int32_t c2[3];
            for (int c = 0; c < 3; ++c) {
                const int32_t v = s[c];
                const int32_t dc = int32_t((int64_t(MP_SharedIntLUT2[v]) * wv + int64_t(16384 - wv) * v) >> 14);
                c2[c] = int32_t((int64_t(dc) * q + int64_t(16384 - q) * v) >> 14);
            }
            const float inv = 1.0f / std::max(0.001f, float(int32_t(s[0]) + s[1] + s[2]) * 0.3333f);
            const int32_t mn = std::min({c2[0], c2[1], c2[2]});
            const int32_t mx = std::max({c2[0], c2[1], c2[2]});
            const float t = std::sqrt(float(mx - mn) / float(std::max(1, mx)));
            const float mean = float(c2[0] + c2[1] + c2[2]) * 0.3333f;
            for (int c = 0; c < 3; ++c) {
                // Nearly grey results take the input colour at the new brightness.
                const float v = float(s[c]) * inv * (1.0f - t) * mean + float(c2[c]) * t;
                d[c] = uint16_t(int32_t(std::min(v, 65535.0f)));
            }
        }
    }
}

void MP_MT_HighlightRecoverBlend(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, 4);
        MP_Color out = o;
        if (g > 0.0f) {
            const uint16_t* e16 = job.effect + (size_t(y) * size_t(job.width) + size_t(x)) * 3;
            const MP_Color e{float(e16[0]) * kUnit, float(e16[1]) * kUnit, float(e16[2]) * kUnit};
            out = mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g);
        }
        d[0] = uint16_t(int32_t(out.r * 65535.0f));
        d[1] = uint16_t(int32_t(out.g * 65535.0f));
        d[2] = uint16_t(int32_t(out.b * 65535.0f));
    });
}

int32_t MP_calcPixelHighlightRecover(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params)
{
    if (dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const int32_t sw = int32_t(params->p[0][0] * 16384.0f);
    const int32_t r = MP_HighlightRecoverRadius(width, height, *params);
    const float x = params->p[2][0] + 1.0f;
    const int32_t method = int32_t(params->p[3][0]);
    const float opacity = params->p[3][1] * 0.01f;

    std::unique_ptr<uint16_t, FreeDeleter> W16(static_cast<uint16_t*>(std::malloc(PlaneBytes(width, height))));
    auto* S = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(PictureBytes(width, height))));
    if (!W16 || S == nullptr) return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, FreeDeleter> weights;
    if (MP_UI_GetPreSmoothFlags() > 0) weights.reset(static_cast<uint16_t*>(std::malloc(PictureBytes(width, height))));
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    MP_Job.exponent = x;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_CalcHighlightRecoverLUTs, tmpl, TableTasks::UpTo16);
    const bool full = mp_colorunit::IsEffect(params, method, opacity);

    for (int32_t i = 0; i < 4; ++i) {
        if (i == 0) {
            if (weights) MP_MT_PreSmoothSource(params->p[0][0], dst, weights.get(), width, height, srcBpp, dstBpp);
            MP_Job.width = width;
            MP_Job.height = height;
            MP_Job.source = dst;
            MP_Job.mask = W16.get();
            MP_Job.presmooth = weights.get();
            mp_colorunit::SingleRowPass(MP_MT_CalcHighlightWeight16, tmpl, height, mp_colorunit::BandCount());
            // A blur that cannot get its memory leaves the weight unblurred.
            if (MP_UI_GetPanoramaMode() != 0) {
                auto rec = std::make_unique<Params>();
                rec->p[0][0] = float(r);
                rec->p[1][0] = 2.0f;
                MP_BlurUnsignedShortPanorama(width, height, W16.get(), W16.get(), 2, 2, rec.get());
            } else {
                MP_MT_BlurUnsignedShortBufferKernelSize(r, 2, width, height, W16.get(), W16.get(), 2, 2);
            }
        }
        MP_Job.width = width;
        MP_Job.height = height;
        MP_Job.radius = sw;
        MP_Job.mask = W16.get();
        MP_Job.source = i == 0 ? dst : S;
        MP_Job.destination = (i == 3 && !full) ? dst : S;
        mp_colorunit::RowPasses(MP_MT_HighlightRecoverStep, tmpl, height, Progress::Never);
        ReportProgress(g_kernelProgressStep, float(i + 1) * g_kernelProgressScale * 0.25f + g_kernelProgressOffset);
    }
    if (full) {
        MP_Job.width = width;
        MP_Job.height = height;
        MP_Job.source = dst;
        MP_Job.destination = dst;
        MP_Job.effect = S;
        MP_Job.method = method;
        MP_Job.opacity = opacity;
        mp_colorunit::RowPasses(MP_MT_HighlightRecoverBlend, tmpl, height, Progress::Never);
    }
    return MP_SUCCESS;
}
