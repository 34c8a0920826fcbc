// Multi-scale Retinex core: recursive Gaussian, scale table, the RGB and
// luminance drivers and their band workers.
#include "engine/kernels/mp_retinex.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_tonemap.h"
#include "engine/mp_buffers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

using mp_tonemap::MP_JobContext;
using mp_tonemap::MP_TMJob;

void MP_calcRetinexScales(float* sigmas, int32_t n, int32_t size)
{
    if (sigmas == nullptr) return;
    const float denominator = float(std::max(1, n - 1));
    for (int32_t i = 0; i < n; ++i) sigmas[i] = powf(float(i) / denominator, 2.0f) * (float(size) * 0.5f) + 2.0f;
}

void MP_calcRecursiveGaussCoeffs(MP_RecursiveGaussCoeffs* c, float sigma)
{
    float q;
    if (sigma >= 2.5f)
        q = 0.98711f * sigma - 0.96330f;
    else if (sigma >= 0.5f)
        q = float(3.97156 - 4.14554 * std::sqrt(double(1.0f - 0.26891f * sigma)));
    else
        q = 0.1147705f;
    const float q2 = q * q, q3 = q2 * q;
    c->b0 = 1.57825f + 2.44413f * q + 1.4281f * q2 + 0.422205f * q3;
    c->b1 = 2.44413f * q + 2.85619f * q2 + 1.26661f * q3;
    c->b2 = -(1.4281f * q2 + 1.26661f * q3);
    c->b3 = 0.422205f * q3;
    c->B = 1.0f - (c->b1 + c->b2 + c->b3) / c->b0;
}

