#include "engine/kernels/colormodule/mp_colormodule_tables.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/kernels/mp_colorunit.h"
#include "engine/mp_values.h"
#include "platform/pl_memory.h"

uint16_t MP_CM_HSVTable[MP_CM_HSV_CELLS * 3];
uint16_t MP_CM_RGBTable[MP_CM_HSV_CELLS];

namespace mp_colormodule {

MP_JobContext MP_CMJob;

TaskFuncParams MakeTemplate()
{
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &MP_CMJob);
    return t;
}

}  // namespace mp_colormodule

using mp_colormodule::MP_CMJob;
using mp_colormodule::MP_JobContext;

namespace {

constexpr float kTwoPi = 6.2831855f;

int32_t threadCount() { return std::clamp(MP_UI_GetThreadCount(), 1, 64); }

// Task k of T ends at min(count, trunc(k x count / T)), in single precision.
int32_t rangeEnd(int32_t k, int32_t count, int32_t T)
{
    return std::min(count, int32_t(float(k) * float(count) / float(T)));
}

inline float fourth(float t)
{
    const float t2 = t * t;
    return t2 * t2;
}

// Weight of the soft band: the saturation or the hue edge weight, by the
// range the colour lies outside of, the smaller one when outside both. The
// choice goes by position, not by a weight of 0: on the band's outer rim a
// weight is 0 and must not hand the choice to the other range.
inline float edgeWeight(bool outS, float ws, bool outH, float wh)
{
    if (outS && outH) return std::min(ws, wh);
    return outS ? ws : wh;
}

}  // namespace

void MP_CM_InitHSVTable()
{
    // MP_CM_RGBtoHSV four blues at a time: its swaps become selects and every
    // step stays the same single-precision operation, so each cell is the
    // value the scalar function gives (the table test compares them all).
    const __m128 sign = _mm_set1_ps(-0.0f);
    const __m128 third = _mm_set1_ps(-0.33333334f), minusOne = _mm_set1_ps(-1.0f);
    const __m128 six = _mm_set1_ps(6.0f), tiny = _mm_set1_ps(1e-20f), scale = _mm_set1_ps(65535.0f);
    const __m128 step = _mm_set1_ps(0.007874016f);
    alignas(16) int32_t hv[4], sv[4], vv[4];
    // 12 MiB written once at start-up: a few huge pages fault in far faster
    // than three thousand small ones.
    platform::AdviseHugePages(MP_CM_HSVTable, sizeof MP_CM_HSVTable);
    size_t cell = 0;
    for (int r = 0; r < 128; ++r) {
        const __m128 fr = _mm_set1_ps(float(r) * 0.007874016f);
        for (int g = 0; g < 128; ++g) {
            const __m128 fg = _mm_set1_ps(float(g) * 0.007874016f);
            for (int b = 0; b < 128; b += 4, cell += 4) {
                const __m128 fb = _mm_mul_ps(_mm_setr_ps(float(b), float(b + 1), float(b + 2), float(b + 3)), step);
                // if (b > g) swap(g, b), K = -1
                const __m128 m1 = _mm_cmpgt_ps(fb, fg);
                const __m128 g1 = _mm_or_ps(_mm_and_ps(m1, fb), _mm_andnot_ps(m1, fg));
                const __m128 b1 = _mm_or_ps(_mm_and_ps(m1, fg), _mm_andnot_ps(m1, fb));
                const __m128 k1 = _mm_and_ps(m1, minusOne);
                // if (g > r) swap(r, g), K = -1/3 - K
                const __m128 m2 = _mm_cmpgt_ps(g1, fr);
                const __m128 r2 = _mm_or_ps(_mm_and_ps(m2, g1), _mm_andnot_ps(m2, fr));
                const __m128 g2 = _mm_or_ps(_mm_and_ps(m2, fr), _mm_andnot_ps(m2, g1));
                const __m128 k2 = _mm_or_ps(_mm_and_ps(m2, _mm_sub_ps(third, k1)), _mm_andnot_ps(m2, k1));
                // std::min(g, b) takes b only when b < g.
                const __m128 mb = _mm_cmplt_ps(b1, g2);
                const __m128 lo = _mm_or_ps(_mm_and_ps(mb, b1), _mm_andnot_ps(mb, g2));
                const __m128 chroma = _mm_sub_ps(r2, lo);
                const __m128 q = _mm_div_ps(_mm_sub_ps(g2, b1), _mm_add_ps(_mm_mul_ps(six, chroma), tiny));
                const __m128 h = _mm_andnot_ps(sign, _mm_add_ps(k2, q));
                const __m128 sat = _mm_div_ps(chroma, _mm_add_ps(r2, tiny));
                _mm_store_si128(reinterpret_cast<__m128i*>(hv), _mm_cvttps_epi32(_mm_mul_ps(h, scale)));
                _mm_store_si128(reinterpret_cast<__m128i*>(sv), _mm_cvttps_epi32(_mm_mul_ps(sat, scale)));
                _mm_store_si128(reinterpret_cast<__m128i*>(vv), _mm_cvttps_epi32(_mm_mul_ps(r2, scale)));
                uint16_t* out = MP_CM_HSVTable + cell * 3;
                for (int i = 0; i < 4; ++i, out += 3) {
                    out[0] = uint16_t(hv[i]);
                    out[1] = uint16_t(sv[i]);
                    out[2] = uint16_t(vv[i]);
                }
            }
        }
    }
}

