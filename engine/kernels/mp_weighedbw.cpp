#include "engine/kernels/mp_weighedbw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_bwpoint.h"
#include "engine/kernels/mp_colorworkers.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using namespace mp_colorunit;

namespace {

bool badArgs(const uint16_t* src, const uint16_t* dst, const Params* params)
{
    return src == nullptr || dst == nullptr || params == nullptr;
}

void report(float done) { ReportProgress(g_kernelProgressStep, g_kernelProgressOffset + done * g_kernelProgressScale); }

// The point pass with black and white in lummin/lummax, then the finishing:
// straight into dst when none is needed, else into a work picture that the
// opacity mix (opacity only) or the finishing pass blends with src.
int32_t stretch(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp,
                Params* params, float black, float white, MP_KernelFunc pass)
{
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, 2, call)) return MP_OUTOFMEMORY;
    report(0.5f);
    params->lummin = black;
    params->lummax = white;
    if (!call.effect) {
        const int32_t r = pass(width, height, src, dst, srcBpp, dstBpp, params);
        report(1.0f);
        return r;
    }
    auto* work = static_cast<uint16_t*>(std::malloc(size_t(width) * size_t(height) * 6));
    if (work == nullptr) {
        report(1.0f);
        return MP_OUTOFMEMORY;
    }
    int32_t r = pass(width, height, src, work, srcBpp, dstBpp, params);
    // After an abort the work picture is partly unwritten: dst keeps its contents.
    if (r == MP_SUCCESS && !MP_UI_GetAbort()) {
        MP_KernelJob& job = MP_FilterJob;  // the point pass used the same record
        job.width = width;
        job.height = height;
        job.source = src;
        job.destination = dst;
        job.effect = work;
        job.method = call.method;
        job.opacity = call.opacity;
        job.geometryRow = 2;
        const bool opacityOnly = params->geometry_needed == 0 && call.method == 0;
        RowPasses(opacityOnly ? MP_MT_MixEffectFixedOpacity : MP_MT_FinishLayerPass, call.tmpl, height,
                  Progress::Never);
        job.effect = nullptr;
    }
    std::free(work);
    report(1.0f);
    return r;
}

// Sets the six points of row 0: x = 0, 0.2 .. 0.8, 1 and y = 0, y[0..3], 1.
void setCurve(Params& p, const float y[4])
{
    float* r = p.p[0];
    r[0] = 0.0f;
    r[1] = 0.0f;
    for (int i = 0; i < 4; ++i) {
        r[2 + 2 * i] = 0.2f * float(i + 1);
        r[3 + 2 * i] = y[i];
    }
    r[10] = 1.0f;
    r[11] = 1.0f;
}

// The caller's progress slot, taken when the kernel starts: each callee of
// the dynamic pair reports over the whole of it, and the caller finds it
// unchanged when the kernel returns.
class WholeRange {
public:
    WholeRange() = default;
    WholeRange(const WholeRange&) = delete;
    WholeRange& operator=(const WholeRange&) = delete;
    ~WholeRange() { restore(); }
    void restore() const
    {
        g_kernelProgressStep = step_;
        g_kernelProgressOffset = offset_;
        g_kernelProgressScale = scale_;
    }

private:
    int32_t step_ = g_kernelProgressStep;
    float offset_ = g_kernelProgressOffset;
    float scale_ = g_kernelProgressScale;
};

int32_t dynamicLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                         int32_t dstBpp, Params* params, int32_t curvePasses)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    float y[4];
    MP_DynamicLuminanceCurve(params->p[0][0], params->p[1][0], y);
    const WholeRange range;
    MP_CompositeRun run(MP_FilterJob, width, height, src, dst, srcBpp, dstBpp, params, 1);
    if (!run.ok()) return MP_OUTOFMEMORY;
    for (int32_t i = 0; i < curvePasses; ++i) {
        auto copy = MP_CalleeParams(*params, 1, 2);
        if (!copy) return MP_OUTOFMEMORY;
        setCurve(*copy, y);
        range.restore();
        const int32_t r = run.step("MP_calcPixelGradationLagrange", MP_calcPixelGradationLagrange, *copy);
        if (r != MP_SUCCESS) return r;
    }
    auto copy = MP_CalleeParams(*params, 1, 2);
    if (!copy) return MP_OUTOFMEMORY;
    copy->p[0][0] = 0.0f;
    range.restore();
    const int32_t r = run.step("MP_calcPixelWeighedBW", MP_calcPixelWeighedBW, *copy);
    if (r != MP_SUCCESS) return r;
    return run.finish(3);
}

// Luminance histogram of HistogramEqualize: one call at a time, like every
// kernel, so the counters need not live on the caller's stack.
uint32_t g_lumCounts[16384];
float g_lumShares[16384];

}  // namespace

int32_t MP_calcPixelWeighedBW(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                              int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float s = params->p[0][0];
    return stretch(width, height, src, dst, srcBpp, dstBpp, params, 0.45f * s, 1.0f - 0.45f * s,
                   MP_calcPixelbwpoint);
}

