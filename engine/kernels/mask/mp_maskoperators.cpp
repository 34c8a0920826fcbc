#include "engine/kernels/mask/mp_maskoperators.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/kernels/mask/mp_masklib.h"
#include "engine/kernels/mp_colorlikelihood.h"
#include "engine/kernels/mp_effectframe.h"
#include "engine/mp_buffers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_types.h"

namespace {

using mp_effectframe::MP_KernelJob;

constexpr float kToFloat = 1.5259022e-5f;

enum class Criterion {
    Luminance,
    Saturation,
    Color,
    Highlights,
    Midtones,
    Shadows,
    ChannelR,
    ChannelG,
    ChannelB,
    MinMax,
    Gradation,
};

enum class Likelihood { Skin, Sky, Grass };

// What the mask workers read besides the shared job record.
struct MaskFields {
    Criterion criterion = Criterion::Luminance;
    Likelihood likelihood = Likelihood::Skin;
    const uint16_t* colors = nullptr;  // picture the colour criteria read
    uint16_t* work = nullptr;          // W
    float k = 0.0f;                    // criterion curve offset
    float g = 1.0f;                    // criterion curve exponent
    float lumAdd = 0.0f;
    float target[3] = {0.0f, 0.0f, 0.0f};
    float black = 0.0f;
    float white = 1.0f;
    // Line of the gradient mask, centre of the vignette.
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f, d2 = 1.0f, q = 1.0f, z = 0.0f;
    float f = 1.0f;
    float tolerance = 0.0f;
    float horizon = 0.001f;
};

MP_KernelJob g_job;
MaskFields g_fields;

const MaskFields& fieldsOf(const TaskFuncParams& t)
{
    return *static_cast<const MaskFields*>(MP_GetPtr<const MP_KernelJob>(t, 6)->own);
}

// Slider conventions of the mask operators.
float lumAddOf(float p)
{
    const float d = p - 0.5f;
    const float a = 4.0f * d * d;
    return d < 0.0f ? -a : a;
}
int32_t flagOf(float p) { return int32_t(p + 0.4f); }
int32_t showOf(float p) { return int32_t(p * 16384.0f); }
float radiusOf(const Params& p, float slider) { return slider * 50.0f * p.previewscalingfactor; }

int32_t addLuminance(int32_t m, int32_t y, float a)
{
    float l = 0.0f;
    if (a > 0.0f)
        l = float(2 * std::max(0, y - 32768));
    else if (a < 0.0f)
        l = float(2 * std::min(32767, y) - 65534);
    else
        return std::clamp(m, 0, 65535);
    return std::clamp(m + int32_t(l * a), 0, 65535);
}

float criterionValue(const MaskFields& f, const uint16_t* s, const uint16_t* c, int32_t y)
{
    const float r = s[0] * kToFloat, g = s[1] * kToFloat, b = s[2] * kToFloat;
    const float yf = float(y) * kToFloat;
    switch (f.criterion) {
    case Criterion::Saturation: {
        const float mx = std::max({r, g, b});
        float delta = mx - std::min({r, g, b});
        if (!(delta > 0.0f)) delta = 0.001f;
        return mx > 0.0f ? std::clamp(delta / mx, 0.0f, 1.0f) : 0.0f;
    }
    case Criterion::Color: {
        const float cr = c[0] * kToFloat, cg = c[1] * kToFloat, cb = c[2] * kToFloat;
        const float er = 1.0f - std::fabs(f.target[0] - cr);
        const float eg = 1.0f - std::fabs(f.target[1] - cg);
        const float eb = 1.0f - std::fabs(f.target[2] - cb);
        const float v = (er * er + eg * eg + eb * eb) / 3.0f;
        return v * v * v * v;
    }
    case Criterion::Highlights: return std::max(0.0f, 2.0f * yf - 1.0f);
    case Criterion::Midtones: return 1.0f - 2.0f * std::fabs(0.5f - yf);
    case Criterion::Shadows: return std::max(0.0f, 2.0f * (1.0f - yf) - 1.0f);
    case Criterion::ChannelR:
    case Criterion::ChannelG:
    case Criterion::ChannelB: {
        const int32_t i = int32_t(f.criterion) - int32_t(Criterion::ChannelR);
        const float v = float(c[i]) / (float(c[0]) + float(c[1]) + float(c[2]) + 1.0f);
        return v * v;
    }
    default: return yf;
    }
}

// W of the luminance group from the luminance plane (job.luminance) and the
// colour picture.
void MP_MT_MaskCriterion(TaskFuncParams t)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(t, 6);
    const MaskFields& f = fieldsOf(t);
    const int64_t w = job.width;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* lum = job.luminance + y * w;
        const uint16_t* s = job.source + y * w * 3;
        const uint16_t* c = f.colors + y * w * 3;
        uint16_t* out = f.work + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3, c += 3) {
            const int32_t yi = lum[x];
            int32_t m;
            if (f.criterion == Criterion::MinMax) {
                const float yf = float(yi) * kToFloat;
                m = (yf >= f.black && yf <= f.white) ? 65535 : 0;
            } else if (f.criterion == Criterion::Gradation) {
                const float v = MP_LUT_A[yi] * 65535.0f;
                m = v > 0.0f ? int32_t(std::min(v, 65535.0f)) : 0;
            } else {
                const float v = criterionValue(f, s, c, yi);
                m = int32_t(std::pow(v * (1.0f - f.k) + f.k, f.g) * 65535.0f);
            }
            out[x] = uint16_t(addLuminance(m, yi, f.lumAdd));
        }
    }
}