void MP_MT_CreateValueLUT(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const float value = job.value;
    const float inv = 1.0f / std::max(0.001f, value);
    const int32_t end = std::min(MP_EndRow(task), MP_LUT_SIZE);
    for (int32_t i = std::max(0, MP_FirstRow(task)); i < end; ++i) {
        const float x = float(i) * MP_CM_UNIT;
        MP_LUT_A[i] = value > x ? 1.0f - fourth((value - x) * inv) : 1.0f;
    }
}

void MP_CM_CreateValueLUT(float value)
{
    MP_CMJob.value = value;
    const int32_t T = threadCount();
    const TaskFuncParams tmpl = mp_colormodule::MakeTemplate();
    int32_t first = 0;
    for (int32_t k = 1; k <= T; ++k) {
        const int32_t end = std::max(first, rangeEnd(k, MP_LUT_SIZE, T));
        TaskFuncParams t = tmpl;
        MP_SetRows(t, first, end);
        MP_AddTask(MP_MT_CreateValueLUT, &t);
        first = end;
    }
    MP_WaitAll();
}

void MP_MT_CreateRGBTable(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    // Rotate the hue range along the circle so that its lower soft edge
    // starts at 0 and no range needs to wrap; the cells' hues move with it.
    const float sm = job.softness * 0.5f;
    const float hs = sm / kTwoPi;
    float hueMin = job.hueMin, hueMax = job.hueMax;
    float off = 0.0f;
    if (hueMin > hueMax || hueMax + hs >= 1.0f) {
        off = hs + 1.0f - hueMin;
        hueMax += off;
        if (hueMax >= 1.0f) hueMax -= 1.0f;
        hueMin = hs;
    }
    if (hueMin - hs < 0.0f) {
        off = hs - hueMin;
        hueMax += off;
        if (hueMax >= 1.0f) hueMax -= 1.0f;
        hueMin = hs;
    }
    const float satMin = job.satMin, satMax = job.satMax;
    const float hLo = hueMin - hs, hHi = hueMax + hs;
    const float sLo = satMin - sm, sHi = satMax + sm;
    const float invSm = 1.0f / sm, invHs = 1.0f / hs;
    const bool inverted = job.inverted != 0;

    const int32_t end = std::min(MP_EndRow(task), 128);
    for (int32_t r = std::max(0, MP_FirstRow(task)); r < end; ++r) {
        for (int32_t gb = 0; gb < 128 * 128; ++gb) {
            const size_t cell = (size_t(r) << 14) | size_t(gb);
            const uint16_t* hsv = MP_CM_HSVTable + cell * 3;
            float h = float(hsv[0]) * MP_CM_UNIT + off;
            if (h >= 1.0f) h -= 1.0f;
            const float s = float(hsv[1]) * MP_CM_UNIT;
            float w = 0.0f;
            if (h >= hLo && h <= hHi && s >= sLo && s <= sHi) {
                const float valueWeight = MP_LUT_A[hsv[2]];
                if (h >= hueMin && h <= hueMax && s >= satMin && s <= satMax) {
                    w = valueWeight;
                } else {
                    const bool outS = s < satMin || s > satMax, outH = h < hueMin || h > hueMax;
                    const float ws = s < satMin ? 1.0f - (satMin - s) * invSm
                                     : s > satMax ? 1.0f - (s - satMax) * invSm : 0.0f;
                    const float wh = h < hueMin ? 1.0f - (hueMin - h) * invHs
                                     : h > hueMax ? 1.0f - (h - hueMax) * invHs : 0.0f;
                    const float e = edgeWeight(outS, ws, outH, wh);
                    w = e * e * valueWeight;
                }
            }
            if (inverted) w = 1.0f - w;
            MP_CM_RGBTable[cell] = w > 0.0f ? uint16_t(std::min(w, 1.0f) * 65535.0f) : uint16_t(0);
        }
    }
}