int32_t MP_calcPixelHalfWeighedBW(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float s = params->p[0][0];
    const float t = std::clamp(s * s * 0.25f + 0.00005f, 0.0f, 1.0f);
    auto* hist = static_cast<uint32_t*>(std::malloc(size_t(8) * 65536 * sizeof(uint32_t)));
    if (hist == nullptr) return MP_OUTOFMEMORY;

    // Eight fixed bands, each counting into its own table.
    MP_KernelJob& job = MP_FilterJob;
    job.width = width;
    job.height = height;
    job.source = src;
    job.own = hist;
    TaskFuncParams tmpl = MakeTemplate(params);
    int32_t first = 0;
    for (int32_t k = 1; k <= 8; ++k) {
        const int32_t end = std::min(int32_t(float(k) * 0.125f * float(height)), height);
        MP_SetRows(tmpl, first, std::max(first, end));
        MP_SetPart(tmpl, k - 1, 8);
        MP_AddTask(MP_MT_CalcHistogramPart, &tmpl);
        first = std::max(first, end);
    }
    MP_WaitAll();
    job.own = nullptr;
    // Without all eight counts the levels would be read from cleared or
    // unwritten tables; an aborted call writes nothing.
    if (MP_UI_GetAbort()) {
        std::free(hist);
        return MP_SUCCESS;
    }
    for (int32_t k = 1; k < 8; ++k) {
        const uint32_t* part = hist + size_t(k) * 65536;
        for (int32_t i = 0; i < 65536; ++i) hist[i] += part[i];
    }
    const float inv = 1.0f / (float(width) * float(height) * 3.0f);
    float black = 0.0f, white = 1.0f;
    uint64_t cum = 0;
    for (int32_t i = 0; i < 65536; ++i) {
        cum += hist[i];
        const float f = float(cum) * inv;
        if (f <= t) black = float(i) / 65535.0f;
        if (white == 1.0f && f > 1.0f - t * 0.25f) white = float(i) / 65535.0f;
    }
    std::free(hist);
    return stretch(width, height, src, dst, srcBpp, dstBpp, params, black, white, MP_CalcHalfWeighedBWPoint);
}

void MP_DynamicLuminanceCurve(float intensity, float compression, float y[4])
{
    const float D = 2.0f * (intensity - 0.5f);
    const float a = std::abs(intensity - 0.5f) * 2.0f * compression;
    static constexpr float kBase[4] = {0.2f, 0.4f, 0.6f, 0.8f};
    static constexpr float kCompression[4] = {0.16f, 0.08f, -0.08f, -0.16f};
    static constexpr float kDarker[4] = {0.15f, 0.24f, 0.26f, 0.19f};
    static constexpr float kBrighter[4] = {0.16f, 0.21f, 0.19f, 0.14f};
    for (int i = 0; i < 4; ++i) y[i] = kBase[i] + kCompression[i] * a + (D < 0.0f ? kDarker[i] : kBrighter[i]) * D;
}

int32_t MP_calcPixelDynamicLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                     int32_t dstBpp, Params* params)
{
    return dynamicLuminance(width, height, src, dst, srcBpp, dstBpp, params, 1);
}

int32_t MP_calcPixelDoubleDynamicLuminance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                           int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return dynamicLuminance(width, height, src, dst, srcBpp, dstBpp, params, 2);
}

int32_t MP_calcPixelHistogramEqualize(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                      int32_t dstBpp, Params* params)
{
    if (badArgs(src, dst, params)) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const float s = params->p[0][0];
    const int64_t wr = int32_t(params->lumr * 16383.0f);
    const int64_t wg = int32_t(params->lumg * 16383.0f);
    const int64_t wb = int32_t(params->lumb * 16383.0f);
    std::memset(g_lumCounts, 0, sizeof(g_lumCounts));
    for (int32_t y = 0; y < height; y += 3) {
        const uint16_t* row = src + int64_t(y) * width * 3;
        for (int32_t x = 0; x < width; x += 3) {
            const uint16_t* c = row + int64_t(x) * 3;
            // Weights summing above 1 would point past the last bin.
            const int64_t bin = (c[0] * wr + c[1] * wg + c[2] * wb) >> 16;
            ++g_lumCounts[std::clamp<int64_t>(bin, 0, 16383)];
        }
    }
    uint64_t cum = 0;
    for (int32_t i = 10; i <= 16374; ++i) {
        cum += g_lumCounts[i];
        g_lumShares[i] = float(cum);
    }
    const float total = float(cum);
    static constexpr int32_t kBins[4] = {3276, 6553, 9830, 13107};
    static constexpr float kPull[4] = {0.35f, 0.7f, 0.7f, 0.35f};
    float y[4];
    for (int i = 0; i < 4; ++i) {
        const float x = 0.2f * float(i + 1);
        // No sample between the darkest and brightest bins: nothing to
        // equalise, the curve stays on the diagonal.
        const float n = cum > 0 ? g_lumShares[kBins[i]] / total : x;
        y[i] = x - (x - n) * kPull[i] * s;
    }
    setCurve(*params, y);
    return MP_calcPixelGradationLagrange(width, height, src, dst, srcBpp, dstBpp, params);
}
