#include "engine/kernels/mp_exposure_composites.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/imaging/mp_blur.h"
#include "engine/imaging/mp_luminance.h"
#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_bwpoint.h"
#include "engine/kernels/mp_channelcurves.h"
#include "engine/kernels/mp_color_intensity.h"
#include "engine/kernels/mp_colorworkers.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_lightshadow.h"
#include "engine/kernels/mp_localcontrast.h"
#include "engine/kernels/mp_rgbtransform.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/kernels/mp_softdetail.h"
#include "engine/kernels/mp_weighedbw.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

constexpr float kUnit = 1.5259022e-5f;
constexpr float kCurveX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
constexpr float kOnes[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kBell[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

template <typename T>
Owned<T> allocate(size_t count)
{
    return Owned<T>(static_cast<T*>(std::malloc(count * sizeof(T))));
}

bool badArgs(const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr;
}

void setPoints(float* row, const float x[6], const float y[6])
{
    for (int i = 0; i < 6; ++i) {
        row[2 * i] = x[i];
        row[2 * i + 1] = y[i];
    }
}

void setLayer(Params& p, int32_t row)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}

void clearRow(Params& p, int32_t row) { std::fill(p.p[row], p.p[row] + MP_MAX_PARAMETERSETS, 0.0f); }

// All parameter rows empty and no prepared geometry: a step that sets only
// the rows it names.
void clearRows(Params& p)
{
    for (int32_t r = 0; r < MP_MAX_PARAMETER; ++r) clearRow(p, r);
    p.geometry_needed = 0;
}

// Kernel widths of a radius derived from the record; sizes beyond the
// largest kernel are all alike, and the float never reaches an undefined cast.
int32_t kernelSize(float size)
{
    if (!(size > 0.0f)) return 0;
    return size < 1.0e6f ? int32_t(size) : 1000000;
}

// The caller's progress slot, taken when the kernel starts. The kernel's own
// marks are fractions of it; restore() hands it whole to the next callee, and
// the caller finds it unchanged when the kernel returns.
struct ProgressSlot {
    int32_t step = g_kernelProgressStep;
    float offset = g_kernelProgressOffset;
    float scale = g_kernelProgressScale;
    ProgressSlot() = default;
    ProgressSlot(const ProgressSlot&) = delete;
    ProgressSlot& operator=(const ProgressSlot&) = delete;
    ~ProgressSlot() { restore(); }
    void at(float done) const { ReportProgress(step, offset + done * scale); }
    void restore() const
    {
        g_kernelProgressStep = step;
        g_kernelProgressOffset = offset;
        g_kernelProgressScale = scale;
    }
};

}  // namespace

// ---- Fog reduction and flat-area luminance ----------------------------------

