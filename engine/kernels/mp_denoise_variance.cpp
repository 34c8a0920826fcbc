#include "engine/kernels/mp_denoise_variance.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/kernels/mp_colorunit.h"
#include "engine/kernels/mp_radialkernel.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kSplineRow = 2;
constexpr int32_t kLayerRow = 3;
constexpr int32_t kGeometryRow = 4;
constexpr int32_t kCentre = 65536;      // entry of difference 0 in the signed tables
constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

struct VarianceJob {
    float smoothsharp = 1.0f;
    // Half-width of window row ky at 500 + ky, never past the radial table.
    int16_t widths[2 * MP_MAX_KERNEL_HEIGHT + 1] = {};
};
VarianceJob g_job;

inline uint16_t clampSample(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(int32_t(v));
}

// The filtered colour of pixel (x, y) on the sample scale (unclamped) and the
// gradation weight v of its luminance.
inline void varianceOf(const MP_JobContext& job, int32_t x, int32_t y, float out[3])
{
    const int32_t w = job.width;
    const int32_t h = job.height;
    const int32_t ks = job.radius;
    const uint16_t* plane = job.luminance;
    const int32_t l0 = plane[int64_t(y) * w + x];
    const float* range = MP_LUT_B + kCentre - l0;
    const float* power = MP_LUT_C + kCentre - l0;
    const bool panorama = job.panorama != 0;
    float lumd = 0.0f, lumsum = 0.0f, cr = 0.0f, cg = 0.0f, cb = 0.0f;
    const int32_t kyLo = std::max(-ks, -y);
    const int32_t kyHi = std::min(ks, h - 1 - y);
    for (int32_t ky = kyLo; ky <= kyHi; ++ky) {
        const int32_t half = g_job.widths[MP_MAX_KERNEL_HEIGHT + ky];
        const float* wrow = MP_RadialKernelRow(ky);
        const uint16_t* lrow = plane + int64_t(y + ky) * w;
        const uint16_t* crow = job.source + int64_t(y + ky) * w * 3;
        auto add = [&](int32_t kx, int32_t xx) {
            const int32_t l1 = lrow[xx];
            const float wt = wrow[kx] * range[l1];
            lumd += wt;
            lumsum += wt * power[l1];
            const uint16_t* c1 = crow + int64_t(xx) * 3;
            cr += float(c1[0]) * wt;
            cg += float(c1[1]) * wt;
            cb += float(c1[2]) * wt;
        };
        if (!panorama || (x - half >= 0 && x + half < w)) {
            const int32_t lo = std::max(-half, -x);
            const int32_t hi = std::min(half, w - 1 - x);
            for (int32_t kx = lo; kx <= hi; ++kx) add(kx, x + kx);
        } else {
            for (int32_t kx = -half; kx <= half; ++kx) {
                int32_t xx = (x + kx) % w;
                if (xx < 0) xx += w;
                add(kx, xx);
            }
        }
    }
    const uint16_t* c0 = job.source + (int64_t(y) * w + x) * 3;
    const float s = lumsum / lumd;
    const float v = MP_LUT_A[l0];
    const float mixed[3] = {cr / lumd * (1.0f - s) + float(c0[0]) * s, cg / lumd * (1.0f - s) + float(c0[1]) * s,
                            cb / lumd * (1.0f - s) + float(c0[2]) * s};
    for (int32_t ch = 0; ch < 3; ++ch) out[ch] = float(c0[ch]) * (1.0f - v) + mixed[ch] * v;
}

// Half-widths of the window rows: the executor's, or worked out here when
// the record carries none; cut to ks + 1 and to the radial table.
void fillWidths(const Params& params, int32_t ks)
{
    const int16_t* lx = params.lx;
    std::unique_ptr<Params> own;
    if (lx[MP_MAX_KERNEL_HEIGHT] <= 0) {
        own = std::make_unique<Params>();
        own->kernel_exponent = params.kernel_exponent > 0.0f ? params.kernel_exponent : 4.0f;
        MP_calcKernelWidths(ks, own.get());
        lx = own->lx;
    }
    const int32_t limit = std::min(ks + 1, MP_RADIALKERNEL_MAXRADIUS);
    for (int32_t i = 0; i <= 2 * MP_MAX_KERNEL_HEIGHT; ++i)
        g_job.widths[i] = int16_t(std::clamp<int32_t>(lx[i], 0, limit));
}

}  // namespace

