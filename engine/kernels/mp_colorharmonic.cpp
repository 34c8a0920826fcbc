#include "engine/kernels/mp_colorharmonic.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/kernels/mp_colortable.h"
#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;       // nearest float to 1/65535
constexpr float kLevel = 1.5258789e-5f;      // 1/65536, for quantile levels
constexpr int32_t kTableSize = 17;
constexpr int32_t kLayerRow = 7;
constexpr int32_t kGeometryRow = 8;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using HeapPtr = std::unique_ptr<T, FreeDeleter>;

template <typename T>
HeapPtr<T> allocate(size_t count)
{
    return HeapPtr<T>(static_cast<T*>(std::malloc(count * sizeof(T))));
}

// Desaturation profile over 360 hue bins: how much saturation the reference
// holds around each hue, 0..1.
void hueProfile(const uint16_t* image, int64_t pixels, float* profile)
{
    float bins[360] = {};
    for (int64_t i = 0; i < pixels; ++i) {
        const uint16_t* px = image + i * 3;
        float h, s, v;
        MP_RGBtoHSV(float(px[0]) * kUnit, float(px[1]) * kUnit, float(px[2]) * kUnit, &h, &s, &v);
        bins[std::clamp(int32_t(h * 359.0f), 0, 359)] += s;
    }
    for (float& b : bins) b = b / float(pixels) * 30.0f;
    float weights[121];
    float total = 0.0f;
    for (int d = -60; d <= 60; ++d) {
        const float w = float(60 - std::abs(d)) / 60.0f;
        weights[d + 60] = w * w;
        total += w * w;
    }
    for (int b = 0; b < 360; ++b) {
        float sum = 0.0f;
        for (int d = -60; d <= 60; ++d) sum += weights[d + 60] * bins[(b + d + 360) % 360];
        profile[b] = std::clamp(sum / total, 0.0f, 1.0f);
    }
}

}  // namespace

int32_t MP_calcImagetoLUT(const uint16_t* image, int32_t width, int32_t height, float* table, int32_t N,
                          int32_t mode)
{
    if (image == nullptr || table == nullptr || width <= 0 || height <= 0 || N < 2 || N > 64)
        return MP_INVALIDPARAMETER;
    auto counts = allocate<uint32_t>(3 * 65536);
    if (!counts) return MP_OUTOFMEMORY;
    uint32_t* hist[3] = {counts.get(), counts.get() + 65536, counts.get() + 2 * 65536};
    std::memset(counts.get(), 0, 3 * 65536 * sizeof(uint32_t));
    const int64_t pixels = int64_t(width) * height;
    for (int64_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c) ++hist[c][image[i * 3 + c]];
    for (int c = 0; c < 3; ++c)
        for (int v = 1; v < 65536; ++v) hist[c][v] += hist[c][v - 1];

    // Quantiles: strictly above the threshold below the median position, at
    // or above it from there on. 64-bit thresholds keep large pictures exact.
    int32_t q[3][64];
    const int32_t half = N / 2;
    for (int c = 0; c < 3; ++c) {
        for (int32_t k = 0; k < N; ++k) {
            const int64_t threshold = int64_t(k) * pixels / (N - 1);
            q[c][k] = 65536;
            for (int32_t v = 0; v < 65536; ++v) {
                const int64_t cum = hist[c][v];
                if (k < half ? cum > threshold : cum >= threshold) {
                    q[c][k] = v;
                    break;
                }
            }
        }
    }

    float profile[360];
    if (mode == 2) hueProfile(image, pixels, profile);

    float gamma[3];
    for (int c = 0; c < 3; ++c) gamma[c] = (0.5f - float(q[c][half]) * kLevel) * 1.1f + 1.0f;

    const float last = float(N - 1);
    for (int32_t i2 = 0; i2 < N; ++i2)
        for (int32_t i1 = 0; i1 < N; ++i1)
            for (int32_t i0 = 0; i0 < N; ++i0) {
                const int32_t idx[3] = {i0, i1, i2};
                float x[3];
                for (int c = 0; c < 3; ++c)
                    x[c] = std::pow(0.4f * float(q[c][idx[c]]) * kLevel + 0.6f * float(idx[c]) / last, gamma[c]);
                if (mode == 2) {
                    float h, s, v;
                    MP_RGBtoHSV(float(i0) / last, float(i1) / last, float(i2) / last, &h, &s, &v);
                    const float w = std::pow(profile[std::clamp(int32_t(h * 359.0f), 0, 359)], 0.25f);
                    const float y = 0.299f * x[0] + 0.587f * x[1] + 0.114f * x[2];
                    for (float& xc : x) xc = w * xc + (1.0f - w) * y;
                }
                float* e = table + (size_t(i2 * N + i1) * size_t(N) + size_t(i0)) * 3;
                e[0] = x[0];
                e[1] = x[1];
                e[2] = x[2];
            }
    return MP_SUCCESS;
}

