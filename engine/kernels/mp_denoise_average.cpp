#include "engine/kernels/mp_denoise_average.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

// Kernel values of the running call.
struct AverageJob {
    float exponent = 1.0f;  // DeNoiseAverage e
    float mean = 0.0f;      // SubDeNoiseAverage m
    float strength = 0.0f;  // SubDeNoiseAverage s
};
AverageJob g_job;

struct Weights {
    int32_t r, g, b;
};

inline Weights weightsOf(const Params& p)
{
    return {int32_t(p.lumr * 16383.0f), int32_t(p.lumg * 16383.0f), int32_t(p.lumb * 16383.0f)};
}

inline int32_t lumOf(const uint16_t* s, const Weights& w)
{
    return (int32_t(s[0]) * w.r + int32_t(s[1]) * w.g + int32_t(s[2]) * w.b) >> 14;
}

inline int32_t lutIndex(float v) { return std::clamp(int32_t(v), 0, MP_LUT_SIZE - 1); }

inline uint16_t clampSample(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(int32_t(v));
}

// Left and right neighbour columns: clamped, or wrapped in panorama mode.
inline void sideColumns(int32_t x, int32_t w, bool panorama, int32_t& xl, int32_t& xr)
{
    if (panorama) {
        xl = x > 0 ? x - 1 : w - 1;
        xr = x + 1 < w ? x + 1 : 0;
    } else {
        xl = std::max(x - 1, 0);
        xr = std::min(x + 1, w - 1);
    }
}

// The DeNoiseAverage colour of pixel (x, y) on the scale 0..1 (unclamped)
// and its normalised centre colour.
inline void averageOf(const MP_JobContext& job, const Params& p, const Weights& w, int32_t x, int32_t y,
                      MP_Color& c, MP_Color& out)
{
    const int64_t width = job.width;
    const uint16_t* rows[3] = {job.source + int64_t(std::max(y - 1, 0)) * width * 3,
                               job.source + int64_t(y) * width * 3,
                               job.source + int64_t(std::min(y + 1, job.height - 1)) * width * 3};
    int32_t xl, xr;
    sideColumns(x, job.width, job.panorama != 0, xl, xr);
    const int32_t cols[3] = {xl * 3, x * 3, xr * 3};
    const uint16_t* centre = rows[1] + cols[1];
    c = {float(centre[0]) * kUnit, float(centre[1]) * kUnit, float(centre[2]) * kUnit};
    const int32_t lc = lutIndex((c.r * p.lumr + c.g * p.lumg + c.b * p.lumb) * 65535.0f);
    float a = 0.0f;
    int32_t sum[3] = {0, 0, 0};
    for (int32_t j = 0; j < 3; ++j)
        for (int32_t i = 0; i < 3; ++i) {
            const uint16_t* n = rows[j] + cols[i];
            sum[0] += n[0];
            sum[1] += n[1];
            sum[2] += n[2];
            if (i == 1 && j == 1) continue;
            a += MP_LUT_C[std::abs(lc - lumOf(n, w)) & 0xFFFF];
        }
    a *= 0.11111111f;
    const float t = MP_LUT_A[lc];
    const float f[3] = {float(sum[0]) * (1.0f - a) * 1.6954469e-6f + a * c.r,
                        float(sum[1]) * (1.0f - a) * 1.6954469e-6f + a * c.g,
                        float(sum[2]) * (1.0f - a) * 1.6954469e-6f + a * c.b};
    out = {(1.0f - t) * c.r + t * f[0], (1.0f - t) * c.g + t * f[1], (1.0f - t) * c.b + t * f[2]};
}

// The SubDeNoiseAverage samples of pixel (x, y) (unclamped).
inline void subAverageOf(const MP_JobContext& job, const Weights& w, int32_t k, int32_t x, int32_t y, float out[3])
{
    const int32_t width = job.width;
    const int32_t height = job.height;
    const uint16_t* src = job.source;
    const uint16_t* c0 = src + (int64_t(y) * width + x) * 3;
    int64_t sum[3] = {0, 0, 0};
    int32_t n = 0;
    auto add = [&](int32_t xx, int32_t yy) {
        const uint16_t* s = src + (int64_t(yy) * width + xx) * 3;
        sum[0] += s[0];
        sum[1] += s[1];
        sum[2] += s[2];
        ++n;
    };
    if (job.panorama == 0) {
        const int32_t ys[3] = {std::max(y - 1, 0), y, std::min(y + 1, height - 1)};
        for (int32_t yy : ys) add(x, yy);
        if (x >= 1)
            for (int32_t yy : ys) add(x - 1, yy);
        if (x <= width - 2)
            for (int32_t yy : ys) add(x + 1, yy);
    } else {
        const int32_t xs[3] = {x > 0 ? x - 1 : width - 1, x, x + 1 < width ? x + 1 : 0};
        for (int32_t xx : xs) add(xx, y);
        if (y >= 1)
            for (int32_t xx : xs) add(xx, y - 1);
        if (y <= height - 2)
            for (int32_t xx : xs) add(xx, y + 1);
    }
    const int64_t lc = lumOf(c0, w);
    // 64 bits: nine white samples times the weights pass 2^31.
    const int64_t lm = ((sum[0] * w.r + sum[1] * w.g + sum[2] * w.b) / n) >> 14;
    const int64_t mix = (lm * k + (16384 - k) * lc) >> 14;
    const int64_t e = std::abs(lc - mix / n);
    const float inv = 1.0f / float(n);
    const float d = float(e) * inv * kUnit;
    const float m = g_job.mean;
    const float s = g_job.strength;
    const float wm = inv * m * (1.0f - d) * s;
    const float wc = ((1.0f - m) * (1.0f - d) + d) * s + (1.0f - s);
    for (int32_t ch = 0; ch < 3; ++ch) out[ch] = float(sum[ch]) * wm + float(c0[ch]) * wc;
}

