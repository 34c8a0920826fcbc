#include "engine/kernels/mp_gradient_localcontrast.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_localcontrast.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_filterunit;

namespace {

constexpr int32_t kGeometryRow = 6;
constexpr int32_t kLayerRow = 5;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using Block = std::unique_ptr<T, FreeDeleter>;

template <bool Inverted>
void maskWorker(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const float* D1 = MP_GradientKernelTable[0] + MP_GRADIENT_KERNEL_RADIUS;
    const float* D2 = MP_GradientKernelTable[1] + MP_GRADIENT_KERNEL_RADIUS;
    const int32_t w = job.width;
    const int32_t h = job.height;
    const int32_t R = job.radius;
    const float* P = job.floatPlane;
    int16_t halfWidth[1001];
    for (int32_t dy = -500; dy <= 500; ++dy) halfWidth[500 + dy] = int16_t(RowHalfWidth(p, dy));
    const int32_t end = std::min(MP_EndRow(task), h);
    for (int32_t y = std::max(0, MP_FirstRow(task)); y < end; ++y) {
        const uint16_t* s = job.source + int64_t(y) * w * 3;
        uint16_t* out = job.mask + int64_t(y) * w;
        const int32_t dy0 = std::max(-R, -y);
        const int32_t dy1 = std::min(R, h - 1 - y);
        for (int32_t x = 0; x < w; ++x, s += 3) {
            const float L = float(s[0]) * kUnit * p.lumr + float(s[1]) * kUnit * p.lumg + float(s[2]) * kUnit * p.lumb;
            float Sx = 0.0f, Wx = 0.0f, Sy = 0.0f, Wy = 0.0f;
            for (int32_t dy = dy0; dy <= dy1; ++dy) {
                const int32_t n = halfWidth[500 + dy];
                const int32_t dx0 = std::max(-n, -x);
                const int32_t dx1 = std::min(n, w - 1 - x);
                if (dx1 < dx0) continue;
                const float* row = P + int64_t(y + dy) * w + x;
                for (int32_t dx = dx0; dx <= dx1; ++dx) {
                    const float d = L - row[dx];
                    Sx += d * D1[dx];
                    Wx += D2[dx];
                    Sy += d * D1[dy];
                }
                Wy += float(dx1 - dx0 + 1) * D2[dy];
            }
            const float gx = Wx > 0.0f ? Sx * 5.0f / Wx : Sx;
            const float gy = Wy > 0.0f ? Sy * 5.0f / Wy : Sy;
            const float v = std::min(std::fabs(gx) + std::fabs(gy), 1.0f);
            const float at = Inverted ? 1.0f - v : v;
            const int32_t i = std::clamp(int32_t(at * 65535.0f), 0, 65535);
            out[x] = uint16_t(int32_t(MP_SharedFloatLUT[i] * 65535.0f));
        }
    }
}

// Signed slope weights sign(i) R / (|i| + 1) and their magnitudes for
// i = -reach..reach.
void fillGradientTable(int32_t R, int32_t reach)
{
    for (int32_t i = -reach; i <= reach; ++i) {
        const float d = float(MP_sign(float(i))) * float(R) / float(std::abs(i) + 1);
        MP_GradientKernelTable[0][MP_GRADIENT_KERNEL_RADIUS + i] = d;
        MP_GradientKernelTable[1][MP_GRADIENT_KERNEL_RADIUS + i] = std::fabs(d);
    }
}

int32_t run(bool sharpen, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
            int32_t dstBpp, Params* params)
{
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float psf = params->previewscalingfactor;
    const float ukm = params->unit_kernel_multiplier;
    const int32_t R = std::clamp(int32_t(params->p[0][0] * 50.0f * psf * ukm), 1, MP_GRADIENT_KERNEL_RADIUS);
    const float e = MP_GradientMaskExponent(sharpen, params->p[1][0]);
    const float k = params->p[2][0];
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;
    float curve[MP_MAX_PARAMETERSETS];
    std::memcpy(curve, params->p[4], sizeof curve);

    const size_t pixels = size_t(width) * size_t(height);
    Block<float> P(static_cast<float*>(std::malloc(pixels * sizeof(float))));
    Block<uint16_t> M(static_cast<uint16_t*>(std::malloc(PlaneBytes(width, height))));
    Block<uint16_t> E(static_cast<uint16_t*>(std::malloc(PictureBytes(width, height))));
    std::unique_ptr<Params> kept(new (std::nothrow) Params(*params));
    if (!P || !M || !E || !kept) return MP_OUTOFMEMORY;

    const TaskFuncParams tmpl = mp_colorunit::MakeTemplate(params);
    MP_Job.exponent = e;
    TableStep(MP_MT_FillPowLUT, tmpl, TableTasks::PerThread);

    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.floatPlane = P.get();
    mp_colorunit::SingleRowPass(MP_MT_CalcLuminanceFloat, tmpl, height, mp_colorunit::BandCount());

    // The mask walk reaches the widest row of the kernel shape, which may be
    // wider than R.
    fillGradientTable(R, std::max(R, MaxRowHalfWidth(*params, R)));

    g_kernelProgressScale *= 0.5f;
    MP_Job.radius = R;
    MP_Job.mask = M.get();
    mp_colorunit::RowPasses(sharpen ? MP_MT_CalcGradientMask16 : MP_MT_CalcGradientMask16Inverted, tmpl, height,
                            Progress::EveryPass);
    g_kernelProgressOffset += g_kernelProgressScale;
    P.reset();

    params->p[0][0] = 0.1f;
    MP_calcKernelWidths(int32_t(psf * 50.0f * ukm), params);
    params->p[1][0] = sharpen ? 1.0f : 0.0f;
    std::memcpy(params->p[2], curve, sizeof curve);
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    std::memset(params->p[4], 0, sizeof params->p[4]);
    const int32_t rc = MP_calcPixelLocalContrast(width, height, src, E.get(), srcBpp, dstBpp, params);
    *params = *kept;
    if (rc != MP_SUCCESS) return rc;
    // After an abort E holds rows the local contrast never wrote.
    if (MP_UI_GetAbort()) return MP_SUCCESS;

    if (MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.destination = dst;
    MP_Job.mask = M.get();
    MP_Job.effect = E.get();
    MP_Job.strength = k;
    MP_Job.method = method;
    MP_Job.opacity = opacity;
    const bool effect = mp_colorunit::IsEffect(params, method, opacity);
    mp_colorunit::RowPasses(effect ? MP_MT_GradientBlendFull : MP_MT_GradientBlendPlain, tmpl, height,
                            Progress::Never);
    return MP_SUCCESS;
}

}  // namespace

float MP_GradientMaskExponent(bool sharpen, float shape)
{
    const float b = sharpen ? (1.0f - shape) * 0.75f : shape * 0.75f;
    return std::pow(b, 2.0f) * 4.0f + 0.001f;
}

void MP_MT_CalcGradientMask16(TaskFuncParams task) { maskWorker<false>(task); }
void MP_MT_CalcGradientMask16Inverted(TaskFuncParams task) { maskWorker<true>(task); }

void MP_MT_GradientBlendFull(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t w = job.width;
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color o{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const float g = mp_colorunit::MaskOpacity(p, x, y, w, job.height, kGeometryRow);
        MP_Color out = o;
        if (g > 0.0f) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            const uint16_t* ep = job.effect + i * 3;
            const float mk = float(job.mask[i]) * kUnit * job.strength;
            const MP_Color e{(1.0f - mk) * o.r + mk * float(ep[0]) * kUnit,
                             (1.0f - mk) * o.g + mk * float(ep[1]) * kUnit,
                             (1.0f - mk) * o.b + mk * float(ep[2]) * kUnit};
            out = mp_colorunit::ApplyEffect(o, e, job.method, job.opacity, g);
        }
        d[0] = mp_colorunit::ToSample(out.r);
        d[1] = mp_colorunit::ToSample(out.g);
        d[2] = mp_colorunit::ToSample(out.b);
    });
}

void MP_MT_GradientBlendPlain(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int32_t w = job.width;
    const int64_t kk = int64_t(job.strength * 16384.0f);
    mp_colorunit::ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const size_t i = size_t(y) * size_t(w) + size_t(x);
        const uint16_t* ep = job.effect + i * 3;
        const int64_t wi = ((int64_t(job.mask[i]) >> 2) * kk) >> 14;
        for (int c = 0; c < 3; ++c) {
            const int64_t v = (int64_t(s[c]) * (16384 - wi) + int64_t(ep[c]) * wi) >> 14;
            d[c] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
        }
    });
}

int32_t MP_calcPixelGradientHDSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                      int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return run(true, width, height, src, dst, srcBpp, dstBpp, params);
}

int32_t MP_calcPixelGradientSoften(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params)
{
    return run(false, width, height, src, dst, srcBpp, dstBpp, params);
}