int32_t MP_calcPixelReduceFog(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float x = params->p[0][0];
    MP_CompositeRun run(MP_FilterJob, width, height, src, dst, srcBpp, dstBpp, params, 3);
    auto copy = MP_CalleeParams(*params, 1, 2);
    if (!run.ok() || !copy) return MP_OUTOFMEMORY;
    Params& c = *copy;

    c.p[0][0] = x * 0.25f;
    c.p[1][1] = 100.0f * std::sqrt(std::max(x, 0.0f));
    int32_t r = run.step("MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, c);
    if (r != MP_SUCCESS) return r;

    c.p[0][0] = 1.0f;
    c.p[1][0] = 0.0f;
    c.p[2][0] = 0.5f - 0.5f * x;
    c.p[3][0] = 0.5f;
    setLayer(c, 4);
    clearRow(c, 5);
    r = run.step("MP_calcPixelLightShadow", MP_calcPixelLightShadow, c);
    if (r != MP_SUCCESS) return r;

    if (x >= 0.001f) {
        static constexpr float kMidTones[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        c.p[0][0] = 0.5f;
        c.p[1][0] = 0.25f + 0.5f * x;
        setPoints(c.p[2], kCurveX, kMidTones);
        setLayer(c, 3);
        clearRow(c, 4);
        // The widths the local contrast reads must be those of its own radius.
        MP_calcKernelWidths(kernelSize(c.previewscalingfactor * 250.0f * c.unit_kernel_multiplier), &c);
        r = run.step("MP_calcPixelLocalContrast", MP_calcPixelLocalContrast, c);
        if (r != MP_SUCCESS) return r;
    } else {
        NextProgressStage();
    }
    return run.finish(2);
}

int32_t MP_calcPixelFlattenLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    const float s = p[0][0], g = p[1][0];
    const float lc = p[3][2] * params->lumr + p[3][3] * params->lumg + p[3][4] * params->lumb;
    const float e = (1.0f - p[2][0]) * 1.9f + 0.05f;
    const size_t pixels = size_t(width) * size_t(height);
    MP_CompositeRun run(MP_FilterJob, width, height, src, dst, srcBpp, dstBpp, params, 2);
    Owned<uint16_t> flat = allocate<uint16_t>(pixels);
    Owned<uint16_t> grey = allocate<uint16_t>(pixels);
    auto copy = MP_CalleeParams(*params, 2, 3);
    if (!run.ok() || !flat || !grey || !copy) return MP_OUTOFMEMORY;
    Params& c = *copy;

    c.p[0][0] = 0.25f - 0.25f * s;
    setPoints(c.p[1], kCurveX, kOnes);
    int32_t r = run.step("MP_calcPixelColorIntensity", MP_calcPixelColorIntensity, c);
    if (r != MP_SUCCESS) return r;

    c.p[0][0] = g;
    c.p[1][0] = 0.0f;
    setPoints(c.p[2], kCurveX, kOnes);
    setLayer(c, 3);
    clearRow(c, 4);
    r = run.step("MP_calcPixelSoftDetail", MP_calcPixelSoftDetail, c);
    if (r != MP_SUCCESS) return r;

    MP_KernelJob& job = MP_FilterJob;
    const TaskFuncParams tmpl = MakeTemplate(params);
    job.width = width;
    job.height = height;
    job.source = src;
    job.mask = flat.get();
    job.luminance = grey.get();
    RowPasses(MP_MT_CalcFlattenWeightPlanes, tmpl, height, Progress::Never);
    r = MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, width, height, flat.get(), flat.get(), 2, 2);
    if (r == MP_SUCCESS) {
        MP_CalcLuminanceBandLUT(lc, s, g);
        job.source = src;
        job.destination = run.work();
        job.mask = flat.get();
        job.luminance = grey.get();
        job.gamma = e;
        RowPasses(MP_MT_CalcFlattenLuminance, tmpl, height, Progress::Never);
    }
    job.mask = nullptr;
    job.luminance = nullptr;
    if (r != MP_SUCCESS) return r;
    return run.finish(5);
}

// ---- Automatic RGB transformation -------------------------------------------

