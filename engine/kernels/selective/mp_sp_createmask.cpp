#include "engine/kernels/selective/mp_sp_createmask.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/imaging/mp_blur.h"
#include "engine/kernels/mp_filterunit.h"
#include "engine/kernels/mp_selpaint_brush.h"
#include "engine/kernels/selective/mp_sp_record.h"
#include "engine/mp_buffers.h"
#include "engine/mp_log.h"
#include "engine/mp_values.h"

using mp_selpaint::MP_JobContext;
using mp_selpaint::MP_SPJob;

namespace {

// Image rows in T parts, one task per non-empty part, then a wait.
void runRows(MP_TaskFunc worker, int32_t height)
{
    TaskFuncParams t = MP_SPTemplate();
    const int32_t T = std::max(1, MP_UI_GetThreadCount());
    int32_t start = 0;
    for (int32_t k = 1; k <= T; ++k) {
        const int32_t end = std::min(height, int32_t(float(k) * float(height) / float(T)));
        if (end > start) {
            MP_SetRows(t, start, end);
            MP_AddTask(worker, &t);
            start = end;
        }
    }
    MP_WaitAll();
}

const MP_JobContext& jobOf(const TaskFuncParams& t) { return *MP_GetPtr<const MP_JobContext>(t, 6); }

// Applies the fall-off of distance d (from `dist`) to every pixel of the band.
template <bool Add, class Dist>
void compareRows(const TaskFuncParams& task, Dist dist)
{
    const MP_JobContext& job = jobOf(task);
    const int64_t w = job.width;
    const int32_t n = job.range;
    const uint32_t* lut = MP_SharedIntLUT;
    for (int64_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* m = job.destination + y * w;
        for (int64_t x = 0; x < w; ++x, s += 3) {
            const int32_t d = dist(job, s);
            if (Add) {
                if (d < n && int32_t(lut[d]) > int32_t(m[x])) m[x] = uint16_t(lut[d]);
            } else {
                m[x] = d < n ? uint16_t(lut[d]) : 0;
            }
        }
    }
}

inline int32_t colorDistance(const MP_JobContext& j, const uint16_t* s)
{
    return (std::abs(j.reference[0] - s[0]) + 2 * std::abs(j.reference[1] - s[1]) +
            std::abs(j.reference[2] - s[2])) >> 4;
}

inline int32_t luminanceDistance(const MP_JobContext& j, const uint16_t* s)
{
    const int32_t L = (s[0] + 2 * s[1] + s[2]) >> 2;
    const int32_t L0 = (j.reference[0] + 2 * j.reference[1] + j.reference[2]) >> 2;
    return std::abs(L0 - L) >> 2;
}

inline int32_t detailDistance(const MP_JobContext& j, const uint16_t* s)
{
    return (std::abs(j.reference[0] - s[0]) + std::abs(j.reference[1] - s[1]) + std::abs(j.reference[2] - s[2])) /
           3;
}

float unit(float v) { return v > 0.0f ? std::min(v, 1.0f) : 0.0f; }

MP_Result createMask(int type, int replace, int x, int y, int width, int height, uint16_t* mask,
                     const uint16_t* image, float tolerance, const char* name)
{
    const int64_t bytes = int64_t(std::max(width, 0)) * int64_t(std::max(height, 0)) * 6;
    void* scratch = bytes > 0 ? MP_GetScratchBuffer(bytes) : nullptr;
    const auto t0 = std::chrono::steady_clock::now();
    if (!mask || !image) return MP_ZEROPOINTER;
    if (width < 1 || height < 1) return MP_NORESOLUTION;
    if (!scratch) return MP_OUTOFMEMORY;
    const int32_t n = MP_CreateMaskRange(type, tolerance);
    for (int32_t i = 0; i < n; ++i) MP_SharedIntLUT[i] = uint32_t((65535 * n - 65535 * i) / n);
    const int kind = type == 1 ? 1 : (type == 2 ? 0 : 2);
    uint16_t* buffer = MP_UI_AllocCreateMaskBuffer(width, height, image, kind);
    if (!buffer) return MP_OUTOFMEMORY;
    // A click outside the picture would read the reference outside it.
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    MP_JobContext& job = MP_SPJob;
    if (type == 3) {
        const uint16_t* p = buffer + (int64_t(y) * width + x) * 3;
        for (int k = 0; k < 3; ++k) job.reference[k] = p[k];
    } else {
        MP_CalcBoxMeanRGB48(x, y, width, height, buffer, 3, &job.reference[0], &job.reference[1], &job.reference[2]);
    }
    job.width = width;
    job.height = height;
    job.source = buffer;
    job.destination = mask;
    job.range = n;
    static const MP_TaskFunc workers[3][2] = {{MP_MT_AddMaskFromColor, MP_MT_CreateMaskFromColor},
                                              {MP_MT_AddMaskFromLuminance, MP_MT_CreateMaskFromLuminance},
                                              {MP_MT_AddMaskFromDetail, MP_MT_CreateMaskFromDetail}};
    runRows(workers[type - 1][replace ? 1 : 0], height);
    if (MP_UI_GetLogOutput() == 1) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        MP_Log("%s %10.4f ms \r\n", name, ms);
    }
    return MP_SUCCESS;
}

}  // namespace

