#include "engine/kernels/selective/mp_sp_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/mp_lookuptables.h"
#include "engine/mp_values.h"

using mp_selpaint::MP_JobContext;
using mp_selpaint::MP_SPJob;

namespace {

constexpr float kUnit = 1.52590219e-05f;

struct Pixel {
    int32_t w;            // Q14 weight
    float a;              // float weight
    int32_t m;            // mask sample
    const uint16_t* o;    // reference pixel
    const uint16_t* b;    // scratch pixel
};

// Strengths above 1 would overflow the 32-bit weights.
int32_t q14(float strength, float f)
{
    const float s = std::min(strength, 1.0f) * f;
    return s > 0.0f ? int32_t(s * 16384.0f) : 0;
}

inline uint16_t clamp16(int32_t v) { return uint16_t(std::clamp(v, 0, 65535)); }
inline uint16_t store(float v) { return uint16_t(int32_t(v * 65535.0f)); }

// Rows of one band: Rule::apply(c, px) changes the three samples c.
template <class Rule>
void rows(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_SPEffectParams& rec = *job.record;
    const uint16_t* mask = rec.effect_mask[job.slot];
    const int64_t MW = rec.mask_width, W = rec.width;
    const float strength = rec.effect_strength[job.slot];
    const int32_t s16 = q14(strength, 1.0f), s16f = q14(strength, Rule::f);
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* mrow = mask + int64_t(job.rowMap[y]) * MW;
        for (int32_t x = job.x0; x < job.x1; ++x) {
            const int32_t m = mrow[job.columnMap[x]];
            if (!Rule::everyPixel && m == 0) continue;
            const int64_t i = (int64_t(y) * W + x) * 3;
            Pixel px{(m * s16) >> 16, float((m * s16f) >> 14) * kUnit, m, rec.reference ? rec.reference + i : nullptr,
                     job.scratch ? job.scratch + i : nullptr};
            Rule::apply(rec.result + i, px);
        }
    }
}

struct Q14Rule {
    static constexpr float f = 1.0f;
    static constexpr bool everyPixel = false;
};

struct OriginalBlend : Q14Rule {
    static void apply(uint16_t* c, const Pixel& p)
    {
        if (p.w <= 0) return;
        for (int k = 0; k < 3; ++k) c[k] = uint16_t((p.o[k] * p.w + c[k] * (16384 - p.w)) >> 14);
    }
};

struct EffectBlend : Q14Rule {
    static constexpr bool everyPixel = true;
    static void apply(uint16_t* c, const Pixel& p)
    {
        if (p.w >= 16383) return;
        for (int k = 0; k < 3; ++k) c[k] = uint16_t((p.o[k] * (16384 - p.w) + c[k] * p.w) >> 14);
    }
};

struct Blur : Q14Rule {
    static void apply(uint16_t* c, const Pixel& p)
    {
        for (int k = 0; k < 3; ++k) c[k] = uint16_t((p.b[k] * p.w + c[k] * (16384 - p.w)) >> 14);
    }
};

struct Redeyes : Q14Rule {
    static void apply(uint16_t* c, const Pixel& p)
    {
        const float r = float(c[0]) * kUnit, g = float(c[1]) * kUnit, bl = float(c[2]) * kUnit;
        float mean = (g + bl) * 0.5f;
        if (mean <= 0.0f) mean = 0.001f;
        const float ratio = r / mean;
        float rn = r;
        if (ratio > 0.5000001f) {
            const float t = std::min((ratio - 0.5000001f) * 0.75f, 1.0f);
            rn = (1.0f - t) * r + (g + bl) * t * 0.5f;
        }
        rn = std::clamp(rn, 0.0f, 1.0f);
        c[0] = uint16_t((int32_t(rn * 65535.0f) * p.w + int32_t(r * 65535.0f) * (16384 - p.w)) >> 14);
    }
};

struct ColorShift : Q14Rule {
    static void apply(uint16_t* c, const Pixel& p)
    {
        if (p.w <= 0) return;
        const float s = float(4 * p.w) * kUnit;
        const float k = (float(c[0]) + float(c[1]) + float(c[2]) + 0.001f) /
                        (float(p.o[0]) + float(p.o[1]) + float(p.o[2]) + 0.001f) * s;
        for (int j = 0; j < 3; ++j)
            c[j] = uint16_t(int32_t(std::min((1.0f - s) * float(c[j]) + k * float(p.o[j]), 65535.0f)));
    }
};

inline float lum3(const uint16_t* c) { return (float(c[0]) * kUnit + float(c[1]) * kUnit + float(c[2]) * kUnit) * 0.333333f; }

template <bool Adaptive>
struct Expose {
    static constexpr float f = 1.0f;
    static constexpr bool everyPixel = false;
    static void apply(uint16_t* c, const Pixel& p)
    {
        const float L = lum3(c);
        const float q = 1.0f - (L * L + L) * 0.5f;
        for (int k = 0; k < 3; ++k) {
            const float cf = float(c[k]) * kUnit;
            const float v = p.a * MP_FourthRootLUT[int32_t((0.999f * cf + 0.001f) * 65535.0f)] + (1.0f - p.a) * cf;
            c[k] = store(Adaptive ? q * v + (1.0f - q) * cf : v);
        }
    }
};

template <bool Adaptive>
struct ExposeNeg {
    static constexpr float f = 1.0f;
    static constexpr bool everyPixel = false;
    static void apply(uint16_t* c, const Pixel& p)
    {
        const float L = lum3(c);
        const float q = (std::sqrt(L) + L) * 0.5f;
        for (int k = 0; k < 3; ++k) {
            const float cf = float(c[k]) * kUnit;
            const float t = 0.999f * cf;
            const float v = p.a * (t * t * t * t) + (1.0f - p.a) * cf;
            c[k] = store(Adaptive ? q * v + (1.0f - q) * cf : v);
        }
    }
};