void MP_MT_MaskGradient(TaskFuncParams t)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(t, 6);
    const MaskFields& f = fieldsOf(t);
    const int64_t w = job.width;
    const float stepX = 1.0f / float(job.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const float v = float(y) / float(job.height) - f.y1;
        uint16_t* out = f.work + y * w;
        float u = -f.x1;
        for (int64_t x = 0; x < w; ++x, u += stepX) {
            const float tt = (u * f.dx + v * f.dy) / f.d2;
            const float a = u - tt * f.dx, b = v - tt * f.dy;
            const float rho = std::min(1.0f, std::pow(a * a + b * b, f.q));
            out[x] = uint16_t(int32_t(std::max(0.0f, 1.0f - rho - f.z) / (1.0f - f.z) * 65535.0f));
        }
    }
}

void MP_MT_MaskVignette(TaskFuncParams t)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(t, 6);
    const MaskFields& f = fieldsOf(t);
    const int64_t w = job.width;
    const float sx = 1.0f / float(job.width), sy = 1.0f / float(job.height);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const float dy = (float(y) * sy - f.y1) * f.f;
        uint16_t* out = f.work + y * w;
        for (int64_t x = 0; x < w; ++x) {
            const float dx = (float(x) * sx - f.x1) * f.f;
            const float rho = std::min(1.0f, dx * dx + dy * dy);
            out[x] = uint16_t(int32_t((1.0f - std::sqrt(rho)) * 65535.0f));
        }
    }
}

void MP_MT_MaskLikelihood(TaskFuncParams t)
{
    const MP_KernelJob& job = *MP_GetPtr<const MP_KernelJob>(t, 6);
    const MaskFields& f = fieldsOf(t);
    const int64_t w = job.width;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* out = f.work + y * w;
        float rowFactor = 1.0f;
        if (f.likelihood == Likelihood::Sky) {
            const float yf = float(y) / float(job.height);
            const float r = yf / f.horizon;
            rowFactor = yf < f.horizon ? 1.0f - r * r * r * r : 0.0f;
        }
        for (int64_t x = 0; x < w; ++x, s += 3) {
            float h, sat, v;
            MP_RGBtoHSV(s[0] * kToFloat, s[1] * kToFloat, s[2] * kToFloat, &h, &sat, &v);
            float l;
            switch (f.likelihood) {
            case Likelihood::Sky: l = MP_CalcSkyLikelihood(h, sat, v, f.tolerance) * rowFactor; break;
            case Likelihood::Grass: l = MP_CalcGrassLikelihood(h, sat, v, f.tolerance); break;
            default: l = MP_CalcSkinLikelihood(h, sat, v, f.tolerance); break;
            }
            out[x] = uint16_t(int32_t(std::clamp(l, 0.0f, 1.0f) * 65535.0f));
        }
    }
}

