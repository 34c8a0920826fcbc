#include "engine/mp_powtables.h"

#include <algorithm>
#include <cmath>

#include "engine/mp_math.h"
#include "engine/mp_values.h"

float MP_EdgeProtectLUT[MP_POWTABLE_SIZE];
float MP_TonePowLUT[MP_POWTABLE_SIZE];
int16_t MP_WeightCorrectionLUT[MP_POWTABLE_SIZE];

namespace {

struct PowJob {
    float exponent;
    float factor;
};
PowJob g_job;

// Arguments of the last complete build; nothing matches before the first.
bool g_invPowValid = false;
float g_invPowA = -1.0f;
float g_invPowB = -1.0f;
bool g_powValid = false;
float g_powA = -1.0f;

inline int32_t threads() { return std::max(1, MP_UI_GetThreadCount()); }

void fill(MP_TaskFunc worker, int32_t parts)
{
    TaskFuncParams t{};
    MP_SetPtr(t, 6, &g_job);
    MP_RunRangeParts(worker, t, MP_POWTABLE_SIZE, parts);
}

}  // namespace

void MP_MT_CalcInvPowLUTPart(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const PowJob>(task, 6);
    const float step = 1.0f / 65535.0f;
    for (int32_t i = MP_FirstRow(task); i < MP_EndRow(task); ++i)
        MP_EdgeProtectLUT[i] = 1.0f - powf(float(i) * step, job.exponent) * job.factor;
}

void MP_MT_CalcPowLUTPart(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const PowJob>(task, 6);
    const float step = 1.0f / 65535.0f;
    for (int32_t i = MP_FirstRow(task); i < MP_EndRow(task); ++i)
        MP_TonePowLUT[i] = powf(float(i) * step, job.exponent);
}

void MP_MT_CalcSignedPowLUTPart(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const PowJob>(task, 6);
    const float g = job.factor;
    for (int32_t i = MP_FirstRow(task); i < MP_EndRow(task); ++i) {
        const float t = float(i - 32768) / 32768.0f;
        float v;
        if (g < 1.0f)
            v = powf(std::fabs(t), g * 0.5f + 0.5f) * MP_sign(t) * g * 32767.0f;
        else
            v = MP_fclamp(t * g, -1.0f, 1.0f) * 32767.0f;
        MP_WeightCorrectionLUT[i] = int16_t(int32_t(v));
    }
}

void MP_MT_CalcInvPowLUT(float a, float b)
{
    if (g_invPowValid && a == g_invPowA && b == g_invPowB) return;
    if (b >= 0.001f) {
        g_job.exponent = a;
        g_job.factor = b;
        fill(MP_MT_CalcInvPowLUTPart, std::min(16, threads()));
        // A build cut short by the abort flag must be redone next time.
        if (MP_UI_GetAbort()) {
            g_invPowValid = false;
            return;
        }
    }
    g_invPowValid = true;
    g_invPowA = a;
    g_invPowB = b;
}

void MP_MT_CalcPowLUT(float a)
{
    if (g_powValid && a == g_powA) return;
    g_job.exponent = a * 0.999f + 1.0f + 0.001f;
    fill(MP_MT_CalcPowLUTPart, std::min(16, threads()));
    g_powValid = !MP_UI_GetAbort();
    g_powA = a;
}

void MP_MT_CalcSignedPowLUT(float a)
{
    g_job.factor = 2.0f * a;
    fill(MP_MT_CalcSignedPowLUTPart, threads());
}
