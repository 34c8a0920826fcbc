#include "engine/kernels/selective/mp_sp_lumeffects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/mp_values.h"

using mp_selpaint::MP_JobContext;
using mp_selpaint::MP_SPJob;

namespace {

constexpr float kUnit = 1.52590219e-05f;

// Float weight numerator trunc(strength x f x 16384); strengths above 1 count
// as 1, beyond that the products with the mask overflow 32 bits.
int32_t weightQ14(float strength, float f)
{
    const float s = std::min(strength, 1.0f) * f;
    return s > 0.0f ? int32_t(s * 16384.0f) : 0;
}

inline uint16_t store(float v) { return uint16_t(int32_t(v * 65535.0f)); }

// Gains of the brightness frame; L = pixel luminance, q = 1 / local mean.
struct BeautyGain {
    static constexpr float f = 0.5f;
    static constexpr float K = 0.333333f;
    static float gain(float a, float L, float q)
    {
        const float k1 = 1.0f + a - a * L * q;
        const float k3 = 1.0f + a - a * k1 * L * q;
        const float cw = 1.0f - 2.0f * std::fabs(0.5f - L);
        return cw * k1 * k3 + (1.0f - cw);
    }
};

struct DetailsNegGain : BeautyGain {
    static constexpr float f = 0.75f;
};

struct DetailsGain {
    static constexpr float f = 1.0f;
    static constexpr float K = 0.33333f;
    static float gain(float a, float L, float q)
    {
        const float k1 = 1.0f - a + a * L * q;
        const float k2 = 1.0f - a + a * k1 * L * q;
        const float P = k1 * k2;
        const float h = 1.0f - std::fabs(L - std::min(P * L, 1.0f));
        const float F1 = h * P + (1.0f - h);
        const float d = 0.5f - L;
        const float c2 = 1.0f - 4.0f * d * d;
        return F1 * c2 + (1.0f - c2);
    }
};

template <class Gain, bool Adaptive>
void brightnessRows(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_SPEffectParams& rec = *job.record;
    const uint16_t* mask = rec.effect_mask[job.slot];
    const int64_t MW = rec.mask_width, W = rec.width;
    const int32_t s16 = weightQ14(rec.effect_strength[job.slot], Gain::f);
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* mrow = mask + int64_t(job.rowMap[y]) * MW;
        const uint16_t* lrow = job.scratch + int64_t(y) * W;
        uint16_t* row = rec.result + int64_t(y) * W * 3;
        for (int32_t x = job.x0; x < job.x1; ++x) {
            const int32_t m = mrow[job.columnMap[x]];
            if (m == 0) continue;
            const float a = float((m * s16) >> 14) * kUnit;
            uint16_t* c = row + int64_t(x) * 3;
            const float u[3] = {std::max(float(c[0]) * kUnit, kUnit), std::max(float(c[1]) * kUnit, kUnit),
                                std::max(float(c[2]) * kUnit, kUnit)};
            const float L = (u[0] + u[1] + u[2]) * Gain::K;
            const float l = float(lrow[x]) * kUnit + 0.001f;
            const float F = Gain::gain(a, L, 1.0f / l);
            float n = 0.0f;
            for (int k = 0; k < 3; ++k) n += std::clamp(F * u[k], 0.0f, 1.0f);
            const float s = n * 0.33333f / (L + 0.001f);
            for (int k = 0; k < 3; ++k) {
                float v = std::clamp(s * u[k], 0.0f, 1.0f);
                if (Adaptive) {
                    const float d = v - u[k];
                    const float ad = std::fabs(d);
                    v -= d * (std::sqrt(ad) + ad) * 0.5f;
                }
                c[k] = store(v);
            }
        }
    }
}

template <bool Adaptive>
void sharpenRows(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_SPEffectParams& rec = *job.record;
    const uint16_t* mask = rec.effect_mask[job.slot];
    const int32_t W = int32_t(rec.width), H = int32_t(rec.height);
    const int64_t MW = rec.mask_width;
    const int32_t s16 = weightQ14(rec.effect_strength[job.slot], 1.0f);
    const uint16_t* S = job.scratch;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* mrow = mask + int64_t(job.rowMap[y]) * MW;
        const uint16_t* rows[3] = {S + int64_t(std::max(y - 1, 0)) * W, S + int64_t(y) * W,
                                   S + int64_t(std::min(y + 1, H - 1)) * W};
        uint16_t* row = rec.result + int64_t(y) * W * 3;
        for (int32_t x = job.x0; x < job.x1; ++x) {
            const int32_t m = mrow[job.columnMap[x]];
            if (m == 0) continue;
            const int32_t cols[3] = {std::max(x - 1, 0), x, std::min(x + 1, W - 1)};
            int32_t mn = 65535, mx = 0;
            for (const uint16_t* r : rows)
                for (int32_t cx : cols) {
                    mn = std::min<int32_t>(mn, r[cx]);
                    mx = std::max<int32_t>(mx, r[cx]);
                }
            const int32_t Yc = rows[1][x];
            // A black pixel beside a brighter one has no defined gain (0 / 0).
            if (mx - mn > 0 && Yc == 0) continue;
            const float a = float((m * s16) >> 14) * kUnit;
            uint16_t* c = row + int64_t(x) * 3;
            float g = 1.0f;
            const bool stretch = mx - mn > 0;
            if (stretch) {
                const float t = std::min(float(mx - mn) * 0.00045777066f, 1.5f);
                const int32_t num = Yc - (mn >> 1);
                const int32_t den = (mx >> 1) - (mn >> 1) + 32768;
                const float g0 = float(num) / (float(den) * float(Yc) * kUnit);
                g = (g0 * t + (1.0f - t)) * a + (1.0f - a);
            }
            for (int k = 0; k < 3; ++k) {
                const float cf = float(c[k]) * kUnit;
                float v = cf;
                if (stretch) {
                    v = cf * g;
                    v = v + (v - cf) * 0.5f;
                }
                v = std::clamp(v, 0.0f, 1.0f);
                if (Adaptive) {
                    const float d = v - cf;
                    v -= d * std::sqrt(std::fabs(d));
                }
                c[k] = store(v);
            }
        }
    }
}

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
        const uint32_t *rmap, const uint16_t *S, int32_t mode
#define PASS rec, slot, x0, y0, x1, y1, cmap, rmap, S

void MP_CalcSPEffects_Sharpen(ARGS) { dispatch(mode ? sharpenRows<true> : sharpenRows<false>, PASS); }
void MP_CalcSPEffects_Details(ARGS)
{
    dispatch(mode ? brightnessRows<DetailsGain, true> : brightnessRows<DetailsGain, false>, PASS);
}
void MP_CalcSPEffects_Details_Neg(ARGS)
{
    dispatch(mode ? brightnessRows<DetailsNegGain, true> : brightnessRows<DetailsNegGain, false>, PASS);
}
void MP_CalcSPEffects_Beauty(ARGS)
{
    dispatch(mode ? brightnessRows<BeautyGain, true> : brightnessRows<BeautyGain, false>, PASS);
}
