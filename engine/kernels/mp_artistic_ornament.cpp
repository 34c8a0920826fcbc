// Ornament: soft brush dabs along sums of sines, mirrored into all four
// corners and across the diagonal into a grey mask, which then lays a colour
// over the picture.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mp_artistic_texture.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kDrift = 0.00002f;

// Values of the running ornament (MP_ArtisticJob.own).
struct OrnamentJob {
    uint16_t* mask = nullptr;
    const float* radius = nullptr;     // A
    const float* amplitude = nullptr;  // V
    const uint32_t* brush = nullptr;   // P
    float extent = 0.0f;
    float freq[6] = {};
    float layers = 1.1f;
    uint16_t colour[3] = {0, 0, 0};
    MP_Color colourF{0.0f, 0.0f, 0.0f};
};
OrnamentJob g_ornament;

inline int32_t toInt(float v)
{
    if (!(v > -1.0e9f)) return -1000000000;
    if (!(v < 1.0e9f)) return 1000000000;
    return int32_t(v);
}

// Dab tasks of one round write the one mask at once: every write is an
// atomic maximum, so each pixel ends with the largest value it was given
// whatever the order.
inline void raise(uint16_t* cell, uint16_t value)
{
    std::atomic_ref<uint16_t> a(*cell);
    uint16_t cur = a.load(std::memory_order_relaxed);
    while (cur < value && !a.compare_exchange_weak(cur, value, std::memory_order_relaxed)) {
    }
}

inline uint16_t peek(uint16_t* cell) { return std::atomic_ref<uint16_t>(*cell).load(std::memory_order_relaxed); }

// Four mirrored positions of (x, y) get `value`.
inline void raiseMirrored(uint16_t* M, int64_t W, int64_t H, int64_t x, int64_t y, uint16_t value)
{
    raise(M + y * W + x, value);
    raise(M + y * W + (W - 1 - x), value);
    raise(M + (H - 1 - y) * W + x, value);
    raise(M + (H - 1 - y) * W + (W - 1 - x), value);
}

template <bool Finished>
void colourColumns(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const OrnamentJob& o = *static_cast<const OrnamentJob*>(job.own);
    const int32_t x0 = std::max(0, MP_FirstRow(task)), x1 = std::min(MP_EndRow(task), job.width);
    const int64_t W = job.width;
    for (int32_t y = 0; y < job.height; ++y) {
        for (int32_t x = x0; x < x1; ++x) {
            const int64_t i = y * W + x;
            const uint16_t* s = job.source + i * 3;
            uint16_t* d = job.destination + i * 3;
            const uint16_t m = o.mask[i];
            if (!Finished) {
                const int32_t a = m >> 2;
                for (int c = 0; c < 3; ++c) d[c] = uint16_t((int32_t(s[c]) * (16384 - a) + a * int32_t(o.colour[c])) >> 14);
                continue;
            }
            const MP_Color c0 = MP_SampleColor(s);
            const float g = MaskOpacity(p, x, y, job.width, job.height, 9);
            if (g <= 0.0f) {
                MP_StoreColor(d, c0);
                continue;
            }
            const float a = float(m) * MP_SAMPLE_UNIT;
            const MP_Color e{(1.0f - a) * c0.r + a * o.colourF.r, (1.0f - a) * c0.g + a * o.colourF.g,
                             (1.0f - a) * c0.b + a * o.colourF.b};
            MP_StoreColor(d, ApplyEffect(c0, e, job.method, job.opacity, g));
        }
    }
}

}  // namespace

void MP_MT_OrnamentDabs(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const OrnamentJob& o = *static_cast<const OrnamentJob*>(job.own);
    const int64_t W = job.width, H = job.height;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_ORNAMENT_MAX_POINTS);
    const int32_t layers = toInt(o.layers);
    for (int32_t j = 0; j < layers; ++j) {
        const float u = float(j) / o.layers;
        const float f = (float(j) * 0.5f + 1.9f) * u + 1.0f;
        const float R = (u + 0.5f) * o.extent;
        float c[6];
        for (int n = 0; n < 6; ++n) c[n] = f * o.freq[n] * kDrift * kPi;
        float px = -1.0e8f, py = -1.0e8f;
        for (int32_t i = first; i < end; ++i) {
            const float t = float(i);
            const float x = (std::sin(t * c[0]) * 0.4f + t * kDrift + std::sin(t * c[2]) * 0.2f +
                             std::sin(t * c[4]) * 0.1f) * R * 0.5f * float(W);
            const float y = (std::sin(t * c[3]) * 0.2f + std::sin(t * c[1]) * 0.4f + std::sin(t * c[5]) * 0.1f) *
                            R * 0.25f * o.amplitude[i] * float(H);
            if (std::fabs(x - px) <= 0.5f && std::fabs(y - py) <= 0.5f) continue;
            px = x;
            py = y;
            const float r = o.radius[i];
            const float r2 = r * r;
            const float K = 65535.0f / r2;
            const int32_t n = toInt(r + 0.5f);
            const int32_t xi = toInt(x), yi = toInt(y);
            for (int32_t yy = std::max(yi - n, 0); yy <= yi + n; ++yy) {
                const float ddy = (float(yy) - y) * (float(yy) - y);
                if (!(ddy < r2)) continue;
                for (int32_t xx = std::max(xi - n, 0); xx <= xi + n; ++xx) {
                    const float d2 = (float(xx) - x) * (float(xx) - x) + ddy;
                    if (!(d2 < r2)) continue;
                    const uint16_t value = uint16_t(o.brush[std::min(toInt(d2 * K), 65535)]);
                    if (xx < W && yy < H && peek(o.mask + yy * W + xx) < value)
                        raiseMirrored(o.mask, W, H, xx, yy, value);
                    if (xx < H && yy < W && peek(o.mask + int64_t(xx) * W + yy) < value)
                        raiseMirrored(o.mask, W, H, yy, xx, value);
                }
            }
        }
    }
}