void MP_MT_CalcColorHarmonicEffect(TaskFuncParams task)
{
    const Params& prm = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const auto* work = static_cast<const uint16_t*>(job.own);
    const int32_t w = job.width;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float a = MaskOpacity(prm, x, y, w, job.height, kGeometryRow);
        if (a <= 0.0f) {
            // Masked out: the source samples as they are, without a float round trip.
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        const uint16_t* e = work + (int64_t(y) * w + x) * 3;
        const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color ce{float(e[0]) * kUnit, float(e[1]) * kUnit, float(e[2]) * kUnit};
        const MP_Color out = ApplyEffect(c0, ce, job.method, job.opacity, a);
        d[0] = ToSample(out.r);
        d[1] = ToSample(out.g);
        d[2] = ToSample(out.b);
    });
}

int32_t MP_calcPixelColorHarmonic(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                  Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const size_t bytes = size_t(width) * size_t(height) * 6;
    // A reference value outside 0..1 would read another texture's slot.
    const float pick = std::clamp(params->p[0][0], 0.0f, 1.0f);
    const int32_t slot = MP_HARMONIC_FIRST_SLOT + int32_t(pick * 29.0f + 0.05f);
    const MP_TextureSlot* ref = MP_GetTextureSlot(slot);
    if (ref == nullptr || ref->data == nullptr || ref->bytesPerPixel != 6 || ref->width <= 0 || ref->height <= 0) {
        if (dst != src) std::memcpy(dst, src, bytes);
        return MP_SUCCESS;
    }

    const float strength = params->p[1][0];
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    const size_t nodes = size_t(kTableSize) * kTableSize * kTableSize * 3;
    auto tableA = allocate<float>(nodes);
    auto tableB = allocate<float>(nodes);
    if (!tableA || !tableB) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    const bool effect = IsEffect(params, method, opacity);
    HeapPtr<uint16_t> work;
    if (effect) {
        work = allocate<uint16_t>(bytes / 2);
        if (!work) return MP_OUTOFMEMORY;
    }

    MP_ReportKernelProgress(0.01f);
    // Without its table there is nothing sound to map through.
    const int32_t built = MP_calcImagetoLUT(static_cast<const uint16_t*>(ref->data), ref->width, ref->height,
                                            tableA.get(), kTableSize, 2);
    if (built != MP_SUCCESS) return built;
    MP_ReportKernelProgress(0.1f);
    MP_calcLUTtoLUTCalc(kTableSize, tableA.get(), tableB.get(), strength, params->p[2][0],
                        std::pow(params->p[3][0], 1.0f - 0.5f * strength),
                        std::pow(params->p[4][0], 1.0f - 0.25f * strength), 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f, 0.35385185f, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.35385185f, 0.5f, 1, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f,
                        0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f,
                        0.0f, 0.0f, 1.0f - params->p[6][0], 1.0f - params->p[5][0], 0.0f);
    uint16_t* target = effect ? work.get() : dst;
    if (target != src) std::memcpy(target, src, bytes);
    MP_ReportKernelProgress(0.2f);
    MP_calcLUTtoImage(width, height, kTableSize, tableB.get(), 0, target);
    MP_ReportKernelProgress(0.6f);

    if (effect) {
        MP_Job.width = width;
        MP_Job.height = height;
        MP_Job.opacity = opacity;
        MP_Job.method = method;
        MP_Job.source = src;
        MP_Job.destination = dst;
        MP_Job.own = work.get();
        TaskFuncParams tmpl = MakeTemplate(params);
        const int32_t bands = BandCount();
        int32_t first = 0;
        // One band at a time, each waited for before the next.
        for (int32_t i = 1; i <= bands; ++i) {
            const int32_t end =
                i == bands ? height : std::min(int32_t(float(i) * float(height) / float(bands)), height);
            if (end > first) {
                MP_SetRows(tmpl, first, end);
                MP_AddTask(MP_MT_CalcColorHarmonicEffect, &tmpl);
            }
            MP_WaitAll();
            first = std::max(first, end);
        }
        MP_Job.own = nullptr;
    }
    MP_ReportKernelProgress(1.0f);
    return MP_SUCCESS;
}
