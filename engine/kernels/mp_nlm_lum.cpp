#include "engine/kernels/mp_nlm_lum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/kernels/mp_nlm_core.h"
#include "engine/mp_buffers.h"
#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_values.h"

namespace {

constexpr int32_t kGridRadius = MP_NLM_LUM_MAX_K;
constexpr int32_t kGridSide = 2 * kGridRadius + 1;
constexpr int32_t kMaxCells = 25;

inline uint16_t toSample(float c)
{
    const float v = c * 65535.0f;
    if (!(v > 0.0f)) return 0;
    if (v >= 65535.0f) return 65535;
    return uint16_t(int32_t(v));
}

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Radius 3 leaves out the four axis cells at distance 3, clipped or not.
template <int R>
constexpr bool inPatch(int32_t dx, int32_t dy)
{
    const int32_t adx = dx < 0 ? -dx : dx;
    const int32_t ady = dy < 0 ? -dy : dy;
    if (adx + ady > R) return false;
    if (R == 3 && ((adx == 3 && dy == 0) || (ady == 3 && dx == 0))) return false;
    return true;
}

struct Patch {
    int32_t count = 0;
    int32_t offset[kMaxCells];  // in floats, to the cell's luminance
    float weight[kMaxCells];
};

// Accumulates the weighted colours of the candidates and finishes the pixel.
template <int R, bool Mixed, bool Sharpen>
void lumWorker(TaskFuncParams task)
{
    if (MP_UI_GetAbort()) return;
    NLMJob* job = MP_GetPtr<NLMJob>(task, 6);
    const Params* params = MP_GetPtr<const Params>(task, 5);
    if (!job || !params || !job->work || !job->dst) return;

    const int32_t phase = int32_t(uint32_t(task.v[0]));
    const int32_t step = std::max(1, int32_t(uint32_t(task.v[2] >> 32)));
    const int32_t first = MP_FirstRow(task);
    const int32_t end = MP_EndRow(task);
    const int32_t width = job->width;
    const int32_t height = job->height;
    const float* work = job->work;
    uint16_t* dst = job->dst;
    const int32_t L = std::clamp(job->L, 0, MP_NLM_LUM_MAX_L);
    const float a = job->a;
    const int32_t layertype = job->layertype;
    const float layeropa = job->layeropa;
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    const bool geometry = Mixed && params->geometry_needed != 0;
    const int32_t K = R;

    const int32_t side = 2 * L + 1;
    float* search = static_cast<float*>(std::malloc(sizeof(float) * size_t(side) * size_t(side)));
    if (!search) {
        job->failed.store(1);
        return;
    }

    float grid[kGridSide * kGridSide];
    for (int32_t q = -kGridRadius; q <= kGridRadius; ++q)
        for (int32_t p = -kGridRadius; p <= kGridRadius; ++p)
            grid[(q + kGridRadius) * kGridSide + p + kGridRadius] =
                std::exp(-float(p * p + q * q) / (a * a));
    auto w = [&grid](int32_t p, int32_t q) { return grid[(q + kGridRadius) * kGridSide + p + kGridRadius]; };

    // The full patch of interior pixels, cells in the order of the clipped road.
    Patch full;
    float S0 = 0.0f;
    for (int32_t dy = -K; dy <= K; ++dy)
        for (int32_t dx = -K; dx <= K; ++dx) {
            if (!inPatch<R>(dx, dy)) continue;
            full.offset[full.count] = (dy * width + dx) * 4 + 3;
            full.weight[full.count] = w(dx, dy);
            ++full.count;
        }
    if (R == 1) S0 = w(0, 0) + 4.0f * w(1, 0);
    if (R == 2) S0 = w(0, 0) + 4.0f * w(1, 0) + 4.0f * w(1, 1) + 4.0f * w(2, 0);
    if (R == 3) S0 = w(0, 0) + 4.0f * w(1, 0) + 4.0f * w(1, 1) + 8.0f * w(2, 1) + 4.0f * w(2, 0);
    const float norm0 = 65535.0f / S0;

    Patch clipped;
    for (int32_t y = first; y < end; ++y) {
        for (int32_t x = phase; x < width; x += step) {
            const float* P = work + (int64_t(y) * width + x) * 4;
            const MP_Color c0{P[0], P[1], P[2]};
            uint16_t* out = dst + (int64_t(y) * width + x) * 3;

            float op = 1.0f;
            if (geometry) {
                op = MP_calcGeometryMethodOpacity(x, y, width, height, 0, params);
                if (op <= 0.0f) {
                    out[0] = toSample(c0.r);
                    out[1] = toSample(c0.g);
                    out[2] = toSample(c0.b);
                    continue;
                }
            }

            float wsum = 0.0f, rs = 0.0f, gs = 0.0f, bs = 0.0f;
            auto accumulate = [&](const float* Q, float index) {
                const float wt = g_SharedLUT[MP_NLMWeightIndex(index)];
                wsum += wt;
                rs += wt * Q[0];
                gs += wt * Q[1];
                bs += wt * Q[2];
            };

            if (x - L - K >= 0 && x + L + K < width && y - L - K >= 0 && y + L + K < height) {
                int32_t n = 0;
                for (int32_t ly = -L; ly <= L; ++ly) {
                    const int32_t line = L - std::abs(ly);
                    for (int32_t lx = -line; lx <= line; ++lx) {
                        const float* Q = P + (int64_t(ly) * width + lx) * 4;
                        float D = 0.0f;
                        for (int32_t c = 0; c < full.count; ++c) {
                            const float d = Q[full.offset[c]] - P[full.offset[c]];
                            D += full.weight[c] * (d * d);
                        }
                        search[n++] = norm0 * D;
                    }
                }
                n = 0;
                for (int32_t ly = -L; ly <= L; ++ly) {
                    const int32_t line = L - std::abs(ly);
                    for (int32_t lx = -line; lx <= line; ++lx)
                        accumulate(P + (int64_t(ly) * width + lx) * 4, search[n++]);
                }
            } else {
                const int32_t kxs = std::max(0, x - K) - x;
                const int32_t kxe = std::min(width - 1, x + K) - x;
                const int32_t kys = std::max(0, y - K) - y;
                const int32_t kye = std::min(height - 1, y + K) - y;
                clipped.count = 0;
                float S = 0.0f;
                for (int32_t dy = kys; dy <= kye; ++dy) {
                    const int32_t kline = K - std::abs(dy);
                    for (int32_t dx = std::max(kxs, -kline); dx <= std::min(kxe, kline); ++dx) {
                        if (!inPatch<R>(dx, dy)) continue;
                        clipped.offset[clipped.count] = (dy * width + dx) * 4 + 3;
                        clipped.weight[clipped.count] = w(dx, dy);
                        S += w(dx, dy);
                        ++clipped.count;
                    }
                }
                const float norm = 65535.0f / S;
                const int32_t lys = std::max(0, y + kys - L) - (y + kys);
                const int32_t lye = std::min(height - 1, y + kye + L) - (y + kye);
                for (int32_t ly = lys; ly <= lye; ++ly) {
                    const int32_t line = L - std::abs(ly);
                    const int32_t lxs = std::max(0, x + kxs - line) - (x + kxs);
                    const int32_t lxe = std::min(width - 1, x + kxe + line) - (x + kxe);
                    for (int32_t lx = lxs; lx <= lxe; ++lx) {
                        const float* Q = P + (int64_t(ly) * width + lx) * 4;
                        float D = 0.0f;
                        for (int32_t c = 0; c < clipped.count; ++c) {
                            const float d = Q[clipped.offset[c]] - P[clipped.offset[c]];
                            D += clipped.weight[c] * (d * d);
                        }
                        accumulate(Q, norm * D);
                    }
                }
            }

            const float v = g_SplineLUT[MP_NLMSplineIndex(c0.g * lumg + c0.r * lumr + c0.b * lumb)];
            MP_Color c;
            if constexpr (Sharpen) {
                const float inv = 1.0f / wsum;
                float er = (c0.r + c0.r) - inv * rs;
                float eg = (c0.g + c0.g) - inv * gs;
                float eb = (c0.b + c0.b) - inv * bs;
                er = er + (er - c0.r) * MP_NLM_LUM_SHARPEN_BOOST;
                eg = eg + (eg - c0.g) * MP_NLM_LUM_SHARPEN_BOOST;
                eb = eb + (eb - c0.b) * MP_NLM_LUM_SHARPEN_BOOST;
                c = {er * v + (1.0f - v) * c0.r, eg * v + (1.0f - v) * c0.g, eb * v + (1.0f - v) * c0.b};
                if constexpr (!Mixed) c = {clamp01(c.r), clamp01(c.g), clamp01(c.b)};
            } else {
                const float vw = v / wsum;
                c = {(1.0f - v) * c0.r + vw * rs, (1.0f - v) * c0.g + vw * gs, (1.0f - v) * c0.b + vw * bs};
            }
            if constexpr (Mixed) {
                c = MP_calcLayerMethodOpacity(c0, c, layertype, layeropa);
                if (op > 0.0f) c = MP_calcGeometryMethodBlend(c0, c, op);
            }
            out[0] = toSample(c.r);
            out[1] = toSample(c.g);
            out[2] = toSample(c.b);
        }
    }
    std::free(search);
}

}  // namespace