// The planes, when they exist for this picture size.
bool planes(int32_t width, int32_t height, uint16_t** work, uint16_t** blend)
{
    *work = MP_GetMaskWorkBuffer();
    *blend = MP_GetMaskBuffer();
    return *work != nullptr && *blend != nullptr && MP_GetMaskBufferWidth() == width &&
           MP_GetMaskBufferHeight() == height;
}

// The operators draw onto dst as they find it; a separate dst starts as src.
void takeSource(const uint16_t* src, uint16_t* dst, int32_t width, int32_t height)
{
    if (src != nullptr && dst != nullptr && src != dst && width > 0 && height > 0)
        std::memcpy(dst, src, size_t(width) * size_t(height) * 6);
}

TaskFuncParams prepareJob(int32_t width, int32_t height, const uint16_t* src, uint16_t* work, Params* params)
{
    g_job.width = width;
    g_job.height = height;
    g_job.source = src;
    g_job.destination = nullptr;
    g_job.own = &g_fields;
    g_fields.work = work;
    return mp_effectframe::MakeTemplate(params, &g_job);
}

struct GroupSliders {
    float criterion = 0.5f;
    float smooth = 0.0f;
    float lumAdd = 0.0f;
    int32_t invert = 0;
    int32_t show = 0;
};

// Sliders in p[first], p[first + 1], ...: smoothing, luminance add, invert, show.
GroupSliders slidersFrom(const Params& p, int32_t first)
{
    GroupSliders s;
    s.smooth = radiusOf(p, p.p[first][0]);
    s.lumAdd = lumAddOf(p.p[first + 1][0]);
    s.invert = flagOf(p.p[first + 2][0]);
    s.show = showOf(p.p[first + 3][0]);
    return s;
}

enum class Kind { Curve, Detail, NonDetail, Artifacts };

