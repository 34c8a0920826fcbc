#include "engine/kernels/mp_nlm_core.h"

#include <cmath>
#include <cstddef>

#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_math.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_types.h"
#include "engine/mp_values.h"

float g_SharedLUT[MP_NLM_TABLE_SIZE];
float g_SplineLUT[MP_NLM_TABLE_SIZE];
NLMJob g_NLMJob;

namespace {

// Truncation toward zero that stays defined for NaN (gives `nanValue`) and
// for values outside lo..hi (clamped).
int32_t truncClamp(float v, int32_t lo, int32_t hi, int32_t nanValue)
{
    if (v != v) return nanValue;
    if (v <= float(lo)) return lo;
    if (v >= float(hi)) return hi;
    return MP_iclamp(int32_t(v), lo, hi);
}

constexpr int32_t kKernelTabHD[10] = {1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr int32_t kSearchTabHD[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

constexpr int32_t kMaxCells = (2 * MP_NLM_RGB_MAX_K + 1) * (2 * MP_NLM_RGB_MAX_K + 1);

float weightOf(float d) { return g_SharedLUT[MP_NLMWeightIndex(d)]; }

// Candidates of an interior pixel: the whole diamond of radius L, every patch
// complete. N is the cell count when known at compile time (0 = use `cells`).
template <int N>
void meanInterior(const MP_NLMBand& b, const float* c, float nlm[3])
{
    const int32_t cells = N > 0 ? N : b.cells;
    const int32_t stride = b.width * 3;
    const int32_t L = b.L;
    // The pixel's own patch is the same for every candidate.
    float own[(N > 0 ? N : kMaxCells) * 3];
    for (int32_t k = 0; k < cells; ++k) {
        const int32_t o = b.cellOffset[k];
        own[3 * k] = c[o];
        own[3 * k + 1] = c[o + 1];
        own[3 * k + 2] = c[o + 2];
    }
    float sw0 = 0.0f, sw1 = 0.0f, sw2 = 0.0f;
    float sp0 = 0.0f, sp1 = 0.0f, sp2 = 0.0f;
    auto accumulate = [&](const float d[3], const float* p) {
        const float w0 = weightOf(d[0]);
        const float w1 = weightOf(d[1]);
        const float w2 = weightOf(d[2]);
        sw0 += w0;
        sw1 += w1;
        sw2 += w2;
        sp0 += w0 * p[0];
        sp1 += w1 * p[1];
        sp2 += w2 * p[2];
    };
    for (int32_t ly = -L; ly <= L; ++ly) {
        const int32_t lline = L - (ly < 0 ? -ly : ly);
        const float* p = c + ly * stride - lline * 3;
        int32_t lx = -lline;
        // Four neighbouring candidates at a time keep independent sums in
        // flight; each distance is still summed cell by cell in order.
        for (; lx + 3 <= lline; lx += 4, p += 12) {
            float d[4][3] = {};
            for (int32_t k = 0; k < cells; ++k) {
                const int32_t o = b.cellOffset[k];
                const float w = b.cellWeight[k];
                const float* q = p + o;
                for (int32_t j = 0; j < 4; ++j) {
                    const float t0 = q[3 * j] - own[3 * k];
                    const float t1 = q[3 * j + 1] - own[3 * k + 1];
                    const float t2 = q[3 * j + 2] - own[3 * k + 2];
                    d[j][0] += w * (t0 * t0);
                    d[j][1] += w * (t1 * t1);
                    d[j][2] += w * (t2 * t2);
                }
            }
            for (int32_t j = 0; j < 4; ++j) accumulate(d[j], p + 3 * j);
        }
        for (; lx <= lline; ++lx, p += 3) {
            float d[3] = {0.0f, 0.0f, 0.0f};
            for (int32_t k = 0; k < cells; ++k) {
                const int32_t o = b.cellOffset[k];
                const float w = b.cellWeight[k];
                const float t0 = p[o] - own[3 * k];
                const float t1 = p[o + 1] - own[3 * k + 1];
                const float t2 = p[o + 2] - own[3 * k + 2];
                d[0] += w * (t0 * t0);
                d[1] += w * (t1 * t1);
                d[2] += w * (t2 * t2);
            }
            accumulate(d, p);
        }
    }
    nlm[0] = sp0 / sw0;
    nlm[1] = sp1 / sw1;
    nlm[2] = sp2 / sw2;
}

// Pixels near the border: the patch is clipped to the picture and the search
// window shrinks so that every candidate's patch stays inside it.
void meanClipped(const MP_NLMBand& b, int32_t x, int32_t y, float nlm[3])
{
    const int32_t width = b.width;
    const int32_t height = b.height;
    const int32_t K = b.K;
    const int32_t L = b.L;
    const int32_t stride = width * 3;
    const float* c = b.work + (size_t(y) * size_t(width) + size_t(x)) * 3;

    const int32_t kxStart = MP_imax(0, x - K) - x;
    const int32_t kxEnd = MP_imin(width - 1, x + K) - x;
    const int32_t kyStart = MP_imax(0, y - K) - y;
    const int32_t kyEnd = MP_imin(height - 1, y + K) - y;

    int32_t offset[kMaxCells];
    float weight[kMaxCells];
    int32_t cells = 0;
    float sum = 0.0f;
    for (int32_t dy = kyStart; dy <= kyEnd; ++dy) {
        const int32_t kline = K - (dy < 0 ? -dy : dy);
        for (int32_t dx = MP_imax(kxStart, -kline); dx <= MP_imin(kxEnd, kline); ++dx) {
            offset[cells] = dy * stride + dx * 3;
            weight[cells] = b.patch[(dy + MP_NLM_PATCH_RADIUS) * MP_NLM_PATCH_SIDE + dx + MP_NLM_PATCH_RADIUS];
            sum += weight[cells];
            ++cells;
        }
    }
    const float norm = 65535.0f / sum;

    const int32_t lyStart = MP_imax(0, y + kyStart - L) - (y + kyStart);
    const int32_t lyEnd = MP_imin(height - 1, y + kyEnd + L) - (y + kyEnd);
    float sw0 = 0.0f, sw1 = 0.0f, sw2 = 0.0f;
    float sp0 = 0.0f, sp1 = 0.0f, sp2 = 0.0f;
    for (int32_t ly = lyStart; ly <= lyEnd; ++ly) {
        const int32_t lline = L - (ly < 0 ? -ly : ly);
        const int32_t lxStart = MP_imax(0, x + kxStart - lline) - (x + kxStart);
        const int32_t lxEnd = MP_imin(width - 1, x + kxEnd + lline) - (x + kxEnd);
        const float* p = c + ly * stride + lxStart * 3;
        for (int32_t lx = lxStart; lx <= lxEnd; ++lx, p += 3) {
            float d0 = 0.0f, d1 = 0.0f, d2 = 0.0f;
            for (int32_t k = 0; k < cells; ++k) {
                const int32_t o = offset[k];
                const float w = weight[k];
                const float t0 = p[o] - c[o];
                const float t1 = p[o + 1] - c[o + 1];
                const float t2 = p[o + 2] - c[o + 2];
                d0 += w * (t0 * t0);
                d1 += w * (t1 * t1);
                d2 += w * (t2 * t2);
            }
            const float w0 = weightOf(d0 * norm);
            const float w1 = weightOf(d1 * norm);
            const float w2 = weightOf(d2 * norm);
            sw0 += w0;
            sw1 += w1;
            sw2 += w2;
            sp0 += w0 * p[0];
            sp1 += w1 * p[1];
            sp2 += w2 * p[2];
        }
    }
    nlm[0] = sp0 / sw0;
    nlm[1] = sp1 / sw1;
    nlm[2] = sp2 / sw2;
}

}  // namespace

// ---- Parameters -------------------------------------------------------------

int32_t MP_NLMQualityIndex(float quality)
{
    return truncClamp(quality * 9.0f + 0.1f, 0, 9, 0);
}

int32_t MP_NLMKernelRadiusHD(int32_t q) { return kKernelTabHD[MP_iclamp(q, 0, 9)]; }
int32_t MP_NLMSearchRadiusHD(int32_t q) { return kSearchTabHD[MP_iclamp(q, 0, 9)]; }
int32_t MP_NLMKernelRadiusUHD(int32_t) { return 2; }
int32_t MP_NLMSearchRadiusUHD(int32_t q) { return MP_iclamp(q, 0, 9) + 11; }

int32_t MP_NLMSearchRadiusU2HD(float quality)
{
    return truncClamp(quality * 49.0f + 1.0f + 0.001f, 0, MP_NLM_RGB_MAX_L, 0);
}

float MP_NLMFilterWidth(float c, float strength, float previewScale)
{
    const float noisefaktor = strength * strength * previewScale;
    return 1e-6f + c * noisefaktor * (1.0f - std::sqrt(1.0f - previewScale));
}

void MP_NLMLayerSettings(const Params* params, int32_t* layertype, float* layeropa)
{
    *layertype = truncClamp(params->p[MP_NLM_ROW_LAYER][0], -1000000, 1000000, 0);
    *layeropa = params->p[MP_NLM_ROW_LAYER][1] * 0.01f;
}

// ---- Tables and conversion --------------------------------------------------

void MP_NLMFillTables(int32_t first, int32_t end, float h, const Params* params, int32_t row)
{
    first = MP_iclamp(first, 0, MP_NLM_TABLE_SIZE);
    end = MP_iclamp(end, first, MP_NLM_TABLE_SIZE);
    const float s = MP_NLM_UNIT;
    const float inv = 1.0f / (h * h);
    for (int32_t i = first; i < end; ++i) {
        const float fi = float(i);
        g_SharedLUT[i] = std::exp(-(((fi * s) * fi) * s) * inv);
    }
    const float* r = params->p[MP_iclamp(row, 0, MP_MAX_PARAMETER - 1)];
    MP_calcSplineLUT(first, end, g_SplineLUT, r[0], r[2], r[4], r[6], r[8], r[10], r[1], r[3], r[5], r[7],
                     r[9], r[11]);
}

void MP_MT_CalcNLMExpLUT(TaskFuncParams task)
{
    const NLMJob* job = MP_GetPtr<NLMJob>(task, 6);
    const Params* params = MP_GetPtr<Params>(task, 5);
    MP_NLMFillTables(MP_FirstRow(task), MP_EndRow(task), job->h, params, MP_NLM_ROW_SPLINE);
}

void MP_MT_RGB48ToFloat(TaskFuncParams task)
{
    const NLMJob* job = MP_GetPtr<NLMJob>(task, 6);
    const size_t rowSamples = size_t(job->width) * 3;
    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = job->src + size_t(y) * rowSamples;
        float* w = job->work + size_t(y) * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i) w[i] = float(s[i]) * MP_NLM_UNIT;
    }
}

