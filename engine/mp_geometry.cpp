#include "engine/mp_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/mp_params.h"
#include "engine/mp_taskpool.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kSets = MP_GEOMETRY_SETS;
constexpr int32_t kFalloff = MP_GEOMETRY_FALLOFF_SIZE;

// Span table of each set: entry 2x the horizontal term of column x, entry
// 2y + 1 the vertical term of row y.
int32_t* g_span[kSets] = {};
int32_t g_spanCapacity[kSets] = {};

// Per row: the additive and subtractive sets whose vertical span reaches it.
uint8_t* g_addList = nullptr;
uint8_t* g_subList = nullptr;
int32_t* g_addCount = nullptr;
int32_t* g_subCount = nullptr;
int32_t g_rowCapacity = 0;

float g_falloff[kSets][kFalloff];

struct FalloffKey {
    bool valid;
    float hardness;
    float shape;
    float strength;
};
FalloffKey g_falloffKey[kSets] = {};

bool g_failAlloc = false;

struct GeometryJob {
    int32_t width;
    int32_t height;
    int32_t set;
    int32_t panorama;
    float centreX;
    float centreY;
    float scaleX;
    float scaleY;
    float shape;
    float hardness;
    float strength;
    float falloffExponent;
    const Params* params;
};
GeometryJob g_job;

void falloffPart(TaskFuncParams t)
{
    const auto& job = *MP_GetPtr<const GeometryJob>(t, 6);
    float* table = g_falloff[job.set];
    for (int32_t i = MP_FirstRow(t); i < MP_EndRow(t); ++i) {
        const float base = 1.0f - powf(float(i) / 16383.0f, job.falloffExponent);
        table[i] = powf(base, job.hardness) * job.strength;
    }
}

inline int32_t spanTerm(float d, float shape)
{
    float term = d <= 1.0f ? powf(d, shape) : 2.0f;
    // Out-of-range set values (a negative size or shape from a preset) can give
    // a NaN, negative or huge term; it must not reach the fixed-point cast or
    // index the fall-off table. Such a span counts as outside, like any term above 1.
    if (!(term >= 0.0f && term <= 2.0f)) term = 2.0f;
    return int32_t(term * 268435456.0f);
}

void columnSpansPart(TaskFuncParams t)
{
    const auto& job = *MP_GetPtr<const GeometryJob>(t, 6);
    int32_t* span = g_span[job.set];
    for (int32_t x = MP_FirstRow(t); x < MP_EndRow(t); ++x) {
        float dx;
        if (job.panorama) {
            // The picture is a 360-degree strip: the nearest copy of the centre counts.
            dx = std::min(std::min(std::fabs(float(x - job.width) - job.centreX), std::fabs(float(x) - job.centreX)),
                          std::fabs(float(x + job.width) - job.centreX)) *
                 job.scaleX;
        } else {
            dx = std::fabs(float(x) - job.centreX) * job.scaleX;
        }
        span[2 * x] = spanTerm(dx, job.shape);
    }
}

void rowSpansPart(TaskFuncParams t)
{
    const auto& job = *MP_GetPtr<const GeometryJob>(t, 6);
    int32_t* span = g_span[job.set];
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const float dy = std::fabs(float(y) - job.centreY) * job.scaleY;
        span[2 * y + 1] = spanTerm(dy, job.shape);
    }
}

void rowListsPart(TaskFuncParams t)
{
    const auto& job = *MP_GetPtr<const GeometryJob>(t, 6);
    const Params& p = *job.params;
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        int32_t n = 0;
        for (int32_t k = 0; k < p.geometry_addam; ++k) {
            const int32_t s = p.geometry_addidx[k];
            if (g_span[s][2 * y + 1] < MP_GEOMETRY_ONE) g_addList[size_t(y) * kSets + n++] = uint8_t(s);
        }
        g_addCount[y] = n;
        n = 0;
        for (int32_t k = 0; k < p.geometry_subam; ++k) {
            const int32_t s = p.geometry_subidx[k];
            if (g_span[s][2 * y + 1] < MP_GEOMETRY_ONE) g_subList[size_t(y) * kSets + n++] = uint8_t(s);
        }
        g_subCount[y] = n;
    }
}

