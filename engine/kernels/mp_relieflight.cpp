#include "engine/kernels/mp_relieflight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/mp_buffers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;
using mp_filterunit::kUnit;

namespace {

enum class Kind { LightTuner, WaxPaint, Plastics, SoftRelief, AddReflector };

// The values of the running relief kernel (job.own).
struct Relief {
    int32_t r = 1;
    int32_t panorama = 0;
    float lx = 0.0f, ly = 0.0f, lz = 0.1f;
    float len = 0.1f;  // length of the light vector
    float exponent = 1.0f;
    float mix = 0.0f;  // SoftRelief's reflector mix
    float rc[3] = {0.0f, 0.0f, 0.0f};
    float rcDivisor = 0.001f;  // AddReflector: strongest reflector channel + 0.001
};

Relief g_relief;

constexpr int32_t kMaxRadius = MP_GRADIENT_KERNEL_RADIUS;

// max(1, trunc(v)), at most 500; NaN gives 1.
int32_t reliefRadius(float v)
{
    if (!(v >= 1.0f)) return 1;
    if (v >= float(kMaxRadius)) return kMaxRadius;
    return int32_t(v);
}

// trunc(|v| x 65535) as an index of a 65536-entry table.
inline int32_t lightIndex(float v)
{
    const float t = std::fabs(v) * 65535.0f;
    if (!(t > 0.0f)) return 0;
    return t >= 65535.0f ? 65535 : int32_t(t);
}

inline float luminanceOf(const Params& p, MP_Color c) { return p.lumr * c.r + p.lumg * c.g + p.lumb * c.b; }

// Row half-widths of the kernel shape, read once per task.
struct HalfWidths {
    int16_t w[2 * kMaxRadius + 1];
    explicit HalfWidths(const Params& p)
    {
        for (int32_t dy = -kMaxRadius; dy <= kMaxRadius; ++dy)
            w[kMaxRadius + dy] = int16_t(mp_filterunit::RowHalfWidth(p, dy));
    }
    int32_t operator()(int32_t dy) const { return w[kMaxRadius + dy]; }
};

struct Slope {
    float sx = 0.0f, sy = 0.0f, ax = 0.0f, ay = 0.0f;
};

// Signed slope sums of the centre luminance lc against the plane over the
// kernel shape around (x, y). Rows are cut at the top and bottom; columns are
// cut at the sides, or wrap round in panorama mode. PerRow sums each row's
// differences before the row weight (LightTuner); otherwise every cell takes
// the row weight.
template <bool PerRow>
Slope scanSlope(const float* plane, int32_t w, int32_t h, int32_t x, int32_t y, float lc, int32_t r,
                const HalfWidths& half, bool panorama)
{
    const float* D = g_SharedSlopeWeights + kMaxRadius;
    const float* A = g_SharedSlopeWeightsAbs + kMaxRadius;
    Slope s;
    const int32_t y1 = std::max(-r, -y);
    const int32_t y2 = std::min(r, h - 1 - y);
    for (int32_t ky = y1; ky <= y2; ++ky) {
        const int32_t q = half(ky);
        const float* row = plane + int64_t(y + ky) * w;
        const float dyw = D[ky];
        float rowSum = 0.0f;
        int32_t x1, x2;
        if (!panorama) {
            x1 = std::max(-q, -x);
            x2 = std::min(q, w - 1 - x);
            for (int32_t kx = x1; kx <= x2; ++kx) {
                const float d = lc - row[x + kx];
                s.sx += d * D[kx];
                s.ax += A[kx];
                if constexpr (PerRow) rowSum += d;
                else s.sy += d * dyw;
            }
        } else {
            x1 = -q;
            x2 = q;
            int32_t col = (x - q) % w;
            if (col < 0) col += w;
            for (int32_t kx = x1; kx <= x2; ++kx) {
                const float d = lc - row[col];
                s.sx += d * D[kx];
                s.ax += A[kx];
                if constexpr (PerRow) rowSum += d;
                else s.sy += d * dyw;
                if (++col == w) col = 0;
            }
        }
        if constexpr (PerRow) s.sy += rowSum * dyw;
        s.ay += float(x2 - x1 + 1) * A[ky];
    }
    return s;
}

// Normalised slope: sum x scale / weight when the weight is above 0.
inline float normalised(float sum, float weight, float scale) { return weight > 0.0f ? sum * scale / weight : sum; }

// SoftRelief's recolouring toward the reflector colour at luminance `lum`.
inline MP_Color recolour(const Params& p, const Relief& v, MP_Color from, float lum, MP_Color q)
{
    MP_Color u{from.r + v.rc[0], from.g + v.rc[1], from.b + v.rc[2]};
    const float n2 = u.r * u.r + u.g * u.g + u.b * u.b;
    MP_Color n{0.57734996f, 0.57734996f, 0.57734996f};
    if (n2 > 0.0f) {
        const float l = std::sqrt(n2);
        n = {u.r / l, u.g / l, u.b / l};
    }
    const float m = lum / (luminanceOf(p, n) + 0.001f) * v.mix;
    const float keep = 1.0f - v.mix;
    return {m * n.r + keep * q.r, m * n.g + keep * q.g, m * n.b + keep * q.b};
}

inline MP_Color clamp01(MP_Color c)
{
    auto f = [](float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; };
    return {f(c.r), f(c.g), f(c.b)};
}

template <Kind K, bool Finish>
void reliefRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const Relief& v = *static_cast<const Relief*>(job.own);
    const HalfWidths half(p);
    const float* P = MP_SharedFloatLUT;
    const float* plane = job.floatPlane;
    const int32_t w = job.width;
    const int32_t h = job.height;
    const bool pano = v.panorama != 0;
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const uint16_t raw[3] = {s[0], s[1], s[2]};
        const MP_Color c0 = MP_SampleColor(raw);
        float a = 1.0f;
        if constexpr (Finish) {
            a = MaskOpacity(p, x, y, w, h, job.geometryRow);
            if (!(a > 0.0f)) {
                MP_StoreColor(d, c0);
                return;
            }
        }
        const float own = plane[int64_t(y) * w + x];
        MP_Color effect{};
        if constexpr (K == Kind::LightTuner) {
            const Slope sl = scanSlope<true>(plane, w, h, x, y, own, v.r, half, pano);
            const float gx = normalised(sl.sx, sl.ax, 1.0f);
            const float gy = normalised(sl.sy, sl.ay, 1.0f);
            const float angle = std::fabs((gx * v.lx + gy * v.ly + v.lz) / (std::sqrt(gx * gx + gy * gy + 1.0f) * v.len));
            const float k = P[lightIndex(angle)];
            if constexpr (!Finish) {
                for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(std::min(k * float(raw[c]), 65535.0f)));
                return;
            }
            effect = {c0.r * k, c0.g * k, c0.b * k};
        } else if constexpr (K == Kind::WaxPaint || K == Kind::Plastics) {
            const float lc = (K == Kind::WaxPaint && Finish) ? luminanceOf(p, c0) : own;
            const Slope sl = scanSlope<false>(plane, w, h, x, y, lc, v.r, half, pano);
            const float sx = normalised(sl.sx, sl.ax, 10.0f);
            const float sy = normalised(sl.sy, sl.ay, 10.0f);
            const float cs = (sx * v.lx + sy * v.ly + v.lz) / (std::sqrt(sx * sx + sy * sy + 1.0f) * v.len);
            const float f = P[lightIndex(cs)];
            if constexpr (K == Kind::WaxPaint) {
                if constexpr (!Finish) {
                    for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(std::min(float(raw[c]) * f, 65535.0f)));
                    return;
                }
                effect = {c0.r * f, c0.g * f, c0.b * f};
            } else {
                effect = {std::max(c0.r, f), std::max(c0.g, f), std::max(c0.b, f)};
                if constexpr (!Finish) {
                    MP_StoreColor(d, effect);
                    return;
                }
            }
        } else if constexpr (K == Kind::SoftRelief) {
            const float lc = luminanceOf(p, c0);
            const Slope sl = scanSlope<false>(plane, w, h, x, y, lc, v.r, half, pano);
            const float sx = normalised(sl.sx, sl.ax, 40.0f);
            const float sy = normalised(sl.sy, sl.ay, 40.0f);
            const float cs = (sx * v.lx + sy * v.ly + v.lz) / (std::sqrt(sx * sx + sy * sy + 1.0f) * v.len);
            const float t = P[lightIndex(cs)];
            const MP_Color q{t * c0.r, t * c0.g, t * c0.b};
            const MP_Color c2 = recolour(p, v, q, t * lc, q);
            effect = clamp01(recolour(p, v, c2, luminanceOf(p, c2), q));
            if constexpr (!Finish) {
                MP_StoreColor(d, effect);
                return;
            }
        } else {
            const Slope sl = scanSlope<false>(plane, w, h, x, y, own, v.r, half, pano);
            const float sx = normalised(sl.sx, sl.ax, 1.0f);
            const float sy = normalised(sl.sy, sl.ay, 1.0f);
            const float cs = (sx * v.lx + sy * v.ly + 0.125f * v.lz) / (std::sqrt(sx * sx + sy * sy + 0.015625f) * v.len);
            const float f = std::pow(std::fabs(cs), v.exponent) * (v.exponent * 0.5f + 1.0f) * (own * 0.95f) * v.len;
            effect = {c0.r + f * v.rc[0] / v.rcDivisor, c0.g + f * v.rc[1] / v.rcDivisor,
                      c0.b + f * v.rc[2] / v.rcDivisor};
            if constexpr (!Finish) {
                MP_StoreColor(d, effect);
                return;
            }
        }
        MP_StoreColor(d, ApplyEffect(c0, effect, job.method, job.opacity, a));
    });
}

