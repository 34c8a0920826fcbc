#include "engine/kernels/mp_colortable.h"

#include <algorithm>
#include <cstdio>

#include "engine/mp_layers.h"
#include "engine/mp_values.h"
#include "platform/pl_sysinfo.h"

namespace {

constexpr float kUnit = 1.5259022e-5f;  // nearest float to 1/65535

// Kept per call so that a table operation shares no state with any other.
struct LUTJob {
    int32_t width = 0;
    int32_t height = 0;
    int32_t n = 0;
    const float* table = nullptr;
    int32_t mode = 0;
    uint16_t* image = nullptr;
};

inline MP_Color lookup(const LUTJob& job, const uint16_t* px)
{
    const int32_t n = job.n;
    const float scale = float(n - 1);
    int32_t b[3], u[3];
    float f[3];
    for (int c = 0; c < 3; ++c) {
        const float x = float(px[c]) * kUnit * scale;
        const int32_t t = int32_t(x);
        b[c] = std::min(t, n - 1);
        u[c] = std::min(b[c] + 1, n - 1);
        f[c] = x - float(t);
    }
    const float* tab = job.table;
    auto at = [&](int32_t i0, int32_t i1, int32_t i2) { return tab + (size_t(i2 * n + i1) * size_t(n) + size_t(i0)) * 3; };
    float out[3];
    for (int c = 0; c < 3; ++c) {
        const float c00 = at(b[0], b[1], b[2])[c] * (1.0f - f[0]) + at(u[0], b[1], b[2])[c] * f[0];
        const float c10 = at(b[0], u[1], b[2])[c] * (1.0f - f[0]) + at(u[0], u[1], b[2])[c] * f[0];
        const float c01 = at(b[0], b[1], u[2])[c] * (1.0f - f[0]) + at(u[0], b[1], u[2])[c] * f[0];
        const float c11 = at(b[0], u[1], u[2])[c] * (1.0f - f[0]) + at(u[0], u[1], u[2])[c] * f[0];
        const float c0 = c00 * (1.0f - f[1]) + c10 * f[1];
        const float c1 = c01 * (1.0f - f[1]) + c11 * f[1];
        out[c] = c0 * (1.0f - f[2]) + c1 * f[2];
    }
    return {out[0], out[1], out[2]};
}

inline uint16_t store(float v) { return uint16_t(int32_t(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); }

template <bool Layer>
void lutRows(TaskFuncParams task)
{
    const auto& job = *MP_GetPtr<const LUTJob>(task, 6);
    const int32_t end = MP_EndRow(task);
    for (int32_t y = MP_FirstRow(task); y < end; ++y) {
        uint16_t* px = job.image + int64_t(y) * job.width * 3;
        for (int32_t x = 0; x < job.width; ++x, px += 3) {
            MP_Color t = lookup(job, px);
            if (Layer) t = MP_calcLayerMethod(MP_Color{px[0] * kUnit, px[1] * kUnit, px[2] * kUnit}, t, job.mode);
            px[0] = store(t.r);
            px[1] = store(t.g);
            px[2] = store(t.b);
        }
    }
}

}  // namespace

void MP_MT_CalcLUTtoImage(TaskFuncParams task) { lutRows<false>(task); }
void MP_MT_CalcLUTtoImageLayer(TaskFuncParams task) { lutRows<true>(task); }

void MP_calcLUTtoImage(int32_t width, int32_t height, int32_t N, const float* table, int32_t mode, uint16_t* image)
{
    const int64_t start = platform::PerformanceCounter();
    if (table == nullptr || image == nullptr || width <= 0 || height <= 0 || N < 1) return;
    LUTJob job{width, height, N, table, mode, image};
    TaskFuncParams tmpl{};
    MP_SetPtr(tmpl, 6, &job);
    const MP_TaskFunc worker = mode > 0 ? MP_MT_CalcLUTtoImageLayer : MP_MT_CalcLUTtoImage;
    const int32_t threads = std::max(1, MP_UI_GetThreadCount());
    int32_t first = 0;
    for (int32_t i = 1; i <= threads; ++i) {
        const int32_t end = std::min(int32_t(float(i) * float(height) / float(threads)), height);
        if (end > first) {
            TaskFuncParams t = tmpl;
            MP_SetRows(t, first, end);
            MP_AddTask(worker, &t);
        }
        first = std::max(first, end);
    }
    MP_WaitAll();
    if (MP_UI_GetLogOutput()) {
        const double ms = double(platform::PerformanceCounter() - start) / double(platform::PerformanceFrequency()) * 1000.0;
        std::printf("%11.4f ms MP_calcLUTtoImage \r\n", ms);
    }
}
