#include "engine/kernels/mp_deblur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#include "engine/mp_geometry.h"
#include "engine/mp_layers.h"
#include "engine/mp_params.h"
#include "engine/mp_progress.h"
#include "engine/mp_lookuptables.h"
#include "engine/mp_values.h"

MP_DeblurJob MP_DeblurJobRecord{};
float MP_DeblurSqrtLUT[65536];
float MP_DeblurSqrtLUTKey = -1.0f;

namespace {

inline const MP_DeblurJob& jobOf(const TaskFuncParams& t) { return *MP_GetPtr<const MP_DeblurJob>(t, 6); }
inline const Params& paramsOf(const TaskFuncParams& t) { return *MP_GetPtr<const Params>(t, 5); }

// The blend of pixel x of row y: layer method and opacity of the sharpened
// colour d over the original s (returned in *original), under geometry set 0.
inline MP_Color layerBlend(const MP_DeblurJob& job, const Params& p, const uint16_t* s, const uint16_t* d, size_t x,
                           int32_t y, MP_Color* original)
{
    const MP_Color o{s[3 * x] * MP_DEBLUR_UNIT, s[3 * x + 1] * MP_DEBLUR_UNIT, s[3 * x + 2] * MP_DEBLUR_UNIT};
    const MP_Color e{d[3 * x] * MP_DEBLUR_UNIT, d[3 * x + 1] * MP_DEBLUR_UNIT, d[3 * x + 2] * MP_DEBLUR_UNIT};
    const float g =
        p.geometry_needed == 0 ? 1.0f : MP_calcGeometryMethodOpacity(int32_t(x), y, job.width, job.height, 0, &p);
    MP_Color r = o;
    if (g > 0.0f) {
        r = MP_calcLayerMethodOpacity(o, e, job.layerMethod, job.layerOpacity);
        if (g < 1.0f) r = MP_calcGeometryMethodBlend(o, r, g);
    }
    *original = o;
    return r;
}

}  // namespace

// ---------------------------------------------------------------- workers

void MP_DeblurLuminanceWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = jobOf(t);
    const Params& p = paramsOf(t);
    const int32_t wr = int32_t(p.lumr * 16384.0f);
    const int32_t wg = int32_t(p.lumg * 16384.0f);
    const int32_t wb = int32_t(p.lumb * 16384.0f);
    const bool smoothed = MP_UI_GetPreSmoothFlags() > 0 && job.preSmoothed != nullptr;
    const size_t w = size_t(job.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job.source + size_t(y) * w * 3;
        uint16_t* l = job.lumPlane + size_t(y) * w;
        if (smoothed) {
            // Products of two 16-bit samples: summed in 64 bits and limited to
            // the 16-bit range, since bright pixels exceed 32 bits.
            const uint16_t* q = job.preSmoothed + size_t(y) * w * 3;
            for (size_t x = 0; x < w; ++x) {
                const uint64_t v = (uint64_t(s[3 * x]) * q[3 * x] + uint64_t(s[3 * x + 1]) * q[3 * x + 1] +
                                    uint64_t(s[3 * x + 2]) * q[3 * x + 2]) >> 15;
                l[x] = uint16_t(std::min<uint64_t>(v, 65535));
            }
        } else {
            for (size_t x = 0; x < w; ++x) {
                const int32_t v = (int32_t(s[3 * x]) * wr + int32_t(s[3 * x + 1]) * wg + int32_t(s[3 * x + 2]) * wb) >> 14;
                l[x] = uint16_t(v);
            }
        }
    }
}

void MP_DeblurSqrtLUTWorker(TaskFuncParams t)
{
    const float a = jobOf(t).noiseReduction;
    const int32_t end = std::min(MP_EndRow(t), 65536);
    for (int32_t i = std::max(0, MP_FirstRow(t)); i < end; ++i)
        MP_DeblurSqrtLUT[i] = std::sqrt(float(i) * MP_DEBLUR_UNIT) * a + (1.0f - a);
}

