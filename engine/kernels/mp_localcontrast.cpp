#include "engine/kernels/mp_localcontrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/kernels/mp_denoise_minmax.h"
#include "engine/kernels/mp_detail_luminance.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mask/mp_masklib.h"
#include "engine/kernels/mp_radialkernel.h"
#include "engine/kernels/mp_tonemap_iter.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/kernels/mask/mp_presmooth.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Block = std::unique_ptr<T, FreeDeleter>;

template <class T>
Block<T> allocate(size_t bytes)
{
    return Block<T>(static_cast<T*>(std::malloc(bytes)));
}

// ---- Table step -----------------------------------------------------------

void fillTables(const TaskFuncParams& task, int32_t curveRow)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    if (p == nullptr) return;
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (end <= first) return;
    const float* r = p->p[curveRow];
    MP_calcSplineLUT(first, end, MP_SplineLUT, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                     r[11]);
    for (int32_t i = first; i < end; ++i) {
        const float v = float(i) * kUnit;
        MP_SharedFloatLUT3[i] = std::pow(v, float(i) * 4.0f * kUnit + 1.0f);
        const float range = 1.0f / (v + 0.010000001f);
        MP_SharedFloatLUT2[65536 + i] = range;
        MP_SharedFloatLUT2[65535 - i] = range;
    }
}

// ---- The neighbourhood walk -----------------------------------------------

struct Walk {
    int32_t width, height, r, s;
    bool panorama;
    const uint16_t* lum;
    int16_t halfWidth[1001];  // row dy at 500 + dy, limited to 0..500

    Walk(const MP_JobContext& job, const Params& p)
        : width(job.width), height(job.height), r(job.radius), s(std::max(1, job.loopstep)),
          panorama(job.panorama != 0), lum(job.luminance)
    {
        for (int32_t dy = -500; dy <= 500; ++dy) halfWidth[500 + dy] = int16_t(RowHalfWidth(p, dy));
    }

    // Range- and distance-weighted sums of the luminance around (x, y).
    void sums(int32_t x, int32_t y, int32_t L0, float& sumW, float& sumL) const
    {
        sumW = 0.0f;
        sumL = 0.0f;
        const int32_t dy1 = y + r >= height - 1 ? height - 1 - y : r;
        int32_t dy0 = -r;
        if (y - r < 0) dy0 = panorama ? -y : -r + ((r - y + s - 1) / s) * s;
        const float* range = MP_SharedFloatLUT2 + 65536 - L0;
        for (int32_t dy = dy0; dy <= dy1; dy += s) {
            const uint16_t* row = lum + int64_t(y + dy) * width;
            const float* wr = MP_RadialKernelRow(dy);
            const int32_t n = halfWidth[500 + dy];
            if (!panorama) {
                int32_t dx0 = -n;
                if (x + dx0 < 0) dx0 += ((-(x + dx0)) + s - 1) / s * s;
                const int32_t dx1 = x + n >= width - 1 ? width - 1 - x : n;
                for (int32_t dx = dx0; dx <= dx1; dx += s) {
                    const int32_t L = row[x + dx];
                    const float w = range[L] * wr[dx];
                    sumW += w;
                    sumL += float(L) * w;
                }
            } else {
                for (int32_t dx = -n; dx <= n; dx += s) {
                    int32_t xx = (x + dx) % width;
                    if (xx < 0) xx += width;
                    const int32_t L = row[xx];
                    const float w = range[L] * wr[dx];
                    sumW += w;
                    sumL += float(L) * w;
                }
            }
        }
    }
};