void MP_NLMLumWorkerK1Mixed(TaskFuncParams t) { lumWorker<1, true, false>(t); }
void MP_NLMLumWorkerK2Mixed(TaskFuncParams t) { lumWorker<2, true, false>(t); }
void MP_NLMLumWorkerK3Mixed(TaskFuncParams t) { lumWorker<3, true, false>(t); }
void MP_NLMLumWorkerK1(TaskFuncParams t) { lumWorker<1, false, false>(t); }
void MP_NLMLumWorkerK2(TaskFuncParams t) { lumWorker<2, false, false>(t); }
void MP_NLMLumWorkerK3(TaskFuncParams t) { lumWorker<3, false, false>(t); }
void MP_NLMLumSharpenWorkerK1Mixed(TaskFuncParams t) { lumWorker<1, true, true>(t); }
void MP_NLMLumSharpenWorkerK2Mixed(TaskFuncParams t) { lumWorker<2, true, true>(t); }
void MP_NLMLumSharpenWorkerK3Mixed(TaskFuncParams t) { lumWorker<3, true, true>(t); }
void MP_NLMLumSharpenWorkerK1(TaskFuncParams t) { lumWorker<1, false, true>(t); }
void MP_NLMLumSharpenWorkerK2(TaskFuncParams t) { lumWorker<2, false, true>(t); }
void MP_NLMLumSharpenWorkerK3(TaskFuncParams t) { lumWorker<3, false, true>(t); }