void MP_DeblurKernelEstimateWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = jobOf(t);
    const int32_t R = job.radius;
    const int32_t s = std::max(1, job.sampleStep);
    const int32_t w = job.width;
    const int32_t h = job.height;
    const float tm = job.typeMix;
    const int32_t cx = w / 2;
    const int32_t cy = h / 2;
    const int32_t Ry = cy - R - 1;
    const int32_t Rx = cx - R - 1;
    const int32_t nj = Ry < 0 ? 0 : (2 * Ry) / s + 1;
    const int32_t ni = Rx < 0 ? 0 : (2 * Rx) / s + 1;
    const float N = float(nj) * float(ni);
    const float norm = 1.0f / std::max(0.001f, N);
    const uint16_t* A = job.lumPlane;
    const uint16_t* B = job.detailPlane;
    const int32_t first = std::max(MP_FirstRow(t), -R);
    const int32_t last = std::min(MP_EndRow(t), R);

    for (int32_t dy = first; dy <= last; ++dy) {
        for (int32_t dx = -R; dx <= R; ++dx) {
            float D = 0.0f;
            const ptrdiff_t shift = ptrdiff_t(dy) * w + dx;
            if (tm < 0.001f) {
                for (int32_t j = -Ry; j <= Ry; j += s) {
                    const uint16_t* row = A + size_t(cy + j) * w + cx;
                    for (int32_t i = -Rx; i <= Rx; i += s) {
                        const float d = float(int32_t(row[i + shift]) - int32_t(row[i])) * MP_DEBLUR_UNIT;
                        D += d * d;
                    }
                }
            } else if (tm > 0.999f) {
                int64_t sum = 0;
                for (int32_t j = -Ry; j <= Ry; j += s) {
                    const uint16_t* row = B + size_t(cy + j) * w + cx;
                    for (int32_t i = -Rx; i <= Rx; i += s) {
                        const int64_t d = int64_t(row[i + shift]) - int64_t(row[i]);
                        sum += d * d;
                    }
                }
                D = float(sum) * MP_DEBLUR_UNIT * MP_DEBLUR_UNIT;
            } else {
                for (int32_t j = -Ry; j <= Ry; j += s) {
                    const size_t base = size_t(cy + j) * w + cx;
                    const uint16_t* ra = A + base;
                    const uint16_t* rb = B + base;
                    for (int32_t i = -Rx; i <= Rx; i += s) {
                        const float dA = float(int32_t(ra[i + shift]) - int32_t(ra[i]));
                        const float dB = float(int32_t(rb[i + shift]) - int32_t(rb[i]));
                        const float d = (1.0f - tm) * dA * MP_DEBLUR_UNIT + tm * dB * MP_DEBLUR_UNIT;
                        D += d * d;
                    }
                }
            }
            job.kernelF[MP_DeblurKernelIndex(dy, dx)] = 1.0f - std::sqrt(D * norm);
        }
    }
}

void MP_DeblurBlendWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = jobOf(t);
    const Params& p = paramsOf(t);
    const size_t w = size_t(job.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job.source + size_t(y) * w * 3;
        uint16_t* d = job.destination + size_t(y) * w * 3;
        for (size_t x = 0; x < w; ++x) {
            MP_Color o;
            const MP_Color r = layerBlend(job, p, s, d, x, y, &o);
            d[3 * x] = uint16_t(int32_t(r.r * 65535.0f));
            d[3 * x + 1] = uint16_t(int32_t(r.g * 65535.0f));
            d[3 * x + 2] = uint16_t(int32_t(r.b * 65535.0f));
        }
    }
}

void MP_DeblurBlendMixWorker(TaskFuncParams t)
{
    if (MP_UI_GetAbort()) return;
    const MP_DeblurJob& job = jobOf(t);
    const Params& p = paramsOf(t);
    const size_t w = size_t(job.width);
    for (int32_t y = MP_FirstRow(t); y < MP_EndRow(t); ++y) {
        const uint16_t* s = job.source + size_t(y) * w * 3;
        uint16_t* d = job.destination + size_t(y) * w * 3;
        const uint16_t* m = job.detailPlane + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            MP_Color o;
            const MP_Color r = layerBlend(job, p, s, d, x, y, &o);
            const float mk = float(m[x]) * MP_DEBLUR_UNIT;
            d[3 * x] = uint16_t(int32_t(((1.0f - mk) * o.r + mk * r.r) * 65535.0f));
            d[3 * x + 1] = uint16_t(int32_t(((1.0f - mk) * o.g + mk * r.g) * 65535.0f));
            d[3 * x + 2] = uint16_t(int32_t(((1.0f - mk) * o.b + mk * r.b) * 65535.0f));
        }
    }
}