int32_t MP_CreateMaskRange(int type, float tolerance)
{
    const float t = unit(tolerance);
    const bool detail = type == 3;
    const float e = detail ? 2.7f : 2.0f, a = detail ? 0.98f : 0.95f, b = detail ? 0.02f : 0.05f;
    return std::max(1, int32_t((powf(t, e) * a + b) * 16383.0f));
}

void MP_CalcBoxMeanRGB48(int x, int y, int width, int height, const uint16_t* buffer, int radius, int* r, int* g,
                         int* b)
{
    int64_t sum[3] = {0, 0, 0};
    if (buffer && width > 0 && height > 0 && radius >= 0) {
        for (int64_t dy = -radius; dy <= radius; ++dy) {
            const int64_t yy = std::clamp<int64_t>(int64_t(y) + dy, 0, height - 1);
            for (int64_t dx = -radius; dx <= radius; ++dx) {
                const int64_t xx = std::clamp<int64_t>(int64_t(x) + dx, 0, width - 1);
                const uint16_t* p = buffer + (yy * width + xx) * 3;
                for (int k = 0; k < 3; ++k) sum[k] += p[k];
            }
        }
        const int64_t count = (2 * int64_t(radius) + 1) * (2 * int64_t(radius) + 1);
        for (auto& s : sum) s /= count;
    }
    if (r) *r = int(sum[0]);
    if (g) *g = int(sum[1]);
    if (b) *b = int(sum[2]);
}

void MP_MT_CalcCreateMaskChroma(TaskFuncParams task)
{
    const MP_JobContext& job = jobOf(task);
    const int64_t w = job.width;
    for (int64_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        const uint16_t* s = job.source + y * w * 3;
        uint16_t* d = job.destination + y * w * 3;
        for (int64_t x = 0; x < w; ++x, s += 3, d += 3) {
            float c[3];
            for (int k = 0; k < 3; ++k) {
                const float v = float(s[k]) / 65535.0f;
                c[k] = v * v + 0.001f;
            }
            const float len = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
            for (int k = 0; k < 3; ++k) d[k] = uint16_t(65535.0f * c[k] / len);
        }
    }
}

void MP_MT_CalcCreateMaskDetail(TaskFuncParams task)
{
    const MP_JobContext& job = jobOf(task);
    const int64_t w = job.width, h = job.height;
    for (int64_t y = MP_FirstRow(task); y < MP_EndRow(task); ++y) {
        for (int64_t x = 0; x < w; ++x) {
            const uint16_t* p = job.source + (y * w + x) * 3;
            int32_t sum[3] = {0, 0, 0};
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dx = -1; dx <= 1; ++dx) {
                    if (dx == 0 && dy == 0) continue;
                    const int64_t yy = std::clamp<int64_t>(y + dy, 0, h - 1);
                    const int64_t xx = std::clamp<int64_t>(x + dx, 0, w - 1);
                    const uint16_t* q = job.source + (yy * w + xx) * 3;
                    for (int k = 0; k < 3; ++k) sum[k] += std::abs(int32_t(p[k]) - int32_t(q[k]));
                }
            uint16_t* d = job.destination + (y * w + x) * 3;
            for (int k = 0; k < 3; ++k) d[k] = uint16_t(sum[k] / 8);
        }
    }
}