inline int32_t tableParts() { return std::min(16, std::max(1, MP_UI_GetThreadCount())); }

}  // namespace

void MP_FreeGeometryBuffers()
{
    for (int32_t s = 0; s < kSets; ++s) {
        std::free(g_span[s]);
        g_span[s] = nullptr;
        g_spanCapacity[s] = 0;
    }
    std::free(g_addList);
    std::free(g_subList);
    std::free(g_addCount);
    std::free(g_subCount);
    g_addList = g_subList = nullptr;
    g_addCount = g_subCount = nullptr;
    g_rowCapacity = 0;
}

void MP_SetGeometryAllocFailure(bool fail) { g_failAlloc = fail; }

MP_Result MP_AllocGeometryBuffers(int32_t width, int32_t height)
{
    if (g_failAlloc) {
        MP_FreeGeometryBuffers();
        return MP_OUTOFMEMORY;
    }
    const int32_t extent = std::max(width, height);
    for (int32_t s = 0; s < kSets; ++s) {
        if (g_spanCapacity[s] >= extent) continue;
        std::free(g_span[s]);
        g_span[s] = static_cast<int32_t*>(std::malloc(size_t(2) * size_t(extent) * sizeof(int32_t)));
        g_spanCapacity[s] = g_span[s] ? extent : 0;
        if (!g_span[s]) {
            MP_FreeGeometryBuffers();
            return MP_OUTOFMEMORY;
        }
    }
    if (height > g_rowCapacity) {
        std::free(g_addList);
        std::free(g_subList);
        std::free(g_addCount);
        std::free(g_subCount);
        g_addList = static_cast<uint8_t*>(std::malloc(size_t(height) * kSets));
        g_subList = static_cast<uint8_t*>(std::malloc(size_t(height) * kSets));
        g_addCount = static_cast<int32_t*>(std::malloc(size_t(height) * sizeof(int32_t)));
        g_subCount = static_cast<int32_t*>(std::malloc(size_t(height) * sizeof(int32_t)));
        g_rowCapacity = height;
        if (!g_addList || !g_subList || !g_addCount || !g_subCount) {
            MP_FreeGeometryBuffers();
            return MP_OUTOFMEMORY;
        }
    }
    return MP_SUCCESS;
}