template <Kind K>
MP_TaskFunc rowWorker(bool finish)
{
    return finish ? reliefRows<K, true> : reliefRows<K, false>;
}

MP_TaskFunc workerOf(Kind k, bool finish)
{
    switch (k) {
    case Kind::LightTuner: return rowWorker<Kind::LightTuner>(finish);
    case Kind::WaxPaint: return rowWorker<Kind::WaxPaint>(finish);
    case Kind::Plastics: return rowWorker<Kind::Plastics>(finish);
    case Kind::SoftRelief: return rowWorker<Kind::SoftRelief>(finish);
    case Kind::AddReflector: break;
    }
    return rowWorker<Kind::AddReflector>(finish);
}

enum class Weights { Gauss, GaussReflector, Harmonic };

// Slope weights for offsets -reach..reach, reach covering r and the widest
// row of the kernel shape within r rows (a direct caller's lx may be wider).
void fillSlopeWeights(Weights kind, int32_t r, const Params& params)
{
    const int32_t reach = std::max(r, mp_filterunit::MaxRowHalfWidth(params, r));
    const float rr = float(r * r);
    for (int32_t d = -reach; d <= reach; ++d) {
        const float sg = MP_sign(float(d));
        float s = 0.0f;
        switch (kind) {
        case Weights::Gauss: s = sg / (rr * 3.1415927f) * std::exp(-float(d * d) / rr); break;
        case Weights::GaussReflector: s = std::exp(-float(d * d) / rr) * sg / (rr * 3.1415927f); break;
        case Weights::Harmonic: s = sg * float(r) / float(std::abs(d) + 1); break;
        }
        g_SharedSlopeWeights[kMaxRadius + d] = s;
        g_SharedSlopeWeightsAbs[kMaxRadius + d] = std::fabs(s);
    }
}