template <int32_t GeometryRow>
void fullWorker(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Walk walk(job, p);
    const float k = job.strength;
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, GeometryRow);
        MP_Color out = o;
        if (g > 0.0f) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const int32_t M = job.mask[i];
            MP_Color e = o;
            if (M >= 256) {
                const int32_t L0 = job.luminance[i];
                float sumW, sumL;
                walk.sums(x, y, L0, sumW, sumL);
                const float L0n = float(L0) * kUnit;
                const float dn = sumW > 0.0f ? L0n - (1.0f / sumW) * (sumL * kUnit) : 0.0f;
                const float pw = MP_SharedFloatLUT3[uint16_t(int32_t(std::fabs(dn) * 65535.0f))];
                const float L1 = dn < 0.0f ? L0n - pw * k : L0n + pw * k;
                const float f = L1 / (L0n + 0.001f);
                const float m = float(M) * MP_SplineLUT[L0] * kUnit;
                auto channel = [&](float c) {
                    const float v = std::clamp(f * c, 0.0f, 1.0f);
                    return v * m + (1.0f - m) * c;
                };
                e = {channel(o.r), channel(o.g), channel(o.b)};
            }
            out = mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g);
        }
        d[0] = mp_colorunit::ToSample(out.r);
        d[1] = mp_colorunit::ToSample(out.g);
        d[2] = mp_colorunit::ToSample(out.b);
    });
}

// ---- Launcher -------------------------------------------------------------

using Derived = MP_LocalContrastSizes;

Derived derive(const Params& p)
{
    Derived v{};
    const int32_t r0 =
        std::clamp(int32_t(p.p[0][0] * 500.0f * p.previewscalingfactor * p.unit_kernel_multiplier), 0, 500);
    v.s = std::max(1, MP_calcLoopstep(p.loopstep, r0, &p));
    v.r = std::max(1, r0 - r0 % v.s);
    float k0 = p.p[1][0] - 0.25f;
    if (k0 > 0.0f) k0 = std::pow(k0 / 0.75f, 0.75f) * 0.75f * 2.0f;
    v.k = 5.0f * k0;
    v.g = 65535.0f / (2.0f * float(v.r) * float(v.r));
    return v;
}

// The de-noised copy both kernels start from: min-max de-noise at half
// strength with a flat curve, no layer method and no geometry.
int32_t denoiseInto(int32_t width, int32_t height, uint16_t* src, uint16_t* D, int32_t srcBpp, int32_t dstBpp,
                    const Params& params, float progressShare = 0.1f)
{
    std::unique_ptr<Params> copy(new (std::nothrow) Params(params));
    if (!copy) return MP_OUTOFMEMORY;
    copy->p[0][0] = 0.5f;
    const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(copy->p[1], curve, sizeof curve);
    copy->p[2][0] = 0.0f;
    copy->p[2][1] = 100.0f;
    std::memset(copy->p[3], 0, sizeof copy->p[3]);
    const float scale = g_kernelProgressScale;
    g_kernelProgressScale = scale * progressShare;
    const int32_t rc = MP_calcPixelDeNoiseMinMax(width, height, src, D, srcBpp, dstBpp, copy.get());
    g_kernelProgressScale = scale;
    return rc;
}

void luminancePlane(int32_t width, int32_t height, const uint16_t* D, uint16_t* Lum, const uint16_t* weights,
                    Params* params)
{
    MP_DetailLuminanceJob lj{width, height, D, Lum, weights};
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &lj);
    mp_colorunit::SingleRowPass(MP_MT_CalcDetailLuminance16, t, height, mp_colorunit::BandCount());
}

// Radial weights for every offset the walk reaches: rows -r..r and the
// widest row of the kernel shape, which may be wider than r.
void radialTable(const Derived& v, const Params& params)
{
    const int32_t reach = std::min(500, std::max(v.r, MaxRowHalfWidth(params, v.r)));
    mp_colorunit::RadialPass(reach, v.g, std::max(1, MP_UI_GetThreadCount()));
}

void finalPasses(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, const uint16_t* Lum,
                 uint16_t* Mask, const Derived& v, int32_t layerRow, MP_TaskFunc full, Params* params,
                 Progress progress = Progress::EveryPass)
{
    const int32_t method = int32_t(params->p[layerRow][0]);
    const float opacity = params->p[layerRow][1] * 0.01f;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.radius = v.r;
    MP_Job.loopstep = v.s;
    MP_Job.strength = v.k;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    MP_Job.panorama = MP_UI_GetPanoramaMode();
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.luminance = const_cast<uint16_t*>(Lum);
    MP_Job.mask = Mask;
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    const bool effect = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(effect ? full : MP_MT_LocalContrastPlain, tmpl, height, progress);
}

void secondHalfOfProgress()
{
    g_kernelProgressOffset += g_kernelProgressScale * 0.5f;
    g_kernelProgressScale *= 0.5f;
}

}  // namespace

