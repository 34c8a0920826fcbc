#include "engine/superres/sr_grain.h"

#include <algorithm>

#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

struct GrainJob {
    int32_t width, height;
    float strength;
    uint16_t* image;
    int32_t frame;
};

GrainJob job;

// Hash of one row: the seed and the eight position terms P = a + x * b, all
// unsigned 32-bit with wrap-around, advanced by b per pixel.
struct GrainRow {
    uint32_t S;
    uint32_t p[8];
    uint32_t step[8];

    GrainRow(int32_t y, int32_t frame)
    {
        const uint32_t Y = uint32_t(y);
        S = uint32_t(frame % 2133 + 27771) * (Y + 171u) + uint32_t(frame % 3751 + 243457) * (Y + 377u) +
            uint32_t(frame % 1377 + 1799) * (Y + 73u);
        static constexpr uint32_t ky[8] = {19, 53, 41, 7, 13, 23, 31, 67};
        static constexpr uint32_t k0[8] = {740, 5584, 1830, 236, 246, 894, 2220, 2008};
        static constexpr uint32_t kx[8] = {31, 97, 37, 17, 11, 29, 53, 23};
        for (int i = 0; i < 8; ++i) {
            p[i] = ky[i] * Y + k0[i];
            step[i] = Y + kx[i];
        }
    }
    void next()
    {
        for (int i = 0; i < 8; ++i) p[i] += step[i];
    }
    // Noise -16384..16383 scaled to about -1..1.
    float noise() const
    {
        const uint32_t P1 = p[0], P2 = p[1], P3 = p[2], P4 = p[3], P5 = p[4], P6 = p[5], P7 = p[6], P8 = p[7];
        const uint32_t h = P6 * P1 * 30847u +
                           (S * 335297441u + (P2 * P3 * 334879u + S * 1006415123u) * (P4 * P5 * 51379u - S * 12727479u));
        const int32_t n = int32_t((h * (P7 * P8 * 292967u - S * 596422217u)) >> 16 & 0x7fffu) - 16384;
        return float(n) * 6.103888e-5f;
    }
};

// 1 at mid brightness, 0.25 at black and white.
inline float brightnessWeight(float v)
{
    const float d = 2.0f * (0.5f - v);
    return (1.0f - d * d) * 0.75f + 0.25f;
}

void grainRGB(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const float strength = job.strength;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        GrainRow row(y, job.frame);
        uint16_t* px = job.image + size_t(y) * size_t(job.width) * 3;
        for (int32_t x = 0; x < job.width; ++x, row.next(), px += 3) {
            const float q = row.noise();
            const float m = float(int32_t(px[0]) + px[1] + px[2]) * 0.33333f;
            const float k = q / (m + 0.001f) * strength * 65535.0f + 1.0f;
            const float d = (0.5f - m * 1.5259022e-5f) * 2.0f;
            const float a = (1.0f - d * d) * 0.75f + 0.25f;
            for (int c = 0; c < 3; ++c) {
                const float v = float(px[c]);
                const float grained = MP_fclamp(k * v, 0.0f, 65535.0f);
                px[c] = uint16_t((1.0f - a) * v + a * grained);
            }
        }
    }
}

void grainHSV(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const float strength = job.strength;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        GrainRow row(y, job.frame);
        uint16_t* px = job.image + size_t(y) * size_t(job.width) * 3;
        for (int32_t x = 0; x < job.width; ++x, row.next(), px += 3) {
            const float q = row.noise();
            float hh, s, v, r, g, b;
            MP_RGBtoHSV(float(px[0]) / 65535.0f, float(px[1]) / 65535.0f, float(px[2]) / 65535.0f, &hh, &s, &v);
            v = MP_fclamp(q * brightnessWeight(v) * strength + v, 0.0f, 1.0f);
            MP_HSVtoRGB(hh, s, v, &r, &g, &b);
            px[0] = uint16_t(r * 65535.0f);
            px[1] = uint16_t(g * 65535.0f);
            px[2] = uint16_t(b * 65535.0f);
        }
    }
}

void grainHSL(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const float strength = job.strength;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        GrainRow row(y, job.frame);
        uint16_t* px = job.image + size_t(y) * size_t(job.width) * 3;
        for (int32_t x = 0; x < job.width; ++x, row.next(), px += 3) {
            const float q = row.noise();
            float hh, s, l, r, g, b;
            MP_RGBtoHSL(float(px[0]) / 65535.0f, float(px[1]) / 65535.0f, float(px[2]) / 65535.0f, &hh, &s, &l);
            l = MP_fclamp(q * brightnessWeight(l) * l * strength + l, 0.0f, 1.0f);
            MP_HSLtoRGB(hh, s, l, &r, &g, &b);
            px[0] = uint16_t(r * 65535.0f);
            px[1] = uint16_t(g * 65535.0f);
            px[2] = uint16_t(b * 65535.0f);
        }
    }
}

}  // namespace

void MP_SR_MT_AddGrain(uint16_t* image, float strength, int32_t grainspace, int32_t w, int32_t h)
{
    if (!image || MP_UI_GetAbort()) return;
    const double start = MP_TimerStart();
    job = GrainJob{w, h, strength, image, MP_UI_GetFrameNr()};
    MP_TaskFunc worker = grainspace == 0 ? grainRGB : grainspace == 1 ? grainHSV : grainspace == 2 ? grainHSL : nullptr;
    if (worker && w > 0) {
        TaskFuncParams t{};
        MP_RunRangeParts(worker, t, h, 2 * MP_BandsPerThread * MP_UI_GetThreadCount());
    }
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_GRAIN] += ms;
    MP_Log("%11.4f ms Add Grain\r\n", ms);
}