MP_TaskFunc MP_NLMLumSelectWorker(int32_t K, bool mixed, bool sharpen)
{
    static const MP_TaskFunc table[2][2][3] = {
        {{MP_NLMLumWorkerK1, MP_NLMLumWorkerK2, MP_NLMLumWorkerK3},
         {MP_NLMLumWorkerK1Mixed, MP_NLMLumWorkerK2Mixed, MP_NLMLumWorkerK3Mixed}},
        {{MP_NLMLumSharpenWorkerK1, MP_NLMLumSharpenWorkerK2, MP_NLMLumSharpenWorkerK3},
         {MP_NLMLumSharpenWorkerK1Mixed, MP_NLMLumSharpenWorkerK2Mixed, MP_NLMLumSharpenWorkerK3Mixed}},
    };
    if (K < 1 || K > 3) return nullptr;
    return table[sharpen ? 1 : 0][mixed ? 1 : 0][K - 1];
}

void MP_MT_CalcNLMLumExpLUT(TaskFuncParams task)
{
    const NLMJob* job = MP_GetPtr<const NLMJob>(task, 6);
    const Params* params = MP_GetPtr<const Params>(task, 5);
    if (!job || !params) return;
    MP_NLMFillTables(MP_FirstRow(task), MP_EndRow(task), job->h, params, job->splineRow);
}

void MP_MT_CalcNLMExpLUTRow7(TaskFuncParams task)
{
    const NLMJob* job = MP_GetPtr<const NLMJob>(task, 6);
    const Params* params = MP_GetPtr<const Params>(task, 5);
    if (!job || !params) return;
    MP_NLMFillTables(MP_FirstRow(task), MP_EndRow(task), job->h, params, 7);
}