// The luminance plane in the scratch buffer; null when it cannot be had.
float* scratchPlane(int32_t width, int32_t height)
{
    return static_cast<float*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 4));
}

// Plane pass, slope weights, power table (when exponent > 0) and the row
// passes of one relief kernel whose frame call has been made.
void runReliefPasses(Kind kind, MP_KernelJob& job, const MP_FrameCall& call, Params* params, float* plane,
                     Weights weights, bool powerTable)
{
    job.floatPlane = plane;
    job.own = &g_relief;
    SingleRowPass(MP_MT_CalcLuminancePlane, call.tmpl, job.height, BandCount());
    fillSlopeWeights(weights, g_relief.r, *params);
    if (powerTable) {
        job.exponent = g_relief.exponent;
        TablePass(MP_MT_FillScaledPowLUT, call.tmpl, call.threads);
    }
    RowPasses(workerOf(kind, call.effect), call.tmpl, job.height, Progress::EveryPass);
}

void setLight(float lx, float ly, float lz)
{
    g_relief.lx = lx;
    g_relief.ly = ly;
    g_relief.lz = lz;
    g_relief.len = std::sqrt(lx * lx + ly * ly + lz * lz);
}

int32_t runWaxOrPlastics(Kind kind, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    const float ukm = params->unit_kernel_multiplier;
    float* plane = scratchPlane(width, height);
    if (!plane) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_ArtisticJob, width, height, src, dst, params, 4, call)) return MP_OUTOFMEMORY;
    g_relief.r = reliefRadius(params->p[0][0] * 50.0f * psf * ukm);
    g_relief.exponent = params->p[1][0] * 2.0f + 0.001f;
    setLight(params->p[2][0] - 0.5f, params->p[2][1] - 0.5f, 0.1f);
    g_relief.panorama = MP_UI_GetPanoramaMode();
    runReliefPasses(kind, MP_ArtisticJob, call, params, plane, Weights::Harmonic, true);
    return MP_SUCCESS;
}