inline int32_t greyMean(const uint16_t* c) { return (int32_t(c[0]) + c[1] + c[2]) / 3; }

inline int32_t saturation255(const uint16_t* c)
{
    const float mx = float(std::max({c[0], c[1], c[2]})) * kUnit, mn = float(std::min({c[0], c[1], c[2]})) * kUnit;
    return int32_t(255.0f * (mx - mn) / (mx + 1e-20f));
}

template <bool Adaptive>
struct ColorIntensity : Q14Rule {
    static void apply(uint16_t* c, const Pixel& p)
    {
        const int32_t mean = greyMean(c);
        const int32_t k = 255 - saturation255(c);
        for (int j = 0; j < 3; ++j) {
            const int32_t d = ((int32_t(c[j]) - mean) * p.w) >> 14;
            c[j] = clamp16(Adaptive ? c[j] + ((d * k * 2) >> 8) : c[j] + 2 * d);
        }
    }
};

template <bool Adaptive>
struct ColorIntensityNeg : Q14Rule {
    static void apply(uint16_t* c, const Pixel& p)
    {
        const int32_t mean = greyMean(c);
        if (!Adaptive) {
            for (int j = 0; j < 3; ++j) c[j] = uint16_t(((16384 - p.w) * c[j] + mean * p.w) >> 14);
            return;
        }
        const int32_t sat = saturation255(c);
        const int32_t w2 = (p.w * p.w) >> 14;
        const int32_t w3 = (sat * w2) >> 8;
        for (int j = 0; j < 3; ++j) {
            const int32_t c1 = ((16384 - w2) * c[j] + mean * w2) >> 14;
            c[j] = uint16_t(((16384 - w3) * c1 + mean * w3) >> 14);
        }
    }
};

template <bool Adaptive, int Sign>
struct Contrast : Q14Rule {
    static void apply(uint16_t* c, const Pixel& p)
    {
        const int32_t k = 16384 + Sign * p.w;
        const int32_t Y = (c[0] + 2 * c[1] + c[2]) >> 2;
        const int32_t e = std::abs(32767 - Y);
        for (int j = 0; j < 3; ++j) {
            const int32_t plain = clamp16((((int32_t(c[j]) - 32767) * k) >> 14) + 32767);
            c[j] = uint16_t(Adaptive ? (e * c[j] + (32767 - e) * plain) >> 15 : plain);
        }
    }
};

void dispatch(MP_TaskFunc worker, const MP_SPEffectParams* rec, int32_t slot, int32_t x0, int32_t y0, int32_t x1,
              int32_t y1, const int32_t* cmap, const uint32_t* rmap, const uint16_t* S)
{
    MP_JobContext& job = MP_SPJob;
    job.slot = slot;
    job.x0 = x0;
    job.x1 = x1;
    job.record = rec;
    job.scratch = const_cast<uint16_t*>(S);
    job.columnMap = cmap;
    job.rowMap = rmap;
    MP_RunSPBands(worker, MP_SPTemplate(), y0, y1, 3 * std::max(1, MP_UI_GetThreadCount()));
}

}  // namespace

#define ARGS                                                                                                      \
    const MP_SPEffectParams *rec, int32_t slot, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const int32_t *cmap, \
        const uint32_t *rmap
#define PASS rec, slot, x0, y0, x1, y1, cmap, rmap

void MP_CalcSPEffects_OriginalBlend(ARGS) { dispatch(rows<OriginalBlend>, PASS, nullptr); }
void MP_CalcSPEffects_EffectBlend(ARGS) { dispatch(rows<EffectBlend>, PASS, nullptr); }
void MP_CalcSPEffects_Blur(ARGS, const uint16_t* S) { dispatch(rows<Blur>, PASS, S); }
void MP_CalcSPEffects_Redeyes(ARGS) { dispatch(rows<Redeyes>, PASS, nullptr); }
void MP_CalcSPEffects_ColorShift(ARGS) { dispatch(rows<ColorShift>, PASS, nullptr); }
void MP_CalcSPEffects_Expose(ARGS, int32_t mode)
{
    dispatch(mode ? rows<Expose<true>> : rows<Expose<false>>, PASS, nullptr);
}
void MP_CalcSPEffects_Expose_Neg(ARGS, int32_t mode)
{
    dispatch(mode ? rows<ExposeNeg<true>> : rows<ExposeNeg<false>>, PASS, nullptr);
}
void MP_CalcSPEffects_ColorIntensity(ARGS, int32_t mode)
{
    dispatch(mode ? rows<ColorIntensity<true>> : rows<ColorIntensity<false>>, PASS, nullptr);
}
void MP_CalcSPEffects_ColorIntensity_Neg(ARGS, int32_t mode)
{
    dispatch(mode ? rows<ColorIntensityNeg<true>> : rows<ColorIntensityNeg<false>>, PASS, nullptr);
}
void MP_CalcSPEffects_Contrast(ARGS, int32_t mode)
{
    dispatch(mode ? rows<Contrast<true, 1>> : rows<Contrast<false, 1>>, PASS, nullptr);
}
void MP_CalcSPEffects_Contrast_Neg(ARGS, int32_t mode)
{
    dispatch(mode ? rows<Contrast<true, -1>> : rows<Contrast<false, -1>>, PASS, nullptr);
}