void MP_NLMLumSourceToFloat4(TaskFuncParams task)
{
    if (MP_UI_GetAbort()) return;
    const NLMJob* job = MP_GetPtr<const NLMJob>(task, 6);
    const Params* params = MP_GetPtr<const Params>(task, 5);
    if (!job || !params || !job->src || !job->work) return;
    const int64_t width = job->width;
    const float lumr = params->lumr;
    const float lumg = params->lumg;
    const float lumb = params->lumb;
    for (int64_t i = MP_FirstRow(task) * width; i < MP_EndRow(task) * width; ++i) {
        const uint16_t* s = job->src + i * 3;
        float* o = job->work + i * 4;
        const float r = float(s[0]) * MP_NLM_UNIT;
        const float g = float(s[1]) * MP_NLM_UNIT;
        const float b = float(s[2]) * MP_NLM_UNIT;
        o[0] = r;
        o[1] = g;
        o[2] = b;
        o[3] = g * lumg + r * lumr + b * lumb;
    }
}

void MP_MaskBlend16Worker(TaskFuncParams task)
{
    if (MP_UI_GetAbort()) return;
    const NLMJob* job = MP_GetPtr<const NLMJob>(task, 6);
    if (!job || !job->src || !job->dst || !job->result || !job->mask) return;
    const int64_t width = job->width;
    // 64-bit products: equal to the 32-bit arithmetic for gains up to 1.75,
    // and no overflow beyond.
    const float kg = job->maskGain * 256.0f;
    const int64_t k = std::fabs(kg) < 1e9f ? int64_t(kg) : 0;
    for (int64_t i = MP_FirstRow(task) * width; i < MP_EndRow(task) * width; ++i) {
        const int64_t m = (int64_t(job->mask[i]) * k) >> 10;
        for (int ch = 0; ch < 3; ++ch) {
            const int64_t a = job->src[i * 3 + ch];
            const int64_t b = job->result[i * 3 + ch];
            job->dst[i * 3 + ch] = uint16_t(std::clamp<int64_t>(a + (((b - a) * m) >> 14), 0, 65535));
        }
    }
}

// ---- Driver -------------------------------------------------------------------

int32_t MP_NLMLumGroupCount(int32_t width, int32_t height, int32_t L, bool wideGroups)
{
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    int32_t groups = std::max(1, int32_t(std::sqrt(float(width) * float(height)) / float(threads * 64)));
    if (wideGroups) groups *= std::max(1, L / 8);
    return groups;
}

int32_t MP_NLMLumRunPass(int32_t width, int32_t height, const uint16_t* src, uint16_t* dst, float* work,
                         Params* params, const MP_NLMLumPass& pass)
{
    NLMJob& job = g_NLMJob;
    job.failed.store(0);
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 5, params);
    MP_SetPtr(tmpl, 6, &job);

    job.splineRow = pass.splineRow;
    job.h = pass.h;
    MP_NLMRunTablePass(pass.tableTask ? pass.tableTask : MP_MT_CalcNLMLumExpLUT, tmpl);

    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    const int32_t T = MP_BandsPerThread * threads;
    job.width = width;
    job.src = src;
    job.work = work;
    MP_NLMRunBands(MP_NLMLumSourceToFloat4, tmpl, height, T);

    const bool mixed = params->geometry_needed != 0 || pass.layertype > 0 || pass.layeropa < 1.0f;
    job.K = pass.K;
    job.L = pass.L;
    job.a = 1.0f;
    job.width = width;
    job.height = height;
    job.layeropa = pass.layeropa;
    job.h = pass.h;
    job.layertype = pass.layertype;
    job.dst = dst;
    job.work = work;
    const MP_TaskFunc worker = MP_NLMLumSelectWorker(pass.K, mixed, pass.sharpen);

    const int32_t groups = MP_NLMLumGroupCount(width, height, pass.L, pass.wideGroups);
    const float fh = float(height);
    const float fg = float(groups);
    for (int32_t i = 0; i < groups; ++i) {
        const int32_t first = std::max(0, int32_t(float(i) / fg * fh));
        const int32_t end = std::min(height, int32_t(float(i + 1) / fg * fh));
        if (worker && first < end) {
            for (int32_t j = 0; j < T; ++j) {
                tmpl.v[0] = uint64_t(uint32_t(j)) | (uint64_t(uint32_t(width)) << 32);
                MP_SetRows(tmpl, first, end);
                tmpl.v[2] = uint64_t(uint32_t(T)) << 32;
                MP_AddTask(worker, &tmpl);
            }
            MP_WaitAll();
            // A task without its search buffer left pixels unwritten.
            if (job.failed.load() != 0) return MP_OUTOFMEMORY;
        }
        MP_ReportKernelProgress(float(i + 1) / fg);
    }
    return MP_SUCCESS;
}

