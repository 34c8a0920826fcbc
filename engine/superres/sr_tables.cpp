#include "engine/superres/sr_tables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/mp_log.h"
#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"
#include "engine/superres/sr_state.h"

namespace {

// Curve values at x = 0.2, 0.4, 0.6, 0.8 between the fixed ends (0, 0) and
// (1, 1); row k builds table k (row 0 unused, table 0 is the identity).
constexpr float kMetricCurves[SR_METRIC_TABLES][4] = {
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.14f, 0.36f, 0.64f, 0.86f},
    {0.11f, 0.34f, 0.66f, 0.89f},
    {0.17f, 0.38f, 0.62f, 0.83f},
    {0.08f, 0.32f, 0.68f, 0.92f},
    {0.155f, 0.37f, 0.63f, 0.845f},
    {0.095f, 0.33f, 0.67f, 0.905f},
    {0.185f, 0.39f, 0.61f, 0.815f},
    {0.125f, 0.35f, 0.65f, 0.875f},
    {0.135f, 0.44f, 0.56f, 0.865f},
    {0.1025f, 0.46f, 0.54f, 0.8975f},
    {0.1675f, 0.42f, 0.58f, 0.8325f},
    {0.07f, 0.48f, 0.52f, 0.93f},
    {0.15125f, 0.43f, 0.57f, 0.84875f},
    {0.08625f, 0.47f, 0.53f, 0.91375f},
    {0.18375f, 0.41f, 0.59f, 0.81625f},
    {0.11875f, 0.45f, 0.55f, 0.88125f},
};

constexpr float kPatchMethodCurves[SR_PATCH_METHOD_TABLES][4] = {
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.05f, 0.3f, 0.7f, 0.95f},
    {0.06f, 0.12f, 0.24f, 0.48f},
    {0.52f, 0.76f, 0.88f, 0.94f},
    {0.1f, 0.33f, 0.67f, 0.9f},
    {0.13f, 0.26f, 0.42f, 0.64f},
    {0.15f, 0.36f, 0.64f, 0.85f},
    {0.36f, 0.58f, 0.74f, 0.87f},
};

// (i / 65535)^exponent x 65535, truncated, for the entries first..end-1.
void fillPower(uint16_t* table, int32_t first, int32_t end, float exponent)
{
    for (int32_t i = first; i < end; ++i)
        table[i] = uint16_t(int32_t(std::pow(float(i) / 65535.0f, exponent) * 65535.0f));
}

void fillIdentity(uint16_t* table)
{
    for (int32_t i = 0; i < SR_TABLE_ENTRIES; ++i) table[i] = uint16_t(i);
}

void buildCurve(uint16_t* table, const float (&y)[4])
{
    MP_SR_MT_CreateMetricTable(0, SR_TABLE_ENTRIES, table, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.0f, y[0], y[1],
                               y[2], y[3], 1.0f);
}

// Task words: 0 the table, 3 the exponent's bits.
void gammaTableTask(TaskFuncParams t)
{
    float gamma;
    const uint32_t bits = uint32_t(t.v[3]);
    static_assert(sizeof gamma == sizeof bits);
    std::memcpy(&gamma, &bits, sizeof gamma);
    fillPower(MP_GetPtr<uint16_t>(t, 0), MP_FirstRow(t), MP_EndRow(t), gamma);
}

// Task words: 0 the image, 3 the width, 4 the table.
void gammaImageTask(TaskFuncParams t)
{
    uint16_t* image = MP_GetPtr<uint16_t>(t, 0);
    const uint16_t* table = MP_GetPtr<const uint16_t>(t, 4);
    const uint64_t rowSamples = t.v[3] * 3;
    uint16_t* p = image + uint64_t(MP_FirstRow(t)) * rowSamples;
    uint16_t* const end = image + uint64_t(MP_EndRow(t)) * rowSamples;
    for (; p < end; ++p) *p = table[*p];
}

struct CurveJob {
    uint16_t* table;
    int32_t from;
    float x[6];
    float y[6];
};

// Task words: 6 the curve job; rows are offsets from its first entry.
void metricTableTask(TaskFuncParams t)
{
    const CurveJob& job = *MP_GetPtr<const CurveJob>(t, 6);
    MP_calcSplineLUT16(job.from + MP_FirstRow(t), job.from + MP_EndRow(t), job.table, job.x[0], job.x[1], job.x[2],
                       job.x[3], job.x[4], job.x[5], job.y[0], job.y[1], job.y[2], job.y[3], job.y[4], job.y[5]);
}

}  // namespace

void MP_SR_MT_CreateGammaTable(float gamma, int32_t index)
{
    const double start = MP_TimerStart();
    if (index >= 0 && index < SR_GAMMA_TABLES && !(GammaTableKey[index] == gamma)) {
        GammaTableKey[index] = gamma;
        TaskFuncParams tmpl{};
        MP_SetPtr(tmpl, 0, GammaTables[index]);
        uint32_t bits;
        std::memcpy(&bits, &gamma, sizeof bits);
        tmpl.v[3] = bits;
        MP_RunRangeParts(gammaTableTask, tmpl, SR_TABLE_ENTRIES, std::max(1, MP_UI_GetThreadCount()));
        // Tasks are skipped once the abort flag is up; such a table is not built.
        if (MP_UI_GetAbort()) GammaTableKey[index] = std::numeric_limits<float>::quiet_NaN();
    }
    SRStageTime[SR_STAGE_GAMMA_TABLE] += MP_TimerElapsedMs(start);
}