// ---------------------------------------------------------------- helpers

bool MP_DeblurPassThrough(int32_t width, int32_t height, const uint16_t* source, uint16_t* destination)
{
    if (width < 1 || height < 1) return true;
    if (width >= 4 && height >= 4) return false;
    if (destination != source) std::memmove(destination, source, size_t(width) * size_t(height) * 6);
    return true;
}

int32_t MP_DeblurCountLevels(float s0, float f, int32_t* sizeCount)
{
    float s = s0;
    int32_t previous = -1;
    int32_t count = 0;
    int32_t n = 0;
    do {
        const int32_t k = int32_t(s);
        s = s * f;
        if (k >= 1 && k != previous) ++count;
        ++n;
        previous = k;
    } while (s >= 1.4f && n < MP_DEBLUR_MAX_LEVELS);
    if (sizeCount) *sizeCount = n;
    return count;
}

int32_t MP_DeblurLevelPlan(float s0, float f, int32_t minK, int32_t* sizes, int32_t capacity)
{
    int32_t n = 0;
    MP_DeblurCountLevels(s0, f, &n);
    int32_t previous = -1;
    int32_t written = 0;
    float s = s0;
    for (int32_t i = 0; i < n; ++i, s = s * f) {
        const int32_t k = int32_t(s);
        if (k == previous || k <= minK) continue;
        previous = k;
        if (written < capacity) sizes[written] = k;
        ++written;
    }
    return std::min(written, capacity);
}

MP_DeblurLevelSettings MP_DeblurReadLevelSettings(const Params* params)
{
    MP_DeblurLevelSettings s{};
    s.typeMix = params->p[1][0];
    s.f = params->p[3][0] * 0.6f + 0.2f;
    s.e = ((1.0f - s.typeMix) * 3.0f + 1.0f) * 0.5f + 1.0f;
    s.s0 = float(MP_DEBLUR_MAX_RADIUS - 1) * params->p[0][0] * params->previewscalingfactor + 1.0f;
    s.kmin = params->p[4][0] * params->p[4][0] * 0.2f + 0.05f;
    s.method = int32_t(params->p[7][0]);
    s.opacity = params->p[7][1] * 0.01f;
    s.count = MP_DeblurCountLevels(s.s0, s.f, &s.sizeCount);
    s.strength = s.count > 0 ? params->p[2][0] * 15.0f / float(s.count) : 0.0f;
    return s;
}

int32_t MP_DeblurLevelRadius(int32_t k, int32_t width, int32_t height)
{
    const int32_t maxRadius = std::clamp(MP_DEBLUR_MAX_RADIUS, 1, MP_DEBLUR_KERNEL_RADIUS);
    return std::min({std::max(k, 1), width / 4, height / 4, maxRadius});
}

int32_t MP_DeblurSampleStep(int32_t width, int32_t height)
{
    return std::max(1, std::min(width, height) / std::max(1, MP_DEBLUR_STEP_DIVISOR));
}

void MP_DeblurRunBands(MP_TaskFunc f, const MP_DeblurJob* job, Params* params, int32_t count, int32_t bands)
{
    bands = std::max(1, bands);
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, job);
    int32_t start = 0;
    for (int32_t i = 1; i <= bands; ++i) {
        const int32_t end = std::min(int32_t(float(i) * float(count) / float(bands)), count);
        if (end > start) {
            MP_SetRows(t, start, end);
            MP_AddTask(f, &t);
            start = end;
        }
    }
    MP_WaitAll();
}

void MP_DeblurRunSweptBands(MP_TaskFunc f, const MP_DeblurJob* job, Params* params, int32_t height,
                            int32_t bands, int32_t sweeps)
{
    bands = std::max(1, bands);
    sweeps = std::max(1, sweeps);
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, job);
    int32_t start = 0;
    for (int32_t r = 0; r < sweeps; ++r) {
        const float base = float(r) / float(sweeps) * float(height);
        for (int32_t i = 1; i <= bands; ++i) {
            const int32_t end =
                std::min(int32_t(float(i) * float(height) / float(bands * sweeps) + base), height);
            if (end > start) {
                MP_SetRows(t, start, end);
                MP_AddTask(f, &t);
                start = end;
            }
        }
        MP_WaitAll();
    }
}