void MP_MT_OrnamentColour(TaskFuncParams task) { colourColumns<false>(task); }

void MP_MT_OrnamentColourFinished(TaskFuncParams task) { colourColumns<true>(task); }

int32_t MP_calcPixelOrnament(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const Params& p = *params;
    const float e = p.p[2][0] * 1.5f;
    const float F = (p.p[4][0] * 2.0f + 0.05f) * 2.0f;
    const int32_t variant = toInt(p.p[6][0] * 10000.0f);
    const float d = (p.p[1][0] * 49.0f + 1.0f) * p.previewscalingfactor;
    const float J = p.p[3][0] * 39.0f + 1.1f;
    const float taper = p.p[5][0];

    auto* mask = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 2));
    auto* radius = static_cast<float*>(std::malloc(MP_ORNAMENT_MAX_POINTS * sizeof(float)));
    auto* amplitude = static_cast<float*>(std::malloc(MP_ORNAMENT_MAX_POINTS * sizeof(float)));
    struct Free {
        float* a;
        float* b;
        ~Free()
        {
            std::free(a);
            std::free(b);
        }
    } tables{radius, amplitude};
    if (mask == nullptr || radius == nullptr || amplitude == nullptr) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, dst, params, 9, call)) return MP_OUTOFMEMORY;

    MP_SetRandomSeed(int32_t(MP_ORNAMENT_SEED));
    if (variant >= 0)
        for (int32_t i = 0; i <= variant; ++i) {
            const uint32_t hi = uint32_t(MP_Rand() & 0x7FFF) << 16;
            const uint32_t lo = uint32_t(MP_Rand() & 0x7FFF);
            MP_SetRandomSeed(int32_t(hi + lo));
        }
    std::memset(mask, 0, size_t(width) * size_t(height) * 2);

    // The point count stays within the point tables.
    const float Nf = std::clamp(p.p[0][0] * 50000.0f * e + 1.0f, 1.0f, float(MP_ORNAMENT_MAX_POINTS));
    const int32_t N = int32_t(Nf);

    OrnamentJob& o = g_ornament;
    const float scales[6][2] = {{0.75f, 0.25f}, {0.75f, 0.25f}, {1.5f, 0.5f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {2.0f, 1.0f}};
    for (int n = 0; n < 6; ++n) {
        const float q = float(MP_Rand() & 0x7FFF) / 32767.0f;
        o.freq[n] = (q * scales[n][0] + scales[n][1]) * F;
    }
    const float invN = 1.0f / Nf;
    for (int32_t i = 0; i < N; ++i) {
        const float u = float(i) * invN;
        radius[i] = std::sqrt(std::max(0.0f, std::sin(u * kPi))) * d;
        amplitude[i] = (1.0f - std::pow(u, 0.25f)) * taper + (1.0f - taper);
    }
    uint32_t* brush = MP_SharedIntLUT;
    for (int32_t i = 0; i < MP_LUT_SIZE; ++i)
        brush[i] = uint32_t(int32_t(std::sqrt(std::max(0.0f, 1.0f - std::sqrt(float(i) * (1.0f / 65535.0f)))) * 65535.0f));

    o.mask = mask;
    o.radius = radius;
    o.amplitude = amplitude;
    o.brush = brush;
    o.extent = e;
    o.layers = J;
    for (int c = 0; c < 3; ++c) {
        const float v = p.p[7][2 + c];
        o.colour[c] = ToSample(v);
        (&o.colourF.r)[c] = v;
    }
    MP_ArtisticJob.own = &o;

    const int32_t T = call.threads;
    const float fN = float(N);
    for (int32_t r = 0; r < 4; ++r) {
        for (int32_t k = 1; k <= T; ++k) {
            const int32_t a = toInt(float(k - 1) * fN / float(4 * T) + float(r) * 0.25f * fN);
            const int32_t b = std::min(toInt(float(k) * fN / float(4 * T) + float(r) * 0.25f * fN), N);
            if (b <= a) continue;
            TaskFuncParams t = call.tmpl;
            MP_SetRows(t, a, b);
            MP_AddTask(MP_MT_OrnamentDabs, &t);
        }
        MP_WaitAll();
        MP_ReportKernelProgress(float(r + 1) * 0.25f);
    }

    // Column bands: the mask is laid over the picture column by column.
    const MP_TaskFunc worker = call.effect ? MP_MT_OrnamentColourFinished : MP_MT_OrnamentColour;
    const int32_t Q = std::max(1, int32_t(float(height) / float(T * 64)));
    const int32_t B = mp_colorunit::BandCount();
    int32_t start = 0;
    for (int32_t j = 0; j < Q; ++j) {
        for (int32_t k = 1; k <= B; ++k) {
            int32_t end = std::min(toInt(float(k) * float(width) / float(B * Q) + float(j) / float(Q) * float(width)),
                                   width);
            if (j == Q - 1 && k == B) end = width;
            if (end <= start) continue;
            TaskFuncParams t = call.tmpl;
            MP_SetRows(t, start, end);
            MP_AddTask(worker, &t);
            start = end;
        }
        MP_WaitAll();
    }
    return MP_SUCCESS;
}
