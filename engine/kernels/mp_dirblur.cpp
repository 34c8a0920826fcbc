#include "engine/kernels/mp_dirblur.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_polar.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/mp_params.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;
using mp_filterunit::kUnit;

namespace {

// The values of the running blur kernel (job.own).
struct Blur {
    float amount = 0.0f;  // glow, or DirSharpen's strength
    // Line sampling relative to the pixel: first sample at A, step inc.
    float ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
    float incx = 0.0f, incy = 0.0f;
    float add = 1.0f;  // weight of one sample
    int32_t n = 1;     // samples per pixel
    int32_t panorama = 0;
    const uint16_t* blurred = nullptr;  // HorBlur, VerBlur
    // RadialBlur
    int32_t samples = 0;
    int32_t phaseStep = 0;
    float rsafe = 0.0f;
};

Blur g_blur;

// Truncation toward zero, saturated to the int32 range; NaN gives 0.
int32_t truncSat(double v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return int32_t(v);
}

inline float lumIndexWeight(const Params& p, MP_Color c)
{
    const float lum = p.lumr * c.r + p.lumg * c.g + p.lumb * c.b;
    return MP_SharedFloatLUT[MP_WrapIndex(lum * 65535.0f)];
}

// Line average of the pixel (x, y), as 0..1 (the weights may add up above 1).
template <bool EdgeFree>
void lineAverage(const MP_KernelJob& job, const Blur& v, int32_t x, int32_t y, float out[3])
{
    const int32_t w = job.width;
    const int32_t h = job.height;
    const float x0 = float(x) + v.ax;
    const float y0 = float(y) + v.ay;
    uint64_t sum[3] = {0, 0, 0};
    bool inside = false;
    if constexpr (EdgeFree) {
        const int32_t c1 = int32_t(x0), c2 = int32_t(float(x) + v.bx);
        const int32_t r1 = int32_t(y0), r2 = int32_t(float(y) + v.by);
        inside = c1 >= 2 && c1 < w - 2 && c2 >= 2 && c2 < w - 2 && r1 >= 2 && r1 < h - 2 && r2 >= 2 && r2 < h - 2;
    }
    if (inside) {
        for (int32_t k = 0; k < v.n; ++k) {
            const int32_t col = int32_t(x0 + float(k) * v.incx);
            const int32_t row = int32_t(y0 + float(k) * v.incy);
            const uint16_t* s = job.source + (int64_t(row) * w + col) * 3;
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
        }
    } else {
        for (int32_t k = 0; k < v.n; ++k) {
            int32_t col = truncSat(double(x0 + float(k) * v.incx));
            const int32_t row = std::clamp(truncSat(double(y0 + float(k) * v.incy)), 0, h - 1);
            if (v.panorama) {
                col %= w;
                if (col < 0) col += w;
            } else {
                col = std::clamp(col, 0, w - 1);
            }
            const uint16_t* s = job.source + (int64_t(row) * w + col) * 3;
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
        }
    }
    for (int c = 0; c < 3; ++c) out[c] = float(sum[c]) * v.add * kUnit;
}

inline MP_Color glowEffect(const Params& p, const Blur& v, MP_Color c0, const float ca[3])
{
    const float t = lumIndexWeight(p, c0);
    const float c0v[3] = {c0.r, c0.g, c0.b};
    float e[3];
    for (int c = 0; c < 3; ++c) {
        const float g = std::min(1.0f, (ca[c] * ca[c] + c0v[c] * c0v[c]) * 0.707f);
        const float cg = (1.0f - v.amount) * ca[c] + v.amount * g;
        e[c] = (1.0f - t) * c0v[c] + t * cg;
    }
    return {e[0], e[1], e[2]};
}

enum class Mode { Line, Axis, Sharpen, Radial };

template <Mode M>
MP_Color effectOf(const Params& p, const MP_KernelJob& job, const Blur& v, int32_t x, int32_t y, MP_Color c0)
{
    if constexpr (M == Mode::Line) {
        float ca[3];
        lineAverage<true>(job, v, x, y, ca);
        return glowEffect(p, v, c0, ca);
    } else if constexpr (M == Mode::Axis) {
        const uint16_t* b = v.blurred + (int64_t(y) * job.width + x) * 3;
        const float ca[3] = {float(b[0]) * kUnit, float(b[1]) * kUnit, float(b[2]) * kUnit};
        return glowEffect(p, v, c0, ca);
    } else if constexpr (M == Mode::Sharpen) {
        float ca[3];
        lineAverage<false>(job, v, x, y, ca);
        const float t = lumIndexWeight(p, c0);
        const float c0v[3] = {c0.r, c0.g, c0.b};
        float e[3];
        for (int c = 0; c < 3; ++c) {
            const float d = ca[c] - c0v[c];
            // Line weights above 1 can push |d| past 1: the index stops at the table's end.
            const float at = std::fabs(d) * 65535.0f;
            const int32_t i = at >= 65535.0f ? 65535 : (at > 0.0f ? int32_t(at) : 0);
            const float pw = MP_LUT_A[i];
            const float s = ca[c] >= c0v[c] ? c0v[c] - pw : c0v[c] + pw;
            const float cs = (1.0f - v.amount) * c0v[c] + v.amount * s;
            e[c] = (1.0f - t) * c0v[c] + t * cs;
        }
        return {e[0], e[1], e[2]};
    } else {
        const int32_t w = job.width;
        const int32_t h = job.height;
        const float x2 = float(x) - float(w) * 0.5f;
        const float y2 = float(y) - float(h) * 0.5f;
        const float r = std::sqrt(x2 * x2 + y2 * y2);
        const float th = std::atan2(y2, x2);
        const uint32_t phase0 = uint32_t(truncSat(double(th - 1.5707964f) * 2670136.0));
        const bool safe = r < v.rsafe;
        uint64_t sum[3] = {0, 0, 0};
        int32_t count = 0;
        for (int32_t i = 0; i < v.samples; ++i) {
            const uint32_t ph = phase0 + uint32_t(i) * uint32_t(v.phaseStep);
            const uint32_t idx = (ph >> 8) & 0xFFFFu;
            const float sn = MP_SharedFloatLUT[idx];
            const float co = MP_SharedFloatLUT[(idx + 16384u) & 0xFFFFu];
            const int32_t col = int32_t(float(w) * 0.5f - r * sn);
            const int32_t row = int32_t(r * co + float(h) * 0.5f);
            if (!safe && (col < 0 || col >= w || row < 0 || row >= h)) continue;
            const uint16_t* s = job.source + (int64_t(row) * w + col) * 3;
            sum[0] += s[0];
            sum[1] += s[1];
            sum[2] += s[2];
            ++count;
        }
        if (count < 1) return c0;
        const float k = kUnit / float(count);
        return {float(sum[0]) * k, float(sum[1]) * k, float(sum[2]) * k};
    }
}

template <Mode M, bool Finish>
void blurRows(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const Blur& v = *static_cast<const Blur*>(job.own);
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t x, int32_t y) {
        const MP_Color c0 = MP_SampleColor(s);
        if constexpr (Finish) {
            const float a = MaskOpacity(p, x, y, job.width, job.height, job.geometryRow);
            MP_StoreColor(d, a > 0.0f ? ApplyEffect(c0, effectOf<M>(p, job, v, x, y, c0), job.method, job.opacity, a)
                                      : c0);
        } else {
            MP_StoreColor(d, effectOf<M>(p, job, v, x, y, c0));
        }
    });
}