void MP_DeblurRunLevelSweeps(MP_TaskFunc f, const MP_DeblurJob* job, Params* params, int32_t height, int32_t sweeps,
                             int32_t parts, int32_t level, int32_t count, float progressBase, float progressDivisor)
{
    TaskFuncParams task{};
    MP_SetPtr(task, 5, params);
    MP_SetPtr(task, 6, job);
    for (int32_t r = 0; r < sweeps; ++r) {
        const int32_t y0 = std::min(height, int32_t(float(r) / float(sweeps) * float(height)));
        const int32_t y1 = std::min(height, int32_t(float(r + 1) / float(sweeps) * float(height)));
        if (y1 <= y0) continue;
        MP_SetRows(task, y0, y1);
        for (int32_t j = 0; j < parts; ++j) {
            MP_SetPart(task, j, parts);
            MP_AddTask(f, &task);
        }
        MP_WaitAll();
        MP_ReportKernelProgress(
            (progressBase + float(level - 1) / float(count) + float(y1) / float(height) / float(count)) /
            progressDivisor);
    }
}

void MP_DeblurFinishLayer(MP_DeblurJob& job, Params* params, const uint16_t* original, uint16_t* destination,
                          int32_t method, float opacity, int32_t bands, int32_t threads)
{
    if (!(method > 0 || opacity < 1.0f || params->geometry_needed)) return;
    job.source = original;
    job.destination = destination;
    job.layerMethod = method;
    job.layerOpacity = opacity;
    MP_DeblurRunSweptBands(MP_DeblurBlendWorker, &job, params, job.height, bands,
                           std::max(1, int32_t(float(job.height) / float(threads * 64))));
}

void MP_DeblurBuildSqrtLUT(float noiseReduction, int32_t tasks)
{
    MP_DeblurJobRecord.noiseReduction = noiseReduction;
    MP_DeblurSqrtLUTKey = noiseReduction;
    MP_DeblurRunBands(MP_DeblurSqrtLUTWorker, &MP_DeblurJobRecord, nullptr, 65536, tasks);
    // An aborted build is incomplete: make the next call build it again.
    if (MP_UI_GetAbort()) MP_DeblurSqrtLUTKey = -1.0f;
}

bool MP_DeblurAllocKernels(MP_DeblurKernels* k)
{
    k->kernelF = new (std::nothrow) float[MP_DEBLUR_KERNEL_ENTRIES];
    k->kernelI = new (std::nothrow) int32_t[MP_DEBLUR_KERNEL_ENTRIES];
    k->rowFirst = new (std::nothrow) int32_t[MP_DEBLUR_KERNEL_SIDE];
    k->rowLast = new (std::nothrow) int32_t[MP_DEBLUR_KERNEL_SIDE];
    if (!k->kernelF || !k->kernelI || !k->rowFirst || !k->rowLast) {
        MP_DeblurFreeKernels(k);
        return false;
    }
    std::fill_n(k->kernelF, MP_DEBLUR_KERNEL_ENTRIES, 0.0f);
    std::fill_n(k->kernelI, MP_DEBLUR_KERNEL_ENTRIES, 0);
    std::fill_n(k->rowFirst, MP_DEBLUR_KERNEL_SIDE, 0);
    std::fill_n(k->rowLast, MP_DEBLUR_KERNEL_SIDE, -1);
    return true;
}

void MP_DeblurFreeKernels(MP_DeblurKernels* k)
{
    delete[] k->kernelF;
    delete[] k->kernelI;
    delete[] k->rowFirst;
    delete[] k->rowLast;
    *k = MP_DeblurKernels{};
}

MP_DeblurJob& MP_DeblurStartJob(int32_t width, int32_t height, const MP_DeblurKernels& kernels)
{
    MP_DeblurJob& job = MP_DeblurJobRecord;
    job = MP_DeblurJob{};
    job.width = width;
    job.height = height;
    job.kernelF = kernels.kernelF;
    job.kernelI = kernels.kernelI;
    job.rowFirst = kernels.rowFirst;
    job.rowLast = kernels.rowLast;
    return job;
}