void MP_MT_CreateMaskFromColor(TaskFuncParams task) { compareRows<false>(task, colorDistance); }
void MP_MT_AddMaskFromColor(TaskFuncParams task) { compareRows<true>(task, colorDistance); }
void MP_MT_CreateMaskFromLuminance(TaskFuncParams task) { compareRows<false>(task, luminanceDistance); }
void MP_MT_AddMaskFromLuminance(TaskFuncParams task) { compareRows<true>(task, luminanceDistance); }
void MP_MT_CreateMaskFromDetail(TaskFuncParams task) { compareRows<false>(task, detailDistance); }
void MP_MT_AddMaskFromDetail(TaskFuncParams task) { compareRows<true>(task, detailDistance); }

uint16_t* MP_UI_AllocCreateMaskBuffer(int width, int height, const uint16_t* image, int kind)
{
    auto& kept = MP_CreateMaskBuffer;
    if (kept.data && kept.width == width && kept.height == height && kept.kind == kind) return kept.data;
    MP_UI_ReleaseCreateMaskBuffer();
    if (!image || width < 1 || height < 1) return nullptr;
    const int64_t samples = int64_t(width) * height * 3;
    auto* data = static_cast<uint16_t*>(std::malloc(size_t(samples) * 2));
    if (!data) return nullptr;
    kept.data = data;
    kept.width = width;
    kept.height = height;
    kept.kind = kind;
    if (kind == 1 || kind == 2) {
        MP_JobContext& job = MP_SPJob;
        job.width = width;
        job.height = height;
        job.source = image;
        job.destination = data;
        runRows(kind == 1 ? MP_MT_CalcCreateMaskChroma : MP_MT_CalcCreateMaskDetail, height);
    } else {
        std::memcpy(data, image, size_t(samples) * 2);
    }
    const double mp = double(width) * double(height) / 1000000.0;
    const int32_t radius = mp < 3.0 ? 2 : (mp < 18.0 ? 4 : 6);
    MP_MT_BlurRGB48BufferKernelSize(radius, 2, width, height, data, data, 6, 6);
    if (MP_UI_GetLogOutput() == 1) MP_Log("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", radius);
    return data;
}

MP_Result MP_UI_CreateMaskAtPosFromColor(int replace, int x, int y, int width, int height, uint16_t* mask,
                                         const uint16_t* image, float tolerance)
{
    return createMask(1, replace, x, y, width, height, mask, image, tolerance, "MP_UI_CreateMaskAtPosFromColor");
}

MP_Result MP_UI_CreateMaskAtPosFromLuminance(int replace, int x, int y, int width, int height, uint16_t* mask,
                                             const uint16_t* image, float tolerance)
{
    return createMask(2, replace, x, y, width, height, mask, image, tolerance,
                      "MP_UI_CreateMaskAtPosFromLuminance");
}

MP_Result MP_UI_CreateMaskAtPosFromDetail(int replace, int x, int y, int width, int height, uint16_t* mask,
                                          const uint16_t* image, float tolerance)
{
    return createMask(3, replace, x, y, width, height, mask, image, tolerance, "MP_UI_CreateMaskAtPosFromDetail");
}

int32_t MP_UI_CreateMaskAtPos(int type, int add, int x, int y, int width, int height, uint16_t* mask,
                              const uint16_t* image, float tolerance)
{
    const int replace = add == 1 ? 0 : 1;
    switch (type) {
    case 1: return MP_UI_CreateMaskAtPosFromColor(replace, x, y, width, height, mask, image, tolerance);
    case 2: return MP_UI_CreateMaskAtPosFromLuminance(replace, x, y, width, height, mask, image, tolerance);
    case 3: return MP_UI_CreateMaskAtPosFromDetail(replace, x, y, width, height, mask, image, tolerance);
    default: return MP_CREATEMASK_BADTYPE;
    }
}