int32_t MP_calcPixelAutoRGBTransform(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    // Sliders beyond their range would give step counts or levels no cast
    // can hold.
    const float brightness = std::clamp(params->p[0][0], 0.0f, 1.0f);
    const float iterations = std::clamp(params->p[1][0], 0.0f, 1.0f);
    const int32_t n = 5 - int32_t(-6.0f * iterations);
    const uint32_t target = uint32_t(int32_t(brightness * 65536.0f));
    const size_t pixels = size_t(width) * size_t(height);

    Owned<uint32_t> hist = allocate<uint32_t>(3 * size_t(65536));
    MP_CompositeRun run(MP_FilterJob, width, height, src, dst, srcBpp, dstBpp, params, n);
    if (!hist || !run.ok()) return MP_OUTOFMEMORY;
    uint32_t* h[3] = {hist.get(), hist.get() + 65536, hist.get() + 2 * 65536};
    auto runningSums = [&] {
        for (auto* t : h)
            for (int32_t i = 1; i < 65536; ++i) t[i] += t[i - 1];
    };

    std::memset(hist.get(), 0, 3 * 65536 * sizeof(uint32_t));
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c) ++h[c][src[i * 3 + c]];
    runningSums();
    const uint32_t lo = uint32_t(int64_t(float(width) * 0.0025f * float(height)));
    const uint32_t hi = uint32_t(int64_t(float(width) * 0.99999f * float(height)));
    float black[3], white[3];
    for (int c = 0; c < 3; ++c) {
        const uint32_t* t = h[c];
        black[c] = kUnit * float(std::lower_bound(t, t + 65536, lo) - t);
        white[c] = kUnit * float(std::min<ptrdiff_t>(std::lower_bound(t, t + 65536, hi) - t, 65535));
    }

    float gamma[3] = {0.5f, 0.5f, 0.5f};
    float step[3] = {0.25f, 0.25f, 0.25f};
    const size_t bytes = pixels * 6;
    for (int32_t it = 0; it < n; ++it) {
        // Every step transforms the source, not the previous result.
        if (it > 0) std::memcpy(run.work(), src, bytes);
        auto copy = MP_CalleeParams(*params, 9, 10);
        if (!copy) return MP_OUTOFMEMORY;
        for (int c = 0; c < 3; ++c) {
            copy->p[3 * c][0] = black[c];
            copy->p[3 * c + 1][0] = gamma[c];
            copy->p[3 * c + 2][0] = white[c];
        }
        const int32_t r = run.step("MP_calcPixelRGBTransform", MP_calcPixelRGBTransform, *copy);
        if (r != MP_SUCCESS) return r;

        std::memset(hist.get(), 0, 3 * 65536 * sizeof(uint32_t));
        uint32_t m = 0;
        const uint16_t* work = run.work();
        for (int32_t y = 0; y < height; y += 2) {
            const uint16_t* row = work + size_t(y) * size_t(width) * 3;
            for (int32_t x = 0; x < width; x += 2, ++m)
                for (int c = 0; c < 3; ++c) ++h[c][row[size_t(x) * 3 + c]];
        }
        runningSums();
        const uint32_t half = uint32_t(float(m) * 0.5f);
        for (int c = 0; c < 3; ++c) {
            const uint32_t median = uint32_t(std::lower_bound(h[c], h[c] + 65536, half) - h[c]);
            gamma[c] += median > target ? -step[c] : step[c];
            step[c] *= 0.5f;
        }
    }
    return run.finish(3);
}

// ---- White balance ---------------------------------------------------------

int32_t MP_calcPixelWhitebalance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, 2, call)) return MP_OUTOFMEMORY;
    for (int c = 0; c < 3; ++c) MP_FilterJob.white[c] = params->p[0][2 + c];
    RowPasses(call.effect ? MP_MT_WhitebalanceFull : MP_MT_WhitebalancePlain, call.tmpl, height, Progress::Mod8);
    return MP_SUCCESS;
}

// ---- Highlight and shadow correction, tone calibration ----------------------

namespace {

// Median of the luminance index over every third row and column, as -1..1.
float medianOffset(int32_t width, int32_t height, const uint16_t* src, const Params& params)
{
    static uint32_t counts[16384];  // one kernel at a time
    std::memset(counts, 0, sizeof(counts));
    const int64_t wr = int32_t(params.lumr * 16383.0f);
    const int64_t wg = int32_t(params.lumg * 16383.0f);
    const int64_t wb = int32_t(params.lumb * 16383.0f);
    uint32_t count = 0;
    for (int32_t y = 0; y < height; y += 3) {
        const uint16_t* row = src + size_t(y) * size_t(width) * 3;
        for (int32_t x = 0; x < width; x += 3, ++count) {
            const uint16_t* c = row + size_t(x) * 3;
            const int64_t bin = (c[1] * wg + c[2] * wb + c[0] * wr) >> 16;
            ++counts[std::clamp<int64_t>(bin, 0, 16383)];
        }
    }
    int32_t median = 8192;
    uint32_t running = 0;
    for (int32_t i = 0; i < 16384; ++i) {
        running += counts[i];
        if (running >= count / 2) {
            median = i;
            break;
        }
    }
    return (float(median) * (1.0f / 16384.0f) - 0.5f) * 2.0f;
}

// One highlight (or shadow) curve with shift k into row `row`.
void balanceCurve(float* row, bool highlight, float m, float k)
{
    const float hx[6] = {0.0f, 0.2f + 0.05f * m, 0.5f + 0.12f * m, 0.65f + 0.09f * m, 0.8f + 0.04f * m, 1.0f};
    const float sx[6] = {0.0f, 0.2f - 0.04f * m, 0.35f - 0.09f * m, 0.5f - 0.12f * m, 0.8f - 0.05f * m, 1.0f};
    static constexpr float hk[6] = {0.0f, 0.02f, 0.05f, 0.1f, 0.15f, 0.0f};
    static constexpr float sk[6] = {0.0f, 0.15f, 0.1f, 0.05f, 0.02f, 0.0f};
    const float* x = highlight ? hx : sx;
    const float* d = highlight ? hk : sk;
    float y[6];
    for (int i = 0; i < 6; ++i) y[i] = x[i] + k * d[i];
    y[0] = 0.0f;
    y[5] = 1.0f;
    setPoints(row, x, y);
}

bool moved(float v) { return std::fabs(v) > 0.001f; }

}  // namespace