int32_t MP_DeblurEstimateKernel(MP_DeblurJob& job, const Params* params, float e, float kmin, int32_t tasks)
{
    const int32_t R = std::clamp(job.radius, 1, MP_DEBLUR_KERNEL_RADIUS);
    job.radius = R;
    float* K = job.kernelF;
    std::fill_n(K, MP_DEBLUR_KERNEL_ENTRIES, 0.0f);
    std::fill_n(job.kernelI, MP_DEBLUR_KERNEL_ENTRIES, 0);

    // Rows -R..R in consecutive inclusive ranges, one per task.
    tasks = std::max(1, tasks);
    TaskFuncParams t{};
    MP_SetPtr(t, 5, params);
    MP_SetPtr(t, 6, &job);
    int32_t first = -R;
    for (int32_t i = 1; i <= tasks; ++i) {
        const int32_t end = std::min(int32_t(float(i) * float(2 * R + 1) / float(tasks)) - R, R);
        if (end >= first) {
            MP_SetRows(t, first, end);
            MP_AddTask(MP_DeblurKernelEstimateWorker, &t);
            first = end + 1;
        }
    }
    MP_WaitAll();

    // Normalise to 0..1 and raise to the exponent. Estimates at or below the
    // smallest positive one (a shift that changes every sample by full scale)
    // become 0 instead of a power of a negative base.
    float mn = 1.0f;
    float mx = 0.0f;
    for (int32_t dy = -R; dy <= R; ++dy)
        for (int32_t dx = -R; dx <= R; ++dx) {
            const float v = K[MP_DeblurKernelIndex(dy, dx)];
            if (v > 0.0f && v < mn) mn = v;
            if (v > mx) mx = v;
        }
    float range = mx - mn;
    if (!(range > 0.0f)) range = 1.0f;
    const float twoR2 = 2.0f * float(R) * float(R);
    for (int32_t dy = -R; dy <= R; ++dy)
        for (int32_t dx = -R; dx <= R; ++dx) {
            float& v = K[MP_DeblurKernelIndex(dy, dx)];
            const float base = (v - mn) / range;
            v = base > 0.0f ? std::pow(base, e) : 0.0f;
            const float q = float(dx * dx + dy * dy) / twoR2;
            v = v * (1.0f - q * q);
        }

    // Keep the strongest share kmin of the entries.
    const float total = float((2 * R + 1) * (2 * R + 1));
    float thr = 1.0f;
    int32_t count = 0;
    for (int32_t step = 0; step < 200; ++step) {
        thr = thr * 0.95f;
        count = 0;
        for (int32_t dy = -R; dy <= R; ++dy)
            for (int32_t dx = -R; dx <= R; ++dx)
                if (K[MP_DeblurKernelIndex(dy, dx)] >= thr) ++count;
        if (float(count) / total >= kmin) break;
    }
    int32_t kept = 0;
    for (int32_t dy = -R; dy <= R; ++dy)
        for (int32_t dx = -R; dx <= R; ++dx) {
            float& v = K[MP_DeblurKernelIndex(dy, dx)];
            if (v < thr) v = 0.0f;
            else ++kept;
        }

    // No integer kernel row may sum to more than 65535 - (2R - 1).
    const float limit = float(65535 - (2 * R - 1));
    float M = 0.0f;
    for (int32_t dy = -R; dy <= R; ++dy) {
        float sum = 0.0f;
        for (int32_t dx = -R; dx <= R; ++dx) sum += K[MP_DeblurKernelIndex(dy, dx)];
        M = std::max(M, 255.0f * sum);
    }
    if (M > limit) {
        const float scale = limit / M;
        for (int32_t dy = -R; dy <= R; ++dy)
            for (int32_t dx = -R; dx <= R; ++dx) K[MP_DeblurKernelIndex(dy, dx)] *= scale;
    }
    int64_t totalWeight = 0;
    for (int32_t dy = -R; dy <= R; ++dy) {
        int32_t rf = R;
        int32_t rl = -R;
        for (int32_t dx = -R; dx <= R; ++dx) {
            const int32_t v = int32_t(K[MP_DeblurKernelIndex(dy, dx)] * 255.0f);
            job.kernelI[MP_DeblurKernelIndex(dy, dx)] = v;
            totalWeight += v;
            if (v > 0) {
                rf = std::min(rf, dx);
                rl = std::max(rl, dx);
            }
        }
        job.rowFirst[MP_DEBLUR_KERNEL_RADIUS + dy] = rf;
        job.rowLast[MP_DEBLUR_KERNEL_RADIUS + dy] = rl;
    }
    job.floatRowSums = totalWeight > 65535 ? 1 : 0;
    return kept;
}