MP_LocalContrastSizes MP_calcLocalContrastSizes(const Params& params) { return derive(params); }

void MP_MT_CalcLocalContrastLUTs(TaskFuncParams task) { fillTables(task, 2); }
void MP_MT_CalcMaskLocalContrastLUTs(TaskFuncParams task) { fillTables(task, 7); }

void MP_MT_LocalContrastPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const Walk walk(job, p);
    const float amp0 = job.strength * 65535.0f;
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const int32_t M = job.mask[i];
        if (M <= 255) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
            return;
        }
        const int32_t L0 = job.luminance[i];
        float sumW, sumL;
        walk.sums(x, y, L0, sumW, sumL);
        const float mean = sumW > 0.0f ? sumL / sumW : float(L0);
        const float dd = float(L0) - mean;
        const float amp = amp0 * MP_SharedFloatLUT3[uint16_t(std::abs(int32_t(dd)))];
        const float L1 = mean > float(L0) ? float(L0) - amp : float(L0) + amp;
        float f = L1 / (float(L0) + 65.536f);
        const float m = float(M) * MP_SplineLUT[L0] * kUnit;
        f = std::max(f * m + (1.0f - m), 0.0f);
        for (int c = 0; c < 3; ++c) d[c] = uint16_t(int32_t(std::min(float(s[c]) * f, 65535.0f)));
    });
}

void MP_MT_LocalContrastFull(TaskFuncParams task) { fullWorker<4>(task); }
void MP_MT_MaskLocalContrastFull(TaskFuncParams task) { fullWorker<9>(task); }

int32_t MP_calcPixelLocalContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(src) || IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const Derived v = derive(*params);

    auto Mask = allocate<uint16_t>(PlaneBytes(width, height));
    auto* D = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(PictureBytes(width, height))));
    if (!Mask || D == nullptr) return MP_OUTOFMEMORY;

    if (denoiseInto(width, height, src, D, srcBpp, dstBpp, *params) != MP_SUCCESS) return MP_OUTOFMEMORY;

    auto Lum = allocate<uint16_t>(PlaneBytes(width, height));
    if (!Lum) return MP_OUTOFMEMORY;
    // The colour-weight image is optional: without memory for it the plane
    // comes from the fixed weights.
    Block<uint16_t> weights(mp_colorunit::PreSmooth(params->p[0][0], D, width, height, srcBpp, dstBpp, nullptr));

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_CalcLocalContrastLUTs, tmpl, TableTasks::UpTo16);
    luminancePlane(width, height, D, Lum.get(), weights.get(), params);
    MP_ReportKernelProgress(0.2f);

    const int32_t bands = mp_colorunit::BandCount();
    MP_MT_CalcDetailMask16(0.8f, 0.0f, v.k, 1, bands, width, height, Lum.get(), Mask.get(), params);
    const float q = params->previewscalingfactor * 20.0f;
    if (q >= 0.001f) {
        MP_MT_NormalizeMask16(Mask.get(), width, height, params);
        MP_SmoothMask16(Mask.get(), width, height, q);
    }
    MP_MT_NormalizeMask16(Mask.get(), width, height, params);

    radialTable(v, *params);
    MP_ReportKernelProgress(0.5f);

    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    secondHalfOfProgress();
    finalPasses(width, height, src, dst, Lum.get(), Mask.get(), v, 3, MP_MT_LocalContrastFull, params);
    return MP_SUCCESS;
}