MP_Result MP_MT_CalcGeometrySets(int32_t width, int32_t height, int32_t row, Params* params)
{
    if (!params) return MP_ZEROPOINTER;
    params->geometry_needed = 0;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    if (row < 0 || row >= MP_MAX_PARAMETER || width <= 0 || height <= 0) return MP_INVALIDPARAMETER;
    const MP_Result alloc = MP_AllocGeometryBuffers(width, height);
    if (alloc != MP_SUCCESS) return alloc;

    const int32_t parts = tableParts();
    const float fw = float(width);
    const float fh = float(height);
    float* v = params->p[row];
    int32_t count = 0;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &g_job);
    g_job.width = width;
    g_job.height = height;
    g_job.params = params;
    g_job.panorama = MP_UI_GetPanoramaMode() != 0;

    for (int32_t s = 0; s < kSets; ++s) {
        float* set = v + s * MP_GEOMETRY_VALUES;
        // Truncated like an integer, compared as a float so no value can overflow a cast.
        const float direction = std::trunc(set[0]);
        if (direction == 0.0f) continue;
        ++count;
        if (direction == 1.0f) params->geometry_addidx[params->geometry_addam++] = s;
        else if (direction == 2.0f) params->geometry_subidx[params->geometry_subam++] = s;

        set[1] = 1.0f / ((set[1] * 0.999f + 0.001f) * fw);
        set[2] = 1.0f / ((set[2] * 0.999f + 0.001f) * fh);
        set[3] = (1.0f - set[3]) * 1.999f + 0.001f;
        const float shape = set[4] * 0.999f + 0.001f;
        set[4] = shape < 0.5f ? 2.0f * shape + 1.0f : ((shape - 0.5f) * 8.0f) * ((shape - 0.5f) * 8.0f) + 2.0f;
        set[6] *= fw;
        set[7] *= fh;

        g_job.set = s;
        g_job.scaleX = set[1];
        g_job.scaleY = set[2];
        g_job.hardness = set[3];
        g_job.shape = set[4];
        g_job.strength = set[5];
        g_job.centreX = set[6];
        g_job.centreY = set[7];

        FalloffKey& key = g_falloffKey[s];
        if (!(key.valid && key.hardness == g_job.hardness && key.shape == g_job.shape &&
              key.strength == g_job.strength)) {
            key = {true, g_job.hardness, g_job.shape, g_job.strength};
            g_job.falloffExponent = 1.0f / (g_job.shape * 0.08f + 0.92f);
            MP_RunRangeParts(falloffPart, tmpl, kFalloff, parts);
            // An aborted build leaves the table partly filled: do not trust it next time.
            if (MP_UI_GetAbort()) key.valid = false;
        }
        MP_RunRangeParts(columnSpansPart, tmpl, width, parts);
        MP_RunRangeParts(rowSpansPart, tmpl, height, parts);
    }

    params->geometry_needed = count;
    if (count > 0) MP_RunRangeParts(rowListsPart, tmpl, height, parts);
    return MP_SUCCESS;
}

float MP_calcGeometryMethodOpacity(int32_t x, int32_t y, int32_t, int32_t, int32_t, const Params* params)
{
    float add = -1.0f;
    float sub = -1.0f;
    const size_t rowBase = size_t(y) * kSets;
    const int32_t xi = 2 * x;
    const int32_t yi = 2 * y + 1;
    for (int32_t k = 0, n = g_addCount[y]; k < n; ++k) {
        const int32_t s = g_addList[rowBase + k];
        const int32_t* span = g_span[s];
        const int32_t sx = span[xi];
        if (sx > MP_GEOMETRY_ONE - 1) continue;
        const int32_t t = sx + span[yi];
        if (t > MP_GEOMETRY_ONE - 1) continue;
        add = std::max(add, g_falloff[s][t >> 14]);
    }
    for (int32_t k = 0, n = g_subCount[y]; k < n; ++k) {
        const int32_t s = g_subList[rowBase + k];
        const int32_t* span = g_span[s];
        const int32_t sx = span[xi];
        if (sx > MP_GEOMETRY_ONE - 1) continue;
        const int32_t t = sx + span[yi];
        if (t > MP_GEOMETRY_ONE - 1) continue;
        sub = std::max(sub, g_falloff[s][t >> 14]);
    }
    if (add < 0.0f) add = params->geometry_addam < 1 ? 1.0f : 0.0f;
    if (sub >= 0.0f) add = add - sub;
    if (add < 0.0025f) return 0.0f;
    if (add > 1.0f) return 1.0f;
    return add;
}

MP_Result MP_PrepareGeometryMasks(int32_t width, int32_t height, int32_t row, Params* params)
{
    const MP_Result result = MP_MT_CalcGeometrySets(width, height, row, params);
    if (result == MP_OUTOFMEMORY || result == MP_ZEROPOINTER) return result;
    return MP_SUCCESS;
}

MP_Result MP_ReserveGeometryMasks(int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0) return MP_SUCCESS;
    return MP_AllocGeometryBuffers(width, height) == MP_OUTOFMEMORY ? MP_OUTOFMEMORY : MP_SUCCESS;
}