int32_t runLuminanceGroup(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp,
                          int32_t dstBpp, Params* params, Kind kind, Criterion criterion)
{
    uint16_t *work = nullptr, *blend = nullptr;
    if (params == nullptr || !planes(width, height, &work, &blend)) return MP_ZEROPOINTER;
    Params& p = *params;
    GroupSliders s;
    int32_t first = 1;
    if (criterion == Criterion::MinMax) first = 2;
    if (criterion == Criterion::Gradation) first = 0;
    s = slidersFrom(p, first);
    s.criterion = p.p[0][0];
    if (kind == Kind::Artifacts) {
        s.smooth = 0.0f;
        s.lumAdd = lumAddOf(p.p[2][0]);
        s.invert = flagOf(p.p[3][0]);
        s.show = showOf(p.p[4][0]);
    }
    const int32_t tasks = mp_effectframe::TaskCount();
    const size_t pixels = size_t(width) * size_t(height);

    auto* lum = static_cast<uint16_t*>(std::malloc(pixels * 2));
    bool smoothFailed = false;
    uint16_t* smoothed = mp_colorunit::PreSmooth(0.25f, src, width, height, srcBpp, dstBpp, &smoothFailed);
    if (lum == nullptr || smoothFailed) {
        std::free(smoothed);
        std::free(lum);
        return MP_OUTOFMEMORY;
    }
    takeSource(src, dst, width, height);

    if (criterion == Criterion::Gradation) {
        const float* r = p.p[4];
        MP_calcSplineLUT(0, 65536, MP_LUT_A, 0.0f, r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7], r[9],
                         r[11]);
    }
    MP_MT_CalcMaskLuminance16(src, smoothed, lum, width, height, params);

    if (kind == Kind::Curve) {
        const float c = s.criterion;
        g_fields.criterion = criterion;
        g_fields.k = ((1.0f - c) * 0.99f + 0.01f) * 0.0001f;
        if (c >= 0.5f) {
            const float d = (c - 0.5f) * 1.999f;
            g_fields.g = 1.0f - d * d;
        } else {
            const float d = (0.5f - c) * 1.999f;
            g_fields.g = d * d * 4.0f + 1.0f;
        }
        g_fields.lumAdd = s.lumAdd;
        g_fields.colors = (smoothed != nullptr && criterion != Criterion::Saturation) ? smoothed : src;
        g_fields.target[0] = p.p[5][2];
        g_fields.target[1] = p.p[5][3];
        g_fields.target[2] = p.p[5][4];
        g_fields.black = p.p[0][0] * 0.999f;
        g_fields.white = p.p[1][0] * 0.999f + 0.001f;
        TaskFuncParams tmpl = prepareJob(width, height, src, work, params);
        g_job.luminance = lum;
        mp_colorunit::SingleRowPass(MP_MT_MaskCriterion, tmpl, height, tasks);
    } else if (kind == Kind::Artifacts) {
        MP_CalcBlockArtifactMask(s.criterion, s.lumAdd, 1.0f, tasks, width, height, lum, work, params);
    } else {
        const float detail = kind == Kind::NonDetail ? 1.0f - s.criterion : s.criterion;
        MP_MT_CalcDetailMask16(detail, s.lumAdd, 1.0f, 1, tasks, width, height, lum, work, params);
    }

    MP_MT_NormalizeMask16KeepConstant(work, width, height, params);
    if (kind != Kind::Artifacts) {
        MP_SmoothMask16Ex(work, width, height, s.smooth, lum);
        MP_MT_NormalizeMask16KeepConstant(work, width, height, params);
    }
    // NonDetail inverts when the slider is off: its mask is the detail mask
    // of 1 - c turned round.
    const int32_t invert = kind == Kind::NonDetail ? (s.invert == 0 ? 1 : 0) : s.invert;
    MP_MT_InvertMask16(work, width, height, invert, params);
    MP_MT_IntersectMask16(blend, work, width, height, params);
    MP_MT_NormalizeMask16KeepConstant(blend, width, height, params);
    if (kind == Kind::NonDetail) MP_MT_ErodeSmoothGrey16(1, width, height, blend);
    MP_MT_ShowMask16(dst, blend, width, height, s.show, params);

    std::free(smoothed);
    std::free(lum);
    return MP_SUCCESS;
}

int32_t runGeometric(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params, bool gradient)
{
    uint16_t *work = nullptr, *blend = nullptr;
    if (params == nullptr || !planes(width, height, &work, &blend)) return MP_ZEROPOINTER;
    const Params& p = *params;
    takeSource(src, dst, width, height);
    const float* r = p.p[3];
    if (gradient) {
        const float e = p.p[0][0];
        g_fields.x1 = r[0];
        g_fields.y1 = r[1];
        g_fields.dx = r[2] - r[0];
        g_fields.dy = r[3] - r[1];
        const float d2 = g_fields.dx * g_fields.dx + g_fields.dy * g_fields.dy;
        g_fields.d2 = d2 > 0.0f ? d2 : 0.001f;
        g_fields.q = 0.75f * e + 0.25f;
        g_fields.z = 0.99f - 0.99f * e;
    } else {
        g_fields.x1 = r[0];
        g_fields.y1 = r[1];
        g_fields.f = 1.0f / (std::sqrt(2.0f) * p.p[0][0] + 0.01f);
    }
    TaskFuncParams tmpl = prepareJob(width, height, src, work, params);
    mp_effectframe::BandPass(gradient ? MP_MT_MaskGradient : MP_MT_MaskVignette, tmpl, height,
                             mp_effectframe::Progress::Never);
    MP_MT_InvertMask16(work, width, height, flagOf(p.p[1][0]), params);
    MP_MT_IntersectMask16(blend, work, width, height, params);
    MP_MT_ShowMask16(dst, blend, width, height, showOf(p.p[2][0]), params);
    return MP_SUCCESS;
}