void MP_SR_MT_GammaImage(uint16_t* image, int32_t w, int32_t h, int32_t index)
{
    if (!image || MP_UI_GetAbort()) return;
    if (w <= 0 || h <= 0 || index < 0 || index >= SR_GAMMA_TABLES) return;
    const double start = MP_TimerStart();
    const int64_t pixels = int64_t(w) * h;
    int32_t T = std::max(1, MP_UI_GetThreadCount());
    if (T >= 9 && pixels < 250000)
        T = 8;
    else if (T >= 13 && pixels < 500000)
        T = 12;
    else if (T >= 17 && pixels < 1000000)
        T = 16;
    else if (T > 32 && pixels < 1500000)
        T = 32;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 0, image);
    tmpl.v[3] = uint64_t(w);
    MP_SetPtr(tmpl, 4, GammaTables[index]);
    MP_RunRangeParts(gammaImageTask, tmpl, h, T);
    const double ms = MP_TimerElapsedMs(start);
    SRStageTime[SR_STAGE_GAMMA_IMAGES] += ms;
    MP_Log("%11.4f ms Gamma Image (Idx: %d) (Thr: %d) \r\n", ms, index, T);
}

void MP_SR_CreateMultiExponentTable(float exponent, int32_t index)
{
    if (index < 0 || index >= SR_MULTI_EXPONENT_TABLES) return;
    uint32_t* table = MultiExponentTables[index];
    for (int32_t d = -256; d < 256; ++d)
        table[d + 256] = uint32_t(int64_t(std::pow(float(std::abs(d)) * 0.00390625f, exponent) * 16777216.0f));
}

void MP_SR_CreateMetricPowerTable(float exponent, int32_t index)
{
    if (index < 0 || index >= SR_METRIC_TABLES) return;
    if (exponent == 1.0f)
        fillIdentity(MetricTables[index]);
    else
        fillPower(MetricTables[index], 0, SR_TABLE_ENTRIES, exponent);
}

void MP_SR_MT_CreateMetricTable(int32_t from, int32_t to, uint16_t* table, float x0, float x1, float x2, float x3,
                                float x4, float x5, float y0, float y1, float y2, float y3, float y4, float y5)
{
    from = std::max(from, 0);
    to = std::min(to, SR_TABLE_ENTRIES);
    if (!table || to <= from) return;
    const CurveJob job{table, from, {x0, x1, x2, x3, x4, x5}, {y0, y1, y2, y3, y4, y5}};
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 6, &job);
    MP_RunRangeParts(metricTableTask, tmpl, to - from, std::clamp(MP_UI_GetThreadCount(), 1, 16));
}

void MP_SR_BuildLookupTables(int32_t multiexp)
{
    double start = MP_TimerStart();
    const int32_t n = 1 << std::clamp(multiexp, 0, 4);
    for (int32_t i = 0; i < n; ++i)
        MP_SR_CreateMultiExponentTable(SRmet1 + (SRmet2 - SRmet1) * float(i) / float(std::max(1, n - 1)), i);
    MP_SR_CreateMetricPowerTable(1.0f, 0);
    for (int32_t k = 1; k < SR_METRIC_TABLES; ++k)
        if (k < SRpm) buildCurve(MetricTables[k], kMetricCurves[k]);
    MP_Log("%11.4f ms Create Metric Tables\r\n", MP_TimerElapsedMs(start));

    start = MP_TimerStart();
    fillIdentity(PatchMethodTables[0]);
    const int32_t passes = 1 << std::clamp(SRpmal, 0, 3);
    for (int32_t k = 1; k < SR_PATCH_METHOD_TABLES; ++k)
        if (k < passes) buildCurve(PatchMethodTables[k], kPatchMethodCurves[k]);
    MP_Log("%11.4f ms Create Patchmethod Tables\r\n", MP_TimerElapsedMs(start));
}

int32_t CreatePatchSteppingTable(uint32_t* table, int32_t keep, int32_t count, float fraction)
{
    if (!table) return 1;
    const double start = MP_TimerStart();
    int32_t m = 0;
    if (count <= 1) {
        m = 0;  // no block origin besides the last one
    } else if (count <= keep) {
        m = count - 1;
        for (int32_t i = 0; i < m; ++i) table[i] = uint32_t(i);
    } else {
        m = std::clamp(int32_t(float(count - keep) * fraction) + keep, 1, count - 1);
        for (int32_t i = 0; i < m; ++i)
            table[i] = uint32_t(std::min(count - 1, int32_t(float(i) * float(count) / float(m))));
    }
    MP_Log("%11.4f ms CreatePatchSteppingTable %d/%d (%4.2f) \r\n", MP_TimerElapsedMs(start), m, count,
           double(fraction));
    return m;
}