// The gradation curve of row 2 into MP_SharedFloatLUT; DirSharpen's power
// table (i / 65535)^0.65 into MP_LUT_A first.
template <bool Power>
void fillCurveRows(TaskFuncParams task)
{
    const auto* p = MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task));
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    if (p == nullptr || end <= first) return;
    if constexpr (Power)
        for (int32_t i = first; i < end; ++i) MP_LUT_A[i] = std::pow(float(i) * kUnit, 0.65f);
    const float* r = p->p[2];
    MP_calcSplineLUT(first, end, MP_SharedFloatLUT, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                     r[11]);
}

// The sampling segment: a quarter of the drawn line, centred on the pixel.
void setLine(const Params& params, int32_t width, int32_t height)
{
    const float x1 = params.p[1][0] * float(width), y1 = params.p[1][1] * float(height);
    const float x2 = params.p[1][2] * float(width), y2 = params.p[1][3] * float(height);
    const float dx = x2 - x1, dy = y2 - y1;
    g_blur.ax = -dx * 0.125f;
    g_blur.ay = -dy * 0.125f;
    g_blur.bx = dx * 0.125f;
    g_blur.by = dy * 0.125f;
    const float lx = g_blur.bx - g_blur.ax, ly = g_blur.by - g_blur.ay;
    const int32_t len = truncSat(double(std::sqrt(lx * lx + ly * ly)));
    const int32_t step =
        std::max(1, truncSat(double(std::pow(std::max(float(len) - 1000.0f, 0.0f), 0.125f))));
    const int32_t maxlen = truncSat(double(500.0f * params.previewscalingfactor));
    const int32_t lenC = std::max(std::min(maxlen, len), 1);
    g_blur.n = (lenC + step - 1) / step;
    g_blur.add = float(step) / float(lenC);
    g_blur.incx = lx * g_blur.add;
    g_blur.incy = ly * g_blur.add;
}

