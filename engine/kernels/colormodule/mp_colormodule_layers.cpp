#include "engine/kernels/colormodule/mp_colormodule_layers.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/kernels/colormodule/mp_colormodule_tables.h"
#include "engine/mp_log.h"
#include "engine/mp_math.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

using mp_colormodule::MP_CMJob;
using mp_colormodule::MP_JobContext;

namespace {

// Counter value at the end of the last MP_UI_CalcCMEffects (0 before the first).
double g_lastCalcEnd = 0.0;

int32_t threadCount() { return std::clamp(MP_UI_GetThreadCount(), 1, 64); }

// T tasks of `worker`, task k taking rows k, k + T, k + 2T, ...; then a wait.
void runInterleaved(MP_TaskFunc worker)
{
    const int32_t T = threadCount();
    const TaskFuncParams tmpl = mp_colormodule::MakeTemplate();
    for (int32_t k = 0; k < T; ++k) {
        TaskFuncParams t = tmpl;
        MP_SetPart(t, k, T);
        MP_AddTask(worker, &t);
    }
    MP_WaitAll();
}

inline uint16_t toSample(float v)
{
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 65535;
    return uint16_t(v * 65535.0f);
}

}  // namespace

void MP_MT_CalcCMLayer(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const MP_CMParams& rec = *job.params;
    const int64_t T = MP_PartCount(task);
    const int64_t w = rec.width, h = rec.height;
    const uint16_t* in = job.first ? rec.src : rec.dst;
    uint16_t* out = rec.dst;
    for (int64_t y = MP_PartIndex(task); y < h; y += T) {
        const uint16_t* s = in + y * w * 3;
        uint16_t* d = out + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3, d += 3) {
            const float wt = float(MP_CM_RGBTable[MP_CM_CellIndex(s)]) * MP_CM_UNIT;
            if (wt == 0.0f) {
                if (job.first && s != d) std::memcpy(d, s, 6);
                continue;
            }
            const float c[3] = {float(s[0]) * MP_CM_UNIT, float(s[1]) * MP_CM_UNIT, float(s[2]) * MP_CM_UNIT};
            float hue, sat, val;
            MP_CM_RGBtoHSV(c[0], c[1], c[2], &hue, &sat, &val);
            hue += job.hueShift;
            if (hue < 0.0f) hue += 1.0f;
            if (hue >= 1.0f) hue -= 1.0f;
            sat = std::clamp((sat + job.satShift - 0.5f) * job.satContrast + 0.5f, 0.0f, 1.0f);
            val = std::clamp(val + job.valShift, 0.0f, 1.0f);
            float n[3];
            MP_HSVtoRGB(hue, sat, val, &n[0], &n[1], &n[2]);
            for (int i = 0; i < 3; ++i)
                d[i] = toSample(((n[i] - 0.5f) * job.valContrast + 0.5f) * wt + (1.0f - wt) * c[i]);
        }
    }
}

int32_t MP_UI_CalcCMEffects(MP_CMParams* params)
{
    const double start = MP_TimerStart();
    MP_Log("---------------------------------------------------\r\n");
    MP_Log("%6.2f ms - Time since last MP_UI_CalcCMEffects\r\n", MP_TimerElapsedMs(g_lastCalcEnd));
    if (!params || !params->src || !params->dst) return MP_ZEROPOINTER;

    bool first = true;
    for (int32_t i = 0; i < MP_CM_LAYERS; ++i) {
        if (!params->active[i]) continue;
        MP_CM_CreateValueLUT(params->srcVal[i]);
        const double tableStart = MP_TimerStart();
        MP_CM_CreateRGBTable(params->srcHueMin[i], params->srcHueMax[i], params->srcSatMin[i], params->srcSatMax[i],
                             params->srcVal[i], params->srcSoftness[i], params->inverted[i]);
        MP_Log(" Layer % 2d: %6.2f ms - MP_CM_CreateRGBTable \r\n", i, MP_TimerElapsedMs(tableStart));

        const double passStart = MP_TimerStart();
        const float hueMin = params->srcHueMin[i], hueMax = params->srcHueMax[i];
        const float centre =
            hueMin > hueMax ? std::fmod((hueMax + 1.0f + hueMin) * 0.5f, 1.0f) : (hueMin + hueMax) * 0.5f;
        const float satMin = params->srcSatMin[i], satMax = params->srcSatMax[i];
        float satContrast = 2.0f * params->dstSatContrast[i];
        if (satContrast < 1.0f) satContrast = std::sqrt(satContrast);
        float valContrast = 1.9f * params->dstValContrast[i] + 0.05f;
        if (valContrast < 1.0f) valContrast = std::sqrt(valContrast);
        MP_CMJob.hueShift = params->dstHue[i] - centre;
        MP_CMJob.satShift = (params->dstSat[i] - (satMin + satMax) * 0.5f) * ((satMax - satMin) * 0.5f + 1.0f);
        MP_CMJob.valShift = params->dstVal[i] - params->srcVal[i];
        MP_CMJob.satContrast = satContrast;
        MP_CMJob.valContrast = valContrast;
        MP_CMJob.first = first ? 1 : 0;
        MP_CMJob.params = params;
        runInterleaved(MP_MT_CalcCMLayer);
        MP_Log(" Layer % 2d: %6.2f ms - MP_CM_CalcCMLayer \r\n", i, MP_TimerElapsedMs(passStart));
        first = false;
    }
    if (first && params->src != params->dst)
        std::memmove(params->dst, params->src, size_t(params->width) * size_t(params->height) * 6);

    MP_Log("%6.2f ms - MP_UI_CalcCMEffects Full \r\n", MP_TimerElapsedMs(start));
    g_lastCalcEnd = MP_TimerStart();
    return MP_SUCCESS;
}