// ---- Pass drivers -----------------------------------------------------------

void MP_NLMRunTablePass(MP_TaskFunc function, TaskFuncParams tmpl)
{
    MP_NLMRunBands(function, tmpl, MP_NLM_TABLE_SIZE, MP_imin(16, MP_imax(1, MP_UI_GetThreadCount())));
}

void MP_NLMRunBands(MP_TaskFunc function, TaskFuncParams tmpl, int32_t height, int32_t bands)
{
    bands = MP_imax(1, bands);
    int32_t start = 0;
    for (int32_t k = 1; k <= bands; ++k) {
        int32_t end = MP_imin(int32_t(float(k) * float(height) / float(bands)), height);
        if (k == bands) end = height;
        if (end <= start) continue;
        MP_SetRows(tmpl, start, end);
        MP_AddTask(function, &tmpl);
        start = end;
    }
    MP_WaitAll();
}

void MP_NLMRunSlices(MP_TaskFunc function, TaskFuncParams tmpl, int32_t height, int32_t rowsPerSlice,
                     int32_t progressKey)
{
    if (height <= 0) return;
    const int32_t bands = MP_imax(1, MP_UI_GetThreadCount()) * MP_BandsPerThread;
    const int32_t slices = MP_imax(1, int32_t(float(height) / float(MP_imax(1, rowsPerSlice))));
    const float fh = float(height);
    int32_t start = 0;
    for (int32_t s = 0; s < slices; ++s) {
        const float sliceStart = (float(s) / float(slices)) * fh;
        for (int32_t k = 1; k <= bands; ++k) {
            int32_t end = MP_imin(int32_t(float(k) * fh / float(bands * slices) + sliceStart), height);
            // Float rounding must not leave the last rows out.
            if (s == slices - 1 && k == bands) end = height;
            if (end <= start) continue;
            MP_SetRows(tmpl, start, end);
            MP_AddTask(function, &tmpl);
            start = end;
        }
        MP_WaitAll();
        if (progressKey >= 5 || s % 4 == 0) MP_ReportKernelProgress(float(start) / fh);
    }
}