namespace {

// Forward then backward recursion; the backward step of a sample takes the
// forward result of that same sample, so nothing shifts.
template <bool Strided>
inline void gaussLine(const float* in, float* out, float* w, float* v, int32_t n, int64_t stride,
                      const MP_RecursiveGaussCoeffs& c)
{
    if (n <= 0) return;
    const float B = c.B, b1 = c.b1, b2 = c.b2, b3 = c.b3;
    const float inv = 1.0f / c.b0;
    const int64_t s = Strided ? stride : 1;
    w[0] = w[1] = w[2] = in[0];
    for (int32_t i = 0; i < n; ++i) w[i + 3] = B * in[i * s] + (b1 * w[i + 2] + b2 * w[i + 1] + b3 * w[i]) * inv;
    v[n] = v[n + 1] = v[n + 2] = w[n + 2];
    for (int32_t i = n - 1; i >= 0; --i) {
        v[i] = B * w[i + 3] + (b1 * v[i + 1] + b2 * v[i + 2] + b3 * v[i + 3]) * inv;
        out[i * s] = v[i];
    }
}

inline int32_t threadCount() { return std::clamp(MP_UI_GetThreadCount(), 1, 64); }

// Buffers of one driver call; whatever was allocated is freed on the way out.
struct RetinexBuffers {
    float* a = nullptr;
    float* b = nullptr;
    float* lines[64][2] = {};
    int32_t lineCount = 0;
    ~RetinexBuffers()
    {
        std::free(a);
        std::free(b);
        for (int32_t t = 0; t < lineCount; ++t) {
            std::free(lines[t][0]);
            std::free(lines[t][1]);
        }
    }
    bool allocate(int64_t pixels, int64_t lineFloats, int32_t tasks)
    {
        a = static_cast<float*>(std::malloc(size_t(pixels) * sizeof(float)));
        b = static_cast<float*>(std::malloc(size_t(pixels) * sizeof(float)));
        if (!a || !b) return false;
        for (lineCount = 0; lineCount < tasks; ++lineCount) {
            lines[lineCount][0] = static_cast<float*>(std::malloc(size_t(lineFloats) * sizeof(float)));
            lines[lineCount][1] = static_cast<float*>(std::malloc(size_t(lineFloats) * sizeof(float)));
            if (!lines[lineCount][0] || !lines[lineCount][1]) {
                ++lineCount;
                return false;
            }
        }
        return true;
    }
};

// T tasks over `count` items: task t gets [t x count / T, (t + 1) x count / T),
// each with its own pair of line buffers in words 3 and 4. Waits for all.
void runSplit(MP_TaskFunc fn, TaskFuncParams tmpl, int64_t count, int32_t tasks, const RetinexBuffers* bufs)
{
    for (int32_t t = 0; t < tasks; ++t) {
        const int64_t first = int64_t(t) * count / tasks;
        const int64_t end = std::min(int64_t(t + 1) * count / tasks, count);
        if (end <= first) continue;
        MP_SetRows(tmpl, int32_t(first), int32_t(end));
        if (bufs) {
            MP_SetPtr(tmpl, 3, bufs->lines[t][0]);
            MP_SetPtr(tmpl, 4, bufs->lines[t][1]);
        }
        MP_AddTask(fn, &tmpl);
    }
    MP_WaitAll();
}

inline const MP_JobContext& jobOf(const TaskFuncParams& task) { return *MP_GetPtr<const MP_JobContext>(task, 6); }

// Horizontal pass A -> B over the rows, vertical pass B -> A over the columns.
void blurPlane(MP_JobContext& j, TaskFuncParams tmpl, const MP_RecursiveGaussCoeffs& coeffs, int32_t tasks,
               const RetinexBuffers& bufs)
{
    j.gauss = &coeffs;
    j.planeIn = bufs.a;
    j.planeOut = bufs.b;
    j.lineLength = j.width;
    j.sampleStep = 1;
    j.lineStep = j.width;
    runSplit(MP_MT_RecursiveGaussPass, tmpl, j.height, tasks, &bufs);
    j.planeIn = bufs.b;
    j.planeOut = bufs.a;
    j.lineLength = j.height;
    j.sampleStep = j.width;
    j.lineStep = 1;
    runSplit(MP_MT_RecursiveGaussPass, tmpl, j.width, tasks, &bufs);
}

enum class RetinexForm { RGB, Luminance };

MP_Result runRetinex(RetinexForm form, const uint16_t* src, uint16_t* dst, int32_t width, int32_t height,
                     int32_t channels, float k, int32_t quality, int32_t progressIndex, float progressOffset,
                     float progressScale, const Params* params, uint16_t* presmooth)
{
    if (src == nullptr || dst == nullptr || (form == RetinexForm::Luminance && params == nullptr))
        return MP_ZEROPOINTER;
    if (channels < 3) return MP_INVALIDPARAMETER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t tasks = threadCount();
    const int32_t n = std::clamp(quality, 1, 5);
    const int32_t z = std::clamp(int32_t(double(std::max(width, height)) / 20.0), 20, 250);
    const int64_t pixels = int64_t(width) * height;
    const int64_t samples = pixels * channels;
    if (samples > int64_t(INT32_MAX)) return MP_OUTOFMEMORY;  // beyond the task ranges

    auto* acc = static_cast<float*>(MP_GetScratchBuffer(samples * int64_t(sizeof(float))));
    RetinexBuffers bufs;
    if (acc == nullptr || !bufs.allocate(pixels, int64_t(std::max(width, height)) + 3, tasks))
        return MP_OUTOFMEMORY;

    MP_JobContext& j = MP_TMJob;
    MP_calcRetinexScales(j.scales, n, z);
    j.width = width;
    j.height = height;
    j.samplesPerPixel = channels;
    j.channel = 0;
    j.accumulator = acc;
    j.retinexSource = src;
    j.retinexDest = dst;
    j.presmooth = presmooth;
    j.params = params;
    j.weight = 1.0f / float(n);
    j.planeIn = bufs.a;
    j.planeOut = bufs.a;

    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &j);
    MP_RecursiveGaussCoeffs coeffs{};
    const int32_t planes = form == RetinexForm::RGB ? 3 : 1;
    const float stepShare = 0.7f * progressScale / float(planes * n);
    int32_t steps = 0;
    for (int32_t c = 0; c < planes; ++c) {
        j.channel = c;
        j.planeOut = bufs.a;
        if (form == RetinexForm::RGB)
            runSplit(MP_MT_RetinexChannelToFloat, tmpl, pixels, tasks, nullptr);
        else
            runSplit(MP_MT_LumRetinexLuminance, tmpl, height, tasks, nullptr);
        for (int32_t s = 0; s < n; ++s) {
            MP_calcRecursiveGaussCoeffs(&coeffs, j.scales[s]);
            blurPlane(j, tmpl, coeffs, tasks, bufs);
            j.planeIn = bufs.a;
            MP_TaskFunc logWorker;
            if (form == RetinexForm::RGB)
                logWorker = s == 0 ? MP_MT_RetinexSetLog : MP_MT_RetinexAddLog;
            else
                logWorker = s == 0 ? MP_MT_LumRetinexSetLog : MP_MT_LumRetinexAddLog;
            runSplit(logWorker, tmpl, pixels, tasks, nullptr);
            ++steps;
            ReportProgress(progressIndex, progressOffset + float(steps) * stepShare);
        }
    }
    ReportProgress(progressIndex, progressOffset + 0.7f * progressScale);