void MP_MT_CreateGrey16MaskBySelection(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t T = MP_PartCount(task);
    const int64_t w = job.width, h = job.height;
    for (int64_t y = MP_PartIndex(task); y < h; y += T) {
        const uint16_t* s = job.src + y * w * 3;
        uint16_t* d = job.dst + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) d[x] = MP_CM_RGBTable[MP_CM_CellIndex(s)];
    }
}

int32_t MP_CM_CreateGrey16MaskBySelection(float hueMin, float hueMax, float satMin, float satMax, float value,
                                          float softness, int32_t inverted, uint16_t* src, uint16_t* dst,
                                          int32_t width, int32_t height)
{
    const double start = MP_TimerStart();
    if (!src || !dst) return MP_ZEROPOINTER;
    MP_CM_CreateValueLUT(value);
    MP_CM_CreateRGBTable(hueMin, hueMax, satMin, satMax, value, softness, inverted);
    MP_CMJob.width = std::max(0, width);
    MP_CMJob.height = std::max(0, height);
    MP_CMJob.src = src;
    MP_CMJob.dst = dst;
    runInterleaved(MP_MT_CreateGrey16MaskBySelection);
    MP_Log("%6.2f ms - MP_CM_CreateGrey16MaskBySelection \r\n", MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}

void MP_MT_CreateGrey16MaskByPickablilty(TaskFuncParams task)
{
    const MP_JobContext& job = *MP_GetPtr<const MP_JobContext>(task, 6);
    const int64_t T = MP_PartCount(task);
    const int64_t w = job.width, h = job.height;
    for (int64_t y = MP_PartIndex(task); y < h; y += T) {
        const uint16_t* s = job.src + y * w * 3;
        uint16_t* d = job.dst + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const float r = float(s[0]) * MP_CM_UNIT, g = float(s[1]) * MP_CM_UNIT, b = float(s[2]) * MP_CM_UNIT;
            const float mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
            float sat = 0.0f, val = 0.0f;
            if (mx != 0.0f) {
                val = mx;
                const float diff = mx - mn;
                sat = (diff > 0.0f ? diff : 0.001f) / mx;
            }
            const bool pickable = job.satMin <= sat && sat <= job.satMax && job.valMin <= val && val <= job.valMax;
            d[x] = pickable ? 0 : 65535;
        }
    }
}

int32_t MP_CM_CreateGrey16MaskByPickablilty(float satMin, float satMax, float valMin, float valMax, uint16_t* src,
                                            uint16_t* dst, int32_t width, int32_t height)
{
    const double start = MP_TimerStart();
    if (!src || !dst) return MP_ZEROPOINTER;
    MP_CMJob.satMin = satMin;
    MP_CMJob.satMax = satMax;
    MP_CMJob.valMin = valMin;
    MP_CMJob.valMax = valMax;
    MP_CMJob.width = std::max(0, width);
    MP_CMJob.height = std::max(0, height);
    MP_CMJob.src = src;
    MP_CMJob.dst = dst;
    runInterleaved(MP_MT_CreateGrey16MaskByPickablilty);
    MP_Log(" %6.2f ms - MP_CM_CreateGrey16MaskByPickablilty \r\n", MP_TimerElapsedMs(start));
    return MP_SUCCESS;
}