// ---- Per-pixel mean ---------------------------------------------------------

void MP_NLMInitBand(MP_NLMBand& band, const NLMJob& job)
{
    band.width = job.width;
    band.height = job.height;
    band.K = MP_iclamp(job.K, 0, MP_NLM_RGB_MAX_K);
    band.L = MP_iclamp(job.L, 0, MP_NLM_RGB_MAX_L);
    band.work = job.work;
    const float a2 = job.a * job.a;
    for (int32_t dy = -MP_NLM_PATCH_RADIUS; dy <= MP_NLM_PATCH_RADIUS; ++dy) {
        for (int32_t dx = -MP_NLM_PATCH_RADIUS; dx <= MP_NLM_PATCH_RADIUS; ++dx) {
            band.patch[(dy + MP_NLM_PATCH_RADIUS) * MP_NLM_PATCH_SIDE + dx + MP_NLM_PATCH_RADIUS] =
                std::exp(-float(dx * dx + dy * dy) / a2);
        }
    }
    const int32_t K = band.K;
    const int32_t stride = band.width * 3;
    int32_t cells = 0;
    float sum = 0.0f;
    for (int32_t dy = -K; dy <= K; ++dy) {
        const int32_t kline = K - (dy < 0 ? -dy : dy);
        for (int32_t dx = -kline; dx <= kline; ++dx) {
            band.cellOffset[cells] = dy * stride + dx * 3;
            band.cellWeight[cells] =
                band.patch[(dy + MP_NLM_PATCH_RADIUS) * MP_NLM_PATCH_SIDE + dx + MP_NLM_PATCH_RADIUS];
            sum += band.cellWeight[cells];
            ++cells;
        }
    }
    const float norm = 65535.0f / sum;
    for (int32_t k = 0; k < cells; ++k) band.cellWeight[k] *= norm;
    band.cells = cells;
}