int32_t MP_calcPixelMaskLocalContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    if (IsScratchBuffer(src) || IsScratchBuffer(dst)) return MP_INVALIDPARAMETER;
    const Derived v = derive(*params);
    const float a = params->p[2][0];
    const float q = params->p[3][0] * 50.0f * params->previewscalingfactor;
    const float t = params->p[4][0] - 0.5f;
    const float b = float((t > 0.0f) - (t < 0.0f)) * (2.0f * t) * (2.0f * t);
    const int32_t invert = int32_t(params->p[5][0] + 0.4f);
    const int32_t show = std::clamp(int32_t(params->p[6][0] * 16384.0f), 0, 16384);

    auto Mask = allocate<uint16_t>(PlaneBytes(width, height));
    auto D = allocate<uint16_t>(PictureBytes(width, height));
    if (!Mask || !D) return MP_OUTOFMEMORY;

    if (denoiseInto(width, height, src, D.get(), srcBpp, dstBpp, *params) != MP_SUCCESS) return MP_OUTOFMEMORY;
    MP_ClearBuffer();

    auto Lum = allocate<uint16_t>(PlaneBytes(width, height));
    if (!Lum) return MP_OUTOFMEMORY;
    Block<uint16_t> weights(
        mp_colorunit::PreSmooth(params->p[0][0], D.get(), width, height, srcBpp, dstBpp, nullptr));

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_CalcMaskLocalContrastLUTs, tmpl, TableTasks::PerThread);
    luminancePlane(width, height, D.get(), Lum.get(), weights.get(), params);
    D.reset();
    MP_ReportKernelProgress(0.2f);

    const int32_t bands = mp_colorunit::BandCount();
    MP_MT_CalcDetailMask16(a, b, 1.0f, 1, bands, width, height, Lum.get(), Mask.get(), params);
    if (q >= 0.001f) {
        MP_MT_NormalizeMask16(Mask.get(), width, height, params);
        MP_SmoothMask16(Mask.get(), width, height, q);
    }
    MP_MT_NormalizeMask16(Mask.get(), width, height, params);
    MP_MT_InvertMask16(Mask.get(), width, height, invert, params);

    radialTable(v, *params);
    MP_ReportKernelProgress(0.5f);

    if (MP_PrepareGeometryMasks(width, height, 9, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    secondHalfOfProgress();
    finalPasses(width, height, src, dst, Lum.get(), Mask.get(), v, 8, MP_MT_MaskLocalContrastFull, params);

    if (show > 2) {
        MP_MaskWeightedJob mj{width, height, show, 9, dst, Lum.get(), Mask.get(), MP_SplineLUT};
        TaskFuncParams t{};
        MP_SetPtr(t, 5, params);
        MP_SetPtr(t, 6, &mj);
        mp_colorunit::SingleRowPass(MP_MT_ApplyMaskWeighted, t, height, bands);
    }
    return MP_SUCCESS;
}

int32_t MP_IterTM_LocalContrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                int32_t dstBpp, Params* params, uint16_t* mask, uint16_t* presmooth,
                                uint16_t* denoised)
{
    if (mask == nullptr || denoised == nullptr || src == nullptr || dst == nullptr || params == nullptr)
        return MP_OUTOFMEMORY;
    if (width <= 0 || height <= 0) return 0;
    const Derived v = derive(*params);
    // The de-noise pass has the whole progress span: this variant reports nothing itself.
    if (denoiseInto(width, height, src, denoised, srcBpp, dstBpp, *params, 1.0f) != MP_SUCCESS)
        return MP_OUTOFMEMORY;
    auto Lum = allocate<uint16_t>(PlaneBytes(width, height));
    if (!Lum) return MP_OUTOFMEMORY;
    // Colour weights only while pre-smoothing is on, in the caller's copy.
    const uint16_t* weights = nullptr;
    if (MP_UI_GetPreSmoothFlags() > 0 && presmooth != nullptr) {
        MP_MT_PreSmoothSource(params->p[0][0], denoised, presmooth, width, height, srcBpp, dstBpp);
        weights = presmooth;
    }
    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    TableStep(MP_MT_CalcLocalContrastLUTs, tmpl, TableTasks::UpTo16);
    luminancePlane(width, height, denoised, Lum.get(), weights, params);
    const int32_t bands = mp_colorunit::BandCount();
    MP_MT_CalcDetailMask16(0.8f, 0.0f, v.k, 1, bands, width, height, Lum.get(), mask, params);
    const float q = params->previewscalingfactor * 20.0f;
    if (q >= 0.001f) {
        MP_MT_NormalizeMask16(mask, width, height, params);
        MP_SmoothMask16(mask, width, height, q);
    }
    MP_MT_NormalizeMask16(mask, width, height, params);
    radialTable(v, *params);
    if (MP_PrepareGeometryMasks(width, height, 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    finalPasses(width, height, src, dst, Lum.get(), mask, v, 3, MP_MT_LocalContrastFull, params, Progress::Never);
    return 0;
}