// The scratch buffer holds what the row workers write: 6 bytes a pixel.
uint16_t* scratchFor(int32_t width, int32_t height)
{
    return static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 6));
}

}  // namespace

void MP_MT_calcDeNoiseAverageLUT(TaskFuncParams task)
{
    const float e = g_job.exponent;
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i) MP_LUT_C[i] = std::pow(float(i) * kUnit, e);
    MP_MT_CalcSplineRow1LUT_A(task);
}

void MP_MT_calcDeNoiseAverage(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Weights w = weightsOf(p);
    ForEachBandPixel(task, job, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        MP_Color c, out;
        averageOf(job, p, w, x, y, c, out);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

void MP_MT_calcDeNoiseAverageEffect(TaskFuncParams task)
{
    constexpr int32_t kGeometryRow = 3;
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Weights w = weightsOf(p);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (a <= 0.0f) {
            std::copy(s, s + 3, d);
            return;
        }
        MP_Color c, out;
        averageOf(job, p, w, x, y, c, out);
        out = ApplyEffect(c, out, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

void MP_MT_calcSubDeNoiseAverage(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Weights w = weightsOf(p);
    const int32_t k = int32_t(g_job.mean * 16384.0f);
    ForEachBandPixel(task, job, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        float out[3];
        subAverageOf(job, w, k, x, y, out);
        d[0] = clampSample(out[0]);
        d[1] = clampSample(out[1]);
        d[2] = clampSample(out[2]);
    });
}

void MP_MT_calcSubDeNoiseAverageEffect(TaskFuncParams task)
{
    constexpr int32_t kGeometryRow = 2;
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Weights w = weightsOf(p);
    const int32_t k = int32_t(g_job.mean * 16384.0f);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (a <= 0.0f) {
            std::copy(s, s + 3, d);
            return;
        }
        float out[3];
        subAverageOf(job, w, k, x, y, out);
        for (int32_t ch = 0; ch < 3; ++ch) {
            const float v = a < 1.0f ? (1.0f - a) * float(s[ch]) + a * out[ch] : out[ch];
            d[ch] = clampSample(v);
        }
    });
}

int32_t MP_calcPixelDeNoiseAverage(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    constexpr int32_t kLayerRow = 2;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    uint16_t* scratch = scratchFor(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, 3, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    g_job.exponent = std::max(params->p[0][0], 0.0f) + 0.005f;
    const TaskFuncParams tmpl = MakeTemplate(params);
    TablePass(MP_MT_calcDeNoiseAverageLUT, tmpl, threads);

    const bool effect = IsEffect(params, method, opacity);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.source = src;
    MP_Job.destination = scratch;
    RowPasses(effect ? MP_MT_calcDeNoiseAverageEffect : MP_MT_calcDeNoiseAverage, tmpl, height, Progress::Mod4);
    std::memcpy(dst, scratch, size_t(width) * size_t(height) * 6);
    return MP_SUCCESS;
}

int32_t MP_calcPixelSubDeNoiseAverage(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    if (MP_PrepareGeometryMasks(width, height, 2, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    uint16_t* scratch = scratchFor(width, height);
    if (scratch == nullptr) return MP_OUTOFMEMORY;

    g_job.mean = params->p[1][0];
    g_job.strength = params->p[0][0];
    const TaskFuncParams tmpl = MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    MP_Job.source = src;
    MP_Job.destination = scratch;
    RowPasses(params->geometry_needed != 0 ? MP_MT_calcSubDeNoiseAverageEffect : MP_MT_calcSubDeNoiseAverage, tmpl,
              height, Progress::Mod8);
    std::memcpy(dst, scratch, size_t(width) * size_t(height) * 6);
    return MP_SUCCESS;
}
