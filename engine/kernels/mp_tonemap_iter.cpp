// Iterative tone mapping: N rounds of gentle steps on a working image, then
// the gradation, layer and geometry blend back over the source.
#include "engine/kernels/mp_tonemap_iter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/kernels/mp_balance.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_gradation_lagrange.h"
#include "engine/kernels/mp_softcontrast.h"
#include "engine/kernels/mp_softdetail.h"
#include "engine/kernels/mp_vibrance.h"
#include "engine/kernels/structure/mp_textureframe.h"
#include "engine/mp_geometry.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_values.h"

namespace {

MP_IterTMStepRecorder g_recorder = nullptr;
void* g_recorderUser = nullptr;
bool g_overridden = false;
MP_IterTMSettings g_override;

// Record of the final gradation and layer blend.
struct GradationJob {
    int32_t width = 0;
    const uint16_t* source = nullptr;
    uint16_t* work = nullptr;
    int32_t wr = 0, wg = 0, wb = 0;  // luminance weights x 16383
};
GradationJob g_gradation;
MP_KernelJob g_blendJob;

int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

// ---- Parameter rows ---------------------------------------------------------

void setSpline(Params& p, int32_t row, const float y[6])
{
    static constexpr float kX[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[row][2 * i] = kX[i];
        p.p[row][2 * i + 1] = y[i];
    }
}

void setConstant(Params& p, int32_t row, float v)
{
    const float y[6] = {v, v, v, v, v, v};
    setSpline(p, row, y);
}

void setBell(Params& p, int32_t row)
{
    static constexpr float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    setSpline(p, row, y);
}

void setFalling(Params& p, int32_t row)
{
    static constexpr float y[6] = {1.0f, 0.9f, 0.65f, 0.35f, 0.1f, 0.0f};
    setSpline(p, row, y);
}

void setLift(Params& p, int32_t row, float b)
{
    float v[6];
    if (b < 0.0f) {
        const float t[6] = {0.0f, 0.2f + 0.15f * b, 0.4f + 0.24f * b, 0.6f + 0.26f * b, 0.8f + 0.19f * b, 1.0f};
        std::copy(t, t + 6, v);
    } else {
        const float t[6] = {0.0f, 0.2f + 0.16f * b, 0.4f + 0.21f * b, 0.6f + 0.19f * b, 0.8f + 0.14f * b, 1.0f};
        std::copy(t, t + 6, v);
    }
    setSpline(p, row, v);
}

void layerOff(Params& p, int32_t row)
{
    p.p[row][0] = 0.0f;
    p.p[row][1] = 100.0f;
}

void geometryOff(Params& p, int32_t row)
{
    std::fill(p.p[row], p.p[row] + MP_MAX_PARAMETERSETS, 0.0f);
    p.geometry_needed = 0;
}

// ---- The chain ----------------------------------------------------------------

struct Buffers {
    uint16_t* W = nullptr;
    uint16_t* A = nullptr;
    uint16_t* B = nullptr;
    uint16_t* M = nullptr;
    ~Buffers()
    {
        std::free(W);
        std::free(A);
        std::free(B);
        std::free(M);
    }
};

// Restores the dispatcher's progress span when the call ends.
struct ProgressSpan {
    float offset = g_kernelProgressOffset;
    float scale = g_kernelProgressScale;
    ~ProgressSpan()
    {
        g_kernelProgressOffset = offset;
        g_kernelProgressScale = scale;
    }
};

template <typename Call>
int32_t runStep(const char* kernel, const Params& copy, const uint16_t* source, Call&& call)
{
    if (g_recorder) {
        const int32_t r = g_recorder(kernel, copy, source, g_recorderUser);
        if (r != 0) return r;
    }
    return call();
}

}  // namespace

MP_IterTMSettings MP_IterTM_LoadDefaults()
{
    if (g_overridden) return g_override;
    MP_IterTMSettings s;
    MP_GetIterativeTonemappingDefaults(&s.iterations, &s.smoothing, &s.rampExponent, &s.detail,
                                       &s.localContrast, &s.gradation, &s.lightShadow, &s.shadow, &s.light,
                                       &s.shadowBalance, &s.lightBalance, &s.aura, &s.vibrance);
    return s;
}

void MP_IterTM_SetStepRecorder(MP_IterTMStepRecorder recorder, void* user)
{
    g_recorder = recorder;
    g_recorderUser = user;
}

void MP_IterTM_OverrideSettings(const MP_IterTMSettings* settings)
{
    g_overridden = settings != nullptr;
    if (settings) g_override = *settings;
}

void MP_MT_LayerGeometryBlend(TaskFuncParams task) { MP_MT_BlendStructureEffect(task); }