int32_t MP_calcPixelBWcorrection(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    const ProgressSlot progress;
    auto level = [](float v) { return (2.0f * v - 1.0f) * 1.1f; };
    auto balance = [](float v) { return ((1.0f - v) * 2.0f - 1.0f) * 1.1f; };
    const float wl = level(p[0][0]), bl = level(p[4][0]);
    const float wcr = balance(p[1][0]), wmg = balance(p[2][0]), wyb = balance(p[3][0]);
    const float bcr = balance(p[5][0]), bmg = balance(p[6][0]), byb = balance(p[7][0]);
    const bool highColour = moved(wcr) || moved(wmg) || moved(wyb);
    const bool shadowColour = moved(bcr) || moved(bmg) || moved(byb);

    MP_CompositeRun run(MP_FilterJob, width, height, src, dst, srcBpp, dstBpp, params, 1);
    auto copy = MP_CalleeParams(*params, -1, -1);
    if (!run.ok() || !copy) {
        progress.at(1.0f);
        return MP_OUTOFMEMORY;
    }
    Params& c = *copy;
    const float m = medianOffset(width, height, src, *params);

    // Each curve pass runs over the whole progress range; its fixed mark
    // follows it, also when the pass is skipped.
    auto colourPass = [&](bool highlight, float cr, float mg, float yb) {
        clearRows(c);
        balanceCurve(c.p[0], highlight, m, (mg + yb) * 0.5f);
        balanceCurve(c.p[1], highlight, m, (cr + yb) * 0.5f);
        balanceCurve(c.p[2], highlight, m, (cr + mg) * 0.5f);
        setLayer(c, 3);
        progress.restore();
        return run.step("MP_calcPixelColorGradation", MP_calcPixelColorGradation, c);
    };
    auto levelPass = [&](bool highlight, float k) {
        clearRows(c);
        balanceCurve(c.p[0], highlight, m, k);
        setLayer(c, 1);
        progress.restore();
        return run.step("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, c);
    };
    int32_t r = MP_SUCCESS;
    auto pass = [&](bool wanted, auto&& body, float mark) {
        if (r != MP_SUCCESS) return;
        if (wanted) r = body();
        if (r == MP_SUCCESS) progress.at(mark);
    };
    pass(highColour, [&] { return colourPass(true, wcr, wmg, wyb); }, 0.3f);
    pass(moved(wl), [&] { return levelPass(true, wl); }, 0.5f);
    pass(shadowColour, [&] { return colourPass(false, bcr, bmg, byb); }, 0.8f);
    pass(moved(bl), [&] { return levelPass(false, bl); }, 0.9f);
    if (r == MP_SUCCESS) r = run.finish(9);
    progress.at(1.0f);
    return r;
}

void MP_ToneCalibrateCurve(float c, float a, float f, float out[12])
{
    const float x[6] = {0.0f, 0.54f * c, 0.9f * c, c + 0.1f * (1.0f - c), c + 0.46f * (1.0f - c), 1.0f};
    float weight = a > 0.0f ? c : 1.0f - c;
    if (a == 0.0f || c == 0.5f) weight = 1.0f;
    const float inner = 0.5f * a * weight, outer = f * a * weight;
    const float t[6] = {0.0f, outer, inner, inner, outer, 0.0f};
    float y[6];
    for (int i = 0; i < 6; ++i) y[i] = a >= 0.0f ? x[i] + t[i] * (1.0f - x[i]) : x[i] * (1.0f - std::fabs(t[i]));
    y[0] = 0.0f;
    y[5] = 1.0f;
    setPoints(out, x, y);
}

namespace {

// Plus-shaped marks of the four curves, one pixel inside the border, in a
// ramp from mid grey (left) to white (right).
void drawCurves(uint16_t* picture, int32_t width, int32_t height, const float curves[4][12], float* tables)
{
    for (int k = 0; k < 4; ++k) {
        const float* q = curves[k];
        MP_calcSplineLUT(0, 65536, tables + size_t(k) * 65536, q[0], q[2], q[4], q[6], q[8], q[10], q[1], q[3],
                         q[5], q[7], q[9], q[11]);
    }
    auto put = [&](int32_t x, int32_t y, int k, uint16_t v) {
        uint16_t* px = picture + (size_t(y) * size_t(width) + size_t(x)) * 3;
        if (k == 3) px[0] = px[1] = px[2] = v;
        else px[k] = v;
    };
    for (int32_t i = 0; i < 65536; ++i) {
        const float x = float(i) / 65536.0f;
        const int32_t col = std::clamp(int32_t(float(width) * x), 1, width - 2);
        const auto value = uint16_t(int32_t((x * 0.5f + 0.5f) * 65535.0f));
        for (int k = 0; k < 4; ++k) {
            // A curve far outside 0..1 lands on the border rows anyway.
            const float t = std::clamp(tables[size_t(k) * 65536 + size_t(i)], -1.0f, 2.0f);
            const float v = std::isnan(t) ? 0.0f : t;
            const int32_t row = std::clamp(height - int32_t(float(height) * v) - 1, 1, height - 2);
            put(col, row, k, value);
            put(col - 1, row, k, value);
            put(col + 1, row, k, value);
            put(col, row - 1, k, value);
            put(col, row + 1, k, value);
        }
    }
}

}  // namespace

int32_t MP_calcPixelToneCalibrate(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const auto& p = params->p;
    const ProgressSlot progress;
    // The marks sit one pixel inside the border, which needs 3 x 3 pixels.
    const bool draw = p[5][0] >= 0.5f && width >= 3 && height >= 3;
    float curves[4][12];
    float pivot[4];
    for (int k = 0; k < 3; ++k) pivot[k] = MP_fclamp(p[6][2 + k], 0.01f, 0.99f);
    pivot[3] = (pivot[0] + pivot[1] + pivot[2]) / 3.0f;
    const float f = (0.4f * p[4][0] + 0.1f) * 0.5f;
    for (int k = 0; k < 4; ++k) MP_ToneCalibrateCurve(pivot[k], 2.0f * p[k][0] - 1.0f, f, curves[k]);

    MP_CompositeRun run(MP_FilterJob, width, height, src, dst, srcBpp, dstBpp, params, 2);
    Owned<float> tables = draw ? allocate<float>(4 * size_t(65536)) : nullptr;
    auto copy = MP_CalleeParams(*params, -1, -1);
    if (!run.ok() || !copy || (draw && !tables)) {
        progress.at(1.0f);
        return MP_OUTOFMEMORY;
    }
    Params& c = *copy;
    clearRows(c);
    for (int k = 0; k < 3; ++k) std::copy(curves[k], curves[k] + 12, c.p[k]);
    setLayer(c, 3);
    int32_t r = run.step("MP_calcPixelColorGradation", MP_calcPixelColorGradation, c);
    if (r == MP_SUCCESS) {
        clearRows(c);
        std::copy(curves[3], curves[3] + 12, c.p[0]);
        setLayer(c, 1);
        r = run.step("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, c);
    }
    if (r == MP_SUCCESS && draw) drawCurves(run.work(), width, height, curves, tables.get());
    if (r == MP_SUCCESS) {
        progress.at(0.9f);
        r = run.finish(8);
    }
    progress.at(1.0f);
    return r;
}

// ---- Polarising filter and pastel -------------------------------------------

int32_t MP_calcPixelPolfilter(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float p0 = params->p[0][0], p1 = params->p[1][0], p2 = params->p[2][0];
    // No marks of its own: each step reports over the whole range.
    const ProgressSlot progress;
    MP_CompositeRun run(MP_FilterJob, width, height, src, dst, srcBpp, dstBpp, params, 1);
    auto copy = MP_CalleeParams(*params, 3, 4);
    if (!run.ok() || !copy) return MP_OUTOFMEMORY;
    Params& c = *copy;
    auto step = [&](const char* name, MP_KernelFunc callee) {
        progress.restore();
        return run.step(name, callee, c);
    };

    c.p[0][0] = 1.0f;
    c.p[1][0] = 0.25f + 0.75f * p0;
    setPoints(c.p[2], kCurveX, kBell);
    // The executor sized the widths for this kernel's radius, not the step's.
    MP_calcKernelWidths(kernelSize(c.previewscalingfactor * 500.0f * c.unit_kernel_multiplier), &c);
    int32_t r = step("MP_calcPixelLocalContrast", MP_calcPixelLocalContrast);
    if (r != MP_SUCCESS) return r;

    c.p[0][0] = 1.0f;
    c.p[1][0] = 0.5f - 0.15f * p0;
    setPoints(c.p[2], kCurveX, kBell);
    setLayer(c, 3);
    clearRow(c, 4);
    r = step("MP_calcPixelSoftContrast", MP_calcPixelSoftContrast);
    if (r != MP_SUCCESS) return r;

    c.p[0][0] = 1.0f;
    c.p[1][0] = 0.0f;
    c.p[2][0] = p1;
    c.p[3][0] = 0.5f;
    setLayer(c, 4);
    clearRow(c, 5);
    r = step("MP_calcPixelLightShadow", MP_calcPixelLightShadow);
    if (r != MP_SUCCESS) return r;

    c.p[0][0] = p2;
    c.p[1][0] = 0.5f;
    setLayer(c, 2);
    clearRow(c, 3);
    r = step("MP_calcPixelColorLightShadow", MP_calcPixelColorLightShadow);
    if (r != MP_SUCCESS) return r;

    const float k = 1.0f - 0.4f * p1;
    const float darker[6] = {0.0f, 0.2f * k, 0.4f * k, 0.6f * k, 0.8f * k, 1.0f};
    setPoints(c.p[0], kCurveX, darker);
    setLayer(c, 1);
    clearRow(c, 2);
    r = step("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange);
    if (r != MP_SUCCESS) return r;

    setLayer(c, 0);
    clearRow(c, 1);
    c.geometry_needed = 0;
    MP_MT_GetLuminanceMinMax(float(width), float(height), run.work(), &c.lummin, &c.lummax);
    r = step("MP_calcPixelautomaticbwpoint", MP_calcPixelautomaticbwpoint);
    if (r != MP_SUCCESS) return r;
    return run.finish(4);
}

int32_t MP_calcPixelPastell(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                            int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float p0 = params->p[0][0], p1 = params->p[1][0], p2 = params->p[2][0];
    const ProgressSlot progress;
    MP_CompositeRun run(MP_FilterJob, width, height, src, dst, srcBpp, dstBpp, params, 1);
    auto copy = MP_CalleeParams(*params, 3, 4);
    if (!run.ok() || !copy) {
        progress.at(1.0f);
        return MP_OUTOFMEMORY;
    }
    MP_KernelJob& job = MP_FilterJob;
    job.width = width;
    job.height = height;
    job.source = src;
    job.destination = run.work();
    job.strength = p0;
    RowPasses(MP_MT_CalcPastellHSV, MakeTemplate(params), height, Progress::Never);
    progress.at(0.4f);

    Params& c = *copy;
    c.p[0][0] = 0.05f + 0.95f * p2 * p2;
    c.p[1][0] = 0.5f - (1.4f * p1 + 0.1f) * 0.25f * p0;
    setPoints(c.p[2], kCurveX, kOnes);
    progress.restore();  // the soft contrast reports over the whole range
    int32_t r = run.step("MP_calcPixelSoftContrast", MP_calcPixelSoftContrast, c);
    if (r == MP_SUCCESS) {
        progress.at(0.9f);
        r = run.finish(4);
    }
    progress.at(1.0f);
    return r;
}