    runSplit(form == RetinexForm::RGB ? MP_MT_RetinexCombine : MP_MT_LumRetinexCombine, tmpl, pixels, tasks,
             nullptr);
    ReportProgress(progressIndex, progressOffset + 0.8f * progressScale);

    j.outMinimum = 20.0f - 3.0f * k;
    const float range = (20.0f + 3.0f * k) - j.outMinimum;
    j.outRange = range == 0.0f ? 1.0f : range;
    runSplit(MP_MT_RetinexToRGB48, tmpl, samples, tasks, nullptr);
    ReportProgress(progressIndex, progressOffset + 0.9f * progressScale);
    j.planeIn = nullptr;
    j.planeOut = nullptr;
    j.gauss = nullptr;
    return MP_SUCCESS;
}

// Result of one pixel: colour restoration times the Retinex value.
inline float combine(float x, float L, float weight, float S)
{
    return (logf(128.0f * x) - L) * (logf(x) - weight * S);
}

}  // namespace

void MP_calcRecursiveGaussLine(const float* in, float* out, float* forward, float* backward, int32_t n,
                               const MP_RecursiveGaussCoeffs* coeffs)
{
    gaussLine<false>(in, out, forward, backward, n, 1, *coeffs);
}

void MP_calcRecursiveGaussLineStrided(const float* in, float* out, float* forward, float* backward, int32_t n,
                                      int32_t stride, const MP_RecursiveGaussCoeffs* coeffs)
{
    gaussLine<true>(in, out, forward, backward, n, stride, *coeffs);
}

void MP_MT_RetinexChannelToFloat(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const int64_t spp = j.samplesPerPixel;
    const uint16_t* s = j.retinexSource + j.channel;
    for (int64_t i = MP_FirstRow(task), end = MP_EndRow(task); i < end; ++i)
        j.planeOut[i] = float(s[i * spp]) / 256.0f + 1.0f;
}

void MP_MT_LumRetinexLuminance(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int64_t w = j.width, spp = j.samplesPerPixel;
    for (int64_t y = MP_FirstRow(task), end = MP_EndRow(task); y < end; ++y) {
        const uint16_t* s = j.retinexSource + y * w * spp;
        float* a = j.planeOut + y * w;
        for (int64_t x = 0; x < w; ++x, s += spp)
            a[x] = (p.lumr * float(s[0]) + p.lumg * float(s[1]) + p.lumb * float(s[2])) / 256.0f + 1.0f;
    }
}

void MP_MT_RecursiveGaussPass(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    float* forward = MP_GetPtr<float>(task, 3);
    float* backward = MP_GetPtr<float>(task, 4);
    for (int64_t line = MP_FirstRow(task), end = MP_EndRow(task); line < end; ++line) {
        const int64_t start = line * j.lineStep;
        if (j.sampleStep == 1)
            MP_calcRecursiveGaussLine(j.planeIn + start, j.planeOut + start, forward, backward, j.lineLength,
                                      j.gauss);
        else
            MP_calcRecursiveGaussLineStrided(j.planeIn + start, j.planeOut + start, forward, backward,
                                             j.lineLength, j.sampleStep, j.gauss);
    }
}