enum class Axis { Horizontal, Vertical };

// The frame of the four line kernels; `axis` only for HorBlur and VerBlur.
int32_t runLine(Mode mode, Axis axis, int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    uint16_t* scratch = MP_ScratchOutput(width, height);
    if (!scratch) return MP_OUTOFMEMORY;
    const bool toScratch = mode != Mode::Axis;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, toScratch ? scratch : dst, params, 4, call))
        return MP_OUTOFMEMORY;
    g_blur.amount = params->p[0][0];
    g_blur.panorama = MP_UI_GetPanoramaMode();
    TablePass(mode == Mode::Sharpen ? fillCurveRows<true> : fillCurveRows<false>, call.tmpl, call.threads);
    if (mode == Mode::Axis) {
        const float* l = params->p[1];
        const int32_t radius =
            axis == Axis::Horizontal
                ? truncSat(double(std::fabs(float(width) * l[2] - float(width) * l[0]) * 0.125f))
                : truncSat(double(std::fabs(float(height) * l[3] - float(height) * l[1]) * 0.125f));
        g_blur.blurred = src;
        if (radius >= 1) {
            const int32_t rc = axis == Axis::Horizontal ? MP_MT_BlurRGB48Horizontal(radius, width, height, src, scratch)
                                                        : MP_MT_BlurRGB48Vertical(radius, width, height, src, scratch);
            if (rc == MP_SUCCESS) g_blur.blurred = scratch;
        }
    } else {
        setLine(*params, width, height);
    }
    MP_FilterJob.own = &g_blur;
    MP_TaskFunc worker = nullptr;
    switch (mode) {
    case Mode::Line: worker = call.effect ? blurRows<Mode::Line, true> : blurRows<Mode::Line, false>; break;
    case Mode::Axis: worker = call.effect ? blurRows<Mode::Axis, true> : blurRows<Mode::Axis, false>; break;
    default: worker = blurRows<Mode::Sharpen, true>; break;
    }
    RowPasses(worker, call.tmpl, height, Progress::EveryPass);
    g_blur.blurred = nullptr;
    if (toScratch) MP_CopyBackScratch(scratch, dst, width, height, false);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelDirBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    return runLine(Mode::Line, Axis::Horizontal, width, height, src, dst, params);
}

int32_t MP_calcPixelHorBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    return runLine(Mode::Axis, Axis::Horizontal, width, height, src, dst, params);
}

int32_t MP_calcPixelVerBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    return runLine(Mode::Axis, Axis::Vertical, width, height, src, dst, params);
}

int32_t MP_calcPixelDirSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    return runLine(Mode::Sharpen, Axis::Horizontal, width, height, src, dst, params);
}

int32_t MP_calcPixelRadialBlur(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params* params)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    uint16_t* scratch = MP_ScratchOutput(width, height);
    if (!scratch) return MP_OUTOFMEMORY;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, scratch, params, 3, call)) return MP_OUTOFMEMORY;
    float psf = params->previewscalingfactor;
    // The phase step divides by the preview factor.
    if (!(psf > 0.0f) || !std::isfinite(psf)) psf = 1.0f;
    const float angle = ((1.0f - params->p[1][0]) - 0.5f) * 2.0f * 3.1415927f;
    g_blur.samples = std::max(0, truncSat(double(params->p[0][0] * 200.0f * psf)));
    g_blur.phaseStep = truncSat(double(1.0f / psf) * 0.002 * double(angle) * 2670136.0);
    g_blur.rsafe = float(std::min(width - 10, height - 10)) * 0.5f;
    TaskFuncParams sine = call.tmpl;
    MP_SetPtr(sine, 6, MP_SharedFloatLUT);
    TablePass(MP_FillSineTable, sine, call.threads);
    MP_FilterJob.own = &g_blur;
    RowPasses(blurRows<Mode::Radial, true>, call.tmpl, height, Progress::EveryPass);
    MP_CopyBackScratch(scratch, dst, width, height, false);
    return MP_SUCCESS;
}