// SoftRelief's half luminance (R wr + G wg + B wb) >> 15 into job.luminance.
void softReliefGreyRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const int32_t wr = int32_t(p.lumr * 16384.0f), wg = int32_t(p.lumg * 16384.0f), wb = int32_t(p.lumb * 16384.0f);
    const int64_t w = job.width;
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* g = job.luminance + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const int32_t v = (int32_t(s[0]) * wr + int32_t(s[1]) * wg + int32_t(s[2]) * wb) >> 15;
            g[x] = uint16_t(std::clamp(v, 0, 32767));
        }
    }
}

// The blurred half luminance as floats: grey / 32768.
void softReliefPlaneRows(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const int64_t w = job.width;
    const int32_t end = std::min(MP_EndRow(task), job.height);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const auto* g = reinterpret_cast<const int16_t*>(job.luminance) + y * w;
        float* d = job.floatPlane + y * w;
        for (int64_t x = 0; x < w; ++x) d[x] = float(g[x]) * (1.0f / 32768.0f);
    }
}

}  // namespace

void MP_MT_FillScaledPowLUT(TaskFuncParams task)
{
    const auto* job = MP_GetPtr<const MP_KernelJob>(task, 6);
    if (job == nullptr) return;
    const float e = job->exponent;
    const float scale = e * 0.5f + 1.0f;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = first; i < end; ++i) MP_SharedFloatLUT[i] = std::pow(float(i) * kUnit, e) * scale;
}

int32_t MP_calcPixelLightTuner(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    const float ukm = params->unit_kernel_multiplier;
    float* plane = scratchPlane(width, height);
    if (!plane) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, 4, call)) return MP_OUTOFMEMORY;
    g_relief.r = reliefRadius(params->p[0][0] * 50.0f * psf * ukm);
    g_relief.exponent = params->p[1][0] * 2.0f + 0.001f;
    setLight((params->p[2][0] - 0.5f) * 0.5f, (params->p[2][1] - 0.5f) * 0.5f, 0.1f);
    g_relief.panorama = MP_UI_GetPanoramaMode();
    runReliefPasses(Kind::LightTuner, MP_FilterJob, call, params, plane, Weights::Gauss, true);
    return MP_SUCCESS;
}

