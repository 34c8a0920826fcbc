#include "engine/superres/sr_scaledimage.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "engine/kernels/mp_nlm_rgb_denoise.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

struct ScaleJob {
    float dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1;
    const uint16_t* src;
    uint16_t* dst;
    const int32_t* columns;  // start, end per destination column
};

ScaleJob job;

bool jobUsable() { return job.src && job.dst && job.dstW > 0.0f && job.dstH > 0.0f; }

// Box of destination index i: [start, end) of the source, never empty. With a
// factor below 2 the box has no width (half = 0); the nearest sample stands in.
inline void boxRange(int32_t i, float scale, int32_t origin, int32_t limit, int32_t* start, int32_t* end)
{
    const int32_t half = int32_t(scale * 0.5f);
    const int32_t centre = int32_t(float(i) * scale);
    *start = std::max(origin - half + centre, 0);
    *end = std::min(centre + origin + half, limit);
    if (*end <= *start) {
        *start = std::min(std::max(origin + centre, 0), limit - 1);
        *end = *start + 1;
    }
}

void boxRows(TaskFuncParams t)
{
    if (!jobUsable() || !job.columns) return;
    const int32_t w = int32_t(job.dstW);
    const float rscale = (job.y1 - job.y0) / job.dstH;
    const size_t srcRow = size_t(int32_t(job.srcStride)) * 3;
    const size_t dstRow = size_t(int32_t(job.dstStride)) * 3;
    for (int32_t r = MP_FirstRow(t); r < MP_EndRow(t); ++r) {
        int32_t ys, ye;
        boxRange(r, rscale, int32_t(job.y0), int32_t(job.srcH), &ys, &ye);
        uint16_t* out = job.dst + size_t(r) * dstRow;
        for (int32_t c = 0; c < w; ++c) {
            const int32_t xs = job.columns[2 * c];
            const int32_t xe = job.columns[2 * c + 1];
            int64_t s0 = 0, s1 = 0, s2 = 0;
            for (int32_t y = ys; y < ye; ++y) {
                const uint16_t* p = job.src + size_t(y) * srcRow + size_t(xs) * 3;
                for (int32_t x = xs; x < xe; ++x, p += 3) {
                    s0 += p[0];
                    s1 += p[1];
                    s2 += p[2];
                }
            }
            const float inv = 1.0f / float(int64_t(xe - xs) * (ye - ys));
            out[c * 3 + 0] = uint16_t(float(s0) * inv);
            out[c * 3 + 1] = uint16_t(float(s1) * inv);
            out[c * 3 + 2] = uint16_t(float(s2) * inv);
        }
    }
}

// Box reductions do little work per row; small images get fewer tasks.
int32_t boxTaskCount(float srcStride, float srcH)
{
    int32_t t = MP_UI_GetThreadCount();
    const int64_t n = int64_t(int32_t(srcStride)) * int32_t(srcH);
    if (t > 8 && n < 1000000) return 8;
    if (t > 16 && n < 2000000) return 16;
    if (t > 24 && n < 3000000) return 24;
    if (t > 32 && n < 4000000) return 32;
    return t;
}

void denoiseScaled(uint16_t* dst, float dstW, float dstH)
{
    auto* params = new (std::nothrow) Params{};
    if (!params) return;
    MP_GetLuminanceWeights(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = 1.0f;
    params->p[0][0] = SRpdn;
    params->p[1][0] = 0.223f;
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
    std::copy(curve, curve + 12, params->p[2]);
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    MP_calcPixelDeNoiseHD(int32_t(dstW), int32_t(dstH), dst, dst, 6, 6, params);
    delete params;
}

}  // namespace

void MP_SR_MT_CreateScaledImage(float dstW, float dstH, float dstStride, float srcStride, float srcH, float x0,
                                float y0, float x1, float y1, const uint16_t* src, uint16_t* dst)
{
    if (!(dstW > 0.0f) || !(dstH > 0.0f) || !(srcStride >= 1.0f) || !(srcH >= 1.0f)) return;
    const int32_t w = int32_t(dstW);
    int32_t* columns = static_cast<int32_t*>(std::malloc(size_t(std::max(w, 1)) * 8));
    if (!columns) return;
    const float scale = (x1 - x0) / dstW;
    for (int32_t c = 0; c < w; ++c)
        boxRange(c, scale, int32_t(x0), int32_t(srcStride), &columns[2 * c], &columns[2 * c + 1]);

    job = ScaleJob{dstW, dstH, dstStride, srcStride, srcH, x0, y0, x1, y1, src, dst, columns};
    // Band split over the destination rows: task i ends at trunc(i * n / parts).
    TaskFuncParams t{};
    MP_RunRangeParts(boxRows, t, int32_t(dstH), std::max(1, boxTaskCount(srcStride, srcH)));
    job.columns = nullptr;
    std::free(columns);

    if (src && dst && SRpdn >= 0.001f && double(dstW) * double(dstH) < 715827881.0) denoiseScaled(dst, dstW, dstH);
}

