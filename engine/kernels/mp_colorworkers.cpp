#include "engine/kernels/mp_colorworkers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_params.h"

using mp_colorunit::MP_JobContext;

namespace {

constexpr float kUnit = 1.5259022e-5f;

inline MP_Color sampleColor(const uint16_t* s)
{
    return {float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
}

inline void storeColor(uint16_t* d, MP_Color c)
{
    d[0] = mp_colorunit::ToSample(c.r);
    d[1] = mp_colorunit::ToSample(c.g);
    d[2] = mp_colorunit::ToSample(c.b);
}

}  // namespace

// The finishing pass of the artistic unit with a fixed geometry row: the source
// pixel is read whole before the output pixel is written, so the output may be
// the source.
void MP_MT_BlendEffectGeometry2(TaskFuncParams task) { MP_FinishLayerRows(task, 2); }
void MP_MT_BlendEffectGeometry3(TaskFuncParams task) { MP_FinishLayerRows(task, 3); }
void MP_MT_BlendEffectGeometry4(TaskFuncParams task) { MP_FinishLayerRows(task, 4); }
void MP_MT_BlendEffectGeometry5(TaskFuncParams task) { MP_FinishLayerRows(task, 5); }
void MP_MT_BlendEffectGeometry8(TaskFuncParams task) { MP_FinishLayerRows(task, 8); }
void MP_MT_BlendEffectGeometry9(TaskFuncParams task) { MP_FinishLayerRows(task, 9); }
void MP_MT_BlendEffectGeometry10(TaskFuncParams task) { MP_FinishLayerRows(task, 10); }

void MP_MT_MixEffectFixedOpacity(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    // Kept within 0..16384 so a stray opacity cannot overflow a sample.
    const int32_t wt = std::clamp(int32_t(job.opacity * 16384.0f), 0, 16384);
    const int64_t n = int64_t(job.width) * 3;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + y * n;
        const uint16_t* e = job.effect + y * n;
        uint16_t* d = job.destination + y * n;
        for (int64_t i = 0; i < n; ++i)
            d[i] = uint16_t((int32_t(s[i]) * (16384 - wt) + int32_t(e[i]) * wt) >> 14);
    }
}

void MP_MT_CalcPastellHSV(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float a = 1.0f - 0.9f * job.strength;
    const float b = 0.95f * job.strength;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const MP_HSVDeg c = MP_RGBtoHSVDeg(float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit);
        const float v = std::clamp(std::pow(c.v, a), 0.0f, 1.0f);
        const float sat = std::clamp(c.s * 0.25f * b + c.s * (1.0f - b), 0.001f, 1.0f);
        storeColor(d, MP_HSVDegtoRGB(MP_WrapHueDeg(c.h), sat, v));
    });
}

void MP_MT_CalcHistogramPart(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t n = MP_PartIndex(task);
    if (n < 0 || n > 7 || job.own == nullptr) return;
    uint32_t* hist = static_cast<uint32_t*>(job.own) + size_t(n) * 65536;
    std::memset(hist, 0, 65536 * sizeof(uint32_t));
    const int64_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const uint16_t* s = job.source + y * w * 3;
        for (int64_t i = 0; i < w * 3; ++i) ++hist[s[i]];
    }
}

void MP_CalcLuminanceBandLUT(float centre, float gain, float widthParam)
{
    uint32_t* table = MP_LUT_U32;  // the shared integer table
    const float bw = widthParam * 0.15f + 0.1f;
    for (int32_t i = 0; i < 65536; ++i) {
        const float d = std::clamp(std::fabs(centre - float(i) / 65535.0f), 0.0f, bw);
        const float t = std::clamp(std::sqrt(1.0f - d / bw), 0.0f, 1.0f);
        table[i] = uint32_t(int32_t(t * 16383.0f * gain));
    }
}

void MP_MT_CalcFlattenWeightPlanes(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width, h = job.height;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        const int32_t y0 = std::max(0, y - 3), y1 = std::min(h - 1, y + 3);
        for (int32_t x = 0; x < w; ++x) {
            const uint16_t* c = job.source + (int64_t(y) * w + x) * 3;
            const int32_t s = int32_t(c[0]) + c[1] + c[2];
            const int32_t x0 = std::max(0, x - 3), x1 = std::min(w - 1, x + 3);
            int64_t acc = 0;
            for (int32_t yy = y0; yy <= y1; ++yy) {
                const uint16_t* q = job.source + (int64_t(yy) * w + x0) * 3;
                for (int32_t xx = x0; xx <= x1; ++xx, q += 3) acc += std::abs(int32_t(q[0]) + q[1] + q[2] - s);
            }
            const int32_t cnt = (y1 - y0 + 1) * (x1 - x0 + 1);
            const float m = float(acc / 3) / float(cnt) * kUnit;
            const float v = std::clamp(std::sqrt(std::clamp((m - 0.025f) / 0.975f, 0.0f, 1.0f)) * 2.0f, 0.0f, 1.0f);
            const int64_t i = int64_t(y) * w + x;
            job.mask[i] = uint16_t(int32_t((1.0f - v) * 65535.0f));
            job.luminance[i] = uint16_t(s / 3);
        }
    }
}

void MP_MT_CalcFlattenLuminance(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const uint32_t* table = MP_LUT_U32;
    const int64_t w = job.width;
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        for (int64_t x = 0; x < w; ++x) {
            const int64_t i = y * w + x;
            const int32_t wt = int32_t(table[job.luminance[i]]);
            const int32_t a = job.mask[i] >> 2;
            const uint16_t* s = job.source + i * 3;
            uint16_t* e = job.destination + i * 3;
            for (int32_t c = 0; c < 3; ++c) {
                const int32_t g = int32_t(std::pow(float(e[c]) * kUnit, job.gamma) * 65535.0f);
                const int32_t inner = ((16384 - wt) * int32_t(s[c]) + wt * g) >> 14;
                e[c] = uint16_t(((16384 - a) * int32_t(s[c]) + a * inner) >> 14);
            }
        }
    }
}

MP_Color MP_WhitebalanceGains(const float pick[3], bool full)
{
    const float sum = pick[0] + pick[1] + pick[2];
    const float mean = full ? float(double(sum) / 3.0 + 1.0) : sum * 0.33333f + 1.0f;
    return {(mean - pick[0]) * (mean - pick[0]), (mean - pick[1]) * (mean - pick[1]),
            (mean - pick[2]) * (mean - pick[2])};
}

void MP_MT_WhitebalanceFull(TaskFuncParams task)
{
    const auto& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_Color k = MP_WhitebalanceGains(job.white, true);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o = sampleColor(s);
        const float g = mp_colorunit::MaskOpacity(p, x, y, job.width, job.height, 2);
        const MP_Color e{o.r * k.r, o.g * k.g, o.b * k.b};
        storeColor(d, g > 0.0f ? mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g) : o);
    });
}

void MP_MT_WhitebalancePlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_Color k = MP_WhitebalanceGains(job.white, false);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        const MP_Color o = sampleColor(s);
        storeColor(d, {o.r * k.r, o.g * k.g, o.b * k.b});
    });
}