int32_t runLikelihood(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, Params* params,
                      Likelihood likelihood, bool protect)
{
    uint16_t *work = nullptr, *blend = nullptr;
    if (params == nullptr || !planes(width, height, &work, &blend)) return MP_ZEROPOINTER;
    const Params& p = *params;
    takeSource(src, dst, width, height);
    g_fields.likelihood = likelihood;
    g_fields.tolerance = std::pow(p.p[0][0], 0.75f);
    g_fields.horizon = std::max(0.001f, p.p[4][1]);
    TaskFuncParams tmpl = prepareJob(width, height, src, work, params);
    mp_effectframe::BandPass(MP_MT_MaskLikelihood, tmpl, height, mp_effectframe::Progress::Never);
    if (protect) MP_MT_InvertMask16(work, width, height, 1, params);
    MP_MT_Median3x3Grey16(1, width, height, work);
    MP_SmoothMask16(work, width, height, radiusOf(p, p.p[1][0]));
    MP_MT_InvertMask16(work, width, height, flagOf(p.p[2][0]), params);
    MP_MT_IntersectMask16(blend, work, width, height, params);
    MP_MT_ShowMask16(dst, blend, width, height, showOf(p.p[3][0]), params);
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_calcPixelMaskRemove(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                               Params*)
{
    MP_FreeMaskBuffers();
    takeSource(src, dst, width, height);
    return MP_SUCCESS;
}

#define MP_LUMINANCE_MASK(name, kind, criterion)                                                          \
    int32_t name(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t srcBpp, int32_t dstBpp, \
                 Params* params)                                                                          \
    {                                                                                                     \
        return runLuminanceGroup(width, height, src, dst, srcBpp, dstBpp, params, kind, criterion);       \
    }

MP_LUMINANCE_MASK(MP_calcPixelMaskDetail, Kind::Detail, Criterion::Luminance)
MP_LUMINANCE_MASK(MP_calcPixelMaskNonDetail, Kind::NonDetail, Criterion::Luminance)
MP_LUMINANCE_MASK(MP_calcPixelMaskArtifacts, Kind::Artifacts, Criterion::Luminance)
MP_LUMINANCE_MASK(MP_calcPixelMaskLuminance, Kind::Curve, Criterion::Luminance)
MP_LUMINANCE_MASK(MP_calcPixelMaskSaturation, Kind::Curve, Criterion::Saturation)
MP_LUMINANCE_MASK(MP_calcPixelMaskColor, Kind::Curve, Criterion::Color)
MP_LUMINANCE_MASK(MP_calcPixelMaskHighlights, Kind::Curve, Criterion::Highlights)
MP_LUMINANCE_MASK(MP_calcPixelMaskMidtones, Kind::Curve, Criterion::Midtones)
MP_LUMINANCE_MASK(MP_calcPixelMaskShadows, Kind::Curve, Criterion::Shadows)
MP_LUMINANCE_MASK(MP_calcPixelMaskChannelR, Kind::Curve, Criterion::ChannelR)
MP_LUMINANCE_MASK(MP_calcPixelMaskChannelG, Kind::Curve, Criterion::ChannelG)
MP_LUMINANCE_MASK(MP_calcPixelMaskChannelB, Kind::Curve, Criterion::ChannelB)
MP_LUMINANCE_MASK(MP_calcPixelMaskMinMax, Kind::Curve, Criterion::MinMax)
MP_LUMINANCE_MASK(MP_calcPixelMaskGradation, Kind::Curve, Criterion::Gradation)

#undef MP_LUMINANCE_MASK

int32_t MP_calcPixelMaskGradient(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    return runGeometric(width, height, src, dst, params, true);
}

int32_t MP_calcPixelMaskVignette(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                 Params* params)
{
    return runGeometric(width, height, src, dst, params, false);
}

int32_t MP_calcPixelMaskSkin(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                             Params* params)
{
    return runLikelihood(width, height, src, dst, params, Likelihood::Skin, false);
}

int32_t MP_calcPixelMaskProtectSkin(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                                    Params* params)
{
    return runLikelihood(width, height, src, dst, params, Likelihood::Skin, true);
}

int32_t MP_calcPixelMaskSky(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                            Params* params)
{
    return runLikelihood(width, height, src, dst, params, Likelihood::Sky, false);
}

int32_t MP_calcPixelMaskGrass(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t, int32_t,
                              Params* params)
{
    return runLikelihood(width, height, src, dst, params, Likelihood::Grass, false);
}