void MP_CM_CreateRGBTable(float hueMin, float hueMax, float satMin, float satMax, float value, float softness,
                          int32_t inverted)
{
    MP_CMJob.hueMin = hueMin;
    MP_CMJob.hueMax = hueMax;
    MP_CMJob.satMin = satMin;
    MP_CMJob.satMax = satMax;
    MP_CMJob.value = value;
    MP_CMJob.softness = softness;
    MP_CMJob.inverted = inverted;
    const int32_t T = threadCount();
    const TaskFuncParams tmpl = mp_colormodule::MakeTemplate();
    int32_t first = 0;
    for (int32_t k = 1; k <= T; ++k) {
        const int32_t end = rangeEnd(k, 128, T);
        if (end > first) {
            TaskFuncParams t = tmpl;
            MP_SetRows(t, first, end);
            MP_AddTask(MP_MT_CreateRGBTable, &t);
            first = end;
        }
    }
    MP_WaitAll();
}

float MP_CM_CalcSelectionWeight(float r, float g, float b, float hueMin, float hueMax, float satMin, float satMax,
                                float value, float softness, int32_t inverted, int32_t trace)
{
    float h, s, V;
    MP_CM_RGBtoHSV(r, g, b, &h, &s, &V);
    if (trace) {
        std::printf("-------------------------------------------------------------------- \r\n");
        std::printf("In -> h:(%f,%f), s:(%f,%f), v:%f - sm:%f \r\n", double(hueMin), double(hueMax), double(satMin),
                    double(satMax), double(V), double(softness));
        std::printf("   -> rgb(%f,%f,%f) -> hsv(%f,%f,%f) \r\n", double(r), double(g), double(b), double(h),
                    double(s), double(V));
        std::fflush(stdout);
    }
    if (hueMin > hueMax) {
        const float d = 1.0f - hueMin;
        h += d;
        if (h >= 1.0f) h -= 1.0f;
        hueMax += d;
        hueMin = 0.0f;
    }
    float w = 0.0f;
    if (h >= hueMin && h <= hueMax && s >= satMin && s <= satMax) {
        w = 1.0f;
    } else if (softness > 0.0f) {
        const float sm = softness * 0.5f;
        const float hs = sm / kTwoPi;
        if (h > hueMax + hs) h -= 1.0f;
        if (h < hueMin - hs) h += 1.0f;
        if (h > hueMin - hs && h < hueMax + hs && s > satMin - sm && s < satMax + sm) {
            const bool outS = s < satMin || s > satMax, outH = h < hueMin || h > hueMax;
            const float ws = s < satMin ? 1.0f - (satMin - s) / sm : s > satMax ? 1.0f - (s - satMax) / sm : 0.0f;
            const float wh = h < hueMin ? 1.0f - (hueMin - h) / hs : h > hueMax ? 1.0f - (h - hueMax) / hs : 0.0f;
            const float e = edgeWeight(outS, ws, outH, wh);
            w = e * e;
        }
    }
    if (w > 0.0f && value > V) w *= 1.0f - fourth((value - V) / std::max(0.001f, value));
    return inverted ? 1.0f - w : w;
}