void MP_MT_IterTMGradationLUT(TaskFuncParams task)
{
    const Params& p = *MP_GetPtr<const Params>(task, 5);
    const int32_t first = std::max(0, MP_FirstRow(task)), end = std::min(65536, MP_EndRow(task));
    const float* r = p.p[5];
    MP_calcSplineLUT(first, end, MP_SharedFloatLUT2, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                     r[9], r[11]);
}

void MP_MT_IterTMGradationBlend(TaskFuncParams task)
{
    const GradationJob& j = *MP_GetPtr<const GradationJob>(task, 6);
    const int64_t w = j.width;
    for (int64_t y = MP_FirstRow(task), end = MP_EndRow(task); y < end; ++y) {
        const uint16_t* s = j.source + y * w * 3;
        uint16_t* d = j.work + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3, d += 3) {
            const int32_t Y = ((int32_t(s[0]) * j.wr + int32_t(s[1]) * j.wg + int32_t(s[2]) * j.wb) >> 14) & 0xFFFF;
            // A wild curve (or NaN from degenerate points) must not overflow the products.
            const float g = MP_SharedFloatLUT2[Y] * 16384.0f;
            const int64_t t = g > -1.0e9f && g < 1.0e9f ? int64_t(g) : 0;
            for (int c = 0; c < 3; ++c) {
                const int64_t v = (int64_t(d[c]) * t + (16384 - t) * int64_t(s[c])) >> 14;
                d[c] = uint16_t(std::clamp<int64_t>(v, 0, 65535));
            }
        }
    }
}

void MP_IterTM_ApplyGradation(int32_t width, int32_t height, const uint16_t* src, uint16_t* work, Params* params)
{
    const float* r = params->p[5];
    if (r[1] > 0.999f && r[3] > 0.999f && r[5] > 0.999f && r[7] > 0.999f && r[9] > 0.999f && r[11] > 0.999f)
        return;
    GradationJob& j = g_gradation;
    j.width = width;
    j.source = src;
    j.work = work;
    j.wr = int32_t(params->lumr * 16383.0f);
    j.wg = int32_t(params->lumg * 16383.0f);
    j.wb = int32_t(params->lumb * 16383.0f);
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &j);
    MP_RunRangeParts(MP_MT_IterTMGradationLUT, tmpl, 65536, threads());
    MP_RunRowBands(MP_MT_IterTMGradationBlend, tmpl, height, 0);
}

