#include "engine/kernels/mp_removeartifacts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_fsdiffusion.h"
#include "engine/mp_geometry.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

// Job record of stage one: width, height, source (the picture, dst),
// destination (the smoothed picture), mask (the flatness plane), strength
// (1 - p[0][0]), radius (the scale count n).

namespace {

constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;
constexpr float kThird = 5.085832e-06f;  // nearest float to 1 / (3 x 65535)
constexpr int32_t kMaxLevels = 40;      // radii 2^k - 1 stay below any width

int32_t sampleStep(int64_t r)
{
    if (r < 4) return 1;
    if (r < 8) return 2;
    if (r < 16) return 4;
    if (r < 32) return 8;
    if (r < 64) return 16;
    if (r < 128) return 32;
    if (r < 256) return 64;
    if (r < 512) return 128;
    return 256;
}

}  // namespace

void MP_MT_RemoveArtifactsSmooth(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width, h = job.height;
    const int32_t n = std::max(job.radius, 1);
    const float ew = job.strength * 8.0f + 1.0f;
    float wt[kMaxLevels];
    for (int32_t k = 0; k < kMaxLevels; ++k)
        wt[k] = k <= n ? std::pow(1.0f - float(k) / float(2 * n + 1), ew) : 0.0f;
    // Levels run while r < width and r <= 2^n.
    const int64_t rLimit = n >= 62 ? INT64_MAX : (int64_t(1) << n);
    const uint16_t* pic = job.source;

    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const int64_t i = int64_t(y) * w + x;
            const uint16_t* v = pic + i * 3;
            const float m0 = float(int32_t(v[1]) + int32_t(v[0]) + int32_t(v[2])) * kThird;
            float A[3] = {0.0f, 0.0f, 0.0f};
            float W = 0.0f, D = 0.0f;
            int64_t N = 0;
            int64_t r = 0;
            for (int32_t k = 0; k < kMaxLevels && r < w && r <= rLimit; ++k, r = 2 * r + 1) {
                const int32_t rr = int32_t(r);
                const int32_t sk = sampleStep(r);
                int64_t S[3] = {0, 0, 0};
                for (int32_t dy = -rr; dy <= rr; dy += sk) {
                    const int64_t row = int64_t(std::clamp(y + dy, 0, h - 1)) * w;
                    for (int32_t dx = -rr; dx <= rr; dx += sk) {
                        const uint16_t* q = pic + (row + std::clamp(x + dx, 0, w - 1)) * 3;
                        S[0] += q[0];
                        S[1] += q[1];
                        S[2] += q[2];
                        const float l = float(int32_t(q[0]) + int32_t(q[1]) + int32_t(q[2])) * kThird;
                        D += (l - m0) * (l - m0);
                    }
                }
                const int32_t nk = 2 * rr / sk + 1;
                const float share = wt[k] / float(nk * nk);
                for (int c = 0; c < 3; ++c) A[c] += float(S[c]) * share;
                W += wt[k];
                N += int64_t(nk) * nk;
            }
            const float msd = D / float(N);
            const float invW = 1.0f / W;
            job.mask[i] = uint16_t(int32_t((1.0f - msd) * 65535.0f));
            const float a = std::min(1.5f * std::sqrt(msd), 1.0f);
            uint16_t* out = job.destination + i * 3;
            for (int c = 0; c < 3; ++c)
                out[c] = uint16_t(int32_t((1.0f - a) * (A[c] * invW) + a * float(v[c])));
        }
    }
}

int32_t MP_calcPixelRemoveArtifacts(int32_t width, int32_t height, uint16_t*, uint16_t* dst, int32_t, int32_t,
                                    Params* params)
{
    if (dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // n >= 1: a lower count would read a level weight past its table.
    const int32_t n = std::max(int32_t(params->p[1][0] * 8.0f + 1.0f), 1);
    const float levels = (1.0f - std::pow(params->p[2][0], 0.001f)) * 65521.0f + 14.0f;

    auto* smoothed = static_cast<uint16_t*>(std::malloc(PictureBytes(width, height)));
    auto* flatness = static_cast<uint16_t*>(std::malloc(PlaneBytes(width, height)));
    auto release = [&] {
        std::free(smoothed);
        std::free(flatness);
    };
    if (smoothed == nullptr || flatness == nullptr ||
        MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        release();
        return MP_OUTOFMEMORY;
    }

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = dst;
    MP_Job.destination = smoothed;
    MP_Job.mask = flatness;
    MP_Job.strength = 1.0f - params->p[0][0];
    MP_Job.radius = n;
    // Stage one takes the first 70 % of the progress range.
    const float scale = g_kernelProgressScale;
    g_kernelProgressScale = scale * 0.7f;
    mp_colorunit::RowPasses(MP_MT_RemoveArtifactsSmooth, tmpl, height, Progress::EveryPass);
    g_kernelProgressScale = scale;
    MP_Job.mask = nullptr;

    // Rows stage one never reached hold no defined values: leave dst as it is.
    if (MP_UI_GetAbort() == 0) {
        mp_fsdiffusion::Scan scan;
        scan.width = width;
        scan.height = height;
        scan.work = smoothed;
        scan.picture = dst;
        scan.levels = levels;
        scan.errorScale = 128.0f;
        scan.geometryRow = kGeometryRow;
        scan.method = int32_t(params->p[kLayerRow][0]);
        scan.opacity = params->p[kLayerRow][1] * 0.01f;
        mp_fsdiffusion::Run(scan, *params, [flatness](int64_t i, int32_t) { return int32_t(flatness[i]); });
    }
    release();
    return MP_SUCCESS;
}