int32_t MP_calcPixelWaxPaint(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    return runWaxOrPlastics(Kind::WaxPaint, width, height, src, dst, params);
}

int32_t MP_calcPixelPlastics(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    return runWaxOrPlastics(Kind::Plastics, width, height, src, dst, params);
}

int32_t MP_calcPixelSoftRelief(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    const float ukm = params->unit_kernel_multiplier;
    const float softness = params->p[2][0] * 0.05f + 0.001f;
    float* plane = scratchPlane(width, height);
    if (!plane) return MP_OUTOFMEMORY;
    std::unique_ptr<uint16_t, decltype(&std::free)> grey(
        static_cast<uint16_t*>(std::malloc(mp_filterunit::PlaneBytes(width, height))), &std::free);
    if (!grey) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, 7, call)) return MP_OUTOFMEMORY;
    g_relief.r = reliefRadius(params->p[0][0] * 50.0f * psf * ukm);
    g_relief.exponent = params->p[1][0] * 1.5f + 0.001f;
    g_relief.mix = params->p[3][0];
    setLight((params->p[4][0] - 0.5f) * 0.95f, (params->p[4][1] - 0.5f) * 0.95f, 0.1f);
    for (int c = 0; c < 3; ++c) g_relief.rc[c] = params->p[5][2 + c];
    g_relief.panorama = MP_UI_GetPanoramaMode();

    MP_FilterJob.luminance = grey.get();
    SingleRowPass(softReliefGreyRows, call.tmpl, height, BandCount());
    // Two wrapping box passes of radius R / 2; when the blur cannot get its
    // planes the relief is lit from the unblurred half luminance.
    const int32_t R = 2 * int32_t(float(std::max(width, height)) * softness * 0.5f);
    std::unique_ptr<Params> record(new (std::nothrow) Params{});
    if (record) {
        record->p[0][0] = float(R);
        record->p[1][0] = 2.0f;
        auto* g = reinterpret_cast<int16_t*>(grey.get());
        MP_BlurGrey16Panorama(width, height, g, g, 2, 2, record.get());
    }
    MP_FilterJob.floatPlane = plane;
    SingleRowPass(softReliefPlaneRows, call.tmpl, height, BandCount());
    MP_FilterJob.own = &g_relief;
    fillSlopeWeights(Weights::Harmonic, g_relief.r, *params);
    MP_FilterJob.exponent = g_relief.exponent;
    TablePass(MP_MT_FillScaledPowLUT, call.tmpl, call.threads);
    RowPasses(workerOf(Kind::SoftRelief, call.effect), call.tmpl, height, Progress::EveryPass);
    MP_FilterJob.luminance = nullptr;
    return MP_SUCCESS;
}

int32_t MP_calcPixelAddReflector(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    const float ukm = params->unit_kernel_multiplier;
    float* plane = scratchPlane(width, height);
    if (!plane) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, 3, call)) return MP_OUTOFMEMORY;
    g_relief.r = reliefRadius(psf * 25.0f * ukm);
    g_relief.exponent = 4.001f;
    setLight((params->p[0][0] - 0.5f) * 0.5f, (params->p[0][1] - 0.5f) * 0.5f, 0.15f);
    for (int c = 0; c < 3; ++c) g_relief.rc[c] = params->p[1][2 + c];
    g_relief.rcDivisor = std::max({g_relief.rc[0], g_relief.rc[1], g_relief.rc[2]}) + 0.001f;
    g_relief.panorama = MP_UI_GetPanoramaMode();
    runReliefPasses(Kind::AddReflector, MP_FilterJob, call, params, plane, Weights::GaussReflector, false);
    return MP_SUCCESS;
}