int32_t MP_calcIterativeTonemapping(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                    int32_t dstBpp, Params* params, int32_t brilliance, int32_t contrast,
                                    int32_t baseMode)
{
    (void)srcBpp;
    (void)dstBpp;
    if (src == nullptr || dst == nullptr || params == nullptr) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    const int32_t w = width, h = height;
    const float s = params->p[1][0] * 0.99f + 0.01f;
    const float opacity = params->p[6][1] * 0.01f;
    const int32_t layerType = int32_t(params->p[6][0]);

    const MP_IterTMSettings set = MP_IterTM_LoadDefaults();
    const int32_t N = set.iterations;
    const float fN = float(N);

    // Every step writes three 16-bit samples per pixel, so that is the size.
    const size_t pixels = size_t(w) * size_t(h);
    Buffers buf;
    buf.W = static_cast<uint16_t*>(std::malloc(pixels * 6));
    buf.A = static_cast<uint16_t*>(std::malloc(pixels * 6));
    buf.B = static_cast<uint16_t*>(std::malloc(pixels * 6));
    buf.M = static_cast<uint16_t*>(std::malloc(pixels * 2));
    std::unique_ptr<Params> copy(new (std::nothrow) Params(*params));
    if (!buf.W || !buf.A || !buf.B || !buf.M || !copy) return MP_OUTOFMEMORY;
    // The working image starts as the source, so fewer than one round gives the blended source.
    std::memcpy(buf.W, src, pixels * 6);

    const bool gradationStep = set.gradation != 0.0f;
    const bool lightShadowStep = set.lightShadow != 0.0f || set.shadow != 0.0f || set.light != 0.0f;
    const bool auraStep = set.aura != 0.0f;
    const bool vibranceStep = set.vibrance != 0.0f;
    const bool balanceStep = set.shadowBalance != 0.0f || set.lightBalance != 0.0f;
    const bool detailStep = set.detail >= 0.001f;
    const bool localContrastStep = set.localContrast >= 0.001f;
    const int32_t m = 2 + int32_t(gradationStep) + int32_t(lightShadowStep) + int32_t(auraStep) +
                      int32_t(vibranceStep) + int32_t(balanceStep) + int32_t(detailStep) +
                      int32_t(localContrastStep);
    const ProgressSpan span;
    if (N >= 1) g_kernelProgressScale /= fN * float(m);
    const auto nextShare = [] { g_kernelProgressOffset += g_kernelProgressScale; };

    uint16_t* W = buf.W;
    uint16_t* A = buf.A;
    uint16_t* B = buf.B;
    uint16_t* M = buf.M;
    Params& c = *copy;
    for (int32_t i = 0; i < N; ++i) {
        c = *params;
        const float fi = float(i);
        uint16_t* in = i == 0 ? src : W;

        // 1: base tone mapping, a share g of each pixel.
        const float q = brilliance ? 0.25f : 0.4f;
        setConstant(c, 5, std::min(1.0f, q / (0.25f * fN)));
        layerOff(c, 6);
        geometryOff(c, 7);
        int32_t r;
        if (baseMode == 1)
            r = runStep("MP_IterTM_LumRetinex", c, in,
                        [&] { return MP_IterTM_LumRetinex(w, h, in, W, 6, 6, &c, A, B); });
        else if (baseMode == 2)
            r = runStep("MP_IterTM_Retinex", c, in, [&] { return MP_IterTM_Retinex(w, h, in, W, 6, 6, &c, A); });
        else
            r = runStep("MP_calcPixelTMiterBase", c, in,
                        [&] { return MP_calcPixelTMiterBase(w, h, in, W, 6, 6, &c, M, B); });
        if (r < 0) return MP_OUTOFMEMORY;
        nextShare();

        const float ramp = powf((fi + 1.0f) / fN, set.rampExponent) * set.smoothing;
        // 2: detail.
        if (detailStep) {
            c.p[0][0] = ramp;
            c.p[1][0] = std::min(1.0f, std::sqrt(s) / fN) * (0.5f * set.detail) + 0.5f;
            setBell(c, 2);
            layerOff(c, 3);
            geometryOff(c, 4);
            r = runStep("MP_calcSoftDetailIter", c, W, [&] {
                return MP_calcSoftDetailIter(w, h, W, W, 6, 6, &c, reinterpret_cast<int16_t*>(M), B, A);
            });
            if (r < 0) return MP_OUTOFMEMORY;
            nextShare();
        }
        // 3: local contrast.
        if (localContrastStep) {
            c.p[0][0] = powf(fi / float(std::max(1, N - 1)), set.rampExponent) * 0.25f + 0.05f;
            MP_calcKernelWidths(int32_t(c.p[0][0] * 500.0f * c.previewscalingfactor * c.unit_kernel_multiplier), &c);
            c.p[1][0] = 0.75f * set.localContrast / fN + 0.25f;
            setBell(c, 2);
            layerOff(c, 3);
            geometryOff(c, 4);
            r = runStep("MP_IterTM_LocalContrast", c, W,
                        [&] { return MP_IterTM_LocalContrast(w, h, W, W, 6, 6, &c, M, B, A); });
            if (r < 0) return MP_OUTOFMEMORY;
            nextShare();
        }
        // 4: colour vibrance.
        if (vibranceStep) {
            c.p[0][0] = (powf(set.vibrance + 1.0f, 1.0f / fN) - 1.0f) * 0.5f + 0.5f;
            setConstant(c, 1, 1.0f);
            layerOff(c, 2);
            geometryOff(c, 3);
            r = runStep("MP_calcPixelSmartColorVibrance", c, W,
                        [&] { return MP_calcPixelSmartColorVibrance(w, h, W, W, 6, 6, &c); });
            if (r < 0) return MP_OUTOFMEMORY;
            nextShare();
        }
        // 5: gradation lift.
        if (gradationStep) {
            const float b = 2.0f * ((0.5f * set.gradation / fN + 0.5f) - 0.5f);
            setLift(c, 0, b);
            layerOff(c, 1);
            geometryOff(c, 2);
            r = runStep("MP_calcPixelGradationLagrange", c, W,
                        [&] { return MP_calcPixelGradationLagrange(w, h, W, W, 6, 6, &c); });
            if (r < 0) return MP_OUTOFMEMORY;
            nextShare();
        }
        // 6: light and shadow.
        if (lightShadowStep) {
            c.p[0][0] = 1.0f;
            c.p[1][0] = 0.0f;
            c.p[2][0] = std::clamp((0.5f * set.light + 0.5f * set.lightShadow) / fN, -0.5f, 0.5f) + 0.5f;
            c.p[3][0] = std::clamp((0.5f * set.shadow - 0.5f * set.lightShadow) / fN, -0.5f, 0.5f) + 0.5f;
            layerOff(c, 4);
            geometryOff(c, 5);
            r = runStep("MP_IterTM_LightShadow", c, W,
                        [&] { return MP_IterTM_LightShadow(w, h, W, W, 6, 6, &c, M, B); });
            if (r < 0) return MP_OUTOFMEMORY;
            nextShare();
        }
        // 7: shadow and light balance.
        if (balanceStep) {
            c.p[0][0] = powf(std::clamp(set.shadowBalance / fN, 0.0f, 1.0f), 0.66f);
            c.p[1][0] = powf(std::clamp(set.lightBalance / fN, 0.0f, 1.0f), 0.66f);
            c.p[2][0] = 0.0f;
            c.p[2][1] = std::sqrt(std::max(set.shadowBalance, set.lightBalance)) * 100.0f;
            geometryOff(c, 3);
            r = runStep("MP_calcPixelBalanceShadowLight", c, W,
                        [&] { return MP_calcPixelBalanceShadowLight(w, h, W, W, 6, 6, &c); });
            if (r < 0) return MP_OUTOFMEMORY;
            nextShare();
        }
        // 8a, 9a: aura and soft detail of the contrast operator.
        if (contrast) {
            if (set.aura > 0.0f) {
                c.p[0][0] = (fi / fN) * 0.1f + 0.1f;
                c.p[1][0] = set.aura / fN;
                c.p[2][0] = 0.1f * set.aura / fN;
                layerOff(c, 3);
                geometryOff(c, 4);
                r = runStep("MP_IterTM_GaussAura", c, W,
                            [&] { return MP_IterTM_GaussAura(2, w, h, W, W, 6, 6, &c, B, A); });
                if (r < 0) return MP_OUTOFMEMORY;
                nextShare();
            }
            c.p[0][0] = ramp;
            c.p[1][0] = 0.5f + std::min(0.5f, 0.5f * s / (0.25f * fN));
            setFalling(c, 2);
            layerOff(c, 3);
            geometryOff(c, 4);
            r = runStep("MP_calcSoftDetailIter", c, W, [&] {
                return MP_calcSoftDetailIter(w, h, W, W, 6, 6, &c, reinterpret_cast<int16_t*>(M), B, A);
            });
            if (r < 0) return MP_OUTOFMEMORY;
        }
        // 8b, 9b: aura and soft contrast of the brilliance operator.
        if (brilliance) {
            if (set.aura > 0.0f) {
                c.p[0][0] = (fi / fN) * 0.15f + 0.1f;
                c.p[1][0] = set.aura / fN;
                c.p[2][0] = 0.2f * set.aura / fN;
                layerOff(c, 3);
                geometryOff(c, 4);
                r = runStep("MP_IterTM_GaussAura", c, W,
                            [&] { return MP_IterTM_GaussAura(2, w, h, W, W, 6, 6, &c, B, A); });
                if (r < 0) return MP_OUTOFMEMORY;
                nextShare();
            }
            c.p[0][0] = ramp;
            c.p[1][0] = 0.5f - std::min(0.5f, 0.1f * s / (0.25f * fN));
            setBell(c, 2);
            layerOff(c, 3);
            geometryOff(c, 4);
            r = runStep("MP_calcSoftContrastIter", c, W, [&] {
                return MP_calcSoftContrastIter(w, h, W, W, 6, 6, &c, reinterpret_cast<int16_t*>(M), B, A);
            });
            if (r < 0) return MP_OUTOFMEMORY;
        }
        nextShare();
    }

    // A stopped run leaves the working image half done: it must not replace dst.
    if (MP_UI_GetAbort()) return MP_SUCCESS;
    MP_IterTM_ApplyGradation(w, h, src, W, params);
    if (MP_PrepareGeometryMasks(w, h, 7, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    if (layerType > 0 || opacity < 1.0f || params->geometry_needed != 0) {
        MP_KernelJob& j = g_blendJob;
        j.width = w;
        j.height = h;
        j.method = layerType;
        j.opacity = opacity;
        j.source = src;
        j.destination = dst;
        j.effect = W;
        j.geometryRow = 7;
        TaskFuncParams tmpl{};
        MP_SetPtr(tmpl, 5, params);
        MP_SetPtr(tmpl, 6, &j);
        MP_RunRowBands(MP_MT_LayerGeometryBlend, tmpl, h, 0);
        j.effect = nullptr;
    } else {
        std::memcpy(dst, W, pixels * 6);
    }
    return MP_SUCCESS;
}

int32_t MP_calcPixelTMitercontrast(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                   int32_t dstBpp, Params* params)
{
    return MP_calcIterativeTonemapping(width, height, src, dst, srcBpp, dstBpp, params, 0, 1, 0);
}

int32_t MP_calcPixelTMiterbrillance(int32_t width, int32_t height, uint16_t* src, uint16_t* dst,
                                    int32_t srcBpp, int32_t dstBpp, Params* params)
{
    return MP_calcIterativeTonemapping(width, height, src, dst, srcBpp, dstBpp, params, 1, 0, 0);
}