// ---- De-noise kernels -----------------------------------------------------------

namespace {

enum class LumVariant { HD, UHD, U2HD, IterHD };

float strengthWidth(const Params* params)
{
    return MP_NLMFilterWidth(MP_NLM_LUM_FILTER_CONSTANT, params->p[0][0], params->previewscalingfactor);
}

void layerOf(const Params* params, int32_t row, int32_t* type, float* opacity)
{
    const float m = params->p[row][0];
    *type = std::fabs(m) < 1e9f ? int32_t(m) : 0;
    *opacity = params->p[row][1] * 0.01f;
}

// Patch and search radius of a variant, from the quality slider.
void radiiOf(LumVariant variant, const Params* params, int32_t* K, int32_t* L)
{
    const float quality = params->p[1][0];
    const int32_t q = MP_NLMQualityIndex(quality);
    switch (variant) {
    case LumVariant::HD:
        *K = MP_NLMKernelRadiusHD(q);
        *L = MP_NLMSearchRadiusHD(q);
        break;
    case LumVariant::IterHD:
        *K = 1;
        *L = MP_NLMSearchRadiusHD(q);
        break;
    case LumVariant::UHD:
        *K = MP_NLMKernelRadiusUHD(q);
        *L = MP_NLMSearchRadiusUHD(q);
        break;
    case LumVariant::U2HD:
        *K = 2;
        *L = MP_NLMSearchRadiusU2HD(quality);
        break;
    }
}

int32_t runKernel(LumVariant variant, bool sharpen, int32_t width, int32_t height, const uint16_t* src,
                  uint16_t* dst, Params* params)
{
    const bool iter = variant == LumVariant::IterHD;
    MP_NLMLumPass pass;
    pass.h = strengthWidth(params);
    layerOf(params, iter ? 4 : 3, &pass.layertype, &pass.layeropa);
    radiiOf(variant, params, &pass.K, &pass.L);
    pass.splineRow = iter ? 3 : 2;
    pass.wideGroups = variant == LumVariant::UHD || variant == LumVariant::U2HD;
    pass.sharpen = sharpen;
    // The sharpen kernels fill their tables with the core's row-2 task, which
    // yields the same tables.
    pass.tableTask = sharpen ? MP_MT_CalcNLMExpLUT : nullptr;

    auto* work = static_cast<float*>(MP_GetScratchBuffer(int64_t(width) * int64_t(height) * 16));
    if (!work) return MP_OUTOFMEMORY;
    if (MP_PrepareGeometryMasks(width, height, iter ? 5 : 4, params) == MP_OUTOFMEMORY) return MP_OUTOFMEMORY;
    return MP_NLMLumRunPass(width, height, src, dst, work, params, pass);
}

}  // namespace

int32_t MP_calcPixelDeNoiseLumHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t, Params* params)
{
    return runKernel(LumVariant::HD, false, width, height, src, dst, params);
}

int32_t MP_calcPixelDeNoiseLumUHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t, Params* params)
{
    return runKernel(LumVariant::UHD, false, width, height, src, dst, params);
}

int32_t MP_calcPixelDeNoiseLumU2HD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t, Params* params)
{
    return runKernel(LumVariant::U2HD, false, width, height, src, dst, params);
}

int32_t MP_calcPixelDeNoiseLumIterHD(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                     int32_t, Params* params)
{
    return runKernel(LumVariant::IterHD, false, width, height, src, dst, params);
}

int32_t MP_calcPixelHDLumSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                 int32_t, Params* params)
{
    return runKernel(LumVariant::HD, true, width, height, src, dst, params);
}

int32_t MP_calcPixelUHDLumSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                  int32_t, Params* params)
{
    return runKernel(LumVariant::UHD, true, width, height, src, dst, params);
}

int32_t MP_calcPixelU2HDLumSharpen(int32_t width, int32_t height, uint16_t* src, uint16_t* dst, int32_t,
                                   int32_t, Params* params)
{
    return runKernel(LumVariant::U2HD, true, width, height, src, dst, params);
}