void MP_NLMMeanRGB(const MP_NLMBand& b, int32_t x, int32_t y, float nlm[3])
{
    const int32_t r = b.K + b.L;
    if (x >= r && x + r <= b.width - 1 && y >= r && y + r <= b.height - 1) {
        const float* c = b.work + (size_t(y) * size_t(b.width) + size_t(x)) * 3;
        switch (b.cells) {
        case 5: meanInterior<5>(b, c, nlm); return;
        case 13: meanInterior<13>(b, c, nlm); return;
        case 25: meanInterior<25>(b, c, nlm); return;
        default: meanInterior<0>(b, c, nlm); return;
        }
    }
    meanClipped(b, x, y, nlm);
}

// ---- RGB driver -------------------------------------------------------------

int32_t MP_NLMRunRGB(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, Params* params,
                     const MP_NLMRGBSetup& setup)
{
    if (!src || !dst || !params) return MP_ZEROPOINTER;
    if (width <= 0 || height <= 0) return MP_SUCCESS;

    int32_t layertype = 0;
    float layeropa = 1.0f;
    MP_NLMLayerSettings(params, &layertype, &layeropa);

    const int64_t bytes = int64_t(width) * int64_t(height) * 12;
    float* work = static_cast<float*>(MP_GetScratchBuffer(bytes));
    if (!work) return MP_OUTOFMEMORY;

    if (MP_PrepareGeometryMasks(width, height, MP_NLM_ROW_GEOMETRY, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;

    NLMJob& job = g_NLMJob;
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &job);

    job.h = setup.h;
    MP_NLMRunTablePass(MP_MT_CalcNLMExpLUT, tmpl);

    job.width = width;
    job.height = height;
    job.src = src;
    job.work = work;
    MP_NLMRunBands(MP_MT_RGB48ToFloat, tmpl, height, MP_imax(1, MP_UI_GetThreadCount()) * MP_BandsPerThread);

    const bool blend = params->geometry_needed != 0 || layertype > 0 || layeropa < 1.0f;
    job.a = 1.0f;
    job.layeropa = layeropa;
    job.layertype = layertype;
    job.K = setup.K;
    job.L = setup.L;
    job.dst = dst;
    job.failed.store(0);

    MP_NLMRunSlices(blend ? setup.blendWorker : setup.plainWorker, tmpl, height, setup.rowsPerSlice,
                    setup.progressKey);
    return job.failed.load() ? MP_OUTOFMEMORY : MP_SUCCESS;
}

// ---- RGB band worker --------------------------------------------------------

void MP_NLMRowsRGB(TaskFuncParams task, MP_NLMEffect effect, bool blend)
{
    if (MP_UI_GetAbort()) return;
    const NLMJob& job = *MP_GetPtr<NLMJob>(task, 6);
    const Params* params = MP_GetPtr<Params>(task, 5);
    MP_NLMBand band;
    MP_NLMInitBand(band, job);
    const int32_t width = band.width;
    const int32_t height = band.height;
    const float* work = band.work;
    uint16_t* dst = job.dst;
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    const bool geometry = blend && params->geometry_needed != 0;
    const int32_t layertype = job.layertype;
    const float layeropa = job.layeropa;
    const bool sharpen = effect == MP_NLMEffect::Sharpen;

    for (int32_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const size_t row = size_t(y) * size_t(width) * 3;
        for (int32_t x = 0; x < width; ++x) {
            const float* c = work + row + size_t(x) * 3;
            uint16_t* d = dst + row + size_t(x) * 3;
            const MP_Color c0{c[0], c[1], c[2]};
            const float lum0 = (c0.g * lumg + c0.r * lumr) + c0.b * lumb;
            float opacity = 1.0f;
            MP_Color r = c0;
            if (geometry) opacity = MP_calcGeometryMethodOpacity(x, y, width, height, MP_NLM_ROW_GEOMETRY, params);
            if (opacity > 0.0f) {
                float nlm[3];
                MP_NLMMeanRGB(band, x, y, nlm);
                MP_Color e{nlm[0], nlm[1], nlm[2]};
                if (sharpen) e = {c0.r + c0.r - nlm[0], c0.g + c0.g - nlm[1], c0.b + c0.b - nlm[2]};
                const float v = g_SplineLUT[MP_NLMSplineIndex(lum0)];
                const float u = 1.0f - v;
                r = {v * e.r + u * c0.r, v * e.g + u * c0.g, v * e.b + u * c0.b};
                if (blend) {
                    r = MP_calcLayerMethodOpacity(c0, r, layertype, layeropa);
                    r = MP_calcGeometryMethodBlend(c0, r, opacity);
                } else if (sharpen) {
                    r = {MP_fclamp(r.r, 0.0f, 1.0f), MP_fclamp(r.g, 0.0f, 1.0f), MP_fclamp(r.b, 0.0f, 1.0f)};
                }
            }
            d[0] = uint16_t(int32_t(r.r * 65535.0f));
            d[1] = uint16_t(int32_t(r.g * 65535.0f));
            d[2] = uint16_t(int32_t(r.b * 65535.0f));
        }
    }
}