void MP_MT_calcDeNoiseVarianceLUT(TaskFuncParams task)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (p == nullptr || end <= first) return;
    const float* r = p->p[kSplineRow];
    MP_calcSplineLUT(first, end, MP_LUT_A, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9], r[11]);
    const float e = g_job.smoothsharp;
    for (int32_t i = first; i < end; ++i) {
        const float fp = std::pow(float(i) * kUnit, e);
        const float fr = 1.0f / (float(i) * kUnit + 0.05f);
        // A darker neighbour d < 0 reads the entry of |d| - 1.
        MP_LUT_C[kCentre + i] = fp;
        MP_LUT_C[kCentre - 1 - i] = fp;
        MP_LUT_B[kCentre + i] = fr;
        MP_LUT_B[kCentre - 1 - i] = fr;
    }
}

void MP_MT_calcDeNoiseVariance(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t*, uint16_t* d, int32_t x, int32_t y) {
        float out[3];
        varianceOf(job, x, y, out);
        d[0] = clampSample(out[0]);
        d[1] = clampSample(out[1]);
        d[2] = clampSample(out[2]);
    });
}

void MP_MT_calcDeNoiseVarianceEffect(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const auto& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const float a = MaskOpacity(p, x, y, job.width, job.height, kGeometryRow);
        if (a <= 0.0f) {
            std::copy(s, s + 3, d);
            return;
        }
        float out[3];
        varianceOf(job, x, y, out);
        const MP_Color c0{float(s[0]) * kUnit, float(s[1]) * kUnit, float(s[2]) * kUnit};
        const MP_Color r = ApplyEffect(c0, {out[0] * kUnit, out[1] * kUnit, out[2] * kUnit}, job.method,
                                       job.opacity, a);
        d[0] = ToSample(r.r);
        d[1] = ToSample(r.g);
        d[2] = ToSample(r.b);
    });
}

int32_t MP_calcPixelDeNoiseVariance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const float size = params->p[0][0] * 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    // Beyond 500 the window would leave the radial table.
    const int32_t ks = size >= 500.0f ? 500 : std::max(1, int32_t(size));
    const float smoothsharp = params->p[1][0] * 0.999f + 0.001f;
    const int32_t method = int32_t(params->p[kLayerRow][0]);
    const float opacity = params->p[kLayerRow][1] * 0.01f;

    auto* plane = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * sizeof(uint16_t)));
    // The workers write 6 bytes a pixel, whatever the callers pass.
    auto* scratch = static_cast<uint16_t*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 6));
    if (plane == nullptr || scratch == nullptr ||
        MP_PrepareGeometryMasks(width, height, kGeometryRow, params) == MP_OUTOFMEMORY) {
        std::free(plane);
        return MP_OUTOFMEMORY;
    }

    TaskFuncParams tmpl = MakeTemplate(params);
    MP_Job.width = width;
    MP_Job.height = height;
    MP_Job.source = src;
    MP_Job.luminance = plane;
    SingleRowPass(MP_MT_CalcLuminancePlane16, tmpl, height, BandCount());

    // The centre row of the window reaches one column past ks.
    const float k = 65535.0f / (2.0f * float(ks) * float(ks));
    RadialPass(std::min(ks + 1, MP_RADIALKERNEL_MAXRADIUS), k, threads);
    g_job.smoothsharp = smoothsharp;
    TablePass(MP_MT_calcDeNoiseVarianceLUT, tmpl, threads);
    fillWidths(*params, ks);

    const bool effect = IsEffect(params, method, opacity);
    MP_Job.radius = ks;
    MP_Job.loopstep = 1;
    MP_Job.radialFactor = k;
    MP_Job.panorama = MP_UI_GetPanoramaMode() != 0 ? 1 : 0;
    MP_Job.opacity = opacity;
    MP_Job.method = method;
    MP_Job.destination = scratch;
    RowPasses(effect ? MP_MT_calcDeNoiseVarianceEffect : MP_MT_calcDeNoiseVariance, tmpl, height,
              Progress::EveryPass);
    std::memcpy(dst, scratch, size_t(width) * size_t(height) * 6);
    std::free(plane);
    MP_Job.luminance = nullptr;
    return MP_SUCCESS;
}