void MP_MT_RetinexSetLog(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const int64_t spp = j.samplesPerPixel;
    float* acc = j.accumulator + j.channel;
    for (int64_t i = MP_FirstRow(task), end = MP_EndRow(task); i < end; ++i) acc[i * spp] = logf(j.planeIn[i]);
}

void MP_MT_RetinexAddLog(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const int64_t spp = j.samplesPerPixel;
    float* acc = j.accumulator + j.channel;
    for (int64_t i = MP_FirstRow(task), end = MP_EndRow(task); i < end; ++i) acc[i * spp] += logf(j.planeIn[i]);
}

void MP_MT_LumRetinexSetLog(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const int64_t spp = j.samplesPerPixel;
    float* acc = j.accumulator + 2;
    for (int64_t i = MP_FirstRow(task), end = MP_EndRow(task); i < end; ++i) acc[i * spp] = logf(j.planeIn[i]);
}

void MP_MT_LumRetinexAddLog(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const int64_t spp = j.samplesPerPixel;
    float* acc = j.accumulator + 2;
    for (int64_t i = MP_FirstRow(task), end = MP_EndRow(task); i < end; ++i) acc[i * spp] += logf(j.planeIn[i]);
}

void MP_MT_RetinexCombine(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const int64_t spp = j.samplesPerPixel;
    for (int64_t i = MP_FirstRow(task), end = MP_EndRow(task); i < end; ++i) {
        const uint16_t* s = j.retinexSource + i * spp;
        float* acc = j.accumulator + i * spp;
        const float L = logf(float(s[0]) + float(s[1]) + float(s[2]) + 3.0f);
        for (int c = 0; c < 3; ++c) acc[c] = combine(float(s[c]) + 1.0f, L, j.weight, acc[c]);
    }
}

void MP_MT_LumRetinexCombine(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const int64_t spp = j.samplesPerPixel;
    for (int64_t i = MP_FirstRow(task), end = MP_EndRow(task); i < end; ++i) {
        const uint16_t* s = j.retinexSource + i * spp;
        float* acc = j.accumulator + i * spp;
        const float L = logf(float(s[0]) + float(s[1]) + float(s[2]) + 3.0f);
        const float S = acc[2];
        for (int c = 0; c < 3; ++c) acc[c] = combine(std::max(float(s[c]) + 1.0f, 8.0f), L, j.weight, S);
    }
}

void MP_MT_RetinexToRGB48(TaskFuncParams task)
{
    const MP_JobContext& j = jobOf(task);
    const float minimum = j.outMinimum, range = j.outRange;
    for (int64_t i = MP_FirstRow(task), end = MP_EndRow(task); i < end; ++i) {
        const float v = (j.accumulator[i] - minimum) * 65535.0f / range;
        j.retinexDest[i] = v > 0.0f ? uint16_t(int32_t(std::min(v, 65535.0f))) : 0;  // NaN gives 0
    }
}

MP_Result MP_MT_CalcMultiScaleRetinex(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height,
                                      int32_t channels, float k, int32_t quality, int32_t progressIndex,
                                      float progressOffset, float progressScale)
{
    return runRetinex(RetinexForm::RGB, src, dst, width, height, channels, k, quality, progressIndex,
                      progressOffset, progressScale, nullptr, nullptr);
}

MP_Result MP_MT_CalcMultiScaleLumRetinex(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height,
                                         int32_t channels, float k, int32_t quality, int32_t progressIndex,
                                         float progressOffset, float progressScale, const Params* params,
                                         uint16_t* presmooth)
{
    return runRetinex(RetinexForm::Luminance, src, dst, width, height, channels, k, quality, progressIndex,
                      progressOffset, progressScale, params, presmooth);
}
