#include "engine/kernels/mp_prepass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

}  // namespace

void MP_MT_CombinedPrePass(TaskFuncParams task)
{
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    const int32_t h = job.height;
    const float a = job.strength;
    const float shadow = job.shadow;
    const int32_t ir = int32_t(p.lumr * 16383.0f);
    const int32_t ig = int32_t(p.lumg * 16383.0f);
    const int32_t ib = int32_t(p.lumb * 16383.0f);
    const float spread = ((1.0f - a * a * a * a) * 10.0f + 1.0f) / 65535.0f;
    const float q = a >= 0.0f ? std::pow(a, 0.25f) : 0.0f;
    const float whiteMean = (job.white[0] + job.white[1] + job.white[2]) * 0.33333f;
    const float gain[3] = {whiteMean + 1.0f - job.white[0], whiteMean + 1.0f - job.white[1],
                           whiteMean + 1.0f - job.white[2]};
    const float* m1 = p.p[3];
    const float* m2 = p.p[4];
    const auto windowLum = [&](int32_t x, int32_t y) {
        const uint16_t* n = job.source + (int64_t(y) * w + x) * 3;
        return (int32_t(n[0]) * ir + int32_t(n[1]) * ig + int32_t(n[2]) * ib) >> 14;
    };
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const uint16_t* s = job.source + (int64_t(y) * w + x) * 3;
            float c[3] = {float(s[0]), float(s[1]), float(s[2])};
            if (a >= 0.0f) {
                const float lc = std::trunc((c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb) * kUnit * 65535.0f);
                int32_t sum = 0, lo = 65535, hi = 0, count = 0;
                for (int32_t dy = -1; dy <= 1; ++dy) {
                    const int32_t yy = y + dy;
                    if (yy < 0 || yy >= h) continue;
                    for (int32_t dx = -1; dx <= 1; ++dx) {
                        int32_t xx = x + dx;
                        if (job.panorama) {
                            xx = ((xx % w) + w) % w;
                        } else if (xx < 0 || xx >= w) {
                            continue;
                        }
                        const int32_t l = windowLum(xx, yy);
                        sum += l;
                        lo = std::min(lo, l);
                        hi = std::max(hi, l);
                        ++count;
                    }
                }
                if (hi - lo > 0) {
                    const float b = std::min(spread * float(hi - lo), 1.0f);
                    const float ratio = ((float(sum) / float(count)) / 65535.0f) / (lc / 65535.0f + 0.001f);
                    for (float& v : c) v = (1.0f - q) * v + q * (v * ratio * (1.0f - b) + v * b);
                }
            }
            const float l = (c[0] * p.lumr + c[1] * p.lumg + c[2] * p.lumb) / 65535.0f;
            if (l < 0.5f) {
                const float t = (0.5f - l) * 2.0f;
                const float t2 = t * t;
                for (float& v : c) v = (1.0f - shadow) * v + shadow * ((1.0f - t2) * v + t2 * l * 65535.0f);
            }
            for (int k = 0; k < 3; ++k) c[k] *= gain[k];
            float xyz[3];
            for (int k = 0; k < 3; ++k) xyz[k] = m1[3 * k] * c[0] + m1[3 * k + 1] * c[1] + m1[3 * k + 2] * c[2];
            uint16_t* d = job.destination + (int64_t(y) * w + x) * 3;
            for (int k = 0; k < 3; ++k) {
                const float v = m2[3 * k] * xyz[0] + m2[3 * k + 1] * xyz[1] + m2[3 * k + 2] * xyz[2];
                // NaN (from an infinite white value) becomes 0, not undefined.
                d[k] = v > 0.0f ? uint16_t(std::min(v, 65535.0f)) : 0;
            }
        }
    }
}

int32_t MP_calcPixelCombinedPrePass(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    // The workers write three samples per pixel whatever dstBpp says.
    const int64_t bytes = int64_t(width) * int64_t(height) * 6;
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(bytes));
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.radius = 1;
    MP_Job.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    MP_Job.strength = params->p[0][0];
    MP_Job.shadow = params->p[1][0];
    for (int k = 0; k < 3; ++k) MP_Job.white[k] = params->p[2][k];
    MP_Job.source = src;
    MP_Job.destination = scratch;
    RowPasses(MP_MT_CombinedPrePass, MakeTemplate(params), height, Progress::Never);
    std::memcpy(dst, scratch, size_t(bytes));
    return MP_SUCCESS;
}
