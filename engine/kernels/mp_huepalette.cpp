#include "engine/kernels/mp_huepalette.h"

#include <algorithm>
#include <cmath>

#include "engine/kernels/mp_artisticunit.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"

using namespace mp_colorunit;

namespace {

constexpr int32_t kGeometryRow = 9;

struct PaletteValues {
    float strength[8] = {};
};
PaletteValues g_values;

constexpr float kReference[8][3] = {{1, 0.01f, 0.01f}, {1, 0.5f, 0.01f},  {1, 1, 0.01f},  {0.01f, 1, 0.01f},
                                    {0.01f, 1, 1},     {0.01f, 0.01f, 1}, {1, 0.01f, 1}, {1, 0.05f, 0.5f}};

inline float sq(float v) { return v * v; }

// Weight of reference k for 1 - d: the powers 4, 12, 12, 3, 7, 2, 12, 12.
inline float weight(int32_t k, float a)
{
    switch (k) {
    case 0: return sq(sq(a));
    case 3: return sq(a) * a;
    case 4: return sq(sq(a) * a) * a;
    case 5: return sq(a);
    default: return sq(sq(a) * a) * sq(sq(a) * a);  // (a^2)^3 squared
    }
}

struct Palette {
    float ref[8][3];
    const float* s;
    explicit Palette(const PaletteValues& v) : s(v.strength)
    {
        for (int k = 0; k < 8; ++k) {
            float in[3] = {kReference[k][0], kReference[k][1], kReference[k][2]};
            float before[3];
            MP_Normalize3(before, in);
            std::copy(in, in + 3, ref[k]);
        }
    }

    MP_Color operator()(MP_Color c, bool spectrum) const
    {
        const float u[3] = {c.r + 0.001f, c.g + 0.001f, c.b + 0.001f};
        const float len = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
        const float n[3] = {u[0] / len, u[1] / len, u[2] / len};
        float S = 0.0f;
        for (int k = 0; k < 8; ++k) {
            const float d =
                (std::fabs(n[0] - ref[k][0]) + std::fabs(n[1] - ref[k][1]) + std::fabs(n[2] - ref[k][2])) * 0.3333f;
            S += weight(k, 1.0f - d) * s[k];
        }
        float V = std::max(c.r, std::max(c.g, c.b));
        const float m = std::min(c.r, std::min(c.g, c.b));
        float D = V - m;
        if (D <= 0.0f) D = 0.001f;
        float H = 0.0f, sat = 0.0f;
        if (V <= 0.0f) {
            V = 0.0f;
        } else {
            sat = D / V;
            float sector;
            if (c.r == V) sector = (c.g - c.b) / D;
            else if (c.g == V) sector = 2.0f + (c.b - c.r) / D;
            else sector = 4.0f + (c.r - c.g) / D;
            H = sector * 60.0f;
            if (H < 0.0f) H += 360.0f;
        }
        float sat2 = sat + std::sqrt(sat) * S;
        if (sat2 > 1.0f) sat2 = 1.0f;
        else if (sat2 < 0.001f) sat2 = 0.001f;
        float V2 = V;
        if (spectrum) {
            V2 = V - 0.5f * S;
            if (V2 > 1.0f) V2 = 1.0f;
            else if (V2 < 0.001f) V2 = 0.001f;
        }
        const float h = H / 60.0f;
        const float fi = std::floor(h);
        const float f = h - fi;
        const float P = (1.0f - sat2) * V2;
        const float Q = (1.0f - f * sat2) * V2;
        const float T = (1.0f - (1.0f - f) * sat2) * V2;
        switch (int32_t(fi)) {
        case 0: return {V2, T, P};
        case 1: return {Q, V2, P};
        case 2: return {P, V2, T};
        case 3: return {P, Q, V2};
        case 4: return {T, P, V2};
        case 5: return {V2, P, Q};
        default: return c;
        }
    }
};

const PaletteValues& valuesOf(const TaskFuncParams& task)
{
    return *static_cast<const PaletteValues*>(MP_GetPtr<const MP_KernelJob>(task, 6)->own);
}

template <bool Spectrum>
void plainRows(TaskFuncParams task)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(task, 6);
    const Palette palette(valuesOf(task));
    ForEachBandPixel(task, job, [&](const uint16_t* s, uint16_t* d, int32_t, int32_t) {
        MP_StoreColor(d, palette(MP_SampleColor(s), Spectrum));
    });
}

template <bool Spectrum>
void finishRows(TaskFuncParams task)
{
    const Palette palette(valuesOf(task));
    MP_FinishRows(task, kGeometryRow, [&](const uint16_t*, MP_Color c) { return palette(c, Spectrum); });
}

int32_t run(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, bool spectrum)
{
    if (src == nullptr || dst == nullptr || params == nullptr || width <= 0 || height <= 0) return MP_SUCCESS;
    MP_FrameCall call;
    if (!MP_BeginFrameCall(MP_FilterJob, width, height, src, dst, params, kGeometryRow, call)) return MP_OUTOFMEMORY;
    for (int k = 0; k < 8; ++k) g_values.strength[k] = params->p[k][0] * 2.0f - 1.0f;
    MP_FilterJob.own = &g_values;
    MP_TaskFunc worker = spectrum ? (call.effect ? MP_MT_ColorSpectrumFinish : MP_MT_ColorSpectrumPlain)
                                  : (call.effect ? MP_MT_ColorPaletteFinish : MP_MT_ColorPalettePlain);
    RowPasses(worker, call.tmpl, height, Progress::Mod4);
    return MP_SUCCESS;
}

}  // namespace

void MP_MT_ColorPalettePlain(TaskFuncParams task) { plainRows<false>(task); }
void MP_MT_ColorPaletteFinish(TaskFuncParams task) { finishRows<false>(task); }
void MP_MT_ColorSpectrumPlain(TaskFuncParams task) { plainRows<true>(task); }
void MP_MT_ColorSpectrumFinish(TaskFuncParams task) { finishRows<true>(task); }

int32_t MP_calcPixelColorPalette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                 int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    return run(width, height, src, dst, params, false);
}

int32_t MP_calcPixelColorSpectrum(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                                  int32_t dstBpp, Params* params)
{
    (void)srcBpp;
    (void)dstBpp;
    return run(width, height, src, dst, params, true);
}
